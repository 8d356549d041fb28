// A duplicate copy goes only once the file kept for it has shown to be
// another file, by a check that does not trust inode numbers: sshfs
// following the server's links and exfat-fuse on a stick that ignores case
// both show one file under two names with two inode numbers, and deleting
// the "copy" there deletes the only one. A clean cut short between its
// steps leaves the copy recorded, and the next scan or clean puts it back.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <platform/TestStops.h>

#include "AsideRecordText.h"
#include "BrevoxCore/ScanInterfaces.h"
#include "FilesFixture.h"
#include "LoopFs.h"
#include "ProbeKilledAtStep.h"
#include "RenameAtOpen.h"
#include "ScopedMount.h"
#include "TestEnv.h"
#include "TestWait.h"
#include "scan/DupAsideRecord.h"
#include "scan/DupCleanGuard.h"
#include "scan/DuplicateFile.h"

namespace {

using namespace files_test;

constexpr const char* kAsidePrefix = ".ostrel-aside-";

// Whether the file reads exactly content (the bytes are not printed: they
// are random).
bool Holds(const std::string& path, const std::string& content) { return testenv::ReadFile(path) == content; }

class DupMoveAsideTest : public ::testing::Test {
 protected:
  // An item of a group as a scan reports it: role 0 for the kept file, 1 for
  // a copy, with the digest of its content.
  ST_BaseData Item(const std::string& path, int role, const std::string& digest) {
    ST_BaseData data;
    data.strId = digest;
    data.strName = path.substr(path.rfind('/') + 1);
    data.strPath = path;
    data.nFlag = role;
    return data;
  }
  // Hands the group of kept and copy over to the engine as a process that
  // did not scan gets it (the probe's --groups); false when it is refused.
  bool HandOver(const std::string& kept, const std::string& copy) {
    CDupKeptFiles::GetInstance().Clear();
    const std::string digest = Md5Of(kept);
    IBrevoxMgr* engine = nullptr;
    if (!InitFileCleanMgr(&engine)) return false;
    return engine->AdoptDuplicateGroup({Item(kept, 0, digest), Item(copy, 1, digest)});
  }
  // Deletes the copy of the group handed over last, as the clean worker does.
  int CleanCopy(const std::string& copy, DupGroupAnswer group = DupGroupAnswer::kKeepOneCopy) {
    ST_BaseData data = Item(copy, 1, Md5Of(copy));
    ST_ItemInfo info;
    info.nFirstType = FIRST_SCAN_DUPLICATES;
    info.nSecondType = SECOND_SCAN_IMAGE;
    info.pData = &data;
    CDuplicateFile cleaner;
    CleanOptions how = CleanOptions::AsUser();
    how.group = group;
    return cleaner.Clean(info, how).Code();
  }
  // Deletes the copies (of groups this process holds) in one clean run, as
  // the clean worker does; whileRunning is called after each clean. Their
  // results, in order.
  std::vector<int> CleanRun(const std::vector<std::string>& copies,
                            const std::function<void(size_t cleaned)>& whileRunning = nullptr) {
    CDuplicateFile cleaner;
    cleaner.BeginCleanRun(copies);
    std::vector<int> results;
    for (const std::string& copy : copies) {
      ST_BaseData data = Item(copy, 1, Md5Of(copy));
      ST_ItemInfo info;
      info.nFirstType = FIRST_SCAN_DUPLICATES;
      info.nSecondType = SECOND_SCAN_IMAGE;
      info.pData = &data;
      results.push_back(cleaner.Clean(info, CleanOptions::AsUser()).Code());
      if (whileRunning) whileRunning(results.size());
    }
    cleaner.EndCleanRun();
    return results;
  }
  // Deletes the items a scan reported in one clean run, as the clean worker
  // does; their results, in order.
  static std::vector<int> CleanItems(const std::vector<RecordedEvent>& items) {
    CDuplicateFile cleaner;
    std::vector<std::string> paths;
    for (const RecordedEvent& item : items) paths.push_back(item.data.strPath);
    cleaner.BeginCleanRun(paths);
    std::vector<int> results;
    for (const RecordedEvent& item : items) {
      ST_ItemInfo info = item.item;
      ST_BaseData data = item.data;
      info.pData = &data;
      results.push_back(cleaner.Clean(info, CleanOptions::AsUser()).Code());
    }
    cleaner.EndCleanRun();
    return results;
  }
  // Waits until every file below folder changed last well before now (a
  // clean then trusts what a scan's walk saw of an untouched file).
  static bool SettledBeforeNow(const std::string& folder) {
    struct timespec newest = {0, 0};
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      struct stat st;
      if (!error && ::lstat(it->path().c_str(), &st) == 0 &&
          (st.st_ctim.tv_sec > newest.tv_sec ||
           (st.st_ctim.tv_sec == newest.tv_sec && st.st_ctim.tv_nsec > newest.tv_nsec)))
        newest = st.st_ctim;
    }
    return testwait::PollUntil([&] {
      struct timespec now;
      ::clock_gettime(CLOCK_REALTIME, &now);
      return (now.tv_sec - newest.tv_sec) * 1000000000LL + (now.tv_nsec - newest.tv_nsec) >
             (newest.tv_nsec == 0 ? 3000000000LL : 200000000LL);
    });
  }
  // Scans the folder in this process, as the page does.
  std::vector<ReportedGroup> ScanGroups(const std::string& folder) {
    HookedCallback cb;
    CDuplicateFile scanner;
    RunScanQuietly(scanner, FIRST_SCAN_DUPLICATES, &cb, folder);
    return GroupsOf(cb);
  }
  // The names the clean moves copies aside under, anywhere below folder.
  static std::vector<std::string> AsideEntries(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (error) break;
      if (it->path().filename().string().rfind(kAsidePrefix, 0) == 0) found.push_back(it->path().string());
    }
    return found;
  }
  // The records of moves aside in the user's state folder.
  std::vector<std::string> Records() {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(CDupAsideRecord::Folder(), error))
      names.push_back(entry.path().filename().string());
    return names;
  }
  // The probe's line of a member of a group (role 0: the kept file, 1: a
  // copy) whose files hold digest.
  static std::string ProbeLine(const std::string& path, int role, const std::string& digest) {
    return "ITEM\t5\t1020\t2000\t3000\t0\t0\t" + std::to_string(role) + "\t0\t" + digest + "\ta.jpg\t" + path +
           "\n";
  }
  // The environment of a probe that cleans for this fixture's user.
  std::vector<std::string> ChildEnv() const {
    return {"HOME=" + m_env.home(), "XDG_STATE_HOME=" + m_env.home() + "/.local/state",
            "BREVOX_SYSROOT=" + m_env.sysroot(), "BREVOX_BUNDLE_DIR=" + m_env.bundle()};
  }
  // Starts a clean of copy, kept for kept, in the probe and holds it with the
  // copy moved aside; then kills it there (a crash) or lets it go on after
  // whileStopped (its CLEAN line in *out). False when it never got there.
  bool CleanToTheMoveAside(const std::string& kept, const std::string& copy, testenv::AtStep then,
                           const std::function<void()>& whileStopped = nullptr, std::string* out = nullptr) {
    const std::string digest = Md5Of(kept);
    const std::string groups = m_env.root() + "/groups.txt";
    testenv::WriteFile(groups, "BEGIN\n" + ProbeLine(kept, 0, digest) + ProbeLine(copy, 1, digest) + "END\t0\t5\n");
    return testenv::RunProbeCleanToStep(platform::kStepCopyMovedAside, then, FIRST_SCAN_DUPLICATES,
                                        ProbeLine(copy, 1, digest), ChildEnv(), {"--groups", groups}, whileStopped,
                                        out);
  }

  // The disks a delete meets: local ones whose inode numbers and change
  // times the kernel keeps (ext4 on a loop device, tmpfs), and a FUSE view
  // (bindfs) where neither proves anything.
  enum class Disk { kExt4, kTmpfs, kBindfs };
  static const char* DiskName(Disk disk) {
    switch (disk) {
      case Disk::kExt4: return "ext4";
      case Disk::kTmpfs: return "tmpfs";
      case Disk::kBindfs: return "bindfs";
    }
    return "";
  }
  // An empty folder of the home on such a disk (mounted afresh; a bindfs
  // view shows a folder of the fixture's own). Empty, with why, where this
  // machine cannot mount one. Every mount ends before the fixture's tree
  // goes, or at Unmount.
  std::string DiskFolder(Disk disk, std::string* why) {
    const std::string folder = m_env.home() + "/" + DiskName(disk);
    testenv::MakeDirs(folder);
    if (disk == Disk::kExt4) {
      m_loop = std::make_unique<testenv::LoopFs>(m_env.root() + "/ext4.img", folder,
                                                 testenv::LoopFs::Kind{"mkfs.ext4", "e2fsprogs", "-q -F", ""});
      *why = m_loop->error();
      return m_loop->ok() ? folder : std::string();
    }
    if (disk == Disk::kTmpfs) {
      m_mounts.emplace_back(testmount::ScopedMount::Tmpfs(folder, "size=64m"));
    } else {
      const std::string source = m_env.root() + "/bindfs-source";
      testenv::RemoveTree(source);
      testenv::MakeDirs(source);
      m_mounts.emplace_back(testmount::ScopedMount::BindFs(source, folder));
    }
    *why = m_mounts.back().error();
    return m_mounts.back().ok() ? folder : std::string();
  }
  void Unmount() {
    m_mounts.clear();
    m_loop.reset();
  }
  // Runs body(disk, folder) with a fresh folder on each disk this machine
  // can mount (the others are named as skipped), unmounted after it.
  void OnDisks(std::initializer_list<Disk> disks, const std::function<void(Disk, const std::string&)>& body) {
    for (Disk disk : disks) {
      std::string why;
      const std::string folder = DiskFolder(disk, &why);
      if (folder.empty()) {
        std::cout << "[ SKIPPED  ] " << DiskName(disk) << ": " << why << "\n";
        continue;
      }
      SCOPED_TRACE(DiskName(disk));
      body(disk, folder);
      Unmount();
    }
  }
  // A folder of the home seen through bindfs (FUSE), whose device and
  // inode numbers prove nothing, so that a clean there checks the kept
  // file by its bytes once its copy is aside.
  std::string FuseFolder(std::string* why) { return DiskFolder(Disk::kBindfs, why); }

  testenv::FixtureEnv m_env;
  std::unique_ptr<testenv::LoopFs> m_loop;
  std::vector<testmount::ScopedMount> m_mounts;
};

// Skips the test where no FUSE folder can be had; else its path.
#define FUSE_FOLDER_OR_SKIP(folder)             \
  std::string folder;                           \
  {                                             \
    std::string why;                            \
    folder = FuseFolder(&why);                  \
    if (folder.empty()) GTEST_SKIP() << why;    \
  }

// sshfs -o follow_symlinks shows beach-link.jpg, a link on the server, as a
// regular file with an inode number of its own. Kept as the link, the
// "copy" it points to must stay: moved aside, the link no longer opens, so
// the copy is moved back ("Same file as the kept copy; kept."). The link
// itself, or a real copy, goes: the photo stays on the server.
TEST_F(DupMoveAsideTest, ALinkThatSshfsFollowsIsNoCopyOfItsTarget) {
  const std::string server = m_env.root() + "/server", view = m_env.root() + "/view";
  const std::string content = Bytes(300000, 7);
  testenv::MakeDirs(server);
  testenv::MakeDirs(view);
  const testmount::ScopedMount mount = testmount::ScopedMount::Sshfs(server, view, "follow_symlinks");
  if (!mount.ok()) GTEST_SKIP() << mount.error();

  // The server's tree of each case, in a folder of its own (sshfs keeps
  // what it read of a folder for a while; the server is changed behind its
  // back here only by making new folders): beach.jpg, beach-link.jpg
  // pointing at it, and a real copy in Backup.
  int made = 0;
  auto makeTree = [&](const std::string& name) {
    testenv::WriteFile(server + "/" + name + "/Photos/beach.jpg", content);
    MakeLink("beach.jpg", server + "/" + name + "/Photos/beach-link.jpg");
    testenv::WriteFile(server + "/" + name + "/Backup/beach.jpg", content);
    ++made;
  };
  struct Case {
    const char* name;
    const char* kept;
    const char* copy;
    int result;
  } cases[] = {
      {"the link kept, its target the copy", "Photos/beach-link.jpg", "Photos/beach.jpg",
       CLEAN_RESULT_SAME_FILE_AS_KEPT},
      {"the target kept, the link the copy", "Photos/beach.jpg", "Photos/beach-link.jpg", 0},
      {"the link kept, a real copy", "Photos/beach-link.jpg", "Backup/beach.jpg", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = "case" + std::to_string(made);
    makeTree(name);
    const std::string served = server + "/" + name, shown = view + "/" + name;
    struct stat link, target;
    ASSERT_EQ(::stat((shown + "/Photos/beach-link.jpg").c_str(), &link), 0);
    ASSERT_EQ(::stat((shown + "/Photos/beach.jpg").c_str(), &target), 0);
    ASSERT_TRUE(S_ISREG(link.st_mode)) << "sshfs shows the link as a file";
    ASSERT_NE(link.st_ino, target.st_ino) << "under an inode number of its own";

    ASSERT_TRUE(HandOver(shown + "/" + c.kept, shown + "/" + c.copy));
    EXPECT_EQ(CleanCopy(shown + "/" + c.copy), c.result);
    EXPECT_TRUE(Holds(served + "/Photos/beach.jpg", content)) << "the photo is never lost";
    EXPECT_TRUE(Holds(shown + "/" + c.kept, content)) << "the kept file opens as before";
    EXPECT_EQ(testenv::Exists(shown + "/" + c.copy), c.result != 0);
    EXPECT_TRUE(AsideEntries(served).empty());
    EXPECT_TRUE(Records().empty()) << "no move is left recorded";
  }

  // The page's own path: the scan of the view groups the link and its
  // target, and Delete takes the one ticked, whichever the scan kept.
  const std::string served = server + "/scanned", shown = view + "/scanned";
  testenv::WriteFile(served + "/Photos/beach.jpg", content);
  MakeLink("beach.jpg", served + "/Photos/beach-link.jpg");
  const std::vector<ReportedGroup> groups = ScanGroups(shown);
  ASSERT_EQ(groups.size(), 1u);
  ASSERT_EQ(groups[0].items.size(), 2u) << "the link is listed as a copy of its target";
  const RecordedEvent& ticked = groups[0].items[1];
  ST_ItemInfo info = ticked.item;
  ST_BaseData data = ticked.data;
  info.pData = &data;
  CDuplicateFile cleaner;
  const bool targetTicked = data.strPath == shown + "/Photos/beach.jpg";
  EXPECT_EQ(cleaner.Clean(info, CleanOptions::AsUser()), targetTicked ? CLEAN_RESULT_SAME_FILE_AS_KEPT : 0)
      << data.strPath;
  EXPECT_TRUE(Holds(served + "/Photos/beach.jpg", content)) << "the photo is never lost";
  EXPECT_TRUE(Holds(groups[0].items[0].data.strPath, content)) << "the kept file opens as before";
  EXPECT_TRUE(AsideEntries(served).empty());
}

// exfat-fuse shows DCIM/IMG_0002.JPG and dcim/img_0002.jpg, one file of a
// stick that ignores case, with two inode numbers. A group of the two
// handed over keeps the file, whichever spelling is the copy, and the name
// keeps the spelling the stick lists; a real copy beside it goes.
TEST_F(DupMoveAsideTest, TwoSpellingsOfOneNameOnAnExfatStickAreOneFile) {
  const std::string stick = m_env.root() + "/stick";
  testenv::MakeDirs(stick);
  const testmount::ScopedMount mount = testmount::ScopedMount::ExfatFuse(m_env.root() + "/stick.img", stick);
  if (!mount.ok()) GTEST_SKIP() << mount.error();
  const std::string content = Bytes(150000, 9);
  testenv::WriteFile(stick + "/DCIM/IMG_0002.JPG", content);
  testenv::WriteFile(stick + "/DCIM/IMG_0002 (1).JPG", content);
  struct stat upper, lower;
  ASSERT_EQ(::stat((stick + "/DCIM/IMG_0002.JPG").c_str(), &upper), 0);
  ASSERT_EQ(::stat((stick + "/dcim/img_0002.jpg").c_str(), &lower), 0);
  ASSERT_NE(upper.st_ino, lower.st_ino) << "exfat-fuse numbers the two spellings apart";

  struct Case {
    const char* name;
    const char* kept;
    const char* copy;
    int result;
  } cases[] = {
      {"the listed spelling kept", "DCIM/IMG_0002.JPG", "dcim/img_0002.jpg", CLEAN_RESULT_SAME_FILE_AS_KEPT},
      {"the other spelling kept", "dcim/img_0002.jpg", "DCIM/IMG_0002.JPG", CLEAN_RESULT_SAME_FILE_AS_KEPT},
      {"a real copy", "dcim/img_0002.jpg", "DCIM/IMG_0002 (1).JPG", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(HandOver(stick + "/" + c.kept, stick + "/" + c.copy));
    EXPECT_EQ(CleanCopy(stick + "/" + c.copy), c.result);
    EXPECT_TRUE(Holds(stick + "/DCIM/IMG_0002.JPG", content)) << "the photo is never lost";
    const std::vector<std::string> listed = testenv::FolderNames(stick + "/DCIM");
    EXPECT_NE(std::find(listed.begin(), listed.end(), "IMG_0002.JPG"), listed.end())
        << "listed as before, in capitals";
    EXPECT_TRUE(AsideEntries(stick).empty());
    EXPECT_TRUE(Records().empty());
  }
  EXPECT_EQ(testenv::FolderNames(stick + "/DCIM"), std::vector<std::string>{"IMG_0002.JPG"}) << "the real copy went";
}

// What a delete needs and what it leaves, on a local disk as through FUSE:
// a move aside that cannot be recorded is never made (the copy is kept with
// the system's reason), also for a group the user chose to delete whole (no
// file stays for it, but its copy leaves its name all the same, before it
// goes); a copy that goes leaves no record and no name of the program's
// behind.
TEST_F(DupMoveAsideTest, ACopyMovesAsideOnlyOnceTheMoveIsRecorded) {
  FUSE_FOLDER_OR_SKIP(fuse);
  const std::string content = Bytes(80000, 3);
  const std::string stateFolder = m_env.home() + "/.local/state/Ostrel";
  struct Case {
    const char* name;
    bool stateFolderIsAFile;
    DupGroupAnswer group;
    int result;
  } cases[] = {
      {"a copy with its kept file", false, DupGroupAnswer::kKeepOneCopy, 0},
      {"the state folder cannot take the record", true, DupGroupAnswer::kKeepOneCopy, ENOTDIR},
      {"the whole group chosen", false, DupGroupAnswer::kWholeGroupConfirmed, 0},
      {"the whole group chosen, the state folder broken", true, DupGroupAnswer::kWholeGroupConfirmed, ENOTDIR},
  };
  for (const std::string& dir : {m_env.home() + "/Local", fuse + "/Dups"})
    for (const Case& c : cases) {
      SCOPED_TRACE(dir + ": " + c.name);
      testenv::RemoveTree(dir);
      testenv::RemoveTree(stateFolder);
      if (c.stateFolderIsAFile) testenv::WriteFile(stateFolder, "not a folder");
      testenv::WriteFile(dir + "/a.jpg", content);
      testenv::WriteFile(dir + "/sub/a.jpg", content);
      ASSERT_TRUE(HandOver(dir + "/a.jpg", dir + "/sub/a.jpg"));
      EXPECT_EQ(CleanCopy(dir + "/sub/a.jpg", c.group), c.result);
      EXPECT_EQ(testenv::Exists(dir + "/sub/a.jpg"), c.result != 0);
      EXPECT_TRUE(Holds(dir + "/a.jpg", content));
      EXPECT_EQ(testenv::FolderNames(dir + "/sub").size(), c.result != 0 ? 1u : 0u) << "nothing left aside";
      if (!c.stateFolderIsAFile) {
        EXPECT_TRUE(Records().empty());
      }
    }
  testenv::RemoveTree(stateFolder);
}

// A clean killed with the copy aside (as a crash or a power loss would end
// it), on a local disk as through FUSE, leaves the copy recorded under the
// program's name. While that clean still holds its move, a scan leaves the
// copy where it is; once the clean is gone, the next scan, or the next
// clean, puts it back under its name. A name taken meanwhile is never
// overwritten: the copy goes back under a free name beside it.
TEST_F(DupMoveAsideTest, ACleanKilledWithItsCopyAsideLosesNothing) {
  const std::string content = Bytes(120000, 5);
  enum class Next { kScan, kClean, kScanWithTheNameTaken };
  OnDisks({Disk::kExt4, Disk::kBindfs}, [&](Disk, const std::string& folder) {
    const std::string dir = folder + "/Dups";
    for (Next next : {Next::kScan, Next::kClean, Next::kScanWithTheNameTaken}) {
      SCOPED_TRACE("next " + std::to_string(static_cast<int>(next)));
      testenv::RemoveTree(dir);
      testenv::WriteFile(dir + "/a.jpg", content);
      testenv::WriteFile(dir + "/sub/a.jpg", content);
      bool lookedWhileStopped = false;
      ASSERT_TRUE(CleanToTheMoveAside(dir + "/a.jpg", dir + "/sub/a.jpg", testenv::AtStep::kKill, [&] {
        lookedWhileStopped = true;
        EXPECT_FALSE(testenv::Exists(dir + "/sub/a.jpg")) << "moved aside";
        EXPECT_EQ(AsideEntries(dir).size(), 1u);
        EXPECT_EQ(Records().size(), 1u) << "recorded before it moved";
        ScanGroups(dir);
        EXPECT_EQ(AsideEntries(dir).size(), 1u) << "a scan leaves a move under way alone";
      })) << "the clean did not reach its step";
      ASSERT_TRUE(lookedWhileStopped);
      const std::vector<std::string> aside = AsideEntries(dir);
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_TRUE(Holds(aside[0], content));
      EXPECT_EQ(Records().size(), 1u);

      std::string back = dir + "/sub/a.jpg";
      switch (next) {
        case Next::kScan:
          EXPECT_EQ(ScanGroups(dir).size(), 1u) << "the copy is back before the walk";
          break;
        case Next::kClean:
          testenv::WriteFile(dir + "/b.txt", "other");
          testenv::WriteFile(dir + "/b-copy.txt", "other");
          ASSERT_TRUE(HandOver(dir + "/b.txt", dir + "/b-copy.txt"));
          EXPECT_EQ(CleanCopy(dir + "/b-copy.txt"), 0);
          break;
        case Next::kScanWithTheNameTaken:
          testenv::WriteFile(dir + "/sub/a.jpg", "a new file under the name");
          EXPECT_EQ(ScanGroups(dir).size(), 1u) << "the copy is back, and listed with its group";
          EXPECT_EQ(testenv::ReadFile(dir + "/sub/a.jpg"), "a new file under the name") << "never overwritten";
          back = dir + "/sub/a (1).jpg";
          break;
      }
      EXPECT_TRUE(Holds(back, content)) << "back under its name, or one beside it";
      EXPECT_TRUE(AsideEntries(dir).empty());
      EXPECT_TRUE(Records().empty());
    }
  });
}

// A clean killed with its copy aside, then the copy's folder renamed
// (Photos to Photos-2019) and a new Photos made where it was: the record
// names the folder's device and inode, so a scan never takes the new
// Photos for the copy's folder, nor forgets the copy because the old path
// holds no hidden name; the first scan whose walk meets the copy puts it
// back in Photos-2019 under its own name, and lists it with its group.
TEST_F(DupMoveAsideTest, ACopyAsideFollowsItsRenamedFolder) {
  FUSE_FOLDER_OR_SKIP(fuse);
  const std::string content = Bytes(90000, 11);
  const std::string pictures = fuse + "/Pictures", other = fuse + "/Documents";
  testenv::WriteFile(pictures + "/beach.jpg", content);
  testenv::WriteFile(pictures + "/Photos/beach.jpg", content);
  testenv::WriteFile(other + "/notes.txt", "notes");
  ASSERT_TRUE(CleanToTheMoveAside(pictures + "/beach.jpg", pictures + "/Photos/beach.jpg", testenv::AtStep::kKill))
      << "the clean did not reach its step";
  ASSERT_EQ(AsideEntries(pictures).size(), 1u);

  ASSERT_EQ(::rename((pictures + "/Photos").c_str(), (pictures + "/Photos-2019").c_str()), 0);
  ScanGroups(other);
  EXPECT_EQ(Records().size(), 1u) << "its folder's path names no folder: still recorded";
  testenv::MakeDirs(pictures + "/Photos");
  ScanGroups(other);
  EXPECT_EQ(Records().size(), 1u) << "the new Photos is not the copy's folder";
  EXPECT_TRUE(testenv::FolderNames(pictures + "/Photos").empty()) << "nothing is put into the new folder";
  EXPECT_EQ(AsideEntries(pictures + "/Photos-2019").size(), 1u);

  const std::vector<ReportedGroup> groups = ScanGroups(pictures);
  EXPECT_TRUE(Holds(pictures + "/Photos-2019/beach.jpg", content)) << "back under its own name";
  EXPECT_TRUE(AsideEntries(pictures).empty());
  EXPECT_TRUE(Records().empty());
  ASSERT_EQ(groups.size(), 1u) << "listed again with its group";
  std::vector<std::string> members;
  for (const RecordedEvent& item : groups[0].items) members.push_back(item.data.strPath);
  std::sort(members.begin(), members.end());
  EXPECT_EQ(members, (std::vector<std::string>{pictures + "/Photos-2019/beach.jpg", pictures + "/beach.jpg"}));
}

// A disk that turns read-only between the move aside and the deletion:
// the copy can be neither deleted nor moved back. The clean answers that
// it waits aside and under which hidden name (what the row shows), the
// record stays, and once the disk can be written again the next scan puts
// the copy back under its name and lists it again.
TEST_F(DupMoveAsideTest, ACopyADiskTurnedReadOnlyLeftAsideIsNamedAndPutBack) {
  // The disk, seen through bindfs.
  const std::string device = m_env.root() + "/disk-source", disk = m_env.home() + "/Disk";
  testenv::MakeDirs(device);
  testenv::MakeDirs(disk);
  const testmount::ScopedMount mount = testmount::ScopedMount::Tmpfs(device, "size=4m");
  if (!mount.ok()) GTEST_SKIP() << mount.error();
  const testmount::ScopedMount fuse = testmount::ScopedMount::BindFs(device, disk);
  if (!fuse.ok()) GTEST_SKIP() << fuse.error();
  const std::string content = Bytes(70000, 13);
  testenv::WriteFile(disk + "/a.jpg", content);
  testenv::WriteFile(disk + "/sub/a.jpg", content);
  auto remount = [&](unsigned long readOnly) {
    return ::mount(nullptr, device.c_str(), nullptr, MS_REMOUNT | readOnly, nullptr) == 0;
  };

  std::string out;
  ASSERT_TRUE(CleanToTheMoveAside(disk + "/a.jpg", disk + "/sub/a.jpg", testenv::AtStep::kGoOn,
                                  [&] { ASSERT_TRUE(remount(MS_RDONLY)) << std::strerror(errno); }, &out))
      << "the clean did not reach its step";
  const std::vector<std::string> aside = AsideEntries(disk);
  ASSERT_EQ(aside.size(), 1u) << out;
  const std::string hidden = aside[0].substr(aside[0].rfind('/') + 1);
  EXPECT_EQ(out, "CLEAN\t" + std::to_string(CLEAN_RESULT_WAITS_ASIDE) + "\t" + disk + "/sub/a.jpg\t" + hidden + "\n");
  EXPECT_TRUE(Holds(aside[0], content)) << "nothing is lost";
  EXPECT_FALSE(testenv::Exists(disk + "/sub/a.jpg"));
  EXPECT_EQ(Records().size(), 1u);
  // What the row is told, from the result the clean made in its process.
  const CleanOutcome row = CleanOutcomeOf(CleanResult::WaitingAside(EROFS, hidden), false);
  EXPECT_EQ(row, CleanOutcome(CLEAN_OUTCOME_WAITS_ASIDE, EROFS, hidden));

  ScanGroups(disk);
  EXPECT_EQ(AsideEntries(disk), aside) << "still read-only: it waits";
  EXPECT_EQ(Records().size(), 1u);
  ASSERT_TRUE(remount(0)) << std::strerror(errno);
  EXPECT_EQ(ScanGroups(disk).size(), 1u) << "back before the walk, and listed";
  EXPECT_TRUE(Holds(disk + "/sub/a.jpg", content));
  EXPECT_TRUE(AsideEntries(disk).empty());
  EXPECT_TRUE(Records().empty());
}

// What left the copy's name is not the copy checked (a new version a
// program saved under the name just before the move), and by the time it
// would go back, the name is taken again (a newer version): it is neither
// deleted nor put over the newer one. It waits aside, recorded as what it
// is, the row naming its hidden name; the next scan puts it back under a
// free name beside its own.
TEST_F(DupMoveAsideTest, ANewVersionFoundAsideWaitsWhileItsNameIsTakenAndComesBackBesideIt) {
  const std::string content = Bytes(70000, 31);
  OnDisks({Disk::kExt4, Disk::kBindfs}, [&](Disk, const std::string& folder) {
    const std::string dir = folder + "/Versions";
    testenv::WriteFile(dir + "/a.jpg", content);
    testenv::WriteFile(dir + "/sub/a.jpg", content);
    std::string hidden, out;
    ASSERT_TRUE(CleanToTheMoveAside(dir + "/a.jpg", dir + "/sub/a.jpg", testenv::AtStep::kGoOn, [&] {
      const std::vector<std::string> aside = AsideEntries(dir);
      ASSERT_EQ(aside.size(), 1u);
      hidden = aside[0].substr(aside[0].rfind('/') + 1);
      // As if the new version had stood under the name when it moved...
      ASSERT_EQ(::rename(aside[0].c_str(), (folder + "/checked-copy").c_str()), 0);
      testenv::WriteFile(dir + "/sub/version-1", "version 1");
      ASSERT_EQ(::rename((dir + "/sub/version-1").c_str(), aside[0].c_str()), 0);
      // ... and the next were saved there since.
      testenv::WriteFile(dir + "/sub/a.jpg", "version 2");
    }, &out));
    EXPECT_EQ(out, "CLEAN\t" + std::to_string(CLEAN_RESULT_WAITS_ASIDE) + "\t" + dir + "/sub/a.jpg\t" + hidden + "\n");
    EXPECT_EQ(testenv::ReadFile(dir + "/sub/a.jpg"), "version 2") << "never overwritten";
    EXPECT_EQ(testenv::ReadFile(dir + "/sub/" + hidden), "version 1") << "nothing is lost";

    ScanGroups(dir);
    EXPECT_EQ(testenv::ReadFile(dir + "/sub/a.jpg"), "version 2");
    EXPECT_EQ(testenv::ReadFile(dir + "/sub/a (1).jpg"), "version 1") << "back beside its name";
    EXPECT_TRUE(AsideEntries(dir).empty());
    ScanGroups(dir);
    EXPECT_TRUE(Records().empty());
  });
}

// The kept file changed, was replaced or went while its copy was aside
// (another program rewrote, saved over or deleted it in the meantime), on a
// local disk as through FUSE: the copy is moved back and kept as changed
// since the scan, never as one file with the kept one, which only a name
// that opens again once the copy is back shows (the sshfs and exFAT cases
// above).
TEST_F(DupMoveAsideTest, AKeptFileChangedOrGoneWhileItsCopyIsAsideKeepsTheCopyAsChanged) {
  const std::string content = Bytes(100000, 17);
  struct Case {
    const char* name;
    std::function<void(const std::string& kept)> meanwhile;
  } cases[] = {
      {"rewritten", [&](const std::string& kept) { testenv::WriteFile(kept, Bytes(100000, 19)); }},
      {"replaced by a new version",
       [&](const std::string& kept) {
         testenv::WriteFile(kept + ".new", Bytes(100000, 23));
         ASSERT_EQ(::rename((kept + ".new").c_str(), kept.c_str()), 0);
       }},
      {"deleted", [](const std::string& kept) { ASSERT_EQ(::unlink(kept.c_str()), 0); }},
  };
  OnDisks({Disk::kExt4, Disk::kBindfs}, [&](Disk, const std::string& folder) {
    const std::string dir = folder + "/Kept";
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      testenv::RemoveTree(dir);
      testenv::WriteFile(dir + "/a.jpg", content);
      testenv::WriteFile(dir + "/sub/a.jpg", content);
      std::string out;
      ASSERT_TRUE(CleanToTheMoveAside(dir + "/a.jpg", dir + "/sub/a.jpg", testenv::AtStep::kGoOn,
                                      [&] { c.meanwhile(dir + "/a.jpg"); }, &out));
      EXPECT_EQ(out, "CLEAN\t" + std::to_string(CLEAN_RESULT_CHANGED) + "\t" + dir + "/sub/a.jpg\n");
      EXPECT_TRUE(Holds(dir + "/sub/a.jpg", content)) << "the copy is kept under its name";
      EXPECT_TRUE(AsideEntries(dir).empty());
      EXPECT_TRUE(Records().empty());
    }
  });
}

// One record may hold several moves (a clean that records a batch before
// it moves them): each is put back on its own, and the record keeps the
// moves still aside (here one whose folder was renamed since) until the
// last is back. A name taken meanwhile is never overwritten: the copy goes
// back under a free name beside it.
TEST_F(DupMoveAsideTest, ARecordOfSeveralMovesKeepsThoseStillAside) {
  const std::string dir = m_env.home() + "/Batch", elsewhere = m_env.home() + "/Elsewhere";
  const std::string first = ".ostrel-aside-Fir5tM0vedAs", second = ".ostrel-aside-Sec0ndM0vedA";
  testenv::WriteFile(dir + "/one/" + first, "the first copy");
  testenv::WriteFile(dir + "/one/a.txt", "a new file under the name");
  testenv::WriteFile(dir + "/two/" + second, "the second copy");
  testenv::MakeDirs(elsewhere);
  const testenv::RecordedMove one{dir, dir + "/one", "a.txt", first}, two{dir, dir + "/two", "b.txt", second};
  testenv::MakeDirs(CDupAsideRecord::Folder());
  testenv::WriteFile(CDupAsideRecord::Folder() + "/batchbatch12.aside", testenv::AsideRecordOf({one, two}));
  const std::string stillAside = testenv::AsideRecordOf({two});
  ASSERT_EQ(::rename((dir + "/two").c_str(), (dir + "/two-2019").c_str()), 0);

  ScanGroups(elsewhere);
  EXPECT_EQ(testenv::ReadFile(dir + "/one/a.txt"), "a new file under the name") << "never overwritten";
  EXPECT_EQ(testenv::ReadFile(dir + "/one/a (1).txt"), "the first copy");
  EXPECT_EQ(testenv::ReadFile(CDupAsideRecord::Folder() + "/batchbatch12.aside"), stillAside)
      << "the record names the move still aside, and no other";
  ScanGroups(dir);
  EXPECT_EQ(testenv::ReadFile(dir + "/two-2019/b.txt"), "the second copy") << "where the walk met it";
  EXPECT_TRUE(AsideEntries(dir).empty());
  EXPECT_TRUE(Records().empty());
}

// On a local disk, where a device and an inode name one file and the
// kernel keeps the change times, a copy and its kept file untouched since
// the scan's walk are not read again. A kept file rewritten after the scan
// (the same file, other bytes) keeps its copy as changed; one whose rights
// changed (a new change time, the same bytes) is read again and lets it
// go. Nothing is left aside or recorded.
TEST_F(DupMoveAsideTest, OnALocalDiskACopyGoesUnreadUnlessItsKeptFileChanged) {
  const std::string memory = m_env.home() + "/Memory";
  testenv::MakeDirs(memory);
  const testmount::ScopedMount tmpfs = testmount::ScopedMount::Tmpfs(memory, "size=4m");
  if (!tmpfs.ok()) GTEST_SKIP() << tmpfs.error();
  const std::string content = Bytes(60000, 23), other = Bytes(60000, 29);
  struct Case {
    const char* name;
    std::function<void(const std::string& kept)> afterScan;
    int result;
  } cases[] = {
      {"untouched", [](const std::string&) {}, 0},
      {"rewritten in place",
       [&](const std::string& kept) {
         testenv::WriteFile(kept, other);
       },
       CLEAN_RESULT_CHANGED},
      {"its rights changed", [](const std::string& kept) { ASSERT_EQ(::chmod(kept.c_str(), 0640), 0); }, 0},
  };
  for (const std::string& disk : {m_env.home() + "/Local", memory + "/Local"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(disk + ": " + c.name);
      testenv::RemoveTree(disk);
      testenv::WriteFile(disk + "/a.jpg", content);
      testenv::WriteFile(disk + "/sub/a.jpg", content);
      // Changed well before the scan, as most files are: the clean may
      // then trust what the walk saw of them.
      ASSERT_TRUE(SettledBeforeNow(disk));
      struct stat st;
      const std::vector<ReportedGroup> groups = ScanGroups(disk);
      ASSERT_EQ(groups.size(), 1u);
      ASSERT_EQ(groups[0].items.size(), 2u);
      const std::string kept = groups[0].items[0].data.strPath, copy = groups[0].items[1].data.strPath;
      ino_t keptInode = 0;
      ASSERT_EQ(::stat(kept.c_str(), &st), 0);
      keptInode = st.st_ino;
      c.afterScan(kept);
      ASSERT_EQ(::stat(kept.c_str(), &st), 0);
      ASSERT_EQ(st.st_ino, keptInode) << "the same file";

      EXPECT_EQ(CleanRun({copy}), std::vector<int>{c.result});
      EXPECT_EQ(testenv::Exists(copy), c.result != 0);
      EXPECT_TRUE(Holds(kept, c.result == CLEAN_RESULT_CHANGED ? other : content)) << "the kept file is whole";
      EXPECT_TRUE(AsideEntries(disk).empty());
      EXPECT_TRUE(Records().empty());
    }
  }
}

// A clean run records its moves aside once (here through FUSE, as on every
// disk): the first copy's move is recorded with those of the run's next
// copies, in one record, before the first moves; the run's end forgets it. A run cut
// short leaves that record behind: the next scan forgets the moves that were
// never made and changes nothing.
TEST_F(DupMoveAsideTest, ACleanRunRecordsItsMovesAsideOnceBeforeTheFirst) {
  FUSE_FOLDER_OR_SKIP(fuse);
  const std::string dir = fuse + "/Run";
  std::vector<std::string> kept, copies, contents;
  for (int i = 0; i < 3; ++i) {
    const std::string name = "photo" + std::to_string(i) + ".jpg";
    contents.push_back(Bytes(50000 + i, 31 + i));
    testenv::WriteFile(dir + "/" + name, contents.back());
    testenv::WriteFile(dir + "/sub/" + name, contents.back());
  }
  const std::vector<ReportedGroup> groups = ScanGroups(dir);
  ASSERT_EQ(groups.size(), 3u);
  for (const ReportedGroup& group : groups) {
    ASSERT_EQ(group.items.size(), 2u);
    kept.push_back(group.items[0].data.strPath);
    copies.push_back(group.items[1].data.strPath);
  }
  // The fields of a record: its name, version, number of moves...
  auto movesRecorded = [](const std::string& text) {
    std::vector<std::string> fields;
    for (size_t from = 0, end; (end = text.find('\0', from)) != std::string::npos; from = end + 1)
      fields.push_back(text.substr(from, end - from));
    return fields.size() > 2 ? std::stoi(fields[2]) : -1;
  };
  std::string recordName, recordText;
  const std::vector<int> results = CleanRun(copies, [&](size_t cleaned) {
    const std::vector<std::string> records = Records();
    ASSERT_EQ(records.size(), 1u) << "one record for the run, after copy " << cleaned;
    if (cleaned == 1) {
      recordName = records[0];
      recordText = testenv::ReadFile(CDupAsideRecord::Folder() + "/" + recordName);
    }
    EXPECT_EQ(records[0], recordName);
  });
  EXPECT_EQ(results, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(movesRecorded(recordText), 3) << "the run's three moves, recorded before the first";
  EXPECT_TRUE(Records().empty()) << "forgotten at the run's end";
  // photoN.jpg holds contents[N].
  auto contentOf = [&](const std::string& path) { return contents.at(path[path.rfind('.') - 1] - '0'); };
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(testenv::Exists(copies[i]));
    EXPECT_TRUE(Holds(kept[i], contentOf(kept[i])));
  }

  // The record as a run killed after its first copy leaves it.
  for (size_t i = 1; i < 3; ++i) testenv::WriteFile(copies[i], contentOf(copies[i]));
  testenv::WriteFile(CDupAsideRecord::Folder() + "/" + recordName, recordText);
  ::chmod((CDupAsideRecord::Folder() + "/" + recordName).c_str(), 0600);
  EXPECT_EQ(ScanGroups(dir).size(), 2u) << "the copies never moved are listed as they were";
  EXPECT_TRUE(Records().empty()) << "nothing of it was aside";
  EXPECT_TRUE(AsideEntries(dir).empty());
  EXPECT_FALSE(testenv::Exists(copies[0]));
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Holds(kept[i], contentOf(kept[i])));
}

// A program renames a file of its own onto a name whenever the delete opens
// a kept file (inotify), on every disk:
//  - a new version onto the copy's name: it survives under that name, and
//    the copy's outcome says what went (done: the copy checked; changed:
//    the new version was found where the copy stood, and left there);
//  - other bytes onto the kept file's name: a copy whose kept file was
//    replaced before the copy left its name stays, changed since the scan
//    (its bytes are nowhere else now).
// Nothing is left aside or recorded. Each kept file is opened by the delete
// of its copy, so every pair's program acts.
TEST_F(DupMoveAsideTest, AFileRenamedOntoANameWhileTheDeleteRunsIsNeverLost) {
  constexpr size_t kPairs = 200;
  constexpr int kVersionsEach = 3;
  const time_t longAgo = ::time(nullptr) - 365 * 24 * 3600;
  OnDisks({Disk::kExt4, Disk::kTmpfs, Disk::kBindfs}, [&](Disk disk, const std::string& folder) {
    for (auto target : {testenv::RenameAtOpen::Target::kCopysName, testenv::RenameAtOpen::Target::kKeptName}) {
      const bool ontoCopy = target == testenv::RenameAtOpen::Target::kCopysName;
      SCOPED_TRACE(ontoCopy ? "onto the copy's name" : "onto the kept file");
      const std::string base = folder + (ontoCopy ? "/OntoCopy" : "/OntoKept");
      const std::string dups = base + "/Dups", kept = dups + "/a", copies = dups + "/b";
      std::vector<std::string> names;
      for (size_t i = 0; i < kPairs; ++i) {
        names.push_back("f" + std::to_string(1000 + i) + ".bin");
        const std::string content = Bytes(1000 + 37 * i, static_cast<unsigned>(i + 1));
        testenv::WriteFile(kept + "/" + names.back(), content);
        testenv::WriteFile(copies + "/" + names.back(), content);
        SetTimes(kept + "/" + names.back(), longAgo, longAgo);  // the file that stays
      }
      ASSERT_TRUE(SettledBeforeNow(dups));
      const std::vector<ReportedGroup> groups = ScanGroups(dups);
      ASSERT_EQ(groups.size(), kPairs);
      std::vector<RecordedEvent> ticked;
      for (const ReportedGroup& group : groups) {
        ASSERT_EQ(group.items.size(), 2u);
        ASSERT_EQ(group.items[0].data.strPath.rfind(kept + "/", 0), 0u) << group.items[0].data.strPath;
        ticked.push_back(group.items[1]);
      }
      // What each copy holds, by its name.
      std::vector<std::string> before;
      for (const std::string& name : names) before.push_back(testenv::ReadFile(copies + "/" + name));

      testenv::RenameAtOpen program(kept, copies, base + "/Staging", target, names, kVersionsEach);
      std::string why;
      ASSERT_TRUE(program.Start(&why)) << why;
      const std::vector<int> results = CleanItems(ticked);
      program.Stop();
      ASSERT_FALSE(program.Overflowed());
      EXPECT_TRUE(program.Failures().empty()) << program.Failures().front();

      size_t lost = 0, kept3 = 0, raced = 0;
      for (size_t k = 0; k < ticked.size(); ++k) {
        const std::string copy = ticked[k].data.strPath;
        const std::string name = copy.substr(copy.rfind('/') + 1);
        const size_t i = static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
        ASSERT_LT(i, kPairs);
        const testenv::RenameAtOpen::Pair& pair = program.Pairs()[i];
        SCOPED_TRACE(name);
        EXPECT_GE(pair.versionsPut, 1) << "the delete opened its kept file";
        EXPECT_TRUE(results[k] == 0 || results[k] == CLEAN_RESULT_CHANGED) << results[k];
        if (results[k] == CLEAN_RESULT_CHANGED) ++kept3;
        const bool there = testenv::Exists(copy);
        if (ontoCopy) {
          // The program's last version stands under the copy's name.
          const bool whole = pair.versionsPut > 0 &&
                             testenv::ReadFile(copy) == testenv::RenameAtOpen::Version(i, pair.versionsPut - 1);
          lost += whole ? 0 : 1;
          EXPECT_TRUE(whole) << "the new version is gone";
        } else {
          // Replaced before the copy left its name: its bytes are the copy's alone.
          const bool replacedFirst =
              pair.keptReplacedAt >= 0 && (pair.copyLeftAt < 0 || pair.keptReplacedAt < pair.copyLeftAt);
          raced += replacedFirst ? 1 : 0;
          if (replacedFirst) {
            const bool stays = there && testenv::ReadFile(copy) == before[i];
            lost += stays ? 0 : 1;
            EXPECT_TRUE(stays) << "deleted though its kept file was replaced first";
            EXPECT_EQ(results[k], CLEAN_RESULT_CHANGED);
          }
          EXPECT_EQ(there, results[k] != 0);
        }
      }
      std::cout << DiskName(disk) << (ontoCopy ? ", onto the copy's name: " : ", onto the kept file: ") << lost
                << " lost of " << kPairs << ", " << kept3 << " kept as changed"
                << (ontoCopy ? std::string() : ", " + std::to_string(raced) + " replaced before the copy moved")
                << "\n";
      EXPECT_TRUE(AsideEntries(dups).empty());
      EXPECT_TRUE(Records().empty());
    }
  });
}

}  // namespace
