#pragma once

#include <BrevoxCore/ScanInterfaces.h>

#include <QString>
#include <QThread>

#include <condition_variable>
#include <mutex>

// Runs one scanner's Scan at a time. The scanner reports through its
// callback (CCallBackMgr) on this thread.
//
// The bridge sets the scanner, the root flag and the path on the interface
// thread while the thread is idle, then starts it; the thread ends when Scan
// returns. The scanner is not owned: the bridge destroys it only while the
// thread is idle.
class CMacScanThread : public QThread
{
    Q_OBJECT
public:
    CMacScanThread();

    void SetRootProcessStatus(bool root);
    // Stores the scanner and the folder to scan (empty for every scan but the
    // duplicate one) and starts the thread at inherited priority. A scan
    // stopped before it began (`stopped`) does not run: it ends at once with
    // the result 0 and nothing found.
    void StartScan(IFileScanner* scanner, QString path, ENFirstLevelScanType type, bool stopped = false);
    // From StartScan until Scan has returned and the end is reported. Once
    // false, the scanner is no longer used by this thread.
    bool IsBusy() const;
    // Waits at most `milliseconds` until not busy; true when not busy. The
    // thread itself is then about to end (QThread::wait).
    bool WaitUntilIdle(int milliseconds);

protected:
    void run() override;

private:
    void RunScan();

    IFileScanner* m_pScanner = nullptr;  // not owned
    bool m_bRoot = false;
    QString m_strPath;
    ENFirstLevelScanType m_eType = FIRST_SCAN_JUNK;
    bool m_bStopped = false;

    // Standard primitives rather than QThread::wait: the thread checker sees
    // that the scan's last use of the scanner comes before the bridge
    // destroys it.
    mutable std::mutex m_mutex;
    std::condition_variable m_idle;
    bool m_bBusy = false;
};
