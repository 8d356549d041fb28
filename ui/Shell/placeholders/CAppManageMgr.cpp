/*
 * Makes one controller per process through ModulePlaceholderInstance; showWidget builds the plain
 * "Manage Apps & Extensions" page on first use and brings it forward.
 */
#include "CAppManageMgr.h"

CAppManageMgr* CAppManageMgr::m_pInstance = nullptr;

CAppManageMgr* CAppManageMgr::GetInstance(QStackedWidget* stack)
{
    return ModulePlaceholderInstance(m_pInstance, stack);
}

CAppManageMgr::CAppManageMgr(QStackedWidget* stack)
    : CModulePlaceholder(stack, QT_TRANSLATE_NOOP("QObject", "Manage Apps & Extensions"), "AppManagePlaceholder")
{
}

void CAppManageMgr::showWidget()
{
    ShowPage();
}
