// CScanvoyServer: the task server. Loads the engine, owns the listening
// socket and runs the accept loop; every accepted connection is served by a
// thread of its own (CClientConnectObj).
#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <platform/PosixHandles.h>

#include "BrevoxCore/ScanInterfaces.h"
#include "ClientConnectObj.h"
#include "ErrorLines.h"

// Where the server finds its files and how much it serves; the defaults lie
// in the bundle and are the product's.
struct ServerSettings {
  // Empty: the desktop user's (platform::TaskSocketPathFor; root's when the
  // server serves root only), chosen when the socket is made.
  std::string socketPath;
  std::string enginePath;      // BREVOX_ENGINE_LIB, else <bundle>/Contents/Frameworks/libBrevoxCore.so
  std::string userNamePlist;   // BREVOX_USERNAME_PLIST, else <bundle>/Contents/Resources/username.plist
  std::string bundlePath;      // the bundle (platform setting); checked as root
  std::string sysRoot;         // BREVOX_SYSROOT (platform setting); checked as root
  // The user who had the server started: PKEXEC_UID (pkexec), else
  // SUDO_UID (sudo); -1 when neither names one, and then username.plist.
  long launcherUid = -1;
  ConnectionRules rules;
  int maxConnections = 128;        // all users together
  int maxConnectionsPerUser = 8;   // any user but root, who is always served
  int idleTimeoutMs = 30000;       // a connection that sends nothing for this long is dropped
  int sendTimeoutMs = 30000;       // ... and one that stops reading
  static ServerSettings FromEnvironment();
};

class CScanvoyServer {
 public:
  // The process-wide server: loads the engine and clears the socket path.
  static CScanvoyServer& GetInstance();

  // For tests: a server around a given engine manager (not loaded, not owned).
  CScanvoyServer(const ServerSettings& settings, IBrevoxMgr* manager);
  ~CScanvoyServer();
  CScanvoyServer(const CScanvoyServer&) = delete;
  CScanvoyServer& operator=(const CScanvoyServer&) = delete;

  bool EngineLoaded() const { return m_manager != nullptr; }
  const std::string& LoadError() const { return m_loadError; }
  // Whether the engine was not loaded because, as root, a folder it would
  // come from is not root's alone (platform::kTaskServerExitNotRootsFolder).
  bool LoadRefusedAsRoot() const { return m_loadRefusedAsRoot; }

  // Creates the socket, listens and runs the accept loop until Shutdown or
  // until stopFd (main's signal descriptor; -1: none) becomes readable, and
  // then removes the socket. 0 also when a live server already answers at
  // the socket (FoundLiveServer; nothing is touched); -1 when the socket
  // cannot be made.
  int StartServerAgent(int stopFd = -1);
  // Ends the accept loop; any thread may call it.
  void Shutdown();
  // Ends the reads of the open connections (their scans are stopped, a clean
  // in progress finishes) and waits until every connection has ended. After
  // the accept loop has ended.
  void WaitForConnections();
  // Whether CreateAndInitServerSocket found a live server at the socket.
  bool FoundLiveServer() const { return m_liveServerFound; }
  // The socket's path, once CreateAndInitServerSocket has chosen it.
  const std::string& SocketPath() const { return m_settings.socketPath; }
  // Connections being served right now.
  int ActiveConnections() const { return m_active.load(); }
  // The desktop user served besides root, when there is one.
  bool DesktopUser(uid_t* uid) const;

  // Makes the socket for the desktop user; -1 when it cannot be made or a
  // live server already answers there.
  int CreateAndInitServerSocket();
  int LinstenServerSocket();
  void AcceptClientConnectRequest();
  void CloseServerScoket();

 private:
  explicit CScanvoyServer(const ServerSettings& settings);
  void InitDll();
  void InitData();
  std::string GetUserName() const;
  // Finds the desktop user and gives the socket file to them.
  bool ModifyFileLimit(const std::string& socketFile, uid_t* desktopUid);
  bool FindDesktopUser(uid_t* desktopUid) const;
  // Counts a new connection of uid (on the socket client; *id names it);
  // false when uid has too many.
  bool TakeConnectionSlot(uid_t uid, int client, uint64_t* id);
  void ReleaseConnectionSlot(uid_t uid, uint64_t id);
  // Until a client waits to be accepted (true) or the server must stop.
  bool WaitForClient();
  // Whether the socket's name still is the socket this server placed.
  bool OwnsSocketName() const;

  ServerSettings m_settings;
  IBrevoxMgr* m_manager = nullptr;
  // Made once the engine is known; it goes after the destructor has waited
  // for the connection threads.
  std::unique_ptr<ScopedServerErrorOutput> m_errorOutput;
  void* m_library = nullptr;  // dlopen handle; kept for the life of the process
  std::string m_loadError;
  bool m_loadRefusedAsRoot = false;
  // Guarded by m_socketLock where another thread may touch it (Shutdown
  // wakes the accept loop from outside; the loop closes the socket).
  std::mutex m_socketLock;
  int m_socket = -1;
  bool m_placed = false;  // the socket's name was placed; its file is:
  dev_t m_placedDevice = 0;
  ino_t m_placedInode = 0;
  bool m_liveServerFound = false;
  UniqueFd m_wake;    // eventfd: Shutdown wakes the accept loop
  int m_stopFd = -1;  // not owned
  bool m_haveDesktopUser = false;
  uid_t m_desktopUid = 0;
  std::atomic<bool> m_stopping{false};
  std::atomic<int> m_active{0};
  std::mutex m_slotLock;
  std::map<uid_t, int> m_perUser;  // open connections by user; guarded by m_slotLock
  std::map<uint64_t, UniqueFd> m_connections;  // the server's descriptor of each; guarded by m_slotLock
  uint64_t m_lastConnection = 0;
};

// As root, settings that the environment of the user who started the
// server could set to redirect it are replaced before anything reads them:
// HOME becomes root's home from the password database and PATH a fixed
// system path; the log folder and a temporary or runtime folder of a
// user's go. Does nothing for other users.
void SanitizeRootEnvironment();
