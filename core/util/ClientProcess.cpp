#include "util/ClientProcess.h"

#include "ZxLib.h"

CClientProcess& CClientProcess::GetInstance() {
  static CClientProcess* instance = new CClientProcess();  // lives until exit
  return *instance;
}

int CClientProcess::ExcuteScanTask(TAGSTSCANCOMMAND* /*startRequest*/, CFileScanner* /*scanner*/) {
  ZXLOG_WARN("task server unreachable: root scan not run");
  m_nStopType = -1;  // a new task drops a stale stop request
  return CLIENT_ERR_NO_SERVER;
}

int CClientProcess::ExcuteCleanTask(ST_ItemInfo* /*item*/) {
  ZXLOG_WARN("task server unreachable: root clean not run");
  return CLIENT_ERR_NO_SERVER;
}

int CClientProcess::ExcuteStopTask(int type) {
  m_nStopType = type;
  return 0;
}
