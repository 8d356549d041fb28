#pragma once

#include "ScanEventQueue.h"

#include <BrevoxCore/ScanInterfaces.h>

#include <QObject>

#include <atomic>

// The interface's receiver of scan events (the engine's CCallBack).
//
// OnStateChange runs on the thread that runs a scanner's Scan (the scan
// thread). Each found item is copied there into a queue of recycled blocks
// (ScanEventQueue: no allocation on the scan thread) and the events reach the
// interface thread in order; there each item becomes a new record
// (ST_ItemInfo with its ST_BaseData) emitted by the signal of its first-level
// type, and the receiver owns it. An item nobody listens for is freed.
//
// Delivery on the interface thread runs in slices of a few milliseconds
// (SetDeliverySlice), so a scan of a million items never stalls the event
// loop: timers and painting run between slices. While a scan reports, the
// interface thread takes its items every few milliseconds (kBatchMs) instead
// of being woken for each. Every item of a scan is emitted before that
// scan's signalScanEnd.
//
// One object for the process (GetInstance), living on the interface thread;
// never destroyed.
class CCallBackMgr : public QObject, public CCallBack
{
    Q_OBJECT
public:
    static CCallBackMgr* GetInstance();

    // Scan thread. Always 0.
    int OnStateChange(CallBackType type, unsigned long long a, unsigned long long b, void* data) override;
    // Deep copy of src into dst (types, data, times, backup data); false when
    // either is null or src has no data (dst then has none).
    static bool CopyStruct(const ST_ItemInfo* src, ST_ItemInfo* dst);

    // The result code of the last scan of a first-level type whose end was
    // delivered (0 before any): 0 for a scan that ran (found or not), the
    // engine's error otherwise, e.g. -10000 when a root scan's task server
    // could not be reached. Read it in the signalScanEnd slot to tell a
    // failed scan from an empty one. Interface thread.
    int GetLastScanResult(int type) const;
    // Scan ends received from scanners so far (any thread) and emitted on the
    // interface thread so far: the bridge tells with them whether the end of
    // the scan it started has been delivered.
    quint64 ScanEndsReceived() const { return m_nEndsReceived.load(); }
    quint64 ScanEndsDelivered() const { return m_nEndsDelivered.load(); }
    // Longest a delivery runs before it lets the event loop go on (ms).
    void SetDeliverySlice(int milliseconds) { m_nSliceMs.store(milliseconds); }

signals:
    void signalScanBegin();
    void signalScanEnd(int nType);
    void signalTrashCleanCallback(ST_ItemInfo* item);
    void signalPrivacyEraseCallback(ST_ItemInfo* item);
    void signalAppManagerCallback(ST_ItemInfo* item);
    void signalPluginManagerCallback(ST_ItemInfo* item);
    void signalDuplicateFileCallback(ST_ItemInfo* item);
    void signalLargeFilesCallback(ST_ItemInfo* item);

private slots:
    void SlotDeliver();

private:
    CCallBackMgr();
    void Post(int kind, int type, int result, const ST_ItemInfo* item, bool passing = false);
    void Emit(const ScanEventQueue::Event& event);

    static CCallBackMgr* m_pCCallBackMgr;

    // How long a delivery that found events waits before it looks again (ms).
    static constexpr int kBatchMs = 4;

    ScanEventQueue m_queue;  // scan thread writes, interface thread reads
    std::atomic<int> m_nSliceMs{8};
    std::atomic<quint64> m_nEndsReceived{0};
    std::atomic<quint64> m_nEndsDelivered{0};
    std::atomic<int> m_lastResult[FIRST_SCAN_LARGE_FILES + 1] = {};
};
