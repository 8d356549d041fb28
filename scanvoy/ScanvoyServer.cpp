#include "ScanvoyServer.h"

#include <dlfcn.h>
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

#include <platform/PropertyList.h>
#include <platform/Settings.h>

#include "ClientConnectObj.h"
#include "CleanPolicy.h"

namespace {

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : fallback;
}

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

constexpr int kMaxConnections = 128;
constexpr int kSendTimeoutSeconds = 30;
constexpr int kIdleTimeoutSeconds = 600;  // clients poll every few seconds

void SetSocketTimeout(int fd, int option, int seconds) {
  struct timeval tv{seconds, 0};
  setsockopt(fd, SOL_SOCKET, option, &tv, sizeof tv);
}

}  // namespace

ServerSettings ServerSettings::FromEnvironment() {
  ServerSettings s;
  const std::string bundle = platform::BundleDir();
  s.socketPath = platform::TaskSocketPath();
  s.enginePath = EnvOr("BREVOX_ENGINE_LIB", bundle.empty() ? "" : bundle + "/Contents/Frameworks/libBrevoxCore.so");
  s.userNamePlist = EnvOr("BREVOX_USERNAME_PLIST", bundle.empty() ? "" : bundle + "/Contents/Resources/username.plist");
  return s;
}

std::string CheckRootOwnedPath(const std::string& path) {
  if (path.empty() || path[0] != '/') return "not an absolute path: " + path;
  std::string current = path;
  for (;;) {
    struct stat st;
    if (lstat(current.c_str(), &st) != 0) return current + ": " + std::strerror(errno);
    if (S_ISLNK(st.st_mode)) return current + " is a symbolic link";
    if (st.st_uid != 0) return current + " is not owned by root";
    // A sticky folder owned by root (like /tmp) lets nobody replace root's entries.
    const bool stickyDir = S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX);
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) && !stickyDir) return current + " is writable by other users";
    if (current == "/") return {};
    auto slash = current.rfind('/');
    current = slash == 0 ? "/" : current.substr(0, slash);
  }
}

CScanvoyServer& CScanvoyServer::GetInstance() {
  static CScanvoyServer* server = new CScanvoyServer(ServerSettings::FromEnvironment());  // lives until exit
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
    // Root must not load code or write its log through a path another user
    // could replace.
    std::string unsafe = CheckRootOwnedPath(path);
    const std::string exeDir = platform::BundleDir() + "/Contents/MacOS";
    struct stat st;
    const std::string logDir = exeDir + "/Log";
    if (unsafe.empty()) unsafe = CheckRootOwnedPath(lstat(logDir.c_str(), &st) == 0 ? logDir : exeDir);
    if (!unsafe.empty()) {
      m_loadError = "refusing to run as root: " + unsafe;
      return;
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
  platform::PlistDocument doc;
  if (doc.Load(m_settings.userNamePlist, true) != platform::PlistError::None) return {};
  return doc.GetString({"UserName"}).value_or("");
}

bool CScanvoyServer::ModifyFileLimit(uid_t* desktopUid) {
  const std::string name = GetUserName();
  if (!LookUpUser(name, desktopUid)) return false;  // stays root's: only root can connect
  if (geteuid() == 0 && chown(m_settings.socketPath.c_str(), *desktopUid, static_cast<gid_t>(-1)) != 0)
    perror("cannot give the socket to the desktop user");
  return true;
}

int CScanvoyServer::CreateAndInitServerSocket() {
  const std::string& path = m_settings.socketPath;
  struct sockaddr_un addr{};
  if (path.empty() || path.size() >= sizeof addr.sun_path) {
    std::fprintf(stderr, "Scanvoy: unusable socket path '%s'\n", path.c_str());
    return -1;
  }
  struct stat st;
  if (lstat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode) || S_ISLNK(st.st_mode)) {
      std::fprintf(stderr, "Scanvoy: %s is a folder or a symbolic link: not started\n", path.c_str());
      return -1;
    }
    unlink(path.c_str());
  }
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    perror("cannot create communication socket");
    return -1;
  }
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  if (bind(fd, reinterpret_cast<struct sockaddr*>(&addr), sizeof addr) != 0) {
    perror("cannot bind server socket");
    close(fd);
    return -1;
  }
  // Until chmod, the socket has the default mode, which without write
  // permission for others lets no other user connect either.
  if (chmod(path.c_str(), 0600) != 0) {
    perror("cannot restrict the socket");
    close(fd);
    unlink(path.c_str());
    return -1;
  }
  m_haveDesktopUser = ModifyFileLimit(&m_desktopUid);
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
    if (m_active.load() >= kMaxConnections) {
      // Idle connections must not use up the server's threads and descriptors.
      std::fprintf(stderr, "Scanvoy: too many connections: refused\n");
      close(client);
      continue;
    }
    // A client that stops reading, or goes quiet for long, loses its
    // connection instead of holding a thread for ever (its scan is stopped).
    SetSocketTimeout(client, SO_SNDTIMEO, kSendTimeoutSeconds);
    SetSocketTimeout(client, SO_RCVTIMEO, kIdleTimeoutSeconds);
    ++m_active;
    IBrevoxMgr* manager = m_manager;
    try {
      std::thread([this, client, manager, peer] {
        try {
          CClientConnectObj connection(client, manager, peer);
          connection.Serve();
        } catch (const std::exception& e) {
          // One connection failing must not end the server.
          std::fprintf(stderr, "Scanvoy: connection ended: %s\n", e.what());
        }
        --m_active;
      }).detach();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "Scanvoy: cannot start a connection thread: %s\n", e.what());
      close(client);
      --m_active;
    }
  }
  CloseServerScoket();
}
