#pragma once

// The login-items sub-page's controller: a singleton that loads the user's
// login items into its page, reads them again at every "Start Now" of the
// hub, and removes the ones the user disables. Interface thread only; a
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
    static bool JudgeIsContained(const std::string& path, const LoginItemPaths& paths)
    {
        return CStartAppView::JudgeIsContained(path, paths);
    }

    CStartAppView* View() const { return m_pView; }

signals:
    void SignalCleaningStateChanged(bool isCleaning);
    void SignalItemNumberChanged(int number);

public slots:
    // Removes every login item of each listed path, reads the items again
    // and drops the rows whose items are gone; a path still listed keeps
    // its row.
    void SlotProhibitStarApp(const LoginItemPaths& vec);

private:
    explicit CStartAppMgr(QStackedWidget* stack);
    template <class Controller>
    friend Controller* accelerate::ControllerInstance(Controller*& instance, QStackedWidget* stack);

    static CStartAppMgr* m_pCStartAppMgr;

    CStartAppView* m_pView = nullptr;
    QStackedWidget* m_pStackedWidget;  // the hub's sub-page stack; not owned
    LoginItemPaths m_vecPaths;         // the paths of the last load
    bool m_bIsCleaning = false;
};
