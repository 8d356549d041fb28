#pragma once

// The controller of "Speed Up Your Computer": a singleton that owns the hub page
// in the main window's page stack, starts the CPU monitor the first time
// the page is shown, prepares the four sub-pages at "Start Now", keeps the
// page status the main window asks for, hands the monitor's samples to the
// heavy-consumer and memory pages, and relays the sub-pages' counts and
// busy states to the hub page and the main window.
//
// The module has no engine scanner: "Start Now" is a synchronous step on
// the interface thread, and FIRST_SCAN_SPEEDUP is only the work model that
// lets the monitor sample.
//
// Threads: interface thread only; the monitor's two signals come from its
// own thread, queued, each with its own copy of a sample.

#include "CAccelerateView.h"
#include "ControllerInstance.h"
#include "CpuMonitorTread.h"
#include "PageOperateStatus.h"

#include <QObject>

class QStackedWidget;

class CAccelerateMgr : public QObject
{
    Q_OBJECT

public:
    // The controller, made on the first call with the main window's page
    // stack (status kPageHome); later calls ignore the argument.
    static CAccelerateMgr* GetInstance(QStackedWidget* stack);

    // Makes the hub page once, puts it in front and makes sure the monitor
    // runs; nothing without a page stack. The page status stays.
    void ShowWidget();
    void ShowAccelerateView() { ShowWidget(); }
    int GetPageOperateStatus() const { return m_enPageOperateStatus; }
    // The hub back on its intro page, status kPageHome.
    void CleanResource();
    // "Start Now": prepares the four sub-pages and reads their counts.
    void StartScan();
    // Creates the monitor (and its connections) when there is none; starts
    // it (true) unless it runs, or asks it to end (false).
    void SetCpuMonitorIsStarted(bool start);
    void InitConnection();
    void UpdateItemNumber();
    void CreatStartAppView();
    void CreatStartAgentView();
    void CreatRunningAccelerateView();
    void CreatRamAccelerateView();

    // The hub page (null before the first show) and the monitor (null
    // before the first start).
    CAccelerateView* View() const { return m_pAccelerateView; }
    CpuMonitorTread* Monitor() const { return m_pCpuMonitor; }

signals:
    // True while "Start Now" or a sub-page's operation runs; the main window
    // then keeps the user on this page.
    void signalIsDisableButton(bool flag);

public slots:
    void SlotSwitchToStartAppView();
    void SlotSwitchTorunningAccelerateView();
    void SlotSwitchToRamAccelerateView();
    void SlotSwitchToStartAgentView();
    void SlotReturnHome();
    void SlotLeaveView();
    void SlotCleaningStateChanged(bool isCleaning);
    void SlotStartAppNumberChanged(int number);
    void SlotStartAgentNumberChanged(int number);
    void SlotRunningAccelerateNumberChanged(int number);
    void SlotRamAccelerateNumberChanged(int number);
    // The monitor's samples, passed on to the heavy-consumer and memory
    // pages.
    void SoltCpuMonitorDataChanged(const CpuProcessInfoList& inforParam);
    void SoltRamMonitorDataChanged(const CpuProcessInfoList& inforParam);

private:
    explicit CAccelerateMgr(QStackedWidget* stack);
    template <class C, class... A>
    friend C* ControllerInstance(C*& instance, A&&... args);

    // Made on the first start and never deleted; it stops and joins itself
    // when the application quits.
    CpuMonitorTread* m_pCpuMonitor = nullptr;
    CAccelerateView* m_pAccelerateView = nullptr;  // child of the page stack
    QStackedWidget* m_pStackedWidget;              // the main window's; not owned
    QStackedWidget* m_pStackedWidgetMgr = nullptr; // the hub page's sub-page stack
    bool m_bIsInitConnection = false;
    EPageOperateStatus m_enPageOperateStatus = kPageHome;

    static CAccelerateMgr* m_pMailAttachmentMgr;
};
