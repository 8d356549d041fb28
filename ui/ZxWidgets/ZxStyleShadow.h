#pragma once

class QWidget;

// Paints a frameless window's body: white, inset by 5 pixels, with a soft
// shadow of five rounded outlines in the margin. Called from the owner's
// paint handler before anything else is drawn.
class ZxStyleShadow
{
public:
    // widget must not be null.
    void Paint(QWidget* widget);
};
