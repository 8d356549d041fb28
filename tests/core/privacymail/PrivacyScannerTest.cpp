// The privacy scan as the user sees it: recent items first, then Wi-Fi,
// Photos, Safari, Chrome, Mail and Messages, each category with its own
// shape; and each clean handed to the scanner that owns the item, three
// attempts while it fails, root cleans to the task server.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <functional>

#include <platform/Alert.h>
#include <platform/PropertyList.h>
#include <platform/Settings.h>
#include <platform/SharedFileList.h>

#include <TestEnv.h>

#include "../privacy/PrivacyTestSupport.h"
#include "JunkFixture.h"
#include "Privacy2Fixture.h"
#include "scan/PrivacyScanner.h"

using junkfixture::LogCapture;
using namespace privacy2;
using namespace privacytest;
using platform::SharedFileListType;

namespace {

// The step of the privacy scan an item comes from.
std::string StepOf(const Found& f) {
  // Maps an item to the step name the tests compare. The second level decides, except for online
  // traces, where the third level picks the step. For example, SECOND_SCAN_ONLINE_TRACES with
  // THIRD_SCAN_CHROME gives "chrome".
  switch (f.second) {
    case SECOND_SCAN_USAGE_TRACES:
      return "recent";
    case SECOND_SCAN_PHOTO_JUNK:
      return "photos";
    case SECOND_SCAN_MAIL_ATTACHMENTS:
      return "mail";
    case SECOND_SCAN_CHAT_DATA:
      return "messages";
    case SECOND_SCAN_ONLINE_TRACES:
      // Open and secure networks are both reported by the one Wi-Fi step, so both map to "wifi".
      if (f.third == THIRD_SCAN_OPEN_NETWORKS || f.third == THIRD_SCAN_SECURE_NETWORKS) return "wifi";
      if (f.third == THIRD_SCAN_SAFARI) return "safari";
      if (f.third == THIRD_SCAN_CHROME) return "chrome";
      // An online trace of any other third level falls through to the "unexpected" name below.
      break;
    default:
      break;
  }
  // An unmapped pair gets a name that carries both levels, so it never equals an expected step and
  // shows up in the failure message.
  return "unexpected " + std::to_string(f.second) + "/" + std::to_string(f.third);
}

// The steps in the order their items arrived, each once.
std::vector<std::string> StepOrder(const std::vector<Found>& items) {
  // Only consecutive duplicates are collapsed. Items recent, recent, wifi, recent give {"recent",
  // "wifi", "recent"}, so a step that comes back after another shows twice and breaks the order
  // comparison.
  std::vector<std::string> steps;
  for (const Found& f : items)
    if (steps.empty() || steps.back() != StepOf(f)) steps.push_back(StepOf(f));
  return steps;
}

// Keeps one step's items in arrival order, so the index-based checks below follow the order the
// scan reported them.
std::vector<Found> ItemsOf(const std::vector<Found>& items, const std::string& step) {
  std::vector<Found> found;
  for (const Found& f : items)
    if (StepOf(f) == step) found.push_back(f);
  return found;
}

// Each test gets a new FixtureEnv with its own home folder and system root, and Scan builds a new
// scanner on each call.
class PrivacyScanTest : public ::testing::Test {
 protected:
  // A privacy scan as the front end runs it, without the pause.
  std::vector<Found> Scan(RecordingCallback& callback, bool stopFirst = false) {
    // A fresh scanner each time, so no flag or state is carried over from an earlier scan.
    CPrivacyScanner scanner;
    scanner.SetCallback(&callback);
    scanner.SetScanFirstType(FIRST_SCAN_PRIVACY);
    // Without this, every scan would wait the shipped pause between the Safari and Chrome steps.
    scanner.SetBrowserPause(std::chrono::milliseconds(0));
    // Stopping before Scan sets the flag in advance, so each step that tests the flag stops at its
    // first test.
    if (stopFirst) scanner.Stop(false);
    scanner.Scan(false, "");
    // RecordingCallback reports any breach of the event contract it saw as text; an empty string
    // means none.
    EXPECT_EQ(callback.contractViolation(), "");
    // The last event closes the scan: a is 0 and b names the privacy scan type. This must hold
    // even after a stop.
    const RecordedEvent end = callback.events().back();
    EXPECT_EQ(end.a, 0u);
    EXPECT_EQ(end.b, static_cast<unsigned long long>(FIRST_SCAN_PRIVACY));
    return Items(callback);
  }

  // Built before each test; home() and sysroot() are the folders that Snapshot and FullHome work
  // in.
  testenv::FixtureEnv env;
};

// FullHome puts items of every category into the home folder and system root before the scan.
TEST_F(PrivacyScanTest, AFullHomeIsReportedCategoryByCategoryInOrder) {
  FullHome full(env.home());
  RecordingCallback callback;
  const std::vector<Found> items = Scan(callback);

  // Each step appears exactly once, so no category's items are interleaved with another's.
  EXPECT_EQ(StepOrder(items),
            (std::vector<std::string>{"recent", "wifi", "photos", "safari", "chrome", "mail", "messages"}));

  // Servers, documents, applications, each in its list's order.
  const struct {
    // kind is the third level the item must carry, and also the value expected in nFlag.
    int kind;
    std::string name, path;
  } recent[] = {{THIRD_SCAN_RECENT_SERVERS, "FileServer", "/Users/tester/FileServer"},  // the lists' targets
                {THIRD_SCAN_RECENT_SERVERS, "Backup NAS", "/Users/tester/Backup NAS"},
                {THIRD_SCAN_RECENT_DOCUMENTS, "Report.pages", "/Users/tester/Report.pages"},
                {THIRD_SCAN_RECENT_APPLICATIONS, "Calculator", "/Users/tester/Calculator"}};
  // These must come in list order: the two servers, then the document, then the application.
  const std::vector<Found> recents = ItemsOf(items, "recent");
  // The table has four rows, so exactly four recent items are expected.
  ASSERT_EQ(recents.size(), std::size(recent));
  for (size_t i = 0; i < recents.size(); ++i) {
    const Found& f = recents[i];
    EXPECT_EQ(f.first, FIRST_SCAN_PRIVACY);
    EXPECT_EQ(f.third, recent[i].kind);
    EXPECT_EQ(f.fourth, FOURTH_SCAN_NONE);
    // nFlag repeats the third level. The clean side uses it to pick the list, as shown below where
    // kind 0 gives CLEAN_RESULT_WRONG_ITEM.
    EXPECT_EQ(f.data.nFlag, recent[i].kind);
    EXPECT_EQ(f.data.strName, recent[i].name);
    EXPECT_EQ(f.data.strPath, recent[i].path);
    // Recent items carry only a name and a target: no count, size, id or icon, and they are never
    // a folder.
    EXPECT_EQ(f.data.nCount, 0);
    EXPECT_EQ(f.data.llSize, 0);
    EXPECT_TRUE(f.data.strId.empty() && f.data.strIconPath.empty() && !f.data.bIsDir);
  }

  const std::vector<Found> wifi = ItemsOf(items, "wifi");
  ASSERT_EQ(wifi.size(), 2u);
  // A network's row has its name in strPath and its preferences key in strId. The key is what
  // tells apart two networks of one name.
  EXPECT_EQ(wifi[0].data.strPath, "HomeNet");
  EXPECT_EQ(wifi[0].data.strId, "wifi.ssid.HomeNet");
  EXPECT_EQ(wifi[1].data.strPath, "Office");
  EXPECT_EQ(wifi[1].data.strId, "wifi.ssid.Office");
  const std::vector<Found> photos = ItemsOf(items, "photos");
  ASSERT_EQ(photos.size(), 1u);
  EXPECT_EQ(photos[0].data.strPath, full.photoCache);
  // Safari reports several kinds; only the form-values row is counted here, and there must be
  // exactly one.
  int formValues = 0;
  for (const Found& f : ItemsOf(items, "safari")) formValues += f.fourth == FOURTH_SCAN_AUTOFILL_VALUES;
  EXPECT_EQ(formValues, 1);
  const std::vector<Found> chrome = ItemsOf(items, "chrome");
  ASSERT_EQ(chrome.size(), 1u);
  EXPECT_EQ(chrome[0].fourth, FOURTH_SCAN_LAST_SESSION);
  const std::vector<Found> mail = ItemsOf(items, "mail");
  ASSERT_EQ(mail.size(), 1u);
  EXPECT_EQ(mail[0].data.strPath, full.mailDownload);
  const std::vector<Found> messages = ItemsOf(items, "messages");
  ASSERT_EQ(messages.size(), 1u);
  // Messages gives a single summary row whose count is the chats FullHome made.
  EXPECT_EQ(messages[0].data.nCount, 3);
}

TEST_F(PrivacyScanTest, MissingSourcesAreSkippedAndNothingIsWritten) {
  // Without FullHome the home is empty; snapshots taken before the scan let the test prove the
  // scan wrote nothing.
  const Listing home = Snapshot(env.home());
  const Listing sysroot = Snapshot(env.sysroot());
  RecordingCallback callback;
  const std::vector<Found> items = Scan(callback);
  // Safari reports its counted kinds even when they are empty (count 0).
  for (const Found& f : items) {
    // With nothing to find, Safari is the only step that still reports, and every row it sends
    // counts 0.
    EXPECT_EQ(StepOf(f), "safari");
    EXPECT_EQ(f.data.nCount, 0);
  }
  // Changed lists the paths that differ between two snapshots, so an empty set means nothing was
  // created, removed or modified.
  EXPECT_EQ(Changed(home, Snapshot(env.home())), std::set<std::string>{});
  EXPECT_EQ(Changed(sysroot, Snapshot(env.sysroot())), std::set<std::string>{});
}

TEST_F(PrivacyScanTest, AStopBeforeTheScanLeavesRecentItemsAndTheMessagesCount) {
  FullHome full(env.home());
  RecordingCallback callback;
  const std::vector<Found> items = Scan(callback, true);
  // The recent-items step and the Messages count test no flag; every other
  // step stops at its first test.
  EXPECT_EQ(StepOrder(items), (std::vector<std::string>{"recent", "messages"}));
  // The recent-items step still sends all four entries, even though the flag was set before the
  // scan began.
  EXPECT_EQ(ItemsOf(items, "recent").size(), 4u);
}

// ---------------------------------------------------------------------------

class PrivacyCleanTest : public ::testing::Test {
 protected:
  // Every clean test starts from a FullHome, so each case below finds its item already in place.
  PrivacyCleanTest() : full(env.home()) {}

  // This scanner never scanned, so Clean works from the item alone. root picks CleanAs::kRoot, and
  // the result's Code() is what the cases compare.
  int Clean(ST_ItemInfo* item, bool root = false) {
    CPrivacyScanner scanner;  // as the front end's clean scanner: it never scanned
    // No item at all: a record of nothing.
    return scanner.Clean(item ? *item : ST_ItemInfo(), CleanOptions::As(root ? CleanAs::kRoot : CleanAs::kUser))
        .Code();
  }
  // The airport preferences under the fixture's system root, the file that WriteWifiPreferences
  // fills.
  std::string WifiPrefs() const {
    return platform::SysPath("/Library/Preferences/SystemConfiguration/com.apple.airport.preferences.plist");
  }

  testenv::FixtureEnv env;
  FullHome full;
};

TEST_F(PrivacyCleanTest, EachItemGoesToTheScannerThatOwnsIt) {
  // The store FullHome already made is opened with create false. It holds four chats until the
  // Messages case, and only chat 4 after it.
  MessagesStore store(env.home(), false);
  // This path follows the layout StoredFile writes under Mail's folder, while elsewhere lies
  // outside Mail's folders.
  const std::string stored = MailTree(env.home()).MailDir() + "/V10/GUID/INBOX.mbox/S/Data/Attachments/a.png";
  testenv::WriteFile(stored, "png");
  const std::string elsewhere = env.home() + "/Documents/keep.txt";
  testenv::WriteFile(elsewhere, "keep");

  // The cases run in this order on one home. The first case's check of four chats relies on coming
  // before the Messages case.
  const struct Case {
    const char* what;
    ENFirstLevelScanType first;
    ENSecondLevelScanType second;
    ENThirdLevelScanType third;
    ENFourthLevelScanType fourth;
    std::function<void(ST_BaseData&)> record;
    int result;
    // A failing clean is tried three times, so its line is expected three times.
    const char* logLine;  // written once per attempt
    int logLines;
    std::function<bool()> done;  // what the user sees afterwards
  } cases[] = {
      {"another feature's item", FIRST_SCAN_JUNK, SECOND_SCAN_CHAT_DATA, THIRD_SCAN_IMESSAGE, FOURTH_SCAN_NONE,
       [](ST_BaseData&) {}, -1, "ERR: CPrivacyScanner clean type = 0", 3,
       [&] { return store.Chats().size() == 4; }},
      {"Messages", FIRST_SCAN_PRIVACY, SECOND_SCAN_CHAT_DATA, THIRD_SCAN_IMESSAGE, FOURTH_SCAN_NONE,
       [](ST_BaseData& d) { d.nCount = 3; }, 0, "", 0, [&] { return store.Chats() == std::vector<int>{4}; }},
      {"Mail download", FIRST_SCAN_PRIVACY, SECOND_SCAN_MAIL_ATTACHMENTS, THIRD_SCAN_DOWNLOADED_MAIL_ATTACHMENTS,
       FOURTH_SCAN_NONE, [&](ST_BaseData& d) { d.strPath = full.mailDownload; }, 0, "", 0,
       [&] { return !testenv::Exists(full.mailDownload); }},
      {"Mail stored attachment", FIRST_SCAN_PRIVACY, SECOND_SCAN_MAIL_ATTACHMENTS, THIRD_SCAN_NONE, FOURTH_SCAN_NONE,
       [&](ST_BaseData& d) { d.strPath = stored; }, 0, "", 0, [&] { return !testenv::Exists(stored); }},
      {"Mail item outside Mail", FIRST_SCAN_PRIVACY, SECOND_SCAN_MAIL_ATTACHMENTS, THIRD_SCAN_NONE, FOURTH_SCAN_NONE,
       [&](ST_BaseData& d) { d.strPath = elsewhere; }, -1, "ERR: Mail attachment outside Mail's folders refused", 3,
       [&] { return testenv::Exists(elsewhere); }},
      {"Photos cache", FIRST_SCAN_PRIVACY, SECOND_SCAN_PHOTO_JUNK, THIRD_SCAN_PHOTO_CACHE, FOURTH_SCAN_NONE,
       [&](ST_BaseData& d) { d.strPath = full.photoCache; }, 0, "", 0,
       [&] { return !testenv::Exists(full.photoCache); }},
      {"Wi-Fi network", FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SECURE_NETWORKS, FOURTH_SCAN_NONE,
       [](ST_BaseData& d) {
         // Office is named by both name and key; HomeNet must survive the clean.
         d.strPath = "Office";
         d.strId = "wifi.ssid.Office";
       },
       0, "", 0,
       [&] { return !FileContains(WifiPrefs(), "Office") && FileContains(WifiPrefs(), "HomeNet"); }},
      {"Safari form values", FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SAFARI,
       FOURTH_SCAN_AUTOFILL_VALUES, [](ST_BaseData&) {}, 0, "", 0,
       [&] { return !testenv::Exists(env.home() + "/Library/Safari/Form Values"); }},
      {"Chrome last session", FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME,
       FOURTH_SCAN_LAST_SESSION, [](ST_BaseData& d) { d.strId = "google-chrome-macos/Default"; }, 0, "", 0,
       [&] { return !testenv::Exists(full.chromeSession); }},
      {"online trace of no browser", FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_NONE,
       FOURTH_SCAN_NONE, [](ST_BaseData&) {}, -1, "ERR", 0, [] { return true; }},
      {"login item", FIRST_SCAN_PRIVACY, SECOND_SCAN_LOGIN_ITEMS, THIRD_SCAN_NONE, FOURTH_SCAN_NONE,
       [](ST_BaseData&) {}, -1, "ERR", 0, [] { return true; }},
      {"recent server", FIRST_SCAN_PRIVACY, SECOND_SCAN_USAGE_TRACES, THIRD_SCAN_RECENT_SERVERS, FOURTH_SCAN_NONE,
       [](ST_BaseData& d) {
         // A server clean must also match the target, which is the fixture's made-up path, leaving
         // only "Backup NAS".
         d.strName = "FileServer";
         d.strPath = "/Users/tester/FileServer";
         d.nFlag = THIRD_SCAN_RECENT_SERVERS;
       },
       0, "", 0,
       [&] {
         return RecentNames(env.home(), SharedFileListType::RecentServerItems) ==
                std::vector<std::string>{"Backup NAS"};
       }},
  };
  // Each done() sees the effect of every earlier case, because all of them share the same files.
  for (const Case& c : cases) {
    // item.data is the record that item.get() hands to Clean together with the four levels.
    CleanItem item(c.first, c.second, c.third, c.fourth);
    c.record(item.data);
    // Captured per case, so log counts cover only this clean and its retries.
    LogCapture log;
    EXPECT_EQ(Clean(item.get()), c.result) << c.what;
    // Cases with an empty logLine do not check the log.
    if (*c.logLine) {
      EXPECT_EQ(log.count(c.logLine), c.logLines) << c.what;
    }
    EXPECT_TRUE(c.done()) << c.what;
  }
  // Everything not selected is still there.
  EXPECT_EQ(RecentNames(env.home(), SharedFileListType::RecentDocumentItems),
            std::vector<std::string>{"Report.pages"});
  // Cleaning form values removes only that file; Safari's folder stays.
  EXPECT_TRUE(testenv::Exists(env.home() + "/Library/Safari"));
}

TEST_F(PrivacyCleanTest, RecentItemsAreRemovedOneEntryAtATime) {
  // The list holds a name twice and one entry without a name, so the test can show how duplicates
  // and empty names are handled.
  WriteRecentList(env.home(), SharedFileListType::RecentDocumentItems, {"Same.txt", "", "Other.txt", "Same.txt"});
  auto clean = [&](const std::string& name, int flag) {
    CleanItem item(FIRST_SCAN_PRIVACY, SECOND_SCAN_USAGE_TRACES, THIRD_SCAN_RECENT_DOCUMENTS, FOURTH_SCAN_NONE);
    item.data.strName = name;
    item.data.strPath = "/Users/tester/" + name;  // the fixture's target
    item.data.nFlag = flag;
    return Clean(item.get());
  };
  auto documents = [&] { return RecentNames(env.home(), SharedFileListType::RecentDocumentItems); };

  // The first matching entry goes: "Same.txt" at index 0, then the later one, which is now at
  // index 2.
  EXPECT_EQ(clean("Same.txt", THIRD_SCAN_RECENT_DOCUMENTS), 0);
  EXPECT_EQ(documents(), (std::vector<std::string>{"", "Other.txt", "Same.txt"}));
  EXPECT_EQ(clean("Same.txt", THIRD_SCAN_RECENT_DOCUMENTS), 0);
  EXPECT_EQ(documents(), (std::vector<std::string>{"", "Other.txt"}));
  {
    LogCapture log;
    // A third clean finds nothing to remove, returns CLEAN_RESULT_CHANGED, and is tried three
    // times.
    EXPECT_EQ(clean("Same.txt", THIRD_SCAN_RECENT_DOCUMENTS), CLEAN_RESULT_CHANGED) << "no such entry any more";
    EXPECT_EQ(log.count("ERR:DeleteHistory fail! [recent item of kind 2024]"), 3);
    EXPECT_EQ(log.count("Same.txt"), 0) << "the entry's name is never logged";
  }
  // The kind picks the list: a document name in the servers list, an
  // unknown kind, an entry without a name.
  EXPECT_EQ(clean("Other.txt", THIRD_SCAN_RECENT_SERVERS), CLEAN_RESULT_CHANGED);
  EXPECT_EQ(clean("Other.txt", 0), CLEAN_RESULT_WRONG_ITEM);
  // An empty name matches nothing, so the nameless entry stays in the list.
  EXPECT_EQ(clean("", THIRD_SCAN_RECENT_DOCUMENTS), CLEAN_RESULT_CHANGED);
  // None of the three failed cleans touched the list.
  EXPECT_EQ(documents(), (std::vector<std::string>{"", "Other.txt"}));

  // A list that cannot be read is not rewritten.
  const std::string list = platform::SharedFileListPath(SharedFileListType::RecentDocumentItems, env.home());
  // The list path becomes a folder holding a file, so reading it fails.
  testenv::RemoveTree(list);
  testenv::WriteFile(list + "/not-a-list", "x");
  // The errno from the failed read is returned as the clean's code.
  EXPECT_EQ(clean("Other.txt", THIRD_SCAN_RECENT_DOCUMENTS), EINVAL) << "the system's reason: no regular file";
  EXPECT_TRUE(testenv::Exists(list + "/not-a-list"));

  // No record at all, or no item at all.
  CleanItem bare(FIRST_SCAN_PRIVACY, SECOND_SCAN_USAGE_TRACES, THIRD_SCAN_RECENT_DOCUMENTS, FOURTH_SCAN_NONE);
  // The item is present but its data record is missing.
  bare.item.pData = nullptr;
  std::vector<std::string> alerts;
  // Collects the header of each alert. Stderr is captured and dropped so the failed checks' output
  // does not reach the test log.
  platform::SetAlertHook([&](const std::string& header, const std::string&) { alerts.push_back(header); });
  testing::internal::CaptureStderr();
  EXPECT_EQ(Clean(bare.get()), CLEAN_RESULT_WRONG_ITEM);
  testing::internal::GetCapturedStderr();
  // The hook is reset so that later clean tests raise their alerts normally.
  platform::SetAlertHook({});
  ASSERT_EQ(alerts.size(), 3u);  // once per attempt
  // The first alert's header names the check that failed.
  EXPECT_NE(alerts[0].find("pFinderInfo != NULL"), std::string::npos) << alerts[0];
  // Passing no item at all makes Clean use a default ST_ItemInfo, both as user and as root.
  EXPECT_EQ(Clean(nullptr), CLEAN_RESULT_WRONG_ITEM);
  EXPECT_EQ(Clean(nullptr, true), CLEAN_RESULT_WRONG_ITEM);
}

// Rows of one name are entries of their own: a scan reports each with what
// identifies it (a recent item's target path, a network's key), and
// cleaning the row the user ticked removes that entry alone; only entries
// that share name and path are the same row (the first of them goes).
TEST_F(PrivacyCleanTest, EachRowErasesItsOwnEntry) {
  using platform::SharedFileListItem;
  // Both lists are wiped before each case, so entries never leak between cases.
  const std::string docs = platform::SharedFileListPath(SharedFileListType::RecentDocumentItems, env.home());
  const std::string servers = platform::SharedFileListPath(SharedFileListType::RecentServerItems, env.home());
  // Each case fills one list, or the Wi-Fi preferences, scans, cleans one row and reads back what
  // is left.
  struct Case {
    const char* what;
    SharedFileListType list;  // unused for Wi-Fi
    std::vector<SharedFileListItem> entries;
    bool wifi;
    size_t ticked;  // the row of the step's items that is cleaned
    std::vector<std::string> left;  // targets (Wi-Fi: keys) left afterwards
  } cases[] = {
      {"two documents named Report.pdf",
       SharedFileListType::RecentDocumentItems,
       {{"Report.pdf", env.home() + "/Documents/a/Report.pdf"}, {"Report.pdf", env.home() + "/Work/Report.pdf"}},
       false, 1, {env.home() + "/Documents/a/Report.pdf"}},
      {"the first of them",
       SharedFileListType::RecentDocumentItems,
       {{"Report.pdf", env.home() + "/Documents/a/Report.pdf"}, {"Report.pdf", env.home() + "/Work/Report.pdf"}},
       false, 0, {env.home() + "/Work/Report.pdf"}},
      {"two entries of one name and path",
       SharedFileListType::RecentDocumentItems,
       {{"Same.pdf", env.home() + "/Same.pdf"}, {"Other.pdf", env.home() + "/Other.pdf"},
        {"Same.pdf", env.home() + "/Same.pdf"}},
       false, 2, {env.home() + "/Other.pdf", env.home() + "/Same.pdf"}},
      {"two servers of one name",
       SharedFileListType::RecentServerItems,
       {{"share", "/Volumes/share"}, {"share", "/Volumes/share-1"}},
       false, 1, {"/Volumes/share"}},
      {"a document whose target is unknown beside one of its name",
       SharedFileListType::RecentDocumentItems,
       {{"Notes.txt", ""}, {"Notes.txt", env.home() + "/Notes.txt"}},
       false, 0, {env.home() + "/Notes.txt"}},
      {"two networks named Cafe of one kind", SharedFileListType::RecentDocumentItems, {}, true, 1,
       {"wifi.ssid.home", "wifi.ssid.cafe1"}},
  };
  // Each case starts with empty lists and fresh Wi-Fi preferences: Home, plus two Cafe networks of
  // one security type keyed cafe1 and cafe2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::RemoveTree(docs);
    testenv::RemoveTree(servers);
    testenv::WriteFile(WifiPrefs(),
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                       "<key>KnownNetworks</key><dict>"
                       "<key>wifi.ssid.home</key><dict><key>SSIDString</key><string>Home</string></dict>"
                       "<key>wifi.ssid.cafe1</key><dict><key>SSIDString</key><string>Cafe</string>"
                       "<key>SecurityType</key><string>WPA2 Personal</string></dict>"
                       "<key>wifi.ssid.cafe2</key><dict><key>SSIDString</key><string>Cafe</string>"
                       "<key>SecurityType</key><string>WPA2 Personal</string></dict></dict></dict></plist>\n");
    // In the Wi-Fi case the entries list is empty, so the documents list stays empty.
    platform::SharedFileList list(c.list, env.home());
    for (const SharedFileListItem& entry : c.entries) ASSERT_EQ(list.Add(entry), 0);

    RecordingCallback callback;
    CPrivacyScanner scanner;
    scanner.SetCallback(&callback);
    scanner.SetScanFirstType(FIRST_SCAN_PRIVACY);
    scanner.SetBrowserPause(std::chrono::milliseconds(0));
    scanner.Scan(false, "");
    // A full scan, as the user would run it, supplies the rows exactly as they would be shown.
    const std::vector<Found> rows = ItemsOf(Items(callback), c.wifi ? "wifi" : "recent");
    std::vector<Found> named;
    for (const Found& f : rows)
      if (c.wifi ? f.data.strPath == "Cafe" : true) named.push_back(f);
    // The ticked index must exist among the rows, or the case stops here.
    ASSERT_GT(named.size(), c.ticked);
    const Found& ticked = named[c.ticked];
    // The row is passed back unchanged, with its levels and its whole record, just as a ticked row
    // would be.
    CleanItem item(static_cast<ENFirstLevelScanType>(ticked.first), static_cast<ENSecondLevelScanType>(ticked.second),
                   static_cast<ENThirdLevelScanType>(ticked.third), static_cast<ENFourthLevelScanType>(ticked.fourth));
    item.data = ticked.data;
    EXPECT_EQ(Clean(item.get()), 0);

    std::vector<std::string> left;
    if (c.wifi) {
      platform::PlistDocument doc;
      ASSERT_EQ(doc.Load(WifiPrefs()), platform::PlistError::None);
      // Keys keeps the file's order, so ticking the second Cafe row must leave home and cafe1.
      left = doc.Keys({"KnownNetworks"});
    } else {
      // Read back raw from the list file.
      for (const SharedFileListItem& entry : platform::SharedFileList(c.list, env.home()).Snapshot().items)
        left.push_back(entry.targetPath.empty() ? "(no target)" : entry.targetPath);
    }
    EXPECT_EQ(left, c.left);
  }
}

// The fixture has no task server. A root clean of any kind returns -10000 and must change no file.
TEST_F(PrivacyCleanTest, ARootCleanGoesToTheTaskServerAndNothingChangesWithoutOne) {
  const Listing home = Snapshot(env.home());
  const Listing sysroot = Snapshot(env.sysroot());
  CleanItem wifi(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SECURE_NETWORKS, FOURTH_SCAN_NONE);
  wifi.data.strPath = "Office";
  // A network clean as root returns the same code as any other kind.
  EXPECT_EQ(Clean(wifi.get(), true), -10000);
  // Any kind: no scanner cleans it in this process.
  CleanItem mail(FIRST_SCAN_PRIVACY, SECOND_SCAN_MAIL_ATTACHMENTS, THIRD_SCAN_DOWNLOADED_MAIL_ATTACHMENTS,
                 FOURTH_SCAN_NONE);
  mail.data.strPath = full.mailDownload;
  EXPECT_EQ(Clean(mail.get(), true), -10000);
  EXPECT_EQ(Changed(home, Snapshot(env.home())), std::set<std::string>{});
  EXPECT_EQ(Changed(sysroot, Snapshot(env.sysroot())), std::set<std::string>{});
  // The network named in the root clean is still in the preferences.
  EXPECT_TRUE(FileContains(WifiPrefs(), "Office"));
}

}  // namespace
