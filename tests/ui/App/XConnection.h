// A connection of a test's own to an X server (the test's, or one it
// started), to ask what the server shows: windows, their names, places and
// sizes. Test thread only.
#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

// Wraps one XCB connection that is opened in the constructor and closed in the destructor, so the
// class is not copyable. Each query sends its request and then blocks on the reply, which a
// unique_ptr frees with std::free. Atom turns a name into an atom and is used by both property
// readers. ScreenData finds the chosen screen, and ShownTopLevels, OnScreen and
// ClaimCompositingSelection use it to reach the root window. Callers should check Ok() before any
// query.
class XConnection
{
public:
    // DISPLAY's server, or the one named (":5").
    explicit XConnection(const char* display = nullptr) : m_connection(xcb_connect(display, &m_screen)) {}
    ~XConnection()
    {
        if (m_connection != nullptr) {
            xcb_disconnect(m_connection);
        }
    }
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    // xcb_connect returns a connection object even when connecting fails, so a non-null pointer
    // alone does not mean the connection works.
    bool Ok() const { return m_connection != nullptr && xcb_connection_has_error(m_connection) == 0; }
    xcb_connection_t* Get() const { return m_connection; }
    int Screen() const { return m_screen; }

    xcb_atom_t Atom(const char* name) const
    {
        // Passing only_if_exists = 0 makes the server create the atom if it is missing. A failed
        // request gives a null reply, and the method then returns XCB_ATOM_NONE.
        const auto cookie = xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(strlen(name)), name);
        std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void*)> reply(
            xcb_intern_atom_reply(m_connection, cookie, nullptr), std::free);
        return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }

    // A UTF-8 text property of a window (_NET_WM_NAME, WM_NAME).
    QString TextProperty(xcb_window_t window, const char* property) const
    {
        // long_length is counted in 32-bit units, so at most 4096 bytes are read and longer values
        // are cut off. A missing property still produces a reply with an empty value, which gives
        // an empty QString.
        const auto cookie = xcb_get_property(m_connection, 0, window, Atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
        std::unique_ptr<xcb_get_property_reply_t, void (*)(void*)> reply(
            xcb_get_property_reply(m_connection, cookie, nullptr), std::free);
        if (!reply) {
            return QString();
        }
        return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                 xcb_get_property_value_length(reply.get()));
    }

    // The first value of a CARDINAL property (_NET_WM_PID); -1 without one.
    long CardinalProperty(xcb_window_t window, const char* property) const
    {
        const auto cookie = xcb_get_property(m_connection, 0, window, Atom(property), XCB_ATOM_CARDINAL, 0, 1);
        std::unique_ptr<xcb_get_property_reply_t, void (*)(void*)> reply(
            xcb_get_property_reply(m_connection, cookie, nullptr), std::free);
        // A missing property comes back with format 0 and no value, and any other type is refused
        // because CARDINAL is requested. The value length is in bytes, so fewer than 4 bytes means
        // there is no whole 32-bit item.
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
            return -1;
        }
        return static_cast<long>(*static_cast<const uint32_t*>(xcb_get_property_value(reply.get())));
    }

    xcb_screen_t* ScreenData() const
    {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        // Steps through the roots once per index, so screen 2 takes two xcb_screen_next calls.
        for (int i = 0; i < m_screen; ++i) {
            xcb_screen_next(&screens);
        }
        return screens.data;
    }

    // The screen in the server's pixels.
    QRect ScreenRect() const
    {
        const xcb_screen_t* screen = ScreenData();
        return QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    }

    // The mapped windows directly below the root window, bottom first.
    std::vector<xcb_window_t> ShownTopLevels() const
    {
        std::vector<xcb_window_t> shown;
        const auto cookie = xcb_query_tree(m_connection, ScreenData()->root);
        std::unique_ptr<xcb_query_tree_reply_t, void (*)(void*)> tree(
            xcb_query_tree_reply(m_connection, cookie, nullptr), std::free);
        if (!tree) {
            return shown;
        }
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        // The server lists the children in stacking order, bottom first, and this loop keeps that
        // order. It costs one extra round trip per child.
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const auto attributesCookie = xcb_get_window_attributes(m_connection, children[i]);
            std::unique_ptr<xcb_get_window_attributes_reply_t, void (*)(void*)> attributes(
                xcb_get_window_attributes_reply(m_connection, attributesCookie, nullptr), std::free);
            // VIEWABLE requires the window and all of its ancestors to be mapped. Both unmapped
            // and unviewable windows are left out.
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) {
                shown.push_back(children[i]);
            }
        }
        return shown;
    }

    // Where a window lies on the screen, in the server's pixels (its
    // border left out); an empty rectangle when it cannot be asked.
    QRect OnScreen(xcb_window_t window) const
    {
        const auto geometryCookie = xcb_get_geometry(m_connection, window);
        std::unique_ptr<xcb_get_geometry_reply_t, void (*)(void*)> geometry(
            xcb_get_geometry_reply(m_connection, geometryCookie, nullptr), std::free);
        // Translating the window's (0,0) gives the top-left corner of its inside in root
        // coordinates. A window at x=10 with a 2-pixel border therefore yields x=12. The
        // geometry's width and height also leave the border out.
        const auto placeCookie = xcb_translate_coordinates(m_connection, window, ScreenData()->root, 0, 0);
        std::unique_ptr<xcb_translate_coordinates_reply_t, void (*)(void*)> place(
            xcb_translate_coordinates_reply(m_connection, placeCookie, nullptr), std::free);
        if (!geometry || !place) {
            return QRect();
        }
        return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
    }

    // Owns _NET_WM_CM_S<screen>, as a compositing manager does.
    bool ClaimCompositingSelection()
    {
        // The owner is an invisible 1×1 input-only window. It is never destroyed here, so it lives
        // as long as the connection.
        const xcb_window_t owner = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, owner, ScreenData()->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        const QByteArray name = QByteArray("_NET_WM_CM_S") + QByteArray::number(m_screen);
        const xcb_atom_t selection = Atom(name.constData());
        xcb_set_selection_owner(m_connection, owner, selection, XCB_CURRENT_TIME);
        const auto cookie = xcb_get_selection_owner(m_connection, selection);
        std::unique_ptr<xcb_get_selection_owner_reply_t, void (*)(void*)> reply(
            xcb_get_selection_owner_reply(m_connection, cookie, nullptr), std::free);
        // Setting a selection owner sends no reply, so the owner is read back to confirm the claim
        // succeeded.
        return reply && reply->owner == owner;
    }

private:
    // m_screen must be declared before m_connection. Otherwise this default of 0 would run after
    // xcb_connect and overwrite the screen number it stored.
    int m_screen = 0;
    xcb_connection_t* m_connection;
};
