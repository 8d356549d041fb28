/*
 * Makes one controller per process through ModulePlaceholderInstance; showWidget builds the plain
 * "Clean Up Junk" page on first use and brings it forward.
 */
#include "CWasteCleanMgr.h"

CWasteCleanMgr* CWasteCleanMgr::m_pInstance = nullptr;

CWasteCleanMgr* CWasteCleanMgr::GetInstance(QStackedWidget* stack)
{
    return ModulePlaceholderInstance(m_pInstance, stack);
}

CWasteCleanMgr::CWasteCleanMgr(QStackedWidget* stack)
    : CModulePlaceholder(stack, QT_TRANSLATE_NOOP("QObject", "Clean Up Junk"), "WasteCleanPlaceholder")
{
}

void CWasteCleanMgr::showWidget()
{
    ShowPage();
}
