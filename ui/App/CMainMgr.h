#pragma once

#include <QObject>

class CCommonModuleMgr;

// The root object main makes on its stack once the single-instance lock is
// held: sets up the skin and the interface's log, then makes
// CCommonModuleMgr, which runs the rest of the start-up and shows the main
// window. Its destruction ends the helper programs. Interface thread only.
class CMainMgr : public QObject
{
    Q_OBJECT

public:
    CMainMgr();
    ~CMainMgr() override;

    // Font, image root and temporary folder of gSkin, then the HD flag; runs
    // before the log is set up and before any window exists.
    void InitCSkin();
    // The constructor's logging step alone.
    void InitLogFile();
    // Makes the CCommonModuleMgr when there is none.
    void InitCommondule();

    CCommonModuleMgr* GetCommonModuleMgr() const { return m_pCommonModuleMgr; }

    // The interface's log file name.
    static constexpr const char* kLogFileName = "Ostrel.log";

private:
    CCommonModuleMgr* m_pCommonModuleMgr = nullptr;  // owned
};
