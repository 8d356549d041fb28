// Engine logging. Every test of the engine's log runs its checks in a process
// of its own (testenv::InOwnProcess), so each starts with log4cpp's untouched
// root category and a null g_root.
#include <gtest/gtest.h>

#include "OwnProcess.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <log4cpp/Category.hh>
#include <log4cpp/OstreamAppender.hh>
#include <log4cpp/Priority.hh>

#include "TestEnv.h"
#include "ZxLib.h"

namespace {

log4cpp::Category& Root() { return log4cpp::Category::getRoot(); }

std::vector<std::string> RootAppenderNames() {
  std::vector<std::string> names;
  for (log4cpp::Appender* appender : Root().getAllAppenders()) names.push_back(appender->getName());
  return names;
}

std::string EngineLogPath(const testenv::FixtureEnv& env) { return env.exeDir() + "/Log/ZxBasicsUsing.log"; }

// True when `text` has the shape of `mask` at `pos`: '9' stands for any
// digit, every other character for itself.
bool MatchesMask(const std::string& text, size_t pos, const std::string& mask) {
  if (text.size() < pos + mask.size()) return false;
  for (size_t i = 0; i < mask.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[pos + i]);
    if (mask[i] == '9' ? !std::isdigit(c) : c != static_cast<unsigned char>(mask[i])) return false;
  }
  return true;
}

// The messages of the engine's log, each line's "[<thread>] <date> " prefix
// checked and removed. Lines are "...<message>\n " (a blank after the line end).
std::vector<std::string> EngineLogMessages(const testenv::FixtureEnv& env) {
  static const std::string kStamp = "9999-99-99 99:99:99,999 ";
  const std::string content = testenv::ReadFile(EngineLogPath(env));
  std::vector<std::string> messages;
  size_t pos = 0;
  while (pos < content.size()) {
    const size_t threadEnd = content.find("] ", pos);
    const size_t stampAt = threadEnd + 2;
    if (content[pos] != '[' || threadEnd == std::string::npos || threadEnd == pos + 1 ||
        !MatchesMask(content, stampAt, kStamp)) {
      ADD_FAILURE() << "bad line at offset " << pos << " in:\n" << content;
      break;
    }
    const size_t messageAt = stampAt + kStamp.size();
    const size_t lineEnd = content.find("\n ", messageAt);
    if (lineEnd == std::string::npos) {
      ADD_FAILURE() << "line without \"\\n \" end in:\n" << content;
      break;
    }
    messages.push_back(content.substr(messageAt, lineEnd - messageAt));
    pos = lineEnd + 2;
  }
  return messages;
}

// An appender that collects lines in memory, attached to the root as if
// another component had configured logging. The root owns it.
std::ostringstream& AddStreamAppender(const std::string& name) {
  // Never freed: the root closes its appenders at exit, after statics die.
  static std::ostringstream* captured = new std::ostringstream;
  Root().addAppender(new log4cpp::OstreamAppender(name, captured));
  return *captured;
}

TEST(EngineLog, FirstInfoLineCreatesTheFileWithItsLayout) {
  testenv::InOwnProcess([&] {
    testenv::FixtureEnv env;
    ASSERT_EQ(ZxLib::g_root.load(), nullptr);

    ZXLOG_INFO("InitFileCleanMgr...");

    EXPECT_EQ(ZxLib::g_root.load(), &Root());
    EXPECT_EQ(Root().getPriority(), 700);
    EXPECT_EQ(RootAppenderNames(), std::vector<std::string>{"ZxBasicsUsing.log"});
    ASSERT_TRUE(testenv::Exists(EngineLogPath(env)));
    EXPECT_EQ(EngineLogMessages(env), std::vector<std::string>{"InitFileCleanMgr..."});
  });
}

// A bundle that cannot be written (a system install): the engine's file goes
// to the per-user state folder, where the interface's goes.
TEST(EngineLog, UnwritableBundleSendsTheFileToTheStateFolder) {
  // The engine sets its log up once per process, at its first line.
  testenv::InOwnProcess([&] {
    testenv::FixtureEnv env;
    // A file where the Log folder should be: it cannot be made, whatever the
    // user's rights (the tests may run as root).
    testenv::WriteFile(env.exeDir() + "/Log", "not a folder");
    const std::string state = env.root() + "/state";
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    ZXLOG_INFO("engine loaded");
    unsetenv("XDG_STATE_HOME");
    const std::string logged = testenv::ReadFile(state + "/Ostrel/Log/ZxBasicsUsing.log");
    EXPECT_NE(logged.find("engine loaded"), std::string::npos) << logged;
    EXPECT_EQ(testenv::ReadFile(env.exeDir() + "/Log"), "not a folder");
  });
}

TEST(EngineLog, LineTextByLevel) {
  testenv::InOwnProcess([&] {
    testenv::FixtureEnv env;
    struct Case {
      int level;
      const char* expected;  // nullptr: nothing is written
    };
    const Case cases[] = {
        {600, "info 7"},
        {300, "(/src/scan/Junk.cpp:ScanJunk, 42)info 7"},
        {400, "(ScanJunk)info 7"},
        {700, "info 7"},
        {500, nullptr},  // admitted by the root's 700, but not a level the engine writes
        {100, nullptr},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
      ZxLib::log_handler("ScanJunk", "/src/scan/Junk.cpp", 42, c.level, "info %d", 7);
      if (c.expected) expected.push_back(c.expected);
    }
    EXPECT_EQ(EngineLogMessages(env), expected);
  });
}

TEST(EngineLog, MacrosPassTheirCallSite) {
  testenv::InOwnProcess([&] {
    testenv::FixtureEnv env;
    ZXLOG_INFO("start");
    const int line = __LINE__ + 1;
    ZXLOG_ERROR("failed: %s", "x");
    ZXLOG_WARN("careful");
    ZXLOG_DEBUG("details %d", 1);
    const std::string function = __FUNCTION__;
    EXPECT_EQ(EngineLogMessages(env),
              (std::vector<std::string>{"start", "(" + std::string(__FILE__) + ":" + function + ", " +
                                                     std::to_string(line) + ")failed: x",
                                        "(" + function + ")careful", "details 1"}));
  });
}

TEST(EngineLog, NothingToWriteWritesNothing) {
  testenv::InOwnProcess([&] {
    testenv::FixtureEnv env;
    const char* noFormat = nullptr;
    const char* emptyFormat = "";
    ZXLOG_DEBUG("dropped: the fresh root admits only up to 600");
    ZxLib::log_handler("f", "file", 1, 600, noFormat);
    ZxLib::log_handler("f", "file", 1, 600, emptyFormat);
    ZxLib::log_handler("f", "file", 1, 600, "%s", "");  // empty message
    ZXLOG_INFO("now");
    EXPECT_EQ(EngineLogMessages(env), std::vector<std::string>{"now"});
  });
}

TEST(EngineLog, PercentInValueIsWrittenUnchanged) {
  testenv::InOwnProcess([&] {
    testenv::FixtureEnv env;
    const char* name = "/Users/x/100%s%d%n%%.txt";
    ZXLOG_INFO("delete %s", name);
    ZXLOG_ERROR("%s", name);
    const std::vector<std::string> messages = EngineLogMessages(env);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], std::string("delete ") + name);
    EXPECT_NE(messages[1].find(std::string(")") + name), std::string::npos) << messages[1];
  });
}

TEST(EngineLog, RootConfiguredByOthersIsLeftAlone) {
  testenv::InOwnProcess([&] {
    testenv::FixtureEnv env;
    std::ostringstream& console = AddStreamAppender("console");

    ZXLOG_INFO("hello");
    ZXLOG_DEBUG("not admitted");

    EXPECT_EQ(RootAppenderNames(), std::vector<std::string>{"console"});
    EXPECT_EQ(Root().getPriority(), 600) << "priority untouched";
    EXPECT_FALSE(testenv::Exists(EngineLogPath(env)));
    EXPECT_NE(console.str().find("hello"), std::string::npos);
    EXPECT_EQ(console.str().find("not admitted"), std::string::npos);
    EXPECT_EQ(ZxLib::g_root.load(), &Root()) << "set up once, even when nothing was attached";
  });
}

TEST(EngineLog, SharedRootAppenderGetsTheEngineFileToo) {
  testenv::InOwnProcess([&] {
    testenv::FixtureEnv env;
    std::ostringstream& shared = AddStreamAppender("rootAppender");

    ZXLOG_INFO("both");

    std::vector<std::string> names = RootAppenderNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ZxBasicsUsing.log", "rootAppender"}));
    EXPECT_EQ(Root().getPriority(), 700);
    EXPECT_EQ(EngineLogMessages(env), std::vector<std::string>{"both"});
    EXPECT_NE(shared.str().find("both"), std::string::npos);
  });
}

TEST(EngineLog, TwoOrMoreAppendersGetTheEngineFile) {
  testenv::InOwnProcess([&] {
    testenv::FixtureEnv env;
    AddStreamAppender("first");
    AddStreamAppender("second");
    ZXLOG_INFO("three");
    EXPECT_EQ(RootAppenderNames().size(), 3u);
    EXPECT_EQ(EngineLogMessages(env), std::vector<std::string>{"three"});
  });
}

TEST(EngineLog, ConcurrentFirstLinesAttachOneFile) {
  testenv::InOwnProcess([&] {
    testenv::FixtureEnv env;
    constexpr int kThreads = 8;
    std::mutex gateLock;
    std::condition_variable gate;
    int waiting = 0;
    bool open = false;

    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
      threads.emplace_back([&, i] {
        {
          // All threads reach their first line before any of them logs.
          std::unique_lock<std::mutex> lock(gateLock);
          ++waiting;
          gate.notify_all();
          gate.wait(lock, [&] { return open; });
        }
        ZXLOG_INFO("thread %d", i);
      });
    }
    {
      std::unique_lock<std::mutex> lock(gateLock);
      gate.wait(lock, [&] { return waiting == kThreads; });
      open = true;
    }
    gate.notify_all();
    for (std::thread& t : threads) t.join();

    EXPECT_EQ(RootAppenderNames(), std::vector<std::string>{"ZxBasicsUsing.log"});
    EXPECT_EQ(EngineLogMessages(env).size(), static_cast<size_t>(kThreads)) << "each line once";
  });
}

TEST(EngineLog, ExplicitSetUpNamesAndDoesNotDuplicate) {
  testenv::InOwnProcess([&] {
    testenv::FixtureEnv env;
    ZxLib::setCategoryAppender(nullptr);
    ZxLib::setCategoryAppenderSafe(nullptr);  // same name again: not attached twice
    EXPECT_EQ(RootAppenderNames(), std::vector<std::string>{"zxdriver.log"});
    EXPECT_TRUE(testenv::Exists(env.exeDir() + "/Log/zxdriver.log"));
    EXPECT_EQ(ZxLib::g_root.load(), &Root());
  });
}

TEST(EngineLog, InitLogFallsBackToConsole) {
  testenv::InOwnProcess([&] {
    testenv::FixtureEnv env;  // no log_config.ini beside the executable
    ZxLib::InitLog(nullptr);
    // The console appender is then the root's one appender of another name than
    // "rootAppender", so the engine's file is not added to it.
    EXPECT_EQ(RootAppenderNames(), std::vector<std::string>{"stdin"});
    EXPECT_EQ(Root().getPriority(), 700);
    EXPECT_EQ(ZxLib::g_root.load(), &Root());

    ZxLib::InitLog(nullptr);  // already set up: nothing more
    EXPECT_EQ(RootAppenderNames().size(), 1u);
  });
}

TEST(MyLogLayout, LineShape) {
  ZxLib::MyLogLayout layout;
  struct Case {
    const char* category;
    const char* ndc;
    int priority;
    const char* tail;
  };
  const Case cases[] = {
      {"", "", log4cpp::Priority::INFO, " INFO: hello\n"},  // right-aligned in 5 columns
      {"scan", "ctx", log4cpp::Priority::ERROR, "ERRORctx: [scan] hello\n"},
      {"", "", log4cpp::Priority::WARN, " WARN: hello\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    const log4cpp::LoggingEvent event(c.category, "hello", c.ndc, c.priority);
    const time_t seconds = event.timeStamp.getSeconds();
    struct tm local {};
    localtime_r(&seconds, &local);
    const std::string stamp = ZxLib::StrFormatA("%02d/%02d %02d:%02d:%02d", local.tm_mday, local.tm_mon + 1,
                                                local.tm_hour, local.tm_min, local.tm_sec);
    EXPECT_EQ(layout.format(event), stamp + " " + c.tail);
  }
}

}  // namespace
