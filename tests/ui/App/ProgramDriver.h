// Helpers of the tests that drive the program from its interface thread:
// waiting on the program's own state with the event loop running, and the
// quit question answered as the user would.
#pragma once

#include "QtTestWait.h"
#include "ZxMessageBox.h"
#include "ZxStyleButton.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

namespace programdriver {

// Runs the event loop until `done` holds or `ms` have passed (by default
// testwait::kHangMs, which only a hang reaches); whether it held.
inline bool WaitFor(const std::function<bool()>& done, int ms = testwait::kHangMs)
{
    return testwait::WaitUntil(done, ms);
}

// Answers the next ZxMessageBox with Yes (once it is up).
inline void AnswerNextBoxYes()
{
    testwait::RetryOnEventLoop([] {
        auto* box = qobject_cast<ZxMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return false;
        }
        box->findChild<ZxStyleButton*>(QStringLiteral("pushButton_yes"))->click();
        return true;
    });
}

// The main window's close asks; Yes ends the event loop. Should the question
// not come, the program still ends (status 3) after a deadline only a hang
// reaches.
inline void QuitThroughTheQuestion(QWidget* window)
{
    AnswerNextBoxYes();
    window->close();
    QTimer::singleShot(testwait::kHangMs, qApp, [] {
        ADD_FAILURE() << "the program did not end after the quit question";
        QCoreApplication::exit(3);
    });
}

}  // namespace programdriver
