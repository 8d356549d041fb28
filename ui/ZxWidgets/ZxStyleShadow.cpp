#include "ZxStyleShadow.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <cmath>

namespace {

constexpr int kShadowWidth = 5;  // transparent margin kept for the shadow, pixels
// The frame of an opaque window: the grey of the dialogs' separator lines.
const QColor kFrameColour(200, 200, 200);

}  // namespace

void ZxStyleShadow::PaintFrame(QWidget* widget)
{
    QPainter painter(widget);
    painter.fillRect(widget->rect(), Qt::white);
    painter.setPen(QPen(kFrameColour, kFrameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(widget->rect().adjusted(0, 0, -kFrameWidth, -kFrameWidth));
}

void ZxStyleShadow::Paint(QWidget* widget)
{
    if (!widget->testAttribute(Qt::WA_TranslucentBackground)) {
        PaintFrame(widget);
        return;
    }
    const int w = widget->width();
    const int h = widget->height();
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing, true);

    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    body.addRect(kShadowWidth, kShadowWidth, w - 2 * kShadowWidth, h - 2 * kShadowWidth);
    painter.fillPath(body, QBrush(Qt::white));

    // Alpha falls from 44 next to the body to 4 at the outer edge.
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < kShadowWidth; ++i) {
        QPainterPath outline;
        outline.setFillRule(Qt::WindingFill);
        outline.addRoundedRect(kShadowWidth - i, kShadowWidth - i, w - 2 * kShadowWidth + 2 * i,
                               h - 2 * kShadowWidth + 2 * i, 3, 3);
        const int alpha = static_cast<int>((std::sqrt(5.0) - std::sqrt(static_cast<double>(i))) * 20);
        painter.setPen(QPen(QColor(0, 0, 0, alpha), 1));
        painter.drawPath(outline);
    }
}
