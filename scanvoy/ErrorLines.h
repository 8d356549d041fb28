// CErrorLines: the server's lines on standard error, rate-limited. A user
// who floods the server with refused requests or connections must not make
// root's error output (a terminal, a journal, a file) grow without bound.
//
// At most a given number of lines is written per second of the clock; the
// rest of that second is counted, and the count is written as one line
// ("Scanvoy: <n> lines suppressed", not counted itself) before the next line
// written, or by Flush. Thread-safe: every connection thread writes through the shared one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>

class IBrevoxMgr;

class CErrorLines {
 public:
  // Milliseconds of a monotonic clock.
  using Clock = std::function<int64_t()>;
  static constexpr int kDefaultLinesPerSecond = 20;

  // out is not owned; it must outlive this object.
  CErrorLines(std::FILE* out, int linesPerSecond, Clock clock);
  CErrorLines(const CErrorLines&) = delete;
  CErrorLines& operator=(const CErrorLines&) = delete;

  // The process's: standard error, kDefaultLinesPerSecond, the steady clock.
  static CErrorLines& Shared();

  // Writes "Scanvoy: <formatted text>\n" unless this second's lines are used up.
  void Line(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Writes the count of lines suppressed so far, if any.
  void Flush();
  // Reads the time from clock from now on; the clock it read before. (A
  // test holds the shared one's still, so that a flood it sends falls in
  // one second however fast the machine serves it.)
  Clock SetClock(Clock clock);

 private:
  void WriteSuppressedLocked();

  std::FILE* m_out;
  int m_perSecond;
  Clock m_clock;
  std::mutex m_lock;
  int64_t m_second = INT64_MIN;  // the clock's second the count below belongs to
  int m_written = 0;             // lines written in m_second
  long m_suppressed = 0;         // lines not written since the last summary
};

// A line through CErrorLines::Shared().
void ServerError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// While it lives, the error reports of the platform layer (its alerts among
// them: platform/ErrorOutput.h) go through CErrorLines::Shared() as one line
// each, in this program and in the engine it was given (which keeps its own
// copy of the layer); then the writers they had are put back. The server
// holds one for its whole life, so that no request makes root's error output
// grow past the limit.
class ScopedServerErrorOutput {
 public:
  explicit ScopedServerErrorOutput(IBrevoxMgr* engine);
  ~ScopedServerErrorOutput();
  ScopedServerErrorOutput(const ScopedServerErrorOutput&) = delete;
  ScopedServerErrorOutput& operator=(const ScopedServerErrorOutput&) = delete;

 private:
  using Writer = std::function<void(const std::string& text)>;
  IBrevoxMgr* m_engine;  // not owned; outlives this object
  Writer m_ownBefore;
  Writer m_engineBefore;
};
