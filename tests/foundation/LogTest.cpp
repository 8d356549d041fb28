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

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include <log4cpp/PatternLayout.hh>
#include <platform/AppFolders.h>
#include <platform/FileSystemIdentity.h>

#include "Source/Logging/LogFileAppender.h"
#include "TestEnv.h"
#include "ZxLib.h"

namespace {

log4cpp::Category& Root() { return log4cpp::Category::getRoot(); }

std::vector<std::string> RootAppenderNames() {
  std::vector<std::string> names;
  for (log4cpp::Appender* appender : Root().getAllAppenders()) names.push_back(appender->getName());
  return names;
}

std::string EngineLogPath(const testenv::FixtureEnv& env) { return testenv::ProgramLogDir(env) + "/ZxBasicsUsing.log"; }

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
// to the per-user state folder, where the interface's goes; a root
// process's to root's own folder, never to one its environment names.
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
    EXPECT_EQ(testenv::Exists(state), geteuid() != 0);
    const std::string folder = geteuid() == 0 ? testenv::ProgramLogDir(env) : state + "/Ostrel/Log";
    const std::string logged = testenv::ReadFile(folder + "/ZxBasicsUsing.log");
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
    EXPECT_TRUE(testenv::Exists(testenv::ProgramLogDir(env) + "/zxdriver.log"));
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

// The file of a log: the owner's alone, rolled over at its size into one
// backup, made again when removed, never written through a link or into a
// FIFO, and never waiting on one.
TEST(LogFile, TheFileIsItsOwnersAloneAndRollsOverIntoOneBackup) {
  testenv::TempDir tmp;
  const std::string path = tmp.path() + "/Program.log";
  auto lines = [](ZxLib::LogFileAppender& appender, const std::string& text, int count) {
    for (int i = 0; i < count; ++i) appender.doAppend(log4cpp::LoggingEvent("", text, "", 600));
  };
  auto mode = [](const std::string& file) {
    struct stat st;
    return ::lstat(file.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
  };
  // An earlier version's file, readable by everyone, is narrowed.
  testenv::WriteFile(path, "old line\n");
  ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
  {
    ZxLib::LogFileAppender appender("file", path, 100);
    appender.setLayout(new log4cpp::PatternLayout());  // "%m%n"
    EXPECT_EQ(mode(path), 0600);
    // 11 bytes a line: 9 old bytes and 8 lines fill the file to 97; the
    // ninth would pass 100, so the file becomes the backup first.
    lines(appender, "0123456789", 10);
    EXPECT_EQ(mode(path + ".1"), 0600);
    EXPECT_EQ(mode(path), 0600);
    EXPECT_EQ(testenv::ReadFile(path + ".1").size(), 97u);
    EXPECT_EQ(testenv::ReadFile(path + ".1").rfind("old line\n", 0), 0u);
    EXPECT_EQ(testenv::ReadFile(path), "0123456789\n0123456789\n");
    // Removed while the program runs: made again at the next line.
    ASSERT_EQ(::unlink(path.c_str()), 0);
    lines(appender, "after removal", 1);
    EXPECT_EQ(testenv::ReadFile(path), "after removal\n");
    EXPECT_EQ(mode(path), 0600);
  }
  // A link or a FIFO at the path: nothing is written through it or waited on.
  const std::string target = tmp.path() + "/target.txt";
  testenv::WriteFile(target, "untouched");
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
  } cases[] = {
      {"a link", [&target](const std::string& p) { ASSERT_EQ(::symlink(target.c_str(), p.c_str()), 0); }},
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string other = tmp.path() + "/Other.log";
    ::unlink(other.c_str());
    c.make(other);
    ZxLib::LogFileAppender appender("other", other, 100);
    appender.setLayout(new log4cpp::PatternLayout());
    lines(appender, "dropped", 3);
    EXPECT_EQ(testenv::ReadFile(target), "untouched");
  }
}

// Root's own logs: a root process writes them into root's state folder in
// root's home (the password database's, in the fixture's system root here),
// only root may enter it, the files are 0600, and neither the bundle's Log
// folder nor the state folder its environment names gets anything.
TEST(EngineLog, RootsLogIsRootsOwn) {
  if (geteuid() != 0) GTEST_SKIP() << "a root process's rule";
  testenv::InOwnProcess([&] {
    testenv::FixtureEnv env;
    unsetenv(platform::kEnvRootLogDir);  // the fixture's own place aside
    const std::string state = env.root() + "/state";
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    ZXLOG_INFO("root's line");
    const struct passwd* root = getpwuid(0);
    ASSERT_NE(root, nullptr);
    const std::string folder = env.sysroot() + root->pw_dir + "/.local/state/Ostrel/Log";
    EXPECT_EQ(platform::LogFolder(), folder);
    struct stat st;
    ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(st.st_uid, 0u);
    ASSERT_EQ(::lstat((folder + "/ZxBasicsUsing.log").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_NE(testenv::ReadFile(folder + "/ZxBasicsUsing.log").find("root's line"), std::string::npos);
    EXPECT_FALSE(testenv::Exists(env.exeDir() + "/Log"));
    EXPECT_FALSE(testenv::Exists(state));
    unsetenv("XDG_STATE_HOME");
    // A folder of another user's on the way is not root's own: no folder.
    ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
    EXPECT_EQ(platform::RootLogDir(), "");
  });
}

// A root thread acting as a user (the task server working in the user's
// files) rolls root's log over as root: the log goes on, and stays root's.
TEST(LogFile, RootsLogRollsOverAsRootFromAThreadActingAsAUser) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  testenv::TempDir tmp;
  const std::string folder = tmp.path() + "/Log";
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  const std::string path = folder + "/ZxBasicsUsing.log";
  ZxLib::LogFileAppender appender("file", path, 200);
  appender.setLayout(new log4cpp::PatternLayout());
  std::thread actingThread([&] {
    platform::ScopedFileSystemIds asNobody(true, 65534, 65534);
    ASSERT_TRUE(asNobody.Active());
    for (int i = 0; i < 60; ++i) appender.doAppend(log4cpp::LoggingEvent("", "line " + std::to_string(i), "", 600));
  });
  actingThread.join();
  EXPECT_NE(testenv::ReadFile(path).find("line 59\n"), std::string::npos) << "the log went silent";
  EXPECT_FALSE(testenv::ReadFile(path + ".1").empty());
  for (const std::string& file : {path, path + ".1"}) {
    struct stat st;
    ASSERT_EQ(::lstat(file.c_str(), &st), 0) << file;
    EXPECT_EQ(st.st_uid, 0u) << file;
    EXPECT_EQ(st.st_mode & 07777, 0600u) << file;
  }
}

// A root thread acting as a user names none of the user's files: every text
// of a line is withheld, its numbers stay; other threads' lines are whole.
TEST(EngineLog, RootThreadsActingAsAUserNameNoneOfTheirFiles) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  testenv::InOwnProcess([&] {
    testenv::FixtureEnv env;
    ZXLOG_INFO("root: %s, %d", "/var/log/syslog.1", 0);
    std::thread actingThread([] {
      platform::ScopedFileSystemIds asNobody(true, 65534, 65534);
      ZXLOG_INFO("deleted %s (%lld bytes, kind %d/%u): %d%%", "/home/desk/Trash/files/Letter to divorce lawyer.odt",
                 4096LL, 1002, 2000u, 0);
      ZXLOG_ERROR("%.*s of %s", 3, "abcdef", "Letter to divorce lawyer.odt");
      DbgPrintA("strFilePath = %s nRet = %d\n", "/home/desk/Letter to divorce lawyer.odt", 0);
    });
    actingThread.join();
    const std::vector<std::string> messages = EngineLogMessages(env);
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0], "root: /var/log/syslog.1, 0");
    EXPECT_EQ(messages[1], "deleted [withheld] (4096 bytes, kind 1002/2000): 0%");
    EXPECT_NE(messages[2].find(")[withheld] of [withheld]"), std::string::npos) << messages[2];
    EXPECT_EQ(messages[3], "strFilePath = [withheld] nRet = 0");
    for (const std::string& m : messages) EXPECT_EQ(m.find("divorce"), std::string::npos) << m;
  });
}

}  // namespace
