#pragma once

#include "MainViewModules.h"
#include "PageOperateStatus.h"

#include <QMainWindow>

#include <memory>

class QCloseEvent;
class QLabel;
class ZxStyleButtonWidget;

namespace Ui {
class MainViewClass;
}

// The page index of the main window. The order is fixed (it differs from
// the order of the buttons on screen: junk, large files, duplicates,
// privacy, speed-up, apps).
enum MainViewPage : int {
    MAIN_VIEW_PAGE_JUNK = 0,
    MAIN_VIEW_PAGE_PRIVACY = 1,
    MAIN_VIEW_PAGE_SPEEDUP = 2,
    MAIN_VIEW_PAGE_APPS = 3,
    MAIN_VIEW_PAGE_LARGE_FILES = 4,
    MAIN_VIEW_PAGE_DUPLICATES = 5,
};
inline constexpr int kMainViewPageCount = 6;
inline constexpr bool IsMainViewPage(int page) { return page >= 0 && page < kMainViewPageCount; }

// The program's one main window: a frameless window with the navigation bar
// on the left (title row and six module buttons) and the page stack
// "MainwidgetMgr" (860 x 690) on the right, into which the module
// controllers put their pages. It keeps the navigation's look in step with
// the page in front, sets the process-wide work model on each page switch,
// keeps the user on the page in front while its module works, and asks
// before quitting, stopping a running clean first.
//
// Every way of closing the window (its close button, the window manager, the
// language restart) goes through the same question. Interface thread only.
class MainView : public QMainWindow
{
    Q_OBJECT

public:
    // The real module controllers and engine bridge.
    explicit MainView(QWidget* parent = nullptr);
    // The given ones (tests).
    MainView(std::unique_ptr<IMainViewModules> modules, QWidget* parent);
    ~MainView() override;

    // The EPageOperateStatus of the page in front (kPageHome for an index
    // outside 0 to 5).
    int GetPageOperateStatus();
    // The page in front.
    int CurrentPage() const { return m_enCurPage; }
    // True while a module has disabled navigation (between its
    // signalIsDisableButton(true) and (false)).
    bool IsNavigationDisabled() const { return m_bNavigationDisabled; }

    // Asks the quit question as the close button does. On "Yes" the window
    // closes at once, or, when the page in front is cleaning, once the
    // stopped clean has reported its end. Returns whether the user said Yes.
    bool RequestQuit();

    // The restart after a language change, in two steps so that the choice
    // is stored only once the quit is agreed to. AgreeToRestart: while no
    // module works, true at once, without a question; while one works, the
    // quit question with the warning that the work is cut short, and on
    // "Yes" a running clean is stopped (as for RequestQuit). QuitForRestart:
    // closes the window for the agreed restart, at once or, after a stopped
    // clean, when it has reported its end.
    bool AgreeToRestart();
    void QuitForRestart();

signals:
    // Navigation was disabled (true) or enabled again (false).
    void signalNavigationDisabled(bool disabled);
    // The quit was confirmed and the window is closing for good (emitted
    // once, right before it closes).
    void signalQuitting();

public slots:
    // The close button.
    void slotBtnClose();
    // Receives every controller's signalIsDisableButton(bool): disables
    // (true) or enables (false) the navigation to every page but the one in
    // front.
    void slotIsDisableButton(bool flag = false);
    // The page switch to page `group`, as its navigation button does.
    void slotClickButtonGroupstatusBar(int group);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    // The stopped clean has ended: close now.
    void slotCleanEndedForQuit();

private:
    enum QuitAnswer { kQuitNo, kQuitNow, kQuitAfterClean };
    // Pixels kept free after a navigation text.
    static constexpr int kWordEndMargin = 6;

    void InitView();
    void InitConnection();
    void FitLeftWords();
    void InitLeftStatusBar();
    void UpdateWidgetButtomImages(int oldPage, int newPage);
    void UpdateLeftWordColor(int page);

    // The question; on Yes also closes the tool tip and, during a clean,
    // stops it and waits for its end. `restart`: asked for the language
    // restart, which warns of any work it cuts short.
    QuitAnswer AskQuit(bool restart = false);
    // Marks the quit as confirmed and tells signalQuitting's receivers.
    void ConfirmQuit();

    std::unique_ptr<Ui::MainViewClass> ui;
    std::unique_ptr<IMainViewModules> m_pModules;
    int m_enCurPage = MAIN_VIEW_PAGE_JUNK;
    // Indexed by page (not by screen order).
    ZxStyleButtonWidget* m_pLeftButtons[kMainViewPageCount] = {};
    QLabel* m_pLeftWords[kMainViewPageCount] = {};
    QLabel* m_pLeftPictures[kMainViewPageCount] = {};
    bool m_bNavigationDisabled = false;
    bool m_bQuitConfirmed = false;  // closeEvent then lets the window close
    bool m_bAsking = false;         // the quit question is open
    bool m_bWaitingForClean = false;  // Yes was said; the stopped clean has not ended
};
