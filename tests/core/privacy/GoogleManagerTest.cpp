// Google Chrome's traces in the default profile: counts per kind, erasures
// that take exactly the rows or files of their kind, and the kinds that wait
// while Chrome runs. Fixture databases have the tables Chrome keeps.
#include <gtest/gtest.h>

#include <unistd.h>

#include <TestEnv.h>
#include <platform/ProcessTable.h>

#include "PrivacyTestSupport.h"
#include "privacy/GoogleManager.h"

using namespace privacytest;

namespace {

// Chrome's default profile databases (FixtureDatabases.h).
const char* const kHistory = kChromeHistory;
const char* const kWebData = kChromeWebData;
const char* const kCookies = kChromeCookies;


class GoogleTest : public ::testing::Test {
 protected:
  std::string Profile() const { return env.home() + "/Library/Application Support/Google/Chrome/Default"; }
  std::string Caches() const { return env.home() + "/Library/Caches/Google/Chrome/Default"; }
  std::string History() const { return Profile() + "/History"; }
  static std::string Relative(const std::string& tail) {
    return "Library/Application Support/Google/Chrome/Default/" + tail;
  }

  // The default profile at Chrome for Linux's places (XDG defaults).
  std::string LinuxProfile() const { return env.home() + "/.config/google-chrome/Default"; }
  std::string LinuxCaches() const { return env.home() + "/.cache/google-chrome/Default"; }

  void MakeProfile() { MakeProfileAt(Profile(), Caches()); }
  void MakeProfileAt(const std::string& profile, const std::string& caches) {
    MakeDatabase(profile + "/History", kHistory);
    MakeDatabase(profile + "/Web Data", kWebData);
    MakeDatabase(profile + "/Cookies", kCookies);
    testenv::WriteFile(profile + "/Last Session", "session");
    testenv::WriteFile(profile + "/Preferences", "{}");
    testenv::WriteFile(caches + "/Cache/index", "index");
    testenv::WriteFile(caches + "/Cache/data/f_000001", "cached");
    testenv::WriteFile(caches + "/Code Cache/js/deep/0a1b", "code");
    testenv::WriteFile(caches + "/Code Cache/.DS_Store", "finder");
    // A link inside the cache is neither followed by the count nor by the
    // erase: what it points at is not Chrome's.
    testenv::WriteFile(env.home() + "/Elsewhere/keep.txt", "keep");
    symlink((env.home() + "/Elsewhere").c_str(), (caches + "/Cache/link").c_str());
  }

  std::vector<Found> Scan(RecordingCallback& callback, std::atomic<bool>* cancel = nullptr) {
    CGoogleManager chrome;
    return RunScan(chrome, callback, cancel);
  }

  static int Clean(ENFourthLevelScanType kind) {
    CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, kind);
    return CGoogleManager().Clean(item.get(), false);
  }

  // The kinds reported, progress records left out.
  static std::vector<std::pair<int, int>> Kinds(const std::vector<Found>& items) {
    std::vector<std::pair<int, int>> kinds;
    for (const Found& f : items)
      if (f.second != SECOND_SCAN_NONE) kinds.emplace_back(f.fourth, f.data.nCount);
    return kinds;
  }

  testenv::FixtureEnv env;
};

TEST_F(GoogleTest, ScanCountsEveryKindAndCreatesNothing) {
  MakeProfile();
  const Listing before = Snapshot(env.home());
  RecordingCallback callback;
  const std::vector<Found> items = Scan(callback);

  ASSERT_EQ(items.size(), 9u);
  EXPECT_EQ(items[0].fourth, FOURTH_SCAN_LAST_SESSION);
  EXPECT_EQ(items[0].data.strName, "Last Session");
  EXPECT_EQ(items[0].data.strPath, Profile() + "/Last Session");
  // Cache files are reported one by one as progress records, breadth first
  // ("Cache" before "Code Cache"), then counted.
  std::set<std::string> progress;
  for (size_t i = 3; i < 6; ++i) {
    EXPECT_EQ(items[i].second, SECOND_SCAN_NONE);
    EXPECT_EQ(items[i].third, THIRD_SCAN_NONE);
    EXPECT_EQ(items[i].fourth, FOURTH_SCAN_NONE);
    EXPECT_EQ(items[i].data.strName, items[i].data.strPath.substr(items[i].data.strPath.rfind('/') + 1));
    progress.insert(items[i].data.strPath);
  }
  EXPECT_EQ(progress, (std::set<std::string>{Caches() + "/Cache/index", Caches() + "/Cache/data/f_000001",
                                             Caches() + "/Code Cache/js/deep/0a1b"}));
  EXPECT_EQ(items[5].data.strPath, Caches() + "/Code Cache/js/deep/0a1b");
  for (const Found& f : items) {
    EXPECT_EQ(f.first, FIRST_SCAN_PRIVACY);
    EXPECT_EQ(f.b, 1u);
    if (f.second != SECOND_SCAN_NONE) {
      EXPECT_EQ(f.third, THIRD_SCAN_CHROME);
    }
  }
  EXPECT_EQ(Kinds(items), (std::vector<std::pair<int, int>>{
                              {3003, 1}, {3004, 4}, {3006, 2}, {3001, 3}, {3002, 5}, {3005, 2}}));
  EXPECT_TRUE(Changed(before, Snapshot(env.home())).empty());
}

TEST_F(GoogleTest, EmptyTablesAndAnEmptyProfileReportNothing) {
  MakeProfile();
  MakeDatabase(History(), "DELETE FROM urls;");
  RecordingCallback callback;
  EXPECT_EQ(Kinds(Scan(callback)),
            (std::vector<std::pair<int, int>>{{3003, 1}, {3006, 2}, {3001, 3}, {3002, 5}, {3005, 2}}));

  // A profile folder without databases, last session or caches.
  testenv::RemoveTree(env.home() + "/Library");
  testenv::MakeDirs(Profile());
  testenv::MakeDirs(Caches() + "/Cache");
  const Listing before = Snapshot(env.home());
  RecordingCallback empty;
  EXPECT_TRUE(Scan(empty).empty());
  EXPECT_TRUE(Changed(before, Snapshot(env.home())).empty()) << "a scan made a database";
}

TEST_F(GoogleTest, StopDuringTheCacheWalkEndsTheScan) {
  MakeProfile();
  std::atomic<bool> cancel{false};
  CancellingCallback callback(&cancel, SECOND_SCAN_NONE);
  const std::vector<Found> items = Scan(callback, &cancel);
  // No storage item, and neither autofill nor cookies were read.
  EXPECT_EQ(Kinds(items), (std::vector<std::pair<int, int>>{{3003, 1}, {3004, 4}, {3006, 2}}));
}

TEST_F(GoogleTest, EachEraseTakesItsKindAndNothingElse) {
  struct Case {
    ENFourthLevelScanType kind;
    std::set<std::string> changed;  // besides the cache folders for 3001
    std::vector<std::pair<const char*, long long>> rows;  // database file, table, rows after
    std::vector<const char*> goneTexts;  // readable nowhere in the home folder afterwards
  };
  const std::string cacheBase = "Library/Caches/Google/Chrome/Default/";
  const Case cases[] = {
      {FOURTH_SCAN_HTML5_STORAGE, {}, {}, {}},
      {FOURTH_SCAN_AUTOFILL_VALUES, {Relative("Web Data")}, {{"Web Data:autofill", 0}, {"Web Data:keywords", 1}},
       {"autofill-secret@example.com"}},
      {FOURTH_SCAN_LAST_SESSION, {Relative("Last Session")}, {}, {}},
      {FOURTH_SCAN_BROWSING_HISTORY,
       {Relative("History")},
       {{"History:urls", 0}, {"History:visits", 0}, {"History:visit_source", 0}, {"History:keyword_search_terms", 0},
        {"History:segments", 0}, {"History:segment_usage", 0}, {"History:content_annotations", 0},
        {"History:context_annotations", 0}, {"History:clusters", 0}, {"History:clusters_and_visits", 0},
        {"History:cluster_keywords", 0}, {"History:visited_links", 0}, {"History:downloads", 2},
        {"History:downloads_url_chains", 3}, {"History:meta", 3}},
       {"chrome-visited-one.example", "chrome-search-secret", "annotated-search-secret", "cluster-label-secret",
        "cluster-keyword-secret"}},
      {FOURTH_SCAN_COOKIES, {Relative("Cookies")}, {{"Cookies:cookies", 0}, {"Cookies:meta", 1}},
       {"cookie-secret-value"}},
      {FOURTH_SCAN_DOWNLOAD_HISTORY,
       {Relative("History")},
       {{"History:downloads", 0}, {"History:downloads_url_chains", 0}, {"History:downloads_slices", 0},
        {"History:urls", 4}, {"History:visits", 3}},
       {"chrome-download-secret.zip", "download-chain-secret.example", "download-site-secret.example"}},
      {FOURTH_SCAN_NONE, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    testenv::RemoveTree(env.home());
    MakeProfile();
    const Listing before = Snapshot(env.home());
    for (const char* text : c.goneTexts) {
      bool found = false;
      for (const auto& entry : before) found = found || entry.second.find(text) != std::string::npos;
      ASSERT_TRUE(found) << text << " is not in the fixture";
    }
    std::set<std::string> expected = c.changed;
    if (c.kind == FOURTH_SCAN_HTML5_STORAGE) {
      for (const auto& entry : before)
        if (entry.first.rfind(cacheBase + "Cache", 0) == 0 || entry.first.rfind(cacheBase + "Code Cache", 0) == 0)
          expected.insert(entry.first);
    }
    EXPECT_EQ(Clean(c.kind), 0);
    EXPECT_EQ(Changed(before, Snapshot(env.home())), expected);
    for (const auto& r : c.rows) {
      const std::string fields = r.first;
      const size_t colon = fields.find(':');
      EXPECT_EQ(CountRows(Profile() + "/" + fields.substr(0, colon), fields.substr(colon + 1)), r.second) << fields;
    }
    for (const auto& entry : Snapshot(env.home()))
      for (const char* text : c.goneTexts)
        EXPECT_EQ(entry.second.find(text), std::string::npos) << text << " still readable in " << entry.first;
  }
}

// A History of an older Chrome without the derived tables is erased all the
// same; a History kept in write-ahead-log mode is left without the erased
// rows in its log, or the erase says it is incomplete while another
// program's read holds the log.
TEST_F(GoogleTest, OlderHistoriesAndLogModeHistories) {
  MakeProfile();
  MakeDatabase(History(), "DROP TABLE clusters; DROP TABLE clusters_and_visits; DROP TABLE cluster_keywords;"
                          "DROP TABLE visited_links; DROP TABLE content_annotations;");
  EXPECT_EQ(Clean(FOURTH_SCAN_BROWSING_HISTORY), 0);
  EXPECT_EQ(CountRows(History(), "keyword_search_terms"), 0);

  testenv::RemoveTree(History());
  MakeDatabase(History(), kHistory, true);
  {
    ShortBusyWait shortWait;
    OtherProcessConnection reader(History(), true);
    ASSERT_TRUE(reader.Ready());
    EXPECT_EQ(Clean(FOURTH_SCAN_BROWSING_HISTORY), 1);
    EXPECT_EQ(CountRows(History(), "urls"), 0);
  }
  OtherProcessConnection idle(History(), false);
  ASSERT_TRUE(idle.Ready());
  EXPECT_EQ(Clean(FOURTH_SCAN_BROWSING_HISTORY), 0);
  for (const char* side : {"", "-wal"})
    EXPECT_FALSE(FileContains(History() + side, "chrome-search-secret")) << side;
}

TEST_F(GoogleTest, MissingDatabasesAreNothingToEraseAndBrokenOnesFail) {
  testenv::MakeDirs(Profile());
  const Listing before = Snapshot(env.home());
  for (int kind = FOURTH_SCAN_HTML5_STORAGE; kind <= FOURTH_SCAN_DOWNLOAD_HISTORY; ++kind)
    EXPECT_EQ(Clean(static_cast<ENFourthLevelScanType>(kind)), 0) << kind;
  EXPECT_TRUE(Changed(before, Snapshot(env.home())).empty()) << "an erase made a database";

  struct Case {
    const char* what;
    std::string script;  // run on a fresh History; empty: not a database at all
    ENFourthLevelScanType kind;
    int result;
  } const cases[] = {
      {"not a database", "", FOURTH_SCAN_BROWSING_HISTORY, -2},
      {"no downloads table", std::string(kHistory) + "DROP TABLE downloads;", FOURTH_SCAN_DOWNLOAD_HISTORY, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::RemoveTree(History());
    if (c.script.empty())
      testenv::WriteFile(History(), std::string(8192, 'x'));
    else
      MakeDatabase(History(), c.script);
    const Listing spoiled = Snapshot(env.home());
    EXPECT_EQ(Clean(c.kind), c.result);
    EXPECT_TRUE(Changed(spoiled, Snapshot(env.home())).empty());
  }
}

TEST_F(GoogleTest, RunningChromeHoldsHistoryDownloadsAndAutofill) {
  MakeProfile();
  NamedProcess helper(env.root() + "/bin", "Google Chrome Helper");
  ASSERT_TRUE(helper.Running());
  RecordingCallback withHelper;
  EXPECT_EQ(Kinds(Scan(withHelper)).size(), 6u) << "a helper is not Chrome";

  NamedProcess chrome(env.root() + "/bin", "Google Chrome");
  ASSERT_TRUE(chrome.Running());
  RecordingCallback callback;
  EXPECT_EQ(Kinds(Scan(callback)), (std::vector<std::pair<int, int>>{{3003, 1}, {3001, 3}, {3005, 2}}));

  const Listing before = Snapshot(env.home());
  for (ENFourthLevelScanType kind :
       {FOURTH_SCAN_BROWSING_HISTORY, FOURTH_SCAN_DOWNLOAD_HISTORY, FOURTH_SCAN_AUTOFILL_VALUES})
    EXPECT_EQ(Clean(kind), -1) << kind;
  EXPECT_TRUE(Changed(before, Snapshot(env.home())).empty());
  for (ENFourthLevelScanType kind : {FOURTH_SCAN_COOKIES, FOURTH_SCAN_LAST_SESSION, FOURTH_SCAN_HTML5_STORAGE})
    EXPECT_EQ(Clean(kind), 0) << kind;
  EXPECT_EQ(CountRows(Profile() + "/Cookies", "cookies"), 0);
  chrome.Stop();
  EXPECT_EQ(Clean(FOURTH_SCAN_BROWSING_HISTORY), 0);
}

TEST_F(GoogleTest, CacheThatCannotGoKeepsCodeCache) {
  MakeProfile();
  AllowOthersToEnter(env.root());
  // Unprivileged, the files of the root-owned "Cache" folder cannot be
  // removed; "Code Cache" must then stay too.
  const int result = RunAsNobody([] { return Clean(FOURTH_SCAN_HTML5_STORAGE); });
  EXPECT_EQ(result, EACCES);
  EXPECT_TRUE(testenv::Exists(Caches() + "/Code Cache/js/deep/0a1b"));
  EXPECT_TRUE(testenv::Exists(Caches() + "/Cache/index"));
}

TEST_F(GoogleTest, ForeignItemsAreRefused) {
  MakeProfile();
  const Listing before = Snapshot(env.home());
  CleanItem safari(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SAFARI, FOURTH_SCAN_BROWSING_HISTORY);
  EXPECT_EQ(CGoogleManager().Clean(safari.get(), false), -1);
  EXPECT_EQ(CGoogleManager().Clean(nullptr, false), -1);
  EXPECT_EQ(Clean(static_cast<ENFourthLevelScanType>(3007)), -1);
  EXPECT_TRUE(Changed(before, Snapshot(env.home())).empty());
}

// Chrome for Linux keeps the same profile under ~/.config/google-chrome and
// its caches under ~/.cache/google-chrome: the same kinds are reported, one
// item per kind counting both places, and each erase takes its kind at both
// and nothing else (another profile, the preferences, a link's target).
TEST_F(GoogleTest, TheLinuxProfileIsScannedAndErasedWithTheMacOne) {
  MakeProfileAt(LinuxProfile(), LinuxCaches());
  testenv::WriteFile(env.home() + "/.config/google-chrome/Profile 1/Last Session", "other profile");
  RecordingCallback linuxOnly;
  const std::vector<Found> items = Scan(linuxOnly);
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items[0].data.strPath, LinuxProfile() + "/Last Session");
  EXPECT_EQ(Kinds(items), (std::vector<std::pair<int, int>>{
                              {3003, 1}, {3004, 4}, {3006, 2}, {3001, 3}, {3002, 5}, {3005, 2}}));

  MakeProfile();
  RecordingCallback both;
  EXPECT_EQ(Kinds(Scan(both)), (std::vector<std::pair<int, int>>{
                                   {3003, 2}, {3004, 8}, {3006, 4}, {3001, 6}, {3002, 10}, {3005, 4}}));

  struct Erase {
    ENFourthLevelScanType kind;
    const char* database;
    const char* table;
  };
  const Erase erases[] = {{FOURTH_SCAN_BROWSING_HISTORY, "History", "urls"},
                          {FOURTH_SCAN_DOWNLOAD_HISTORY, "History", "downloads"},
                          {FOURTH_SCAN_AUTOFILL_VALUES, "Web Data", "autofill"},
                          {FOURTH_SCAN_COOKIES, "Cookies", "cookies"}};
  for (const Erase& e : erases) {
    SCOPED_TRACE(e.kind);
    const long long otherLinux = CountRows(LinuxProfile() + "/Cookies", "cookies");
    EXPECT_EQ(Clean(e.kind), 0);
    EXPECT_EQ(CountRows(Profile() + "/" + e.database, e.table), 0);
    EXPECT_EQ(CountRows(LinuxProfile() + "/" + e.database, e.table), 0);
    if (e.kind != FOURTH_SCAN_COOKIES) {
      EXPECT_EQ(CountRows(LinuxProfile() + "/Cookies", "cookies"), otherLinux);
    }
  }
  EXPECT_EQ(Clean(FOURTH_SCAN_LAST_SESSION), 0);
  EXPECT_FALSE(testenv::Exists(Profile() + "/Last Session"));
  EXPECT_FALSE(testenv::Exists(LinuxProfile() + "/Last Session"));
  EXPECT_EQ(Clean(FOURTH_SCAN_HTML5_STORAGE), 0);
  for (const std::string& caches : {Caches(), LinuxCaches()}) {
    EXPECT_FALSE(testenv::Exists(caches + "/Cache")) << caches;
    EXPECT_FALSE(testenv::Exists(caches + "/Code Cache")) << caches;
  }
  EXPECT_EQ(testenv::ReadFile(env.home() + "/.config/google-chrome/Profile 1/Last Session"), "other profile");
  EXPECT_EQ(testenv::ReadFile(LinuxProfile() + "/Preferences"), "{}");
  EXPECT_EQ(testenv::ReadFile(env.home() + "/Elsewhere/keep.txt"), "keep");
  RecordingCallback after;
  EXPECT_TRUE(Kinds(Scan(after)).empty());
}

// A process of the user whose executable is /opt/google/chrome/chrome is
// Chrome running, as "Google Chrome" is; its helpers and look-alikes at
// other paths are not. The process list is the test's own.
TEST_F(GoogleTest, ChromeForLinuxRunningHoldsTheSameKinds) {
  MakeProfileAt(LinuxProfile(), LinuxCaches());
  struct Case {
    const char* exePath;
    const char* cmdlinePath;
    bool running;
  };
  const Case cases[] = {
      {"/opt/google/chrome/chrome", "", true},
      {"", "/opt/google/chrome/chrome", true},  // exe unreadable: its command line names it
      {"/opt/google/chrome/chrome_crashpad_handler", "", false},
      {"/opt/google/chrome/chrome-sandbox", "", false},
      {"/home/tester/opt/google/chrome/chrome", "", false},
      {"/usr/bin/chromium", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.exePath) + c.cmdlinePath);
    platform::ProcessInfo process;
    process.pid = 424242;
    process.exePath = c.exePath;
    process.exeName = process.exePath.substr(process.exePath.rfind('/') + 1);
    process.cmdlinePath = c.cmdlinePath;
    process.uid = static_cast<long>(geteuid());
    platform::SetProcessListSource([process] { return std::vector<platform::ProcessInfo>{process}; });
    EXPECT_EQ(CGoogleManager::ChromeRuns(), c.running);
    RecordingCallback callback;
    const std::vector<std::pair<int, int>> kinds = Kinds(Scan(callback));
    if (c.running) {
      EXPECT_EQ(kinds, (std::vector<std::pair<int, int>>{{3003, 1}, {3001, 3}, {3005, 2}}));
      const Listing before = Snapshot(env.home());
      for (ENFourthLevelScanType kind :
           {FOURTH_SCAN_BROWSING_HISTORY, FOURTH_SCAN_DOWNLOAD_HISTORY, FOURTH_SCAN_AUTOFILL_VALUES})
        EXPECT_EQ(Clean(kind), -1) << kind;
      EXPECT_TRUE(Changed(before, Snapshot(env.home())).empty());
    } else {
      EXPECT_EQ(kinds.size(), 6u);
    }
    platform::SetProcessListSource(nullptr);
  }
}

}  // namespace
