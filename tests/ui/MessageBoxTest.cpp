/*
 * Drives ZxMessageBox through its child widgets, found by their object names, and checks what each
 * button mask shows and where, the code GetClickedBtn gives after a click or a key, which button
 * is the default, closing without a button, texts and icons, growth for long texts, and the
 * re-emitted content click. RunModal queues its action on a zero-delay timer, so the action runs
 * inside the event loop that exec starts, once the box is up. That action must close the box, or
 * exec does not return. Each case builds its own box, so no state carries from one case to the
 * next.
 */
#include "UiTestUtil.h"
#include "ZxLabel.h"
#include "ZxMessageBox.h"
#include "ZxStyleButton.h"

#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace {

// findChild searches all descendants and gives null when no child has the name. Callers use the
// result directly, so every name passed here must match one of the box's object names.
ZxStyleButton* Button(ZxMessageBox& box, const char* name)
{
    return box.findChild<ZxStyleButton*>(QLatin1String(name));
}

// Runs the box modally and performs `action` once it is up.
int RunModal(ZxMessageBox& box, const std::function<void()>& action)
{
    // Because the timer has the box as its context, the functor runs on the box's thread once
    // exec's loop handles the timer. exec then blocks until the action has closed the box, and
    // only after that is the clicked code read.
    QTimer::singleShot(0, &box, action);
    box.exec();
    return box.GetClickedBtn();
}

// Names of the visible buttons, left to right.
QStringList VisibleRow(ZxMessageBox& box)
{
    // isVisible is true only when every ancestor is shown, so the box is shown while the buttons
    // are tested and hidden again afterwards, leaving it as the caller had it.
    box.show();
    QList<ZxStyleButton*> shown;
    for (const char* name : {"pushButton_cancel", "pushButton_no", "pushButton_ok", "pushButton_yes"}) {
        if (Button(box, name)->isVisible()) {
            shown << Button(box, name);
        }
    }
    // Sorting by x gives the on-screen order whatever order the names were checked in. With mask
    // 15 that order is Cancel, No, OK, Yes.
    std::sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    QStringList names;
    for (QWidget* button : shown) {
        names << button->objectName();
    }
    box.hide();
    return names;
}

// From the codes in ClickedButtonCodeIsReadOnce, Yes is 1, No is 2, OK is 4 and Cancel is 8. Mask
// 15 shows all four buttons and mask 0 shows none.
TEST(ZxMessageBox, VisibleButtonsAndOrderForEachMask)
{
    const struct {
        int mask;
        QStringList row;
    } cases[] = {
        {0, {}},
        {ZxMessageBox::MSGBOX_YES | ZxMessageBox::MSGBOX_NO, {"pushButton_no", "pushButton_yes"}},
        {ZxMessageBox::MSGBOX_OK, {"pushButton_ok"}},
        {ZxMessageBox::MSGBOX_CANCEL | ZxMessageBox::MSGBOX_YES, {"pushButton_cancel", "pushButton_yes"}},
        {15, {"pushButton_cancel", "pushButton_no", "pushButton_ok", "pushButton_yes"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        ZxMessageBox box(QStringLiteral("Question?"), QString(), c.mask);
        const QStringList row = VisibleRow(box);
        EXPECT_EQ(row, c.row);
        // The row is pushed to the right edge (margin 30 + 5 of the shadow);
        // the box keeps its width for up to two buttons and widens for more,
        // so that the buttons stay 20 pixels apart.
        if (!row.isEmpty()) {
            box.show();
            // A box with at most two buttons is 470 wide. With three or four it must be wider, and
            // any other width for two buttons fails here.
            EXPECT_EQ(box.width() == 470, row.size() <= 2) << box.width();
            const QWidget* last = Button(box, row.last().toLatin1().constData());
            // The last button's right edge sits at width − 5 − 30. At width 470 that is x = 435.
            EXPECT_EQ(last->mapTo(&box, QPoint(last->width(), 0)).x(), box.width() - 5 - 30);
            for (int i = 1; i < row.size(); ++i) {
                const QWidget* left = Button(box, row[i - 1].toLatin1().constData());
                const QWidget* right = Button(box, row[i].toLatin1().constData());
                // The gap is measured from the left button's right edge to the right button's left
                // edge, both mapped into the box's coordinates.
                EXPECT_EQ(right->mapTo(&box, QPoint(0, 0)).x() - left->mapTo(&box, QPoint(left->width(), 0)).x(), 20)
                    << row[i - 1].toStdString() << " and " << row[i].toStdString();
            }
            box.hide();
        }
    }
}

TEST(ZxMessageBox, ClickedButtonCodeIsReadOnce)
{
    const struct {
        const char* button;
        int code;
    } cases[] = {{"pushButton_yes", 1}, {"pushButton_no", 2}, {"pushButton_ok", 4}, {"pushButton_cancel", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ZxMessageBox box(QStringLiteral("Sure?"), QStringLiteral("Title"), 15);
        ZxStyleButton* button = Button(box, c.button);
        EXPECT_EQ(RunModal(box, [button] { QTest::mouseClick(button, Qt::LeftButton); }), c.code);
        // Reading a second time gives 0: the first read consumes the code.
        EXPECT_EQ(box.GetClickedBtn(), 0);
        EXPECT_FALSE(box.isVisible());
    }
}

// Whether a button is drawn as the default: the blue image, not the white.
bool DrawnAsDefault(ZxStyleButton* button)
{
    const QImage shot = button->grab().toImage();
    // The sample is taken at x = 6, half-way down, left of the text. A white image has roughly
    // equal channels and fails the margin of 60. The blue image passes it.
    const QColor edge = shot.pixelColor(6, shot.height() / 2);  // left of the text
    return edge.blue() > edge.red() + 60;
}

// Enter (or Return), sent as the keyboard sends it to the widget with the
// focus, presses the button drawn as the default; by itself that is the
// answer that changes nothing.
TEST(ZxMessageBox, EnterPressesTheButtonDrawnAsTheDefault)
{
    // Without SetDefaultButton, the expected default is No for Yes|No, Cancel for Cancel|Yes, and
    // OK when OK stands alone. Choosing OK on a Yes|No box leaves No as the default.
    const int yesNo = ZxMessageBox::MSGBOX_YES | ZxMessageBox::MSGBOX_NO;
    const struct {
        const char* what;
        int mask;
        int chosen;  // SetDefaultButton's argument; 0: none
        Qt::Key key;
        int code;
        const char* drawn;
    } cases[] = {
        {"a question", yesNo, 0, Qt::Key_Return, ZxMessageBox::MSGBOX_NO, "pushButton_no"},
        {"a question whose Yes is the default", yesNo, ZxMessageBox::MSGBOX_YES, Qt::Key_Enter,
         ZxMessageBox::MSGBOX_YES, "pushButton_yes"},
        {"a report", ZxMessageBox::MSGBOX_OK, 0, Qt::Key_Return, ZxMessageBox::MSGBOX_OK, "pushButton_ok"},
        {"Cancel or Yes", ZxMessageBox::MSGBOX_CANCEL | ZxMessageBox::MSGBOX_YES, 0, Qt::Key_Return,
         ZxMessageBox::MSGBOX_CANCEL, "pushButton_cancel"},
        {"a button not shown is never the default", yesNo, ZxMessageBox::MSGBOX_OK, Qt::Key_Return,
         ZxMessageBox::MSGBOX_NO, "pushButton_no"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ZxMessageBox box(QStringLiteral("Are you sure you want to quit the application?"), QString(), c.mask);
        if (c.chosen != 0) {
            box.SetDefaultButton(c.chosen);
        }
        QWidget* focused = nullptr;
        QStringList drawn;
        // The lambda captures by reference and runs during exec, so `drawn` and `focused` are
        // filled before the checks below read them.
        const int code = RunModal(box, [&box, &focused, &drawn, &c] {
            for (const char* name : {"pushButton_cancel", "pushButton_no", "pushButton_ok", "pushButton_yes"}) {
                if (Button(box, name)->isVisible() && DrawnAsDefault(Button(box, name))) {
                    drawn << QLatin1String(name);
                }
            }
            focused = box.focusWidget();
            // When no widget has the focus, the key goes to the box itself, so the key is still
            // delivered.
            QTest::keyClick(focused ? focused : &box, c.key);
        });
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(drawn, QStringList{QLatin1String(c.drawn)}) << "one button is drawn as the default";
        EXPECT_EQ(focused, Button(box, c.drawn)) << "the default has the focus when the box opens";
    }
}

// The focus moved to the other button (Tab) does not change what Enter
// does: the button drawn as the default is pressed.
TEST(ZxMessageBox, EnterKeepsToTheDefaultWhenTheFocusMoves)
{
    ZxMessageBox box(QStringLiteral("Sure?"), QString(), ZxMessageBox::MSGBOX_YES | ZxMessageBox::MSGBOX_NO);
    ZxStyleButton* yes = Button(box, "pushButton_yes");
    // Yes gets the focus the way Tab would give it, and the key goes to Yes. Yet No, the default,
    // is the answer, and Yes stays drawn white.
    const int code = RunModal(box, [yes] {
        yes->setFocus(Qt::TabFocusReason);
        QTest::keyClick(yes, Qt::Key_Return);
    });
    EXPECT_EQ(code, ZxMessageBox::MSGBOX_NO);
    EXPECT_FALSE(DrawnAsDefault(yes));
}

TEST(ZxMessageBox, ClosingWithoutAButtonGivesZero)
{
    const int mask = ZxMessageBox::MSGBOX_YES | ZxMessageBox::MSGBOX_NO;
    {
        ZxMessageBox box(QStringLiteral("Escape"), QString(), mask);
        EXPECT_EQ(RunModal(box, [&box] { QTest::keyClick(&box, Qt::Key_Escape); }), 0);
    }
    {
        ZxMessageBox box(QStringLiteral("Title bar close"), QString(), 0);
        // The search is limited to the child named "widget". Mask 0 shows no answer buttons, so
        // the title bar's close button is the only way out of this box.
        auto* close = box.findChild<QWidget*>(QStringLiteral("widget"))->findChild<ZxStyleButton*>(
            QStringLiteral("pushButton_close"));
        ASSERT_NE(close, nullptr);
        // The point (6, 6) lies inside the close button, so the click lands on it.
        EXPECT_EQ(RunModal(box, [close] { QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(6, 6)); }), 0);
    }
    {
        ZxMessageBox box(QStringLiteral("Operation ended"), QString(), mask);
        // slotCloseView closes the box without a button being chosen, so the code stays 0.
        EXPECT_EQ(RunModal(box, [&box] { box.slotCloseView(); }), 0);
    }
}

TEST(ZxMessageBox, TitleTextAndDetails)
{
    // Mask 3 is Yes|No. With the fifth argument true, the label opens external links. The titled
    // box below, built without that argument, has them off.
    ZxMessageBox box(QStringLiteral("<b>Quit?</b>"), QString(), 3, nullptr, true);
    // 470×210 is the size the box has before any text makes it taller.
    EXPECT_EQ(box.size(), QSize(470, 210));
    auto* title = box.findChild<QWidget*>(QStringLiteral("widget"))->findChild<QLabel*>(QStringLiteral("label_title"));
    // No title given: the product's name, also as the window's title (task
    // bars and window lists show it).
    EXPECT_EQ(title->text(), QStringLiteral("Ostrel"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Ostrel"));
    auto* label = box.findChild<ZxLabel*>(QStringLiteral("label"));
    EXPECT_EQ(label->text(), QStringLiteral("<b>Quit?</b>"));
    EXPECT_TRUE(label->openExternalLinks());
    EXPECT_EQ(label->font().pixelSize(), 14);

    box.show();
    auto* details = box.findChild<QWidget*>(QStringLiteral("widget_details"));
    auto* line = box.findChild<QLabel*>(QStringLiteral("label_vertical"));
    // The details area and the vertical line swap: the line shows until setDetailsText, then the
    // details show and the line hides. The question's text itself is left unchanged.
    EXPECT_FALSE(details->isVisible());
    EXPECT_TRUE(line->isVisible());
    QString more = QStringLiteral("Quitting will interrupt the process.");
    box.setDetailsText(more);
    EXPECT_TRUE(details->isVisible());
    EXPECT_FALSE(line->isVisible());
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("label_details"))->text(), more);
    EXPECT_EQ(label->text(), QStringLiteral("<b>Quit?</b>"));

    ZxMessageBox titled(QStringLiteral("x"), QStringLiteral("Language"), 3);
    EXPECT_EQ(titled.findChild<QWidget*>(QStringLiteral("widget"))->findChild<QLabel*>(QStringLiteral("label_title"))->text(),
              QStringLiteral("Language"));
    EXPECT_EQ(titled.windowTitle(), QStringLiteral("Language"));
    EXPECT_FALSE(titled.findChild<ZxLabel*>(QStringLiteral("label"))->openExternalLinks());
}

// A question and details that take more lines than the box is made for
// (a language whose lines are higher, a long sentence) make the box taller:
// the lowest text keeps clear of the buttons. A box whose texts fit keeps
// its size.
TEST(ZxMessageBox, TextsKeepClearOfTheButtons)
{
    const struct {
        const char* what;
        QString text;
        QString details;
        bool grows;
    } cases[] = {
        {"fits", QStringLiteral("Delete 1 file (4.00KB) permanently? It cannot be restored."),
         QStringLiteral("No copy of these files will be left on this computer."), false},
        {"long", QStringLiteral("Delete 4 files (6.90MB) permanently? They cannot be restored, whatever happens "
                                "next, and no copy of them stays anywhere on this computer."),
         QStringLiteral("No copy of these files will be left on this computer, nor in the Trash, nor in any "
                        "folder of the desktop; this is the last chance to keep them."),
         true},
    };
    for (const auto& c : cases) {
        ZxMessageBox box(c.text, QString(), ZxMessageBox::MSGBOX_YES | ZxMessageBox::MSGBOX_NO);
        QString details = c.details;
        box.setDetailsText(details);
        box.show();
        // Processing events lets the layout settle after show, so the positions measured below are
        // the final ones.
        QCoreApplication::processEvents();
        auto* shown = box.findChild<QLabel*>(QStringLiteral("label_details"));
        // heightForWidth gives the height the wrapped text needs at the label's width. The label's
        // own height may be stretched by its layout, so it would not show where the text really
        // ends.
        const int textBottom = shown->mapTo(&box, QPoint(0, 0)).y() + shown->heightForWidth(shown->width());
        const int buttonsTop = Button(box, "pushButton_no")->mapTo(&box, QPoint(0, 0)).y();
        // The last line of text must end at least 18 px above the top of the buttons.
        EXPECT_GE(buttonsTop - textBottom, 18) << c.what;
        // Only the long texts push the height past 210. The width stays 470 in both cases.
        EXPECT_EQ(box.height() > 210, c.grows) << c.what << ": " << box.height();
        EXPECT_EQ(box.width(), 470) << c.what;
    }
}

TEST(ZxMessageBox, ButtonTextsAndIcon)
{
    ZxMessageBox box(QStringLiteral("x"), QString(), 15);
    // Each button reads as in every other dialog of the program ("OK", not
    // "Ok").
    const std::pair<const char*, const char*> texts[] = {
        {"pushButton_yes", "Yes"}, {"pushButton_no", "No"}, {"pushButton_ok", "OK"}, {"pushButton_cancel", "Cancel"}};
    for (const auto& [name, text] : texts) {
        EXPECT_EQ(Button(box, name)->text(), QLatin1String(text)) << name;
    }
    box.SetBtnText(ZxMessageBox::MSGBOX_NO, QStringLiteral("Keep"));
    // Neither 3 (Yes|No) nor 16 (outside the four bits) names a single button. Passing them must
    // change no button's text.
    box.SetBtnText(static_cast<ZxMessageBox::ZxMessageBox_Style>(3), QStringLiteral("Bad"));
    box.SetBtnText(static_cast<ZxMessageBox::ZxMessageBox_Style>(16), QStringLiteral("Bad"));
    EXPECT_EQ(Button(box, "pushButton_no")->text(), QStringLiteral("Keep"));
    for (const char* name : {"pushButton_yes", "pushButton_ok", "pushButton_cancel"}) {
        EXPECT_NE(Button(box, name)->text(), QStringLiteral("Bad"));
    }
    // The first argument goes to Yes and the last to Cancel.
    box.setButtonText("A", "B", "C", "D");
    EXPECT_EQ(Button(box, "pushButton_yes")->text(), QStringLiteral("A"));
    EXPECT_EQ(Button(box, "pushButton_cancel")->text(), QStringLiteral("D"));
    box.setOkBtnImage();
    // After setOkBtnImage the OK button is 105×21.
    EXPECT_EQ(Button(box, "pushButton_ok")->size(), QSize(105, 21));

    auto* pic = box.findChild<QLabel*>(QStringLiteral("label_pic"));
    const QPixmap icon = pic->pixmap(Qt::ReturnByValue);
    ASSERT_FALSE(icon.isNull());
    // Dividing by devicePixelRatio compares logical sizes, so the check holds on scaled screens
    // too.
    EXPECT_EQ(icon.size() / icon.devicePixelRatio(), QSize(40, 40));
    box.setIcon(QStringLiteral("other.png"));
    // After setIcon the cache key is the same, so the label still holds the pixmap it had before.
    EXPECT_EQ(pic->pixmap(Qt::ReturnByValue).cacheKey(), icon.cacheKey());

    // An error shows the warning mark: orange, not the question mark's blue.
    box.ShowAsWarning();
    const QImage warning = pic->pixmap(Qt::ReturnByValue).toImage();
    const QImage question = icon.toImage();
    ASSERT_FALSE(warning.isNull());
    EXPECT_EQ(warning.size() / warning.devicePixelRatio(), QSize(40, 40));
    // Both icons are sampled at a quarter of their width, half-way down. Orange must have red over
    // blue by more than 60, and blue the reverse.
    const QColor orange = warning.pixelColor(warning.width() / 4, warning.height() / 2);
    const QColor blue = question.pixelColor(question.width() / 4, question.height() / 2);
    EXPECT_GT(orange.red(), orange.blue() + 60);
    EXPECT_GT(blue.blue(), blue.red() + 60);
}

TEST(ZxMessageBox, ContentClickIsReEmitted)
{
    ZxMessageBox box(QStringLiteral("x"), QString(), 1);
    int clicks = 0;
    QObject::connect(&box, &ZxMessageBox::signalContentClicked, [&clicks] { ++clicks; });
    // A click near the label's top-left corner must emit signalContentClicked exactly once.
    uitest::Click(box.findChild<ZxLabel*>(QStringLiteral("label")), QPoint(2, 2));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
