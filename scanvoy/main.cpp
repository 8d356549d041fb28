// Scanvoy: runs the engine's scans and cleans as root for the desktop
// program, over a Unix-domain socket. Started with administrator rights and
// left running; SIGTERM or SIGINT ends it, removing its socket. It prints
// nothing while all goes well: only what went wrong, on standard error.
#include <pthread.h>
#include <sys/signalfd.h>

#include <csignal>
#include <cstdio>
#include <exception>

#include <platform/PosixHandles.h>
#include <platform/TaskServer.h>

#include "ErrorLines.h"
#include "ScanvoyServer.h"

int main() {
  // A client that hangs up must never end the server.
  std::signal(SIGPIPE, SIG_IGN);
  // The stop signals are blocked in every thread (all start after this) and
  // read from a descriptor by the accept loop, which then leaves: nothing
  // runs in a signal handler. Tools the engine starts get an empty mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  UniqueFd stopFd(signalfd(-1, &stopSignals, SFD_CLOEXEC | SFD_NONBLOCK));
  if (!stopFd.valid()) std::perror("Scanvoy: no stop signals");
  try {
    CScanvoyServer& server = CScanvoyServer::GetInstance();
    if (!server.EngineLoaded()) {
      std::fprintf(stderr, "Scanvoy: %s\n", server.LoadError().c_str());
      return server.LoadRefusedAsRoot() ? platform::kTaskServerExitNotRootsFolder : 2;
    }
    const int result = server.StartServerAgent(stopFd.get());
    server.WaitForConnections();
    CErrorLines::Shared().Flush();
    return result == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Scanvoy: %s\n", e.what());
    CScanvoyServer::GetInstance().CloseServerScoket();
    return 1;
  }
}
