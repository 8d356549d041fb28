#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// Waiting for processes that were asked to quit, without blocking: on the
// event loop the interface thread runs, every kProcessEndPollMs it asks
// `stillRunning` which of them are left, and calls `ended` once: with true
// as soon as none is, with false once `timeoutMs` has passed (the log line
// then names those left, after `what`). The first look is made at once, and
// when nothing is left then, `ended` is called before this returns. The
// loop goes on meanwhile (painting, input, timers): a caller that must not
// be answered by the user in between says so itself. The wait ends
// unanswered when `context` is destroyed. Interface thread.
inline constexpr int kProcessEndPollMs = 20;
void WaitForProcessesToEnd(QObject* context, const QString& what, std::function<QStringList()> stillRunning,
                           int timeoutMs, std::function<void(bool allEnded)> ended);
