#include "CBrevoxThread.h"

#include "CCallBackMgr.h"
#include "CItemData.h"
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

}  // namespace

CBrevoxThread::CBrevoxThread() : QThread(nullptr)
{
    qRegisterMetaType<CleanOutcome>("CleanOutcome");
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

bool CBrevoxThread::IsNeedRootToClean(const ST_ItemInfo& item)
{
    return IsCleanedAsRoot(item.nFirstType, item.nSecondType, item.nThirdType);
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
    m_requests[request];
    return request;
}

void CBrevoxThread::ReturnToIdle(quint64 request, size_t entry)
{
    const auto it = m_requests.find(request);
    if (it == m_requests.end() || entry >= it->second.size()) {
        return;
    }
    const Entry& e = it->second[entry];
    if (e.callerRecord) {
        // Stopped before its turn: nothing of it was touched.
        CleanOutcome stopped;
        stopped.why = CLEAN_OUTCOME_NOT_FINISHED;
        emit SignalCleanDataResult(e.callerRecord, stopped);
    } else if (e.node && e.node->m_eCleanStatus == CLEAN_STATUS_CLEANING) {
        e.node->SetCleanStatus(CLEAN_STATUS_IDLE);
    }
}

void CBrevoxThread::StampIdentity(Task* task)
{
    task->uid = platform::CurrentFileSystemUid();
    task->gid = platform::CurrentFileSystemGid();
}

int CBrevoxThread::StartClean(ScannerRef scanner, CItemData* node, ENFirstLevelScanType type, bool scanUsedServer)
{
    // Items still queued from an earlier pass go back to idle; uninstall
    // records stay queued.
    std::vector<std::pair<quint64, size_t>> dropped;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_bQuit) {
            return 0;
        }
        for (auto it = m_queue.begin(); it != m_queue.end();) {
            const auto request = m_requests.find(it->request);
            const bool uninstall = request != m_requests.end() && it->entry < request->second.size()
                && request->second[it->entry].callerRecord;
            if (uninstall) {
                ++it;
                continue;
            }
            dropped.emplace_back(it->request, it->entry);
            it = m_queue.erase(it);
        }
    }
    for (const auto& item : dropped) {
        ReturnToIdle(item.first, item.second);
    }

    // Walk the selection breadth-first and copy the records to clean.
    std::vector<Entry> entries;
    std::vector<Task> tasks;
    CItemData* root = node;
    if (scanner && root) {
        std::deque<CItemData*> visit{root};
        while (!visit.empty()) {
            CItemData* current = visit.front();
            visit.pop_front();
            current->ResetCleanCache();
            // A duplicate group's kept file is cleaned after its copies: the
            // engine deletes a copy only while the file it duplicates is
            // still there, so a whole group the user chose to delete would
            // otherwise lose only its kept file.
            std::vector<std::pair<Task, Entry>> keptLast;
            for (int i = 0; i < current->DataCount(); ++i) {
                // Unticked files are only marked: no object is made for them.
                const CItemRef childRef = current->ChildRef(i);
                if (!childRef || childRef.CheckState() == CHECK_STATE_DISABLED) {
                    continue;
                }
                childRef.SetCleaningStatus();
                if (childRef.EnteredByClean()) {
                    visit.push_back(childRef.Object());
                    continue;
                }
                if (!childRef.TakenByClean()) {
                    continue;
                }
                RecordCopy copy(childRef.CopyItemInfo());
                if (!copy) {
                    continue;  // nothing to clean: the node keeps its mark
                }
                CItemData* child = childRef.Object();
                const bool duplicate = copy->nFirstType == FIRST_SCAN_DUPLICATES && copy->pData != nullptr;
                const bool keptFile = duplicate && DupRole(copy->pData->nFlag) == 0;
                Task task;
                task.scanner = scanner;
                task.type = copy->nFirstType;
                task.record = std::move(copy);
                task.scanUsedServer = scanUsedServer;
                // The user confirmed deleting this whole group (the result
                // page marked it): the engine takes its last copy too.
                if (duplicate) {
                    task.group = current->GroupAnswer();
                }
                StampIdentity(&task);
                if (keptFile) {
                    keptLast.emplace_back(std::move(task), Entry{QPointer<CItemData>(child), nullptr});
                    continue;
                }
                task.entry = entries.size();
                tasks.push_back(std::move(task));
                entries.push_back(Entry{QPointer<CItemData>(child), nullptr});
            }
            for (auto& kept : keptLast) {
                kept.first.entry = entries.size();
                tasks.push_back(std::move(kept.first));
                entries.push_back(std::move(kept.second));
            }
        }
    }

    const int queued = static_cast<int>(tasks.size());
    std::unique_lock<std::mutex> lock(m_mutex);
    m_bStop = false;
    const quint64 request = BeginRequest(type);
    m_requests[request] = std::move(entries);
    for (Task& task : tasks) {
        task.request = request;
        m_queue.push_back(std::move(task));
    }
    m_wake.notify_all();
    return queued;
}

void CBrevoxThread::AddCleanData(ScannerRef scanner, ST_ItemInfo* item)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_bQuit) {
        return;
    }
    m_bStop = false;
    const quint64 request = BeginRequest(item ? item->nFirstType : FIRST_SCAN_APPS);
    if (item) {
        Task task;
        task.request = request;
        task.scanner = std::move(scanner);
        task.type = item->nFirstType;
        StampIdentity(&task);
        RecordCopy copy(new ST_ItemInfo);
        if (CCallBackMgr::CopyStruct(item, copy.get())) {
            task.record = std::move(copy);
        }
        m_requests[request].push_back(Entry{QPointer<CItemData>(), item});
        m_queue.push_back(std::move(task));
    }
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
    m_wake.wait_until(lock, deadline, [this] { return m_bStop.load() || m_bQuit; });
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
    const bool need = IsNeedRootToClean(record);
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
        return CleanOutcomeOf(CleanResult::FromCode(identity.Error()), false);
    }
    // Administrator rights are what an item of a kind cleaned as root lacked
    // only when no task server that ran for its scan cleaned it, and this
    // process has no root's rights of its own.
    const bool rootCouldHaveDone = need && !(root && task.scanUsedServer) && platform::CurrentFileSystemUid() != 0;
    CleanOptions how;
    how.as = root ? CleanAs::kRoot : CleanAs::kUser;
    how.group = task.group;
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

void CBrevoxThread::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bQuit) {
        if (m_bStop.load() && !m_queue.empty()) {
            for (Task& task : m_queue) {
                m_outbox.push_back(
                    Outcome{Outcome::kDropped, task.request, task.entry, task.type, std::move(task.record), {}});
            }
            m_queue.clear();
            PostDelivery();
        }
        if (m_queue.empty()) {
            if (m_bEndPending) {
                m_bEndPending = false;
                m_outbox.push_back(Outcome{Outcome::kEnd, m_nLatestRequest, 0, m_nEndType, RecordCopy(), {}});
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
            m_outbox.push_back(Outcome{Outcome::kHeld, 0, 0, 0, RecordCopy(), {}});
            PostDelivery();
            m_wake.wait(lock, [this] { return !m_bHold || m_bStop.load() || m_bQuit; });
            m_bHold = m_bHold && !m_bStop.load() && !m_bQuit;
            continue;
        }
        Task task = std::move(m_queue.front());
        m_queue.pop_front();
        m_nEndType = task.type;
        if (task.request != m_nBudgetRequest) {
            m_nBudgetRequest = task.request;
            m_nBudgetLeftMs = m_nRequestBudgetMs;
        }
        const int pause = std::min(task.type == FIRST_SCAN_JUNK ? m_nJunkPauseMs : m_nOtherPauseMs, m_nBudgetLeftMs);
        m_nBudgetLeftMs -= pause;
        // The item in hand is cleaned even when a stop comes during the pause.
        Pause(lock, pause);
        lock.unlock();
        const CleanOutcome why = CleanOne(task);
        Outcome outcome{Outcome::kResult, task.request, task.entry, task.type, std::move(task.record), why};
        task = Task();  // the scanner may go here
        lock.lock();
        m_outbox.push_back(std::move(outcome));
        PostDelivery();
    }
}

// --- delivery (interface thread) ------------------------------------------------------

void CBrevoxThread::Deliver(const Outcome& outcome)
{
    if (outcome.kind == Outcome::kDropped) {
        ReturnToIdle(outcome.request, outcome.entry);
        return;
    }
    const auto it = m_requests.find(outcome.request);
    if (it == m_requests.end() || outcome.entry >= it->second.size()) {
        return;
    }
    const Entry& entry = it->second[outcome.entry];
    const CleanOutcome& why = outcome.why;
    if (entry.callerRecord) {
        emit SignalCleanDataResult(entry.callerRecord, why);
        return;
    }
    if (!entry.node) {
        return;  // its tree is gone
    }
    if (outcome.type == FIRST_SCAN_APPS) {
        emit SignalCleanDataResult(entry.node->GetItemInfo(), why);
        return;
    }
    if (why.why == CLEAN_OUTCOME_DONE_SETTINGS_KEPT) {
        emit SignalCleanedWithSettingsKept(outcome.type, entry.node);
    }
    // Why it failed, before the status: the status's notices redraw the
    // row and its mark.
    entry.node->SetCleanOutcome(why);
    entry.node->SetCleanStatus(why.Succeeded() ? CLEAN_STATUS_CLEANED : CLEAN_STATUS_FAILED);
}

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
    // Status changes of one slice reach the tree models as one list each.
    std::optional<CItemData::NoticeBatch> notices;
    notices.emplace();
    while (!m_inHand.empty()) {
        const Outcome outcome = std::move(m_inHand.front());
        m_inHand.pop_front();
        try {
            if (outcome.kind == Outcome::kEnd) {
                notices.reset();  // the models are up to date before the end
                m_nAnsweredSeq.store(outcome.request);
                m_requests.erase(m_requests.begin(), m_requests.upper_bound(outcome.request));
                emit SignalCleanDataEnd(outcome.type);
                notices.emplace();
            } else if (outcome.kind == Outcome::kHeld) {
                notices.reset();  // the results before the hold are shown
                emit SignalCleanHeld();
                notices.emplace();
            } else {
                Deliver(outcome);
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
}
