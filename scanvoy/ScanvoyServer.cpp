#include "ScanvoyServer.h"

#include <dlfcn.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <thread>
#include <vector>

#include <platform/PropertyList.h>
#include <platform/Settings.h>
#include <platform/ToolRunner.h>
#include <platform/TrustedPath.h>

#include "CleanPolicy.h"

namespace {

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : fallback;
}

// A user id from the environment; -1 when absent or not a number.
long EnvUid(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) return -1;
  char* end = nullptr;
  errno = 0;
  const long uid = std::strtol(v, &end, 10);
  return (*end || errno || uid < 0 || uid > 0x7fffffffL) ? -1 : uid;
}

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void SetSocketTimeout(int fd, int option, int ms) {
  if (ms <= 0) return;
  struct timeval tv{ms / 1000, (ms % 1000) * 1000};
  setsockopt(fd, SOL_SOCKET, option, &tv, sizeof tv);
}

std::string ParentOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The socket's folder: made (mode 0755) when missing, and then it must be
// one that no other user can change, or a sticky one like /tmp, where no
// other user can remove or replace the server's socket.
bool PrepareSocketFolder(const std::string& folder) {
  if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
    std::fprintf(stderr, "Scanvoy: cannot create %s: %s\n", folder.c_str(), std::strerror(errno));
    return false;
  }
  const std::string unsafe = platform::CheckTrustedPath(folder);
  if (!unsafe.empty()) {
    std::fprintf(stderr, "Scanvoy: socket folder refused: %s\n", unsafe.c_str());
    return false;
  }
  return true;
}

// Whatever another user may have left at the socket's name in a sticky
// folder (a link, a file, an empty folder) is removed, never followed: it
// must not keep the server from starting. A folder with content stays.
bool ClearSocketName(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
  const int rc = S_ISDIR(st.st_mode) ? ::rmdir(path.c_str()) : ::unlink(path.c_str());
  if (rc != 0 && errno != ENOENT) {
    std::fprintf(stderr, "Scanvoy: cannot clear %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace

void SanitizeRootEnvironment() {
  if (geteuid() != 0) return;
  std::vector<char> buf(16384);
  struct passwd pw;
  struct passwd* found = nullptr;
  const bool known = getpwuid_r(0, &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir &&
                     found->pw_dir[0] == '/';
  setenv("HOME", known ? found->pw_dir : "/root", 1);
  setenv("PATH", platform::kRootToolPath, 1);
  // The engine's log goes to the state folder when the bundle cannot be
  // written: root's own, never one a caller's environment names.
  unsetenv("XDG_STATE_HOME");
}

ServerSettings ServerSettings::FromEnvironment() {
  ServerSettings s;
  s.bundlePath = platform::BundleDir();
  s.sysRoot = platform::SysRoot();
  s.socketPath = platform::TaskSocketPath();
  s.enginePath =
      EnvOr("BREVOX_ENGINE_LIB", s.bundlePath.empty() ? "" : s.bundlePath + "/Contents/Frameworks/libBrevoxCore.so");
  s.userNamePlist =
      EnvOr("BREVOX_USERNAME_PLIST", s.bundlePath.empty() ? "" : s.bundlePath + "/Contents/Resources/username.plist");
  // pkexec names the user who asked in PKEXEC_UID, sudo in SUDO_UID. An
  // environment kept through "sudo -E" may carry a PKEXEC_UID of the
  // user's choosing: when both are there and differ, neither is believed.
  const long pkexecUid = EnvUid("PKEXEC_UID");
  const long sudoUid = EnvUid("SUDO_UID");
  if (pkexecUid >= 0 && sudoUid >= 0 && pkexecUid != sudoUid) {
    std::fprintf(stderr, "Scanvoy: PKEXEC_UID and SUDO_UID disagree: serving root only\n");
    s.launcherUid = -2;
  } else {
    s.launcherUid = pkexecUid >= 0 ? pkexecUid : sudoUid;
  }
  return s;
}

std::string CheckRootOwnedPath(const std::string& path) { return platform::CheckTrustedPath(path); }

CScanvoyServer& CScanvoyServer::GetInstance() {
  static CScanvoyServer* server = [] {
    SanitizeRootEnvironment();  // before the settings and the engine read it
    return new CScanvoyServer(ServerSettings::FromEnvironment());  // lives until exit
  }();
  return *server;
}

CScanvoyServer::CScanvoyServer(const ServerSettings& settings) : m_settings(settings) {
  InitDll();
  InitData();
}

CScanvoyServer::CScanvoyServer(const ServerSettings& settings, IBrevoxMgr* manager)
    : m_settings(settings), m_manager(manager) {
  InitData();
}

CScanvoyServer::~CScanvoyServer() {
  Shutdown();
  // Connection threads use this object until they end.
  while (m_active.load() > 0) Pause(10);
}

void CScanvoyServer::InitDll() {
  const std::string& path = m_settings.enginePath;
  std::printf("strDllPath = %s \n", path.c_str());
  if (path.empty()) {
    m_loadError = "the engine's location is unknown";
    return;
  }
  if (geteuid() == 0) {
    // Root must not load code, write its log or search system folders
    // through a path another user could replace.
    std::vector<std::string> mustBeRoots = {path, m_settings.bundlePath};
    const std::string exeDir = m_settings.bundlePath + "/Contents/MacOS";
    struct stat st;
    const std::string logDir = exeDir + "/Log";
    mustBeRoots.push_back(lstat(logDir.c_str(), &st) == 0 ? logDir : exeDir);
    if (!m_settings.sysRoot.empty()) mustBeRoots.push_back(m_settings.sysRoot);
    for (const std::string& file : mustBeRoots) {
      const std::string unsafe = CheckRootOwnedPath(file);
      if (!unsafe.empty()) {
        m_loadError = "refusing to run as root: " + unsafe;
        return;
      }
    }
  }
  // RTLD_NODELETE: the engine's objects live until the process ends.
  m_library = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
  if (!m_library) {
    const char* err = dlerror();
    std::printf("error : %s : dlopen\n", err ? err : "");
    m_loadError = std::string("cannot load the engine: ") + (err ? err : path.c_str());
    return;
  }
  auto init = reinterpret_cast<PFN_InitFileCleanMgr>(dlsym(m_library, "InitFileCleanMgr"));
  if (!init) {
    std::printf("error : %s : InitFileCleanMgr\n", path.c_str());
    m_loadError = "the engine has no InitFileCleanMgr: " + path;
    return;
  }
  if (!init(&m_manager) || !m_manager) {
    m_manager = nullptr;
    m_loadError = "InitFileCleanMgr failed";
  }
}

void CScanvoyServer::InitData() { m_socket = -1; }

std::string CScanvoyServer::GetUserName() const {
  if (m_settings.userNamePlist.empty()) return {};
  // The name decides who besides root may use the server: only a file that
  // no other user can have written counts.
  const std::string unsafe = platform::CheckTrustedPath(m_settings.userNamePlist);
  if (!unsafe.empty()) {
    std::fprintf(stderr, "Scanvoy: user name file not used: %s\n", unsafe.c_str());
    return {};
  }
  platform::PlistDocument doc;
  if (doc.Load(m_settings.userNamePlist, true) != platform::PlistError::None) return {};
  return doc.GetString({"UserName"}).value_or("");
}

bool CScanvoyServer::FindDesktopUser(uid_t* desktopUid) const {
  if (m_settings.launcherUid == -2) return false;
  if (m_settings.launcherUid >= 0) {
    std::vector<char> buf(16384);
    struct passwd pw;
    struct passwd* found = nullptr;
    if (getpwuid_r(static_cast<uid_t>(m_settings.launcherUid), &pw, buf.data(), buf.size(), &found) != 0 || !found) {
      std::fprintf(stderr, "Scanvoy: the launching user %ld is unknown: serving root only\n", m_settings.launcherUid);
      return false;
    }
    *desktopUid = found->pw_uid;
    return true;
  }
  return LookUpUser(GetUserName(), desktopUid);
}

bool CScanvoyServer::ModifyFileLimit(const std::string& socketFile, uid_t* desktopUid) {
  if (!FindDesktopUser(desktopUid)) return false;  // stays root's: only root can connect
  if (geteuid() == 0 && lchown(socketFile.c_str(), *desktopUid, static_cast<gid_t>(-1)) != 0)
    perror("cannot give the socket to the desktop user");
  return true;
}

bool CScanvoyServer::DesktopUser(uid_t* uid) const {
  if (m_haveDesktopUser && uid) *uid = m_desktopUid;
  return m_haveDesktopUser;
}

int CScanvoyServer::CreateAndInitServerSocket() {
  const std::string& path = m_settings.socketPath;
  // The socket is made under a name of its own, given its mode and owner,
  // and only then renamed into place: whoever sees the socket's name sees it
  // finished, and a link left at the name is replaced, never followed.
  const std::string fresh = path + ".new";
  struct sockaddr_un addr{};
  if (path.empty() || path[0] != '/' || fresh.size() >= sizeof addr.sun_path) {
    std::fprintf(stderr, "Scanvoy: unusable socket path '%s'\n", path.c_str());
    return -1;
  }
  if (!PrepareSocketFolder(ParentOf(path))) return -1;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    perror("cannot create communication socket");
    return -1;
  }
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, fresh.c_str(), fresh.size() + 1);
  // In a sticky folder another user may plant a name again between our
  // clearing it and using it: a few tries.
  bool bound = false;
  for (int attempt = 0; attempt < 3 && !bound; ++attempt) {
    if (!ClearSocketName(fresh)) break;
    bound = bind(fd, reinterpret_cast<struct sockaddr*>(&addr), sizeof addr) == 0;
  }
  if (!bound) {
    perror("cannot bind server socket");
    close(fd);
    return -1;
  }
  // The folder passed the check above: nobody else can swap the new socket
  // for a link before these.
  if (chmod(fresh.c_str(), 0600) != 0) {
    perror("cannot restrict the socket");
    close(fd);
    unlink(fresh.c_str());
    return -1;
  }
  m_haveDesktopUser = ModifyFileLimit(fresh, &m_desktopUid);
  bool placed = false;
  for (int attempt = 0; attempt < 3 && !placed; ++attempt) {
    placed = rename(fresh.c_str(), path.c_str()) == 0;
    if (!placed && !ClearSocketName(path)) break;  // a folder at the name: removed when empty
  }
  if (!placed) {
    std::fprintf(stderr, "Scanvoy: cannot put the socket at %s: %s\n", path.c_str(), std::strerror(errno));
    close(fd);
    unlink(fresh.c_str());
    return -1;
  }
  std::lock_guard<std::mutex> guard(m_socketLock);
  m_socket = fd;
  return fd;
}

int CScanvoyServer::LinstenServerSocket() {
  if (listen(m_socket, 64) != 0) {
    perror("cannot listen the client connect request");
    CloseServerScoket();
    return -1;
  }
  return 0;
}

void CScanvoyServer::CloseServerScoket() {
  std::lock_guard<std::mutex> guard(m_socketLock);
  if (m_socket >= 0) {
    close(m_socket);
    unlink(m_settings.socketPath.c_str());
  }
  m_socket = -1;
}

int CScanvoyServer::StartServerAgent() {
  if (CreateAndInitServerSocket() == -1) return -1;
  if (LinstenServerSocket() == -1) return -1;
  AcceptClientConnectRequest();
  return 0;
}

void CScanvoyServer::Shutdown() {
  if (m_stopping.exchange(true)) return;
  std::lock_guard<std::mutex> guard(m_socketLock);
  if (m_socket >= 0) shutdown(m_socket, SHUT_RDWR);  // wakes accept
}

bool CScanvoyServer::TakeConnectionSlot(uid_t uid) {
  std::lock_guard<std::mutex> guard(m_slotLock);
  if (m_active.load() >= m_settings.maxConnections) return false;
  int& open = m_perUser[uid];
  if (uid != 0 && open >= m_settings.maxConnectionsPerUser) return false;
  ++open;
  ++m_active;
  return true;
}

void CScanvoyServer::ReleaseConnectionSlot(uid_t uid) {
  {
    std::lock_guard<std::mutex> guard(m_slotLock);
    auto found = m_perUser.find(uid);
    if (found != m_perUser.end() && --found->second <= 0) m_perUser.erase(found);
  }
  // Last: once the count is back, the destructor may end this object.
  --m_active;
}

void CScanvoyServer::AcceptClientConnectRequest() {
  while (!m_stopping.load()) {
    int client = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
      if (m_stopping.load()) break;
      if (errno == EINTR || errno == ECONNABORTED) continue;
      // Out of descriptors or memory: wait a little instead of spinning; the
      // listening socket stays as it is.
      perror("cannot accept client connect request");
      Pause(100);
      continue;
    }
    PeerInfo peer;
    if (!ReadPeer(client, &peer) || !IsPeerAllowed(peer, m_haveDesktopUser, m_desktopUid)) {
      std::fprintf(stderr, "Scanvoy: connection from uid %u refused\n", static_cast<unsigned>(peer.uid));
      close(client);
      continue;
    }
    if (peer.uid != 0 && peer.home.size() < 2) {
      std::fprintf(stderr, "Scanvoy: uid %u has no home folder: refused\n", static_cast<unsigned>(peer.uid));
      close(client);
      continue;
    }
    // Idle connections of one user must not use up the server's threads and
    // descriptors for everybody else; root is always served.
    if (!TakeConnectionSlot(peer.uid)) {
      std::fprintf(stderr, "Scanvoy: too many connections from uid %u: refused\n", static_cast<unsigned>(peer.uid));
      close(client);
      continue;
    }
    // A client that stops reading, or goes quiet, loses its connection
    // instead of holding a thread (its scan is stopped).
    SetSocketTimeout(client, SO_SNDTIMEO, m_settings.sendTimeoutMs);
    SetSocketTimeout(client, SO_RCVTIMEO, m_settings.idleTimeoutMs);
    IBrevoxMgr* manager = m_manager;
    const ConnectionRules rules = m_settings.rules;
    try {
      std::thread([this, client, manager, peer, rules] {
        try {
          CClientConnectObj connection(client, manager, peer, rules);
          connection.Serve();
        } catch (const std::exception& e) {
          // One connection failing must not end the server.
          std::fprintf(stderr, "Scanvoy: connection ended: %s\n", e.what());
        }
        ReleaseConnectionSlot(peer.uid);
      }).detach();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "Scanvoy: cannot start a connection thread: %s\n", e.what());
      close(client);
      ReleaseConnectionSlot(peer.uid);
    }
  }
  CloseServerScoket();
}
