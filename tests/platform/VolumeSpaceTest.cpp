// The disk figures the program shows: the machine's file system of a path,
// or a test's own figures in their place.
#include <gtest/gtest.h>

#include <platform/VolumeSpace.h>

#include <string>
#include <vector>

#include "TestEnv.h"

namespace {

// Ends a test's source whatever the test did.
struct VolumeSourceReset {
  ~VolumeSourceReset() { platform::SetVolumeSpaceSource(nullptr); }
};

TEST(VolumeSpaceTest, AnswersWhatStatvfsAnswersForTheMachinesFileSystems) {
  testenv::TempDir dir;
  struct statvfs direct {};
  ASSERT_EQ(::statvfs(dir.path().c_str(), &direct), 0);
  struct statvfs figures {};
  ASSERT_TRUE(platform::QueryVolumeSpace(dir.path(), &figures));
  // The free counts move with whatever else writes to the disk; the file
  // system and its size do not.
  EXPECT_EQ(figures.f_fsid, direct.f_fsid);
  EXPECT_EQ(figures.f_frsize, direct.f_frsize);
  EXPECT_EQ(figures.f_blocks, direct.f_blocks);

  struct statvfs untouched {};
  untouched.f_blocks = 7;
  EXPECT_FALSE(platform::QueryVolumeSpace(dir.path() + "/no/such/folder", &untouched));
  EXPECT_EQ(untouched.f_blocks, 7u) << "a failed query leaves the figures as they were";
  EXPECT_FALSE(platform::QueryVolumeSpace(dir.path(), nullptr));
}

TEST(VolumeSpaceTest, ATestsSourceAnswersForEveryPathUntilItIsTakenAway) {
  VolumeSourceReset reset;
  testenv::TempDir dir;
  std::vector<std::string> asked;
  platform::SetVolumeSpaceSource([&asked](const std::string& path, struct statvfs* out) {
    asked.push_back(path);
    if (path == "/refused") return false;
    out->f_frsize = 4096;
    out->f_blocks = 62500000;
    out->f_bfree = 41000000;
    out->f_bavail = 37875000;
    return true;
  });
  struct statvfs figures {};
  ASSERT_TRUE(platform::QueryVolumeSpace(dir.path() + "/no/such/folder", &figures));
  EXPECT_EQ(figures.f_frsize, 4096u);
  EXPECT_EQ(figures.f_blocks, 62500000u);
  EXPECT_EQ(figures.f_bfree, 41000000u);
  EXPECT_EQ(figures.f_bavail, 37875000u);
  struct statvfs untouched {};
  untouched.f_blocks = 7;
  EXPECT_FALSE(platform::QueryVolumeSpace("/refused", &untouched));
  EXPECT_EQ(untouched.f_blocks, 7u);
  EXPECT_EQ(asked, (std::vector<std::string>{dir.path() + "/no/such/folder", "/refused"}));

  platform::SetVolumeSpaceSource(nullptr);
  EXPECT_FALSE(platform::QueryVolumeSpace(dir.path() + "/no/such/folder", &figures))
      << "the machine's file systems answer again";
  ASSERT_TRUE(platform::QueryVolumeSpace(dir.path(), &figures));
  struct statvfs direct {};
  ASSERT_EQ(::statvfs(dir.path().c_str(), &direct), 0);
  EXPECT_EQ(figures.f_blocks, direct.f_blocks);
  EXPECT_EQ(asked.size(), 2u);
}

}  // namespace
