// Fixture helpers of the privacy scanner tests: SQLite fixture databases,
// byte-level folder listings, programs running under a browser's name, and
// running a piece of engine code as an unprivileged user.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BrevoxCore/ScanRecords.h"
#include "FileScanner.h"
#include "../RecordingCallback.h"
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

// A copy of sleep running under a chosen executable file name, killed and
// reaped when the object goes (also when an assertion fails).
class NamedProcess {
 public:
  NamedProcess(const std::string& folder, const std::string& name);
  ~NamedProcess() { Stop(); }
  NamedProcess(const NamedProcess&) = delete;
  NamedProcess& operator=(const NamedProcess&) = delete;
  // Whether it started and shows in the process table under its name.
  bool Running() const;
  pid_t Pid() const { return m_pid; }
  void Stop();

 private:
  std::string m_name;
  pid_t m_pid = -1;
};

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

// Runs fn in a child process that dropped root for the "nobody" user and
// returns fn's result; INT32_MIN when the child failed to run or report.
int RunAsNobody(const std::function<int()>& fn);
// Opens the fixture's own top folder to other users (mkdtemp made it 0700).
void AllowOthersToEnter(const std::string& folder);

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
