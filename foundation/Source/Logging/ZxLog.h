// Engine logging: every engine line goes through log_handler to log4cpp's
// root category. The first line that passes the root's priority attaches the
// engine's own rolling file, Log/ZxBasicsUsing.log beside the executable (or
// in the per-user state folder when the bundle cannot be written, and in
// root's own state folder for a root process: platform::LogFolder), unless
// somebody else already configured the root (see setCategoryAppender).
//
// Priorities are log4cpp's numbers: 300 error, 400 warning, 600 information,
// 700 debug; a line is written when the root's priority is at least its
// level. Logging never fails visibly and never throws.
#pragma once

#include <atomic>
#include <string>

#include <log4cpp/BasicLayout.hh>
#include <log4cpp/Category.hh>
#include <log4cpp/LoggingEvent.hh>

// The whole build hides symbols by default; these are the engine library's
// exported logging entries.
#define ZXLIB_EXPORT __attribute__((visibility("default")))

#define ZXLOG_ERROR(fmt, ...) ZxLib::log_handler(__FUNCTION__, __FILE__, __LINE__, 300, fmt, ##__VA_ARGS__)
#define ZXLOG_WARN(fmt, ...) ZxLib::log_handler(__FUNCTION__, __FILE__, __LINE__, 400, fmt, ##__VA_ARGS__)
#define ZXLOG_INFO(fmt, ...) ZxLib::log_handler(__FUNCTION__, __FILE__, __LINE__, 600, fmt, ##__VA_ARGS__)
#define ZXLOG_DEBUG(fmt, ...) ZxLib::log_handler(__FUNCTION__, __FILE__, __LINE__, 700, fmt, ##__VA_ARGS__)

namespace ZxLib {

// The root category once setCategoryAppender has run; null before. Set once,
// never cleared; read from any thread.
extern std::atomic<log4cpp::Category*> g_root;

// Writes one line: 300 as an error "(<file>:<function>, <line>)<message>",
// 400 as a warning "(<function>)<message>", 600 as information and 700 as
// debug with the message alone; other levels write nothing. The message is
// formatted by FormatLogText (Source/Logging/LogText.h: a root thread
// acting for a user names none of that user's files) and handed to log4cpp
// as finished text, so a "%" in a value is written as is. Thread-safe.
ZXLIB_EXPORT void log_handler(const char* function, const char* file, int line, int level, const char* format,
                              ...) __attribute__((format(printf, 5, 6)));

// Writes one line of finished text as log_handler writes a formatted one
// (no format is read from it). Thread-safe.
void log_text(const char* function, const char* file, int line, int level, const std::string& text);

// Makes a rolling file appender (LogFileAppender: 102400 bytes, one backup,
// mode 0600, layout "[%t] %d %m%n ") named `fileName` ("zxdriver.log" when
// null) in the Log folder beside the executable, or the user's or root's
// state folder (platform::LogFolder), and attaches it to the root category with
// priority 700 - unless the root holds exactly one appender and that one is
// not "rootAppender" (somebody else set up logging: leave it alone), or the
// root already holds an appender of that name. Sets g_root. Thread-safe.
ZXLIB_EXPORT void setCategoryAppender(const char* fileName);

// Same as setCategoryAppender.
void setCategoryAppenderSafe(const char* fileName);

// Explicit set-up: log_config.ini beside the executable, else a console
// appender, then the engine's rolling file. Does nothing when the root is
// already set up. The argument is not used.
void InitLog(const char* unused);

// The wide-character twin is not supported on this platform: does nothing.
void wlog_handler(int level, const wchar_t* format, ...);

// Console layout of InitLog: "dd/mm hh:mm:ss PRIO<ndc>: [category] message\n"
// with the priority name right-aligned in 5 columns and the category part
// only for named categories.
class MyLogLayout : public log4cpp::BasicLayout {
 public:
  MyLogLayout();
  ~MyLogLayout() override;
  std::string format(const log4cpp::LoggingEvent& event) override;
};

}  // namespace ZxLib
