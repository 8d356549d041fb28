#include "log/LogHandler.h"

#include <platform/AppFolders.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <memory>
#include <mutex>

#include <log4cpp/Category.hh>
#include <log4cpp/Configurator.hh>
#include <log4cpp/OstreamAppender.hh>
#include <log4cpp/PatternLayout.hh>
#include <log4cpp/Priority.hh>
#include <log4cpp/PropertyConfigurator.hh>

#include "Source/Logging/LogFileAppender.h"

namespace {

constexpr const char* kConfigFileName = "log_config.ini";
constexpr const char* kFilePattern = "%d %m%n";
constexpr size_t kMaxLogBytes = 102400;  // then one backup, "<file>.1"
// The formatted text keeps at most this many bytes (plus its NUL).
constexpr size_t kMessageBuffer = 1023;

std::atomic<bool> g_initLogDone{false};

// The folder of the interface's file; written once by InitLog, read by any
// thread.
std::mutex& LogDirMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::string& LogDirValue()
{
    static std::string* dir = new std::string;  // never freed: read until exit
    return *dir;
}

void ConfigureOrConsole(log4cpp::Category& root, const std::string& appDir)
{
    if (appDir.empty()) {
        // No bundle to read a set-up from (as root, none that root alone
        // may change: it reads nothing of another's): the built-in one, as
        // the bundle's own, every line to the program's file alone.
        root.setPriority(kLogPriorityDebug);
        return;
    }
    try {
        log4cpp::PropertyConfigurator::configure(appDir + "/" + kConfigFileName);
    } catch (const log4cpp::ConfigureFailure& failure) {
        std::cerr << "configure problem " << failure.what() << std::endl;
        auto console = std::make_unique<log4cpp::OstreamAppender>(kConsoleAppenderName, &std::cout);
        console->setLayout(new MyLogLayout());  // the appender owns its layout
        root.addAppender(console.release());     // the root owns its appenders
        root.setPriority(kLogPriorityDebug);
    } catch (const std::exception& error) {
        // A configuration log4cpp chokes on in another way: keep going with
        // the file below, as with no configuration at all.
        std::cerr << "configure problem " << error.what() << std::endl;
    }
}

void AttachInterfaceFile(log4cpp::Category& root, const std::string& folder, const char* fileName)
{
    const std::string path = folder + "/" + (fileName ? fileName : kDefaultLogFileName);
    // The user's own file (0600), or root's in root's own folder.
    auto appender = std::make_unique<ZxLib::LogFileAppender>(kInterfaceAppenderName, path, kMaxLogBytes);
    auto layout = std::make_unique<log4cpp::PatternLayout>();
    layout->setConversionPattern(kFilePattern);
    appender->setLayout(layout.release());
    root.addAppender(appender.release());
    root.setPriority(kLogPriorityDebug);
}

}  // namespace

void InitLog(const char* fileName)
{
    // The flag stays set even when a step below fails: one attempt only.
    if (g_initLogDone.exchange(true)) {
        return;
    }
    try {
        log4cpp::Category& root = log4cpp::Category::getRoot();
        const std::string appDir = platform::BundleExecutableDir();
        ConfigureOrConsole(root, appDir);
        // Beside the executable, or in the per-user state folder when the
        // bundle cannot be written (a system install); the engine's file
        // goes to the same folder.
        const std::string folder = platform::LogFolder();
        {
            std::lock_guard<std::mutex> guard(LogDirMutex());
            LogDirValue() = folder;
        }
        if (!folder.empty()) {
            AttachInterfaceFile(root, folder, fileName);
        }
    } catch (const std::exception& error) {
        std::cerr << "log set-up failed: " << error.what() << std::endl;
    } catch (...) {
        std::cerr << "log set-up failed" << std::endl;
    }
    log_handler("InitLog", __FILE__, __LINE__, kLogPriorityInfo, "******Log system started!******");
}

std::string InterfaceLogDir()
{
    std::lock_guard<std::mutex> guard(LogDirMutex());
    return LogDirValue();
}

void log_handler(const char* function, const char* file, int line, int priority, const char* format, ...)
{
    try {
        log4cpp::Category& root = log4cpp::Category::getRoot();
        if (root.getPriority() < priority || format == nullptr) {
            return;
        }
        char text[kMessageBuffer];
        va_list args;
        va_start(args, format);
        const int written = vsnprintf(text, sizeof text, format, args);
        va_end(args);
        if (written < 0) {
            text[0] = '\0';
        }
        // Finished text only: log4cpp's const char* entries would read the
        // message as a format of their own.
        switch (priority) {
        case kLogPriorityError: {
            char location[1024];
            snprintf(location, sizeof location, "(%s:%s, %d)", file ? file : "", function ? function : "", line);
            root.error(std::string(text) + location);
            break;
        }
        case kLogPriorityWarn:
            root.warn(std::string(text) + "(" + (function ? function : "") + ")");
            break;
        case kLogPriorityInfo:
            root.info(std::string(text));
            break;
        case kLogPriorityDebug:
            root.debug(std::string(text));
            break;
        default:
            break;
        }
    } catch (...) {
        // Logging never reaches its caller with a failure.
    }
}

void wlog_handler(int /*priority*/, const wchar_t* /*format*/, ...)
{
}

MyLogLayout::MyLogLayout() = default;

MyLogLayout::~MyLogLayout() = default;

std::string MyLogLayout::format(const log4cpp::LoggingEvent& event)
{
    try {
        const time_t seconds = static_cast<time_t>(event.timeStamp.getSeconds());
        struct tm local {};
        localtime_r(&seconds, &local);
        char stamp[64];
        snprintf(stamp, sizeof stamp, "%02d/%02d %02d:%02d:%02d ", local.tm_mday, local.tm_mon + 1, local.tm_hour,
                 local.tm_min, local.tm_sec);
        char priority[64];
        snprintf(priority, sizeof priority, "%5s", log4cpp::Priority::getPriorityName(event.priority).c_str());
        std::string result = std::string(stamp) + priority + event.ndc + ": ";
        if (!event.categoryName.empty()) {
            result += "[" + event.categoryName + "] ";
        }
        result += event.message;
        result += "\n";
        return result;
    } catch (...) {
        return {};  // called inside log4cpp's appender: must not throw into it
    }
}
