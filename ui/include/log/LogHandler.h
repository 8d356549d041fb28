// The interface's logging: one log4cpp root category shared with the engine
// (libBrevoxCore logs into the same root through ZxLib::log_handler), so every
// line of either reaches every file attached to it.
//
// Priorities are log4cpp's numbers: 300 error, 400 warning, 600 information,
// 700 debug. The interface puts the location after the text; the engine puts
// it before.
#pragma once

#include <string>

#include <log4cpp/BasicLayout.hh>
#include <log4cpp/LoggingEvent.hh>

inline constexpr int kLogPriorityError = 300;
inline constexpr int kLogPriorityWarn = 400;
inline constexpr int kLogPriorityInfo = 600;
inline constexpr int kLogPriorityDebug = 700;

// Name of the interface's log file when InitLog is given none.
inline constexpr const char* kDefaultLogFileName = "Ostrel.log";
// Name of the file appender InitLog adds to the root category.
inline constexpr const char* kInterfaceAppenderName = "MyLogAppender";
// Name of the console appender of the fallback without log_config.ini.
inline constexpr const char* kConsoleAppenderName = "stdin";

// Sets the root category up once per process (later calls return at once):
// log_config.ini beside the executable when log4cpp accepts it, else a
// console appender "stdin" with MyLogLayout on standard output (and the line
// "configure problem <reason>" on standard error); without a bundle (as
// root, none that root alone may change: platform::BundleDir) nothing is
// read and nothing goes to the console; then a rolling file
// `fileName` ("Ostrel.log" when null; 102400 bytes, one backup, mode 0600,
// layout "%d %m%n") in the Log folder beside the executable, or in the
// per-user state folder when that folder cannot be written, or in root's
// own state folder for a root process (platform::LogFolder, the engine's
// file goes there too); root priority 700; then logs the start banner. Interface thread,
// before any window exists. Never throws.
void InitLog(const char* fileName);

// The folder InitLog put the interface's log file in; empty before InitLog.
std::string InterfaceLogDir();

// Writes one line when the root's priority admits `priority`: the printf
// text cut to 1022 bytes, then for 300 "(file:function, line)" and for 400
// "(function)" appended right after it; 600 and 700 as they are; any other
// priority writes nothing. The text is handed to log4cpp as a finished
// message, so a "%" in a value is written unchanged. Any thread; never throws.
void log_handler(const char* function, const char* file, int line, int priority, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

// The wide-character entry: writes nothing on this platform.
void wlog_handler(int priority, const wchar_t* format, ...);

// Line layout of the console fallback:
// "dd/mm hh:mm:ss PRIO<ndc>: [category] message\n", the priority name
// right-aligned in 5 columns, the bracketed category only for a named one.
class MyLogLayout : public log4cpp::BasicLayout
{
public:
    MyLogLayout();
    ~MyLogLayout() override;
    std::string format(const log4cpp::LoggingEvent& event) override;
};

#define OSTREL_LOG_ERROR(fmt, ...) log_handler(__FUNCTION__, __FILE__, __LINE__, kLogPriorityError, fmt, ##__VA_ARGS__)
#define OSTREL_LOG_WARN(fmt, ...) log_handler(__FUNCTION__, __FILE__, __LINE__, kLogPriorityWarn, fmt, ##__VA_ARGS__)
#define OSTREL_LOG_INFO(fmt, ...) log_handler(__FUNCTION__, __FILE__, __LINE__, kLogPriorityInfo, fmt, ##__VA_ARGS__)
#define OSTREL_LOG_DEBUG(fmt, ...) log_handler(__FUNCTION__, __FILE__, __LINE__, kLogPriorityDebug, fmt, ##__VA_ARGS__)
