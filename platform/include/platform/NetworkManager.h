// The Wi-Fi networks a Linux desktop remembers: NetworkManager's connections
// of type 802-11-wireless, read and deleted through its command-line client
// nmcli (Debian's network-manager package), always with an argument vector,
// and every value read in a form that cannot be misread:
//   -t -f UUID,TYPE connection show
//       one line per connection the caller may see, UUID:TYPE (neither
//       holds a ":", a "\" or a line break; no name is read here)
//   -g 802-11-wireless.ssid connection show uuid UUID
//   -g 802-11-wireless-security.key-mgmt connection show uuid UUID
//   -g connection.permissions connection show uuid UUID
//       each the one value asked for and a line break, ":" written "\:" and
//       "\" written "\\" (nothing else is escaped): the whole answer but its
//       last line break is the value, whatever line breaks and field names
//       a network's name holds. A setting the connection lacks gives no
//       output at all (no key management: an open network). Permissions
//       are "user:NAME" entries joined by ","; none: every user's. A name
//       may hold "," (never ":"): only a "," before "user:" starts the
//       next entry, so "user:other,desk" names the one user "other,desk",
//       as NetworkManager reads it.
//   connection delete uuid UUID
// (Several fields in one call would not do: nmcli's terse output of one
// connection puts one field a line and escapes nothing, so a name holding
// a line break and "802-11-wireless.ssid:Home" would read as "Home".)
// nmcli gives a name that is not UTF-8 in UTF-8, converted from the
// locale's character sets (a NUL byte ends it): that text is the name the
// list shows and a forget compares.
//
// Reading is open to every local user, who sees only the connections that
// name no user or name them; root sees every one. Deleting a connection
// that belongs to the system takes root, so the task server, which asks as
// root, forgets only a connection the desktop user may see
// (VisibleToUser). nmcli is found as every tool is (ToolRunner.h):
// $BREVOX_TOOL_DIR, then $PATH, and as root only where nobody else can
// change it. Where there is no nmcli, or NetworkManager does not run,
// nothing is listed and nothing is deleted.
//
// Thread-safe: nothing here keeps state; each call runs its own nmcli.
#pragma once

#include <sys/types.h>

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
  std::string ssid;   // the network's name, exactly as nmcli gives it
  bool open = false;  // no key management
  // The users connection.permissions names, each name whole ("other,desk"
  // is one name); empty: every user may see and use the connection.
  std::vector<std::string> users;
};

// Whether the user of that id may see the connection, as NetworkManager
// decides it: root every one, another user one that names no user or names
// them (the whole name the password database gives the id, compared
// exactly).
bool VisibleToUser(const WifiConnection& network, uid_t uid);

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

// The value of one "-g FIELD" answer: the answer without its last line
// break, "\:" and "\\" undone; false when the answer does not end in a line
// break (cut short). A backslash before any other character stays.
bool ReadGetValue(const std::string& answer, std::string* value);

// The fields of one line of nmcli's terse output: split at each ":" not
// escaped, with "\:" and "\\" undone ("a\:b:c" gives "a:b" and "c"). A
// backslash before any other character, or at the end, stays as it is.
std::vector<std::string> SplitTerseFields(const std::string& line);

// Whether text is a connection UUID as NetworkManager writes them: 36
// characters, hexadecimal digits in groups of 8, 4, 4, 4 and 12 joined by
// "-".
bool IsConnectionUuid(const std::string& text);

}  // namespace platform
