// iOS device backups: recognising a backup folder, reading its manifest
// (binary and XML, written by libplist), the system-version test, and the
// relocation of the backups through the Finder stand-in.
#include <gtest/gtest.h>

#include <platform/Alert.h>
#include <platform/FinderScript.h>
#include <platform/Settings.h>

#include "JunkFixture.h"
#include "util/IOSBackupParse.h"
#include "util/IOSBackupRelocate.h"

namespace {

using junkfixture::BackupName;
using junkfixture::ManifestFields;

// Tests that exercise reading iOS backup folders and moving them aside. ParseFolder feeds a folder
// to CIOSBackupParse and checks which manifest fields reach the ST_BaseData record. The version
// tests pin down how IsMajaveOS compares dotted version strings. The RelocateTest fixture builds
// backup folders with a Status.plist marker per entry, then moves them into the bak folder and
// back, checking each marker to see which copy won a name clash. Process-wide settings such as the
// OS version and the Apple-events switch are set per test and reset in SetUp and TearDown.
constexpr int32_t kMarch2019 = 1552630991;  // 2019-03-15 06:23:11 UTC
// Unix seconds at 2001-01-01 UTC, the reference date of plist dates: the manifest stores
// 1552630991 - 978307200 = 574323791, and the parser must add the offset back to report
// kMarch2019.
constexpr int32_t kEpoch2001 = 978307200;

// Collects the foundation library's assertion alerts.
class AlertCatcher {
 public:
  // The hook lambda captures this, so the destructor must clear it before the vector goes away;
  // one catcher per case keeps alerts from leaking between cases.
  AlertCatcher() {
    platform::SetAlertHook([this](const std::string& header, const std::string&) { m_alerts.push_back(header); });
  }
  ~AlertCatcher() { platform::SetAlertHook({}); }
  // Matches by substring on the header, so Raised("pData != NULL") finds any header containing
  // "Assert(pData != NULL)".
  bool Raised(const std::string& check) const {
    for (const std::string& a : m_alerts)
      if (a.find("Assert(" + check + ")") != std::string::npos) return true;
    return false;
  }
  size_t count() const { return m_alerts.size(); }

 private:
  std::vector<std::string> m_alerts;
};

struct Parsed {
  bool ok = false;
  ST_BaseData record;
};

// strPath is seeded with "untouched" so a test can tell whether Parse wrote the path; a rejected
// folder must leave it as is.
Parsed ParseFolder(const std::string& folder) {
  Parsed p;
  p.record.strPath = "untouched";
  p.record.pBackupData = new ST_BackupData();
  CIOSBackupParse parser;
  testing::internal::CaptureStderr();  // alerts are written there too
  p.ok = parser.Parse(folder, &p.record);
  // Ends the capture started above; the captured text is dropped, since alerts are checked through
  // AlertCatcher.
  testing::internal::GetCapturedStderr();
  return p;
}

// Each variant drops or changes one manifest field; the expectations show that a missing or
// text-typed IsEncrypted or a missing BackupKeyBag leaves the date and device fields empty, while
// a missing Lockdown empties only the device fields and keeps the date.
TEST(IOSBackupParseTest, ManifestTable) {
  testenv::FixtureEnv env;
  ManifestFields full;
  full.date2001 = kMarch2019 - kEpoch2001;
  ManifestFields xmlPlain = full;
  xmlPlain.encrypted = false;
  ManifestFields zeroDate = full;
  zeroDate.date2001 = 0;
  ManifestFields negativeDate = full;
  // Only a negative date of -5 gives a result below the reference date; the table expects such a
  // date to come back as 0 rather than as a Unix time from 2000.
  negativeDate.date2001 = -5;
  ManifestFields noLockdown = full;
  noLockdown.lockdown = false;
  ManifestFields noEncrypted = full;
  noEncrypted.encrypted.reset();
  ManifestFields encryptedText = full;
  encryptedText.encryptedAsText = true;
  ManifestFields noKeyBag = full;
  noKeyBag.keyBag = false;
  struct Case {
    const char* what;
    ManifestFields fields;
    bool binary;
    bool encrypted;
    int32_t date;
    bool device;  // device fields filled
  } cases[] = {
      {"binary, encrypted", full, true, true, kMarch2019, true},
      {"XML, not encrypted", xmlPlain, false, false, kMarch2019, true},
      {"date 0", zeroDate, true, true, 0, true},
      {"negative date", negativeDate, false, true, 0, true},
      {"no Lockdown", noLockdown, true, true, kMarch2019, false},
      {"no IsEncrypted", noEncrypted, true, false, 0, false},
      {"IsEncrypted as text", encryptedText, false, false, 0, false},
      {"no BackupKeyBag", noKeyBag, true, true, 0, false},
  };
  // Each case gets its own folder name, 'a', 'b' and so on, so earlier cases' files cannot affect
  // later ones.
  int n = 0;
  for (const Case& c : cases) {
    const std::string folder =
        junkfixture::WriteDeviceBackup(env.home() + "/Backup", BackupName(static_cast<char>('a' + n++)), c.fields, c.binary);
    Parsed p = ParseFolder(folder);
    ASSERT_TRUE(p.ok) << c.what;
    EXPECT_EQ(p.record.strPath, folder) << c.what;
    EXPECT_EQ(p.record.pBackupData->bIsEncrypted, c.encrypted) << c.what;
    EXPECT_EQ(p.record.pBackupData->nBackupDate, c.date) << c.what;
    EXPECT_EQ(p.record.strName, c.device ? "Test iPhone" : "") << c.what;
    EXPECT_EQ(p.record.strId, c.device ? "00008030-001A2B3C4D5E6F70" : "") << c.what;
    EXPECT_EQ(p.record.pBackupData->strProductType, c.device ? "iPhone10,3" : "") << c.what;
    EXPECT_EQ(p.record.pBackupData->strProductVersion, c.device ? "16.1" : "") << c.what;
    EXPECT_EQ(p.record.pBackupData->strSerialNumber, c.device ? "F2LXK0ABCD" : "") << c.what;
    // A parsed backup is reported with size 0 and not as a directory, whatever the folder holds.
    EXPECT_EQ(p.record.llSize, 0) << c.what;
    EXPECT_FALSE(p.record.bIsDir) << c.what;
  }
}

// Status.plist or Manifest.db alone is enough to mark a folder as a backup; Info.plist is not. A
// manifest that cannot be read still counts as a backup, but with empty fields and one foundation
// assertion per kind of failure.
TEST(IOSBackupParseTest, MarkersAndUnreadableManifests) {
  testenv::FixtureEnv env;
  junkfixture::LogCapture log;
  const std::string root = env.home() + "/Backup";
  struct Case {
    const char* what;
    const char* file;     // written in the folder
    const char* content;  // its bytes
    bool recognised;
    const char* alert;  // raised check, or null
  } cases[] = {
      {"only Status.plist", "Status.plist", "x", true, nullptr},
      {"Manifest.db marker", "Manifest.db", "x", true, nullptr},
      {"empty manifest", "Manifest.plist", "", true, "pData != NULL"},
      {"garbage manifest", "Manifest.plist", "\x01\x02 not a plist at all", true, "root != NULL"},
      {"no marker", "Info.plist", "x", false, nullptr},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string folder = root + "/" + BackupName(static_cast<char>('a' + n++));
    testenv::WriteFile(folder + "/" + c.file, c.content);
    AlertCatcher alerts;
    Parsed p = ParseFolder(folder);
    EXPECT_EQ(p.ok, c.recognised) << c.what;
    if (c.recognised) {
      EXPECT_EQ(p.record.strPath, folder) << c.what;
      EXPECT_EQ(p.record.strName, "") << c.what;
      EXPECT_FALSE(p.record.pBackupData->bIsEncrypted) << c.what;
    } else {
      EXPECT_EQ(p.record.strPath, "untouched") << c.what;
    }
    if (c.alert)
      EXPECT_TRUE(alerts.Raised(c.alert)) << c.what;
    else
      EXPECT_EQ(alerts.count(), 0u) << c.what;
  }
  // Only the first folder, which holds Status.plist and no manifest, is checked for the
  // missing-manifest error line; it must appear exactly once.
  EXPECT_EQ(log.count("ERR:Cant find [" + root + "/" + BackupName('a') + "/Manifest.plist]!"), 1) << log.text();
}

// A lower-case manifest.plist in XML form is still read, and the doubled slashes in the given path
// are collapsed in the stored strPath.
TEST(IOSBackupParseTest, LowerCaseManifestAndFolderFormatting) {
  testenv::FixtureEnv env;
  const std::string folder = env.home() + "/Backup/" + BackupName('c');
  ManifestFields fields;
  junkfixture::WritePlist(folder + "/manifest.plist", junkfixture::MakeManifest(fields), false);
  testenv::WriteFile(folder + "/Status.plist", "marker");
  Parsed p = ParseFolder(env.home() + "//Backup//" + BackupName('c'));
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.record.strPath, folder);
  EXPECT_EQ(p.record.strName, "Test iPhone");
  EXPECT_TRUE(p.record.pBackupData->bIsEncrypted);
}

// IsMajaveOS(minor, major) holds when the set version is at least major.minor. The parts are
// compared as numbers, so "10.9" is below 10.14 even though the string compares higher, and "9.20"
// fails on its major part.
TEST(IOSBackupRelocateTest, VersionTest) {
  testenv::FixtureEnv env;
  struct Case {
    const char* version;
    int minor, major;
    bool expected;
  } cases[] = {{"10.13", 14, 10, false}, {"10.14", 14, 10, true}, {"10.15", 14, 10, true},
               {"10.14.6", 15, 10, false}, {"10.15", 15, 10, true}, {"11.0", 14, 10, true},
               {"10.9", 14, 10, false},  {"9.20", 14, 10, false}};
  for (const Case& c : cases) {
    platform::SetOsVersion(c.version);
    EXPECT_EQ(IsMajaveOS(c.minor, c.major), c.expected) << c.version << " vs " << c.major << "." << c.minor;
  }
  platform::ResetSettings();
  unsetenv(platform::kEnvOsVersion);
  // With the settings reset and the environment variable removed, no version is set, so the
  // default applies.
  EXPECT_FALSE(IsMajaveOS(14, 10)) << "the default version is 10.13";
}

class RelocateTest : public ::testing::Test {
 protected:
  // Each relocation test starts on a version where moving is allowed and with Finder Apple events
  // permitted; tests that refuse events rely on TearDown to restore them.
  void SetUp() override {
    platform::SetOsVersion("10.14");
    platform::SetFinderAppleEventsAllowed(true);
  }
  void TearDown() override { platform::SetFinderAppleEventsAllowed(true); }

  std::string Backup() const { return iosbackup::iTunesBackupDir(m_env.home()); }
  std::string Bak() const { return GetDefualtiTunesBackupDir(m_env.home()); }
  // Every backup entry gets a Status.plist whose contents act as a marker, so later checks can
  // tell which copy survived a move.
  std::string Add(const std::string& folder, char seed, const std::string& marker) {
    const std::string path = folder + "/" + BackupName(seed);
    testenv::WriteFile(path + "/Status.plist", marker);
    return path;
  }
  std::string Marker(const std::string& path) { return testenv::ReadFile(path + "/Status.plist"); }
  // TreeListing paths begin with '/', so an entry with no further slash is at the top level; the
  // leading slash is stripped to give bare names.
  std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : junkfixture::TreeListing(folder))
      if (e.first.find('/', 1) == std::string::npos) names.push_back(e.first.substr(1));
    return names;
  }

  testenv::FixtureEnv m_env;
  junkfixture::LogCapture m_log;
};

// On 10.13 nothing moves and nothing is restored; on 10.14 a missing or empty backup folder also
// yields no move and creates no bak folder.
TEST_F(RelocateTest, NothingMovesBefore1014OrWithoutBackups) {
  platform::SetOsVersion("10.13");
  Add(Backup(), 'a', "A");
  EXPECT_FALSE(MoveAlliTunesBackupToBak(m_env.home()));
  EXPECT_FALSE(RestoreAlliTunesBackupFromBak(m_env.home()));
  EXPECT_EQ(Marker(Backup() + "/" + BackupName('a')), "A");

  platform::SetOsVersion("10.14");
  testenv::RemoveTree(Backup());
  EXPECT_FALSE(MoveAlliTunesBackupToBak(m_env.home())) << "no backup folder";
  testenv::MakeDirs(Backup());
  EXPECT_FALSE(MoveAlliTunesBackupToBak(m_env.home())) << "empty backup folder";
  EXPECT_TRUE(testenv::Exists(Backup()));
  EXPECT_FALSE(testenv::Exists(Bak()));
}

TEST_F(RelocateTest, MoveAndRestoreTheWholeFolder) {
  Add(Backup(), 'a', "A");
  Add(Backup(), 'b', "B");
  const auto listing = junkfixture::TreeListing(Backup());
  std::optional<std::string> moved = MoveAlliTunesBackupToBak(m_env.home());
  ASSERT_TRUE(moved);
  EXPECT_EQ(*moved, Bak());
  // The whole folder moves, not just its entries, so the original path is gone until the restore
  // recreates it.
  EXPECT_FALSE(testenv::Exists(Backup()));
  EXPECT_EQ(junkfixture::TreeListing(Bak()), listing);

  EXPECT_TRUE(RestoreAlliTunesBackupFromBak(m_env.home()));
  EXPECT_EQ(junkfixture::TreeListing(Backup()), listing);
  EXPECT_FALSE(testenv::Exists(Bak()));
}

// A bak backup folder left by an interrupted run is set aside and merged
// entry by entry: whatever its entries are named, nothing is replaced and
// nothing deleted; a clash stays in the set-aside folder, with a log line.
TEST_F(RelocateTest, PreviousBakFolderIsMergedEntryByEntryWithoutLoss) {
  Add(Backup(), 'a', "A new");
  Add(Backup(), 'b', "B");
  Add(Bak(), 'a', "A old");
  Add(Bak(), 'c', "C old");
  testenv::WriteFile(Bak() + "/short", "not a backup");
  ASSERT_TRUE(MoveAlliTunesBackupToBak(m_env.home()));
  EXPECT_EQ(Entries(Bak()), (std::vector<std::string>{BackupName('a'), BackupName('b'), BackupName('c'), "short"}));
  EXPECT_EQ(Marker(Bak() + "/" + BackupName('a')), "A new");
  EXPECT_EQ(Marker(Bak() + "/" + BackupName('b')), "B");
  EXPECT_EQ(Marker(Bak() + "/" + BackupName('c')), "C old");
  EXPECT_EQ(testenv::ReadFile(Bak() + "/short"), "not a backup");
  // The clashing old backup is kept where it was, in the set-aside folder.
  const std::string bakFolder = iosbackup::iTunesMobileSyncBakDir(m_env.home());
  // Exactly two entries are expected: the Backup folder and the set-aside folder, whose name is
  // not fixed, so it is taken to be whichever entry is not "Backup".
  const std::vector<std::string> folders = Entries(bakFolder);
  ASSERT_EQ(folders.size(), 2u) << ::testing::PrintToString(folders);
  const std::string setAside = bakFolder + "/" + (folders[0] == "Backup" ? folders[1] : folders[0]);
  EXPECT_EQ(Entries(setAside), std::vector<std::string>{BackupName('a')});
  EXPECT_EQ(Marker(setAside + "/" + BackupName('a')), "A old");
  EXPECT_EQ(m_log.count(setAside + "/" + BackupName('a') + " left in place"), 1) << m_log.text();
}

TEST_F(RelocateTest, SetAsideFolderIsKeptWhenABackupCannotBeMoved) {
  Add(Backup(), 'a', "A");
  const std::string stuck = Add(Bak(), 'c', "C old");
  int status = -1;
  // Marking the old backup immutable keeps it from being moved; the test is skipped where chattr
  // fails, such as without the rights or on an unsupported file system.
  testenv::RunCommand("chattr +i '" + stuck + "' 2>/dev/null", &status);
  if (status != 0) GTEST_SKIP() << "chattr not available on this file system";
  std::optional<std::string> moved = MoveAlliTunesBackupToBak(m_env.home());
  std::string setAside;
  for (const std::string& name : Entries(iosbackup::iTunesMobileSyncBakDir(m_env.home())))
    if (name != "Backup") setAside = iosbackup::iTunesMobileSyncBakDir(m_env.home()) + "/" + name;
  // The flag is cleared before any ASSERT, since a failing ASSERT returns at once and would leave
  // an immutable entry the fixture could not delete.
  if (!setAside.empty()) testenv::RunCommand("chattr -i '" + setAside + "/" + BackupName('c') + "'");
  ASSERT_TRUE(moved);
  ASSERT_FALSE(setAside.empty()) << "the set-aside folder must be kept";
  EXPECT_EQ(Marker(setAside + "/" + BackupName('c')), "C old");
  EXPECT_EQ(Marker(Bak() + "/" + BackupName('a')), "A");
  EXPECT_EQ(m_log.count("some entries in it could not be moved"), 1) << m_log.text();
}

TEST_F(RelocateTest, FailedFinderMoveLeavesEverythingInPlace) {
  Add(Backup(), 'a', "A");
  int status = -1;
  // An immutable Backup folder makes the move fail; the flag is cleared straight after so the
  // expectations below cannot leave it set.
  testenv::RunCommand("chattr +i '" + Backup() + "' 2>/dev/null", &status);
  if (status != 0) GTEST_SKIP() << "chattr not available on this file system";
  std::optional<std::string> moved = MoveAlliTunesBackupToBak(m_env.home());
  testenv::RunCommand("chattr -i '" + Backup() + "'");
  EXPECT_FALSE(moved);
  EXPECT_EQ(Marker(Backup() + "/" + BackupName('a')), "A");
  EXPECT_FALSE(testenv::Exists(Bak()));
}

TEST_F(RelocateTest, RefusedAppleEventsMoveNothingAfterTwoResets) {
  Add(Backup(), 'a', "A");
  platform::SetFinderAppleEventsAllowed(false);
  EXPECT_FALSE(MoveAlliTunesBackupToBak(m_env.home()));
  // Three refused listing attempts and two "list is nil" lines show that the listing is tried
  // once, then retried after each of two resets, before giving up.
  EXPECT_EQ(m_log.count("ListiTunesBackup not authorized"), 3) << m_log.text();
  EXPECT_EQ(m_log.count("list is nil"), 2);
  EXPECT_EQ(Marker(Backup() + "/" + BackupName('a')), "A");
  EXPECT_FALSE(testenv::Exists(Bak()));
}

// A backup was made while the others were moved aside: they come back one by
// one, whatever their names; a clashing one stays in the bak folder with a
// log line, never replacing the new one.
TEST_F(RelocateTest, RestoreIntoANewBackupFolder) {
  Add(Bak(), 'a', "A old");
  Add(Bak(), 'b', "B");
  testenv::WriteFile(Bak() + "/short", "not a backup");
  Add(Backup(), 'a', "A new");
  EXPECT_TRUE(RestoreAlliTunesBackupFromBak(m_env.home()));
  EXPECT_EQ(Entries(Backup()), (std::vector<std::string>{BackupName('a'), BackupName('b'), "short"}));
  EXPECT_EQ(Marker(Backup() + "/" + BackupName('a')), "A new");
  EXPECT_EQ(Marker(Backup() + "/" + BackupName('b')), "B");
  EXPECT_EQ(testenv::ReadFile(Backup() + "/short"), "not a backup");
  EXPECT_EQ(Entries(Bak()), std::vector<std::string>{BackupName('a')});
  EXPECT_EQ(Marker(Bak() + "/" + BackupName('a')), "A old");
  EXPECT_EQ(m_log.count(BackupName('a') + " left in place"), 1) << m_log.text();
}

TEST_F(RelocateTest, ListingParsesFinderReplies) {
  Add(Backup(), 'a', "A");
  Add(Backup(), 'b', "B");
  std::optional<std::vector<std::string>> names = iosbackup::ListiTunesBackup(m_env.home());
  ASSERT_TRUE(names);
  EXPECT_EQ(*names, (std::vector<std::string>{BackupName('a'), BackupName('b')}));
  // A name that would leave the backup folder and a name with no matching entry are both refused.
  EXPECT_FALSE(iosbackup::MoveiTunesDir("../escape", false, m_env.home()));
  EXPECT_FALSE(iosbackup::MoveiTunesDir(BackupName('z'), false, m_env.home())) << "missing item";
}

}  // namespace
