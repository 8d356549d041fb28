// Waiting in tests for what another thread or process does.
//
// A test waits for the event itself (a flag, a file, a count, a process's
// end), never for a fixed time, and gives up only after kHangMs: a deadline
// that a slow or busy machine never reaches and only a hang does. A test that
// something does NOT happen checks it at a point the code signals (a hook, a
// counter, an end it reports), not after a pause.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

namespace testwait {

// The deadline of every wait for an event (milliseconds).
constexpr int kHangMs = 60000;

// The longest pause between two checks of a wait (milliseconds).
constexpr int kLongestPollMs = 10;

// Polls `done` until it holds or `timeoutMs` have passed; whether it held.
// For threads without an event loop to run. The first checks come a
// millisecond apart, then the pause doubles up to kLongestPollMs: an event
// that comes at once is seen at once, and a long wait leaves the processor
// to the thread or program it waits for (checked every millisecond, a wait
// for a sanitized server on two busy cores took a share of their time).
inline bool PollUntil(const std::function<bool()>& done, int timeoutMs = kHangMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  int pauseMs = 1;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return done();
    std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    pauseMs = pauseMs * 2 < kLongestPollMs ? pauseMs * 2 : kLongestPollMs;
  }
  return true;
}

// Whether a connection to the Unix socket at `path` is accepted now: a
// server that made its socket is ready only once it listens.
inline bool SocketAccepts(const std::string& path) {
  struct sockaddr_un addr {};
  if (path.size() >= sizeof addr.sun_path) return false;
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool accepted = connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
  close(fd);
  return accepted;
}

}  // namespace testwait
