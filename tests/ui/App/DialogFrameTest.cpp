// The dialogs on a screen without a compositing manager (this program's
// private Xvfb has none): no translucent margin the X server would show
// black, a one-pixel frame instead, the body at its size, and each X window
// named by its visible title. With a stand-in compositing manager on the
// same server (it only owns the selection _NET_WM_CM_S0) the dialogs are
// translucent again and paint their shadow.
#include "ProgramFixture.h"
#include "XConnection.h"

#include "AutoUpdate.h"
#include "LanguageSelectView.h"
#include "ZxAbout.h"
#include "ZxCompositing.h"
#include "ZxMessageBox.h"
#include "ZxStyleWidgetTitle.h"
#include "libAutoUpdate.h"

#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QPixmap>
#include <QScreen>
#include <QTest>


#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

using programtest::WaitFor;

struct DialogCase {
    const char* what;
    std::function<QDialog*()> make;
    QString title;        // what its title bar shows, and its X window's name
    QSize composited;     // its size where the screen composites
    int shadowMargin;     // the margin the form keeps for the shadow
};

std::vector<DialogCase> Dialogs()
{
    return {
        {"message_box",
         [] { return new ZxMessageBox(QStringLiteral("Are you sure?"), QString(), ZxMessageBox::MSGBOX_YES); },
         QStringLiteral("Ostrel"), QSize(470, 210), 5},
        {"language", [] { return new LanguageSelectView(); }, QStringLiteral("Language"), QSize(420, 250), 5},
        {"about", [] { return new ZxAbout(); }, QStringLiteral("Korvane Ostrel"), QSize(566, 386), 3},
        {"update", [] { return new AutoUpdate(); }, QStringLiteral("Ostrel"), QSize(560, 410), 5},
    };
}

// The dialog as the X server shows it (the root window's pixels where it is).
QImage OnScreen(QWidget* dialog)
{
    QCoreApplication::processEvents();
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, dialog->x(), dialog->y(), dialog->width(), dialog->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

bool IsBlack(QRgb pixel)
{
    return qRed(pixel) < 40 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
}

class DialogFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_TRUE(x.Ok());
        // The update dialog asks at once: a refused loopback port answers.
        qputenv(kEnvUpdateUrl, "http://127.0.0.1:1/verinfo/");
    }
    void TearDown() override { qunsetenv(kEnvUpdateUrl); }

    testenv::FixtureEnv env;
    XConnection x;
};

TEST_F(DialogFrame, WithoutACompositorEveryDialogKeepsAOnePixelFrame)
{
    ASSERT_FALSE(ZxScreenComposites()) << "Xvfb alone runs no compositing manager";
    for (const DialogCase& c : Dialogs()) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<QDialog> dialog(c.make());
        EXPECT_FALSE(dialog->testAttribute(Qt::WA_TranslucentBackground));
        // The body keeps its size: the window loses the shadow's margin but
        // the frame's pixel.
        const int less = 2 * (c.shadowMargin - 1);
        EXPECT_EQ(dialog->size(), c.composited - QSize(less, less));
        EXPECT_EQ(dialog->layout()->contentsMargins(), QMargins(1, 1, 1, 1));
        auto* title = dialog->findChild<ZxStyleWidgetTitle*>();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), c.title);

        dialog->move(200, 150);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        // Laid out: the title bar starts inside the frame's pixel.
        EXPECT_EQ(title->mapTo(dialog.get(), QPoint(0, 0)), QPoint(1, 1));
        // The X window is named by the visible title, not by its form.
        EXPECT_EQ(x.TextProperty(static_cast<xcb_window_t>(dialog->winId()), "_NET_WM_NAME"), c.title);
        EXPECT_EQ(dialog->windowTitle(), c.title);

        // What the server shows: a grey one-pixel frame, and inside it the
        // dialog's own colours, nowhere black.
        QImage shot;
        ASSERT_TRUE(WaitFor([&] {
            shot = OnScreen(dialog.get());
            return !IsBlack(shot.pixel(shot.width() / 2, 0));
        }));
        const QRgb corner = shot.pixel(0, 0);
        EXPECT_NEAR(qRed(corner), 200, 12);
        EXPECT_EQ(qRed(corner), qBlue(corner));
        int black = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const bool band = x < 6 || y < 6 || x >= shot.width() - 6 || y >= shot.height() - 6;
                black += band && IsBlack(shot.pixel(x, y)) ? 1 : 0;
            }
        }
        EXPECT_EQ(black, 0) << "black pixels in the border band";
        dialog->close();
    }
}

TEST_F(DialogFrame, WithACompositorTheDialogsPaintTheirShadow)
{
    XConnection compositor;
    ASSERT_TRUE(compositor.ClaimCompositingSelection());
    EXPECT_TRUE(ZxScreenComposites());
    for (const DialogCase& c : Dialogs()) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<QDialog> dialog(c.make());
        EXPECT_TRUE(dialog->testAttribute(Qt::WA_TranslucentBackground));
        EXPECT_EQ(dialog->size(), c.composited);
        const int m = c.shadowMargin;
        EXPECT_EQ(dialog->layout()->contentsMargins(), QMargins(m, m, m, m));
        // The shadow: the outermost pixels are translucent, not the frame.
        const QImage painted = dialog->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_LT(qAlpha(painted.pixel(painted.width() / 2, 0)), 128);
        EXPECT_EQ(dialog->windowTitle(), c.title);
    }
}

// The compositing manager leaving is noticed by the next dialog.
TEST_F(DialogFrame, TheAnswerFollowsTheCompositingManager)
{
    {
        XConnection compositor;
        ASSERT_TRUE(compositor.ClaimCompositingSelection());
        EXPECT_TRUE(ZxScreenComposites());
    }
    // Its connection closed, the selection has no owner any more.
    ASSERT_TRUE(WaitFor([] { return !ZxScreenComposites(); }));
    ZxMessageBox box(QStringLiteral("text"), QString(), ZxMessageBox::MSGBOX_OK);
    EXPECT_FALSE(box.testAttribute(Qt::WA_TranslucentBackground));
}

}  // namespace
