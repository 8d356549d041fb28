#pragma once

#include "ZxStyleWidget.h"

class QLabel;
class ZxDrawLabel;
class ZxStyleButton;

// A dialog title bar: close, minimise and maximise buttons at the left and a
// title text. The close button closes the window that dragging the bar moves
// (setEnabledMouseDrag); minimise and maximise only show their images.
// The owner sets the background ("Common/win_title_bg@2x.png").
class ZxStyleWidgetTitle : public ZxStyleWidget
{
    Q_OBJECT

public:
    explicit ZxStyleWidgetTitle(QWidget* parent = nullptr);

    void setText(const QString& title);
    QString text() const;
    void HideCloseButton();

private:
    void ApplyButtonImages();

    ZxStyleButton* m_pBtnClose = nullptr;
    ZxStyleButton* m_pBtnMin = nullptr;
    ZxStyleButton* m_pBtnMax = nullptr;
    QLabel* m_pLabelTitle = nullptr;
    ZxDrawLabel* m_pLabelLogo = nullptr;  // not in the layout, always hidden
};
