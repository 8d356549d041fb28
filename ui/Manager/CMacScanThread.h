#pragma once

#include <BrevoxCore/ScanInterfaces.h>

#include <QString>
#include <QThread>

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
    // duplicate one) and starts the thread at inherited priority.
    void StartScan(IFileScanner* scanner, QString path, ENFirstLevelScanType type);

protected:
    void run() override;

private:
    IFileScanner* m_pScanner = nullptr;  // not owned
    bool m_bRoot = false;
    QString m_strPath;
    ENFirstLevelScanType m_eType = FIRST_SCAN_JUNK;
};
