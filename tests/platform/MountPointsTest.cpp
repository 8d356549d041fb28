// The mount-root test every recursive delete, size count and junk or
// duplicate walk makes: a bind mount of the very same file system must be
// seen as well as a tmpfs, and a link to a mount root is not one.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <platform/MountPoints.h>
#include <platform/PosixHandles.h>

#include "ScopedMount.h"
#include "TestEnv.h"

namespace {

TEST(MountPointsTest, BindAndTmpfsRootsAreMountRootsAndNothingElseIs) {
  testenv::TempDir dir;
  const std::string d = dir.path();
  testenv::WriteFile(d + "/Source/inner/keep.txt", "keep");
  testenv::MakeDirs(d + "/Tree/bound");
  testenv::MakeDirs(d + "/Tree/ram");
  testenv::MakeDirs(d + "/Tree/plain");
  testenv::WriteFile(d + "/Tree/file.txt", "f");
  auto bind = testmount::ScopedMount::Bind(d + "/Source", d + "/Tree/bound");
  if (!bind.ok()) GTEST_SKIP() << bind.error();
  auto ram = testmount::ScopedMount::Tmpfs(d + "/Tree/ram");
  ASSERT_TRUE(ram.ok()) << ram.error();
  testenv::MakeDirs(d + "/Tree/ram/sub");
  ASSERT_EQ(symlink((d + "/Tree/bound").c_str(), (d + "/Tree/link-to-bound").c_str()), 0);

  struct Case {
    const char* rel;  // below Tree
    bool mountRoot;
  } cases[] = {
      {"bound", true},         {"ram", true},   {"plain", false},         {"file.txt", false},
      {"link-to-bound", false}, {"missing", false}, {"bound/inner", false}, {"ram/sub", false},
  };
  UniqueFd tree(::open((d + "/Tree").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(tree.valid());
  for (const Case& c : cases) {
    EXPECT_EQ(platform::IsMountRootAt(tree.get(), c.rel), c.mountRoot) << "below an open folder: " << c.rel;
    const std::string path = d + "/Tree/" + c.rel;
    EXPECT_EQ(platform::IsMountRootAt(AT_FDCWD, path.c_str()), c.mountRoot) << "by path: " << c.rel;
  }
  // The folder a name lies in counts, not the process's working folder.
  UniqueFd bound(::open((d + "/Tree/bound").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(bound.valid());
  EXPECT_FALSE(platform::IsMountRootAt(bound.get(), "inner"));
  EXPECT_FALSE(platform::IsMountRootAt(tree.get(), ""));
}

}  // namespace
