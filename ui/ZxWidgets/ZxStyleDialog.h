#pragma once

#include "ZxStyleShadow.h"

#include <QDialog>

// Qt window flags every window of the program adds: frameless, with system
// menu, minimise and maximise hints (0xe800 together).
constexpr Qt::WindowFlags kZxFramelessFlags = Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                                              Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// Adds kZxFramelessFlags and the translucent background to a window.
void ZxMakeFrameless(QWidget* window);

// A frameless, translucent dialog that paints its own body: a white rounded
// body, or a white body with a soft shadow (the default).
class ZxStyleDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ZxStyleDialog(QWidget* parent = nullptr);

    void SetBackgroundCircularEnable(bool enable);

    // The white rounded body (radius 6) on (0, 0, width - 1, height - 1),
    // antialiased and without a pen; outside it the window stays transparent.
    static void PaintRoundedBody(QWidget* widget);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ZxStyleShadow m_shadow;
    bool m_bBackgroundCircular = false;
};
