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
// whether it held. The loop sleeps while it has nothing to do: an event
// (a queued signal of a worker, a timer, the window system) wakes it and
// `done` is asked after each batch, and a tick of kLongestPollMs wakes it
// for what no event of this thread announces (a file, another process).
inline bool WaitUntil(const std::function<bool()>& done, int timeoutMs = kHangMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QTimer tick;
    tick.start(kLongestPollMs);
    while (!done()) {
        if (deadline.hasExpired()) {
            return done();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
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
    QTimer tick;
    tick.start(kLongestPollMs);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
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
