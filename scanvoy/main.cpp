// Scanvoy: runs the engine's scans and cleans as root for the desktop
// program, over a Unix-domain socket. Started with administrator rights and
// left running; SIGTERM or SIGINT ends it, removing its socket. It prints
// nothing while all goes well: only what went wrong, on standard error.
#include <pthread.h>
#include <sys/signalfd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>

#include <platform/PosixHandles.h>
#include <platform/TaskServer.h>

#include "ErrorLines.h"
#include "ScanvoyServer.h"

namespace {

constexpr int kExitUsage = 2;

void PrintUsage(std::FILE* to) {
  std::fprintf(to,
               "Usage: Scanvoy [--help | --version]\n"
               "\n"
               "Ostrel's task server: it runs as root the scans and deletions that need administrator rights\n"
               "for one desktop user (the one pkexec or sudo names) and for root, on the socket\n"
               "/run/Ostrel/<uid>/zxRootTaskCommand (BREVOX_TASK_SOCKET_DIR names another folder in place of\n"
               "/run/Ostrel; BREVOX_TASK_SOCKET one socket for every user). Ostrel starts it through pkexec\n"
               "when it needs it; by hand: sudo /opt/Ostrel.app/Contents/MacOS/Scanvoy. It runs only from an\n"
               "application folder that root alone may change. It keeps running until SIGTERM or SIGINT ends\n"
               "it, and writes only what goes wrong, on standard error.\n"
               "\n"
               "  -h, --help     print this and end\n"
               "  -v, --version  print the version and end\n"
               "\n"
               "Exit status: 0 ended by a signal; 1 the socket could not be served; 2 the engine could not be\n"
               "loaded, or an unknown argument; 3 refused to run as root from a folder another user may change.\n");
}

}  // namespace

int main(int argc, char** argv) {
  // Answered before anything else: no socket, no engine, no root needed.
  if (argc > 1) {
    const bool help = std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0;
    const bool version = std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-v") == 0;
    if (argc == 2 && help) {
      PrintUsage(stdout);
      return 0;
    }
    if (argc == 2 && version) {
      std::printf("Scanvoy %s\n", BREVOX_VERSION);
      return 0;
    }
    std::fprintf(stderr, "Scanvoy: unknown argument %s\n", argv[1]);
    PrintUsage(stderr);
    return kExitUsage;
  }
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
