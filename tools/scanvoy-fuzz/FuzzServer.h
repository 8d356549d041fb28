// The real Scanvoy under fuzzing: started on the fixture's socket and
// system root, watched for an unexpected end, stopped at the end of the run.
#pragma once

#include <sys/types.h>

#include <string>

#include "FuzzFixture.h"

namespace fuzz {

struct ServerOptions {
  std::string program;     // Scanvoy
  std::string engine;      // libBrevoxCore.so
  std::string osVersion;   // BREVOX_OS_VERSION
  long desktopUid = -1;    // PKEXEC_UID; -1 for none
  // Root's own home (where the engine's per-run logs of application scans
  // go) is replaced by a fixture folder in a mount namespace of its own.
  bool privateRootHome = true;
  // Where the server's standard error goes (kept after the run); empty:
  // inside the fixture, removed with it.
  std::string errorLog;
};

class FuzzServer {
 public:
  explicit FuzzServer(const FuzzFixture& fixture) : m_fixture(fixture) {}
  ~FuzzServer();
  FuzzServer(const FuzzServer&) = delete;
  FuzzServer& operator=(const FuzzServer&) = delete;

  // Starts the server and waits (a minute at most) for its socket. With
  // privateRootHome and no right to make a mount namespace, *privateRootHome
  // turns false and the server starts without one. False with *error set.
  bool Start(ServerOptions options, bool* privateRootHome, std::string* error);

  // True while the server runs; once it has ended, *how describes the end.
  bool Alive(std::string* how = nullptr);

  // Ends the server with SIGTERM (its normal end: it has no other) and
  // waits for it. True when it was still running until then.
  bool Stop();

  // The last lines of the server's standard error (a sanitizer's report).
  std::string ErrorTail(size_t lines) const;
  const std::string& ErrorLog() const { return m_errorLog; }

 private:
  bool StartOnce(const ServerOptions& options, std::string* error);

  const FuzzFixture& m_fixture;
  pid_t m_pid = -1;
  std::string m_end;  // how the server ended
  std::string m_errorLog;
};

}  // namespace fuzz
