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

// Chrome's History database as current Chrome versions lay it out (schema
// version 67 and later): the addresses, the visits and everything Chrome
// derives from them, the downloads with their address chains. Every table
// that holds an address or a search of the browsing history has a row
// naming "chrome-visited-one.example" or one of the "...-secret" searches.
const char* kHistory =
    "CREATE TABLE meta(key LONGVARCHAR NOT NULL UNIQUE PRIMARY KEY, value LONGVARCHAR);"
    "INSERT INTO meta VALUES ('mmap_status', '-1'), ('version', '67'), ('last_compatible_version', '16');"
    "CREATE TABLE urls(id INTEGER PRIMARY KEY AUTOINCREMENT,url LONGVARCHAR,title LONGVARCHAR,"
    "visit_count INTEGER DEFAULT 0 NOT NULL,typed_count INTEGER DEFAULT 0 NOT NULL,"
    "last_visit_time INTEGER NOT NULL,hidden INTEGER DEFAULT 0 NOT NULL);"
    "CREATE TABLE visits(id INTEGER PRIMARY KEY AUTOINCREMENT,url INTEGER NOT NULL,visit_time INTEGER NOT NULL,"
    "from_visit INTEGER,external_referrer_url TEXT,transition INTEGER DEFAULT 0 NOT NULL,segment_id INTEGER,"
    "visit_duration INTEGER DEFAULT 0 NOT NULL,incremented_omnibox_typed_score BOOLEAN DEFAULT FALSE NOT NULL,"
    "opener_visit INTEGER,originator_cache_guid TEXT,originator_visit_id INTEGER,originator_from_visit INTEGER,"
    "originator_opener_visit INTEGER,is_known_to_sync BOOLEAN DEFAULT FALSE NOT NULL,"
    "consider_for_ntp_most_visited BOOLEAN DEFAULT FALSE NOT NULL,visited_link_id INTEGER DEFAULT 0 NOT NULL,"
    "app_id TEXT);"
    "CREATE TABLE visit_source(id INTEGER PRIMARY KEY,source INTEGER NOT NULL);"
    "CREATE TABLE keyword_search_terms (keyword_id INTEGER NOT NULL,url_id INTEGER NOT NULL,"
    "term LONGVARCHAR NOT NULL,normalized_term LONGVARCHAR NOT NULL);"
    "CREATE TABLE downloads (id INTEGER PRIMARY KEY,guid VARCHAR NOT NULL,current_path LONGVARCHAR NOT NULL,"
    "target_path LONGVARCHAR NOT NULL,start_time INTEGER NOT NULL,received_bytes INTEGER NOT NULL,"
    "total_bytes INTEGER NOT NULL,state INTEGER NOT NULL,danger_type INTEGER NOT NULL,"
    "interrupt_reason INTEGER NOT NULL,hash BLOB NOT NULL,end_time INTEGER NOT NULL,opened INTEGER NOT NULL,"
    "last_access_time INTEGER NOT NULL,transient INTEGER NOT NULL,referrer VARCHAR NOT NULL,"
    "site_url VARCHAR NOT NULL,embedder_download_data VARCHAR NOT NULL,tab_url VARCHAR NOT NULL,"
    "tab_referrer_url VARCHAR NOT NULL,http_method VARCHAR NOT NULL,by_ext_id VARCHAR NOT NULL,"
    "by_ext_name VARCHAR NOT NULL,by_web_app_id VARCHAR NOT NULL,etag VARCHAR NOT NULL,"
    "last_modified VARCHAR NOT NULL,mime_type VARCHAR(255) NOT NULL,original_mime_type VARCHAR(255) NOT NULL);"
    "CREATE TABLE downloads_url_chains (id INTEGER NOT NULL,chain_index INTEGER NOT NULL,url LONGVARCHAR NOT NULL,"
    " PRIMARY KEY (id, chain_index) );"
    "CREATE TABLE downloads_slices (download_id INTEGER NOT NULL,offset INTEGER NOT NULL,"
    "received_bytes INTEGER NOT NULL,finished INTEGER NOT NULL DEFAULT 0,PRIMARY KEY (download_id, offset) );"
    "CREATE TABLE segments (id INTEGER PRIMARY KEY,name VARCHAR,url_id INTEGER NON NULL);"
    "CREATE TABLE segment_usage (id INTEGER PRIMARY KEY,segment_id INTEGER NOT NULL,time_slot INTEGER NOT NULL,"
    "visit_count INTEGER DEFAULT 0 NOT NULL);"
    "CREATE TABLE typed_url_sync_metadata (storage_key INTEGER PRIMARY KEY NOT NULL,value BLOB);"
    "CREATE TABLE content_annotations (visit_id INTEGER PRIMARY KEY,visibility_score NUMERIC,"
    "floc_protected_score NUMERIC,categories VARCHAR,page_topics_model_version INTEGER,"
    "annotation_flags INTEGER NOT NULL,entities VARCHAR,related_searches VARCHAR,search_normalized_url VARCHAR,"
    "search_terms LONGVARCHAR,alternative_title VARCHAR,page_language VARCHAR,"
    "password_state INTEGER DEFAULT 0 NOT NULL,has_url_keyed_image BOOLEAN NOT NULL);"
    "CREATE TABLE context_annotations(visit_id INTEGER PRIMARY KEY,context_annotation_flags INTEGER NOT NULL,"
    "duration_since_last_visit INTEGER,page_end_reason INTEGER,total_foreground_duration INTEGER,"
    "browser_type INTEGER DEFAULT 0 NOT NULL,window_id INTEGER DEFAULT -1 NOT NULL,"
    "tab_id INTEGER DEFAULT -1 NOT NULL,task_id INTEGER DEFAULT -1 NOT NULL,"
    "root_task_id INTEGER DEFAULT -1 NOT NULL,parent_task_id INTEGER DEFAULT -1 NOT NULL,"
    "response_code INTEGER DEFAULT 0 NOT NULL);"
    "CREATE TABLE clusters(cluster_id INTEGER PRIMARY KEY AUTOINCREMENT,"
    "should_show_on_prominent_ui_surfaces BOOLEAN NOT NULL,label VARCHAR NOT NULL,raw_label VARCHAR NOT NULL,"
    "triggerability_calculated BOOLEAN NOT NULL,originator_cache_guid TEXT NOT NULL,"
    "originator_cluster_id INTEGER NOT NULL);"
    "CREATE TABLE clusters_and_visits(cluster_id INTEGER NOT NULL,visit_id INTEGER NOT NULL,"
    "score NUMERIC DEFAULT 0 NOT NULL,engagement_score NUMERIC DEFAULT 0 NOT NULL,"
    "url_for_deduping LONGVARCHAR NOT NULL,normalized_url LONGVARCHAR NOT NULL,"
    "url_for_display LONGVARCHAR NOT NULL,interaction_state INTEGER DEFAULT 0 NOT NULL,"
    "PRIMARY KEY(cluster_id,visit_id))WITHOUT ROWID;"
    "CREATE TABLE cluster_keywords(cluster_id INTEGER NOT NULL,keyword VARCHAR NOT NULL,type INTEGER NOT NULL,"
    "score NUMERIC NOT NULL,collections VARCHAR NOT NULL);"
    "CREATE TABLE cluster_visit_duplicates(visit_id INTEGER NOT NULL,duplicate_visit_id INTEGER NOT NULL,"
    "PRIMARY KEY(visit_id,duplicate_visit_id))WITHOUT ROWID;"
    "CREATE TABLE visited_links(id INTEGER PRIMARY KEY AUTOINCREMENT,link_url_id INTEGER NOT NULL,"
    "top_level_url LONGVARCHAR NOT NULL,frame_url LONGVARCHAR NOT NULL,visit_count INTEGER DEFAULT 0 NOT NULL);"
    "CREATE TABLE history_sync_metadata (storage_key INTEGER PRIMARY KEY NOT NULL,value BLOB);"
    "CREATE INDEX visits_url_index ON visits (url);"
    "CREATE INDEX visits_from_index ON visits (from_visit);"
    "CREATE INDEX visits_time_index ON visits (visit_time);"
    "CREATE INDEX visits_originator_id_index ON visits (originator_visit_id);"
    "CREATE INDEX keyword_search_terms_index1 ON keyword_search_terms (keyword_id, normalized_term);"
    "CREATE INDEX keyword_search_terms_index2 ON keyword_search_terms (url_id);"
    "CREATE INDEX keyword_search_terms_index3 ON keyword_search_terms (term);"
    "CREATE INDEX segments_name ON segments(name);"
    "CREATE INDEX segments_url_id ON segments(url_id);"
    "CREATE INDEX segment_usage_time_slot_segment_id ON segment_usage(time_slot, segment_id);"
    "CREATE INDEX segments_usage_seg_id ON segment_usage(segment_id);"
    "CREATE INDEX urls_url_index ON urls (url);"
    "CREATE INDEX clusters_for_visit ON clusters_and_visits(visit_id);"
    "CREATE INDEX cluster_keywords_cluster_id_index ON cluster_keywords(cluster_id);"
    "CREATE INDEX visited_links_index ON visited_links (link_url_id, top_level_url, frame_url);"
    "INSERT INTO urls (url, title, visit_count, typed_count, last_visit_time) VALUES"
    " ('https://chrome-visited-one.example/secret', 'Chrome secret one', 3, 1, 13300000000000000),"
    " ('https://www.google.com/search?q=chrome-search-secret', 'chrome-search-secret - Google Search', 1, 0,"
    "  13300000000000001),"
    " ('https://chrome-visited-three.example/', 'Three', 1, 0, 13300000000000002),"
    " ('https://chrome-visited-four.example/', 'Four', 1, 0, 13300000000000003);"
    "INSERT INTO visits (url, visit_time, transition, segment_id) VALUES (1, 1, 1, 1), (1, 2, 0, 1), (2, 3, 5, 2);"
    "INSERT INTO visit_source VALUES (1, 0), (3, 0);"
    "INSERT INTO keyword_search_terms VALUES (2, 2, 'chrome-search-secret', 'chrome-search-secret');"
    "INSERT INTO segments VALUES (1, 'http://chrome-visited-one.example/', 1), (2, 'http://www.google.com/', 2);"
    "INSERT INTO segment_usage VALUES (1, 1, 13300000000000000, 2), (2, 2, 13300000000000000, 1);"
    "INSERT INTO content_annotations (visit_id, annotation_flags, search_normalized_url, search_terms,"
    " has_url_keyed_image) VALUES (3, 0, 'https://www.google.com/search?q=annotated-search-secret',"
    " 'annotated-search-secret', 0);"
    "INSERT INTO context_annotations (visit_id, context_annotation_flags) VALUES (1, 0), (3, 0);"
    "INSERT INTO clusters VALUES (1, 1, 'cluster-label-secret', 'cluster-label-secret', 1, '', 0);"
    "INSERT INTO clusters_and_visits VALUES (1, 1, 1, 1, 'chrome-visited-one.example/secret',"
    " 'https://chrome-visited-one.example/secret', 'chrome-visited-one.example', 0);"
    "INSERT INTO cluster_keywords VALUES (1, 'cluster-keyword-secret', 1, 1, '');"
    "INSERT INTO visited_links (link_url_id, top_level_url, frame_url, visit_count) VALUES"
    " (1, 'https://chrome-visited-one.example/', 'https://chrome-visited-one.example/', 2);"
    "INSERT INTO downloads VALUES"
    " (1, 'g1', '/Users/t/Downloads/chrome-download-secret.zip', '/Users/t/Downloads/chrome-download-secret.zip',"
    "  1, 10, 10, 1, 0, 0, x'', 2, 0, 2, 0, '', 'https://download-site-secret.example/', '', '', '', 'GET', '', '',"
    "  '', '', '', 'application/zip', 'application/zip'),"
    " (2, 'g2', '/Users/t/Downloads/b.dmg', '/Users/t/Downloads/b.dmg', 2, 20, 20, 1, 0, 0, x'', 3, 0, 3, 0, '', '',"
    "  '', '', '', 'GET', '', '', '', '', '', 'application/x-apple-diskimage', '');"
    "INSERT INTO downloads_url_chains VALUES (1, 0, 'https://download-chain-secret.example/get'),"
    " (1, 1, 'https://cdn.download-chain-secret.example/chrome-download-secret.zip'),"
    " (2, 0, 'https://apps.example/b.dmg');"
    "INSERT INTO downloads_slices VALUES (2, 0, 20, 1);";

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

}  // namespace
