/*
 * Makes one controller per process through ModulePlaceholderInstance; ShowWidget builds the plain
 * "Delete Large Files" page on first use and brings it forward.
 */
#include "CLargeFileMgr.h"

CLargeFileMgr* CLargeFileMgr::m_pInstance = nullptr;

CLargeFileMgr* CLargeFileMgr::GetInstance(QStackedWidget* stack)
{
    return ModulePlaceholderInstance(m_pInstance, stack);
}

CLargeFileMgr::CLargeFileMgr(QStackedWidget* stack)
    : CModulePlaceholder(stack, QT_TRANSLATE_NOOP("QObject", "Delete Large Files"), "LargeFilePlaceholder")
{
}

void CLargeFileMgr::ShowWidget()
{
    ShowPage();
}
