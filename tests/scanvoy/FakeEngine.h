// A small engine for server tests: its scanners report a scripted sequence
// and record what they were asked to clean. Thread-safe where the server
// uses it across threads (scan thread, connection thread).
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "BrevoxCore/ScanInterfaces.h"

struct FakeScript {
  int items = 3;             // items reported under the scan folder: <folder>/item-<i>
  bool progressFirst = false;  // a progress record before the items
  int result = 0;            // the scan's result
  bool blockUntilStopped = false;  // after BEGIN, wait for Stop(false)
  int cleanResult = 0;
};

class FakeScanner final : public IFileScanner {
 public:
  FakeScanner(ENFirstLevelScanType type, CCallBack* callback, const FakeScript& script, struct FakeLog* log);
  void Scan(bool bRoot, std::string path) override;
  void Stop(bool bRoot) override;
  CleanResult Clean(const ST_ItemInfo& item, const CleanOptions& how) override;
  void SetScanUserDir(std::string dir) override;
  ~FakeScanner() = default;

 private:
  ENFirstLevelScanType m_type;
  CCallBack* m_callback;
  FakeScript m_script;
  FakeLog* m_log;
  std::string m_folder;
  std::mutex m_lock;
  std::condition_variable m_stopped;
  bool m_stop = false;
};

// What the fake engine saw; shared by all its scanners.
struct FakeLog {
  std::mutex lock;
  std::vector<std::string> cleaned;  // paths handed to Clean
  std::vector<std::string> folders;  // scan folders set
  std::vector<unsigned> cleanFsUids;  // the file-system identity each clean ran with
  // Counters are read by tests while server threads run.
  std::atomic<int> created{0};
  std::atomic<int> destroyed{0};
  std::atomic<int> stops{0};
  std::atomic<int> scansFinished{0};
};

class FakeManager : public IBrevoxMgr {
 public:
  explicit FakeManager(FakeScript script = {}) : m_script(script) {}
  IFileScanner* CreateScanner(ENFirstLevelScanType type, CCallBack* callback) override;
  void DestroyScanner(IFileScanner* scanner) override;
  FakeLog log;
  FakeScript m_script;
};
