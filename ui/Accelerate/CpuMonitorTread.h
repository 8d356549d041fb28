#pragma once

// The CPU monitor: a thread that samples the user's processes every 3
// seconds while the speed-up module is in front (the current work model is
// FIRST_SCAN_SPEEDUP) and hands the busy and the memory-heavy processes to
// the speed-up hub.
//
// Each signal carries its own copy of a list: queued onto the interface
// thread, a receiver keeps what it got for as long as it likes, while the
// thread goes on sampling into its own lists.
//
// Threads: constructed, started and stopped on the interface thread; run()
// and the two signals on the monitor thread. The pause is a wait on a
// condition, so closeThread() ends the loop at once (after a pass in
// progress), and the thread is stopped and joined when the application
// quits or the object is destroyed.

#include "CAccelarateManager.h"

#include <QMetaType>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

// One sample of the monitor (ordered as the process listing was read).
using CpuProcessInfoList = std::vector<ST_CpuProcessInfo>;
Q_DECLARE_METATYPE(CpuProcessInfoList)

class CpuMonitorTread : public QThread
{
    Q_OBJECT

public:
    static constexpr int kSamplingIntervalMs = 3000;

    // manager: whose sampling pass runs (null: the program's one instance);
    // intervalMs: the pause after each pass. No parent: the hub keeps it.
    explicit CpuMonitorTread(CAccelarateManager* manager = nullptr, int intervalMs = kSamplingIntervalMs);
    // Stops the loop and waits for the thread.
    ~CpuMonitorTread() override;

    // Asks the loop to end; it leaves without finishing its pause. A start
    // that comes before the thread's run() has begun clears the request
    // again (run() begins by clearing it).
    void closeThread();

    // Turns of the loop so far, each counted after its pass (sampled, or
    // skipped while another module is in front) and before its pause. Any
    // thread; lets a caller see that the loop went round.
    int Passes() const { return m_nPasses.load(); }

signals:
    // The processes using at least 1 % of a core since their last sample.
    void signalCpuMonitorDataChanged(const CpuProcessInfoList& inforParam);
    // The processes holding at least 50 MB.
    void signalRamMonitorDataChanged(const CpuProcessInfoList& inforParam);

protected:
    void run() override;

private:
    // Ends the loop for good (the application quits, or the object goes)
    // and waits for the thread.
    void Shutdown();

    CAccelarateManager* m_pManager;
    const int m_nIntervalMs;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bQuit{false};  // never cleared: no restart after quit
    std::atomic<int> m_nPasses{0};
    std::mutex m_waitLock;             // guards the pause against a lost wake-up
    std::condition_variable m_wake;
    // Held by run() from its start to its end; Shutdown() takes it after
    // wait(), so everything the thread did is ordered before what follows
    // (QThread::wait alone gives no such edge to tools that check it).
    std::mutex m_runLock;
    // The lists of the last pass; monitor thread only.
    CpuProcessInfoList m_vecCpuInfo;
    CpuProcessInfoList m_vecRamInfo;
};
