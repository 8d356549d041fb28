#pragma once

#include <QString>
#include <QWidget>

#include <string>

class QMovie;
class QStackedWidget;
class Ui_PrivacyEraseView;
class ZxToolTips;

// The page of the "Erase Private Data" module: home (the five kinds of
// private data, the Full Disk Access tip, "Scan"), scanning (animation, the
// path being looked at, the number of entries found, "Cancel") and a host
// whose stacked widget receives the result page (CScanResult, placed by the
// controller). It holds no module state: button presses become signals for
// the controller (CPrivacyEraseMgr), which drives the page through the
// operations below and decides how often the scanning labels change.
//
// Interface thread only. Child of the main window's content stack.
class CPrivacyEraseView : public QWidget
{
    Q_OBJECT
public:
    // The stack's pages, by index.
    enum Page : int {
        kPageMain = 0,
        kPageScanning = 1,
        kPageScanResult = 2,
    };

    explicit CPrivacyEraseView(QWidget* parent = nullptr);
    ~CPrivacyEraseView() override;

    void ShowHomeView();
    // Empties the path and the count, then shows the scanning page.
    void ShowScaningPage();
    void ShowScanResult();
    int GetCurPage() const;
    QStackedWidget* getStackedWidgetScanResult();
    // The Full Disk Access text, link and question icon, as one.
    void SetFullDiskTipStatus(bool show);
    // The path being looked at (UTF-8; elided in the middle when wider than
    // the label) and the number of entries found so far.
    void UpdateScanningData(const std::string& path, const int& count);

signals:
    void signalScanStart();
    void signalScanStop();
    void signalShowDiskSetting(QString link);

public slots:
    void slotShowLabelTips();
    void slotHideLabelTips();

private:
    void InitHomeView();
    void InitScaningView();
    void InitConnect();

    Ui_PrivacyEraseView* ui;
    QMovie* m_pMovie = nullptr;          // child of label_gif; runs for the life of the page
    ZxToolTips* m_pToolTips = nullptr;   // child of the page; made on the first hover
};
