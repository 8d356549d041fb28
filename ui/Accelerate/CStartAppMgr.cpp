/*
 * A singleton controller that ties the login-items page to the manager's data. Construction makes
 * the page in the stack and loads the items, read in the current locale. UpdateData reads them
 * again and lets the page reconcile its rows, and Disable requests from the page arrive at
 * SlotProhibitStarApp. m_vecItems holds the last reading while the page holds the rows, so
 * GetItemNumber is 0 until a page exists. The cleaning flag and its signal bracket each removal
 * run.
 */
#include "CStartAppMgr.h"

#include "CAccelarateManager.h"
#include "CommonTools.h"

#include <QStackedWidget>

CStartAppMgr* CStartAppMgr::m_pCStartAppMgr = nullptr;

CStartAppMgr* CStartAppMgr::GetInstance(QStackedWidget* stack)
{
    return ControllerInstance(m_pCStartAppMgr, stack);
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
    // A later call with the page already made only refreshes it, so the stack never gets a second
    // page.
    if (m_pView != nullptr) {
        UpdateData();
        return;
    }
    m_pView = new CStartAppView(m_pStackedWidget);
    m_pStackedWidget->addWidget(m_pView);
    connect(m_pView, &CStartAppView::SignalProhibitStarApp, this, &CStartAppMgr::SlotProhibitStarApp);
}

namespace {

LoginItemInfos ReadLoginItems()
{
    return CAccelarateManager::GetInstance()->getStartupAppVec(CommonTools::GetCurLocaleName().toStdString());
}

}  // namespace

void CStartAppMgr::InitModel()
{
    m_vecItems = ReadLoginItems();
    if (m_pView != nullptr) {
        // Without a page the items are still read and kept, and the count emitted is 0.
        for (const ST_StartAppInfo& item : m_vecItems) {
            m_pView->AddItem(item);
        }
    }
    emit SignalItemNumberChanged(GetItemNumber());
}

void CStartAppMgr::UpdateData()
{
    m_vecItems = ReadLoginItems();
    if (m_pView != nullptr) {
        m_pView->UpdataData(m_vecItems);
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

void CStartAppMgr::SlotProhibitStarApp(const LoginItemIds& vec)
{
    // The list belongs to the emitter; copy it before rows go.
    const LoginItemIds requested = vec;
    CAccelarateManager* manager = CAccelarateManager::GetInstance();
    // Set before any write and cleared after the rows are settled; the loop runs synchronously, so
    // the true and false signals always come in pairs.
    m_bIsCleaning = true;
    emit SignalCleaningStateChanged(true);
    std::vector<int> errors;
    errors.reserve(requested.size());
    for (const std::string& id : requested) {
        // Each result is kept at the index of its id, so the second loop can pair a still-present
        // item with the error of its own write.
        errors.push_back(manager->deleteStartupApp(id));
    }
    // Success is judged by this fresh reading, not by the error code. An id absent from it loses
    // its row even if its write returned nonzero. One still present with error 0 keeps its row
    // unmarked.
    const LoginItemInfos now = ReadLoginItems();
    for (size_t i = 0; i < requested.size(); ++i) {
        if (!JudgeIsContained(requested[i], now)) {
            m_pView->DeletaItem(requested[i]);
        } else if (errors[i] != 0) {
            // Still on, and the write said why: the row says so.
            m_pView->SetItemFailed(requested[i], errors[i]);
        }
    }
    m_bIsCleaning = false;
    emit SignalCleaningStateChanged(false);
    // Sent after the rows change, so it reports the page's count after the removal.
    emit SignalItemNumberChanged(GetItemNumber());
}
