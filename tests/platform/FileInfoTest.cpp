// Birth times decide which application bundles the engine reports as old;
// the hidden flag decides which entries a listing shows.
#include <gtest/gtest.h>

#include <platform/FileInfo.h>

#include <TestEnv.h>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(BirthTimeTest, IsTheCreationTimeOrTheModificationTimeFallback) {
  testenv::TempDir tmp;
  const std::string file = tmp.path() + "/made-now";
  const int64_t before = time(nullptr);
  testenv::WriteFile(file, "x");
  // An old modification time tells the two answers apart: a file system with
  // birth times reports now, one without reports this date.
  const int64_t oldMtime = 1000000000;  // 2001-09-09
  struct timespec times[2] = {{oldMtime, 0}, {oldMtime, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  const int64_t after = time(nullptr);

  int64_t born = -1;
  ASSERT_TRUE(platform::BirthTime(file, &born));
  if (born != oldMtime) {
    // File time stamps come from a coarse clock that may lag time() a little.
    EXPECT_GE(born, before - 2);
    EXPECT_LE(born, after + 2);
  }

  // Links are followed: the link's own creation does not count.
  const std::string link = tmp.path() + "/link";
  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
  int64_t viaLink = -1;
  ASSERT_TRUE(platform::BirthTime(link, &viaLink));
  EXPECT_EQ(viaLink, born);
}

TEST(BirthTimeTest, UnreadablePathsAreFailuresThatLeaveTheOutputAlone) {
  testenv::TempDir tmp;
  const std::string dangling = tmp.path() + "/dangling";
  ASSERT_EQ(symlink((tmp.path() + "/nothing").c_str(), dangling.c_str()), 0);
  for (const std::string& path : {tmp.path() + "/missing", dangling, std::string()}) {
    int64_t seconds = 42;
    EXPECT_FALSE(platform::BirthTime(path, &seconds)) << path;
    EXPECT_EQ(seconds, 42) << path;
  }
  EXPECT_FALSE(platform::BirthTime(tmp.path(), nullptr));
}

TEST(HiddenNameTest, OnlyTheLastComponentsLeadingDotCounts) {
  const struct {
    const char* name;
    bool hidden;
  } cases[] = {
      {".DS_Store", true},         {"Documents", false},         {"/Users/x/.Trash", true},
      {"/Users/.x/Trash", false},  {"/Users/x/.cache/", true},   {"archive.tar.gz", false},
      {".", false},                {"..", false},                {"/a/..", false},
      {"...", true},               {"", false},                  {"/", false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::IsHiddenName(c.name), c.hidden) << '"' << c.name << '"';
}

}  // namespace
