// Which clean requests the server carries out, and with what item.
//
// A clean runs only for an item that the server's own scan of the same kind
// reports for the same user: junk items its relayed junk scan reported
// (CReportedItems); applications and plug-ins that its own application or
// plug-in scanner finds for the user when the request comes; for Wi-Fi, the
// named network only, and a NetworkManager connection only when the
// server's own check finds it as a Wi-Fi connection. The item cleaned is
// rebuilt from that report, never taken from the request. The path rules of
// CleanPolicy.h stay a second line.
//
// A junk item is deleted as root only when the scan found it as root in the
// system's junk folders (platform::SystemJunkFolders, by each folder's
// kind), a crash report only while it is root's or the user's and a
// rotated log only while it is no other person's (platform::IsSystemJunkOf),
// or it is a stored document version, which lives in the system's store;
// everything else is deleted with the identity that found it, which for a
// user's peer is the user.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BrevoxCore/ScanInterfaces.h"
#include "CleanPolicy.h"
#include "ReportedItems.h"

// Collects what a scanner reports (the server's own checking scans).
class CReportCollector : public CCallBack {
 public:
  struct Reported {
    ST_ItemInfo item;  // pData null; see data
    ST_BaseData data;
  };
  int OnStateChange(CallBackType type, unsigned long long a, unsigned long long b, void* data) override;
  const std::vector<Reported>& Items() const { return m_items; }

 private:
  std::vector<Reported> m_items;
};

// A scanner made through the engine's factory, destroyed with this object.
class CScannerHandle {
 public:
  CScannerHandle() = default;
  CScannerHandle(IBrevoxMgr* manager, IFileScanner* scanner) : m_manager(manager), m_scanner(scanner) {}
  ~CScannerHandle() {
    if (m_manager && m_scanner) m_manager->DestroyScanner(m_scanner);
  }
  CScannerHandle(const CScannerHandle&) = delete;
  CScannerHandle& operator=(const CScannerHandle&) = delete;
  IFileScanner* get() const { return m_scanner; }

 private:
  IBrevoxMgr* m_manager = nullptr;
  IFileScanner* m_scanner = nullptr;
};

// One clean the server has decided on. Not copyable: item points at data.
struct CleanOrder {
  std::string refusal;  // empty when the clean may run
  // The clean result a refusal answers (CleanOutcome.h).
  int refusalResult = CLEAN_RESULT_WRONG_ITEM;
  ST_ItemInfo item;     // what the scanner cleans; pData is &data
  ST_BaseData data;
  std::string home;     // the scanner's home folder for the clean; empty: the scanner's own
  // Run with this file-system identity (a user's) instead of root's.
  bool asUser = false;
  uid_t uid = 0;
  gid_t gid = 0;
  // For applications and plug-ins: the scanner that made the check, which
  // also cleans (its collector outlives it).
  std::unique_ptr<CReportCollector> collector;
  std::unique_ptr<CScannerHandle> scanner;

  CleanOrder() { item.pData = &data; }
  CleanOrder(const CleanOrder&) = delete;
  CleanOrder& operator=(const CleanOrder&) = delete;
};

// Decides on a decoded clean request of peer. manager may be null (no
// engine): applications and plug-ins are then refused.
std::unique_ptr<CleanOrder> DecideClean(const ST_ItemInfo& request, const PeerInfo& peer, IBrevoxMgr* manager,
                                        const CReportedItems& reports);

// An application bundle in a system folder is uninstalled as root only when
// no other user can have written its identity: the bundle, its Contents and
// its Info.plist belong to root and are writable by nobody else.
bool IsRootOwnedBundle(const std::string& bundle);
