#pragma once

#include "CModulePlaceholder.h"

class QStackedWidget;

// Stand-in for the "Manage Apps & Extensions" controller (the module lives in ui/AppManage
// once it has landed; see CModulePlaceholder).
class CAppManageMgr : public CModulePlaceholder
{
    Q_OBJECT

public:
    // The controller, made on the first call; stack is where its page goes.
    static CAppManageMgr* GetInstance(QStackedWidget* stack);

    // Makes the page on the first call and puts it in front.
    void showWidget();

private:
    explicit CAppManageMgr(QStackedWidget* stack);
    template <class Controller>
    friend Controller* ModulePlaceholderInstance(Controller*& instance, QStackedWidget* stack);

    static CAppManageMgr* m_pInstance;
};
