/*
 * Builds on-disk fixtures for privacy tests: SQLite databases made from SQL scripts, browser
 * profile folders put together from the inline schemas below and from Chromium fixture files, and
 * helpers that inspect the result. MakeChromeProfile is the main entry point; it creates each
 * database, then leaves a persisted journal of one last write, then adds sessions, LevelDB
 * storage, caches and the user-data-level copies. Snapshot and Changed compare a folder tree
 * before and after a run, while FileContains, CountRows and CountRowsInCopy look for marker text
 * and row counts. OtherProcessConnection and LeaveHotJournal use fork so that a second process
 * holds a lock on a database or dies partway through a write.
 */
#include "FixtureDatabases.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <filesystem>
#include <stdexcept>

#include <TestEnv.h>

namespace fs = std::filesystem;

namespace privacytest {

void MakeDatabase(const std::string& path, const std::string& script, bool wal) {
  testenv::MakeDirs(fs::path(path).parent_path().string());
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // sqlite3_open_v2 can return a handle even when it fails, so the handle is closed before
    // throwing. Closing a null handle does nothing.
    sqlite3_close(db);
    throw std::runtime_error("cannot create " + path);
  }
  const std::string all = (wal ? "PRAGMA journal_mode=WAL;" : "") + script;
  char* message = nullptr;
  const int rc = sqlite3_exec(db, all.c_str(), nullptr, nullptr, &message);
  // The message is copied into a std::string before sqlite3_free releases it. The connection is
  // closed before the throw so no handle outlives a failed script.
  const std::string error = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  if (rc != SQLITE_OK) throw std::runtime_error("fixture script on " + path + ": " + error);
}

// Returns count(*) of the table, or -1 when the file cannot be opened read-only, the table does
// not exist, or the file cannot be read as a database (for example after MakeUnreadableHistory
// truncates it).
long long CountRows(const std::string& path, const std::string& table) {
  sqlite3* db = nullptr;
  long long rows = -1;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    // The name is wrapped in double quotes as an identifier, so table "urls" gives: select
    // count(*) from "urls".
    const std::string sql = "select count(*) from \"" + table + "\"";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
      rows = sqlite3_column_int64(stmt, 0);
    // Finalizing a null statement is a no-op, so this also runs when prepare failed.
    sqlite3_finalize(stmt);
  }
  // Runs even when the open failed, to release a handle SQLite may have allocated anyway.
  sqlite3_close(db);
  return rows;
}

// Counts in a copy made in a fresh temporary folder. SQLite's locks belong to the original file,
// so the copy carries none of the locks another process holds there, and the count cannot be
// blocked by them. Any copy failure yields -1.
long long CountRowsInCopy(const std::string& path, const std::string& table) {
  testenv::TempDir copy;
  const std::string copied = copy.path() + "/" + fs::path(path).filename().string();
  std::error_code ec;
  fs::copy_file(path, copied, ec);
  if (ec) return -1;
  // The -wal file is copied too, so rows committed only to the WAL are counted. The -shm file is
  // not copied. The error code from this second copy is checked on the next line.
  if (testenv::Exists(path + "-wal")) fs::copy_file(path + "-wal", copied + "-wal", ec);
  return ec ? -1 : CountRows(copied, table);
}

// Forks a child that opens dbPath read-write, runs writeFirst if it is non-empty, then runs the
// statements for mode. The child reports one byte on the ready pipe and then blocks on the hold
// pipe until the parent closes its end. The parent waits for that byte, and m_ready is true only
// when the child reported 1. If a pipe or the fork fails, the constructor returns early without
// setting m_ready here.
OtherProcessConnection::OtherProcessConnection(const std::string& dbPath, Hold mode, const std::string& writeFirst) {
  // kRead opens a deferred transaction, and its SELECT takes the read lock. kExclusive switches
  // the connection to exclusive locking mode and begins an exclusive transaction. kNone reads once
  // outside any transaction, so the child holds only an open connection.
  const char* begin = mode == Hold::kRead        ? "BEGIN; SELECT count(*) FROM sqlite_master;"
                      : mode == Hold::kExclusive ? "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                                                   " SELECT count(*) FROM sqlite_master;"
                                                 : "SELECT count(*) FROM sqlite_master;";
  // ready carries the child's status to the parent. hold stays open in the parent, and its closing
  // tells the child to finish.
  int ready[2];
  int hold[2];
  if (pipe(ready) != 0) return;
  if (pipe(hold) != 0) {
    close(ready[0]);
    close(ready[1]);
    return;
  }
  m_pid = fork();
  if (m_pid == 0) {
    // The child's copy of hold's write end must be closed. Otherwise that copy keeps the pipe open
    // and the child's read would never see end-of-file.
    close(ready[0]);
    close(hold[1]);
    sqlite3* db = nullptr;
    // ok stays 0 when the open, writeFirst or the begin statement fails. The byte is written
    // anyway, so the parent is never left waiting.
    char ok = 0;
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        (writeFirst.empty() || sqlite3_exec(db, writeFirst.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) &&
        sqlite3_exec(db, begin, nullptr, nullptr, nullptr) == SQLITE_OK)
      ok = 1;
    (void)!write(ready[1], &ok, 1);
    // read returns 0 once the parent closes its write end. The loop retries only when a signal
    // interrupted the read.
    char byte;
    while (read(hold[0], &byte, 1) < 0 && errno == EINTR) {
    }
    // COMMIT ends the transaction that kRead and kExclusive began; kNone began none. _exit then
    // skips the atexit handlers and stdio buffers the child inherited through fork.
    if (mode != Hold::kNone) sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    _exit(0);
  }
  // These ends are closed before the m_pid check, so a failed fork needs only the two remaining
  // ends closed below.
  close(ready[1]);
  close(hold[0]);
  if (m_pid < 0) {
    close(ready[0]);
    close(hold[1]);
    return;
  }
  // The write end stays open for as long as the child should keep its connection and lock. Release
  // or Kill closes it.
  m_hold = hold[1];
  char ok = 0;
  ssize_t n;
  // If the child exits without writing, n is 0, and that counts as not ready.
  do {
    n = read(ready[0], &ok, 1);
  } while (n < 0 && errno == EINTR);
  close(ready[0]);
  m_ready = n == 1 && ok == 1;
}

// Closing the pipe lets the child commit, close and exit. waitpid then reaps it, so the lock is
// gone and no zombie remains when Release returns. A second call finds both fields at -1 and does
// nothing.
void OtherProcessConnection::Release() {
  if (m_hold >= 0) close(m_hold);
  m_hold = -1;
  if (m_pid > 0) {
    while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  m_pid = -1;
}

// SIGKILL stops the child before it can commit or close, leaving the database as a crashed holder
// would. The child is killed and reaped before the pipe is closed; closing first would let the
// child see end-of-file and commit before the signal arrived.
void OtherProcessConnection::Kill() {
  if (m_pid > 0) {
    kill(m_pid, SIGKILL);
    while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  m_pid = -1;
  if (m_hold >= 0) close(m_hold);
  m_hold = -1;
}

// Forks a child that begins an immediate transaction, runs sql and then kills itself, so neither a
// commit nor a rollback ever happens. The database must use a rollback journal rather than WAL,
// because success is judged by a non-empty "-journal" file. sql must change more pages than the
// two-page cache holds, so that changed pages spill to the file and the journal keeps the old
// ones.
void LeaveHotJournal(const std::string& dbPath, const std::string& sql) {
  const pid_t pid = fork();
  if (pid == 0) {
    sqlite3* db = nullptr;
    // A cache of a few pages: the changed pages reach the file before the
    // commit, as in a large transaction, and the journal holds the old ones.
    const std::string all = "PRAGMA cache_size=2; BEGIN IMMEDIATE; " + sql;
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, all.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
      _exit(1);
    raise(SIGKILL);  // no commit, no rollback, no close
    // Reached only if raise returns without the kill taking effect.
    _exit(2);
  }
  // The child never gets here, because both of its paths end in _exit or the kill.
  if (pid < 0) throw std::runtime_error("cannot fork to write " + dbPath);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child that exited with status 1 (the open or the script failed), or with 2, is not signaled
  // and throws here.
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
    throw std::runtime_error("the writer of " + dbPath + " did not get as far as its kill");
  struct stat st;
  // A missing or empty journal means the write left nothing for SQLite to roll back, so the
  // fixture would not be what the caller asked for.
  if (::stat((dbPath + "-journal").c_str(), &st) != 0 || st.st_size == 0)
    throw std::runtime_error("no journal left beside " + dbPath);
}

// Removes the database and its side files first, so that no leftover WAL or journal from an
// earlier fixture can be applied to the new file. It builds the Safari schema and rows in WAL
// mode, or the Chrome history. With locked, another process holds an exclusive lock, and the
// holder is returned so the lock lasts until the caller releases or kills it. Otherwise the file
// is truncated and null is returned.
std::unique_ptr<OtherProcessConnection> MakeUnreadableHistory(const std::string& path, bool safari, bool locked) {
  for (const char* side : {"", "-wal", "-shm", "-journal"}) ::unlink((path + side).c_str());
  if (safari)
    MakeDatabase(path, std::string(kSafariHistorySchema) + kSafariHistoryRows, true);
  else
    MakeDatabase(path, kChromeHistory);
  if (locked) {
    auto holder = std::make_unique<OtherProcessConnection>(path, OtherProcessConnection::Hold::kExclusive);
    if (!holder->Ready()) throw std::runtime_error("cannot lock " + path);
    return holder;
  }
  struct stat st;
  // Keeps the first half of the bytes. For example, 81920 bytes become 40960, and the pages past
  // that point are gone.
  if (::stat(path.c_str(), &st) != 0 || ::truncate(path.c_str(), st.st_size / 2) != 0)
    throw std::runtime_error("cannot truncate " + path);
  return nullptr;
}

// Maps each path under root, relative to root, to a string of its permission bits in decimal, its
// owner's uid, its kind and its content. For example, a mode 0644 file owned by uid 0 that holds
// "ab" becomes "420:0:file:ab". A root that does not exist gives an empty listing. symlink_status
// lets a root that is a dangling link still count as present. Iteration stops at the first error.
Listing Snapshot(const std::string& root) {
  Listing listing;
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(root, ec))) return listing;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const std::string path = it->path().string();
    const std::string relative = fs::relative(it->path(), root).string();
    struct stat st;
    // lstat reports on the link itself rather than its target, so links are recorded as links.
    if (lstat(path.c_str(), &st) != 0) continue;
    std::string entry = std::to_string(st.st_mode & 07777) + ":" + std::to_string(st.st_uid) + ":";
    if (S_ISLNK(st.st_mode))
      entry += "link:" + fs::read_symlink(it->path(), ec).string();
    else if (S_ISDIR(st.st_mode))
      entry += "dir";
    else
      entry += "file:" + testenv::ReadFile(path);
    // Directories record only their mode and owner. Adding or removing an entry inside one shows
    // up under the entry's own key.
    listing[relative] = entry;
  }
  return listing;
}

// Returns every key that was removed, added, or whose entry string differs. For example, before
// {a:x, b:y} and after {a:x, b:z, c:w} give {b, c}.
std::set<std::string> Changed(const Listing& before, const Listing& after) {
  std::set<std::string> changed;
  for (const auto& entry : before) {
    auto found = after.find(entry.first);
    if (found == after.end() || found->second != entry.second) changed.insert(entry.first);
  }
  for (const auto& entry : after)
    if (!before.count(entry.first)) changed.insert(entry.first);
  return changed;
}

// A plain byte search over the whole file, so a marker is found inside SQLite pages, journals or
// LevelDB logs alike.
bool FileContains(const std::string& path, const std::string& bytes) {
  return testenv::ReadFile(path).find(bytes) != std::string::npos;
}

// History.db as Safari keeps it on current macOS versions, with the topic
// tags, their foreign keys and the two triggers that keep the tag counts.
const char* const kSafariHistorySchema =
    "CREATE TABLE history_client_versions (client_version INTEGER PRIMARY KEY,last_seen REAL NOT NULL);"
    "CREATE TABLE history_event_listeners (listener_name TEXT PRIMARY KEY NOT NULL UNIQUE,last_seen REAL NOT NULL);"
    "CREATE TABLE history_events (id INTEGER PRIMARY KEY AUTOINCREMENT,event_type TEXT NOT NULL,"
    "event_time REAL NOT NULL,pending_listeners TEXT NOT NULL,value BLOB);"
    "CREATE TABLE history_items (id INTEGER PRIMARY KEY AUTOINCREMENT,url TEXT NOT NULL UNIQUE,"
    "domain_expansion TEXT NULL,visit_count INTEGER NOT NULL,daily_visit_counts BLOB NOT NULL,"
    "weekly_visit_counts BLOB NULL,autocomplete_triggers BLOB NULL,"
    "should_recompute_derived_visit_counts INTEGER NOT NULL,visit_count_score INTEGER NOT NULL,"
    "status_code INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE history_items_to_tags (history_item INTEGER NOT NULL,tag_id INTEGER NOT NULL,"
    "timestamp REAL NOT NULL,FOREIGN KEY(tag_id) REFERENCES history_tags(id) ON DELETE CASCADE,"
    "FOREIGN KEY(history_item) REFERENCES history_items(id) ON DELETE CASCADE,"
    "UNIQUE(history_item, tag_id) ON CONFLICT REPLACE);"
    "CREATE TABLE history_tags (id INTEGER PRIMARY KEY,type INTEGER NOT NULL,level INTEGER NOT NULL,"
    "identifier TEXT NOT NULL,title TEXT NOT NULL,modification_timestamp REAL NOT NULL,"
    "item_count INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE history_tombstones (id INTEGER PRIMARY KEY AUTOINCREMENT,start_time REAL NOT NULL,"
    "end_time REAL NOT NULL,url TEXT,generation INTEGER NOT NULL DEFAULT 0, udid TEXT,"
    " attributes INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE history_visits (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    "history_item INTEGER NOT NULL REFERENCES history_items(id) ON DELETE CASCADE,visit_time REAL NOT NULL,"
    "title TEXT NULL,load_successful BOOLEAN NOT NULL DEFAULT 1,http_non_get BOOLEAN NOT NULL DEFAULT 0,"
    "synthesized BOOLEAN NOT NULL DEFAULT 0,"
    "redirect_source INTEGER NULL UNIQUE REFERENCES history_visits(id) ON DELETE CASCADE,"
    "redirect_destination INTEGER NULL UNIQUE REFERENCES history_visits(id) ON DELETE CASCADE,"
    "origin INTEGER NOT NULL DEFAULT 0,generation INTEGER NOT NULL DEFAULT 0,"
    "attributes INTEGER NOT NULL DEFAULT 0,score INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE metadata (key TEXT NOT NULL UNIQUE, value);"
    "CREATE INDEX history_items__domain_expansion ON history_items (domain_expansion);"
    "CREATE INDEX history_tombstones__end_time ON history_tombstones (end_time);"
    "CREATE INDEX history_tombstones__generation ON history_tombstones (generation);"
    "CREATE INDEX history_visits__last_visit ON history_visits (history_item, visit_time DESC, synthesized ASC);"
    "CREATE INDEX history_visits__origin ON history_visits (origin, generation);"
    "CREATE TRIGGER decrement_count_on_delete BEFORE DELETE ON history_items_to_tags BEGIN"
    "  UPDATE history_tags SET item_count = item_count - 1 WHERE id = OLD.tag_id;END;"
    "CREATE TRIGGER increment_count_on_insert AFTER INSERT ON history_items_to_tags BEGIN"
    "  UPDATE history_tags SET item_count = item_count + 1 WHERE id = NEW.tag_id;END;"
    "INSERT INTO metadata VALUES ('version', 20);";

// Rows for kSafariHistorySchema, which must run first, in the same script, because the tag count
// relies on its trigger. Item 1 gets two visits and item 2 gets one. Tag 1 is inserted with
// item_count 0, and the later insert into history_items_to_tags fires increment_count_on_insert,
// which raises the count to 1. The tag row has to exist before that insert for the trigger's
// UPDATE to find it.
const char* const kSafariHistoryRows =
    "INSERT INTO history_items (url, domain_expansion, visit_count, daily_visit_counts,"
    " should_recompute_derived_visit_counts, visit_count_score) VALUES"
    " ('https://visited-alpha.example/private/page', 'visited-alpha', 2, x'01', 0, 200),"
    " ('https://visited-beta.example/', 'visited-beta', 1, x'01', 0, 100);"
    "INSERT INTO history_visits (history_item, visit_time, title) VALUES"
    " (1, 600000000.5, 'Alpha private title'), (1, 600000100.5, 'Alpha private title'),"
    " (2, 600000200.5, 'Beta title');"
    "INSERT INTO history_tags VALUES (1, 1, 200, 'Q1001', 'Alpha private topic', 600000200.5, 0);"
    "INSERT INTO history_items_to_tags VALUES (1, 1, 600000200.5);";

// The CREATE statements of Chrome's databases below are those a Chromium
// 156 profile holds (its History schema version 70, Cookies 24, Top Sites 5,
// Shortcuts 2, Favicons 9), read with sqlite3 from a fresh profile.

// Chrome's History database as current Chrome versions lay it out: the
// addresses, the visits and everything Chrome derives from them (journeys
// included), the downloads with their address chains. Every table that
// holds an address or a search of the browsing history has a row naming
// "chrome-visited-one.example" or one of the "...-secret" searches.
const char* const kChromeHistory =
    "CREATE TABLE meta(key LONGVARCHAR NOT NULL UNIQUE PRIMARY KEY, value LONGVARCHAR);"
    "INSERT INTO meta VALUES ('mmap_status', '-1'), ('version', '70'), ('last_compatible_version', '16');"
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
    "CREATE TABLE history_sync_metadata (storage_key INTEGER PRIMARY KEY NOT NULL, value BLOB);"
    "CREATE TABLE journeys (journey_id TEXT PRIMARY KEY NOT NULL, title TEXT NOT NULL, emoji TEXT, overview TEXT,"
    " short_overview TEXT, creation_time_micros INTEGER NOT NULL);"
    "CREATE INDEX journeys_creation_time_idx ON journeys (creation_time_micros);"
    "CREATE TABLE journey_history_entries (journey_id TEXT NOT NULL, visit_timestamp_micros INTEGER NOT NULL,"
    " PRIMARY KEY (journey_id, visit_timestamp_micros)) WITHOUT ROWID;"
    "CREATE INDEX journey_history_entries_timestamp_idx ON journey_history_entries (visit_timestamp_micros);"
    "CREATE TABLE journey_continuation_queries (id INTEGER PRIMARY KEY, journey_id TEXT NOT NULL, title TEXT NOT NULL,"
    " prompt TEXT NOT NULL);"
    "CREATE INDEX journey_continuation_queries_journey_id_idx ON journey_continuation_queries (journey_id);"
    "CREATE TABLE journey_sync_metadata (storage_key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL);"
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
    "INSERT INTO journeys VALUES ('j1', 'journey-title-secret', NULL, 'journey-overview-secret', NULL, 1);"
    "INSERT INTO journey_history_entries VALUES ('j1', 13300000000000000);"
    "INSERT INTO journey_continuation_queries VALUES (1, 'j1', 'journey-query-secret', 'journey-query-secret');"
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

// The two autocomplete rows and the email row in autofill carry the markers, while the other
// autofill rows carry none. MakeChromeProfile drops this keywords table and loads Chromium's own
// from keywords.sql. The meta table here gets no version rows.
const char* const kChromeWebData =
    "CREATE TABLE meta(key LONGVARCHAR NOT NULL UNIQUE PRIMARY KEY, value LONGVARCHAR);"
    "CREATE TABLE autofill (name VARCHAR, value VARCHAR, value_lower VARCHAR, date_created INTEGER DEFAULT 0,"
    " date_last_used INTEGER DEFAULT 0, count INTEGER DEFAULT 1, PRIMARY KEY (name, value));"
    // Today's versions keep the form values with their fields' labels here,
    // beside the older table.
    "CREATE TABLE autocomplete (name VARCHAR, label VARCHAR, label_normalized VARCHAR, value VARCHAR,"
    " value_lower VARCHAR, date_created INTEGER DEFAULT 0, date_last_used INTEGER DEFAULT 0, count INTEGER DEFAULT 1,"
    " PRIMARY KEY (name, label, value));"
    "CREATE INDEX autocomplete_value_date_last_used ON autocomplete(value, date_last_used);"
    "CREATE TABLE keywords (id INTEGER PRIMARY KEY, short_name VARCHAR NOT NULL, keyword VARCHAR NOT NULL,"
    " url VARCHAR NOT NULL);"
    "INSERT INTO autocomplete (name, label, label_normalized, value, value_lower) VALUES"
    " ('login', 'User name', 'user name', 'autocomplete-secret-login', 'autocomplete-secret-login'),"
    " ('q', 'Search', 'search', 'autocomplete-secret-query', 'autocomplete-secret-query');"
    "INSERT INTO autofill (name, value, value_lower) VALUES"
    " ('email', 'autofill-secret@example.com', 'autofill-secret@example.com'), ('name', 'Ann', 'ann'),"
    " ('city', 'Oslo', 'oslo'), ('zip', '0150', '0150'), ('phone', '5550100', '5550100');"
    "INSERT INTO keywords VALUES (1, 'Search', 'search.example', 'https://search.example/?q={searchTerms}');";

// Only the first cookie carries a marker value. The two rows differ in host_key, so they do not
// collide on the unique index over its seven columns.
const char* const kChromeCookies =
    "CREATE TABLE meta(key LONGVARCHAR NOT NULL UNIQUE PRIMARY KEY, value LONGVARCHAR);"
    "INSERT INTO meta VALUES ('mmap_status', '-1'), ('version', '24'), ('last_compatible_version', '24');"
    "CREATE TABLE cookies(creation_utc INTEGER NOT NULL,host_key TEXT NOT NULL,top_frame_site_key TEXT NOT NULL,"
    "name TEXT NOT NULL,value TEXT NOT NULL,encrypted_value BLOB NOT NULL,path TEXT NOT NULL,"
    "expires_utc INTEGER NOT NULL,is_secure INTEGER NOT NULL,is_httponly INTEGER NOT NULL,"
    "last_access_utc INTEGER NOT NULL,has_expires INTEGER NOT NULL,is_persistent INTEGER NOT NULL,"
    "priority INTEGER NOT NULL,samesite INTEGER NOT NULL,source_scheme INTEGER NOT NULL,"
    "source_port INTEGER NOT NULL,last_update_utc INTEGER NOT NULL,source_type INTEGER NOT NULL,"
    "has_cross_site_ancestor INTEGER NOT NULL);"
    "CREATE UNIQUE INDEX cookies_unique_index ON cookies(host_key, top_frame_site_key, has_cross_site_ancestor,"
    " name, path, source_scheme, source_port);"
    "INSERT INTO cookies VALUES (1, '.example.com', '', 'sid', 'cookie-secret-value', x'', '/', 0, 1, 1, 1, 0, 0,"
    " 1, 0, 2, 443, 1, 0, 0),"
    " (2, 'news.example.org', '', 'lang', 'en', x'', '/', 0, 0, 0, 2, 0, 0, 1, -1, 2, 443, 2, 0, 0);";

// The first row repeats the marked history address and a marked title. MakeChromeProfile's last
// write raises url_rank on both rows.
const char* const kChromeTopSites =
    "CREATE TABLE meta(key LONGVARCHAR NOT NULL UNIQUE PRIMARY KEY, value LONGVARCHAR);"
    "INSERT INTO meta VALUES ('mmap_status', '-1'), ('version', '5'), ('last_compatible_version', '5');"
    "CREATE TABLE top_sites(url TEXT NOT NULL PRIMARY KEY,url_rank INTEGER NOT NULL,title TEXT NOT NULL);"
    "INSERT INTO top_sites VALUES ('https://chrome-visited-one.example/secret', 0, 'top-site-title-secret'),"
    " ('https://chrome-visited-three.example/', 1, 'Three');";

// One shortcut that pairs the typed marker text with the marked history address.
const char* const kChromeShortcuts =
    "CREATE TABLE meta(key LONGVARCHAR NOT NULL UNIQUE PRIMARY KEY, value LONGVARCHAR);"
    "INSERT INTO meta VALUES ('mmap_status', '-1'), ('version', '2'), ('last_compatible_version', '1');"
    "CREATE TABLE omni_box_shortcuts(id VARCHAR PRIMARY KEY,text VARCHAR,fill_into_edit VARCHAR,url VARCHAR,"
    "document_type INTEGER,contents VARCHAR,contents_class VARCHAR,description VARCHAR,description_class VARCHAR,"
    "transition INTEGER,type INTEGER,keyword VARCHAR,last_access_time INTEGER,number_of_hits INTEGER);"
    "INSERT INTO omni_box_shortcuts VALUES ('5A1C0C2E-0001', 'shortcut-typed-secret',"
    " 'https://chrome-visited-one.example/secret', 'https://chrome-visited-one.example/secret', 0,"
    " 'chrome-visited-one.example/secret', '0,1', 'Chrome secret one', '0,0', 1, 0, '', 13300000000000000, 3);";

// Marker text sits in network_action_predictor's user_text and in the keys of
// resource_prefetch_predictor_origin and lcp_critical_path_predictor. The blobs are opaque bytes
// here. The metadata table gets one version row.
const char* const kChromeNetworkActionPredictor =
    "CREATE TABLE network_action_predictor(id TEXT PRIMARY KEY, user_text TEXT, url TEXT,"
    " number_of_hits INTEGER, number_of_misses INTEGER);"
    "CREATE TABLE resource_prefetch_predictor_metadata ( key TEXT, value INTEGER, PRIMARY KEY (key));"
    "CREATE TABLE resource_prefetch_predictor_host_redirect ( key TEXT, proto BLOB, PRIMARY KEY(key));"
    "CREATE TABLE resource_prefetch_predictor_origin ( key TEXT, proto BLOB, PRIMARY KEY(key));"
    "CREATE TABLE lcp_critical_path_predictor ( key TEXT, proto BLOB, PRIMARY KEY(key));"
    "CREATE TABLE lcp_critical_path_predictor_initiator_origin ( key TEXT, proto BLOB, PRIMARY KEY(key));"
    "INSERT INTO resource_prefetch_predictor_metadata VALUES ('version', 1);"
    "INSERT INTO network_action_predictor VALUES ('7E0B1D3A-0001', 'predictor-typed-secret',"
    " 'https://chrome-visited-one.example/secret', 4, 0);"
    "INSERT INTO resource_prefetch_predictor_origin VALUES ('predictor-host-secret.example',"
    " x'0a1d7072656469636f722d686f73742d7365637265742e6578616d706c65');"
    "INSERT INTO lcp_critical_path_predictor VALUES ('lcp-host-secret.example', x'08011000');";

// The first bitmap has the marker text joined after its byte prefix with ||, so the marker is part
// of the stored image data. The second bitmap has only the prefix. The favicon rows map the marked
// history page and an unmarked one.
const char* const kChromeFavicons =
    "CREATE TABLE meta(key LONGVARCHAR NOT NULL UNIQUE PRIMARY KEY, value LONGVARCHAR);"
    "INSERT INTO meta VALUES ('mmap_status', '-1'), ('version', '9'), ('last_compatible_version', '9');"
    "CREATE TABLE icon_mapping(id INTEGER PRIMARY KEY,page_url LONGVARCHAR NOT NULL,icon_id INTEGER,"
    "page_url_type INTEGER DEFAULT 0);"
    "CREATE TABLE favicons(id INTEGER PRIMARY KEY,url LONGVARCHAR NOT NULL,icon_type INTEGER DEFAULT 1);"
    "CREATE TABLE favicon_bitmaps(id INTEGER PRIMARY KEY,icon_id INTEGER NOT NULL,last_updated INTEGER DEFAULT 0,"
    "image_data BLOB,width INTEGER DEFAULT 0,height INTEGER DEFAULT 0,last_requested INTEGER DEFAULT 0);"
    "CREATE INDEX icon_mapping_page_url_idx ON icon_mapping(page_url);"
    "CREATE INDEX icon_mapping_icon_id_idx ON icon_mapping(icon_id);"
    "CREATE INDEX favicons_url ON favicons(url);"
    "CREATE INDEX favicon_bitmaps_icon_id ON favicon_bitmaps(icon_id);"
    "INSERT INTO icon_mapping VALUES (1, 'https://chrome-visited-one.example/secret', 1, 0),"
    " (2, 'https://chrome-visited-three.example/', 2, 0);"
    "INSERT INTO favicons VALUES (1, 'https://favicon-host-secret.example/favicon.ico', 1),"
    " (2, 'https://chrome-visited-three.example/favicon.ico', 1);"
    "INSERT INTO favicon_bitmaps VALUES (1, 1, 13300000000000000, x'89504e47' || 'favicon-bitmap-secret', 16, 16, 0),"
    " (2, 2, 13300000000000000, x'89504e47', 16, 16, 0);";

namespace {

// A file of Chrome's session commands ("SNSS", format version 3) naming a
// tab's page and the value a GET form sent from it.
std::string ChromeSessionFile(const std::string& url) {
  // An 8-byte header is given with an explicit length because it contains NUL bytes. The single
  // command is one id byte, the url and a closing NUL.
  std::string bytes("SNSS\x03\x00\x00\x00", 8);
  const std::string command = std::string("\x06", 1) + url + std::string("\x00", 1);
  // The command's size is written as two bytes, low byte first. For example, a 50-character url
  // gives a 52-byte command, written as 0x34 then 0x00. Only the low 16 bits of the size are kept.
  bytes += static_cast<char>(command.size() & 0xff);
  bytes += static_cast<char>(command.size() >> 8);
  return bytes + command;
}

// A LevelDB folder as Chrome's storage keeps one: the log holds the values.
void WriteLevelDb(const std::string& folder, const std::string& value) {
  // CURRENT names the manifest file written on the next line.
  testenv::WriteFile(folder + "/CURRENT", "MANIFEST-000001\n");
  testenv::WriteFile(folder + "/MANIFEST-000001", std::string("\x56\xf9\xb8\xf8\x1c\x00\x01\x01", 8));
  // The log gets a fixed 7-byte prefix and then the value as raw bytes, so FileContains finds the
  // value there. The explicit lengths keep the embedded NUL bytes.
  testenv::WriteFile(folder + "/000003.log", std::string("\x00\x00\x00\x00\x20\x00\x01", 7) + value);
}

// Runs sql, which must change rows, on the database in PERSIST journal
// mode, as a program whose journal keeps the old pages of its last write
// (zeroed in its header only, so no hot journal): the journal then holds
// the rows' text too.
void KeepJournalOfLastWrite(const std::string& path, const std::string& sql) {
  MakeDatabase(path, "PRAGMA journal_mode=PERSIST;" + sql);
  // An empty or missing journal means sql changed no page, and the fixture would then lack the old
  // row text it exists to provide.
  if (testenv::ReadFile(path + "-journal").empty()) throw std::runtime_error("no journal of a write on " + path);
}

// A file of Chromium 156's profile (chromium-156/README.md).
std::string ChromiumFile(const std::string& name) {
  // BREVOX_CHROMIUM_FIXTURE_DIR is a macro, so the fixture root is fixed when this file is
  // compiled. A missing fixture throws here rather than reaching ReadFile or a copy.
  const std::string path = std::string(BREVOX_CHROMIUM_FIXTURE_DIR) + "/" + name;
  if (!fs::exists(path)) throw std::runtime_error("no fixture file " + path);
  return path;
}

}  // namespace

// Writes the user-data-level databases and the profile-level copies that come from Chromium
// fixture files: the ukm and DIPS databases, QuotaManager with one extra bucket, a stand-alone
// IndexedDB file, five copied folders, the network memory, the shared dictionary and
// DownloadMetadata. userData is the profile's parent folder when this is called from
// MakeChromeProfile.
void MakeChromeUserDataCopies(const std::string& userData, const std::string& profile) {
  // As Chromium made them (dumped and loaded again), in their journal modes.
  MakeDatabase(userData + "/segmentation_platform/ukm_db", testenv::ReadFile(ChromiumFile("ukm_db.sql")), true);
  // Loaded in WAL mode, like ukm_db.
  MakeDatabase(profile + "/DIPS", testenv::ReadFile(ChromiumFile("DIPS.sql")), true);
  // One origin more than the visit left, named by no other kind's data.
  MakeDatabase(profile + "/WebStorage/QuotaManager",
               testenv::ReadFile(ChromiumFile("QuotaManager.sql")) +
                   "INSERT INTO buckets (storage_key, host, name, use_count, last_accessed, last_modified, expiration,"
                   " quota, persistent, durability) VALUES ('https://quota-origin-secret.example/',"
                   " 'quota-origin-secret.example', '_default', 1, 13441838178247688, 13441838166934484, 0, 0, 0, 0);");
  // The file's text names the extra bucket's origin, tying this folder to the QuotaManager row
  // above.
  testenv::MakeDirs(profile + "/WebStorage/1/IndexedDB");
  testenv::WriteFile(profile + "/WebStorage/1/IndexedDB/indexeddb.leveldb", "bucket of quota-origin-secret.example");
  // The store of downloads, the site's service worker (its registration
  // and its script) and the Cache API's storage, a site's origin-private
  // file and the notification a site's service worker showed, as Chromium
  // wrote them.
  const struct {
    const char* fixture;
    const char* folder;
  } copies[] = {{"shared_proto_db", "shared_proto_db"},
                {"Service Worker", "Service Worker"},
                {"CacheStorage", "Service Worker/CacheStorage"},
                {"File System", "File System"},
                {"Platform Notifications", "Platform Notifications"}};
  // Each target folder is created first, and the fixture folder's contents are then copied into it
  // recursively. Any failure of either step throws with the filesystem's message. CacheStorage
  // lands inside the Service Worker folder.
  for (const auto& copy : copies) {
    std::error_code ec;
    fs::create_directories(profile + "/" + copy.folder, ec);
    if (!ec) fs::copy(ChromiumFile(copy.fixture), profile + "/" + copy.folder, fs::copy_options::recursive, ec);
    if (ec) throw std::runtime_error(std::string("cannot copy ") + copy.folder + ": " + ec.message());
  }
  // What the network remembers of the sites visited over HTTPS, in the
  // network service's folder as today's browser keeps it, and the
  // compression dictionary a site gave.
  MakeChromeNetworkMemory(profile + "/Network");
  // Goes under the profile folder itself, not under Network.
  MakeChromeSharedDictionary(profile);
  // Safe Browsing's record of the last download (a protocol buffer this
  // Chromium build, without Safe Browsing's service, does not write):
  // written here, naming the download's address.
  testenv::WriteFile(profile + "/DownloadMetadata",
                     std::string("\x0a\x3a\x08\x01\x12\x36", 6) +
                         "https://download-metadata-secret.example/download-secret.bin");
}

// Each listed database is loaded from its dump and then given the journal of its last write. The
// network state file is copied, followed by two interrupted-write copies of it, and one copy named
// after another file with different content.
void MakeChromeNetworkMemory(const std::string& folder) {
  // As Chromium made them (dumped and loaded again), each database with
  // the journal of its last write.
  const struct {
    const char* name;
    const char* lastWrite;
  } databases[] = {
      {"Reporting and NEL", "UPDATE nel_policies SET last_access_us_since_epoch = last_access_us_since_epoch + 1;"},
      // A write that changes the row and one that puts it back (a write of
      // the same bytes changes no page).
      {"Trust Tokens",
       "UPDATE trust_tokens_toplevel_config SET proto = proto || x'00';"
       " UPDATE trust_tokens_toplevel_config SET proto = substr(proto, 1, length(proto) - 1);"},
  };
  for (const auto& db : databases) {
    // The dump file is named after the database, for example "Trust Tokens.sql".
    MakeDatabase(folder + "/" + db.name, testenv::ReadFile(ChromiumFile(std::string(db.name) + ".sql")));
    KeepJournalOfLastWrite(folder + "/" + db.name, db.lastWrite);
  }
  const std::string state = testenv::ReadFile(ChromiumFile(kChromeNetworkStateFile));
  testenv::WriteFile(folder + "/" + kChromeNetworkStateFile, state);
  // The copies a write of it cut short leaves (Chromium's and Google
  // Chrome's names), and one of another file beside it, which stays.
  for (const char* copy : kChromeNetworkStateCopies) testenv::WriteFile(folder + "/" + copy, state);
  // Holds its own short JSON rather than the state, so it differs from the two copies above.
  testenv::WriteFile(folder + "/" + kChromeOtherWriteCopy, "{\"sts\": []}");
}

// Builds the dictionary database with the journal of a write that touches every dictionary row,
// then copies the dictionary cache folder from the fixtures. A failure in the copy throws.
void MakeChromeSharedDictionary(const std::string& profile) {
  const std::string folder = profile + "/Shared Dictionary";
  MakeDatabase(folder + "/db", testenv::ReadFile(ChromiumFile("Shared Dictionary/db.sql")));
  KeepJournalOfLastWrite(folder + "/db", "UPDATE dictionaries SET last_used_time = last_used_time + 1;");
  std::error_code ec;
  fs::create_directories(folder + "/cache", ec);
  if (!ec) fs::copy(ChromiumFile("Shared Dictionary/cache"), folder + "/cache", fs::copy_options::recursive, ec);
  if (ec) throw std::runtime_error("cannot copy the shared dictionary's cache: " + ec.message());
}

// The state file's name, shared by MakeChromeNetworkMemory for the fixture it reads and the copy
// it writes.
const char* const kChromeNetworkStateFile = "Network Persistent State";
// Two names of interrupted-write copies of the state file, each with a leading dot and a suffix.
// MakeChromeNetworkMemory fills both with the state file's bytes.
const char* const kChromeNetworkStateCopies[2] = {".org.chromium.Chromium.Network Persistent State.m1rniD",
                                                  ".com.google.Chrome.Network Persistent State.Q7bX2a"};
// Follows the same naming pattern but belongs to a different file, and gets its own content.
const char* const kChromeOtherWriteCopy = ".org.chromium.Chromium.TransportSecurity.Zx81Qa";

// Builds "Profile 1" under userData from its History and Top Sites dumps, gives it a Preferences
// file with a profile name, and copies Chromium's Local State to the user-data level.
void MakeChromiumSecondProfile(const std::string& userData) {
  const std::string profile = userData + "/Profile 1";
  for (const char* db : {"History", "Top Sites"})
    MakeDatabase(profile + "/" + db, testenv::ReadFile(ChromiumFile(std::string("Profile 1/") + db + ".sql")));
  testenv::WriteFile(profile + "/Preferences", "{\"profile\": {\"name\": \"Work\"}}");
  testenv::WriteFile(userData + "/Local State", testenv::ReadFile(ChromiumFile("Local State")));
}

const char* const kSecondProfileMarker = "profile-two-secret.localhost";

// Overwrites the profile's Preferences and Secure Preferences with Chromium's, replacing the small
// Preferences that MakeChromeProfile writes. copy_file creates no folders, so the profile folder
// must already exist, or this throws.
void MakeChromiumPreferences(const std::string& profile) {
  for (const char* name : {"Preferences", "Secure Preferences"}) {
    std::error_code ec;
    fs::copy_file(ChromiumFile(name), profile + "/" + name, fs::copy_options::overwrite_existing, ec);
    if (ec) throw std::runtime_error(std::string("cannot copy ") + name + ": " + ec.message());
  }
}

const char* const kChromiumEngagedHosts[] = {"engage-one-secret.localhost", "engage-two-secret.localhost",
                                             "notify-secret.localhost", "opfs-secret.localhost"};

// Used both to build the tab address in MakeChromeSession and in ChromeMarkers's list for 3003.
const char* const kChromeSessionMarker = "session-tab-secret.example";
// Written only when MakeChromeSession is called with legacy set.
const char* const kChromeLegacySessionMarker = "legacy-session-secret.example";

// Returns the marker substrings that belong to one kind code. Each list gathers text written by
// the fixtures in this file or contained in the copied Chromium files. An unknown kind gets an
// empty list.
std::vector<std::string> ChromeMarkers(int kind) {
  switch (kind) {
    case 3001:  // HTML5 storage
      return {"local-storage-secret", "session-storage-secret", "indexeddb-secret", "cache-secret",
              "quota-origin-secret",
              // Chromium's service worker: the site's registration and the
              // script it cached.
              "sw-secret.localhost", "sw-script-secret.js", "sw-script-body-secret",
              // Chromium's Cache API storage: the origin, the cache's name,
              // the cached addresses and bodies.
              "cache-origin-secret.example", "cache-name-secret", "cache-entry-secret", "cache-body-secret",
              "cached-page-secret",
              // A site's origin-private file: its origin, its content; the
              // notification a site's service worker showed: its origin,
              // title, body and tag.
              "http_opfs-secret.localhost", "opfs-secret-content", "http_notify-secret.localhost",
              "notify-title-secret", "notify-body-secret", "notify-tag-secret",
              // The compression dictionary a site gave: its site, its id,
              // the addresses it matches, its bytes.
              "dictionary-site-secret.example", "dictionary-id-secret", "compressed-secret",
              "dictionary-body-secret"};
    case 3002:  // autofill values
      return {"autofill-secret@example.com", "autocomplete-secret-login", "autocomplete-secret-query"};
    case 3003:  // last session
      return {kChromeSessionMarker, kChromeLegacySessionMarker};
    case 3004:  // browsing history
      return {"chrome-visited-one.example", "chrome-search-secret", "annotated-search-secret", "cluster-label-secret",
              "cluster-keyword-secret", "journey-title-secret", "top-site-title-secret", "shortcut-typed-secret",
              "predictor-typed-secret", "predictor-host-secret", "lcp-host-secret", "favicon-host-secret",
              "favicon-bitmap-secret",
              // Chromium's copies in ukm_db (the addresses with the form's
              // values) and DIPS (the hosts).
              "visited-two.example", "form-field-secret", "form-email-secret",
              // The search engine Chromium made from the site's search form.
              "site-search-secret.localhost"};
    case 3005:  // cookies
      return {"cookie-secret-value",
              // What the network remembers of the sites: a Network Error
              // Logging policy and its report endpoint, a server with its
              // alternative service, a Private State Token query's site and
              // issuer.
              "nel-site-secret.example", "nel-report-secret.example", "altsvc-site-secret.example",
              "pst-toplevel-secret.example", "pst-issuer-secret.example"};
    case 3006:  // download history
      return {"chrome-download-secret.zip", "download-chain-secret.example", "download-site-secret.example",
              // The copies Chromium restores the list from.
              "download-secret.bin", "download-metadata-secret"};
    default:
      return {};
  }
}

void MakeChromeSession(const std::string& profile, bool legacy) {
  // The address carries a query string, so the form value is stored along with the marker host.
  const std::string tab = std::string("https://") + kChromeSessionMarker + "/login?user=form-value";
  // The same file contents are written under three names: the session and tabs files and a copy in
  // the encrypted-sessions folder.
  testenv::WriteFile(profile + "/Sessions/Session_13300000000000000", ChromeSessionFile(tab));
  testenv::WriteFile(profile + "/Sessions/Tabs_13300000000000000", ChromeSessionFile(tab));
  testenv::WriteFile(profile + "/Sessions_Encrypted/Session_13300000000000001", ChromeSessionFile(tab));
  // Without legacy, the older session file names stay absent.
  if (!legacy) return;
  const std::string old = std::string("https://") + kChromeLegacySessionMarker + "/";
  // Each of the four older file names gets a session file naming the legacy marker host.
  for (const char* name : {"Last Session", "Last Tabs", "Current Session", "Current Tabs"})
    testenv::WriteFile(profile + "/" + name, ChromeSessionFile(old));
}

// caches is a separate root: the cache and code-cache files go under it rather than under profile.
void MakeChromeStorage(const std::string& profile, const std::string& caches) {
  // A key of the site's storage: "_", its origin, a NUL, then the key and
  // its value.
  WriteLevelDb(profile + "/Local Storage/leveldb",
               std::string("_https://site.example") + std::string(1, '\0') + "\x01local-storage-secret");
  // Session storage and IndexedDB each get their own LevelDB folder, with the marker as the log's
  // value.
  WriteLevelDb(profile + "/Session Storage", "map-1-session-storage-secret");
  WriteLevelDb(profile + "/IndexedDB/https_site.example_0.indexeddb.leveldb", "indexeddb-secret");
  testenv::WriteFile(caches + "/Cache/Cache_Data/index", "cache index");
  // Only this cache entry holds marker text. The two index files do not.
  testenv::WriteFile(caches + "/Cache/Cache_Data/f_000001", "cache-secret body");
  testenv::WriteFile(caches + "/Code Cache/js/index-dir/the-real-index", "code cache index");
}

// Creates every database with its schema, then records one last write in a persisted journal, so
// the old row text also lives in the journal. The session, storage and user-data copies follow.
// Last come files that no kind claims: Bookmarks, Preferences and Login Data.
void MakeChromeProfile(const std::string& profile, const std::string& caches, bool legacySession) {
  const struct {
    const char* file;
    const char* schema;
    const char* lastWrite;  // a write whose old pages the journal keeps
  } databases[] = {
      {"History", kChromeHistory,
       "UPDATE urls SET visit_count = visit_count + 1;"
       " UPDATE journeys SET creation_time_micros = creation_time_micros + 1;"},
      {"Web Data", nullptr, "UPDATE autofill SET count = count + 1;"},
      {"Network/Cookies", kChromeCookies, "UPDATE cookies SET last_access_utc = last_access_utc + 1;"},
      {"Top Sites", kChromeTopSites, "UPDATE top_sites SET url_rank = url_rank + 1;"},
      {"Shortcuts", kChromeShortcuts, "UPDATE omni_box_shortcuts SET number_of_hits = number_of_hits + 1;"},
      {"Network Action Predictor", kChromeNetworkActionPredictor,
       "UPDATE network_action_predictor SET number_of_hits = number_of_hits + 1;"},
      {"Favicons", kChromeFavicons,
       "UPDATE icon_mapping SET page_url_type = page_url_type + 1;"
       " UPDATE favicon_bitmaps SET last_requested = last_requested + 1;"},
  };
  // Web Data's search engines as Chromium 156 keeps them: the shipped ones,
  // the starter pack and the one it made from a site's search form.
  const std::string webData = std::string(kChromeWebData) + "DROP TABLE keywords;" +
                              testenv::ReadFile(ChromiumFile("keywords.sql"));
  // A null schema selects the composed Web Data script. The order matters: the database must exist
  // before KeepJournalOfLastWrite reopens it.
  for (const auto& db : databases) {
    MakeDatabase(profile + "/" + db.file, db.schema ? std::string(db.schema) : webData);
    KeepJournalOfLastWrite(profile + "/" + db.file, db.lastWrite);
  }
  MakeChromeSession(profile, legacySession);
  MakeChromeStorage(profile, caches);
  // The user-data folder is the profile's parent. For example, ".../User Data/Default" gives
  // ".../User Data".
  MakeChromeUserDataCopies(fs::path(profile).parent_path().string(), profile);
  // What no kind takes.
  testenv::WriteFile(profile + "/Bookmarks",
                     "{\"roots\": {\"bookmark_bar\": {\"children\": [{\"name\": \"Kept\", \"type\": \"url\","
                     " \"url\": \"https://bookmark-kept.example/\"}]}}, \"version\": 1}\n");
  // MakeChromiumPreferences can later overwrite this file.
  testenv::WriteFile(profile + "/Preferences", "{\"profile\": {\"name\": \"Person 1\"}}");
  // No last write is made here, so Login Data gets no persisted journal.
  MakeDatabase(profile + "/Login Data", "CREATE TABLE logins (origin_url VARCHAR NOT NULL, username_value VARCHAR);"
                                        "INSERT INTO logins VALUES ('https://login-kept.example/', 'kept-user');");
}

// Builds a full profile in a spare folder, moves only its Default folder into place and deletes
// the rest. For example, profile "/h/UD/Profile 2" gives the spare folder "/h/.another-profile".
// The user-data-level files that MakeChromeUserDataCopies writes into that spare folder are then
// deleted, so the existing user-data folder is not touched. fs::rename throws if profile already
// exists and is not an empty folder. The cache files still go under caches.
void MakeAnotherChromeProfile(const std::string& profile, const std::string& caches) {
  const std::string spare = fs::path(profile).parent_path().parent_path().string() + "/.another-profile";
  MakeChromeProfile(spare + "/Default", caches);
  fs::rename(spare + "/Default", profile);
  fs::remove_all(spare);
}

}  // namespace privacytest
