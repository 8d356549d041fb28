// The menu bar: which Help items a link file shows, what each item does,
// and the room the bar takes in the window.
#include "ProgramFixture.h"

#include "CMenuView.h"
#include "CommonTools.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

using programtest::FakeMainWindow;
using shelltest::LinkEntry;

// The texts of a menu's items, "-" for a separator.
QStringList Items(QMenu* menu)
{
    // Separators are written as "-" so that each case table can spell out the menu's full layout,
    // gaps included, in one list.
    QStringList items;
    for (QAction* action : menu->actions()) {
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return items;
}

QAction* Item(QMenu* menu, const QString& text)
{
    // Compares the whole text, ampersand included, so "&About" has to be asked for as shown; when
    // nothing matches the result is nullptr.
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// A fresh language start-up over the given English link file.
void UseLinks(const testenv::FixtureEnv& env, const std::vector<LinkEntry>& entries)
{
    // The files are written before the language start-up so that InitLanguageWith reads this
    // case's link file and not a previous one.
    programtest::WriteLanguageFiles(env, entries);
    CommonTools::InitLanguageWith(QStringLiteral("English"));
}

TEST(MenuView, HelpItemsFollowTheLinkFile)
{
    // Each case pairs a link file with the Help menu it should produce; "what" labels the failures
    // of that case.
    const struct {
        const char* what;
        std::vector<LinkEntry> entries;
        QStringList help;
    } cases[] = {
        {"every link shown", programtest::AllMenuLinks(),
         {"Guide", "Technical Support", "Feedback", "Check for Updates", "-", "Facebook", "Twitter", "-", "Review",
          "&About", "Language"}},
        {"no link file entry", {}, {"Feedback", "-", "-", "&About", "Language"}},
        {"hidden and flag 2",
         {{"Guide", "0", "https://links.test/guide"},
          {"CheckNewVersion", "2", ""},
          {"Twitter", "1", ""},
          {"AboutSupport", "1", "https://links.test/about-support"}},
         // "AboutSupport" also answers "Support".
         {"Technical Support", "Feedback", "Check for Updates", "-", "Twitter", "-", "&About", "Language"}},
    };
    // Every case gets its own fixture folders, window and menu view, so links written for one case
    // never reach the menus of the next.
    for (const auto& c : cases) {
        testenv::FixtureEnv env;
        UseLinks(env, c.entries);
        FakeMainWindow fake;
        CMenuView menu(&fake.window, nullptr);
        EXPECT_EQ(Items(menu.HelpMenu()), c.help) << c.what;
        // The Window menu is checked in every case because it is expected not to depend on the
        // link file at all.
        EXPECT_EQ(Items(menu.WindowMenu()), (QStringList{"Minimize", "Zoom", "-", "Ostrel", "-", "Quit"})) << c.what;
        const QList<QAction*> menus = fake.window.menuBar()->actions();
        // The bar is expected to hold exactly these two menus, with Window before Help.
        ASSERT_EQ(menus.size(), 2);
        EXPECT_EQ(menus[0]->text(), QStringLiteral("Window"));
        EXPECT_EQ(menus[1]->text(), QStringLiteral("Help"));
    }
}

TEST(MenuView, WindowMenuMinimisesAndCannotZoom)
{
    testenv::FixtureEnv env;
    UseLinks(env, {});
    FakeMainWindow fake;
    fake.window.show();
    CMenuView menu(&fake.window, nullptr);
    EXPECT_FALSE(Item(menu.WindowMenu(), QStringLiteral("Zoom"))->isEnabled());
    QAction* product = Item(menu.WindowMenu(), QStringLiteral("Ostrel"));
    EXPECT_TRUE(product->isEnabled());
    // Triggering the product item leaves the window as it was; the next check shows it does not
    // minimise.
    product->trigger();
    EXPECT_FALSE(fake.window.isMinimized());
    // Both menus' actions are checked together, separators included.
    for (QAction* action : menu.WindowMenu()->actions() + menu.HelpMenu()->actions()) {
        // Quit alone has its desktop's key.
        EXPECT_EQ(action->shortcut().isEmpty(), action->text() != QStringLiteral("Quit")) << action->text().toStdString();
        EXPECT_FALSE(action->isCheckable());
    }
    // Minimize is triggered last so the window is still unminimised for the earlier checks.
    Item(menu.WindowMenu(), QStringLiteral("Minimize"))->trigger();
    EXPECT_TRUE(fake.window.isMinimized());
}

TEST(MenuView, ItemsOpenTheirPagesAndAskForTheDialogs)
{
    testenv::FixtureEnv env;
    UseLinks(env, programtest::AllMenuLinks());
    shelltest::UrlCatcher urls;
    FakeMainWindow fake;
    CMenuView menu(&fake.window, nullptr);
    // The spies are attached before any item is triggered so that every emission is counted.
    QSignalSpy update(&menu, &CMenuView::signalShowUpdateDlg);
    QSignalSpy about(&menu, &CMenuView::signalShowAboutDlg);
    QSignalSpy language(&menu, &CMenuView::signalShowLanguagePopDlg);

    const struct {
        const char* item;
        const char* opens;
    } links[] = {{"Guide", "https://links.test/guide"},       {"Technical Support", "https://links.test/support"},
                 {"Facebook", "https://links.test/facebook"}, {"Twitter", "https://links.test/twitter"},
                 {"Review", "https://links.test/review"}};
    for (const auto& link : links) {
        Item(menu.HelpMenu(), QLatin1String(link.item))->trigger();
        // The assert stops the loop before last() is called on an empty list.
        ASSERT_FALSE(urls.Opened().isEmpty()) << link.item;
        EXPECT_EQ(urls.Opened().last(), QLatin1String(link.opens));
    }
    // None of the five link items emits a dialog signal.
    EXPECT_EQ(update.count() + about.count() + language.count(), 0);
    Item(menu.HelpMenu(), QStringLiteral("Check for Updates"))->trigger();
    Item(menu.HelpMenu(), QStringLiteral("&About"))->trigger();
    Item(menu.HelpMenu(), QStringLiteral("Language"))->trigger();
    EXPECT_EQ(update.count(), 1);
    EXPECT_EQ(about.count(), 1);
    EXPECT_EQ(language.count(), 1);
    // Still five: the three dialog items emit their signals without opening any page.
    EXPECT_EQ(urls.Opened().size(), 5);
}

TEST(MenuView, TheWindowGrowsByTheMenuBarSoNoPageRowIsLost)
{
    testenv::FixtureEnv env;
    UseLinks(env, {});
    FakeMainWindow fake;
    MainView& window = fake.window;
    CMenuView menu(&window, nullptr);
    window.show();
    const int bar = window.menuBar()->height();
    ASSERT_GT(bar, 0);
    // The window's height is the 690 of the page stack plus the menu bar's size hint; with a hint
    // of 30 the minimum would be 720.
    EXPECT_EQ(window.minimumHeight(), 690 + window.menuBar()->sizeHint().height());
    // Maximum and minimum being equal pins the window to a single height.
    EXPECT_EQ(window.maximumHeight(), window.minimumHeight());
    EXPECT_EQ(window.height(), window.minimumHeight());
    auto* stack = window.findChild<QStackedWidget*>(QStringLiteral("MainwidgetMgr"));
    // The page stack keeps its full 860 by 690 size, so no page row is given up to the bar.
    EXPECT_EQ(stack->size(), QSize(860, 690));
    const QPoint top = stack->mapTo(&window, QPoint(0, 0));
    // The stack starts below the bar and ends inside the window, so the bar covers none of it.
    EXPECT_GE(top.y(), bar);
    EXPECT_LE(top.y() + stack->height(), window.height());
}

}  // namespace

namespace {

// Ctrl+Q typed into the window as the user does (the window active again
// after a closed question).
void PressCtrlQ(QWidget& window)
{
    // The key click goes to the active window, so activation is requested and waited for before
    // the key is pressed.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
}

// Quit in the menu and Ctrl+Q ask the close button's question on the real
// main window: No keeps it, Yes during a clean stops the clean first.
TEST(MenuView, QuitAndCtrlQAskTheQuitQuestion)
{
    const QString question = QStringLiteral("Are you sure you want to quit the application?");
    testenv::FixtureEnv env;
    UseLinks(env, {});
    FakeMainWindow fake;
    CMenuView menu(&fake.window, nullptr);
    QAction* quit = Item(menu.WindowMenu(), QStringLiteral("Quit"));
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    fake.window.show();
    QApplication::setActiveWindow(&fake.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fake.window));

    const struct {
        const char* how;
        std::function<void()> ask;
    } ways[] = {
        {"the menu item", [quit] { quit->trigger(); }},
        {"Ctrl+Q", [&fake] { PressCtrlQ(fake.window); }},
    };
    // The count in seen keeps rising across answers, so asked tracks the total number of questions
    // expected so far.
    programtest::QuestionSeen seen;
    int asked = 0;
    for (const auto& way : ways) {
        // The No answer is set up again before each way of asking, so each question gets its own
        // reply.
        programtest::AnswerMessageBox(&seen, "pushButton_no");
        way.ask();
        EXPECT_EQ(seen.count, ++asked) << way.how;
        EXPECT_EQ(seen.text, question) << way.how;
        EXPECT_TRUE(fake.window.isVisible()) << way.how << ": No keeps the window";
    }
    // Yes while the page in front cleans: the clean is stopped and the
    // window closes once it has ended.
    fake.controllers[MAIN_VIEW_PAGE_JUNK].status = kPageCleaning;
    programtest::AnswerMessageBox(&seen, "pushButton_yes");
    PressCtrlQ(fake.window);
    EXPECT_EQ(seen.count, ++asked);
    // When a clean is running, the question is expected to carry extra details text.
    EXPECT_FALSE(seen.details.isEmpty());
    EXPECT_EQ(fake.calls.stopCleans, 1);
    // After Yes the window stays open until the clean reports that it has ended.
    EXPECT_TRUE(fake.window.isVisible());
    // Sending the end of the junk clean is what lets the pending close finish.
    emit fake.bridge.SignalCleanDataEnd(FIRST_SCAN_JUNK);
    EXPECT_FALSE(fake.window.isVisible());
}

}  // namespace
