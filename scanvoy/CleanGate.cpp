#include "CleanGate.h"

#include <sys/stat.h>

#include <cstdio>
#include <optional>

#include <platform/LinuxPlaces.h>
#include <platform/NetworkManager.h>
#include <platform/PathRules.h>
#include <platform/Settings.h>

namespace {

bool IsRootsAlone(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && !S_ISLNK(st.st_mode) && st.st_uid == 0 &&
         (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool IsOwnedBy(const std::string& path, uid_t uid) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid;
}

// why: for root's log; result: what the reply answers (CleanOutcome.h).
void Refuse(CleanOrder* order, const std::string& why, int result = CLEAN_RESULT_WRONG_ITEM) {
  order->refusal = why;
  order->refusalResult = result;
}

void ActAs(CleanOrder* order, uid_t uid, gid_t gid) {
  order->asUser = uid != 0;
  order->uid = uid;
  order->gid = gid;
}

void ActAsPeer(CleanOrder* order, const PeerInfo& peer) { ActAs(order, peer.uid, peer.gid); }

// A crash report or a rotated log goes as root only while its owner is one
// the scan lists for the peer (platform::IsSystemJunkOf: a crash report
// root's or the peer's, a log never another person's): another account's
// file put under a listed name stays. One that is gone is left to the
// peer's identity, which can take nothing of anyone else's.
void DecideByOwner(platform::SystemJunkKind kind, const std::string& path, const PeerInfo& peer, CleanOrder* order) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return ActAsPeer(order, peer);
  if (!S_ISREG(st.st_mode) || !platform::IsSystemJunkOf(kind, st.st_uid, peer.uid, platform::FirstPersonUid()))
    return Refuse(order,
                  kind == platform::SystemJunkKind::CrashReports ? "a crash report that is neither root's nor the user's"
                                                                 : "a log of another person's account",
                  CLEAN_RESULT_OTHER_USERS);
  ActAs(order, 0, 0);
}

// Junk: the request must be covered by the user's last junk scan; the item
// is deleted with the identity its scan found it with, root only for what
// root found in the system's junk folders (a stored document version is
// found as root in the system's store, and only the store is touched).
void DecideJunk(const ST_ItemInfo& request, const PeerInfo& peer, const CReportedItems& reports, CleanOrder* order) {
  std::optional<CReportedItems::Match> match = reports.Find(peer.uid, request);
  if (!match) return Refuse(order, "not an item the user's last junk scan reported", CLEAN_RESULT_NOT_LISTED);
  order->item = match->item;
  order->data = match->data;
  order->item.pData = &order->data;
  order->home = match->home;
  const CReportedItems::Identity& found = match->foundBy;
  // The system's folders a junk scan reads as root (platform's one list:
  // logs, caches, crash reports, diagnostics, downloaded packages, and
  // superseded versions of bundles that root alone wrote), each by what its
  // kind lists: on Linux the logs below /var/log but its journal, the crash
  // reports directly in /var/crash, the packages directly in apt's folder.
  const std::optional<platform::SystemJunkFolder> system = platform::SystemJunkFolderOf(order->data.strPath);
  if (found.uid != 0)
    ActAs(order, found.uid, found.gid);
  else if (system && (system->kind == platform::SystemJunkKind::CrashReports ||
                      system->kind == platform::SystemJunkKind::RotatedLogs))
    DecideByOwner(system->kind, order->data.strPath, peer, order);
  else if (system || order->item.nThirdType == THIRD_SCAN_DOCUMENTS)
    ActAs(order, 0, 0);
  else
    ActAsPeer(order, peer);
}

// Applications and plug-ins: the server's own scanner of that kind, run now
// for the peer, must list exactly the requested bundle.
void DecideByOwnScan(const ST_ItemInfo& request, const PeerInfo& peer, IBrevoxMgr* manager, CleanOrder* order) {
  if (!manager) return Refuse(order, "no engine", CLEAN_RESULT_NOT_FINISHED);
  order->collector = std::make_unique<CReportCollector>();
  IFileScanner* made = manager->CreateScanner(request.nFirstType, order->collector.get());
  order->scanner = std::make_unique<CScannerHandle>(manager, made);
  if (!made) return Refuse(order, "no scanner for the kind", CLEAN_RESULT_NOT_FINISHED);
  made->SetScanUserDir(peer.home);
  made->Scan(false, "");
  const std::string& path = request.pData->strPath;
  for (const CReportCollector::Reported& r : order->collector->Items()) {
    if (r.data.strPath != path || r.item.nFirstType != request.nFirstType) continue;
    if (request.nFirstType == FIRST_SCAN_PLUGINS && r.item.nSecondType != request.nSecondType) continue;
    order->item = r.item;
    order->data = r.data;
    order->item.pData = &order->data;
    order->home = peer.home;
    return;
  }
  Refuse(order,
         request.nFirstType == FIRST_SCAN_APPS ? "not an application the server's own scan lists for the user"
                                               : "not a plug-in the server's own scan lists for the user",
         CLEAN_RESULT_NOT_LISTED);
}

// The identity an application or plug-in clean of a peer other than root
// runs with: the peer's in its home; in the system folders root's, for an
// application only when its identity is root's alone (an identity the user
// wrote could name the system's own files as leftovers). Even then the
// engine deletes as root only leftovers outside the home that root alone
// owns, and the rest with the peer's identity or not at all
// (CAppFileRemover); its checking scan reads the home as the peer.
void DecideIdentity(const PeerInfo& peer, CleanOrder* order) {
  if (peer.uid == 0) return;
  const std::string& path = order->data.strPath;
  if (peer.home.size() > 1 && platform::IsStrictlyInsideFolder(path, peer.home)) {
    ActAsPeer(order, peer);
    return;
  }
  if (order->item.nFirstType != FIRST_SCAN_APPS || IsRootOwnedBundle(path)) return;
  if (IsOwnedBy(path, peer.uid)) {
    ActAsPeer(order, peer);
    return;
  }
  Refuse(order, "an application that neither root nor the user alone owns", CLEAN_RESULT_OTHER_USERS);
}

// A remembered Wi-Fi network: only its name and which one it is go to the
// scanner. An item named by a connection UUID is NetworkManager's: it goes
// ahead only when the server's own check, as root, finds a Wi-Fi connection
// of that UUID and that name (never a wired, VPN or other one), and the
// scanner then deletes that connection and nothing else. Any other item
// names an entry of the airport preferences, which the scanner edits and
// nothing else. Root sees every connection; a connection the peer may not
// see (connection.permissions names other users) is another user's and
// stays.
void DecideWifi(const ST_ItemInfo& request, const PeerInfo& peer, CleanOrder* order) {
  const ST_BaseData& asked = *request.pData;
  if (asked.strPath.empty()) return Refuse(order, "no network name");
  order->item.nFirstType = FIRST_SCAN_PRIVACY;
  order->item.nSecondType = SECOND_SCAN_ONLINE_TRACES;
  order->item.nThirdType = request.nThirdType;
  order->item.nFourthType = FOURTH_SCAN_NONE;
  order->data.strPath = asked.strPath;
  order->data.strName = asked.strPath;
  order->data.strId = asked.strId;
  if (!platform::IsConnectionUuid(asked.strId)) return;
  const platform::WifiLookup found = platform::FindWifiConnection(asked.strId);
  switch (found.outcome) {
    case platform::WifiLookup::Outcome::Unavailable:
      return Refuse(order, "NetworkManager could not be asked: " + found.problem, CLEAN_RESULT_NOT_FINISHED);
    case platform::WifiLookup::Outcome::NotWifi:
      return Refuse(order, "not a Wi-Fi connection NetworkManager holds", CLEAN_RESULT_NOT_LISTED);
    case platform::WifiLookup::Outcome::Found:
      break;
  }
  if (!platform::VisibleToUser(found.connection, peer.uid))
    return Refuse(order, "a Wi-Fi connection the user may not see (another user's)", CLEAN_RESULT_OTHER_USERS);
  if (found.connection.ssid != asked.strPath)
    return Refuse(order, "the Wi-Fi connection has another name", CLEAN_RESULT_CHANGED);
  order->item.nThirdType = found.connection.open ? THIRD_SCAN_OPEN_NETWORKS : THIRD_SCAN_SECURE_NETWORKS;
  order->data.nFlag = kPrivacyFlagNetworkManager;
}

}  // namespace

int CReportCollector::OnStateChange(CallBackType type, unsigned long long, unsigned long long, void* data) {
  if (type != CALLBACK_SCAN_ITEM || !data) return 0;
  const auto* item = static_cast<const ST_ItemInfo*>(data);
  if (!item->pData || item->nSecondType == SECOND_SCAN_NONE) return 0;
  Reported r;
  r.item = *item;
  r.item.pData = nullptr;
  r.data = *item->pData;
  m_items.push_back(std::move(r));
  return 0;
}

bool IsRootOwnedBundle(const std::string& bundle) {
  return IsRootsAlone(bundle) && IsRootsAlone(bundle + "/Contents") && IsRootsAlone(bundle + "/Contents/Info.plist");
}

std::unique_ptr<CleanOrder> DecideClean(const ST_ItemInfo& request, const PeerInfo& peer, IBrevoxMgr* manager,
                                        const CReportedItems& reports) {
  auto order = std::make_unique<CleanOrder>();
  // The path rules first: kinds cleaned as root, no unsafe path.
  const CleanPlan plan = PlanClean(request, peer);
  if (!plan.refusal.empty()) {
    Refuse(order.get(), plan.refusal, plan.refusalResult);
    return order;
  }
  if (plan.asPeer) ActAsPeer(order.get(), peer);
  switch (static_cast<int>(request.nFirstType)) {
    case FIRST_SCAN_JUNK:
      DecideJunk(request, peer, reports, order.get());
      break;
    case FIRST_SCAN_APPS:
    case FIRST_SCAN_PLUGINS:
      ActAs(order.get(), 0, 0);
      DecideByOwnScan(request, peer, manager, order.get());
      if (order->refusal.empty()) DecideIdentity(peer, order.get());
      break;
    case FIRST_SCAN_PRIVACY:
      DecideWifi(request, peer, order.get());
      break;
    default:
      Refuse(order.get(), "item kind is not cleaned as root");
      break;
  }
  if (order->refusal.empty() && order->home.empty() && peer.uid != 0) order->home = peer.home;
  return order;
}
