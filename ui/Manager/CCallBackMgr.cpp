#include "CCallBackMgr.h"

#include "log/LogHandler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaMethod>
#include <QThread>
#include <QTimer>

#include <exception>
#include <new>

CCallBackMgr* CCallBackMgr::m_pCCallBackMgr = nullptr;

CCallBackMgr::CCallBackMgr() : QObject(nullptr) {}

CCallBackMgr* CCallBackMgr::GetInstance()
{
    if (m_pCCallBackMgr) {
        return m_pCCallBackMgr;
    }
    static std::mutex mutex;
    std::lock_guard<std::mutex> lock(mutex);
    if (!m_pCCallBackMgr) {
        // No parent: the object must outlive the application object, since a
        // scan may still report while the program shuts down.
        auto* instance = new CCallBackMgr();
        if (QCoreApplication::instance() && instance->thread() != QCoreApplication::instance()->thread()) {
            instance->moveToThread(QCoreApplication::instance()->thread());
        }
        m_pCCallBackMgr = instance;
    }
    return m_pCCallBackMgr;
}

bool CCallBackMgr::CopyStruct(const ST_ItemInfo* src, ST_ItemInfo* dst)
{
    if (!src || !dst) {
        return false;
    }
    dst->nFirstType = src->nFirstType;
    dst->nSecondType = src->nSecondType;
    dst->nThirdType = src->nThirdType;
    dst->nFourthType = src->nFourthType;
    if (!src->pData) {
        return false;
    }
    // ST_BaseData's copy gives the copy its own time and backup records.
    dst->pData = new ST_BaseData(*src->pData);
    return true;
}

int CCallBackMgr::OnStateChange(CallBackType type, unsigned long long a, unsigned long long b, void* data)
{
    try {
        switch (type) {
        case CALLBACK_SCAN_END:
            OSTREL_LOG_DEBUG("scan ended (type %d, result %d)", static_cast<int>(b), static_cast<int>(static_cast<long long>(a)));
            ++m_nEndsReceived;
            // a is the result as a signed value widened to 64 bits.
            Post(CALLBACK_SCAN_END, static_cast<int>(b), static_cast<int>(static_cast<long long>(a)), nullptr);
            break;
        case CALLBACK_SCAN_BEGIN:
            OSTREL_LOG_DEBUG("scan started");
            Post(CALLBACK_SCAN_BEGIN, 0, 0, nullptr);
            break;
        case CALLBACK_SCAN_ITEM: {
            const auto* item = static_cast<const ST_ItemInfo*>(data);
            // An item without data is dropped (CopyStruct would fail).
            if (item && item->pData) {
                // The duplicate and large-file pages take nothing from a
                // progress item but the place it names, the newest at most
                // every 70 ms: one not yet delivered gives way to the next.
                const bool passing = item->nSecondType == SECOND_SCAN_NONE
                    && (item->nFirstType == FIRST_SCAN_DUPLICATES || item->nFirstType == FIRST_SCAN_LARGE_FILES);
                Post(CALLBACK_SCAN_ITEM, item->nFirstType, 0, item, passing);
            }
            break;
        }
        default:
            break;
        }
    } catch (const std::exception& e) {
        OSTREL_LOG_ERROR("scan event %d lost: %s", static_cast<int>(type), e.what());
    } catch (...) {
        OSTREL_LOG_ERROR("scan event %d lost", static_cast<int>(type));
    }
    return 0;
}

void CCallBackMgr::Post(int kind, int type, int result, const ST_ItemInfo* item, bool passing)
{
    if (m_queue.Push(kind, type, result, item, passing)) {
        QMetaObject::invokeMethod(this, "SlotDeliver", Qt::QueuedConnection);
    }
}

void CCallBackMgr::SlotDeliver()
{
    m_queue.TakeAll();
    QElapsedTimer slice;
    slice.start();
    const int sliceMs = m_nSliceMs.load();
    bool delivered = false;
    ScanEventQueue::Event event;
    while (m_queue.Next(&event)) {
        Emit(event);
        delivered = true;
        if (slice.elapsed() >= sliceMs && m_queue.HasInHand()) {
            // Let timers and painting run; the rest follows at once.
            QMetaObject::invokeMethod(this, "SlotDeliver", Qt::QueuedConnection);
            return;
        }
    }
    if (delivered) {
        // A scan under way reports thousands of items a second: what it
        // writes meanwhile is taken a little later, as one batch, rather than
        // the scan thread waking this thread for each one (the delivery stays
        // pending, so the writer posts nothing).
        QTimer::singleShot(kBatchMs, this, &CCallBackMgr::SlotDeliver);
    } else if (!m_queue.EndDelivery()) {
        QMetaObject::invokeMethod(this, "SlotDeliver", Qt::QueuedConnection);
    }
}

void CCallBackMgr::Emit(const ScanEventQueue::Event& event)
{
    try {
        switch (event.kind) {
        case CALLBACK_SCAN_BEGIN:
            emit signalScanBegin();
            return;
        case CALLBACK_SCAN_END:
            if (event.type >= 0 && event.type <= FIRST_SCAN_LARGE_FILES) {
                m_lastResult[event.type].store(event.result);
            }
            ++m_nEndsDelivered;
            emit signalScanEnd(event.type);
            return;
        default:
            break;
        }
        using ItemSignal = void (CCallBackMgr::*)(ST_ItemInfo*);
        static const ItemSignal kItemSignals[FIRST_SCAN_LARGE_FILES + 1] = {
            &CCallBackMgr::signalTrashCleanCallback,    &CCallBackMgr::signalPrivacyEraseCallback, nullptr,
            &CCallBackMgr::signalAppManagerCallback,    &CCallBackMgr::signalPluginManagerCallback,
            &CCallBackMgr::signalDuplicateFileCallback, &CCallBackMgr::signalLargeFilesCallback,
        };
        static const QMetaMethod kItemMethods[FIRST_SCAN_LARGE_FILES + 1] = {
            QMetaMethod::fromSignal(kItemSignals[0]), QMetaMethod::fromSignal(kItemSignals[1]), QMetaMethod(),
            QMetaMethod::fromSignal(kItemSignals[3]), QMetaMethod::fromSignal(kItemSignals[4]),
            QMetaMethod::fromSignal(kItemSignals[5]), QMetaMethod::fromSignal(kItemSignals[6]),
        };
        const bool known = event.type >= 0 && event.type <= FIRST_SCAN_LARGE_FILES && kItemSignals[event.type];
        // The receiver owns the copy; without one it would be lost.
        if (!known || !isSignalConnected(kItemMethods[event.type])) {
            ST_ItemInfoDeleter()(event.item);
            return;
        }
        const ItemSignal signal = kItemSignals[event.type];
        emit(this->*signal)(event.item);
    } catch (const std::exception& e) {
        OSTREL_LOG_ERROR("scan event not delivered: %s", e.what());
    } catch (...) {
        OSTREL_LOG_ERROR("scan event not delivered");
    }
}

int CCallBackMgr::GetLastScanResult(int type) const
{
    if (type < 0 || type > FIRST_SCAN_LARGE_FILES) {
        return 0;
    }
    return m_lastResult[type].load();
}
