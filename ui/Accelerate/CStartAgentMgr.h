#pragma once

// The launch-agents sub-page's controller: a singleton that loads the jobs
// of the launchd folders and the units of the systemd unit folders into its
// page, reads them again at every "Start Now" of the hub (so records
// installed or switched meanwhile show), and carries out the user's enable
// and disable requests through launchctl or systemctl. Interface thread
// only; a request blocks it while the tool runs.

#include "CStartAgentView.h"
#include "ControllerInstance.h"

#include <QObject>
#include <QString>

#include <utility>
#include <vector>

class QStackedWidget;

class CStartAgentMgr : public QObject
{
    Q_OBJECT

public:
    // The controller, made (with its page and the first load, when a stack
    // is given) on the first call; later calls ignore the argument.
    static CStartAgentMgr* GetInstance(QStackedWidget* stack);

    // Makes the page in the stack when there is a stack and no page yet;
    // with the page there, reads the jobs again into it.
    void CreatWidget();
    // Makes the page when needed and puts it in front; nothing without a
    // stack.
    void ShowWidget();
    int GetItemNumber() const;
    bool GetIsCleaningState() const { return m_bIsCleaning; }

    // Whether the list shows this job in the record's state (same property
    // list, same loaded flag).
    static bool JudgeIsContained(const ST_StartAgentInfo& info, const StartAgentList& agents);

    CStartAgentView* View() const { return m_pView; }

signals:
    void SignalCleaningStateChanged(bool isCleaning);
    void SignalItemNumberChanged(int number);

public slots:
    // Switches each listed job to the other state, reads the jobs again and
    // moves every row whose loaded state changed (the rows of one label
    // together); a job whose change did not take effect keeps its row as it
    // was, and one whose property list is gone leaves the page. What
    // systemctl said when it refused a unit is then shown in a message box.
    void SlotSetStarAgentItem(const StartAgentList& agents);

private:
    explicit CStartAgentMgr(QStackedWidget* stack);
    template <class C, class... A>
    friend C* ControllerInstance(C*& instance, A&&... args);

    // The first load into a new page.
    void InitModel();
    // A fresh reading into the existing page.
    void UpdateData();
    // Reads the records, and shows the page why units lack their state.
    StartAgentList ReadAgents();
    // One box for the units systemctl refused in one request, with its words.
    void ShowRefusals(const std::vector<std::pair<ST_StartAgentInfo, QString>>& refused);

    static CStartAgentMgr* m_pCStartAgentMgr;

    QStackedWidget* m_pStackedWidget;  // the hub's sub-page stack; not owned
    CStartAgentView* m_pView = nullptr;
    bool m_bIsCleaning = false;
};
