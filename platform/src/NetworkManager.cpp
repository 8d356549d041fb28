#include "platform/NetworkManager.h"

#include "platform/TextFileIo.h"
#include "platform/ToolRunner.h"

#include <pwd.h>

#include <cctype>

namespace platform {
namespace {

constexpr const char* kNmSsidField = "802-11-wireless.ssid";
constexpr const char* kNmKeyMgmtField = "802-11-wireless-security.key-mgmt";
constexpr const char* kNmPermissionsField = "connection.permissions";

// Runs nmcli; empty when it answered, else why not.
std::string RunNmcli(const std::vector<std::string>& args, std::string* output) {
  const ToolResult run = RunTool(kNmcliTool, args, kNmcliTimeoutMs);
  if (!run.started) return run.failure;
  if (run.timedOut) return "nmcli did not answer in time";
  if (run.exitStatus != 0) {
    std::string why = "nmcli exited with " + std::to_string(run.exitStatus);
    const std::vector<std::string> lines = textfile::SplitLines(run.errorOutput);
    if (!lines.empty()) why += ": " + lines.front();
    return why;
  }
  *output = run.output;
  return {};
}

struct NmConnectionRow {
  std::string uuid;
  std::string type;
};

// The connections NetworkManager shows the caller, as (UUID, type); a line
// that is not UUID:TYPE with a UUID is passed over.
std::string NmListConnections(std::vector<NmConnectionRow>* rows) {
  std::string output;
  const std::string problem = RunNmcli({"-t", "-f", "UUID,TYPE", "connection", "show"}, &output);
  if (!problem.empty()) return problem;
  for (const std::string& line : textfile::SplitLines(output)) {
    const std::vector<std::string> fields = SplitTerseFields(line);
    if (fields.size() == 2 && IsConnectionUuid(fields[0])) rows->push_back({fields[0], fields[1]});
  }
  return {};
}

// One setting of connection uuid (`nmcli -g FIELD`): empty when read, else
// why not. *present is false when the connection lacks the setting.
std::string NmReadValue(const std::string& uuid, const char* field, std::string* value, bool* present) {
  std::string output;
  const std::string problem = RunNmcli({"-g", field, "connection", "show", "uuid", uuid}, &output);
  if (!problem.empty()) return problem;
  *present = !output.empty();
  value->clear();
  if (*present && !ReadGetValue(output, value)) return std::string("a cut-short answer for ") + field;
  return {};
}

// The user names of connection.permissions as nmcli prints it (the escapes
// undone): "user:NAME" entries joined by ",". NetworkManager takes a name
// whole, "," and all, and refuses one that holds ":" (its keyfile writes
// "user:NAME:" entries, its D-Bus form the same strings), so an entry starts
// only at the beginning and after a "," that "user:" follows: "user:other,desk"
// names the one user "other,desk", never "desk". A value NetworkManager
// would not write (an entry of another kind) is kept whole as one name, which
// no user has: such a connection is nobody's but root's.
std::vector<std::string> NmPermittedUsers(const std::string& permissions) {
  static const std::string kUser = "user:";
  static const std::string kNextUser = "," + kUser;
  if (permissions.empty()) return {};
  if (permissions.compare(0, kUser.size(), kUser) != 0) return {permissions};
  std::vector<std::string> users;
  size_t start = kUser.size();
  for (;;) {
    const size_t next = permissions.find(kNextUser, start);
    users.push_back(permissions.substr(start, next == std::string::npos ? std::string::npos : next - start));
    if (next == std::string::npos) return users;
    start = next + kNextUser.size();
  }
}

// Name, security and permissions of the Wi-Fi connection uuid; empty when
// read, else why not.
std::string NmReadWifiDetails(const std::string& uuid, WifiConnection* network) {
  std::string ssid, keyMgmt, permissions;
  bool haveSsid = false, haveKeyMgmt = false, havePermissions = false;
  std::string problem = NmReadValue(uuid, kNmSsidField, &ssid, &haveSsid);
  if (problem.empty()) problem = NmReadValue(uuid, kNmKeyMgmtField, &keyMgmt, &haveKeyMgmt);
  if (problem.empty()) problem = NmReadValue(uuid, kNmPermissionsField, &permissions, &havePermissions);
  if (!problem.empty()) return problem;
  if (!haveSsid || ssid.empty()) return "no network name";
  network->uuid = uuid;
  network->ssid = ssid;
  network->open = keyMgmt.empty();
  network->users = NmPermittedUsers(permissions);
  return {};
}

}  // namespace

bool ReadGetValue(const std::string& answer, std::string* value) {
  value->clear();
  if (answer.empty() || answer.back() != '\n') return false;
  const size_t end = answer.size() - 1;
  for (size_t i = 0; i < end; ++i) {
    if (answer[i] == '\\' && i + 1 < end && (answer[i + 1] == ':' || answer[i + 1] == '\\')) ++i;
    *value += answer[i];
  }
  return true;
}

bool VisibleToUser(const WifiConnection& network, uid_t uid) {
  if (uid == 0 || network.users.empty()) return true;
  std::vector<char> buf(16384);
  struct passwd entry;
  struct passwd* found = nullptr;
  if (getpwuid_r(uid, &entry, buf.data(), buf.size(), &found) != 0 || !found || !found->pw_name) return false;
  const std::string name = found->pw_name;
  for (const std::string& user : network.users)
    if (user == name) return true;
  return false;
}

std::vector<std::string> SplitTerseFields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\\' && i + 1 < line.size() && (line[i + 1] == ':' || line[i + 1] == '\\')) {
      fields.back() += line[++i];
    } else if (c == ':') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

bool IsConnectionUuid(const std::string& text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

WifiListing ListWifiConnections() {
  WifiListing listing;
  std::vector<NmConnectionRow> rows;
  listing.problem = NmListConnections(&rows);
  if (!listing.problem.empty()) return listing;
  listing.answered = true;
  for (const NmConnectionRow& row : rows) {
    if (row.type != kWifiConnectionType) continue;
    WifiConnection network;
    const std::string problem = NmReadWifiDetails(row.uuid, &network);
    if (problem.empty())
      listing.networks.push_back(network);
    else
      listing.passedOver.push_back(row.uuid + ": " + problem);
  }
  return listing;
}

WifiLookup FindWifiConnection(const std::string& uuid) {
  WifiLookup lookup;
  if (!IsConnectionUuid(uuid)) {
    lookup.outcome = WifiLookup::Outcome::NotWifi;
    return lookup;
  }
  std::vector<NmConnectionRow> rows;
  lookup.problem = NmListConnections(&rows);
  if (!lookup.problem.empty()) return lookup;
  lookup.outcome = WifiLookup::Outcome::NotWifi;
  for (const NmConnectionRow& row : rows) {
    if (row.uuid != uuid || row.type != kWifiConnectionType) continue;
    lookup.problem = NmReadWifiDetails(uuid, &lookup.connection);
    lookup.outcome = lookup.problem.empty() ? WifiLookup::Outcome::Found : WifiLookup::Outcome::Unavailable;
    return lookup;
  }
  return lookup;
}

WifiForget ForgetWifiConnection(const WifiConnection& network) {
  WifiForget forget;
  const WifiLookup lookup = FindWifiConnection(network.uuid);
  if (lookup.outcome == WifiLookup::Outcome::Unavailable) {
    forget.problem = lookup.problem;
    return forget;
  }
  if (lookup.outcome != WifiLookup::Outcome::Found || lookup.connection.ssid != network.ssid) {
    forget.outcome = WifiForget::Outcome::NotThatNetwork;
    return forget;
  }
  std::string output;
  forget.problem = RunNmcli({"connection", "delete", "uuid", network.uuid}, &output);
  forget.outcome = forget.problem.empty() ? WifiForget::Outcome::Forgotten : WifiForget::Outcome::DeleteFailed;
  return forget;
}

}  // namespace platform
