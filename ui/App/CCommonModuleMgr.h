#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class CMenuView;
class MainView;
class libAutoUpdate;

// Runs the program's start-up steps in a fixed order (language, the desktop
// services behind "Reveal", main window with its menu bar, crash reporter, first-run page, the update check one
// second later, the user-name file for Scanvoy), opens the about, update and
// language dialogs the menu bar asks for, restarts the program after a
// language change, and ends the helper programs when it is destroyed.
// Interface thread only.
class CCommonModuleMgr : public QObject
{
    Q_OBJECT

public:
    // Runs the start-up sequence; needs a QApplication.
    CCommonModuleMgr();
    // Ends the helper programs (unless a restart has ended them already);
    // releases the main window and the menu bar.
    ~CCommonModuleMgr() override;

    // The start-up steps. The main window opens centred in the primary
    // screen's available area (PlaceInAvailableArea).
    void InitMainView();
    void InitMenu();
    void InitCheckUpdate();
    // Single steps; the constructor runs them itself.
    void InitWatchDog();
    void InitFirstLaunch();
    void InitUserName();

    MainView* GetMainWindow() const { return m_pMainWindow; }
    CMenuView* GetMenuView() const { return m_pMenuView; }
    // Ends the crash reporter.
    void CloseFaultpost();

    // How the restart after a language change starts the program again
    // (default: the program's own executable, detached, no arguments);
    // returns whether it started. Tests capture the program instead. An
    // empty function restores the default.
    using RestartLauncher = std::function<bool(const QString& program)>;
    static void SetRestartLauncher(RestartLauncher launcher);

    // Where a window of the given size (its frame included) opens in a
    // screen's available area, both in the screen's device-independent
    // pixels: centred, or at the area's left or top edge along an axis where
    // the window is the larger.
    static QPoint PlaceInAvailableArea(const QRect& available, const QSize& window);

    // The delay of the start-up update check, in milliseconds.
    static constexpr int kUpdateCheckDelayMs = 1000;

public slots:
    void slotShowAboutDlg();
    void slotShowUpdateDlg();
    // The start-up check: asks the service for the latest version.
    void slotCheckUpdate();
    // The language window; while a module works, a new choice asks the
    // quit question before it is stored.
    void slotShowLanguagePopDlgView();
    // A new language was stored (the quit agreed to): quit and start the
    // program again.
    void slotLanguageChangeClose();
    // The start-up check's reply: a newer version opens the update dialog;
    // anything else, and a failure, stays silent.
    void slotCheckUpdate(int type, QString reply);
    // A second start asked for the window: restored when minimised, raised
    // and activated.
    void slotBringMainWindowToFront();

private slots:
    // The main window is closing for good.
    void slotMainWindowQuitting();

private:
    // Runs the update dialog modally; it is deleted when it closes.
    void RunUpdateDialog();
    // Starts the program's own executable again.
    void StartNewCopy();

    libAutoUpdate* m_pLibAutoUpdate = nullptr;  // child; made by the first check
    CMenuView* m_pMenuView = nullptr;           // owned
    MainView* m_pMainWindow = nullptr;          // owned
    bool m_bRestartRequested = false;           // the quit asked for is a restart
    bool m_bRestarted = false;                  // a new copy was started
};
