// A program's store (a repository, a backup repository, a checkout) is the
// program's: two copies of one, or one whose files repeat each other, hold
// equal files that are no copies to choose between, and deleting one of
// them breaks the store. Each store here is made by Debian's own program as
// its manual says, by a throw-away user in their own Documents folder, and
// searched and cleaned as that user, the way the page does it: every copy
// of every group deleted. Afterwards the program's own check passes, while
// the user's own pair of notes beside the stores is grouped and cleaned.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include <platform/FileSystemIdentity.h>

#include "FilesFixture.h"
#include "OtherUser.h"
#include "TestEnv.h"
#include "scan/DupAsideRecord.h"
#include "scan/DuplicateFile.h"

namespace {

using namespace files_test;

// One store: the programs that make and check it (Debian's packages), the
// shell text that makes it in the chosen folder (its first argument, $0;
// $HOME/import holds a small tree to put in it), and the shell text whose
// success proves it whole. Both run as the store's owner, in the chosen
// folder. `broken` is a text the check prints only when the store lost a
// file though it exits 0 (fossil status lists a missing file and succeeds).
struct StoreCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> programs;  // program, its Debian package
  std::string make;
  std::string check;
  const char* broken;
};

// A small tree with equal files in it, as people keep: the same licence in
// two folders.
const char kImport[] =
    "mkdir -p \"$HOME/import/sub/deeper\" && printf 'chapter one\\n' > \"$HOME/import/a.txt\" && "
    "printf 'MIT licence\\n' > \"$HOME/import/LICENSE\" && printf 'MIT licence\\n' > \"$HOME/import/sub/LICENSE\" && "
    "printf 'chapter two\\n' > \"$HOME/import/sub/deeper/b.txt\" && ";

const StoreCase kStores[] = {
    {"SubversionRepositoryAndItsHotcopy",
     {{"svnadmin", "subversion"}, {"svn", "subversion"}},
     // svnadmin create, commits through a working copy, then svnadmin
     // hotcopy: db/current and db/min-unpacked-rev equal db/txn-current,
     // locks/db.lock equals locks/db-logs.lock, and the hotcopy equals it.
     "svnadmin create repo && svn -q mkdir -m layout \"file://$0/repo/trunk\" && "
     "svn -q checkout \"file://$0/repo/trunk\" \"$HOME/work\" && cp -r \"$HOME/import/.\" \"$HOME/work\" && "
     "cd \"$HOME/work\" && svn -q add --force . && svn -q commit -m one && cd \"$0\" && "
     "svnadmin hotcopy repo repo-backup",
     "svnadmin verify -q repo && svnadmin verify -q repo-backup && "
     "svn -q mkdir -m more \"file://$0/repo/trunk/more-$$\" && "
     "svn -q mkdir -m more \"file://$0/repo-backup/trunk/more-$$\"",
     nullptr},
    {"CvsWorkingCopyAndRepository",
     {{"cvs", "cvs"}},
     // cvs init, import and checkout: every folder of the working copy holds
     // CVS/Root, all equal; the repository is kept with a backup copy.
     "cvs -Q -d \"$0/cvsroot\" init && cd \"$HOME/import\" && "
     "cvs -Q -d \"$0/cvsroot\" import -m first thesis vendor start && cd \"$0\" && "
     "cvs -Q -d \"$0/cvsroot\" checkout thesis && cp -a cvsroot cvsroot-backup",
     "cd thesis && cvs -q update && cd sub/deeper && cvs -q update && cd \"$0\" && "
     "for repo in cvsroot cvsroot-backup; do cvs -Q -d \"$0/$repo\" checkout -d \"$HOME/out-$repo\" thesis && "
     "diff -r -x CVS \"$HOME/import\" \"$HOME/out-$repo\" || exit 1; done",
     nullptr},
    {"ResticRepositoryAndItsCopy",
     {{"restic", "restic"}},
     // restic init and backup with a password file, then cp -a of the
     // repository, as people copy it to another place.
     "printf 'correct horse\\n' > \"$HOME/.restic-password\" && "
     "restic -q init --repo \"$0/restic\" --password-file \"$HOME/.restic-password\" && "
     "restic -q backup --repo \"$0/restic\" --password-file \"$HOME/.restic-password\" \"$HOME/import\" && "
     "cp -a restic restic-copy",
     "for repo in restic restic-copy; do "
     "restic -q check --repo \"$0/$repo\" --password-file \"$HOME/.restic-password\" || exit 1; done",
     nullptr},
    {"BorgRepositoryAndItsCopy",
     {{"borg", "borgbackup"}},
     "borg init --encryption=none \"$0/borg\" && borg create \"$0/borg::first\" \"$HOME/import\" && cp -a borg borg-copy",
     "for repo in borg borg-copy; do BORG_RELOCATED_REPO_ACCESS_IS_OK=yes borg check \"$0/$repo\" || exit 1; done",
     nullptr},
    {"FossilCheckoutAndAPlainCopyOfItsFiles",
     {{"fossil", "fossil"}},
     // fossil init, open, add and commit; the checkout's files copied
     // plainly elsewhere too, accessed long ago, so that they would stay
     // and the checkout's be the copies that go.
     "fossil init -A tester proj.fossil >/dev/null && mkdir proj && cd proj && "
     "fossil open ../proj.fossil >/dev/null && cp -r \"$HOME/import/.\" . && fossil add . >/dev/null && "
     "fossil commit -m first --user tester --no-warnings >/dev/null && cd \"$0\" && "
     "mkdir -p plain/sub && cp proj/a.txt proj/LICENSE plain && cp proj/sub/deeper/b.txt plain/sub && "
     "find plain -type f -exec touch -d 2001-01-01 {} +",
     "cd proj && fossil status",
     "MISSING"},
};

void PrintTo(const StoreCase& store, std::ostream* out) { *out << store.name; }

class DupStoresTest : public ::testing::TestWithParam<StoreCase> {
 protected:
  // Runs a shell text as the owner in the chosen folder; its status and
  // what it printed.
  testenv::OtherUser::Ran RunAsOwner(const std::string& text) {
    return m_owner.Run({"/bin/sh", "-c", "exec 2>&1 && mkdir -p \"$0\" && cd \"$0\" && " + text, m_folder},
                       {"PATH=/usr/bin:/bin", "HOME=" + m_owner.home(), "USER=" + m_owner.name(),
                        "LOGNAME=" + m_owner.name(), "LC_ALL=C.UTF-8"});
  }

  testenv::FixtureEnv m_env;
  testenv::OtherUser m_owner;
  std::string m_folder;
};

TEST_P(DupStoresTest, AStoreIsPassedOverWholeWhileTheUsersOwnCopiesBesideItGo) {
  const StoreCase& store = GetParam();
  if (!testenv::OtherUser::Available()) GTEST_SKIP() << "needs root and useradd for the store's owner";
  for (const auto& [program, package] : store.programs)
    if (::access((std::string("/usr/bin/") + program).c_str(), X_OK) != 0)
      GTEST_SKIP() << program << " is not installed (Debian's " << package << ")";
  // The owner's home is the fixture's home, reached by them.
  for (const std::string& folder : {m_env.root(), m_env.root() + "/home"})
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0) << folder;
  ASSERT_TRUE(m_owner.Create("bxstore", m_env.home()));
  m_folder = m_env.home() + "/Documents";
  testenv::OtherUser::Ran ran = RunAsOwner(kImport + std::string(
      "printf 'my notes\\n' > notes.txt && cp notes.txt notes-copy.txt && ") + store.make);
  ASSERT_EQ(ran.status, 0) << ran.out;
  ran = RunAsOwner(store.check);
  ASSERT_EQ(ran.status, 0) << "the store is whole before the scan: " << ran.out;

  // The owner's own program records each copy it moves aside in its own
  // state folder. This process is root acting with the owner's file-system
  // identity, whose state folder is root's in the fixture: its records
  // folder is made the owner's.
  const std::string records = CDupAsideRecord::Folder();
  testenv::MakeDirs(records);
  ASSERT_EQ(::chown(records.c_str(), m_owner.uid(), m_owner.gid()), 0) << records;
  ASSERT_EQ(::chmod(records.c_str(), 0700), 0) << records;
  {
    // Searched and cleaned as the owner, as their own program does.
    const platform::ScopedFileSystemIds owner(true, m_owner.uid(), m_owner.gid());
    ASSERT_TRUE(owner.Active());
    HookedCallback cb;
    CDuplicateFile scanner;
    scanner.SetScanFirstType(FIRST_SCAN_DUPLICATES);
    scanner.SetCallback(&cb);
    scanner.Scan(false, m_folder);
    const std::vector<ReportedGroup> groups = GroupsOf(cb);
    EXPECT_EQ(PathSets(groups), (GroupSet{{m_folder + "/notes.txt", m_folder + "/notes-copy.txt"}}));
    // Every copy of every group, as the page ticks them.
    for (const auto& [path, result] : DeleteEveryCopy(groups)) EXPECT_EQ(result, 0) << path;
  }
  EXPECT_NE(testenv::Exists(m_folder + "/notes.txt"), testenv::Exists(m_folder + "/notes-copy.txt"))
      << "one of the user's own copies went, the other stays";
  ran = RunAsOwner(store.check);
  EXPECT_EQ(ran.status, 0) << ran.out;
  if (store.broken) {
    EXPECT_EQ(ran.out.find(store.broken), std::string::npos) << ran.out;
  }
}

INSTANTIATE_TEST_SUITE_P(Stores, DupStoresTest, ::testing::ValuesIn(kStores),
                         [](const ::testing::TestParamInfo<StoreCase>& info) { return info.param.name; });

}  // namespace
