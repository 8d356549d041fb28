// Safari's traces: what a scan counts, what each erase takes and, as much,
// what it leaves alone. Fixture databases have the tables Safari keeps; the
// history database is in write-ahead-log mode as Safari's is.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <DeepPlist.h>
#include <ImmutableFile.h>
#include <TestEnv.h>
#include <map>

#include "PrivacyTestSupport.h"
#include "privacy/SafariManager.h"

using namespace privacytest;

namespace {

const char* kXmlHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";

std::string Plist(const std::string& body) { return kXmlHead + body + "\n</plist>\n"; }

std::string Download(const std::string& id, const std::string& path) {
  return "<dict><key>DownloadEntryIdentifier</key><string>" + id + "</string><key>DownloadEntryPath</key><string>" +
         path + "</string></dict>";
}

// Safari's History.db and its rows (FixtureDatabases.h).
const char* const kHistorySchema = kSafariHistorySchema;
const char* const kHistoryRows = kSafariHistoryRows;

std::string Cookie(const std::string& name, const std::string& domain) {
  std::string body = "<dict><key>Name</key><string>" + name + "</string>";
  if (!domain.empty()) body += "<key>Domain</key><string>" + domain + "</string>";
  return body + "<key>Path</key><string>/</string><key>Value</key><string>v-" + name + "</string></dict>";
}


class SafariTest : public ::testing::Test {
 protected:
  std::string Safari() const { return env.home() + "/Library/Safari"; }
  std::string HistoryDb() const { return Safari() + "/History.db"; }
  std::string CookieFile() const { return env.home() + "/Library/Cookies/Cookies.plist"; }

  void MakeProfile() {
    const std::string storage = Safari() + "/LocalStorage/";
    testenv::WriteFile(storage + "http_alpha.example_0.localstorage", "alpha storage");
    testenv::WriteFile(storage + "http_alpha.example_0.localstorage-journal", "alpha journal");
    testenv::WriteFile(storage + "https_beta.example_0.localstorage", "beta storage");
    testenv::WriteFile(storage + "file__0.localstorage", "file storage");
    testenv::WriteFile(Safari() + "/Form Values", "form values");
    testenv::WriteFile(Safari() + "/LastSession.plist", Plist("<dict/>"));
    testenv::WriteFile(Safari() + "/Bookmarks.plist", Plist("<dict/>"));
    MakeDatabase(HistoryDb(), std::string(kHistorySchema) + kHistoryRows, true);
    testenv::WriteFile(Safari() + "/Downloads.plist",
                       Plist("<dict><key>DownloadHistory</key><array>" + Download("A1", "/d/a.zip") +
                             Download("A1", "/d/a-again.zip") + Download("B2", "/d/b.dmg") + Download("C3", "") +
                             "</array></dict>"));
    testenv::WriteFile(CookieFile(), Plist("<dict><key>Cookies</key><array>" + Cookie("sid", ".example.com") +
                                           Cookie("pref", ".example.com") + Cookie("lang", "news.example.org") +
                                           Cookie("orphan", "") + "</array></dict>"));
  }

  std::vector<Found> Scan(RecordingCallback& callback, std::atomic<bool>* cancel = nullptr) {
    CSafariManager safari(env.home());
    return RunScan(safari, callback, cancel);
  }

  int Clean(ENFourthLevelScanType kind) {
    CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SAFARI, kind);
    return CSafariManager(env.home()).Clean(*item.get(), CleanOptions::AsUser()).Code();
  }

  testenv::FixtureEnv env;
};

TEST_F(SafariTest, ScanCountsEveryKindAndCreatesNothing) {
  MakeProfile();
  const Listing before = Snapshot(env.home());
  RecordingCallback callback;
  const std::vector<Found> items = Scan(callback);

  const std::vector<std::pair<int, int>> expected = {
      {3001, 3},  // three ".localstorage" entries; the journal is not one
      {3002, 1}, {3003, 1},
      {3004, 3},  // visits, not addresses
      {3005, 3},  // cookies that have a domain
      {3006, 2},  // distinct identifiers with a path
  };
  ASSERT_EQ(items.size(), expected.size());
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(items[i].first, FIRST_SCAN_PRIVACY);
    EXPECT_EQ(items[i].second, SECOND_SCAN_ONLINE_TRACES);
    EXPECT_EQ(items[i].third, THIRD_SCAN_SAFARI);
    EXPECT_EQ(items[i].fourth, expected[i].first);
    EXPECT_EQ(items[i].b, static_cast<unsigned long long>(expected[i].first));
    EXPECT_EQ(items[i].data.nCount, expected[i].second);
    EXPECT_TRUE(items[i].data.strName.empty());
    EXPECT_TRUE(items[i].data.strPath.empty());
  }
  // Neither the history database (no "-wal" or "-shm" beside it) nor
  // anything else was created or changed.
  EXPECT_TRUE(Changed(before, Snapshot(env.home())).empty());
}

// A history whose log was left behind without its index (Safari stopped
// without closing it): the scan counts the log's visits too and still
// creates or changes no file.
TEST_F(SafariTest, ScanOfAHistoryLeftWithItsLogCreatesNothing) {
  MakeProfile();
  LeaveLogWithoutIndex(HistoryDb(), "INSERT INTO history_visits (history_item, visit_time) VALUES (2, 600000300.5);");
  const Listing before = Snapshot(env.home());
  RecordingCallback callback;
  int history = -1;
  for (const Found& f : Scan(callback))
    if (f.fourth == FOURTH_SCAN_BROWSING_HISTORY) history = f.data.nCount;
  EXPECT_EQ(history, 4);
  EXPECT_TRUE(Changed(before, Snapshot(env.home())).empty());
}

TEST_F(SafariTest, LocalStorageIsCountedByExtensionUnderItsScheme) {
  MakeProfile();
  testenv::WriteFile(Safari() + "/LocalStorage/nested/http_deep.localstorage", "deep");
  std::map<std::string, int> counts;
  CSafariManager(env.home()).GetLocalStorage(counts);
  // "http_" at the start of the path below the folder; everything else is
  // "https", including the file scheme and the nested entry.
  EXPECT_EQ(counts, (std::map<std::string, int>{{"http", 1}, {"https", 3}}));
}

// A download list and a cookie file nested 200,000 deep (libplist's
// recursive tree code overflows the stack on them) are not parsed: the scan
// counts nothing from them, the other kinds as ever, and the erase of the
// download history still takes the file.
TEST_F(SafariTest, DeepPropertyListsCountNothingAndStopNoScan) {
  MakeProfile();
  testenv::WriteFile(Safari() + "/Downloads.plist", testenv::DeepXmlPlist(200000));
  testenv::WriteFile(CookieFile(), testenv::DeepBinaryPlist(200000));
  RecordingCallback callback;
  testing::internal::CaptureStderr();
  const std::vector<Found> items = Scan(callback);
  const std::string log = testing::internal::GetCapturedStderr();
  std::map<int, int> counts;
  for (const Found& f : items) counts[f.fourth] = f.data.nCount;
  const std::map<int, int> expected = {{3001, 3}, {3002, 1}, {3003, 1}, {3004, 3}, {3005, 0}, {3006, 0}};
  EXPECT_EQ(counts, expected);
  EXPECT_NE(log.find("property list " + Safari() + "/Downloads.plist not read: "), std::string::npos) << log;
  EXPECT_NE(log.find("property list " + CookieFile() + " not read: "), std::string::npos) << log;
  EXPECT_EQ(Clean(FOURTH_SCAN_DOWNLOAD_HISTORY), 0);
  EXPECT_FALSE(testenv::Exists(Safari() + "/Downloads.plist"));
}

TEST_F(SafariTest, EmptyProfileReportsZeroCountsAndCreatesNothing) {
  testenv::MakeDirs(Safari());
  const Listing before = Snapshot(env.home());
  RecordingCallback callback;
  const std::vector<Found> items = Scan(callback);
  // No form values and no last session: those kinds are not reported at all.
  ASSERT_EQ(items.size(), 4u);
  const int kinds[] = {3001, 3004, 3005, 3006};
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].fourth, kinds[i]);
    EXPECT_EQ(items[i].data.nCount, 0);
  }
  EXPECT_TRUE(Changed(before, Snapshot(env.home())).empty()) << "a scan made a file";
}

TEST_F(SafariTest, StopBetweenKindsEndsTheScan) {
  MakeProfile();
  std::atomic<bool> cancel{false};
  CancellingCallback callback(&cancel, 0);
  const std::vector<Found> items = Scan(callback, &cancel);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].fourth, 3001);
}

TEST_F(SafariTest, EachEraseTakesItsKindAndNothingElse) {
  struct Case {
    ENFourthLevelScanType kind;
    std::set<std::string> changed;  // relative to the home folder
  };
  const Case cases[] = {
      {FOURTH_SCAN_HTML5_STORAGE,
       {"Library/Safari/LocalStorage/http_alpha.example_0.localstorage",
        "Library/Safari/LocalStorage/http_alpha.example_0.localstorage-journal",
        "Library/Safari/LocalStorage/https_beta.example_0.localstorage",
        "Library/Safari/LocalStorage/file__0.localstorage"}},
      {FOURTH_SCAN_AUTOFILL_VALUES, {"Library/Safari/Form Values"}},
      {FOURTH_SCAN_LAST_SESSION, {"Library/Safari/LastSession.plist"}},
      {FOURTH_SCAN_BROWSING_HISTORY, {"Library/Safari/History.db"}},
      {FOURTH_SCAN_COOKIES, {"Library/Cookies/Cookies.plist"}},
      {FOURTH_SCAN_DOWNLOAD_HISTORY, {"Library/Safari/Downloads.plist"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    testenv::RemoveTree(env.home() + "/Library");
    MakeProfile();
    const Listing before = Snapshot(env.home());
    EXPECT_EQ(Clean(c.kind), 0);
    EXPECT_EQ(Changed(before, Snapshot(env.home())), c.changed);
  }
}

TEST_F(SafariTest, HistoryEraseLeavesNoVisitedAddressInTheFile) {
  const char* gone[] = {"visited-alpha.example/private", "visited-beta.example", "Alpha private title",
                        "Alpha private topic"};
  // Safari's agents keep the database open: while one only has it open the
  // erase completes; while one is inside a read, the erase says it is
  // incomplete, and a later one completes it.
  for (bool reading : {false, true}) {
    SCOPED_TRACE(reading ? "another program is reading" : "another program has it open");
    testenv::RemoveTree(env.home() + "/Library");
    MakeProfile();
    for (const char* text : gone) ASSERT_TRUE(FileContains(HistoryDb(), text)) << text;
    {
      ShortBusyWait shortWait;
      OtherProcessConnection agent(HistoryDb(), reading);
      ASSERT_TRUE(agent.Ready());
      EXPECT_EQ(Clean(FOURTH_SCAN_BROWSING_HISTORY), reading ? CLEAN_RESULT_NOT_FINISHED : 0);
      for (const char* table : {"history_visits", "history_items", "history_items_to_tags", "history_tags"})
        EXPECT_EQ(CountRows(HistoryDb(), table), 0) << table;
      EXPECT_EQ(CountRows(HistoryDb(), "metadata"), 1);
      if (reading) {
        agent.Release();
        EXPECT_EQ(Clean(FOURTH_SCAN_BROWSING_HISTORY), 0);
      }
      for (const char* side : {"", "-wal"})
        for (const char* text : gone)
          if (testenv::Exists(HistoryDb() + side)) {
            EXPECT_FALSE(FileContains(HistoryDb() + side, text)) << text << " is still readable in History.db" << side;
          }
    }
  }
}

TEST_F(SafariTest, CookieEraseKeepsCookiesWithoutADomain) {
  MakeProfile();
  EXPECT_EQ(Clean(FOURTH_SCAN_COOKIES), 0);
  const std::string store = testenv::ReadFile(CookieFile());
  EXPECT_NE(store.find("orphan"), std::string::npos);
  EXPECT_NE(store.find("v-orphan"), std::string::npos) << "the other attributes are kept";
  for (const char* name : {"sid", "pref", "lang"}) EXPECT_EQ(store.find(std::string("v-") + name), std::string::npos);
}

TEST_F(SafariTest, ErasingWhatIsNotThere) {
  testenv::MakeDirs(Safari());
  struct Case {
    ENFourthLevelScanType kind;
    int result;
  } const cases[] = {
      {FOURTH_SCAN_HTML5_STORAGE, 0},
      {FOURTH_SCAN_AUTOFILL_VALUES, 0},
      {FOURTH_SCAN_LAST_SESSION, ENOENT},  // no last session to remove
      {FOURTH_SCAN_BROWSING_HISTORY, 0},  // no database: nothing to erase, none made
      {FOURTH_SCAN_COOKIES, 0},  // no cookie store: nothing to erase, none made
      {FOURTH_SCAN_DOWNLOAD_HISTORY, 0},
      {FOURTH_SCAN_NONE, CLEAN_RESULT_WRONG_ITEM},
  };
  const Listing before = Snapshot(env.home());
  for (const auto& c : cases) EXPECT_EQ(Clean(c.kind), c.result) << c.kind;
  EXPECT_TRUE(Changed(before, Snapshot(env.home())).empty());
}

TEST_F(SafariTest, BrokenFilesFailTheEraseAndStayAsTheyWere) {
  MakeProfile();
  struct Case {
    const char* what;
    std::function<void()> spoil;
    ENFourthLevelScanType kind;
  } const cases[] = {
      {"not a database", [&] { testenv::WriteFile(HistoryDb(), std::string(4096, 'x')); },
       FOURTH_SCAN_BROWSING_HISTORY},
      // The visits would go but the items cannot: neither goes.
      {"no items table", [&] { MakeDatabase(HistoryDb(), "DROP TABLE history_items;"); },
       FOURTH_SCAN_BROWSING_HISTORY},
      {"malformed cookie store", [&] { testenv::WriteFile(CookieFile(), "<plist><dict><key>"); },
       FOURTH_SCAN_COOKIES},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::RemoveTree(env.home() + "/Library");
    MakeProfile();
    c.spoil();
    const Listing before = Snapshot(env.home());
    EXPECT_EQ(Clean(c.kind), CLEAN_RESULT_NOT_FINISHED);
    EXPECT_TRUE(Changed(before, Snapshot(env.home())).empty());
  }
}

// Every entry the local-storage item counts is gone after its erase, or
// the erase says it is not: the scan counts by extension at any depth, so
// storage of any scheme, the local files' "file__0" and nested entries are
// erased as well as the "http_" and "https_" ones.
TEST_F(SafariTest, EveryCountedStorageEntryIsErasedOrTheEraseFails) {
  const std::string storage = Safari() + "/LocalStorage/";
  struct Case {
    const char* what;
    std::vector<std::string> files;  // below LocalStorage
    const char* stuck;               // made immutable, or null
    int result;
  } cases[] = {
      {"file scheme", {"file__0.localstorage", "file__0.localstorage-wal", "file__0.localstorage-shm"}, nullptr, 0},
      {"other scheme, with journal", {"ftp_x.example_0.localstorage", "ftp_x.example_0.localstorage-journal"}, nullptr,
       0},
      {"nested", {"nested/http_deep.localstorage", "nested/deeper/odd.localstorage"}, nullptr, 0},
      {"a counted entry that cannot go", {"file__0.localstorage", "safari-extension_1.localstorage"},
       "file__0.localstorage", EPERM},  // the system's reason for the immutable file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::RemoveTree(env.home() + "/Library");
    MakeProfile();
    for (const std::string& file : c.files) testenv::WriteFile(storage + file, "secret storage of " + file);
    std::map<std::string, int> counted;
    CSafariManager(env.home()).GetLocalStorage(counted);
    ASSERT_GT(counted["https"], 0);
    std::unique_ptr<testenv::ImmutableFile> stuck;
    if (c.stuck) {
      stuck = std::make_unique<testenv::ImmutableFile>(storage + c.stuck);
      if (!stuck->ok()) GTEST_SKIP() << "the file system cannot make a file immutable";
    }
    EXPECT_EQ(Clean(FOURTH_SCAN_HTML5_STORAGE), c.result);
    stuck.reset();
    for (const std::string& file : c.files) {
      const bool kept = c.stuck && file == c.stuck;
      EXPECT_EQ(testenv::Exists(storage + file), kept) << file;
    }
    for (const char* gone : {"http_alpha.example_0.localstorage", "http_alpha.example_0.localstorage-journal",
                             "https_beta.example_0.localstorage"})
      EXPECT_FALSE(testenv::Exists(storage + gone)) << gone;
    // What a scan counts now is exactly what the result owned up to.
    std::map<std::string, int> left;
    CSafariManager(env.home()).GetLocalStorage(left);
    EXPECT_EQ(left.empty(), c.result == 0);
    // The rest of the profile is untouched.
    EXPECT_EQ(testenv::ReadFile(Safari() + "/Form Values"), "form values");
    EXPECT_TRUE(testenv::Exists(Safari() + "/Bookmarks.plist"));
  }
}

TEST_F(SafariTest, StorageThatCannotGoFailsTheErase) {
  MakeProfile();
  AllowOthersToEnter(env.root());
  // Unprivileged, nothing in the root-owned folder can be removed: the
  // system's reason.
  EXPECT_EQ(RunAsPlainUser([this] { return Clean(FOURTH_SCAN_HTML5_STORAGE); }), EACCES);
  EXPECT_TRUE(testenv::Exists(Safari() + "/LocalStorage/http_alpha.example_0.localstorage"));
  EXPECT_TRUE(testenv::Exists(Safari() + "/LocalStorage/https_beta.example_0.localstorage"));
}

// An erase its store stands in the way of says why, as the row shows it:
// the system's reason (a read-only file system, a full disk, an immutable
// file, a store the user may not write), a folder (or, for the history, a
// link) in the store's place, a damaged history or cookie store, a history
// another program holds locked; one that vanished is nothing to erase.
// What the store held stays in every failure.
TEST_F(SafariTest, AnEraseItsStoreStandsInTheWayOfSaysWhy) {
  MakeProfile();
  AllowOthersToEnter(env.root());
  {
    SCOPED_TRACE("the history");
    CheckEraseAgainstObstacles(
        DatabaseObstacleCases(), HistoryDb(),
        [&] {
          for (const char* side : {"", "-wal", "-shm", ".elsewhere"}) testenv::RemoveTree(HistoryDb() + side);
          MakeDatabase(HistoryDb(), std::string(kHistorySchema) + kHistoryRows, true);
        },
        [this] { return Clean(FOURTH_SCAN_BROWSING_HISTORY); },
        [&] { EXPECT_EQ(CountRowsInCopy(HistoryDb(), "history_visits"), 3); });
  }
  {
    SCOPED_TRACE("the cookies");
    const std::string cookies = Plist("<dict><key>Cookies</key><array>" + Cookie("sid", ".example.com") + "</array></dict>");
    CheckEraseAgainstObstacles(
        PlistObstacleCases(), CookieFile(),
        [&] {
          testenv::RemoveTree(CookieFile());
          testenv::WriteFile(CookieFile(), cookies);
        },
        [this] { return Clean(FOURTH_SCAN_COOKIES); },
        [&] { EXPECT_EQ(testenv::ReadFile(CookieFile()), cookies); });
  }
}

TEST_F(SafariTest, RunningSafariBlocksEveryEraseButCookies) {
  MakeProfile();
  NamedProcess helper(env.root() + "/bin", "SafariHelper");
  ASSERT_TRUE(helper.running());
  EXPECT_EQ(Clean(FOURTH_SCAN_AUTOFILL_VALUES), 0) << "a process with a longer name is not Safari";

  NamedProcess safari(env.root() + "/bin", "Safari");
  ASSERT_TRUE(safari.running());
  const Listing before = Snapshot(env.home());
  for (ENFourthLevelScanType kind : {FOURTH_SCAN_HTML5_STORAGE, FOURTH_SCAN_AUTOFILL_VALUES, FOURTH_SCAN_LAST_SESSION,
                                     FOURTH_SCAN_BROWSING_HISTORY, FOURTH_SCAN_DOWNLOAD_HISTORY})
    EXPECT_EQ(Clean(kind), CLEAN_RESULT_APP_RUNNING) << kind;
  EXPECT_TRUE(Changed(before, Snapshot(env.home())).empty());
  EXPECT_EQ(Clean(FOURTH_SCAN_COOKIES), 0);
  EXPECT_EQ(Changed(before, Snapshot(env.home())), std::set<std::string>{"Library/Cookies/Cookies.plist"});
  safari.Stop();
  EXPECT_EQ(Clean(FOURTH_SCAN_LAST_SESSION), 0);
}

TEST_F(SafariTest, ForeignItemsAreRefused) {
  MakeProfile();
  const Listing before = Snapshot(env.home());
  CleanItem chrome(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY);
  CleanItem junk(FIRST_SCAN_JUNK, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SAFARI, FOURTH_SCAN_BROWSING_HISTORY);
  CSafariManager safari(env.home());
  EXPECT_EQ(safari.Clean(*chrome.get(), CleanOptions::AsUser()), CLEAN_RESULT_WRONG_ITEM);
  EXPECT_EQ(safari.Clean(*junk.get(), CleanOptions::AsUser()), CLEAN_RESULT_WRONG_ITEM);
  EXPECT_EQ(safari.Clean(ST_ItemInfo(), CleanOptions::AsUser()), CLEAN_RESULT_WRONG_ITEM);
  EXPECT_TRUE(Changed(before, Snapshot(env.home())).empty());
}

}  // namespace
