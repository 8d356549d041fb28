#pragma once

#include "CModulePlaceholder.h"

class QStackedWidget;

// Stand-in for the "Erase Private Data" controller (the module lives in ui/PrivacyErase
// once it has landed; see CModulePlaceholder).
class CPrivacyEraseMgr : public CModulePlaceholder
{
    Q_OBJECT

public:
    // The controller, made on the first call; stack is where its page goes.
    static CPrivacyEraseMgr* GetInstance(QStackedWidget* stack);

    // Makes the page on the first call and puts it in front.
    void ShowWidget();

private:
    explicit CPrivacyEraseMgr(QStackedWidget* stack);
    template <class Controller>
    friend Controller* ModulePlaceholderInstance(Controller*& instance, QStackedWidget* stack);

    static CPrivacyEraseMgr* m_pInstance;
};
