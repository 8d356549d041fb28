/*
 * Implements the state machine of the image buttons. Setting icons moves the state from none to
 * normal. After that, Enter, Leave, Press and Release switch between normal, hover and pressed,
 * and each returns false while no images are set. Disabled is chosen only while painting, and
 * DrawImage paints the image path stored for a state.
 */
#include "ZxButtonLook.h"

#include <QPainter>
#include <QPixmap>

void ZxButtonLook::SetImages(const QString& normal, const QString& hover, const QString& pressed,
                             const QString& disabled)
{
    SetIcons(normal, hover, pressed);
    m_images[BUTTON_STATE_DISABLED] = disabled;
}

void ZxButtonLook::SetIcons(const QString& normal, const QString& hover, const QString& pressed)
{
    m_images[BUTTON_STATE_NORMAL] = normal;
    m_images[BUTTON_STATE_HOVER] = hover;
    m_images[BUTTON_STATE_PRESSED] = pressed;
    // SetIcons (or SetImages through it) is the only way out of BUTTON_STATE_NONE; until then
    // every transition returns false.
    m_state = BUTTON_STATE_NORMAL;
}

bool ZxButtonLook::Enter()
{
    if (m_state == BUTTON_STATE_NONE) {
        return false;
    }
    m_state = BUTTON_STATE_HOVER;
    return true;
}

bool ZxButtonLook::Leave()
{
    if (m_state == BUTTON_STATE_NONE) {
        return false;
    }
    m_state = BUTTON_STATE_NORMAL;
    return true;
}

bool ZxButtonLook::Press(bool enabled)
{
    if (m_state == BUTTON_STATE_NONE || !enabled) {
        return false;
    }
    m_state = BUTTON_STATE_PRESSED;
    return true;
}

bool ZxButtonLook::Release()
{
    // Same transition as entering: the pointer is over the button again.
    return Enter();
}

int ZxButtonLook::PaintState(bool enabled) const
{
    if (!enabled && !m_images[BUTTON_STATE_DISABLED].isEmpty()) {
        return BUTTON_STATE_DISABLED;
    }
    return m_state;
}

void ZxButtonLook::DrawImage(QPainter& painter, int state, const QRect& bounds, bool atNaturalSize) const
{
    // Index 0 and out-of-range states draw nothing, which also keeps the array index in bounds.
    if (state < BUTTON_STATE_NORMAL || state > BUTTON_STATE_DISABLED) {
        return;
    }
    // The pixmap is built from the path on each call; an empty or unreadable path gives a null
    // pixmap.
    const QPixmap pixmap(m_images[static_cast<size_t>(state)]);
    if (pixmap.isNull()) {
        return;
    }
    // A draw rect with a nonzero width takes precedence over both bounds and atNaturalSize.
    if (m_drawRect.width() != 0) {
        painter.drawPixmap(m_drawRect, pixmap);
    } else if (atNaturalSize) {
        painter.drawPixmap(QPoint(1, 1), pixmap);
    } else {
        painter.drawPixmap(bounds, pixmap);
    }
}
