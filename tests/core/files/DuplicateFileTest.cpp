// The duplicate finder tells the user which files are safe to delete: a
// group that is not exactly a set of identical files, or a wrong kept file,
// offers a file's only copy for deletion.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include <platform/PathRules.h>

#include "../EngineLogFile.h"
#include "BrevoxCore/ScanFolderRefusal.h"
#include "BindMount.h"
#include "FilesFixture.h"
#include "OtherUser.h"
#include "ScopedMount.h"
#include "TestEnv.h"
#include "scan/DuplicateFile.h"

namespace {

using namespace files_test;

const auto* const kEngineLog = ::testing::AddGlobalTestEnvironment(new enginelog::EngineLogFile);

class DuplicateFileTest : public ::testing::Test {
 protected:
  std::string D(const std::string& rel = "") { return m_env.home() + "/Dups" + (rel.empty() ? "" : "/" + rel); }
  void Write(const std::string& rel, const std::string& content) { testenv::WriteFile(D(rel), content); }
  void Scan(const std::string& folder, HookedCallback& cb, DupBlockHash hash = nullptr) {
    CDuplicateFile scanner;
    if (hash) scanner.SetBlockHash(hash);
    EXPECT_EQ(ScanFor(scanner, folder, cb), 0);
  }
  // Runs the scan and returns the result its end event carries.
  long long ScanFor(CDuplicateFile& scanner, const std::string& folder, HookedCallback& cb) {
    scanner.SetScanFirstType(FIRST_SCAN_DUPLICATES);
    scanner.SetCallback(&cb);
    scanner.Scan(false, folder);
    EXPECT_EQ(cb.contractViolation(), "");
    if (cb.events().empty()) return 1;
    EXPECT_EQ(cb.events().back().b, 5u);
    return static_cast<long long>(cb.events().back().a);
  }
  // Deletes every copy of every group (the default selection), as the clean
  // worker hands them over.
  void DeleteCopies(const std::vector<ReportedGroup>& groups) { DeleteEveryCopy(groups); }
  // The engine's log lines of this test.
  std::string Log() { return enginelog::EngineLogFile::Text(m_logStart); }

  testenv::FixtureEnv m_env;
  const size_t m_logStart = enginelog::EngineLogFile::Size();
};

TEST_F(DuplicateFileTest, GroupsAreExactlyTheSetsOfIdenticalFiles) {
  const std::string a = Bytes(10000, 1);
  Write("a1.txt", a);
  Write("sub/a2.txt", a);
  Write("sub/deeper/a3.txt", a);
  // Same size as the a files, different content: never grouped.
  Write("x1.txt", Bytes(10000, 2));
  Write("sub/x2.txt", Bytes(10000, 3));
  // Same leading and trailing blocks, a difference in the middle only.
  const std::string head = Bytes(4096, 4), tail = Bytes(4096, 5);
  std::string middle = Bytes(300000, 6);
  Write("p1.bin", head + middle + tail);
  Write("sub/deeper/p3.bin", head + middle + tail);
  middle[150000] ^= 1;
  Write("sub/p2.bin", head + middle + tail);
  // Empty files are no duplicates (a Python tree's package markers, a
  // folder's placeholder); two hard links to one file are one file.
  Write("pkg_a/__init__.py", "");
  Write("pkg_b/__init__.py", "");
  Write("sub/.gitkeep", "");
  Write("h1.doc", Bytes(5555, 7));
  MakeHardLink(D("h1.doc"), D("sub/h2.doc"));
  Write("u.bin", Bytes(777, 8));
  // A link to a duplicate is not a file of its own.
  MakeLink(D("a1.txt"), D("sub/link.txt"));

  HookedCallback cb;
  Scan(D(), cb);
  const std::vector<ReportedGroup> groups = GroupsOf(cb);
  const GroupSet expected = {{D("a1.txt"), D("sub/a2.txt"), D("sub/deeper/a3.txt")},
                             {D("p1.bin"), D("sub/deeper/p3.bin")}};
  EXPECT_EQ(PathSets(groups), expected);
  EXPECT_EQ(FileSets(NaiveMd5Groups(D())), FileSets(expected)) << "the reference agrees, links being one file";

  const std::map<std::string, int> kindOf = {{D("a1.txt"), 1021}, {D("p1.bin"), 1025}};
  for (size_t g = 0; g < groups.size(); ++g) {
    const ReportedGroup& group = groups[g];
    if (g > 0) {
      EXPECT_LT(groups[g - 1].id, group.id) << "ascending digest order";
    }
    const RecordedEvent& kept = group.items.front();
    SCOPED_TRACE(kept.data.strPath);
    EXPECT_EQ(group.id, Md5Of(kept.data.strPath));
    const std::string keptName = kept.data.strPath.substr(kept.data.strPath.rfind('/') + 1);
    int kind = 0;
    for (const RecordedEvent& e : group.items)
      if (kindOf.count(e.data.strPath)) kind = kindOf.at(e.data.strPath);
    for (size_t i = 0; i < group.items.size(); ++i) {
      const RecordedEvent& e = group.items[i];
      EXPECT_EQ(e.data.nFlag, i == 0 ? 0 : 1) << "a copy of no other links, sharing no blocks";
      EXPECT_EQ(e.data.strId, group.id);
      EXPECT_EQ(e.data.strName, keptName) << "copies carry the kept file's name";
      EXPECT_EQ(e.data.strIconPath, e.data.strPath);
      EXPECT_EQ(e.data.llSize, testenv::FileAllocatedBytes(e.data.strPath))
          << "a file without other links frees the blocks it holds";
      EXPECT_EQ(static_cast<int>(e.item.nSecondType), kind) << "the kind of the path met first";
      EXPECT_EQ(e.a, 0u);
      EXPECT_EQ(e.b, 5u);
    }
  }
}

// Paths that share a device and inode are one file: only the path met first
// in the walk is listed, and a listed file that keeps other links (folded
// ones, or outside the folder) frees nothing when deleted, so its size is 0.
TEST_F(DuplicateFileTest, HardLinksAreOneFileAndAFileWithOtherLinksFreesNothing) {
  const std::string content = Bytes(6000, 9);
  // The breadth-first walk meets a folder's own files before its
  // sub-folders' files.
  Write("a.txt", content);
  MakeHardLink(D("a.txt"), D("sub/a-link.txt"));  // folded into a.txt
  Write("sub/c.txt", content);                     // a real copy
  Write("sub/deeper/d.txt", content);
  MakeHardLink(D("sub/deeper/d.txt"), m_env.home() + "/Elsewhere/d-link.txt");  // outside the folder
  // Two links of one file and nothing else: no group.
  Write("h1.doc", Bytes(4000, 10));
  MakeHardLink(D("h1.doc"), D("sub/h2.doc"));

  HookedCallback cb;
  Scan(D(), cb);
  const std::vector<ReportedGroup> groups = GroupsOf(cb);
  ASSERT_EQ(PathSets(groups), (GroupSet{{D("a.txt"), D("sub/c.txt"), D("sub/deeper/d.txt")}}));
  EXPECT_TRUE(OnePathPerFile(PathSets(groups)));
  const std::map<std::string, long long> freed = {
      {D("a.txt"), 0}, {D("sub/c.txt"), testenv::FileAllocatedBytes(D("sub/c.txt"))}, {D("sub/deeper/d.txt"), 0}};
  for (const RecordedEvent& e : groups[0].items) {
    EXPECT_EQ(e.data.llSize, freed.at(e.data.strPath)) << e.data.strPath;
    EXPECT_EQ(e.data.nFlag & kFreedNotes, freed.at(e.data.strPath) == 0 ? kFreedKeptByOtherNames : 0)
        << "why it frees nothing: " << e.data.strPath;
  }

  // Deleting a linked file removes its path and nothing else: the content
  // stays under its other link.
  for (const RecordedEvent& e : groups[0].items) {
    if (e.data.strPath != D("sub/deeper/d.txt")) continue;
    ST_ItemInfo info = e.item;
    info.pData = const_cast<ST_BaseData*>(&e.data);
    CDuplicateFile cleaner;
    EXPECT_EQ(cleaner.Clean(info, CleanOptions::AsUser()), 0);
    EXPECT_FALSE(testenv::Exists(D("sub/deeper/d.txt")));
    EXPECT_EQ(testenv::ReadFile(m_env.home() + "/Elsewhere/d-link.txt"), content);
  }
}

// One device and inode is one file also when its link count is one: a
// folder bind-mounted at a second place shows each of its files twice, and
// deleting "the copy" there would take the only one.
TEST_F(DuplicateFileTest, AFileReachedTwiceThroughABindMountIsOneFile) {
  const std::string notes = Bytes(7000, 11), a = Bytes(3000, 12);
  struct Case {
    const char* name;
    const char* source;  // bound at target, both below the scanned folder
    const char* target;
    std::vector<std::pair<const char*, const std::string*>> files;
    GroupSet groups;  // as paths relative to the scanned folder
  } cases[] = {
      // Documents/a bound at Documents/b: one notes.txt, no group; with a
      // true copy elsewhere, a group of two.
      {"a folder bound beside itself", "a", "b", {{"a/notes.txt", &notes}}, {}},
      {"a folder bound beside itself, and a true copy",
       "a",
       "b",
       {{"a/notes.txt", &notes}, {"c/notes.txt", &notes}},
       {{"a/notes.txt", "c/notes.txt"}}},
      // The scanned folder bound inside itself: two true copies and their
      // two mirror paths are one group of two.
      {"the folder bound inside itself", "", "loop", {{"a.txt", &a}, {"b.txt", &a}}, {{"a.txt", "b.txt"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testenv::RemoveTree(D());
    for (const auto& [rel, content] : c.files) Write(rel, *content);
    testenv::MakeDirs(D(c.source));
    testenv::MakeDirs(D(c.target));
    testenv::BindMount mount(D(c.source), D(c.target));
    if (!mount.Mounted()) GTEST_SKIP() << mount.Why();
    // The first file as the mount shows it: the same file, one link.
    const std::string mirrored = D(c.target) + "/" + std::string(c.files[0].first).substr(std::strlen(c.source));
    struct stat st, original;
    ASSERT_EQ(::lstat(mirrored.c_str(), &st), 0) << mirrored;
    ASSERT_EQ(::lstat(D(c.files[0].first).c_str(), &original), 0);
    EXPECT_EQ(st.st_ino, original.st_ino);
    EXPECT_EQ(st.st_nlink, 1u);

    HookedCallback cb;
    Scan(D(), cb);
    const std::vector<ReportedGroup> groups = GroupsOf(cb);
    GroupSet expected;
    for (const std::set<std::string>& g : c.groups) {
      std::set<std::string> paths;
      for (const std::string& rel : g) paths.insert(D(rel));
      expected.insert(paths);
    }
    EXPECT_EQ(FileSets(PathSets(groups)), FileSets(expected));
    EXPECT_TRUE(OnePathPerFile(PathSets(groups)));
    // Each file is listed by the path the walk met first.
    std::vector<std::string> met;
    for (const RecordedEvent& e : ProgressItems(cb)) met.push_back(e.data.strPath);
    for (const ReportedGroup& g : groups)
      for (const std::string& path : g.Paths()) {
        const auto first = std::find_if(met.begin(), met.end(), [&](const std::string& p) {
          return FileSets({{p, path}}).empty();  // one file: no group of two files
        });
        EXPECT_EQ(first != met.end() ? *first : std::string(), path);
      }

    // The default selection deleted: every content is still on the disk.
    DeleteCopies(groups);
    for (const auto& [rel, content] : c.files) {
      bool left = false;
      for (const auto& [other, same] : c.files) left = left || (same == content && testenv::ReadFile(D(other)) == *content);
      EXPECT_TRUE(left) << rel << ": no copy of its content is left";
    }
  }
}

TEST_F(DuplicateFileTest, KeptFileIsTheOneAccessedThenModifiedLongestAgo) {
  struct Case {
    const char* name;
    time_t atime[3];
    time_t mtime[3];
    int kept;
  } cases[] = {
      {"oldest access wins", {3000, 1000, 2000}, {1000, 3000, 1000}, 1},
      {"equal access: oldest modification", {1000, 1000, 1000}, {3000, 2000, 2500}, 1},
      {"access before modification", {1000, 1500, 1000}, {5000, 100, 4000}, 2},
      // Equal whole seconds: the status-change times were set in the order
      // met, so the file met first stays either way.
      {"complete tie", {1000, 1000, 1000}, {2000, 2000, 2000}, 0},
  };
  // One file per depth, so the breadth-first walk meets them in this order.
  const std::string rel[3] = {"k0.dat", "s/k1.dat", "s/t/k2.dat"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testenv::RemoveTree(D());
    for (int i = 0; i < 3; ++i) Write(rel[i], "same content");
    for (int i = 0; i < 3; ++i) SetTimes(D(rel[i]), c.atime[i], c.mtime[i]);
    HookedCallback cb;
    Scan(D(), cb);
    const std::vector<ReportedGroup> groups = GroupsOf(cb);
    ASSERT_EQ(groups.size(), 1u);
    ASSERT_EQ(groups[0].items.size(), 3u);
    EXPECT_EQ(groups[0].items[0].data.strPath, D(rel[c.kept]));
    // The copies follow in the order met.
    std::vector<std::string> copies;
    for (int i = 0; i < 3; ++i)
      if (i != c.kept) copies.push_back(D(rel[i]));
    EXPECT_EQ(groups[0].items[1].data.strPath, copies[0]);
    EXPECT_EQ(groups[0].items[2].data.strPath, copies[1]);
  }
}

TEST(DuplicateCompareStatTest, OlderMeansEarlierAccessThenModificationThenStatusChange) {
  auto st = [](time_t a, long an, time_t m, time_t c) {
    struct stat s {};
    s.st_atim.tv_sec = a;
    s.st_atim.tv_nsec = an;
    s.st_mtim.tv_sec = m;
    s.st_ctim.tv_sec = c;
    return s;
  };
  struct Case {
    struct stat a, b;
    bool older;
  } cases[] = {
      {st(1, 0, 9, 9), st(2, 0, 1, 1), true},
      {st(2, 0, 1, 1), st(1, 0, 9, 9), false},
      {st(1, 0, 1, 9), st(1, 0, 2, 1), true},
      {st(1, 0, 1, 1), st(1, 0, 1, 2), true},
      {st(1, 0, 1, 2), st(1, 0, 1, 1), false},
      {st(1, 0, 1, 1), st(1, 0, 1, 1), false},
      // Fractions of a second take no part.
      {st(1, 5, 1, 1), st(1, 900, 1, 2), true},
      {st(1, 900, 1, 1), st(1, 5, 1, 1), false},
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
    EXPECT_EQ(CDuplicateFile::CompareStat(cases[i].a, cases[i].b), cases[i].older) << "case " << i;
}

TEST_F(DuplicateFileTest, OneProgressItemPerRegularFileMet) {
  Write("one", "1");
  Write("sub/two", "2");
  Write("sub/deeper/three", "3");
  Write(".DS_Store", "finder");
  MakeLink(D("one"), D("sub/link"));
  testenv::MakeDirs(D("empty"));
  HookedCallback cb;
  Scan(D(), cb);
  std::vector<std::string> paths;
  for (const RecordedEvent& e : ProgressItems(cb)) {
    EXPECT_EQ(e.item.nFirstType, FIRST_SCAN_DUPLICATES);
    EXPECT_EQ(e.b, 5u);
    paths.push_back(e.data.strPath);
  }
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths, (std::vector<std::string>{D("one"), D("sub/deeper/three"), D("sub/two")}));
  EXPECT_TRUE(FoundItems(cb).empty());
}

// A photo library in the pictures folder, another volume, the home's
// .Trash: never searched, however the folder is named. The pictures folder
// itself is the user's own and is searched (below).
TEST_F(DuplicateFileTest, ProtectedOrMalformedFoldersAreNeverSearched) {
  const std::string pictures = m_env.home() + "/Pictures";
  const std::string library = pictures + "/Photos Library.photoslibrary";
  testenv::WriteFile(library + "/a.jpg", "photo");
  testenv::WriteFile(library + "/sub/b.jpg", "photo");
  testenv::WriteFile(library + "/sub/c.jpg", "photo");
  testenv::WriteFile(m_env.sysroot() + "/Volumes/Backup/a", "same");
  testenv::WriteFile(m_env.sysroot() + "/Volumes/Backup/b", "same");
  testenv::WriteFile(m_env.home() + "/.Trash/a", "same");
  testenv::WriteFile(m_env.home() + "/.Trash/b", "same");
  MakeLink(library, D("pics"));
  // Each refused with its reason, or, for a folder text that names no
  // plain place, as a scan that could not be completed: never as a scan
  // that found nothing.
  const struct {
    std::string folder;
    long long result;
  } folders[] = {{library, SCAN_FOLDER_KEPT_DATA},
                 {library + "/", SCAN_FOLDER_KEPT_DATA},
                 {library + "/sub", SCAN_FOLDER_KEPT_DATA},
                 {m_env.home() + "//Pictures/Photos Library.photoslibrary", SCAN_FOLDER_KEPT_DATA},
                 {m_env.sysroot() + "/Volumes/Backup", SCAN_FOLDER_MOUNTS},
                 {m_env.home() + "/.Trash", SCAN_FOLDER_KEPT_DATA},
                 {D("../Pictures/Photos Library.photoslibrary"), CDuplicateFile::kScanFailed},
                 {D("pics"), SCAN_FOLDER_KEPT_DATA},
                 {"relative/Pictures", CDuplicateFile::kScanFailed}};
  for (const auto& f : folders) {
    HookedCallback cb;
    CDuplicateFile scanner;
    EXPECT_EQ(ScanFor(scanner, f.folder, cb), f.result) << f.folder;
    EXPECT_EQ(cb.count(CALLBACK_SCAN_ITEM), 0) << f.folder;
  }
  // Searching the home folder leaves its protected folders out, and does
  // not follow the link into them; the pictures beside the library are
  // searched.
  Write("a.jpg", "photo");
  testenv::WriteFile(pictures + "/a.jpg", "photo");
  HookedCallback cb;
  Scan(m_env.home(), cb);
  for (const RecordedEvent& e : ProgressItems(cb))
    EXPECT_EQ(e.data.strPath.find(library), std::string::npos) << e.data.strPath;
  EXPECT_EQ(PathSets(GroupsOf(cb)), (GroupSet{{D("a.jpg"), pictures + "/a.jpg"}}));
}

// The pictures folders are the user's own on Linux, like Documents: a scan
// of ~/Pictures (or of the desktop's own pictures folder) finds its copies,
// and a folder whose name only begins like a protected one is searched.
TEST_F(DuplicateFileTest, ThePicturesFoldersAreSearched) {
  const std::string h = m_env.home();
  testenv::WriteFile(h + "/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  const struct {
    std::string file;
    std::string copy;
  } pairs[] = {
      {h + "/Pictures/2024/beach.jpg", h + "/Pictures/export/beach.jpg"},
      {h + "/Pictures/scan.png", h + "/Pictures/scan (1).png"},
      {h + "/Pictures/clip.mp4", h + "/Pictures/old/clip.mp4"},
      {h + "/Bilder/a.jpg", h + "/Bilder/b.jpg"},
      {h + "/Pictures-old/a.jpg", h + "/Pictures-old/copy of a.jpg"},
  };
  int n = 0;
  for (const auto& p : pairs) {
    const std::string content = "picture " + std::to_string(n++);
    testenv::WriteFile(p.file, content);
    testenv::WriteFile(p.copy, content);
  }
  for (const std::string& folder : {h + "/Pictures", h + "/Bilder", h + "/Pictures-old"}) {
    HookedCallback cb;
    Scan(folder, cb);
    GroupSet expected;
    for (const auto& p : pairs)
      if (platform::IsInsideFolder(p.file, folder)) expected.insert({p.file, p.copy});
    EXPECT_EQ(PathSets(GroupsOf(cb)), expected) << folder;
  }
}

// A disk the desktop mounted for the user (/media/<user>/STICK, or
// /run/media/<user>/CARD) is searched when it is chosen, though /media and
// /run are never searched otherwise: a folder below it, or a link in the
// home to it, too. What holds disks, a folder there that is no disk, a disk
// of another user's, /mnt and the system's folders are refused with their
// reason (another account's disk as another user's, a folder of /media no
// account has as one that holds disks), and so is an application bundle on
// the stick.
TEST_F(DuplicateFileTest, ADiskMountedForTheUserIsSearched) {
  if (!testenv::OtherUser::Available()) GTEST_SKIP() << "mounting a disk and another account need root";
  testenv::OtherUser other;
  ASSERT_TRUE(other.Create("bxdisk", m_env.root() + "/other"));
  const std::string sys = m_env.sysroot();
  const std::string media = sys + "/media/" + testenv::CurrentUserName();
  ASSERT_NE(media, sys + "/media/");
  const std::string stick = media + "/STICK", card = sys + "/run/media/" + testenv::CurrentUserName() + "/CARD";
  const std::string othersStick = sys + "/media/" + other.name() + "/STICK";
  const std::string othersCard = sys + "/run/media/" + other.name() + "/CARD";
  const std::string noAccountsStick = sys + "/media/no-such-account/STICK", mnt = sys + "/mnt/disk";
  for (const std::string& folder : {stick, card, othersStick, othersCard, noAccountsStick, mnt})
    testenv::MakeDirs(folder);
  // The stick an exFAT one through exfat-fuse, as a desktop without the
  // kernel's driver mounts it; the other disks need only be mounts.
  std::vector<testmount::ScopedMount> disks;
  disks.push_back(testmount::ScopedMount::ExfatFuse(m_env.root() + "/stick.img", stick));
  for (const std::string& folder : {card, othersStick, othersCard, noAccountsStick, mnt})
    disks.push_back(testmount::ScopedMount::Tmpfs(folder));
  for (const testmount::ScopedMount& disk : disks)
    if (!disk.ok()) GTEST_SKIP() << disk.error();
  int n = 0;
  for (const std::string& folder :
       {stick, card, othersStick, othersCard, noAccountsStick, mnt, media + "/OLD", sys + "/usr/share/doc"}) {
    const std::string content = "photo " + std::to_string(n++);
    testenv::WriteFile(folder + "/IMG_0001.JPG", content);
    testenv::WriteFile(folder + "/DCIM/IMG_0001.JPG", content);
  }
  // An application bundle on the stick is never searched, even from inside.
  testenv::WriteFile(stick + "/Tool.app/a.bin", "tool");
  testenv::WriteFile(stick + "/Tool.app/b.bin", "tool");
  MakeLink(stick, m_env.home() + "/stick");

  const struct {
    std::string folder;
    long long result;
    GroupSet groups;
  } cases[] = {
      {stick, 0, {{stick + "/IMG_0001.JPG", stick + "/DCIM/IMG_0001.JPG"}}},
      {stick + "/DCIM", 0, {}},
      {card, 0, {{card + "/IMG_0001.JPG", card + "/DCIM/IMG_0001.JPG"}}},
      {m_env.home() + "/stick",
       0,
       {{m_env.home() + "/stick/IMG_0001.JPG", m_env.home() + "/stick/DCIM/IMG_0001.JPG"}}},
      {sys + "/media", SCAN_FOLDER_MOUNTS, {}},
      {media, SCAN_FOLDER_MOUNTS, {}},
      {media + "/OLD", SCAN_FOLDER_MOUNTS, {}},  // a folder, no disk
      {othersStick, SCAN_FOLDER_OTHER_USERS, {}},
      {othersStick + "/DCIM", SCAN_FOLDER_OTHER_USERS, {}},
      {sys + "/media/" + other.name(), SCAN_FOLDER_OTHER_USERS, {}},
      {othersCard, SCAN_FOLDER_OTHER_USERS, {}},
      {noAccountsStick, SCAN_FOLDER_MOUNTS, {}},
      {mnt, SCAN_FOLDER_MOUNTS, {}},
      {sys + "/usr/share/doc", SCAN_FOLDER_SYSTEM, {}},
      {stick + "/Tool.app", SCAN_FOLDER_KEPT_DATA, {}},
  };
  for (const auto& c : cases) {
    HookedCallback cb;
    CDuplicateFile scanner;
    EXPECT_EQ(ScanFor(scanner, c.folder, cb), c.result) << c.folder;
    EXPECT_EQ(PathSets(GroupsOf(cb)), c.groups) << c.folder;
    if (c.result != 0) {
      EXPECT_EQ(cb.count(CALLBACK_SCAN_ITEM), 0) << c.folder;
    }
  }
}

// Another person's home is refused as another user's wherever the password
// database puts it (/home, or a folder such as /data/<name>), whoever
// chooses it; a folder an account names as its home but does not own (a
// system account's, such as daemon's /usr/sbin) is refused for what it is.
TEST_F(DuplicateFileTest, AnotherUsersHomeIsRefusedAsSuchWhereverItLies) {
  if (!testenv::OtherUser::Available()) GTEST_SKIP() << "needs root and useradd for other accounts";
  testenv::OtherUser person, service;
  ASSERT_TRUE(person.Create("bxhome", m_env.root() + "/data/person"));
  ASSERT_TRUE(service.Create("bxsvc", m_env.root() + "/data/service"));
  ASSERT_EQ(::chown(service.home().c_str(), 0, 0), 0) << "a folder its account does not own";
  for (const std::string& home : {person.home(), service.home()}) {
    testenv::WriteFile(home + "/Documents/a.txt", "same");
    testenv::WriteFile(home + "/Documents/b.txt", "same");
  }
  const struct {
    std::string folder;
    long long result;
  } cases[] = {
      {person.home(), SCAN_FOLDER_OTHER_USERS},
      {person.home() + "/Documents", SCAN_FOLDER_OTHER_USERS},
      {service.home() + "/Documents", SCAN_FOLDER_SYSTEM},
  };
  for (const auto& c : cases) {
    HookedCallback cb;
    CDuplicateFile scanner;
    EXPECT_EQ(ScanFor(scanner, c.folder, cb), c.result) << c.folder;
    EXPECT_EQ(cb.count(CALLBACK_SCAN_ITEM), 0) << c.folder;
  }
}

TEST_F(DuplicateFileTest, EmptyFolderTextIsLoggedAndFindsNothing) {
  HookedCallback cb;
  Scan("", cb);
  EXPECT_EQ(cb.count(CALLBACK_SCAN_ITEM), 0);
  EXPECT_NE(Log().find("[SCANTYPE:kDuplicateFile] the directory is empty."), std::string::npos) << Log();
}

TEST_F(DuplicateFileTest, FileVanishedAfterTheWalkIsSkippedWithALogLine) {
  Write("v1", "vanishing content");
  Write("s/v2", "vanishing content");
  Write("s/t/v3", "vanishing content");
  HookedCallback cb;
  cb.onItem = [&](const ST_ItemInfo& item) {
    if (item.nSecondType == SECOND_SCAN_NONE && item.pData->strPath == D("s/v2")) ::unlink(D("s/v2").c_str());
  };
  Scan(D(), cb);
  EXPECT_EQ(PathSets(GroupsOf(cb)), (GroupSet{{D("v1"), D("s/t/v3")}}));
  EXPECT_NE(Log().find("[SCANTYPE:kDuplicateFile] path:" + D("s/v2") + " MD5Encode fail."), std::string::npos)
      << Log();
}

TEST_F(DuplicateFileTest, MemberGoneBeforeItsGroupIsReportedIsLeftOut) {
  // Two groups of three; while the first (lower digest) is reported, a
  // member of the second disappears.
  std::string first = "group one", second = "group two";
  Write("probe1", first);
  Write("probe2", second);
  if (Md5Of(D("probe1")) > Md5Of(D("probe2"))) std::swap(first, second);
  testenv::RemoveTree(D());
  for (const char* rel : {"f1", "s/f2", "s/t/f3"}) Write(rel, first);
  for (const char* rel : {"g1", "s/g2", "s/t/g3"}) Write(rel, second);
  HookedCallback cb;
  cb.onItem = [&](const ST_ItemInfo& item) {
    if (item.nSecondType != SECOND_SCAN_NONE) ::unlink(D("s/g2").c_str());
  };
  Scan(D(), cb);
  EXPECT_EQ(PathSets(GroupsOf(cb)), (GroupSet{{D("f1"), D("s/f2"), D("s/t/f3")}, {D("g1"), D("s/t/g3")}}));
  EXPECT_NE(Log().find("path:" + D("s/g2") + " status unreadable or changed, left out."), std::string::npos)
      << Log();
}

// A folder mounted in the searched folder (the searched folder itself bound
// inside it, another folder bound there, a tmpfs) is not searched: copies
// seen only through a mount, or a file seen a second time through one, are
// never offered, whatever the number of listing threads.
TEST_F(DuplicateFileTest, FilesUnderMountPointsAreNeverListed) {
  const std::string a = Bytes(10000, 7), b = Bytes(12000, 8), c = Bytes(9000, 9);
  Write("a.txt", a);
  Write("own/a-copy.txt", a);
  Write("own/b.txt", b);
  testenv::WriteFile(m_env.root() + "/Shared/b-copy.txt", b);
  testenv::MakeDirs(D("loop"));
  testenv::MakeDirs(D("own/bound"));
  testenv::MakeDirs(D("ram"));
  std::vector<testmount::ScopedMount> mounts;
  mounts.push_back(testmount::ScopedMount::Bind(D(), D("loop")));
  if (!mounts.back().ok()) GTEST_SKIP() << mounts.back().error();
  mounts.push_back(testmount::ScopedMount::Bind(m_env.root() + "/Shared", D("own/bound")));
  mounts.push_back(testmount::ScopedMount::Tmpfs(D("ram")));
  for (const testmount::ScopedMount& m : mounts) ASSERT_TRUE(m.ok()) << m.error();
  testenv::WriteFile(D("ram/c1.txt"), c);
  testenv::WriteFile(D("ram/c2.txt"), c);
  testenv::WriteFile(D("ram/a-in-memory.txt"), a);

  for (const char* threads : {"1", "4"}) {
    SCOPED_TRACE(threads);
    ::setenv("BREVOX_WALK_THREADS", threads, 1);
    HookedCallback cb;
    Scan(D(), cb);
    ::unsetenv("BREVOX_WALK_THREADS");
    EXPECT_EQ(PathSets(GroupsOf(cb)), (GroupSet{{D("a.txt"), D("own/a-copy.txt")}}));
    for (const RecordedEvent& e : cb.events())
      for (const char* mounted : {"/loop", "/own/bound", "/ram"})
        EXPECT_EQ(e.data.strPath.find(D() + mounted), std::string::npos) << e.data.strPath;
  }
}

// A scan that could not be completed must not look like one that found
// nothing: its end carries an error, it reports no group, and the engine's
// log says why. A stop the user asked for stays a stop.
TEST_F(DuplicateFileTest, AFailedScanEndsWithAnErrorAndAStopStaysAStop) {
  struct Case {
    const char* name;
    std::function<void(CDuplicateFile&)> arrange;
    std::string folder;
    long long result;
    const char* logged;  // what the engine's log says went wrong
  } cases[] = {
      {"a grouping worker fails",
       [](CDuplicateFile& s) {
         s.SetGroupingThreads(2);
         s.SetGroupingStageHook([](EDupStage) { throw std::runtime_error("no memory for the blocks"); });
       },
       D(), CDuplicateFile::kScanFailed, "grouping failed: no memory for the blocks"},
      {"the chosen folder is gone", [](CDuplicateFile&) {}, D("gone"), CDuplicateFile::kScanFailed,
       "the folder cannot be read"},
      {"the chosen folder is a file", [](CDuplicateFile&) {}, D("a1"), CDuplicateFile::kScanFailed,
       "the folder cannot be read"},
      {"the user stops while a worker compares",
       [](CDuplicateFile& s) { s.SetGroupingStageHook([&s](EDupStage) { s.Stop(false); }); }, D(), 0, nullptr},
      {"the user stops as a worker fails",
       [](CDuplicateFile& s) {
         s.SetGroupingStageHook([&s](EDupStage) {
           s.Stop(false);
           throw std::runtime_error("read error");
         });
       },
       D(), 0, nullptr},
  };
  Write("a1", "same content");
  Write("s/a2", "same content");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t logStart = enginelog::EngineLogFile::Size();
    CDuplicateFile scanner;
    c.arrange(scanner);
    HookedCallback cb;
    EXPECT_EQ(ScanFor(scanner, c.folder, cb), c.result);
    EXPECT_TRUE(FoundItems(cb).empty());
    const std::string log = enginelog::EngineLogFile::Text(logStart);
    if (c.logged) {
      EXPECT_NE(log.find(c.logged), std::string::npos) << log;
      EXPECT_NE(log.find("could not be completed"), std::string::npos) << log;
    } else {
      EXPECT_EQ(log.find("could not be completed"), std::string::npos) << log;
    }
  }
  // Unhindered, the same scan finds the group.
  HookedCallback cb;
  Scan(D(), cb);
  EXPECT_EQ(PathSets(GroupsOf(cb)), (GroupSet{{D("a1"), D("s/a2")}}));
}

// In a shared folder another user can copy the user's file and set the
// copy's access time far back (any owner sets its times): were it grouped,
// it would be the kept file and the user's own the copy that goes, and its
// owner could delete it next. The scan groups only the scanning user's own
// files (root's: root's): another user's file is listed nowhere and keeps
// nothing.
TEST_F(DuplicateFileTest, AnotherUsersFilesNeverJoinAGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files to another user";
  const std::string thesis = Bytes(30000, 31), data = Bytes(20000, 32);
  Write("desk/thesis.txt", thesis);
  Write("evil/aaa.txt", thesis);
  Write("mine/a.bin", data);
  Write("mine/b.bin", data);
  Write("evil/b-older.bin", data);
  for (const char* theirs : {"evil/aaa.txt", "evil/b-older.bin"}) {
    ASSERT_EQ(::chown(D(theirs).c_str(), 54321, 54321), 0);
    SetTimes(D(theirs), 31536000, 31536000);  // 1971
  }
  SetTimes(D("mine/b.bin"), 1000000000, 1000000000);
  HookedCallback cb;
  Scan(D(), cb);
  const std::vector<ReportedGroup> groups = GroupsOf(cb);
  EXPECT_EQ(PathSets(groups), (GroupSet{{D("mine/a.bin"), D("mine/b.bin")}}));
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].items[0].data.strPath, D("mine/b.bin")) << "the user's own older file stays";
  for (const RecordedEvent& e : cb.events()) EXPECT_EQ(e.data.strPath.find("/evil/"), std::string::npos);
  DeleteCopies(groups);
  for (const char* left : {"desk/thesis.txt", "evil/aaa.txt", "mine/b.bin", "evil/b-older.bin"})
    EXPECT_TRUE(testenv::Exists(D(left))) << left;
  EXPECT_FALSE(testenv::Exists(D("mine/a.bin")));
}

}  // namespace

namespace {

const std::string kMainC = "int main(void) { return 0; }\n";

// The desktop's own programs make these fixtures: gio moves a file into the
// Trash as the file manager does, git makes and clones a repository. They
// run with the fixture home (and the case's data folder) as their own.
class DupDesktopHomeTest : public DuplicateFileTest {
 protected:
  std::string DesktopEnv() {
    std::string env = "env -i PATH=/usr/bin:/bin HOME='" + m_env.home() + "' GIO_USE_VFS=local GIT_CONFIG_NOSYSTEM=1 ";
    if (const char* data = std::getenv("XDG_DATA_HOME")) env += std::string("XDG_DATA_HOME='") + data + "' ";
    return env;
  }
  // `gio trash path`: the file goes to $XDG_DATA_HOME/Trash/files with its
  // .trashinfo, times and all.
  void GioTrash(const std::string& path) {
    int status = -1;
    const std::string out = testenv::RunCommand(DesktopEnv() + "gio trash '" + path + "' 2>&1", &status);
    ASSERT_EQ(status, 0) << out;
    ASSERT_FALSE(testenv::Exists(path));
  }
  // A repository with a commit in folder/projA, and its clone folder/projA-copy.
  void MakeRepositoryAndClone(const std::string& folder) {
    testenv::WriteFile(folder + "/projA/main.c", kMainC);
    testenv::WriteFile(folder + "/projA/README.md", "# projA\n");
    testenv::WriteFile(folder + "/projA/src/util.h", Bytes(3000, 21));
    int status = -1;
    const std::string out = testenv::RunCommand(
        DesktopEnv() + "sh -c 'cd \"$0\" && git -c init.defaultBranch=master init -q projA && cd projA && " +
            "git add -A && git -c user.name=T -c user.email=t@example.org commit -q -m first && cd .. && " +
            "git clone -q projA projA-copy' '" + folder + "' 2>&1",
        &status);
    ASSERT_EQ(status, 0) << out;
  }
  // `git status --porcelain` in a repository: its exit status and output.
  std::string GitStatus(const std::string& repository, int* status) {
    return testenv::RunCommand(DesktopEnv() + "git -C '" + repository + "' status --porcelain 2>&1", status);
  }
};

// Every file below a folder (links as their targets), by relative path.
std::map<std::string, std::string> TreeContents(const std::string& folder) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string rel = entry.path().string().substr(folder.size());
    if (entry.is_symlink())
      tree[rel] = "-> " + std::filesystem::read_symlink(entry.path()).string();
    else if (entry.is_regular_file())
      tree[rel] = testenv::ReadFile(entry.path().string());
  }
  return tree;
}

// A document whose older copy lies in the desktop Trash or a cache folder,
// two clones of a repository, and one real pair of the user's copies: the
// scan of the home offers the real pair only, so the default Delete (every
// copy, no kept file) takes one of the user's copies and nothing else. The
// Trash and cache copies are in no group, and both clones stay whole and
// working.
TEST_F(DupDesktopHomeTest, TrashCachesHiddenFoldersAndRepositoriesNeverJoinAGroup) {
  struct Case {
    const char* name;
    const char* dataHome;   // XDG_DATA_HOME below the home ("" for none: ~/.local/share)
    const char* cacheHome;  // XDG_CACHE_HOME below the home ("" for none: ~/.cache)
    const char* cacheCopy;  // the cache copy, below the home
    bool throughLink;       // the home is chosen through a link to it
  } cases[] = {
      {"the usual places", "", "", ".cache/okular/docdata/contract-signed.pdf", false},
      {"data and cache folders named by the variables", "Data", "Cache", "Cache/okular/contract-signed.pdf", false},
      {"the Library's caches, the home chosen through a link", "Data", "", "Library/Caches/okular/contract.pdf",
       true},
  };
  const std::string contract = Bytes(40000, 11), report = Bytes(30000, 12);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_env.Renew();
    const std::string h = m_env.home();
    if (*c.dataHome) ::setenv("XDG_DATA_HOME", (h + "/" + c.dataHome).c_str(), 1);
    if (*c.cacheHome) ::setenv("XDG_CACHE_HOME", (h + "/" + c.cacheHome).c_str(), 1);
    const std::string trash = (*c.dataHome ? h + "/" + c.dataHome : h + "/.local/share") + "/Trash";

    // The older copies would be the ones kept: the document would go.
    testenv::WriteFile(h + "/Documents/contract-signed.pdf", contract);
    testenv::WriteFile(h + "/old.pdf", contract);
    SetTimes(h + "/old.pdf", 1000, 1000);
    GioTrash(h + "/old.pdf");
    ASSERT_EQ(testenv::ReadFile(trash + "/files/old.pdf"), contract);
    ASSERT_TRUE(testenv::Exists(trash + "/info/old.pdf.trashinfo"));
    testenv::WriteFile(h + "/" + c.cacheCopy, contract);
    SetTimes(h + "/" + c.cacheCopy, 1000, 1000);
    testenv::WriteFile(h + "/Documents/report.odt", report);
    SetTimes(h + "/Documents/report.odt", 1000, 1000);
    testenv::WriteFile(h + "/Downloads/report.odt", report);
    MakeRepositoryAndClone(h + "/Documents");
    const auto repoBefore = TreeContents(h + "/Documents/projA");
    const auto cloneBefore = TreeContents(h + "/Documents/projA-copy");
    ASSERT_TRUE(repoBefore.count("/.git/HEAD") && cloneBefore.count("/main.c"));

    std::string chosen = h;
    if (c.throughLink) {
      chosen = m_env.root() + "/home-link";
      MakeLink(h, chosen);
    }
    HookedCallback cb;
    Scan(chosen, cb);
    const std::vector<ReportedGroup> groups = GroupsOf(cb);
    EXPECT_EQ(PathSets(groups), (GroupSet{{chosen + "/Documents/report.odt", chosen + "/Downloads/report.odt"}}));
    // Nothing in those places was even read.
    for (const RecordedEvent& e : cb.events()) {
      const std::string& path = e.data.strPath;
      EXPECT_EQ(path.find("/.", chosen.size()), std::string::npos) << path;
      for (const char* place : {"/Documents/projA", "/Data/", "/Cache/", "/Library/Caches/"})
        EXPECT_EQ(path.find(chosen + place), std::string::npos) << path;
    }

    DeleteCopies(groups);
    // (A root process deletes nothing through a link: the linked case is
    // about what the scan lists.)
    if (!c.throughLink) {
      EXPECT_FALSE(testenv::Exists(h + "/Downloads/report.odt")) << "the user's real copy went";
    }
    EXPECT_EQ(testenv::ReadFile(h + "/Documents/report.odt"), report);
    EXPECT_EQ(testenv::ReadFile(h + "/Documents/contract-signed.pdf"), contract);
    EXPECT_EQ(testenv::ReadFile(trash + "/files/old.pdf"), contract);
    EXPECT_EQ(testenv::ReadFile(h + "/" + c.cacheCopy), contract);
    EXPECT_EQ(TreeContents(h + "/Documents/projA"), repoBefore);
    EXPECT_EQ(TreeContents(h + "/Documents/projA-copy"), cloneBefore);
    for (const char* repository : {"/Documents/projA", "/Documents/projA-copy"}) {
      int status = -1;
      EXPECT_EQ(GitStatus(h + repository, &status), "") << repository;
      EXPECT_EQ(status, 0) << repository;
    }
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_CACHE_HOME");
  }
}

// A bare Git repository kept with a backup copy of it (`cp -a`, as people
// keep them) holds no .git, yet every file of it is the repository's: equal
// objects, hooks and config in both. The scan of the folder holding them
// groups only the user's own copies beside them, so deleting everything
// ticked leaves both repositories whole (`git fsck --full` passes, the
// backup's log still holds its commits); a bare repository chosen itself is
// searched.
TEST_F(DupDesktopHomeTest, ABareRepositoryAndItsBackupNeverJoinAGroupUnlessChosen) {
  const std::string h = m_env.home();
  const std::string repos = h + "/Documents/repos";
  const std::string work = m_env.root() + "/work";
  testenv::MakeDirs(repos);
  testenv::WriteFile(work + "/thesis/chapter1.tex", Bytes(4000, 51));
  int status = -1;
  const std::string commit = "git -c user.name=T -c user.email=t@example.org commit -q";
  std::string out = testenv::RunCommand(
      DesktopEnv() + "sh -c 'git -c init.defaultBranch=master init -q --bare \"$0/thesis.git\" && cd \"$1\" && " +
          "git -c init.defaultBranch=master init -q && git remote add origin \"$0/thesis.git\" && " +
          "git add -A && " + commit + " -m one && echo two >> chapter1.tex && " + commit + " -am two && " +
          "echo three > chapter2.tex && git add -A && " + commit + " -m three && git push -q origin master && " +
          "cp -a \"$0/thesis.git\" \"$0/thesis-backup.git\"' '" + repos + "' '" + work + "/thesis' 2>&1",
      &status);
  ASSERT_EQ(status, 0) << out;
  testenv::WriteFile(repos + "/notes.txt", Bytes(6000, 52));
  testenv::WriteFile(repos + "/notes-old.txt", Bytes(6000, 52));
  const auto bareBefore = TreeContents(repos + "/thesis.git");
  const auto backupBefore = TreeContents(repos + "/thesis-backup.git");
  ASSERT_TRUE(bareBefore.count("/HEAD") && bareBefore.count("/config") && !bareBefore.count("/.git"));
  ASSERT_EQ(bareBefore, backupBefore) << "the backup is a copy: a scan that entered them would group it";

  HookedCallback cb;
  Scan(repos, cb);
  const std::vector<ReportedGroup> groups = GroupsOf(cb);
  EXPECT_EQ(PathSets(groups), (GroupSet{{repos + "/notes.txt", repos + "/notes-old.txt"}}));
  for (const RecordedEvent& e : cb.events())
    for (const char* repository : {"/thesis.git/", "/thesis-backup.git/"})
      EXPECT_EQ(e.data.strPath.find(repos + repository), std::string::npos) << e.data.strPath;

  DeleteCopies(groups);
  EXPECT_NE(testenv::Exists(repos + "/notes.txt"), testenv::Exists(repos + "/notes-old.txt"))
      << "one of the user's own copies went, the other stays";
  EXPECT_EQ(TreeContents(repos + "/thesis.git"), bareBefore);
  EXPECT_EQ(TreeContents(repos + "/thesis-backup.git"), backupBefore);
  for (const char* repository : {"/thesis.git", "/thesis-backup.git"}) {
    out = testenv::RunCommand(DesktopEnv() + "git -C '" + repos + repository + "' fsck --full 2>&1", &status);
    EXPECT_EQ(status, 0) << repository << ": " << out;
    out = testenv::RunCommand(DesktopEnv() + "git -C '" + repos + repository + "' rev-list --count master 2>&1",
                              &status);
    EXPECT_EQ(status, 0) << repository << ": " << out;
    EXPECT_EQ(out, "3\n") << repository;
  }

  // Chosen itself, the repository is searched like any folder.
  HookedCallback chosen;
  Scan(repos + "/thesis.git", chosen);
  std::set<std::string> read;
  for (const RecordedEvent& e : chosen.events())
    if (e.type == CALLBACK_SCAN_ITEM) read.insert(e.data.strPath);
  for (const char* file : {"/HEAD", "/config"}) EXPECT_EQ(read.count(repos + "/thesis.git" + file), 1u) << file;
}

// The packages a package manager put in two projects are equal file for
// file, but no copies to choose between: deleting one side breaks its
// project. Two Python virtual environments (made by `python3 -m venv`) and
// two node_modules trees are passed over like working trees, while the
// projects' own equal files are grouped; a virtual environment or a
// node_modules folder chosen itself is searched, by the same rules below it.
TEST_F(DupDesktopHomeTest, PackageManagersFoldersNeverJoinAGroupUnlessChosen) {
  const std::string h = m_env.home();
  const std::string p = h + "/Projects";
  for (const char* project : {"/a", "/b"}) {
    int status = -1;
    const std::string out = testenv::RunCommand(DesktopEnv() + "/usr/bin/python3 -m venv --without-pip '" + p +
                                                    project + "/venv' 2>&1",
                                                &status);
    if (status != 0) GTEST_SKIP() << "Debian's python3 -m venv cannot run here (python3-venv): " << out;
    testenv::WriteFile(p + project + "/notes.txt", Bytes(5000, 41));
    testenv::WriteFile(p + project + "/node_modules/left-pad/index.js", Bytes(3000, 42));
    testenv::WriteFile(p + project + "/node_modules/left-pad/LICENSE", Bytes(1500, 43));
    testenv::WriteFile(p + project + "/node_modules/right-pad/LICENSE", Bytes(1500, 43));
    testenv::WriteFile(p + project + "/node_modules/right-pad/node_modules/inner/LICENSE", Bytes(1500, 43));
    testenv::WriteFile(p + project + "/venv/share/doc/one.txt", Bytes(2500, 44));
    testenv::WriteFile(p + project + "/venv/share/doc/two.txt", Bytes(2500, 44));
  }
  // What venv made is equal in both environments: a scan that entered them
  // would group it.
  ASSERT_TRUE(testenv::Exists(p + "/a/venv/pyvenv.cfg"));
  ASSERT_EQ(testenv::ReadFile(p + "/a/venv/bin/Activate.ps1"), testenv::ReadFile(p + "/b/venv/bin/Activate.ps1"));
  ASSERT_FALSE(testenv::ReadFile(p + "/a/venv/bin/Activate.ps1").empty());

  const std::map<std::string, GroupSet> expected = {
      {p, {{p + "/a/notes.txt", p + "/b/notes.txt"}}},
      {p + "/a/node_modules", {{p + "/a/node_modules/left-pad/LICENSE", p + "/a/node_modules/right-pad/LICENSE"}}},
      {p + "/a/venv", {{p + "/a/venv/share/doc/one.txt", p + "/a/venv/share/doc/two.txt"}}},
  };
  for (const auto& chosen : expected) {
    SCOPED_TRACE(chosen.first);
    HookedCallback cb;
    Scan(chosen.first, cb);
    EXPECT_EQ(PathSets(GroupsOf(cb)), chosen.second);
    for (const RecordedEvent& e : cb.events()) {
      if (e.type != CALLBACK_SCAN_ITEM) continue;  // the files found and the files read
      ASSERT_EQ(e.data.strPath.rfind(chosen.first + "/", 0), 0u) << e.data.strPath;
      const std::string below = e.data.strPath.substr(chosen.first.size());
      for (const char* never : {"/venv/", "/node_modules/"})
        EXPECT_EQ(below.find(never), std::string::npos) << e.data.strPath;
    }
  }
  int status = -1;
  testenv::RunCommand(p + "/a/venv/bin/python -c 'import sys; sys.exit(0 if sys.prefix != sys.base_prefix else 1)'",
                      &status);
  EXPECT_EQ(status, 0) << "the environment works";
}

// The user may search one of those places on purpose: a folder chosen in
// the Trash, in a cache, in a hidden folder or in a working tree is
// searched, by the same rules for what lies below it.
TEST_F(DupDesktopHomeTest, AFolderChosenInOneOfThosePlacesIsSearched) {
  const std::string h = m_env.home();
  // Each case writes its files (below the home, all with the bytes of the
  // working tree's main.c; those marked "!" lie where the search never
  // goes), then arranges what else it needs.
  struct Case {
    const char* name;
    std::vector<std::string> files;
    std::function<void()> arrange;
    std::string chosen;
  } cases[] = {
      {"the Trash's files",
       {},
       [&] {
         testenv::WriteFile(h + "/a.pdf", kMainC);
         testenv::WriteFile(h + "/Old/a.pdf", kMainC);
         GioTrash(h + "/a.pdf");
         GioTrash(h + "/Old/a.pdf");  // the second takes the name a.2.pdf
       },
       "/.local/share/Trash/files"},
      {"the cache folder; a hidden folder in it is not searched",
       {"/.cache/x/one.bin", "/.cache/y/two.bin", "!/.cache/.z/three.bin"}, [] {}, "/.cache"},
      {"a hidden settings folder; a hidden file in it is not taken",
       {"/.config/app/a.conf", "/.config/app/sub/b.conf", "!/.config/app/.c.conf"}, [] {}, "/.config/app"},
      {"the Library's caches", {"/Library/Caches/p/one.bin", "/Library/Caches/q/two.bin"}, [] {}, "/Library/Caches"},
      {"a working tree; its .git and the clone inside it are not searched",
       {"/Documents/projA-parent/projA/backup/main.c"},
       [&] {
         MakeRepositoryAndClone(h + "/Documents/projA-parent");
         ASSERT_EQ(::rename((h + "/Documents/projA-parent/projA-copy").c_str(),
                            (h + "/Documents/projA-parent/projA/nested").c_str()),
                   0);
       },
       "/Documents/projA-parent/projA"},
  };
  const std::map<std::string, GroupSet> expected = {
      {cases[0].name, {{h + "/.local/share/Trash/files/a.pdf", h + "/.local/share/Trash/files/a.2.pdf"}}},
      {cases[1].name, {{h + "/.cache/x/one.bin", h + "/.cache/y/two.bin"}}},
      {cases[2].name, {{h + "/.config/app/a.conf", h + "/.config/app/sub/b.conf"}}},
      {cases[3].name, {{h + "/Library/Caches/p/one.bin", h + "/Library/Caches/q/two.bin"}}},
      {cases[4].name,
       {{h + "/Documents/projA-parent/projA/main.c", h + "/Documents/projA-parent/projA/backup/main.c"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_env.Renew();
    for (const std::string& rel : c.files) testenv::WriteFile(h + rel.substr(rel[0] == '!'), kMainC);
    c.arrange();
    HookedCallback cb;
    Scan(h + c.chosen, cb);
    EXPECT_EQ(PathSets(GroupsOf(cb)), expected.at(c.name));
    for (const RecordedEvent& e : cb.events())
      for (const char* never : {"/.z/", "/.c.conf", "/.git/", "/nested/"})
        EXPECT_EQ(e.data.strPath.find(never), std::string::npos) << e.data.strPath;
  }
}

}  // namespace
