// The Finder stand-in: listing, moving and copying with Finder's reply
// texts, refusals with Finder's error numbers, and the no-replace move.
#include <gtest/gtest.h>

#include <platform/FinderScript.h>

#include <cerrno>

#include "ScopedMount.h"
#include "TestEnv.h"

namespace {

using platform::FinderCommand;
using platform::RunFinderScript;

// A reference names each path component from the innermost outward, joined by " of " and ending in
// "startup disk". A folder is named "folder" and a file "document file"; a trailing slash adds no
// empty component, and "/" alone is just "startup disk".
TEST(FinderScriptTest, ItemReferences) {
  struct Case {
    const char* path;
    bool folder;
    const char* reference;
  } cases[] = {
      {"/Users/x/Library/Application Support/MobileSync/Backup", true,
       "folder Backup of folder MobileSync of folder Application Support of folder Library of folder x of folder "
       "Users of startup disk"},
      {"/Users/x/notes.txt", false, "document file notes.txt of folder x of folder Users of startup disk"},
      {"/Applications/", true, "folder Applications of startup disk"},
      {"/", true, "startup disk"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::FinderItemReference(c.path, c.folder), c.reference) << c.path;
}

TEST(FinderScriptTest, ListsVisibleItemsSortedByName) {
  testenv::TempDir dir;
  const std::string folder = dir.path() + "/Backup";
  testenv::MakeDirs(folder + "/bbb");
  testenv::MakeDirs(folder + "/aaa");
  testenv::WriteFile(folder + "/c.txt", "x");
  testenv::WriteFile(folder + "/.hidden", "x");
  // Dot-names are left out, items are sorted by name, references are joined with ", " and a
  // newline ends the line. The trailing slash on the argument still gives the parent reference
  // built without one.
  platform::FinderScriptResult r = RunFinderScript(FinderCommand::ListItems, {folder + "/"});
  ASSERT_TRUE(r.started);
  const std::string parent = " of " + platform::FinderItemReference(folder, true);
  EXPECT_EQ(r.output, "folder aaa" + parent + ", folder bbb" + parent + ", document file c.txt" + parent + "\n");
  EXPECT_EQ(r.errorOutput, "");

  testenv::MakeDirs(dir.path() + "/empty");
  // An empty folder prints only the newline. A missing folder prints nothing on standard output
  // and puts (-1728) in errorOutput.
  EXPECT_EQ(RunFinderScript(FinderCommand::ListItems, {dir.path() + "/empty"}).output, "\n");
  r = RunFinderScript(FinderCommand::ListItems, {dir.path() + "/missing"});
  EXPECT_EQ(r.output, "");
  EXPECT_NE(r.errorOutput.find("(-1728)"), std::string::npos) << r.errorOutput;
}

TEST(FinderScriptTest, MoveAndCopyAnswerWithTheNewReference) {
  testenv::TempDir dir;
  const std::string src = dir.path() + "/Sync/Backup";
  const std::string dest = dir.path() + "/Bak";
  testenv::WriteFile(src + "/dev1/file", "one");
  testenv::MakeDirs(dest);

  // Copy answers with the reference of the item's new place inside dest and leaves the source in
  // place; the file's contents are checked on both sides.
  platform::FinderScriptResult copy = RunFinderScript(FinderCommand::Copy, {src + "/dev1", dest});
  EXPECT_EQ(copy.output, platform::FinderItemReference(dest + "/dev1", true) + "\n");
  EXPECT_EQ(testenv::ReadFile(dest + "/dev1/file"), "one");
  EXPECT_EQ(testenv::ReadFile(src + "/dev1/file"), "one");

  // dest already holds dev1, so the move is refused with (-15267) and the source stays; a second
  // copy is refused the same way.
  platform::FinderScriptResult clash = RunFinderScript(FinderCommand::Move, {src + "/dev1", dest});
  EXPECT_EQ(clash.output, "");
  EXPECT_NE(clash.errorOutput.find("(-15267)"), std::string::npos) << clash.errorOutput;
  EXPECT_TRUE(testenv::Exists(src + "/dev1/file"));
  EXPECT_NE(RunFinderScript(FinderCommand::Copy, {src + "/dev1", dest}).errorOutput.find("(-15267)"),
            std::string::npos);

  // Moving the whole Backup folder into dest answers with its new reference, removes the source
  // and carries the nested file along.
  platform::FinderScriptResult move = RunFinderScript(FinderCommand::Move, {src, dest});
  EXPECT_EQ(move.output, platform::FinderItemReference(dest + "/Backup", true) + "\n");
  EXPECT_FALSE(testenv::Exists(src));
  EXPECT_EQ(testenv::ReadFile(dest + "/Backup/dev1/file"), "one");

  // A source that no longer exists and a destination folder that does not exist both give (-1728).
  EXPECT_NE(RunFinderScript(FinderCommand::Move, {src, dest}).errorOutput.find("(-1728)"), std::string::npos);
  EXPECT_NE(RunFinderScript(FinderCommand::Move, {dest + "/Backup", dir.path() + "/nowhere"}).errorOutput.find(
                "(-1728)"),
            std::string::npos);
  // Move with a single argument is never run: started is false, with no error number at all.
  EXPECT_FALSE(RunFinderScript(FinderCommand::Move, {dest}).started);
}

TEST(FinderScriptTest, RefusedAppleEventsChangeNothing) {
  testenv::TempDir dir;
  testenv::WriteFile(dir.path() + "/a/file", "x");
  testenv::MakeDirs(dir.path() + "/b");
  // Consent is process-wide state. Both commands run while it is off and their results are kept;
  // the reset must report failure and leave consent off. Consent is switched back on before the
  // remaining checks, so later tests are not refused.
  platform::SetFinderAppleEventsAllowed(false);
  platform::FinderScriptResult list = RunFinderScript(FinderCommand::ListItems, {dir.path()});
  platform::FinderScriptResult move = RunFinderScript(FinderCommand::Move, {dir.path() + "/a", dir.path() + "/b"});
  EXPECT_FALSE(platform::ResetAppleEventsConsent());
  EXPECT_FALSE(platform::FinderAppleEventsAllowed()) << "the reset stand-in changes no consent";
  platform::SetFinderAppleEventsAllowed(true);
  // Both refused commands carry (-1743), and the files show that the move did nothing.
  EXPECT_NE(list.errorOutput.find("(-1743)"), std::string::npos);
  EXPECT_NE(move.errorOutput.find("(-1743)"), std::string::npos);
  EXPECT_TRUE(testenv::Exists(dir.path() + "/a/file"));
  EXPECT_FALSE(testenv::Exists(dir.path() + "/b/a"));
}

// MoveItemNoReplace returns an errno value, with 0 for success. An existing target, even an empty
// folder, gives EEXIST and keeps its contents; a new name succeeds; a missing source gives ENOENT.
TEST(FinderScriptTest, MoveNeverReplaces) {
  testenv::TempDir dir;
  testenv::WriteFile(dir.path() + "/from/file", "new");
  testenv::MakeDirs(dir.path() + "/empty-target");
  testenv::WriteFile(dir.path() + "/file-target", "old");
  EXPECT_EQ(platform::MoveItemNoReplace(dir.path() + "/from", dir.path() + "/empty-target"), EEXIST);
  EXPECT_EQ(platform::MoveItemNoReplace(dir.path() + "/from/file", dir.path() + "/file-target"), EEXIST);
  EXPECT_EQ(testenv::ReadFile(dir.path() + "/file-target"), "old");
  EXPECT_EQ(platform::MoveItemNoReplace(dir.path() + "/from", dir.path() + "/to"), 0);
  EXPECT_EQ(testenv::ReadFile(dir.path() + "/to/file"), "new");
  EXPECT_EQ(platform::MoveItemNoReplace(dir.path() + "/missing", dir.path() + "/x"), ENOENT);
}

// A move to another file system copies and then removes; a folder holding
// another mount would have that mount emptied, so it is not moved at all. A
// folder without one still moves whole.
TEST(FinderScriptTest, AMoveAcrossFileSystemsNeverEmptiesAMountInside) {
  testenv::TempDir dir;
  testenv::MakeDirs(dir.path() + "/other");
  testmount::ScopedMount other = testmount::ScopedMount::Tmpfs(dir.path() + "/other");
  // Mounting may need privileges that a test run lacks, so if the first mount fails the test is
  // skipped rather than failed; the inner mount is then asserted.
  if (!other.ok()) GTEST_SKIP() << other.error();
  testenv::WriteFile(dir.path() + "/from/own.txt", "own");
  testenv::MakeDirs(dir.path() + "/from/inner");
  testmount::ScopedMount inner = testmount::ScopedMount::Tmpfs(dir.path() + "/from/inner");
  ASSERT_TRUE(inner.ok()) << inner.error();
  testenv::WriteFile(dir.path() + "/from/inner/mounted.txt", "mounted");

  // other is a separate tmpfs, so this move crosses file systems. Because from holds the inner
  // mount, the call returns EXDEV, the mounted file and the folder's own file stay, and nothing
  // appears at the target.
  EXPECT_EQ(platform::MoveItemNoReplace(dir.path() + "/from", dir.path() + "/other/to"), EXDEV);
  EXPECT_EQ(testenv::ReadFile(dir.path() + "/from/inner/mounted.txt"), "mounted");
  EXPECT_EQ(testenv::ReadFile(dir.path() + "/from/own.txt"), "own");
  EXPECT_FALSE(testenv::Exists(dir.path() + "/other/to"));

  // A folder with no mount inside crosses the same boundary, arrives whole at the target and is
  // gone from its old place.
  testenv::WriteFile(dir.path() + "/plain/a.txt", "a");
  EXPECT_EQ(platform::MoveItemNoReplace(dir.path() + "/plain", dir.path() + "/other/plain"), 0);
  EXPECT_EQ(testenv::ReadFile(dir.path() + "/other/plain/a.txt"), "a");
  EXPECT_FALSE(testenv::Exists(dir.path() + "/plain"));
}

}  // namespace
