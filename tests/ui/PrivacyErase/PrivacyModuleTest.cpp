// The privacy module's controller with the program's engine bridge on a
// scripted engine: what a scan files and says, which applications are asked
// to quit before a scan and before an erase, the erase loop over the
// categories with its sentences, the task server asked for Wi-Fi networks
// only, cancelling, a failed scan, and the guards around a running erase.
#include "AddressMessages.h"
#include "AddressOpener.h"
#include "CleanOutcomeText.h"
#include "ClippedText.h"
#include "ScriptedModule.h"
#include "TestLanguage.h"
#include "UiTestUtil.h"

#include "EnvVar.h"
#include "LookAlikeBrowser.h"
#include "NamedProcess.h"
#include "ZxMessageBox.h"

#include <QPointer>
#include <QProcess>
#include <QSignalSpy>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <memory>

using namespace privacyui;
using viewtest::AnswerNextBox;
using viewtest::BoxSeen;

namespace {

class PrivacyModuleTest : public ScriptedModuleTest
{
};

TEST_F(PrivacyModuleTest, AScanFilesEveryKindByCountAndSaysHowManyItemsItFound)
{
    Scan(FullScan());
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(module->GetPageOperateStatus(), kPagePreview);
    EXPECT_EQ(view->GetCurPage(), CPrivacyEraseView::kPageScanResult);
    EXPECT_EQ(recorder->values, (std::vector<bool>{true, false}));

    // Largest count first; equal counts by size (the mail file has 3 bytes).
    EXPECT_EQ(CategoryOrder(Root()), (QStringList{"1011", "1008", "1009", "1012", "1010"}));
    EXPECT_EQ(module->GetDataFactory()->GetNumber(), 15);
    EXPECT_EQ(Category(SECOND_SCAN_ONLINE_TRACES)->GetItems(), 10);
    // Safari's kind without entries and the progress record are not filed.
    EXPECT_EQ(NodeAt(Root(), {SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SAFARI})->DataCount(), 1);
    std::vector<CItemData*> leaves;
    Leaves(Root(), leaves);
    int entries = 0;
    for (CItemData* leaf : leaves) {
        if (const ST_ItemInfo* record = leaf->GetItemInfo()) {  // not an empty category
            EXPECT_NE(record->nSecondType, SECOND_SCAN_NONE);
            ++entries;
        }
    }
    EXPECT_EQ(entries, 7);
    // Counted, not sized, and the action is "Erase".
    EXPECT_EQ(Category(SECOND_SCAN_CHAT_DATA)->GetDisplaySize(), QStringLiteral("3"));
    EXPECT_EQ(LabelText(Page(), "label_second_size"), QStringLiteral("Item"));
    EXPECT_EQ(Button(Page(), "pushButton_clean")->text(), QStringLiteral("Erase"));
    EXPECT_EQ(LabelText(Page(), "label_clean_result_describe"), kOrange.arg(15) + QStringLiteral(" items scanned."));
    // The first record with a path moved the scanning labels, before any
    // entry was filed.
    EXPECT_EQ(LabelText(view, "label_path"), QStringLiteral("/home/u/Library/Caches/Google/x/f1"));
    EXPECT_EQ(LabelText(view, "label_size"), QStringLiteral("0 item"));
}

TEST_F(PrivacyModuleTest, TheScanSentenceTakesTheSingularForOneOnlyAndTheChineseFormInChinese)
{
    Scan({});
    ASSERT_NE(Page(), nullptr);  // nothing found still shows the result page
    EXPECT_EQ(view->GetCurPage(), CPrivacyEraseView::kPageScanResult);
    EXPECT_EQ(LabelText(Page(), "label_clean_result_describe"), kOrange.arg(0) + QStringLiteral(" items scanned."));
    module->slotShowHomeView();
    Scan({Privacy(SECOND_SCAN_CHAT_DATA, THIRD_SCAN_IMESSAGE, FOURTH_SCAN_NONE, "chat", 1)});
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(LabelText(Page(), "label_clean_result_describe"), kOrange.arg(1) + QStringLiteral(" item scanned."));
    module->slotShowHomeView();

    viewtest::UseLanguage(QStringLiteral("ChineseTW"));
    Scan({Privacy(SECOND_SCAN_CHAT_DATA, THIRD_SCAN_IMESSAGE, FOURTH_SCAN_NONE, "chat", 1)});
    ASSERT_NE(Page(), nullptr);
    // The translated sentence with its "xx" replaced (no catalogue here: the key).
    EXPECT_EQ(LabelText(Page(), "label_clean_result_describe"), kOrange.arg(1) + QStringLiteral(" items scanned."));
    // The scanning count joins its word without a blank in Chinese.
    view->UpdateScanningData("/home/u/Library/Safari", 3);
    EXPECT_EQ(LabelText(view, "label_size"), QStringLiteral("3items"));
}

TEST_F(PrivacyModuleTest, JapaneseScanSentenceHasNoBlankBetweenItsWords)
{
    // "9 件をスキャンしました。": the blank after the figure only (no
    // catalogue here: the keys are joined as the translations would be).
    viewtest::UseLanguage(QStringLiteral("Japanese"));
    std::vector<RecordSpec> found;
    for (int i = 0; i < 9; ++i) {
        found.push_back(Privacy(SECOND_SCAN_USAGE_TRACES, THIRD_SCAN_RECENT_DOCUMENTS, FOURTH_SCAN_NONE,
                                "Report" + std::to_string(i) + ".pdf"));
    }
    Scan(found);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(LabelText(Page(), "label_clean_result_describe"), kOrange.arg(9) + QStringLiteral(" itemsscanned."));
    view->UpdateScanningData("/home/u/Library/Safari", 3);
    EXPECT_EQ(LabelText(view, "label_size"), QStringLiteral("3items"));
}

TEST_F(PrivacyModuleTest, BeforeAScanChromeIsAskedAboutAndFrom1014MessagesAndSafariToo)
{
    struct Case {
        const char* version;
        std::vector<std::string> runs;
        QStringList listed;  // empty: no prompt
    };
    const Case cases[] = {
        {"10.13", {"Google Chrome", "Messages", "Safari"}, {"/Applications/Google Chrome.app"}},
        {"10.13", {"Messages", "Safari"}, {}},
        {"10.14",
         {"Safari", "Messages", "Google Chrome"},
         {"/Applications/Google Chrome.app", "/Applications/Messages.app", "/Applications/Safari.app"}},
        {"10.15.7", {"Messages"}, {"/System/Applications/Messages.app"}},
        {"11.2", {"Safari Technology Preview", "Google Chrome Helper"}, {}},
        {"10.14", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + std::to_string(c.runs.size()));
        platform::SetOsVersion(c.version);
        module->InitData();
        EXPECT_EQ(module->IsMacOS1014OrLater(), std::string(c.version) != "10.13");
        running.clear();
        for (const std::string& name : c.runs) {
            Run(name);
        }
        PromptSeen seen;
        if (!c.listed.isEmpty()) {
            AnswerNextPrompt(PromptAnswer::kIgnore, &seen);
        }
        Scan(FullScan());
        EXPECT_EQ(seen.shown, c.listed.isEmpty() ? 0 : 1);
        EXPECT_EQ(seen.apps, c.listed);
        // "Ignore" quits nothing, and the scan runs all the same.
        EXPECT_TRUE(killed.isEmpty());
        EXPECT_EQ(module->GetPageOperateStatus(), kPagePreview);
        module->slotShowHomeView();
    }

    // "Quit All" ends every listed application by name, then the scan runs.
    Run("Google Chrome");
    Run("Safari");
    PromptSeen seen;
    AnswerNextPrompt(PromptAnswer::kQuitAll, &seen);
    Scan(FullScan());
    EXPECT_EQ(seen.shown, 1);
    EXPECT_EQ(killed, (QStringList{"Google Chrome", "Safari"}));
    EXPECT_EQ(module->GetPageOperateStatus(), kPagePreview);
}

// The welcome page goes to the desktop's opener, which starts the browser
// (one that did not run) and waits for it, as xdg-open does. "Quit All"
// before a scan ends that browser: the opener's failure that follows is no
// failure to open the page, which was open, and no message comes. The same
// end brought about by anything but the program shows the message.
TEST_F(PrivacyModuleTest, QuitAllEndingTheBrowserAnOpenerStartedBringsNoMessage)
{
    const std::string bin = env.root() + "/desktop-bin";
    testenv::WriteFile(bin + "/xdg-open", "#!/bin/sh\n'" + bin + "/browser' \"$1\"\n");
    testenv::WriteFile(bin + "/browser", "#!/bin/sh\nexec sleep 300\n");
    for (const char* program : {"/xdg-open", "/browser"}) {
        ASSERT_EQ(::chmod((bin + program).c_str(), 0755), 0);
    }
    const char* path = std::getenv("PATH");
    const testenv::EnvVar onPath("PATH", bin + ":" + (path != nullptr ? path : "/usr/bin:/bin"));
    CAddressOpener::SetRunsAsRoot([] { return false; });
    struct AsRootCheck {
        ~AsRootCheck() { CAddressOpener::SetRunsAsRoot(nullptr); }
    } restore;
    const QUrl welcome(QStringLiteral("https://www.korvane.com/ostrel/welcome/"));

    struct Case {
        const char* what;
        bool byTheProgram;
    };
    for (const Case c : {Case{"ended by another program", false}, Case{"ended by Quit All", true}}) {
        SCOPED_TRACE(c.what);
        QSignalSpy handled(CAddressOpener::Instance(), &CAddressOpener::signalAddressHandled);
        CAddressOpener::Instance()->open(welcome);
        // The browser: the opener's child, running the page's address.
        int browser = 0;
        ASSERT_TRUE(WaitUntil([&browser] {
            for (QProcess* opener : CAddressOpener::Instance()->findChildren<QProcess*>()) {
                if (opener->state() != QProcess::Running) {
                    continue;
                }
                for (const platform::ProcessInfo& p : platform::ListProcesses()) {
                    if (p.parentPid == static_cast<int>(opener->processId()) && p.exeName == "sleep") {
                        browser = p.pid;
                    }
                }
            }
            return browser > 0;
        }));
        if (c.byTheProgram) {
            running.clear();
            Run("Google Chrome");
            CommonTools::SetProcessKiller([this, browser](const QString& name) {
                killed.append(name);
                ::kill(browser, SIGTERM);
                running.clear();
            });
            PromptSeen seen;
            AnswerNextPrompt(PromptAnswer::kQuitAll, &seen);
            Scan(FullScan());
            EXPECT_EQ(seen.shown, 1);
            EXPECT_EQ(killed, QStringList{"Google Chrome"});
        } else {
            ASSERT_EQ(::kill(browser, SIGTERM), 0);
        }
        ASSERT_TRUE(WaitUntil([&handled] { return handled.count() > 0; }));
        EXPECT_EQ(handled.at(0).at(0).toUrl(), welcome);
        const QList<ZxMessageBox*> shown = uitest::AddressMessages();
        if (c.byTheProgram) {
            EXPECT_TRUE(shown.isEmpty()) << shown.front()->findChild<QLabel*>("label")->text().toStdString();
        } else {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown.front()->findChild<QLabel*>("label")->text().startsWith(
                QStringLiteral("The desktop could not open this address")));
        }
        for (ZxMessageBox* box : shown) {
            box->close();
        }
    }
}

// Chrome for Linux runs as /opt/google/chrome/chrome (or its beta's or
// unstable build's), under the system root: the user's process of exactly
// that file is Chrome running, with the same prompt; a look-alike path, the
// machine's own Chrome outside the system root, a program that only bears
// Chrome's name, or another user's Chrome is not.
TEST_F(PrivacyModuleTest, ChromeForLinuxRunningBringsTheSamePrompt)
{
    struct Case {
        std::string path;
        long uidOffset;  // added to this user's id
        bool prompts;
    };
    const std::string root = env.sysroot();
    const Case cases[] = {
        {root + "/opt/google/chrome/chrome", 0, true},
        {root + "/opt/google/chrome/chrome", 1, false},
        {root + "/opt/google/chrome/chrome_crashpad_handler", 0, false},
        {root + "/opt/google/chrome-beta/chrome", 0, true},
        {root + "/usr/opt/google/chrome/chrome", 0, false},
        {"/opt/google/chrome/chrome", 0, false},
        {root + "/Applications/Google Chrome.app/Contents/MacOS/Google Chrome", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " uid+" + std::to_string(c.uidOffset));
        running.clear();
        platform::ProcessInfo process;
        process.pid = 100000;
        process.exePath = c.path;
        process.exeName = process.exePath.substr(process.exePath.rfind('/') + 1);
        process.uid = static_cast<long>(getuid()) + c.uidOffset;
        running.push_back(process);
        PromptSeen seen;
        if (c.prompts) {
            AnswerNextPrompt(PromptAnswer::kIgnore, &seen);
        }
        Scan(FullScan());
        EXPECT_EQ(seen.shown, c.prompts ? 1 : 0);
        EXPECT_EQ(seen.apps, c.prompts ? QStringList{"/Applications/Google Chrome.app"} : QStringList());
        EXPECT_EQ(module->GetPageOperateStatus(), kPagePreview);
        module->slotShowHomeView();
    }

    // "Quit All" quits Chrome, which reaches its Linux build too.
    PromptSeen seen;
    AnswerNextPrompt(PromptAnswer::kQuitAll, &seen);
    running.clear();
    Run("Google Chrome");
    Scan(FullScan());
    EXPECT_EQ(seen.shown, 1);
    EXPECT_EQ(killed, QStringList{"Google Chrome"});
}

// Chromium's profile has rows of its own, named "Chromium" and listed after
// Google Chrome's whatever their counts. Chromium runs while its profile's
// lock is held (by a browser of the family on this host, or by another
// host): the prompts name it, "Quit All" asks it to quit, and its rows that
// the engine refused say to quit Chromium. A lock left by a browser that
// ended (its pid gone, or another program's now) is passed over, and the
// notes say so.
TEST_F(PrivacyModuleTest, ChromiumHasRowsOfItsOwnAndItsProfileLockBringsThePrompt)
{
    const std::vector<RecordSpec> scan = {
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROMIUM, FOURTH_SCAN_BROWSING_HISTORY, "chromium-history", 9),
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROMIUM, FOURTH_SCAN_COOKIES, "chromium-cookies", 5),
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, FOURTH_SCAN_COOKIES, "chrome-cookies", 2),
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SAFARI, FOURTH_SCAN_BROWSING_HISTORY, "safari-history", 3),
    };
    const std::string userData = env.home() + "/.config/chromium";
    const std::string lock = userData + "/SingletonLock";
    testenv::MakeDirs(userData);
    char host[256] = {};
    ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
    // The running checks' process list is the test's own (empty here): the
    // lock alone tells.
    testenv::LookAlikeBrowser browser(platform::ChromeBrowser::kChromium);
    ASSERT_TRUE(browser.running());
    const std::string held = std::string(host) + "-" + std::to_string(browser.pid());
    const QStringList chromium{QStringLiteral("/Applications/Chromium.app")};
    const QString passedOver =
        QStringLiteral("Chromium was not running: the lock it left on its profile when it last ended was passed over.");
    struct Case {
        const char* what;
        std::string target;  // empty: no lock
        QStringList listed;
        QString note;  // the note after the scan, where it is checked
    };
    const Case cases[] = {
        {"held", held, chromium, QString()},
        {"another host's", "laptop.example-1", chromium, QString()},
        // Beyond the largest pid the kernel hands out: no process.
        {"stale", std::string(host) + "-99999999", {}, passedOver},
        // This test's own process, which is no browser.
        {"stale: another program has its pid", std::string(host) + "-" + std::to_string(::getpid()), {}, passedOver},
        {"no lock", "", {}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink(lock.c_str());
        if (!c.target.empty()) {
            ASSERT_EQ(::symlink(c.target.c_str(), lock.c_str()), 0);
        }
        PromptSeen seen;
        if (!c.listed.isEmpty()) {
            AnswerNextPrompt(PromptAnswer::kIgnore, &seen);
        }
        Scan(scan);
        EXPECT_EQ(seen.apps, c.listed);
        CItemData* online = Category(SECOND_SCAN_ONLINE_TRACES);
        ASSERT_NE(online, nullptr);
        QStringList order;
        for (int i = 0; i < online->DataCount(); ++i) {
            order << online->At(i)->GetIdentify();
        }
        // By count Chromium (14) would lead, Safari (3) and Chrome (2) follow.
        EXPECT_EQ(order, (QStringList{"2018", "2019", "2029"}));
        EXPECT_EQ(ChildById(online, THIRD_SCAN_CHROMIUM)->GetDisplayName(), QStringLiteral("Chromium"));
        if (c.listed.isEmpty()) {
            EXPECT_EQ(LabelText(Page(), "label_clean_result_note"), c.note);
        }
        module->slotShowHomeView();
    }

    // An erase while it holds its profile: the prompt names it; after
    // "Ignore" the engine refuses its kinds, and their rows say why.
    ASSERT_EQ(::symlink(held.c_str(), lock.c_str()), 0);
    engine.SetCleaner([](const ST_ItemInfo& item, bool) {
        return item.nThirdType == THIRD_SCAN_CHROMIUM ? CLEAN_RESULT_APP_RUNNING : 0;
    });
    PromptSeen beforeScan;
    AnswerNextPrompt(PromptAnswer::kIgnore, &beforeScan);
    Scan(scan);
    ClickCategory(SECOND_SCAN_ONLINE_TRACES);
    PromptSeen seen;
    AnswerNextPrompt(PromptAnswer::kIgnore, &seen);
    Erase();
    EXPECT_EQ(seen.apps, chromium);
    std::vector<CItemData*> leaves;
    Leaves(ChildById(Category(SECOND_SCAN_ONLINE_TRACES), THIRD_SCAN_CHROMIUM), leaves);
    ASSERT_EQ(leaves.size(), 2u);
    for (CItemData* leaf : leaves) {
        EXPECT_EQ(leaf->m_eCleanStatus, CLEAN_STATUS_FAILED);
        EXPECT_EQ(CleanOutcomeText::ForNode(leaf), QStringLiteral("Quit Chromium to erase this item."));
    }
    module->slotShowHomeView();

    // "Quit All" asks Chromium to quit (its lock's process among it), and
    // waits until the lock is let go.
    CommonTools::SetProcessKiller([this, lock](const QString& name) {
        killed.append(name);
        ::unlink(lock.c_str());
    });
    PromptSeen quit;
    AnswerNextPrompt(PromptAnswer::kQuitAll, &quit);
    Scan(scan);
    EXPECT_EQ(quit.apps, chromium);
    EXPECT_EQ(killed, QStringList{"Chromium"});
    EXPECT_FALSE(testenv::Exists(lock));
    module->slotShowHomeView();

    // "Quit All" ends Chromium, which leaves its lock behind as a browser
    // ended at once does: the note says it was quit and what was read then,
    // never that it was not running. The next scan ended nothing: the lock
    // it passes over is one left behind.
    ASSERT_EQ(::symlink(held.c_str(), lock.c_str()), 0);
    CommonTools::SetProcessKiller([this, &browser](const QString& name) {
        killed.append(name);
        browser.Stop();
    });
    killed.clear();
    PromptSeen quitLeavingLock;
    AnswerNextPrompt(PromptAnswer::kQuitAll, &quitLeavingLock);
    Scan(scan);
    EXPECT_EQ(quitLeavingLock.apps, chromium);
    EXPECT_EQ(killed, QStringList{"Chromium"});
    ASSERT_TRUE(testenv::Exists(lock)) << "the lock stays, stale";
    EXPECT_EQ(LabelText(Page(), "label_clean_result_note"),
              QStringLiteral("Read after Chromium was quit: Browsing History (9), Cookies (5)."));
    module->slotShowHomeView();
    Scan(scan);
    EXPECT_EQ(LabelText(Page(), "label_clean_result_note"), passedOver);
}

// A program of the user's that bears the browser's name but is no browser
// (a copy of sleep named "Chromium") is not Chromium running: no prompt
// names it. Beside a process of Debian's Chromium's executable (under the
// system root) the prompt names Chromium, and its "Quit All" ends that
// browser and leaves the program running. The processes and quitting them
// are real; the running checks see these alone.
TEST_F(PrivacyModuleTest, AProgramNamedChromiumIsNeitherCountedNorQuit)
{
    CommonTools::SetProcessKiller(nullptr);
    testenv::NamedProcess named(env.root() + "/bin", "Chromium");
    ASSERT_TRUE(named.running());
    const auto listed = std::make_shared<std::vector<pid_t>>(1, named.pid());
    platform::SetProcessListSource([listed] {
        std::vector<platform::ProcessInfo> processes;
        for (const platform::ProcessInfo& p : platform::ListProcesses()) {
            if (std::find(listed->begin(), listed->end(), p.pid) != listed->end()) {
                processes.push_back(p);
            }
        }
        return processes;
    });
    const std::vector<RecordSpec> scan = {
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROMIUM, FOURTH_SCAN_COOKIES, "chromium-cookies", 5),
    };
    Scan(scan);  // a prompt would stop the scan before it starts
    ASSERT_EQ(module->GetPageOperateStatus(), kPagePreview);
    EXPECT_EQ(LabelText(Page(), "label_clean_result_note"), QString()) << "nothing was held from the scan";
    EXPECT_FALSE(named.Ended());
    module->slotShowHomeView();

    testenv::LookAlikeBrowser browser(platform::ChromeBrowser::kChromium);
    ASSERT_TRUE(browser.running());
    listed->push_back(browser.pid());
    const viewtest::PatientQuit patient;
    PromptSeen quit;
    AnswerNextPrompt(PromptAnswer::kQuitAll, &quit);
    Scan(scan);
    EXPECT_EQ(quit.apps, QStringList{QStringLiteral("/Applications/Chromium.app")});
    EXPECT_EQ(browser.WaitForEnd(), SIGTERM);
    EXPECT_FALSE(named.Ended()) << "Quit All ended a program named like the browser";
    EXPECT_EQ(LabelText(Page(), "label_clean_result_note"), QStringLiteral("Read after Chromium was quit: Cookies (5)."));
}

// After an erase the notes name the browsers of Chrome's family they are
// about: those quit at the erase prompt, whose data the scan after it
// reads (each kind once, with the entries of both); one still running
// beside one quit; one that started after the scan and kept what it holds.
TEST_F(PrivacyModuleTest, AfterAnEraseTheNotesNameTheBrowsersQuitOrStillRunning)
{
    const std::vector<RecordSpec> whileRunning = {
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, FOURTH_SCAN_HTML5_STORAGE, "chrome-caches", 3),
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROMIUM, FOURTH_SCAN_HTML5_STORAGE, "chromium-caches", 2),
    };
    ScanScript afterQuit;
    afterQuit.items = {
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, FOURTH_SCAN_BROWSING_HISTORY, "chrome-history", 4),
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROMIUM, FOURTH_SCAN_BROWSING_HISTORY, "chromium-history", 9),
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROMIUM, FOURTH_SCAN_COOKIES, "chromium-cookies", 5),
    };
    const QString held = QStringLiteral("Last Session, Browsing History, Download History, Autofill Values, Cookies");
    const QString chromeHolds = QStringLiteral(
        "Google Chrome keeps these and its local storage in use and writes them back: while it runs, only its "
        "cache folders can be erased.");

    // Both quit at the erase prompt.
    Run("Google Chrome");
    Run("Chromium");
    PromptSeen scanPrompt;
    AnswerNextPrompt(PromptAnswer::kIgnore, &scanPrompt);
    Scan(whileRunning);
    SelectAll();
    engine.SetScan(FIRST_SCAN_PRIVACY, afterQuit);
    PromptSeen quitAll;
    AnswerNextPrompt(PromptAnswer::kQuitAll, &quitAll);
    Erase();
    ASSERT_TRUE(WaitUntil([this] { return module->GetPageOperateStatus() == kPagePreview; }));
    EXPECT_EQ(killed, (QStringList{"Google Chrome", "Chromium"}));
    EXPECT_EQ(LabelText(Page(), "label_clean_result_note"),
              QStringLiteral("Read after Google Chrome and Chromium were quit: Browsing History (13), Cookies (5)."));
    module->slotShowHomeView();

    // Chromium quits before the erase, Google Chrome runs on: the scan
    // after the erase still cannot read Chrome's.
    killed.clear();
    Run("Google Chrome");
    Run("Chromium");
    AnswerNextPrompt(PromptAnswer::kIgnore, &scanPrompt);
    Scan(whileRunning);
    SelectAll();
    running.erase(std::remove_if(running.begin(), running.end(),
                                 [](const platform::ProcessInfo& p) { return IsOf(p, "Chromium"); }),
                  running.end());
    engine.SetScan(FIRST_SCAN_PRIVACY, afterQuit);
    PromptSeen ignored;
    AnswerNextPrompt(PromptAnswer::kIgnore, &ignored);
    Erase();
    ASSERT_TRUE(WaitUntil([this] { return module->GetPageOperateStatus() == kPagePreview; }));
    EXPECT_EQ(ignored.apps, QStringList{QStringLiteral("/Applications/Google Chrome.app")});
    EXPECT_EQ(LabelText(Page(), "label_clean_result_note"),
              QStringLiteral("Not read while Google Chrome was running: %1. ").arg(held) + chromeHolds);
    module->slotShowHomeView();

    // Chromium starts after the scan and is left running: what it holds
    // is refused, and the note names Chromium alone.
    running.clear();
    engine.SetCleaner([](const ST_ItemInfo& item, bool) {
        return item.nThirdType == THIRD_SCAN_CHROMIUM ? CLEAN_RESULT_APP_RUNNING : 0;
    });
    Scan(afterQuit.items);
    SelectAll();
    Run("Chromium");
    AnswerNextPrompt(PromptAnswer::kIgnore, &ignored);
    Erase();
    ASSERT_EQ(module->GetPageOperateStatus(), kPageCleanFinished);
    EXPECT_EQ(LabelText(Page(), "label_clean_result_note"),
              QStringLiteral("Not erased while Chromium was running: Browsing History, Cookies. Chromium keeps these "
                             "and its local storage in use and writes them back: while it runs, only its cache "
                             "folders can be erased. Quit Chromium and scan again to erase them."));
}

TEST_F(PrivacyModuleTest, BeforeAnEraseTheSelectedKindsDecideThePromptAndTheTaskServer)
{
    platform::SetOsVersion("10.13");  // an erase asks about Messages and Safari on every version
    module->InitData();
    struct Case {
        const char* what;
        std::vector<int> categories;   // categories ticked
        bool untickWifi;               // ... but not the Wi-Fi networks
        std::vector<std::string> runs;
        QStringList listed;
        bool needRoot;
    };
    const Case cases[] = {
        {"usage only", {SECOND_SCAN_USAGE_TRACES}, false, {"Google Chrome", "Safari", "Messages"}, {}, false},
        {"mail only", {SECOND_SCAN_MAIL_ATTACHMENTS}, false, {"Messages"}, {}, false},
        {"chat data", {SECOND_SCAN_CHAT_DATA}, false, {"Messages", "Google Chrome"}, {"/Applications/Messages.app"},
         false},
        {"online traces",
         {SECOND_SCAN_ONLINE_TRACES},
         false,
         {"Google Chrome", "Safari"},
         {"/Applications/Google Chrome.app", "/Applications/Safari.app"},
         true},
        {"browsers without Wi-Fi", {SECOND_SCAN_ONLINE_TRACES}, true, {}, {}, false},
        {"everything", {SECOND_SCAN_ONLINE_TRACES, SECOND_SCAN_CHAT_DATA}, false, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        running.clear();
        Scan(FullScan());
        for (const std::string& name : c.runs) {
            Run(name);
        }
        for (int type : c.categories) {
            ClickCategory(type);
        }
        if (c.untickWifi) {
            CItemData* online = Category(SECOND_SCAN_ONLINE_TRACES);
            ClickRow(Page(), online, ChildById(online, THIRD_SCAN_SECURE_NETWORKS));
        }
        PromptSeen seen;
        if (!c.listed.isEmpty()) {
            AnswerNextPrompt(PromptAnswer::kIgnore, &seen);
        }
        const int startsBefore = rootStarts;
        const size_t cleansBefore = engine.Calls(Call::kClean).size();
        Erase();
        EXPECT_EQ(seen.apps, c.listed);
        EXPECT_EQ(module->IsNeedRoot(), c.needRoot);
        // Asked once per run, at its first category, and only for Wi-Fi.
        EXPECT_EQ(rootStarts - startsBefore, c.needRoot ? 1 : 0);
        const std::vector<Call> cleans = engine.Calls(Call::kClean);
        ASSERT_GT(cleans.size(), cleansBefore);
        for (size_t i = cleansBefore; i < cleans.size(); ++i) {
            EXPECT_EQ(cleans[i].root, cleans[i].path == "HomeNet") << cleans[i].path;
        }
        EXPECT_EQ(module->GetPageOperateStatus(), kPageCleanFinished);
        module->slotShowHomeView();
    }
}

TEST_F(PrivacyModuleTest, EraseSentencesCountItemsAndASecondRunReportsOnlyItsOwnFailures)
{
    engine.SetCleaner([](const ST_ItemInfo& item, bool) {
        return item.pData && item.pData->strPath == "safari-history" ? -1 : 0;
    });
    Scan(FullScan());
    SelectAll();
    ClickCategory(SECOND_SCAN_USAGE_TRACES);  // left for the second run
    Erase();

    // 14 selected entries: Safari's 3 failed, 11 erased; Usage Traces' 1 left.
    const QString first = kOrangeBlank.arg(11) + QStringLiteral("items ");
    // The finished page's main sentence says what failed, under the warning mark.
    EXPECT_EQ(LabelText(Page(), "label_clean_title"), first + QStringLiteral("have been erased.<br/>") +
                                                          kOrangeBlank.arg(3) +
                                                          QStringLiteral("items could not be erased."));
    EXPECT_TRUE(uitest::ShowsSkinImage(Page()->findChild<QLabel*>(QStringLiteral("label_logo_success")),
                                       QStringLiteral("Common/incomplete_icon@2x.png")));
    EXPECT_TRUE(uitest::ShowsSkinImage(Page()->findChild<QLabel*>(QStringLiteral("label_clean_mark")),
                                       QStringLiteral("Common/warning_icon@2x.png")));
    EXPECT_EQ(LabelText(Page(), "label_clean_result_describe"),
              first + QStringLiteral(" erased, and ") + kOrangeBlank.arg(3) + QStringLiteral("items failed."));
    EXPECT_EQ(module->GetPageOperateStatus(), kPageCleanFinished);
    auto* details = Button(Page(), "pushButton_clean_details");
    EXPECT_FALSE(details->isHidden());
    EXPECT_EQ(recorder->values, (std::vector<bool>{true, false, true, false}));

    // "View Details" goes back to the list for review.
    details->click();
    EXPECT_EQ(module->GetPageOperateStatus(), kPagePreview);
    ClickCategory(SECOND_SCAN_USAGE_TRACES);
    Erase();
    const QString second = kOrangeBlank.arg(1) + QStringLiteral("item ");
    // One item: the verb agrees with it.
    EXPECT_EQ(LabelText(Page(), "label_clean_title"), second + QStringLiteral("has been erased."));
    EXPECT_TRUE(uitest::ShowsSkinImage(Page()->findChild<QLabel*>(QStringLiteral("label_logo_success")),
                                       QStringLiteral("Common/complete_icon@2x.png")))
        << "nothing failed in this run: the success mark";
    // No failure of its own; the 3 failed entries are what is left.
    EXPECT_EQ(LabelText(Page(), "label_clean_result_describe"),
              second + QStringLiteral(" erased, ") + kOrange.arg(3) + QStringLiteral(" items can still be erased."));
    EXPECT_FALSE(details->isHidden());
}

// A kind listed only because its last erase did not finish, with nothing
// left in it, shows no number and counts nothing: the page finds 0 items,
// yet its row can be ticked and erased; an erase of it that fails counts
// as one item that could not be erased.
TEST_F(PrivacyModuleTest, AnUnfinishedKindWithNothingLeftCountsNothingYetIsErased)
{
    RecordSpec unfinished = Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROMIUM, FOURTH_SCAN_BROWSING_HISTORY,
                                    "chromium-history", 0);
    unfinished.flag = kPrivacyFlagEraseUnfinished;
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the erase fails" : "the erase finishes");
        engine.SetCleaner([fails](const ST_ItemInfo&, bool) { return fails ? CLEAN_RESULT_NOT_FINISHED : 0; });
        Scan({unfinished});
        ASSERT_EQ(module->GetPageOperateStatus(), kPagePreview);
        EXPECT_EQ(LabelText(Page(), "label_clean_result_describe"), kOrange.arg(0) + QStringLiteral(" items scanned."));
        CItemData* online = Category(SECOND_SCAN_ONLINE_TRACES);
        ASSERT_NE(online, nullptr);
        CItemData* row = NodeAt(online, {THIRD_SCAN_CHROMIUM});
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->DataCount(), 1);
        EXPECT_EQ(row->At(0)->GetDisplaySize(), QString());
        for (SecondItem* card : Page()->findChildren<SecondItem*>()) {
            if (card->GetItemIdentify() == QString::number(SECOND_SCAN_ONLINE_TRACES)) {
                EXPECT_EQ(LabelText(card, "label_second_size"), QString());
            }
        }
        const size_t cleansBefore = CleanedPaths().size();
        ClickCategory(SECOND_SCAN_ONLINE_TRACES);
        Erase();
        ASSERT_EQ(CleanedPaths().size(), cleansBefore + 1) << "the row was not erased";
        EXPECT_EQ(CleanedPaths().back(), "chromium-history");
        const QString none = kOrangeBlank.arg(0) + QStringLiteral("items have been erased.");
        if (fails) {
            EXPECT_EQ(LabelText(Page(), "label_clean_title"),
                      none + QStringLiteral("<br/>") + kOrangeBlank.arg(1) + QStringLiteral("item could not be erased."));
            EXPECT_FALSE(Button(Page(), "pushButton_clean_details")->isHidden());
        } else {
            EXPECT_EQ(LabelText(Page(), "label_clean_title"), none);
            EXPECT_TRUE(Button(Page(), "pushButton_clean_details")->isHidden());
        }
        module->slotShowHomeView();
    }
}

TEST_F(PrivacyModuleTest, AnEraseThatLeavesNothingHidesViewDetailsAndChineseJoinsWithoutBlanks)
{
    viewtest::UseLanguage(QStringLiteral("Chinese"));
    Scan({Privacy(SECOND_SCAN_CHAT_DATA, THIRD_SCAN_IMESSAGE, FOURTH_SCAN_NONE, "chat", 2),
          Privacy(SECOND_SCAN_USAGE_TRACES, THIRD_SCAN_RECENT_DOCUMENTS, FOURTH_SCAN_NONE, "Report.pages")});
    SelectAll();
    Erase();
    EXPECT_TRUE(Button(Page(), "pushButton_clean_details")->isHidden());
    const QString erased = kOrangeBlank.arg(3) + QStringLiteral("items");
    EXPECT_EQ(LabelText(Page(), "label_clean_title"), erased + QStringLiteral("have been erased."));
    EXPECT_EQ(LabelText(Page(), "label_clean_result_describe"),
              erased + QStringLiteral("erased,") + kOrange.arg(0) + QStringLiteral("items") +
                  QStringLiteral("can still be erased."));
}

TEST_F(PrivacyModuleTest, CancellingLeavesTheLaterCategoriesUntouched)
{
    StartHeldErase();
    EXPECT_EQ(module->GetPageOperateStatus(), kPageCleaning);
    EXPECT_TRUE(Page()->IsReadOnly());
    // Ends of other modules change nothing.
    emit bridge->SignalCleanDataEnd(FIRST_SCAN_JUNK);
    module->slotScanEnd(FIRST_SCAN_JUNK);
    EXPECT_EQ(module->GetPageOperateStatus(), kPageCleaning);

    BoxSeen seen;
    AnswerNextBox(ZxMessageBox::MSGBOX_YES, &seen);
    Button(Page(), "pushButton_clean_cancel")->click();
    EXPECT_EQ(seen.text, QStringLiteral("Are you sure you want to stop the erase process?"));
    engine.ReleaseCleans();
    ASSERT_TRUE(WaitUntil([this] { return !module->IsCleanRunning(); }));

    EXPECT_EQ(module->GetPageOperateStatus(), kPageCleanFinished);
    EXPECT_EQ(engine.Calls(Call::kClean).size(), 1u);  // the entry in hand, no other
    for (int type : {SECOND_SCAN_CHAT_DATA, SECOND_SCAN_MAIL_ATTACHMENTS, SECOND_SCAN_USAGE_TRACES}) {
        EXPECT_EQ(Category(type)->GetCleanedCount(), 0) << type;
        EXPECT_EQ(Category(type)->m_eCleanStatus, CLEAN_STATUS_IDLE) << type;
    }
    EXPECT_EQ(Category(SECOND_SCAN_ONLINE_TRACES)->m_eCleanStatus, CLEAN_STATUS_CATEGORY_DONE);
    EXPECT_EQ(recorder->values.back(), false);
}

TEST_F(PrivacyModuleTest, GoingHomeDuringAnEraseKeepsTheTreeUntilThePassHasEnded)
{
    StartHeldErase();
    QPointer<CItemData> root = Root();

    // Showing the module again keeps the erase's status (the main window
    // reads it before it lets the program quit).
    module->ShowWidget();
    EXPECT_EQ(module->GetPageOperateStatus(), kPageCleaning);

    module->slotShowHomeView();
    EXPECT_NE(module->GetDataFactory(), nullptr);
    EXPECT_FALSE(root.isNull());
    EXPECT_EQ(module->GetPageOperateStatus(), kPageCleaning);
    engine.ReleaseCleans();
    ASSERT_TRUE(WaitUntil([this] { return !module->IsCleanRunning(); }));

    EXPECT_TRUE(root.isNull());
    EXPECT_EQ(module->GetDataFactory(), nullptr);
    EXPECT_EQ(module->GetScanResult(), nullptr);
    EXPECT_EQ(module->GetPageOperateStatus(), kPageHome);
    EXPECT_EQ(view->GetCurPage(), CPrivacyEraseView::kPageMain);
    EXPECT_EQ(engine.Calls(Call::kClean).size(), 1u);
    EXPECT_EQ(recorder->values.back(), false);
}

TEST_F(PrivacyModuleTest, ACategoryWhoseEntriesAllFailedIsPassedOverBySelectAll)
{
    engine.SetCleaner([](const ST_ItemInfo& item, bool) { return item.nSecondType == SECOND_SCAN_CHAT_DATA ? -2 : 0; });
    Scan(FullScan());
    ClickCategory(SECOND_SCAN_CHAT_DATA);
    Erase();
    ASSERT_EQ(Category(SECOND_SCAN_CHAT_DATA)->GetFailedCount(), 3);

    Button(Page(), "pushButton_clean_details")->click();
    SelectAll();
    const size_t before = engine.Calls(Call::kClean).size();
    Erase();
    EXPECT_EQ(module->GetPageOperateStatus(), kPageCleanFinished);
    for (size_t i = before; i < engine.Calls(Call::kClean).size(); ++i) {
        EXPECT_NE(engine.Calls(Call::kClean)[i].path, "chat-data");
    }
    EXPECT_EQ(Root()->GetItems(), 3);  // the failed entries stay listed
}

TEST_F(PrivacyModuleTest, TheStopQuestionStopsTheScanOnlyOnYesAndClosesWhenTheScanEnds)
{
    ScanScript script;
    script.items = FullScan();
    script.waitForStop = true;
    engine.SetScan(FIRST_SCAN_PRIVACY, script);
    Button(view, "pushButton_scan")->click();
    ASSERT_TRUE(WaitUntil([this] { return module->GetDataFactory() && module->GetDataFactory()->GetNumber() == 15; }));
    module->ShowWidget();
    EXPECT_EQ(module->GetPageOperateStatus(), kPageScanning);

    BoxSeen no;
    AnswerNextBox(ZxMessageBox::MSGBOX_NO, &no);
    Button(view, "pushButton_cancel")->click();
    EXPECT_EQ(no.text, QStringLiteral("Are you sure you want to stop the process?"));
    EXPECT_EQ(no.details, QStringLiteral("The program will only display the currently scanned data after you stop."));
    EXPECT_TRUE(engine.Calls(Call::kStop).empty());

    // The scan ends (stopped elsewhere) while the question is open: the box
    // closes by itself and stops nothing more.
    bool boxWasOpen = false;
    QTimer::singleShot(0, [&] {
        WaitUntil([] { return QApplication::activeModalWidget() != nullptr; });
        boxWasOpen = qobject_cast<ZxMessageBox*>(QApplication::activeModalWidget()) != nullptr;
        bridge->StopScan();
    });
    Button(view, "pushButton_cancel")->click();
    EXPECT_TRUE(boxWasOpen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(engine.Calls(Call::kStop).size(), 1u);
    EXPECT_EQ(module->GetPageOperateStatus(), kPagePreview);
    EXPECT_EQ(module->GetDataFactory()->GetNumber(), 15);
}

TEST_F(PrivacyModuleTest, AFailedScanIsShownAsAFailure)
{
    struct Case {
        const char* what;
        std::vector<RecordSpec> items;
        int result;
        bool refuse;  // the engine makes no privacy scanner
        int expectedStatus;
        const char* code;
    };
    const Case cases[] = {
        {"nothing arrived", {}, -10000, false, kPageHome, "-10000"},
        {"some arrived", FullScan(), -3, false, kPagePreview, "-3"},
        {"no scanner", {}, 0, true, kPageHome, "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.refuse) {
            engine.RefuseType(FIRST_SCAN_PRIVACY);
        }
        BoxSeen seen;
        AnswerNextBox(ZxMessageBox::MSGBOX_OK, &seen);
        recorder->values.clear();
        Scan(c.items, c.result);
        ASSERT_TRUE(WaitUntil([&] { return seen.shown; }));
        EXPECT_EQ(seen.text, QStringLiteral("The scan could not be completed."));
        EXPECT_EQ(seen.details, QStringLiteral("Error code: ") + QLatin1String(c.code));
        EXPECT_EQ(module->GetPageOperateStatus(), c.expectedStatus);
        EXPECT_EQ(view->GetCurPage(),
                  c.expectedStatus == kPageHome ? CPrivacyEraseView::kPageMain : CPrivacyEraseView::kPageScanResult);
        EXPECT_EQ(recorder->values, (std::vector<bool>{true, false}));
        module->slotShowHomeView();
    }
}

// Google Chrome runs through a scan and an erase, alone and beside
// Chromium: the remark of what they kept from both stands whole under the
// header's sentence in every language (the German and Spanish ones take
// four lines), above the card, which keeps the line under it inside the
// page; it names the browsers that ran.
TEST_F(PrivacyModuleTest, TheRemarkOfRunningBrowsersFitsTheHeaderInEveryLanguage)
{
    const std::vector<RecordSpec> whileRunning = {
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SAFARI, FOURTH_SCAN_BROWSING_HISTORY, "safari-history", 3),
        Privacy(SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME, FOURTH_SCAN_HTML5_STORAGE, "chrome-caches", 3),
        Privacy(SECOND_SCAN_CHAT_DATA, THIRD_SCAN_IMESSAGE, FOURTH_SCAN_NONE, "chat-data", 3),
    };
    // Safari's history fails, so the erased list can be looked at again.
    engine.SetCleaner([](const ST_ItemInfo& item, bool) {
        return item.nFourthType == FOURTH_SCAN_BROWSING_HISTORY ? -1 : 0;
    });
    const auto remarkFits = [this](const char* when) {
        QCoreApplication::processEvents();  // the header's layout
        auto* note = Page()->findChild<QLabel*>(QStringLiteral("label_clean_result_note"));
        ASSERT_TRUE(note != nullptr && note->isVisible() && !note->text().isEmpty()) << when;
        EXPECT_EQ(uitest::Describe(uitest::FindClippedTexts(Page())), QString()) << when;
        const auto inPage = [this](const QWidget* widget) {
            return QRect(widget->mapTo(Page(), QPoint(0, 0)), widget->size());
        };
        const QRect header = inPage(Page()->findChild<QWidget*>(QStringLiteral("stackedWidget_title")));
        const QRect card = inPage(Page()->findChild<QWidget*>(QStringLiteral("widget1")));
        EXPECT_LE(inPage(note).bottom(), header.bottom()) << when << ": the remark within the header";
        EXPECT_GT(card.top(), header.bottom()) << when << ": the card below it";
        EXPECT_LE(card.bottom(), Page()->height() - 20) << when << ": the line under the card inside the page";
    };
    const std::vector<std::vector<std::string>> browserSets = {{"Google Chrome"}, {"Google Chrome", "Chromium"}};
    for (const std::vector<std::string>& browsers : browserSets) {
        SCOPED_TRACE(browsers.size());
        running.clear();
        for (const std::string& browser : browsers) {
            Run(browser);
        }
        for (const char* language : {"English", "Chinese", "ChineseTW", "Spanish", "Italian", "French", "Japanese",
                                     "Portuguese", "Dutch", "German"}) {
            SCOPED_TRACE(language);
            ASSERT_TRUE(uitest::UseBuildLanguage(QLatin1String(language)));
            PromptSeen scanPrompt;
            AnswerNextPrompt(PromptAnswer::kIgnore, &scanPrompt);
            Scan(whileRunning);
            ASSERT_EQ(module->GetPageOperateStatus(), kPagePreview);
            remarkFits("after the scan");
            const QString note = LabelText(Page(), "label_clean_result_note");
            EXPECT_EQ(note.contains(QStringLiteral("Chromium")), browsers.size() == 2) << note.toStdString();

            SelectAll();
            PromptSeen erasePrompt;
            AnswerNextPrompt(PromptAnswer::kIgnore, &erasePrompt);
            Erase();
            ASSERT_EQ(module->GetPageOperateStatus(), kPageCleanFinished);
            Button(Page(), "pushButton_clean_details")->click();
            remarkFits("the list after the erase");
            module->slotShowHomeView();
        }
    }
    EXPECT_TRUE(uitest::UseBuildLanguage(uitest::PagesLanguage()));
}

}  // namespace
