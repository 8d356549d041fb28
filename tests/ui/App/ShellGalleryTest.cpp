// Screenshots of the program's windows for review, written to the build's
// gallery folder (ui-gallery/Shell): the main window on each page and with
// navigation disabled, the quit question, the Help menu, the language
// window, the about box, an error box and the update dialog's four states.
#include "LocalHttpServer.h"
#include "ProgramFixture.h"
#include "TestEnv.h"
#include "../ShotCheck.h"

#include "AddressOpener.h"
#include "AutoUpdate.h"
#include "CMenuView.h"
#include "ClippedText.h"
#include "UiTestUtil.h"
#include "CWasteCleanMgr.h"
#include "CDuplicateFileMgr.h"
#include "CDuplicateFileView.h"
#include "GalleryPicture.h"
#include "CommonTools.h"
#include "HttpGet.h"
#include "LanguageSelectView.h"
#include "PlistSettings.h"
#include "ZxAbout.h"
#include "ZxStyleComboBox.h"
#include "libAutoUpdate.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStackedWidget>

#include <set>

#include <gtest/gtest.h>

namespace {

using programtest::WaitFor;

// Also fails the test when a text of a window on the screen (the one
// photographed among them) is cut off. The picture is taken at a still
// moment (gallery::Grab).
void Save(const QPixmap& shot, const QString& name)
{
    ASSERT_FALSE(shot.isNull()) << name.toStdString();
    EXPECT_TRUE(shot.save(gallery::Folder(QStringLiteral("Shell")) + QLatin1Char('/') + name, "PNG"))
        << name.toStdString();
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() != Qt::ToolTip) {
            uitest::ExpectNoClippedText(window, QStringLiteral("Shell/%1 (%2)").arg(name, window->objectName()));
        }
    }
}

// The program's own language files (language.ini and each language's
// links) as the build's bundle holds them, in the fixture's bundle: the
// Help menu shows the entries a user of the gallery's language sees.
// Without the build's bundle, the fixture's English and German ones with
// every entry.
void WriteProgramLanguageFiles(const testenv::FixtureEnv& env)
{
    const QDir shipped(QString::fromStdString(testenv::BuildBundle()) + QStringLiteral("/Contents/Resources/Language"));
    if (!shipped.exists()) {
        programtest::WriteLanguageFiles(env, programtest::AllMenuLinks());
        return;
    }
    for (const QFileInfo& file : shipped.entryInfoList(QDir::Files)) {
        testenv::WriteFile(shelltest::LanguageDir(env) + "/" + file.fileName().toStdString(),
                           testenv::ReadFile(file.absoluteFilePath().toStdString()));
    }
}

// The main window with its menu bar, over the real module controllers and
// the fixture's disk. The controllers are made once per process on the page
// stack of the first main window and keep it (the speed-up hub's CPU
// monitor feeds its pages from then on), so the tests of this program share
// one window (Shared), deleted after the last test.
struct ProgramWindow {
    testenv::FixtureEnv env;
    MainView* window = nullptr;
    CMenuView* menu = nullptr;
    ProgramWindow()
    {
        gallery::UseFixtureDisk();
        WriteProgramLanguageFiles(env);
        // The gallery's language when there is one (sizes in its units), as
        // the user's stored choice.
        CPlistSettings choice(CommonTools::GetLanguagePlistPath());
        choice.SetString(QStringLiteral("CurrentLanguage"), uitest::PagesLanguage());
        choice.Save();
        // The junk page's home reads it when it is made.
        gallery::WriteLastClean();
        CommonTools::InitLanguageWith(QStringLiteral("English"));
        window = new MainView(nullptr);
        menu = new CMenuView(window, nullptr);
        window->show();
    }
    ~ProgramWindow()
    {
        delete window;
        delete menu;
        gallery::UseMachineDisk();
    }

    // The window of this process, its fixture emptied again and its
    // settings in force.
    static ProgramWindow& Shared()
    {
        if (s_shared == nullptr) {
            s_shared = new ProgramWindow;
        } else {
            s_shared->env.Renew();
            gallery::WriteLastClean();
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
    const char* const buttons[kMainViewPageCount] = {"widgetButton_wasteClean", "widgetButton_privacyErase",
                                                     "widgetButton_accelerate", "widgetButton_appManage",
                                                     "widgetButton_largeFile",  "widgetButton_duplicateFile"};
    auto* pages = shotcheck::Child<QStackedWidget>(program.window, "MainwidgetMgr");
    ASSERT_NE(pages, nullptr);
    // Each navigation entry brings a page of its own to the front, shown
    // whole beside all six entries.
    std::set<const QWidget*> shown;
    for (int page : {0, 4, 5, 1, 2, 3}) {
        program.window->slotClickButtonGroupstatusBar(page);
        if (page == MAIN_VIEW_PAGE_DUPLICATES) {
            // The folder of the pictures' home, not the fixture's.
            CDuplicateFileView* duplicates = CDuplicateFileMgr::GetInstance(nullptr)->View();
            duplicates->ChooseFolder(gallery::ShownPath("Documents"));
            duplicates->SetUnreadableFolderTip(QString());
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(shotcheck::ShownInside(pages->currentWidget(), program.window)) << names[page];
        shown.insert(pages->currentWidget());
        for (const char* button : buttons) {
            EXPECT_TRUE(shotcheck::Shown(program.window, button)) << names[page];
        }
        EXPECT_TRUE(shotcheck::TextsWhole(program.window)) << names[page];
        Save(gallery::Grab(program.window), QStringLiteral("main_window_%1.png").arg(QLatin1String(names[page])));
    }
    EXPECT_EQ(shown.size(), std::size_t(kMainViewPageCount));
    program.window->slotClickButtonGroupstatusBar(MAIN_VIEW_PAGE_JUNK);
    emit CWasteCleanMgr::GetInstance(nullptr)->signalIsDisableButton(true);
    // While the junk module works, only its own entry can be used.
    for (int page = 0; page < kMainViewPageCount; ++page) {
        EXPECT_EQ(shotcheck::Child(program.window, buttons[page])->isEnabled(), page == MAIN_VIEW_PAGE_JUNK)
            << names[page];
    }
    EXPECT_TRUE(shotcheck::TextsWhole(program.window));
    Save(gallery::Grab(program.window), QStringLiteral("main_window_navigation_disabled.png"));
    emit CWasteCleanMgr::GetInstance(nullptr)->signalIsDisableButton(false);
}

// A box that reports an error: the warning mark.
TEST(ShellGallery, ErrorBox)
{
    // The junk page's texts, in the gallery's language.
    ZxMessageBox box(QCoreApplication::translate("CWasteCleanMgr", "The scan could not be completed."), QString(),
                     ZxMessageBox::MSGBOX_OK);
    QString details = QCoreApplication::translate("CWasteCleanMgr", "Error code: %1").arg(-10000);
    box.setDetailsText(details);
    box.ShowAsWarning();
    box.show();
    Save(gallery::Grab(&box), QStringLiteral("error_box.png"));
}

// The message that shows an address the program did not open: run as
// root (the welcome page), and where the desktop has no program for it
// (Help > Feedback without a mail program), with the opener's reason.
TEST(ShellGallery, AddressMessage)
{
    const struct {
        const char* address;
        QString reason;
        const char* picture;
    } messages[] = {
        {"https://www.korvane.com/ostrel/welcome/",
         QCoreApplication::translate("CAddressOpener", "Ostrel runs as root, and starts no web browser or other "
                                                       "program of the desktop as root. Open this address yourself:"),
         "address_as_root.png"},
        {"mailto:support@korvane.com",
         QCoreApplication::translate("CAddressOpener", "The desktop could not open this address (%1). Open it yourself:")
             .arg(QCoreApplication::translate("CAddressOpener", "no program is set up for mail addresses")),
         "address_no_mail_program.png"},
        {"https://www.korvane.com/ostrel/welcome/",
         QCoreApplication::translate("CAddressOpener", "The desktop could not open this address (%1). Open it yourself:")
             .arg(QStringLiteral("gio: https://www.korvane.com/ostrel/welcome/: Operation not supported")),
         "address_not_opened.png"},
    };
    for (const auto& m : messages) {
        ZxMessageBox* box = CAddressOpener::ShowAddress(QUrl(QLatin1String(m.address)), m.reason);
        ASSERT_TRUE(WaitFor([box] { return box->isVisible(); }));
        EXPECT_TRUE(shotcheck::Shown(box, "label_details"));
        EXPECT_TRUE(shotcheck::TextsWhole(box));
        Save(gallery::Grab(box), QLatin1String(m.picture));
        box->close();
    }
}

TEST(ShellGallery, QuitQuestion)
{
    programtest::FakeMainWindow fake;
    fake.window.show();
    for (int status : {kPageHome, kPageCleaning}) {
        fake.controllers[MAIN_VIEW_PAGE_JUNK].status = status;
        bool saved = false;
        programtest::AnswerNextModal([&](QWidget* modal) {
            EXPECT_TRUE(shotcheck::ShowsPart(modal, QStringLiteral("quit")));
            EXPECT_TRUE(shotcheck::Shown(modal, "pushButton_yes"));
            EXPECT_TRUE(shotcheck::Shown(modal, "pushButton_no"));
            EXPECT_TRUE(shotcheck::TextsWhole(modal));
            Save(gallery::Grab(modal), status == kPageCleaning ? QStringLiteral("quit_question_cleaning.png")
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
    // The menu opens below its title in the bar, with its entries.
    EXPECT_TRUE(title.isValid());
    EXPECT_FALSE(help->actions().isEmpty());
    for (const QAction* action : help->actions()) {
        EXPECT_TRUE(action->isSeparator() || !action->text().isEmpty());
        EXPECT_TRUE(action->isSeparator() || help->actionGeometry(const_cast<QAction*>(action)).isValid());
    }
    EXPECT_TRUE(shotcheck::TextsWhole(program.window));
    QPixmap sheet = gallery::Grab(program.window);
    QPainter painter(&sheet);
    painter.drawPixmap(bar->mapTo(program.window, title.bottomLeft()), gallery::Grab(help));
    painter.end();
    Save(sheet, QStringLiteral("help_menu.png"));
    help->hide();
}

// The window as the user opens it: the language the program speaks (the
// gallery's, stored as the user's choice) is the one chosen.
TEST(ShellGallery, LanguageWindowShowsTheLanguageInUse)
{
    testenv::FixtureEnv env;
    CPlistSettings stored(CommonTools::GetLanguagePlistPath());
    stored.SetString(QStringLiteral("CurrentLanguage"), uitest::PagesLanguage());
    ASSERT_TRUE(stored.Save());
    int inUse = -1;
    for (int i = 0; i < LanguageSelectView::kLanguageCount; ++i) {
        inUse = LanguageSelectView::LanguageKey(i) == uitest::PagesLanguage() ? i : inUse;
    }
    ASSERT_GE(inUse, 0);
    LanguageSelectView view;
    auto* languages = view.findChild<ZxStyleComboBox*>(QStringLiteral("comboBox"));
    view.show();
    EXPECT_EQ(languages->currentIndex(), inUse);
    EXPECT_FALSE(languages->currentText().isEmpty());
    EXPECT_TRUE(shotcheck::ShownInside(languages, &view));
    EXPECT_TRUE(shotcheck::Shown(&view, "pushButton"));
    EXPECT_TRUE(shotcheck::TextsWhole(&view));
    Save(gallery::Grab(&view), QStringLiteral("language_window.png"));
}

TEST(ShellGallery, AboutBox)
{
    testenv::FixtureEnv env;
    ZxAbout about;
    about.show();
    EXPECT_TRUE(shotcheck::ShowsPart(&about, QStringLiteral("Ostrel")));
    EXPECT_TRUE(shotcheck::Shown(&about, "label_version"));
    EXPECT_FALSE(shotcheck::VisibleText(shotcheck::Child(&about, "label_version")).isEmpty());
    EXPECT_TRUE(shotcheck::TextsWhole(&about));
    Save(gallery::Grab(&about), QStringLiteral("about_box.png"));
}

TEST(ShellGallery, UpdateDialogStates)
{
    {
        // Before the answer: the service holds it.
        programtest::LocalHttpServer server;
        server.AnswerType(QStringLiteral("ver"), programtest::LocalHttpServer::Answer{200, "0.0.1", {}, false, true});
        qputenv(kEnvUpdateUrl, server.ServiceUrl().toUtf8());
        AutoUpdate dialog;
        dialog.show();
        WaitFor([&] { return server.Requests().size() == 1; });
        Save(gallery::Grab(&dialog), QStringLiteral("update_checking.png"));
        qunsetenv(kEnvUpdateUrl);
    }
    const struct {
        const char* name;
        QByteArray version;
        const char* says;  // the start of what the dialog's text reads
        bool canUpdate;
    } states[] = {{"update_no_update.png", "0.0.1", "No update is available.", false},
                  {"update_available.png", "99.0.1", "Ostrel 99.0.1", true},
                  {"update_failed.png", "<html>error</html>", "Unable to check for updates.", false}};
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
        // Every query answered and shown.
        auto* client = dialog.findChild<HttpGet*>();
        WaitFor([client] { return client->Pending() == 0; });
        auto* text = dialog.findChild<QLabel*>(QStringLiteral("label_what_new_text"));
        auto* update = dialog.findChild<QAbstractButton*>(QStringLiteral("pushButton_update"));
        // The dialog has taken the last answer it asks for (in the gallery's
        // language: the texts are the dialog's own, through its translation).
        const QString says = QCoreApplication::translate("AutoUpdate", state.says);
        EXPECT_TRUE(WaitFor([&] { return text->text().startsWith(says) && update->isEnabled() == state.canUpdate; }))
            << state.name;
        EXPECT_TRUE(shotcheck::ShownInside(text, &dialog)) << state.name;
        EXPECT_TRUE(shotcheck::Shown(&dialog, "pushButton_update")) << state.name;
        EXPECT_TRUE(shotcheck::TextsWhole(&dialog)) << state.name;
        Save(gallery::Grab(&dialog), QLatin1String(state.name));
        qunsetenv(kEnvUpdateUrl);
    }
}

}  // namespace
