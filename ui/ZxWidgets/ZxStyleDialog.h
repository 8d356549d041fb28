#pragma once

#include "ZxStyleShadow.h"

#include <QDialog>

// Qt window flags every window of the program adds: frameless, with system
// menu, minimise and maximise hints (0xe800 together).
constexpr Qt::WindowFlags kZxFramelessFlags = Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                                              Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// Adds kZxFramelessFlags to a window and, where the screen composites
// (ZxScreenComposites), the translucent background its shadow is painted
// into. Elsewhere the window stays opaque: ZxStyleShadow then paints a
// one-pixel frame.
void ZxMakeFrameless(QWidget* window);

// For a window whose form keeps a margin for the shadow on every side (its
// top layout's contents margins): where the window is opaque, the margin
// shrinks to the one-pixel frame and the window by as much, so the body
// keeps its size and nothing shows where no shadow is drawn. Call after the
// form is built and ZxMakeFrameless has run.
void ZxFitShadowMargin(QWidget* window);

// A frameless, translucent dialog that paints its own body: a white rounded
// body, or a white body with a soft shadow (the default).
class ZxStyleDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ZxStyleDialog(QWidget* parent = nullptr);

    void SetBackgroundCircularEnable(bool enable);

    // The white rounded body (radius 6) on (0, 0, width - 1, height - 1),
    // antialiased and without a pen; outside it the window stays
    // transparent. An opaque window gets the white body with the one-pixel
    // frame instead (its corners cannot be transparent).
    static void PaintRoundedBody(QWidget* widget);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ZxStyleShadow m_shadow;
    bool m_bBackgroundCircular = false;
};
