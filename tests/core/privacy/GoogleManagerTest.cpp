// Google Chrome's and Chromium's traces in every profile of every install:
// counts per kind and profile, erasures that take exactly the rows or files
// of their kind in their profile, wherever today's Chrome or an older one
// keeps them, and the kinds that wait while the browser runs on the
// install. The fixture profile has Chrome's own layout and schemas
// (FixtureDatabases.h).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <LookAlikeBrowser.h>
#include <NamedProcess.h>
#include <OtherUser.h>
#include <RealChromium.h>
#include <TestEnv.h>
#include <TestWait.h>
#include <platform/ChromeFamily.h>
#include <platform/ProcessTable.h>

#include <platform/JsonText.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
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
    // The site's service worker: its registration and its script.
    for (const char* file : {"Database/CURRENT", "Database/MANIFEST-000001", "Database/000003.log", "ScriptCache/index",
                             "ScriptCache/index-dir/the-real-index", "ScriptCache/2cc80dabc69f58b6_0"})
      files.insert(profile + "/Service Worker/" + file);
    const std::string origin = profile + "/Service Worker/CacheStorage/457e632c13ec824c013488aaa6de3aa61a580618";
    const std::string cache = origin + "/69b8510c-1e93-4017-b592-bd4a956506dc";
    for (const std::string& file : {origin + "/index.txt", cache + "/index", cache + "/index-dir/the-real-index",
                                    cache + "/81d602e000e88632_0", cache + "/ce379482719a8bd6_0"})
      files.insert(file);
    // A site's origin-private file (the origins, the names, the content),
    // and the notification a site's service worker showed.
    for (const char* db : {"File System/Origins", "File System/000/t/Paths", "Platform Notifications"})
      for (const char* name : {"CURRENT", "MANIFEST-000001", "000003.log"}) files.insert(profile + "/" + db + "/" + name);
    files.insert(profile + "/File System/000/t/00/00000001");
    // The cache of the compression dictionary a site gave (its database is
    // not counted: the browser makes it anew at each start).
    for (const char* file : {"index", "index-dir/the-real-index", "6bef0e7df032067b_0"})
      files.insert(profile + "/Shared Dictionary/cache/" + file);
    return files;
  }

  std::vector<Found> Scan(RecordingCallback& callback, std::atomic<bool>* cancel = nullptr) {
    CGoogleManager chrome;
    return RunScan(chrome, callback, cancel);
  }

  // An erase of the kind in a profile (by default Chrome's for Linux's
  // default one), as its item names it.
  static int Clean(ENFourthLevelScanType kind, int flag = 0, const std::string& profile = "google-chrome/Default") {
    CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, kind);
    item.data.nFlag = flag;
    item.data.strId = profile;
    return CGoogleManager().Clean(*item.get(), CleanOptions::AsUser()).Code();
  }

  // The kinds reported, progress records left out; with a profile's key,
  // those of that profile alone.
  static std::vector<std::pair<int, int>> Kinds(const std::vector<Found>& items,
                                                const std::string& profile = std::string()) {
    std::vector<std::pair<int, int>> kinds;
    for (const Found& f : items)
      if (f.second != SECOND_SCAN_NONE && (profile.empty() || f.data.strId == profile))
        kinds.emplace_back(f.fourth, f.data.nCount);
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
                Relative("Service Worker"),  Relative("File System"),    Relative("Platform Notifications"),
                Relative("Shared Dictionary")};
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
        for (const char* name :
             {"History", "Top Sites", "Shortcuts", "Network Action Predictor", "Favicons", "Web Data"})
          database(name);
        logDatabase(Relative("DIPS"));
        logDatabase(RelativeUserData("segmentation_platform/ukm_db"));
        break;
      case FOURTH_SCAN_COOKIES:
        database("Network/Cookies");
        // The network's memory of the sites, whole, with the copies of its
        // JSON file.
        database("Network/Reporting and NEL");
        database("Network/Trust Tokens");
        tops.push_back(Relative(std::string("Network/") + kChromeNetworkStateFile));
        for (const char* copy : kChromeNetworkStateCopies) tops.push_back(Relative(std::string("Network/") + copy));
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

  // The last session is one entry. Every kind's record names its profile:
  // its key, the name its preferences give it (no Local State lists it),
  // its folder.
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items[0].fourth, FOURTH_SCAN_LAST_SESSION);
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
      EXPECT_EQ(f.data.strId, "google-chrome/Default") << f.fourth;
      EXPECT_EQ(f.data.strName, "Person 1") << f.fourth;
      EXPECT_EQ(f.data.strPath, Profile()) << f.fourth;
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
    EXPECT_EQ(items[0].data.strPath, Profile());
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
      {FOURTH_SCAN_AUTOFILL_VALUES,
       {{"Web Data:autofill", 0}, {"Web Data:autocomplete", 0}, {"Web Data:keywords", 17}}},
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
        {"DIPS:config", 1}, {"DIPS:meta", 3},
        // The engine the browser made from a site's form goes; the ten it
        // ships and its six starter-pack engines stay.
        {"Web Data:keywords", 16}}},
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
                                "Web Data-journal", "Network/Reporting and NEL-journal", "Network/Trust Tokens-journal",
                                "Shared Dictionary/db-journal"}) {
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
  NamedProcess helper(testenv::LookAlikeBrowserFolder(platform::ChromeBrowser::kGoogleChrome),
                      "chrome_crashpad_handler");
  NamedProcess named(env.root() + "/bin", "Google Chrome");
  ASSERT_TRUE(helper.running() && named.running());
  RecordingCallback withHelper;
  EXPECT_EQ(Kinds(Scan(withHelper)).size(), 6u) << "a helper, or a program named like it, is not Chrome";

  testenv::LookAlikeBrowser chrome(platform::ChromeBrowser::kGoogleChrome);
  ASSERT_TRUE(chrome.running());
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
  safari.data.strId = "google-chrome/Default";
  EXPECT_EQ(CGoogleManager().Clean(*safari.get(), CleanOptions::AsUser()), CLEAN_RESULT_WRONG_ITEM);
  EXPECT_EQ(CGoogleManager().Clean(ST_ItemInfo(), CleanOptions::AsUser()), CLEAN_RESULT_WRONG_ITEM);
  EXPECT_EQ(Clean(static_cast<ENFourthLevelScanType>(3007)), CLEAN_RESULT_WRONG_ITEM);
  // An item that names no profile of Chrome's installs erases nothing.
  for (const char* profile : {"", "Default", "google-chrome", "google-chrome/", "google-chrome/..",
                              "google-chrome/Default/../Profile 1", "chromium/Default", "elsewhere/Default"}) {
    EXPECT_EQ(Clean(FOURTH_SCAN_COOKIES, 0, profile), CLEAN_RESULT_WRONG_ITEM) << profile;
    EXPECT_EQ(Clean(FOURTH_SCAN_HTML5_STORAGE, 0, profile), CLEAN_RESULT_WRONG_ITEM) << profile;
  }
  EXPECT_TRUE(Changed(before, Snapshot(env.home())).empty());
  // Nor one whose folder is a link: what it leads to is not the profile the
  // scan read.
  MakeChromeProfile(env.home() + "/Elsewhere/linked", env.home() + "/Elsewhere/linked-caches");
  ASSERT_EQ(symlink((env.home() + "/Elsewhere/linked").c_str(), (env.home() + "/.config/google-chrome/Profile 2").c_str()),
            0);
  const Listing elsewhere = Snapshot(env.home() + "/Elsewhere");
  for (ENFourthLevelScanType kind : kChromeKinds)
    EXPECT_EQ(Clean(kind, 0, "google-chrome/Profile 2"), CLEAN_RESULT_WRONG_ITEM) << kind;
  EXPECT_TRUE(Changed(elsewhere, Snapshot(env.home() + "/Elsewhere")).empty());
}

// Chrome for macOS keeps the same profile under ~/Library: an install of
// its own, whose kinds are items of their own; each erase takes its kind in
// its install's profile and nothing else (the other install's, a folder
// no Local State or Preferences names a profile, a link's target).
TEST_F(GoogleTest, TheMacProfileIsAnInstallOfItsOwn) {
  MakeProfileAt(MacProfile(), MacCaches());
  testenv::WriteFile(env.home() + "/.config/google-chrome/Profile 1/Sessions/Session_1", "no profile's");
  RecordingCallback macOnly;
  const std::vector<Found> items = Scan(macOnly);
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items[0].data.strPath, MacProfile());
  const int storage = static_cast<int>(StorageFiles(MacProfile(), MacCaches()).size());
  const std::vector<std::pair<int, int>> all{{3003, 1}, {3004, 4}, {3006, 2}, {3001, storage}, {3002, 7}, {3005, 2}};
  EXPECT_EQ(Kinds(items, "google-chrome-macos/Default"), all);
  EXPECT_EQ(Kinds(items).size(), all.size());

  MakeProfile();
  RecordingCallback both;
  const std::vector<Found> twice = Scan(both);
  EXPECT_EQ(Kinds(twice, "google-chrome-macos/Default"), all);
  EXPECT_EQ(Kinds(twice, "google-chrome/Default"), all);
  EXPECT_EQ(Kinds(twice).size(), 2 * all.size());

  for (const char* install : {"google-chrome-macos", "google-chrome"}) {
    SCOPED_TRACE(install);
    const bool mac = std::string(install) == "google-chrome-macos";
    const std::string profile = mac ? MacProfile() : Profile();
    const std::string caches = mac ? MacCaches() : Caches();
    const std::string other = mac ? env.home() + "/.config" : env.home() + "/Library/Application Support";
    const Listing otherBefore = Snapshot(other);
    const std::string key = std::string(install) + "/Default";
    for (ENFourthLevelScanType kind : kChromeKinds) EXPECT_EQ(Clean(kind, 0, key), 0) << kind;
    for (const char* database : {"History", "Favicons", "Web Data", "Network/Cookies"})
      for (const char* table : {"urls", "downloads", "favicons", "autofill", "autocomplete", "cookies"})
        if (CountRows(profile + "/" + database, table) >= 0) {
          EXPECT_EQ(CountRows(profile + "/" + database, table), 0) << database << ":" << table;
        }
    EXPECT_FALSE(testenv::Exists(profile + "/Last Session"));
    EXPECT_FALSE(testenv::Exists(profile + "/Sessions"));
    EXPECT_FALSE(testenv::Exists(caches + "/Cache"));
    EXPECT_FALSE(testenv::Exists(caches + "/Code Cache"));
    for (const char* folder : {"Local Storage", "Session Storage", "IndexedDB", "Service Worker"})
      EXPECT_FALSE(testenv::Exists(profile + "/" + folder)) << folder;
    EXPECT_TRUE(FileContains(profile + "/Preferences", "Person 1"));
    EXPECT_TRUE(FileContains(profile + "/Bookmarks", "bookmark-kept.example"));
    EXPECT_TRUE(Changed(otherBefore, Snapshot(other)).empty()) << "the other install changed";
  }
  EXPECT_EQ(testenv::ReadFile(env.home() + "/.config/google-chrome/Profile 1/Sessions/Session_1"), "no profile's");
  EXPECT_EQ(testenv::ReadFile(env.home() + "/Elsewhere/keep.txt"), "keep");
  RecordingCallback after;
  EXPECT_TRUE(Kinds(Scan(after)).empty());
}

// A process of the user whose executable is one of Chrome's builds'
// (/opt/google/chrome/chrome, -beta, -unstable, under the system root) is
// Chrome running; its helpers, look-alikes at other paths, the machine's own
// Chrome outside the system root, a program that only bears its name and
// one whose command line alone names the build (its executable cannot be
// read) are not. The process list is the test's own.
TEST_F(GoogleTest, ChromeForLinuxRunningHoldsTheSameKinds) {
  MakeProfile();
  struct Case {
    std::string exePath;
    std::string cmdlinePath;
    bool running;
  };
  const std::string root = env.sysroot();
  const Case cases[] = {
      {root + "/opt/google/chrome/chrome", "", true},
      {root + "/opt/google/chrome-beta/chrome", "", true},
      {root + "/opt/google/chrome-unstable/chrome", "", true},
      {"", root + "/opt/google/chrome/chrome", false},
      {root + "/opt/google/chrome/chrome_crashpad_handler", "", false},
      {root + "/opt/google/chrome/chrome-sandbox", "", false},
      {"/opt/google/chrome/chrome", "", false},
      {"/home/tester/opt/google/chrome/chrome", "", false},
      {root + "/Applications/Google Chrome.app/Contents/MacOS/Google Chrome", "", false},
      {"/usr/bin/chromium", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exePath + " " + c.cmdlinePath);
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
  // Today's profile with the preferences Chromium wrote (the sites' scores
  // among them).
  void MakeChromium() {
    MakeChromeProfile(ChromiumProfile(), ChromiumCaches(), true);
    MakeChromiumPreferences(ChromiumProfile());
    // A bookmarked page's icon, which the history's erase keeps.
    MakeDatabase(ChromiumProfile() + "/Favicons",
                 "INSERT INTO icon_mapping VALUES (3, 'https://bookmark-kept.example/', 3, 0);"
                 "INSERT INTO favicons VALUES (3, 'https://bookmark-kept.example/icon-kept.png', 1);"
                 "INSERT INTO favicon_bitmaps VALUES (3, 3, 13300000000000000, x'89504e47' || 'bookmark-icon-kept',"
                 " 16, 16, 0);");
  }
  // The second profile Chromium made, "Work", beside the default one (the
  // fixture's, named "Your Chromium" by the Local State).
  std::string SecondProfile() const { return UserData() + "/Profile 1"; }
  void MakeBothProfiles() {
    MakeChromium();
    MakeChromiumSecondProfile(UserData());
  }
  std::vector<Found> ScanChromium() {
    CGoogleManager chromium(platform::ChromeBrowser::kChromium);
    RecordingCallback callback;
    return RunScan(chromium, callback, nullptr);
  }
  static int CleanChromium(ENFourthLevelScanType kind, const std::string& profile = "chromium/Default") {
    CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROMIUM, kind);
    item.data.strId = profile;
    return CGoogleManager(platform::ChromeBrowser::kChromium).Clean(*item.get(), CleanOptions::AsUser()).Code();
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
  // Debian's Chromium started once, headless, on the default profile of the
  // fixture's user-data folder, on a page of this body, until it has shown
  // the page and ended; fails the test when it did not end well. The
  // fixture's saved logins, a stand-in without Chromium's schema on which
  // the real browser stops at once, go first (no kind takes them).
  void StartChromiumOnce(const std::string& body) {
    ::unlink((ChromiumProfile() + "/Login Data").c_str());
    const std::string page = env.root() + "/page/page.html";
    testenv::WriteFile(page, "<!doctype html><title>page</title>" + body);
    const std::string log = env.root() + "/chromium.log";
    int status = -1;
    const std::string exit = testenv::RunCommand(
        "HOME='" + env.home() + "' XDG_CONFIG_HOME='" + env.home() + "/.config' XDG_CACHE_HOME='" + env.home() +
        "/.cache' timeout -k 10 300 " + std::string(kChromiumLauncher) +
        " --headless --no-sandbox --disable-gpu --disable-quic --no-first-run --disable-background-networking"
        " --disable-component-update --disable-sync --user-data-dir='" + UserData() +
        "' --profile-directory=Default --dump-dom 'file://" + page + "' >'" + log + "' 2>&1; echo $?",
        &status);
    ASSERT_EQ(exit, "0\n") << testenv::ReadFile(log);
  }
  // Debian's Chromium, as a user starts it.
  static constexpr const char* kChromiumLauncher = "/usr/bin/chromium";
  static bool ChromiumInstalled() { return testenv::Exists(kChromiumLauncher); }
  static constexpr const char* kNoChromium =
      "Chromium is not installed (Debian's chromium package; the test command does not install it)";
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
  chromeItem.data.strId = "chromium/Default";
  EXPECT_EQ(CGoogleManager(platform::ChromeBrowser::kChromium).Clean(*chromeItem.get(), CleanOptions::AsUser()),
            CLEAN_RESULT_WRONG_ITEM);
  // Chrome's installs are not Chromium's.
  EXPECT_EQ(CleanChromium(FOURTH_SCAN_COOKIES, "google-chrome/Default"), CLEAN_RESULT_WRONG_ITEM);
  const Listing chrome = Snapshot(env.home() + "/.config/google-chrome");
  EXPECT_EQ(CleanChromium(FOURTH_SCAN_COOKIES), 0);
  EXPECT_EQ(CountRows(ChromiumProfile() + "/Network/Cookies", "cookies"), 0);
  EXPECT_TRUE(Changed(chrome, Snapshot(env.home() + "/.config/google-chrome")).empty());
}

// Its lock decides whether Chromium runs on the profile: held by a browser
// of the family running on this host (here a process of Debian's
// Chromium's executable, seen only through the lock: the running check's
// process list is empty) or another host's, every kind but the caches is
// left unread and refused, changing nothing; a stale lock is no browser.
TEST_F(ChromiumTest, TheProfileLockHoldsEveryKindButTheCaches) {
  MakeChromium();
  testenv::LookAlikeBrowser holder(platform::ChromeBrowser::kChromium);
  ASSERT_TRUE(holder.running());
  platform::SetProcessListSource([] { return std::vector<platform::ProcessInfo>(); });
  const struct {
    const char* name;
    std::string target;
    bool inUse;
  } cases[] = {
      {"held", ThisHost() + "-" + std::to_string(holder.pid()), true},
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
  ASSERT_TRUE(editor.running());
  // A root process that is no browser: a daemon of root's own that this test
  // starts, so the row never rests on what else happens to run on the machine.
  std::unique_ptr<NamedProcess> rootDaemon;
  if (::geteuid() == 0) {
    rootDaemon = std::make_unique<NamedProcess>(env.root() + "/usr/sbin", "rootdaemon");
    ASSERT_TRUE(rootDaemon->running());
  }
  platform::SetProcessListSource([] { return std::vector<platform::ProcessInfo>(); });
  rows.push_back({"a program of the user's", editor.pid(), "", false});
  rows.push_back({"init", 1, "", false});
  Row root{"a root process", -1, "", false};
  if (rootDaemon) root.pid = rootDaemon->pid();
  else root.skipped = "needs root to start a root process";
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
    browser.skipped = testenv::RealChromium::Why();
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

// The texts the real Chromium wrote into the fixture (chromium-156/README.md),
// found in no file that no kind takes.
const char* const kChromiumTexts[] = {
    "visited-one.example", "visited-two.example", "download-host-secret.example", "submitted1.html",
    "form-field-secret", "form-email-secret", "download-secret.bin",
    // The origin that stored through the Cache API, and what it cached.
    "http://cache-origin-secret.example/", "cache-entry-secret.json", "cache-body-secret", "cached-page-secret.html",
    // The site whose service worker registered, its script; the site whose
    // search form made a search engine.
    "sw-secret.localhost", "sw-script-secret.js", "sw-script-body-secret", "site-search-secret.localhost",
    // The second profile's visit.
    kSecondProfileMarker, "work-profile-title-secret"};

// With every kind of both profiles erased, a search of the whole user-data
// folder and its caches, byte by byte, finds no address, host, form value
// or text of any kind, the preferences' scores of the sites visited among
// them: only what the user did not tick (the bookmarks, the saved logins,
// the icon of the bookmarked page, the search engines the browser ships)
// keeps its own.
TEST_F(ChromiumTest, EveryKindErasedLeavesNoTraceInTheWholeFolder) {
  MakeBothProfiles();
  // The network's memory of the sites at the profile's top too, where
  // Debian's Chromium run as root keeps it (and in Network/, as the
  // fixture's profile has it).
  MakeChromeNetworkMemory(ChromiumProfile());
  const Listing before = Snapshot(env.home());
  std::vector<std::string> gone(std::begin(kChromiumTexts), std::end(kChromiumTexts));
  gone.insert(gone.end(), std::begin(kChromiumEngagedHosts), std::end(kChromiumEngagedHosts));
  for (ENFourthLevelScanType kind : kChromeKinds)
    for (const std::string& text : ChromeMarkers(kind)) gone.push_back(text);
  for (const std::string& text : gone) ASSERT_FALSE(Holding(before, text).empty()) << text << " not in the fixture";
  ASSERT_FALSE(Holding(before, kSecondProfileMarker).empty());
  for (const char* profile : {"chromium/Default", "chromium/Profile 1"})
    for (ENFourthLevelScanType kind : kChromeKinds) EXPECT_EQ(CleanChromium(kind, profile), 0) << profile << kind;
  const Listing after = Snapshot(env.home());
  for (const std::string& text : gone) EXPECT_TRUE(Holding(after, text).empty()) << text << " still readable";
  // What stays: the bookmarks and the saved logins, the bookmarked page's
  // icon with its image, the shipped search engines and the profiles' names.
  EXPECT_TRUE(FileContains(ChromiumProfile() + "/Bookmarks", "bookmark-kept.example"));
  EXPECT_EQ(CountRows(ChromiumProfile() + "/Login Data", "logins"), 1);
  EXPECT_EQ(CountRows(ChromiumProfile() + "/Favicons", "icon_mapping"), 1);
  EXPECT_EQ(CountRows(ChromiumProfile() + "/Favicons", "favicon_bitmaps"), 1);
  EXPECT_TRUE(FileContains(ChromiumProfile() + "/Favicons", "bookmark-icon-kept"));
  EXPECT_EQ(CountRows(ChromiumProfile() + "/Web Data", "keywords"), 16);
  EXPECT_TRUE(FileContains(ChromiumProfile() + "/Web Data", "duckduckgo.com"));
  EXPECT_TRUE(FileContains(UserData() + "/Local State", "\"Work\""));
  EXPECT_TRUE(ScanChromium().empty());
}

// What the network remembers of the sites Chromium visited (their Network
// Error Logging policies, their servers' alternative services, their
// Private State Token queries), in Network/ and at the profile's top, goes
// with the cookies alone, whole, with the databases' journals and the
// copies of the JSON file a cut-short write left (never a copy of another
// file); the compression dictionary a site gave goes with the HTML5
// storage alone. The bookmarks, the saved logins, the settings and the
// list of the profiles stay byte for byte. Neither store is counted: the
// browser makes them anew at each start.
TEST_F(ChromiumTest, TheNetworksMemoryGoesWithTheCookiesAndTheDictionaryWithTheStorage) {
  MakeChromium();
  MakeChromiumSecondProfile(UserData());
  MakeChromeNetworkMemory(ChromiumProfile());
  const int storage = static_cast<int>(StorageFiles(ChromiumProfile(), ChromiumCaches()).size());
  EXPECT_EQ(Kinds(ScanChromium(), "chromium/Default"),
            (std::vector<std::pair<int, int>>{{3003, 1}, {3004, 4}, {3006, 2}, {3001, storage}, {3002, 7}, {3005, 2}}));
  const std::vector<std::string> kept = {"Default/Bookmarks", "Default/Login Data", "Default/Preferences",
                                         "Default/Secure Preferences", "Local State"};
  const Listing before = Snapshot(UserData());
  for (const std::string& text : ChromeMarkers(FOURTH_SCAN_COOKIES))
    ASSERT_FALSE(Holding(before, text).empty()) << text << " not in the fixture";

  // The cookies: their rows, and the network's memory in both places.
  std::set<std::string> taken = {"Default/Network/Cookies", "Default/Network/Cookies-journal"};
  for (const char* folder : {"Default/Network/", "Default/"}) {
    for (const char* db : {"Reporting and NEL", "Trust Tokens"})
      for (const char* side : {"", "-journal"}) taken.insert(folder + std::string(db) + side);
    taken.insert(folder + std::string(kChromeNetworkStateFile));
    for (const char* copy : kChromeNetworkStateCopies) taken.insert(folder + std::string(copy));
  }
  for (const std::string& entry : taken)
    if (entry.find("Cookies") == std::string::npos) ASSERT_TRUE(before.count(entry)) << entry;
  EXPECT_EQ(CleanChromium(FOURTH_SCAN_COOKIES), 0);
  const Listing afterCookies = Snapshot(UserData());
  EXPECT_EQ(Changed(before, afterCookies), taken);
  for (const std::string& entry : taken)
    if (entry.find("Cookies") == std::string::npos) EXPECT_FALSE(afterCookies.count(entry)) << entry << " stayed";
  for (const char* folder : {"Default/Network/", "Default/"})
    EXPECT_TRUE(afterCookies.count(folder + std::string(kChromeOtherWriteCopy))) << folder;
  for (const std::string& text : ChromeMarkers(FOURTH_SCAN_COOKIES))
    EXPECT_TRUE(Holding(afterCookies, text).empty()) << text << " still readable";
  for (const std::string& text : ChromeMarkers(FOURTH_SCAN_HTML5_STORAGE))
    EXPECT_EQ(Holding(afterCookies, text), Holding(before, text)) << text;

  // The HTML5 storage: the dictionary with its database and its cache.
  EXPECT_EQ(CleanChromium(FOURTH_SCAN_HTML5_STORAGE), 0);
  const Listing afterStorage = Snapshot(UserData());
  EXPECT_FALSE(testenv::Exists(ChromiumProfile() + "/Shared Dictionary"));
  for (const char* text : {"dictionary-site-secret.example", "dictionary-id-secret", "dictionary-body-secret"})
    EXPECT_TRUE(Holding(afterStorage, text).empty()) << text << " still readable";
  for (const std::string& file : kept) EXPECT_EQ(Bytes(afterStorage, file), Bytes(before, file)) << file;
  // Nothing is left to list of either kind.
  const std::vector<std::pair<int, int>> left = Kinds(ScanChromium(), "chromium/Default");
  for (const auto& kind : left) EXPECT_TRUE(kind.first != 3005 && kind.first != 3001) << kind.first;
}

// Where the machine has Debian's Chromium: after every kind of both
// profiles is erased, one start of the real browser on the erased folder
// (its default profile, on a page that stores something, so that its quota
// manager lists again every site that still holds storage, a registered
// service worker among them) brings no erased site back: no erased host or
// text is named anywhere in the home, the preferences included.
TEST_F(ChromiumTest, ChromiumStartedOnTheErasedProfilesBringsNoErasedSiteBack) {
  if (!ChromiumInstalled()) GTEST_SKIP() << kNoChromium;
  MakeBothProfiles();
  for (const char* profile : {"chromium/Default", "chromium/Profile 1"})
    for (ENFourthLevelScanType kind : kChromeKinds) ASSERT_EQ(CleanChromium(kind, profile), 0) << profile << kind;
  StartChromiumOnce("<script>localStorage.setItem('k', 'v')</script>");
  ASSERT_TRUE(testenv::Exists(ChromiumProfile() + "/WebStorage/QuotaManager"))
      << "the browser listed no site's storage: the start shows nothing";
  const Listing after = Snapshot(env.home());
  std::vector<std::string> gone(std::begin(kChromiumTexts), std::end(kChromiumTexts));
  gone.insert(gone.end(), std::begin(kChromiumEngagedHosts), std::end(kChromiumEngagedHosts));
  for (ENFourthLevelScanType kind : kChromeKinds)
    for (const std::string& text : ChromeMarkers(kind)) gone.push_back(text);
  for (const std::string& text : gone) EXPECT_TRUE(Holding(after, text).empty()) << text << " is named again";
}

// Every profile Local State lists is read, its kinds items of their own
// that name it by the name the user gave it; an erase takes its kind in
// that profile alone, but for the copy of every address the install's
// profiles share (ukm_db), which goes with either's history.
TEST_F(ChromiumTest, EveryProfileIsReadAndErasedAlone) {
  MakeBothProfiles();
  const std::vector<Found> items = ScanChromium();
  const int storage = static_cast<int>(StorageFiles(ChromiumProfile(), ChromiumCaches()).size());
  EXPECT_EQ(Kinds(items, "chromium/Default"), (std::vector<std::pair<int, int>>{
                                                  {3003, 1}, {3004, 4}, {3006, 2}, {3001, storage}, {3002, 7},
                                                  {3005, 2}}));
  EXPECT_EQ(Kinds(items, "chromium/Profile 1"), (std::vector<std::pair<int, int>>{{3004, 1}}));
  for (const Found& f : items) {
    if (f.second == SECOND_SCAN_NONE) continue;
    const bool second = f.data.strId == "chromium/Profile 1";
    EXPECT_EQ(f.data.strName, second ? "Work" : "Your Chromium") << f.data.strId;
    EXPECT_EQ(f.data.strPath, second ? SecondProfile() : ChromiumProfile()) << f.data.strId;
  }

  const std::string ukm = UserData() + "/segmentation_platform/ukm_db";
  const Listing firstBefore = Snapshot(ChromiumProfile());
  EXPECT_EQ(CleanChromium(FOURTH_SCAN_BROWSING_HISTORY, "chromium/Profile 1"), 0);
  EXPECT_EQ(CountRows(SecondProfile() + "/History", "urls"), 0);
  for (const char* db : {"History", "Top Sites"})
    EXPECT_FALSE(FileContains(SecondProfile() + "/" + db, kSecondProfileMarker)) << db;
  EXPECT_TRUE(Changed(firstBefore, Snapshot(ChromiumProfile())).empty()) << "the default profile changed";
  EXPECT_EQ(CountRows(ukm, "urls"), 0) << "the shared copy goes with either profile's history";

  const Listing secondBefore = Snapshot(SecondProfile());
  for (ENFourthLevelScanType kind : kChromeKinds) EXPECT_EQ(CleanChromium(kind, "chromium/Default"), 0) << kind;
  EXPECT_TRUE(Changed(secondBefore, Snapshot(SecondProfile())).empty()) << "the second profile changed";
  EXPECT_TRUE(ScanChromium().empty());
}

// Each install of Chrome and Chromium (the macOS places, the Linux
// packages, the Flatpaks, the snap), with the fixture's profile placed where
// it keeps it: its kinds are read as items naming that install's profile,
// each erase takes them there, and its lock holds that install alone. The
// lock names a browser of the family: the other browser's build (started on
// this one's profile), so that no process of this browser runs; a Flatpak's
// lock counts as held here whatever it names (no application scope can be
// told on the test's processes).
TEST_F(ChromiumTest, EveryInstallIsReadAndErasedWhereItKeepsItsProfiles) {
  for (platform::ChromeBrowser browser : {platform::ChromeBrowser::kGoogleChrome, platform::ChromeBrowser::kChromium}) {
    const ENThirdLevelScanType third =
        browser == platform::ChromeBrowser::kChromium ? THIRD_SCAN_CHROMIUM : THIRD_SCAN_CHROME;
    testenv::LookAlikeBrowser holder(browser == platform::ChromeBrowser::kChromium
                                         ? platform::ChromeBrowser::kGoogleChrome
                                         : platform::ChromeBrowser::kChromium);
    ASSERT_TRUE(holder.running());
    for (const platform::ChromeBrowserPlace& place : platform::ChromeBrowserPlaces(browser, env.home())) {
      SCOPED_TRACE(place.id);
      env.Renew();
      MakeChromeProfile(place.userData + "/Default", place.caches + "/Default", true);
      const std::string key = place.id + "/Default";
      auto scan = [browser] {
        CGoogleManager scanner(browser);
        RecordingCallback callback;
        return RunScan(scanner, callback, nullptr);
      };
      auto clean = [browser, third, &key](ENFourthLevelScanType kind) {
        CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, third, kind);
        item.data.strId = key;
        return CGoogleManager(browser).Clean(*item.get(), CleanOptions::AsUser());
      };
      const int storage = static_cast<int>(StorageFiles(place.userData + "/Default", place.caches + "/Default").size());
      const std::vector<Found> items = scan();
      EXPECT_EQ(Kinds(items, key), (std::vector<std::pair<int, int>>{
                                       {3003, 1}, {3004, 4}, {3006, 2}, {3001, storage}, {3002, 7}, {3005, 2}}));
      EXPECT_EQ(Kinds(items).size(), 6u);

      // Its own lock holds it: every kind but the caches waits.
      ::symlink((ThisHost() + "-" + std::to_string(holder.pid())).c_str(), (place.userData + "/SingletonLock").c_str());
      EXPECT_EQ(Kinds(scan(), key), (std::vector<std::pair<int, int>>{{3001, 3}}));
      EXPECT_EQ(clean(FOURTH_SCAN_COOKIES), CLEAN_RESULT_APP_RUNNING);
      ::unlink((place.userData + "/SingletonLock").c_str());

      const Listing before = Snapshot(env.home());
      for (ENFourthLevelScanType kind : kChromeKinds) EXPECT_EQ(clean(kind), 0) << kind;
      const Listing after = Snapshot(env.home());
      for (ENFourthLevelScanType kind : kChromeKinds)
        for (const std::string& text : ChromeMarkers(kind)) {
          ASSERT_FALSE(Holding(before, text).empty()) << text;
          EXPECT_TRUE(Holding(after, text).empty()) << text << " still readable";
        }
      EXPECT_TRUE(Kinds(scan()).empty());
    }
  }
}

// The search engines Chromium made by itself from the sites the user
// searched with their own forms go with the browsing history; the shipped
// ones, the starter pack, the default engine and the engines the user added
// or edited stay.
TEST_F(ChromiumTest, SiteSearchEnginesGoWithTheHistory) {
  const std::string site = "site-search-secret.localhost";
  const std::string siteGuid = "dfa7c9a6-707c-4889-b0f2-a75cf427f37f";
  const struct {
    const char* what;
    std::string webData;      // run on Web Data first
    std::string preferences;  // empty: the fixture's
    long long left;           // engines left
    bool siteStays;
    int result = 0;           // of the history's erase
  } cases[] = {
      {"made by the browser", "", "", 16, false},
      {"the default engine, by its GUID", "", "{\"default_search_provider\": {\"guid\": \"" + siteGuid + "\"}}", 17,
       true},
      {"the default engine, as synced", "",
       "{\"default_search_provider_data\": {\"template_url_data\": {\"synced_guid\": \"" + siteGuid + "\"}}}", 17,
       true},
      {"the default engine, by its id", "",
       "{\"default_search_provider_data\": {\"template_url_data\": {\"id\": \"19\"}}}", 17, true},
      {"the default engine, recorded in Web Data", "INSERT INTO meta VALUES ('Default Search Provider ID', '19');", "",
       17, true},
      {"edited by the user", "UPDATE keywords SET safe_for_autoreplace = 0 WHERE id = 19;", "", 17, true},
      {"set by a policy", "UPDATE keywords SET created_by_policy = 1 WHERE id = 19;", "", 17, true},
      // The history still goes; the result says the settings stayed.
      {"preferences that cannot be read", "", "{\"default_search_provider\": ", 17, true,
       CLEAN_RESULT_DONE_SETTINGS_KEPT},
      {"an older version without the starter pack",
       "DELETE FROM keywords WHERE starter_pack_id <> 0; ALTER TABLE keywords DROP COLUMN starter_pack_id;", "", 10,
       false},
      {"a version that cannot tell them", "ALTER TABLE keywords DROP COLUMN safe_for_autoreplace;", "", 17, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    env.Renew();
    MakeChromium();
    const std::string webData = ChromiumProfile() + "/Web Data";
    if (!c.webData.empty()) MakeDatabase(webData, c.webData);
    if (!c.preferences.empty()) testenv::WriteFile(ChromiumProfile() + "/Preferences", c.preferences);
    ASSERT_TRUE(FileContains(webData, site));
    EXPECT_EQ(CleanChromium(FOURTH_SCAN_BROWSING_HISTORY), c.result);
    EXPECT_EQ(CountRows(webData, "keywords"), c.left);
    EXPECT_EQ(FileContains(webData, site), c.siteStays);
    for (const char* shipped : {"duckduckgo.com", "search.brave.com"}) EXPECT_TRUE(FileContains(webData, shipped));
  }
}

// The service workers go with the HTML5 storage: the sites' registrations
// and the scripts they cached, the whole folder, with the notifications
// they showed (each one's title, body and site), as the browser's own clear
// of the sites' data unregisters them. Where an extension's service worker
// is registered beside them (or the preferences that would say so cannot
// be read), the folder keeps the registrations and the scripts, the
// notifications stay with them, and only what the sites stored through the
// Cache API goes. The sites' origin-private files go in every case.
TEST_F(ChromiumTest, ServiceWorkersWithTheirNotificationsGoWithTheHtml5Storage) {
  const std::string extension =
      "{\"extensions\": {\"settings\": {\"pchaldfngdoeghglkdgdalldpeghcjkn\": {\"manifest\": {\"name\": \"x\"},"
      " \"service_worker_registration_info\": {\"version\": \"1.0\"}}}}}";
  const struct {
    const char* what;
    const char* file;  // preferences file written
    std::string text;
    bool whole;
  } cases[] = {
      {"sites' alone", "", "", true},
      {"an extension's beside them", "Preferences", extension, false},
      {"an extension's, in the protected preferences", "Secure Preferences", extension, false},
      {"preferences that cannot be read", "Preferences", "{\"extensions\": ", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    env.Renew();
    MakeChromium();
    if (*c.file) testenv::WriteFile(ChromiumProfile() + "/" + c.file, c.text);
    const std::string workers = ChromiumProfile() + "/Service Worker";
    const std::string notifications = ChromiumProfile() + "/Platform Notifications";
    const std::string files = ChromiumProfile() + "/File System";
    const Listing kept = Snapshot(workers + "/Database");
    const Listing keptScripts = Snapshot(workers + "/ScriptCache");
    const Listing keptNotifications = Snapshot(notifications);
    ASSERT_FALSE(kept.empty());
    // As Chromium wrote them: the file's content, the site in the list of
    // origins; the notification's title and body.
    ASSERT_TRUE(FileContains(files + "/000/t/00/00000001", "opfs-secret-content"));
    ASSERT_TRUE(FileContains(files + "/Origins/000003.log", "http_opfs-secret.localhost"));
    ASSERT_TRUE(FileContains(notifications + "/000003.log", "notify-body-secret"));
    const std::vector<Found> items = ScanChromium();
    const Found* storage = KindItem(items, FOURTH_SCAN_HTML5_STORAGE);
    ASSERT_NE(storage, nullptr);
    // The registrations' three files, the scripts' three and the
    // notifications' three are counted where they go.
    const int all = static_cast<int>(StorageFiles(ChromiumProfile(), ChromiumCaches()).size());
    EXPECT_EQ(storage->data.nCount, c.whole ? all : all - 9);
    EXPECT_EQ(CleanChromium(FOURTH_SCAN_HTML5_STORAGE), 0);
    EXPECT_FALSE(testenv::Exists(workers + "/CacheStorage"));
    EXPECT_FALSE(testenv::Exists(files));
    const Listing home = Snapshot(env.home());
    for (const char* text : {"opfs-secret-content", "http_opfs-secret.localhost"})
      EXPECT_TRUE(Holding(home, text).empty()) << text;
    if (c.whole) {
      EXPECT_FALSE(testenv::Exists(workers));
      EXPECT_FALSE(testenv::Exists(notifications));
      for (const char* text : {"notify-title-secret", "notify-body-secret", "http_notify-secret.localhost"})
        EXPECT_TRUE(Holding(home, text).empty()) << text;
    } else {
      EXPECT_TRUE(Changed(kept, Snapshot(workers + "/Database")).empty());
      EXPECT_TRUE(Changed(keptScripts, Snapshot(workers + "/ScriptCache")).empty());
      EXPECT_TRUE(Changed(keptNotifications, Snapshot(notifications)).empty());
    }
  }
}

// The members of a JSON text as the reader walks them: the keys, the kind
// and the value, one line each.
std::vector<std::string> JsonMembers(const std::string& text) {
  std::vector<std::string> members;
  const bool read = platform::json::WalkMembers(
      text, [&members](const std::vector<std::string>& keys, platform::json::Kind kind, const std::string& value) {
        std::string line;
        for (const std::string& key : keys) line += key + "\x1f";
        members.push_back(line + std::to_string(static_cast<int>(kind)) + "=" + value);
      });
  EXPECT_TRUE(read);
  return members;
}

// The text without every member of that key whose value is an object
// (found by its quoted key; the fixture's entries hold no brace in a
// string), with the comma before it, or after it where it comes first.
std::string WithoutObjectMembers(std::string text, const std::string& key) {
  const std::string quoted = "\"" + key + "\":{";
  for (size_t at = text.find(quoted); at != std::string::npos; at = text.find(quoted)) {
    size_t end = at + quoted.size();
    for (int depth = 1; depth > 0; ++end) depth += text[end] == '{' ? 1 : text[end] == '}' ? -1 : 0;
    if (at > 0 && text[at - 1] == ',') {
      text.erase(at - 1, end - at + 1);
    } else {
      text.erase(at, end - at + (end < text.size() && text[end] == ',' ? 1 : 0));
    }
  }
  return text;
}

// Erasing the browsing history takes the scores Chromium keeps in
// Preferences of every http and https site visited (site_engagement,
// media_engagement, notification_interactions), and nothing else: every
// other byte of the file stays as it was (the MACs of its tracked settings
// with it), its mode too, and Secure Preferences is untouched. Where the
// machine has Debian's Chromium, one start of it on the erased profile
// resets no setting: its home page and default search engine stay, and it
// records no reset.
TEST_F(ChromiumTest, TheSitesScoresLeavePreferencesWithTheHistoryAndNothingElseDoes) {
  MakeChromium();
  const std::string preferences = ChromiumProfile() + "/Preferences";
  const std::string secure = ChromiumProfile() + "/Secure Preferences";
  ASSERT_EQ(::chmod(preferences.c_str(), 0640), 0);
  const std::string before = testenv::ReadFile(preferences);
  const std::string secureBefore = testenv::ReadFile(secure);
  std::vector<std::string> sites;  // the entries' keys, as the file writes them
  for (const std::string& member : JsonMembers(before)) {
    for (const char* map : {"site_engagement", "media_engagement", "notification_interactions"}) {
      const std::string prefix = std::string("profile\x1f" "content_settings\x1f" "exceptions\x1f") + map + "\x1f";
      if (member.rfind(prefix, 0) != 0) continue;
      const std::string site = member.substr(prefix.size(), member.find('\x1f', prefix.size()) - prefix.size());
      if (site.rfind("http", 0) == 0 && std::find(sites.begin(), sites.end(), site) == sites.end()) sites.push_back(site);
    }
  }
  ASSERT_EQ(sites.size(), 4u) << "the fixture's Preferences score four sites";
  for (const char* host : kChromiumEngagedHosts) ASSERT_NE(before.find(host), std::string::npos) << host;

  EXPECT_EQ(CleanChromium(FOURTH_SCAN_BROWSING_HISTORY), 0);
  const std::string after = testenv::ReadFile(preferences);
  std::string expected = before;
  for (const std::string& site : sites) expected = WithoutObjectMembers(expected, site);
  EXPECT_EQ(after, expected) << "a byte outside the sites' entries changed";
  for (const char* host : kChromiumEngagedHosts) EXPECT_EQ(after.find(host), std::string::npos) << host;
  // The browser's own pages keep their scores.
  EXPECT_NE(after.find("\"chrome://settings/,*\":{"), std::string::npos);
  struct stat st;
  ASSERT_EQ(::stat(preferences.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(testenv::ReadFile(secure), secureBefore);
  for (const auto& entry : Snapshot(ChromiumProfile()))
    EXPECT_EQ(entry.first.find(".Preferences.ostrel-"), std::string::npos) << entry.first << " was left";
  // Nothing more to take: the file is not written again.
  ASSERT_EQ(::stat(preferences.c_str(), &st), 0);
  const ino_t inode = st.st_ino;
  EXPECT_EQ(CleanChromium(FOURTH_SCAN_BROWSING_HISTORY), 0);
  ASSERT_EQ(::stat(preferences.c_str(), &st), 0);
  EXPECT_EQ(st.st_ino, inode);

  if (!ChromiumInstalled()) GTEST_SKIP() << kNoChromium;
  StartChromiumOnce("<p>settings</p>");
  std::map<std::string, std::string> read;
  for (const std::string& member : JsonMembers(testenv::ReadFile(preferences))) {
    const size_t equals = member.find('=');
    read[member.substr(0, equals - 1)] = member.substr(equals + 1);
  }
  EXPECT_EQ(read.count("prefs\x1fpreference_reset_time\x1f"), 0u) << "Chromium reset settings";
  EXPECT_EQ(read["homepage\x1f"], "http://home-page-kept.localhost/start.html");
  EXPECT_EQ(read["default_search_provider_data\x1ftemplate_url_data\x1fshort_name\x1f"], "Qwant");
  EXPECT_EQ(read["default_search_provider\x1fguid\x1f"], "485bf7d3-0215-45af-87dc-538868000094");
  const std::string started = testenv::ReadFile(preferences);
  for (const char* host : kChromiumEngagedHosts) EXPECT_EQ(started.find(host), std::string::npos) << host;
}

// Where Preferences cannot be read or rewritten (a link or a file with
// other names in its place, text that is not JSON), the browsing history is still erased, and the result says the
// sites' scores stayed; the file is as it was.
TEST_F(ChromiumTest, PreferencesThatCannotBeRewrittenKeepTheScoresAndTheHistoryStillGoes) {
  const struct {
    const char* what;
    std::function<void(const std::string& preferences)> make;
  } cases[] = {
      {"a link in its place",
       [this](const std::string& preferences) {
         const std::string real = env.root() + "/elsewhere-preferences";
         ASSERT_EQ(::rename(preferences.c_str(), real.c_str()), 0);
         ASSERT_EQ(::symlink(real.c_str(), preferences.c_str()), 0);
       }},
      {"a file with another name",
       [this](const std::string& preferences) {
         ASSERT_EQ(::link(preferences.c_str(), (env.root() + "/second-name").c_str()), 0);
       }},
      {"not JSON",
       [](const std::string& preferences) {
         testenv::WriteFile(preferences, testenv::ReadFile(preferences) + "}");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    env.Renew();
    MakeChromium();
    const std::string preferences = ChromiumProfile() + "/Preferences";
    c.make(preferences);
    const std::string before = testenv::ReadFile(preferences);
    EXPECT_EQ(CleanChromium(FOURTH_SCAN_BROWSING_HISTORY), CLEAN_RESULT_DONE_SETTINGS_KEPT);
    EXPECT_EQ(CountRows(ChromiumProfile() + "/History", "urls"), 0);
    EXPECT_EQ(testenv::ReadFile(preferences), before);
  }
}

// A profile the browser's list forgot (removed from Local State's
// profile.info_cache, its folder left: a crash, a sync, a copied home) is
// read as any other, named by its folder, and each of its kinds is erased
// there alone.
TEST_F(ChromiumTest, AProfileTheListForgotIsReadAndErased) {
  MakeBothProfiles();
  const std::string forgotten = UserData() + "/Profile 2";
  MakeAnotherChromeProfile(forgotten, env.home() + "/.cache/chromium/Profile 2");
  // Its Preferences still names it; Local State no longer lists it.
  testenv::WriteFile(forgotten + "/Preferences", "{\"profile\": {\"name\": \"Forgotten\"}}");
  ASSERT_EQ(testenv::ReadFile(UserData() + "/Local State").find("Profile 2"), std::string::npos);
  const std::vector<Found> items = ScanChromium();
  EXPECT_EQ(Kinds(items, "chromium/Profile 2").size(), 6u);
  for (const Found& f : items) {
    if (f.second == SECOND_SCAN_NONE || f.data.strId != "chromium/Profile 2") continue;
    EXPECT_EQ(f.data.strName, "Profile 2");
    EXPECT_EQ(f.data.strPath, forgotten);
  }
  const Listing others = Snapshot(ChromiumProfile());
  for (ENFourthLevelScanType kind : kChromeKinds)
    EXPECT_EQ(CleanChromium(kind, "chromium/Profile 2"), 0) << kind;
  EXPECT_EQ(CountRows(forgotten + "/History", "urls"), 0);
  EXPECT_EQ(CountRows(forgotten + "/Network/Cookies", "cookies"), 0);
  EXPECT_FALSE(testenv::Exists(forgotten + "/Sessions"));
  EXPECT_FALSE(testenv::Exists(forgotten + "/Local Storage"));
  EXPECT_TRUE(Changed(others, Snapshot(ChromiumProfile())).empty()) << "the default profile changed";
  EXPECT_TRUE(Kinds(ScanChromium(), "chromium/Profile 2").empty());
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
