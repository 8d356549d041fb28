#include "Source/Logging/ZxLog.h"

#include <ctime>
#include <iostream>
#include <memory>
#include <mutex>

#include <log4cpp/Appender.hh>
#include <log4cpp/OstreamAppender.hh>
#include <log4cpp/PatternLayout.hh>
#include <log4cpp/Priority.hh>
#include <log4cpp/PropertyConfigurator.hh>

#include "Source/File/ZxFile.h"
#include "Source/Logging/LogFileAppender.h"
#include "Source/Logging/LogText.h"
#include "platform/AppFolders.h"
#include "Source/Path/ZxPath.h"
#include "Source/String/ZxString.h"

namespace ZxLib {

// Constant-initialised: safe to read during other libraries' static set-up.
std::atomic<log4cpp::Category*> g_root{nullptr};

namespace {

constexpr const char* kEngineLogName = "ZxBasicsUsing.log";
constexpr const char* kDefaultLogName = "zxdriver.log";
constexpr const char* kSharedAppenderName = "rootAppender";
constexpr const char* kEngineLogPattern = "[%t] %d %m%n ";
constexpr size_t kMaxLogBytes = 102400;  // then one backup, "<file>.1"
constexpr int kPriorityError = 300;
constexpr int kPriorityWarn = 400;
constexpr int kPriorityInfo = 600;
constexpr int kPriorityDebug = 700;

// Serialises the set-up of the engine's file: two threads logging their
// first line at once must attach one appender, not two. Function-local so it
// exists whenever the first line comes.
std::mutex& SetupMutex() {
  static std::mutex mutex;
  return mutex;
}

// A root that holds exactly one appender of another name than the shared
// "rootAppender" was configured by somebody else and is left alone.
bool RootTakesEngineFile(const log4cpp::Category& root, const std::string& name) {
  const log4cpp::AppenderSet appenders = root.getAllAppenders();
  // Already attached: never write lines twice. (Category::getAppender(name)
  // would search every category's appenders, not just the root's.)
  for (const log4cpp::Appender* appender : appenders) {
    if (appender->getName() == name) return false;
  }
  if (appenders.size() != 1) return true;
  return (*appenders.begin())->getName() == kSharedAppenderName;
}

void AttachRollingFile(log4cpp::Category& root, const std::string& name) {
  // Beside the executable, or where the interface's file goes when the
  // bundle cannot be written (root's own folder for a root process);
  // nowhere when none can be had.
  std::string folder = platform::LogFolder();
  if (folder.empty()) return;
  folder += "/";

  // The user's own file (0600), or root's in root's own folder.
  auto appender = std::make_unique<LogFileAppender>(name, folder + name, kMaxLogBytes);
  auto layout = std::make_unique<log4cpp::PatternLayout>();
  layout->setConversionPattern(kEngineLogPattern);
  appender->setLayout(layout.release());  // the appender owns its layout
  root.addAppender(appender.release());    // the root owns its appenders
  root.setPriority(kPriorityDebug);
}

// setCategoryAppender without the lock; callers hold SetupMutex().
void SetCategoryAppenderLocked(const char* fileName) {
  try {
    log4cpp::Category& root = log4cpp::Category::getRoot();
    const std::string name = fileName ? fileName : kDefaultLogName;
    // Decided before anything is made, so a root left alone gets no empty
    // file and no Log folder.
    if (RootTakesEngineFile(root, name)) AttachRollingFile(root, name);
    g_root.store(&root, std::memory_order_release);
  } catch (...) {
    // g_root stays as it was: a later line tries again.
  }
}

// The root category for a line of `level`, after attaching the engine's file
// on first use; null when the line is to be dropped (the root does not admit
// it, or set-up failed). Until g_root is set the root's priority is read only
// under the lock, because the set-up changes it; afterwards the acquire load
// orders that change before our reads.
log4cpp::Category* EngineRootFor(int level) {
  log4cpp::Category* root = g_root.load(std::memory_order_acquire);
  if (!root) {
    std::lock_guard<std::mutex> guard(SetupMutex());
    root = g_root.load(std::memory_order_acquire);
    if (!root) {
      // A line the fresh root would not admit does not set anything up.
      if (log4cpp::Category::getRoot().getPriority() < level) return nullptr;
      SetCategoryAppenderLocked(kEngineLogName);
      root = g_root.load(std::memory_order_acquire);
    }
  }
  return (root && root->getPriority() >= level) ? root : nullptr;
}

void WriteAtLevel(log4cpp::Category& root, int level, const char* function, const char* file, int line,
                  const char* message) {
  // Finished text only: log4cpp's const char* entries would take the message
  // as a format of their own.
  switch (level) {
    case kPriorityError:
      root.error(StrFormatA("(%s:%s, %d)%s", file ? file : "", function ? function : "", line, message));
      break;
    case kPriorityWarn:
      root.warn(StrFormatA("(%s)%s", function ? function : "", message));
      break;
    case kPriorityInfo:
      root.info(std::string(message));
      break;
    case kPriorityDebug:
      root.debug(std::string(message));
      break;
    default:
      break;
  }
}

}  // namespace

void log_handler(const char* function, const char* file, int line, int level, const char* format, ...) {
  try {
    if (!format || !*format) return;
    log4cpp::Category* root = EngineRootFor(level);
    if (!root) return;

    va_list args;
    va_start(args, format);
    const std::string message = FormatLogText(format, args);
    va_end(args);
    if (message.empty()) return;
    WriteAtLevel(*root, level, function, file, line, message.c_str());
  } catch (...) {
    // A logging failure must never reach the engine's code.
  }
}

void log_text(const char* function, const char* file, int line, int level, const std::string& text) {
  try {
    if (text.empty()) return;
    log4cpp::Category* root = EngineRootFor(level);
    if (root) WriteAtLevel(*root, level, function, file, line, text.c_str());
  } catch (...) {
  }
}

void setCategoryAppender(const char* fileName) {
  try {
    std::lock_guard<std::mutex> guard(SetupMutex());
    SetCategoryAppenderLocked(fileName);
  } catch (...) {
  }
}

void setCategoryAppenderSafe(const char* fileName) { setCategoryAppender(fileName); }

void InitLog(const char* /*unused*/) {
  try {
    std::lock_guard<std::mutex> guard(SetupMutex());
    log4cpp::Category& root = log4cpp::Category::getRoot();
    if (g_root.load(std::memory_order_acquire) && !root.getAllAppenders().empty()) return;

    try {
      const std::string exeDir = PathGetExeDirA();
      if (exeDir.empty()) throw log4cpp::ConfigureFailure("executable folder unknown");
      log4cpp::PropertyConfigurator::configure(exeDir + "/log_config.ini");
    } catch (const log4cpp::ConfigureFailure& failure) {
      std::cerr << "configure problem " << failure.what() << std::endl;
      auto console = std::make_unique<log4cpp::OstreamAppender>("stdin", &std::cout);
      console->setLayout(new MyLogLayout());
      root.addAppender(console.release());
      root.setPriority(kPriorityDebug);
    }
    SetCategoryAppenderLocked(kEngineLogName);
  } catch (...) {
  }
}

void wlog_handler(int /*level*/, const wchar_t* /*format*/, ...) {}

MyLogLayout::MyLogLayout() = default;

MyLogLayout::~MyLogLayout() = default;

std::string MyLogLayout::format(const log4cpp::LoggingEvent& event) {
  try {
    const time_t seconds = static_cast<time_t>(event.timeStamp.getSeconds());
    struct tm local {};
    localtime_r(&seconds, &local);
    std::string line = StrFormatA("%02d/%02d %02d:%02d:%02d ", local.tm_mday, local.tm_mon + 1, local.tm_hour,
                                  local.tm_min, local.tm_sec);
    line += StrFormatA("%5s", log4cpp::Priority::getPriorityName(event.priority).c_str());
    line += event.ndc;
    line += ": ";
    if (!event.categoryName.empty()) line += "[" + event.categoryName + "] ";
    line += event.message;
    line += "\n";
    return line;
  } catch (...) {
    return {};  // called by log4cpp's appender: must not throw into it
  }
}

}  // namespace ZxLib
