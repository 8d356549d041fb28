#pragma once

// How each speed-up controller singleton is made: on the first call, with
// the pointer tested before and again under a function-static mutex (one
// per controller class); later calls ignore the stack. Controllers live
// until the program ends.

#include <QMutex>
#include <QMutexLocker>

class QStackedWidget;

namespace accelerate {

template <class Controller>
Controller* ControllerInstance(Controller*& instance, QStackedWidget* stack)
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

}  // namespace accelerate
