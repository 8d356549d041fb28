#pragma once

#include <memory>

class QObject;
class QStackedWidget;

// What the main window asks of the six module controllers and of the engine
// bridge. The program uses the real controllers (MakeMainViewModules); the
// main window's tests put scripted ones in their place.
//
// Pages are indexed as MainViewPage (0 junk, 1 privacy, 2 speed-up, 3 apps,
// 4 large files, 5 duplicates); callers pass only 0 to 5. Interface thread
// only.
class IMainViewModules
{
public:
    virtual ~IMainViewModules() = default;

    // The page's controller, made on the first call with `stack` as the place
    // for its pages (later calls ignore it). It has the signal
    // signalIsDisableButton(bool). Not owned: controllers live for the whole
    // process.
    virtual QObject* GetController(int page, QStackedWidget* stack) = 0;
    // The controller's show operation: makes its page on the first call and
    // puts it in front of the stack.
    virtual void ShowPage(int page, QStackedWidget* stack) = 0;
    // The controller's EPageOperateStatus.
    virtual int GetPageOperateStatus(int page, QStackedWidget* stack) = 0;

    // Stops the running clean: the bridge cleans no further item and then
    // emits SignalCleanDataEnd(int) once, on the interface thread.
    virtual void StopClean() = 0;
    // The object that emits SignalCleanDataEnd(int); null when the program
    // has no engine bridge.
    virtual QObject* CleanBridge() = 0;
};

// The real controllers (CWasteCleanMgr, ...) and the real engine bridge.
std::unique_ptr<IMainViewModules> MakeMainViewModules();
