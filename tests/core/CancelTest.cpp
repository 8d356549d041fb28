// Stop(false) arrives on another thread while the scan thread walks; the scan
// must notice it between entries and end with one END. A stop of a root
// scan, or of a clean's feature, ends the client's wait for a task server
// that does not answer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "FileScanner.h"
#include "util/ClientProcess.h"
#include "RecordingCallback.h"
#include "TestEnv.h"
#include "TestWait.h"

namespace {

// Reports items until cancelled, like a long walk; registers its own flag
// when the scan starts, as every cancellable scanner does.
class EndlessScanner : public CFileScanner {
 public:
  int DoScan(std::string) override {
    m_cancel = false;
    SetCanclePtr(&m_cancel);
    ST_ItemInfo item;
    item.nFirstType = m_eFirstType;
    item.nSecondType = SECOND_SCAN_NONE;
    while (!IsCancle()) {
      ++m_entries;
      SendScanningCallback(0, &item);
      std::this_thread::yield();
    }
    return 1;
  }
  std::atomic<bool> m_cancel{false};
  std::atomic<long> m_entries{0};
};

TEST(CancelTest, StopFromAnotherThreadEndsTheScan) {
  testenv::FixtureEnv env;
  RecordingCallback cb;
  EndlessScanner scanner;
  scanner.SetCallback(&cb);
  scanner.SetScanFirstType(FIRST_SCAN_DUPLICATES);
  std::thread scan([&] { scanner.Scan(false, ""); });
  // Stop repeatedly: the first calls may come before the flag is registered
  // and must then do nothing harmful.
  ASSERT_TRUE(testwait::PollUntil([&] {
    if (cb.count(CALLBACK_SCAN_END) > 0) return true;
    scanner.Stop(false);
    return false;
  })) << "the scan never ended";
  scan.join();
  EXPECT_EQ(cb.contractViolation(), "");
  EXPECT_EQ(cb.count(CALLBACK_SCAN_END), 1);
  EXPECT_EQ(static_cast<long long>(cb.events().back().a), 1);
  EXPECT_TRUE(scanner.IsCancle()) << "the flag stays set for the rest of the scan";
}

TEST(CancelTest, ManyConcurrentStopsAreSafe) {
  testenv::FixtureEnv env;
  EndlessScanner scanner;
  std::thread scan([&] { scanner.Scan(false, ""); });
  std::vector<std::thread> stoppers;
  for (int i = 0; i < 4; ++i)
    stoppers.emplace_back([&] {
      testwait::PollUntil([&] {
        scanner.Stop(false);
        return scanner.m_cancel.load();
      });
    });
  for (auto& t : stoppers) t.join();
  scan.join();
  EXPECT_TRUE(scanner.m_cancel.load());
}

// The client waits for a server that never answers, with pauses longer than
// any test may take: only the stop can end the wait. Stops asked before the
// task begins are dropped (they belong to no task), so the stopping thread
// asks until the task is over, as the interface does.
class ServerWait : public ::testing::Test {
 protected:
  void SetUp() override {
    ClientSettings s;
    s.connectTries = 11;
    s.connectPauseMs = 600000;
    s.serverUid = static_cast<long>(geteuid());
    CClientProcess::SetSettings(s);  // the fixture's socket: nothing listens
  }
  void TearDown() override { CClientProcess::ResetSettings(); }
  // Calls stop until done is set.
  static void StopUntil(const std::atomic<bool>& done, const std::function<void()>& stop) {
    while (!done.load()) {
      stop();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  testenv::FixtureEnv m_env;
};

class RootOnlyScanner : public CFileScanner {
 public:
  int DoScan(std::string) override { return 0; }
};

TEST_F(ServerWait, AStoppedRootScanEndsWithNothingWhileTheServerIsAwaited) {
  RecordingCallback cb;
  RootOnlyScanner scanner;
  scanner.SetCallback(&cb);
  scanner.SetScanFirstType(FIRST_SCAN_JUNK);
  std::atomic<bool> done{false};
  std::thread scan([&] {
    scanner.Scan(true, "");
    done = true;
  });
  StopUntil(done, [&] { scanner.Stop(true); });
  scan.join();
  // As a scan that reached no server: its end alone.
  EXPECT_EQ(cb.count(CALLBACK_SCAN_BEGIN), 0);
  ASSERT_EQ(cb.count(CALLBACK_SCAN_END), 1);
  EXPECT_EQ(cb.events().size(), 1u);
  EXPECT_EQ(static_cast<long long>(cb.events().back().a), 0) << "a stop, not a missing server";
}

// A stop of the item's feature ends a clean's wait, and the clean reports
// that no server was reached.
TEST_F(ServerWait, AStopOfItsFeatureEndsACleansWaitForTheServer) {
  ST_ItemInfo item;
  ST_BaseData data;
  data.strPath = "/Users/tester/Library/Caches/x";
  item.nFirstType = FIRST_SCAN_APPS;
  item.pData = &data;
  std::atomic<bool> done{false};
  std::atomic<int> result{1};
  std::thread clean([&] {
    result = CClientProcess::GetInstance().ExcuteCleanTask(&item).Code();
    done = true;
  });
  StopUntil(done, [] { CClientProcess::GetInstance().ExcuteStopTask(FIRST_SCAN_APPS); });
  clean.join();
  EXPECT_EQ(result.load(), CLIENT_ERR_NO_SERVER);
}

}  // namespace
