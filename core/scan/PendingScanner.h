// Shared behaviour of scanners whose search has not been built yet: the scan
// finds nothing and succeeds, and a clean refuses (it must never report an
// item as cleaned when nothing was deleted).
#pragma once

#include "ZxLib.h"
#include "util/ClientProcess.h"

struct ST_ItemInfo;

inline int PendingScan(const char* scanner) {
  ZXLOG_INFO("%s: no search available in this build", scanner);
  return 0;
}

// bRoot requests go to the task server as for every cleaning scanner.
inline int PendingClean(const char* scanner, void* item, bool bRoot, bool rootCapable) {
  if (!item) return -1;
  if (bRoot && rootCapable) return CClientProcess::GetInstance().ExcuteCleanTask(static_cast<ST_ItemInfo*>(item));
  ZXLOG_WARN("%s: clean not available in this build", scanner);
  return -1;
}
