// The file-backed shared lists: reading, resolving and removing items, and
// what happens to lines the list does not understand.
#include <gtest/gtest.h>

#include <platform/SharedFileList.h>

#include <sys/stat.h>
#include <unistd.h>

#include "TestEnv.h"

namespace {

using platform::SharedFileList;
using platform::SharedFileListItem;

std::vector<std::string> Names(const platform::SharedFileListSnapshot& snap) {
  std::vector<std::string> names;
  for (const SharedFileListItem& item : snap.items) names.push_back(item.displayName);
  return names;
}

// The folder's entries as `ls -A` prints them, one per line, so hidden names count too: a leftover
// dot-named temporary file would show up in the comparison.
std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  std::string out = testenv::RunCommand("ls -A '" + folder + "'");
  size_t start = 0;
  // Each piece between `start` and the next newline is one name; `start` then moves just past that
  // newline.
  for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
    names.push_back(out.substr(start, end - start));
  return names;
}

// Each list type maps to a fixed file under `<home>/Library/Preferences`, whether the path comes
// from the free function or from a list built from type and home.
TEST(SharedFileListTest, EachListLivesInThePreferencesFolder) {
  struct Case {
    platform::SharedFileListType type;
    const char* file;
  } cases[] = {{platform::SharedFileListType::RecentServerItems, "com.brevox.recentservers.list"},
               {platform::SharedFileListType::RecentDocumentItems, "com.brevox.recentdocuments.list"},
               {platform::SharedFileListType::RecentApplicationItems, "com.brevox.recentapplications.list"}};
  for (const Case& c : cases) {
    EXPECT_EQ(platform::SharedFileListPath(c.type, "/Users/x"), std::string("/Users/x/Library/Preferences/") + c.file);
    EXPECT_EQ(SharedFileList(c.type, "/Users/x").Path(), std::string("/Users/x/Library/Preferences/") + c.file);
  }
}

// Neither the list nor its Library/Preferences folders exist yet: Snapshot reports error 0 and no
// items, and the first Add must bring the file into being.
TEST(SharedFileListTest, MissingListIsEmptyAndAddCreatesIt) {
  testenv::TempDir dir;
  SharedFileList list(dir.path() + "/Library/Preferences/test.list");
  platform::SharedFileListSnapshot snap = list.Snapshot();
  EXPECT_EQ(snap.error, 0);
  EXPECT_TRUE(snap.items.empty());
  // Names and targets with the characters the format escapes survive.
  const std::vector<SharedFileListItem> items = {
      {"Plain", "/Applications/Plain.app"},
      {"Tab\there", "/x/with\ttab"},
      {"Line\nbreak\r", "/x/back\\slash"},
      {"", ""},
      {"Ünïcode ✓", "/Applications/Ünïcode.app"},
  };
  // ASSERT stops at the first failed Add, since every later check counts on all five items being
  // there.
  for (const SharedFileListItem& item : items) ASSERT_EQ(list.Add(item), 0);
  snap = list.Snapshot();
  ASSERT_EQ(snap.items.size(), items.size());
  // The round trip keeps order and content, including the empty name and target, the escaped
  // control characters and the UTF-8 text.
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(snap.items[i].displayName, items[i].displayName) << i;
    EXPECT_EQ(snap.items[i].targetPath, items[i].targetPath) << i;
  }
  // Lines the list wrote itself never count as problems.
  EXPECT_TRUE(snap.problems.empty());
}

TEST(SharedFileListTest, MalformedLinesAreSkippedAndNamed) {
  testenv::TempDir dir;
  const std::string path = dir.path() + "/test.list";
  testenv::WriteFile(path,
                     "# comment\n"          // 1
                     "Good\t/a\n"           // 2
                     "no separator\n"       // 3
                     "two\ttabs\there\n"    // 4
                     "bad\\qescape\t/b\n"   // 5
                     "\n"                   // 6
                     "ends in\\\t/c\n"      // 7: an escaped TAB, so no separator
                     "Windows\t/d\r\n"      // 8
                     "Last\t/e");           // 9, no final line end
  platform::SharedFileListSnapshot snap = SharedFileList(path).Snapshot();
  EXPECT_EQ(Names(snap), (std::vector<std::string>{"Good", "Windows", "Last"}));
  EXPECT_EQ(snap.items[1].targetPath, "/d");
  ASSERT_EQ(snap.problems.size(), 4u) << ::testing::PrintToString(snap.problems);
  // `rfind(prefix, 0) == 0` is a starts-with test: each problem text begins with "line N: ".
  EXPECT_EQ(snap.problems[0].rfind("line 3: ", 0), 0u);
  EXPECT_EQ(snap.problems[1].rfind("line 4: ", 0), 0u);
  EXPECT_EQ(snap.problems[2].rfind("line 5: ", 0), 0u);
  EXPECT_EQ(snap.problems[3].rfind("line 7: ", 0), 0u);
}

// Resolve accepts only an absolute target that exists; a link counts when what it points to exists
// (good-link) and not when it dangles. On success it stores the target as given, the link path
// itself; on failure it leaves the output untouched, which the "unchanged" sentinel shows.
TEST(SharedFileListTest, ResolveNeedsAnExistingAbsoluteTarget) {
  testenv::TempDir dir;
  const std::string app = dir.path() + "/App.app";
  testenv::MakeDirs(app);
  ASSERT_EQ(symlink(app.c_str(), (dir.path() + "/good-link").c_str()), 0);
  ASSERT_EQ(symlink((dir.path() + "/gone").c_str(), (dir.path() + "/dead-link").c_str()), 0);
  struct Case {
    std::string target;
    bool resolves;
  } cases[] = {{app, true},
               {dir.path() + "/good-link", true},
               {dir.path() + "/dead-link", false},
               {dir.path() + "/missing.app", false},
               {"App.app", false},
               {"", false}};
  for (const Case& c : cases) {
    std::string target = "unchanged";
    EXPECT_EQ(SharedFileList::Resolve({"x", c.target}, &target), c.resolves) << c.target;
    EXPECT_EQ(target, c.resolves ? c.target : "unchanged") << c.target;
  }
}

TEST(SharedFileListTest, RemoveRewritesOnlyTheMatchingLines) {
  testenv::TempDir dir;
  const std::string path = dir.path() + "/test.list";
  // The comment and the broken line must survive each rewrite byte for byte, and "A" matches two
  // lines to tell firstOnly apart.
  const std::string original = "# keep me\nA\t/a\nB\t/b\nbroken line\nA\t/a2\nC\t/c\n";
  struct Case {
    bool firstOnly;
    std::string name;
    size_t removed;
    std::string after;
  } cases[] = {
      {true, "A", 1, "# keep me\nB\t/b\nbroken line\nA\t/a2\nC\t/c\n"},
      {false, "A", 2, "# keep me\nB\t/b\nbroken line\nC\t/c\n"},
      {true, "C", 1, "# keep me\nA\t/a\nB\t/b\nbroken line\nA\t/a2\n"},
      {false, "Z", 0, original},
  };
  for (const Case& c : cases) {
    // The file is rewritten and set to 0600 for every case, so each case starts from the same text
    // and from a mode the umask would not give.
    testenv::WriteFile(path, original);
    chmod(path.c_str(), 0600);
    // The sentinel 99 shows that Remove always stores its count, 0 included.
    size_t removed = 99;
    SharedFileList list(path);
    EXPECT_EQ(list.Remove([&](const SharedFileListItem& i) { return i.displayName == c.name; }, c.firstOnly, &removed),
              0);
    EXPECT_EQ(removed, c.removed) << c.name;
    EXPECT_EQ(testenv::ReadFile(path), c.after) << c.name;
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The rewrite must neither take a new file's default mode nor leave its temporary file in the
    // folder.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the list keeps its mode";
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"test.list"}) << "no temporary file left";
  }
}

// Rewritten by root (the task server), a user's list stays the user's and
// never gains a set-id bit.
TEST(SharedFileListTest, RewriteKeepsTheOwnerAndDropsSetIdBits) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to own a file as another user";
  testenv::TempDir dir;
  const std::string path = dir.path() + "/user.list";
  testenv::WriteFile(path, "A\t/missing\nB\t/b\n");
  // Uid and gid 65534 make the file another user's, so a root rewrite that created a fresh file
  // would show root as its owner.
  ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
  ASSERT_EQ(chmod(path.c_str(), 06755), 0);
  SharedFileList list(path);
  size_t removed = 0;
  EXPECT_EQ(list.Remove([](const SharedFileListItem& i) { return i.displayName == "A"; }, true, &removed), 0);
  EXPECT_EQ(removed, 1u);
  struct stat st;
  // lstat checks the path itself, so the owner and mode are those of the entry named by the path,
  // not of whatever a link there points to.
  ASSERT_EQ(lstat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(st.st_mode & 07777, 0755u);
  EXPECT_EQ(testenv::ReadFile(path), "B\t/b\n");
}

TEST(SharedFileListTest, UnreadableOrUnwritableListsReportErrorsAndStayUnchanged) {
  testenv::TempDir dir;
  const std::string folderList = dir.path() + "/folder.list";
  // A folder stands where the list file should be: both reading it and rewriting it must fail, and
  // Remove must accept a null count pointer.
  testenv::MakeDirs(folderList);
  SharedFileList notAFile(folderList);
  EXPECT_NE(notAFile.Snapshot().error, 0);
  EXPECT_NE(notAFile.Remove([](const SharedFileListItem&) { return true; }, false, nullptr), 0);

  const std::string big = dir.path() + "/big.list";
  // One byte over kSharedFileListMaxBytes is refused with EFBIG.
  testenv::WriteFile(big, std::string(platform::kSharedFileListMaxBytes + 1, 'x'));
  EXPECT_EQ(SharedFileList(big).Snapshot().error, EFBIG);

  const std::string lockedDir = dir.path() + "/locked";
  const std::string list = lockedDir + "/test.list";
  testenv::WriteFile(list, "A\t/a\n");
  int status = -1;
  // An immutable folder lets nothing be created, renamed or removed in it, so neither a rewrite
  // through a temporary file nor an Add can succeed. This needs root and a file system that
  // supports chattr; otherwise the test is skipped.
  testenv::RunCommand("chattr +i '" + lockedDir + "' 2>/dev/null", &status);
  if (status != 0) GTEST_SKIP() << "chattr not available on this file system";
  size_t removed = 99;
  const int err = SharedFileList(list).Remove([](const SharedFileListItem&) { return true; }, false, &removed);
  const int addErr = SharedFileList(list).Add({"B", "/b"});
  // The flag is cleared before any check, so the TempDir can still delete the folder.
  testenv::RunCommand("chattr -i '" + lockedDir + "'");
  EXPECT_NE(err, 0);
  EXPECT_NE(addErr, 0);
  // On failure the count is set to 0, not left at the 99 sentinel.
  EXPECT_EQ(removed, 0u);
  EXPECT_EQ(testenv::ReadFile(list), "A\t/a\n");
  EXPECT_EQ(FolderEntries(lockedDir), std::vector<std::string>{"test.list"});
}

}  // namespace
