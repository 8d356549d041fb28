// Google Chrome's traces in the default profile: counts per kind, erasures
// that take exactly the rows or files of their kind, and the kinds that wait
// while Chrome runs. Fixture databases have the tables Chrome keeps.
#include <gtest/gtest.h>

#include <unistd.h>

#include <TestEnv.h>

#include "PrivacyTestSupport.h"
#include "privacy/GoogleManager.h"

using namespace privacytest;

namespace {

const char* kHistory =
    "CREATE TABLE meta(key LONGVARCHAR NOT NULL UNIQUE PRIMARY KEY, value LONGVARCHAR);"
    "INSERT INTO meta VALUES ('version', '56');"
    "CREATE TABLE urls(id INTEGER PRIMARY KEY AUTOINCREMENT, url LONGVARCHAR, title LONGVARCHAR,"
    " visit_count INTEGER DEFAULT 0 NOT NULL, typed_count INTEGER DEFAULT 0 NOT NULL,"
    " last_visit_time INTEGER NOT NULL, hidden INTEGER DEFAULT 0 NOT NULL);"
    "CREATE INDEX urls_url_index ON urls (url);"
    "CREATE TABLE visits(id INTEGER PRIMARY KEY AUTOINCREMENT, url INTEGER NOT NULL, visit_time INTEGER NOT NULL,"
    " from_visit INTEGER, transition INTEGER DEFAULT 0 NOT NULL);"
    "CREATE TABLE downloads (id INTEGER PRIMARY KEY, guid VARCHAR NOT NULL, current_path LONGVARCHAR NOT NULL,"
    " target_path LONGVARCHAR NOT NULL, start_time INTEGER NOT NULL, received_bytes INTEGER NOT NULL,"
    " total_bytes INTEGER NOT NULL, state INTEGER NOT NULL, tab_url VARCHAR NOT NULL DEFAULT '');"
    "INSERT INTO urls (url, title, visit_count, last_visit_time) VALUES"
    " ('https://chrome-visited-one.example/secret', 'Chrome secret one', 3, 13300000000000000),"
    " ('https://chrome-visited-two.example/', 'Two', 1, 13300000000000001),"
    " ('https://chrome-visited-three.example/', 'Three', 1, 13300000000000002),"
    " ('https://chrome-visited-four.example/', 'Four', 1, 13300000000000003);"
    "INSERT INTO visits (url, visit_time) VALUES (1, 1), (1, 2), (2, 3);"
    "INSERT INTO downloads VALUES"
    " (1, 'g1', '/Users/t/Downloads/chrome-download-secret.zip', '/Users/t/Downloads/chrome-download-secret.zip',"
    "  1, 10, 10, 1, ''),"
    " (2, 'g2', '/Users/t/Downloads/b.dmg', '/Users/t/Downloads/b.dmg', 2, 20, 20, 1, '');";

const char* kWebData =
    "CREATE TABLE meta(key LONGVARCHAR NOT NULL UNIQUE PRIMARY KEY, value LONGVARCHAR);"
    "CREATE TABLE autofill (name VARCHAR, value VARCHAR, value_lower VARCHAR, date_created INTEGER DEFAULT 0,"
    " date_last_used INTEGER DEFAULT 0, count INTEGER DEFAULT 1, PRIMARY KEY (name, value));"
    "CREATE TABLE keywords (id INTEGER PRIMARY KEY, short_name VARCHAR NOT NULL, keyword VARCHAR NOT NULL,"
    " url VARCHAR NOT NULL);"
    "INSERT INTO autofill (name, value, value_lower) VALUES"
    " ('email', 'autofill-secret@example.com', 'autofill-secret@example.com'), ('name', 'Ann', 'ann'),"
    " ('city', 'Oslo', 'oslo'), ('zip', '0150', '0150'), ('phone', '5550100', '5550100');"
    "INSERT INTO keywords VALUES (1, 'Search', 'search.example', 'https://search.example/?q={searchTerms}');";

const char* kCookies =
    "CREATE TABLE meta(key LONGVARCHAR NOT NULL UNIQUE PRIMARY KEY, value LONGVARCHAR);"
    "INSERT INTO meta VALUES ('version', '12');"
    "CREATE TABLE cookies(creation_utc INTEGER NOT NULL, host_key TEXT NOT NULL, name TEXT NOT NULL,"
    " value TEXT NOT NULL, path TEXT NOT NULL, expires_utc INTEGER NOT NULL, is_secure INTEGER NOT NULL,"
    " is_httponly INTEGER NOT NULL, last_access_utc INTEGER NOT NULL, encrypted_value BLOB DEFAULT '',"
    " UNIQUE (host_key, name, path));"
    "INSERT INTO cookies VALUES (1, '.example.com', 'sid', 'cookie-secret-value', '/', 0, 1, 1, 1, x''),"
    " (2, 'news.example.org', 'lang', 'en', '/', 0, 0, 0, 2, x'');";

class GoogleTest : public ::testing::Test {
 protected:
  std::string Profile() const { return env.home() + "/Library/Application Support/Google/Chrome/Default"; }
  std::string Caches() const { return env.home() + "/Library/Caches/Google/Chrome/Default"; }
  std::string History() const { return Profile() + "/History"; }
  static std::string Relative(const std::string& tail) {
    return "Library/Application Support/Google/Chrome/Default/" + tail;
  }

  void MakeProfile() {
    MakeDatabase(History(), kHistory);
    MakeDatabase(Profile() + "/Web Data", kWebData);
    MakeDatabase(Profile() + "/Cookies", kCookies);
    testenv::WriteFile(Profile() + "/Last Session", "session");
    testenv::WriteFile(Profile() + "/Preferences", "{}");
    testenv::WriteFile(Caches() + "/Cache/index", "index");
    testenv::WriteFile(Caches() + "/Cache/data/f_000001", "cached");
    testenv::WriteFile(Caches() + "/Code Cache/js/deep/0a1b", "code");
    testenv::WriteFile(Caches() + "/Code Cache/.DS_Store", "finder");
    // A link inside the cache is neither followed by the count nor by the
    // erase: what it points at is not Chrome's.
    testenv::WriteFile(env.home() + "/Elsewhere/keep.txt", "keep");
    symlink((env.home() + "/Elsewhere").c_str(), (Caches() + "/Cache/link").c_str());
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
    const char* goneText;
  };
  const std::string cacheBase = "Library/Caches/Google/Chrome/Default/";
  const Case cases[] = {
      {FOURTH_SCAN_HTML5_STORAGE, {}, {}, nullptr},
      {FOURTH_SCAN_AUTOFILL_VALUES, {Relative("Web Data")}, {{"Web Data:autofill", 0}, {"Web Data:keywords", 1}},
       "autofill-secret@example.com"},
      {FOURTH_SCAN_LAST_SESSION, {Relative("Last Session")}, {}, nullptr},
      {FOURTH_SCAN_BROWSING_HISTORY, {Relative("History")},
       {{"History:urls", 0}, {"History:downloads", 2}, {"History:visits", 3}}, "chrome-visited-one.example"},
      {FOURTH_SCAN_COOKIES, {Relative("Cookies")}, {{"Cookies:cookies", 0}, {"Cookies:meta", 1}},
       "cookie-secret-value"},
      {FOURTH_SCAN_DOWNLOAD_HISTORY, {Relative("History")}, {{"History:downloads", 0}, {"History:urls", 4}},
       "chrome-download-secret.zip"},
      {FOURTH_SCAN_NONE, {}, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    testenv::RemoveTree(env.home());
    MakeProfile();
    const Listing before = Snapshot(env.home());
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
    if (!c.goneText) continue;
    for (const auto& entry : Snapshot(env.home())) {
      EXPECT_EQ(entry.second.find(c.goneText), std::string::npos) << c.goneText << " still readable in " << entry.first;
    }
  }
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

}  // namespace
