#pragma once

// The controller of a process list sub-page (heavy consumers, memory): it
// creates the page in the hub's sub-page stack, merges monitor samples into
// it, stops the processes the user asks for, and reports its busy state and
// row count to the hub. The two sub-pages' controllers derive from it; each
// is a singleton with its own state.
//
// Stopping goes only through the process manager's identity-checked signal
// (SIGINT to the sampled process, never to a later one with the same pid;
// SIGTERM when an earlier SIGINT left it running):
// the row of a signalled process is greyed until the next sample says
// whether it quit (then the row goes) or not (then it is live again and
// says "did not quit"); a row whose stop was refused or failed stays,
// telling why in its tool tip.
//
// Interface thread only.

#include "CpuMonitorTread.h"

#include <QObject>

class CProcessListView;
class QStackedWidget;

class CProcessPageMgr : public QObject
{
    Q_OBJECT

public:
    // Makes the page in the stack when there is a stack and no page yet.
    void CreatWidget();
    // Makes the page when needed and puts it in front of the stack; nothing
    // without a stack.
    void ShowWidget();
    // The page's rows of processes the user may still act on (greyed rows
    // left out); 0 without a page.
    int GetItemNumber() const;
    // True while a stop request runs.
    bool GetIsCleaningState() const { return m_bIsCleaning; }

    // The page (null until made).
    CProcessListView* View() const { return m_pView; }

signals:
    void SignalCleaningStateChanged(bool isCleaning);
    void SignalItemNumberChanged(int number);

public slots:
    // Stops the listed processes in order.
    void SlotKillProcess(const CpuProcessInfoList& vec_prama);

protected:
    // stack: the hub's sub-page stack (not owned; may be null, and then the
    // controller never has a page).
    CProcessPageMgr(QStackedWidget* stack, CAccelarateManager* manager);

    // A new page of the sub-page's kind, child of the stack.
    virtual CProcessListView* CreateView(QWidget* parent) = 0;

    // Merges one monitor sample into the page (no page: ignored) and reports
    // the row count.
    void MergeSample(const CpuProcessInfoList& sample);

private:
    QStackedWidget* m_pStackedWidget;
    CAccelarateManager* m_pManager;  // the program's one instance; not owned
    CProcessListView* m_pView = nullptr;
    bool m_bIsCleaning = false;
};
