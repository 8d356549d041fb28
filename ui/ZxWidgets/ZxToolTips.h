#pragma once

#include "ZxStyleDialog.h"

#include <QTimer>

#include <memory>

namespace Ui {
class ZxToolTips;
}

// The kit's tool-tip window: a white rounded body with a word-wrapped
// dark-grey text whose height follows the number of wrapped lines. It hides
// when it loses the focus and reports 600 ms later whether it is visible
// again. Interface thread only.
class ZxToolTips : public ZxStyleDialog
{
    Q_OBJECT

public:
    explicit ZxToolTips(QWidget* parent = nullptr);
    ~ZxToolTips() override;

    // Fixes the text label's width (wrapping at it), colour #333333, 12 px.
    void SetLabelWidth(int width);
    // Wraps text at the label's width; the height becomes lines x 20 +
    // extraHeight pixels. The width is not changed.
    void SetToolTipsText(QString text, int extraHeight);
    void ShowToolTips();

signals:
    // 600 ms after a focus loss: whether the window is shown again.
    void signalViewIsShow(bool isShow);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void timerHideDelayTimerOut();

private:
    std::unique_ptr<Ui::ZxToolTips> ui;
    QTimer m_timerHideDelay;  // single-shot, 600 ms
};
