// Google Chrome's traces in the default profile: counts per kind, erasures
// that take exactly the rows or files of their kind, wherever today's Chrome
// or an older one keeps them, and the kinds that wait while Chrome runs.
// The fixture profile has Chrome's own layout and schemas (FixtureDatabases.h).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <NamedProcess.h>
#include <OtherUser.h>
#include <RealChromium.h>
#include <TestEnv.h>
#include <TestWait.h>
#include <platform/ChromeFamily.h>
#include <platform/ProcessTable.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "PrivacyTestSupport.h"
#include "privacy/ChromeBookmarks.h"
#include "privacy/GoogleManager.h"

using namespace privacytest;
namespace fs = std::filesystem;

namespace {

const char* const kHistory = kChromeHistory;

// The kinds in the order of the scan.
const ENFourthLevelScanType kChromeKinds[] = {FOURTH_SCAN_LAST_SESSION,   FOURTH_SCAN_BROWSING_HISTORY,
                                              FOURTH_SCAN_DOWNLOAD_HISTORY, FOURTH_SCAN_HTML5_STORAGE,
                                              FOURTH_SCAN_AUTOFILL_VALUES,  FOURTH_SCAN_COOKIES};

// Whether the entry's relative path is the folder or file `top` or lies
// below it.
bool AtOrBelow(const std::string& relative, const std::string& top) {
  return relative == top || relative.rfind(top + "/", 0) == 0;
}

class GoogleTest : public ::testing::Test {
 protected:
  // The default profile at Chrome for Linux's places (XDG defaults), and
  // at Chrome for macOS's.
  std::string Profile() const { return env.home() + "/.config/google-chrome/Default"; }
  std::string Caches() const { return env.home() + "/.cache/google-chrome/Default"; }
  std::string MacProfile() const { return env.home() + "/Library/Application Support/Google/Chrome/Default"; }
  std::string MacCaches() const { return env.home() + "/Library/Caches/Google/Chrome/Default"; }
  std::string History() const { return Profile() + "/History"; }
  // Paths relative to the home folder, as Snapshot names them.
  static std::string Relative(const std::string& tail) { return ".config/google-chrome/Default/" + tail; }
  static std::string RelativeCache(const std::string& tail) { return ".cache/google-chrome/Default/" + tail; }
  static std::string RelativeUserData(const std::string& tail) { return ".config/google-chrome/" + tail; }

  // Today's profile, with the session files of older versions too, a
  // ".DS_Store" and a link among the caches.
  void MakeProfile() { MakeProfileAt(Profile(), Caches()); }
  void MakeProfileAt(const std::string& profile, const std::string& caches) {
    MakeChromeProfile(profile, caches, true);
    testenv::WriteFile(caches + "/Code Cache/.DS_Store", "finder");
    // A link inside the cache is neither followed by the count nor by the
    // erase: what it points at is not Chrome's.
    testenv::WriteFile(env.home() + "/Elsewhere/keep.txt", "keep");
    symlink((env.home() + "/Elsewhere").c_str(), (caches + "/Cache/link").c_str());
  }

  // The files the HTML5 storage counts in a profile made by MakeProfileAt:
  // the caches first, then the local storage, then the Cache API's (as
  // Chromium wrote it: the list of the origin's caches, and one cache).
  static std::set<std::string> StorageFiles(const std::string& profile, const std::string& caches) {
    std::set<std::string> files = {caches + "/Cache/Cache_Data/index", caches + "/Cache/Cache_Data/f_000001",
                                   caches + "/Code Cache/js/index-dir/the-real-index"};
    for (const std::string& db : {profile + "/Local Storage/leveldb", profile + "/Session Storage",
                                  profile + "/IndexedDB/https_site.example_0.indexeddb.leveldb"})
      for (const char* name : {"CURRENT", "MANIFEST-000001", "000003.log"}) files.insert(db + "/" + name);
    const std::string origin = profile + "/Service Worker/CacheStorage/457e632c13ec824c013488aaa6de3aa61a580618";
    const std::string cache = origin + "/69b8510c-1e93-4017-b592-bd4a956506dc";
    for (const std::string& file : {origin + "/index.txt", cache + "/index", cache + "/index-dir/the-real-index",
                                    cache + "/81d602e000e88632_0", cache + "/ce379482719a8bd6_0"})
      files.insert(file);
    return files;
  }

  std::vector<Found> Scan(RecordingCallback& callback, std::atomic<bool>* cancel = nullptr) {
    CGoogleManager chrome;
    return RunScan(chrome, callback, cancel);
  }

  static int Clean(ENFourthLevelScanType kind, int flag = 0) {
    CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, kind);
    item.data.nFlag = flag;
    return CGoogleManager().Clean(item.get(), false);
  }

  // The kinds reported, progress records left out.
  static std::vector<std::pair<int, int>> Kinds(const std::vector<Found>& items) {
    std::vector<std::pair<int, int>> kinds;
    for (const Found& f : items)
      if (f.second != SECOND_SCAN_NONE) kinds.emplace_back(f.fourth, f.data.nCount);
    return kinds;
  }
  static const Found* KindItem(const std::vector<Found>& items, int kind) {
    for (const Found& f : items)
      if (f.second != SECOND_SCAN_NONE && f.fourth == kind) return &f;
    return nullptr;
  }

  // The entries of the home folder whose names or bytes hold the text;
  // with journals false, databases' journals left out (an erase empties
  // the journal of the database it rewrites, whatever kind's pages it held).
  static std::vector<std::string> Holding(const Listing& listing, const std::string& text, bool journals = true) {
    std::vector<std::string> found;
    for (const auto& entry : listing) {
      const bool journal = entry.first.size() > 8 && entry.first.compare(entry.first.size() - 8, 8, "-journal") == 0;
      if (journal && !journals) continue;
      if (entry.first.find(text) != std::string::npos || entry.second.find(text) != std::string::npos)
        found.push_back(entry.first);
    }
    return found;
  }
  // The bytes of a file of the listing.
  static std::string Bytes(const Listing& listing, const std::string& relative) {
    const std::string& entry = listing.at(relative);
    return entry.substr(entry.find(":file:") + 6);
  }
  // Writes the caches of MakeProfile again, as they were.
  void RestoreCaches() {
    testenv::WriteFile(Caches() + "/Cache/Cache_Data/index", "cache index");
    testenv::WriteFile(Caches() + "/Cache/Cache_Data/f_000001", "cache-secret body");
    testenv::WriteFile(Caches() + "/Code Cache/js/index-dir/the-real-index", "code cache index");
    testenv::WriteFile(Caches() + "/Code Cache/.DS_Store", "finder");
    symlink((env.home() + "/Elsewhere").c_str(), (Caches() + "/Cache/link").c_str());
  }

  // The entries a kind's erase takes or rewrites in a profile made by
  // MakeProfile: its files and folders with everything below them, and
  // each database's journal.
  static std::set<std::string> EntriesOf(ENFourthLevelScanType kind, const Listing& before) {
    std::vector<std::string> tops;
    auto database = [&tops](const std::string& name) {
      tops.push_back(Relative(name));
      tops.push_back(Relative(name + "-journal"));
    };
    // A write-ahead-log database of the profile or of the user-data folder.
    auto logDatabase = [&tops](const std::string& relative) {
      for (const char* side : {"", "-wal", "-shm"}) tops.push_back(relative + side);
    };
    switch (kind) {
      case FOURTH_SCAN_HTML5_STORAGE:
        tops = {RelativeCache("Cache"),     RelativeCache("Code Cache"), Relative("Local Storage"),
                Relative("Session Storage"), Relative("IndexedDB"),      Relative("WebStorage"),
                Relative("Service Worker/CacheStorage")};
        break;
      case FOURTH_SCAN_AUTOFILL_VALUES:
        database("Web Data");
        break;
      case FOURTH_SCAN_LAST_SESSION:
        for (const char* name :
             {"Last Session", "Last Tabs", "Current Session", "Current Tabs", "Sessions", "Sessions_Encrypted"})
          tops.push_back(Relative(name));
        break;
      case FOURTH_SCAN_BROWSING_HISTORY:
        for (const char* name : {"History", "Top Sites", "Shortcuts", "Network Action Predictor", "Favicons"})
          database(name);
        logDatabase(Relative("DIPS"));
        logDatabase(RelativeUserData("segmentation_platform/ukm_db"));
        break;
      case FOURTH_SCAN_COOKIES:
        database("Network/Cookies");
        break;
      case FOURTH_SCAN_DOWNLOAD_HISTORY:
        database("History");
        tops.push_back(Relative("shared_proto_db"));
        tops.push_back(Relative("DownloadMetadata"));
        break;
      default:
        break;
    }
    std::set<std::string> entries;
    for (const auto& entry : before)
      for (const std::string& top : tops)
        if (AtOrBelow(entry.first, top)) entries.insert(entry.first);
    return entries;
  }

  testenv::FixtureEnv env;
};

TEST_F(GoogleTest, ScanCountsEveryKindAndCreatesNothing) {
  MakeProfile();
  const Listing before = Snapshot(env.home());
  RecordingCallback callback;
  const std::vector<Found> items = Scan(callback);

  // The last session is one entry, shown by the first of its files found.
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items[0].fourth, FOURTH_SCAN_LAST_SESSION);
  EXPECT_EQ(items[0].data.strName, "Last Session");
  EXPECT_EQ(items[0].data.strPath, Profile() + "/Last Session");
  // Every file of the caches and of the local storage is reported as a
  // progress record, the caches first ("Cache" before "Code Cache"), then
  // counted; the ".DS_Store" and the link are not.
  std::vector<std::string> progress;
  for (const Found& f : items) {
    EXPECT_EQ(f.first, FIRST_SCAN_PRIVACY);
    EXPECT_EQ(f.b, 1u);
    if (f.second == SECOND_SCAN_NONE) {
      EXPECT_EQ(f.third, THIRD_SCAN_NONE);
      EXPECT_EQ(f.fourth, FOURTH_SCAN_NONE);
      EXPECT_EQ(f.data.strName, f.data.strPath.substr(f.data.strPath.rfind('/') + 1));
      progress.push_back(f.data.strPath);
    } else {
      EXPECT_EQ(f.third, THIRD_SCAN_CHROME);
      EXPECT_EQ(f.data.nFlag, 0) << f.fourth;
    }
  }
  const std::set<std::string> storage = StorageFiles(Profile(), Caches());
  EXPECT_EQ(std::set<std::string>(progress.begin(), progress.end()), storage);
  ASSERT_EQ(progress.size(), storage.size());
  EXPECT_EQ(progress[0].rfind(Caches() + "/Cache/", 0), 0u) << progress[0];
  EXPECT_EQ(progress[2], Caches() + "/Code Cache/js/index-dir/the-real-index");
  EXPECT_EQ(Kinds(items), (std::vector<std::pair<int, int>>{{3003, 1},
                                                             {3004, 4},
                                                             {3006, 2},
                                                             {3001, static_cast<int>(storage.size())},
                                                             {3002, 7},
                                                             {3005, 2}}));
  EXPECT_TRUE(Changed(before, Snapshot(env.home())).empty());
}

TEST_F(GoogleTest, EmptyTablesAndAnEmptyProfileReportNothing) {
  MakeProfile();
  MakeDatabase(History(), "DELETE FROM urls;");
  RecordingCallback callback;
  const int storage = static_cast<int>(StorageFiles(Profile(), Caches()).size());
  EXPECT_EQ(Kinds(Scan(callback)),
            (std::vector<std::pair<int, int>>{{3003, 1}, {3006, 2}, {3001, storage}, {3002, 7}, {3005, 2}}));

  // A profile folder without databases, session or storage.
  testenv::RemoveTree(env.home() + "/.config");
  testenv::RemoveTree(env.home() + "/.cache");
  testenv::MakeDirs(Profile() + "/Sessions");  // as Chrome makes it at its first start
  testenv::MakeDirs(Caches() + "/Cache");
  testenv::MakeDirs(Profile() + "/Local Storage/leveldb");
  const Listing before = Snapshot(env.home());
  RecordingCallback empty;
  EXPECT_TRUE(Scan(empty).empty());
  EXPECT_TRUE(Changed(before, Snapshot(env.home())).empty()) << "a scan made a database";
}

// Each of the places of the last session and of the cookies, alone in the
// profile: the kind is listed from it and erased there.
TEST_F(GoogleTest, TheLastSessionAndTheCookiesAreFoundInEachOfTheirPlaces) {
  const char* const sessions[] = {"Last Session",         "Last Tabs", "Current Session", "Current Tabs",
                                  "Sessions/Session_13300000000000000", "Sessions/Tabs_13300000000000000",
                                  "Sessions_Encrypted/Session_13300000000000001"};
  for (const char* file : sessions) {
    SCOPED_TRACE(file);
    env.Renew();
    testenv::WriteFile(Profile() + "/" + file, "SNSS session");
    testenv::WriteFile(Profile() + "/Bookmarks", "{}");
    RecordingCallback callback;
    const std::vector<Found> items = Scan(callback);
    EXPECT_EQ(Kinds(items), (std::vector<std::pair<int, int>>{{3003, 1}}));
    const std::string top = std::string(file).substr(0, std::string(file).find('/'));
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0].data.strPath, Profile() + "/" + top);
    EXPECT_EQ(Clean(FOURTH_SCAN_LAST_SESSION), 0);
    EXPECT_FALSE(testenv::Exists(Profile() + "/" + top));
    EXPECT_EQ(testenv::ReadFile(Profile() + "/Bookmarks"), "{}");
  }

  for (const char* file : {"Network/Cookies", "Cookies"}) {
    SCOPED_TRACE(file);
    env.Renew();
    MakeDatabase(Profile() + "/" + file, kChromeCookies);
    RecordingCallback callback;
    EXPECT_EQ(Kinds(Scan(callback)), (std::vector<std::pair<int, int>>{{3005, 2}}));
    EXPECT_EQ(Clean(FOURTH_SCAN_COOKIES), 0);
    EXPECT_EQ(CountRows(Profile() + "/" + file, "cookies"), 0);
    EXPECT_FALSE(FileContains(Profile() + "/" + file, "cookie-secret-value"));
  }
  // Both places at once (a profile an older version left the old file in):
  // counted and erased in both.
  env.Renew();
  MakeDatabase(Profile() + "/Network/Cookies", kChromeCookies);
  MakeDatabase(Profile() + "/Cookies", kChromeCookies);
  RecordingCallback both;
  EXPECT_EQ(Kinds(Scan(both)), (std::vector<std::pair<int, int>>{{3005, 4}}));
  EXPECT_EQ(Clean(FOURTH_SCAN_COOKIES), 0);
  EXPECT_EQ(CountRows(Profile() + "/Network/Cookies", "cookies"), 0);
  EXPECT_EQ(CountRows(Profile() + "/Cookies", "cookies"), 0);
}

TEST_F(GoogleTest, StopDuringTheCacheWalkEndsTheScan) {
  MakeProfile();
  std::atomic<bool> cancel{false};
  CancellingCallback callback(&cancel, SECOND_SCAN_NONE);
  const std::vector<Found> items = Scan(callback, &cancel);
  // No storage item, and neither autofill nor cookies were read.
  EXPECT_EQ(Kinds(items), (std::vector<std::pair<int, int>>{{3003, 1}, {3004, 4}, {3006, 2}}));
}

// Each kind's erase on today's profile: every file, journal and folder of
// the home is searched byte by byte (names and contents) for the kind's
// texts, which are gone; every other entry, the bookmarks and the other
// kinds' files among them, is byte-identical.
TEST_F(GoogleTest, EachEraseTakesItsKindAndNothingElse) {
  struct Case {
    ENFourthLevelScanType kind;
    std::vector<std::pair<const char*, long long>> rows;  // "database:table", rows after
  };
  const Case cases[] = {
      {FOURTH_SCAN_HTML5_STORAGE, {}},
      {FOURTH_SCAN_AUTOFILL_VALUES, {{"Web Data:autofill", 0}, {"Web Data:autocomplete", 0}, {"Web Data:keywords", 1}}},
      {FOURTH_SCAN_LAST_SESSION, {}},
      {FOURTH_SCAN_BROWSING_HISTORY,
       {{"History:urls", 0}, {"History:visits", 0}, {"History:visit_source", 0}, {"History:keyword_search_terms", 0},
        {"History:segments", 0}, {"History:segment_usage", 0}, {"History:content_annotations", 0},
        {"History:context_annotations", 0}, {"History:clusters", 0}, {"History:clusters_and_visits", 0},
        {"History:cluster_keywords", 0}, {"History:visited_links", 0}, {"History:journeys", 0},
        {"History:journey_history_entries", 0}, {"History:journey_continuation_queries", 0},
        {"History:downloads", 2}, {"History:downloads_url_chains", 3}, {"History:meta", 3},
        {"Top Sites:top_sites", 0}, {"Top Sites:meta", 3}, {"Shortcuts:omni_box_shortcuts", 0},
        {"Network Action Predictor:network_action_predictor", 0},
        {"Network Action Predictor:resource_prefetch_predictor_origin", 0},
        {"Network Action Predictor:lcp_critical_path_predictor", 0},
        {"Network Action Predictor:resource_prefetch_predictor_metadata", 1}, {"Favicons:icon_mapping", 0},
        {"Favicons:favicons", 0}, {"Favicons:favicon_bitmaps", 0}, {"Favicons:meta", 3}, {"DIPS:bounces", 0},
        {"DIPS:config", 1}, {"DIPS:meta", 3}}},
      {FOURTH_SCAN_COOKIES, {{"Network/Cookies:cookies", 0}, {"Network/Cookies:meta", 3}}},
      {FOURTH_SCAN_DOWNLOAD_HISTORY,
       {{"History:downloads", 0}, {"History:downloads_url_chains", 0}, {"History:downloads_slices", 0},
        {"History:urls", 4}, {"History:visits", 3}}},
      {FOURTH_SCAN_NONE, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    env.Renew();
    MakeProfile();
    const Listing before = Snapshot(env.home());
    const std::vector<std::string> gone = ChromeMarkers(c.kind);
    for (const std::string& text : gone) {
      // Each database kind's text is in its file and in the journal beside it.
      const std::vector<std::string> holders = Holding(before, text);
      ASSERT_FALSE(holders.empty()) << text << " is not in the fixture";
    }
    for (const char* journal : {"History-journal", "Top Sites-journal", "Favicons-journal", "Network/Cookies-journal",
                                "Web Data-journal"}) {
      ASSERT_GT(testenv::ReadFile(Profile() + "/" + journal).size(), 0u) << journal << " keeps no old pages";
    }
    EXPECT_EQ(Clean(c.kind), 0);
    const Listing after = Snapshot(env.home());
    // What changed is the kind's own files, nothing else.
    const std::set<std::string> changed = Changed(before, after);
    const std::set<std::string> own = EntriesOf(c.kind, before);
    for (const std::string& entry : changed) EXPECT_TRUE(own.count(entry)) << entry << " changed";
    for (const std::string& text : gone) EXPECT_TRUE(Holding(after, text).empty()) << text << " still readable";
    // Every other kind's texts stay where they were.
    for (ENFourthLevelScanType other : kChromeKinds) {
      if (other == c.kind) continue;
      for (const std::string& text : ChromeMarkers(other))
        EXPECT_EQ(Holding(after, text, false), Holding(before, text, false)) << text;
    }
    for (const char* kept : {"Bookmarks", "Preferences", "Login Data"})
      EXPECT_EQ(testenv::ReadFile(Profile() + "/" + kept), Bytes(before, Relative(kept))) << kept;
    for (const auto& r : c.rows) {
      const std::string fields = r.first;
      const size_t colon = fields.find(':');
      EXPECT_EQ(CountRows(Profile() + "/" + fields.substr(0, colon), fields.substr(colon + 1)), r.second) << fields;
    }
  }
}

// A History of an older Chrome without the derived tables, and copies of
// it lacking tables of today's, are erased all the same; a History kept in
// write-ahead-log mode is left without the erased rows in its log, or the
// erase says it is incomplete while another program's read holds the log.
TEST_F(GoogleTest, OlderHistoriesAndLogModeHistories) {
  MakeProfile();
  MakeDatabase(History(), "DROP TABLE clusters; DROP TABLE clusters_and_visits; DROP TABLE cluster_keywords;"
                          "DROP TABLE visited_links; DROP TABLE content_annotations; DROP TABLE journeys;");
  MakeDatabase(Profile() + "/Favicons", "DROP TABLE favicon_bitmaps;");
  MakeDatabase(Profile() + "/Network Action Predictor",
               "DROP TABLE lcp_critical_path_predictor; DROP TABLE lcp_critical_path_predictor_initiator_origin;");
  testenv::RemoveTree(Profile() + "/Shortcuts");
  EXPECT_EQ(Clean(FOURTH_SCAN_BROWSING_HISTORY), 0);
  EXPECT_EQ(CountRows(History(), "keyword_search_terms"), 0);
  EXPECT_EQ(CountRows(Profile() + "/Favicons", "favicons"), 0);
  EXPECT_EQ(CountRows(Profile() + "/Network Action Predictor", "network_action_predictor"), 0);
  EXPECT_FALSE(testenv::Exists(Profile() + "/Shortcuts")) << "an erase made a database";

  testenv::RemoveTree(History());
  MakeDatabase(History(), kHistory, true);
  {
    ShortBusyWait shortWait;
    OtherProcessConnection reader(History(), true);
    ASSERT_TRUE(reader.Ready());
    EXPECT_EQ(Clean(FOURTH_SCAN_BROWSING_HISTORY), CLEAN_RESULT_NOT_FINISHED);
    EXPECT_EQ(CountRows(History(), "urls"), 0);
  }
  OtherProcessConnection idle(History(), false);
  ASSERT_TRUE(idle.Ready());
  EXPECT_EQ(Clean(FOURTH_SCAN_BROWSING_HISTORY), 0);
  for (const char* side : {"", "-wal"})
    EXPECT_FALSE(FileContains(History() + side, "chrome-search-secret")) << side;
}

// Each database of the browsing history is erased whole or not at all: one
// that another program holds locked keeps every row of every table, the
// others are erased, and the erase fails.
TEST_F(GoogleTest, ABrowsingHistoryDatabaseIsErasedWholeOrNotAtAll) {
  MakeProfile();
  const std::string favicons = Profile() + "/Favicons";
  const Listing before = Snapshot(Profile());
  {
    ShortBusyWait shortWait;
    OtherProcessConnection holder(favicons, OtherProcessConnection::Hold::kExclusive);
    ASSERT_TRUE(holder.Ready());
    EXPECT_EQ(Clean(FOURTH_SCAN_BROWSING_HISTORY), CLEAN_RESULT_NOT_FINISHED);
  }
  EXPECT_EQ(CountRows(favicons, "icon_mapping"), 2);
  EXPECT_EQ(CountRows(favicons, "favicons"), 2);
  EXPECT_EQ(CountRows(favicons, "favicon_bitmaps"), 2);
  EXPECT_EQ(CountRows(History(), "urls"), 0);
  EXPECT_EQ(CountRows(Profile() + "/Top Sites", "top_sites"), 0);
  EXPECT_EQ(CountRows(Profile() + "/Shortcuts", "omni_box_shortcuts"), 0);
  EXPECT_EQ(testenv::ReadFile(favicons), Bytes(before, "Favicons"));
  // Unlocked, the erase finishes.
  EXPECT_EQ(Clean(FOURTH_SCAN_BROWSING_HISTORY), 0);
  EXPECT_EQ(CountRows(favicons, "favicons"), 0);
  EXPECT_FALSE(FileContains(favicons, "favicon-bitmap-secret"));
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
      {"not a database", "", FOURTH_SCAN_BROWSING_HISTORY, CLEAN_RESULT_NOT_FINISHED},
      {"no downloads table", std::string(kHistory) + "DROP TABLE downloads;", FOURTH_SCAN_DOWNLOAD_HISTORY,
       CLEAN_RESULT_NOT_FINISHED},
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

// While Chrome runs it keeps its databases, its session, its cookies and
// its local storage in use and writes them back: none of them is read or
// erased, and each erase says so (CLEAN_RESULT_APP_RUNNING); the HTML5 storage is its caches
// alone, marked as such, and those go.
TEST_F(GoogleTest, RunningChromeHoldsEverythingButTheCaches) {
  MakeProfile();
  NamedProcess helper(env.root() + "/bin", "Google Chrome Helper");
  ASSERT_TRUE(helper.Running());
  RecordingCallback withHelper;
  EXPECT_EQ(Kinds(Scan(withHelper)).size(), 6u) << "a helper is not Chrome";

  NamedProcess chrome(env.root() + "/bin", "Google Chrome");
  ASSERT_TRUE(chrome.Running());
  RecordingCallback callback;
  const std::vector<Found> items = Scan(callback);
  EXPECT_EQ(Kinds(items), (std::vector<std::pair<int, int>>{{3001, 3}}));
  const Found* storage = KindItem(items, FOURTH_SCAN_HTML5_STORAGE);
  ASSERT_NE(storage, nullptr);
  EXPECT_EQ(storage->data.nFlag, kPrivacyFlagCachesOnly);

  const Listing before = Snapshot(env.home());
  for (ENFourthLevelScanType kind : {FOURTH_SCAN_LAST_SESSION, FOURTH_SCAN_BROWSING_HISTORY,
                                     FOURTH_SCAN_DOWNLOAD_HISTORY, FOURTH_SCAN_AUTOFILL_VALUES, FOURTH_SCAN_COOKIES})
    EXPECT_EQ(Clean(kind), CLEAN_RESULT_APP_RUNNING) << kind;
  EXPECT_TRUE(Changed(before, Snapshot(env.home())).empty());

  // The storage item of a scan made before Chrome started counted the local
  // storage too: the caches go, the local storage stays and the erase is
  // not reported done.
  EXPECT_EQ(Clean(FOURTH_SCAN_HTML5_STORAGE), CLEAN_RESULT_APP_RUNNING);
  std::set<std::string> caches;
  for (const auto& entry : before)
    if (AtOrBelow(entry.first, RelativeCache("Cache")) || AtOrBelow(entry.first, RelativeCache("Code Cache")))
      caches.insert(entry.first);
  EXPECT_EQ(Changed(before, Snapshot(env.home())), caches);
  for (const char* text : {"local-storage-secret", "session-storage-secret", "indexeddb-secret", "cache-body-secret"})
    EXPECT_FALSE(Holding(Snapshot(env.home()), text).empty()) << text;

  // The item of the scan made while Chrome ran counted the caches alone:
  // with them gone it is done, whether Chrome still runs or not, and the
  // local storage the user never saw stays.
  for (bool running : {true, false}) {
    SCOPED_TRACE(running);
    if (!running) chrome.Stop();
    RestoreCaches();
    ASSERT_TRUE(Changed(before, Snapshot(env.home())).empty());
    EXPECT_EQ(Clean(FOURTH_SCAN_HTML5_STORAGE, kPrivacyFlagCachesOnly), 0);
    EXPECT_EQ(Changed(before, Snapshot(env.home())), caches);
  }

  // Chrome quit: every kind goes.
  EXPECT_EQ(Clean(FOURTH_SCAN_HTML5_STORAGE), 0);
  EXPECT_EQ(Clean(FOURTH_SCAN_COOKIES), 0);
  EXPECT_EQ(Clean(FOURTH_SCAN_LAST_SESSION), 0);
  EXPECT_EQ(Clean(FOURTH_SCAN_BROWSING_HISTORY), 0);
  RecordingCallback after;
  EXPECT_EQ(Kinds(Scan(after)), (std::vector<std::pair<int, int>>{{3006, 2}, {3002, 7}}));
}

// An erase its database stands in the way of says why, as the row shows
// it: the system's reason (a read-only file system, a full disk, an
// immutable file, a database the user may not write), a folder or a link
// in the database's place, a damaged database or one another program holds
// locked; one that vanished is nothing to erase. The cookies stay in every
// failure.
TEST_F(GoogleTest, AnEraseItsDatabaseStandsInTheWayOfSaysWhy) {
  AllowOthersToEnter(env.root());
  const std::string cookies = Profile() + "/Network/Cookies";
  CheckEraseAgainstObstacles(
      DatabaseObstacleCases(), cookies,
      [&] {
        for (const char* side : {"", "-journal", ".elsewhere"}) testenv::RemoveTree(cookies + side);
        MakeDatabase(cookies, kChromeCookies);
      },
      [] { return Clean(FOURTH_SCAN_COOKIES); },
      [&] { EXPECT_EQ(CountRows(cookies, "cookies"), 2); });
}

TEST_F(GoogleTest, CacheThatCannotGoKeepsCodeCache) {
  MakeProfile();
  AllowOthersToEnter(env.root());
  // Unprivileged, the files of the root-owned "Cache" folder cannot be
  // removed; "Code Cache" and the local storage must then stay too.
  const int result = RunAsPlainUser([] { return Clean(FOURTH_SCAN_HTML5_STORAGE); });
  EXPECT_EQ(result, EACCES);
  EXPECT_TRUE(testenv::Exists(Caches() + "/Code Cache/js/index-dir/the-real-index"));
  EXPECT_TRUE(testenv::Exists(Caches() + "/Cache/Cache_Data/index"));
  EXPECT_TRUE(testenv::Exists(Profile() + "/Local Storage/leveldb/000003.log"));
}

TEST_F(GoogleTest, ForeignItemsAreRefused) {
  MakeProfile();
  const Listing before = Snapshot(env.home());
  CleanItem safari(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SAFARI, FOURTH_SCAN_BROWSING_HISTORY);
  EXPECT_EQ(CGoogleManager().Clean(safari.get(), false), CLEAN_RESULT_WRONG_ITEM);
  EXPECT_EQ(CGoogleManager().Clean(nullptr, false), CLEAN_RESULT_WRONG_ITEM);
  EXPECT_EQ(Clean(static_cast<ENFourthLevelScanType>(3007)), CLEAN_RESULT_WRONG_ITEM);
  EXPECT_TRUE(Changed(before, Snapshot(env.home())).empty());
}

// Chrome for macOS keeps the same profile under ~/Library: the same kinds
// are reported, one item per kind counting both places, and each erase
// takes its kind at both and nothing else (another profile, the
// preferences, a link's target).
TEST_F(GoogleTest, TheMacProfileIsScannedAndErasedWithTheLinuxOne) {
  MakeProfileAt(MacProfile(), MacCaches());
  testenv::WriteFile(env.home() + "/.config/google-chrome/Profile 1/Sessions/Session_1", "other profile");
  RecordingCallback macOnly;
  const std::vector<Found> items = Scan(macOnly);
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items[0].data.strPath, MacProfile() + "/Last Session");
  const int storage = static_cast<int>(StorageFiles(MacProfile(), MacCaches()).size());
  EXPECT_EQ(Kinds(items), (std::vector<std::pair<int, int>>{
                              {3003, 1}, {3004, 4}, {3006, 2}, {3001, storage}, {3002, 7}, {3005, 2}}));

  MakeProfile();
  RecordingCallback both;
  EXPECT_EQ(Kinds(Scan(both)), (std::vector<std::pair<int, int>>{
                                   {3003, 2}, {3004, 8}, {3006, 4}, {3001, 2 * storage}, {3002, 14}, {3005, 4}}));

  struct Erase {
    ENFourthLevelScanType kind;
    const char* database;
    const char* table;
  };
  const Erase erases[] = {{FOURTH_SCAN_BROWSING_HISTORY, "History", "urls"},
                          {FOURTH_SCAN_BROWSING_HISTORY, "Favicons", "favicons"},
                          {FOURTH_SCAN_DOWNLOAD_HISTORY, "History", "downloads"},
                          {FOURTH_SCAN_AUTOFILL_VALUES, "Web Data", "autofill"},
                          {FOURTH_SCAN_AUTOFILL_VALUES, "Web Data", "autocomplete"},
                          {FOURTH_SCAN_COOKIES, "Network/Cookies", "cookies"}};
  for (const Erase& e : erases) {
    SCOPED_TRACE(e.kind);
    const long long otherCookies = CountRows(Profile() + "/Network/Cookies", "cookies");
    EXPECT_EQ(Clean(e.kind), 0);
    EXPECT_EQ(CountRows(MacProfile() + "/" + e.database, e.table), 0);
    EXPECT_EQ(CountRows(Profile() + "/" + e.database, e.table), 0);
    if (e.kind != FOURTH_SCAN_COOKIES) {
      EXPECT_EQ(CountRows(Profile() + "/Network/Cookies", "cookies"), otherCookies);
    }
  }
  EXPECT_EQ(Clean(FOURTH_SCAN_LAST_SESSION), 0);
  for (const std::string& profile : {MacProfile(), Profile()}) {
    EXPECT_FALSE(testenv::Exists(profile + "/Last Session")) << profile;
    EXPECT_FALSE(testenv::Exists(profile + "/Sessions")) << profile;
  }
  EXPECT_EQ(Clean(FOURTH_SCAN_HTML5_STORAGE), 0);
  for (const std::string& caches : {MacCaches(), Caches()}) {
    EXPECT_FALSE(testenv::Exists(caches + "/Cache")) << caches;
    EXPECT_FALSE(testenv::Exists(caches + "/Code Cache")) << caches;
  }
  for (const std::string& profile : {MacProfile(), Profile()})
    for (const char* folder : {"Local Storage", "Session Storage", "IndexedDB", "Service Worker/CacheStorage"})
      EXPECT_FALSE(testenv::Exists(profile + "/" + folder)) << profile << " " << folder;
  EXPECT_EQ(testenv::ReadFile(env.home() + "/.config/google-chrome/Profile 1/Sessions/Session_1"), "other profile");
  EXPECT_TRUE(FileContains(Profile() + "/Preferences", "Person 1"));
  EXPECT_TRUE(FileContains(MacProfile() + "/Bookmarks", "bookmark-kept.example"));
  EXPECT_EQ(testenv::ReadFile(env.home() + "/Elsewhere/keep.txt"), "keep");
  RecordingCallback after;
  EXPECT_TRUE(Kinds(Scan(after)).empty());
}

// A process of the user whose executable is /opt/google/chrome/chrome is
// Chrome running, as "Google Chrome" is; its helpers and look-alikes at
// other paths are not. The process list is the test's own.
TEST_F(GoogleTest, ChromeForLinuxRunningHoldsTheSameKinds) {
  MakeProfile();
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
    EXPECT_EQ(CGoogleManager().BrowserRuns(), c.running);
    RecordingCallback callback;
    const std::vector<std::pair<int, int>> kinds = Kinds(Scan(callback));
    if (c.running) {
      EXPECT_EQ(kinds, (std::vector<std::pair<int, int>>{{3001, 3}}));
      const Listing before = Snapshot(env.home());
      for (ENFourthLevelScanType kind : {FOURTH_SCAN_LAST_SESSION, FOURTH_SCAN_BROWSING_HISTORY,
                                         FOURTH_SCAN_DOWNLOAD_HISTORY, FOURTH_SCAN_AUTOFILL_VALUES,
                                         FOURTH_SCAN_COOKIES})
        EXPECT_EQ(Clean(kind), CLEAN_RESULT_APP_RUNNING) << kind;
      EXPECT_TRUE(Changed(before, Snapshot(env.home())).empty());
    } else {
      EXPECT_EQ(kinds.size(), 6u);
    }
    platform::SetProcessListSource(nullptr);
  }
}

// --- Chromium ---------------------------------------------------------------------

class ChromiumTest : public GoogleTest {
 protected:
  std::string UserData() const { return env.home() + "/.config/chromium"; }
  std::string ChromiumProfile() const { return UserData() + "/Default"; }
  std::string ChromiumCaches() const { return env.home() + "/.cache/chromium/Default"; }
  void MakeChromium() {
    MakeChromeProfile(ChromiumProfile(), ChromiumCaches(), true);
    // A bookmarked page's icon, which the history's erase keeps.
    MakeDatabase(ChromiumProfile() + "/Favicons",
                 "INSERT INTO icon_mapping VALUES (3, 'https://bookmark-kept.example/', 3, 0);"
                 "INSERT INTO favicons VALUES (3, 'https://bookmark-kept.example/icon-kept.png', 1);"
                 "INSERT INTO favicon_bitmaps VALUES (3, 3, 13300000000000000, x'89504e47' || 'bookmark-icon-kept',"
                 " 16, 16, 0);");
  }
  std::vector<Found> ScanChromium() {
    CGoogleManager chromium(platform::ChromeBrowser::kChromium);
    RecordingCallback callback;
    return RunScan(chromium, callback, nullptr);
  }
  static int CleanChromium(ENFourthLevelScanType kind) {
    CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROMIUM, kind);
    return CGoogleManager(platform::ChromeBrowser::kChromium).Clean(item.get(), false);
  }
  void Lock(const std::string& target) {
    ::unlink((UserData() + "/SingletonLock").c_str());
    if (!target.empty()) {
      ASSERT_EQ(::symlink(target.c_str(), (UserData() + "/SingletonLock").c_str()), 0);
    }
  }
  static std::string ThisHost() {
    char name[HOST_NAME_MAX + 1] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
  }
  // A pid no process can have: above the kernel's largest.
  static long PidOfNoProcess() {
    std::ifstream in("/proc/sys/kernel/pid_max");
    long max = 4194304;
    in >> max;
    return max + 1;
  }
};

// Chromium's profile (~/.config/chromium, ~/.cache/chromium) is read and
// erased as Chrome's, as items of its own third level; Chrome's stays.
TEST_F(ChromiumTest, ItsProfileIsReadAsItemsOfItsOwn) {
  MakeChromium();
  MakeProfile();
  const std::vector<Found> items = ScanChromium();
  const int storage = static_cast<int>(StorageFiles(ChromiumProfile(), ChromiumCaches()).size());
  EXPECT_EQ(Kinds(items), (std::vector<std::pair<int, int>>{
                              {3003, 1}, {3004, 4}, {3006, 2}, {3001, storage}, {3002, 7}, {3005, 2}}));
  for (const Found& f : items) {
    if (f.second != SECOND_SCAN_NONE) {
      EXPECT_EQ(f.third, THIRD_SCAN_CHROMIUM);
    }
  }
  // Chrome's scanner and eraser leave Chromium's profile alone, and the
  // other way round; an item of the other browser is refused.
  const Listing chromium = Snapshot(UserData());
  EXPECT_EQ(Clean(FOURTH_SCAN_BROWSING_HISTORY), 0);
  EXPECT_TRUE(Changed(chromium, Snapshot(UserData())).empty());
  CleanItem chromeItem(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, FOURTH_SCAN_COOKIES);
  EXPECT_EQ(CGoogleManager(platform::ChromeBrowser::kChromium).Clean(chromeItem.get(), false),
            CLEAN_RESULT_WRONG_ITEM);
  const Listing chrome = Snapshot(env.home() + "/.config/google-chrome");
  EXPECT_EQ(CleanChromium(FOURTH_SCAN_COOKIES), 0);
  EXPECT_EQ(CountRows(ChromiumProfile() + "/Network/Cookies", "cookies"), 0);
  EXPECT_TRUE(Changed(chrome, Snapshot(env.home() + "/.config/google-chrome")).empty());
}

// Its lock decides whether Chromium runs on the profile: held by a browser
// of the family running on this host (here a process whose executable is
// named "Chromium", seen only through the lock: the running check's process
// list is empty) or another host's, every kind but the caches is left
// unread and refused, changing nothing; a stale lock is no browser.
TEST_F(ChromiumTest, TheProfileLockHoldsEveryKindButTheCaches) {
  MakeChromium();
  NamedProcess holder(env.root() + "/bin", "Chromium");
  ASSERT_TRUE(holder.Running());
  platform::SetProcessListSource([] { return std::vector<platform::ProcessInfo>(); });
  const struct {
    const char* name;
    std::string target;
    bool inUse;
  } cases[] = {
      {"held", ThisHost() + "-" + std::to_string(holder.Pid()), true},
      {"another host's", "nas.example.org-" + std::to_string(PidOfNoProcess()), true},
      {"stale", ThisHost() + "-" + std::to_string(PidOfNoProcess()), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Lock(c.target);
    const std::vector<Found> items = ScanChromium();
    if (!c.inUse) {
      EXPECT_EQ(Kinds(items).size(), 6u);
      continue;
    }
    EXPECT_EQ(Kinds(items), (std::vector<std::pair<int, int>>{{3001, 3}}));
    const Listing before = Snapshot(env.home());
    for (ENFourthLevelScanType kind : {FOURTH_SCAN_LAST_SESSION, FOURTH_SCAN_BROWSING_HISTORY,
                                       FOURTH_SCAN_DOWNLOAD_HISTORY, FOURTH_SCAN_AUTOFILL_VALUES, FOURTH_SCAN_COOKIES})
      EXPECT_EQ(CleanChromium(kind), CLEAN_RESULT_APP_RUNNING) << kind;
    EXPECT_TRUE(Changed(before, Snapshot(env.home())).empty());
  }
  platform::SetProcessListSource(nullptr);
}

// A lock of this host is held only while its pid is a browser of Chrome's
// family; whatever else has that pid now (the user's editor after the
// browser crashed, init, a root process, another user's program, a zombie)
// leaves it stale, as Chromium itself takes it: the profile is read and
// erased, and Quit signals nothing. A lock naming Debian's Chromium running
// holds every kind but the caches, and Quit ends that browser. The running
// check's process list is empty: the lock alone decides.
TEST_F(ChromiumTest, OnlyABrowserOfTheFamilyHoldsTheLock) {
  struct Row {
    std::string what;
    pid_t pid = -1;
    std::string skipped;  // why the machine cannot give this row
    bool browser = false;
  };
  std::vector<Row> rows;

  NamedProcess editor(env.root() + "/bin", "editor");
  ASSERT_TRUE(editor.Running());
  platform::SetProcessListSource([] { return std::vector<platform::ProcessInfo>(); });
  rows.push_back({"a program of the user's", editor.Pid(), "", false});
  rows.push_back({"init", 1, "", false});
  // A root process that is neither init nor the test's own.
  Row root{"a root process", -1, "", false};
  if (::geteuid() != 0) root.skipped = "needs root to tell a root process's executable";
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (!root.skipped.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    struct stat st;
    const int pid = std::atoi(name.c_str());
    if (pid <= 1 || pid == ::getpid() || ::stat(entry.path().c_str(), &st) != 0 || st.st_uid != 0) continue;
    std::error_code ec;
    const std::string exe = fs::read_symlink(entry.path() / "exe", ec).string();
    if (ec || platform::IsInstallExecutable(platform::ChromeFamilyProcesses(), exe)) continue;
    root.pid = pid;
    break;
  }
  if (root.skipped.empty() && root.pid <= 0) root.skipped = "no root process but init";
  rows.push_back(root);
  testenv::OtherUser other;
  Row others{"another user's program", -1, "", false};
  if (!testenv::OtherUser::Available()) {
    others.skipped = "needs root and useradd for another user";
  } else {
    ASSERT_TRUE(other.Create("bxlock", env.root() + "/other"));
    ASSERT_TRUE(other.Start({testenv::SleepBinary(), "300"}, {}));
    others.pid = other.Started().back();
  }
  rows.push_back(others);
  // A child that has exited and is not reaped yet.
  const pid_t zombie = ::fork();
  if (zombie == 0) ::_exit(0);
  ASSERT_GT(zombie, 0);
  ASSERT_TRUE(testwait::PollUntil([zombie] {
    const std::string stat = testenv::ReadFile("/proc/" + std::to_string(zombie) + "/stat");
    return stat.find(") Z ") != std::string::npos;
  }));
  rows.push_back({"a zombie", zombie, "", false});
  std::unique_ptr<testenv::RealChromium> chromium;
  Row browser{"Debian's Chromium", -1, "", true};
  if (!testenv::RealChromium::Available()) {
    browser.skipped = std::string(platform::kLinuxChromiumExecutable) + " is missing (Debian's chromium)";
  } else {
    chromium = std::make_unique<testenv::RealChromium>(env.root() + "/chromium-run");
    ASSERT_TRUE(chromium->Locked()) << "Chromium did not start and lock its own profile";
    browser.pid = chromium->pid();
  }
  rows.push_back(browser);

  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    if (!row.skipped.empty()) {
      std::printf("row \"%s\" skipped: %s\n", row.what.c_str(), row.skipped.c_str());
      continue;
    }
    fs::remove_all(UserData());
    fs::remove_all(ChromiumCaches());
    MakeChromium();
    Lock(ThisHost() + "-" + std::to_string(row.pid));
    const platform::ProfileLock lock = platform::ReadProfileLock(UserData());
    EXPECT_EQ(lock.state, row.browser ? platform::ProfileLock::State::kHeld : platform::ProfileLock::State::kStale);
    EXPECT_EQ(platform::ChromeBrowserRuns(platform::ChromeBrowser::kChromium, env.home()), row.browser);
    EXPECT_EQ(platform::ChromeBrowserHasStaleLock(platform::ChromeBrowser::kChromium, env.home()), !row.browser);
    const std::vector<Found> items = ScanChromium();
    const long long urls = CountRows(ChromiumProfile() + "/History", "urls");
    ASSERT_GT(urls, 0);
    if (row.browser) {
      EXPECT_EQ(Kinds(items), (std::vector<std::pair<int, int>>{{3001, 3}}));
      EXPECT_EQ(CleanChromium(FOURTH_SCAN_BROWSING_HISTORY), CLEAN_RESULT_APP_RUNNING);
      EXPECT_EQ(CountRows(ChromiumProfile() + "/History", "urls"), urls);
      // Quit asks the browser the lock names to end, and it does.
      EXPECT_EQ(platform::EndChromeBrowser(platform::ChromeBrowser::kChromium, env.home()), 1);
      EXPECT_TRUE(chromium->WaitForEnd()) << "Chromium did not end after Quit";
      EXPECT_FALSE(platform::ChromeBrowserRuns(platform::ChromeBrowser::kChromium, env.home()));
      continue;
    }
    EXPECT_EQ(Kinds(items).size(), 6u) << "the profile is read";
    EXPECT_EQ(CleanChromium(FOURTH_SCAN_BROWSING_HISTORY), 0);
    EXPECT_EQ(CountRows(ChromiumProfile() + "/History", "urls"), 0) << "the history is erased";
    EXPECT_EQ(platform::EndChromeBrowser(platform::ChromeBrowser::kChromium, env.home()), 0) << "nothing signalled";
    EXPECT_TRUE(::kill(row.pid, 0) == 0 || errno == EPERM) << "the process the lock names lives on";
  }
  ::waitpid(zombie, nullptr, 0);
  platform::SetProcessListSource(nullptr);
}

// With every kind erased, a search of the whole user-data folder and its
// caches, byte by byte, finds no address, host, form value or text of any
// kind: only what the user did not tick (the bookmarks, the saved logins,
// the icon of the bookmarked page) and the preferences keep theirs.
TEST_F(ChromiumTest, EveryKindErasedLeavesNoTraceInTheWholeFolder) {
  MakeChromium();
  const Listing before = Snapshot(env.home());
  std::vector<std::string> gone;
  for (ENFourthLevelScanType kind : kChromeKinds)
    for (const std::string& text : ChromeMarkers(kind)) gone.push_back(text);
  // The real profile's own addresses and values (chromium-156/README.md).
  for (const char* text : {"visited-one.example", "visited-two.example", "download-host-secret.example",
                           "submitted1.html", "form-field-secret", "form-email-secret", "download-secret.bin",
                           // The origin that stored through the Cache API, and what it cached.
                           "http://cache-origin-secret.example/", "cache-entry-secret.json", "cache-body-secret",
                           "cached-page-secret.html"})
    gone.push_back(text);
  for (const std::string& text : gone) ASSERT_FALSE(Holding(before, text).empty()) << text << " not in the fixture";
  for (ENFourthLevelScanType kind : kChromeKinds) EXPECT_EQ(CleanChromium(kind), 0) << kind;
  const Listing after = Snapshot(env.home());
  for (const std::string& text : gone) EXPECT_TRUE(Holding(after, text).empty()) << text << " still readable";
  // What stays: the bookmarks and the saved logins, and the bookmarked
  // page's icon with its image.
  EXPECT_TRUE(FileContains(ChromiumProfile() + "/Bookmarks", "bookmark-kept.example"));
  EXPECT_EQ(CountRows(ChromiumProfile() + "/Login Data", "logins"), 1);
  EXPECT_EQ(CountRows(ChromiumProfile() + "/Favicons", "icon_mapping"), 1);
  EXPECT_EQ(CountRows(ChromiumProfile() + "/Favicons", "favicon_bitmaps"), 1);
  EXPECT_TRUE(FileContains(ChromiumProfile() + "/Favicons", "bookmark-icon-kept"));
  EXPECT_TRUE(ScanChromium().empty());
}

// The history's erase keeps the icons of the pages the bookmarks name, as
// Chrome's own "clear history" does; bookmarks that cannot be read keep
// none (the pages' addresses are what the user asked to erase).
TEST_F(ChromiumTest, BookmarkedPagesKeepTheirIcons) {
  const struct {
    const char* name;
    const char* bookmarks;  // nullptr: no file
    long long mappings;
  } cases[] = {
      {"bookmarked", "{\"roots\": {\"bookmark_bar\": {\"children\": [{\"type\": \"url\","
                     " \"url\": \"https://bookmark-kept.example/\"}]}}}", 1},
      {"escaped in the file", "{\"roots\": {\"other\": {\"children\": [{\"url\":"
                              " \"https:\\/\\/bookmark-kept.ex\\u0061mple\\/\"}]}}}", 1},
      {"no bookmarks", nullptr, 0},
      {"not JSON", "{\"roots\": {\"url\": \"https://bookmark-kept.example/\"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    env.Renew();
    MakeChromium();
    ::unlink((ChromiumProfile() + "/Bookmarks").c_str());
    if (c.bookmarks) testenv::WriteFile(ChromiumProfile() + "/Bookmarks", c.bookmarks);
    EXPECT_EQ(CleanChromium(FOURTH_SCAN_BROWSING_HISTORY), 0);
    const std::string favicons = ChromiumProfile() + "/Favicons";
    EXPECT_EQ(CountRows(favicons, "icon_mapping"), c.mappings);
    EXPECT_EQ(CountRows(favicons, "favicons"), c.mappings);
    EXPECT_EQ(CountRows(favicons, "favicon_bitmaps"), c.mappings);
    EXPECT_EQ(FileContains(favicons, "bookmark-icon-kept"), c.mappings > 0);
    for (const char* text : {"chrome-visited-one.example", "favicon-host-secret", "favicon-bitmap-secret"})
      EXPECT_FALSE(FileContains(favicons, text)) << text;
  }
  // A version without the pages' mappings names no kept page: no icon stays.
  env.Renew();
  MakeChromium();
  const std::string favicons = ChromiumProfile() + "/Favicons";
  MakeDatabase(favicons, "DROP TABLE icon_mapping;");
  EXPECT_EQ(CleanChromium(FOURTH_SCAN_BROWSING_HISTORY), 0);
  EXPECT_EQ(CountRows(favicons, "favicons"), 0);
  EXPECT_EQ(CountRows(favicons, "favicon_bitmaps"), 0);
}

TEST(ChromeBookmarksTest, EveryUrlMemberIsRead) {
  const auto urls = ChromeBookmarkedUrlsOfText(
      "{\"checksum\": \"x\", \"roots\": {\"bookmark_bar\": {\"children\": [{\"id\": \"5\", \"meta_info\": {\"k\":"
      " [1, -2.5e3, true, false, null]}, \"name\": \"\\u00e6\\ud83d\\ude00\", \"type\": \"url\", \"url\":"
      " \"https://a.example/?q=\\\"x\\\"\"}, {\"type\": \"folder\", \"children\": [{\"url\": \"https://b.example/\"}]}]}},"
      " \"version\": 1}");
  ASSERT_TRUE(urls);
  EXPECT_EQ(*urls, (std::set<std::string>{"https://a.example/?q=\"x\"", "https://b.example/"}));
  for (const char* bad : {"", "{", "{\"url\": \"a\",}", "[1 2]", "{\"url\": \"\\ud83d\"}", "{} x",
                          "{\"a\": \"tab\there\"}"})
    EXPECT_FALSE(ChromeBookmarkedUrlsOfText(bad)) << bad;
  // Nesting deeper than any browser writes is refused, not followed.
  EXPECT_FALSE(ChromeBookmarkedUrlsOfText(std::string(100000, '[') + std::string(100000, ']')));
}

}  // namespace
