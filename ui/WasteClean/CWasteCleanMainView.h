#pragma once

#include <QString>
#include <QTimer>
#include <QList>
#include <QWidget>

class CleanFailureNote;
class QMovie;
class QStackedWidget;
class Ui_WasteCleanMainView;

// The pages of the "Clean Up Junk" module as the controller and
// signalChangeView know them.
enum EPageWasteCleanView : int {
    ePageMainView = 0,          // home
    ePageScaning = 1,           // scanning
    ePageQuickClean = 2,        // quick result page container
    ePageQuickCleanResult = 3,  // summary after a quick clean, or after a scan with nothing quick
    ePageDeepClean = 4,         // deep result page container
    ePageDeepCleanResult = 5,   // the summary with its quick card hidden (no page of its own)
};

// The page of the "Clean Up Junk" module: home (last clean, disk space, the
// tip naming a junk folder the scan cannot read, "Scan"), scanning (animation, current path, size
// found), two containers for the quick and deep result pages (CScanResult,
// placed by the controller) and the summary after a clean. It owns no scan
// or clean logic: button presses become signals for the controller
// (CWasteCleanMgr), which drives the page through the operations below.
//
// Interface thread only. Child of the main window's content stack.
class CWasteCleanMainView : public QWidget
{
    Q_OBJECT
public:
    explicit CWasteCleanMainView(QWidget* parent = nullptr);
    ~CWasteCleanMainView() override;

    void SetCurPage(EPageWasteCleanView page);
    // The stack's current index (5 shows as 3).
    int GetCurPage() const;
    void SetPushButtonCancelEnable();
    // One found record: adds its size to the total; the labels follow at
    // most every 70 ms.
    void UpdateScanningData(QString path, long long size);
    // Shows the last path and the whole total at once (the scan ended, so
    // the final figures must not wait for a refresh that never comes).
    void FlushScanningData();
    // The labels wait for the quiet period to end.
    bool IsRefreshPending() const { return m_refreshTimer.isActive(); }
    QStackedWidget* getStackedWidgetQuickClean();
    QStackedWidget* getStackedWidgetDeepClean();
    // The tip naming a junk folder the scan cannot read (its permissions keep
    // the program out); an empty folder hides it.
    void SetUnreadableFolderTip(const QString& folder);
    // The home page's names of the categories of data only macOS keeps
    // (iTunes Junk, iOS Junk, Unused Disk Images: CDataFactory::
    // HoldsMacOSDataOnly): shown for the categories of `found` (the last
    // scan found some), hidden otherwise, as until a first scan.
    void ShowTipsOfMacOSData(const QList<int>& found);
    void UpdateQuickCleanResultData(long long quickNum, long long deepNum, long long quickCleaned, long long quickSize,
                                    long long deepSize);
    void UpdateDeepCleanResultData(long long deepNum, long long deepCleaned, long long deepSize);
    void UpdateQuickCleanResultState(bool quickHas, bool deepHas);
    // Shows or hides the summary's sentence of what the quick clean took
    // (hidden while nothing was cleaned yet).
    void ShowQuickCleanedTips(bool show);
    // After a clean, on the summary: the sentence of the quick (or deep)
    // clean also says what could not be cleaned.
    void AppendCleanFailure(bool deepClean, long long failedSize);
    // The mark before the summary's sentences, for the cleans they report:
    // the warning mark when one of them failed, else the success mark.
    void ShowCleanMark(bool show, bool failed);
    // Why the cleans of the summary left items behind: under their
    // sentences, and the mark's tip (empty: nothing failed).
    void SetCleanFailureReason(const QString& reason);
    // Back to the start of a module visit: home data read again, scanning
    // figures emptied, the summary's notice gone.
    void Clear();
    // The scanning figures emptied (a scan starts over).
    void ClearScanningData();
    // A line under the summary's tips (a scan without root says so); an
    // empty text hides it.
    void SetSummaryNotice(const QString& text);

signals:
    void signalStartScan();
    void signalReturnHome();
    void signalStopScan();
    void signalChangeView(EPageWasteCleanView type);

public slots:
    void onClickStartScan();
    void onClickStopScan();
    void on_pushButton_ToQuickCleanView_clicked();
    void on_pushButton_ToDeepCleanView_clicked();
    void on_pushButton_BackMainView_clicked();

private:
    void InitView();
    void InitMainView();
    void InitScaningView();
    void InitQuickCleanResultView();
    void InitModel();
    void InitData();
    void InitConnection();
    void UpdataHomeData();
    void ShowScaningView();
    void ShowScanningLabels(const QString& path);
    // Goes to a stack index unless it shows, stopping the animation when
    // leaving the scanning page, and reports the page.
    void GoToIndex(int index, EPageWasteCleanView reported);

    Ui_WasteCleanMainView* ui;
    long long m_llScanSize = 0;      // bytes reported during the current scan
    QMovie* m_pMovie = nullptr;      // child of the scanning animation label
    CleanFailureNote* m_pFailureNote = nullptr;  // child of the summary's mark
    QTimer m_refreshTimer;           // single shot, 70 ms: the labels wait while it runs
    QString m_strLastPath;           // the last path reported
};
