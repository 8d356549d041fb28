#include "CStartAppMgr.h"

#include "CAccelarateManager.h"

#include <QStackedWidget>

CStartAppMgr* CStartAppMgr::m_pCStartAppMgr = nullptr;

CStartAppMgr* CStartAppMgr::GetInstance(QStackedWidget* stack)
{
    return accelerate::ControllerInstance(m_pCStartAppMgr, stack);
}

CStartAppMgr::CStartAppMgr(QStackedWidget* stack)
    : QObject(nullptr)
    , m_pStackedWidget(stack)
{
    CreatWidget();
    InitModel();
}

void CStartAppMgr::CreatWidget()
{
    if (m_pStackedWidget == nullptr) {
        return;
    }
    if (m_pView != nullptr) {
        UpdateData();
        return;
    }
    m_pView = new CStartAppView(m_pStackedWidget);
    m_pStackedWidget->addWidget(m_pView);
    connect(m_pView, &CStartAppView::SignalProhibitStarApp, this, &CStartAppMgr::SlotProhibitStarApp);
}

void CStartAppMgr::InitModel()
{
    m_vecPaths = CAccelarateManager::GetInstance()->getStartupAppVec();
    if (m_pView != nullptr) {
        for (const std::string& path : m_vecPaths) {
            m_pView->AddItem(path);
        }
    }
    emit SignalItemNumberChanged(GetItemNumber());
}

void CStartAppMgr::UpdateData()
{
    m_vecPaths = CAccelarateManager::GetInstance()->getStartupAppVec();
    if (m_pView != nullptr) {
        m_pView->UpdataData(m_vecPaths);
    }
}

void CStartAppMgr::ShowWidget()
{
    if (m_pStackedWidget == nullptr) {
        return;
    }
    if (m_pView == nullptr) {
        CreatWidget();
    }
    m_pStackedWidget->setCurrentWidget(m_pView);
}

int CStartAppMgr::GetItemNumber() const
{
    return m_pView == nullptr ? 0 : m_pView->GetItemNumber();
}

void CStartAppMgr::SlotProhibitStarApp(const LoginItemPaths& vec)
{
    // The list belongs to the emitter; copy it before rows go.
    const LoginItemPaths requested = vec;
    CAccelarateManager* manager = CAccelarateManager::GetInstance();
    m_bIsCleaning = true;
    emit SignalCleaningStateChanged(true);
    for (const std::string& path : requested) {
        manager->deleteStartupApp(path);
    }
    const LoginItemPaths now = manager->getStartupAppVec();
    for (const std::string& path : requested) {
        if (!JudgeIsContained(path, now)) {
            m_pView->DeletaItem(path);
        }
    }
    m_bIsCleaning = false;
    emit SignalCleaningStateChanged(false);
    emit SignalItemNumberChanged(GetItemNumber());
}
