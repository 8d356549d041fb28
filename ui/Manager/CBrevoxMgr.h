#pragma once

#include <BrevoxCore/CleanOutcome.h>
#include <BrevoxCore/ScanInterfaces.h>

#include "CAppleSystemFunction.h"  // ERootStartFailure

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QTimer;

class CBrevoxThread;
class CItemData;
class CMacScanThread;

// The interface's road to the engine: binds libBrevoxCore once
// (InitFileCleanMgr), keeps the scanner of the current scan and of the
// current clean, runs scans on its scan thread and cleans on its clean
// worker, and starts the task server Scanvoy when work needs root.
//
// The module controllers call it on the interface thread. Items and the end
// of a scan arrive through CCallBackMgr's signals; clean results as item
// statuses in the trees, each with its outcome (and SignalCleanDataResult for
// uninstalls), the end of a clean request as SignalCleanDataEnd.
//
// The program's one bridge is made while the program loads (GetInstance).
// Tests make their own with seams: the engine (a scripted one), the start of
// the task server, and the worker's pacing.
class CBrevoxMgr : public QObject
{
    Q_OBJECT
public:
    struct Seams {
        // Binds the engine; null when it cannot. Default: InitFileCleanMgr.
        std::function<IBrevoxMgr*()> bindEngine;
        // Starts Scanvoy with administrator rights unless it runs; true when
        // it runs afterwards. Default: CAppleSystemFunction::StartProcess of
        // <program folder>/Scanvoy.
        std::function<bool()> startRootProcess;
        // Ends a startRootProcess that is waiting for the server (it then
        // returns false). Default: CAppleSystemFunction::CancelStart.
        std::function<void()> cancelRootProcessStart;
        // Why the last startRootProcess gave no server. Default: the shell's
        // CAppleSystemFunction::LastStartFailure with the default start,
        // ERootStartFailure::Other with another.
        std::function<ERootStartFailure()> rootStartFailure;
    };

    explicit CBrevoxMgr(Seams seams = Seams(), QObject* parent = nullptr);
    // Stops a running scan and clean and waits for both threads.
    ~CBrevoxMgr() override;

    // The program's bridge, made while the program loads; never null after.
    static CBrevoxMgr* GetInstance();

    // Starts one scan of `type` on the scan thread (`path`: the folder, for
    // the duplicate scan; empty otherwise). The junk scan asks for Scanvoy
    // first (unless `mayUseRoot` is false) and runs with root when it runs.
    // False, with a log line, when no engine is bound, the engine has no
    // scanner for the type, or another scan still runs; a scan whose end has
    // already been delivered is waited for (briefly) instead, so a page may
    // start the next scan from its scan-end slot.
    bool StartScan(ENFirstLevelScanType type, QString path, bool mayUseRoot = true);
    // Whether the current (or last) scan runs with root, through Scanvoy.
    bool ScanRunsAsRoot() const { return m_bScanRoot; }
    // Why the last start of Scanvoy gave none (ERootStartFailure::None
    // after one that found it running or started it).
    ERootStartFailure RootStartFailure() const { return m_eRootStartFailure; }
    // Asks the running scan to stop (returns at once); its end follows as
    // signalScanEnd with the items found so far. Also while StartScan waits
    // for Scanvoy: the wait ends and the scan ends at once, with nothing.
    // A root scan is asked again until it ends, so a stop that reached the
    // engine before its task began is not lost. Nothing while no scan runs.
    void StopScan();
    // Queues the checked leaves under `node` (a CItemData*) on the clean
    // worker with a new scanner of `type`; the first request since
    // ResetOnceFlag that asks for root starts Scanvoy. Exactly one
    // SignalCleanDataEnd follows, also when nothing was queued or no scanner
    // could be made (then false is returned). Junk items count as scanned
    // through the task server when the last junk scan ran with it.
    bool StartClean(CItemData* node, ENFirstLevelScanType type, bool needRoot);
    // Queues one application record for uninstalling (starting Scanvoy unless
    // it runs); SignalCleanDataResult(item, outcome) and SignalCleanDataEnd
    // follow.
    // The record stays the caller's.
    bool AddCleanData(ST_ItemInfo* item);
    // Ends the clean pass after the item in hand (the rest returns to idle);
    // SignalCleanDataEnd follows, also when nothing was being cleaned (after
    // any clean request at all). A wait for Scanvoy ends too: the start of
    // the server, or the engine's wait to reach it for the item in hand.
    void StopClean();
    // Holds the clean worker before its next item (true; the item in hand
    // finishes, then SignalCleanHeld) or lets it go on (false). A stop ends
    // the hold; a new request starts unheld.
    void HoldClean(bool hold);
    void ResetOnceFlag();
    // The page dropped the results of the last scan of `type`: the engine
    // frees what it kept to check their deletion. Nothing while a clean
    // request is under way (its items are checked against it) or a scan of
    // that type runs (which starts the engine's table afresh itself).
    void ForgetScanResults(ENFirstLevelScanType type);
    bool StartRootProcess();
    void InitDll();
    void InitModel();

    // --- state ------------------------------------------------------------------
    bool IsEngineBound() const { return m_pEngine != nullptr; }
    bool IsScanning() const;
    // A clean request's end has not been emitted yet.
    bool IsCleaning() const;
    // The clean worker waits for work and has nothing left to report: no
    // clean signal comes until the next request.
    bool IsCleanWorkerIdle() const;

    // --- the program's quit --------------------------------------------------------
    // Stops the scan and the clean and waits at most `timeoutMs` for the scan
    // thread and the clean worker to end; true when both did. Nothing is
    // served afterwards. Interface thread, after the event loop has ended.
    bool StopAndWait(int timeoutMs);

    // --- seams ------------------------------------------------------------------
    // Another engine (while no scan or clean runs); null unbinds.
    void SetEngineManager(IBrevoxMgr* engine);
    // The start of Scanvoy and its cancel (null: the shell's).
    void SetRootProcessStarter(std::function<bool()> starter, std::function<void()> cancel = nullptr);
    // The clean worker's pauses (see CBrevoxThread::SetPacing).
    void SetCleanPacing(int junkPauseMs, int otherPauseMs, int requestBudgetMs);
    // Observes the clean worker's pauses instead of pausing (tests).
    void SetCleanPauseHook(std::function<void(int milliseconds)> hook);
    // How long StartScan waits for a scan thread whose end was delivered.
    void SetScanRestartWait(int milliseconds) { m_nScanRestartWaitMs = milliseconds; }
    // Every seam back as the bridge was made: the engine its bindEngine
    // gives (the library's), Scanvoy's start, the worker's pacing without a
    // hook, the restart wait. For tests that share the program's bridge in
    // one process. False, changing nothing, while a scan or clean runs.
    bool ResetSeams();

signals:
    // An uninstall's result: done, or why not.
    void SignalCleanDataResult(ST_ItemInfo* data, const CleanOutcome& outcome);
    void SignalCleanDataEnd(int type);
    // The clean worker waits under HoldClean(true).
    void SignalCleanHeld();

public slots:
    void SlotScanEnd(int);

private:
    struct ScannerDeleter {
        IBrevoxMgr* engine;
        void operator()(IFileScanner* scanner) const;
    };
    using ScanScanner = std::unique_ptr<IFileScanner, ScannerDeleter>;
    IFileScanner* CreateEngineScanner(ENFirstLevelScanType type);  // logs a refusal
    std::shared_ptr<IFileScanner> MakeCleanScanner(ENFirstLevelScanType type);
    // Starts Scanvoy for a clean request and tells the worker whether it
    // runs; false when StopClean came while it started (the request then
    // cleans nothing).
    bool StartRootProcessForClean();
    // Asks the root scan to stop again while it runs (see StopScan).
    void RepeatRootStop();

    static CBrevoxMgr* m_pCWidgetMgr;
    friend struct LoadTimeBridge;

    Seams m_seams;
    IBrevoxMgr* m_pEngine = nullptr;                    // never freed
    ScanScanner m_scanScanner{nullptr, ScannerDeleter{nullptr}};
    std::shared_ptr<IFileScanner> m_cleanScanner;       // shared with the queued items
    CBrevoxThread* m_pCleanThread = nullptr;            // owned
    CMacScanThread* m_pScanThread = nullptr;            // owned
    ENFirstLevelScanType m_eScanType = FIRST_SCAN_JUNK;
    bool m_bScanRoot = false;
    ERootStartFailure m_eRootStartFailure = ERootStartFailure::None;
    bool m_bJunkScanRoot = false;  // the last junk scan ran through Scanvoy
    bool m_bOnceFlag = false;
    bool m_bStartingRootProcess = false;  // StartRootProcess may run a nested event loop
    bool m_bCleanRequested = false;
    bool m_bStopWhileStarting = false;    // StopClean came while a clean request started Scanvoy
    bool m_bScanStarting = false;         // StartScan waits for Scanvoy
    bool m_bScanStopWhileStarting = false;  // StopScan came meanwhile
    QTimer* m_pRootStopRepeat = nullptr;  // child
    bool m_bStopped = false;
    quint64 m_nScanEndsBeforeScan = 0;
    static constexpr int kScanRestartWaitMs = 5000;
    int m_nScanRestartWaitMs = kScanRestartWaitMs;
};
