#pragma once

#include "CAppleSystemFunction.h"  // ERootStartFailure
#include "CleanRun.h"
#include "PageOperateStatus.h"

#include <BrevoxCore/ScanRecords.h>

#include <QObject>
#include <QString>

class CDataFactory;
class CScanResult;
class CWasteCleanMainView;
class QStackedWidget;

// The page's pages (CWasteCleanMainView.h). Declared only here: the main
// window includes this header beside other modules' pages, whose own page
// enumerations share some enumerator names.
enum EPageWasteCleanView : int;

// Which of the two junk trees a category or a clean run belongs to.
enum EWasteCleanType : int {
    eWasteQuick = 0,  // 1001 System Junk, 1002 Trash Bin, 1003 App Junk, 1004 iTunes Junk
    eWasteDeep = 1,   // 1005 iOS Junk, 1006 Downloads, 1007 Unused Disk Images
    eWasteNone = 2,   // any other type; also before the first clean run
};

// The "Clean Up Junk" module end to end: owns its page, starts the junk scan
// through the engine bridge (CBrevoxMgr, which runs it with root through the
// task server when that can be started, in this process otherwise; a root
// scan that cannot reach the server is run again at once as the user, and
// a scan without root says on its results that the system folders were not
// scanned), files
// every record into the quick or the deep tree, shows one result page per
// tree when the scan ends, hands the selected categories of one tree to its
// clean run (CCleanRun: one category at a time on the clean worker), shows
// the summary when the run has ended and stores the date and size of the
// clean. Tells the main window what it is
// doing through its page status and signalIsDisableButton.
//
// Interface thread only: records and scan ends arrive as queued signals from
// the scan thread, clean ends from the clean worker. One instance for the
// process (GetInstance), child of the application object.
class CWasteCleanMgr : public QObject
{
    Q_OBJECT
public:
    // The controller, made on the first call with `stack` as the place of its
    // page; later arguments are ignored.
    static CWasteCleanMgr* GetInstance(QStackedWidget* stack);
    // With the application object, at the end of the process: the trees go.
    ~CWasteCleanMgr() override;

    // Makes the page on the first call and puts it in front. A module at
    // rest reports kPageHome; a running scan or clean keeps its status, so
    // the main window still knows a clean is under way.
    void showWidget();
    void showWasteCleanView() { showWidget(); }
    int GetPageOperateStatus() const { return m_enPageOperateStatus; }
    void CleanResource() { SlotReturnMainview(); }

    // --- read by tests and the main window ---------------------------------
    CWasteCleanMainView* GetMainView() const { return m_pWasteCleanMainView; }
    CScanResult* GetQuickScanResult() const { return m_pQuickScanResult; }
    CScanResult* GetDeepScanResult() const { return m_pDeepScanResult; }
    CDataFactory* GetQuickDataFactory() const { return m_pQuickDataFactory; }
    CDataFactory* GetDeepDataFactory() const { return m_pDeepDataFactory; }

    static int GetWasteCleanType(ENSecondLevelScanType type);
    // The two lines the results carry when the scan ran without root: why
    // (the reason the task server did not start), and the way to
    // administrator rights, in the program's own words.
    static QString SystemFoldersNotScannedText(ERootStartFailure why = ERootStartFailure::Other);
    // Whether the last scan ran without root (its results carry the sentence).
    bool ScannedWithoutRoot() const { return m_bScannedAsUser; }

signals:
    void signalIsDisableButton(bool isFlag);

public slots:
    void SlotScanCallback(ST_ItemInfo* param);
    void SlotStopScan();
    void SlotReturnMainview();
    void SlotScanEnd(int nType);
    void SlotStartScan(ENFirstLevelScanType type = FIRST_SCAN_JUNK);
    void SlotStartQuickClean();
    void SlotStartDeepClean();
    void SlotCancelQuickClean();
    void SlotCancelDeepClean();
    void SlotChangeView(EPageWasteCleanView page);
    void SlotQuickCleanReturn();
    void SlotDeepCleanReturn();

private:
    explicit CWasteCleanMgr(QStackedWidget* stack);
    template <class C, class... A>
    friend C* ControllerInstance(C*& instance, A&&... args);

    void InitConnection();
    void ClearAllData();
    // The run has ended: the summary, the page's sentences, the stored clean.
    void FinishCleanRun();
    // Shows the summary page (ePageQuickCleanResult with both cards, or
    // ePageDeepCleanResult with the deep one) with every sentence made
    // afresh from the trees: what each clean that ran cleaned and could not,
    // what the deep clean can still take; and beside them the mark of the
    // cleans whose sentences it shows, a warning when one of them failed.
    void ShowSummary(EPageWasteCleanView page);
    void StartCleanRun(EWasteCleanType type);
    void CancelClean();
    // The scan could not start or ended with an error: tells the user over
    // what did arrive.
    void ReportScanFailure(int result);
    // Starts the junk scan on the bridge (with root when it may); false when
    // it could not start.
    bool RunScan(ENFirstLevelScanType type, bool mayUseRoot);
    void ScanCouldNotStart();
    // The scan began on the scan thread (the junk scan once the task server
    // answered): with root or without, and why not.
    void ScanStarted(int type, bool asRoot);
    // A scan stopped before anything arrived ends on the home page.
    void ReturnHomeFromScan();
    void EndScanAtHome();
    // A root scan could not reach the task server: the same scan as the user,
    // from empty trees, without asking for the server again.
    void RescanAsUser();
    // The results of a scan without root say so (or say nothing).
    void ShowSystemFoldersNotice();
    qint64 GetQuickCLeanSizeByCleanStatus(int mask);
    qint64 GetDeepCLeanSizeByCleanStatus(int mask);
    int GetQuickCLeanNumByCleanStatus(int mask);
    int GetDeepCLeanNumByCleanStatus(int mask);
    qint64 GetCleanedSize(CDataFactory* factory);
    void CreatQuickScanView();
    void CreatDeepScanView();
    CScanResult* CreatScanView(QStackedWidget* holder, bool quick);
    void AddQuickScanItem();
    void AddDeepScanItem();
    bool IsHaveData(CDataFactory* factory);
    void IsShowAppleSetting();
    CDataFactory* CurrentCleanFactory() const;
    CScanResult* CurrentCleanPage() const;

    CWasteCleanMainView* m_pWasteCleanMainView = nullptr;  // owned by the content stack
    CScanResult* m_pQuickScanResult = nullptr;             // owned by the page's quick holder
    CScanResult* m_pDeepScanResult = nullptr;              // owned by the page's deep holder
    QStackedWidget* m_pStackedWidget;                      // the main window's content stack
    CDataFactory* m_pQuickDataFactory = nullptr;           // owned
    CDataFactory* m_pDeepDataFactory = nullptr;            // owned
    int m_nCleanType = eWasteNone;
    bool m_bQuickHaveData = false;
    bool m_bDeepHaveData = false;
    bool m_isStartRootFlag = false;  // the first record of the current scan has arrived
    int m_enPageOperateStatus = kPageHome;
    qint64 m_llCleanedSize = 0;       // bytes cleaned since the last scan began
    bool m_bScanCancelled = false;    // the user stopped the current scan
    bool m_bScannedAsUser = false;    // the current scan runs without root
    bool m_bScanMayUseRoot = false;   // the current scan asked for the task server
    ERootStartFailure m_eNoRootReason = ERootStartFailure::Other;  // why, when it does
    CCleanRun* m_pCleanRun = nullptr; // child: the quick or deep clean run
    // A quick or a deep clean run ended since the scan: the summary then
    // says what it cleaned and what it could not.
    bool m_bQuickCleanRan = false;
    bool m_bDeepCleanRan = false;

    static CWasteCleanMgr* m_pCWasteCleanMgr;
};
