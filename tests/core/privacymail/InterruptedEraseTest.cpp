// What the privacy scanners find where an earlier erase or a program was cut
// short, and where a database is no database at all:
// - an erase of a database's kind killed at any step is recorded before its
//   first change, and stays recorded until an erase of it finishes;
// - a database whose writer died mid-transaction (a hot journal) is rolled
//   back and counted whole while its program does not run, and listed as
//   locked or damaged while it runs; no kind is left out unmarked;
// - a FIFO in place of a database neither blocks the scan nor the erase: the
//   kind is skipped, with a log line.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <platform/LinuxPlaces.h>
#include <platform/TestStops.h>
#include <platform/UnfinishedEraseRecord.h>

#include <LogCapture.h>
#include <LookAlikeBrowser.h>
#include <NamedProcess.h>
#include <ProbeKilledAtStep.h>
#include <TestEnv.h>
#include <TestWait.h>

#include "../privacy/PrivacyTestSupport.h"
#include "BrevoxCore/CleanOutcome.h"
#include "Privacy2Fixture.h"
#include "privacy/GoogleManager.h"
#include "privacy/SafariManager.h"
#include "scan/PrivacyScanner.h"

using namespace privacytest;

namespace {

// Extra addresses in Chrome's history, so that a killed writer's pages
// reach the file.
constexpr int kExtraUrls = 1500;
const char* const kExtraUrlRows =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500)"
    " INSERT INTO urls (url, title, last_visit_time) SELECT 'https://kept-' || i || '.example/', 'Kept page', i FROM n;";

// Chrome for Linux's default profile, as an item names it.
const char* const kChromeDefault = "google-chrome/Default";

// An item of one Chrome-family kind of one profile.
struct ChromeItem : CleanItem {
  ChromeItem(int third, ENFourthLevelScanType kind, const std::string& profile)
      : CleanItem(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, static_cast<ENThirdLevelScanType>(third), kind) {
    data.strId = profile;
  }
};

class InterruptedEraseTest : public ::testing::Test {
 protected:
  // Chrome for Linux's default profile (XDG defaults).
  std::string ChromeFile(const char* name) const { return env.home() + "/.config/google-chrome/Default/" + name; }
  std::string SafariHistory() const { return env.home() + "/Library/Safari/History.db"; }
  std::string MessagesStore() const { return env.home() + "/Library/Messages/chat.db"; }

  // Chrome's History with its fixture rows and kExtraUrls more addresses;
  // the number of addresses.
  long long MakeChromeHistory() {
    MakeDatabase(ChromeFile("History"), std::string(kChromeHistory) + kExtraUrlRows);
    return CountRows(ChromeFile("History"), "urls");
  }

  // A whole privacy scan as the front end runs it (without the pause), on a
  // thread of its own; null when it did not end before the hang deadline.
  std::unique_ptr<std::vector<Found>> ScanEverything() {
    auto scan = std::async(std::launch::async, [] {
      RecordingCallback callback;
      return ScanEveryPrivacySource(callback);
    });
    if (scan.wait_for(std::chrono::milliseconds(testwait::kHangMs)) != std::future_status::ready) return nullptr;
    return std::make_unique<std::vector<Found>>(scan.get());
  }

  static const Found* FindKind(const std::vector<Found>& items, int third, int fourth) {
    for (const Found& f : items)
      if (f.third == third && f.fourth == fourth) return &f;
    return nullptr;
  }

  std::vector<std::string> ChildEnvironment() const {
    return {"HOME=" + env.home(), "XDG_STATE_HOME=" + env.home() + "/.local/state",
            "XDG_CONFIG_HOME=" + env.home() + "/.config", "BREVOX_SYSROOT=" + env.sysroot(),
            "BREVOX_BUNDLE_DIR=" + env.bundle()};
  }

  testenv::FixtureEnv env;
};

// A FIFO in place of each database: the scan ends, the kind is neither
// counted nor marked, a line names the FIFO; its erase ends too, failed, and
// the FIFO stays as it was.
TEST_F(InterruptedEraseTest, AFifoInPlaceOfADatabaseIsSkippedWithALogLineAndBlocksNothing) {
  struct Case {
    const char* what;
    std::string path;
    int second, third, fourth;
    const char* id;  // the record's: Chrome's profile, Messages' bound
  } cases[] = {
      {"Chrome's History", ChromeFile("History"), SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME,
       FOURTH_SCAN_BROWSING_HISTORY, kChromeDefault},
      {"Chrome's Web Data", ChromeFile("Web Data"), SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME,
       FOURTH_SCAN_AUTOFILL_VALUES, kChromeDefault},
      {"Chrome's Cookies", ChromeFile("Cookies"), SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, FOURTH_SCAN_COOKIES,
       kChromeDefault},
      {"Safari's History.db", SafariHistory(), SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SAFARI,
       FOURTH_SCAN_BROWSING_HISTORY, ""},
      {"Messages' chat.db", MessagesStore(), SECOND_SCAN_CHAT_DATA, THIRD_SCAN_IMESSAGE, FOURTH_SCAN_NONE, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    env.Renew();
    testenv::MakeDirs(c.path.substr(0, c.path.rfind('/')));
    ASSERT_EQ(mkfifo(c.path.c_str(), 0600), 0);
    // Whatever waits on the FIFO is let go at the end, so the test ends.
    struct ReleaseReaders {
      std::string fifo;
      ~ReleaseReaders() {
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
      }
    } release{c.path};
    testenv::LogCapture log;
    const std::unique_ptr<std::vector<Found>> items = ScanEverything();
    ASSERT_NE(items, nullptr) << "the scan waits on the FIFO";
    for (const Found& f : *items) {
      if (f.third != c.third || f.fourth != c.fourth) continue;
      EXPECT_EQ(f.data.nCount, 0);
      EXPECT_EQ(f.data.nFlag, 0) << "a FIFO is no locked or damaged database";
    }
    EXPECT_GE(log.count(c.path + " is a FIFO, not a database file: skipped"), 1) << log.text();

    auto erase = std::async(std::launch::async, [&c] {
      CleanItem item(FIRST_SCAN_PRIVACY, static_cast<ENSecondLevelScanType>(c.second),
                     static_cast<ENThirdLevelScanType>(c.third), static_cast<ENFourthLevelScanType>(c.fourth));
      item.data.strId = c.id;
      return CPrivacyScanner().Clean(*item.get(), CleanOptions::AsUser());
    });
    ASSERT_EQ(erase.wait_for(std::chrono::milliseconds(testwait::kHangMs)), std::future_status::ready)
        << "the erase waits on the FIFO";
    EXPECT_NE(erase.get(), 0);
    struct stat st;
    ASSERT_EQ(::lstat(c.path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
  }
}

// Chrome was killed in the middle of a write that emptied its history: while
// it does not run, the scan rolls the write back and lists every address
// and download; no journal is left.
TEST_F(InterruptedEraseTest, AWriteLeftUnfinishedIsRolledBackAndCountedWhileTheBrowserDoesNotRun) {
  const long long urls = MakeChromeHistory();
  const long long downloads = CountRows(ChromeFile("History"), "downloads");
  ASSERT_GT(urls, kExtraUrls);
  ASSERT_GT(downloads, 0);
  LeaveHotJournal(ChromeFile("History"), "DELETE FROM urls; DELETE FROM downloads;");

  RecordingCallback callback;
  CGoogleManager chrome;
  chrome.SetScanUserDir(env.home());
  const std::vector<Found> items = RunScan(chrome, callback);
  const Found* history = FindKind(items, THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY);
  const Found* downloadList = FindKind(items, THIRD_SCAN_CHROME, FOURTH_SCAN_DOWNLOAD_HISTORY);
  ASSERT_NE(history, nullptr);
  ASSERT_NE(downloadList, nullptr);
  EXPECT_EQ(history->data.nCount, urls);
  EXPECT_EQ(history->data.nFlag, 0);
  EXPECT_EQ(downloadList->data.nCount, downloads);
  EXPECT_FALSE(testenv::Exists(ChromeFile("History-journal")));
  EXPECT_EQ(CountRows(ChromeFile("History"), "urls"), urls);
}

// Safari was killed in the middle of a write (its history in rollback
// mode): while a program named Safari runs the journal may be its own, so
// the history is listed, marked locked or damaged, and nothing is changed;
// once it has quit the write is rolled back and every visit counted.
TEST_F(InterruptedEraseTest, WhileTheBrowserRunsAWriteLeftUnfinishedIsListedLockedOrDamaged) {
  MakeDatabase(SafariHistory(), std::string(kSafariHistorySchema) + kSafariHistoryRows +
                                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 800)"
                                    " INSERT INTO history_visits (history_item, visit_time, title)"
                                    " SELECT 2, 600001000.5 + i, 'Kept visit ' || i FROM n;");
  const long long visits = CountRows(SafariHistory(), "history_visits");
  LeaveHotJournal(SafariHistory(), "DELETE FROM history_visits;");
  const std::string halfWritten = testenv::ReadFile(SafariHistory());
  auto historyItem = [this] {
    RecordingCallback callback;
    CSafariManager safari(env.home());
    const std::vector<Found> items = RunScan(safari, callback);
    const Found* found = FindKind(items, THIRD_SCAN_SAFARI, FOURTH_SCAN_BROWSING_HISTORY);
    return found ? *found : Found{};
  };
  {
    NamedProcess safari(env.root() + "/bin", "Safari");
    ASSERT_TRUE(safari.running());
    const Found listed = historyItem();
    EXPECT_EQ(listed.fourth, FOURTH_SCAN_BROWSING_HISTORY) << "the history is listed";
    EXPECT_EQ(listed.data.nFlag, kPrivacyFlagUnreadable);
    EXPECT_EQ(listed.data.nCount, 0);
    EXPECT_EQ(testenv::ReadFile(SafariHistory()), halfWritten);
    EXPECT_TRUE(testenv::Exists(SafariHistory() + "-journal"));
  }
  const Found counted = historyItem();
  EXPECT_EQ(counted.data.nFlag, 0);
  EXPECT_EQ(counted.data.nCount, visits);
  EXPECT_FALSE(testenv::Exists(SafariHistory() + "-journal"));
}

// An erase of Chrome's history killed at each of its steps (the rows
// deleted but not committed; committed, not yet rebuilt): the kind was
// recorded before the first change, and stays so; the next scan finds the
// rows back (never committed) or gone (committed). An erase that finishes
// takes the record and the rows, and leaves no erased text in the file or
// its journal.
TEST_F(InterruptedEraseTest, AnEraseKilledAtAnyStepStaysRecordedUntilAnEraseFinishes) {
  struct Case {
    const char* step;
    bool rowsBack;
  } cases[] = {
      {platform::kStepEraseRowsDeleted, true},
      {platform::kStepEraseRebuild, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    env.Renew();
    const long long urls = MakeChromeHistory();
    platform::UnfinishedEraseRecord record(env.home());
    ASSERT_TRUE(record.Kinds().empty());
    ASSERT_TRUE(testenv::KillProbeCleanAtStep(
        c.step, FIRST_SCAN_PRIVACY,
        testenv::ProbeItemLine(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME,
                               FOURTH_SCAN_BROWSING_HISTORY, kChromeDefault),
        ChildEnvironment()))
        << "the erase did not reach its step";
    EXPECT_EQ(record.Kinds(), std::vector<std::string>{"2019/3004/google-chrome/Default"});

    RecordingCallback callback;
    CGoogleManager chrome;
    chrome.SetScanUserDir(env.home());
    const Found* history = nullptr;
    const std::vector<Found> items = RunScan(chrome, callback);
    history = FindKind(items, THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY);
    if (c.rowsBack) {
      ASSERT_NE(history, nullptr);
      EXPECT_EQ(history->data.nCount, urls);
    } else {
      EXPECT_EQ(history, nullptr) << "the rows went with the commit";
      EXPECT_EQ(CountRows(ChromeFile("History"), "urls"), 0);
    }
    EXPECT_EQ(record.Kinds(), std::vector<std::string>{"2019/3004/google-chrome/Default"})
        << "a scan does not finish an erase";

    ChromeItem item(THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY, kChromeDefault);
    EXPECT_EQ(CPrivacyScanner().Clean(*item.get(), CleanOptions::AsUser()), 0);
    EXPECT_TRUE(record.Kinds().empty());
    EXPECT_EQ(CountRows(ChromeFile("History"), "urls"), 0);
    // Neither the file nor a journal the killed erase left (kept, emptied)
    // holds an erased address.
    for (const char* side : {"", "-journal"})
      if (testenv::Exists(ChromeFile("History") + side)) {
        EXPECT_FALSE(FileContains(ChromeFile("History") + side, "kept-1.example")) << side;
      }
  }
}

// An erase that cannot be recorded first does not start: nothing changes,
// and its result is the system's reason, which the row shows ("Could not be
// deleted: ..."), not a bare failure.
TEST_F(InterruptedEraseTest, AnEraseThatCannotBeRecordedChangesNothingAndSaysWhy) {
  const long long urls = MakeChromeHistory();
  // The state folder's place is taken by a file.
  testenv::WriteFile(env.home() + "/.local/state", "not a folder");
  ChromeItem item(THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY, kChromeDefault);
  testenv::LogCapture log;
  const int result = CPrivacyScanner().Clean(*item.get(), CleanOptions::AsUser()).Code();
  EXPECT_EQ(result, ENOTDIR);
  EXPECT_EQ(CleanOutcomeOf(CleanResult::FromCode(result), false).why, CLEAN_OUTCOME_SYSTEM_ERROR);
  EXPECT_EQ(CleanOutcomeOf(CleanResult::FromCode(result), false).systemError, ENOTDIR);
  EXPECT_EQ(CountRows(ChromeFile("History"), "urls"), urls);
  EXPECT_EQ(log.count("erase of kind 2019/3004/google-chrome/Default not started: it cannot be recorded"), 1)
      << log.text();
}

// The same where the state folder is read-only or its disk is full (a
// memory file system mounted there: root only).
TEST_F(InterruptedEraseTest, AnEraseOnAReadOnlyOrFullStateFolderSaysWhy) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a file system on the state folder needs root";
  const long long urls = MakeChromeHistory();
  const std::string state = env.home() + "/.local/state";
  testenv::MakeDirs(state);
  const struct {
    const char* name;
    unsigned long flags;
    const char* options;
    int expected;
  } cases[] = {
      // Root's alone, as the home above it (tmpfs's own mode, 1777, would
      // let anyone add a folder there: root keeps nothing in such a folder).
      {"read-only", MS_RDONLY, "size=1m,mode=0700", EROFS},
      {"full", 0, "size=4k,mode=0700", ENOSPC},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(::mount("tmpfs", state.c_str(), "tmpfs", c.flags, c.options), 0) << std::strerror(errno);
    struct Unmount {
      std::string folder;
      ~Unmount() { ::umount2(folder.c_str(), MNT_DETACH); }
    } unmount{state};
    if (c.expected == ENOSPC) {
      // The record's folder exists; its one page of room is taken.
      testenv::MakeDirs(state + "/Ostrel");
      testenv::WriteFile(state + "/filler", std::string(4096, 'f'));
    }
    ChromeItem item(THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY, kChromeDefault);
    const int result = CPrivacyScanner().Clean(*item.get(), CleanOptions::AsUser()).Code();
    EXPECT_EQ(result, c.expected) << std::strerror(result > 0 ? result : 0);
    EXPECT_EQ(CleanOutcomeOf(CleanResult::FromCode(result), false).why, CLEAN_OUTCOME_SYSTEM_ERROR);
    EXPECT_EQ(CleanOutcomeOf(CleanResult::FromCode(result), false).systemError, c.expected);
    EXPECT_EQ(CountRows(ChromeFile("History"), "urls"), urls);
  }
}

// An erase refused before any change (the browser runs on its profile)
// records nothing, and leaves an earlier unfinished erase recorded.
TEST_F(InterruptedEraseTest, AnEraseRefusedBeforeAnyChangeLeavesTheRecordAsItWas) {
  MakeChromeHistory();
  // A browser of the family holds both profiles: their locks name this
  // host and a process whose executable is Debian's Chromium's.
  testenv::LookAlikeBrowser browser(platform::ChromeBrowser::kChromium);
  ASSERT_TRUE(browser.running());
  char host[256] = {};
  ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
  const std::string held = std::string(host) + "-" + std::to_string(browser.pid());
  const std::string chromium = env.home() + "/.config/chromium";
  MakeDatabase(chromium + "/Default/History", kChromeHistory);
  ASSERT_EQ(::symlink(held.c_str(), (chromium + "/SingletonLock").c_str()), 0);
  ASSERT_EQ(::symlink(held.c_str(), (env.home() + "/.config/google-chrome/SingletonLock").c_str()), 0);
  platform::UnfinishedEraseRecord record(env.home());
  for (const bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "after a crash" : "no record");
    if (earlier) {
      ASSERT_EQ(record.Begin("2029/3006"), 0);
    }
    for (int third : {THIRD_SCAN_CHROME, THIRD_SCAN_CHROMIUM}) {
      for (ENFourthLevelScanType kind : {FOURTH_SCAN_BROWSING_HISTORY, FOURTH_SCAN_DOWNLOAD_HISTORY,
                                         FOURTH_SCAN_AUTOFILL_VALUES, FOURTH_SCAN_COOKIES}) {
        ChromeItem item(third, kind, third == THIRD_SCAN_CHROME ? kChromeDefault : "chromium/Default");
        EXPECT_EQ(CPrivacyScanner().Clean(*item.get(), CleanOptions::AsUser()), CLEAN_RESULT_APP_RUNNING)
            << third << "/" << kind;
      }
    }
    EXPECT_EQ(record.Kinds(), earlier ? std::vector<std::string>{"2029/3006"} : std::vector<std::string>{});
  }
}

// The record of an unfinished erase names the profile: an erase of another
// profile's same kind neither finishes it nor is finished by it. A record
// an older version wrote without a profile stands for the default profile
// of the browser's Linux package: an erase of that one finishes it.
TEST_F(InterruptedEraseTest, TheRecordOfAnUnfinishedEraseIsKeptPerProfile) {
  const std::string chromium = env.home() + "/.config/chromium";
  MakeChromiumSecondProfile(chromium);
  MakeDatabase(chromium + "/Default/History", kChromeHistory);
  platform::UnfinishedEraseRecord record(env.home());
  ASSERT_TRUE(testenv::KillProbeCleanAtStep(
      platform::kStepEraseRowsDeleted, FIRST_SCAN_PRIVACY,
      testenv::ProbeItemLine(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROMIUM,
                             FOURTH_SCAN_BROWSING_HISTORY, "chromium/Profile 1"),
      ChildEnvironment()))
      << "the erase did not reach its step";
  EXPECT_EQ(record.Kinds(), std::vector<std::string>{"2029/3004/chromium/Profile 1"});
  EXPECT_GT(CountRows(chromium + "/Profile 1/History", "urls"), 0) << "never committed";

  ChromeItem first(THIRD_SCAN_CHROMIUM, FOURTH_SCAN_BROWSING_HISTORY, "chromium/Default");
  EXPECT_EQ(CPrivacyScanner().Clean(*first.get(), CleanOptions::AsUser()), 0);
  EXPECT_EQ(record.Kinds(), std::vector<std::string>{"2029/3004/chromium/Profile 1"});
  ChromeItem second(THIRD_SCAN_CHROMIUM, FOURTH_SCAN_BROWSING_HISTORY, "chromium/Profile 1");
  EXPECT_EQ(CPrivacyScanner().Clean(*second.get(), CleanOptions::AsUser()), 0);
  EXPECT_TRUE(record.Kinds().empty());
  EXPECT_EQ(CountRows(chromium + "/Profile 1/History", "urls"), 0);

  // An older version's record.
  ASSERT_EQ(record.Begin("2019/3004"), 0);
  ASSERT_EQ(record.Begin("2029/3004"), 0);
  ChromeItem otherProfile(THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY, "google-chrome/Profile 1");
  ChromeItem otherInstall(THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY, "google-chrome-beta/Default");
  for (ChromeItem* item : {&otherProfile, &otherInstall})
    EXPECT_EQ(CPrivacyScanner().Clean(*item->get(), CleanOptions::AsUser()), 0);
  EXPECT_EQ(record.Kinds(), (std::vector<std::string>{"2019/3004", "2029/3004"}));
  ChromeItem legacy(THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY, kChromeDefault);
  EXPECT_EQ(CPrivacyScanner().Clean(*legacy.get(), CleanOptions::AsUser()), 0);
  EXPECT_EQ(record.Kinds(), std::vector<std::string>{"2029/3004"});
  EXPECT_EQ(CPrivacyScanner().Clean(*first.get(), CleanOptions::AsUser()), 0);
  EXPECT_TRUE(record.Kinds().empty());
}

}  // namespace
