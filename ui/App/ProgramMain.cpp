#include "ProgramMain.h"

#include "CMainMgr.h"
#include "EngineBridge.h"
#include "LockSingtonRun.h"
#include "ProductInfo.h"
#include "QuitSignals.h"

#include <QApplication>

int RunOstrel(int& argc, char** argv, const std::function<void(CMainMgr&)>& started)
{
    QApplication app(argc, argv);
    // Another copy runs: end at once, no window, no message.
    if (!gCheck.lock(QString::fromLatin1(ProductInfo::kProductName))) {
        return -1;
    }
    int result = 0;
    {
        CQuitSignals quitSignals;
        CMainMgr mainMgr;
        if (started) {
            started(mainMgr);
        }
        result = QApplication::exec();
        // No scan or clean outlives the program: stop both and wait for the
        // threads before the windows and the helpers go.
        StopEngineWork();
        gCheck.unlock();
    }
    return result;
}
