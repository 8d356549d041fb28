// Stopping a privacy scan from another thread, as the front end's stop
// request does while the scan thread runs. This scan keeps the real pause
// between the Safari and Chrome steps.
#include <gtest/gtest.h>

#include <thread>

#include <TestEnv.h>

#include "../privacy/PrivacyTestSupport.h"
#include "Privacy2Fixture.h"
#include "scan/PrivacyScanner.h"

using namespace privacy2;
using namespace privacytest;

namespace {

// Records the scan; at its first item it has another thread stop the
// scanner and waits until that stop is done.
class StopAtFirstItem : public RecordingCallback {
 public:
  explicit StopAtFirstItem(CPrivacyScanner* scanner) : m_scanner(scanner) {}
  int OnStateChange(CallBackType type, unsigned long long a, unsigned long long b, void* data) override {
    const int result = RecordingCallback::OnStateChange(type, a, b, data);
    if (type == CALLBACK_SCAN_ITEM && !m_stopped) {
      m_stopped = true;
      std::thread([this] { m_scanner->Stop(false); }).join();
    }
    return result;
  }

 private:
  CPrivacyScanner* m_scanner;
  bool m_stopped = false;  // scan thread only
};

TEST(PrivacyScanStopTest, AStopDuringRecentItemsStopsEveryStepThatTestsTheFlag) {
  testenv::FixtureEnv env;
  FullHome full(env.home());
  CPrivacyScanner scanner;  // the one-second pause as shipped
  StopAtFirstItem callback(&scanner);
  scanner.SetCallback(&callback);
  scanner.SetScanFirstType(FIRST_SCAN_PRIVACY);
  std::thread scanThread([&] { scanner.Scan(false, ""); });
  scanThread.join();

  ASSERT_EQ(callback.contractViolation(), "");
  const std::vector<Found> items = Items(callback);
  // The recent-items step runs to its end; of the sub-scanners only the
  // Messages count, which tests no flag, still reports.
  ASSERT_EQ(items.size(), 5u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(items[i].second, SECOND_SCAN_USAGE_TRACES) << i;
  EXPECT_EQ(items[4].second, SECOND_SCAN_CHAT_DATA);
  EXPECT_EQ(items[4].data.nCount, 3);
  EXPECT_EQ(callback.events().back().a, 0u);
}

// Records the scan; when it reports its event number `at` (from 1), another
// thread is started to stop the scanner, which goes on meanwhile.
class StopFromEvent : public RecordingCallback {
 public:
  StopFromEvent(CPrivacyScanner* scanner, size_t at) : m_scanner(scanner), m_at(at) {}
  ~StopFromEvent() {
    if (m_stopper.joinable()) m_stopper.join();
  }
  int OnStateChange(CallBackType type, unsigned long long a, unsigned long long b, void* data) override {
    const int result = RecordingCallback::OnStateChange(type, a, b, data);
    if (++m_events == m_at) m_stopper = std::thread([this] { m_scanner->Stop(false); });
    return result;
  }

 private:
  CPrivacyScanner* m_scanner;
  const size_t m_at;
  size_t m_events = 0;  // scan thread only
  std::thread m_stopper;
};

TEST(PrivacyScanStopTest, StopsFromAnotherThreadAtAnyTimeEndTheScanCleanly) {
  testenv::FixtureEnv env;
  FullHome full(env.home());
  // The events of a whole scan: a stop is started from each of them in turn.
  size_t events = 0;
  {
    CPrivacyScanner scanner;
    RecordingCallback callback;
    scanner.SetCallback(&callback);
    scanner.SetScanFirstType(FIRST_SCAN_PRIVACY);
    scanner.SetBrowserPause(std::chrono::milliseconds(0));
    scanner.Scan(false, "");
    events = callback.events().size();
  }
  ASSERT_GT(events, 2u);
  for (size_t at = 1; at <= events; ++at) {
    CPrivacyScanner scanner;
    StopFromEvent callback(&scanner, at);
    scanner.SetCallback(&callback);
    scanner.SetScanFirstType(FIRST_SCAN_PRIVACY);
    scanner.SetBrowserPause(std::chrono::milliseconds(0));
    std::thread scanThread([&] { scanner.Scan(false, ""); });
    scanThread.join();
    EXPECT_EQ(callback.contractViolation(), "") << at;
    // Whatever was reported came in the scan's order, recent items first.
    const std::vector<Found> items = Items(callback);
    for (size_t i = 1; i < items.size(); ++i)
      EXPECT_FALSE(items[i].second == SECOND_SCAN_USAGE_TRACES && items[i - 1].second != SECOND_SCAN_USAGE_TRACES)
          << at;
  }
}

}  // namespace
