// The start-up object and module manager on a fixture bundle and home: the
// start-up sequence, the dialogs the menu asks for, the delayed update check
// and the restart after a language change (through the real main window,
// its large-file page driven by a scripted engine, and the restart seam).
#include "LocalHttpServer.h"
#include "ProgramFixture.h"

#include "AutoUpdate.h"
#include "CBrevoxMgr.h"
#include "CCommonModuleMgr.h"
#include "CMainMgr.h"
#include "CMenuView.h"
#include "CSkin.h"
#include "CLargeFileMgr.h"
#include "CLargeFileView.h"
#include "CWasteCleanMgr.h"
#include "CommonTools.h"
#include "EngineBridge.h"
#include "HttpGet.h"
#include "LanguageSelectView.h"
#include "LockSingtonRun.h"
#include "OstrelVersion.h"
#include "ZxAbout.h"
#include "ZxStyleComboBox.h"
#include "libAutoUpdate.h"
#include "CDuplicateFileScanResult.h"
#include "ItemRecords.h"
#include "ScriptedEngine.h"
#include "UiTestUtil.h"

#include <QAction>
#include <QMenu>
#include <QScreen>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using programtest::AnswerMessageBox;
using programtest::AnswerNextModal;
using programtest::LocalHttpServer;
using programtest::QuestionSeen;
using programtest::WaitFor;

// Names handed to KillProcess, and programs the restart started, while alive.
struct Captured {
    QStringList killed;
    QStringList restarted;
    Captured()
    {
        CommonTools::SetProcessKiller([this](const QString& name) { killed << name; });
        CCommonModuleMgr::SetRestartLauncher([this](const QString& program) {
            restarted << program;
            return true;
        });
    }
    ~Captured()
    {
        CommonTools::SetProcessKiller(nullptr);
        CCommonModuleMgr::SetRestartLauncher(nullptr);
    }
};

// The fixture's link file with the start-up update check switched off
// unless asked for.
void WriteLinks(const testenv::FixtureEnv& env, bool updateCheck = false)
{
    std::vector<shelltest::LinkEntry> entries = programtest::AllMenuLinks();
    entries[2].flag = updateCheck ? QStringLiteral("1") : QStringLiteral("0");  // CheckNewVersion
    programtest::WriteLanguageFiles(env, entries);
}

QAction* HelpItem(CCommonModuleMgr* modules, const char* text)
{
    for (QAction* action : modules->GetMenuView()->HelpMenu()->actions()) {
        if (action->text() == QLatin1String(text)) {
            return action;
        }
    }
    return nullptr;
}

QString StoredLanguage()
{
    return CPlistSettings(CommonTools::GetLanguagePlistPath()).String(QStringLiteral("CurrentLanguage"));
}

std::string LoginName()
{
    return testenv::RunCommand("whoami");
}

// The program makes its module controllers once per process, on the page
// stack of its first main window: each test of a whole start-up runs in a
// process of its own.
TEST(Startup, RunsTheSequenceAndEndsTheHelpersAtShutdown)
{
    uitest::InOwnProcess([&] {
        testenv::FixtureEnv env;
        WriteLinks(env);
        Captured captured;
        {
            CMainMgr mainMgr;
            EXPECT_EQ(gSkin.GetImagePath(), QStringLiteral(":/Ostrel/skin/"));
            EXPECT_EQ(gSkin.GetTempFilePath(), QCoreApplication::applicationDirPath() + QStringLiteral("/temp/"));
            CCommonModuleMgr* modules = mainMgr.GetCommonModuleMgr();
            ASSERT_NE(modules, nullptr);
            MainView* window = modules->GetMainWindow();
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(window->CurrentPage(), MAIN_VIEW_PAGE_JUNK);
            // The offscreen screen (800 x 600) is smaller than the window:
            // it opens at the available area's top left, not off its edges.
            const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
            ASSERT_GT(window->width(), available.width());
            ASSERT_GT(window->height(), available.height());
            EXPECT_EQ(window->frameGeometry().topLeft(), available.topLeft());
            ASSERT_NE(modules->GetMenuView(), nullptr);
            EXPECT_NE(HelpItem(modules, "Guide"), nullptr);
            EXPECT_EQ(HelpItem(modules, "Check for Updates"), nullptr);
            EXPECT_EQ(CommonTools::GetCurLanguage(), QStringLiteral("English"));

            // username.plist for the task server.
            CPlistSettings user(CommonTools::GetUserNamePlistPath());
            EXPECT_EQ(user.String(QStringLiteral("UserName")).toStdString() + "\n", LoginName());
            EXPECT_TRUE(captured.killed.isEmpty());
        }
        EXPECT_EQ(captured.killed, (QStringList{"Faultpost", "Feedback"}));
        EXPECT_TRUE(captured.restarted.isEmpty());
    });
}

// Where the main window opens in a screen's available area: centred, else
// at the area's edge along each axis where the window is the larger, so
// that its title row and menu bar stay on the screen at any scale.
TEST(Startup, TheWindowOpensCentredInTheAvailableAreaOrAtItsTopLeft)
{
    const QSize window(1120, 715);
    const struct {
        const char* what;
        QRect available;
        QPoint expected;
    } cases[] = {
        {"a full HD screen", QRect(0, 0, 1920, 1080), QPoint(400, 182)},
        {"below a top panel", QRect(0, 32, 1920, 1048), QPoint(400, 32 + 166)},
        {"beside a dock on the left", QRect(64, 0, 1856, 1080), QPoint(64 + 368, 182)},
        {"a second screen to the right", QRect(1920, 0, 1280, 1024), QPoint(1920 + 80, 154)},
        {"1280 x 800 at a scale of 1.5", QRect(0, 0, 853, 533), QPoint(0, 0)},
        {"narrower only", QRect(0, 27, 1000, 1000), QPoint(0, 27 + 142)},
        {"lower only", QRect(10, 20, 1600, 600), QPoint(10 + 240, 20)},
        {"the window's size", QRect(5, 5, 1120, 715), QPoint(5, 5)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CCommonModuleMgr::PlaceInAvailableArea(c.available, window), c.expected) << c.what;
    }
}

TEST(Startup, MenuDialogsRunModallyAndGoAway)
{
    uitest::InOwnProcess([&] {
        testenv::FixtureEnv env;
        WriteLinks(env, false);
        Captured captured;
        LocalHttpServer server;
        server.AnswerType(QStringLiteral("ver"), QByteArray(OSTREL_VERSION));
        qputenv(kEnvUpdateUrl, server.ServiceUrl().toUtf8());
        CMainMgr mainMgr;
        CCommonModuleMgr* modules = mainMgr.GetCommonModuleMgr();

        QPointer<QWidget> seen;
        AnswerNextModal([&seen](QWidget* modal) {
            seen = modal;
            modal->close();
        });
        HelpItem(modules, "&About")->trigger();
        EXPECT_TRUE(seen.isNull());  // made on the stack, gone

        QString kind;
        AnswerNextModal([&](QWidget* modal) {
            seen = modal;
            kind = QLatin1String(modal->metaObject()->className());
            EXPECT_EQ(modal->parentWidget(), modules->GetMainWindow());
            // Its own query goes out at once.
            EXPECT_TRUE(WaitFor([&] { return server.Requests().size() == 1; }));
            modal->close();
        });
        modules->slotShowUpdateDlg();
        EXPECT_EQ(kind, QStringLiteral("AutoUpdate"));
        QCoreApplication::processEvents();
        EXPECT_TRUE(seen.isNull());  // deleted when closed
        qunsetenv(kEnvUpdateUrl);
    });
}

// The module controllers live for the whole process, so each case runs the
// start-up in its own process (one test each).
struct DelayedCheckCase {
    const char* what;
    bool entryOn;
    const char* version;
    bool dialog;
};

void PrintTo(const DelayedCheckCase& c, std::ostream* os)
{
    *os << c.what;
}

class DelayedUpdateCheck : public ::testing::TestWithParam<DelayedCheckCase>
{
};

TEST_P(DelayedUpdateCheck, OpensTheDialogOnlyForANewerVersion)
{
    uitest::InOwnProcess([&] {
        const DelayedCheckCase& c = GetParam();
        testenv::FixtureEnv env;
        WriteLinks(env, c.entryOn);
        Captured captured;
        LocalHttpServer server;
        server.AnswerType(QStringLiteral("ver"), QByteArray(c.version));
        qputenv(kEnvUpdateUrl, server.ServiceUrl().toUtf8());
        CMainMgr mainMgr;
        QString opened;
        AnswerNextModal([&opened](QWidget* modal) {
            opened = QLatin1String(modal->metaObject()->className());
            modal->close();
        });
        // One second after start-up, then the reply: past the delay a check
        // that was planned has sent its query, and once that is answered the
        // dialog has opened or not.
        testwait::Spin(CCommonModuleMgr::kUpdateCheckDelayMs);
        CCommonModuleMgr* modules = mainMgr.GetCommonModuleMgr();
        EXPECT_TRUE(WaitFor([modules] {
            const auto* client = modules->findChild<HttpGet*>();
            return client == nullptr || client->Pending() == 0;
        })) << c.what;
        EXPECT_EQ(opened, c.dialog ? QStringLiteral("AutoUpdate") : QString()) << c.what;
        EXPECT_EQ(server.Requests().isEmpty(), !c.entryOn) << c.what;
        qunsetenv(kEnvUpdateUrl);
    });
}

INSTANTIATE_TEST_SUITE_P(Startup, DelayedUpdateCheck,
                         ::testing::Values(DelayedCheckCase{"newer", true, "99.0.1", true},
                                           DelayedCheckCase{"equal", true, OSTREL_VERSION, false},
                                           DelayedCheckCase{"line_end", true, OSTREL_VERSION "\n", false},
                                           DelayedCheckCase{"error_page", true, "<html>99</html>", false},
                                           DelayedCheckCase{"switched_off", false, "99.0.1", false}),
                         [](const ::testing::TestParamInfo<DelayedCheckCase>& info) {
                             return std::string(info.param.what);
                         });

// --- the language restart -------------------------------------------------------------------

// What runs on the large-file page of the real main window when the user
// changes the language: nothing, a scan, or a clean held at the scripted
// engine's gate.
enum class Work { kNone, kScan, kClean };

struct LanguageCase {
    const char* what;
    Work work;
    const char* answer;  // the quit question's button; null: no question is expected
};

void PrintTo(const LanguageCase& c, std::ostream* os)
{
    *os << c.what;
}

class LanguageRestart : public ::testing::TestWithParam<LanguageCase>
{
protected:
    void TearDown() override
    {
        engine.HoldCleans(false);
        engine.ReleaseCleans();
        StopEngineWork();
        CBrevoxMgr::GetInstance()->SetEngineManager(nullptr);
    }

    // Starts the case's work on the large-file page through its buttons.
    void StartWork(MainView* window, Work work)
    {
        if (work == Work::kNone) {
            return;
        }
        CBrevoxMgr* bridge = CBrevoxMgr::GetInstance();
        bridge->SetCleanPacing(0, 0, 0);
        bridge->SetEngineManager(&engine);
        enginetest::ScanScript script;
        script.items = {itemtest::FileSpec(FIRST_SCAN_LARGE_FILES, SECOND_SCAN_VIDEO, "/Users/x/film.mov", 60000000)};
        script.waitForStop = work == Work::kScan;
        engine.SetScan(FIRST_SCAN_LARGE_FILES, script);

        uitest::Click(window->findChild<QWidget*>(QStringLiteral("widgetButton_largeFile")), QPoint(100, 35));
        CLargeFileMgr* large = CLargeFileMgr::GetInstance(nullptr);
        ASSERT_EQ(window->CurrentPage(), MAIN_VIEW_PAGE_LARGE_FILES);
        QWidget* scan = large->View()->findChild<QWidget*>(QStringLiteral("pushButton_scan"));
        uitest::Click(scan, scan->rect().center());
        if (work == Work::kScan) {
            ASSERT_TRUE(WaitFor([&] { return bridge->IsScanning(); }));
            ASSERT_EQ(large->GetPageOperateStatus(), kPageScanning);
            return;
        }
        ASSERT_TRUE(WaitFor([&] { return large->GetPageOperateStatus() == kPagePreview; }));
        auto* all = large->ResultPage()->findChild<QWidget*>(QStringLiteral("checkBox_checkAll"))
                        ->findChild<QWidget*>(QStringLiteral("widgetCheckBoxButton"));
        uitest::Click(all, QPoint(7, 7));
        engine.HoldCleans(true);
        QWidget* clean = large->ResultPage()->findChild<QWidget*>(QStringLiteral("pushButton_clean"));
        QuestionSeen deleteQuestion;
        AnswerMessageBox(&deleteQuestion, "pushButton_yes");
        uitest::Click(clean, clean->rect().center());
        ASSERT_EQ(deleteQuestion.count, 1);
        ASSERT_TRUE(engine.WaitForCleansStarted(1));
        ASSERT_EQ(large->GetPageOperateStatus(), kPageCleaning);
    }

    enginetest::ScriptedEngine engine;
};

// The user picks "Deutsch" and presses OK. With nothing running the program
// restarts at once, without a question. While a scan or a clean runs, the
// quit question comes first, warning that the work is cut short: "No"
// stores nothing and keeps the language in force shown; "Yes" stores the
// choice and restarts, after a clean only once the stopped clean has ended.
TEST_P(LanguageRestart, TheChoiceIsStoredOnlyWhenTheProgramMayRestart)
{
    // The module controllers are made once per process: each case in its own.
    uitest::InOwnProcess([&] {
        const LanguageCase& c = GetParam();
        testenv::FixtureEnv env;
        WriteLinks(env);
        // The language in force: stored by an earlier choice.
        {
            CPlistSettings settings(CommonTools::GetLanguagePlistPath());
            settings.SetString(QStringLiteral("CurrentLanguage"), QStringLiteral("French"));
            ASSERT_TRUE(settings.Save());
        }
        qputenv("TMPDIR", QByteArray::fromStdString(env.root()));
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(env.root()));
        ASSERT_TRUE(gCheck.lock(QStringLiteral("OstrelLanguageRestartTest")));
        Captured captured;
        bool cleaningAtRestart = true;
        CCommonModuleMgr::SetRestartLauncher([&](const QString& program) {
            captured.restarted << program;
            cleaningAtRestart = CBrevoxMgr::GetInstance()->IsCleaning();
            return true;
        });
        auto mainMgr = std::make_unique<CMainMgr>();
        CCommonModuleMgr* modules = mainMgr->GetCommonModuleMgr();
        MainView* window = modules->GetMainWindow();
        ASSERT_EQ(CommonTools::GetCurLanguage(), QStringLiteral("French"));
        StartWork(window, c.work);
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ(window->IsNavigationDisabled(), c.work != Work::kNone);
        // The item is there while a module works: the question guards it.
        QAction* item = HelpItem(modules, "Language");
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());

        QuestionSeen seen;
        int statusWhileAsked = 0;
        int shownAfterNo = -1;
        bool viewOpenAfterOk = false;
        AnswerNextModal([&](QWidget* modal) {
            auto* view = qobject_cast<LanguageSelectView*>(modal);
            ASSERT_NE(view, nullptr);
            auto* combo = view->findChild<ZxStyleComboBox*>(QStringLiteral("comboBox"));
            EXPECT_EQ(combo->currentText(), QStringLiteral("Français"));
            combo->setCurrentIndex(combo->findText(QStringLiteral("Deutsch")));
            if (c.answer != nullptr) {
                AnswerMessageBox(&seen, c.answer, [&] { statusWhileAsked = window->GetPageOperateStatus(); });
            }
            view->findChild<ZxStyleButton*>(QStringLiteral("pushButton"))->click();
            viewOpenAfterOk = view->isVisible();
            if (viewOpenAfterOk) {
                shownAfterNo = combo->currentIndex();
                view->findChild<ZxStyleButton*>(QStringLiteral("pushButton_2"))->click();  // Cancel
            }
        });
        item->trigger();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

        const bool no = c.answer != nullptr && QLatin1String(c.answer) == QLatin1String("pushButton_no");
        if (c.answer == nullptr) {
            EXPECT_EQ(seen.count, 0) << "nothing runs: no question";
        } else {
            EXPECT_EQ(seen.count, 1);
            EXPECT_EQ(seen.text, QStringLiteral("Are you sure you want to quit the application?"));
            EXPECT_EQ(seen.details, c.work == Work::kClean ? QStringLiteral("Quitting the application will interrupt the "
                                                                            "process and result in incomplete cleanup.")
                                                           : QStringLiteral("Quitting the application will interrupt the "
                                                                            "process."));
            EXPECT_EQ(statusWhileAsked, c.work == Work::kClean ? kPageCleaning : kPageScanning);
        }
        if (no) {
            // Nothing stored, nothing stopped, nothing restarted; the window
            // showed the language in force again.
            EXPECT_TRUE(viewOpenAfterOk);
            EXPECT_EQ(shownAfterNo, 5);
            EXPECT_EQ(StoredLanguage(), QStringLiteral("French"));
            EXPECT_TRUE(captured.restarted.isEmpty());
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(engine.Calls(enginetest::Call::kStop).empty());
            EXPECT_EQ(CommonTools::GetCurLanguage(), QStringLiteral("French"));
            return;
        }
        EXPECT_FALSE(viewOpenAfterOk) << "the choice is made: the language window goes";
        EXPECT_EQ(StoredLanguage(), QStringLiteral("German"));
        if (c.work == Work::kClean) {
            // The stopped clean ends first; then the window closes and the new
            // copy starts.
            engine.HoldCleans(false);
            engine.ReleaseCleans();
        }
        ASSERT_TRUE(WaitFor([&] { return !captured.restarted.isEmpty(); }));
        EXPECT_EQ(captured.restarted, QStringList{QCoreApplication::applicationFilePath()});
        EXPECT_FALSE(cleaningAtRestart);
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(gCheck.IsLocked()) << "released for the new copy";
        EXPECT_EQ(captured.killed, (QStringList{"Faultpost", "Feedback"}));
        mainMgr.reset();
        EXPECT_EQ(captured.killed, (QStringList{"Faultpost", "Feedback"})) << "the new copy's helpers stay";
    });
}

INSTANTIATE_TEST_SUITE_P(Startup, LanguageRestart,
                         ::testing::Values(LanguageCase{"nothing_runs", Work::kNone, nullptr},
                                           LanguageCase{"scan_no", Work::kScan, "pushButton_no"},
                                           LanguageCase{"scan_yes", Work::kScan, "pushButton_yes"},
                                           LanguageCase{"clean_no", Work::kClean, "pushButton_no"},
                                           LanguageCase{"clean_yes", Work::kClean, "pushButton_yes"}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                             return std::string(info.param.what);
                         });

TEST(Startup, TheProgramReachesTheRealControllersAndTheEngineBridge)
{
    uitest::InOwnProcess([&] {
        testenv::FixtureEnv env;
        const std::unique_ptr<IMainViewModules> modules = MakeMainViewModules();
        QStackedWidget stack;
        QObject* junk = modules->GetController(MAIN_VIEW_PAGE_JUNK, &stack);
        EXPECT_EQ(junk, CWasteCleanMgr::GetInstance(nullptr));
        for (int page = 0; page < kMainViewPageCount; ++page) {
            QObject* controller = modules->GetController(page, &stack);
            ASSERT_NE(controller, nullptr) << page;
            EXPECT_GE(controller->metaObject()->indexOfSignal("signalIsDisableButton(bool)"), 0) << page;
            modules->ShowPage(page, &stack);
            EXPECT_NE(stack.currentWidget(), nullptr) << page;
            EXPECT_EQ(modules->GetPageOperateStatus(page, &stack), kPageHome) << page;
        }
        EXPECT_EQ(modules->GetController(kMainViewPageCount, &stack), nullptr);
        // The quit question waits for the bridge's end of a stopped clean.
        QObject* bridge = modules->CleanBridge();
        ASSERT_EQ(bridge, CBrevoxMgr::GetInstance());
        EXPECT_GE(bridge->metaObject()->indexOfSignal("SignalCleanDataEnd(int)"), 0);
        // At quit nothing runs on: both threads end.
        StopEngineWork();
        EXPECT_FALSE(CBrevoxMgr::GetInstance()->IsScanning());
        EXPECT_FALSE(CBrevoxMgr::GetInstance()->IsCleaning());
    });
}

}  // namespace
