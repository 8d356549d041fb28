/*
 * Provides the frameless setup shared by the program's windows and a dialog that paints its own
 * white body. ZxMakeFrameless adds the window flags and turns translucency on only when the screen
 * composites. ZxFitShadowMargin then shrinks the shadow margin of opaque windows. At paint time
 * the dialog draws either a rounded body or the ZxStyleShadow body, both of which fall back to the
 * framed opaque body when the window is not translucent.
 */
#include "ZxStyleDialog.h"

#include "ZxCompositing.h"

#include <QLayout>
#include <QPainter>

static_assert(static_cast<int>(kZxFramelessFlags) == 0xe800, "frameless window flags");

void ZxMakeFrameless(QWidget* window)
{
    window->setWindowFlags(window->windowFlags() | kZxFramelessFlags);
    // The attribute is set explicitly to the result, so a window on a non-compositing screen stays
    // opaque.
    window->setAttribute(Qt::WA_TranslucentBackground, ZxScreenComposites());
}

void ZxFitShadowMargin(QWidget* window)
{
    QLayout* layout = window->layout();
    // A translucent window keeps its full margin, because the shadow is drawn into it.
    if (layout == nullptr || window->testAttribute(Qt::WA_TranslucentBackground)) {
        return;
    }
    const QMargins margins = layout->contentsMargins();
    const QMargins frame(ZxStyleShadow::kFrameWidth, ZxStyleShadow::kFrameWidth, ZxStyleShadow::kFrameWidth,
                         ZxStyleShadow::kFrameWidth);
    layout->setContentsMargins(frame);
    // Example: margins of 5 on each side against the 1-pixel frame give a reduction of 8 by 8, so
    // a 300 by 200 window becomes 292 by 192.
    const QSize less((margins.left() - frame.left()) + (margins.right() - frame.right()),
                     (margins.top() - frame.top()) + (margins.bottom() - frame.bottom()));
    const bool fixed = window->minimumSize() == window->maximumSize();
    const QSize size = window->size() - less;
    // A fixed-size window has minimum equal to maximum, so resize could not make it smaller; its
    // fixed size is set to the new size instead.
    if (fixed) {
        window->setFixedSize(size);
    } else {
        window->resize(size);
    }
}

ZxStyleDialog::ZxStyleDialog(QWidget* parent)
    : QDialog(parent)
{
    ZxMakeFrameless(this);
}

void ZxStyleDialog::SetBackgroundCircularEnable(bool enable)
{
    m_bBackgroundCircular = enable;
    // update() makes the next paint use the chosen body.
    update();
}

void ZxStyleDialog::PaintRoundedBody(QWidget* widget)
{
    if (!widget->testAttribute(Qt::WA_TranslucentBackground)) {
        ZxStyleShadow::PaintFrame(widget);
        return;
    }
    QPainter painter(widget);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawRoundedRect(QRect(0, 0, widget->width() - 1, widget->height() - 1), 6, 6);
}

void ZxStyleDialog::paintEvent(QPaintEvent* event)
{
    if (m_bBackgroundCircular) {
        PaintRoundedBody(this);
    } else {
        m_shadow.Paint(this);
    }
    // The body is painted first and the base paint afterwards, so whatever the base class draws
    // lands on top of it.
    QDialog::paintEvent(event);
}
