// scanvoy-fuzz: throws random and mutated records at a real Scanvoy over
// many connections at once, with junk scans and cleans running, on a
// fixture system root and socket, and reports whether the server lived
// through it.
//
//   scanvoy-fuzz [--records N] [--connections N] [--seed N] [--bundle DIR]
//                [--os-version V] [--no-user] [--server-log FILE]
//
// The server and engine are those of the bundle (default: the build's).
// Run as root, some connections are made as a throw-away desktop user
// (useradd), whom the server serves besides root, and the server gets a
// private stand-in for root's home. At the end a well-formed junk scan
// must still reach its end record.
//
// Exit status: 0 the server lived and still serves; 1 it died or stopped
// serving (its standard error's tail is printed: a sanitizer report); 2 the
// run could not be set up.
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "FuzzClient.h"
#include "FuzzFixture.h"
#include "FuzzRecords.h"
#include "FuzzServer.h"

#ifndef SCANVOY_FUZZ_BUNDLE
#define SCANVOY_FUZZ_BUNDLE ""
#endif

namespace {

struct Options {
  long long records = 100000;
  int connections = 64;
  unsigned long long seed = 29;
  std::string bundle = SCANVOY_FUZZ_BUNDLE;
  std::string osVersion = "10.15.7";
  std::string serverLog;  // the server's standard error, kept
  bool user = true;
};

int Usage() {
  std::fprintf(stderr,
               "usage: scanvoy-fuzz [--records N] [--connections N] [--seed N] [--bundle DIR]\n"
               "                    [--os-version V] [--no-user] [--server-log FILE]\n");
  return 2;
}

bool ParseNumber(const char* text, long long low, long long* out) {
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  if (!*text || *end || value < low) return false;
  *out = value;
  return true;
}

bool Parse(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    long long n = 0;
    if (arg == "--no-user") {
      o->user = false;
      continue;
    }
    if (!value) return false;
    ++i;
    if (arg == "--records" && ParseNumber(value, 1, &n)) o->records = n;
    else if (arg == "--connections" && ParseNumber(value, 1, &n) && n <= 1024) o->connections = static_cast<int>(n);
    else if (arg == "--seed" && ParseNumber(value, 0, &n)) o->seed = static_cast<unsigned long long>(n);
    else if (arg == "--bundle") o->bundle = value;
    else if (arg == "--os-version") o->osVersion = value;
    else if (arg == "--server-log") o->serverLog = value;
    else return false;
  }
  return !o->bundle.empty();
}

void PrintFigures(const fuzz::Figures& f, double seconds) {
  std::printf(
      "records sent:       %lld (%lld mutated, %lld junk byte runs)\n"
      "connections:        %lld (%lld as the desktop user), at most %lld open at once\n"
      "junk scans:         %lld started, %lld reached their end record, %lld items received\n"
      "clean requests:     %lld well-formed, %lld carried out\n"
      "time:               %.1f s\n",
      static_cast<long long>(f.records.load()), static_cast<long long>(f.mutants.load()),
      static_cast<long long>(f.junk.load()), static_cast<long long>(f.connections.load()),
      static_cast<long long>(f.userConnections.load()), static_cast<long long>(f.maxOpen.load()),
      static_cast<long long>(f.scansStarted.load()), static_cast<long long>(f.scansEnded.load()),
      static_cast<long long>(f.items.load()), static_cast<long long>(f.cleans.load()),
      static_cast<long long>(f.cleansDone.load()), seconds);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, &options)) return Usage();
  std::signal(SIGPIPE, SIG_IGN);
  const bool root = ::geteuid() == 0;

  fuzz::FuzzFixture fixture;
  std::string error;
  if (!fixture.Create(root && options.user, &error)) {
    std::fprintf(stderr, "scanvoy-fuzz: %s\n", error.c_str());
    return 2;
  }
  fuzz::ServerOptions server;
  server.program = options.bundle + "/Contents/MacOS/Scanvoy";
  server.engine = options.bundle + "/Contents/Frameworks/libBrevoxCore.so";
  server.osVersion = options.osVersion;
  server.desktopUid = fixture.HaveUser() ? static_cast<long>(fixture.UserUid()) : (root ? -1 : ::geteuid());
  server.privateRootHome = root;
  server.errorLog = options.serverLog;
  bool privateRootHome = root;
  fuzz::FuzzServer scanvoy(fixture);
  if (!scanvoy.Start(server, &privateRootHome, &error)) {
    std::fprintf(stderr, "scanvoy-fuzz: %s\n", error.c_str());
    return 2;
  }
  // Root's real home must not receive the per-run logs of application
  // scans: without a stand-in, the run never asks for one.
  const bool appScans = !root || privateRootHome;
  std::vector<std::string> folders = {fixture.RootHome(), fixture.SysRoot(), fixture.SysRoot() + "/Library",
                                      fixture.RootHome() + "/Library/Caches", fixture.RootHome() + "/Downloads"};
  if (fixture.HaveUser()) folders.push_back(fixture.UserHome());
  const fuzz::RecordMaker maker(folders, fixture.Bundles(), appScans);
  std::printf("scanvoy-fuzz: %lld records over %d connections, seed %llu, server %s%s%s\n", options.records,
              options.connections, options.seed, server.program.c_str(),
              fixture.HaveUser() ? ", with a desktop user" : "",
              appScans ? "" : ", no application scans (no stand-in for root's home)");
  std::fflush(stdout);

  fuzz::ItemPool pool;
  fuzz::Figures figures;
  std::atomic<int64_t> budget{options.records};
  fuzz::ClientSetup setup;
  setup.socket = fixture.Socket();
  setup.maker = &maker;
  setup.pool = &pool;
  setup.figures = &figures;
  setup.budget = &budget;
  setup.rootScanFolder = fixture.RootHome();
  setup.haveUser = fixture.HaveUser();
  setup.uid = fixture.UserUid();
  setup.gid = fixture.UserGid();

  const auto started = std::chrono::steady_clock::now();
  std::atomic<bool> done{false};
  // Cleans delete the fixture's junk; it is put back while the run goes on.
  std::thread gardener([&] {
    while (!done.load()) {
      fixture.Replant();
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  });
  std::vector<std::thread> clients;
  std::atomic<int> running{options.connections};
  for (int i = 0; i < options.connections; ++i) {
    clients.emplace_back([&, i] {
      fuzz::FuzzClient client(setup, options.seed * 1000003ULL + static_cast<unsigned long long>(i));
      client.Run();
      --running;
    });
  }
  // The server is watched while the clients run; if it ends, they stop.
  std::string death;
  auto lastReport = started;
  while (running.load() > 0) {
    if (death.empty() && !scanvoy.Alive(&death)) budget = 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto now = std::chrono::steady_clock::now();
    if (now - lastReport > std::chrono::seconds(15)) {
      lastReport = now;
      std::printf("  ... %lld records, %lld connections, %lld scans ended, %lld cleans carried out\n",
                  static_cast<long long>(figures.records.load()), static_cast<long long>(figures.connections.load()),
                  static_cast<long long>(figures.scansEnded.load()), static_cast<long long>(figures.cleansDone.load()));
      std::fflush(stdout);
    }
  }
  for (std::thread& t : clients) t.join();
  if (death.empty()) scanvoy.Alive(&death);
  const bool serving = death.empty() && fuzz::ScanToEnd(fixture.Socket(), maker, fixture.RootHome(), 120000);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  done = true;
  gardener.join();
  if (death.empty()) scanvoy.Stop();

  PrintFigures(figures, seconds);
  if (!death.empty() || !serving) {
    std::printf("FAILED: the server %s\n--- its standard error, last lines ---\n%s",
                death.empty() ? "stopped serving (a well-formed scan did not end)" : death.c_str(),
                scanvoy.ErrorTail(80).c_str());
    return 1;
  }
  std::printf("PASSED: the server lived through the run and still serves\n");
  return 0;
}
