#include "CBrevoxThread.h"

#include "UserDeletable.h"
#include "log/LogHandler.h"

#include <platform/FileSystemIdentity.h>

#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>

namespace {

// Longest a delivery of results runs on the interface thread before it lets
// the event loop go on (ms).
constexpr int kDeliverySliceMs = 8;
// Most answers handed over in one batch: the asker's work on them counts in
// the slice.
constexpr size_t kAnswersPerBatch = 256;

}  // namespace

CBrevoxThread::CBrevoxThread() : QThread(nullptr)
{
    qRegisterMetaType<CleanOutcome>("CleanOutcome");
    qRegisterMetaType<ItemCleanAnswers>("ItemCleanAnswers");
    start(QThread::InheritPriority);
}

CBrevoxThread::~CBrevoxThread()
{
    Shutdown(-1);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_queue.clear();  // hands the scanners back
}

bool CBrevoxThread::Shutdown(int timeoutMs)
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_bQuit = true;
        m_bStop = true;
        m_wake.notify_all();
    }
    return timeoutMs < 0 ? wait() : wait(static_cast<unsigned long>(timeoutMs));
}

void CBrevoxThread::SetRootProcessStatus(bool running)
{
    m_bTaskServerRunning.store(running);
}

void CBrevoxThread::SetPacing(int junkPauseMs, int otherPauseMs, int requestBudgetMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_nJunkPauseMs = std::max(0, junkPauseMs);
    m_nOtherPauseMs = std::max(0, otherPauseMs);
    m_nRequestBudgetMs = std::max(0, requestBudgetMs);
}

void CBrevoxThread::SetPauseHook(std::function<void(int milliseconds)> hook)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_pauseHook = std::move(hook);
}

bool CBrevoxThread::IsCleaning() const
{
    return m_nAnsweredSeq.load() < m_nRequestSeq;
}

bool CBrevoxThread::IsIdle() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_bWaiting && m_queue.empty() && !m_bEndPending && m_outbox.empty() && !m_bDeliveryPosted
        && m_inHand.empty();
}

// --- requests (interface thread) ----------------------------------------------------

quint64 CBrevoxThread::BeginRequest(int type)
{
    const quint64 request = ++m_nRequestSeq;
    m_nLatestRequest = request;
    m_bEndPending = true;
    m_nEndType = type;
    return request;
}

ItemCleanAnswer CBrevoxThread::NotCleaned(CleanItemKey key, bool uninstall)
{
    ItemCleanAnswer answer{key, std::nullopt};
    if (uninstall) {
        // Stopped before its turn: nothing of it was touched.
        answer.outcome = CleanOutcome(CLEAN_OUTCOME_NOT_FINISHED);
    }
    return answer;
}

void CBrevoxThread::StampIdentity(Task* task)
{
    task->uid = platform::CurrentFileSystemUid();
    task->gid = platform::CurrentFileSystemGid();
}

int CBrevoxThread::StartClean(ScannerRef scanner, ItemCleanRequests items, ENFirstLevelScanType type,
                              bool scanUsedServer)
{
    // Items still queued from an earlier pass are answered as not cleaned;
    // uninstalls stay queued.
    ItemCleanAnswers dropped;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_bQuit) {
            return 0;
        }
        for (auto it = m_queue.begin(); it != m_queue.end();) {
            if (it->uninstall) {
                ++it;
                continue;
            }
            dropped.push_back(NotCleaned(it->key, false));
            it = m_queue.erase(it);
        }
    }
    if (!dropped.empty()) {
        emit SignalItemsCleaned(dropped);
    }

    // The run's paths, made before the queue is locked.
    std::shared_ptr<std::vector<std::string>> runPaths;
    if (scanner) {
        runPaths = std::make_shared<std::vector<std::string>>();
        runPaths->reserve(items.size());
        for (const ItemCleanRequest& item : items) {
            if (item.record && item.record->pData) {
                runPaths->push_back(item.record->pData->strPath);
            }
        }
    }

    // Who asks, once for the request (two system calls).
    Task asker;
    StampIdentity(&asker);

    std::unique_lock<std::mutex> lock(m_mutex);
    m_bStop = false;
    const quint64 request = BeginRequest(type);
    int queued = 0;
    for (ItemCleanRequest& item : items) {
        if (!scanner) {
            // Nothing can clean it: answered, in order, before the end.
            m_outbox.push_back(Outcome{Outcome::kDropped, request, type, item.key, false, std::move(item.record), {}});
            continue;
        }
        Task task;
        task.request = request;
        task.key = item.key;
        task.scanner = scanner;
        task.record = std::move(item.record);
        task.options = item.options;
        task.type = task.record ? task.record->nFirstType : type;
        task.scanUsedServer = scanUsedServer;
        task.runPaths = runPaths;
        task.uid = asker.uid;
        task.gid = asker.gid;
        m_queue.push_back(std::move(task));
        ++queued;
    }
    if (!m_outbox.empty()) {
        PostDelivery();
    }
    m_wake.notify_all();
    return queued;
}

void CBrevoxThread::AddCleanData(ScannerRef scanner, ItemCleanRequest item)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_bQuit) {
        return;
    }
    m_bStop = false;
    const int type = item.record ? item.record->nFirstType : FIRST_SCAN_APPS;
    Task task;
    task.request = BeginRequest(type);
    task.key = item.key;
    task.uninstall = true;
    task.scanner = std::move(scanner);
    task.record = std::move(item.record);
    task.options = item.options;
    task.type = type;
    StampIdentity(&task);
    m_queue.push_back(std::move(task));
    m_wake.notify_all();
}

void CBrevoxThread::StopClean()
{
    if (m_nRequestSeq == 0) {
        return;  // no clean was ever asked for
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_nAnsweredSeq.load() < m_nRequestSeq) {
        // An end is on its way; after the item in hand it comes sooner.
        m_bStop = true;
        m_wake.notify_all();
        return;
    }
    // Nothing under way: an end of its own, so a caller waiting for one
    // (the quit path) does not wait for ever.
    BeginRequest(m_nEndType);
    m_wake.notify_all();
}

void CBrevoxThread::HoldClean(bool hold)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_bHold = hold;
    m_wake.notify_all();
}

// --- the worker thread ------------------------------------------------------------

void CBrevoxThread::PostDelivery()
{
    if (!m_bDeliveryPosted) {
        m_bDeliveryPosted = true;
        QMetaObject::invokeMethod(this, "SlotDeliver", Qt::QueuedConnection);
    }
}

void CBrevoxThread::Pause(std::unique_lock<std::mutex>& lock, int milliseconds)
{
    if (m_pauseHook) {
        const std::function<void(int)> hook = m_pauseHook;
        lock.unlock();
        hook(milliseconds);
        lock.lock();
        return;
    }
    if (milliseconds <= 0) {
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    m_wake.wait_until(lock, deadline, [this] { return m_bStop.load() || m_bQuit || m_bHold; });
}

CleanOutcome CBrevoxThread::CleanOne(Task& task)
{
    if (!task.scanner) {
        // The request could not be served (no engine, or stopped while the
        // task server started): nothing was touched.
        OSTREL_LOG_INFO("Clean %d Type failed ,error code = %d (no scanner)", 0, CLEAN_RESULT_NOT_FINISHED);
        return CleanOutcomeOf(CLEAN_RESULT_NOT_FINISHED, false);
    }
    if (!task.record) {
        OSTREL_LOG_INFO("Clean %d Type failed ,error code = %d (no record)", 0, CLEAN_RESULT_WRONG_ITEM);
        return CleanOutcomeOf(CLEAN_RESULT_WRONG_ITEM, false);
    }
    const ST_ItemInfo& record = *task.record;
    // Its kind is cleaned as root (ItemCleanRequest::Of).
    const bool need = task.options.ThroughTaskServer();
    const bool running = m_bTaskServerRunning.load();
    const bool root = need && running;
    OSTREL_LOG_INFO("Clean %d Type, IsNeedRootToClean = %d, IsStartRootProcess = %d",
                    static_cast<int>(record.nThirdType), need ? 1 : 0, running ? 1 : 0);
    // With the identity of the thread that asked (as a rule this thread's
    // own): a clean never acts with rights the page that asked lacks.
    const platform::ScopedFileSystemIds identity(true, task.uid, task.gid);
    if (!identity.Active()) {
        OSTREL_LOG_ERROR("Clean %d Type failed: cannot act as uid %u", static_cast<int>(record.nThirdType),
                         static_cast<unsigned>(task.uid));
        return CleanOutcomeOf(CleanResult::OfErrno(identity.Error()), false);
    }
    // Administrator rights are what an item of a kind cleaned as root lacked
    // only when no task server that ran for its scan cleaned it, and this
    // process has no root's rights of its own.
    const bool rootCouldHaveDone = need && !(root && task.scanUsedServer) && platform::CurrentFileSystemUid() != 0;
    CleanOptions how = task.options;
    how.as = root ? CleanAs::kRoot : CleanAs::kUser;
    CleanResult result = CLEAN_RESULT_NOT_FINISHED;
    try {
        result = task.scanner->Clean(record, how);
        if (root && OwnAttemptFollowsServer(result)) {
            // The server could not be reached or refused the item: as the
            // user, in this process. An answer the server gave after trying
            // (the system's reason) is the item's outcome as it is.
            CleanOptions own = how;
            own.as = CleanAs::kUser;
            result = ResultAfterServerFallback(result, task.scanner->Clean(record, own));
        }
    } catch (const std::exception& e) {
        OSTREL_LOG_ERROR("clean threw: %s", e.what());
        result = CLEAN_RESULT_NOT_FINISHED;
    } catch (...) {
        OSTREL_LOG_ERROR("clean threw");
        result = CLEAN_RESULT_NOT_FINISHED;
    }
    if (!result.Succeeded()) {
        OSTREL_LOG_INFO("Clean %d Type failed ,error code = %d", static_cast<int>(record.nThirdType), result.Code());
    }
    // ... and only for what is not the user's own: a refusal in a folder of
    // theirs (one they made read-only) is the system's reason to tell, with
    // or without the server.
    const bool permission = result == EACCES || result == EPERM;
    const bool rightsWouldHelp = rootCouldHaveDone && permission && record.pData != nullptr
        && CUserDeletable::OnlyAnAdministratorMayLift(record.pData->strPath);
    return CleanOutcomeOf(result, rightsWouldHelp);
}

void CBrevoxThread::EnterRun(const Task& task)
{
    if (m_runScanner && task.scanner == m_runScanner && task.request == m_nRunRequest && task.runPaths) {
        return;
    }
    EndRun();
    if (!task.scanner || !task.runPaths) {
        return;
    }
    const platform::ScopedFileSystemIds identity(true, task.uid, task.gid);
    if (!identity.Active()) {
        return;  // its items are refused one by one (CleanOne)
    }
    try {
        task.scanner->BeginCleanRun(*task.runPaths);
    } catch (...) {
        OSTREL_LOG_ERROR("the beginning of a clean run threw");
    }
    m_runScanner = task.scanner;
    m_nRunRequest = task.request;
    m_runUid = task.uid;
    m_runGid = task.gid;
}

void CBrevoxThread::EndRun()
{
    if (!m_runScanner) {
        return;
    }
    const ScannerRef scanner = std::move(m_runScanner);
    m_runScanner.reset();
    const platform::ScopedFileSystemIds identity(true, m_runUid, m_runGid);
    try {
        if (identity.Active()) {
            scanner->EndCleanRun();
        }
    } catch (...) {
        OSTREL_LOG_ERROR("the end of a clean run threw");
    }
}  // the scanner may go here

void CBrevoxThread::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bQuit) {
        if (m_bStop.load() && !m_queue.empty()) {
            for (Task& task : m_queue) {
                m_outbox.push_back(Outcome{Outcome::kDropped, task.request, task.type, task.key, task.uninstall,
                                           std::move(task.record), {}});
            }
            m_queue.clear();
            PostDelivery();
        }
        if (m_queue.empty()) {
            if (m_runScanner) {
                // The run is over (or stopped) before its end is told.
                lock.unlock();
                EndRun();
                lock.lock();
                continue;
            }
            if (m_bEndPending) {
                m_bEndPending = false;
                m_outbox.push_back(
                    Outcome{Outcome::kEnd, m_nLatestRequest, m_nEndType, CleanItemKey(), false, RecordCopy(), {}});
                PostDelivery();
            }
            m_bWaiting = true;
            m_wake.wait(lock);
            m_bWaiting = false;
            continue;
        }
        if (m_bHold) {
            // The item in hand has been reported; nothing more until the
            // hold ends (a stop drops the queue above once it wakes us).
            m_outbox.push_back(Outcome{Outcome::kHeld, 0, 0, CleanItemKey(), false, RecordCopy(), {}});
            PostDelivery();
            m_wake.wait(lock, [this] { return !m_bHold || m_bStop.load() || m_bQuit; });
            m_bHold = m_bHold && !m_bStop.load() && !m_bQuit;
            continue;
        }
        if (!m_queue.front().paced) {
            // The next item waits out its pause still queued: a hold or a
            // stop that comes meanwhile finds it not yet in hand, so it is
            // held, or dropped, with the rest of the queue.
            Task& next = m_queue.front();
            next.paced = true;
            if (next.request != m_nBudgetRequest) {
                m_nBudgetRequest = next.request;
                m_nBudgetLeftMs = m_nRequestBudgetMs;
            }
            const int pause = std::min(next.type == FIRST_SCAN_JUNK ? m_nJunkPauseMs : m_nOtherPauseMs, m_nBudgetLeftMs);
            m_nBudgetLeftMs -= pause;
            Pause(lock, pause);
            continue;
        }
        Task task = std::move(m_queue.front());
        m_queue.pop_front();
        m_nEndType = task.type;
        lock.unlock();
        EnterRun(task);
        const CleanOutcome why = CleanOne(task);
        Outcome outcome{Outcome::kResult, task.request, task.type, task.key, task.uninstall, std::move(task.record), why};
        task = Task();  // the scanner may go here
        lock.lock();
        m_outbox.push_back(std::move(outcome));
        PostDelivery();
    }
    lock.unlock();
    EndRun();
    // Ends holding the lock once more: the destructor takes it before the
    // object goes, which orders this thread's last reads before the free
    // for the thread checker too (QThread::wait's own lock is invisible to it).
    lock.lock();
}

// --- delivery (interface thread) ------------------------------------------------------

void CBrevoxThread::SlotDeliver()
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_bDeliveryPosted = false;
        m_inHand.insert(m_inHand.end(), std::make_move_iterator(m_outbox.begin()),
                        std::make_move_iterator(m_outbox.end()));
        m_outbox.clear();
    }
    QElapsedTimer slice;
    slice.start();
    // Answers go out in batches: before an end or a hold (the asker is up to
    // date by then), when a batch is full and at the end of the slice.
    ItemCleanAnswers batch;
    auto handOver = [this, &batch] {
        if (batch.empty()) {
            return;
        }
        ItemCleanAnswers answers;
        answers.swap(batch);
        emit SignalItemsCleaned(answers);
    };
    while (!m_inHand.empty()) {
        const Outcome outcome = std::move(m_inHand.front());
        m_inHand.pop_front();
        try {
            switch (outcome.kind) {
            case Outcome::kResult:
                batch.push_back(ItemCleanAnswer{outcome.key, outcome.why});
                break;
            case Outcome::kDropped:
                batch.push_back(NotCleaned(outcome.key, outcome.uninstall));
                break;
            case Outcome::kEnd:
                handOver();
                m_nAnsweredSeq.store(outcome.request);
                emit SignalCleanDataEnd(outcome.type);
                break;
            case Outcome::kHeld:
                handOver();
                emit SignalCleanHeld();
                break;
            }
            if (batch.size() >= kAnswersPerBatch
                || (slice.elapsed() >= kDeliverySliceMs && !m_inHand.empty())) {
                handOver();
            }
        } catch (const std::exception& e) {
            OSTREL_LOG_ERROR("clean result not shown: %s", e.what());
        } catch (...) {
            OSTREL_LOG_ERROR("clean result not shown");
        }
        if (slice.elapsed() >= kDeliverySliceMs && !m_inHand.empty()) {
            std::unique_lock<std::mutex> lock(m_mutex);
            PostDelivery();
            break;
        }
    }
    try {
        handOver();
    } catch (...) {
        OSTREL_LOG_ERROR("clean results not shown");
    }
}
