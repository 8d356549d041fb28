// The main window over scripted module controllers: the page table, the
// navigation lock while a module works, and the quit question.
#include "ProgramFixture.h"

#include "CSkin.h"
#include "CommonTools.h"
#include "ZxStyleButtonWidget.h"
#include "ZxStyleDialog.h"

#include <QCloseEvent>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

using programtest::AnswerMessageBox;
using programtest::FakeMainWindow;
using programtest::QuestionSeen;

// Object-name suffixes indexed by page number. The order is the page order (junk, privacy,
// speed-up, apps, large files, duplicates), not the order on screen, so kSuffixes[i] and
// kIconBases[i] always describe the same page.
const char* const kSuffixes[kMainViewPageCount] = {"wasteClean", "privacyErase", "accelerate",
                                                   "appManage",  "largeFile",    "duplicateFile"};
// Icon file stems in the same page order as kSuffixes; ShowsIcon joins one of them with "selected"
// or "normal".
const char* const kIconBases[kMainViewPageCount] = {"clean_junk", "erase_private", "speed_up",
                                                    "manage_apps", "large_files", "duplicate_files"};

// Finds a page's navigation text by name, "label_text_" plus its suffix. It returns nullptr when
// the form has no such label, and callers use the result without checking.
QLabel* Word(MainView& window, int page)
{
    return window.findChild<QLabel*>(QStringLiteral("label_text_") + QLatin1String(kSuffixes[page]));
}

QLabel* Picture(MainView& window, int page)
{
    return window.findChild<QLabel*>(QStringLiteral("label_pic_") + QLatin1String(kSuffixes[page]));
}

// The clickable navigation widget of a page. Tests emit its clicked signal to switch pages the way
// a user would.
ZxStyleButtonWidget* Button(MainView& window, int page)
{
    return window.findChild<ZxStyleButtonWidget*>(QStringLiteral("widgetButton_") + QLatin1String(kSuffixes[page]));
}

// Whether the page's picture shows its selected (or normal) icon.
bool ShowsIcon(MainView& window, int page, bool selected)
{
    const QString path = gSkin.GetImagePath() + QStringLiteral("Menu/%1_%2@2x.png")
                                                    .arg(QLatin1String(kIconBases[page]),
                                                         selected ? QStringLiteral("selected")
                                                                  : QStringLiteral("normal"));
    const QPixmap shown = Picture(window, page)->pixmap(Qt::ReturnByValue);
    // Compares pixel data through QImage. A label with no pixmap never counts as showing either
    // icon.
    return !shown.isNull() && shown.toImage() == QPixmap(path).toImage();
}

bool IsWhite(QLabel* word)
{
    // An exact string match. The grey styles used while navigation is locked or restored differ
    // from it in colour and spacing, so only the selected style passes.
    return word->styleSheet() == QLatin1String("background-color: transparent;color:#ffffff;");
}

// Exactly `page` looks selected: white text, selected icon.
void ExpectSelected(MainView& window, int page)
{
    // Checks every page both ways: the chosen one must be white with the selected icon, and every
    // other page must be non-white with the normal icon.
    for (int i = 0; i < kMainViewPageCount; ++i) {
        EXPECT_EQ(IsWhite(Word(window, i)), i == page) << "page " << i;
        EXPECT_TRUE(ShowsIcon(window, i, i == page)) << "page " << i;
    }
}

TEST(MainView, BuildsTheFormWithTheJunkPageInFront)
{
    FakeMainWindow fake;
    MainView& window = fake.window;
    EXPECT_EQ(window.objectName(), QStringLiteral("MainViewClass"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ostrel"));
    // Masking keeps only the frameless bits, so other flags the window sets do not matter.
    EXPECT_EQ(window.windowFlags() & kZxFramelessFlags, kZxFramelessFlags);
    // The width may range from 1120 to 1340, while the height is fixed at 690 by the minimum and
    // maximum together.
    EXPECT_EQ(window.minimumSize(), QSize(1120, 690));
    EXPECT_EQ(window.maximumSize(), QSize(1340, 690));
    auto* stack = window.findChild<QStackedWidget*>(QStringLiteral("MainwidgetMgr"));
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->minimumSize(), QSize(860, 690));
    EXPECT_EQ(stack->maximumSize(), QSize(860, 690));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("label_title"))->text(), QStringLiteral("Ostrel"));
    EXPECT_FALSE(window.windowIcon().isNull());

    // The junk controller first (to show its page), then all six in page
    // order to connect them; only the junk page is shown.
    EXPECT_EQ(fake.calls.controllers, (std::vector<int>{0, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(fake.calls.shows, (std::vector<int>{0}));
    EXPECT_EQ(window.CurrentPage(), MAIN_VIEW_PAGE_JUNK);
    ExpectSelected(window, MAIN_VIEW_PAGE_JUNK);

    // Buttons stand in screen order: junk, large, duplicates, privacy,
    // speed-up, apps.
    window.show();
    // Page indices from top to bottom. Each pair of neighbours must have strictly increasing y.
    const int screenOrder[] = {0, 4, 5, 1, 2, 3};
    for (int i = 1; i < kMainViewPageCount; ++i) {
        EXPECT_LT(Button(window, screenOrder[i - 1])->y(), Button(window, screenOrder[i])->y());
    }
    // Every text is whole and inside the navigation bar.
    EXPECT_EQ(Word(window, MAIN_VIEW_PAGE_APPS)->text(), QStringLiteral("Manage Apps & Extensions"));
    for (int page = 0; page < kMainViewPageCount; ++page) {
        QLabel* word = Word(window, page);
        // The right edge of the text in window coordinates is the label's left edge plus the
        // text's advance width. It must stay within 259 so that no text runs past the navigation
        // bar.
        const int right = word->mapTo(&window, QPoint(0, 0)).x() + word->fontMetrics().horizontalAdvance(word->text());
        EXPECT_LE(right, 259) << page;
    }
}

TEST(MainView, PageSwitchFollowsThePageTable)
{
    FakeMainWindow fake;
    MainView& window = fake.window;
    // Starts from the junk model, so the first step's change to privacy can be seen.
    CommonTools::SetCurWorkModel(FIRST_SCAN_JUNK);
    const struct {
        int page;
        ENFirstLevelScanType model;  // the work model afterwards
    } steps[] = {
        {MAIN_VIEW_PAGE_PRIVACY, FIRST_SCAN_PRIVACY},
        {MAIN_VIEW_PAGE_SPEEDUP, FIRST_SCAN_SPEEDUP},
        {MAIN_VIEW_PAGE_LARGE_FILES, FIRST_SCAN_LARGE_FILES},
        // The apps page keeps the model of the page before it.
        {MAIN_VIEW_PAGE_APPS, FIRST_SCAN_LARGE_FILES},
        {MAIN_VIEW_PAGE_DUPLICATES, FIRST_SCAN_DUPLICATES},
        {MAIN_VIEW_PAGE_APPS, FIRST_SCAN_DUPLICATES},
        {MAIN_VIEW_PAGE_JUNK, FIRST_SCAN_JUNK},
    };
    for (const auto& step : steps) {
        // Each click must add exactly one show call, for the page clicked.
        const size_t showsBefore = fake.calls.shows.size();
        // As the user does: a click on the navigation button.
        Button(window, step.page)->show();
        emit Button(window, step.page)->clicked();
        EXPECT_EQ(window.CurrentPage(), step.page);
        EXPECT_EQ(CommonTools::GetCurWorkModel(), step.model) << "page " << step.page;
        ASSERT_EQ(fake.calls.shows.size(), showsBefore + 1);
        EXPECT_EQ(fake.calls.shows.back(), step.page);
        ExpectSelected(window, step.page);
    }
}

TEST(MainView, TheSamePageOrNoPageChangesNothing)
{
    FakeMainWindow fake;
    MainView& window = fake.window;
    window.slotClickButtonGroupstatusBar(MAIN_VIEW_PAGE_LARGE_FILES);
    // A model that differs from the large-files page's own. A switch that wrongly ran again would
    // reset it and fail the check below.
    CommonTools::SetCurWorkModel(FIRST_SCAN_PRIVACY);  // as if the module had changed it
    const auto shows = fake.calls.shows;
    // The current page, then values below zero, at the page count and far past it. None of these
    // may show a page, change the model or move the selection.
    for (int page : {int(MAIN_VIEW_PAGE_LARGE_FILES), -1, kMainViewPageCount, 99}) {
        window.slotClickButtonGroupstatusBar(page);
        EXPECT_EQ(fake.calls.shows, shows);
        EXPECT_EQ(window.CurrentPage(), MAIN_VIEW_PAGE_LARGE_FILES);
        EXPECT_EQ(CommonTools::GetCurWorkModel(), FIRST_SCAN_PRIVACY);
        ExpectSelected(window, MAIN_VIEW_PAGE_LARGE_FILES);
    }
    // The work model is process-wide state, so it is reset for the tests that follow.
    CommonTools::SetCurWorkModel(FIRST_SCAN_JUNK);  // the process's, as it started
}

TEST(MainView, AWorkingModuleKeepsTheUserOnItsPage)
{
    FakeMainWindow fake;
    MainView& window = fake.window;
    window.slotClickButtonGroupstatusBar(MAIN_VIEW_PAGE_PRIVACY);
    std::vector<bool> reported;
    // Records every value of signalNavigationDisabled, to check that one report comes per change.
    QObject::connect(&window, &MainView::signalNavigationDisabled, [&](bool d) { reported.push_back(d); });

    // The signal comes from the controller of the page in front. The lock keeps that page usable
    // and disables every other page.
    emit fake.controllers[MAIN_VIEW_PAGE_PRIVACY].signalIsDisableButton(true);
    EXPECT_TRUE(window.IsNavigationDisabled());
    for (int page = 0; page < kMainViewPageCount; ++page) {
        const bool current = page == MAIN_VIEW_PAGE_PRIVACY;
        EXPECT_EQ(Button(window, page)->isEnabled(), current) << page;
        EXPECT_EQ(Word(window, page)->isEnabled(), current) << page;
        EXPECT_EQ(Word(window, page)->styleSheet(),
                  current ? QStringLiteral("background-color: transparent;color:#ffffff;")
                          : QStringLiteral("background-color: transparent;color:#777777;"))
            << page;
    }
    // Nothing moves the user away meanwhile.
    window.slotClickButtonGroupstatusBar(MAIN_VIEW_PAGE_JUNK);
    // Clicks made while navigation is locked are dropped.
    EXPECT_EQ(window.CurrentPage(), MAIN_VIEW_PAGE_PRIVACY);

    emit fake.controllers[MAIN_VIEW_PAGE_PRIVACY].signalIsDisableButton(false);
    EXPECT_FALSE(window.IsNavigationDisabled());
    for (int page = 0; page < kMainViewPageCount; ++page) {
        EXPECT_TRUE(Button(window, page)->isEnabled());
        if (page != MAIN_VIEW_PAGE_PRIVACY) {
            // Unlocked pages get back the normal dark grey style, a different string from the grey
            // used while locked.
            EXPECT_EQ(Word(window, page)->styleSheet(), QStringLiteral("background-color:transparent; color:#333333;"));
        }
    }
    EXPECT_TRUE(IsWhite(Word(window, MAIN_VIEW_PAGE_PRIVACY)));
    // One report for locking and one for unlocking, in that order.
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
    window.slotClickButtonGroupstatusBar(MAIN_VIEW_PAGE_JUNK);
    EXPECT_EQ(window.CurrentPage(), MAIN_VIEW_PAGE_JUNK);
}

TEST(MainView, QuitAsksAndWarnsOnlyWhileCleaning)
{
    const QString question = QStringLiteral("Are you sure you want to quit the application?");
    const QString warning =
        QStringLiteral("Quitting the application will interrupt the process and result in incomplete cleanup.");
    // A fresh window for each status, so question counts and stop calls start at zero.
    for (int status : {kPageHome, kPageScanning, kPagePreview, kPageCleaning, kPageCleanFinished}) {
        FakeMainWindow fake;
        MainView& window = fake.window;
        window.show();
        fake.controllers[MAIN_VIEW_PAGE_JUNK].status = status;
        EXPECT_EQ(window.GetPageOperateStatus(), status);

        // "No" changes nothing, whatever the status.
        QuestionSeen seen;
        AnswerMessageBox(&seen, "pushButton_no");
        window.slotBtnClose();
        EXPECT_EQ(seen.count, 1);
        EXPECT_EQ(seen.text, question);
        // The interruption warning appears only while a clean runs.
        EXPECT_EQ(seen.details, status == kPageCleaning ? warning : QString()) << status;
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(fake.calls.stopCleans, 0);

        // "Yes" closes at once unless a clean runs.
        AnswerMessageBox(&seen, "pushButton_yes");
        window.slotBtnClose();
        EXPECT_EQ(seen.count, 2);
        // During a clean, "Yes" stops the clean and leaves the window open until the clean reports
        // its end. For every other status, "Yes" closes at once.
        EXPECT_EQ(window.isVisible(), status == kPageCleaning) << status;
        EXPECT_EQ(fake.calls.stopCleans, status == kPageCleaning ? 1 : 0) << status;
    }
}

// Enter on the quit question presses the button drawn as its default: No,
// blue, with the focus; the program stays.
TEST(MainView, EnterOnTheQuitQuestionPressesTheButtonDrawnAsTheDefault)
{
    FakeMainWindow fake;
    MainView& window = fake.window;
    window.show();
    QStringList drawnAsDefault;
    QString focused;
    programtest::AnswerNextModal([&](QWidget* modal) {
        for (auto* button : modal->findChildren<ZxStyleButton*>(QRegularExpression(QStringLiteral("^pushButton_")))) {
            const QImage shot = button->grab().toImage();
            // Samples a pixel 6 px in from the left edge on the middle row. A blue value more than
            // 60 above red counts as the blue default look.
            const QColor edge = shot.pixelColor(6, shot.height() / 2);
            if (button->isVisible() && edge.blue() > edge.red() + 60) {
                drawnAsDefault << button->objectName();
            }
        }
        // Falls back to the dialog itself when no child has focus, so the key still reaches the
        // question.
        QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
        focused = target->objectName();
        QTest::keyClick(target, Qt::Key_Return);
    });
    window.slotBtnClose();
    EXPECT_EQ(drawnAsDefault, QStringList{QStringLiteral("pushButton_no")});
    EXPECT_EQ(focused, QStringLiteral("pushButton_no"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(fake.calls.stopCleans, 0);
}

TEST(MainView, YesDuringACleanClosesWhenTheStoppedCleanEnds)
{
    FakeMainWindow fake;
    MainView& window = fake.window;
    window.show();
    int quitting = 0;
    QObject::connect(&window, &MainView::signalQuitting, [&] { ++quitting; });
    fake.controllers[MAIN_VIEW_PAGE_JUNK].status = kPageCleaning;

    QuestionSeen seen;
    AnswerMessageBox(&seen, "pushButton_yes");
    // RequestQuit reports true once the user agrees, even though the window stays open until the
    // clean ends.
    EXPECT_TRUE(window.RequestQuit());
    EXPECT_EQ(fake.calls.stopCleans, 1);
    // Lets any queued close run. The window must still be visible afterwards.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(quitting, 0);

    // Asking again while waiting adds no second close.
    AnswerMessageBox(&seen, "pushButton_yes");
    window.slotBtnClose();
    // A second "Yes" asks for the stop again, so the count reaches 2, but it must not set up a
    // second close.
    EXPECT_EQ(fake.calls.stopCleans, 2);
    EXPECT_TRUE(window.isVisible());

    emit fake.bridge.SignalCleanDataEnd(FIRST_SCAN_JUNK);
    // The end of the stopped clean closes the window and emits signalQuitting exactly once.
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(quitting, 1);
    // A repeated end signal after closing emits nothing more.
    emit fake.bridge.SignalCleanDataEnd(FIRST_SCAN_JUNK);
    EXPECT_EQ(quitting, 1);
}

TEST(MainView, YesAfterTheCleanHasEndedClosesAtOnce)
{
    FakeMainWindow fake;
    MainView& window = fake.window;
    window.show();
    fake.controllers[MAIN_VIEW_PAGE_JUNK].status = kPageCleaning;
    QuestionSeen seen;
    // The clean ends while the question is open: nothing is left to stop and
    // no further end would come.
    AnswerMessageBox(&seen, "pushButton_yes",
                     [&fake] { fake.controllers[MAIN_VIEW_PAGE_JUNK].status = kPageCleanFinished; });
    window.slotBtnClose();
    EXPECT_FALSE(seen.details.isEmpty());
    EXPECT_FALSE(window.isVisible());
    // Nothing is left to stop, so the window closes without calling stopClean.
    EXPECT_EQ(fake.calls.stopCleans, 0);
}

TEST(MainView, TheWindowManagersCloseAsksToo)
{
    FakeMainWindow fake;
    MainView& window = fake.window;
    window.show();
    QuestionSeen seen;
    AnswerMessageBox(&seen, "pushButton_no");
    // close() returns false when the user refuses.
    EXPECT_FALSE(window.close());
    EXPECT_EQ(seen.count, 1);
    EXPECT_TRUE(window.isVisible());

    fake.controllers[MAIN_VIEW_PAGE_JUNK].status = kPageCleaning;
    AnswerMessageBox(&seen, "pushButton_yes");
    // close() also returns false while waiting for the stopped clean to end. The window closes
    // only on the end signal.
    EXPECT_FALSE(window.close());
    EXPECT_EQ(fake.calls.stopCleans, 1);
    EXPECT_TRUE(window.isVisible());
    emit fake.bridge.SignalCleanDataEnd(FIRST_SCAN_JUNK);
    EXPECT_FALSE(window.isVisible());

    // A second window with nothing cleaning closes at once and returns true. seen keeps counting
    // across both windows, which is why the count reaches 3.
    FakeMainWindow other;
    other.window.show();
    AnswerMessageBox(&seen, "pushButton_yes");
    EXPECT_TRUE(other.window.close());
    EXPECT_EQ(seen.count, 3);
    EXPECT_FALSE(other.window.isVisible());
}

TEST(MainView, TitleRowAndNavigationImagesLoad)
{
    FakeMainWindow fake;
    MainView& window = fake.window;
    window.show();
    // Every button of the title row paints its image (the maximise button
    // looks disabled in every state), and each navigation button its
    // background when selected.
    for (const char* name : {"pushButton_close", "pushButton_min", "pushButton_max"}) {
        auto* button = window.findChild<ZxStyleButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->size(), QSize(12, 12));
        const QImage shot = button->grab().toImage();
        int painted = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                // Counts pixels that are not fully transparent, so a button whose image failed to
                // load paints too few of them.
                painted += qAlpha(shot.pixel(x, y)) > 0 ? 1 : 0;
            }
        }
        EXPECT_GT(painted, 20) << name;
    }
    // These backgrounds are not checked on screen; the test only requires that each file loads as
    // a pixmap.
    for (const char* name : {"Menu/Rectangle@2x.png", "Menu/menu_bg_hover@2x.png"}) {
        EXPECT_FALSE(QPixmap(gSkin.GetImagePath() + QLatin1String(name)).isNull()) << name;
    }
}

}  // namespace
