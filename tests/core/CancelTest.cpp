// Stop(false) arrives on another thread while the scan thread walks; the scan
// must notice it between entries and end with one END.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "FileScanner.h"
#include "RecordingCallback.h"
#include "TestEnv.h"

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
  testing::internal::CaptureStdout();
  std::thread scan([&] { scanner.Scan(false, ""); });
  // Stop repeatedly: the first calls may come before the flag is registered
  // and must then do nothing harmful.
  while (cb.count(CALLBACK_SCAN_END) == 0) {
    scanner.Stop(false);
    std::this_thread::yield();
  }
  scan.join();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(cb.contractViolation(), "");
  EXPECT_EQ(cb.count(CALLBACK_SCAN_END), 1);
  EXPECT_EQ(static_cast<long long>(cb.events().back().a), 1);
  EXPECT_TRUE(scanner.IsCancle()) << "the flag stays set for the rest of the scan";
}

TEST(CancelTest, ManyConcurrentStopsAreSafe) {
  testenv::FixtureEnv env;
  EndlessScanner scanner;
  testing::internal::CaptureStdout();
  std::thread scan([&] { scanner.Scan(false, ""); });
  std::vector<std::thread> stoppers;
  for (int i = 0; i < 4; ++i)
    stoppers.emplace_back([&] {
      while (!scanner.m_cancel.load()) scanner.Stop(false);
    });
  for (auto& t : stoppers) t.join();
  scan.join();
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(scanner.m_cancel.load());
}

}  // namespace
