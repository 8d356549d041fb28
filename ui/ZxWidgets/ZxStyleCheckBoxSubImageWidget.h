#pragma once

#include <QMap>
#include <QPixmap>
#include <QWidget>

// The image box inside ZxStyleCheckBox: draws one image per check state
// (unchecked, partly checked, checked; a hover set while the mouse is over
// it) and toggles on a click. Interface thread only.
class ZxStyleCheckBoxSubImageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ZxStyleCheckBoxSubImageWidget(QWidget* parent = nullptr);

    // Normal images of states 0, 1 and 2, then the hover images of the same.
    void SetImages(const QString& normalUnchecked, const QString& normalPartly, const QString& normalChecked,
                   const QString& hoverUnchecked, const QString& hoverPartly, const QString& hoverChecked);

    Qt::CheckState checkState() const;
    // Stores any value, emits stateChanged every time and repaints at once.
    void setCheckState(Qt::CheckState state);
    // Sets the hovered look directly.
    void SetMousePass(const bool& hovered);
    // Whether entering and leaving change the hovered look.
    void SetMousePassHandle(const bool& tracking);

signals:
    void stateChanged(int state);
    void clicked();
    void clicked(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void slotClicked();

private:
    int m_nCheckState = Qt::Unchecked;
    QMap<int, QPixmap> m_normalImages;
    QMap<int, QPixmap> m_hoverImages;
    bool m_bPressed = false;
    bool m_bHovered = false;
    bool m_bHoverTracking = true;
};
