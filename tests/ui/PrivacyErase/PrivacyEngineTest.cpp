// The privacy page end to end on the real engine over a fixture home and
// system root holding every kind of trace in the stores' own formats: Safari
// and Chrome databases in their schemas, the Messages store, a Mail download,
// a Photos cache, the recent-items lists and the system's Wi-Fi preferences
// (forgotten through the build's real Scanvoy), and NetworkManager's Wi-Fi
// connections (a stand-in nmcli). A scan, one kind unticked, an erase; and
// an erase that finds the browser running.
#include "CAppleSystemFunction.h"
#include "CBrevoxMgr.h"
#include "CDataFactory.h"
#include "CommonTools.h"
#include "FakeNetworkManager.h"
#include "FixtureDatabases.h"
#include "LookAlikeBrowser.h"
#include "NamedProcess.h"
#include "PlistSettings.h"
#include "Privacy2Fixture.h"
#include "PrivacyFixture.h"
#include "LogCapture.h"
#include "ProbeKilledAtStep.h"
#include "ScanvoyProcess.h"
#include "SecondItem.h"
#include "TestEnv.h"

#include <platform/FileSystemIdentity.h>
#include <platform/ProcessTable.h>
#include <platform/Settings.h>
#include <platform/SharedFileList.h>
#include <platform/ToolRunner.h>
#include <platform/TestStops.h>
#include <platform/UnfinishedEraseRecord.h>

#include <QLabel>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <set>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace privacyui;
using platform::SharedFileListType;
using privacytest::CountRows;
using privacytest::FileContains;
using privacytest::OtherProcessConnection;
using viewtest::ChildById;
using viewtest::WaitUntil;

namespace {

class PrivacyEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        enginetest::UseEngineFixture(env);  // the socket is the fixture's
        platform::SetOsVersion("10.14");
        viewtest::UseLanguage(QStringLiteral("English"));
        WriteHome();

        bridge = CBrevoxMgr::GetInstance();
        ASSERT_TRUE(bridge->IsEngineBound());
        server = std::make_unique<enginetest::ScanvoyProcess>(env, env.root() + "/task.sock");
        bridge->SetRootProcessStarter(CBrevoxMgr::AnswerAtOnce([this] {
            ++serverStarts;
            return server->Start();
        }));
        bridge->SetCleanPacing(0, 0, 0);
        // The running checks, and quitting a browser, see the test's own
        // processes alone: a browser or a look-alike another program runs on
        // the machine is none of the test's.
        const int self = static_cast<int>(::getpid());
        platform::SetProcessListSource([self] {
            std::vector<platform::ProcessInfo> own;
            for (const platform::ProcessInfo& process : platform::ListProcesses()) {
                if (process.parentPid == self) {
                    own.push_back(process);
                }
            }
            return own;
        });
        module = ShownModule();
        module->InitData();
        module->CleanResource();
        view = module->GetView();
        view->ShowHomeView();
    }

    void TearDown() override
    {
        WaitUntil([this] { return !bridge->IsScanning() && !bridge->IsCleaning() && !module->IsCleanRunning(); });
        module->CleanResource();
        EXPECT_TRUE(bridge->ResetSeams());
        server.reset();
        platform::SetProcessListSource(nullptr);
    }

    std::string Safari() const { return env.home() + "/Library/Safari"; }
    std::string Chrome() const { return env.home() + "/Library/Application Support/Google/Chrome/Default"; }
    std::string ChromeCaches() const { return env.home() + "/Library/Caches/Google/Chrome/Default"; }
    std::string Attachment() const { return env.home() + "/Library/Messages/Attachments/ab/photo.jpg"; }

    void WriteHome()
    {
        privacytest::MakeDatabase(Safari() + "/History.db",
                                  std::string(privacytest::kSafariHistorySchema) + privacytest::kSafariHistoryRows,
                                  true);
        testenv::WriteFile(Safari() + "/Form Values", "form values");
        privacytest::MakeDatabase(Chrome() + "/History", privacytest::kChromeHistory);
        privacytest::MakeDatabase(Chrome() + "/Web Data", privacytest::kChromeWebData);
        privacytest::MakeDatabase(Chrome() + "/Cookies", privacytest::kChromeCookies);
        testenv::WriteFile(Chrome() + "/Last Session", "session");
        // Today's session folders and the HTML5 storage (the cache folders,
        // the local storage).
        privacytest::MakeChromeSession(Chrome(), false);
        privacytest::MakeChromeStorage(Chrome(), ChromeCaches());

        privacy2::MessagesStore messages(env.home());
        for (int chat : {1, 2, 3}) {
            messages.AddChat(chat, "iMessage");
        }
        messages.AddChat(4, "SMS");
        messages.AddMessage(1, {"~/Library/Messages/Attachments/ab/photo.jpg"});
        messages.AddMessage(4);
        testenv::WriteFile(Attachment(), "jpeg");

        mailDownload = privacy2::MailTree(env.home()).Downloads() + "/invoice.pdf";
        testenv::WriteFile(mailDownload, "pdf");
        photoCache = env.home() + "/Pictures/Photos Library.photoslibrary/resources/media/master/00/IMG_0001.jpg";
        testenv::WriteFile(photoCache, "jpeg");
        privacy2::WriteRecentList(env.home(), SharedFileListType::RecentServerItems, {"FileServer", "Backup NAS"});
        privacy2::WriteRecentList(env.home(), SharedFileListType::RecentDocumentItems, {"Report.pages"});
        privacy2::WriteRecentList(env.home(), SharedFileListType::RecentApplicationItems, {"Calculator"});
        wifiPreferences = privacy2::WriteWifiPreferences({"HomeNet", "Office"});
    }

    void ScanAndWait()
    {
        view->findChild<ZxStyleButton*>(QStringLiteral("pushButton_scan"))->click();
        ASSERT_TRUE(WaitUntil([this] { return module->GetPageOperateStatus() != kPageScanning; }));
        ASSERT_EQ(module->GetPageOperateStatus(), kPagePreview);
    }

    void EraseAndWait()
    {
        module->GetScanResult()->findChild<ZxStyleButton*>(QStringLiteral("pushButton_clean"))->click();
        ASSERT_TRUE(WaitUntil([this] { return !module->IsCleanRunning(); }));
        ASSERT_EQ(module->GetPageOperateStatus(), kPageCleanFinished);
    }

    // A process of the browser's Linux package (under the fixture's system
    // root), once the running checks see it. It runs until the returned
    // object goes.
    static std::unique_ptr<testenv::NamedProcess> StartBrowser(platform::ChromeBrowser browser)
    {
        auto process = std::make_unique<testenv::LookAlikeBrowser>(browser);
        EXPECT_TRUE(process->running());
        EXPECT_TRUE(WaitUntil([browser] { return platform::ChromeBrowserRuns(browser, platform::HomeDir()); }));
        return process;
    }
    // Google Chrome runs while the scan starts; "Ignore" at the scan's
    // prompt. The program runs until the returned object goes.
    std::unique_ptr<testenv::NamedProcess> ScanWhileChromeRuns()
    {
        auto chrome = StartBrowser(platform::ChromeBrowser::kGoogleChrome);
        PromptSeen scanPrompt;
        AnswerNextPrompt(PromptAnswer::kIgnore, &scanPrompt);
        ScanAndWait();
        EXPECT_EQ(scanPrompt.shown, 1);
        return chrome;
    }
    // Ticks Google Chrome's data on the result page.
    void TickChrome()
    {
        CItemData* online = NodeAt(Root(), {SECOND_SCAN_ONLINE_TRACES});
        ClickRow(module->GetScanResult(), online, NodeAt(online, {THIRD_SCAN_CHROME}));
    }

    CItemData* Root() const { return module->GetDataFactory()->GetItemData(); }
    QString Label(const char* name) const
    {
        return module->GetScanResult()->findChild<QLabel*>(QLatin1String(name))->text();
    }
    // The entries of a category or sub-category (0 when it is not listed).
    int Entries(std::initializer_list<int> path) const
    {
        CItemData* node = NodeAt(Root(), path);
        return node ? node->GetItems() : 0;
    }
    // A browser's leaf of one data kind (fourth level), or null.
    CItemData* Kind(int browser, int kind) const
    {
        CItemData* node = NodeAt(Root(), {SECOND_SCAN_ONLINE_TRACES, browser});
        for (int i = 0; node != nullptr && i < node->DataCount(); ++i) {
            const ST_ItemInfo* record = node->At(i)->GetItemInfo();
            if (record != nullptr && record->nFourthType == kind) {
                return node->At(i);
            }
        }
        return nullptr;
    }
    // What a row of Chrome's (the fixture's macOS place, whose Default profile
    // no Local State or Preferences names) says of its profile, and under it
    // the state, if any.
    QString ChromeToolTip(const QString& state = QString()) const
    {
        const QString profile = QStringLiteral("Profile: Default\n") + QString::fromStdString(Chrome());
        return state.isEmpty() ? profile : profile + QLatin1Char('\n') + state;
    }
    // A browser's leaf of one data kind in one profile (its key), or null.
    CItemData* KindOf(int browser, int kind, const std::string& profile) const
    {
        CItemData* node = NodeAt(Root(), {SECOND_SCAN_ONLINE_TRACES, browser});
        for (int i = 0; node != nullptr && i < node->DataCount(); ++i) {
            const ST_ItemInfo* record = node->At(i)->GetItemInfo();
            if (record != nullptr && record->nFourthType == kind && record->pData->strId == profile) {
                return node->At(i);
            }
        }
        return nullptr;
    }
    // The tool tip of a row of Online Traces on the result page.
    QString ToolTip(CItemData* leaf) const
    {
        CThirdItem* pane = Pane(module->GetScanResult(), NodeAt(Root(), {SECOND_SCAN_ONLINE_TRACES}));
        if (pane == nullptr) {
            return QStringLiteral("(no pane)");
        }
        return pane->GetTreeView()->GetModel()->indexFromItem(leaf).data(Qt::ToolTipRole).toString();
    }
    // Ticks the leaves on the result page (all start unticked) and erases.
    void EraseOnly(std::initializer_list<CItemData*> leaves)
    {
        CItemData* online = NodeAt(Root(), {SECOND_SCAN_ONLINE_TRACES});
        for (CItemData* leaf : leaves) {
            ClickRow(module->GetScanResult(), online, leaf);
        }
        EraseAndWait();
    }
    void Rescan()
    {
        module->slotShowHomeView();
        ScanAndWait();
    }
    // The files below a folder (0 when it is gone).
    static int SizeBelow(const std::string& folder)
    {
        return testenv::Exists(folder) ? static_cast<int>(privacytest::Snapshot(folder).size()) : 0;
    }
    // Byte by byte, the profile: everything of Chrome's that it holds in use
    // while it runs (the last session, the histories, the form values, the
    // cookies, the local storage); the caches lie elsewhere.
    privacytest::Listing HeldByChrome() const { return privacytest::Snapshot(Chrome()); }
    // The database kinds the engine recorded as not finished, sorted.
    std::vector<std::string> RecordedKinds() const
    {
        std::vector<std::string> kinds = platform::UnfinishedEraseRecord(env.home()).Kinds();
        std::sort(kinds.begin(), kinds.end());
        return kinds;
    }
    bool DatabaseHolds(const std::string& db, const std::string& text) const
    {
        for (const char* side : {"", "-wal"}) {
            if (testenv::Exists(db + side) && FileContains(db + side, text)) {
                return true;
            }
        }
        return false;
    }

    testenv::FixtureEnv& env = testenv::EngineFixture();
    std::unique_ptr<enginetest::ScanvoyProcess> server;
    CBrevoxMgr* bridge = nullptr;
    CPrivacyEraseMgr* module = nullptr;
    CPrivacyEraseView* view = nullptr;
    std::string mailDownload;
    std::string photoCache;
    std::string wifiPreferences;
    int serverStarts = 0;
};

TEST_F(PrivacyEndToEnd, AnEraseTakesEveryTickedKindAndLeavesTheUntickedOne)
{
    ScanAndWait();
    // What the scan found, kind by kind.
    EXPECT_EQ(Entries({SECOND_SCAN_USAGE_TRACES}), 4);
    EXPECT_EQ(Entries({SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SECURE_NETWORKS}), 2);
    EXPECT_EQ(Entries({SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SAFARI}), 4);  // 3 visits, the form values
    // The last session, 4 addresses, 2 downloads, 3 cache and 9 local
    // storage files, 7 form values (5 of the older table, 2 of today's),
    // 2 cookies.
    EXPECT_EQ(Entries({SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME}), 28);
    EXPECT_EQ(Entries({SECOND_SCAN_CHAT_DATA}), 3);  // the iMessage conversations
    EXPECT_EQ(Entries({SECOND_SCAN_MAIL_ATTACHMENTS}), 1);
    EXPECT_EQ(Entries({SECOND_SCAN_PHOTO_JUNK}), 1);
    const int found = module->GetDataFactory()->GetNumber();
    EXPECT_EQ(found, 43);
    EXPECT_EQ(Label("label_clean_result_describe"), kOrange.arg(found) + QStringLiteral(" items scanned."));
    EXPECT_EQ(serverStarts, 0);  // the scan runs in this process

    // Everything ticked but Chrome's cookies.
    ClickBox(SelectAllBox(module->GetScanResult()));
    CItemData* online = ChildById(Root(), SECOND_SCAN_ONLINE_TRACES);
    CItemData* cookies = Kind(THIRD_SCAN_CHROME, FOURTH_SCAN_COOKIES);
    ASSERT_NE(cookies, nullptr);
    ASSERT_EQ(cookies->GetDisplayName(), QStringLiteral("Cookies"));
    ClickRow(module->GetScanResult(), online, cookies);
    ASSERT_EQ(cookies->m_nCheckState, Qt::Unchecked);
    const int cookieEntries = cookies->GetItems();
    ASSERT_EQ(cookieEntries, 2);

    EraseAndWait();
    EXPECT_EQ(Root()->GetFailedCount(), 0);

    // Safari: the visits and the addresses gone from the database and its log.
    const std::string safariHistory = Safari() + "/History.db";
    EXPECT_EQ(CountRows(safariHistory, "history_visits"), 0);
    EXPECT_EQ(CountRows(safariHistory, "history_items"), 0);
    EXPECT_FALSE(DatabaseHolds(safariHistory, "visited-alpha.example"));
    EXPECT_FALSE(testenv::Exists(Safari() + "/Form Values"));
    // Chrome: history, downloads, autofill and the last session gone ...
    EXPECT_EQ(CountRows(Chrome() + "/History", "urls"), 0);
    EXPECT_EQ(CountRows(Chrome() + "/History", "downloads"), 0);
    EXPECT_FALSE(DatabaseHolds(Chrome() + "/History", "chrome-visited-one.example"));
    EXPECT_FALSE(DatabaseHolds(Chrome() + "/History", "chrome-search-secret"));
    EXPECT_EQ(CountRows(Chrome() + "/Web Data", "autofill"), 0);
    EXPECT_FALSE(DatabaseHolds(Chrome() + "/Web Data", "autofill-secret@example.com"));
    EXPECT_FALSE(testenv::Exists(Chrome() + "/Last Session"));
    EXPECT_FALSE(testenv::Exists(Chrome() + "/Sessions"));
    for (const std::string& folder :
         {Chrome() + "/Local Storage", Chrome() + "/Session Storage", Chrome() + "/IndexedDB", ChromeCaches()}) {
        EXPECT_EQ(SizeBelow(folder), 0) << folder;
    }
    // ... and the unticked cookies as they were.
    EXPECT_EQ(CountRows(Chrome() + "/Cookies", "cookies"), 2);
    EXPECT_TRUE(FileContains(Chrome() + "/Cookies", "cookie-secret-value"));
    // Messages: the conversations counted, their words and attachment files.
    privacy2::MessagesStore messages(env.home(), false);
    // The iMessage conversations went; the SMS one, which the scan did not
    // count, stays with its message.
    EXPECT_EQ(messages.Chats(), std::vector<int>{4});
    EXPECT_FALSE(messages.FilesHold(privacy2::MessagesStore::TextOf("msg-1")));
    EXPECT_FALSE(testenv::Exists(Attachment()));
    EXPECT_TRUE(messages.IntegrityOk());
    // Mail, Photos, the recent items.
    EXPECT_FALSE(testenv::Exists(mailDownload));
    EXPECT_FALSE(testenv::Exists(photoCache));
    for (SharedFileListType list : {SharedFileListType::RecentServerItems, SharedFileListType::RecentDocumentItems,
                                    SharedFileListType::RecentApplicationItems}) {
        EXPECT_TRUE(privacy2::RecentNames(env.home(), list).empty());
    }
    // Wi-Fi: forgotten through the task server, asked for once.
    EXPECT_EQ(serverStarts, 1);
    EXPECT_TRUE(server->Running()) << server->ErrorText();
    const std::string preferences = testenv::ReadFile(wifiPreferences);
    EXPECT_EQ(preferences.find("HomeNet"), std::string::npos);
    EXPECT_EQ(preferences.find("Office"), std::string::npos);
    EXPECT_NE(preferences.find("KnownNetworks"), std::string::npos);

    // The summary counts what went and what is left.
    const QString erased = kOrangeBlank.arg(found - cookieEntries) + QStringLiteral("items ");
    EXPECT_EQ(Label("label_clean_title"), erased + QStringLiteral("have been erased."));
    EXPECT_EQ(Label("label_clean_result_describe"), erased + QStringLiteral(" erased, ") + kOrange.arg(cookieEntries) +
                                                        QStringLiteral(" items can still be erased."));
    EXPECT_EQ(Root()->GetItems(), cookieEntries);
    EXPECT_EQ(Root()->GetCleanedCount(), found - cookieEntries);
    EXPECT_FALSE(module->GetScanResult()->findChild<ZxStyleButton*>(QStringLiteral("pushButton_clean_details"))->isHidden());
}

TEST_F(PrivacyEndToEnd, ARunningBrowserIsQuitByItsExecutableBeforeItsDataIsErased)
{
    ScanAndWait();
    CItemData* history = Kind(THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY);
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->GetItems(), 4);
    ClickBox(SelectAllBox(module->GetScanResult()));

    // Chrome starts meanwhile, beside its helper, and a program of the
    // user's that bears Chrome's name.
    const std::unique_ptr<testenv::NamedProcess> chrome = StartBrowser(platform::ChromeBrowser::kGoogleChrome);
    testenv::NamedProcess helper(testenv::LookAlikeBrowserFolder(platform::ChromeBrowser::kGoogleChrome),
                                 "chrome_crashpad_handler");
    testenv::NamedProcess named(env.root() + "/Applications/Google Chrome.app/Contents/MacOS", "Google Chrome");
    ASSERT_TRUE(helper.running());
    ASSERT_TRUE(named.running());

    const viewtest::PatientQuit patient;
    PromptSeen seen;
    AnswerNextPrompt(PromptAnswer::kQuitAll, &seen);
    EraseAndWait();
    EXPECT_EQ(seen.shown, 1);
    EXPECT_EQ(seen.apps, QStringList{QStringLiteral("/Applications/Google Chrome.app")});
    EXPECT_EQ(chrome->WaitForEnd(), SIGTERM);
    EXPECT_FALSE(helper.Ended());
    EXPECT_FALSE(named.Ended()) << "a program named like Chrome was quit";
    // The erase waited for Chrome to exit: the kinds Chrome holds open were
    // erased, none failed for a running browser.
    EXPECT_EQ(Root()->GetFailedCount(), 0);
    EXPECT_EQ(CountRows(Chrome() + "/History", "urls"), 0);
    EXPECT_EQ(CountRows(Chrome() + "/Web Data", "autofill"), 0);
    EXPECT_FALSE(DatabaseHolds(Chrome() + "/History", "chrome-visited-one.example"));
    EXPECT_EQ(Root()->GetItems(), 0);
    EXPECT_TRUE(module->GetScanResult()->findChild<ZxStyleButton*>(QStringLiteral("pushButton_clean_details"))->isHidden());
}

// Google Chrome runs when the scan starts and the user answers "Ignore": the
// engine reads none of what Chrome holds in use (its last session, histories,
// form values, cookies, local storage), only its cache folders, and the
// result page says so and why. Chrome's data is ticked and Chrome quit at
// the erase prompt: what was ticked (the caches) is erased, then what Chrome
// held is scanned and shown, unticked, for the user to choose; only what the
// user then ticks goes.
TEST_F(PrivacyEndToEnd, DataSkippedWhileChromeRanIsShownOnceChromeIsQuitAtTheErasePrompt)
{
    const std::string history = Chrome() + "/History";
    const int urls = CountRows(history, "urls");
    const int downloads = CountRows(history, "downloads");
    const int autofill = CountRows(Chrome() + "/Web Data", "autofill");
    ASSERT_GT(urls, 0);
    ASSERT_GT(downloads, 0);
    ASSERT_GT(autofill, 0);
    const int safariVisits = CountRows(Safari() + "/History.db", "history_visits");
    const privacytest::Listing profile = HeldByChrome();

    const std::unique_ptr<testenv::NamedProcess> chrome = ScanWhileChromeRuns();
    // Only the cache folders of Chrome are listed.
    for (int kind : {FOURTH_SCAN_LAST_SESSION, FOURTH_SCAN_BROWSING_HISTORY, FOURTH_SCAN_DOWNLOAD_HISTORY,
                     FOURTH_SCAN_AUTOFILL_VALUES, FOURTH_SCAN_COOKIES}) {
        EXPECT_EQ(Kind(THIRD_SCAN_CHROME, kind), nullptr) << kind;
    }
    ASSERT_NE(Kind(THIRD_SCAN_CHROME, FOURTH_SCAN_HTML5_STORAGE), nullptr);
    const int chromeEntries = Entries({SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME});
    EXPECT_EQ(chromeEntries, 3);  // the three cache files
    EXPECT_TRUE(module->IsChromeDataSkipped());
    const QString skipped = QStringLiteral(
        "Not read while Google Chrome was running: Last Session, Browsing History, Download History, Autofill "
        "Values, Cookies. Google Chrome keeps these and its local storage in use and writes them back: while it "
        "runs, only its cache folders can be erased.");
    EXPECT_EQ(Label("label_clean_result_note"), skipped);
    EXPECT_FALSE(module->GetScanResult()->findChild<QLabel*>(QStringLiteral("label_clean_result_note"))->isHidden());

    // Chrome's data ticked, Chrome quit at the erase prompt.
    TickChrome();
    PromptSeen erasePrompt;
    AnswerNextPrompt(PromptAnswer::kQuitAll, &erasePrompt);
    module->GetScanResult()->findChild<ZxStyleButton*>(QStringLiteral("pushButton_clean"))->click();
    ASSERT_TRUE(WaitUntil([this] { return !module->IsCleanRunning() && module->GetPageOperateStatus() == kPagePreview; },
                          60000));
    EXPECT_EQ(erasePrompt.apps, QStringList{QStringLiteral("/Applications/Google Chrome.app")});
    EXPECT_EQ(chrome->WaitForEnd(), SIGTERM);
    // What was ticked went; what the user never saw is all still there, the
    // local storage too, though Chrome no longer ran at the erase.
    EXPECT_EQ(SizeBelow(ChromeCaches()), 0);
    EXPECT_EQ(privacytest::Changed(profile, HeldByChrome()), std::set<std::string>{});
    EXPECT_EQ(CountRows(Safari() + "/History.db", "history_visits"), safariVisits);

    // The result page, scanned again: Chrome's kinds it held are listed now,
    // nothing ticked.
    EXPECT_FALSE(module->IsChromeDataSkipped());
    EXPECT_EQ(view->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentWidget()->objectName(),
              QStringLiteral("page_scanResult"));
    QStringList found;
    for (int kind : {FOURTH_SCAN_LAST_SESSION, FOURTH_SCAN_BROWSING_HISTORY, FOURTH_SCAN_DOWNLOAD_HISTORY,
                     FOURTH_SCAN_HTML5_STORAGE, FOURTH_SCAN_AUTOFILL_VALUES, FOURTH_SCAN_COOKIES}) {
        CItemData* leaf = Kind(THIRD_SCAN_CHROME, kind);
        ASSERT_NE(leaf, nullptr) << kind;
        found << QStringLiteral("%1 (%2)").arg(leaf->GetDisplayName()).arg(leaf->GetItems());
    }
    EXPECT_EQ(Kind(THIRD_SCAN_CHROME, FOURTH_SCAN_HTML5_STORAGE)->GetItems(), 9) << "the local storage alone";
    std::vector<CItemData*> leaves;
    Leaves(Root(), leaves);
    for (CItemData* leaf : leaves) {
        EXPECT_EQ(leaf->m_nCheckState, Qt::Unchecked) << leaf->GetDisplayName().toStdString();
    }
    const int listed = module->GetDataFactory()->GetNumber();
    EXPECT_EQ(Label("label_clean_result_describe"), kOrangeBlank.arg(chromeEntries) + QStringLiteral("items  erased, ") +
                                                        kOrange.arg(listed) +
                                                        QStringLiteral(" items can still be erased."));
    EXPECT_EQ(Label("label_clean_result_note"),
              QStringLiteral("Read after Google Chrome was quit: %1.").arg(found.join(QStringLiteral(", "))));
    EXPECT_TRUE(found.first().startsWith(QStringLiteral("Last Session (1)"))) << found.first().toStdString();

    // The user ticks the browsing history alone: it goes, the rest stays.
    ClickRow(module->GetScanResult(), NodeAt(Root(), {SECOND_SCAN_ONLINE_TRACES}),
             Kind(THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY));
    EraseAndWait();
    EXPECT_EQ(CountRows(history, "urls"), 0);
    EXPECT_EQ(CountRows(history, "downloads"), downloads);
    EXPECT_EQ(CountRows(Chrome() + "/Web Data", "autofill"), autofill);
    EXPECT_EQ(CountRows(Chrome() + "/Cookies", "cookies"), 2);
    EXPECT_TRUE(Label("label_clean_result_note").isEmpty());
}

// Chrome still runs after the erase ("Ignore" at both prompts): what was
// ticked (the caches) is erased, and the page names what was left and why.
TEST_F(PrivacyEndToEnd, DataSkippedWhileChromeStillRunsIsNamedAfterTheErase)
{
    const privacytest::Listing profile = HeldByChrome();
    const std::unique_ptr<testenv::NamedProcess> chrome = ScanWhileChromeRuns();
    TickChrome();
    PromptSeen erasePrompt;
    AnswerNextPrompt(PromptAnswer::kIgnore, &erasePrompt);
    EraseAndWait();
    EXPECT_EQ(erasePrompt.shown, 1);
    EXPECT_FALSE(chrome->Ended());
    EXPECT_EQ(Root()->GetFailedCount(), 0);
    EXPECT_EQ(SizeBelow(ChromeCaches()), 0);
    EXPECT_EQ(privacytest::Changed(profile, HeldByChrome()), std::set<std::string>{})
        << "nothing Chrome holds is erased while it runs";
    const QString left = QStringLiteral(
        "Not read while Google Chrome was running: Last Session, Browsing History, Download History, Autofill "
        "Values, Cookies. Google Chrome keeps these and its local storage in use and writes them back: while it "
        "runs, only its cache folders can be erased. Quit Google Chrome and scan again to erase them.");
    EXPECT_EQ(Label("label_clean_title"), kOrangeBlank.arg(3) + QStringLiteral("items have been erased."));
    // The finished page's remark (the panes have labels of that name too).
    QWidget* finished = module->GetScanResult()->findChild<QWidget*>(QStringLiteral("page_clean_success"));
    ASSERT_NE(finished, nullptr);
    EXPECT_TRUE(finished->isVisible());
    EXPECT_EQ(finished->findChild<QLabel*>(QStringLiteral("label_clean_remark"))->text(), left);
    EXPECT_EQ(Label("label_clean_result_note"), left);
}

// Google Chrome starts after the scan and the user answers "Ignore" at the
// erase prompt, every kind of Chrome's ticked: none of what Chrome holds in
// use is erased (it would write it back) or reported erased: the session,
// the cookies, the histories, the form values and the local storage stay
// byte for byte, each of their rows failed; the cache folders go. The page
// names what was left and why.
TEST_F(PrivacyEndToEnd, WhatChromeHoldsIsNotErasedWhenItStartedAfterTheScan)
{
    ScanAndWait();
    const int chromeEntries = Entries({SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME});
    ASSERT_EQ(chromeEntries, 28);
    const privacytest::Listing profile = HeldByChrome();
    const std::unique_ptr<testenv::NamedProcess> chrome = StartBrowser(platform::ChromeBrowser::kGoogleChrome);

    TickChrome();
    PromptSeen erasePrompt;
    AnswerNextPrompt(PromptAnswer::kIgnore, &erasePrompt);
    EraseAndWait();
    EXPECT_EQ(erasePrompt.apps, QStringList{QStringLiteral("/Applications/Google Chrome.app")});
    EXPECT_FALSE(chrome->Ended());

    EXPECT_EQ(privacytest::Changed(profile, HeldByChrome()), std::set<std::string>{});
    EXPECT_EQ(SizeBelow(ChromeCaches()), 0) << "the cache folders may still go";
    // Every kind failed, none counted as erased; the storage with them (its
    // local storage stayed).
    for (int kind : {FOURTH_SCAN_LAST_SESSION, FOURTH_SCAN_BROWSING_HISTORY, FOURTH_SCAN_DOWNLOAD_HISTORY,
                     FOURTH_SCAN_HTML5_STORAGE, FOURTH_SCAN_AUTOFILL_VALUES, FOURTH_SCAN_COOKIES}) {
        CItemData* leaf = Kind(THIRD_SCAN_CHROME, kind);
        ASSERT_NE(leaf, nullptr) << kind;
        EXPECT_EQ(leaf->m_eCleanStatus, CLEAN_STATUS_FAILED) << kind;
    }
    EXPECT_EQ(Root()->GetCleanedCount(), 0);
    EXPECT_EQ(Root()->GetFailedCount(), chromeEntries);
    EXPECT_TRUE(Label("label_clean_title").contains(QStringLiteral("could not be erased.")))
        << Label("label_clean_title").toStdString();
    const QString left = QStringLiteral(
        "Not erased while Google Chrome was running: Last Session, Browsing History, Download History, HTML5 "
        "Storage, Autofill Values, Cookies. Google Chrome keeps these and its local storage in use and writes them "
        "back: while it runs, only its cache folders can be erased. Quit Google Chrome and scan again to erase "
        "them.");
    EXPECT_EQ(Label("label_clean_result_note"), left);
}

// The notes under the header name the browsers of Chrome's family that
// ran, and no other: Chromium, whose profile's lock a browser process of
// the test holds; Google Chrome, whose process runs; or both. "Ignore" at
// both prompts: after the scan the notes say what was not read and why,
// after the erase also to quit the browsers named. Once Chromium is gone
// (its lock left stale, as by a browser that crashed), the erase is
// followed by a scan of what it held, named after it.
TEST_F(PrivacyEndToEnd, TheNotesNameTheBrowsersThatRan)
{
    const std::string userData = env.home() + "/.config/chromium";
    const std::string chromiumProfile = userData + "/Default";
    const std::string chromiumCaches = env.home() + "/.cache/chromium/Default";
    privacytest::MakeChromeProfile(chromiumProfile, chromiumCaches);
    const std::string lock = userData + "/SingletonLock";
    char host[256] = {};
    ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
    auto holdLock = [&](const testenv::NamedProcess& holder) {
        ::unlink(lock.c_str());
        const std::string target = std::string(host) + "-" + std::to_string(holder.pid());
        ASSERT_EQ(::symlink(target.c_str(), lock.c_str()), 0);
    };
    // Ticks the rows of the browsers (the one that does not run keeps its
    // data for the cases after).
    auto tickBrowsers = [this](bool chrome, bool chromium) {
        CItemData* online = NodeAt(Root(), {SECOND_SCAN_ONLINE_TRACES});
        for (int browser : {THIRD_SCAN_CHROME, THIRD_SCAN_CHROMIUM}) {
            CItemData* rows = NodeAt(online, {browser});
            if (browser == THIRD_SCAN_CHROME ? chrome : chromium) {
                ASSERT_NE(rows, nullptr) << browser;
                ClickRow(module->GetScanResult(), online, rows);
            }
        }
    };

    const QString kinds = QStringLiteral("Last Session, Browsing History, Download History, Autofill Values, Cookies");
    const QString chrome = QStringLiteral("/Applications/Google Chrome.app");
    const QString chromium = QStringLiteral("/Applications/Chromium.app");
    struct Case {
        const char* what;
        bool chrome;
        bool chromium;
        QStringList prompted;
        QString skipped;  // the note after the scan
        QString quit;     // the sentence the erase adds to it
    };
    const Case cases[] = {
        {"Chromium", false, true, {chromium},
         QStringLiteral("Not read while Chromium was running: %1. Chromium keeps these and its local storage in use "
                        "and writes them back: while it runs, only its cache folders can be erased.")
             .arg(kinds),
         QStringLiteral("Quit Chromium and scan again to erase them.")},
        {"Google Chrome", true, false, {chrome},
         QStringLiteral("Not read while Google Chrome was running: %1. Google Chrome keeps these and its local "
                        "storage in use and writes them back: while it runs, only its cache folders can be erased.")
             .arg(kinds),
         QStringLiteral("Quit Google Chrome and scan again to erase them.")},
        {"both", true, true, {chrome, chromium},
         QStringLiteral("Not read while Google Chrome and Chromium were running: %1. Both keep these and their local "
                        "storage in use and write them back: while they run, only their cache folders can be erased.")
             .arg(kinds),
         QStringLiteral("Quit Google Chrome and Chromium, then scan again to erase them.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The caches the last case erased.
        privacytest::MakeChromeStorage(Chrome(), ChromeCaches());
        privacytest::MakeChromeStorage(chromiumProfile, chromiumCaches);
        std::unique_ptr<testenv::NamedProcess> chromeProcess;
        std::unique_ptr<testenv::NamedProcess> holder;
        ::unlink(lock.c_str());
        if (c.chrome) {
            chromeProcess = StartBrowser(platform::ChromeBrowser::kGoogleChrome);
        }
        if (c.chromium) {
            holder = std::make_unique<testenv::LookAlikeBrowser>(platform::ChromeBrowser::kChromium);
            ASSERT_TRUE(holder->running());
            holdLock(*holder);
        }
        PromptSeen scanPrompt;
        AnswerNextPrompt(PromptAnswer::kIgnore, &scanPrompt);
        ScanAndWait();
        EXPECT_EQ(scanPrompt.apps, c.prompted);
        const QString note = Label("label_clean_result_note");
        EXPECT_EQ(note, c.skipped);
        EXPECT_EQ(note.contains(QStringLiteral("Google Chrome")), c.chrome) << note.toStdString();
        EXPECT_EQ(note.contains(QStringLiteral("Chromium")), c.chromium) << note.toStdString();

        tickBrowsers(c.chrome, c.chromium);
        PromptSeen erasePrompt;
        AnswerNextPrompt(PromptAnswer::kIgnore, &erasePrompt);
        EraseAndWait();
        EXPECT_EQ(erasePrompt.apps, c.prompted);
        EXPECT_EQ(Label("label_clean_result_note"), c.skipped + QStringLiteral(" ") + c.quit);
        module->slotShowHomeView();
    }

    // Chromium holds its profile at the scan, then is gone: the erase of
    // its caches asks nothing, and the scan after it reads what Chromium
    // held, unticked.
    privacytest::MakeChromeStorage(chromiumProfile, chromiumCaches);
    auto holder = std::make_unique<testenv::LookAlikeBrowser>(platform::ChromeBrowser::kChromium);
    ASSERT_TRUE(holder->running());
    holdLock(*holder);
    PromptSeen scanPrompt;
    AnswerNextPrompt(PromptAnswer::kIgnore, &scanPrompt);
    ScanAndWait();
    EXPECT_EQ(scanPrompt.apps, QStringList{chromium});
    holder.reset();
    ASSERT_TRUE(testenv::Exists(lock)) << "the lock stays, stale";
    tickBrowsers(false, true);
    module->GetScanResult()->findChild<ZxStyleButton*>(QStringLiteral("pushButton_clean"))->click();
    ASSERT_TRUE(WaitUntil([this] { return !module->IsCleanRunning() && module->GetPageOperateStatus() == kPagePreview; },
                          60000));
    EXPECT_FALSE(module->IsChromeDataSkipped());
    QStringList found;
    for (int kind : {FOURTH_SCAN_LAST_SESSION, FOURTH_SCAN_BROWSING_HISTORY, FOURTH_SCAN_DOWNLOAD_HISTORY,
                     FOURTH_SCAN_HTML5_STORAGE, FOURTH_SCAN_AUTOFILL_VALUES, FOURTH_SCAN_COOKIES}) {
        CItemData* leaf = Kind(THIRD_SCAN_CHROMIUM, kind);
        ASSERT_NE(leaf, nullptr) << kind;
        EXPECT_EQ(leaf->m_nCheckState, Qt::Unchecked) << kind;
        found << QStringLiteral("%1 (%2)").arg(leaf->GetDisplayName()).arg(leaf->GetItems());
    }
    EXPECT_EQ(Label("label_clean_result_note"),
              QStringLiteral("Read after Chromium was quit: %1.").arg(found.join(QStringLiteral(", "))));
}

// Chrome starts after the scan and is left running at the erase prompt
// ("Ignore"): the engine erases none of what Chrome holds in use, and the
// mark beside the browsing history says what to do about it.
TEST_F(PrivacyEndToEnd, WhatARunningBrowserHoldsIsKeptAndItsMarkSaysToQuitIt)
{
    const std::string history = Chrome() + "/History";
    const int urls = CountRows(history, "urls");
    ASSERT_GT(urls, 0);
    ScanAndWait();
    CItemData* browsing = Kind(THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY);
    ASSERT_NE(browsing, nullptr);

    const std::unique_ptr<testenv::NamedProcess> chrome = StartBrowser(platform::ChromeBrowser::kGoogleChrome);
    PromptSeen erasePrompt;
    AnswerNextPrompt(PromptAnswer::kIgnore, &erasePrompt);
    EraseOnly({browsing});
    EXPECT_EQ(erasePrompt.shown, 1);
    EXPECT_FALSE(chrome->Ended());
    EXPECT_EQ(CountRows(history, "urls"), urls) << "nothing erased under a running Chrome";

    browsing = Kind(THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY);
    ASSERT_NE(browsing, nullptr);
    EXPECT_EQ(browsing->m_eCleanStatus, CLEAN_STATUS_FAILED);
    EXPECT_EQ(browsing->GetCleanOutcome(), CLEAN_OUTCOME_APP_RUNNING);
    EXPECT_EQ(viewtest::PressFailureMark(module->GetScanResult(), NodeAt(Root(), {SECOND_SCAN_ONLINE_TRACES}), browsing),
              QStringLiteral("Quit Google Chrome to erase this item."));
}

// Another program reads the histories while they are erased (Chrome's in
// log mode, as Safari's): the rows go, the old pages stay in the files, and
// each erase fails. The program records that itself: the next scans, which
// find the histories empty, still list both, with the tool tip "Erase not
// finished.", until an erase of them finishes; then they are gone from the
// page and from the files.
TEST_F(PrivacyEndToEnd, AnUnfinishedEraseStaysListedWithItsToolTipUntilAnEraseFinishesIt)
{
    const std::string safari = Safari() + "/History.db";
    const std::string chrome = Chrome() + "/History";
    privacytest::MakeDatabase(chrome, "PRAGMA journal_mode=WAL;");
    ScanAndWait();
    ASSERT_NE(Kind(THIRD_SCAN_SAFARI, FOURTH_SCAN_BROWSING_HISTORY), nullptr);
    ASSERT_NE(Kind(THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY), nullptr);
    EXPECT_TRUE(ToolTip(Kind(THIRD_SCAN_SAFARI, FOURTH_SCAN_BROWSING_HISTORY)).isEmpty());
    {
        OtherProcessConnection safariReader(safari, OtherProcessConnection::Hold::kRead);
        OtherProcessConnection chromeReader(chrome, OtherProcessConnection::Hold::kRead);
        ASSERT_TRUE(safariReader.Ready());
        ASSERT_TRUE(chromeReader.Ready());
        EraseOnly({Kind(THIRD_SCAN_SAFARI, FOURTH_SCAN_BROWSING_HISTORY),
                   Kind(THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY)});
    }
    for (int browser : {THIRD_SCAN_SAFARI, THIRD_SCAN_CHROME}) {
        CItemData* history = Kind(browser, FOURTH_SCAN_BROWSING_HISTORY);
        ASSERT_NE(history, nullptr) << browser;
        EXPECT_EQ(history->m_eCleanStatus, CLEAN_STATUS_FAILED) << browser;
    }
    EXPECT_EQ(CountRows(safari, "history_visits"), 0);
    EXPECT_EQ(CountRows(chrome, "urls"), 0);
    // The engine recorded both erases before they began, and they stay so.
    EXPECT_EQ(RecordedKinds(),
              (std::vector<std::string>{"2018/3004", "2019/3004/google-chrome-macos/Default"}));

    // Scanned again, twice (the record outlives a scan): both histories are
    // empty and listed with the tool tip (Chrome's under its profile's);
    // nothing else of Chrome's changed.
    const QString unfinished = QStringLiteral("Erase not finished.");
    for (int scan = 0; scan < 2; ++scan) {
        Rescan();
        for (int browser : {THIRD_SCAN_SAFARI, THIRD_SCAN_CHROME}) {
            CItemData* history = Kind(browser, FOURTH_SCAN_BROWSING_HISTORY);
            ASSERT_NE(history, nullptr) << browser;
            EXPECT_EQ(history->GetItemInfo()->pData->nCount, 0) << browser;
            EXPECT_EQ(ToolTip(history), browser == THIRD_SCAN_CHROME ? ChromeToolTip(unfinished) : unfinished)
                << browser;
        }
        EXPECT_EQ(ToolTip(Kind(THIRD_SCAN_CHROME, FOURTH_SCAN_DOWNLOAD_HISTORY)), ChromeToolTip());
    }

    // With nobody reading, the erase finishes: the kinds leave the record,
    // the page and the files.
    EraseOnly({Kind(THIRD_SCAN_SAFARI, FOURTH_SCAN_BROWSING_HISTORY),
               Kind(THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY)});
    EXPECT_EQ(Root()->GetFailedCount(), 0);
    EXPECT_TRUE(RecordedKinds().empty());
    EXPECT_FALSE(DatabaseHolds(safari, "visited-alpha.example"));
    EXPECT_FALSE(DatabaseHolds(chrome, "chrome-visited-one.example"));
    Rescan();
    EXPECT_EQ(Kind(THIRD_SCAN_SAFARI, FOURTH_SCAN_BROWSING_HISTORY), nullptr);
    EXPECT_EQ(Kind(THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY), nullptr);
    EXPECT_NE(Kind(THIRD_SCAN_CHROME, FOURTH_SCAN_DOWNLOAD_HISTORY), nullptr);
}

// The program is killed while it erases Chrome's history (at the step where
// the rows are deleted but not committed, and after the commit, before the
// rebuild): the next scan lists the history with the tool tip "Erase not
// finished.", with every address back (the write rolled back) or none
// (committed); an erase that finishes takes the mark and the rows.
TEST_F(PrivacyEndToEnd, AnEraseKilledMidwayIsListedAsNotFinishedAtTheNextScan)
{
    const std::string history = Chrome() + "/History";
    const long long urls = CountRows(history, "urls");
    ASSERT_GT(urls, 0);
    const struct {
        const char* step;
        bool rowsBack;
    } cases[] = {{platform::kStepEraseRowsDeleted, true}, {platform::kStepEraseRebuild, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        for (const char* side : {"", "-journal"}) {
            ::unlink((history + side).c_str());
        }
        privacytest::MakeDatabase(history, privacytest::kChromeHistory);
        ASSERT_TRUE(testenv::KillProbeCleanAtStep(
            c.step, FIRST_SCAN_PRIVACY,
            testenv::ProbeItemLine(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME,
                                   FOURTH_SCAN_BROWSING_HISTORY, "google-chrome-macos/Default"),
            {"HOME=" + env.home(), "XDG_STATE_HOME=" + env.home() + "/.local/state",
             "BREVOX_SYSROOT=" + env.sysroot(), "BREVOX_BUNDLE_DIR=" + env.bundle()}))
            << "the erase did not reach its step";

        Rescan();
        CItemData* listed = Kind(THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY);
        ASSERT_NE(listed, nullptr) << "the history is left out";
        EXPECT_EQ(ToolTip(listed), ChromeToolTip(QStringLiteral("Erase not finished.")));
        EXPECT_EQ(listed->GetItemInfo()->pData->nCount, c.rowsBack ? urls : 0);

        EraseOnly({listed});
        EXPECT_EQ(Root()->GetFailedCount(), 0);
        EXPECT_TRUE(RecordedKinds().empty());
        EXPECT_EQ(CountRows(history, "urls"), 0);
        Rescan();
        EXPECT_EQ(Kind(THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY), nullptr);
    }
}

// A browser's history that another program holds locked, or that is cut to
// half its size, is listed by the scan with the tool tip "The database is
// locked or damaged."; an erase of it fails and keeps that reason.
// Without the task server, a user who may not rewrite the system's Wi-Fi
// preferences (the interface thread acts as a plain user, as the program
// does) sees the networks locked, with the reason as their tool tip, and
// outside what can be erased; the preferences are left as they were.
TEST_F(PrivacyEndToEnd, WifiNetworksAreLockedWhenTheUserMayNotRewriteThePreferences)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to act as another user";
    }
    const struct passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    ASSERT_FALSE(CAppleSystemFunction::GetInstance()->TaskServerRuns());
    const std::string before = testenv::ReadFile(wifiPreferences);
    // The home is the user's for the scan (the scan thread acts as they do);
    // root's again afterwards, as the other tests of the fixture expect.
    struct HomeOwner {
        HomeOwner(const std::string& home, const std::string& root, const struct passwd* user) : home(home)
        {
            for (const std::string& folder : {root, root + "/home"}) {
                chmod(folder.c_str(), 0755);
            }
            Own(std::to_string(user->pw_uid) + ":" + std::to_string(user->pw_gid));
        }
        ~HomeOwner() { Own("0:0"); }
        void Own(const std::string& ids) const { testenv::RunCommand("chown -R " + ids + " '" + home + "'"); }
        std::string home;
    } owner(env.home(), env.root(), nobody);
    {
        platform::ScopedFileSystemIds asUser(true, nobody->pw_uid, nobody->pw_gid);
        ASSERT_TRUE(asUser.Active());
        ScanAndWait();
    }
    CItemData* networks = NodeAt(Root(), {SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SECURE_NETWORKS});
    ASSERT_NE(networks, nullptr);
    ASSERT_EQ(networks->DataCount(), 2);
    for (int i = 0; i < networks->DataCount(); ++i) {
        EXPECT_EQ(networks->At(i)->m_nCheckState, CHECK_STATE_DISABLED) << i;
        // The network's key, then why it is locked.
        EXPECT_TRUE(ToolTip(networks->At(i)).endsWith(QStringLiteral("\nAdministrator rights are needed to delete this item.")))
            << ToolTip(networks->At(i)).toStdString();
    }
    EXPECT_EQ(networks->GetItems(), 0) << "not among what can be erased";
    // A click on their group ticks none of them.
    CItemData* online = NodeAt(Root(), {SECOND_SCAN_ONLINE_TRACES});
    ClickRow(module->GetScanResult(), online, networks);
    EXPECT_EQ(networks->At(0)->m_nCheckState, CHECK_STATE_DISABLED);
    EXPECT_EQ(testenv::ReadFile(wifiPreferences), before);

    // The same scan by a user who may rewrite them (here root): selectable.
    Rescan();
    networks = NodeAt(Root(), {SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SECURE_NETWORKS});
    ASSERT_NE(networks, nullptr);
    EXPECT_EQ(networks->GetItems(), 2);
    EXPECT_EQ(networks->At(0)->m_nCheckState, Qt::Unchecked);
    EXPECT_FALSE(ToolTip(networks->At(0)).contains(QStringLiteral("Administrator")));
}

// NetworkManager holds two Wi-Fi networks of one name, one named with a
// ":", and a wired connection. The page lists the three networks beside
// the preferences' two, each under its whole name with its UUID in its tool
// tip. Scanned without the task server, the connections are locked (only
// the task server deletes them), the preferences' networks that this user
// may rewrite are not; scanned with it, forgetting one "Cafe" deletes that
// connection alone, through the task server.
TEST_F(PrivacyEndToEnd, NetworkManagerNetworksAreListedAndForgottenOneByOne)
{
    const char* const cafeOpen = "3a9e1f70-2b4c-4d5e-8f60-000000000001";
    const char* const cafeSecure = "3a9e1f70-2b4c-4d5e-8f60-000000000002";
    const char* const upstairs = "3a9e1f70-2b4c-4d5e-8f60-000000000003";
    const char* const wired = "3a9e1f70-2b4c-4d5e-8f60-000000000004";
    testenv::FakeNetworkManager nm(env.root() + "/nm-tools", env.root() + "/nm-state");
    setenv(platform::kEnvToolDir, nm.toolDir().c_str(), 1);  // this process's and the task server's
    nm.Hold({
        {"Cafe", cafeOpen, "802-11-wireless", "Cafe", ""},
        {"Cafe 1", cafeSecure, "802-11-wireless", "Cafe", "wpa-psk"},
        {"Wired connection 1", wired, "802-3-ethernet", "", ""},
        {"Bar: Upstairs", upstairs, "802-11-wireless", "Bar: Upstairs", "sae"},
    });
    ASSERT_FALSE(CAppleSystemFunction::GetInstance()->TaskServerRuns());

    struct Row {
        QString name;
        int third;
        bool locked;
        QString toolTip;
    };
    // The network rows by their records' ids (UUIDs, preferences' keys).
    const auto rows = [this] {
        std::map<std::string, Row> all;
        for (int third : {THIRD_SCAN_OPEN_NETWORKS, THIRD_SCAN_SECURE_NETWORKS}) {
            CItemData* kind = NodeAt(Root(), {SECOND_SCAN_ONLINE_TRACES, third});
            for (int i = 0; kind != nullptr && i < kind->DataCount(); ++i) {
                CItemData* leaf = kind->At(i);
                all[leaf->GetItemInfo()->pData->strId] = {leaf->GetDisplayName(), third,
                                                          leaf->m_nCheckState == CHECK_STATE_DISABLED, ToolTip(leaf)};
            }
        }
        return all;
    };
    const QString locked = QStringLiteral("\nAdministrator rights are needed to delete this item.");
    ScanAndWait();
    std::map<std::string, Row> listed = rows();
    ASSERT_EQ(listed.size(), 5u);
    const struct {
        const char* id;
        const char* name;
        int third;
        bool locked;
    } expected[] = {
        {cafeOpen, "Cafe", THIRD_SCAN_OPEN_NETWORKS, true},
        {cafeSecure, "Cafe", THIRD_SCAN_SECURE_NETWORKS, true},
        {upstairs, "Bar: Upstairs", THIRD_SCAN_SECURE_NETWORKS, true},
        {"wifi.ssid.HomeNet", "HomeNet", THIRD_SCAN_SECURE_NETWORKS, false},
        {"wifi.ssid.Office", "Office", THIRD_SCAN_SECURE_NETWORKS, false},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.id);
        ASSERT_EQ(listed.count(e.id), 1u);
        const Row& row = listed[e.id];
        EXPECT_EQ(row.name, QString::fromUtf8(e.name));
        EXPECT_EQ(row.third, e.third);
        EXPECT_EQ(row.locked, e.locked);
        EXPECT_EQ(row.toolTip, QString::fromUtf8(e.id) + (e.locked ? locked : QString()));
    }
    EXPECT_EQ(nm.Uuids(), (std::vector<std::string>{cafeOpen, cafeSecure, upstairs, wired}));

    // With the task server at the scan, the connections may be ticked.
    ASSERT_TRUE(server->Start()) << server->ErrorText();
    Rescan();
    listed = rows();
    for (const char* id : {cafeOpen, cafeSecure, upstairs}) {
        EXPECT_FALSE(listed[id].locked) << id;
    }
    CItemData* secure = NodeAt(Root(), {SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SECURE_NETWORKS});
    ASSERT_NE(secure, nullptr);
    CItemData* secureCafe = nullptr;
    for (int i = 0; i < secure->DataCount(); ++i) {
        if (secure->At(i)->GetItemInfo()->pData->strId == cafeSecure) {
            secureCafe = secure->At(i);
        }
    }
    ASSERT_NE(secureCafe, nullptr);
    nm.ClearCalls();
    EraseOnly({secureCafe});
    EXPECT_EQ(Root()->GetFailedCount(), 0) << server->ErrorText();
    EXPECT_EQ(Root()->GetCleanedCount(), 1);
    EXPECT_EQ(nm.Uuids(), (std::vector<std::string>{cafeOpen, upstairs, wired}));
    EXPECT_EQ(nm.DeleteCalls(), std::vector<std::string>{cafeSecure});
    EXPECT_NE(testenv::ReadFile(wifiPreferences).find("HomeNet"), std::string::npos) << "not ticked";

    // Scanned again: the other "Cafe" and the network named with a ":".
    Rescan();
    listed = rows();
    EXPECT_EQ(listed.count(cafeSecure), 0u);
    EXPECT_EQ(listed.count(cafeOpen), 1u);
    EXPECT_EQ(listed.count(upstairs), 1u);
}

TEST_F(PrivacyEndToEnd, ALockedOrDamagedHistoryIsListedWithItsToolTip)
{
    const QString reason = QStringLiteral("The database is locked or damaged.");
    struct Case {
        const char* what;
        int browser;
        bool locked;
    } cases[] = {
        {"Chrome, locked", THIRD_SCAN_CHROME, true},
        {"Chrome, truncated", THIRD_SCAN_CHROME, false},
        {"Safari, locked", THIRD_SCAN_SAFARI, true},
        {"Safari, truncated", THIRD_SCAN_SAFARI, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool safari = c.browser == THIRD_SCAN_SAFARI;
        const std::string db = safari ? Safari() + "/History.db" : Chrome() + "/History";
        const std::unique_ptr<OtherProcessConnection> holder =
            privacytest::MakeUnreadableHistory(db, safari, c.locked);
        Rescan();
        // Chrome's rows name their profile above the reason.
        const QString tip = safari ? reason : ChromeToolTip(reason);
        CItemData* history = Kind(c.browser, FOURTH_SCAN_BROWSING_HISTORY);
        ASSERT_NE(history, nullptr);
        EXPECT_EQ(ToolTip(history), tip);
        if (!safari) {
            ASSERT_NE(Kind(c.browser, FOURTH_SCAN_DOWNLOAD_HISTORY), nullptr);
            EXPECT_EQ(ToolTip(Kind(c.browser, FOURTH_SCAN_DOWNLOAD_HISTORY)), tip);
        }
        EraseOnly({history});
        history = Kind(c.browser, FOURTH_SCAN_BROWSING_HISTORY);
        ASSERT_NE(history, nullptr);
        EXPECT_EQ(history->m_eCleanStatus, CLEAN_STATUS_FAILED);
        EXPECT_EQ(ToolTip(history), tip);
    }
}

// Safari was killed in the middle of a write to its history (here kept in
// rollback mode): while a Safari runs ("Ignore" at the prompt) the journal
// may be its own, so the history is listed with "The database is locked or
// damaged." and left as it is; once Safari has quit, the next scan rolls
// the write back and lists every visit, unmarked.
TEST_F(PrivacyEndToEnd, AWriteSafariLeftUnfinishedIsListedLockedWhileItRunsAndCountedAfter)
{
    const std::string history = Safari() + "/History.db";
    for (const char* side : {"", "-wal", "-shm"}) {
        ::unlink((history + side).c_str());
    }
    privacytest::MakeDatabase(history, std::string(privacytest::kSafariHistorySchema) + privacytest::kSafariHistoryRows);
    const long long visits = CountRows(history, "history_visits");
    privacytest::LeaveHotJournal(history, "DELETE FROM history_visits;");
    const std::string halfWritten = testenv::ReadFile(history);
    {
        testenv::NamedProcess safari(env.root() + "/Applications/Safari.app/Contents/MacOS", "Safari");
        ASSERT_TRUE(safari.running());
        ASSERT_TRUE(WaitUntil([] { return platform::IsExecutableRunning("Safari"); }));
        PromptSeen scanPrompt;
        AnswerNextPrompt(PromptAnswer::kIgnore, &scanPrompt);
        Rescan();
        CItemData* listed = Kind(THIRD_SCAN_SAFARI, FOURTH_SCAN_BROWSING_HISTORY);
        ASSERT_NE(listed, nullptr) << "the history is left out";
        EXPECT_EQ(ToolTip(listed), QStringLiteral("The database is locked or damaged."));
        EXPECT_EQ(testenv::ReadFile(history), halfWritten);
    }
    ASSERT_TRUE(WaitUntil([] { return !platform::IsExecutableRunning("Safari"); }));
    Rescan();
    CItemData* counted = Kind(THIRD_SCAN_SAFARI, FOURTH_SCAN_BROWSING_HISTORY);
    ASSERT_NE(counted, nullptr);
    EXPECT_TRUE(ToolTip(counted).isEmpty()) << ToolTip(counted).toStdString();
    EXPECT_EQ(counted->GetItemInfo()->pData->nCount, visits);
}

// No log line names what is private: after a scan and an erase of
// everything, neither the program's nor the engine's lines, nor their files
// (the task server's, root's own, among them), hold an address, a title, a
// form value, a cookie, a recent item's name or address, a network's or an
// application's name, or an attachment's; they name kinds, counts and
// results.
TEST_F(PrivacyEndToEnd, NoLogNamesWhatIsPrivate)
{
    // The desktop's recent-files list: a server, a document, an application.
    testenv::WriteFile(env.home() + "/.local/share/recently-used.xbel",
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<xbel version=\"1.0\" xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\""
                       " xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                       "  <bookmark href=\"sftp://secret-server.example/share/\" added=\"2026-12-01T10:00:00Z\""
                       " modified=\"2026-12-01T10:00:00Z\" visited=\"2026-12-01T10:00:00Z\"><info><metadata"
                       " owner=\"http://freedesktop.org\"><bookmark:applications><bookmark:application"
                       " name=\"SecretFiles\" exec=\"&apos;nautilus %u&apos;\" modified=\"2026-12-01T10:00:00Z\""
                       " count=\"1\"/></bookmark:applications></metadata></info></bookmark>\n"
                       "  <bookmark href=\"file:///home/tester/Letter%20to%20divorce%20lawyer.odt\""
                       " added=\"2026-12-01T10:00:00Z\" modified=\"2026-12-01T10:00:00Z\""
                       " visited=\"2026-12-01T10:00:00Z\"><title>Divorce letter</title><info><metadata"
                       " owner=\"http://freedesktop.org\"><bookmark:applications><bookmark:application"
                       " name=\"SecretWriter\" exec=\"&apos;soffice %u&apos;\" modified=\"2026-12-01T10:00:00Z\""
                       " count=\"1\"/></bookmark:applications></metadata></info></bookmark>\n"
                       "</xbel>\n");
    testenv::LogCapture log;
    ScanAndWait();
    ASSERT_NE(NodeAt(Root(), {SECOND_SCAN_USAGE_TRACES}), nullptr);
    ASSERT_GE(Entries({SECOND_SCAN_USAGE_TRACES}), 8) << "the recent-files list's items are listed";
    ClickBox(SelectAllBox(module->GetScanResult()));
    EraseAndWait();
    EXPECT_EQ(Root()->GetFailedCount(), 0);

    std::string written = log.text();
    // The program's and the engine's files, and the task server's (root's
    // own, in root's home of the fixture's system root).
    for (const std::string& folder :
         {testenv::ProgramLogDir(env), testenv::RootHomeIn(env) + "/.local/state/Ostrel/Log"}) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            written += testenv::ReadFile(entry.path().string());
        }
    }
    ASSERT_NE(written.find("privacy scan"), std::string::npos) << "no log line was seen";
    const char* const privateTexts[] = {
        "secret-server.example", "divorce", "Divorce", "SecretFiles", "SecretWriter",          // recent files
        "FileServer", "Backup NAS", "Report.pages", "Calculator",                            // recent items
        "visited-alpha.example", "Alpha private title", "chrome-visited-one.example",         // histories
        "chrome-search-secret", "autofill-secret@example.com", "cookie-secret-value",         // Chrome
        "HomeNet", "photo.jpg", "invoice.pdf", "IMG_0001",                                     // networks, files
    };
    for (const char* text : privateTexts) {
        EXPECT_EQ(written.find(text), std::string::npos) << text << " is in a log";
    }
}

// Chromium's two profiles, "Your Chromium" (Default) and the one the user
// named "Work": each kind of each is a row of its own whose tool tip names
// the profile by that name and its folder. An erase left unfinished in
// "Work" is listed as such there alone, also once nothing is left of it,
// and an erase of that row finishes it; the other profile's rows are
// untouched by either. An older version's record, which names no profile,
// is listed on the default profile's row.
TEST_F(PrivacyEndToEnd, EachProfileIsNamedAndItsUnfinishedEraseListedOnItsOwnRows)
{
    const std::string userData = env.home() + "/.config/chromium";
    privacytest::MakeChromeProfile(userData + "/Default", env.home() + "/.cache/chromium/Default");
    privacytest::MakeChromiumSecondProfile(userData);
    const std::string work = "chromium/Profile 1";
    const std::string first = "chromium/Default";
    const QString workTip = QStringLiteral("Profile: Work\n") + QString::fromStdString(userData + "/Profile 1");
    const QString firstTip = QStringLiteral("Profile: Your Chromium\n") + QString::fromStdString(userData + "/Default");
    const QString unfinished = QStringLiteral("Erase not finished.");
    ASSERT_EQ(platform::UnfinishedEraseRecord(env.home()).Begin("2029/3004/" + work), 0);

    ScanAndWait();
    CItemData* workHistory = KindOf(THIRD_SCAN_CHROMIUM, FOURTH_SCAN_BROWSING_HISTORY, work);
    CItemData* firstHistory = KindOf(THIRD_SCAN_CHROMIUM, FOURTH_SCAN_BROWSING_HISTORY, first);
    ASSERT_NE(workHistory, nullptr);
    ASSERT_NE(firstHistory, nullptr);
    EXPECT_EQ(workHistory->GetItemInfo()->pData->nCount, 1);
    EXPECT_EQ(ToolTip(workHistory), workTip + QLatin1Char('\n') + unfinished);
    EXPECT_EQ(ToolTip(firstHistory), firstTip);
    EXPECT_EQ(ToolTip(KindOf(THIRD_SCAN_CHROMIUM, FOURTH_SCAN_COOKIES, first)), firstTip);
    // The rows read apart: the second profile's by the name the user gave it.
    EXPECT_EQ(workHistory->GetDisplayName(), QStringLiteral("Browsing History (Work)"));
    EXPECT_EQ(firstHistory->GetDisplayName(), QStringLiteral("Browsing History"));

    // Its rows erased by another program's hand: the row stays, empty, with
    // its profile and its state.
    privacytest::MakeDatabase(userData + "/Profile 1/History", "DELETE FROM urls;");
    Rescan();
    workHistory = KindOf(THIRD_SCAN_CHROMIUM, FOURTH_SCAN_BROWSING_HISTORY, work);
    ASSERT_NE(workHistory, nullptr);
    EXPECT_EQ(workHistory->GetItemInfo()->pData->nCount, 0);
    EXPECT_EQ(ToolTip(workHistory), workTip + QLatin1Char('\n') + unfinished);
    EXPECT_EQ(ToolTip(KindOf(THIRD_SCAN_CHROMIUM, FOURTH_SCAN_BROWSING_HISTORY, first)), firstTip);

    const privacytest::Listing firstBefore = privacytest::Snapshot(userData + "/Default");
    EraseOnly({workHistory});
    EXPECT_EQ(Root()->GetFailedCount(), 0);
    EXPECT_TRUE(RecordedKinds().empty());
    EXPECT_TRUE(privacytest::Changed(firstBefore, privacytest::Snapshot(userData + "/Default")).empty());
    Rescan();
    EXPECT_EQ(KindOf(THIRD_SCAN_CHROMIUM, FOURTH_SCAN_BROWSING_HISTORY, work), nullptr);
    EXPECT_NE(KindOf(THIRD_SCAN_CHROMIUM, FOURTH_SCAN_BROWSING_HISTORY, first), nullptr);

    // An older version's record names no profile: it stands for the default
    // profile of Debian's Chromium, and an erase of that row finishes it.
    ASSERT_EQ(platform::UnfinishedEraseRecord(env.home()).Begin("2029/3004"), 0);
    Rescan();
    firstHistory = KindOf(THIRD_SCAN_CHROMIUM, FOURTH_SCAN_BROWSING_HISTORY, first);
    ASSERT_NE(firstHistory, nullptr);
    EXPECT_EQ(ToolTip(firstHistory), firstTip + QLatin1Char('\n') + unfinished);
    EraseOnly({firstHistory});
    EXPECT_EQ(Root()->GetFailedCount(), 0);
    EXPECT_TRUE(RecordedKinds().empty());
}

// Chromium's default profile keeps its Preferences behind a link, where
// they are never rewritten: its browsing history is still erased, the row
// leaves as erased, and the note under the page's sentence says the
// browser's settings still score the sites visited. A profile the browser's
// list (Local State) forgot is listed by its folder's name.
TEST_F(PrivacyEndToEnd, AHistoryWhosePreferencesStayedIsErasedAndTheNoteSaysSo)
{
    const std::string userData = env.home() + "/.config/chromium";
    privacytest::MakeChromeProfile(userData + "/Default", env.home() + "/.cache/chromium/Default");
    privacytest::MakeChromiumSecondProfile(userData);
    privacytest::MakeAnotherChromeProfile(userData + "/Profile 2", env.home() + "/.cache/chromium/Profile 2");
    const std::string elsewhere = env.root() + "/preferences";
    testenv::MakeDirs(elsewhere);
    privacytest::MakeChromiumPreferences(elsewhere);
    const std::string preferences = userData + "/Default/Preferences";
    ASSERT_EQ(::unlink(preferences.c_str()), 0);
    ASSERT_EQ(::symlink((elsewhere + "/Preferences").c_str(), preferences.c_str()), 0);
    const std::string scores = testenv::ReadFile(elsewhere + "/Preferences");

    ScanAndWait();
    CItemData* forgotten = KindOf(THIRD_SCAN_CHROMIUM, FOURTH_SCAN_BROWSING_HISTORY, "chromium/Profile 2");
    ASSERT_NE(forgotten, nullptr) << "the profile Local State forgot is not listed";
    EXPECT_EQ(forgotten->GetDisplayName(), QStringLiteral("Browsing History (Profile 2)"));
    CItemData* history = KindOf(THIRD_SCAN_CHROMIUM, FOURTH_SCAN_BROWSING_HISTORY, "chromium/Default");
    ASSERT_NE(history, nullptr);
    EraseOnly({history});
    EXPECT_EQ(Root()->GetFailedCount(), 0);
    EXPECT_EQ(KindOf(THIRD_SCAN_CHROMIUM, FOURTH_SCAN_BROWSING_HISTORY, "chromium/Default"), nullptr);
    EXPECT_EQ(CountRows(userData + "/Default/History", "urls"), 0);
    EXPECT_EQ(testenv::ReadFile(elsewhere + "/Preferences"), scores);
    EXPECT_EQ(Label("label_clean_result_note"),
              QStringLiteral("Browsing History: erased, but the browser's own settings still score the sites "
                             "visited: they could not be rewritten."));
    EXPECT_TRUE(RecordedKinds().empty());
}

}  // namespace
