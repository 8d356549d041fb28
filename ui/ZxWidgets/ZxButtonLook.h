#pragma once

#include <QRect>
#include <QString>

#include <array>

class QPainter;

// States of the kit's image buttons (ZxStyleButton, ZxStyleButtonWidget).
enum ZxButtonState {
    BUTTON_STATE_NONE = 0,      // no images: paints as the base class
    BUTTON_STATE_NORMAL = 1,    // images set, mouse outside
    BUTTON_STATE_HOVER = 2,     // mouse inside, also right after a left release
    BUTTON_STATE_PRESSED = 3,   // left button held on the enabled button
    BUTTON_STATE_DISABLED = 4,  // never stored: chosen while painting
};

// The state machine and per-state images shared by the two image buttons.
// Each transition returns whether the look changed, so the owner repaints.
class ZxButtonLook
{
public:
    void SetImages(const QString& normal, const QString& hover, const QString& pressed,
                   const QString& disabled);
    // Normal, hover and pressed only; the disabled image stays.
    void SetIcons(const QString& normal, const QString& hover, const QString& pressed);
    void SetDrawRect(const QRect& rect) { m_drawRect = rect; }

    bool Enter();
    bool Leave();
    bool Press(bool enabled);
    bool Release();

    int State() const { return m_state; }
    // The state to paint: disabled when the widget is disabled and has a
    // disabled image, else the stored state.
    int PaintState(bool enabled) const;
    // Draws the image of state stretched into the draw rect when its width is
    // not zero, else into bounds; with atNaturalSize (and no draw rect) at its
    // own size with its top-left corner at (1, 1). A missing image draws nothing.
    void DrawImage(QPainter& painter, int state, const QRect& bounds, bool atNaturalSize) const;

private:
    int m_state = BUTTON_STATE_NONE;
    std::array<QString, 5> m_images;  // by state; index 0 has no role
    QRect m_drawRect;
};
