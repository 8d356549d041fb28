// Scanvoy: runs the engine's scans and cleans as root for the desktop
// program, over a Unix-domain socket. Started with administrator rights and
// left running.
#include <csignal>
#include <cstdio>
#include <exception>

#include "ScanvoyServer.h"

int main() {
  std::printf("Hello, World! 2.0.3\n");
  std::fflush(stdout);
  // A client that hangs up must never end the server.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    CScanvoyServer& server = CScanvoyServer::GetInstance();
    if (!server.EngineLoaded()) {
      std::fprintf(stderr, "Scanvoy: %s\n", server.LoadError().c_str());
      return 2;
    }
    return server.StartServerAgent() == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Scanvoy: %s\n", e.what());
    CScanvoyServer::GetInstance().CloseServerScoket();
    return 1;
  }
}
