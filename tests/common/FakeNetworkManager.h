// A stand-in for NetworkManager's nmcli: a shell script that answers the
// calls the engine makes (the connection list, one value of one connection
// at a time, a delete by UUID) from the connections a test gives it, in the
// form NetworkManager 1.42's nmcli answers them (recorded on Debian 12:
// tests/platform/nm-recorded/), and records every call's user id and
// argument vector. Each connection may name the users who may see it
// (connection.permissions); anyone else, root aside, neither lists it nor
// reads or deletes it ("no such connection profile", "unknown connection"),
// as NetworkManager hides it. A delete by anyone but root is refused, as
// NetworkManager refuses it for a system connection.
//
// The script lies in toolDir (put that first in BREVOX_TOOL_DIR); its
// answers and its record in stateDir. Both folders are made for everyone to
// read and only their owner to write (a root server runs the script only
// from a folder no other user can change); the record alone is writable by
// everyone, so a scan run as another user is recorded too.
#pragma once

#include "TestEnv.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace testenv {

struct NmConnection {
  std::string name;
  std::string uuid;
  std::string type;     // "802-11-wireless", "802-3-ethernet", "vpn"...
  std::string ssid;     // Wi-Fi only
  std::string keyMgmt;  // Wi-Fi only; empty: an open network (no security setting)
};

// The value of one field as nmcli -g answers it: ":" and "\" escaped, then a
// line break.
inline std::string NmGetAnswer(const std::string& value) {
  std::string out;
  for (char c : value) {
    if (c == ':' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\n";
}

class FakeNetworkManager {
 public:
  struct Call {
    uid_t uid = 0;
    std::vector<std::string> argv;  // without the program's own name
  };

  FakeNetworkManager(std::string toolDir, std::string stateDir)
      : m_toolDir(std::move(toolDir)), m_state(std::move(stateDir)) {
    MakeDirs(m_toolDir);
    MakeDirs(m_state + "/show");
    for (const std::string& folder : {m_toolDir, m_state, m_state + "/show"}) ::chmod(folder.c_str(), 0755);
    WriteFile(Tool(), Script());
    ::chmod(Tool().c_str(), 0755);
    Hold({});
  }

  std::string Tool() const { return m_toolDir + "/nmcli"; }
  const std::string& toolDir() const { return m_toolDir; }

  // The connections NetworkManager holds from now on, every user's; forgets
  // the calls.
  void Hold(const std::vector<NmConnection>& connections) {
    std::filesystem::remove_all(m_state + "/show");
    MakeDirs(m_state + "/show");
    ::chmod((m_state + "/show").c_str(), 0755);
    std::string list;
    for (const NmConnection& c : connections) {
      list += c.uuid + ":" + c.type + "\n";
      const std::string folder = m_state + "/show/" + c.uuid;
      MakeDirs(folder);
      ::chmod(folder.c_str(), 0755);
      if (c.type == "802-11-wireless") {
        WriteShared(folder + "/802-11-wireless.ssid", NmGetAnswer(c.ssid), 0644);
        if (!c.keyMgmt.empty())
          WriteShared(folder + "/802-11-wireless-security.key-mgmt", NmGetAnswer(c.keyMgmt), 0644);
      }
      WriteShared(folder + "/connection.permissions", "\n", 0644);
      WriteShared(folder + "/users", "", 0644);
    }
    WriteShared(m_state + "/list", list, 0644);
    ClearCalls();
  }

  // Connection uuid is seen from now on only by root and the users named
  // (its connection.permissions: "user:NAME" for each).
  void Permit(const std::string& uuid, const std::vector<std::string>& users) {
    const std::string folder = m_state + "/show/" + uuid;
    std::string permissions, names;
    for (const std::string& user : users) {
      permissions += (permissions.empty() ? "" : ",") + std::string("user:") + user;
      names += user + "\n";
    }
    WriteShared(folder + "/connection.permissions", NmGetAnswer(permissions), 0644);
    WriteShared(folder + "/users", names, 0644);
  }

  // Replaces the answer to "-g FIELD" for connection uuid with these very
  // bytes (a recorded answer).
  void Answer(const std::string& uuid, const std::string& field, const std::string& bytes) {
    WriteShared(m_state + "/show/" + uuid + "/" + field, bytes, 0644);
  }

  // Every call fails from now on, as nmcli does where NetworkManager does
  // not run (down) or answers again (!down).
  void SetDown(bool down) {
    if (down)
      WriteShared(m_state + "/down", "", 0644);
    else
      ::unlink((m_state + "/down").c_str());
  }

  std::vector<Call> Calls() const {
    std::vector<Call> calls;
    std::istringstream lines(ReadFile(m_state + "/calls"));
    for (std::string line; std::getline(lines, line);) {
      std::vector<std::string> fields;
      std::istringstream parts(line);
      for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
      if (fields.empty()) continue;
      Call call;
      call.uid = static_cast<uid_t>(std::stoul(fields[0]));
      call.argv.assign(fields.begin() + 1, fields.end());
      calls.push_back(call);
    }
    return calls;
  }
  void ClearCalls() { WriteShared(m_state + "/calls", "", 0666); }
  // The UUIDs of the deletes asked for since the calls were last cleared.
  std::vector<std::string> DeleteCalls() const {
    std::vector<std::string> uuids;
    for (const Call& call : Calls())
      if (call.argv.size() == 4 && call.argv[0] == "connection" && call.argv[1] == "delete")
        uuids.push_back(call.argv[3]);
    return uuids;
  }

  // The UUIDs of the connections it still holds, sorted.
  std::vector<std::string> Uuids() const {
    std::vector<std::string> uuids;
    for (const auto& entry : std::filesystem::directory_iterator(m_state + "/show"))
      uuids.push_back(entry.path().filename().string());
    std::sort(uuids.begin(), uuids.end());
    return uuids;
  }

  // The argument vectors the engine sends: the list, and the three values
  // it reads of one Wi-Fi connection, one call each.
  static std::vector<std::string> ListCall() { return {"-t", "-f", "UUID,TYPE", "connection", "show"}; }
  static std::vector<std::string> GetCall(const std::string& field, const std::string& uuid) {
    return {"-g", field, "connection", "show", "uuid", uuid};
  }
  static std::vector<std::vector<std::string>> ShowCalls(const std::string& uuid) {
    return {GetCall("802-11-wireless.ssid", uuid), GetCall("802-11-wireless-security.key-mgmt", uuid),
            GetCall("connection.permissions", uuid)};
  }
  static std::vector<std::string> DeleteCall(const std::string& uuid) {
    return {"connection", "delete", "uuid", uuid};
  }

 private:
  static void WriteShared(const std::string& path, const std::string& content, mode_t mode) {
    WriteFile(path, content);
    ::chmod(path.c_str(), mode);
  }

  std::string Script() const {
    return "#!/bin/sh\n"
           "state='" + m_state + "'\n"
           // The caller's id is asked once; its name only where a
           // connection names users (tests run it some hundreds of times).
           "uid=$(id -u)\n"
           "{ printf '%s' \"$uid\"; for a in \"$@\"; do printf '\\t%s' \"$a\"; done; printf '\\n'; } >>\"$state/calls\"\n"
           "if [ -e \"$state/down\" ]; then echo 'Error: NetworkManager is not running.' >&2; exit 8; fi\n"
           // Known and seen by the caller: root sees every connection, anyone
           // else one that names no user or names them.
           "known() {\n"
           "  case \"$1\" in ''|*/*|.|..) return 1;; esac; [ -d \"$state/show/$1\" ] || return 1\n"
           "  [ \"$uid\" = 0 ] && return 0; [ -s \"$state/show/$1/users\" ] || return 0\n"
           "  grep -qxF \"$(id -un)\" \"$state/show/$1/users\"\n"
           "}\n"
           "if [ $# -eq 5 ] && [ \"$1|$2|$3|$4|$5\" = '-t|-f|UUID,TYPE|connection|show' ]; then\n"
           "  while IFS= read -r line; do known \"${line%%:*}\" && printf '%s\\n' \"$line\"; done <\"$state/list\"; exit 0\n"
           "fi\n"
           "if [ $# -eq 6 ] && [ \"$1|$3|$4|$5\" = '-g|connection|show|uuid' ]; then\n"
           "  case \"$2\" in 802-11-wireless.ssid|802-11-wireless-security.key-mgmt|connection.permissions) ;;\n"
           "    *) echo \"Error: invalid field '$2'.\" >&2; exit 2;; esac\n"
           "  if known \"$6\"; then [ -f \"$state/show/$6/$2\" ] && cat \"$state/show/$6/$2\"; exit 0; fi\n"
           "  echo \"Error: $6 - no such connection profile.\" >&2; exit 10\n"
           "fi\n"
           "if [ $# -eq 4 ] && [ \"$1|$2|$3\" = 'connection|delete|uuid' ]; then\n"
           "  known \"$4\" || { echo \"Error: unknown connection '$4'.\" >&2; exit 10; }\n"
           "  if [ \"$uid\" != 0 ]; then\n"
           "    echo 'Error: Connection deletion failed: Insufficient privileges' >&2; exit 1\n"
           "  fi\n"
           "  rm -rf \"$state/show/$4\"\n"
           "  grep -v -F \"$4:\" \"$state/list\" >\"$state/list.new\"; mv -f \"$state/list.new\" \"$state/list\"\n"
           "  echo \"Connection successfully deleted.\"; exit 0\n"
           "fi\n"
           "echo 'Error: argument not understood.' >&2; exit 2\n";
  }

  std::string m_toolDir;
  std::string m_state;
};

}  // namespace testenv
