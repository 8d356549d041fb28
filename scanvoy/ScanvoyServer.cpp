#include "ScanvoyServer.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/eventfd.h>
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

#include <platform/AppFolders.h>
#include <platform/OwnFiles.h>
#include <platform/PropertyList.h>
#include <platform/RootEnvironment.h>
#include <platform/Settings.h>
#include <platform/TaskServer.h>
#include <platform/ToolRunner.h>
#include <platform/TrustedPath.h>

#include "CleanPolicy.h"
#include "ErrorLines.h"

namespace {

// A variable as the server obeys it (as root only what
// platform/RootEnvironment.h lets root obey), else the fallback.
std::string EnvOr(const char* name, const std::string& fallback) {
  return platform::EnvironmentValue(name).value_or(fallback);
}

// A user id from the environment; -1 when absent or not a number.
long EnvUid(const char* name) {
  const std::optional<std::string> value = platform::EnvironmentValue(name);
  if (!value) return -1;
  const char* v = value->c_str();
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

// The socket's folder, made (mode 0755) with every missing folder above it,
// one at a time and each inside its parent as opened without following a
// link, and only in a parent that no other user can change. Then the whole
// chain must be one that no other user can change, or a sticky one like
// /tmp, where no other user can remove or replace the server's socket.
bool PrepareSocketFolder(const std::string& folder) {
  UniqueFd at(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  std::string walked;
  size_t begin = 1;
  while (at.valid() && begin < folder.size()) {
    size_t end = folder.find('/', begin);
    if (end == std::string::npos) end = folder.size();
    const std::string name = folder.substr(begin, end - begin);
    begin = end + 1;
    if (name.empty() || name == ".") continue;
    const std::string parent = walked.empty() ? "/" : walked;
    walked += "/" + name;
    bool made = false;
    if (::faccessat(at.get(), name.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
      const std::string unsafe = platform::CheckTrustedPath(parent);
      if (!unsafe.empty()) {
        std::fprintf(stderr, "Scanvoy: socket folder refused: %s\n", unsafe.c_str());
        return false;
      }
      made = ::mkdirat(at.get(), name.c_str(), 0755) == 0;
      if (!made && errno != EEXIST) {
        std::fprintf(stderr, "Scanvoy: cannot create %s: %s\n", walked.c_str(), std::strerror(errno));
        return false;
      }
    }
    at.reset(::openat(at.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!at.valid()) {
      std::fprintf(stderr, "Scanvoy: socket folder refused: %s is not a folder: %s\n", walked.c_str(),
                   std::strerror(errno));
      return false;
    }
    if (made && ::fchmod(at.get(), 0755) != 0) {  // whatever the umask
      std::fprintf(stderr, "Scanvoy: cannot set the mode of %s: %s\n", walked.c_str(), std::strerror(errno));
      return false;
    }
  }
  if (!at.valid()) {
    std::fprintf(stderr, "Scanvoy: cannot open the socket folder %s\n", folder.c_str());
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
  // The logs go to root's own state folder, never one a caller's
  // environment names (platform::RootLogDir, CLogManager).
  unsetenv("XDG_STATE_HOME");
  unsetenv(platform::kEnvRootLogDir);
  // Nor a variable of the program's that names what another user may
  // change (a temporary folder for the engine's copies of the
  // document-revision database, a system root, a socket, an engine), or
  // that weakens a check: it counts for nothing, here and in what the
  // server starts.
  platform::SayWhatRootDoesNotObey("Scanvoy", platform::DropVariablesRootMayNotObey());
}

ServerSettings ServerSettings::FromEnvironment() {
  ServerSettings s;
  s.bundlePath = platform::BundleDir();
  s.sysRoot = platform::SysRoot();
  // The socket follows the desktop user (CreateAndInitServerSocket).
  s.enginePath = EnvOr(platform::kEnvEngineLib,
                       s.bundlePath.empty() ? "" : s.bundlePath + "/Contents/Frameworks/libBrevoxCore.so");
  s.userNamePlist = EnvOr(platform::kEnvUserNamePlist,
                          s.bundlePath.empty() ? "" : s.bundlePath + "/Contents/Resources/username.plist");
  // pkexec names the user who asked in PKEXEC_UID, sudo in SUDO_UID. An
  // environment kept through "sudo -E" may carry a PKEXEC_UID of the
  // user's choosing: when both are there and differ, neither is believed.
  const long pkexecUid = EnvUid(platform::kEnvPkexecUid);
  const long sudoUid = EnvUid(platform::kEnvSudoUid);
  if (pkexecUid >= 0 && sudoUid >= 0 && pkexecUid != sudoUid) {
    std::fprintf(stderr, "Scanvoy: PKEXEC_UID and SUDO_UID disagree: serving root only\n");
    s.launcherUid = -2;
  } else {
    s.launcherUid = pkexecUid >= 0 ? pkexecUid : sudoUid;
  }
  return s;
}

CScanvoyServer& CScanvoyServer::GetInstance() {
  static CScanvoyServer* server = [] {
    SanitizeRootEnvironment();  // before the settings and the engine read it
    return new CScanvoyServer(ServerSettings::FromEnvironment());  // lives until exit
  }();
  return *server;
}

CScanvoyServer::CScanvoyServer(const ServerSettings& settings)
    : m_settings(settings), m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  InitDll();
  InitData();
  m_errorOutput = std::make_unique<ScopedServerErrorOutput>(m_manager);
}

CScanvoyServer::CScanvoyServer(const ServerSettings& settings, IBrevoxMgr* manager)
    : m_settings(settings), m_manager(manager), m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  InitData();
  m_errorOutput = std::make_unique<ScopedServerErrorOutput>(m_manager);
}

CScanvoyServer::~CScanvoyServer() {
  Shutdown();
  // Connection threads use this object until they end.
  WaitForConnections();
}

void CScanvoyServer::InitDll() {
  // As root, a bundle another user may change is none (platform::BundleDir).
  const std::string refused = geteuid() == 0 && m_settings.bundlePath.empty() ? platform::BundleRefusal() : "";
  if (!refused.empty()) {
    m_loadError = "refusing to run as root: " + refused;
    m_loadRefusedAsRoot = true;
    return;
  }
  std::string path = m_settings.enginePath;
  if (path.empty()) {
    m_loadError = "the engine's location is unknown";
    return;
  }
  if (geteuid() == 0) {
    // Root must not load code or search system folders through a path
    // another user could replace: the rule root keeps for everything of the
    // bundle. (Its logs go to root's own state folder, never into the
    // bundle: platform::LogFolder.)
    std::vector<const std::string*> mustBeRoots = {&path, &m_settings.bundlePath};
    if (!m_settings.sysRoot.empty()) mustBeRoots.push_back(&m_settings.sysRoot);
    for (const std::string* place : mustBeRoots) {
      std::string unsafe;
      const std::string real = platform::RootAloneMayChange(*place, &unsafe);
      if (real.empty()) {
        m_loadError = "refusing to run as root: " + unsafe;
        m_loadRefusedAsRoot = true;
        return;
      }
      if (place == &path) path = real;  // loaded as checked, through no link
    }
  }
  // RTLD_NODELETE: the engine's objects live until the process ends.
  m_library = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
  if (!m_library) {
    const char* err = dlerror();
    m_loadError = std::string("cannot load the engine: ") + (err ? err : path.c_str());
    return;
  }
  auto init = reinterpret_cast<PFN_InitFileCleanMgr>(dlsym(m_library, "InitFileCleanMgr"));
  if (!init) {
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

bool CScanvoyServer::OwnsSocketName() const {
  struct stat st;
  return m_placed && ::lstat(m_settings.socketPath.c_str(), &st) == 0 && st.st_dev == m_placedDevice &&
         st.st_ino == m_placedInode;
}

bool CScanvoyServer::DesktopUser(uid_t* uid) const {
  if (m_haveDesktopUser && uid) *uid = m_desktopUid;
  return m_haveDesktopUser;
}

int CScanvoyServer::CreateAndInitServerSocket() {
  // One server per desktop user, on that user's own socket (root's when
  // there is none): a server for another user never takes it over.
  uid_t desktopUid = 0;
  const bool haveDesktopUser = FindDesktopUser(&desktopUid);
  if (m_settings.socketPath.empty()) m_settings.socketPath = platform::TaskSocketPathFor(haveDesktopUser ? desktopUid : 0);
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
  // A live server already serves this socket (asked as the program asks):
  // it stays, and its socket is left as it is.
  if (platform::TaskServerAnswers(path, platform::TaskServerUid())) {
    std::fprintf(stderr, "Scanvoy: a server already answers at %s: leaving it\n", path.c_str());
    m_liveServerFound = true;
    return -1;
  }
  // Non-blocking: a connection that goes away between the wake-up and the
  // accept must not hold the loop.
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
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
  m_haveDesktopUser = haveDesktopUser && ModifyFileLimit(fresh, &m_desktopUid);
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
  struct stat st;
  std::lock_guard<std::mutex> guard(m_socketLock);
  if (::lstat(path.c_str(), &st) == 0) {
    m_placed = true;
    m_placedDevice = st.st_dev;
    m_placedInode = st.st_ino;
  }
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
    // Only the name that still is this server's socket: another server's
    // that has taken the name since stays.
    if (OwnsSocketName()) unlink(m_settings.socketPath.c_str());
  }
  m_placed = false;
  m_socket = -1;
}

int CScanvoyServer::StartServerAgent(int stopFd) {
  if (CreateAndInitServerSocket() == -1) return m_liveServerFound ? 0 : -1;
  if (LinstenServerSocket() == -1) return -1;
  m_stopFd = stopFd;
  AcceptClientConnectRequest();
  return 0;
}

void CScanvoyServer::Shutdown() {
  m_stopping.store(true);
  const uint64_t one = 1;
  if (m_wake.valid()) (void)!::write(m_wake.get(), &one, sizeof one);  // wakes the accept loop
}

void CScanvoyServer::WaitForConnections() {
  {
    // Their reads end at once; a running scan is stopped, a clean finishes.
    std::lock_guard<std::mutex> guard(m_slotLock);
    for (const auto& connection : m_connections) ::shutdown(connection.second.get(), SHUT_RDWR);
  }
  while (m_active.load() > 0) Pause(10);
}

bool CScanvoyServer::TakeConnectionSlot(uid_t uid, int client, uint64_t* id) {
  std::lock_guard<std::mutex> guard(m_slotLock);
  if (m_active.load() >= m_settings.maxConnections) return false;
  int& open = m_perUser[uid];
  if (uid != 0 && open >= m_settings.maxConnectionsPerUser) return false;
  // A descriptor of the server's own for the connection, so a stop can end
  // its reads whenever its thread closes its own.
  UniqueFd handle(::fcntl(client, F_DUPFD_CLOEXEC, 0));
  if (!handle.valid()) return false;
  *id = ++m_lastConnection;
  m_connections.emplace(*id, std::move(handle));
  if (m_stopping.load()) ::shutdown(client, SHUT_RDWR);
  ++open;
  ++m_active;
  return true;
}

void CScanvoyServer::ReleaseConnectionSlot(uid_t uid, uint64_t id) {
  {
    std::lock_guard<std::mutex> guard(m_slotLock);
    m_connections.erase(id);
    auto found = m_perUser.find(uid);
    if (found != m_perUser.end() && --found->second <= 0) m_perUser.erase(found);
  }
  // Last: once the count is back, the destructor may end this object.
  --m_active;
}

bool CScanvoyServer::WaitForClient() {
  struct pollfd fds[3] = {{m_socket, POLLIN, 0}, {m_wake.get(), POLLIN, 0}, {m_stopFd, POLLIN, 0}};
  const nfds_t count = m_stopFd >= 0 ? 3 : 2;
  while (!m_stopping.load()) {
    const int ready = ::poll(fds, count, -1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) {
      ServerError("cannot wait for a client: %s", std::strerror(errno));
      Pause(100);
      continue;
    }
    if (count == 3 && fds[2].revents != 0) {
      m_stopping.store(true);
      break;
    }
    if (fds[0].revents != 0) return !m_stopping.load();
  }
  return false;
}

void CScanvoyServer::AcceptClientConnectRequest() {
  while (WaitForClient()) {
    int client = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
      if (errno == EINTR || errno == ECONNABORTED || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      // Out of descriptors or memory: wait a little instead of spinning; the
      // listening socket stays as it is.
      ServerError("cannot accept client connect request: %s", std::strerror(errno));
      Pause(100);
      continue;
    }
    PeerInfo peer;
    if (!ReadPeer(client, &peer) || !IsPeerAllowed(peer, m_haveDesktopUser, m_desktopUid)) {
      ServerError("connection from uid %u refused", static_cast<unsigned>(peer.uid));
      close(client);
      continue;
    }
    if (peer.uid != 0 && peer.home.size() < 2) {
      ServerError("uid %u has no home folder: refused", static_cast<unsigned>(peer.uid));
      close(client);
      continue;
    }
    // Idle connections of one user must not use up the server's threads and
    // descriptors for everybody else; root is always served.
    uint64_t id = 0;
    if (!TakeConnectionSlot(peer.uid, client, &id)) {
      ServerError("too many connections from uid %u: refused", static_cast<unsigned>(peer.uid));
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
      std::thread([this, client, manager, peer, rules, id] {
        try {
          CClientConnectObj connection(client, manager, peer, rules);
          connection.Serve();
        } catch (const std::exception& e) {
          // One connection failing must not end the server.
          ServerError("connection ended: %s", e.what());
        }
        ReleaseConnectionSlot(peer.uid, id);
      }).detach();
    } catch (const std::exception& e) {
      ServerError("cannot start a connection thread: %s", e.what());
      close(client);
      ReleaseConnectionSlot(peer.uid, id);
    }
  }
  CloseServerScoket();
}
