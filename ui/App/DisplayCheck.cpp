/*
 * Predicts whether Qt's platform plug-in can start by trying the displays itself, before any
 * application object exists. WhyNoDisplay picks the platform list, asks WhyNoX11 or WhyNoWayland
 * for each entry and stops at the first one that answers, gathering only the failure texts. Each
 * probe's connection or socket is closed before it returns.
 */
#include "DisplayCheck.h"

#include <QString>

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

std::string Environment(const char* name)
{
    return qEnvironmentVariable(name).toStdString();
}

// Empty when the X server answers.
std::string WhyNoX11(const std::string& displayArgument)
{
    // An explicit -display wins over DISPLAY.
    const std::string display = displayArgument.empty() ? Environment("DISPLAY") : displayArgument;
    if (display.empty()) {
        std::string reason = "there is no display (DISPLAY is not set); start it in a desktop session";
        if (!Environment("WAYLAND_DISPLAY").empty()) {
            reason += " with X11 (XWayland), or with QT_QPA_PLATFORM=wayland where Qt's Wayland plug-in is installed";
        }
        return reason;
    }
    // The deleter runs xcb_disconnect on every return; a null connection and one flagged with an
    // error both count as unreachable.
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(
        xcb_connect(display.c_str(), nullptr), xcb_disconnect);
    if (connection == nullptr || xcb_connection_has_error(connection.get()) != 0) {
        return "the X display \"" + display + "\" cannot be opened";
    }
    return {};
}

// Empty when the compositor's socket takes a connection.
std::string WhyNoWayland()
{
    std::string name = Environment("WAYLAND_DISPLAY");
    if (name.empty()) {
        name = "wayland-0";
    }
    std::string path = name;
    // A name starting with '/' is already a path; otherwise it lies in XDG_RUNTIME_DIR, so
    // "wayland-0" in "/run/user/1000" gives "/run/user/1000/wayland-0".
    if (name[0] != '/') {
        const std::string runtime = Environment("XDG_RUNTIME_DIR");
        if (runtime.empty()) {
            return "the Wayland display \"" + name + "\" cannot be found (XDG_RUNTIME_DIR is not set)";
        }
        path = runtime + "/" + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating NUL copied below, so a path as long as the array is
    // refused.
    if (path.size() >= sizeof(address.sun_path)) {
        return "the Wayland display \"" + path + "\" has too long a name";
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return std::string("no socket: ") + std::strerror(errno);
    }
    const bool reached = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    // errno is saved before close, which may change it.
    const int error = errno;
    ::close(fd);
    if (!reached) {
        return "the Wayland display \"" + path + "\" cannot be reached (" + std::strerror(error) + ")";
    }
    return {};
}

}  // namespace

std::string WhyNoDisplay(const std::string& platform, const std::string& display)
{
    std::string platforms = platform.empty() ? Environment("QT_QPA_PLATFORM") : platform;
    if (platforms.empty()) {
        platforms = "xcb";  // Debian's Qt starts on X11 unless told otherwise
    }
    std::string reasons;
    for (const QString& entry : QString::fromStdString(platforms).split(QLatin1Char(';'))) {
        // "xcb:option=value": the platform's own options follow a colon.
        const std::string name = entry.section(QLatin1Char(':'), 0, 0).toStdString();
        std::string reason;
        if (name == "xcb") {
            reason = WhyNoX11(display);
        } else if (name.rfind("wayland", 0) == 0) {
            reason = WhyNoWayland();
        }
        // A platform that is not probed, such as offscreen, also ends here with an empty reason.
        if (reason.empty()) {
            return {};
        }
        // For QT_QPA_PLATFORM="wayland;xcb" with neither reachable, the result is the Wayland
        // reason, "; ", then the X reason.
        reasons += (reasons.empty() ? "" : "; ") + reason;
    }
    return reasons;
}
