// What a root process may rely on: files and folders only root (or the
// process's own user) can have written or can replace.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <platform/TrustedPath.h>

#include <TestEnv.h>

namespace {

TEST(TrustedPathTest, OwnersModesAndLinks) {
  testenv::TempDir dir;
  const std::string d = dir.path();
  testenv::WriteFile(d + "/safe/file", "x");
  testenv::WriteFile(d + "/open/file", "x");
  testenv::WriteFile(d + "/sticky/file", "x");
  chmod((d + "/safe").c_str(), 0755);
  chmod((d + "/safe/file").c_str(), 0644);
  chmod((d + "/open").c_str(), 0777);
  chmod((d + "/sticky").c_str(), 01777);
  chmod((d + "/sticky/file").c_str(), 0644);
  testenv::WriteFile(d + "/safe/group-writable", "x");
  chmod((d + "/safe/group-writable").c_str(), 0664);
  ASSERT_EQ(symlink((d + "/safe").c_str(), (d + "/safe-link").c_str()), 0);
  ASSERT_EQ(symlink((d + "/safe").c_str(), (d + "/open/link").c_str()), 0);
  struct Case {
    std::string path;
    bool trusted;     // CheckTrustedPath
    bool realTrusted; // TrustedRealPath
  } cases[] = {
      {d + "/safe/file", true, true},
      {d + "/sticky/file", true, true},        // nobody else can replace it in a sticky folder
      {d + "/open/file", false, false},        // anyone may swap it
      {d + "/safe/group-writable", false, false},
      {d + "/safe-link/file", false, true},    // a link in a safe folder, to a safe folder
      {d + "/open/link/file", false, false},   // a link anyone could redirect
      {d + "/missing", false, false},
      {"relative/file", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::CheckTrustedPath(c.path).empty(), c.trusted) << c.path << ": " << platform::CheckTrustedPath(c.path);
    EXPECT_EQ(!platform::TrustedRealPath(c.path).empty(), c.realTrusted) << c.path;
  }
  EXPECT_EQ(platform::TrustedRealPath(d + "/safe-link/file"), d + "/safe/file");
  if (geteuid() == 0) {
    ASSERT_EQ(chown((d + "/safe/file").c_str(), 65534, 65534), 0);
    EXPECT_NE(platform::CheckTrustedPath(d + "/safe/file").find("another user"), std::string::npos);
  }
}

}  // namespace
