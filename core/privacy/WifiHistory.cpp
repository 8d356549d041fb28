#include "privacy/WifiHistory.h"

#include <unistd.h>

#include <platform/NetworkManager.h>
#include <platform/PropertyList.h>
#include <platform/Settings.h>

#include "ZxLib.h"
#include "util/ClientProcess.h"

namespace {

constexpr const char* kKnownNetworks = "KnownNetworks";

bool LoadKnownNetworks(const std::string& path, platform::PlistDocument* doc) {
  const platform::PlistError err = doc->Load(path);
  if (err != platform::PlistError::None) {
    if (err != platform::PlistError::NotFound)
      ZXLOG_WARN("Wi-Fi preferences %s unreadable: %s", path.c_str(), platform::PlistErrorText(err));
    return false;
  }
  plist_t networks = plist_dict_get_item(doc->Root(), kKnownNetworks);
  return networks && plist_get_node_type(networks) == PLIST_DICT;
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
  if (!LoadKnownNetworks(PreferencesPath(), &doc)) return;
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

int CWifiHistory::Clean(void* item, bool bRoot) {
  ST_ItemInfo* info = static_cast<ST_ItemInfo*>(item);
  if (!info || !info->pData) return -1;
  if (bRoot) return CClientProcess::GetInstance().ExcuteCleanTask(info);
  if (info->pData->nFlag & kPrivacyFlagNetworkManager) return ForgetConnection(*info->pData);
  const std::string& name = info->pData->strPath;
  const std::string& key = info->pData->strId;
  if (key.empty()) {
    ZXLOG_ERROR("ERR: Wi-Fi item without its network's key refused");
    return -1;
  }
  const std::string path = PreferencesPath();
  platform::PlistDocument doc;
  if (!LoadKnownNetworks(path, &doc)) return -1;
  // Only the entry the item was made from goes: the one under its key, as
  // long as it still is the network of that name and kind. Another entry
  // of the same name ("Cafe" remembered twice, "CAFE") is another row.
  if (!doc.GetString({kKnownNetworks, key, "SSIDString"}) ||
      doc.GetString({kKnownNetworks, key, "SSIDString"}).value_or("") != name ||
      KindOf(doc, key) != info->nThirdType || !doc.Remove({kKnownNetworks, key}))
    return 0;  // already forgotten; the system's file is left alone
  // Written in the form it was read in, keeping its mode and owner.
  const platform::PlistError err = doc.SaveAtomic(path, doc.IsBinary());
  if (err != platform::PlistError::None) {
    ZXLOG_ERROR("ERR: rewrite Wi-Fi preferences %s: %s", path.c_str(), platform::PlistErrorText(err));
    return -2;
  }
  return 0;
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
      ZXLOG_ERROR("ERR: no Wi-Fi connection %s of that name: nothing deleted", record.strId.c_str());
      return -1;
    case platform::WifiForget::Outcome::Unavailable:
      ZXLOG_ERROR("ERR: Wi-Fi connection %s not checked: %s", record.strId.c_str(), forget.problem.c_str());
      return -1;
    case platform::WifiForget::Outcome::DeleteFailed:
      break;
  }
  ZXLOG_ERROR("ERR: delete Wi-Fi connection %s: %s", record.strId.c_str(), forget.problem.c_str());
  return -2;
}
