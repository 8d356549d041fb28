// The start-up object and module manager on a fixture bundle and home: the
// start-up sequence, the dialogs the menu asks for, the delayed update check
// and the restart after a language change.
#include "LocalHttpServer.h"
#include "ProgramFixture.h"

#include "AutoUpdate.h"
#include "CBrevoxMgr.h"
#include "CCommonModuleMgr.h"
#include "CMainMgr.h"
#include "CMenuView.h"
#include "CSkin.h"
#include "CWasteCleanMgr.h"
#include "CommonTools.h"
#include "EngineBridge.h"
#include "LanguageSelectView.h"
#include "LockSingtonRun.h"
#include "OstrelVersion.h"
#include "ZxAbout.h"
#include "ZxStyleComboBox.h"
#include "libAutoUpdate.h"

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
    // Names passed to the process-killer hook, in call order; the tests compare whole lists, so
    // order and duplicates count.
    QStringList killed;
    QStringList restarted;
    // Installs both hooks at construction, so declare it before CMainMgr: locals are destroyed in
    // reverse order, and the manager must go before these lambdas, which capture this, are
    // unhooked.
    Captured()
    {
        CommonTools::SetProcessKiller([this](const QString& name) { killed << name; });
        CCommonModuleMgr::SetRestartLauncher([this](const QString& program) {
            restarted << program;
            // Each restart is recorded and reported as launched, without starting anything.
            return true;
        });
    }
    ~Captured()
    {
        // Resets both hooks to nullptr so nothing calls into this object once it is gone.
        CommonTools::SetProcessKiller(nullptr);
        CCommonModuleMgr::SetRestartLauncher(nullptr);
    }
};

// The fixture's link file with the start-up update check switched off
// unless asked for.
void WriteLinks(const testenv::FixtureEnv& env, bool updateCheck = false)
{
    std::vector<shelltest::LinkEntry> entries = programtest::AllMenuLinks();
    // Index 2 depends on the order of AllMenuLinks(); the flag is written as the string "1" or
    // "0".
    entries[2].flag = updateCheck ? QStringLiteral("1") : QStringLiteral("0");  // CheckNewVersion
    programtest::WriteLanguageFiles(env, entries);
}

// Searches the Help menu for an action whose text matches exactly, mnemonic "&" included (as in
// "&About"). Returns nullptr when there is none, and callers that trigger the result do not check
// for that.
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
    // Reads the plist on every call, so it sees what the language change wrote to disk.
    return CPlistSettings(CommonTools::GetLanguagePlistPath()).String(QStringLiteral("CurrentLanguage"));
}

std::string LoginName()
{
    // whoami's output ends in a newline, which is why the stored user name gets "\n" added before
    // the comparison.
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
        // Declared outside the inner block so the kills made when mainMgr is destroyed at the
        // block's closing brace are still recorded.
        Captured captured;
        {
            // The checks below run as soon as the constructor returns, so the window is already
            // shown and on the junk page by then.
            CMainMgr mainMgr;
            EXPECT_EQ(gSkin.GetImagePath(), QStringLiteral(":/Ostrel/skin/"));
            EXPECT_EQ(gSkin.GetTempFilePath(), QCoreApplication::applicationDirPath() + QStringLiteral("/temp/"));
            CCommonModuleMgr* modules = mainMgr.GetCommonModuleMgr();
            ASSERT_NE(modules, nullptr);
            MainView* window = modules->GetMainWindow();
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(window->CurrentPage(), MAIN_VIEW_PAGE_JUNK);
            // Centred in the primary screen's available area.
            const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
            // Integer division truncates. For example, an available area of 1920x1040 and an
            // 800x600 window give (560, 220).
            EXPECT_EQ(window->pos(), QPoint((available.width() - window->width()) / 2,
                                            (available.height() - window->height()) / 2));
            ASSERT_NE(modules->GetMenuView(), nullptr);
            EXPECT_NE(HelpItem(modules, "Guide"), nullptr);
            // The link file is written with the update check off, and the Help menu then has no
            // "Check for Updates" item.
            EXPECT_EQ(HelpItem(modules, "Check for Updates"), nullptr);
            EXPECT_EQ(CommonTools::GetCurLanguage(), QStringLiteral("English"));

            // username.plist for the task server.
            CPlistSettings user(CommonTools::GetUserNamePlistPath());
            EXPECT_EQ(user.String(QStringLiteral("UserName")).toStdString() + "\n", LoginName());
            // Start-up kills nothing; the two helpers are ended only when the manager is
            // destroyed.
            EXPECT_TRUE(captured.killed.isEmpty());
        }
        // Faultpost comes first, then Feedback.
        EXPECT_EQ(captured.killed, (QStringList{"Faultpost", "Feedback"}));
        EXPECT_TRUE(captured.restarted.isEmpty());
    });
}

TEST(Startup, MenuDialogsRunModallyAndGoAway)
{
    uitest::InOwnProcess([&] {
        testenv::FixtureEnv env;
        WriteLinks(env, false);
        Captured captured;
        LocalHttpServer server;
        // Every "ver" query is answered with exactly the running program's version.
        server.AnswerType(QStringLiteral("ver"), QByteArray(OSTREL_VERSION));
        qputenv(kEnvUpdateUrl, server.ServiceUrl().toUtf8());
        CMainMgr mainMgr;
        CCommonModuleMgr* modules = mainMgr.GetCommonModuleMgr();

        QPointer<QWidget> seen;
        // The handler runs when the next modal window appears. Closing that window ends its modal
        // loop, so trigger() returns.
        AnswerNextModal([&seen](QWidget* modal) {
            seen = modal;
            modal->close();
        });
        HelpItem(modules, "&About")->trigger();
        // A QPointer becomes null once its widget is destroyed, so a null pointer here means the
        // dialog is already gone when trigger() returns.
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
        // One pass of the event loop lets any deferred deletion happen before the pointer is
        // checked.
        QCoreApplication::processEvents();
        EXPECT_TRUE(seen.isNull());  // deleted when closed
        qunsetenv(kEnvUpdateUrl);
    });
}

// The module controllers live for the whole process, so each case runs the
// start-up in its own process (one test each).
struct DelayedCheckCase {
    // Case name; it also becomes the test's name suffix.
    const char* what;
    // Written as the CheckNewVersion flag in the link file.
    bool entryOn;
    // Body the local server sends for the "ver" query.
    const char* version;
    // Whether an AutoUpdate window should open.
    bool dialog;
};

// Makes gtest print the case's name rather than its raw bytes.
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
        // One second after start-up, then the reply.
        WaitFor([&] { return !opened.isEmpty(); }, CCommonModuleMgr::kUpdateCheckDelayMs + 1500);
        // "newer" gets 99.0.1 and opens the dialog. The running version, with or without a
        // trailing newline, does not, and neither does an HTML page.
        EXPECT_EQ(opened, c.dialog ? QStringLiteral("AutoUpdate") : QString()) << c.what;
        // With the flag off, no query reaches the server at all.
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
                             // Names must be unique and made of letters, digits and underscores;
                             // all five are.
                             return std::string(info.param.what);
                         });

// Opens the language window from the menu, picks `position`, presses OK and
// answers the quit question with `answer`.
void ChangeLanguage(CCommonModuleMgr* modules, int position, const char* answer, QuestionSeen* seen)
{
    // Captures by value; seen is a pointer, so the count and text land in the caller's
    // QuestionSeen.
    AnswerNextModal([=](QWidget* modal) {
        auto* view = qobject_cast<LanguageSelectView*>(modal);
        ASSERT_NE(view, nullptr);
        // The position is an index into the fixture's language list: the tests use 9 for German
        // and 1 for Chinese.
        view->findChild<ZxStyleComboBox*>(QStringLiteral("comboBox"))->setCurrentIndex(position);
        // Armed before the click, because the quit question appears modally during the click.
        AnswerMessageBox(seen, answer);
        view->findChild<ZxStyleButton*>(QStringLiteral("pushButton"))->click();
        // "No" leaves the window open: close it as the user would.
        if (view->isVisible()) {
            view->close();
        }
    });
    HelpItem(modules, "Language")->trigger();
}

TEST(Startup, ANewLanguageRestartsTheProgramAfterTheQuitQuestion)
{
    uitest::InOwnProcess([&] {
        testenv::FixtureEnv env;
        WriteLinks(env);
        // Together with the next line, this puts any file derived from these variables inside the
        // fixture root.
        qputenv("TMPDIR", QByteArray::fromStdString(env.root()));
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(env.root()));
        // Taking the lock here lets the test see the restart release it.
        ASSERT_TRUE(gCheck.lock(QStringLiteral("OstrelStartupTest")));
        Captured captured;
        // Held in a unique_ptr so the manager can be destroyed partway through, after the restart,
        // and the kills checked again.
        auto mainMgr = std::make_unique<CMainMgr>();
        CCommonModuleMgr* modules = mainMgr->GetCommonModuleMgr();
        QuestionSeen seen;

        ChangeLanguage(modules, 9, "pushButton_yes", &seen);
        EXPECT_EQ(seen.count, 1);
        EXPECT_EQ(seen.text, QStringLiteral("Are you sure you want to quit the application?"));
        EXPECT_EQ(StoredLanguage(), QStringLiteral("German"));
        EXPECT_EQ(captured.restarted, QStringList{QCoreApplication::applicationFilePath()});
        EXPECT_FALSE(gCheck.IsLocked());
        // The helpers end before the new copy starts its own, and the old copy's
        // shutdown leaves the new copy's alone.
        EXPECT_EQ(captured.killed, (QStringList{"Faultpost", "Feedback"}));
        // After the restart request the old window is hidden and no modal is left open.
        EXPECT_FALSE(modules->GetMainWindow()->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        mainMgr.reset();
        EXPECT_EQ(captured.killed, (QStringList{"Faultpost", "Feedback"}));
    });
}

TEST(Startup, NoAtTheQuitQuestionKeepsTheProgramRunning)
{
    uitest::InOwnProcess([&] {
        testenv::FixtureEnv env;
        WriteLinks(env);
        Captured captured;
        CMainMgr mainMgr;
        CCommonModuleMgr* modules = mainMgr.GetCommonModuleMgr();
        QuestionSeen seen;
        ChangeLanguage(modules, 1, "pushButton_no", &seen);
        EXPECT_EQ(seen.count, 1);
        EXPECT_TRUE(captured.restarted.isEmpty());
        EXPECT_TRUE(modules->GetMainWindow()->isVisible());
        // The choice stays stored for the next start.
        EXPECT_EQ(StoredLanguage(), QStringLiteral("Chinese"));

        // A later plain quit is no restart.
        AnswerMessageBox(&seen, "pushButton_yes");
        modules->GetMainWindow()->slotBtnClose();
        EXPECT_FALSE(modules->GetMainWindow()->isVisible());
        EXPECT_TRUE(captured.restarted.isEmpty());
    });
}

TEST(Startup, TheLanguageWindowIsRefusedWhileAModuleWorks)
{
    uitest::InOwnProcess([&] {
        testenv::FixtureEnv env;
        WriteLinks(env);
        Captured captured;
        CMainMgr mainMgr;
        CCommonModuleMgr* modules = mainMgr.GetCommonModuleMgr();
        // The signal goes through the same CWasteCleanMgr instance the start-up wired to the menu,
        // and it disables the Language item.
        emit CWasteCleanMgr::GetInstance(nullptr)->signalIsDisableButton(true);
        EXPECT_FALSE(HelpItem(modules, "Language")->isEnabled());
        int opened = 0;
        AnswerNextModal(
            [&opened](QWidget* modal) {
                ++opened;
                modal->close();
            },
            20);
        // Called directly, bypassing the disabled menu item, to check the slot itself refuses.
        modules->slotShowLanguagePopDlgView();
        // A predicate that is never true makes this a 300 ms turn of the event loop, time enough
        // for a window that would open.
        WaitFor([] { return false; }, 300);
        EXPECT_EQ(opened, 0);

        emit CWasteCleanMgr::GetInstance(nullptr)->signalIsDisableButton(false);
        EXPECT_TRUE(HelpItem(modules, "Language")->isEnabled());
    });
}

TEST(Startup, TheProgramReachesTheRealControllersAndTheEngineBridge)
{
    uitest::InOwnProcess([&] {
        testenv::FixtureEnv env;
        // Builds the page modules without CMainMgr, onto a plain stack made here.
        const std::unique_ptr<IMainViewModules> modules = MakeMainViewModules();
        QStackedWidget stack;
        QObject* junk = modules->GetController(MAIN_VIEW_PAGE_JUNK, &stack);
        // The junk page's controller is the CWasteCleanMgr singleton itself.
        EXPECT_EQ(junk, CWasteCleanMgr::GetInstance(nullptr));
        for (int page = 0; page < kMainViewPageCount; ++page) {
            QObject* controller = modules->GetController(page, &stack);
            ASSERT_NE(controller, nullptr) << page;
            // indexOfSignal returns -1 for a missing signal, so each page's controller must
            // declare signalIsDisableButton(bool).
            EXPECT_GE(controller->metaObject()->indexOfSignal("signalIsDisableButton(bool)"), 0) << page;
            modules->ShowPage(page, &stack);
            EXPECT_NE(stack.currentWidget(), nullptr) << page;
            // Directly after ShowPage, each page reports itself at its home state.
            EXPECT_EQ(modules->GetPageOperateStatus(page, &stack), kPageHome) << page;
        }
        // One past the last page gives no controller.
        EXPECT_EQ(modules->GetController(kMainViewPageCount, &stack), nullptr);
        // The quit question waits for the bridge's end of a stopped clean.
        QObject* bridge = modules->CleanBridge();
        // The bridge is the CBrevoxMgr singleton, and it must declare SignalCleanDataEnd(int).
        ASSERT_EQ(bridge, CBrevoxMgr::GetInstance());
        EXPECT_GE(bridge->metaObject()->indexOfSignal("SignalCleanDataEnd(int)"), 0);
        // At quit nothing runs on: both threads end.
        StopEngineWork();
        // Once StopEngineWork returns, neither a scan nor a clean is reported as running.
        EXPECT_FALSE(CBrevoxMgr::GetInstance()->IsScanning());
        EXPECT_FALSE(CBrevoxMgr::GetInstance()->IsCleaning());
    });
}

}  // namespace
