// Stop(false) comes from another thread while a scan runs: the scan must
// notice it at its next entry (or group), report nothing more and end once.
#include <gtest/gtest.h>

#include <thread>

#include <platform/Settings.h>

#include "FilesFixture.h"
#include "TestEnv.h"
#include "scan/DuplicateFile.h"
#include "scan/LargeFileScan.h"

namespace {

using namespace files_test;

// Calls Stop(false) on another thread and waits for it, from inside a
// callback on the scanning thread: the flag is set before the scan goes on.
void StopFromAnotherThread(CFileScanner& scanner) {
  std::thread stopper([&] { scanner.Stop(false); });
  stopper.join();
}

void RunScan(CFileScanner& scanner, ENFirstLevelScanType type, CCallBack* cb, const std::string& folder) {
  RunScanQuietly(scanner, type, cb, folder);
}

class FilesCancelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 20; ++i) {
      const std::string folder = m_env.sysroot() + "/d" + std::to_string(i) + "/sub";
      testenv::WriteFile(folder + "/same", "same content");
      testenv::WriteFile(folder + "/other" + std::to_string(i), "content " + std::to_string(i % 3));
    }
  }
  testenv::FixtureEnv m_env;
};

TEST_F(FilesCancelTest, LargeFileScanStopsAtTheNextEntry) {
  CLargeFileScan scanner;
  HookedCallback cb;
  cb.onItem = [&](const ST_ItemInfo&) { StopFromAnotherThread(scanner); };
  RunScan(scanner, FIRST_SCAN_LARGE_FILES, &cb, "");
  EXPECT_EQ(cb.contractViolation(), "");
  EXPECT_EQ(cb.count(CALLBACK_SCAN_ITEM), 1);
  EXPECT_EQ(static_cast<long long>(cb.events().back().a), 0) << "a stopped scan still ends with 0";

  // The flag stays set: a second scan of the stopped scanner finds nothing.
  HookedCallback again;
  RunScan(scanner, FIRST_SCAN_LARGE_FILES, &again, "");
  EXPECT_EQ(again.contractViolation(), "");
  EXPECT_EQ(again.count(CALLBACK_SCAN_ITEM), 0);
}

TEST_F(FilesCancelTest, DuplicateScanStoppedWhileWalkingReportsNoGroup) {
  CDuplicateFile scanner;
  HookedCallback cb;
  cb.onItem = [&](const ST_ItemInfo&) { StopFromAnotherThread(scanner); };
  RunScan(scanner, FIRST_SCAN_DUPLICATES, &cb, m_env.sysroot());
  EXPECT_EQ(cb.contractViolation(), "");
  EXPECT_EQ(cb.count(CALLBACK_SCAN_ITEM), 1) << "the one progress item before the stop";
  EXPECT_TRUE(FoundItems(cb).empty());
}

TEST_F(FilesCancelTest, DuplicateScanStoppedWhileReportingFinishesOnlyTheGroupBegun) {
  CDuplicateFile scanner;
  HookedCallback cb;
  cb.onItem = [&](const ST_ItemInfo& item) {
    if (item.nSecondType != SECOND_SCAN_NONE) StopFromAnotherThread(scanner);
  };
  RunScan(scanner, FIRST_SCAN_DUPLICATES, &cb, m_env.sysroot());
  EXPECT_EQ(cb.contractViolation(), "");
  // Four groups exist (20, 7, 7 and 6 files); the one whose kept file was
  // being reported is finished, no other begins.
  const std::vector<ReportedGroup> groups = GroupsOf(cb);
  ASSERT_EQ(groups.size(), 1u);
  bool whole = false;
  for (const std::set<std::string>& g : NaiveMd5Groups(m_env.sysroot())) whole |= g == groups[0].Paths();
  EXPECT_TRUE(whole) << "the group begun is reported whole";
  EXPECT_EQ(ProgressItems(cb).size(), 40u);
}

}  // namespace
