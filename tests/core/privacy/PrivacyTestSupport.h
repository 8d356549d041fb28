// Fixture helpers of the privacy scanner tests: SQLite fixture databases,
// byte-level folder listings, programs running under a browser's name, and
// running a piece of engine code as an unprivileged user.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BrevoxCore/CleanOutcome.h"
#include "BrevoxCore/ScanRecords.h"
#include "FileScanner.h"
#include "../RecordingCallback.h"
#include "NamedProcess.h"
#include "FixtureDatabases.h"

namespace privacytest {

// MakeDatabase, CountRows, FileContains, OtherProcessConnection, the
// browser databases and the listings of folders (Snapshot, Changed) are in
// FixtureDatabases.h.

// One reported item: its four levels, the callback's second number and a
// copy of its record.
struct Found {
  int first = 0, second = 0, third = 0, fourth = 0;
  unsigned long long b = 0;
  ST_BaseData data;
};
// The items of a recorded scan, in order.
std::vector<Found> Items(const RecordingCallback& callback);
// Runs a sub-scanner as the privacy scanner does (its callback, its cancel
// flag, an empty path) and returns what it reported. The result of DoScan
// is always 0.
std::vector<Found> RunScan(CFileScanner& scanner, RecordingCallback& callback, std::atomic<bool>* cancel = nullptr);
// A whole privacy scan as the front end runs it, without the pause between
// the browsers; what it reported.
std::vector<Found> ScanEveryPrivacySource(RecordingCallback& callback);
// Rewrites an XML property list file in binary form.
void ConvertToBinary(const std::string& path);

// Records a scan and sets the scan's cancel flag at the first item of the
// given second level (any item for 0), as a Stop from another thread would.
class CancellingCallback : public RecordingCallback {
 public:
  CancellingCallback(std::atomic<bool>* cancel, int secondLevel) : m_cancel(cancel), m_second(secondLevel) {}
  int OnStateChange(CallBackType type, unsigned long long a, unsigned long long b, void* data) override;

 private:
  std::atomic<bool>* m_cancel;
  int m_second;
};

// A copy of sleep under a chosen executable file name (tests/common).
using testenv::NamedProcess;

// Shortens the SQLite busy wait for its lifetime (tests that keep a
// database busy on purpose).
class ShortBusyWait {
 public:
  ShortBusyWait();
  ~ShortBusyWait();
};

// Leaves a write-ahead-log database with its log but without the "-shm"
// index, as a writer that stopped without closing it does; the rows of
// logScript exist only in the log.
void LeaveLogWithoutIndex(const std::string& dbPath, const std::string& logScript);

// Runs fn in a child process that dropped root for the tests' throw-away
// plain user (PlainUser.h) and returns fn's result; INT32_MIN when there is
// no such account or the child failed to run or report.
int RunAsPlainUser(const std::function<int()>& fn);
// Opens the fixture's own top folder to other users (mkdtemp made it 0700).
void AllowOthersToEnter(const std::string& folder);

// What stands in the way of an erase of one store file (a database or a
// property list) in the failure tables of the privacy managers' tests.
enum class StoreObstacle {
  kReadOnlyFileSystem,    // its folder read-only where it is (root only)
  kFullDisk,              // its folder a small file system without a byte left (root only)
  kImmutableFile,         // the file immutable (chattr +i), where the file system allows it
  kNotTheUsersToWrite,    // root's file and folder, the erase run as a plain user
  kFolderInItsPlace,      // an empty folder where the file was
  kLinkInItsPlace,        // a link to a copy of the file where the file was
  kDamaged,               // text where the file was
  kHeldByAnotherProgram,  // a database another program holds locked
  kVanished,              // no file any more
};
const char* ObstacleName(StoreObstacle obstacle);

// Puts an obstacle in the way of the store at `file`: calls make (which
// makes the store there, anew), the full disk's file system mounted first,
// and then spoils or locks it. Lifted when the object goes, also when an
// assertion fails. The plain user (kNotTheUsersToWrite) must be able to
// reach the fixture's folders (AllowOthersToEnter).
class ObstacleInPlace {
 public:
  ObstacleInPlace(StoreObstacle obstacle, const std::string& file, const std::function<void()>& make);
  ~ObstacleInPlace();
  ObstacleInPlace(const ObstacleInPlace&) = delete;
  ObstacleInPlace& operator=(const ObstacleInPlace&) = delete;
  // Empty when the obstacle is in place, else why not (the test skips the
  // case: not root, or a file system that cannot make a file immutable).
  const std::string& Missing() const { return m_missing; }
  // Runs the erase as the obstacle needs: as the throw-away plain user for
  // kNotTheUsersToWrite, else in this process.
  int Erase(const std::function<int()>& erase) const;
  // Ends another program's lock (kHeldByAnotherProgram), so that the
  // store can be read again; every other obstacle stays.
  void LetGo();

 private:
  struct Held;
  StoreObstacle m_obstacle;
  std::string m_missing;
  std::unique_ptr<Held> m_held;
};

// One row of a failure table: an obstacle, the result the erase answers
// for it, and what the row on the page makes of that (CleanOutcomeOf, for
// a privacy kind: no administrator rights would help).
struct ObstacleCase {
  StoreObstacle obstacle;
  int result;
  CleanOutcome outcome;
};
// What an erase answers for each obstacle in the way of a property-list
// store (a preferences file, a cookie store), which it rewrites whole into
// a new file beside it: the system's reason where the system refused, a
// folder in its place is not what the scan read, text in its place is not
// finished, one that vanished is nothing to erase. (A link in its place is
// read and replaced by the new file: no obstacle.)
std::vector<ObstacleCase> PlistObstacleCases();
// The same for one of a database kind's databases, and besides: a link in
// the database's place is not what the scan read either, and a database
// another program holds locked is not finished.
std::vector<ObstacleCase> DatabaseObstacleCases();

// Puts each case's obstacle in the way of the store at file (made anew by
// make), runs erase, and checks its result and outcome, and with
// unchanged, after the erase (the obstacle still there, but another
// program's lock let go), that a store still at its place kept what it
// held (not for a folder, a link, text in its place or none). A case whose
// obstacle cannot be put in place here is passed over with a note, as
// long as another one ran.
void CheckEraseAgainstObstacles(const std::vector<ObstacleCase>& cases, const std::string& file,
                                const std::function<void()>& make, const std::function<int()>& erase,
                                const std::function<void()>& unchanged);

// An item as the front end hands it back for cleaning.
struct CleanItem {
  CleanItem(ENFirstLevelScanType first, ENSecondLevelScanType second, ENThirdLevelScanType third,
            ENFourthLevelScanType fourth);
  CleanItem(const CleanItem&) = delete;
  CleanItem& operator=(const CleanItem&) = delete;
  ST_ItemInfo* get() { return &item; }
  ST_ItemInfo item;
  ST_BaseData data;
};

}  // namespace privacytest
