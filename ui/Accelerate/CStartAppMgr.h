#pragma once

// The login-items sub-page's controller: a singleton that loads the user's
// login items (named in the interface's language) into its page, reads them
// again at every "Start Now" of the hub, and switches off the ones the user
// disables. Interface thread only; a
// removal blocks it while the items are rewritten and read again.

#include "CStartAppView.h"
#include "ControllerInstance.h"

#include <QObject>

class QStackedWidget;

class CStartAppMgr : public QObject
{
    Q_OBJECT

public:
    // The controller, made (with its page and the first load, when a stack
    // is given) on the first call; later calls ignore the argument.
    static CStartAppMgr* GetInstance(QStackedWidget* stack);

    // Makes the page in the stack when there is a stack and no page yet;
    // with the page there, reads the login items again into it.
    void CreatWidget();
    void InitModel();
    void UpdateData();
    // Makes the page when needed and puts it in front; nothing without a
    // stack.
    void ShowWidget();
    int GetItemNumber() const;
    bool GetIsCleaningState() const { return m_bIsCleaning; }
    static bool JudgeIsContained(const std::string& id, const LoginItemInfos& items)
    {
        return CStartAppView::JudgeIsContained(id, items);
    }

    CStartAppView* View() const { return m_pView; }

signals:
    void SignalCleaningStateChanged(bool isCleaning);
    void SignalItemNumberChanged(int number);

public slots:
    // Switches off the login item of each listed id (and no other), reads
    // the items again and drops the rows whose items are gone; an item
    // still listed keeps its row, which shows the failure mark and why when
    // its autostart file could not be written.
    void SlotProhibitStarApp(const LoginItemIds& vec);

private:
    explicit CStartAppMgr(QStackedWidget* stack);
    template <class C, class... A>
    friend C* ControllerInstance(C*& instance, A&&... args);

    static CStartAppMgr* m_pCStartAppMgr;

    CStartAppView* m_pView = nullptr;
    QStackedWidget* m_pStackedWidget;  // the hub's sub-page stack; not owned
    LoginItemInfos m_vecItems;         // the items of the last load
    bool m_bIsCleaning = false;
};
