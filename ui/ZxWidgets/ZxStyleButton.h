#pragma once

#include "ZxButtonLook.h"

#include <QPushButton>

#include <array>

// A push button drawn from one image per state (normal, hover, pressed,
// disabled) with its text centred on top in a colour per state. Until images
// are set it paints as a plain push button. Callers connect to the inherited
// clicked(bool), which this class emits itself on a left release inside
// (always with false); the base class never sees the mouse presses.
// Interface thread only.
class ZxStyleButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ZxStyleButton(QWidget* parent = nullptr);

    // Full image paths; the disabled one may be empty. Switches to image
    // drawing in the normal state; the next paint shows them.
    void setImages(const QString& normal, const QString& hover, const QString& pressed,
                   QString disabled);
    // Normal, hover and pressed; the disabled image stays as it was.
    void setIcons(const QString& normal, const QString& hover, const QString& pressed);
    // Colour names ("#4080ff") of the four states' text; each starts as
    // "#ffffff". Names are kept as given: an empty one names no colour, and
    // that state's text is drawn in black.
    void setTextColor(const QString& normal, const QString& hover, const QString& pressed,
                      QString disabled);
    // The image is drawn into this rectangle while its width is not zero.
    void setDrawRect(const QRect& rect);

    // Requests a repaint (through signalUpdate) unless the button is disabled.
    virtual void UpdataView();

signals:
    void signalUpdate();
    void mouseEnter();
    void mouseLeave();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetButtonTextColor(const QColor& color);

    ZxButtonLook m_look;
    std::array<QString, 5> m_textColors;  // by state; index 0 has no role
};
