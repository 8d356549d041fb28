#include "CProcessPageMgr.h"

#include "CProcessListView.h"

#include <QStackedWidget>

#include <cerrno>
#include <csignal>

CProcessPageMgr::CProcessPageMgr(QStackedWidget* stack, CAccelarateManager* manager)
    : QObject(nullptr)
    , m_pStackedWidget(stack)
    , m_pManager(manager)
{
}

void CProcessPageMgr::CreatWidget()
{
    if (m_pStackedWidget == nullptr || m_pView != nullptr) {
        return;
    }
    m_pView = CreateView(m_pStackedWidget);
    m_pStackedWidget->addWidget(m_pView);
    connect(m_pView, &CProcessListView::SignalKillProcess, this, &CProcessPageMgr::SlotKillProcess);
}

void CProcessPageMgr::ShowWidget()
{
    if (m_pStackedWidget == nullptr) {
        return;
    }
    CreatWidget();
    m_pStackedWidget->setCurrentWidget(m_pView);
}

int CProcessPageMgr::GetItemNumber() const
{
    return m_pView == nullptr ? 0 : m_pView->GetLiveItemNumber();
}

void CProcessPageMgr::MergeSample(const CpuProcessInfoList& sample)
{
    if (m_pView == nullptr) {
        return;
    }
    m_pView->MergeSample(sample);
    emit SignalItemNumberChanged(GetItemNumber());
}

void CProcessPageMgr::SlotKillProcess(const CpuProcessInfoList& vec_prama)
{
    // The list belongs to the emitter and may be a row's own: copy it before
    // rows go.
    const CpuProcessInfoList processes = vec_prama;
    m_bIsCleaning = true;
    emit SignalCleaningStateChanged(true);
    for (const ST_CpuProcessInfo& process : processes) {
        // Asked first (SIGINT); a process that ignored that is ended
        // (SIGTERM) at the next press.
        const int signal = m_pView->DidNotQuit(process) ? SIGTERM : SIGINT;
        errno = 0;
        if (m_pManager->killProcess(process, signal) == 0) {
            // Its row waits for the next sample, which tells whether it quit.
            m_pView->MarkStopping(process);
        } else {
            m_pView->SetItemStopFailed(process, errno);
        }
    }
    m_bIsCleaning = false;
    emit SignalCleaningStateChanged(false);
    emit SignalItemNumberChanged(GetItemNumber());
}
