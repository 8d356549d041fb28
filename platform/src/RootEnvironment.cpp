#include "platform/RootEnvironment.h"

#include "platform/AppFolders.h"
#include "platform/DesktopSettings.h"
#include "platform/OwnFiles.h"
#include "platform/PosixHandles.h"
#include "platform/Settings.h"
#include "platform/TaskServer.h"
#include "platform/TestStops.h"
#include "platform/ToolRunner.h"
#include "platform/TrustedPath.h"
#include "ProcHelpers.h"
#include "TextHelpers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

const EnvironmentVariable* RowOfVariable(const char* name) {
  if (name == nullptr) return nullptr;
  for (const EnvironmentVariable& row : EnvironmentVariables())
    if (std::strcmp(row.name, name) == 0) return &row;
  return nullptr;
}

void SetReason(std::string* reason, std::string why) {
  if (reason) *reason = std::move(why);
}

// An existing file or folder root alone may change, every step of its real
// path, of the kind asked for.
bool RootAlonesPlace(const std::string& value, bool folder, std::string* reason) {
  const std::string real = RootAloneMayChange(value, reason);
  if (real.empty()) return false;
  struct stat st {};
  if (::stat(real.c_str(), &st) != 0) {
    SetReason(reason, value + ": " + std::strerror(errno));
    return false;
  }
  if (folder ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode)) {
    SetReason(reason, value + (folder ? " is not a folder" : " is not a file"));
    return false;
  }
  return true;
}

// A socket's folder: where it is missing, the server makes it below the
// nearest part that exists, which must then be root's alone.
bool SocketPlaceRootAloneMayChange(const std::string& folder, std::string* reason) {
  if (folder.empty() || folder[0] != '/') {
    SetReason(reason, "not an absolute path: " + folder);
    return false;
  }
  return !RootAloneMayChange(text::NearestExistingPart(folder), reason).empty();
}

std::string FolderOfSocket(const std::string& socket) {
  const size_t slash = socket.rfind('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? std::string("/") : socket.substr(0, slash);
}

// The real and effective user and the parent of a process, from
// /proc/<pid>/status; false when it cannot be read.
bool ReadProcessIds(int procFd, long pid, long* realUid, long* effectiveUid, long* parent) {
  const std::string status = ReadProcText(procFd, std::to_string(pid) + "/status");
  bool haveUid = false, haveParent = false;
  std::istringstream lines(status);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("Uid:", 0) == 0) {
      std::istringstream fields(line.substr(4));
      haveUid = static_cast<bool>(fields >> *realUid >> *effectiveUid);
    } else if (line.rfind("PPid:", 0) == 0) {
      std::istringstream fields(line.substr(5));
      haveParent = static_cast<bool>(fields >> *parent);
    }
  }
  return haveUid && haveParent;
}

// The named process is this one or an ancestor of it, runs as root, and
// was started by a process running as root: a user's shell, or sudo that
// the shell started, never is.
bool IsRootsAncestor(const std::string& value, std::string* reason) {
  char* end = nullptr;
  errno = 0;
  const long named = std::strtol(value.c_str(), &end, 10);
  if (errno != 0 || end == value.c_str() || *end != '\0' || named <= 0) {
    SetReason(reason, "not a process id: " + value);
    return false;
  }
  UniqueFd proc(::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!proc.valid()) {
    SetReason(reason, std::string("/proc: ") + std::strerror(errno));
    return false;
  }
  long at = static_cast<long>(::getpid());
  for (int step = 0; at > 0 && at != named && step < 4096; ++step) {
    long realUid = -1, effectiveUid = -1, parent = -1;
    if (!ReadProcessIds(proc.get(), at, &realUid, &effectiveUid, &parent)) break;
    at = parent;
  }
  if (at != named) {
    SetReason(reason, "process " + value + " is not one this process descends from");
    return false;
  }
  long realUid = -1, effectiveUid = -1, parent = -1;
  if (!ReadProcessIds(proc.get(), named, &realUid, &effectiveUid, &parent) || realUid != 0 || effectiveUid != 0) {
    SetReason(reason, "process " + value + " does not run as root");
    return false;
  }
  long parentRealUid = -1, parentEffectiveUid = -1, grandparent = -1;
  if (!ReadProcessIds(proc.get(), parent, &parentRealUid, &parentEffectiveUid, &grandparent) || parentRealUid != 0 ||
      parentEffectiveUid != 0) {
    SetReason(reason, "process " + value + " was started by a process that does not run as root");
    return false;
  }
  return true;
}

bool IsDecimal(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// 127.x.x.x written as four decimal numbers.
bool IsLoopbackIpv4(const std::string& host) {
  std::istringstream parts(host);
  std::string part;
  int count = 0;
  while (std::getline(parts, part, '.')) {
    if (!IsDecimal(part) || part.size() > 3 || std::stoi(part) > 255) return false;
    if (count == 0 && std::stoi(part) != 127) return false;
    ++count;
  }
  return count == 4 && host.back() != '.';
}

// The port of an http or https address on this machine's loopback; 0 when
// the address is none. Only plain forms are read: a user name, an escape
// or any other character in the host part makes it none.
int LoopbackServicePort(const std::string& address) {
  const size_t schemeEnd = address.find("://");
  if (schemeEnd == std::string::npos) return 0;
  const std::string scheme = text::LowerAscii(address.substr(0, schemeEnd));
  if (scheme != "http" && scheme != "https") return 0;
  const size_t begin = schemeEnd + 3;
  const size_t end = address.find_first_of("/?#", begin);
  const std::string authority = address.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
  for (char c : authority) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                       c == ':' || c == '[' || c == ']';
    if (!plain) return 0;
  }
  std::string host, port;
  if (!authority.empty() && authority[0] == '[') {
    const size_t close = authority.find(']');
    if (close == std::string::npos) return 0;
    host = authority.substr(0, close + 1);
    const std::string rest = authority.substr(close + 1);
    if (!rest.empty() && rest[0] != ':') return 0;
    port = rest.empty() ? std::string() : rest.substr(1);
  } else {
    const size_t colon = authority.find(':');
    host = authority.substr(0, colon);
    port = colon == std::string::npos ? std::string() : authority.substr(colon + 1);
    if (port.find(':') != std::string::npos) return 0;
  }
  host = text::LowerAscii(host);
  if (host != "localhost" && host != "[::1]" && !IsLoopbackIpv4(host)) return 0;
  if (port.empty()) return scheme == "https" ? 443 : 80;
  if (!IsDecimal(port) || port.size() > 5) return 0;
  const int number = std::stoi(port);
  return number >= 1 && number <= 65535 ? number : 0;
}

// The first port any user may listen on (ip_unprivileged_port_start).
int FirstUnprivilegedPort() {
  std::ifstream in("/proc/sys/net/ipv4/ip_unprivileged_port_start");
  int first = 1024;
  if (!(in >> first) || first < 0) first = 1024;
  return first;
}

// Whether only root answers on the TCP port of this machine: every socket
// listening on it (/proc/net/tcp and tcp6, any address) is root's, and
// there is one, or the port is one only root may take.
bool OnlyRootAnswersOn(int port, std::string* reason) {
  bool rootListens = false;
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream in(table);
    std::string line;
    std::getline(in, line);  // the heading
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state, queues, timer, retransmits;
      long uid = -1;
      if (!(fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid)) continue;
      const size_t colon = local.rfind(':');
      if (state != "0A" || colon == std::string::npos) continue;  // 0A: listening
      if (std::strtol(local.c_str() + colon + 1, nullptr, 16) != port) continue;
      if (uid != 0) {
        SetReason(reason, "port " + std::to_string(port) + " of this machine is another user's (uid " +
                              std::to_string(uid) + ")");
        return false;
      }
      rootListens = true;
    }
  }
  if (rootListens || port < FirstUnprivilegedPort()) return true;
  SetReason(reason, "nothing of root's listens on port " + std::to_string(port) + " of this machine, which any user may take");
  return false;
}

bool IsRootsLoopbackService(const std::string& value, std::string* reason) {
  const int port = LoopbackServicePort(value);
  if (port == 0) {
    SetReason(reason, value + " is not an address of this machine's loopback");
    return false;
  }
  return OnlyRootAnswersOn(port, reason);
}

}  // namespace

const std::vector<EnvironmentVariable>& EnvironmentVariables() {
  static const std::vector<EnvironmentVariable>* table = new std::vector<EnvironmentVariable>{
      // Where the system folders lie that root reads, lists and cleans, and root's own home.
      {kEnvSysRoot, AsRoot::kFolder},
      // The bundle root starts programs of and reads its set-up from.
      {kEnvBundleDir, AsRoot::kFolder},
      {kEnvRootLogDir, AsRoot::kFolderRootMakes},
      {kEnvTmpDir, AsRoot::kFolder},
      {kEnvXdgRuntimeDir, AsRoot::kFolder},
      // Where root's task server listens, and which server root's client believes.
      {kEnvTaskSocket, AsRoot::kSocket},
      {kEnvTaskSocketDir, AsRoot::kSocketFolder},
      // Whom root's client takes for the task server: root alone.
      {kEnvTaskServerUid, AsRoot::kRootsOwnUid},
      // What the task server loads, and the file that names whom it serves.
      {kEnvEngineLib, AsRoot::kProgram},
      {kEnvUserNamePlist, AsRoot::kFile},
      // Whom pkexec and sudo started the task server for; the server's own
      // rule (both set and differing: neither) decides.
      {kEnvPkexecUid, AsRoot::kTaken},
      {kEnvSudoUid, AsRoot::kTaken},
      {kEnvLaunchctl, AsRoot::kProgram},
      {kEnvToolDir, AsRoot::kToolFolders},
      {kEnvUpdateUrl, AsRoot::kRootsLoopbackService},
      {kEnvOsVersion, AsRoot::kTaken},
      {kEnvWalkThreads, AsRoot::kTaken},
      {kEnvClientConnectTries, AsRoot::kTaken},
      {kEnvClientConnectPauseMs, AsRoot::kTaken},
      {kEnvClientReadPauseMs, AsRoot::kTaken},
      {kEnvClientEmptyReads, AsRoot::kTaken},
      {kEnvClientTextPauseMs, AsRoot::kTaken},
      {kEnvClientReceiveTimeoutMs, AsRoot::kTaken},
      {kEnvClientCleanTimeoutMs, AsRoot::kTaken},
      // Stops root's own process at a step, as a crash would; no user can
      // let it go on or end it.
      {kEnvTestStopAt, AsRoot::kTaken},
      {kEnvTestProcessParent, AsRoot::kRootsAncestor},
  };  // never freed: read until the process ends
  return *table;
}

bool RootMayObey(const char* name, const std::string& value, std::string* reason) {
  const EnvironmentVariable* row = RowOfVariable(name);
  if (row == nullptr) {
    SetReason(reason, std::string("not a variable of the program: ") + (name ? name : ""));
    return false;
  }
  switch (row->asRoot) {
    case AsRoot::kTaken:
    case AsRoot::kToolFolders:
      return true;
    case AsRoot::kFolder:
      return RootAlonesPlace(value, true, reason);
    case AsRoot::kFile:
    case AsRoot::kProgram:
      return RootAlonesPlace(value, false, reason);
    case AsRoot::kFolderRootMakes:
      if (value.empty() || value[0] != '/' || !MayKeepOwnFilesIn(value)) {
        SetReason(reason, value + " is not a folder root alone may change");
        return false;
      }
      return true;
    case AsRoot::kSocket:
      return SocketPlaceRootAloneMayChange(FolderOfSocket(value), reason);
    case AsRoot::kSocketFolder:
      return SocketPlaceRootAloneMayChange(value, reason);
    case AsRoot::kRootsAncestor:
      return IsRootsAncestor(value, reason);
    case AsRoot::kRootsLoopbackService:
      return IsRootsLoopbackService(value, reason);
    case AsRoot::kRootsOwnUid:
      if (value == "0") return true;
      SetReason(reason, "a user other than root (" + value + ") would weaken a check of root's");
      return false;
  }
  return false;
}

std::optional<std::string> EnvironmentValue(const char* name, std::string* reason) {
  const char* value = name ? std::getenv(name) : nullptr;
  if (value == nullptr || *value == '\0') return std::nullopt;
  if (::geteuid() != 0 || RootMayObey(name, value, reason)) return std::string(value);
  return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> DropVariablesRootMayNotObey() {
  std::vector<std::pair<std::string, std::string>> dropped;
  if (::geteuid() != 0) return dropped;
  for (const EnvironmentVariable& row : EnvironmentVariables()) {
    const char* value = std::getenv(row.name);
    if (value == nullptr || *value == '\0') continue;
    std::string why;
    if (RootMayObey(row.name, value, &why)) continue;
    dropped.emplace_back(row.name, why);
    ::unsetenv(row.name);
  }
  return dropped;
}

void SayWhatRootDoesNotObey(const char* program, const std::vector<std::pair<std::string, std::string>>& dropped) {
  for (const auto& [name, why] : dropped)
    std::fprintf(stderr, "%s: running as root: %s is not obeyed: %s\n", program, name.c_str(), why.c_str());
}

}  // namespace platform
