#include "ZxStyleButton.h"

#include <QMouseEvent>
#include <QPainter>

ZxStyleButton::ZxStyleButton(QWidget* parent)
    : QPushButton(parent)
{
    for (size_t state = BUTTON_STATE_NORMAL; state <= BUTTON_STATE_DISABLED; ++state) {
        m_textColors[state] = QStringLiteral("#ffffff");
    }
    connect(this, &ZxStyleButton::signalUpdate, this, QOverload<>::of(&QWidget::update));
    SetButtonTextColor(QColor(66, 66, 66));
}

void ZxStyleButton::setImages(const QString& normal, const QString& hover, const QString& pressed,
                              QString disabled)
{
    m_look.SetImages(normal, hover, pressed, disabled);
}

void ZxStyleButton::setIcons(const QString& normal, const QString& hover, const QString& pressed)
{
    m_look.SetIcons(normal, hover, pressed);
}

void ZxStyleButton::setTextColor(const QString& normal, const QString& hover, const QString& pressed,
                                 QString disabled)
{
    // Every name is kept as given, an empty one too: it names no colour, and
    // the text of that state is then drawn in the pen's default black (a
    // disabled white button must not keep white text on its white image).
    const std::array<const QString*, 4> colors = {&normal, &hover, &pressed, &disabled};
    for (size_t i = 0; i < colors.size(); ++i) {
        m_textColors[BUTTON_STATE_NORMAL + i] = *colors[i];
    }
}

void ZxStyleButton::setDrawRect(const QRect& rect)
{
    m_look.SetDrawRect(rect);
}

void ZxStyleButton::UpdataView()
{
    if (isEnabled()) {
        emit signalUpdate();
    }
}

void ZxStyleButton::enterEvent(QEvent* /*event*/)
{
    emit mouseEnter();
    if (m_look.Enter()) {
        UpdataView();
    }
}

void ZxStyleButton::leaveEvent(QEvent* /*event*/)
{
    emit mouseLeave();
    if (m_look.Leave()) {
        UpdataView();
    }
}

void ZxStyleButton::mousePressEvent(QMouseEvent* event)
{
    // Not passed on: QPushButton's own press, release and toggle signals
    // never fire from the mouse.
    if (event->button() == Qt::LeftButton && m_look.Press(isEnabled())) {
        UpdataView();
    }
}

void ZxStyleButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (m_look.Release()) {
        UpdataView();
    }
    if (rect().contains(event->pos())) {
        emit clicked(false);
    }
}

void ZxStyleButton::SetButtonTextColor(const QColor& color)
{
    // Only on a change: setting the palette schedules a repaint, and this
    // runs while painting.
    QPalette pal = palette();
    const QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    bool same = true;
    for (QPalette::ColorGroup group : groups) {
        same = same && pal.color(group, QPalette::ButtonText) == color;
    }
    if (same) {
        return;
    }
    pal.setColor(QPalette::ButtonText, color);  // all colour groups
    setPalette(pal);
}

void ZxStyleButton::paintEvent(QPaintEvent* event)
{
    if (m_look.State() == BUTTON_STATE_NONE) {
        QPushButton::paintEvent(event);
        return;
    }
    const int state = m_look.PaintState(isEnabled());
    const QColor textColor(m_textColors[static_cast<size_t>(state)]);
    SetButtonTextColor(textColor);

    QPainter painter(this);
    m_look.DrawImage(painter, state, rect(), false);
    painter.setFont(font());
    painter.setPen(textColor);
    painter.drawText(rect(), Qt::AlignCenter, text());
}
