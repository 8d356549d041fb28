/*
 * Makes one controller per process through ModulePlaceholderInstance; ShowWidget builds the plain
 * "Erase Private Data" page on first use and brings it forward.
 */
#include "CPrivacyEraseMgr.h"

CPrivacyEraseMgr* CPrivacyEraseMgr::m_pInstance = nullptr;

CPrivacyEraseMgr* CPrivacyEraseMgr::GetInstance(QStackedWidget* stack)
{
    return ModulePlaceholderInstance(m_pInstance, stack);
}

CPrivacyEraseMgr::CPrivacyEraseMgr(QStackedWidget* stack)
    : CModulePlaceholder(stack, QT_TRANSLATE_NOOP("QObject", "Erase Private Data"), "PrivacyErasePlaceholder")
{
}

void CPrivacyEraseMgr::ShowWidget()
{
    ShowPage();
}
