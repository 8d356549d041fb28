/*
 * Memory sub-page controller: a singleton made on the first request, whose page is a memory view.
 */
#include "CRamAccelerateMgr.h"

#include "CRamAccelerateView.h"

CRamAccelerateMgr* CRamAccelerateMgr::m_pCRamAccelerateMgr = nullptr;

CRamAccelerateMgr* CRamAccelerateMgr::GetInstance(QStackedWidget* stack)
{
    return ControllerInstance(m_pCRamAccelerateMgr, stack);
}

CRamAccelerateMgr::CRamAccelerateMgr(QStackedWidget* stack)
    : CProcessPageMgr(stack, CAccelarateManager::GetInstance())
{
    // The page is made now because MergeSample drops every sample while there is no page.
    CreatWidget();
}

CProcessListView* CRamAccelerateMgr::CreateView(QWidget* parent)
{
    return new CRamAccelerateView(parent);
}
