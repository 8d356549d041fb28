#pragma once

#include <QWidget>

class QAction;
class QMainWindow;
class QMenu;
class QPushButton;

// The program's menu bar on the main window: a "Window" menu and a "Help"
// menu. The Help menu's link items appear only when the current language's
// link file opens them; the others always do. Made once at start-up (never
// shown itself) and kept for the life of the process; the menus are built
// once and read the link file only then.
//
// "Quit" (Ctrl+Q, also while the menu is closed) closes the main window,
// which asks the quit question as its close button does.
//
// On Linux the menu bar is part of the window: the window's height grows by
// the bar's height, so the page stack keeps its full 690 rows.
// Interface thread only.
class CMenuView : public QWidget
{
    Q_OBJECT

public:
    // mainWindow: receives the menus; "Minimize" minimises it; not owned.
    // menuButton: unused, may be null.
    CMenuView(QMainWindow* mainWindow, QPushButton* menuButton);

    // Builds both menus; the constructor calls it once.
    void InitMenuForMac();

    QMenu* WindowMenu() const { return m_pWindowMenu; }
    QMenu* HelpMenu() const { return m_pHelpMenu; }
    QAction* LanguageAction() const { return m_pActLanguage; }
    QAction* QuitAction() const { return m_pActQuit; }

signals:
    void signalShowUpdateDlg();
    void signalShowLanguagePopDlg();
    void signalShowAboutDlg();

private:
    // Grows the window by the menu bar's height (the bar sits above the
    // central widget on this platform).
    void MakeRoomForMenuBar();

    QMainWindow* m_pMainWindow;
    QPushButton* m_pMenuButton;
    QMenu* m_pWindowMenu = nullptr;
    QMenu* m_pHelpMenu = nullptr;
    QAction* m_pActLanguage = nullptr;
    QAction* m_pActQuit = nullptr;
};
