// Screenshots of the program's windows for review, written to the build's
// gallery folder (ui-gallery/Shell): the main window on each page and with
// navigation disabled, the quit question, the Help menu, the language
// window, the about box and the update dialog's three states.
#include "LocalHttpServer.h"
#include "ProgramFixture.h"

#include "AutoUpdate.h"
#include "CMenuView.h"
#include "CWasteCleanMgr.h"
#include "CommonTools.h"
#include "LanguageSelectView.h"
#include "ZxAbout.h"
#include "ZxStyleComboBox.h"
#include "libAutoUpdate.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using programtest::WaitFor;

QString GalleryPath(const QString& name)
{
    const QString dir = qEnvironmentVariableIsSet("OSTREL_GALLERY_DIR")
                            ? qEnvironmentVariable("OSTREL_GALLERY_DIR") + QStringLiteral("/Shell")
                            : QStringLiteral(OSTREL_GALLERY_DEFAULT_DIR "/Shell");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

void Save(const QPixmap& shot, const QString& name)
{
    ASSERT_FALSE(shot.isNull()) << name.toStdString();
    EXPECT_TRUE(shot.save(GalleryPath(name), "PNG")) << name.toStdString();
}

// The main window with its menu bar, over the real module controllers. The
// controllers are made once per process on the page stack of the first main
// window and keep it (the speed-up hub's CPU monitor feeds its pages from
// then on), so the tests of this program share one window (Shared), deleted
// after the last test.
struct ProgramWindow {
    testenv::FixtureEnv env;
    MainView* window = nullptr;
    CMenuView* menu = nullptr;
    ProgramWindow()
    {
        programtest::WriteLanguageFiles(env, programtest::AllMenuLinks());
        CommonTools::InitLanguageWith(QStringLiteral("English"));
        window = new MainView(nullptr);
        menu = new CMenuView(window, nullptr);
        window->show();
    }
    ~ProgramWindow()
    {
        delete window;
        delete menu;
    }

    // The window of this process, its fixture emptied again and its
    // settings in force.
    static ProgramWindow& Shared()
    {
        if (s_shared == nullptr) {
            s_shared = new ProgramWindow;
        } else {
            s_shared->env.Renew();
        }
        return *s_shared;
    }
    static inline ProgramWindow* s_shared = nullptr;
};

class SharedProgramWindowGoes : public ::testing::Environment
{
public:
    void TearDown() override
    {
        delete ProgramWindow::s_shared;
        ProgramWindow::s_shared = nullptr;
    }
};
const auto* const kSharedProgramWindowGoes = ::testing::AddGlobalTestEnvironment(new SharedProgramWindowGoes);

TEST(ShellGallery, MainWindowOnEachPage)
{
    ProgramWindow& program = ProgramWindow::Shared();
    const char* const names[kMainViewPageCount] = {"junk", "privacy", "speed_up", "apps", "large_files", "duplicates"};
    for (int page : {0, 4, 5, 1, 2, 3}) {
        program.window->slotClickButtonGroupstatusBar(page);
        Save(program.window->grab(), QStringLiteral("main_window_%1.png").arg(QLatin1String(names[page])));
    }
    program.window->slotClickButtonGroupstatusBar(MAIN_VIEW_PAGE_JUNK);
    emit CWasteCleanMgr::GetInstance(nullptr)->signalIsDisableButton(true);
    Save(program.window->grab(), QStringLiteral("main_window_navigation_disabled.png"));
    emit CWasteCleanMgr::GetInstance(nullptr)->signalIsDisableButton(false);
}

TEST(ShellGallery, QuitQuestion)
{
    programtest::FakeMainWindow fake;
    fake.window.show();
    for (int status : {kPageHome, kPageCleaning}) {
        fake.controllers[MAIN_VIEW_PAGE_JUNK].status = status;
        bool saved = false;
        programtest::AnswerNextModal([&](QWidget* modal) {
            Save(modal->grab(), status == kPageCleaning ? QStringLiteral("quit_question_cleaning.png")
                                                        : QStringLiteral("quit_question.png"));
            saved = true;
            modal->findChild<ZxStyleButton*>(QStringLiteral("pushButton_no"))->click();
        });
        fake.window.slotBtnClose();
        EXPECT_TRUE(saved);
    }
}

TEST(ShellGallery, HelpMenuOpen)
{
    ProgramWindow& program = ProgramWindow::Shared();
    QMenuBar* bar = program.window->menuBar();
    QMenu* help = program.menu->HelpMenu();
    const QRect title = bar->actionGeometry(help->menuAction());
    help->popup(bar->mapToGlobal(title.bottomLeft()));
    ASSERT_TRUE(WaitFor([help] { return help->isVisible(); }));
    QPixmap sheet = program.window->grab();
    QPainter painter(&sheet);
    painter.drawPixmap(bar->mapTo(program.window, title.bottomLeft()), help->grab());
    painter.end();
    Save(sheet, QStringLiteral("help_menu.png"));
    help->hide();
}

TEST(ShellGallery, LanguageWindowWithAChineseLanguage)
{
    testenv::FixtureEnv env;
    LanguageSelectView view;
    view.findChild<ZxStyleComboBox*>(QStringLiteral("comboBox"))->setCurrentIndex(2);
    view.show();
    Save(view.grab(), QStringLiteral("language_window.png"));
}

TEST(ShellGallery, AboutBox)
{
    testenv::FixtureEnv env;
    ZxAbout about;
    about.show();
    Save(about.grab(), QStringLiteral("about_box.png"));
}

TEST(ShellGallery, UpdateDialogStates)
{
    const struct {
        const char* name;
        QByteArray version;
    } states[] = {{"update_no_update.png", "0.0.1"}, {"update_available.png", "99.0.1"},
                  {"update_failed.png", "<html>error</html>"}};
    for (const auto& state : states) {
        programtest::LocalHttpServer server;
        server.AnswerType(QStringLiteral("ver"), state.version);
        server.AnswerType(QStringLiteral("info"), server.Url(QStringLiteral("/notes")).toUtf8());
        server.AnswerPath(QStringLiteral("/notes"),
                          QByteArray("Ostrel 99.0.1\n\n- Faster junk scans\n- Duplicate groups sorted by size\n"
                                     "- Fixes for the launch agents page"));
        server.AnswerType(QStringLiteral("plink"), QByteArray("https://downloads.test/Ostrel.dmg"));
        qputenv(kEnvUpdateUrl, server.ServiceUrl().toUtf8());
        AutoUpdate dialog;
        dialog.show();
        WaitFor([&] { return server.Requests().size() >= (state.version == "99.0.1" ? 4 : 1); });
        WaitFor([] { return false; }, 300);
        Save(dialog.grab(), QLatin1String(state.name));
        qunsetenv(kEnvUpdateUrl);
    }
}

}  // namespace
