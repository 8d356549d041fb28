#pragma once

#include "CModulePlaceholder.h"

class QStackedWidget;

// Stand-in for the "Speed Up Your Mac" controller (the module lives in ui/Accelerate
// once it has landed; see CModulePlaceholder).
class CAccelerateMgr : public CModulePlaceholder
{
    Q_OBJECT

public:
    // The controller, made on the first call; stack is where its page goes.
    static CAccelerateMgr* GetInstance(QStackedWidget* stack);

    // Makes the page on the first call and puts it in front.
    void ShowWidget();

private:
    explicit CAccelerateMgr(QStackedWidget* stack);
    template <class Controller>
    friend Controller* ModulePlaceholderInstance(Controller*& instance, QStackedWidget* stack);

    static CAccelerateMgr* m_pInstance;
};
