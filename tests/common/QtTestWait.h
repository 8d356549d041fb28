// Waiting on the interface thread of a Qt test: the event loop runs while
// the test waits, so queued signals, timers and painting go on. The rules
// and the deadline are those of TestWait.h.
#pragma once

#include "TestWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <functional>
#include <utility>

namespace testwait {

// Runs the event loop until `done` holds or `timeoutMs` have passed;
// whether it held.
inline bool WaitUntil(const std::function<bool()>& done, int timeoutMs = kHangMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) {
            return done();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(1);
    }
    return true;
}

// Runs the event loop for at least `milliseconds` and once more after them,
// so every timer of the code due by then has fired: for a timer or an
// animation to move on by that much (a busy machine only spins longer).
// Never a way to show that something does not happen.
inline void Spin(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(1);
    } while (clock.elapsed() < milliseconds);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Calls `attempt` on the next turns of the event loop (also of the loop of a
// modal window that opens meanwhile) until it returns true, `context` goes
// (null: the application), or kHangMs have passed. Set up before the call
// that opens the window to be answered.
inline void RetryOnEventLoop(std::function<bool()> attempt, QObject* context = nullptr,
                             QDeadlineTimer deadline = QDeadlineTimer(kHangMs), int delayMs = 0)
{
    QObject* receiver = context != nullptr ? context : QCoreApplication::instance();
    QTimer::singleShot(delayMs, receiver, [attempt = std::move(attempt), context, deadline] {
        if (!attempt() && !deadline.hasExpired()) {
            RetryOnEventLoop(attempt, context, deadline, 1);
        }
    });
}

}  // namespace testwait
