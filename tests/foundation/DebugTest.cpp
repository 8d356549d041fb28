/*
 * Tests ZxLib's debug helpers through what they leave behind. Failed assertions and message boxes
 * reach the platform alert hook, which AlertRecorder swaps for a recording lambda while it lives.
 * DbgPrintA trace lines go to the program's log and not to stdout, while DbgFinalPrintA still
 * writes to stdout. CDbgSimpleLog is checked as it opens, appends, truncates, flushes and stamps
 * its lines. The two tests that read the log back run their bodies inside InOwnProcess.
 */
#include <gtest/gtest.h>

#include "OwnProcess.h"

#include <cctype>
#include <string>
#include <vector>

#include <platform/Alert.h>

#include "TestEnv.h"
#include "ZxLib.h"

namespace {

struct Alert {
  std::string header;
  std::string message;
};

// Records the alerts shown while it lives.
class AlertRecorder {
 public:
  AlertRecorder() {
    // The lambda captures this, so the destructor must put back the hook saved here before the
    // recorder goes away.
    m_previous = platform::SetAlertHook([this](const std::string& header, const std::string& message) {
      m_alerts.push_back({header, message});
    });
  }
  ~AlertRecorder() { platform::SetAlertHook(m_previous); }
  const std::vector<Alert>& alerts() const { return m_alerts; }

 private:
  platform::AlertHook m_previous;
  std::vector<Alert> m_alerts;
};

TEST(DbgAssert, FailedAssertionShowsAlertAndReturns) {
  testenv::InOwnProcess([&] {
    testenv::FixtureEnv env;  // the alert text is also logged: keep it in the fixture
    AlertRecorder recorder;
    const char* function = "CreateScanner";

    // The alert header carries the line where the assertion stands, which is the next line.
    const int line = __LINE__ + 1;
    DbgAssertExA(false, "func:%s not implement!", function);

    ASSERT_EQ(recorder.alerts().size(), 1u);
    EXPECT_EQ(recorder.alerts()[0].message, "AssertError!");
    // The header is the expression, then the function and line, then the fixed " is Debug?" text,
    // then the formatted message and a newline.
    EXPECT_EQ(recorder.alerts()[0].header, "Assert(false);\n (in function " + std::string(__FUNCTION__) +
                                               ",at line " + std::to_string(line) +
                                               ")\n is Debug?\nfunc:CreateScanner not implement!\n");
    const std::string logged = testenv::ReadFile(testenv::ProgramLogDir(env) + "/ZxBasicsUsing.log");
    EXPECT_NE(logged.find("func:CreateScanner not implement!"), std::string::npos) << logged;
  });
}

TEST(DbgAssert, HoldingConditionsShowNothing) {
  testenv::FixtureEnv env;
  AlertRecorder recorder;
  int evaluated = 0;
  // Putting ++evaluated inside the condition catches a macro that evaluates its argument more than
  // once.
  DbgAssertExA(++evaluated == 1, "never %s", "shown");
  DbgAssertA(evaluated == 1);
  EXPECT_TRUE(recorder.alerts().empty());
  EXPECT_EQ(evaluated, 1) << "the condition is evaluated exactly once";
}

TEST(DbgAssert, PlainAssertionHasEmptyMessage) {
  testenv::FixtureEnv env;
  AlertRecorder recorder;
  const int value = 3;
  DbgAssertA(value == 4);
  ASSERT_EQ(recorder.alerts().size(), 1u);
  EXPECT_NE(recorder.alerts()[0].header.find("Assert(value == 4);\n"), std::string::npos);
  // With no message, the header ends in " is Debug?\n" followed by the empty message's newline: 10
  // + 2 = 12 characters.
  EXPECT_EQ(recorder.alerts()[0].header.substr(recorder.alerts()[0].header.size() - 12), " is Debug?\n\n");
}

TEST(DbgMessageBox, ShowsTextUnderCaptionAndReturnsMinusOne) {
  testenv::FixtureEnv env;
  AlertRecorder recorder;
  // Here the text is the header and the caption is the message; DbgMsgBoxAImp uses "info" as its
  // caption.
  EXPECT_EQ(ZxLib::DbgMessageBoxA(nullptr, "text", "caption", 0), -1);
  ZxLib::DbgMsgBoxAImp("%d files", 3);
  ASSERT_EQ(recorder.alerts().size(), 2u);
  EXPECT_EQ(recorder.alerts()[0].header, "text");
  EXPECT_EQ(recorder.alerts()[0].message, "caption");
  EXPECT_EQ(recorder.alerts()[1].header, "3 files");
  EXPECT_EQ(recorder.alerts()[1].message, "info");
}

TEST(DbgPrint, TraceLinesGoToTheLogNotToTheTerminal) {
  testenv::InOwnProcess([&] {
    testenv::FixtureEnv env;
    const std::string longPart(3000, 'z');
    ZXLOG_INFO("scan started");  // the engine's first line opens its log
    testing::internal::CaptureStdout();
    DbgPrintA("\n----%s history-----:\n", "Server");
    DbgPrintA("find plugin:%s\n", "Safari");
    DbgPrintA("no newline");
    const char* emptyFormat = "";
    // An empty format and a line of only whitespace are printed too; the search below checks only
    // the four lines with content.
    DbgPrintA(emptyFormat);
    DbgPrintA("  \n\n");
    DbgPrintA("%s|", longPart.c_str());
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    const std::string log = testenv::ReadFile(testenv::ProgramLogDir(env) + "/ZxBasicsUsing.log");
    // at carries forward, so the lines must appear in the log in this order; the 3000-character
    // line checks that long lines reach the log whole.
    size_t at = 0;
    for (const std::string& line : {std::string("----Server history-----:"), std::string("find plugin:Safari"),
                                    std::string("no newline"), longPart + "|"}) {
      at = log.find(line + "\n", at);
      EXPECT_NE(at, std::string::npos) << line.substr(0, 40) << " in:\n" << log;
    }
  });
}

TEST(DbgPrint, FinalPrintStillWritesToStandardOutput) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(ZxLib::DbgFinalPrintA("final"), 5);
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "final");
}

TEST(CDbgSimpleLog, WriteAppendAndClose) {
  testenv::TempDir tmp;
  const std::string path = tmp.path() + "/run.log";
  {
    ZxLib::CDbgSimpleLog log;
    log.LogA("dropped while closed");
    // Init accepts a doubled slash; the LogA call before Init wrote nothing.
    ASSERT_TRUE(log.Init(tmp.path() + "//run.log", false));
    log.LogA("%s=%d\n", "count", 2);
    log.Log("%s", "second ");
    log.WriteText("third\n");
    // Write takes a byte count, so "xyz" with 2 writes "xy"; a null pointer or a zero length adds
    // nothing.
    log.Write("xyz", 2);
    log.Write(nullptr, 5);
    log.Write("ignored", 0);
    EXPECT_EQ(testenv::ReadFile(path), "count=2\nsecond third\nxy") << "flushed after every write";
    log.Close();
    log.LogA("after close");
  }
  EXPECT_EQ(testenv::ReadFile(path), "count=2\nsecond third\nxy");

  ZxLib::CDbgSimpleLog appending;
  ASSERT_TRUE(appending.Init(path, true));
  appending.SetShowTime(true);
  appending.WriteText("more");
  const std::string before = "count=2\nsecond third\nxy";
  const std::string content = testenv::ReadFile(path);
  // 15 = the 11 characters of "[hh-mm-ss] " plus the 4 of "more".
  ASSERT_EQ(content.size(), before.size() + 15) << content;
  EXPECT_EQ(content.substr(0, before.size()), before);
  std::string stamp = content.substr(before.size());  // "[hh-mm-ss] more"
  // Positions 1, 2, 4, 5, 7 and 8 are the digits of "[hh-mm-ss]"; setting each to 9 lets one
  // comparison check the rest of the stamp.
  for (size_t digit : {1, 2, 4, 5, 7, 8}) {
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(stamp[digit]))) << stamp;
    stamp[digit] = '9';
  }
  EXPECT_EQ(stamp, "[99-99-99] more");

  ZxLib::CDbgSimpleLog truncating;
  // Init with false empties an existing file.
  ASSERT_TRUE(truncating.Init(path, false));
  EXPECT_EQ(testenv::ReadFile(path), "");

  ZxLib::CDbgSimpleLog failing;
  // Init returns false when the parent folder is missing.
  EXPECT_FALSE(failing.Init(tmp.path() + "/no/such/folder/x.log", true));
}

}  // namespace
