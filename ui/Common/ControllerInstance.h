#pragma once

// How the interface's controller singletons are made (the module controllers,
// the shared tool tip): on the first call, with that call's arguments; later
// calls ignore them. The interface thread alone makes and uses them; the
// function-static lock (one per controller class) keeps even a wrong caller
// from making two, and the pointer is read only under it. Controllers live
// until the program ends.

#include <QMutex>
#include <QMutexLocker>

#include <utility>

template <class Controller, class... Args>
Controller* ControllerInstance(Controller*& instance, Args&&... args)
{
    static QMutex mutex;
    QMutexLocker locker(&mutex);
    if (instance == nullptr) {
        instance = new Controller(std::forward<Args>(args)...);
    }
    return instance;
}
