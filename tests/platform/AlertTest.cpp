// The alert must never block a scan thread or the root server, and tests must
// be able to see it.
#include <gtest/gtest.h>

#include <platform/Alert.h>
#include <platform/ErrorOutput.h>

#include <string>
#include <vector>

TEST(AlertTest, ReturnsAtOnceAndCallsHook) {
  std::vector<std::pair<std::string, std::string>> seen;
  platform::SetAlertHook([&](const std::string& h, const std::string& m) { seen.emplace_back(h, m); });
  testing::internal::CaptureStderr();
  platform::ShowAlert("Assert(x);", "AssertError!");
  std::string err = testing::internal::GetCapturedStderr();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, "Assert(x);");
  EXPECT_EQ(seen[0].second, "AssertError!");
  EXPECT_NE(err.find("AssertError!"), std::string::npos);

  platform::SetAlertHook({});
  testing::internal::CaptureStderr();
  platform::ShowAlert("again", "caption");
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(seen.size(), 1u) << "removed hook is not called";
}

// A program that bounds its error output (the task server) puts a writer in
// place: each alert reaches it as one report, header and message together,
// and nothing goes to standard error; OneLine makes one line of it.
TEST(AlertTest, AWriterInPlaceTakesEachAlertAsOneReport) {
  std::vector<std::string> reports;
  const platform::ErrorOutputWriter before =
      platform::SetErrorOutputWriter([&](const std::string& text) { reports.push_back(text); });
  testing::internal::CaptureStderr();
  platform::ShowAlert("Assert(false);\n (in function CreateScanner,at line 30)\n is Debug?\nnot implement!\n",
                      "AssertError!");
  const std::string err = testing::internal::GetCapturedStderr();
  platform::SetErrorOutputWriter(before);
  EXPECT_EQ(err, "");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(platform::OneLine(reports[0]),
            "[alert] Assert(false); | (in function CreateScanner,at line 30) | is Debug? | not implement! | "
            "AssertError!");
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {"one line", "one line"}, {"a\n\nb\n", "a | b"}, {"  padded  \n\tnext\r\n", "padded | next"}, {"\n\n", ""}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::OneLine(c.text), c.line) << c.text;
}
