#pragma once

class QWidget;

// Paints a frameless window's body: white, inset by 5 pixels, with a soft
// shadow of five rounded outlines in the margin, where the window is
// translucent (the screen composites, ZxMakeFrameless); on an opaque window
// the white body fills the window inside a one-pixel grey frame. Called
// from the owner's paint handler before anything else is drawn.
class ZxStyleShadow
{
public:
    // The frame an opaque window keeps instead of the shadow, pixels.
    static constexpr int kFrameWidth = 1;

    // widget must not be null.
    void Paint(QWidget* widget);
    // The opaque form alone: white, framed.
    static void PaintFrame(QWidget* widget);
};
