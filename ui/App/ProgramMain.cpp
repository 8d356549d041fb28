#include "ProgramMain.h"

#include "CCommonModuleMgr.h"
#include "CMainMgr.h"
#include "EngineBridge.h"
#include "LockSingtonRun.h"
#include "ProductInfo.h"
#include "QuitSignals.h"
#include "ShowRequests.h"

#include <platform/OwnFiles.h>
#include <platform/RootEnvironment.h>
#include <platform/Settings.h>

#include <QApplication>

#include <algorithm>
#include <cstdio>

namespace {

// Run as root, says once on standard error which bundle folder it takes
// nothing from (platform::BundleDir): one that BREVOX_BUNDLE_DIR names, or
// its own, which another user may change.
void SayWhichBundleRootPassedOver()
{
    const std::string refused = platform::BundleRefusal();
    if (refused.empty()) {
        return;
    }
    const std::string bundle = platform::BundleDir();
    if (!bundle.empty()) {
        std::fprintf(stderr, "Ostrel: running as root: %s is used, not the folder another user may change (%s)\n",
                     bundle.c_str(), refused.c_str());
        return;
    }
    std::fprintf(stderr,
                 "Ostrel: running as root from a folder another user may change (%s): it starts no program of it "
                 "and reads no log set-up or translation from it. The program must be installed where root alone "
                 "may change it.\n",
                 refused.c_str());
}

}  // namespace

int RunOstrel(int& argc, char** argv, const std::function<void(CMainMgr&)>& started)
{
    SayWhichBundleRootPassedOver();
    // An administrator's `sudo -E` keeps a user's HOME: the program scans
    // that home, and keeps its own files (and the toolkit's, and those of
    // what it starts) in root's.
    if (platform::MoveRootsEnvironmentToItsOwnHome()) {
        std::fprintf(stderr, "Ostrel: running as root on %s: its own files are kept in %s\n",
                     platform::HomeDir().c_str(), platform::OwnFilesHome().c_str());
    }
    // ... and it obeys no variable of the program's that names what another
    // user may change or that weakens a check (platform/RootEnvironment.h),
    // nor do the toolkit and what it starts: with a user's TMPDIR and
    // XDG_RUNTIME_DIR dropped, the lock, the show socket and the toolkit's
    // runtime folder stay root's (/tmp/Ostrel-0, /tmp/runtime-root). (The
    // bundle was spoken of above.)
    std::vector<std::pair<std::string, std::string>> dropped = platform::DropVariablesRootMayNotObey();
    dropped.erase(std::remove_if(dropped.begin(), dropped.end(),
                                 [](const auto& entry) { return entry.first == platform::kEnvBundleDir; }),
                  dropped.end());
    platform::SayWhatRootDoesNotObey("Ostrel", dropped);
    QApplication app(argc, argv);
    // The installed desktop entry's name: the desktop groups the window with
    // its menu entry and icon (the Wayland application id, the startup
    // notification).
    QGuiApplication::setDesktopFileName(QLatin1String(ProductInfo::kDesktopEntryId));
    const QString key = QString::fromLatin1(ProductInfo::kProductName);
    // Another copy of this user runs: it brings its window to the front, and
    // this one ends at once.
    if (!gCheck.lock(key)) {
        CShowRequests::AskToShow(
            CShowRequests::SocketPath(QString::fromStdString(LockSingtonRun::LockFolder()), key));
        return -1;
    }
    int result = 0;
    {
        // Listening from the start: a second start during the start-up is
        // answered once the window is up.
        CShowRequests showRequests;
        showRequests.Listen(CShowRequests::SocketPath(QString::fromStdString(gCheck.HeldFolder()), key));
        gCheck.OnRelease([&showRequests] { showRequests.Close(); });
        // The hook never outlives the socket it closes.
        struct ReleaseHookReset {
            ~ReleaseHookReset() { gCheck.OnRelease(nullptr); }
        } releaseHookReset;
        CQuitSignals quitSignals;
        CMainMgr mainMgr;
        if (CCommonModuleMgr* modules = mainMgr.GetCommonModuleMgr()) {
            QObject::connect(&showRequests, &CShowRequests::signalShowRequested, modules,
                             &CCommonModuleMgr::slotBringMainWindowToFront);
        }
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
