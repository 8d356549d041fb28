// The alert must never block a scan thread or the root server, and tests must
// be able to see it.
#include <gtest/gtest.h>

#include <platform/Alert.h>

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
