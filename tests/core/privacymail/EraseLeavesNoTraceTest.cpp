// What the erase of a database kind leaves in the files, for every database
// the privacy scanners erase (Chrome's History and the databases that copy
// it, Cookies and Web Data,
// Safari's History.db, Messages' chat.db), each in its program's schema:
// - nothing of the erased kind stays readable in the file, its log or its
//   journal: neither the rows erased now nor those the program itself had
//   deleted before (their text lies on free pages), and the other tables
//   keep their rows;
// - an erase whose rebuild cannot finish (another program reads the log)
//   says so, and a later erase finishes it;
// - a database another program holds locked, or a damaged one, is reported
//   by the scan as its kind, empty and marked unreadable, and its erase
//   fails.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <TestEnv.h>

#include "../privacy/PrivacyTestSupport.h"
#include "Privacy2Fixture.h"
#include "privacy/GoogleManager.h"
#include "privacy/ImessageManager.h"
#include "privacy/SafariManager.h"

using namespace privacytest;
using privacy2::MessagesStore;

namespace {

void NoOp(sqlite3_context* context, int, sqlite3_value**) { sqlite3_result_null(context); }

// Runs sql as the database's own program does: its own connection, in the
// journal mode it chooses (persist for the rollback databases: the journal
// file stays with the old pages of its last write), without secure_delete,
// and with the functions Messages registers for its triggers.
void AsItsProgram(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK) << path;
  for (const char* name : {"before_delete_attachment_path", "delete_attachment_path", "after_delete_message_plugin"})
    sqlite3_create_function_v2(db, name, -1, SQLITE_UTF8, nullptr, &NoOp, nullptr, nullptr, nullptr);
  // A log database stays one (the pragma would turn its log off).
  const bool wal = testenv::ReadFile(path).substr(18, 1) == "\2";
  char* message = nullptr;
  const std::string all =
      std::string("PRAGMA secure_delete=OFF;") + (wal ? "" : "PRAGMA journal_mode=PERSIST;") + sql;
  const int rc = sqlite3_exec(db, all.c_str(), nullptr, nullptr, &message);
  const std::string error = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << path << ": " << error;
}

// 300 rows the program wrote and later deleted itself (expired history,
// cookies, form values, messages): "<insert head> SELECT <values> FROM n".
std::string WrittenThenDeleted(const std::string& insertHead, const std::string& values,
                               const std::string& deleteSql) {
  return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) " + insertHead + " SELECT " +
         values + " FROM n;" + deleteSql;
}

bool AnyFileHolds(const std::string& db, const std::string& text) {
  for (const char* side : {"", "-wal", "-journal"})
    if (testenv::Exists(db + side) && FileContains(db + side, text)) return true;
  return false;
}

class EraseTraceTest : public ::testing::Test {
 protected:
  std::string Chrome(const char* name) const {
    return env.home() + "/Library/Application Support/Google/Chrome/Default/" + name;
  }
  std::string SafariHistory() const { return env.home() + "/Library/Safari/History.db"; }

  int CleanChrome(ENFourthLevelScanType kind) {
    CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, kind);
    item.data.strId = "google-chrome-macos/Default";  // the profile Chrome() names
    return CGoogleManager().Clean(*item.get(), CleanOptions::AsUser()).Code();
  }
  int CleanSafariHistory() {
    CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SAFARI, FOURTH_SCAN_BROWSING_HISTORY);
    return CSafariManager(env.home()).Clean(*item.get(), CleanOptions::AsUser()).Code();
  }
  int CleanMessages() {
    CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_CHAT_DATA, THIRD_SCAN_IMESSAGE, FOURTH_SCAN_NONE);
    return ImessageManager(env.home()).Clean(*item.get(), CleanOptions::AsUser()).Code();
  }

  // Messages' store: an iMessage conversation (erased) and an SMS one
  // (kept), each with a message; 300 messages Messages deleted itself.
  std::string MakeMessages() {
    MessagesStore store(env.home());
    store.AddChat(1, "iMessage");
    store.AddChat(4, "SMS");
    store.AddMessage(1);  // msg-1
    store.AddMessage(4);  // msg-2
    AsItsProgram(store.path(), WrittenThenDeleted("INSERT INTO message (guid, text, handle_id)",
                                                  "'old-' || i, 'expired-message-secret-' || i, 1",
                                                  "DELETE FROM message WHERE guid LIKE 'old-%';"));
    return store.path();
  }

  struct Database {
    const char* what;
    std::function<std::string()> make;    // makes it, returns its path
    std::function<int()> erase;           // the scanner's clean of its kind
    std::vector<std::string> erased;      // texts of the erased kind
    const char* keptTable;                // a table the erase leaves
    long long keptRows;
    const char* keptText;                 // a text of the kept data
  };
  // One of the databases that copy Chrome's browsing history, in its
  // schema, with rows Chrome deleted itself (expired); erased with the
  // browsing history. Its table of the version key stays.
  Database ChromeHistoryCopy(const char* file, const char* schema, std::string expired,
                             std::vector<std::string> erased, const char* keptTable, long long keptRows) {
    const std::string path = Chrome(file);
    return {file,
            [path, schema, expired] {
              MakeDatabase(path, schema);
              AsItsProgram(path, expired);
              return path;
            },
            [this] { return CleanChrome(FOURTH_SCAN_BROWSING_HISTORY); },
            std::move(erased),
            keptTable,
            keptRows,
            "version"};
  }
  std::vector<Database> Databases() {
    return {
        {"Chrome History",
         [this] {
           MakeDatabase(Chrome("History"), kChromeHistory);
           AsItsProgram(Chrome("History"),
                        WrittenThenDeleted("INSERT INTO urls (url, title, last_visit_time)",
                                           "'https://expired-url-secret.example/' || i, 'Expired title', i",
                                           "DELETE FROM urls WHERE url LIKE 'https://expired-url-secret%';"));
           return Chrome("History");
         },
         [this] { return CleanChrome(FOURTH_SCAN_BROWSING_HISTORY); },
         {"chrome-visited-one.example", "chrome-search-secret", "cluster-keyword-secret", "expired-url-secret"},
         "downloads", 2, "download-chain-secret"},
        // The databases that copy Chrome's browsing history go with it.
        ChromeHistoryCopy("Top Sites", kChromeTopSites,
                          WrittenThenDeleted("INSERT INTO top_sites", "'https://expired-top-secret.example/' || i, i, 't'",
                                             "DELETE FROM top_sites WHERE url LIKE '%expired-top-secret%';"),
                          {"top-site-title-secret", "chrome-visited-one.example", "expired-top-secret"}, "meta", 3),
        ChromeHistoryCopy("Shortcuts", kChromeShortcuts,
                          WrittenThenDeleted("INSERT INTO omni_box_shortcuts (id, text, url)",
                                             "'old-' || i, 'expired-typed-secret', 'https://x.example/'",
                                             "DELETE FROM omni_box_shortcuts WHERE id LIKE 'old-%';"),
                          {"shortcut-typed-secret", "chrome-visited-one.example", "expired-typed-secret"}, "meta", 3),
        ChromeHistoryCopy("Network Action Predictor", kChromeNetworkActionPredictor,
                          WrittenThenDeleted("INSERT INTO network_action_predictor",
                                             "'old-' || i, 'expired-predictor-secret', 'https://x.example/', 1, 0",
                                             "DELETE FROM network_action_predictor WHERE id LIKE 'old-%';"),
                          {"predictor-typed-secret", "predictor-host-secret", "expired-predictor-secret"},
                          "resource_prefetch_predictor_metadata", 1),
        ChromeHistoryCopy("Favicons", kChromeFavicons,
                          WrittenThenDeleted("INSERT INTO icon_mapping (page_url, icon_id)",
                                             "'https://expired-icon-page-secret.example/' || i, 1",
                                             "DELETE FROM icon_mapping WHERE page_url LIKE '%expired-icon-page%';"),
                          {"favicon-host-secret", "favicon-bitmap-secret", "chrome-visited-one.example",
                           "expired-icon-page-secret"},
                          "meta", 3),
        {"Chrome Cookies",
         [this] {
           MakeDatabase(Chrome("Cookies"), kChromeCookies);
           AsItsProgram(Chrome("Cookies"),
                        WrittenThenDeleted("INSERT INTO cookies",
                                           "0, 'old' || i || '.example', '', 'n', 'expired-cookie-secret', x'', '/',"
                                           " 0, 0, 0, 0, 0, 0, 1, -1, 2, 443, 0, 0, 0",
                                           "DELETE FROM cookies WHERE value = 'expired-cookie-secret';"));
           return Chrome("Cookies");
         },
         [this] { return CleanChrome(FOURTH_SCAN_COOKIES); },
         {"cookie-secret-value", "expired-cookie-secret"}, "meta", 3, "version"},
        {"Chrome Web Data (autofill)",
         [this] {
           MakeDatabase(Chrome("Web Data"), kChromeWebData);
           AsItsProgram(Chrome("Web Data"),
                        WrittenThenDeleted("INSERT INTO autofill (name, value, value_lower)",
                                           "'old', 'expired-autofill-secret-' || i, 'x'",
                                           "DELETE FROM autofill WHERE name = 'old';"));
           return Chrome("Web Data");
         },
         [this] { return CleanChrome(FOURTH_SCAN_AUTOFILL_VALUES); },
         {"autofill-secret@example.com", "expired-autofill-secret"}, "keywords", 1, "search.example"},
        {"Safari History.db",
         [this] {
           MakeDatabase(SafariHistory(), std::string(kSafariHistorySchema) + kSafariHistoryRows, true);
           AsItsProgram(SafariHistory(),
                        WrittenThenDeleted("INSERT INTO history_items (url, visit_count, daily_visit_counts,"
                                           " should_recompute_derived_visit_counts, visit_count_score)",
                                           "'https://expired-safari-secret.example/' || i, 1, x'01', 0, 1",
                                           "DELETE FROM history_items WHERE url LIKE '%expired-safari-secret%';"));
           return SafariHistory();
         },
         [this] { return CleanSafariHistory(); },
         {"visited-alpha.example", "Alpha private title", "Alpha private topic", "expired-safari-secret"},
         "metadata", 1, "version"},
        {"Messages chat.db", [this] { return MakeMessages(); }, [this] { return CleanMessages(); },
         {MessagesStore::TextOf("msg-1"), "expired-message-secret"}, "message", 1,
         "private words of msg-2"},
    };
  }

  testenv::FixtureEnv env;
};

TEST_F(EraseTraceTest, NothingOfTheErasedKindStaysInAnyFileAndOtherDataStays) {
  for (const Database& d : Databases()) {
    SCOPED_TRACE(d.what);
    env.Renew();
    const std::string db = d.make();
    // The program's earlier deletions lie readable on free pages.
    bool freePagesHoldText = false;
    for (const std::string& text : d.erased) freePagesHoldText = freePagesHoldText || AnyFileHolds(db, text);
    ASSERT_TRUE(freePagesHoldText);
    // Another program keeps the database open (not reading): its log and
    // journal stay beside the file after the erase's connection closes.
    OtherProcessConnection other(db, OtherProcessConnection::Hold::kNone);
    ASSERT_TRUE(other.Ready());

    EXPECT_EQ(d.erase(), 0);
    for (const std::string& text : d.erased)
      for (const char* side : {"", "-wal", "-journal"})
        if (testenv::Exists(db + side)) {
          EXPECT_FALSE(FileContains(db + side, text)) << "\"" << text << "\" readable in " << db << side;
        }
    EXPECT_EQ(CountRows(db, d.keptTable), d.keptRows);
    EXPECT_TRUE(AnyFileHolds(db, d.keptText));
    // The file stays in its program's journal mode.
    const bool wal = std::string(d.what).find("Safari") != std::string::npos ||
                     std::string(d.what).find("Messages") != std::string::npos;
    const std::string header = testenv::ReadFile(db).substr(18, 2);
    EXPECT_EQ(header, wal ? std::string("\2\2") : std::string("\1\1"));
  }
}

// Another program reads the log throughout the erase: the rows go, but the
// old pages stay in the log and the file until it stops, so the erase fails;
// the next erase, after the read, finishes what the first one left.
TEST_F(EraseTraceTest, AnEraseCutShortByAReaderFailsAndTheNextOneFinishesIt) {
  ShortBusyWait shortWait;
  for (const Database& d : Databases()) {
    const std::string what = d.what;
    if (what.find("Safari") == std::string::npos && what.find("Messages") == std::string::npos) continue;
    SCOPED_TRACE(what);
    env.Renew();
    const std::string db = d.make();
    {
      OtherProcessConnection reader(db, OtherProcessConnection::Hold::kRead);
      ASSERT_TRUE(reader.Ready());
      EXPECT_EQ(d.erase(), CLEAN_RESULT_NOT_FINISHED);
    }
    EXPECT_EQ(d.erase(), 0);
    for (const std::string& text : d.erased) EXPECT_FALSE(AnyFileHolds(db, text)) << text;
    EXPECT_EQ(CountRows(db, d.keptTable), d.keptRows);
  }
}

// The history databases of both browsers, held locked by their program or
// cut to half their size: the scan lists the history, empty and marked
// unreadable, and an erase fails.
TEST_F(EraseTraceTest, ALockedOrDamagedHistoryIsListedAsUnreadable) {
  ShortBusyWait shortWait;
  enum class Harm { kLocked, kTruncated };
  struct Case {
    const char* what;
    bool safari;
    Harm harm;
  } cases[] = {
      {"Chrome, locked", false, Harm::kLocked},
      {"Chrome, truncated", false, Harm::kTruncated},
      {"Safari, locked", true, Harm::kLocked},
      {"Safari, truncated", true, Harm::kTruncated},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    env.Renew();
    const std::string db = c.safari ? SafariHistory() : Chrome("History");
    const std::unique_ptr<OtherProcessConnection> holder = MakeUnreadableHistory(db, c.safari, c.harm == Harm::kLocked);

    RecordingCallback callback;
    std::vector<Found> items;
    if (c.safari) {
      CSafariManager safari(env.home());
      items = RunScan(safari, callback);
    } else {
      CGoogleManager chrome;
      items = RunScan(chrome, callback);
    }
    std::vector<int> unreadable;
    for (const Found& f : items)
      if (f.data.nFlag & kPrivacyFlagUnreadable) {
        unreadable.push_back(f.fourth);
        EXPECT_EQ(f.data.nCount, 0);
      }
    const std::vector<int> expected =
        c.safari ? std::vector<int>{FOURTH_SCAN_BROWSING_HISTORY}
                 : std::vector<int>{FOURTH_SCAN_BROWSING_HISTORY, FOURTH_SCAN_DOWNLOAD_HISTORY};
    EXPECT_EQ(unreadable, expected);
    // Neither browser runs: not finished, for the row's mark to explain.
    EXPECT_EQ(c.safari ? CleanSafariHistory() : CleanChrome(FOURTH_SCAN_BROWSING_HISTORY), CLEAN_RESULT_NOT_FINISHED);
  }
}

// Messages' store locked by another program or cut in half: its kind is
// listed with nothing counted and the mark, and its erase fails (and erases
// nothing) while the file stays so.
TEST_F(EraseTraceTest, ALockedOrDamagedMessagesStoreIsListedAsUnreadable) {
  ShortBusyWait shortWait;
  for (const bool locked : {true, false}) {
    SCOPED_TRACE(locked ? "locked" : "truncated");
    env.Renew();
    std::string path;
    {
      MessagesStore store(env.home());
      store.AddChat(1, "iMessage");
      store.AddMessage(1);
      path = store.path();
    }
    std::unique_ptr<OtherProcessConnection> holder;
    if (locked) {
      holder = std::make_unique<OtherProcessConnection>(path, OtherProcessConnection::Hold::kExclusive);
      ASSERT_TRUE(holder->Ready());
    } else {
      struct stat st;
      ASSERT_EQ(::stat(path.c_str(), &st), 0);
      ASSERT_EQ(::truncate(path.c_str(), st.st_size / 2), 0);
    }
    RecordingCallback callback;
    ImessageManager messages(env.home());
    const std::vector<Found> items = RunScan(messages, callback);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].data.nFlag & kPrivacyFlagUnreadable, kPrivacyFlagUnreadable);
    EXPECT_EQ(items[0].data.nCount, 0);
    EXPECT_EQ(CleanMessages(), CLEAN_RESULT_NOT_FINISHED);
  }
  // Readable again: the count, without the mark.
  env.Renew();
  MessagesStore store(env.home());
  store.AddChat(1, "iMessage");
  RecordingCallback callback;
  ImessageManager messages(env.home());
  const std::vector<Found> items = RunScan(messages, callback);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].data.nFlag, 0);
  EXPECT_EQ(items[0].data.nCount, 1);
}

// A history that is merely empty is no unreadable one: Chrome lists nothing,
// Safari an unmarked count of 0.
TEST_F(EraseTraceTest, AnEmptyHistoryIsNotMarked) {
  MakeDatabase(Chrome("History"), kChromeHistory);
  MakeDatabase(Chrome("History"), "DELETE FROM urls; DELETE FROM downloads;");
  MakeDatabase(SafariHistory(), std::string(kSafariHistorySchema), true);
  RecordingCallback chromeCalls;
  CGoogleManager chrome;
  for (const Found& f : RunScan(chrome, chromeCalls)) {
    EXPECT_NE(f.fourth, FOURTH_SCAN_BROWSING_HISTORY);
    EXPECT_EQ(f.data.nFlag, 0);
  }
  RecordingCallback safariCalls;
  CSafariManager safari(env.home());
  for (const Found& f : RunScan(safari, safariCalls)) EXPECT_EQ(f.data.nFlag, 0) << f.fourth;
}

}  // namespace
