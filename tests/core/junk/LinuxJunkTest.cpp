// The junk scan and clean at the desktop's own places: ~/.cache, the
// desktop Trash, the localised Downloads folder, rotated system logs, crash
// reports and apt's packages; and what must stay (live logs, the journal,
// debconf, partial downloads, documents).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "BrevoxCore/CleanOutcome.h"
#include "JunkFixture.h"
#include "LinuxJunkFixture.h"
#include "RecordingCallback.h"
#include "scan/DataFileScanner.h"
#include "scan/LinuxJunkPlaces.h"

namespace {

using linuxjunk::PlaceItem;

// Another process holding a classic fcntl write lock on a file, as apt
// does, until Release() or the object's end. (A lock of this process would
// not do: closing any descriptor of the file drops it.)
class ChildLockHolder {
 public:
  explicit ChildLockHolder(const std::string& path) {
    int ready[2], hold[2];
    if (::pipe(ready) != 0 || ::pipe(hold) != 0) return;
    m_pid = ::fork();
    if (m_pid == 0) {
      ::close(ready[0]);
      ::close(hold[1]);
      const int fd = ::open(path.c_str(), O_RDWR);
      struct flock fl {};
      fl.l_type = F_WRLCK;
      fl.l_whence = SEEK_SET;
      const char ok = fd >= 0 && ::fcntl(fd, F_SETLK, &fl) == 0 ? '1' : '0';
      if (::write(ready[1], &ok, 1) != 1) ::_exit(1);
      char c;
      while (::read(hold[0], &c, 1) > 0) {
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(hold[0]);
    m_hold = hold[1];
    char ok = '0';
    m_locked = m_pid > 0 && ::read(ready[0], &ok, 1) == 1 && ok == '1';
    ::close(ready[0]);
  }
  ~ChildLockHolder() { Release(); }
  bool locked() const { return m_locked; }
  void Release() {
    if (m_hold >= 0) ::close(m_hold);
    m_hold = -1;
    if (m_pid > 0) ::waitpid(m_pid, nullptr, 0);
    m_pid = -1;
  }

 private:
  pid_t m_pid = -1;
  int m_hold = -1;
  bool m_locked = false;
};

class LinuxJunkTest : public ::testing::Test {
 protected:
  // The non-progress items of a scan, with their records.
  std::map<PlaceItem, RecordedEvent> Scan() {
    RecordingCallback cb;
    CDataFileScanner scanner;
    junkfixture::SetUpJunkScanner(&scanner, &cb, m_env.home());
    scanner.Scan(false, "");
    EXPECT_EQ(cb.contractViolation(), "");
    std::map<PlaceItem, RecordedEvent> items;
    for (const RecordedEvent& e : cb.events())
      if (e.type == CALLBACK_SCAN_ITEM && e.item.nSecondType != SECOND_SCAN_NONE)
        items[PlaceItem{e.data.strPath, e.item.nSecondType, e.item.nThirdType}] = e;
    return items;
  }
  static std::set<PlaceItem> Keys(const std::map<PlaceItem, RecordedEvent>& items) {
    std::set<PlaceItem> keys;
    for (const auto& kv : items) keys.insert(kv.first);
    return keys;
  }
  // Cleans one scanned item as the clean worker does (a fresh scanner).
  int Clean(const RecordedEvent& e) {
    ST_BaseData data = e.data;
    ST_ItemInfo item = e.item;
    item.pData = &data;
    CDataFileScanner scanner;
    scanner.SetScanUserDir(m_env.home());
    const int result = scanner.Clean(item, CleanOptions::AsUser()).Code();
    return result;
  }
  std::map<std::string, std::string> Listing() {
    auto all = junkfixture::TreeListing(m_env.root());
    std::map<std::string, std::string> kept;
    for (const auto& kv : all)
      if (kv.first.find("/home/") == 0 || kv.first.find("/sysroot/") == 0) kept.insert(kv);
    return kept;
  }

  testenv::FixtureEnv m_env;
  linuxjunk::LinuxJunkTree m_tree{m_env.home(), m_env.sysroot()};
};

TEST(LinuxJunkNamesTest, RotatedLogNamesNameTheirLiveLog) {
  const std::pair<const char*, const char*> cases[] = {
      // logrotate and savelog: numbered, compressed, dated, ".old".
      {"syslog.1", "syslog"},
      {"syslog.0", "syslog"},
      {"dpkg.log.12", "dpkg.log"},
      {"syslog.2.gz", "syslog"},
      {"auth.log.3.xz", "auth.log"},
      {"kern.log.4.zst", "kern.log"},
      {"messages.5.bz2", "messages"},
      {"dpkg.log-20261201", "dpkg.log"},
      {"dpkg.log-20261201.gz", "dpkg.log"},
      {"Xorg.0.log.old", "Xorg.0.log"},
      {"log.smbd.old", "log.smbd"},
      // Live logs: none of the shapes, or a number no rotation writes.
      {"syslog", ""},
      {"Xorg.0.log", ""},
      {"mysql-bin.000002", ""},
      {"mysql-bin.index", ""},
      {"eipp.log.xz", ""},
      {"messages.gz", ""},
      {"a.bz2", ""},
      {"dpkg.log-2026120", ""},
      {"dpkg.log-20261301", ""},
      {"lastlog", ""},
      {".1", ""},
      {".old", ""},
      {".gz", ""},
      {"log.", ""},
      {"syslog.1a", ""},
      {"boot.log.gzip", ""},
      {"old", ""},
      // A name of the shape whose live log exists only in the folder.
      {"log.192.168.1.23", "log.192.168.1"},
  };
  for (const auto& c : cases) EXPECT_EQ(linux_junk::LiveLogOfRotatedName(c.first), c.second) << c.first;
}

// The fixture's live logs with rotated-looking names (MariaDB's binary
// logs, Samba's per-client log, apt's eipp.log.xz) are not listed (the
// scan of the whole fixture says so); neither is an old log whose live log
// is gone, is a link or is a folder.
TEST_F(LinuxJunkTest, OnlyOldLogsBesideTheirLiveLogAreListed) {
  const std::string logs = m_env.sysroot() + "/var/log";
  for (const char* orphan : {"kern.log.1", "cups/access_log.1", "linked.log.1", "samba/log.nmbd.old"})
    testenv::WriteFile(logs + "/" + orphan, std::string(3000, 'o'));
  testenv::WriteFile(logs + "/samba/log.smbd", "live");
  testenv::WriteFile(logs + "/samba/log.smbd.old", std::string(3000, 'o'));
  testenv::MakeDirs(logs + "/cups/access_log");
  std::filesystem::create_symlink(logs + "/syslog", logs + "/linked.log");

  std::set<PlaceItem> logsListed, expected;
  for (const auto& kv : Scan())
    if (std::get<2>(kv.first) == 2001) logsListed.insert(kv.first);
  for (const PlaceItem& k : m_tree.Expected())
    if (std::get<2>(k) == 2001) expected.insert(k);
  expected.insert({logs + "/samba/log.smbd.old", 1001, 2001});
  EXPECT_EQ(logsListed, expected);
}

TEST_F(LinuxJunkTest, ScanListsExactlyTheDesktopCounterparts) {
  const auto items = Scan();
  const std::set<PlaceItem> expected = m_tree.Expected();
  for (const PlaceItem& k : expected) EXPECT_TRUE(items.count(k)) << "missing " << std::get<0>(k);
  for (const auto& kv : items) EXPECT_TRUE(expected.count(kv.first)) << "unexpected " << std::get<0>(kv.first);
  // Sizes are what the entries take on disk.
  const PlaceItem deb{m_tree.archives() + "/vim_9.0_amd64.deb", 1001, 2006};
  ASSERT_TRUE(items.count(deb));
  EXPECT_EQ(items.at(deb).data.llSize, junkfixture::AllocatedBytes(std::get<0>(deb)));
  const PlaceItem folder{m_tree.trashFiles() + "/Old Folder", 1002, 2000};
  ASSERT_TRUE(items.count(folder));
  EXPECT_EQ(items.at(folder).data.llSize, junkfixture::AllocatedBytes(std::get<0>(folder)));
}

// A cache entry's size is what du counts, its folders' own blocks
// included: pip's cache holding folders only frees those blocks, and the
// thumbnails folder its files' and its folders'.
TEST_F(LinuxJunkTest, ACacheFolderIsAsLargeAsDuCountsIt) {
  const std::string cache = m_env.home() + "/.cache";
  for (const char* folder : {"pip/http-v2/a/b/c", "pip/http-v2/d/e", "pip/wheels/4f/2a", "pip/selfcheck"})
    testenv::MakeDirs(cache + "/" + folder);
  const auto items = Scan();
  for (const std::string name : {"pip", "thumbnails"}) {
    SCOPED_TRACE(name);
    const std::string path = cache + "/" + name;
    int status = -1;
    const std::string du = testenv::RunCommand("du -sB1 '" + path + "' | cut -f1", &status);
    ASSERT_EQ(status, 0) << du;
    const long long duBytes = std::stoll(du);
    const PlaceItem row{path, 1003, 2010};
    ASSERT_TRUE(items.count(row));
    EXPECT_GT(duBytes, 0);
    EXPECT_EQ(items.at(row).data.llSize, duBytes);
  }
}

// A cache folder that names the home (or holds it) would make every entry
// of the home a cache: the scan keeps to ~/.cache whatever the variable says.
TEST_F(LinuxJunkTest, ACacheVariableNamingTheHomeListsOnlyTheUsualCache) {
  const std::string& h = m_env.home();
  const std::string& r = m_env.root();
  testenv::WriteFile(h + "/.ssh/id_ed25519", "key");
  testenv::WriteFile(h + "/.bashrc", "alias ll='ls -l'");
  std::filesystem::create_directory_symlink(h, r + "/home-link");
  const std::set<PlaceItem> usual{{h + "/.cache/thumbnails", 1003, 2010}, {h + "/.cache/fontconfig-stamp", 1003, 2010}};
  for (const std::string& value : {h, h + "/", r + "/home-link", r + "/home", std::string("/")}) {
    setenv("XDG_CACHE_HOME", value.c_str(), 1);
    std::set<PlaceItem> caches;
    for (const auto& kv : Scan())
      if (std::get<1>(kv.first) == 1003 && std::get<2>(kv.first) == 2010) caches.insert(kv.first);
    EXPECT_EQ(caches, usual) << value;
  }
  unsetenv("XDG_CACHE_HOME");
}

TEST_F(LinuxJunkTest, NoAptPackageWhileAptHoldsItsLock) {
  const std::string lockFile = m_tree.archives() + "/lock";
  auto apt = std::make_unique<ChildLockHolder>(lockFile);
  ASSERT_TRUE(apt->locked());
  EXPECT_TRUE(linux_junk::AptHoldsLock(lockFile));

  std::set<PlaceItem> expected = m_tree.Expected();
  for (auto it = expected.begin(); it != expected.end();)
    it = std::get<0>(*it).rfind(m_tree.archives() + "/", 0) == 0 ? expected.erase(it) : ++it;
  EXPECT_EQ(Keys(Scan()), expected);

  // A package listed before apt took the lock is not deleted meanwhile.
  apt.reset();
  EXPECT_FALSE(linux_junk::AptHoldsLock(lockFile));
  const auto unlocked = Scan();
  const PlaceItem deb{m_tree.archives() + "/vim_9.0_amd64.deb", 1001, 2006};
  ASSERT_TRUE(unlocked.count(deb));
  apt = std::make_unique<ChildLockHolder>(lockFile);
  ASSERT_TRUE(apt->locked());
  EXPECT_EQ(Clean(unlocked.at(deb)), EBUSY) << "apt holds its lock: the system's reason";
  EXPECT_TRUE(testenv::Exists(std::get<0>(deb)));
  apt.reset();
  EXPECT_EQ(Clean(unlocked.at(deb)), 0);
  EXPECT_FALSE(testenv::Exists(std::get<0>(deb)));
  EXPECT_FALSE(linux_junk::AptHoldsLock(m_tree.sys + "/no/such/lock"));
}

TEST_F(LinuxJunkTest, CleanTakesExactlyTheTickedItemsAndTheirTrashRecords) {
  const auto items = Scan();
  const std::vector<PlaceItem> ticked{
      {m_tree.trashFiles() + "/Old Folder", 1002, 2000},
      {m_env.sysroot() + "/var/log/syslog.1", 1001, 2001},
      {m_env.sysroot() + "/var/log/apt/history.log.1.gz", 1001, 2001},
      {m_tree.archives() + "/curl_7.88_amd64.deb", 1001, 2006},
      {m_env.sysroot() + "/var/crash/_usr_bin_quillnote.1000.crash", 1003, 2011},
      {m_env.home() + "/.cache/thumbnails", 1003, 2010},
      {m_env.home() + "/Téléchargements/film.iso", 1006, 2000},
  };
  const auto before = Listing();
  for (const PlaceItem& k : ticked) {
    ASSERT_TRUE(items.count(k)) << std::get<0>(k);
    EXPECT_EQ(Clean(items.at(k)), 0) << std::get<0>(k);
  }
  const auto after = Listing();
  // What went: the ticked entries (folders with their content), the
  // trashed folder's .trashinfo; directorysizes lost that line only.
  const std::string root = m_env.root();
  std::set<std::string> gone;
  for (const auto& kv : before)
    if (!after.count(kv.first)) gone.insert(root + kv.first);
  std::set<std::string> expectedGone{m_tree.trash() + "/info/Old Folder.trashinfo"};
  for (const PlaceItem& k : ticked) {
    const std::string path = std::get<0>(k);
    for (const auto& kv : before)
      if (root + kv.first == path || (root + kv.first).rfind(path + "/", 0) == 0) expectedGone.insert(root + kv.first);
  }
  EXPECT_EQ(gone, expectedGone);
  EXPECT_EQ(testenv::ReadFile(m_tree.trash() + "/directorysizes"), "4096 1700000001 Gone\n");
  for (const auto& kv : after) {
    if (kv.first != m_tree.trash().substr(root.size()) + "/directorysizes") {
      EXPECT_EQ(kv.second, before.at(kv.first)) << kv.first;
    }
  }
  EXPECT_EQ(testenv::ReadFile(m_env.sysroot() + "/var/log/syslog"), "live");
  EXPECT_EQ(testenv::ReadFile(m_env.sysroot() + "/var/cache/debconf/config.dat"), "debconf");
  EXPECT_EQ(testenv::ReadFile(m_env.home() + "/Documents/report.odt"), "report");

  // The other trashed entry, a file, takes its own record along.
  const PlaceItem notes{m_tree.trashFiles() + "/old-notes.txt", 1002, 2000};
  ASSERT_TRUE(items.count(notes));
  EXPECT_EQ(Clean(items.at(notes)), 0);
  EXPECT_FALSE(testenv::Exists(std::get<0>(notes)));
  EXPECT_FALSE(testenv::Exists(m_tree.trash() + "/info/old-notes.txt.trashinfo"));
  EXPECT_EQ(testenv::ReadFile(m_tree.trash() + "/directorysizes"), "4096 1700000001 Gone\n");
}

// Links moved to the Trash by the desktop (gio trash): a link to a file, a
// link to a folder, a link to nothing. Each is listed as a trashed entry,
// and cleaning it takes the link and its .trashinfo, never what it points to.
TEST_F(LinuxJunkTest, TrashedLinksAreListedAndOnlyTheLinksGo) {
  if (!linuxjunk::HaveGio()) GTEST_SKIP() << "gio (libglib2.0-bin) is not installed";
  namespace fs = std::filesystem;
  const std::string& h = m_env.home();
  testenv::WriteFile(h + "/keep/target.txt", "kept");
  testenv::WriteFile(h + "/Projects/main.c", "int main() {}");
  fs::create_symlink(h + "/keep/target.txt", h + "/shortcut");
  fs::create_directory_symlink(h + "/Projects", h + "/project-link");
  fs::create_symlink(h + "/nowhere", h + "/gone");
  ASSERT_TRUE(linuxjunk::GioTrash(h, {h + "/shortcut", h + "/project-link", h + "/gone"}));
  const std::vector<std::string> links{m_tree.trashFiles() + "/shortcut", m_tree.trashFiles() + "/project-link",
                                       m_tree.trashFiles() + "/gone"};

  const auto items = Scan();
  std::set<PlaceItem> expected = m_tree.Expected();
  for (const std::string& link : links) expected.insert({link, 1002, 2000});
  EXPECT_EQ(Keys(items), expected);

  for (const std::string& link : links) {
    const PlaceItem key{link, 1002, 2000};
    ASSERT_TRUE(items.count(key)) << link;
    EXPECT_FALSE(items.at(key).data.bIsDir) << link;
    EXPECT_EQ(Clean(items.at(key)), 0) << link;
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(link))) << link;
    const std::string name = link.substr(link.rfind('/') + 1);
    EXPECT_FALSE(testenv::Exists(m_tree.trash() + "/info/" + name + ".trashinfo")) << link;
  }
  EXPECT_EQ(testenv::ReadFile(h + "/keep/target.txt"), "kept");
  EXPECT_EQ(testenv::ReadFile(h + "/Projects/main.c"), "int main() {}");
  EXPECT_TRUE(testenv::Exists(m_tree.trashFiles() + "/old-notes.txt"));
  EXPECT_TRUE(testenv::Exists(m_tree.trash() + "/info/old-notes.txt.trashinfo"));
}

// A trashed entry that was deleted answers 0 whatever becomes of its Trash
// record: a directorysizes too large to rewrite (over 4 MiB) is left as it
// is, a .trashinfo that cannot be removed stays; the entry is gone.
TEST_F(LinuxJunkTest, TheTrashRecordNeverChangesADeletesResult) {
  std::string bigSizes;
  for (int i = 0; bigSizes.size() <= 4 * 1024 * 1024; ++i) bigSizes += "4096 1700000000 Folder%20" + std::to_string(i) + "\n";
  bigSizes += "8192 1700000000 Old%20Folder\n";
  testenv::WriteFile(m_tree.trash() + "/directorysizes", bigSizes);
  // Where old-notes.txt's record should be, a folder with a file in it.
  const std::string notesInfo = m_tree.trash() + "/info/old-notes.txt.trashinfo";
  ::unlink(notesInfo.c_str());
  testenv::WriteFile(notesInfo + "/stray", "x");

  const auto items = Scan();
  for (const char* name : {"Old Folder", "old-notes.txt"}) {
    const PlaceItem key{m_tree.trashFiles() + "/" + std::string(name), 1002, 2000};
    ASSERT_TRUE(items.count(key)) << name;
    EXPECT_EQ(Clean(items.at(key)), 0) << name;
    EXPECT_FALSE(testenv::Exists(std::get<0>(key))) << name;
  }
  EXPECT_FALSE(testenv::Exists(m_tree.trash() + "/info/Old Folder.trashinfo"));
  EXPECT_EQ(testenv::ReadFile(m_tree.trash() + "/directorysizes"), bigSizes);
  EXPECT_EQ(testenv::ReadFile(notesInfo + "/stray"), "x");
}

// The bytes the files and folders under the given paths hold (a folder's
// own blocks too, as du counts them), each file (device and inode) once
// whatever number of names it has there; links not followed.
long long DistinctAllocatedBytes(const std::vector<std::string>& paths) {
  std::map<std::pair<dev_t, ino_t>, long long> files;
  std::function<void(const std::string&)> add = [&](const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return;
    files.emplace(std::make_pair(st.st_dev, st.st_ino), static_cast<long long>(st.st_blocks) * 512);
    if (!S_ISDIR(st.st_mode)) return;
    for (const auto& entry : std::filesystem::directory_iterator(path)) add(entry.path().string());
  };
  for (const std::string& path : paths) add(path);
  long long total = 0;
  for (const auto& file : files) total += file.second;
  return total;
}

// A file with several names is one file. A 20 MiB crash report with 550
// more names in /var/crash, and a cache file with a second name in
// its own cache folder and a third in a trashed folder: every name is still
// listed, but the scan's sums count each file once, with the first item
// that holds it, whatever categories its names lie in.
TEST_F(LinuxJunkTest, AFileWithSeveralNamesCountsOnceInTheScansSums) {
  const std::string crash = m_env.sysroot() + "/var/crash";
  const std::string report = crash + "/_usr_bin_hostile.1001.crash";
  testenv::MakeAllocatedFile(report, 20 << 20, 20 << 20);
  for (int i = 0; i < 550; ++i) {
    ASSERT_EQ(::link(report.c_str(), (crash + "/_usr_bin_hostile.1001." + std::to_string(i) + ".crash").c_str()), 0);
  }
  const std::string blobs = m_env.home() + "/.cache/shared-blobs";
  testenv::WriteFile(blobs + "/blob", std::string(300000, 'b'));
  testenv::MakeDirs(blobs + "/sub");
  ASSERT_EQ(::link((blobs + "/blob").c_str(), (blobs + "/sub/blob-again").c_str()), 0) << "same folder";
  const std::string kept = m_tree.trashFiles() + "/Kept Folder";
  testenv::MakeDirs(kept);
  ASSERT_EQ(::link((blobs + "/blob").c_str(), (kept + "/blob").c_str()), 0);
  testenv::WriteFile(m_tree.trash() + "/info/Kept Folder.trashinfo",
                     "[Trash Info]\nPath=/home/u/Kept%20Folder\nDeletionDate=2024-01-02T03:04:05\n");
  const long long reportBytes = testenv::FileAllocatedBytes(report);
  const long long blobBytes = testenv::FileAllocatedBytes(blobs + "/blob");
  ASSERT_GE(reportBytes, 20 << 20);

  const auto items = Scan();
  long long appLogFiles = 0;
  int reportNames = 0;
  int reportsCounted = 0;
  long long all = 0;
  std::vector<std::string> listed;
  for (const auto& kv : items) {
    const long long size = kv.second.data.llSize;
    all += size;
    listed.push_back(std::get<0>(kv.first));
    if (std::get<2>(kv.first) == THIRD_SCAN_APP_LOG_FILES) appLogFiles += size;
    if (std::get<0>(kv.first).find("_usr_bin_hostile.1001.") != std::string::npos) {
      ++reportNames;
      if (size != 0) {
        ++reportsCounted;
        EXPECT_EQ(size, reportBytes);
      }
    }
  }
  EXPECT_EQ(reportNames, 551) << "every name is listed";
  EXPECT_EQ(reportsCounted, 1) << "the file's bytes are counted with one of them";
  EXPECT_EQ(appLogFiles,
            reportBytes + testenv::FileAllocatedBytes(crash + "/_usr_bin_quillnote.1000.crash"))
      << "App Log Files";
  const PlaceItem cacheItem{blobs, 1003, 2010};
  const PlaceItem trashItem{kept, 1002, 2000};
  ASSERT_TRUE(items.count(cacheItem));
  ASSERT_TRUE(items.count(trashItem));
  const long long folders = testenv::FileAllocatedBytes(blobs) + testenv::FileAllocatedBytes(blobs + "/sub") +
                            testenv::FileAllocatedBytes(kept);
  EXPECT_EQ(items.at(cacheItem).data.llSize + items.at(trashItem).data.llSize, blobBytes + folders)
      << "a folder holding the file's two names counts it once, the trashed folder holding the third adds nothing "
         "but its own blocks";
  EXPECT_EQ(all, DistinctAllocatedBytes(listed)) << "the whole scan counts each file once";
}

}  // namespace
