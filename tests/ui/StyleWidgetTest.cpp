/*
 * Tests the kit's frameless widgets by sending mouse events straight to them and rendering them
 * offscreen. The drag tests press a ZxStyleWidget, move the pointer and read back the position of
 * the window it moves, to check which moves the screen's area allows. The title tests find child
 * widgets by object name and compare their rendered pixels with skin images. The window tests
 * check the flags, the translucency and the shadow's alpha falloff of three frameless window
 * classes.
 */
#include "UiTestUtil.h"
#include "ZxMessageBox.h"
#include "ZxStyleDialog.h"
#include "ZxStyleWidget.h"
#include "ZxStyleWidgetTitle.h"
#include "ZxToolTips.h"

#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using uitest::SendMouse;

// Presses the drag widget at global (200, 200) with the window at
// (100, 100), then moves the pointer so that the window would go to `target`.
QPoint DragTo(ZxStyleWidget& handle, QWidget& window, QPoint target)
{
    // Each call starts the window at (100, 100), so the cases in the table do not depend on one
    // another.
    window.move(100, 100);
    const QPoint press(200, 200);
    SendMouse(&handle, QEvent::MouseButtonPress, QPoint(5, 5), press);
    // The global point is the press plus the wanted window offset. For a target of (-799, 300) the
    // pointer goes to (-699, 400), a delta of (-899, 200), which puts the window at (-799, 300).
    SendMouse(&handle, QEvent::MouseMove, QPoint(6, 6), press + target - QPoint(100, 100));
    SendMouse(&handle, QEvent::MouseButtonRelease, QPoint(6, 6), press + target - QPoint(100, 100));
    return window.pos();
}

TEST(ZxStyleWidgetDrag, BoundsOnAnAvailableAreaOf800By600)
{
    QWidget window;
    ZxStyleWidget handle(&window);
    // Enabling the drag also turns on mouse tracking, which the next line checks.
    handle.setEnabledMouseDrag(&window, true);
    EXPECT_TRUE(handle.hasMouseTracking());
    // x within [-799, 800 - 200], y within [23, 600 - 100], both ends included;
    // a refused move leaves the window where it was (100, 100).
    const struct {
        QPoint target;
        bool accepted;
    } cases[] = {
        {{-799, 300}, true}, {{-800, 300}, false}, {{600, 300}, true}, {{601, 300}, false},
        {{300, 23}, true},   {{300, 22}, false},   {{300, 500}, true}, {{300, 501}, false},
        {{0, 23}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1,%2").arg(c.target.x()).arg(c.target.y()).toStdString());
        // A refused move leaves the window at the (100, 100) that DragTo set.
        EXPECT_EQ(DragTo(handle, window, c.target), c.accepted ? c.target : QPoint(100, 100));
    }
}

TEST(ZxStyleWidgetDrag, RefusedStepKeepsLastAcceptedPosition)
{
    QWidget window;
    ZxStyleWidget handle(&window);
    handle.setEnabledMouseDrag(&window, true);
    window.move(100, 100);
    SendMouse(&handle, QEvent::MouseButtonPress, QPoint(5, 5), QPoint(200, 200));
    // The pointer delta is (-50, 50), so the window goes from (100, 100) to (50, 150).
    SendMouse(&handle, QEvent::MouseMove, QPoint(5, 5), QPoint(150, 250));  // window to (50, 150)
    // This point would put the window's top at y 0, below the lowest allowed 23, so the move is
    // refused.
    SendMouse(&handle, QEvent::MouseMove, QPoint(5, 5), QPoint(150, 100));  // y 0: refused
    EXPECT_EQ(window.pos(), QPoint(50, 150));
    // The delta is still measured from the original press at (200, 200), not from the last
    // accepted step: (-40, 60) gives (60, 160).
    SendMouse(&handle, QEvent::MouseMove, QPoint(5, 5), QPoint(160, 260));  // back within reach
    EXPECT_EQ(window.pos(), QPoint(60, 160));
    SendMouse(&handle, QEvent::MouseButtonRelease, QPoint(5, 5), QPoint(160, 260));
    // After the release, pointer moves no longer carry the window.
    SendMouse(&handle, QEvent::MouseMove, QPoint(5, 5), QPoint(300, 300));  // released: no drag
    EXPECT_EQ(window.pos(), QPoint(60, 160));
}

// Records the presses that reach it through its child.
class PressRecorder : public QWidget
{
public:
    // The test reads this count directly to see whether a press got past the handle.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* /*event*/) override { ++presses; }
};

TEST(ZxStyleWidgetDrag, DisabledDragSwallowsThePress)
{
    PressRecorder parent;
    auto* handle = new ZxStyleWidget(&parent);
    // The spy counts emissions of the click signal, so each expectation below compares a running
    // total.
    QSignalSpy clicked(handle, &ZxStyleWidget::signalWidgetClicked);

    // Enabled (the default, even without a widget to move): the signal
    // fires, the base class passes the press on to the parent, nothing moves.
    uitest::Press(handle, QPoint(3, 3));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(parent.presses, 1);
    handle->slotClosePWidget();  // nothing to close

    // With the drag disabled, mouse tracking goes off and a press neither emits the signal nor
    // reaches the parent.
    handle->setEnabledMouseDrag(&parent, false);
    EXPECT_FALSE(handle->hasMouseTracking());
    uitest::Press(handle, QPoint(3, 3));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(parent.presses, 1);

    // Only a left press counts as a click.
    handle->setEnabledMouseDrag(&parent, true);
    // A right press still reaches the parent, whose count goes to 2, but it is not counted as a
    // click.
    uitest::Press(handle, QPoint(3, 3), Qt::RightButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(parent.presses, 2);
}

TEST(ZxStyleWidgetTitle, CloseButtonClosesTheMovedWindow)
{
    QWidget window;
    auto* title = new ZxStyleWidgetTitle(&window);
    window.show();
    ASSERT_TRUE(window.isVisible());
    auto* label = title->findChild<QLabel*>(QStringLiteral("label_title"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Korvane Ostrel"));
    title->setText(QStringLiteral("Language"));
    EXPECT_EQ(label->text(), QStringLiteral("Language"));

    auto* close = title->findChild<QWidget*>(QStringLiteral("pushButton_close"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->size(), QSize(12, 12));
    // No window to move has been given yet, so this click leaves the window open.
    uitest::Click(close, QPoint(6, 6));
    EXPECT_TRUE(window.isVisible());  // no window to move: nothing closes
    title->setEnabledMouseDrag(&window, true);
    uitest::Click(close, QPoint(6, 6));
    EXPECT_FALSE(window.isVisible());
    title->HideCloseButton();
    EXPECT_TRUE(close->isHidden());
}

TEST(ZxStyleWidgetTitle, PlainScreenShowsMinimiseAsDisabled)
{
    ZxStyleWidgetTitle title;
    title.resize(300, 26);
    auto* minimise = title.findChild<QWidget*>(QStringLiteral("pushButton_min"));
    auto* close = title.findChild<QWidget*>(QStringLiteral("pushButton_close"));
    ASSERT_NE(minimise, nullptr);
    const QString root = QStringLiteral(":/Ostrel/skin/");
    // ImageColorAt maps the point from the 12 x 12 button onto the image's own size. Near allows a
    // difference of 8 per channel for scaling.
    const QImage min = uitest::Shot(minimise);
    EXPECT_TRUE(uitest::Near(min.pixelColor(6, 6),
                             uitest::ImageColorAt(root + "Common/all_disable.png", {12, 12}, {6, 6})));
    const QImage exit = uitest::Shot(close);
    EXPECT_TRUE(uitest::Near(exit.pixelColor(6, 6),
                             uitest::ImageColorAt(root + "Common/exit_normal.png", {12, 12}, {6, 6})));
}

TEST(FramelessWindows, FlagsAndTranslucency)
{
    ZxStyleDialog dialog;
    ZxMessageBox box(QStringLiteral("text"), QString(), ZxMessageBox::MSGBOX_OK);
    ZxToolTips tips;
    for (QWidget* window : {static_cast<QWidget*>(&dialog), static_cast<QWidget*>(&box), static_cast<QWidget*>(&tips)}) {
        SCOPED_TRACE(window->metaObject()->className());
        // Every bit of the mask must be set, not just some of them.
        EXPECT_EQ(static_cast<int>(window->windowFlags() & 0xe800), 0xe800);
        EXPECT_TRUE(window->testAttribute(Qt::WA_TranslucentBackground));
        EXPECT_TRUE(window->isWindow());
    }
}

TEST(FramelessWindows, ShadowBodyAndRoundedBody)
{
    ZxStyleDialog dialog;
    dialog.resize(100, 80);
    QImage shot = uitest::Shot(&dialog);
    EXPECT_EQ(shot.pixelColor(50, 40), QColor(Qt::white));  // the body
    EXPECT_EQ(qAlpha(shot.pixel(0, 0)), 0);                 // corner stays clear
    // The shadow's alpha must grow toward the body, stay above zero at the outer edge and stay
    // below 60 inside.
    const int inner = qAlpha(shot.pixel(4, 40));             // innermost outline
    const int outer = qAlpha(shot.pixel(0, 40));             // outermost outline
    EXPECT_GT(inner, outer);
    EXPECT_GT(outer, 0);
    EXPECT_LT(inner, 60);

    dialog.SetBackgroundCircularEnable(true);
    shot = uitest::Shot(&dialog);
    // A rounded body has no shadow margin, so x 2 already lies on the white body.
    EXPECT_EQ(shot.pixelColor(2, 40), QColor(Qt::white));    // no shadow margin
    EXPECT_EQ(qAlpha(shot.pixel(0, 0)), 0);                  // rounded corner
}

}  // namespace
