/*
 * Draws one of three images picked by the check state and the hover flag, and toggles the state on
 * a completed left click. The maps hold one entry per state, keyed by the Qt::CheckState value. A
 * click only counts when the left press and the left release both land on this widget. slotClicked
 * then stores the new state, emits stateChanged, repaints and emits both clicked signals in that
 * order. Hover follows enter and leave events unless SetMousePassHandle turned that off;
 * SetMousePass can still set the hover flag directly.
 */
#include "ZxStyleCheckBoxSubImageWidget.h"

#include <QMouseEvent>
#include <QPainter>

ZxStyleCheckBoxSubImageWidget::ZxStyleCheckBoxSubImageWidget(QWidget* parent)
    : QWidget(parent)
{
    // Every state starts with a null pixmap, so it draws nothing until SetImages supplies a file.
    for (int state : {Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked}) {
        m_normalImages.insert(state, QPixmap());
        m_hoverImages.insert(state, QPixmap());
    }
    setMouseTracking(true);
}

void ZxStyleCheckBoxSubImageWidget::SetImages(const QString& normalUnchecked, const QString& normalPartly,
                                              const QString& normalChecked, const QString& hoverUnchecked,
                                              const QString& hoverPartly, const QString& hoverChecked)
{
    // A path that is empty or fails to load gives a null pixmap, and that state then paints
    // nothing.
    m_normalImages[Qt::Unchecked] = QPixmap(normalUnchecked);
    m_normalImages[Qt::PartiallyChecked] = QPixmap(normalPartly);
    m_normalImages[Qt::Checked] = QPixmap(normalChecked);
    m_hoverImages[Qt::Unchecked] = QPixmap(hoverUnchecked);
    m_hoverImages[Qt::PartiallyChecked] = QPixmap(hoverPartly);
    m_hoverImages[Qt::Checked] = QPixmap(hoverChecked);
}

Qt::CheckState ZxStyleCheckBoxSubImageWidget::checkState() const
{
    return static_cast<Qt::CheckState>(m_nCheckState);
}

void ZxStyleCheckBoxSubImageWidget::setCheckState(Qt::CheckState state)
{
    m_nCheckState = state;
    emit stateChanged(m_nCheckState);
    // repaint() paints synchronously, so the new image is on screen before setCheckState returns.
    repaint();
}

void ZxStyleCheckBoxSubImageWidget::SetMousePass(const bool& hovered)
{
    m_bHovered = hovered;
    repaint();
}

void ZxStyleCheckBoxSubImageWidget::SetMousePassHandle(const bool& tracking)
{
    m_bHoverTracking = tracking;
}

void ZxStyleCheckBoxSubImageWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // Other buttons go to the base class, which leaves them free to reach the parent.
        QWidget::mousePressEvent(event);
        return;
    }
    // Accepted: the press does not reach the row underneath.
    m_bPressed = true;
    event->accept();
}

void ZxStyleCheckBoxSubImageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // A click needs the press on the box and the release inside it.
    if (m_bPressed) {
        m_bPressed = false;
        if (rect().contains(event->pos())) {
            slotClicked();
        }
    }
}

void ZxStyleCheckBoxSubImageWidget::slotClicked()
{
    // Only Checked toggles off: Unchecked or PartiallyChecked become Checked, and Checked becomes
    // Unchecked. PartiallyChecked is never reached by clicking.
    const bool nowChecked = m_nCheckState != Qt::Checked;
    m_nCheckState = nowChecked ? Qt::Checked : Qt::Unchecked;
    emit stateChanged(m_nCheckState);
    repaint();
    emit clicked();
    emit clicked(nowChecked);
}

void ZxStyleCheckBoxSubImageWidget::enterEvent(QEvent* /*event*/)
{
    // With tracking off, enter and leave leave the hover flag as SetMousePass last set it.
    if (m_bHoverTracking) {
        m_bHovered = true;
        repaint();
    }
}

void ZxStyleCheckBoxSubImageWidget::leaveEvent(QEvent* /*event*/)
{
    if (m_bHoverTracking) {
        m_bHovered = false;
        repaint();
    }
}

void ZxStyleCheckBoxSubImageWidget::paintEvent(QPaintEvent* /*event*/)
{
    const QMap<int, QPixmap>& images = m_bHovered ? m_hoverImages : m_normalImages;
    const auto it = images.constFind(m_nCheckState);
    // A missing key covers a stored state outside the three inserted in the constructor.
    if (it == images.constEnd() || it->isNull()) {
        return;  // a state without an image draws nothing
    }
    // At its own size: an "@2x" image is drawn at half its pixel size.
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), *it);
}
