// The interface's logging set-up. Every test of the set-up runs its checks
// in a process of its own (testenv::InOwnProcess), so each starts with
// log4cpp's untouched root category and InitLog not yet run.
#include "CommonTools.h"
#include "log/LogHandler.h"

#include "Source/Logging/ZxLog.h"
#include "TestEnv.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <log4cpp/Category.hh>
#include <log4cpp/LoggingEvent.hh>
#include <log4cpp/OstreamAppender.hh>
#include <log4cpp/Priority.hh>

#include <gtest/gtest.h>

#include "OwnProcess.h"

namespace {

log4cpp::Category& Root()
{
    return log4cpp::Category::getRoot();
}

std::vector<std::string> RootAppenderNames()
{
    std::vector<std::string> names;
    for (log4cpp::Appender* appender : Root().getAllAppenders()) {
        names.push_back(appender->getName());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Messages of a file written with the layout "%d %m%n": each line is
// "yyyy-MM-dd hh:mm:ss,mmm <message>".
std::vector<std::string> InterfaceMessages(const std::string& path)
{
    static const std::regex kLine(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2},\d{3} (.*)$)");
    std::vector<std::string> messages;
    std::istringstream in(testenv::ReadFile(path));
    std::string line;
    while (std::getline(in, line)) {
        std::smatch match;
        if (!std::regex_match(line, match, kLine)) {
            ADD_FAILURE() << "bad line: " << line;
            continue;
        }
        messages.push_back(match[1]);
    }
    return messages;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Standard output and error captured while alive. The console appender holds
// std::cout itself, so swapping the stream buffer catches its lines.
class CaptureConsole
{
public:
    CaptureConsole()
        : m_oldOut(std::cout.rdbuf(m_out.rdbuf()))
        , m_oldErr(std::cerr.rdbuf(m_err.rdbuf()))
    {
    }
    ~CaptureConsole()
    {
        std::cout.rdbuf(m_oldOut);
        std::cerr.rdbuf(m_oldErr);
    }
    std::string Out() const { return m_out.str(); }
    std::string Err() const { return m_err.str(); }

private:
    std::ostringstream m_out;
    std::ostringstream m_err;
    std::streambuf* m_oldOut;
    std::streambuf* m_oldErr;
};

class LogSetup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The engine library keeps settings of its own: it finds the fixture
        // bundle through the environment.
        setenv("BREVOX_BUNDLE_DIR", m_env.bundle().c_str(), 1);
        setenv("BREVOX_SYSROOT", m_env.sysroot().c_str(), 1);
    }
    // Where both files go: beside the executable, or root's own folder.
    std::string LogDir() const { return testenv::ProgramLogDir(m_env); }
    std::string BesideLogDir() const { return m_env.exeDir() + "/Log"; }
    std::string InterfaceLog() const { return LogDir() + "/Ostrel.log"; }

    testenv::FixtureEnv m_env;
};

const char* const kBanner = "******Log system started!******";

TEST_F(LogSetup, WithoutConfigurationFallsBackToTheConsole)
{
    testenv::InOwnProcess([&] {
        CaptureConsole console;
        InitLog(nullptr);
        OSTREL_LOG_INFO("after %d", 1);

        const std::string errors = console.Err();
        EXPECT_EQ(errors.rfind("configure problem ", 0), 0u) << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        // "dd/mm hh:mm:ss  INFO: <message>": four-letter names get one leading blank.
        static const std::regex kConsoleLine(R"(^\d{2}/\d{2} \d{2}:\d{2}:\d{2}  INFO: (.*)$)");
        std::istringstream out(console.Out());
        std::vector<std::string> consoleMessages;
        for (std::string line; std::getline(out, line);) {
            std::smatch match;
            ASSERT_TRUE(std::regex_match(line, match, kConsoleLine)) << line;
            consoleMessages.push_back(match[1]);
        }
        EXPECT_EQ(consoleMessages, (std::vector<std::string>{kBanner, "after 1"}));
        EXPECT_EQ(InterfaceMessages(InterfaceLog()), (std::vector<std::string>{kBanner, "after 1"}));
        EXPECT_EQ(RootAppenderNames(), (std::vector<std::string>{"MyLogAppender", "stdin"}));
        EXPECT_EQ(Root().getPriority(), 700);
        EXPECT_EQ(InterfaceLogDir(), LogDir());
    });
}

TEST_F(LogSetup, AcceptedConfigurationIsAppliedFirst)
{
    testenv::InOwnProcess([&] {
        const std::string configured = m_env.root() + "/configured.log";
        testenv::WriteFile(m_env.exeDir() + "/log_config.ini",
                           "log4cpp.rootCategory=ERROR, A1\n"
                           "log4cpp.appender.A1=FileAppender\n"
                           "log4cpp.appender.A1.fileName=" + configured + "\n"
                           "log4cpp.appender.A1.layout=BasicLayout\n");
        CaptureConsole console;
        InitLog("Named.log");
        OSTREL_LOG_DEBUG("debug line");

        EXPECT_EQ(console.Err(), "");
        EXPECT_EQ(RootAppenderNames(), (std::vector<std::string>{"A1", "MyLogAppender"}));
        EXPECT_EQ(Root().getPriority(), 700);
        EXPECT_EQ(InterfaceMessages(LogDir() + "/Named.log"), (std::vector<std::string>{kBanner, "debug line"}));
        EXPECT_TRUE(Contains(testenv::ReadFile(configured), "debug line"));
    });
}

TEST_F(LogSetup, OnlyTheFirstInitLogCounts)
{
    testenv::InOwnProcess([&] {
        CaptureConsole console;
        InitLog("First.log");
        InitLog("Second.log");
        InitLog(nullptr);
        EXPECT_EQ(RootAppenderNames(), (std::vector<std::string>{"MyLogAppender", "stdin"}));
        EXPECT_EQ(InterfaceMessages(LogDir() + "/First.log"), std::vector<std::string>{kBanner});
        EXPECT_FALSE(testenv::Exists(LogDir() + "/Second.log"));
        EXPECT_FALSE(testenv::Exists(InterfaceLog()));
    });
}

TEST_F(LogSetup, LineTextByPriority)
{
    testenv::InOwnProcess([&] {
        CaptureConsole console;
        InitLog(nullptr);
        struct Case {
            int priority;
            const char* expected;  // nullptr: nothing is written
        };
        const Case cases[] = {
            {300, "text 7(/src/Shell/Main.cpp:StartUp, 42)"},
            {400, "text 7(StartUp)"},
            {600, "text 7"},
            {700, "text 7"},
            {500, nullptr},
            {800, nullptr},
            {100, nullptr},
        };
        std::vector<std::string> expected{kBanner};
        for (const Case& c : cases) {
            log_handler("StartUp", "/src/Shell/Main.cpp", 42, c.priority, "text %d", 7);
            if (c.expected) {
                expected.push_back(c.expected);
            }
        }
        EXPECT_EQ(InterfaceMessages(InterfaceLog()), expected);
    });
}

TEST_F(LogSetup, LongTextIsCutAt1022BytesBeforeTheLocation)
{
    testenv::InOwnProcess([&] {
        CaptureConsole console;
        InitLog(nullptr);
        const std::string longText(2000, 'x');
        log_handler("Fn", "File.cpp", 9, 600, "%s", longText.c_str());
        log_handler("Fn", "File.cpp", 9, 300, "%s", longText.c_str());
        const std::string cut(1022, 'x');
        EXPECT_EQ(InterfaceMessages(InterfaceLog()),
                  (std::vector<std::string>{kBanner, cut, cut + "(File.cpp:Fn, 9)"}));
    });
}

TEST_F(LogSetup, PercentSignsAreTakenLiterally)
{
    testenv::InOwnProcess([&] {
        CaptureConsole console;
        InitLog(nullptr);
        const char* name = "/Users/x/My%20File%s%d%n%%.txt";
        CommonTools::PrintLogInfo(QString::fromUtf8(name));
        CommonTools::PrintLogInfo(QStringLiteral("Größe 100%"));
        log_handler("Fn", "File.cpp", 1, 400, "%s", name);
        EXPECT_EQ(InterfaceMessages(InterfaceLog()),
                  (std::vector<std::string>{kBanner, name, "Größe 100%", std::string(name) + "(Fn)"}));
    });
}

TEST_F(LogSetup, RootPriorityGatesBeforeInitLog)
{
    testenv::InOwnProcess([&] {
        // Before any set-up the root admits information but not debug lines.
        ASSERT_EQ(Root().getPriority(), 600);
        std::ostringstream captured;
        Root().addAppender(new log4cpp::OstreamAppender("capture", &captured));  // the root owns it
        OSTREL_LOG_DEBUG("dropped");
        CommonTools::PrintLogInfo(QStringLiteral("kept"));
        EXPECT_TRUE(Contains(captured.str(), "kept")) << captured.str();
        EXPECT_FALSE(Contains(captured.str(), "dropped")) << captured.str();
        Root().removeAllAppenders();
    });
}

TEST_F(LogSetup, EngineAndInterfaceLinesReachBothFiles)
{
    testenv::InOwnProcess([&] {
        // As in the program: the engine logs while the program loads, before
        // InitLog, and attaches its own file.
        ZxLib::log_handler("InitFileCleanMgr", __FILE__, __LINE__, 600, "engine loaded");
        CommonTools::PrintLogInfo(QStringLiteral("bridge loaded"));
        CaptureConsole console;
        InitLog(nullptr);
        ZxLib::log_handler("Scan", __FILE__, __LINE__, 600, "engine scanning");
        CommonTools::PrintLogInfo(QStringLiteral("interface shows results"));

        const std::string engineFile = testenv::ReadFile(LogDir() + "/ZxBasicsUsing.log");
        for (const char* line : {"engine loaded", "bridge loaded", kBanner, "engine scanning", "interface shows results"}) {
            EXPECT_TRUE(Contains(engineFile, line)) << line << " missing in\n" << engineFile;
        }
        EXPECT_EQ(InterfaceMessages(InterfaceLog()),
                  (std::vector<std::string>{kBanner, "engine scanning", "interface shows results"}));
        EXPECT_EQ(RootAppenderNames(), (std::vector<std::string>{"MyLogAppender", "ZxBasicsUsing.log", "stdin"}));
    });
}

// A bundle whose Log folder cannot be made (a system install): a user's
// files go to the user's state folder. A root process's go to root's own
// folder in any case, never to one its environment names.
TEST_F(LogSetup, UnwritableLogFolderFallsBackToTheStateFolder)
{
    testenv::InOwnProcess([&] {
        // A file where the Log folder should be: it cannot be made, whatever the
        // user's rights (the tests may run as root).
        testenv::WriteFile(BesideLogDir(), "not a folder");
        const std::string state = m_env.root() + "/state";
        setenv("XDG_STATE_HOME", state.c_str(), 1);
        const std::string expected = geteuid() == 0 ? LogDir() : state + "/Ostrel/Log";
        // As in the program: the engine's first line comes before InitLog.
        ZxLib::log_handler("InitFileCleanMgr", __FILE__, __LINE__, 600, "engine loaded");
        CaptureConsole console;
        InitLog(nullptr);
        OSTREL_LOG_INFO("kept elsewhere");
        EXPECT_EQ(InterfaceLogDir(), expected);
        EXPECT_EQ(InterfaceMessages(expected + "/Ostrel.log"), (std::vector<std::string>{kBanner, "kept elsewhere"}));
        EXPECT_EQ(testenv::Exists(state), geteuid() != 0);
        // The engine's file lies beside the interface's.
        const std::string engineFile = testenv::ReadFile(expected + "/ZxBasicsUsing.log");
        for (const char* line : {"engine loaded", kBanner, "kept elsewhere"}) {
            EXPECT_TRUE(Contains(engineFile, line)) << line << " missing in\n" << engineFile;
        }
    });
}

TEST_F(LogSetup, StateFolderDefaultsUnderTheHome)
{
    testenv::InOwnProcess([&] {
        testenv::WriteFile(BesideLogDir(), "not a folder");
        unsetenv("XDG_STATE_HOME");
        CaptureConsole console;
        InitLog(nullptr);
        // Root's own state folder is in root's home, not in the one HOME names.
        const std::string expected = geteuid() == 0 ? LogDir() : m_env.home() + "/.local/state/Ostrel/Log";
        EXPECT_EQ(InterfaceLogDir(), expected);
        EXPECT_EQ(InterfaceMessages(expected + "/Ostrel.log"), std::vector<std::string>{kBanner});
    });
}

TEST(MyLogLayoutTest, NamedCategoryInBracketsRootWithout)
{
    MyLogLayout layout;
    const log4cpp::LoggingEvent named("Scanner", "walking", "", log4cpp::Priority::WARN);
    const log4cpp::LoggingEvent root("", "plain", "ctx", log4cpp::Priority::ERROR);
    static const std::regex kNamed(R"(^\d{2}/\d{2} \d{2}:\d{2}:\d{2}  WARN: \[Scanner\] walking\n$)");
    static const std::regex kRoot(R"(^\d{2}/\d{2} \d{2}:\d{2}:\d{2} ERRORctx: plain\n$)");
    EXPECT_TRUE(std::regex_match(layout.format(named), kNamed)) << layout.format(named);
    EXPECT_TRUE(std::regex_match(layout.format(root), kRoot)) << layout.format(root);
}

}  // namespace
