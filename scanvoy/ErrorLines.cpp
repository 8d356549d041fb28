/*
 * Rate-limits the server's lines on standard error. Line buckets the injected clock into whole
 * seconds and, once a second's quota is used, only counts further lines, writing that count as one
 * summary before the next line let through or on Flush. One mutex guards the counters, the clock
 * and the writes, so lines from different threads never interleave. ServerError formats into a
 * fixed buffer and sends the text through the shared instance; ScopedServerErrorOutput points the
 * platform layer's and the engine's error writers at ServerError while it lives.
 */
#include "ErrorLines.h"

#include <chrono>
#include <cstdarg>
#include <utility>

#include <platform/ErrorOutput.h>

#include "BrevoxCore/ScanInterfaces.h"

namespace {

int64_t SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void WriteServerLine(std::FILE* out, const char* format, va_list args) {
  std::fputs("Scanvoy: ", out);
  std::vfprintf(out, format, args);
  std::fputc('\n', out);
  std::fflush(out);
}

}  // namespace

CErrorLines::CErrorLines(std::FILE* out, int linesPerSecond, Clock clock)
    : m_out(out), m_perSecond(linesPerSecond > 0 ? linesPerSecond : 1), m_clock(std::move(clock)) {}

CErrorLines& CErrorLines::Shared() {
  // Never destroyed: connection threads may still write during exit.
  static CErrorLines* shared = new CErrorLines(stderr, kDefaultLinesPerSecond, SteadyMilliseconds);
  return *shared;
}

void CErrorLines::WriteSuppressedLocked() {
  if (m_suppressed == 0) return;
  std::fprintf(m_out, "Scanvoy: %ld lines suppressed\n", m_suppressed);
  std::fflush(m_out);
  m_suppressed = 0;
}

void CErrorLines::Line(const char* format, ...) {
  std::lock_guard<std::mutex> guard(m_lock);
  // Integer division buckets by whole second: 2000 ms and 2999 ms both fall in second 2, while
  // 3000 ms starts second 3 and resets the count.
  const int64_t second = m_clock() / 1000;
  if (second != m_second) {
    m_second = second;
    m_written = 0;
  }
  if (m_written >= m_perSecond) {
    ++m_suppressed;
    return;
  }
  WriteSuppressedLocked();  // at most one summary a second: it follows a second with lines suppressed
  ++m_written;
  va_list args;
  va_start(args, format);
  WriteServerLine(m_out, format, args);
  va_end(args);
}

void CErrorLines::Flush() {
  std::lock_guard<std::mutex> guard(m_lock);
  WriteSuppressedLocked();
}

CErrorLines::Clock CErrorLines::SetClock(Clock clock) {
  std::lock_guard<std::mutex> guard(m_lock);
  std::swap(m_clock, clock);
  return clock;
}

void ServerError(const char* format, ...) {
  // Formatted here: the shared limiter takes its arguments as text.
  char text[1024];
  va_list args;
  va_start(args, format);
  // Text longer than the 1023 characters the buffer holds is cut short; vsnprintf still ends it
  // with a terminator.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  CErrorLines::Shared().Line("%s", text);
}

ScopedServerErrorOutput::ScopedServerErrorOutput(IBrevoxMgr* engine) : m_engine(engine) {
  const Writer writer = [](const std::string& text) { ServerError("%s", platform::OneLine(text).c_str()); };
  m_ownBefore = platform::SetErrorOutputWriter(writer);
  if (m_engine) m_engineBefore = m_engine->SetErrorOutputWriter(writer);
}

ScopedServerErrorOutput::~ScopedServerErrorOutput() {
  // The reverse order: an engine linked into this program shares its writer.
  if (m_engine) m_engine->SetErrorOutputWriter(std::move(m_engineBefore));
  platform::SetErrorOutputWriter(std::move(m_ownBefore));
}
