#include "PrivacyTestSupport.h"

#include <grp.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include <platform/ProcessTable.h>
#include <platform/PropertyList.h>

#include <TestEnv.h>

#include "scan/PrivacyScanner.h"
#include "util/SqliteHandles.h"

namespace fs = std::filesystem;

namespace privacytest {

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

std::vector<Found> RunScan(CFileScanner& scanner, RecordingCallback& callback, std::atomic<bool>* cancel) {
  std::atomic<bool> own{false};
  scanner.SetCallback(&callback);
  scanner.SetCanclePtr(cancel ? cancel : &own);
  EXPECT_EQ(scanner.DoScan(""), 0);
  scanner.SetCanclePtr(nullptr);
  return Items(callback);
}

std::vector<Found> ScanEveryPrivacySource(RecordingCallback& callback) {
  CPrivacyScanner scanner;
  scanner.SetCallback(&callback);
  scanner.SetScanFirstType(FIRST_SCAN_PRIVACY);
  scanner.SetBrowserPause(std::chrono::milliseconds(0));
  scanner.Scan(false, "");
  return Items(callback);
}

void ConvertToBinary(const std::string& path) {
  platform::PlistDocument doc;
  if (doc.Load(path, false) != platform::PlistError::None ||
      doc.SaveAtomic(path, true) != platform::PlistError::None)
    throw std::runtime_error("cannot convert " + path);
}

int CancellingCallback::OnStateChange(CallBackType type, unsigned long long a, unsigned long long b, void* data) {
  RecordingCallback::OnStateChange(type, a, b, data);
  if (type == CALLBACK_SCAN_ITEM && data &&
      (m_second == 0 || static_cast<const ST_ItemInfo*>(data)->nSecondType == m_second))
    m_cancel->store(true);
  return 0;
}

namespace {

std::string SleepBinary() {
  for (const char* p : {"/bin/sleep", "/usr/bin/sleep"})
    if (access(p, X_OK) == 0) return p;
  return {};
}

}  // namespace

NamedProcess::NamedProcess(const std::string& folder, const std::string& name) : m_name(name) {
  const std::string sleep = SleepBinary();
  if (sleep.empty()) return;
  testenv::MakeDirs(folder);
  const std::string path = folder + "/" + name;
  std::error_code ec;
  fs::copy_file(sleep, path, fs::copy_options::overwrite_existing, ec);
  if (ec) return;
  fs::permissions(path, fs::perms::owner_all, ec);
  std::string arg0 = name;
  std::string seconds = "300";
  char* argv[] = {arg0.data(), seconds.data(), nullptr};
  if (posix_spawn(&m_pid, path.c_str(), nullptr, nullptr, argv, environ) != 0) m_pid = -1;
}

bool NamedProcess::Running() const { return m_pid > 0 && platform::IsExecutableRunning(m_name); }

void NamedProcess::Stop() {
  if (m_pid <= 0) return;
  kill(m_pid, SIGKILL);
  while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  m_pid = -1;
}

int RunAsNobody(const std::function<int()>& fn) {
  constexpr uid_t kNobody = 65534;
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
    if (setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0) result = fn();
    (void)!write(fds[1], &result, sizeof result);
    _exit(0);
  }
  close(fds[1]);
  int32_t result = INT32_MIN;
  ssize_t n;
  do {
    n = read(fds[0], &result, sizeof result);
  } while (n < 0 && errno == EINTR);
  close(fds[0]);
  while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  return n == static_cast<ssize_t>(sizeof result) ? result : INT_MIN;
}

void AllowOthersToEnter(const std::string& folder) { chmod(folder.c_str(), 0755); }

ShortBusyWait::ShortBusyWait() { CSqliteDatabase::SetBusyTimeoutMs(50); }
ShortBusyWait::~ShortBusyWait() { CSqliteDatabase::SetBusyTimeoutMs(CSqliteDatabase::kBusyTimeoutMs); }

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
  unlink((dbPath + "-shm").c_str());
  if (!testenv::Exists(dbPath + "-wal")) throw std::runtime_error("no log left beside " + dbPath);
}

CleanItem::CleanItem(ENFirstLevelScanType first, ENSecondLevelScanType second, ENThirdLevelScanType third,
                     ENFourthLevelScanType fourth) {
  item.nFirstType = first;
  item.nSecondType = second;
  item.nThirdType = third;
  item.nFourthType = fourth;
  item.pData = &data;
}

}  // namespace privacytest
