/*
 * Implements IMainViewModules over the six real page controllers and the engine bridge. A table
 * indexed by page number holds, for each controller, three plain functions: one fetching its
 * instance through GetInstance(stack), one calling its show operation and one reading its page
 * status. Each page-taking method checks the number with IsMainViewPage and then calls through
 * that row, so the rows must stay in MainViewPage order. The two clean calls go straight to the
 * engine bridge functions.
 */
#include "MainViewModules.h"

#include "CAccelerateMgr.h"
#include "CAppManageMgr.h"
#include "CDuplicateFileMgr.h"
#include "CLargeFileMgr.h"
#include "CPrivacyEraseMgr.h"
#include "CWasteCleanMgr.h"
#include "EngineBridge.h"
#include "MainView.h"
#include "PageOperateStatus.h"

#include <QStackedWidget>

namespace {

// How the main window reaches one page's controller; the show operation's
// name differs between the modules.
struct ControllerAccess {
    QObject* (*get)(QStackedWidget* stack);
    void (*show)(QStackedWidget* stack);
    int (*status)(QStackedWidget* stack);
};

// Turns each controller's static GetInstance into an ordinary function, so a table row can point
// to it.
template <class Controller>
QObject* Get(QStackedWidget* stack)
{
    return Controller::GetInstance(stack);
}

// The controller is fetched, or made on the first call, before its status is read.
template <class Controller>
int Status(QStackedWidget* stack)
{
    return Controller::GetInstance(stack)->GetPageOperateStatus();
}

// In MainViewPage order.
const ControllerAccess kControllers[kMainViewPageCount] = {
    {Get<CWasteCleanMgr>, [](QStackedWidget* s) { CWasteCleanMgr::GetInstance(s)->showWidget(); },
     Status<CWasteCleanMgr>},
    {Get<CPrivacyEraseMgr>, [](QStackedWidget* s) { CPrivacyEraseMgr::GetInstance(s)->ShowWidget(); },
     Status<CPrivacyEraseMgr>},
    {Get<CAccelerateMgr>, [](QStackedWidget* s) { CAccelerateMgr::GetInstance(s)->ShowWidget(); },
     Status<CAccelerateMgr>},
    {Get<CAppManageMgr>, [](QStackedWidget* s) { CAppManageMgr::GetInstance(s)->showWidget(); },
     Status<CAppManageMgr>},
    {Get<CLargeFileMgr>, [](QStackedWidget* s) { CLargeFileMgr::GetInstance(s)->ShowWidget(); },
     Status<CLargeFileMgr>},
    {Get<CDuplicateFileMgr>, [](QStackedWidget* s) { CDuplicateFileMgr::GetInstance(s)->ShowWidget(); },
     Status<CDuplicateFileMgr>},
};

class CMainViewModules final : public IMainViewModules
{
public:
    QObject* GetController(int page, QStackedWidget* stack) override
    {
        // A number outside the pages gives null instead of a read past the table.
        return IsMainViewPage(page) ? kControllers[page].get(stack) : nullptr;
    }

    void ShowPage(int page, QStackedWidget* stack) override
    {
        if (IsMainViewPage(page)) {
            kControllers[page].show(stack);
        }
    }

    int GetPageOperateStatus(int page, QStackedWidget* stack) override
    {
        // Outside the pages the answer is kPageHome, so no row is read.
        return IsMainViewPage(page) ? kControllers[page].status(stack) : kPageHome;
    }

    void StopClean() override { StopEngineClean(); }
    QObject* CleanBridge() override { return EngineCleanBridge(); }
};

}  // namespace

std::unique_ptr<IMainViewModules> MakeMainViewModules()
{
    return std::make_unique<CMainViewModules>();
}
