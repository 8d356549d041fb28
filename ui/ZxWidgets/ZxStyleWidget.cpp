#include "ZxStyleWidget.h"

#include <QGuiApplication>
#include <QScreen>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Drag limits of the moved widget's top-left corner: up to 799 pixels past
// the left screen edge, 200 pixels short of the right edge, below the menu
// bar (y 23) and 100 pixels short of the bottom, all inclusive.
constexpr int kDragMinX = -799;
constexpr int kDragRightReserve = 200;
constexpr int kDragMinY = 23;
constexpr int kDragBottomReserve = 100;

}  // namespace

ZxStyleWidget::ZxStyleWidget(QWidget* parent)
    : QWidget(parent)
{
    initData();
}

ZxStyleWidget::~ZxStyleWidget() = default;

void ZxStyleWidget::setEnabledMouseDrag(QWidget* moveWidget, bool enable)
{
    m_pMoveWidget = moveWidget;
    setMouseTracking(enable);
    m_bEnableDrag = enable;
}

void ZxStyleWidget::setBackgroundImage(const QString& path)
{
    m_strBackgroundImage = path;
}

void ZxStyleWidget::SetControlShape(SE_CONTROL_SHAPE shape)
{
    m_eControlShape = shape;
}

void ZxStyleWidget::initData()
{
    // The default screen's available area; its origin is not used.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
    m_nScreenWidth = available.width();
    m_nScreenHeight = available.height();
}

void ZxStyleWidget::slotClosePWidget()
{
    if (m_pMoveWidget != nullptr) {
        m_pMoveWidget->close();
    }
}

void ZxStyleWidget::mousePressEvent(QMouseEvent* event)
{
    if (!m_bEnableDrag) {
        return;  // dropped: neither the signal nor the base class sees it
    }
    if (event->button() == Qt::LeftButton) {
        emit signalWidgetClicked();
        m_bPressed = true;
        m_ptPress = event->globalPos();
        if (m_pMoveWidget != nullptr) {
            m_ptMoveOrigin = m_pMoveWidget->frameGeometry().topLeft();
        }
    }
    QWidget::mousePressEvent(event);
}

bool ZxStyleWidget::IsWithinDragBounds(const QPoint& pos) const
{
    return pos.x() >= kDragMinX && pos.x() <= m_nScreenWidth - kDragRightReserve &&
           pos.y() >= kDragMinY && pos.y() <= m_nScreenHeight - kDragBottomReserve;
}

void ZxStyleWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bPressed) {
        // A position outside the bounds is skipped, not clamped: the window
        // waits where it was until the pointer comes back within reach.
        const QPoint target = event->globalPos() + m_ptMoveOrigin - m_ptPress;
        if (m_pMoveWidget != nullptr && IsWithinDragBounds(target)) {
            m_pMoveWidget->move(target);
            m_pMoveWidget->repaint();
        }
    }
    QWidget::mouseMoveEvent(event);
}

void ZxStyleWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    QWidget::mouseReleaseEvent(event);
}

void ZxStyleWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    switch (m_eControlShape) {
    case CONTROL_SHAPE_ROUNDED_TOP:
        PaintRoundedTop(painter);
        break;
    case CONTROL_SHAPE_GRADIENT:
        PaintGradient(painter);
        break;
    default: {
        const QPixmap pixmap(m_strBackgroundImage);
        if (!pixmap.isNull()) {
            painter.drawPixmap(QRect(0, 0, width(), height()), pixmap);
        }
        break;
    }
    }
}

void ZxStyleWidget::PaintRoundedTop(QPainter& painter)
{
    const int w = width();
    const int h = height();
    const QImage image(m_strBackgroundImage);
    const QBrush brush = image.isNull() ? QBrush() : QBrush(image);
    QPainterPath path;
    path.moveTo(6, 0);
    path.arcTo(QRectF(0, 0, 12, 12), 90, 90);
    path.lineTo(0, h);
    path.lineTo(w, h);
    path.lineTo(w, 6);
    path.arcTo(QRectF(w - 12, 0, 12, 12), 0, 90);
    path.lineTo(6, 0);
    painter.setBrush(brush);
    painter.drawPath(path);
    painter.fillPath(path, brush);
}

void ZxStyleWidget::PaintGradient(QPainter& painter)
{
    const int w = width();
    const int h = height();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(w / 2, 0, w / 2, h);
    gradient.setColorAt(0.1, QColor(70, 183, 254));
    gradient.setColorAt(0.9, QColor(70, 139, 254));
    painter.setPen(QPen(QBrush(gradient), w, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(w / 2, 0, w / 2, h);
}
