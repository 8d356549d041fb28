// File utilities: what a scan reports (kinds, sizes, names) and what a clean
// deletes must be exactly right.
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <platform/Settings.h>
#include <platform/PosixHandles.h>

#include "BrevoxCore/DeleteRule.h"
#include "DeepTree.h"
#include "PlainUser.h"
#include "ScopedMount.h"
#include "TestEnv.h"
#include "util/CheckFile.h"
#include "util/FolderSizePool.h"
#include "util/FolderWalk.h"
#include "util/SystemUtil.h"

namespace fs = std::filesystem;

namespace {

TEST(CheckFileTest, NamesAndSuffixes) {
  struct Case {
    const char* path;
    bool withDot;
    const char* expected;
  } suffixes[] = {{"/a.b/file", false, "b/file"}, {"/x/y", false, ""}, {"/x/y", true, ""},
                  {"/x/a.tar.gz", true, ".gz"},   {"/x/a.", false, ""}};
  for (const Case& c : suffixes) EXPECT_EQ(CCheckFile::GetFileSuffixName(c.path, c.withDot), c.expected) << c.path;

  struct NameCase {
    const char* path;
    bool strip;
    const char* expected;
  } names[] = {{"/Applications/Foo.app", true, "Foo"}, {"/x/Foo.application", true, "Foo"}, {"Foo.app", true, "Foo.app"},
               {"/a/b.plugin", false, "b.plugin"},     {"/x/", false, ""}};
  for (const NameCase& c : names) EXPECT_EQ(CCheckFile::GetFileNameByPath(c.path, c.strip), c.expected) << c.path;

  EXPECT_TRUE(CCheckFile::CheckFileType("/x/Report.PAGES"));
  EXPECT_TRUE(CCheckFile::CheckFileType("/x/a.numbers"));
  EXPECT_FALSE(CCheckFile::CheckFileType("/x/report.pages.zip"));
  EXPECT_FALSE(CCheckFile::CheckFileIsPlist("/x/com.apple.AddressBook.plist"));
  EXPECT_TRUE(CCheckFile::CheckFileIsPlist("/x/A.PLIST"));
  EXPECT_FALSE(CCheckFile::CheckFileIsPlist("/x/a.plist.bak"));

  EXPECT_EQ(GetFileExtents("/x/a.b/c.txt"), "txt");
  EXPECT_EQ(GetFileExtents("/x/abc"), "");
  EXPECT_EQ(GetFileExtents("/x/abc."), "");
  EXPECT_EQ(CCheckFile::SwapInt32Data(0x11223344u), 0x44332211u);
}

TEST(CheckFileTest, CompareVersionAlwaysEnds) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {{"2.0", "10.0", -1}, {"1.2.3", "1.2.4", -1}, {"1.10", "1.9", 1}, {"1.2b", "1.2", 0},
               {"1.2", "1.2.1", -1}, {"1.2.1", "1.2", 1},   {"3.1", "3.01", 0}, {"ABC", "abc", 0},
               {"", "1", -1},        {"1.0.0.0.0", "1", 0}, {"x", "y", 0}};
  for (const Case& c : cases) EXPECT_EQ(CCheckFile::CompareVersion(c.a, c.b, 0), c.expected) << c.a << " vs " << c.b;
}

TEST(CheckFileTest, FileKindsAndSizeTexts) {
  struct Kind {
    const char* suffix;
    int kind;
  } kinds[] = {{"jpg", 1020}, {"HEIC", 1020}, {"jpeg", 1025}, {"", 1025},  {"7z", 1024},  {"7Z", 1024},
               {"bz2", 1024}, {"gz", 1025},   {"plist", 1021}, {"mkv", 1023}, {"m4b", 1022}, {"TaX", 1021}};
  for (const Kind& k : kinds) EXPECT_EQ(GetFileTypeBySuffix(k.suffix), k.kind) << k.suffix;

  // The kind of a path, as the large-file and duplicate rows show it: tar
  // files, compressed or not, and Debian packages are archives; a tar's two
  // suffixes count only as an archive's, and only in the file's name.
  struct PathKind {
    const char* path;
    const char* suffix;
    int kind;
  } paths[] = {{"/d/Project archive.tar.gz", "tar.gz", 1024},  {"/d/linux-6.8.tar.xz", "tar.xz", 1024},
               {"/d/backup.TAR.ZST", "TAR.ZST", 1024},        {"/d/src.tar.bz2", "tar.bz2", 1024},
               {"/d/plain.tar", "tar", 1024},                  {"/d/tool_1.2_amd64.deb", "deb", 1024},
               {"/d/Backup of the photo library.zip", "zip", 1024}, {"/d/a.7z", "7z", 1024},
               {"/d/syslog.1.gz", "gz", 1025},                 {"/d/film.tar.mp4", "mp4", 1023},
               {"/d/notes.tar.txt", "txt", 1021},               {"/d/Ubuntu-22.04-desktop-amd64.iso", "iso", 1025},
               {"/d/x.tar/data.gz", "gz", 1025},                {"/d/a.tar.gz/data", "gz/data", 1025},
               {"/d/README", "", 1025},                        {"/d/.tar.gz", "tar.gz", 1024}};
  for (const PathKind& p : paths) {
    EXPECT_EQ(GetFileKindSuffix(p.path), p.suffix) << p.path;
    EXPECT_EQ(GetFileTypeByPath(p.path), p.kind) << p.path;
  }

  struct Size {
    long long bytes;
    const char* text;
  } sizes[] = {{0, "0B"},           {1023, "1023B"},        {1024, "2 KB"},          {1500, "2 KB"},
               {1048575, "1024 KB"}, {1048576, "1 MB"},     {1073741823, "1023 MB"}, {1073741824, "1.00 GB"},
               {5LL << 40, "5120.00 GB"}};
  for (const Size& s : sizes) EXPECT_EQ(FormatFileSize(s.bytes), s.text) << s.bytes;
}

TEST(CheckFileTest, ProtectedLocations) {
  testenv::FixtureEnv env;
  platform::SetSysRoot("");
  platform::SetHomeDir("/Users/x");
  struct Case {
    const char* path;
    bool protectedPath;
  } cases[] = {
      {"/Library/Caches", true},          {"/usr/local", true},        {"/Volumes/Data/x", true},
      {"/Users/x/Pictures/a.jpg", false}, {"/Users/x/.Trash", true},   {"/Applications.txt", false},
      {"/Users/x/Desktop/Some.app", true}, {"/usrlocal", false},       {"/Users/x/Documents", false},
      {"/Users/x/Library/Caches", false}, {"/ab", false},              {"/proc/kcore", true},
      {"/sys/kernel", true},              {"/dev/sda", true},          {"/run/user/0", true},
      {"/mnt/disk", true},                {"/media/usb", true},        {"/home/other/big.iso", true},
      {"/Users/x/Library/Calendars/c", true},
      // Every entry is that folder and what lies in it, never a longer name.
      {"/proc", true},                    {"/dev/", true},             {"/media/usb/movie.mkv", true},
      {"/devdata/big.iso", false},        {"/runtime/x", false},       {"/system-backup/a.img", false},
      {"/media-library/film.mkv", false}, {"/mntdisk", false},         {"/sysadmin", false},
      {"/procedures.pdf", false},         {"/opt2", false},            {"/Library2", false},
      {"/Users/x/.Trash2/a", false},      {"/Library/", true},
      // A path that is not absolute or steps with "." or ".." names nothing
      // a scan may search.
      {"relative/x", true},               {"/Users/x/Documents/../Library/Calendars", true},
  };
  for (const Case& c : cases) EXPECT_EQ(CCheckFile::IsIngoreFile(c.path), c.protectedPath) << c.path;

  // A home under /home leaves /home open: it is where the user's files are.
  platform::SetHomeDir("/home/tester");
  EXPECT_FALSE(CCheckFile::IsIngoreFile("/home/tester/Videos/big.mkv"));
  EXPECT_FALSE(CCheckFile::IsIngoreFile("/home/tester/Pictures/a.png"));

  // Every system entry resolves under the system root.
  platform::SetSysRoot("/fixture/root");
  EXPECT_TRUE(CCheckFile::IsIngoreFile("/fixture/root/Library/x"));
  EXPECT_TRUE(CCheckFile::IsIngoreFile("/fixture/root/proc/kcore"));
  EXPECT_FALSE(CCheckFile::IsIngoreFile("/fixture/root/process/x"));
  EXPECT_FALSE(CCheckFile::IsIngoreFile("/Library/x"));
}

// The Linux system's own folders and files, under a fixture system root:
// /lib and its kin only where they are folders (a link into /usr is never
// walked through), and every swap file the kernel's list names.
TEST(CheckFileTest, LinuxSystemFoldersAndSwapFilesAreProtected) {
  testenv::FixtureEnv env;
  const std::string sys = env.sysroot();
  auto S = [&](const std::string& abs) { return sys + abs; };
  testenv::MakeDirs(S("/usr/lib"));
  testenv::MakeDirs(S("/usr/lib64"));
  testenv::MakeDirs(S("/lib"));
  testenv::MakeDirs(S("/libx32"));
  ASSERT_EQ(::symlink("usr/lib64", S("/lib64").c_str()), 0);
  ASSERT_EQ(::symlink("usr/lib", S("/lib32").c_str()), 0);
  testenv::WriteFile(S("/proc/swaps"),
                     "Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n"
                     "/swapfile                               file\t\t2097148\t\t0\t\t-2\n"
                     "/data/swap\\040file                     file\t\t1024\t\t0\t\t-3\n"
                     "/var/home/tester/.swapfile              file\t\t1024\t\t0\t\t-4\n");
  platform::SetHomeDir(S("/home/tester"));
  struct Case {
    const char* path;
    bool protectedPath;
  } cases[] = {
      {"/boot/initrd.img-6.1.0-18-amd64", true},
      {"/etc/aliases.db", true},
      {"/var/lib/libvirt/images/vm.qcow2", true},
      {"/var/cache/apt/archives/linux-image.deb", true},
      {"/srv/ftp/big.iso", true},
      {"/snap/core22/1122.snap", true},
      {"/lost+found/#123", true},
      {"/lib/x86_64-linux-gnu/libc.so.6", true},
      {"/libx32", true},
      {"/lib64/ld-linux-x86-64.so.2", false},  // a link: the walk never passes through it
      {"/lib32/x", false},
      {"/swapfile", true},
      {"/data/swap file", true},
      {"/swapfile2", false},
      {"/data/swap", false},
      // Whole folders only.
      {"/etcetera/a.iso", false},
      {"/various/a.iso", false},
      {"/library/a.iso", false},
      {"/bootstrap/a.iso", false},
      {"/home/tester/var/a.iso", false},
      // The entries before them stay.
      {"/usr/lib/x", true},
      {"/opt/x", true},
      {"/proc/kcore", true},
  };
  for (const Case& c : cases) EXPECT_EQ(CCheckFile::IsIngoreFile(S(c.path)), c.protectedPath) << c.path;

  // A home inside one of these folders (/var/home on image-based systems)
  // stays the user's, but for what is protected in every home.
  platform::SetHomeDir(S("/var/home/tester"));
  EXPECT_FALSE(CCheckFile::IsIngoreFile(S("/var/home/tester/Videos/big.mkv")));
  EXPECT_FALSE(CCheckFile::IsIngoreFile(S("/var/home/tester/Pictures/a.png")));
  EXPECT_TRUE(CCheckFile::IsIngoreFile(S("/var/home/tester/Library/Calendars/c")));
  EXPECT_TRUE(CCheckFile::IsIngoreFile(S("/var/home/other/big.mkv")));
  EXPECT_TRUE(CCheckFile::IsIngoreFile(S("/var/lib/docker/big.img")));
  EXPECT_TRUE(CCheckFile::IsIngoreFile(S("/var/home/tester/.swapfile"))) << "a swap file in the home too";
}

// A search the user started on a disk mounted for them: inside that disk
// /media and /run protect nothing, outside it they do, and every other rule
// (an application bundle, a swap file) holds on the disk too.
TEST(CheckFileTest, ADiskMountedForTheUserIsOpenToItsOwnSearch) {
  testenv::FixtureEnv env;
  const std::string sys = env.sysroot();
  testenv::WriteFile(sys + "/proc/swaps",
                     "Filename\tType\tSize\tUsed\tPriority\n/media/alex/STICK/swapfile\tfile\t2097148\t0\t-2\n");
  CCheckFile::RereadSwapFilesAndHomes();
  const std::string stick = sys + "/media/alex/STICK", card = sys + "/run/media/alex/CARD";
  struct Case {
    std::string path;
    std::string disk;
    bool protectedPath;
  } cases[] = {
      {stick, stick, false},
      {stick + "/DCIM/IMG_0001.JPG", stick, false},
      {card + "/DCIM", card, false},
      {stick + "/Tool.app", stick, true},
      {stick + "/swapfile", stick, true},
      {sys + "/media/alex/OTHER", stick, true},
      {sys + "/media/alex", stick, true},
      {sys + "/run/user/1000", card, true},
      {stick + "/DCIM", "", true},
      {sys + "/usr/share", stick, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CCheckFile::IsIngoreFileWithin(c.path, c.disk), c.protectedPath) << c.path << " on " << c.disk;
}

// Another user's home is theirs: with the user's home in /home, /home is
// searched but for its other folders (a home left by a removed account
// among them), and a plain file of /home is no home. A folder made there
// since is read at the next whole-disk scan's start.
TEST(CheckFileTest, OtherUsersHomesAreProtected) {
  testenv::FixtureEnv env;
  auto S = [&](const std::string& abs) { return env.sysroot() + abs; };
  for (const char* folder : {"/home/tester/Videos", "/home/bob/shared", "/home/tester-old"}) testenv::MakeDirs(S(folder));
  testenv::WriteFile(S("/home/big.iso"), "x");
  platform::SetHomeDir(S("/home/tester"));
  struct Case {
    const char* path;
    bool protectedPath;
  } cases[] = {
      {"/home/tester/Videos/a.mkv", false}, {"/home/tester", false},          {"/home/bob", true},
      {"/home/bob/shared/a.mkv", true},     {"/home/tester-old/a.mkv", true}, {"/home/big.iso", false},
  };
  for (const Case& c : cases) EXPECT_EQ(CCheckFile::IsIngoreFile(S(c.path)), c.protectedPath) << c.path;
  testenv::MakeDirs(S("/home/carol"));
  CCheckFile::RereadSwapFilesAndHomes();
  EXPECT_TRUE(CCheckFile::IsIngoreFile(S("/home/carol/a.mkv")));
}

// On a Linux home the pictures folders (~/Pictures and the desktop's own,
// here a localised "Bilder") are the user's own like Documents: only a
// photo library directly in one of them stays protected. And no entry hides
// a longer name: ~/Pictures-old, /optical (beside /opt) and /network-share
// (beside /net) are searched.
TEST(CheckFileTest, TheHomesPicturesAreTheUsersOwnButForAPhotoLibrary) {
  testenv::FixtureEnv env;
  const std::string h = env.home();
  const std::string s = env.sysroot();
  testenv::WriteFile(h + "/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  testenv::MakeDirs(h + "/Bilder");
  testenv::MakeDirs(h + "/Pictures");
  const struct {
    std::string path;
    bool protectedPath;
  } cases[] = {
      {h + "/Pictures/a.jpg", false},
      {h + "/Pictures", false},
      {h + "/Pictures-old/a.jpg", false},
      {s + "/optical/x", false},
      {s + "/opt/x", true},
      {s + "/network-share/x", false},
      {s + "/net/x", true},
      {h + "/Bilder/a.jpg", false},
      {h + "/Documents/a.jpg", false},
      {h + "/Pictures/Photos Library.photoslibrary", true},
      {h + "/Pictures/Photos Library.photoslibrary/resources/media/master/IMG_1.jpg", true},
      {h + "/Bilder/Family.photoslibrary/database/Photos.sqlite", true},
      {h + "/Pictures/2024/Old.photoslibrary/x", false},  // only a library directly in the folder
      {h + "/Pictures/notes.photoslibrary.txt", false},
      {h + "/Documents/Family.photoslibrary/x", false},
      {h + "/Library/Calendars/c", true},
      {h + "/.Trash/a.jpg", true},
  };
  for (const auto& c : cases) EXPECT_EQ(CCheckFile::IsIngoreFile(c.path), c.protectedPath) << c.path;
}

// Independent of the engine: what du counts (folders' own blocks included).
long long ExpectedAllocated(const std::string& root) { return testenv::TreeAllocatedBytes(root); }

TEST(CheckFileTest, AllocatedSizeOfATree) {
  testenv::TempDir dir;
  const std::string root = dir.path() + "/Tree";
  testenv::WriteFile(root + "/a.txt", std::string(10000, 'a'));
  testenv::WriteFile(root + "/Sub/Deeper/b.bin", std::string(70000, 'b'));
  testenv::WriteFile(root + "/Sub/c", "c");
  {
    // Sparse: 100 MiB long, one byte written.
    int fd = open((root + "/Sub/sparse.img").c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, 100 << 20), 0);
    ASSERT_EQ(pwrite(fd, "x", 1, 50 << 20), 1);
    close(fd);
  }
  testenv::MakeDirs(dir.path() + "/Outside");
  testenv::WriteFile(dir.path() + "/Outside/huge", std::string(200000, 'h'));
  ASSERT_EQ(symlink((dir.path() + "/Outside").c_str(), (root + "/link-to-outside").c_str()), 0);
  ASSERT_EQ(symlink((dir.path() + "/Outside/huge").c_str(), (root + "/Sub/file-link").c_str()), 0);

  const long long expected = ExpectedAllocated(root);
  EXPECT_GT(expected, 0);
  EXPECT_LT(expected, 100 << 20) << "the sparse file counts its allocation, not its length";
  EXPECT_EQ(CCheckFile::GetFileDirPhycicalSize(root), expected);
  EXPECT_EQ(CCheckFile::GetFileDirPhycicalSize(dir.path() + "/missing"), 0);
  EXPECT_EQ(CreateScanFileInfo(root, true).llSize, expected);
  EXPECT_EQ(CreateScanFileInfo(root + "/a.txt", false).llSize, testenv::FileAllocatedBytes(root + "/a.txt"))
      << "blocks, as the folder's";
}

// A folder nested 5,000 deep is counted whole and deleted whole, each with
// at most 64 descriptors open at once: neither the size walks nor the
// delete hold one descriptor per level. The depth is far beyond what the
// descriptors could hold one per level, and its path (over 10,000 bytes)
// more than twice PATH_MAX; a deeper chain shows nothing more, and its
// paths, each level's a copy of its parent's, cost time by the square of
// the depth.
TEST(CheckFileTest, DeepTreesAreCountedAndDeletedWithFewDescriptors) {
  testenv::TempDir dir;
  const std::string root = dir.path() + "/Caches/deep";
  long long allocated = 0;
  long long apparent = 0;
  constexpr int kDepth = 5000;
  testenv::MakeDeepChain(root, kDepth, kDepth / 8, &allocated, &apparent);
  ASSERT_GT(root.size() + 2 * kDepth, 2u * PATH_MAX);
  ASSERT_GT(allocated, 0);
  const std::vector<long long> results = testenv::WithFewDescriptors([&](const testenv::GiveValue& give) {
    UniqueFd caches(open((dir.path() + "/Caches").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    give(CCheckFile::GetFileDirPhycicalSize(root));
    give(CCheckFile::GetFileDirPhycicalSizeAt(caches.get(), "deep", root));
    give(CCheckFile::GetFileDirSize(root));
    long long pooled = -1;
    {
      CFolderSizePool pool(3);
      auto count = pool.Start(caches.get(), "deep", root);
      pool.Wait(count, [] { return false; }, &pooled);
    }
    give(pooled);
    give(CCheckFile::DeleteFile(root, true).Code());
  });
  ASSERT_EQ(results.size(), 5u) << "the child ran out of descriptors or failed";
  EXPECT_EQ(results[0], allocated) << "allocated bytes by path";
  EXPECT_EQ(results[1], allocated) << "allocated bytes below a descriptor";
  EXPECT_EQ(results[2], apparent) << "apparent bytes";
  EXPECT_EQ(results[3], allocated) << "allocated bytes by the counting threads";
  EXPECT_EQ(results[4], 0) << "delete result";
  EXPECT_FALSE(testenv::Exists(root));
  EXPECT_TRUE(testenv::Exists(dir.path() + "/Caches"));
}

// The walk back up a chain deeper than its kept levels: a folder moved
// with everything below it is still the folder it was (it is followed as an
// open descriptor would be), but a folder that is no longer below its
// recorded parent is never taken for it: the walk ends with ESTALE instead
// of going on wherever ".." now leads.
TEST(CheckFileTest, AWalkBackUpNeverLeavesTheChainItCameDown) {
  struct Case {
    const char* what;
    int movedLevel;     // the folder at this level is moved out of the tree
    bool parentToo;     // and its parent too (the way down is gone)
    size_t staleAt;     // the depth whose Leave fails; 0: none
  } cases[] = {
      {"a quiet chain", 0, false, 0},
      {"a middle folder moved out", 12, false, 0},
      {"a folder and its parent moved out", 10, true, 10},
  };
  constexpr int kDepth = 20;
  for (const Case& c : cases) {
    testenv::TempDir dir;
    const std::string root = dir.path() + "/deep";
    long long allocated = 0;
    long long apparent = 0;
    testenv::MakeDeepChain(root, kDepth, 1000, &allocated, &apparent);
    UniqueFd rootFd(open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    folder_walk::FolderChain chain(rootFd.get());
    ASSERT_TRUE(chain.valid());
    std::vector<std::pair<dev_t, ino_t>> recorded;
    for (int level = 1; level <= kDepth; ++level) {
      struct stat st;
      ASSERT_EQ(fstat(chain.Current(), &st), 0);
      recorded.emplace_back(st.st_dev, st.st_ino);
      ASSERT_EQ(chain.Enter(UniqueFd(openat(chain.Current(), "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC)), "d"), 0);
    }
    if (c.movedLevel) {
      std::string parent = root;
      for (int level = 1; level < c.movedLevel - 1; ++level) parent += "/d";
      // parent is the folder at movedLevel - 2; its "d" is movedLevel - 1.
      if (c.parentToo) {
        ASSERT_EQ(rename((parent + "/d").c_str(), (dir.path() + "/moved-parent").c_str()), 0) << c.what;
        ASSERT_EQ(rename((dir.path() + "/moved-parent/d").c_str(), (dir.path() + "/moved").c_str()), 0) << c.what;
      } else {
        ASSERT_EQ(rename((parent + "/d/d").c_str(), (dir.path() + "/moved").c_str()), 0) << c.what;
      }
    }
    size_t failedAt = 0;
    while (chain.Depth() > 0) {
      const size_t from = chain.Depth();
      const int err = chain.Leave();
      if (err) {
        EXPECT_EQ(err, ESTALE) << c.what;
        failedAt = from;
        break;
      }
      struct stat st;
      ASSERT_EQ(fstat(chain.Current(), &st), 0);
      EXPECT_EQ(std::make_pair(st.st_dev, st.st_ino), recorded[chain.Depth()]) << c.what << " at " << chain.Depth();
    }
    EXPECT_EQ(failedAt, c.staleAt) << c.what;
  }
}

TEST(CheckFileTest, DeleteResults) {
  testenv::TempDir dir;
  const std::string d = dir.path();
  EXPECT_EQ(CCheckFile::DeleteFile(d + "/missing", false), 0);
  EXPECT_EQ(CCheckFile::DeleteFile(d + "/missing", true), 0);

  testenv::WriteFile(d + "/Full/x", "x");
  EXPECT_EQ(CCheckFile::DeleteFile(d + "/Full", false), ENOTEMPTY) << "the file branch removes no tree";
  EXPECT_TRUE(testenv::Exists(d + "/Full/x"));

  testenv::WriteFile(d + "/Tree/A/B/c.txt", "c");
  testenv::WriteFile(d + "/Tree/.hidden", "h");
  testenv::MakeDirs(d + "/Tree/Empty");
  EXPECT_EQ(CCheckFile::DeleteFile(d + "/Tree/", true), 0);
  EXPECT_FALSE(testenv::Exists(d + "/Tree"));

  testenv::WriteFile(d + "/f.txt", "f");
  EXPECT_EQ(CCheckFile::DeleteFile(d + "//f.txt", false), 0);
  EXPECT_FALSE(testenv::Exists(d + "/f.txt"));

  // A backslash is part of a name here: deleting "a\\b" never touches a/b.
  testenv::WriteFile(d + "/a\\b", "name with a backslash");
  testenv::WriteFile(d + "/a/b", "another file");
  EXPECT_EQ(CCheckFile::DeleteFile(d + "/a\\b", false), 0);
  EXPECT_FALSE(testenv::Exists(d + "/a\\b"));
  EXPECT_EQ(testenv::ReadFile(d + "/a/b"), "another file");
}

TEST(CheckFileTest, BackslashesInFolderNamesAreOrdinaryCharacters) {
  testenv::TempDir dir;
  const std::string d = dir.path();
  testenv::WriteFile(d + "/Reports\\2019/a.txt", "unzipped");
  testenv::WriteFile(d + "/Reports/2019/keep.txt", "keep");
  testenv::WriteFile(d + "/victim/keep.txt", "keep");
  testenv::MakeDirs(d + "/home/a");
  EXPECT_EQ(CCheckFile::DeleteFile(d + "/Reports\\2019", true), 0);
  EXPECT_FALSE(testenv::Exists(d + "/Reports\\2019"));
  EXPECT_EQ(testenv::ReadFile(d + "/Reports/2019/keep.txt"), "keep");
  // Names a missing folder "a\\..\\..\\victim" inside home/: nothing else goes.
  EXPECT_EQ(CCheckFile::DeleteFile(d + "/home/a\\..\\..\\victim", true), 0);
  EXPECT_EQ(testenv::ReadFile(d + "/victim/keep.txt"), "keep");
}

TEST(CheckFileTest, TreeDeletionNeverFollowsLinks) {
  testenv::TempDir dir;
  const std::string d = dir.path();
  testenv::WriteFile(d + "/Precious/keep.txt", "keep");
  testenv::WriteFile(d + "/Junk/a.txt", "a");
  ASSERT_EQ(symlink((d + "/Precious").c_str(), (d + "/Junk/link-to-folder").c_str()), 0);
  ASSERT_EQ(symlink((d + "/Precious/keep.txt").c_str(), (d + "/Junk/link-to-file").c_str()), 0);
  ASSERT_EQ(symlink((d + "/Precious").c_str(), (d + "/TopLink").c_str()), 0);

  EXPECT_EQ(CCheckFile::DeleteFile(d + "/Junk", true), 0);
  EXPECT_FALSE(testenv::Exists(d + "/Junk"));
  EXPECT_EQ(testenv::ReadFile(d + "/Precious/keep.txt"), "keep");

  // A link given as the folder is removed itself.
  EXPECT_EQ(CCheckFile::DeleteFile(d + "/TopLink", true), 0);
  EXPECT_FALSE(testenv::Exists(d + "/TopLink"));
  EXPECT_EQ(testenv::ReadFile(d + "/Precious/keep.txt"), "keep");
}

// As root (the task server), a path whose folders include a link is never
// followed: a user could swap a folder for a link after the request passed.
TEST(CheckFileTest, AsRootALinkInsideThePathStopsTheDeletion) {
  if (geteuid() != 0) GTEST_SKIP() << "the rule is for deletions done as root";
  testenv::TempDir dir;
  const std::string d = dir.path();
  testenv::WriteFile(d + "/Elsewhere/secret.txt", "secret");
  testenv::WriteFile(d + "/Elsewhere/Folder/keep.txt", "keep");
  testenv::MakeDirs(d + "/User");
  ASSERT_EQ(symlink((d + "/Elsewhere").c_str(), (d + "/User/Caches").c_str()), 0);
  EXPECT_NE(CCheckFile::DeleteFile(d + "/User/Caches/secret.txt", false), 0);
  EXPECT_NE(CCheckFile::DeleteFile(d + "/User/Caches/Folder", true), 0);
  EXPECT_EQ(testenv::ReadFile(d + "/Elsewhere/secret.txt"), "secret");
  EXPECT_EQ(testenv::ReadFile(d + "/Elsewhere/Folder/keep.txt"), "keep");
  // The same paths without a link are deleted.
  EXPECT_EQ(CCheckFile::DeleteFile(d + "/Elsewhere/secret.txt", false), 0);
  EXPECT_EQ(CCheckFile::DeleteFile(d + "/Elsewhere/Folder", true), 0);
  EXPECT_FALSE(testenv::Exists(d + "/Elsewhere/Folder"));
}

// Whose a tree is, as root's uninstall asks before deleting outside a
// user's home: every entry (links not followed) must be the owner's, and
// for root also closed to everybody else, or the tree is left.
TEST(CheckFileTest, TreeOwnershipCountsEveryEntryAndWhoCouldChangeIt) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give entries to other owners";
  testenv::TempDir dir;
  const std::string d = dir.path();
  const uid_t other = 4242;
  auto give = [](const std::string& path, uid_t uid) { ASSERT_EQ(lchown(path.c_str(), uid, uid), 0) << path; };
  testenv::WriteFile(d + "/closed/roots/a/b.txt", "r");
  testenv::WriteFile(d + "/closed/mixed/theirs.txt", "t");
  give(d + "/closed/mixed/theirs.txt", other);
  testenv::WriteFile(d + "/closed/open/x", "r");
  ASSERT_EQ(chmod((d + "/closed/open").c_str(), 0777), 0);
  testenv::MakeDirs(d + "/closed/theirs");
  ASSERT_EQ(symlink((d + "/closed/mixed").c_str(), (d + "/closed/linked").c_str()), 0);
  testenv::WriteFile(d + "/closed/theirs/sub/f", "t");
  for (const char* path : {"/closed/theirs", "/closed/theirs/sub", "/closed/theirs/sub/f"}) give(d + path, other);
  testenv::WriteFile(d + "/sticky/roots.txt", "r");
  ASSERT_EQ(chmod((d + "/sticky").c_str(), 01777), 0);
  testenv::WriteFile(d + "/shared/roots.txt", "r");
  ASSERT_EQ(chmod((d + "/shared").c_str(), 0777), 0);
  std::string deep = d + "/closed/deep";
  for (int i = 0; i <= CCheckFile::kOwnershipDepth; ++i) deep += "/d";
  testenv::MakeDirs(deep);

  struct Case {
    std::string path;
    uid_t uid;
    bool closed;
    bool owned;
  } cases[] = {
      {d + "/closed/roots", 0, true, true},
      {d + "/closed/roots/a/b.txt", 0, true, true},
      {d + "/closed/mixed", 0, false, false},        // a file of another user inside
      {d + "/closed/open", 0, false, true},          // root's, but anybody may add to it
      {d + "/closed/open", 0, true, false},
      {d + "/closed/linked", 0, true, true},         // the link itself, not where it leads
      {d + "/closed/theirs", other, false, true},
      {d + "/closed/theirs", 0, false, false},
      {d + "/sticky/roots.txt", 0, true, true},      // others may not rename it in a sticky folder
      {d + "/shared/roots.txt", 0, false, true},
      {d + "/shared/roots.txt", 0, true, false},     // ...but may in an open one
      {d + "/closed/deep", 0, false, false},         // deeper than is looked at
      {d + "/closed/missing", 0, false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CCheckFile::IsTreeOwnedBy(c.path, c.uid, c.closed), c.owned)
        << c.path << " uid " << c.uid << (c.closed ? " closed" : "");
}

TEST(CheckFileTest, UndeletableEntryFailsAndTheRestGoes) {
  testenv::TempDir dir;
  const std::string d = dir.path();
  testenv::WriteFile(d + "/Tree/locked.txt", "l");
  testenv::WriteFile(d + "/Tree/Sub/free.txt", "f");
  int status = -1;
  testenv::RunCommand("chattr +i '" + d + "/Tree/locked.txt' 2>/dev/null", &status);
  if (status != 0) GTEST_SKIP() << "file system refuses the immutable flag";
  const CleanResult result = CCheckFile::DeleteFile(d + "/Tree", true);
  const CleanResult fileResult = CCheckFile::DeleteFile(d + "/Tree/locked.txt", false);
  testenv::RunCommand("chattr -i '" + d + "/Tree/locked.txt'");
  EXPECT_EQ(result, EPERM);
  EXPECT_EQ(fileResult, EPERM);
  EXPECT_TRUE(testenv::Exists(d + "/Tree/locked.txt"));
  EXPECT_FALSE(testenv::Exists(d + "/Tree/Sub")) << "goes on past what cannot be removed";
}

// A folder mounted inside a tree (a bind mount of the same file system, a
// tmpfs) is not the tree's: a delete leaves it with all it holds and fails,
// and the tree's size leaves it out.
TEST(CheckFileTest, TreeDeletionAndSizesStopAtMountPoints) {
  testenv::TempDir dir;
  const std::string d = dir.path();
  testenv::WriteFile(d + "/Shared/notes.txt", std::string(30000, 'n'));
  testenv::WriteFile(d + "/Shared/Inner/deep.txt", "deep");
  testenv::WriteFile(d + "/Tree/a.txt", std::string(10000, 'a'));
  testenv::WriteFile(d + "/Tree/Sub/b.txt", std::string(20000, 'b'));
  testenv::MakeDirs(d + "/Tree/Sub/bound");
  testenv::MakeDirs(d + "/Tree/ram");
  // As du -x counts it: the folders the mounts come on are the mounts'.
  const long long treeBytes = ExpectedAllocated(d + "/Tree") - testenv::FileAllocatedBytes(d + "/Tree/Sub/bound") -
                              testenv::FileAllocatedBytes(d + "/Tree/ram");
  const long long treeLength = 30000;
  auto bind = testmount::ScopedMount::Bind(d + "/Shared", d + "/Tree/Sub/bound");
  if (!bind.ok()) GTEST_SKIP() << bind.error();
  auto ram = testmount::ScopedMount::Tmpfs(d + "/Tree/ram");
  ASSERT_TRUE(ram.ok()) << ram.error();
  testenv::WriteFile(d + "/Tree/ram/in-memory.txt", std::string(50000, 'r'));

  EXPECT_EQ(CCheckFile::GetFileDirPhycicalSize(d + "/Tree"), treeBytes);
  EXPECT_EQ(CCheckFile::GetFileDirSize(d + "/Tree"), treeLength);
  UniqueFd top(::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(top.valid());
  EXPECT_EQ(CCheckFile::GetFileDirPhycicalSizeAt(top.get(), "Tree", d + "/Tree"), treeBytes);

  EXPECT_EQ(CCheckFile::DeleteFile(d + "/Tree", true), EXDEV);
  // Everything of the tree's own went; the mounted folders kept every file.
  EXPECT_FALSE(testenv::Exists(d + "/Tree/a.txt"));
  EXPECT_FALSE(testenv::Exists(d + "/Tree/Sub/b.txt"));
  EXPECT_EQ(testenv::ReadFile(d + "/Tree/Sub/bound/notes.txt"), std::string(30000, 'n'));
  EXPECT_EQ(testenv::ReadFile(d + "/Tree/Sub/bound/Inner/deep.txt"), "deep");
  EXPECT_EQ(testenv::ReadFile(d + "/Tree/ram/in-memory.txt"), std::string(50000, 'r'));
  EXPECT_EQ(testenv::ReadFile(d + "/Shared/Inner/deep.txt"), "deep");

  // A mount root given itself is left whole as well.
  EXPECT_EQ(CCheckFile::DeleteFile(d + "/Tree/Sub/bound", true), EXDEV);
  EXPECT_EQ(CCheckFile::DeleteFile(d + "/Tree/ram", true), EXDEV);
  EXPECT_EQ(testenv::ReadFile(d + "/Shared/notes.txt"), std::string(30000, 'n'));
  EXPECT_EQ(testenv::ReadFile(d + "/Tree/ram/in-memory.txt"), std::string(50000, 'r'));
  // Only the two folders that hold the mount points are left of the tree.
  EXPECT_EQ(CCheckFile::GetFileDirPhycicalSizeAt(top.get(), "Tree", d + "/Tree"),
            testenv::FileAllocatedBytes(d + "/Tree") + testenv::FileAllocatedBytes(d + "/Tree/Sub"));
}

TEST(CheckFileTest, CopyReplacesAndNeverTruncatesItsSource) {
  testenv::TempDir dir;
  const std::string d = dir.path();
  std::string big(200000, 'q');
  testenv::WriteFile(d + "/src", big);
  testenv::WriteFile(d + "/dst", "old content that is longer than nothing");
  EXPECT_EQ(CCheckFile::CopyFile(d + "/src", d + "/dst"), 0);
  EXPECT_EQ(testenv::ReadFile(d + "/dst"), big);
  EXPECT_EQ(CCheckFile::CopyFile(d + "/src", d + "/src"), EINVAL);
  EXPECT_EQ(testenv::ReadFile(d + "/src"), big);
  EXPECT_EQ(CCheckFile::CopyFile(d + "/missing", d + "/dst2"), ENOENT);
  EXPECT_FALSE(testenv::Exists(d + "/dst2"));
}

TEST(CheckFileTest, PropertyListHealth) {
  testenv::TempDir dir;
  const std::string d = dir.path();
  testenv::WriteFile(d + "/good.plist",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>k</key>"
                     "<string>v</string></dict></plist>\n");
  testenv::WriteFile(d + "/array.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>");
  testenv::WriteFile(d + "/bom.plist", "\xEF\xBB\xBF<?xml version=\"1.0\"?><plist version=\"1.0\"><dict/></plist>");
  testenv::WriteFile(d + "/openstep.plist", "{ Name = \"Ann\"; }");
  testenv::WriteFile(d + "/broken.plist", "\x01\x02 not a property list");
  testenv::WriteFile(d + "/empty.plist", "");
  testenv::WriteFile(d + "/com.apple.AddressBook.plist", "garbage");
  testenv::WriteFile(d + "/notes.txt", "garbage");
  // A list in any form Foundation reads is healthy, whatever its top level;
  // only a file that is none of them is broken.
  struct Case {
    const char* name;
    bool ok;
  } cases[] = {{"good.plist", true},   {"array.plist", true},  {"bom.plist", true},
               {"openstep.plist", true}, {"broken.plist", false}, {"empty.plist", false},
               {"com.apple.AddressBook.plist", true}, {"notes.txt", true}};
  for (const Case& c : cases) EXPECT_EQ(CheckPlistFileIsOK((d + "/" + c.name).c_str()), c.ok) << c.name;
}

TEST(CheckFileTest, FileTimes) {
  testenv::TempDir dir;
  const std::string path = dir.path() + "/t";
  testenv::WriteFile(path, "t");
  long seconds = -1;
  std::string text = GetFileBirthTime(path, &seconds);
  EXPECT_EQ(text.size(), 19u) << text;
  EXPECT_NEAR(static_cast<double>(seconds), static_cast<double>(time(nullptr)), 120.0);
  long untouched = 7;
  EXPECT_EQ(GetFileModifyTime(dir.path() + "/missing", &untouched), "");
  EXPECT_EQ(untouched, 7);
}

// May this user delete this file: the engine's one rule, which the engine's
// cleans and the pages' locked rows both ask, answers for a plain user as
// the kernel then does when that user unlinks the entry; with the acting
// user's own files only, another user's file is refused whatever the
// folder allows.
TEST(DeleteRuleTest, TheRuleAnswersForAPlainUserAsTheKernelDoes) {
  uid_t user = 0;
  gid_t group = 0;
  if (geteuid() != 0 || !testenv::AsPlainUser::Ids(&user, &group)) GTEST_SKIP() << "needs root and useradd";
  testenv::TempDir tmp;
  ASSERT_EQ(::chmod(tmp.path().c_str(), 0755), 0);
  enum Owner { kUser, kRoot };
  const struct Case {
    const char* name;
    const char* folder;  // below the temporary folder; its parent is root's and open to all
    Owner folderOwner;
    mode_t folderMode;
    Owner fileOwner;
    int anyOwner;   // the refusal for any owner's entry (the junk page's rows)
    int usersOwn;   // for the acting user's own files only (large files, duplicates)
  } cases[] = {
      {"the user's file in the user's folder", "own", kUser, 0755, kUser, 0, 0},
      {"root's file in the user's folder", "cache", kUser, 0755, kRoot, 0, CLEAN_RESULT_NOT_USERS_FILE},
      {"the user's file in root's folder", "system", kRoot, 0755, kUser, EACCES, EACCES},
      {"root's file in a sticky folder", "tmp", kRoot, 01777, kRoot, EPERM, CLEAN_RESULT_NOT_USERS_FILE},
      {"the user's file in a sticky folder", "tmp2", kRoot, 01777, kUser, 0, 0},
      {"the user's file in a folder the user may change but not list", "drop", kUser, 0300, kUser, 0, 0},
      {"the user's file in a folder the user cannot reach", "closed/inner", kUser, 0755, kUser, EACCES, EACCES},
  };
  auto uidOf = [&](Owner o) { return o == kUser ? user : 0; };
  auto gidOf = [&](Owner o) { return o == kUser ? group : 0; };
  testenv::MakeDirs(tmp.path() + "/closed");
  ASSERT_EQ(::chmod((tmp.path() + "/closed").c_str(), 0700), 0);  // root's, closed to others
  for (const Case& c : cases) {
    const std::string folder = tmp.path() + "/" + c.folder;
    const std::string file = folder + "/entry";
    testenv::MakeDirs(folder);
    testenv::WriteFile(file, "x");
    ASSERT_EQ(::chown(file.c_str(), uidOf(c.fileOwner), gidOf(c.fileOwner)), 0);
    ASSERT_EQ(::chown(folder.c_str(), uidOf(c.folderOwner), gidOf(c.folderOwner)), 0);
    ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = tmp.path() + "/" + c.folder + "/entry";
    struct stat entry;
    ASSERT_EQ(::lstat(file.c_str(), &entry), 0);  // read as root: the caller has the status
    testenv::AsPlainUser plain;
    ASSERT_TRUE(plain.Active());
    EXPECT_EQ(brevox::DeleteRefusal(file, entry, brevox::DeleteOwners::kAnyOwner), c.anyOwner);
    EXPECT_EQ(brevox::DeleteRefusal(file, entry, brevox::DeleteOwners::kActingUsersOnly), c.usersOwn);
    EXPECT_EQ(brevox::ActingUser::Now().Owns(entry), c.fileOwner == kUser);
    const bool unlinked = ::unlink(file.c_str()) == 0;
    EXPECT_EQ(unlinked, c.anyOwner == 0) << "the kernel's answer: " << std::strerror(unlinked ? 0 : errno);
  }
  // A path that names no folder says nothing of the user's rights.
  struct stat any {};
  EXPECT_EQ(brevox::DeleteRefusal("relative/entry", any, brevox::DeleteOwners::kAnyOwner), 0);
}

// A ticked folder the rule keeps from the user (its own folder made
// read-only, "chmod 555") is refused whole: nothing of it goes, where a
// deletion without the rule would empty it and then fail for the same
// reason. A folder the user may remove goes whole.
TEST(DeleteRuleTest, AFolderTheRuleRefusesIsKeptWhole) {
  uid_t user = 0;
  gid_t group = 0;
  if (geteuid() != 0 || !testenv::AsPlainUser::Ids(&user, &group)) GTEST_SKIP() << "needs root and useradd";
  testenv::TempDir tmp;
  ASSERT_EQ(::chmod(tmp.path().c_str(), 0755), 0);
  const std::string kept = tmp.path() + "/locked/cache", gone = tmp.path() + "/open/cache";
  for (const std::string& folder : {kept, gone}) {
    testenv::WriteFile(folder + "/data.bin", "d");
    testenv::WriteFile(folder + "/sub/more.bin", "m");
    for (const char* entry : {"/..", "", "/data.bin", "/sub", "/sub/more.bin"})
      ASSERT_EQ(::chown((folder + entry).c_str(), user, group), 0) << folder + entry;
  }
  ASSERT_EQ(::chmod((tmp.path() + "/locked").c_str(), 0555), 0);
  testenv::AsPlainUser plain;
  ASSERT_TRUE(plain.Active());
  EXPECT_EQ(CCheckFile::DeleteFileByRule(kept, true, brevox::DeleteOwners::kAnyOwner), EACCES);
  EXPECT_TRUE(testenv::Exists(kept + "/data.bin"));
  EXPECT_TRUE(testenv::Exists(kept + "/sub/more.bin"));
  EXPECT_EQ(CCheckFile::DeleteFileByRule(gone, true, brevox::DeleteOwners::kAnyOwner), 0);
  EXPECT_FALSE(testenv::Exists(gone));
  // Without the rule: emptied, and refused all the same.
  EXPECT_EQ(CCheckFile::DeleteFile(kept, true), EACCES);
  EXPECT_FALSE(testenv::Exists(kept + "/data.bin"));
}

}  // namespace
