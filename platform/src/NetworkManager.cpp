#include "platform/NetworkManager.h"

#include "platform/TextFileIo.h"
#include "platform/ToolRunner.h"

#include <cctype>

namespace platform {
namespace {

constexpr const char* kNmSsidField = "802-11-wireless.ssid";
constexpr const char* kNmKeyMgmtField = "802-11-wireless-security.key-mgmt";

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

// The connections NetworkManager holds, as (UUID, type); a line that is not
// NAME:UUID:TYPE with a UUID is passed over.
std::string NmListConnections(std::vector<NmConnectionRow>* rows) {
  std::string output;
  const std::string problem = RunNmcli({"-t", "-f", "NAME,UUID,TYPE", "connection", "show"}, &output);
  if (!problem.empty()) return problem;
  for (const std::string& line : textfile::SplitLines(output)) {
    const std::vector<std::string> fields = SplitTerseFields(line);
    if (fields.size() == 3 && IsConnectionUuid(fields[1])) rows->push_back({fields[1], fields[2]});
  }
  return {};
}

// A terse value with its escapes undone, colons kept.
std::string NmUnescapedValue(const std::string& text) {
  const std::vector<std::string> parts = SplitTerseFields(text);
  std::string value;
  for (size_t i = 0; i < parts.size(); ++i) value += (i ? ":" : "") + parts[i];
  return value;
}

bool NmLineHasField(const std::string& line, const std::string& field) {
  return line.size() > field.size() && line.compare(0, field.size(), field) == 0 && line[field.size()] == ':';
}

// Name and security of the Wi-Fi connection uuid; empty when read, else why
// not. A line that starts with no field asked for continues the value
// before it (a network name may hold a line break).
std::string NmReadWifiDetails(const std::string& uuid, WifiConnection* network) {
  std::string output;
  const std::string problem = RunNmcli(
      {"-t", "-f", std::string(kNmSsidField) + "," + kNmKeyMgmtField, "connection", "show", "uuid", uuid}, &output);
  if (!problem.empty()) return problem;
  std::string ssid, keyMgmt;
  bool haveSsid = false;
  std::string* value = nullptr;
  for (const std::string& line : textfile::SplitLines(output)) {
    std::string* field = NmLineHasField(line, kNmSsidField)     ? &ssid
                         : NmLineHasField(line, kNmKeyMgmtField) ? &keyMgmt
                                                                : nullptr;
    if (!field) {
      if (value) *value += "\n" + NmUnescapedValue(line);
      continue;
    }
    // The value is everything after the field's own colon.
    *field = NmUnescapedValue(line.substr(line.find(':') + 1));
    haveSsid = haveSsid || field == &ssid;
    value = field;
  }
  if (!haveSsid || ssid.empty()) return "no network name";
  network->uuid = uuid;
  network->ssid = ssid;
  network->open = keyMgmt.empty();
  return {};
}

}  // namespace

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
