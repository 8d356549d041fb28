/*
 * Debug support. Traces go line by line to the engine's log. A failed assertion goes through
 * DbgShowAssertDlg to DbgMessageBoxA, which logs the text as an error and shows an alert that does
 * not wait. CDbgSimpleLog is a text file whose open state and writes are guarded by one mutex.
 * Every entry point catches all exceptions, so debugging output never throws into its caller.
 */
#include "Source/Debug/ZxDebug.h"

#include <ctime>

#include <platform/Alert.h>

#include "Source/Logging/LogText.h"
#include "Source/Logging/ZxLog.h"
#include "Source/Path/ZxPath.h"
#include "Source/String/ZxString.h"
#include "Source/Thread/ZxThread.h"

namespace ZxLib {
namespace {

const char* OrEmpty(const char* text) { return text ? text : ""; }

// Formats with a buffer grown to fit; "" for a null format.
std::string FormatArgs(const char* format, va_list args) {
  std::unique_ptr<char[]> buffer(StrFormatArgBufferA(format, args));
  return buffer ? std::string(buffer.get()) : std::string();
}

// Holds a POSIX mutex for the life of the object.
class MutexHold {
 public:
  // The lock is taken in the constructor and released in the destructor, so an early return or a
  // throw still unlocks it.
  explicit MutexHold(pthread_mutex_t* mutex) : m_mutex(mutex) { std_thread_lock_enter(m_mutex); }
  ~MutexHold() { std_thread_lock_leave(m_mutex); }
  MutexHold(const MutexHold&) = delete;
  MutexHold& operator=(const MutexHold&) = delete;

 private:
  pthread_mutex_t* m_mutex;
};

}  // namespace

void DbgPrintAImp(const char* format, ...) {
  if (!format || !*format) return;
  try {
    va_list args;
    va_start(args, format);
    // The trace names what it works on unless the thread may not (root's
    // lines about a user's files).
    const std::string text = FormatLogText(format, args);
    va_end(args);
    // Development trace: to the engine's log at debug priority, a line each,
    // never to the terminal (a normal run prints only real warnings there).
    size_t begin = 0;
    // The test uses <= so the text after the last newline is also visited: "a\nb" gives "a" and
    // "b", while "a\n" gives "a" and an empty piece that the blank test drops.
    while (begin <= text.size()) {
      size_t end = text.find('\n', begin);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(begin, end - begin);
      // A line of only spaces, tabs and carriage returns is not logged.
      if (line.find_first_not_of(" \t\r") != std::string::npos) log_text("", "", 0, 700, line);
      begin = end + 1;
    }
  } catch (...) {
  }
}

void DbgAssertImp(bool condition, const char* expression, const char* function, int line) {
  if (!condition) DbgShowAssertDlg(expression, function, line, "");
}

void DbgAssertExImpA(bool condition, const char* expression, const char* function, int line, const char* format,
                     ...) {
  if (condition) return;
  try {
    va_list args;
    va_start(args, format);
    const std::string message = FormatArgs(format, args);
    va_end(args);
    DbgShowAssertDlg(expression, function, line, message.c_str());
  } catch (...) {
  }
}

void DbgShowAssertDlg(const char* expression, const char* function, int line, const char* message) {
  try {
    // A null expression, function or message prints as empty text.
    const std::string text = StrFormatA("Assert(%s);\n (in function %s,at line %d)\n is Debug?\n%s\n",
                                        OrEmpty(expression), OrEmpty(function), line, OrEmpty(message));
    DbgMessageBoxA(nullptr, text.c_str(), "AssertError!", 0);
  } catch (...) {
  }
}

int DbgMessageBoxA(void* /*owner*/, const char* text, const char* caption, unsigned /*style*/) {
  try {
    // The alert does not wait for anyone here, so the log keeps the record.
    ZXLOG_ERROR("%s", OrEmpty(text));
    platform::ShowAlert(OrEmpty(text), OrEmpty(caption));
  } catch (...) {
  }
  return -1;
}

void DbgMsgBoxAImp(const char* format, ...) {
  if (!format) return;
  try {
    va_list args;
    va_start(args, format);
    const std::string text = FormatArgs(format, args);
    va_end(args);
    DbgMessageBoxA(nullptr, text.c_str(), "info", 0);
  } catch (...) {
  }
}

int DbgFinalPrintA(const char* text) {
  if (!text) return 0;
  // The text goes through "%s", so percent signs in it are printed as they are.
  return std::printf("%s", text);
}

// The mutex is initialised before any method can take it.
CDbgSimpleLog::CDbgSimpleLog() : m_bShowTime(false) { std_thread_lock_init(&m_lock); }

CDbgSimpleLog::~CDbgSimpleLog() {
  // Close takes the lock, so it must run before the lock is destroyed.
  Close();
  std_thread_lock_delete(&m_lock);
}

bool CDbgSimpleLog::Init(std::string path, bool append) {
  try {
    PathFormatA(path);
    MutexHold hold(&m_lock);
    m_strFile = path;
    // fopen runs before reset, so the previous file is closed only after the new one has been
    // opened, or has failed to open.
    m_pFile.reset(std::fopen(path.c_str(), append ? "ab" : "w"));
    return m_pFile != nullptr;
  } catch (...) {
    return false;
  }
}

// LogA and Log do the same thing; both format into WriteFormatted.
void CDbgSimpleLog::LogA(const char* format, ...) {
  va_list args;
  va_start(args, format);
  WriteFormatted(format, args);
  va_end(args);
}

void CDbgSimpleLog::Log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  WriteFormatted(format, args);
  va_end(args);
}

void CDbgSimpleLog::WriteFormatted(const char* format, va_list args) {
  try {
    {
      MutexHold hold(&m_lock);
      // The lock is released before formatting. Write checks again, because Close may run in
      // between.
      if (!m_pFile) return;  // closed: not worth formatting
    }
    WriteText(FormatArgs(format, args).c_str());
  } catch (...) {
  }
}

void CDbgSimpleLog::WriteText(const char* text) {
  if (!text) return;
  try {
    std::string line;
    if (m_bShowTime) {
      const time_t now = std::time(nullptr);
      struct tm local {};
      localtime_r(&now, &local);
      // Prefixes the local time as "[hh-mm-ss] ", for example "[09-05-07] ".
      line = StrFormatA("[%02d-%02d-%02d] %s", local.tm_hour, local.tm_min, local.tm_sec, text);
    } else {
      line = text;
    }
    Write(line.data(), static_cast<int>(line.size()));
  } catch (...) {
  }
}

void CDbgSimpleLog::Write(const void* data, int length) {
  if (!data || length < 1) return;
  MutexHold hold(&m_lock);
  if (!m_pFile) return;
  std::fwrite(data, 1, static_cast<size_t>(length), m_pFile.get());
  // Flushed on each write, so what was written reaches the file even if the process ends soon
  // after.
  std::fflush(m_pFile.get());
}

void CDbgSimpleLog::Close() {
  MutexHold hold(&m_lock);
  m_pFile.reset();
}

}  // namespace ZxLib
