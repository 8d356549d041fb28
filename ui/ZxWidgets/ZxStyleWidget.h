#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

// How a ZxStyleWidget paints its background.
enum SE_CONTROL_SHAPE {
    CONTROL_SHAPE_PIXMAP = 0,       // the image stretched over the widget
    CONTROL_SHAPE_ROUNDED_TOP = 1,  // the image as texture, top corners rounded (radius 6)
    CONTROL_SHAPE_GRADIENT = 2,     // a vertical blue gradient, no image
};

// A widget that paints a background image and, while dragging is enabled,
// moves another widget (normally its window) when the user presses on it and
// drags. Interface thread only.
class ZxStyleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ZxStyleWidget(QWidget* parent = nullptr);
    ~ZxStyleWidget() override;

    // moveWidget is not owned: the widget that dragging moves and
    // slotClosePWidget closes. Mouse tracking follows enable.
    void setEnabledMouseDrag(QWidget* moveWidget, bool enable);
    // Stored; painted at the next repaint.
    void setBackgroundImage(const QString& path);
    void SetControlShape(SE_CONTROL_SHAPE shape);
    // Reads the default screen's available size again (the drag bounds).
    void initData();

signals:
    // Every left press while dragging is enabled.
    void signalWidgetClicked();

public slots:
    void slotClosePWidget();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether a drag may put the moved widget's top-left corner at pos.
    bool IsWithinDragBounds(const QPoint& pos) const;
    void PaintRoundedTop(QPainter& painter);
    void PaintGradient(QPainter& painter);

    bool m_bEnableDrag = true;
    QPoint m_ptPress;       // global position of the last left press
    QPoint m_ptMoveOrigin;  // top-left of the moved widget's frame at that press
    bool m_bPressed = false;
    QWidget* m_pMoveWidget = nullptr;
    QString m_strBackgroundImage;
    int m_nScreenWidth = 0;   // available area of the default screen, pixels
    int m_nScreenHeight = 0;
    SE_CONTROL_SHAPE m_eControlShape = CONTROL_SHAPE_PIXMAP;
};
