/*
 * Drives the speed-up hub page and its four sub-pages. GetInstance makes the controller once.
 * ShowWidget lazily builds the hub view, wires its signals to this object's slots and starts the
 * CPU monitor thread. StartScan has the four sub-page controllers build their widgets in the hub's
 * inner stack, connects their busy-state and count signals once, and pushes their counts to the
 * view. After that the slots relay counts, busy state and monitor samples, and
 * m_enPageOperateStatus tracks home, scanning, preview or cleaning for the main window.
 */
#include "CAccelerateMgr.h"

#include "CRamAccelerateMgr.h"
#include "CRunningAccelerateMgr.h"
#include "CStartAgentMgr.h"
#include "CStartAppMgr.h"
#include "log/LogHandler.h"

#include <QStackedWidget>

// Filled by ControllerInstance on the first GetInstance call; the name is used as it stands.
CAccelerateMgr* CAccelerateMgr::m_pMailAttachmentMgr = nullptr;

CAccelerateMgr* CAccelerateMgr::GetInstance(QStackedWidget* stack)
{
    // Only the first call's stack is used, so CAccelerateView's GetInstance(nullptr) reaches the
    // controller made earlier with the real stack.
    return ControllerInstance(m_pMailAttachmentMgr, stack);
}

CAccelerateMgr::CAccelerateMgr(QStackedWidget* stack)
    : QObject(nullptr)
    , m_pStackedWidget(stack)
{
}

void CAccelerateMgr::ShowWidget()
{
    // Without a page stack there is nowhere to put the hub, so the monitor is not started either.
    if (m_pStackedWidget == nullptr) {
        return;
    }
    // Builds the view once, so each connection below exists once and each signal reaches its slot
    // a single time.
    if (m_pAccelerateView == nullptr) {
        m_pAccelerateView = new CAccelerateView(m_pStackedWidget);
        m_pStackedWidget->addWidget(m_pAccelerateView);
        // The sub-page stack is known only from here on; before the first show it is null, and
        // every Creat* and SlotSwitch* call does nothing.
        m_pStackedWidgetMgr = m_pAccelerateView->GetCurWidgetMgr();
        connect(m_pAccelerateView, &CAccelerateView::SignalSwitchToStartAppView, this,
                &CAccelerateMgr::SlotSwitchToStartAppView);
        connect(m_pAccelerateView, &CAccelerateView::SignalSwitchTorunningAccelerateView, this,
                &CAccelerateMgr::SlotSwitchTorunningAccelerateView);
        connect(m_pAccelerateView, &CAccelerateView::SignalSwitchToRamAccelerateView, this,
                &CAccelerateMgr::SlotSwitchToRamAccelerateView);
        connect(m_pAccelerateView, &CAccelerateView::SignalSwitchToStartAgentView, this,
                &CAccelerateMgr::SlotSwitchToStartAgentView);
        connect(m_pAccelerateView, &CAccelerateView::SignalReturnHome, this, &CAccelerateMgr::SlotReturnHome);
        connect(m_pAccelerateView, &CAccelerateView::SignalHideView, this, &CAccelerateMgr::SlotLeaveView);
    }
    m_pStackedWidget->setCurrentWidget(m_pAccelerateView);
    // Called on every show; SetCpuMonitorIsStarted checks isRunning, so a second show does not
    // start the thread twice.
    SetCpuMonitorIsStarted(true);
}

void CAccelerateMgr::CleanResource()
{
    if (m_pAccelerateView != nullptr) {
        m_pAccelerateView->ReturnHome();
    }
    // Set even when no view exists yet, so the main window always reads kPageHome afterwards.
    m_enPageOperateStatus = kPageHome;
}

void CAccelerateMgr::SetCpuMonitorIsStarted(bool start)
{
    // The monitor is made even for start == false; a fresh, unstarted thread then fails both
    // branches below and nothing more happens.
    if (m_pCpuMonitor == nullptr) {
        m_pCpuMonitor = new CpuMonitorTread();
        // Queued: the monitor emits on its own thread.
        connect(m_pCpuMonitor, &CpuMonitorTread::signalCpuMonitorDataChanged, this,
                &CAccelerateMgr::SoltCpuMonitorDataChanged);
        connect(m_pCpuMonitor, &CpuMonitorTread::signalRamMonitorDataChanged, this,
                &CAccelerateMgr::SoltRamMonitorDataChanged);
    }
    // The two branches act only on a change: start while running, or stop while stopped, does
    // nothing.
    if (start && !m_pCpuMonitor->isRunning()) {
        m_pCpuMonitor->start(QThread::InheritPriority);
    } else if (!start && m_pCpuMonitor->isRunning()) {
        m_pCpuMonitor->closeThread();
    }
}

void CAccelerateMgr::StartScan()
{
    // Scanning status and disabled buttons last only while the synchronous steps below run; both
    // are restored at the end of this call.
    m_enPageOperateStatus = kPageScanning;
    emit signalIsDisableButton(true);
    CreatStartAppView();
    CreatRunningAccelerateView();
    CreatRamAccelerateView();
    CreatStartAgentView();
    // Guards against repeating the connections on a second "Start Now", which would make each slot
    // run twice per signal.
    if (!m_bIsInitConnection) {
        m_bIsInitConnection = true;
        InitConnection();
    }
    if (m_pAccelerateView != nullptr) {
        // ResetView selects the start-app entry and emits its switch signal, which
        // SlotSwitchToStartAppView turns into showing that sub-page.
        m_pAccelerateView->ResetView();
    }
    // Counts are read directly, because the sub-pages may have changed them before the connections
    // above existed.
    UpdateItemNumber();
    m_enPageOperateStatus = kPagePreview;
    emit signalIsDisableButton(false);
}

void CAccelerateMgr::CreatStartAppView()
{
    if (m_pStackedWidgetMgr != nullptr) {
        CStartAppMgr::GetInstance(m_pStackedWidgetMgr)->CreatWidget();
    }
}

void CAccelerateMgr::CreatStartAgentView()
{
    if (m_pStackedWidgetMgr != nullptr) {
        CStartAgentMgr::GetInstance(m_pStackedWidgetMgr)->CreatWidget();
    }
}

void CAccelerateMgr::CreatRunningAccelerateView()
{
    if (m_pStackedWidgetMgr != nullptr) {
        CRunningAccelerateMgr::GetInstance(m_pStackedWidgetMgr)->CreatWidget();
    }
}

void CAccelerateMgr::CreatRamAccelerateView()
{
    if (m_pStackedWidgetMgr != nullptr) {
        CRamAccelerateMgr::GetInstance(m_pStackedWidgetMgr)->CreatWidget();
    }
}

void CAccelerateMgr::InitConnection()
{
    // These are the same singletons the Creat* methods built, since GetInstance hands back the
    // existing instance.
    CStartAppMgr* startApp = CStartAppMgr::GetInstance(m_pStackedWidgetMgr);
    CStartAgentMgr* startAgent = CStartAgentMgr::GetInstance(m_pStackedWidgetMgr);
    CRunningAccelerateMgr* running = CRunningAccelerateMgr::GetInstance(m_pStackedWidgetMgr);
    CRamAccelerateMgr* ram = CRamAccelerateMgr::GetInstance(m_pStackedWidgetMgr);
    connect(startApp, &CStartAppMgr::SignalCleaningStateChanged, this, &CAccelerateMgr::SlotCleaningStateChanged);
    connect(startAgent, &CStartAgentMgr::SignalCleaningStateChanged, this, &CAccelerateMgr::SlotCleaningStateChanged);
    // The running and memory pages are connected through their CProcessPageMgr base signals.
    connect(running, &CProcessPageMgr::SignalCleaningStateChanged, this, &CAccelerateMgr::SlotCleaningStateChanged);
    connect(ram, &CProcessPageMgr::SignalCleaningStateChanged, this, &CAccelerateMgr::SlotCleaningStateChanged);
    connect(startApp, &CStartAppMgr::SignalItemNumberChanged, this, &CAccelerateMgr::SlotStartAppNumberChanged);
    connect(startAgent, &CStartAgentMgr::SignalItemNumberChanged, this, &CAccelerateMgr::SlotStartAgentNumberChanged);
    connect(running, &CProcessPageMgr::SignalItemNumberChanged, this,
            &CAccelerateMgr::SlotRunningAccelerateNumberChanged);
    connect(ram, &CProcessPageMgr::SignalItemNumberChanged, this, &CAccelerateMgr::SlotRamAccelerateNumberChanged);
}

void CAccelerateMgr::UpdateItemNumber()
{
    if (m_pAccelerateView == nullptr) {
        return;
    }
    m_pAccelerateView->UpdateStartAppNumber(CStartAppMgr::GetInstance(m_pStackedWidgetMgr)->GetItemNumber());
    m_pAccelerateView->UpdateStartAgenpNumber(CStartAgentMgr::GetInstance(m_pStackedWidgetMgr)->GetItemNumber());
    m_pAccelerateView->UpdateRunningAccelerateNumber(
        CRunningAccelerateMgr::GetInstance(m_pStackedWidgetMgr)->GetItemNumber());
    m_pAccelerateView->UpdateRamAccelerateNumber(CRamAccelerateMgr::GetInstance(m_pStackedWidgetMgr)->GetItemNumber());
}

void CAccelerateMgr::SlotCleaningStateChanged(bool /*isCleaning*/)
{
    // The slot ignores the sender's flag and polls all four pages. Example: if the start-app page
    // finishes while the memory page still cleans, busy stays true and the status stays
    // kPageCleaning.
    const bool busy = CStartAppMgr::GetInstance(m_pStackedWidgetMgr)->GetIsCleaningState() ||
                      CStartAgentMgr::GetInstance(m_pStackedWidgetMgr)->GetIsCleaningState() ||
                      CRunningAccelerateMgr::GetInstance(m_pStackedWidgetMgr)->GetIsCleaningState() ||
                      CRamAccelerateMgr::GetInstance(m_pStackedWidgetMgr)->GetIsCleaningState();
    m_enPageOperateStatus = busy ? kPageCleaning : kPagePreview;
    emit signalIsDisableButton(busy);
}

void CAccelerateMgr::SlotReturnHome()
{
    // Only the status changes here; the view has already switched itself to its intro page in
    // slotClickReturn.
    m_enPageOperateStatus = kPageHome;
    OSTREL_LOG_DEBUG("m_enPageOperateStatus = kPageHome");
}

void CAccelerateMgr::SlotLeaveView()
{
}

void CAccelerateMgr::SlotStartAppNumberChanged(int number)
{
    // Counts that arrive before the hub view exists are dropped; UpdateItemNumber reads them again
    // at "Start Now".
    if (m_pAccelerateView != nullptr) {
        m_pAccelerateView->UpdateStartAppNumber(number);
    }
}

void CAccelerateMgr::SlotStartAgentNumberChanged(int number)
{
    if (m_pAccelerateView != nullptr) {
        m_pAccelerateView->UpdateStartAgenpNumber(number);
    }
}

void CAccelerateMgr::SlotRunningAccelerateNumberChanged(int number)
{
    if (m_pAccelerateView != nullptr) {
        m_pAccelerateView->UpdateRunningAccelerateNumber(number);
    }
}

void CAccelerateMgr::SlotRamAccelerateNumberChanged(int number)
{
    if (m_pAccelerateView != nullptr) {
        m_pAccelerateView->UpdateRamAccelerateNumber(number);
    }
}

void CAccelerateMgr::SlotSwitchToStartAppView()
{
    if (m_pStackedWidgetMgr != nullptr) {
        CStartAppMgr::GetInstance(m_pStackedWidgetMgr)->ShowWidget();
    }
}

void CAccelerateMgr::SlotSwitchToStartAgentView()
{
    if (m_pStackedWidgetMgr != nullptr) {
        CStartAgentMgr::GetInstance(m_pStackedWidgetMgr)->ShowWidget();
    }
}

void CAccelerateMgr::SlotSwitchTorunningAccelerateView()
{
    if (m_pStackedWidgetMgr != nullptr) {
        CRunningAccelerateMgr::GetInstance(m_pStackedWidgetMgr)->ShowWidget();
    }
}

void CAccelerateMgr::SlotSwitchToRamAccelerateView()
{
    if (m_pStackedWidgetMgr != nullptr) {
        CRamAccelerateMgr::GetInstance(m_pStackedWidgetMgr)->ShowWidget();
    }
}

void CAccelerateMgr::SoltCpuMonitorDataChanged(const CpuProcessInfoList& inforParam)
{
    if (m_pStackedWidgetMgr != nullptr) {
        // Samples come queued from the monitor thread, so this runs on the interface thread with
        // its own copy of the list.
        CRunningAccelerateMgr::GetInstance(m_pStackedWidgetMgr)->UpataCpuMonitorData(inforParam);
    }
}

void CAccelerateMgr::SoltRamMonitorDataChanged(const CpuProcessInfoList& inforParam)
{
    if (m_pStackedWidgetMgr != nullptr) {
        // Memory samples go only to the memory page, just as CPU samples go only to the
        // heavy-consumer page.
        CRamAccelerateMgr::GetInstance(m_pStackedWidgetMgr)->UpataRamMonitorData(inforParam);
    }
}
