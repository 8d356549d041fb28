#pragma once

#include <BrevoxCore/CleanOutcome.h>
#include <BrevoxCore/ScanInterfaces.h>

#include "CAppleSystemFunction.h"  // ERootStartFailure
#include "ItemCleanRequest.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

class CBrevoxThread;
class CMacScanThread;

// The interface's road to the engine: binds libBrevoxCore once
// (InitFileCleanMgr), keeps the scanner of the current scan and of the
// current clean, runs scans on its scan thread and cleans on its clean
// worker, and starts the task server Scanvoy when work needs root.
//
// The module controllers call it on the interface thread. Items and the end
// of a scan arrive through CCallBackMgr's signals. A clean is asked for with
// request values (ItemCleanRequest: a key, a copy of the record, how it is
// cleaned), which a page's clean run makes from its tree (CCleanSelection);
// the bridge answers each item by its key (SignalItemsCleaned) and each
// request with SignalCleanDataEnd. It knows no tree of the pages.
//
// The start of the task server never blocks: work that needs it (a junk
// scan, a clean request that asks for root, an uninstall) waits in the
// bridge, in the order it came, until the server answers, and goes on then;
// work asked for meanwhile waits for the same answer. A stop while it waits
// ends that work at once (a scan ends with nothing, a clean request with its
// end and nothing cleaned), and the start is cancelled once no work waits
// for it.
//
// The program's one bridge is made while the program loads (GetInstance).
// Tests make their own with seams: the engine (a scripted one), the start of
// the task server, and the worker's pacing.
class CBrevoxMgr : public QObject
{
    Q_OBJECT
public:
    // Whether the task server runs after a start; called once, on the
    // interface thread, at once or later.
    using RootStartAnswer = std::function<void(bool running)>;
    // Starts the task server unless it runs and answers whether it runs.
    using RootStarter = std::function<void(RootStartAnswer answer)>;

    struct Seams {
        // Binds the engine; null when it cannot. Default: InitFileCleanMgr.
        std::function<IBrevoxMgr*()> bindEngine;
        // Starts Scanvoy with administrator rights unless it runs, and
        // answers whether it runs then. Default: CAppleSystemFunction::
        // StartTaskServer (<program folder>/Scanvoy, where root alone may
        // change it).
        RootStarter startRootProcess;
        // Ends a start whose answer no work waits for any more (a stop came);
        // an answer that still comes is not used. Default:
        // CAppleSystemFunction::CancelStart.
        std::function<void()> cancelRootProcessStart;
        // Why the last start answered that the server does not run. Default:
        // the shell's CAppleSystemFunction::LastStartFailure with the default
        // start, ERootStartFailure::Other with another.
        std::function<ERootStartFailure()> rootStartFailure;
    };
    // A start that answers at once with what `start` returns (a start that
    // is immediate: tests, benchmarks).
    static RootStarter AnswerAtOnce(std::function<bool()> start);

    explicit CBrevoxMgr(Seams seams = Seams(), QObject* parent = nullptr);
    // Stops a running scan and clean and waits for both threads.
    ~CBrevoxMgr() override;

    // The program's bridge, made while the program loads; never null after.
    static CBrevoxMgr* GetInstance();

    // Starts one scan of `type` on the scan thread (`path`: the folder, for
    // the duplicate scan; empty otherwise). The junk scan asks for Scanvoy
    // first (unless `mayUseRoot` is false) and begins once it answered, with
    // root when it runs (SignalScanStarted says which). False, with a log
    // line, when no engine is bound, the engine has no scanner for the type,
    // or another scan still runs or waits for Scanvoy; a scan whose end has
    // already been delivered is waited for (briefly) instead, so a page may
    // start the next scan from its scan-end slot.
    bool StartScan(ENFirstLevelScanType type, QString path, bool mayUseRoot = true);
    // Whether the current (or last) scan runs with root, through Scanvoy
    // (false while it waits for Scanvoy's answer).
    bool ScanRunsAsRoot() const { return m_bScanRoot; }
    // Why the last start of Scanvoy gave none (ERootStartFailure::None
    // after one that found it running or started it).
    ERootStartFailure RootStartFailure() const { return m_eRootStartFailure; }
    // Asks the running scan to stop (returns at once); its end follows as
    // signalScanEnd with the items found so far. A scan that waits for
    // Scanvoy ends at once, with nothing, and never runs.
    // A root scan is asked again until it ends, so a stop that reached the
    // engine before its task began is not lost. Nothing while no scan runs.
    void StopScan();
    // Cleans the items of `requests` in their order with a new scanner of
    // `type`. askForTaskServer: Scanvoy is started first (unless it runs),
    // and the request, with every clean request after it, waits for its
    // answer (a page's run asks at its first category at most). Every item
    // is answered (SignalItemsCleaned), then exactly one SignalCleanDataEnd
    // follows, also when there are no items or no scanner could be made
    // (then false is returned and the items are answered as not cleaned).
    // Junk items count as scanned through the task server when the last
    // junk scan ran with it.
    bool StartClean(ItemCleanRequests requests, ENFirstLevelScanType type, bool askForTaskServer);
    // Queues one application for uninstalling once Scanvoy answered (every
    // uninstall asks for it); its answer, always with an outcome, and
    // SignalCleanDataEnd follow.
    bool AddCleanData(ItemCleanRequest request);
    // Ends the clean pass after the item in hand (the rest is answered as not
    // cleaned); SignalCleanDataEnd follows, also when nothing was being
    // cleaned (after any clean request at all). Requests that wait for
    // Scanvoy end at once with nothing cleaned (an uninstall is answered
    // CLEAN_OUTCOME_NOT_FINISHED), and so does the engine's wait to reach the
    // server for the item in hand.
    void StopClean();
    // Holds the clean worker before its next item (true; the item in hand
    // finishes, then SignalCleanHeld) or lets it go on (false). A stop ends
    // the hold; a new request does not.
    void HoldClean(bool hold);
    // The page dropped the results of the last scan of `type`: the engine
    // frees what it kept to check their deletion. Nothing while a clean
    // request is under way (its items are checked against it) or a scan of
    // that type runs (which starts the engine's table afresh itself).
    void ForgetScanResults(ENFirstLevelScanType type);
    void InitDll();
    void InitModel();

    // --- state ------------------------------------------------------------------
    bool IsEngineBound() const { return m_pEngine != nullptr; }
    // A scan runs, or waits for Scanvoy's answer.
    bool IsScanning() const;
    // A clean request's end has not been emitted yet (also while it waits
    // for Scanvoy's answer).
    bool IsCleaning() const;
    // No clean request waits and the clean worker waits for work with
    // nothing left to report: no clean signal comes until the next request.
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
    void SetRootProcessStarter(RootStarter starter, std::function<void()> cancel = nullptr);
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
    // Answers to the items of clean requests, by key: what each clean came
    // to, or that an item was not cleaned (see ItemCleanAnswer). Every item
    // is answered before its request's end. Interface thread.
    void SignalItemsCleaned(const ItemCleanAnswers& answers);
    void SignalCleanDataEnd(int type);
    // A scan of `type` began on the scan thread, with root (through Scanvoy)
    // or without; a junk scan begins once Scanvoy answered, one stopped
    // while it waited begins stopped and without root.
    void SignalScanStarted(int type, bool asRoot);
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
    // Asks the scan thread to stop the root scan again while it runs (see
    // StopScan).
    void RepeatRootStop();

    // --- work that waits for Scanvoy's answer ---------------------------------
    // A junk scan; its scanner is m_scanScanner.
    struct WaitingScan {
        QString path;
        ENFirstLevelScanType type = FIRST_SCAN_JUNK;
    };
    // A clean request (a category's, or an uninstall's).
    struct WaitingClean {
        std::shared_ptr<IFileScanner> scanner;  // null: nothing can be cleaned
        ItemCleanRequests items;                // an uninstall's: one
        bool uninstall = false;
        ENFirstLevelScanType type = FIRST_SCAN_JUNK;
    };
    // Starts the scan thread on m_scanScanner (`stopped`: it ends at once).
    void LaunchScan(const QString& path, ENFirstLevelScanType type, bool stopped);
    bool ScanEndDelivered() const;
    // A clean request: it waits for Scanvoy's answer when it asks for the
    // server or an earlier request waits, else goes to the worker now.
    void RequestClean(WaitingClean request, bool asksForServer);
    // Hands a request to the clean worker; a stopped one cleans nothing: its
    // items are answered as not cleaned (an uninstall with
    // CLEAN_OUTCOME_NOT_FINISHED), then its end.
    void QueueClean(WaitingClean request, bool stopped);
    // Asks the seam for Scanvoy unless a start is awaited already.
    void AskForRootProcess();
    // The answer of start `start`: the work that waits for it goes on.
    void OnRootProcessAnswer(quint64 start, bool running);
    // Cancels the awaited start once no work waits for it.
    void CancelRootStartWithoutWaiters();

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
    bool m_bCleanRequested = false;
    std::optional<WaitingScan> m_waitingScan;
    std::deque<WaitingClean> m_waitingCleans;  // in the order they were asked for
    // A waiting clean request asked for Scanvoy: the answer tells the worker
    // whether it runs.
    bool m_bWaitingCleanAsked = false;
    quint64 m_nRootStartsAsked = 0;
    quint64 m_nAwaitedRootStart = 0;  // the start whose answer is used; 0: none
    QTimer* m_pRootStopRepeat = nullptr;  // child
    bool m_bStopped = false;
    quint64 m_nScanEndsBeforeScan = 0;
    static constexpr int kScanRestartWaitMs = 5000;
    int m_nScanRestartWaitMs = kScanRestartWaitMs;
};
