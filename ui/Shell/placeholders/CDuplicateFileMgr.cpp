/*
 * Makes one controller per process through ModulePlaceholderInstance; ShowWidget builds the plain
 * "Delete Duplicate Files" page on first use and brings it forward.
 */
#include "CDuplicateFileMgr.h"

CDuplicateFileMgr* CDuplicateFileMgr::m_pInstance = nullptr;

CDuplicateFileMgr* CDuplicateFileMgr::GetInstance(QStackedWidget* stack)
{
    return ModulePlaceholderInstance(m_pInstance, stack);
}

CDuplicateFileMgr::CDuplicateFileMgr(QStackedWidget* stack)
    : CModulePlaceholder(stack, QT_TRANSLATE_NOOP("QObject", "Delete Duplicate Files"), "DuplicateFilePlaceholder")
{
}

void CDuplicateFileMgr::ShowWidget()
{
    ShowPage();
}
