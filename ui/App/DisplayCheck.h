#pragma once

#include <string>

// Whether Qt will find a display to show the program's window on, asked
// before the application object is made (Qt aborts the program when its
// platform cannot start).
//
// `platform` and `display` are Qt's -platform and -display arguments (empty
// when not given). The platforms are those Qt tries: -platform, else
// QT_QPA_PLATFORM (a list separated by ';' is tried in order), else xcb.
// An X display (xcb) is reached by connecting to it (-display, else
// DISPLAY); a Wayland one by connecting to its socket (WAYLAND_DISPLAY,
// default wayland-0, in XDG_RUNTIME_DIR). Any other platform (offscreen,
// vnc, eglfs, ...) needs no display and is taken as it is.
//
// Empty when one of them can be reached; else why none can, in a sentence
// for the terminal.
std::string WhyNoDisplay(const std::string& platform, const std::string& display);
