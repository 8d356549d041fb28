#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <string>

class QMovie;
class QStackedWidget;
class Ui_PrivacyEraseView;

// The page of the "Erase Private Data" module: home (the five kinds of
// private data, the tip naming a folder the scan cannot read, "Scan"), scanning (animation, the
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
    // The tip naming a folder of private data the scan cannot read (its
    // permissions keep the program out); an empty folder hides it.
    void SetUnreadableFolderTip(const QString& folder);
    // The path being looked at (UTF-8; elided in the middle when wider than
    // the label) and the number of entries found so far.
    void UpdateScanningData(const std::string& path, const int& count);
    // The home page's cards of data that exists only at macOS's places
    // (Chat Data, Photo Junk, Mail Attachments: CDataFactory::
    // HoldsMacOSDataOnly): shown for the categories of `found` (the last
    // scan found some), hidden otherwise, as until a first scan.
    void ShowCardsOfMacOSData(const QList<int>& found);

signals:
    void signalScanStart();
    void signalScanStop();

private:
    void InitHomeView();
    void InitScaningView();
    void InitConnect();

    Ui_PrivacyEraseView* ui;
    QMovie* m_pMovie = nullptr;          // child of label_gif; runs for the life of the page
};
