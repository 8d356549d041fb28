#pragma once

#include "CModulePlaceholder.h"

class QStackedWidget;

// Stand-in for the "Clean Up Junk" controller (the module lives in ui/WasteClean
// once it has landed; see CModulePlaceholder).
class CWasteCleanMgr : public CModulePlaceholder
{
    Q_OBJECT

public:
    // The controller, made on the first call; stack is where its page goes.
    static CWasteCleanMgr* GetInstance(QStackedWidget* stack);

    // Makes the page on the first call and puts it in front.
    void showWidget();

private:
    explicit CWasteCleanMgr(QStackedWidget* stack);
    template <class Controller>
    friend Controller* ModulePlaceholderInstance(Controller*& instance, QStackedWidget* stack);

    static CWasteCleanMgr* m_pInstance;
};
