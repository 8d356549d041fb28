#pragma once

#include "CModulePlaceholder.h"

class QStackedWidget;

// Stand-in for the "Delete Large Files" controller (the module lives in ui/LargeFile
// once it has landed; see CModulePlaceholder).
class CLargeFileMgr : public CModulePlaceholder
{
    Q_OBJECT

public:
    // The controller, made on the first call; stack is where its page goes.
    static CLargeFileMgr* GetInstance(QStackedWidget* stack);

    // Makes the page on the first call and puts it in front.
    void ShowWidget();

private:
    explicit CLargeFileMgr(QStackedWidget* stack);
    template <class Controller>
    friend Controller* ModulePlaceholderInstance(Controller*& instance, QStackedWidget* stack);

    static CLargeFileMgr* m_pInstance;
};
