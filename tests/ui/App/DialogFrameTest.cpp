// The dialogs on a screen without a compositing manager (this program's
// private Xvfb has none): no translucent margin the X server would show
// black, a one-pixel frame instead, the body at its size, and each X window
// named by its visible title. With a stand-in compositing manager on the
// same server (it only owns the selection _NET_WM_CM_S0) the dialogs are
// translucent again and paint their shadow.
#include "ProgramFixture.h"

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

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

using programtest::WaitFor;

// A connection of our own to the test's X server.
class XConnection
{
public:
    XConnection() : m_connection(xcb_connect(nullptr, &m_screen)) {}
    ~XConnection()
    {
        if (m_connection != nullptr) {
            xcb_disconnect(m_connection);
        }
    }
    bool Ok() const { return m_connection != nullptr && xcb_connection_has_error(m_connection) == 0; }
    xcb_connection_t* Get() const { return m_connection; }
    int Screen() const { return m_screen; }

    xcb_atom_t Atom(const char* name) const
    {
        const auto cookie = xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(strlen(name)), name);
        std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void*)> reply(
            xcb_intern_atom_reply(m_connection, cookie, nullptr), std::free);
        return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }

    // A UTF-8 text property of a window (_NET_WM_NAME, WM_NAME).
    QString TextProperty(xcb_window_t window, const char* property) const
    {
        const auto cookie = xcb_get_property(m_connection, 0, window, Atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
        std::unique_ptr<xcb_get_property_reply_t, void (*)(void*)> reply(
            xcb_get_property_reply(m_connection, cookie, nullptr), std::free);
        if (!reply) {
            return QString();
        }
        return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                 xcb_get_property_value_length(reply.get()));
    }

    // Owns _NET_WM_CM_S<screen>, as a compositing manager does.
    bool ClaimCompositingSelection()
    {
        const xcb_setup_t* setup = xcb_get_setup(m_connection);
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
        for (int i = 0; i < m_screen; ++i) {
            xcb_screen_next(&screens);
        }
        const xcb_window_t owner = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, owner, screens.data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        const QByteArray name = QByteArray("_NET_WM_CM_S") + QByteArray::number(m_screen);
        const xcb_atom_t selection = Atom(name.constData());
        xcb_set_selection_owner(m_connection, owner, selection, XCB_CURRENT_TIME);
        const auto cookie = xcb_get_selection_owner(m_connection, selection);
        std::unique_ptr<xcb_get_selection_owner_reply_t, void (*)(void*)> reply(
            xcb_get_selection_owner_reply(m_connection, cookie, nullptr), std::free);
        return reply && reply->owner == owner;
    }

private:
    int m_screen = 0;
    xcb_connection_t* m_connection;
};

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
