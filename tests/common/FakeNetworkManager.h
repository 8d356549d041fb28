// A stand-in for NetworkManager's nmcli: a shell script that answers the
// three calls the engine makes (the connection list, one connection's
// Wi-Fi name and key management, a delete by UUID) from the connections a
// test gives it, in nmcli's terse form with its escapes, and records every
// call's user id and argument vector. A delete by anyone but root is
// refused, as NetworkManager refuses it for a system connection.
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

  // nmcli's escapes in terse output.
  static std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
      if (c == ':' || c == '\\') out += '\\';
      out += c;
    }
    return out;
  }

  // The connections NetworkManager holds from now on; forgets the calls.
  void Hold(const std::vector<NmConnection>& connections) {
    std::filesystem::remove_all(m_state + "/show");
    MakeDirs(m_state + "/show");
    ::chmod((m_state + "/show").c_str(), 0755);
    std::string list;
    for (const NmConnection& c : connections) {
      list += Escape(c.name) + ":" + c.uuid + ":" + c.type + "\n";
      std::string show;
      if (c.type == "802-11-wireless") {
        show = "802-11-wireless.ssid:" + Escape(c.ssid) + "\n";
        if (!c.keyMgmt.empty()) show += "802-11-wireless-security.key-mgmt:" + Escape(c.keyMgmt) + "\n";
      }
      WriteShared(m_state + "/show/" + c.uuid, show, 0644);
    }
    WriteShared(m_state + "/list", list, 0644);
    ClearCalls();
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

  // The argument vectors the engine sends.
  static std::vector<std::string> ListCall() { return {"-t", "-f", "NAME,UUID,TYPE", "connection", "show"}; }
  static std::vector<std::string> ShowCall(const std::string& uuid) {
    return {"-t", "-f", "802-11-wireless.ssid,802-11-wireless-security.key-mgmt", "connection", "show", "uuid", uuid};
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
           "{ printf '%s' \"$(id -u)\"; for a in \"$@\"; do printf '\\t%s' \"$a\"; done; printf '\\n'; } >>\"$state/calls\"\n"
           "if [ -e \"$state/down\" ]; then echo 'Error: NetworkManager is not running.' >&2; exit 8; fi\n"
           "known() { case \"$1\" in ''|*/*|.|..) return 1;; esac; [ -f \"$state/show/$1\" ]; }\n"
           "if [ $# -eq 5 ] && [ \"$1|$2|$3|$4|$5\" = '-t|-f|NAME,UUID,TYPE|connection|show' ]; then\n"
           "  cat \"$state/list\"; exit 0\n"
           "fi\n"
           "if [ $# -eq 7 ] && [ \"$1|$2|$3|$4|$5|$6\" = "
           "'-t|-f|802-11-wireless.ssid,802-11-wireless-security.key-mgmt|connection|show|uuid' ]; then\n"
           "  if known \"$7\"; then cat \"$state/show/$7\"; exit 0; fi\n"
           "  echo \"Error: $7 - no such connection profile.\" >&2; exit 10\n"
           "fi\n"
           "if [ $# -eq 4 ] && [ \"$1|$2|$3\" = 'connection|delete|uuid' ]; then\n"
           "  known \"$4\" || { echo \"Error: unknown connection '$4'.\" >&2; exit 10; }\n"
           "  if [ \"$(id -u)\" != 0 ]; then\n"
           "    echo 'Error: Connection deletion failed: Insufficient privileges' >&2; exit 1\n"
           "  fi\n"
           "  rm -f \"$state/show/$4\"\n"
           "  grep -v -F \":$4:\" \"$state/list\" >\"$state/list.new\"; mv -f \"$state/list.new\" \"$state/list\"\n"
           "  echo \"Connection successfully deleted.\"; exit 0\n"
           "fi\n"
           "echo 'Error: argument not understood.' >&2; exit 2\n";
  }

  std::string m_toolDir;
  std::string m_state;
};

}  // namespace testenv
