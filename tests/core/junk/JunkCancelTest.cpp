// Stopping a junk scan from another thread: the walk ends early, the scan
// still ends with one END (result 0), and the backups moved aside for the
// walk are put back.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <platform/Settings.h>

#include "JunkFixture.h"
#include "scan/DataFileScanner.h"

namespace {

// Holds the scan thread at its first walked item until the test thread has
// called Stop, so the cancel lands in the middle of the walk.
class GateCallback : public CCallBack {
 public:
  int OnStateChange(CallBackType type, unsigned long long a, unsigned long long, void* data) override {
    std::unique_lock<std::mutex> lock(m_lock);
    if (type == CALLBACK_SCAN_END) {
      ++m_ends;
      m_endResult = static_cast<long long>(a);
    }
    if (type != CALLBACK_SCAN_ITEM || !data) return 0;
    ++m_items;
    const auto* item = static_cast<const ST_ItemInfo*>(data);
    if (item->nThirdType == THIRD_SCAN_DAMAGED_LOGIN_ITEMS) ++m_loginItems;
    if (item->nSecondType == SECOND_SCAN_NONE && !m_reachedWalk) {
      m_reachedWalk = true;
      m_changed.notify_all();
      m_changed.wait(lock, [this] { return m_stopped; });
    }
    return 0;
  }
  void WaitForWalk() {
    std::unique_lock<std::mutex> lock(m_lock);
    m_changed.wait(lock, [this] { return m_reachedWalk; });
  }
  void Release() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_stopped = true;
    m_changed.notify_all();
  }
  int items() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_items;
  }
  long long endResult() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_endResult;
  }
  int loginItems() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_loginItems;
  }
  int endCount() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_ends;
  }

 private:
  std::mutex m_lock;
  std::condition_variable m_changed;
  bool m_reachedWalk = false;
  bool m_stopped = false;
  int m_items = 0;
  int m_loginItems = 0;
  int m_ends = 0;
  long long m_endResult = -1;
};

TEST(JunkCancelTest, StopFromAnotherThreadEndsTheWalk) {
  junkfixture::JunkTree tree;
  platform::SetOsVersion("10.14");
  // Plenty of entries under the home folder, so an uncancelled walk would
  // report far more than the few seen before the stop.
  for (int i = 0; i < 200; ++i) testenv::WriteFile(tree.home() + "/Bulk/f" + std::to_string(i), "x");
  const auto backups = junkfixture::TreeListing(tree.backupRoot());

  GateCallback cb;
  CDataFileScanner scanner;
  junkfixture::SetUpJunkScanner(&scanner, &cb, tree.home());
  std::thread scan([&] { scanner.Scan(false, ""); });
  cb.WaitForWalk();
  scanner.Stop(false);
  cb.Release();
  scan.join();

  EXPECT_EQ(cb.endCount(), 1);
  EXPECT_EQ(cb.endResult(), 0);
  EXPECT_LT(cb.items(), 60) << "the walk went on after the stop";
  EXPECT_EQ(cb.loginItems(), 0) << "the login-item loop stops too";
  EXPECT_EQ(junkfixture::TreeListing(tree.backupRoot()), backups) << "backups restored after a cancelled scan";
}

}  // namespace
