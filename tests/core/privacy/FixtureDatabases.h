// Fixture databases of the privacy tests, free of the engine (the
// interface's tests link them beside the engine's shared library): SQLite
// helpers, and the browser databases as Safari and Google Chrome keep them,
// each with rows whose addresses and texts a test can look for after an
// erase.
#pragma once

#include <sys/types.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace privacytest {

// Creates (or extends) a database and runs the script on it; throws on
// failure. With wal the database is switched to write-ahead logging first.
void MakeDatabase(const std::string& path, const std::string& script, bool wal = false);
// Rows of a table; -1 when the database or table cannot be read.
long long CountRows(const std::string& path, const std::string& table);
// The same, read from a copy of the database and its write-ahead log in a
// temporary folder: for a log-mode database where no "-shm" index can be
// made beside it (a read-only or full file system).
long long CountRowsInCopy(const std::string& path, const std::string& table);
// Whether the bytes occur anywhere in the file.
bool FileContains(const std::string& path, const std::string& bytes);

// Every entry below root by relative path: kind, mode and, for files, the
// bytes; links by their target.
using Listing = std::map<std::string, std::string>;
Listing Snapshot(const std::string& root);
// Relative paths that were added, removed or changed between two listings.
std::set<std::string> Changed(const Listing& before, const Listing& after);

// Another program that has a database open, as the system's own agents
// keep Safari's and Messages' databases: a child process with its own
// SQLite connection, which has read the database (so it shares the
// write-ahead log) and, with holdRead, stays inside a read transaction. It
// closes its connection and exits when the object goes or at Release().
// With kExclusive it holds the whole file locked instead (exclusive locking
// mode inside an exclusive transaction, as a program that keeps its
// database to itself), so that no other connection can read it. With
// writeFirst, the child first runs and commits that script (a running
// program's writes: in a log-mode database, with "PRAGMA
// wal_autocheckpoint=0" first, the rows stay in "<db>-wal" until the
// connection closes).
class OtherProcessConnection {
 public:
  enum class Hold { kNone, kRead, kExclusive };
  OtherProcessConnection(const std::string& dbPath, bool holdRead)
      : OtherProcessConnection(dbPath, holdRead ? Hold::kRead : Hold::kNone) {}
  OtherProcessConnection(const std::string& dbPath, Hold hold, const std::string& writeFirst = "");
  ~OtherProcessConnection() { Release(); }
  OtherProcessConnection(const OtherProcessConnection&) = delete;
  OtherProcessConnection& operator=(const OtherProcessConnection&) = delete;
  // Whether the child opened and read the database (and ran writeFirst).
  bool Ready() const { return m_ready; }
  pid_t Pid() const { return m_pid; }
  // The child closes its connection and ends.
  void Release();
  // The child ends at once, as a crash would: its connection is never
  // closed, so what its log holds stays in the log.
  void Kill();

 private:
  pid_t m_pid = -1;
  int m_hold = -1;  // write end: closing it lets the child finish
  bool m_ready = false;
};

// A database whose writer died in the middle of a transaction, as a killed
// or crashed program leaves it: a child process with a connection of its own
// runs sql inside a write transaction, with a cache so small that changed
// pages already reach the file, and is killed before it commits. The file
// then holds half-written pages and "<db>-journal" (hot) the pages that
// undo them. For rollback-journal databases; throws when no journal is left.
void LeaveHotJournal(const std::string& dbPath, const std::string& sql);

// Safari's History.db: the schema, and two visited sites with three visits
// ("visited-alpha.example", "visited-beta.example") and a topic tag.
extern const char* const kSafariHistorySchema;
extern const char* const kSafariHistoryRows;
// Chrome's History (addresses, visits, searches, journeys and downloads,
// each naming "chrome-visited-one.example" or a "...-secret" text), Web
// Data (autofill values, one "autofill-secret@example.com"), Cookies
// ("cookie-secret-value"), and the databases that copy the browsing
// history: Top Sites, Shortcuts, Network Action Predictor and Favicons.
extern const char* const kChromeHistory;
extern const char* const kChromeWebData;
extern const char* const kChromeCookies;
extern const char* const kChromeTopSites;
extern const char* const kChromeShortcuts;
extern const char* const kChromeNetworkActionPredictor;
extern const char* const kChromeFavicons;

// A default profile of today's Google Chrome as Chromium 156 lays it out,
// at profile, its caches at caches: every database above (the cookies in
// Network/; Web Data with Chromium 156's search engines: the shipped ones,
// the starter pack and one it made from a site's search form), each with
// the journal Chrome keeps beside it holding the old pages of its last
// write; the session in Sessions/ (Session_* and Tabs_*)
// and Sessions_Encrypted/, with legacySession also the four single files
// of older versions; the local storage (Local Storage/leveldb, Session
// Storage, IndexedDB); the cache folders; and what no kind takes: the
// bookmarks, the preferences and the saved logins.
void MakeChromeProfile(const std::string& profile, const std::string& caches, bool legacySession = false);
// The same profile once more, in a user-data folder that already holds one
// (whose own copies, ukm_db, it leaves as they are).
void MakeAnotherChromeProfile(const std::string& profile, const std::string& caches);
// Its parts: the copies of the browsing history, the download records and
// the storage's origins that Chromium 156 keeps (chromium-156/README.md):
// the user-data folder's segmentation_platform/ukm_db, the profile's DIPS,
// WebStorage/QuotaManager (with a storage bucket), a site's service worker
// (Service Worker/Database and ScriptCache) with the Cache API's
// Service Worker/CacheStorage, a site's origin-private file (File System),
// a notification a site showed (Platform Notifications), the network's
// memory of the sites in Network/ and the shared dictionary (below),
// shared_proto_db and DownloadMetadata ...
void MakeChromeUserDataCopies(const std::string& userData, const std::string& profile);
// ... what the network remembers of the sites Chromium 156 visited over
// HTTPS, in folder (the profile's "Network", or the profile itself as a
// profile whose network data were not moved keeps it): "Reporting and NEL"
// (a site's Network Error Logging policy and its report endpoint) and
// "Trust Tokens" (a site's Private State Token query), each with the
// journal of its last write, "Network Persistent State" (a server with its
// alternative service, broken), two copies of it a write cut short left
// (kChromeNetworkStateCopies) and a copy of another file
// (kChromeOtherWriteCopy) ...
void MakeChromeNetworkMemory(const std::string& folder);
extern const char* const kChromeNetworkStateFile;
extern const char* const kChromeNetworkStateCopies[2];
extern const char* const kChromeOtherWriteCopy;
// ... the compression dictionary a site gave, in the profile's "Shared
// Dictionary" (db, with the journal of its last write, and cache/) ...
void MakeChromeSharedDictionary(const std::string& profile);
// ... the session (Sessions/, Sessions_Encrypted/, with legacy the
// single files too) ...
void MakeChromeSession(const std::string& profile, bool legacy);
// ... and the HTML5 storage: three files in the cache folders, three in
// each LevelDB folder of the local storage.
void MakeChromeStorage(const std::string& profile, const std::string& caches);
// The texts that the data of one kind (the fourth level, 3001 to 3006) of
// that profile holds, found in no other kind's files and in nothing the
// profile keeps for no kind.
std::vector<std::string> ChromeMarkers(int kind);
extern const char* const kChromeSessionMarker;

// Chromium 156's second profile, "Profile 1", which the user named "Work",
// in the user-data folder: its own History and Top Sites (a visit to
// "profile-two-secret.localhost"), listed with the default profile in the
// Local State Chromium wrote.
void MakeChromiumSecondProfile(const std::string& userData);
extern const char* const kSecondProfileMarker;

// The Preferences and Secure Preferences Chromium 156 wrote for its default
// profile (chromium-156/README.md), in place of the profile's: a home page
// and a default search engine the user chose, their MACs, and the scores
// of the sites visited (kChromiumEngagedHosts) in site_engagement,
// media_engagement and notification_interactions.
void MakeChromiumPreferences(const std::string& profile);
extern const char* const kChromiumEngagedHosts[4];

// A browser's history (Safari's History.db in log mode, else Chrome's
// History) made anew at path and left as a scan may find it: held locked by
// another program, for as long as the returned holder lives, or else cut to
// half its size (no holder). Throws when it cannot be done.
std::unique_ptr<OtherProcessConnection> MakeUnreadableHistory(const std::string& path, bool safari, bool locked);

}  // namespace privacytest
