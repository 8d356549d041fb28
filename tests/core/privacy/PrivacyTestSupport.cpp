/*
 * Helpers for the privacy scanner tests. They run a scanner and collect the items it reports
 * through a recording callback, run a function as an unprivileged user in a forked child, and
 * leave a SQLite database whose rows lie only in its write-ahead log. They can also put an
 * obstacle in a store's place before an erase, such as a read-only or full mount, an immutable
 * file, a swapped-in folder or link, or a lock held by another process. CheckEraseAgainstObstacles
 * ties the obstacle pieces together: per case it builds an ObstacleInPlace, erases through it,
 * maps the result to an outcome, releases the obstacle, then lets the caller check the store.
 */
#include "PrivacyTestSupport.h"

#include "PlainUser.h"

#include <grp.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include <platform/PropertyList.h>

#include <ImmutableFile.h>
#include <ScopedMount.h>
#include <TestEnv.h>

#include "scan/PrivacyScanner.h"
#include "util/SqliteHandles.h"

namespace fs = std::filesystem;

namespace privacytest {

// Keeps only CALLBACK_SCAN_ITEM events, in the order recorded, and copies the four type levels,
// the event's b value and its data into each Found.
std::vector<Found> Items(const RecordingCallback& callback) {
  std::vector<Found> items;
  for (const RecordedEvent& e : callback.events()) {
    if (e.type != CALLBACK_SCAN_ITEM) continue;
    Found found;
    found.first = e.item.nFirstType;
    found.second = e.item.nSecondType;
    found.third = e.item.nThirdType;
    found.fourth = e.item.nFourthType;
    found.b = e.b;
    found.data = e.data;
    items.push_back(std::move(found));
  }
  return items;
}

// With no cancel flag given, a local one is used that nothing sets, so the scan runs to its end.
// The pointer is cleared afterwards because that local dies on return.
std::vector<Found> RunScan(CFileScanner& scanner, RecordingCallback& callback, std::atomic<bool>* cancel) {
  std::atomic<bool> own{false};
  scanner.SetCallback(&callback);
  scanner.SetCanclePtr(cancel ? cancel : &own);
  EXPECT_EQ(scanner.DoScan(""), 0);
  scanner.SetCanclePtr(nullptr);
  return Items(callback);
}

// A zero browser pause keeps the full privacy scan from waiting between browsers.
std::vector<Found> ScanEveryPrivacySource(RecordingCallback& callback) {
  CPrivacyScanner scanner;
  scanner.SetCallback(&callback);
  scanner.SetScanFirstType(FIRST_SCAN_PRIVACY);
  scanner.SetBrowserPause(std::chrono::milliseconds(0));
  scanner.Scan(false, "");
  return Items(callback);
}

// Loads the plist and saves it back atomically at the same path with the flag set. A failure at
// either step throws instead of leaving the test to run on an unconverted file.
void ConvertToBinary(const std::string& path) {
  platform::PlistDocument doc;
  if (doc.Load(path, false) != platform::PlistError::None ||
      doc.SaveAtomic(path, true) != platform::PlistError::None)
    throw std::runtime_error("cannot convert " + path);
}

// Records the event first, then raises the cancel flag on a scan item of the wanted second type,
// or on any item when m_second is 0.
int CancellingCallback::OnStateChange(CallBackType type, unsigned long long a, unsigned long long b, void* data) {
  RecordingCallback::OnStateChange(type, a, b, data);
  if (type == CALLBACK_SCAN_ITEM && data &&
      (m_second == 0 || static_cast<const ST_ItemInfo*>(data)->nSecondType == m_second))
    m_cancel->store(true);
  return 0;
}

// Every failure along the way returns INT_MIN or INT32_MIN: no ids, no pipe, no fork, or a child
// that wrote nothing. In the child, groups and gid are dropped before the uid, since after setuid
// the process could no longer change them. If any drop fails, fn never runs.
int RunAsPlainUser(const std::function<int()>& fn) {
  // The account is made here, before the fork (useradd runs as root).
  uid_t uid = 0;
  gid_t gid = 0;
  if (!testenv::AsPlainUser::Ids(&uid, &gid)) return INT32_MIN;
  int fds[2];
  if (pipe(fds) != 0) return INT_MIN;
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return INT_MIN;
  }
  if (pid == 0) {
    close(fds[0]);
    int32_t result = INT32_MIN;
    if (setgroups(0, nullptr) == 0 && setgid(gid) == 0 && setuid(uid) == 0) result = fn();
    (void)!write(fds[1], &result, sizeof result);
    // _exit skips the atexit handlers and stream flushing the child shares with the test process.
    _exit(0);
  }
  close(fds[1]);
  int32_t result = INT32_MIN;
  ssize_t n;
  // A read of 0 bytes means the child ended without writing, which the return below turns into
  // INT_MIN.
  do {
    n = read(fds[0], &result, sizeof result);
  } while (n < 0 && errno == EINTR);
  close(fds[0]);
  // Reaps the child so no zombie is left, retrying when interrupted.
  while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  return n == static_cast<ssize_t>(sizeof result) ? result : INT_MIN;
}

// 0755 lets the plain user pass through and list the folder; a chmod failure is ignored.
void AllowOthersToEnter(const std::string& folder) { chmod(folder.c_str(), 0755); }

// Sets a process-wide busy timeout, so it affects every connection opened while the object lives.
// The destructor restores kBusyTimeoutMs, not whatever value was set before.
ShortBusyWait::ShortBusyWait() { CSqliteDatabase::SetBusyTimeoutMs(50); }
ShortBusyWait::~ShortBusyWait() { CSqliteDatabase::SetBusyTimeoutMs(CSqliteDatabase::kBusyTimeoutMs); }

// Throws if the database cannot be opened, the script fails, or no -wal file is left after the
// close.
void LeaveLogWithoutIndex(const std::string& dbPath, const std::string& logScript) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    throw std::runtime_error("cannot open " + dbPath);
  }
  // No checkpoint, neither automatic nor at the close: the rows stay in the log.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  const std::string all = "PRAGMA wal_autocheckpoint=0;" + logScript;
  const int rc = sqlite3_exec(db, all.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
  if (rc != SQLITE_OK) throw std::runtime_error("log script on " + dbPath);
  // Removing the shared-memory file leaves the log without its index, so the next opener has to
  // rebuild the index from the log.
  unlink((dbPath + "-shm").c_str());
  if (!testenv::Exists(dbPath + "-wal")) throw std::runtime_error("no log left beside " + dbPath);
}

// pData points at this object's own data member, so tests fill data.strPath and hand *item.get()
// to Clean.
CleanItem::CleanItem(ENFirstLevelScanType first, ENSecondLevelScanType second, ENThirdLevelScanType third,
                     ENFourthLevelScanType fourth) {
  item.nFirstType = first;
  item.nSecondType = second;
  item.nThirdType = third;
  item.nFourthType = fourth;
  item.pData = &data;
}

// Gives the text used in SCOPED_TRACE and in skip notes; "?" covers a value outside the
// enumerators.
const char* ObstacleName(StoreObstacle obstacle) {
  switch (obstacle) {
    case StoreObstacle::kReadOnlyFileSystem:
      return "a read-only file system";
    case StoreObstacle::kFullDisk:
      return "a full disk";
    case StoreObstacle::kImmutableFile:
      return "an immutable file";
    case StoreObstacle::kNotTheUsersToWrite:
      return "a file and folder the user may not write";
    case StoreObstacle::kFolderInItsPlace:
      return "a folder in its place";
    case StoreObstacle::kLinkInItsPlace:
      return "a link in its place";
    case StoreObstacle::kDamaged:
      return "damaged";
    case StoreObstacle::kHeldByAnotherProgram:
      return "held by another program";
    case StoreObstacle::kVanished:
      return "vanished";
  }
  return "?";
}

struct ObstacleInPlace::Held {
  std::unique_ptr<testmount::ScopedMount> mount;
  std::unique_ptr<testenv::ImmutableFile> immutable;
  std::unique_ptr<ShortBusyWait> shortWait;  // the erase meets the lock without the full wait
  std::unique_ptr<OtherProcessConnection> holder;
};

// A non-empty m_missing means the obstacle could not be built and the case is skipped. For a full
// disk the 1 MiB tmpfs is mounted before make(), so the store is created on it. When that mount
// fails, make() never runs.
ObstacleInPlace::ObstacleInPlace(StoreObstacle obstacle, const std::string& file, const std::function<void()>& make)
    : m_obstacle(obstacle), m_held(std::make_unique<Held>()) {
  const std::string folder = fs::path(file).parent_path().string();
  testenv::MakeDirs(folder);
  if (obstacle == StoreObstacle::kFullDisk) {
    // Room for the store and a little more; then none at all.
    m_held->mount = std::make_unique<testmount::ScopedMount>(testmount::ScopedMount::Tmpfs(folder, "size=1m"));
    if (!m_held->mount->ok()) {
      m_missing = m_held->mount->error();
      return;
    }
  }
  make();
  switch (obstacle) {
    case StoreObstacle::kReadOnlyFileSystem:
      m_held->mount = std::make_unique<testmount::ScopedMount>(testmount::ScopedMount::ReadOnly(folder));
      if (!m_held->mount->ok()) m_missing = m_held->mount->error();
      break;
    case StoreObstacle::kFullDisk:
      if (!testmount::FillUp(folder)) m_missing = "cannot fill the file system on " + folder;
      break;
    case StoreObstacle::kImmutableFile:
      m_held->immutable = std::make_unique<testenv::ImmutableFile>(file);
      if (!m_held->immutable->ok()) m_missing = "the file system cannot make a file immutable";
      break;
    case StoreObstacle::kNotTheUsersToWrite:
      // Nothing is changed on disk here; the obstacle comes from Erase running as the plain user,
      // which needs root to switch accounts.
      if (::geteuid() != 0) m_missing = "needs root to act as another user";
      break;
    case StoreObstacle::kFolderInItsPlace:
      testenv::RemoveTree(file);
      testenv::MakeDirs(file);
      break;
    case StoreObstacle::kLinkInItsPlace:
      ::rename(file.c_str(), (file + ".elsewhere").c_str());
      if (::symlink((file + ".elsewhere").c_str(), file.c_str()) != 0) m_missing = "cannot make a link";
      break;
    case StoreObstacle::kDamaged:
      testenv::WriteFile(file, "this is no store of the program's, only text in its place");
      break;
    case StoreObstacle::kHeldByAnotherProgram:
      // The short busy wait is set before the holder takes its exclusive lock, so the erase gives
      // up quickly instead of waiting the full timeout.
      m_held->shortWait = std::make_unique<ShortBusyWait>();
      m_held->holder = std::make_unique<OtherProcessConnection>(file, OtherProcessConnection::Hold::kExclusive);
      if (!m_held->holder->Ready()) m_missing = "the other program could not lock the database";
      break;
    case StoreObstacle::kVanished:
      testenv::RemoveTree(file);
      break;
  }
}

ObstacleInPlace::~ObstacleInPlace() {
  // The holder and the flag go before the mount they may lie on.
  m_held->holder.reset();
  m_held->shortWait.reset();
  m_held->immutable.reset();
  m_held->mount.reset();
}

// Only the not-the-user's-to-write case runs the erase in a forked plain-user child; every other
// case runs it in this process.
int ObstacleInPlace::Erase(const std::function<int()>& erase) const {
  return m_obstacle == StoreObstacle::kNotTheUsersToWrite ? RunAsPlainUser(erase) : erase();
}

// Drops the other process's lock so the unchanged check can open the store again.
void ObstacleInPlace::LetGo() { m_held->holder.reset(); }

std::vector<ObstacleCase> PlistObstacleCases() {
  // System errors expect the errno both as the raw result and as the outcome's systemError. A
  // vanished store counts as done, with result 0.
  const auto system = [](int err) { return CleanOutcome{CLEAN_OUTCOME_SYSTEM_ERROR, err}; };
  return {
      {StoreObstacle::kReadOnlyFileSystem, EROFS, system(EROFS)},
      {StoreObstacle::kFullDisk, ENOSPC, system(ENOSPC)},
      {StoreObstacle::kImmutableFile, EPERM, system(EPERM)},
      {StoreObstacle::kNotTheUsersToWrite, EACCES, system(EACCES)},
      {StoreObstacle::kFolderInItsPlace, CLEAN_RESULT_NOT_REGULAR_FILE, {CLEAN_OUTCOME_WRONG_ITEM, 0}},
      {StoreObstacle::kDamaged, CLEAN_RESULT_NOT_FINISHED, {CLEAN_OUTCOME_NOT_FINISHED, 0}},
      {StoreObstacle::kVanished, 0, {CLEAN_OUTCOME_DONE, 0}},
  };
}

std::vector<ObstacleCase> DatabaseObstacleCases() {
  std::vector<ObstacleCase> cases = PlistObstacleCases();
  // Databases also face a symlink in the store's place and a lock held by another process.
  cases.push_back({StoreObstacle::kLinkInItsPlace, CLEAN_RESULT_NOT_REGULAR_FILE, {CLEAN_OUTCOME_WRONG_ITEM, 0}});
  cases.push_back({StoreObstacle::kHeldByAnotherProgram, CLEAN_RESULT_NOT_FINISHED, {CLEAN_OUTCOME_NOT_FINISHED, 0}});
  return cases;
}

void CheckEraseAgainstObstacles(const std::vector<ObstacleCase>& cases, const std::string& file,
                                const std::function<void()>& make, const std::function<int()>& erase,
                                const std::function<void()>& unchanged) {
  // Counts the cases actually run, so that a machine where every obstacle is skipped still fails
  // the test.
  int ran = 0;
  for (const ObstacleCase& c : cases) {
    SCOPED_TRACE(ObstacleName(c.obstacle));
    ObstacleInPlace obstacle(c.obstacle, file, make);
    if (!obstacle.Missing().empty()) {
      std::printf("[ NOTE ] %s passed over: %s\n", ObstacleName(c.obstacle), obstacle.Missing().c_str());
      continue;
    }
    ++ran;
    const int result = obstacle.Erase(erase);
    // Positive results here are errno values, so strerror names them in the failure message.
    EXPECT_EQ(result, c.result) << (result > 0 ? std::strerror(result) : "");
    const CleanOutcome outcome = CleanOutcomeOf(CleanResult::FromCode(result), false);
    EXPECT_EQ(outcome.why, c.outcome.why);
    EXPECT_EQ(outcome.systemError, c.outcome.systemError);
    obstacle.LetGo();
    // Where the store itself still lies at its place, it lost nothing.
    const bool inPlace = c.obstacle != StoreObstacle::kFolderInItsPlace &&
                         c.obstacle != StoreObstacle::kLinkInItsPlace && c.obstacle != StoreObstacle::kDamaged &&
                         c.obstacle != StoreObstacle::kVanished;
    if (inPlace && unchanged) unchanged();
  }
  EXPECT_GT(ran, 0) << "no obstacle could be put in place";
}

}  // namespace privacytest
