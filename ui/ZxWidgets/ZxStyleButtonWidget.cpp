/*
 * Gives a plain QWidget a stateful image look (ZxButtonLook) and button signals so it can hold
 * child widgets. Mouse enter, leave, press and release events each report to m_look, and only when
 * m_look's call returns true is a repaint requested through UpdataView. Repaints go from
 * signalUpdate to QWidget::update, so they are queued rather than immediate. paintEvent asks
 * m_look for the state to draw and draws it in image or icon mode, depending on whether setImages
 * or setIcons ran last.
 */
#include "ZxStyleButtonWidget.h"

#include <QMouseEvent>
#include <QPainter>

ZxStyleButtonWidget::ZxStyleButtonWidget(QWidget* parent)
    : QWidget(parent)
{
    // Repaints are routed through this connection, so emitting signalUpdate schedules one
    // coalesced update instead of painting synchronously.
    connect(this, &ZxStyleButtonWidget::signalUpdate, this, QOverload<>::of(&QWidget::update));
    setMouseTracking(true);
}

void ZxStyleButtonWidget::setImages(const QString& normal, const QString& hover, const QString& pressed,
                                    QString disabled)
{
    m_look.SetImages(normal, hover, pressed, disabled);
    m_bIconMode = false;
}

void ZxStyleButtonWidget::setIcons(const QString& normal, const QString& hover, const QString& pressed)
{
    m_look.SetIcons(normal, hover, pressed);
    m_bIconMode = true;
}

void ZxStyleButtonWidget::setDrawRect(const QRect& rect)
{
    m_look.SetDrawRect(rect);
}

void ZxStyleButtonWidget::UpdataView()
{
    if (isEnabled()) {
        emit signalUpdate();
    }
}

void ZxStyleButtonWidget::enterEvent(QEvent* /*event*/)
{
    emit mouseEnter();
    if (m_look.Enter()) {
        UpdataView();
    }
}

void ZxStyleButtonWidget::leaveEvent(QEvent* /*event*/)
{
    emit mouseLeave();
    if (m_look.Leave()) {
        UpdataView();
    }
}

void ZxStyleButtonWidget::mousePressEvent(QMouseEvent* event)
{
    // pressed() is emitted only when the look accepts the press, which it is told about together
    // with the enabled flag.
    if (event->button() == Qt::LeftButton && m_look.Press(isEnabled())) {
        UpdataView();
        emit pressed();
    }
    QWidget::mousePressEvent(event);
}

void ZxStyleButtonWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (m_look.Release()) {
            UpdataView();
        }
        // clicked() needs only a left release inside the widget's own rectangle, whatever
        // m_look.Release returned.
        if (rect().contains(event->pos())) {
            emit clicked();
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void ZxStyleButtonWidget::paintEvent(QPaintEvent* event)
{
    // Until images or icons have been given, the widget paints nothing of its own beyond the base
    // class.
    if (m_look.State() == BUTTON_STATE_NONE) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    m_look.DrawImage(painter, m_look.PaintState(isEnabled()), rect(), m_bIconMode);
}
