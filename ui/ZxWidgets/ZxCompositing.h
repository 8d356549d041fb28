#pragma once

// Whether the screen blends translucent windows with what lies under them.
// Only then can a frameless window paint its own soft shadow in a
// transparent margin; without a compositing manager (a plain X11 window
// manager, or none, as under Xvfb) the X server shows the transparent
// pixels black, and a dialog keeps a one-pixel frame instead.
//
// On X11 the answer is the compositing manager's ownership of the selection
// _NET_WM_CM_S<screen> (the X window managers' agreed signal that a
// compositing manager runs), asked of the X server at each call, so a
// compositor started or stopped while the program runs is noticed by the
// next dialog. A window's format having an alpha channel says nothing: the
// X server grants a 32-bit visual whether or not anything composites it.
// Wayland always composites; so does the offscreen platform, whose windows
// are only ever grabbed into images. Other platforms count as not
// compositing. Interface thread.
bool ZxScreenComposites();

// Where the screen does not composite, Qt's own tool tips (QToolTip: the
// tree rows' names and failure reasons, a process that did not quit) are
// drawn opaque as the dialogs are: a white body and #333333 text, in the
// tool tips' palette, which the views that show one start from. Nothing
// changes where the screen composites. Called once at start-up, after the
// QApplication is made; interface thread.
void ZxUseOpaqueToolTipsWithoutCompositor();
