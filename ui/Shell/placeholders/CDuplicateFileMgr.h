#pragma once

#include "CModulePlaceholder.h"

class QStackedWidget;

// Stand-in for the "Delete Duplicate Files" controller (the module lives in ui/DuplicateFile
// once it has landed; see CModulePlaceholder).
class CDuplicateFileMgr : public CModulePlaceholder
{
    Q_OBJECT

public:
    // The controller, made on the first call; stack is where its page goes.
    static CDuplicateFileMgr* GetInstance(QStackedWidget* stack);

    // Makes the page on the first call and puts it in front.
    void ShowWidget();

private:
    explicit CDuplicateFileMgr(QStackedWidget* stack);
    template <class Controller>
    friend Controller* ModulePlaceholderInstance(Controller*& instance, QStackedWidget* stack);

    static CDuplicateFileMgr* m_pInstance;
};
