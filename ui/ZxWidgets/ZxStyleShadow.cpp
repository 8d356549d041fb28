#include "ZxStyleShadow.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <cmath>

namespace {

constexpr int kShadowWidth = 5;  // transparent margin kept for the shadow, pixels

}  // namespace

void ZxStyleShadow::Paint(QWidget* widget)
{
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
