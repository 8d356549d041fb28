/*
 * Runs one scanner's Scan at a time on its own thread and makes sure every started scan reaches
 * the interface as an end. StartScan stores the scanner, path, type and stop flag, marks the
 * thread busy, then starts it. run calls RunScan, then clears busy and wakes any waiter. RunScan
 * counts the ends the callback received before and after Scan, and posts an end of its own when
 * none came.
 */
#include "CMacScanThread.h"

#include "CCallBackMgr.h"
#include "log/LogHandler.h"

#include <chrono>
#include <exception>

CMacScanThread::CMacScanThread() : QThread(nullptr) {}

void CMacScanThread::SetRootProcessStatus(bool root)
{
    m_bRoot = root;
}

void CMacScanThread::StartScan(IFileScanner* scanner, QString path, ENFirstLevelScanType type, bool stopped)
{
    m_pScanner = scanner;
    m_strPath = path;
    m_eType = type;
    m_bStopped = stopped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Busy is set before start(), so IsBusy is already true when StartScan returns, before run
        // begins.
        m_bBusy = true;
    }
    start(QThread::InheritPriority);
}

bool CMacScanThread::IsBusy() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bBusy;
}

bool CMacScanThread::WaitUntilIdle(int milliseconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // A negative limit waits for as long as the scan takes.
    if (milliseconds < 0) {
        m_idle.wait(lock, [this] { return !m_bBusy; });
        return true;
    }
    return m_idle.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return !m_bBusy; });
}

void CMacScanThread::run()
{
    RunScan();
    // Last: the bridge may replace the scanner from here on.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bBusy = false;
    m_idle.notify_all();
}

void CMacScanThread::RunScan()
{
    if (!m_pScanner) {
        return;
    }
    CCallBackMgr* callback = CCallBackMgr::GetInstance();
    // If this count is unchanged after Scan, the scan reported no end: it was stopped, it threw,
    // or it returned without one.
    const quint64 endsBefore = callback->ScanEndsReceived();
    int failure = 0;
    try {
        if (!m_bStopped) {
            m_pScanner->Scan(m_bRoot, m_strPath.toUtf8().toStdString());
        }
    } catch (const std::exception& e) {
        OSTREL_LOG_ERROR("scan of type %d failed: %s", static_cast<int>(m_eType), e.what());
        // The scan threw, so the end this thread posts carries -1 as its result; a stopped or
        // silent scan posts 0.
        failure = -1;
    } catch (...) {
        OSTREL_LOG_ERROR("scan of type %d failed", static_cast<int>(m_eType));
        failure = -1;
    }
    // Every scan reaches its page as an end, also one that broke off or was
    // stopped before it began.
    if (callback->ScanEndsReceived() == endsBefore) {
        if (m_bStopped) {
            OSTREL_LOG_INFO("scan of type %d stopped before it began", static_cast<int>(m_eType));
        } else {
            OSTREL_LOG_WARN("scan of type %d ended without reporting its end", static_cast<int>(m_eType));
        }
        // The result is sign-extended to 64 bits, as a scanner sends it. OnStateChange narrows it
        // back, so -1 travels as all bits set and arrives as -1.
        callback->OnStateChange(CALLBACK_SCAN_END, static_cast<unsigned long long>(static_cast<long long>(failure)),
                                static_cast<unsigned long long>(m_eType), nullptr);
    }
}
