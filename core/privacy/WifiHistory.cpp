#include "privacy/WifiHistory.h"

#include <unistd.h>

#include <optional>

#include <platform/NetworkManager.h>
#include <platform/PropertyList.h>
#include <platform/Settings.h>

#include "BrevoxCore/CleanOutcome.h"
#include "ZxLib.h"
#include "util/ClientProcess.h"
#include "util/PlistUtil.h"

namespace {

constexpr const char* kKnownNetworks = "KnownNetworks";

// What reading the preferences' remembered networks came to.
enum class KnownNetworks {
  Read,
  None,        // no file, or no "KnownNetworks" in it: nothing is remembered
  Unreadable,  // logged; *systemError the system's reason, when it gave one
};

KnownNetworks LoadKnownNetworks(const std::string& path, platform::PlistDocument* doc, int* systemError) {
  const platform::PlistError err = doc->Load(path, true, systemError);
  if (err == platform::PlistError::NotFound) return KnownNetworks::None;
  if (err != platform::PlistError::None) {
    ZXLOG_WARN("Wi-Fi preferences %s unreadable: %s", path.c_str(), platform::PlistErrorText(err));
    return KnownNetworks::Unreadable;
  }
  plist_t networks = plist_dict_get_item(doc->Root(), kKnownNetworks);
  if (!networks) return KnownNetworks::None;
  if (plist_get_node_type(networks) == PLIST_DICT) return KnownNetworks::Read;
  ZXLOG_WARN("Wi-Fi preferences %s unreadable: %s is no dictionary", path.c_str(), kKnownNetworks);
  return KnownNetworks::Unreadable;
}

// How the list shows a remembered network: open when its security type says
// so in any case, secure otherwise (no type at all included).
ENThirdLevelScanType KindOf(const platform::PlistDocument& doc, const std::string& key) {
  std::string type = doc.GetString({kKnownNetworks, key, "SecurityType"}).value_or("");
  ZxLib::StrToLower(type);
  return type.find("open") != std::string::npos ? THIRD_SCAN_OPEN_NETWORKS : THIRD_SCAN_SECURE_NETWORKS;
}

}  // namespace

CWifiHistory::CWifiHistory() = default;

CWifiHistory::~CWifiHistory() = default;

std::string CWifiHistory::PreferencesPath() {
  return platform::WifiPreferencesPath();
}

int CWifiHistory::DoScan(std::string /*path*/) {
  ScanWifiHistoryData();
  return 0;
}

void CWifiHistory::ScanWifiHistoryData() {
  ScanAirportPreferences();
  ScanNetworkManager();
}

void CWifiHistory::ScanAirportPreferences() {
  platform::PlistDocument doc;
  int systemError = 0;
  if (LoadKnownNetworks(PreferencesPath(), &doc, &systemError) != KnownNetworks::Read) return;
  for (const std::string& key : doc.Keys({kKnownNetworks})) {
    if (IsCancle()) return;
    const std::string ssid = doc.GetString({kKnownNetworks, key, "SSIDString"}).value_or("");
    const ENThirdLevelScanType kind = KindOf(doc, key);
    // A network's name is the user's private data: only its kind is traced.
    DbgPrintA("Wi-Fi network found, open = %d\n", kind == THIRD_SCAN_OPEN_NETWORKS ? 1 : 0);
    ST_BaseData record;
    record.strPath = ssid;
    // Names repeat (two "Cafe" networks of one kind are two entries): the
    // entry's own key in KnownNetworks is what its clean removes.
    record.strId = key;
    OnSmartScanCallback(kind, &record);
  }
}

void CWifiHistory::ScanNetworkManager() {
  if (IsCancle()) return;
  // Read as the user who scans: NetworkManager shows every local user the
  // connections that user may see.
  const platform::WifiListing listing = platform::ListWifiConnections();
  if (!listing.answered) {
    ZXLOG_INFO("no NetworkManager Wi-Fi connections read: %s", listing.problem.c_str());
    return;
  }
  for (const std::string& line : listing.passedOver) ZXLOG_WARN("Wi-Fi connection passed over: %s", line.c_str());
  for (const platform::WifiConnection& network : listing.networks) {
    if (IsCancle()) return;
    // Another user's private connection is none of this user's (NetworkManager
    // shows it to root only).
    if (!platform::VisibleToUser(network, ::geteuid())) continue;
    ST_BaseData record;
    record.strPath = network.ssid;
    // The row shows the whole name, "/" and all (a row's name is otherwise
    // the last part of its path).
    record.strName = network.ssid;
    // Two connections may share a name: the UUID is the one a clean deletes.
    record.strId = network.uuid;
    record.nFlag = kPrivacyFlagNetworkManager;
    OnSmartScanCallback(network.open ? THIRD_SCAN_OPEN_NETWORKS : THIRD_SCAN_SECURE_NETWORKS, &record);
  }
}

bool CWifiHistory::OnSmartScanCallback(int kind, void* data) {
  SendScanningCallback(kind, data);
  return true;
}

void CWifiHistory::SendScanningCallback(int kind, void* data) {
  ST_ItemInfo item{FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, static_cast<ENThirdLevelScanType>(kind),
                   FOURTH_SCAN_NONE, static_cast<ST_BaseData*>(data)};
  SendCallback(CALLBACK_SCAN_ITEM, 0, 0, &item);
}

CleanResult CWifiHistory::Clean(const ST_ItemInfo& item, const CleanOptions& how) {
  if (!item.pData) return CLEAN_RESULT_WRONG_ITEM;
  if (how.ThroughTaskServer()) return CClientProcess::GetInstance().ExcuteCleanTask(&item);
  if (item.pData->nFlag & kPrivacyFlagNetworkManager) return CleanResult::FromCode(ForgetConnection(*item.pData));
  const std::string& name = item.pData->strPath;
  const std::string& key = item.pData->strId;
  if (key.empty()) {
    ZXLOG_ERROR("ERR: Wi-Fi item without its network's key refused");
    return CLEAN_RESULT_WRONG_ITEM;
  }
  const std::string path = PreferencesPath();
  platform::PlistDocument doc;
  int systemError = 0;
  switch (LoadKnownNetworks(path, &doc, &systemError)) {
    case KnownNetworks::Read:
      break;
    case KnownNetworks::None:
      return CleanResult();  // nothing remembered: forgotten already
    case KnownNetworks::Unreadable:
      return CleanResult::FromCode(PlistStoreFailure(path, systemError));
  }
  // Only the entry the item was made from goes: the one under its key, as
  // long as it still is the network of that name and kind. Another entry
  // of the same name ("Cafe" remembered twice, "CAFE") is another row.
  const std::optional<std::string> remembered = doc.GetString({kKnownNetworks, key, "SSIDString"});
  if (!remembered) return CleanResult();  // forgotten already; the system's file is left alone
  if (*remembered != name || KindOf(doc, key) != item.nThirdType || !doc.Remove({kKnownNetworks, key})) {
    // The key may hold the network's name: not logged.
    ZXLOG_INFO("Wi-Fi preferences name another network under the item's key now: kept");
    return CLEAN_RESULT_CHANGED;
  }
  // Written in the form it was read in, keeping its mode and owner.
  const platform::PlistError err = doc.SaveAtomic(path, doc.IsBinary(), &systemError);
  if (err != platform::PlistError::None) {
    ZXLOG_ERROR("ERR: rewrite Wi-Fi preferences %s: %s", path.c_str(), platform::PlistErrorText(err));
    return CleanResult::FromCode(PlistStoreFailure(path, systemError));
  }
  return CleanResult();
}

int CWifiHistory::ForgetConnection(const ST_BaseData& record) {
  platform::WifiConnection network;
  network.uuid = record.strId;
  network.ssid = record.strPath;
  const platform::WifiForget forget = platform::ForgetWifiConnection(network);
  switch (forget.outcome) {
    case platform::WifiForget::Outcome::Forgotten:
      return 0;
    case platform::WifiForget::Outcome::NotThatNetwork:
      // Gone, or another connection of another name or kind now: not the
      // network the scan listed.
      ZXLOG_ERROR("ERR: no Wi-Fi connection %s of that name: nothing deleted", record.strId.c_str());
      return CLEAN_RESULT_CHANGED;
    case platform::WifiForget::Outcome::Unavailable:
      ZXLOG_ERROR("ERR: Wi-Fi connection %s not checked: %s", record.strId.c_str(), forget.problem.c_str());
      return CLEAN_RESULT_NOT_FINISHED;
    case platform::WifiForget::Outcome::DeleteFailed:
      break;
  }
  // nmcli gives its reason in words only (in the user's language): no
  // number to pass on.
  ZXLOG_ERROR("ERR: delete Wi-Fi connection %s: %s", record.strId.c_str(), forget.problem.c_str());
  return CLEAN_RESULT_NOT_FINISHED;
}
