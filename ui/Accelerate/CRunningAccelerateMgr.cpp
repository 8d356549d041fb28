/*
 * Heavy-consumer sub-page controller: a singleton made on the first request, whose page is a CPU
 * view.
 */
#include "CRunningAccelerateMgr.h"

#include "CRunningAccelerateView.h"

CRunningAccelerateMgr* CRunningAccelerateMgr::m_pCRunningAccelerateMgr = nullptr;

CRunningAccelerateMgr* CRunningAccelerateMgr::GetInstance(QStackedWidget* stack)
{
    return ControllerInstance(m_pCRunningAccelerateMgr, stack);
}

CRunningAccelerateMgr::CRunningAccelerateMgr(QStackedWidget* stack)
    : CProcessPageMgr(stack, CAccelarateManager::GetInstance())
{
    // The page is made now because MergeSample drops every sample while there is no page.
    CreatWidget();
}

CProcessListView* CRunningAccelerateMgr::CreateView(QWidget* parent)
{
    return new CRunningAccelerateView(parent);
}
