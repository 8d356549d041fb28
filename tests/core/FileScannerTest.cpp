// The callback contract every scanner follows, and the base scanner's state.
#include <gtest/gtest.h>

#include <stdexcept>

#include "FileScanner.h"
#include "LogCapture.h"
#include "RecordingCallback.h"
#include "TestEnv.h"
#include "util/ClientProcess.h"

namespace {

// Reports the given paths as items and returns a chosen result.
class ListScanner : public CFileScanner {
 public:
  ListScanner(std::vector<std::string> paths, int result) : m_paths(std::move(paths)), m_result(result) {}
  // Keeps the path it was given so a test can see what Scan passed in, then reports one item per
  // path through the base class's callback with the result chosen at construction.
  int DoScan(std::string path) override {
    m_scannedPath = path;
    ST_ItemInfo item;
    for (const std::string& p : m_paths) {
      // One item is reused for every path; Release runs before each refill and once after the
      // loop, so each pData allocated here goes through it.
      item.Release();
      item.nFirstType = m_eFirstType;
      item.nSecondType = SECOND_SCAN_OTHER;
      item.pData = new ST_BaseData();
      item.pData->strPath = p;
      // The size is the path's length, so "/d" reports 2, which the test checks on the fourth
      // event.
      item.pData->llSize = static_cast<int64_t>(p.size());
      SendScanningCallback(0, &item);
    }
    item.Release();
    return m_result;
  }
  std::string m_scannedPath;

 private:
  std::vector<std::string> m_paths;
  int m_result;
};

// Three paths give five events: one before the items, the three items in order, and the END, which
// carries the scan's result and the first-level type.
TEST(FileScannerTest, InProcessScanDeliversBeginItemsEnd) {
  testenv::FixtureEnv env;
  RecordingCallback cb;
  ListScanner scanner({"/a", "/b/c", "/d"}, -2);
  scanner.SetCallback(&cb);
  scanner.SetScanFirstType(FIRST_SCAN_LARGE_FILES);
  scanner.Scan(false, "/where");

  EXPECT_EQ(cb.contractViolation(), "");
  auto events = cb.events();
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[1].data.strPath, "/a");
  EXPECT_EQ(events[2].data.strPath, "/b/c");
  EXPECT_EQ(events[3].data.llSize, 2);
  // The int -2 is sign-extended to all ones but the lowest bit, so casting it back to long long
  // gives -2 again.
  EXPECT_EQ(events[4].a, static_cast<unsigned long long>(-2LL)) << "result is widened as a signed value";
  EXPECT_EQ(static_cast<long long>(events[4].a), -2);
  EXPECT_EQ(events[4].b, static_cast<unsigned long long>(FIRST_SCAN_LARGE_FILES));
  EXPECT_EQ(scanner.m_scannedPath, "/where");
}

// A scan that throws still ends with one END, carrying -1.
class ThrowingScanner : public CFileScanner {
 public:
  // The throw escapes DoScan, and the test below expects Scan still to end with a single END whose
  // value is -1.
  int DoScan(std::string) override { throw std::runtime_error("broken scan"); }
};

TEST(FileScannerTest, ExceptionInsideAScanEndsItWithMinusOne) {
  testenv::FixtureEnv env;
  RecordingCallback cb;
  ThrowingScanner scanner;
  scanner.SetCallback(&cb);
  scanner.SetScanFirstType(FIRST_SCAN_PLUGINS);
  scanner.Scan(false, "");
  EXPECT_EQ(cb.contractViolation(), "");
  EXPECT_EQ(static_cast<long long>(cb.events().back().a), -1);
}

// With no callback set, Scan still runs to the end, and the callback stays null.
TEST(FileScannerTest, NoCallbackIsHarmless) {
  testenv::FixtureEnv env;
  ListScanner scanner({"/a"}, 0);
  scanner.Scan(false, "");
  EXPECT_EQ(scanner.GetCallback(), nullptr);
}

// Passing true asks for the scan through a server; with none running, DoScan never runs and only
// the END reports CLIENT_ERR_NO_SERVER.
TEST(FileScannerTest, RootScanWithoutServerEndsOnceWithNoServer) {
  testenv::FixtureEnv env;
  RecordingCallback cb;
  ListScanner scanner({"/never"}, 0);
  scanner.SetCallback(&cb);
  scanner.SetScanFirstType(FIRST_SCAN_JUNK);
  scanner.Scan(true, "");
  auto events = cb.events();
  ASSERT_EQ(events.size(), 1u) << "no BEGIN, no items: the scan never ran";
  EXPECT_EQ(events[0].type, CALLBACK_SCAN_END);
  EXPECT_EQ(static_cast<long long>(events[0].a), CLIENT_ERR_NO_SERVER);
  EXPECT_EQ(events[0].b, 0u);
  EXPECT_TRUE(scanner.m_scannedPath.empty());
}

// A folder name of 601 characters cannot go into the request, so the scan ends once, with a
// non-zero value.
TEST(FileScannerTest, RootScanRefusesFolderTooLongForTheRequest) {
  testenv::FixtureEnv env;
  RecordingCallback cb;
  ListScanner scanner({}, 0);
  scanner.SetCallback(&cb);
  scanner.SetScanUserDir("/" + std::string(600, 'x'));
  scanner.Scan(true, "");
  ASSERT_EQ(cb.count(CALLBACK_SCAN_END), 1);
  EXPECT_NE(static_cast<long long>(cb.events()[0].a), 0);
}

TEST(FileScannerTest, HomeFolderStartsAsUsersAndFollowsSetScanUserDir) {
  testenv::FixtureEnv env;
  ListScanner scanner({}, 0);
  EXPECT_EQ(scanner.GetScanHomeDir(), env.home());
  scanner.SetScanUserDir("/Users/other");
  EXPECT_EQ(scanner.GetScanHomeDir(), "/Users/other");
}

// The privacy type adds no junk categories; adding the junk type twice still lists its seven
// categories only once.
TEST(FileScannerTest, JunkCategoryListIsSetOnceInOrder) {
  testenv::FixtureEnv env;
  ListScanner scanner({}, 0);
  scanner.AddScanType(FIRST_SCAN_PRIVACY);
  EXPECT_TRUE(scanner.GetScanDataType().empty());
  scanner.AddScanType(FIRST_SCAN_JUNK);
  scanner.AddScanType(FIRST_SCAN_JUNK);
  const std::vector<ENSecondLevelScanType> expected = {
      SECOND_SCAN_SYSTEM_JUNK, SECOND_SCAN_ITUNES_JUNK, SECOND_SCAN_APP_JUNK,         SECOND_SCAN_TRASH_BIN,
      SECOND_SCAN_DOWNLOADS,   SECOND_SCAN_IOS_JUNK,    SECOND_SCAN_UNUSED_DISK_IMAGES};
  EXPECT_EQ(scanner.GetScanDataType(), expected);
}

// A stop before any flag is registered is kept and applied to the flag once SetCanclePtr gives it
// one.
TEST(FileScannerTest, StopBeforeTheFlagIsRegisteredStillStopsTheScan) {
  testenv::FixtureEnv env;
  ListScanner scanner({}, 0);
  scanner.Stop(false);
  EXPECT_FALSE(scanner.IsCancle()) << "nothing to cancel yet";
  EXPECT_EQ(scanner.GetCanclePtr(), nullptr);

  std::atomic<bool> flag{false};
  scanner.SetCanclePtr(&flag);
  EXPECT_TRUE(flag.load()) << "the early stop reaches the scan when it registers its flag";
  // The capture starts here, so only the line logged by IsCancle is counted.
  testenv::LogCapture log;
  EXPECT_TRUE(scanner.IsCancle());
  EXPECT_EQ(log.count("user cancle!\n"), 1) << log.text();
}

TEST(FileScannerTest, StopSetsTheRegisteredFlag) {
  testenv::FixtureEnv env;
  ListScanner scanner({}, 0);
  std::atomic<bool> flag{false};
  scanner.SetCanclePtr(&flag);
  EXPECT_FALSE(scanner.IsCancle());
  scanner.Stop(false);
  EXPECT_TRUE(flag.load());
}

}  // namespace
