/*
 * Makes one controller per process through ModulePlaceholderInstance; ShowWidget builds the plain
 * "Speed Up Your Mac" page on first use and brings it forward.
 */
#include "CAccelerateMgr.h"

CAccelerateMgr* CAccelerateMgr::m_pInstance = nullptr;

CAccelerateMgr* CAccelerateMgr::GetInstance(QStackedWidget* stack)
{
    return ModulePlaceholderInstance(m_pInstance, stack);
}

CAccelerateMgr::CAccelerateMgr(QStackedWidget* stack)
    : CModulePlaceholder(stack, QT_TRANSLATE_NOOP("QObject", "Speed Up Your Mac"), "AcceleratePlaceholder")
{
}

void CAccelerateMgr::ShowWidget()
{
    ShowPage();
}
