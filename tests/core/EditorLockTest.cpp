// A swap file of Vim's in a folder every user may write (/tmp, /var/tmp) is
// input another user writes: what it says only ever keeps the document it
// names, while the process it names lives; it is read without following a
// link, without blocking on a FIFO, and no further than its first block,
// and a file that cannot be read or names no document keeps nothing of
// that name; a folder filled with such names hides none. A swap file named by the document's full path is Vim's by its
// name: one that cannot be understood keeps the document, as one beside it
// does.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "EditingVim.h"
#include "TestEnv.h"
#include "util/EditorLock.h"

namespace {

using testenv::EndedProcessId;
using testenv::ThisHost;

// Vim's first block of a swap file: its id and version, the process (4
// bytes, lowest first), the user, the host and the document's path (without
// its ending zero when it fills its 890 bytes).
std::string Block0(long pid, const std::string& host, const std::string& document) {
  std::string block(1024, '\0');
  std::memcpy(&block[0], "b0VIM 9.0", 9);
  for (int i = 0; i < 4; ++i) block[24 + i] = static_cast<char>((pid >> (8 * i)) & 0xff);
  std::memcpy(&block[28], "alex", 4);
  std::memcpy(&block[68], host.data(), std::min<size_t>(host.size(), 39));
  std::memcpy(&block[108], document.data(), std::min<size_t>(document.size(), 890));
  return block;
}

TEST(EditorLockTest, ASwapFileElsewhereKeepsOnlyWhatItNamesWhileItsProcessLives) {
  testenv::FixtureEnv env;
  const std::string home = env.home(), tmp = env.sysroot() + "/tmp";
  const std::string document = home + "/Downloads/report.txt";
  testenv::WriteFile(document, "the report\n");
  const std::string byName = tmp + "/report.txt.swp";
  const std::string byPath = home + "/.vim/swap/" + [&] {
    std::string name = document;
    for (char& c : name)
      if (c == '/') c = '%';
    return name + ".swp";
  }();
  const long live = static_cast<long>(::getpid());
  struct Case {
    const char* what;
    std::function<void()> write;
    bool holds;
  } cases[] = {
      {"named by its name, naming it, its process running",
       [&] { testenv::WriteFile(byName, Block0(live, ThisHost(), document)); }, true},
      {"naming it in its owner's home (~USER/...)",
       [&] { testenv::WriteFile(byName, Block0(live, ThisHost(), "~" + testenv::CurrentUserName() + "/Downloads/report.txt")); },
       true},
      {"written on another host", [&] { testenv::WriteFile(byName, Block0(4242, "laptop.example.org", document)); },
       true},
      {"naming another document of that name",
       [&] { testenv::WriteFile(byName, Block0(live, ThisHost(), home + "/Documents/report.txt")); }, false},
      {"naming an account no one has",
       [&] { testenv::WriteFile(byName, Block0(live, ThisHost(), "~nosuchaccount9/Downloads/report.txt")); }, false},
      {"its process has ended", [&] { testenv::WriteFile(byName, Block0(EndedProcessId(), ThisHost(), document)); },
       false},
      {"a path that fills its block without an end",
       [&] { testenv::WriteFile(byName, Block0(live, ThisHost(), document + std::string(900, 'x'))); }, false},
      {"cut short before the path", [&] { testenv::WriteFile(byName, Block0(live, ThisHost(), document).substr(0, 100)); },
       false},
      {"no swap file: other bytes", [&] { testenv::WriteFile(byName, std::string(2048, 'z')); }, false},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(byName.c_str(), 0600), 0); }, false},
      {"a link to a swap file that names it",
       [&] {
         testenv::WriteFile(tmp + "/elsewhere", Block0(live, ThisHost(), document));
         ASSERT_EQ(::symlink((tmp + "/elsewhere").c_str(), byName.c_str()), 0);
       },
       false},
      {"named by its full path, its process running",
       [&] { testenv::WriteFile(byPath, Block0(live, ThisHost(), document)); }, true},
      {"named by its full path, its process ended",
       [&] { testenv::WriteFile(byPath, Block0(EndedProcessId(), ThisHost(), document)); }, false},
      {"named by its full path, not understood", [&] { testenv::WriteFile(byPath, std::string(16, 'z')); }, true},
      {"named by another document's full path",
       [&] {
         testenv::WriteFile(home + "/.vim/swap/%elsewhere%report.txt.swp", Block0(live, ThisHost(), document));
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::RemoveTree(tmp);
    testenv::RemoveTree(home + "/.vim");
    testenv::MakeDirs(tmp);
    testenv::MakeDirs(home + "/.vim/swap");
    c.write();
    editor_lock::CEditorLocks locks(home);
    EXPECT_EQ(locks.Holds(document), c.holds);
    EXPECT_EQ(locks.HoldsNow(document), c.holds);
  }
  // A /tmp another user filled with swap names past what a listing holds:
  // the document's swap file is found all the same, by its name.
  testenv::RemoveTree(tmp);
  testenv::MakeDirs(tmp);
  for (size_t i = 0; i <= editor_lock::CEditorLocks::kMostSwapsListed; ++i)
    testenv::WriteFile(tmp + "/filler" + std::to_string(i) + ".swp", "");
  testenv::WriteFile(tmp + "/report.txt.swo", Block0(live, ThisHost(), document));
  EXPECT_TRUE(editor_lock::CEditorLocks(home).Holds(document));

  // A swap file elsewhere is never listed; another file of such a name is.
  testenv::WriteFile(tmp + "/a.txt.swp", Block0(live, ThisHost(), document));
  testenv::WriteFile(tmp + "/clip.swp", "a recording of the user's\n");
  EXPECT_TRUE(editor_lock::IsLockFile(tmp + "/a.txt.swp"));
  EXPECT_FALSE(editor_lock::IsLockFile(tmp + "/clip.swp"));
}

}  // namespace
