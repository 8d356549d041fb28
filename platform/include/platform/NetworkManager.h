// The Wi-Fi networks a Linux desktop remembers: NetworkManager's connections
// of type 802-11-wireless, read and deleted through its command-line client
// nmcli (Debian's network-manager package), always with an argument vector:
//   -t -f NAME,UUID,TYPE connection show
//       one line per connection, NAME:UUID:TYPE
//   -t -f 802-11-wireless.ssid,802-11-wireless-security.key-mgmt connection show uuid UUID
//       one line per field, FIELD:VALUE (no key management line, or an
//       empty one, for an open network)
//   connection delete uuid UUID
// In this terse output a ":" inside a value reads "\:" and a "\" reads "\\".
//
// Reading is open to every local user; deleting a connection that belongs
// to the system takes root. nmcli is found as every tool is (ToolRunner.h):
// $BREVOX_TOOL_DIR, then $PATH, and as root only where nobody else can
// change it. Where there is no nmcli, or NetworkManager does not run,
// nothing is listed and nothing is deleted.
//
// Thread-safe: nothing here keeps state; each call runs its own nmcli.
#pragma once

#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kNmcliTool = "nmcli";
inline constexpr const char* kWifiConnectionType = "802-11-wireless";
// Each nmcli call; NetworkManager answers these from memory.
inline constexpr int kNmcliTimeoutMs = 10000;

// One remembered Wi-Fi network: a connection of type 802-11-wireless.
struct WifiConnection {
  std::string uuid;
  std::string ssid;   // the network's name, escapes undone
  bool open = false;  // no key management
};

struct WifiListing {
  // False when nmcli is missing or failed (NetworkManager does not run);
  // problem then says why.
  bool answered = false;
  std::string problem;
  std::vector<WifiConnection> networks;  // in nmcli's order
  // One line per Wi-Fi connection whose details could not be read (it is
  // left out of networks).
  std::vector<std::string> passedOver;
};

// Every Wi-Fi connection NetworkManager holds, with its name and security.
WifiListing ListWifiConnections();

struct WifiLookup {
  enum class Outcome {
    Found,        // connection holds it
    NotWifi,      // no connection of that UUID, or one of another type (wired, VPN...)
    Unavailable,  // nmcli is missing or failed; problem says why
  };
  Outcome outcome = Outcome::Unavailable;
  WifiConnection connection;
  std::string problem;
};

// The Wi-Fi connection of that UUID, read as ListWifiConnections reads it.
WifiLookup FindWifiConnection(const std::string& uuid);

struct WifiForget {
  enum class Outcome {
    Forgotten,
    NotThatNetwork,  // no Wi-Fi connection of that UUID with that name: nothing deleted
    Unavailable,     // nmcli is missing or failed before the delete: nothing deleted
    DeleteFailed,    // nmcli refused the delete (without root rights, say)
  };
  Outcome outcome = Outcome::Unavailable;
  std::string problem;
};

// Deletes the connection of network.uuid, only when FindWifiConnection
// finds it as a Wi-Fi connection whose name is network.ssid.
WifiForget ForgetWifiConnection(const WifiConnection& network);

// The fields of one line of nmcli's terse output: split at each ":" not
// escaped, with "\:" and "\\" undone ("a\:b:c" gives "a:b" and "c"). A
// backslash before any other character, or at the end, stays as it is.
std::vector<std::string> SplitTerseFields(const std::string& line);

// Whether text is a connection UUID as NetworkManager writes them: 36
// characters, hexadecimal digits in groups of 8, 4, 4, 4 and 12 joined by
// "-".
bool IsConnectionUuid(const std::string& text);

}  // namespace platform
