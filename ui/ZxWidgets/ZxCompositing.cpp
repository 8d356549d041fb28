#include "ZxCompositing.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QPalette>
#include <QToolTip>
#include <QString>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// Asks the X server of DISPLAY (the one Qt's xcb platform talks to) whether
// the compositing manager's selection of the default screen has an owner.
bool X11ScreenComposites()
{
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> owned(connection, xcb_disconnect);
    if (connection == nullptr || xcb_connection_has_error(connection) != 0) {
        return false;
    }
    const QByteArray name = QByteArray("_NET_WM_CM_S") + QByteArray::number(screen);
    const xcb_intern_atom_cookie_t atomCookie =
        xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.constData());
    std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void*)> atom(
        xcb_intern_atom_reply(connection, atomCookie, nullptr), std::free);
    // Only-if-exists: no atom means no compositing manager ever announced
    // itself on this server.
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        return false;
    }
    const xcb_get_selection_owner_cookie_t ownerCookie = xcb_get_selection_owner(connection, atom->atom);
    std::unique_ptr<xcb_get_selection_owner_reply_t, void (*)(void*)> owner(
        xcb_get_selection_owner_reply(connection, ownerCookie, nullptr), std::free);
    return owner && owner->owner != XCB_WINDOW_NONE;
}

}  // namespace

bool ZxScreenComposites()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        return X11ScreenComposites();
    }
    return platform.startsWith(QLatin1String("wayland")) || platform == QLatin1String("offscreen") ||
           platform == QLatin1String("cocoa") || platform == QLatin1String("windows");
}

void ZxUseOpaqueToolTipsWithoutCompositor()
{
    if (ZxScreenComposites()) {
        return;
    }
    // Every role a tool tip paints with is opaque; the views that set the
    // tool tips' palette before showing one start from this palette.
    QPalette palette = QToolTip::palette();
    for (const QPalette::ColorRole role : {QPalette::ToolTipBase, QPalette::Window, QPalette::Base}) {
        palette.setColor(QPalette::All, role, QColor(0xff, 0xff, 0xff));
    }
    for (const QPalette::ColorRole role : {QPalette::ToolTipText, QPalette::WindowText, QPalette::Text}) {
        palette.setColor(QPalette::All, role, QColor(0x33, 0x33, 0x33));
    }
    QToolTip::setPalette(palette);
}
