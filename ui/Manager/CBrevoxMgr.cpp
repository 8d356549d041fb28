#include "CBrevoxMgr.h"

#include "CAppleSystemFunction.h"
#include "CBrevoxThread.h"
#include "CCallBackMgr.h"
#include "CMacScanThread.h"
#include "CommonTools.h"
#include "log/LogHandler.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <climits>

#include <exception>

#ifdef __GLIBC__
#include <malloc.h>
#endif

CBrevoxMgr* CBrevoxMgr::m_pCWidgetMgr = nullptr;

namespace {

IBrevoxMgr* BindLibraryEngine()
{
    IBrevoxMgr* engine = nullptr;
    return InitFileCleanMgr(&engine) ? engine : nullptr;
}

// The task server lies beside the program, in the bundle's Contents/MacOS,
// and is started only from a bundle root alone may change.
void StartScanvoyBesideTheProgram(CBrevoxMgr::RootStartAnswer answer)
{
    CAppleSystemFunction::GetInstance()->StartTaskServer(std::move(answer));
}

void CancelScanvoyStart()
{
    CAppleSystemFunction::GetInstance()->CancelStart();
}

ERootStartFailure WhyScanvoyDidNotStart()
{
    return CAppleSystemFunction::GetInstance()->LastStartFailure();
}

ERootStartFailure WhyAnotherStartGaveNone()
{
    return ERootStartFailure::Other;
}

// How often a stop is repeated to a root scan that still runs.
constexpr int kRootStopRepeatMs = 200;

}  // namespace

// The program's bridge exists before main: the engine is bound and the clean
// worker waits before any window does.
struct LoadTimeBridge {
    LoadTimeBridge()
    {
#ifdef __GLIBC__
        // Every thread allocates from the main malloc arena (set before the
        // clean worker starts). glibc would give the threads arenas of their
        // own (the scan thread, the engine's walker and hashing workers, the
        // clean worker), and malloc_trim(0) returns only the whole free
        // pages inside a thread arena, never its free end, which each arena
        // keeps up to the trim threshold glibc raises on its own (twice the
        // largest block unmapped so far): after duplicate scans of 110,000
        // files the program held 5 to 20 MB more at home from one cycle to
        // the next, in some 17 arenas. The main arena's free end is what the
        // pages' malloc_trim at home returns. The walker is no slower.
        mallopt(M_ARENA_MAX, 1);
#endif
        try {
            CBrevoxMgr::m_pCWidgetMgr = new CBrevoxMgr();
        } catch (...) {
            // Without memory at load time there is no program either; the
            // modules see no bridge rather than a crash before main.
        }
    }
};
static LoadTimeBridge s_loadTimeBridge;

void CBrevoxMgr::ScannerDeleter::operator()(IFileScanner* scanner) const
{
    if (scanner && engine) {
        engine->DestroyScanner(scanner);
    }
}

CBrevoxMgr::CBrevoxMgr(Seams seams, QObject* parent) : QObject(parent), m_seams(std::move(seams))
{
    if (!m_seams.bindEngine) {
        m_seams.bindEngine = BindLibraryEngine;
    }
    if (!m_seams.rootStartFailure) {
        m_seams.rootStartFailure = m_seams.startRootProcess ? WhyAnotherStartGaveNone : WhyScanvoyDidNotStart;
    }
    if (!m_seams.startRootProcess) {
        m_seams.startRootProcess = StartScanvoyBesideTheProgram;
    }
    if (!m_seams.cancelRootProcessStart) {
        m_seams.cancelRootProcessStart = CancelScanvoyStart;
    }
    m_pRootStopRepeat = new QTimer(this);
    m_pRootStopRepeat->setInterval(kRootStopRepeatMs);
    connect(m_pRootStopRepeat, &QTimer::timeout, this, &CBrevoxMgr::RepeatRootStop);
    InitDll();
    InitModel();
}

CBrevoxMgr::~CBrevoxMgr()
{
    StopAndWait(-1);
    m_scanScanner.reset();
    delete m_pScanThread;
    delete m_pCleanThread;  // hands back the scanners of items never cleaned
    m_cleanScanner.reset();
}

CBrevoxMgr* CBrevoxMgr::GetInstance()
{
    return m_pCWidgetMgr;
}

void CBrevoxMgr::InitDll()
{
    if (m_pEngine) {
        return;
    }
    try {
        m_pEngine = m_seams.bindEngine();
    } catch (...) {
        m_pEngine = nullptr;
    }
    CommonTools::PrintLogInfo(m_pEngine ? QStringLiteral("[CBrevoxMgr::InitDLL] CBrevoxMgr Load Success")
                                        : QStringLiteral("[CBrevoxMgr::InitDLL] CBrevoxMgr Load Failed"));
}

void CBrevoxMgr::InitModel()
{
    if (!m_pCleanThread) {
        m_pCleanThread = new CBrevoxThread();
        connect(m_pCleanThread, &CBrevoxThread::SignalItemsCleaned, this, &CBrevoxMgr::SignalItemsCleaned);
        connect(m_pCleanThread, &CBrevoxThread::SignalCleanDataEnd, this, &CBrevoxMgr::SignalCleanDataEnd);
        connect(m_pCleanThread, &CBrevoxThread::SignalCleanHeld, this, &CBrevoxMgr::SignalCleanHeld);
    }
    if (!m_pScanThread) {
        m_pScanThread = new CMacScanThread();
    }
    connect(CCallBackMgr::GetInstance(), &CCallBackMgr::signalScanEnd, this, &CBrevoxMgr::SlotScanEnd,
            Qt::UniqueConnection);
}

void CBrevoxMgr::SlotScanEnd(int) {}

bool CBrevoxMgr::IsScanning() const
{
    return m_waitingScan.has_value() || (m_pScanThread && m_pScanThread->IsBusy() && !ScanEndDelivered());
}

// Interface thread. A scan whose end has been delivered to the pages is over
// for them, though its thread may still be leaving (a moment at most, more
// on a loaded machine): the page that reacts to the end sees no scan.
bool CBrevoxMgr::ScanEndDelivered() const
{
    return CCallBackMgr::GetInstance()->ScanEndsDelivered() > m_nScanEndsBeforeScan;
}

bool CBrevoxMgr::IsCleanWorkerIdle() const
{
    return m_waitingCleans.empty() && (!m_pCleanThread || m_pCleanThread->IsIdle());
}

bool CBrevoxMgr::IsCleaning() const
{
    return !m_waitingCleans.empty() || (m_pCleanThread && m_pCleanThread->IsCleaning());
}

// --- scans --------------------------------------------------------------------------

bool CBrevoxMgr::StartScan(ENFirstLevelScanType type, QString path, bool mayUseRoot)
{
    if (m_bStopped) {
        OSTREL_LOG_WARN("StartScan(%d) refused: the bridge is stopped", static_cast<int>(type));
        return false;
    }
    if (!m_pEngine || !m_pScanThread) {
        OSTREL_LOG_ERROR("StartScan(%d) refused: the engine is not bound", static_cast<int>(type));
        return false;
    }
    if (m_waitingScan) {
        OSTREL_LOG_WARN("StartScan(%d) refused: a scan of type %d waits for the task server", static_cast<int>(type),
                        static_cast<int>(m_waitingScan->type));
        return false;
    }
    if (m_pScanThread->IsBusy()) {
        // A scan whose end has been delivered is only leaving its thread.
        if (!ScanEndDelivered() || !m_pScanThread->WaitUntilIdle(m_nScanRestartWaitMs)) {
            OSTREL_LOG_WARN("StartScan(%d) refused: a scan of type %d still runs", static_cast<int>(type),
                            static_cast<int>(m_eScanType));
            return false;
        }
    }
    // The last scan has returned; its thread is ending (a moment at most).
    if (!m_pScanThread->wait(static_cast<unsigned long>(m_nScanRestartWaitMs))) {
        OSTREL_LOG_WARN("StartScan(%d) refused: the scan thread does not end", static_cast<int>(type));
        return false;
    }
    m_eScanType = type;
    m_scanScanner.reset();
    IFileScanner* scanner = CreateEngineScanner(type);
    if (!scanner) {
        return false;
    }
    m_scanScanner = ScanScanner(scanner, ScannerDeleter{m_pEngine});
    m_bScanRoot = false;
    m_pRootStopRepeat->stop();
    if (type == FIRST_SCAN_JUNK && mayUseRoot) {
        // Begins when the server answers (perhaps before this returns).
        m_waitingScan = WaitingScan{path, type};
        AskForRootProcess();
        return true;
    }
    LaunchScan(path, type, false);
    return true;
}

void CBrevoxMgr::LaunchScan(const QString& path, ENFirstLevelScanType type, bool stopped)
{
    m_pScanThread->SetRootProcessStatus(type == FIRST_SCAN_JUNK && m_bScanRoot);
    if (type == FIRST_SCAN_JUNK) {
        m_bJunkScanRoot = m_bScanRoot;
    }
    // Ends received before this scan: every earlier scan's end is in by now
    // (their thread has ended), so the next one is this scan's.
    m_nScanEndsBeforeScan = CCallBackMgr::GetInstance()->ScanEndsReceived();
    m_pScanThread->StartScan(m_scanScanner.get(), path, type, stopped);
    emit SignalScanStarted(type, m_bScanRoot);
}

void CBrevoxMgr::StopScan()
{
    if (m_waitingScan) {
        // It never ran: it ends at once, with nothing.
        const WaitingScan scan = *m_waitingScan;
        m_waitingScan.reset();
        OSTREL_LOG_INFO("the scan of type %d was stopped while the task server started", static_cast<int>(scan.type));
        m_bScanRoot = false;
        LaunchScan(scan.path, scan.type, true);
        CancelRootStartWithoutWaiters();
        return;
    }
    // On the interface thread: the scanner cannot be replaced meanwhile, and
    // Stop returns at once. A scanner that no longer scans is left alone, so
    // no stop mark waits for a later root scan.
    if (!m_scanScanner || !IsScanning()) {
        return;
    }
    const bool root = m_eScanType == FIRST_SCAN_JUNK && m_bScanRoot;
    try {
        m_scanScanner->Stop(root);
    } catch (...) {
        OSTREL_LOG_ERROR("stopping the scan of type %d failed", static_cast<int>(m_eScanType));
    }
    if (root) {
        // The engine drops a stop that comes before its task with the
        // server has begun; the scan may be just that far.
        m_pRootStopRepeat->start();
    }
}

void CBrevoxMgr::RepeatRootStop()
{
    if (!m_scanScanner || !IsScanning() || !m_bScanRoot) {
        m_pRootStopRepeat->stop();
        return;
    }
    try {
        m_scanScanner->Stop(true);
    } catch (...) {
        m_pRootStopRepeat->stop();
    }
}

// --- cleans -------------------------------------------------------------------------

IFileScanner* CBrevoxMgr::CreateEngineScanner(ENFirstLevelScanType type)
{
    IFileScanner* scanner = nullptr;
    try {
        scanner = m_pEngine->CreateScanner(type, CCallBackMgr::GetInstance());
    } catch (...) {
        scanner = nullptr;
    }
    if (!scanner) {
        OSTREL_LOG_ERROR("the engine made no scanner of type %d", static_cast<int>(type));
    }
    return scanner;
}

std::shared_ptr<IFileScanner> CBrevoxMgr::MakeCleanScanner(ENFirstLevelScanType type)
{
    // The bridge lets go of the previous scanner; items still queued with it
    // keep it until they are done.
    m_cleanScanner.reset();
    if (!m_pEngine || m_bStopped) {
        OSTREL_LOG_ERROR("clean of type %d: the engine is not bound", static_cast<int>(type));
        return nullptr;
    }
    IFileScanner* scanner = CreateEngineScanner(type);
    if (!scanner) {
        return nullptr;
    }
    m_cleanScanner = std::shared_ptr<IFileScanner>(scanner, ScannerDeleter{m_pEngine});
    return m_cleanScanner;
}

bool CBrevoxMgr::StartClean(ItemCleanRequests requests, ENFirstLevelScanType type, bool askForTaskServer)
{
    if (!m_pCleanThread) {
        return false;
    }
    WaitingClean request{MakeCleanScanner(type), std::move(requests), false, type};
    const bool made = request.scanner != nullptr;
    // Also without a scanner: the items are answered, then the end.
    RequestClean(std::move(request), made && askForTaskServer);
    return made;
}

bool CBrevoxMgr::AddCleanData(ItemCleanRequest item)
{
    if (!m_pCleanThread) {
        return false;
    }
    const bool application = item.record && item.record->nFirstType == FIRST_SCAN_APPS;
    const bool listed = item.record != nullptr;
    WaitingClean request{MakeCleanScanner(FIRST_SCAN_APPS), {}, true, FIRST_SCAN_APPS};
    request.items.push_back(std::move(item));
    const bool made = request.scanner != nullptr;
    // Without a scanner the uninstall is answered as not finished.
    RequestClean(std::move(request), made && application);
    return made && listed;
}

void CBrevoxMgr::RequestClean(WaitingClean request, bool asksForServer)
{
    m_bCleanRequested = true;
    // Behind a request that waits for the server, every later one waits too:
    // the worker takes them in the order they were asked for.
    if (asksForServer || !m_waitingCleans.empty()) {
        m_bWaitingCleanAsked = m_bWaitingCleanAsked || asksForServer;
        m_waitingCleans.push_back(std::move(request));
        AskForRootProcess();
        return;
    }
    QueueClean(std::move(request), false);
}

void CBrevoxMgr::QueueClean(WaitingClean request, bool stopped)
{
    CBrevoxThread::ScannerRef scanner = stopped ? nullptr : request.scanner;
    if (request.uninstall) {
        // Without a scanner it is answered as not done.
        for (ItemCleanRequest& item : request.items) {
            m_pCleanThread->AddCleanData(scanner, std::move(item));
        }
        return;
    }
    m_pCleanThread->StartClean(std::move(scanner), std::move(request.items), request.type,
                               request.type != FIRST_SCAN_JUNK || m_bJunkScanRoot);
}

void CBrevoxMgr::HoldClean(bool hold)
{
    if (m_pCleanThread) {
        m_pCleanThread->HoldClean(hold);
    }
}

void CBrevoxMgr::StopClean()
{
    if (!m_waitingCleans.empty()) {
        // They found nothing queued yet and must not be outrun by the
        // server's answer: each is answered now, nothing cleaned.
        OSTREL_LOG_INFO("%zu clean request(s) stopped while the task server started; nothing is cleaned",
                        m_waitingCleans.size());
        std::deque<WaitingClean> stopped;
        stopped.swap(m_waitingCleans);
        m_bWaitingCleanAsked = false;
        for (WaitingClean& request : stopped) {
            QueueClean(std::move(request), true);
        }
        CancelRootStartWithoutWaiters();
    }
    if (m_pCleanThread && m_bCleanRequested) {
        m_pCleanThread->StopClean();
        // The item in hand may be waiting for the server in the engine:
        // a stop of its feature ends that wait.
        if (m_cleanScanner && m_pCleanThread->RootProcessStatus()) {
            try {
                m_cleanScanner->Stop(true);
            } catch (...) {
                OSTREL_LOG_ERROR("stopping the wait of a clean failed");
            }
        }
    }
}

void CBrevoxMgr::ForgetScanResults(ENFirstLevelScanType type)
{
    if (!m_pEngine || IsCleaning() || (IsScanning() && m_eScanType == type)) {
        return;
    }
    m_pEngine->ForgetScanResults(type);
}

// --- the task server's start ------------------------------------------------------------

CBrevoxMgr::RootStarter CBrevoxMgr::AnswerAtOnce(std::function<bool()> start)
{
    return [start = std::move(start)](const RootStartAnswer& answer) { answer(start && start()); };
}

void CBrevoxMgr::AskForRootProcess()
{
    if (m_nAwaitedRootStart != 0) {
        return;  // its answer serves this work too
    }
    const quint64 start = ++m_nRootStartsAsked;
    m_nAwaitedRootStart = start;
    // The answer may come before the seam returns, or after this bridge is
    // gone (a test's own bridge).
    const QPointer<CBrevoxMgr> self(this);
    try {
        m_seams.startRootProcess([self, start](bool running) {
            if (self) {
                self->OnRootProcessAnswer(start, running);
            }
        });
    } catch (...) {
        OSTREL_LOG_ERROR("the start of the task server failed");
        OnRootProcessAnswer(start, false);
    }
}

void CBrevoxMgr::OnRootProcessAnswer(quint64 start, bool running)
{
    if (start != m_nAwaitedRootStart) {
        return;  // no work waits for this start any more
    }
    m_nAwaitedRootStart = 0;
    m_eRootStartFailure = ERootStartFailure::None;
    if (!running) {
        try {
            m_eRootStartFailure = m_seams.rootStartFailure ? m_seams.rootStartFailure() : ERootStartFailure::Other;
        } catch (...) {
            m_eRootStartFailure = ERootStartFailure::Other;
        }
    }
    CommonTools::PrintLogInfo(QStringLiteral("[CBrevoxMgr] the task server answered: Scanvoy %1")
                                  .arg(running ? QStringLiteral("runs") : QStringLiteral("does not run")));
    if (m_waitingScan) {
        const WaitingScan scan = *m_waitingScan;
        m_waitingScan.reset();
        m_bScanRoot = running;
        LaunchScan(scan.path, scan.type, false);
    }
    if (!m_waitingCleans.empty()) {
        if (m_bWaitingCleanAsked) {
            m_pCleanThread->SetRootProcessStatus(running);
        }
        m_bWaitingCleanAsked = false;
        std::deque<WaitingClean> waiting;
        waiting.swap(m_waitingCleans);
        for (WaitingClean& request : waiting) {
            QueueClean(std::move(request), false);
        }
    }
}

void CBrevoxMgr::CancelRootStartWithoutWaiters()
{
    if (m_nAwaitedRootStart == 0 || m_waitingScan || !m_waitingCleans.empty()) {
        return;
    }
    m_nAwaitedRootStart = 0;  // its answer, should it still come, is not used
    try {
        if (m_seams.cancelRootProcessStart) {
            m_seams.cancelRootProcessStart();
        }
    } catch (...) {
        OSTREL_LOG_ERROR("cancelling the start of the task server failed");
    }
}

// --- quit and seams -----------------------------------------------------------------------

bool CBrevoxMgr::StopAndWait(int timeoutMs)
{
    StopScan();
    StopClean();
    m_bStopped = true;
    QElapsedTimer elapsed;
    elapsed.start();
    auto left = [&]() -> unsigned long {
        return timeoutMs < 0 ? ULONG_MAX : static_cast<unsigned long>(std::max<qint64>(0, timeoutMs - elapsed.elapsed()));
    };
    const bool scanEnded = !m_pScanThread
        || (m_pScanThread->WaitUntilIdle(timeoutMs < 0 ? -1 : static_cast<int>(left())) && m_pScanThread->wait(left()));
    const bool cleanEnded = !m_pCleanThread || m_pCleanThread->Shutdown(timeoutMs < 0 ? -1 : static_cast<int>(left()));
    return scanEnded && cleanEnded;
}

void CBrevoxMgr::SetEngineManager(IBrevoxMgr* engine)
{
    if (IsScanning() || IsCleaning()) {
        OSTREL_LOG_WARN("the engine is not replaced while a scan or clean runs");
        return;
    }
    m_scanScanner.reset();
    m_cleanScanner.reset();
    m_pEngine = engine;
    m_scanScanner = ScanScanner(nullptr, ScannerDeleter{engine});
}

bool CBrevoxMgr::ResetSeams()
{
    if (IsScanning() || IsCleaning()) {
        OSTREL_LOG_WARN("the seams are not reset while a scan or clean runs");
        return false;
    }
    SetEngineManager(nullptr);
    InitDll();
    SetRootProcessStarter(nullptr);
    SetCleanPacing(CBrevoxThread::kJunkPauseMs, CBrevoxThread::kOtherPauseMs, CBrevoxThread::kRequestBudgetMs);
    SetCleanPauseHook(nullptr);
    m_nScanRestartWaitMs = kScanRestartWaitMs;
    return true;
}

void CBrevoxMgr::SetRootProcessStarter(RootStarter starter, std::function<void()> cancel)
{
    m_seams.rootStartFailure = starter ? WhyAnotherStartGaveNone : WhyScanvoyDidNotStart;
    m_seams.startRootProcess = starter ? std::move(starter) : RootStarter(StartScanvoyBesideTheProgram);
    m_seams.cancelRootProcessStart = cancel ? std::move(cancel) : std::function<void()>(CancelScanvoyStart);
}

void CBrevoxMgr::SetCleanPacing(int junkPauseMs, int otherPauseMs, int requestBudgetMs)
{
    if (m_pCleanThread) {
        m_pCleanThread->SetPacing(junkPauseMs, otherPauseMs, requestBudgetMs);
    }
}

void CBrevoxMgr::SetCleanPauseHook(std::function<void(int milliseconds)> hook)
{
    if (m_pCleanThread) {
        m_pCleanThread->SetPauseHook(std::move(hook));
    }
}
