#include "ZxStyleDialog.h"

#include <QPainter>

static_assert(static_cast<int>(kZxFramelessFlags) == 0xe800, "frameless window flags");

void ZxMakeFrameless(QWidget* window)
{
    window->setWindowFlags(window->windowFlags() | kZxFramelessFlags);
    window->setAttribute(Qt::WA_TranslucentBackground);
}

ZxStyleDialog::ZxStyleDialog(QWidget* parent)
    : QDialog(parent)
{
    ZxMakeFrameless(this);
}

void ZxStyleDialog::SetBackgroundCircularEnable(bool enable)
{
    m_bBackgroundCircular = enable;
    update();
}

void ZxStyleDialog::PaintRoundedBody(QWidget* widget)
{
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
    QDialog::paintEvent(event);
}
