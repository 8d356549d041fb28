#pragma once

#include "PageOperateStatus.h"

#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QString>

class QLabel;
class QStackedWidget;
class QWidget;

// Stand-in for a module controller whose module has not joined the program
// yet: it is reached and shown exactly as the real controller is, and shows a
// plain page with the module's title. Each module replaces its stand-in by
// deleting it here and linking its own controller.
//
// Interface thread only; the instance is made on first use under a lock and
// lives for the whole process, as the real controllers do.
class CModulePlaceholder : public QObject
{
    Q_OBJECT

public:
    int GetPageOperateStatus() const { return m_enPageOperateStatus; }

    // The page; null before the first show.
    QWidget* View() const { return m_pView; }

signals:
    // True while the module runs an operation (the main window then keeps
    // the user on this page), false when it ends.
    void signalIsDisableButton(bool flag);

protected:
    // stack: where the page goes; not owned.
    CModulePlaceholder(QStackedWidget* stack, const char* title, const char* objectName);

    // Makes the page on the first call, makes it the stack's current widget.
    void ShowPage();

    int m_enPageOperateStatus = kPageHome;

private:
    QStackedWidget* m_pStack;
    const char* m_szTitle;       // untranslated text, translated in the "QObject" context
    const char* m_szObjectName;  // the page's object name
    QWidget* m_pView = nullptr;  // child of the stack
};

// The controller singleton, made on the first call with a double check under
// a function-static mutex; later calls ignore the stack.
template <class Controller>
Controller* ModulePlaceholderInstance(Controller*& instance, QStackedWidget* stack)
{
    if (instance == nullptr) {
        static QMutex mutex;
        QMutexLocker locker(&mutex);
        if (instance == nullptr) {
            instance = new Controller(stack);
        }
    }
    return instance;
}
