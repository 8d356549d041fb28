// CScanvoyServer: the task server. Loads the engine, owns the listening
// socket and runs the accept loop; every accepted connection is served by a
// thread of its own (CClientConnectObj).
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <sys/types.h>

#include "BrevoxCore/ScanInterfaces.h"

// Where the server finds its files; the defaults lie in the bundle.
struct ServerSettings {
  std::string socketPath;      // BREVOX_TASK_SOCKET (platform setting)
  std::string enginePath;      // BREVOX_ENGINE_LIB, else <bundle>/Contents/Frameworks/libBrevoxCore.so
  std::string userNamePlist;   // BREVOX_USERNAME_PLIST, else <bundle>/Contents/Resources/username.plist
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

  // Creates the socket, listens and runs the accept loop until Shutdown;
  // -1 when the socket cannot be made.
  int StartServerAgent();
  // Ends the accept loop (tests; the real server runs until the process ends).
  void Shutdown();
  // Connections being served right now.
  int ActiveConnections() const { return m_active.load(); }

  int CreateAndInitServerSocket();
  int LinstenServerSocket();
  void AcceptClientConnectRequest();
  void CloseServerScoket();

 private:
  explicit CScanvoyServer(const ServerSettings& settings);
  void InitDll();
  void InitData();
  std::string GetUserName() const;
  bool ModifyFileLimit(uid_t* desktopUid);

  ServerSettings m_settings;
  IBrevoxMgr* m_manager = nullptr;
  void* m_library = nullptr;  // dlopen handle; kept for the life of the process
  std::string m_loadError;
  // Guarded by m_socketLock where another thread may touch it (Shutdown
  // wakes the accept loop from outside; the loop closes the socket).
  std::mutex m_socketLock;
  int m_socket = -1;
  bool m_haveDesktopUser = false;
  uid_t m_desktopUid = 0;
  std::atomic<bool> m_stopping{false};
  std::atomic<int> m_active{0};
};

// As root, a file the server loads or writes through must not be replaceable
// by another user: it and every folder above it are owned by root and not
// writable by group or others. Empty when safe, else the reason.
std::string CheckRootOwnedPath(const std::string& path);
