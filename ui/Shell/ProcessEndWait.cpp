/*
 * Polls a caller's list of processes still running on a timer owned by `context`, and answers
 * exactly once: at once when the first look finds none, otherwise from the first tick that finds
 * none or comes at or after the timeout. The clock starts before the first look, so the timeout
 * counts from the call, not from the first tick.
 */
#include "ProcessEndWait.h"

#include "CommonTools.h"

#include <QElapsedTimer>
#include <QTimer>

#include <memory>

void WaitForProcessesToEnd(QObject* context, const QString& what, std::function<QStringList()> stillRunning,
                           int timeoutMs, std::function<void(bool allEnded)> ended)
{
    QElapsedTimer clock;
    clock.start();
    if (stillRunning().isEmpty()) {
        ended(true);
        return;
    }
    // The timer is the wait's: it goes with its context, or once answered.
    auto* timer = new QTimer(context);
    timer->setInterval(kProcessEndPollMs);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, clock, what, timeoutMs, stillRunning = std::move(stillRunning),
                      ended = std::move(ended)]() {
                         const QStringList left = stillRunning();
                         const bool allEnded = left.isEmpty();
                         // Example: timeoutMs 1000 with kProcessEndPollMs 20 gives about fifty
                         // ticks; a tick before 1000 ms with a name left just returns, and the
                         // first tick at 1000 ms or later answers false.
                         if (!allEnded && clock.elapsed() < timeoutMs) {
                             return;
                         }
                         timer->stop();
                         // deleteLater rather than delete, since the timer is still delivering
                         // this very timeout.
                         timer->deleteLater();
                         if (!allEnded) {
                             CommonTools::PrintLogInfo(QStringLiteral("[%1] still running after %2 ms: %3")
                                                           .arg(what)
                                                           .arg(clock.elapsed())
                                                           .arg(left.join(QStringLiteral(", "))));
                         }
                         // A copy: what it does may delete the context, and with it
                         // the timer and this function.
                         const std::function<void(bool)> answer = ended;
                         answer(allEnded);
                     });
    timer->start();
}
