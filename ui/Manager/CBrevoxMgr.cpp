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

// The task server lies beside the program, in the bundle's Contents/MacOS.
bool StartScanvoyBesideTheProgram()
{
    const QString path = CommonTools::GetAppDirPath() + QStringLiteral("/Scanvoy");
    return CAppleSystemFunction::GetInstance()->StartProcess(path.toUtf8().toStdString());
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
        connect(m_pCleanThread, &CBrevoxThread::SignalCleanDataResult, this, &CBrevoxMgr::SignalCleanDataResult);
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
    return m_pScanThread && m_pScanThread->IsBusy();
}

bool CBrevoxMgr::IsCleanWorkerIdle() const
{
    return !m_pCleanThread || m_pCleanThread->IsIdle();
}

bool CBrevoxMgr::IsCleaning() const
{
    return m_pCleanThread && m_pCleanThread->IsCleaning();
}

// --- scans --------------------------------------------------------------------------

bool CBrevoxMgr::StartScan(ENFirstLevelScanType type, QString path, bool mayUseRoot)
{
    if (m_bStopped || m_bStartingRootProcess) {
        OSTREL_LOG_WARN("StartScan(%d) refused: the bridge is busy or stopped", static_cast<int>(type));
        return false;
    }
    if (!m_pEngine || !m_pScanThread) {
        OSTREL_LOG_ERROR("StartScan(%d) refused: the engine is not bound", static_cast<int>(type));
        return false;
    }
    if (m_pScanThread->IsBusy()) {
        // A scan whose end has been delivered is only leaving its thread.
        CCallBackMgr* callback = CCallBackMgr::GetInstance();
        const bool endDelivered = callback->ScanEndsDelivered() > m_nScanEndsBeforeScan;
        if (!endDelivered || !m_pScanThread->WaitUntilIdle(m_nScanRestartWaitMs)) {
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
    m_bScanStopWhileStarting = false;
    m_pRootStopRepeat->stop();
    if (type == FIRST_SCAN_JUNK && mayUseRoot) {
        // The wait for the server may be ended by StopScan.
        m_bScanStarting = true;
        m_bScanRoot = StartRootProcess();
        m_bScanStarting = false;
    }
    const bool stopped = m_bScanStopWhileStarting;
    m_bScanStopWhileStarting = false;
    if (stopped) {
        OSTREL_LOG_INFO("the scan of type %d was stopped while the task server started", static_cast<int>(type));
        m_bScanRoot = false;
    }
    m_pScanThread->SetRootProcessStatus(type == FIRST_SCAN_JUNK && m_bScanRoot);
    if (type == FIRST_SCAN_JUNK) {
        m_bJunkScanRoot = m_bScanRoot;
    }
    // Ends received before this scan: every earlier scan's end is in by now
    // (their thread has ended), so the next one is this scan's.
    m_nScanEndsBeforeScan = CCallBackMgr::GetInstance()->ScanEndsReceived();
    m_pScanThread->StartScan(scanner, path, type, stopped);
    return true;
}

void CBrevoxMgr::StopScan()
{
    if (m_bScanStarting) {
        // StartScan waits for the server in a nested event loop: end the
        // wait; the scan then ends without running.
        m_bScanStopWhileStarting = true;
        if (m_seams.cancelRootProcessStart) {
            m_seams.cancelRootProcessStart();
        }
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

bool CBrevoxMgr::StartClean(CItemData* node, ENFirstLevelScanType type, bool needRoot)
{
    if (!m_pCleanThread) {
        return false;
    }
    m_bCleanRequested = true;
    std::shared_ptr<IFileScanner> scanner = m_bStartingRootProcess ? nullptr : MakeCleanScanner(type);
    bool stopped = false;
    if (scanner && !m_bOnceFlag && needRoot) {
        m_bOnceFlag = true;
        stopped = !StartRootProcessForClean();
    }
    // Also without a scanner, or stopped: the request is answered by its end.
    m_pCleanThread->StartClean(scanner, scanner && !stopped ? node : nullptr, type,
                               type != FIRST_SCAN_JUNK || m_bJunkScanRoot);
    return scanner != nullptr;
}

bool CBrevoxMgr::AddCleanData(ST_ItemInfo* item)
{
    if (!m_pCleanThread) {
        return false;
    }
    m_bCleanRequested = true;
    std::shared_ptr<IFileScanner> scanner = m_bStartingRootProcess ? nullptr : MakeCleanScanner(FIRST_SCAN_APPS);
    if (scanner && item && item->nFirstType == FIRST_SCAN_APPS && !StartRootProcessForClean()) {
        scanner.reset();
    }
    // Without a scanner (or stopped) the uninstall is reported as failed.
    m_pCleanThread->AddCleanData(scanner, item);
    return scanner != nullptr && item != nullptr;
}

bool CBrevoxMgr::StartRootProcessForClean()
{
    m_bStopWhileStarting = false;
    m_pCleanThread->SetRootProcessStatus(StartRootProcess());
    // The pages stay live while the server starts (its password prompt is
    // another program's): a stop meanwhile found nothing queued yet and must
    // not be outrun by the request that waited.
    const bool stopped = m_bStopWhileStarting;
    m_bStopWhileStarting = false;
    if (stopped) {
        OSTREL_LOG_INFO("a clean request was stopped while the task server started; nothing is cleaned");
    }
    return !stopped;
}

void CBrevoxMgr::HoldClean(bool hold)
{
    if (m_pCleanThread) {
        m_pCleanThread->HoldClean(hold);
    }
}

void CBrevoxMgr::StopClean()
{
    if (m_bStartingRootProcess && !m_bScanStarting) {
        m_bStopWhileStarting = true;  // for the request waiting in StartClean
        if (m_seams.cancelRootProcessStart) {
            m_seams.cancelRootProcessStart();
        }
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

void CBrevoxMgr::ResetOnceFlag()
{
    m_bOnceFlag = false;
}

void CBrevoxMgr::ForgetScanResults(ENFirstLevelScanType type)
{
    if (!m_pEngine || IsCleaning() || (IsScanning() && m_eScanType == type)) {
        return;
    }
    m_pEngine->ForgetScanResults(type);
}

bool CBrevoxMgr::StartRootProcess()
{
    if (m_bStartingRootProcess) {
        return false;
    }
    // The start may wait for the server with a nested event loop; requests
    // made meanwhile are refused (see StartScan, StartClean).
    m_bStartingRootProcess = true;
    bool running = false;
    try {
        running = m_seams.startRootProcess && m_seams.startRootProcess();
    } catch (...) {
        running = false;
    }
    m_bStartingRootProcess = false;
    m_eRootStartFailure = ERootStartFailure::None;
    if (!running) {
        try {
            m_eRootStartFailure = m_seams.rootStartFailure ? m_seams.rootStartFailure() : ERootStartFailure::Other;
        } catch (...) {
            m_eRootStartFailure = ERootStartFailure::Other;
        }
    }
    CommonTools::PrintLogInfo(QStringLiteral("[CBrevoxMgr::StartRootProcess] Scanvoy %1")
                                  .arg(running ? QStringLiteral("runs") : QStringLiteral("does not run")));
    return running;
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

void CBrevoxMgr::SetRootProcessStarter(std::function<bool()> starter, std::function<void()> cancel)
{
    m_seams.rootStartFailure = starter ? WhyAnotherStartGaveNone : WhyScanvoyDidNotStart;
    m_seams.startRootProcess = starter ? std::move(starter) : std::function<bool()>(StartScanvoyBesideTheProgram);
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
