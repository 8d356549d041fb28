#pragma once

#include "ZxButtonLook.h"

#include <QWidget>

// An image button without text that can hold child widgets (the navigation
// bar's entries, the result rows). Emits clicked() on a left release inside
// and pressed() on a left press while enabled. Interface thread only.
class ZxStyleButtonWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ZxStyleButtonWidget(QWidget* parent = nullptr);

    // Full image paths, stretched over the widget; turns icon mode off.
    void setImages(const QString& normal, const QString& hover, const QString& pressed,
                   QString disabled);
    // Normal, hover and pressed, drawn at their own size at (1, 1) while no
    // draw rect is set; turns icon mode on. The disabled image stays.
    void setIcons(const QString& normal, const QString& hover, const QString& pressed);
    void setDrawRect(const QRect& rect);

    // Requests a repaint (through signalUpdate) unless the widget is disabled.
    virtual void UpdataView();

signals:
    void signalUpdate();
    void mouseEnter();
    void mouseLeave();
    void clicked();
    void pressed();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ZxButtonLook m_look;
    bool m_bIconMode = false;
};
