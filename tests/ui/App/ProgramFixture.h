// Fixture helpers of the program's tests: a fixture bundle with the
// language files the shell reads, answering modal windows from the event
// loop, and scripted module controllers for the main window.
#pragma once

#include "MainView.h"
#include "MainViewModules.h"
#include "PageOperateStatus.h"
#include "PlistSettings.h"
#include "ProgramDriver.h"
#include "QtTestWait.h"
#include "ShellFixture.h"
#include "TestEnv.h"
#include "../UiTestUtil.h"
#include "ZxMessageBox.h"
#include "ZxStyleButton.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QStackedWidget>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace programtest {

// Tests close many windows and run modal windows afterwards: the quit that
// Qt posts when the last window closes would end those at once.
class KeepApplicationRunning : public ::testing::Environment
{
public:
    void SetUp() override { QApplication::setQuitOnLastWindowClosed(false); }
};
inline ::testing::Environment* const kKeepApplicationRunning =
    ::testing::AddGlobalTestEnvironment(new KeepApplicationRunning);

// The language list the shell reads and an English link file with the given
// entries (no first-run entry unless asked for: the first run ends Scanvoy
// processes by name).
inline void WriteLanguageFiles(const testenv::FixtureEnv& env, const std::vector<shelltest::LinkEntry>& entries)
{
    shelltest::WriteLanguageIni(env, {{QStringLiteral("English"), QStringLiteral("English")},
                                      {QStringLiteral("German"), QStringLiteral("Deutsch")}},
                                {{QStringLiteral("English"), QStringLiteral("English_URL.xml")},
                                 {QStringLiteral("German"), QStringLiteral("German_URL.xml")}});
    shelltest::WriteLinkFile(env, "English_URL.xml", shelltest::LinkFileXml({entries}));
    shelltest::WriteLinkFile(env, "German_URL.xml", shelltest::LinkFileXml({entries}));
}

// Every link entry the menu bar asks about, shown.
inline std::vector<shelltest::LinkEntry> AllMenuLinks()
{
    std::vector<shelltest::LinkEntry> entries;
    for (const char* name : {"Guide", "Support", "CheckNewVersion", "Facebook", "Twitter", "Review"}) {
        entries.push_back({QLatin1String(name), QStringLiteral("1"),
                           QStringLiteral("https://links.test/") + QString::fromLatin1(name).toLower()});
    }
    return entries;
}

// Runs the event loop until `done` holds or `ms` have passed.
using programdriver::WaitFor;

// Calls `answer` with the next modal window from the event loop (modal
// windows run their own loop, so a test sets this up before the call that
// opens one). Tries again while no modal window is up, `context` lives
// (null: the application) and testwait::kHangMs have not passed.
inline void AnswerNextModal(std::function<void(QWidget*)> answer, QObject* context = nullptr)
{
    testwait::RetryOnEventLoop(
        [answer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) {
                return false;
            }
            answer(modal);
            return true;
        },
        context != nullptr ? context : uitest::TestScope());
}

// What a quit question showed and how it was answered.
struct QuestionSeen {
    int count = 0;
    QString text;
    QString details;  // empty when the details line was hidden
};

// Answers the next modal with the given button of a ZxMessageBox
// ("pushButton_yes", "pushButton_no"), recording what it showed.
inline void AnswerMessageBox(QuestionSeen* seen, const char* button, std::function<void()> whileOpen = nullptr)
{
    AnswerNextModal([seen, button, whileOpen](QWidget* modal) {
        auto* box = qobject_cast<ZxMessageBox*>(modal);
        if (box == nullptr) {
            modal->close();
            return;
        }
        ++seen->count;
        seen->text = box->findChild<QLabel*>(QStringLiteral("label"))->text();
        QWidget* details = box->findChild<QWidget*>(QStringLiteral("widget_details"));
        seen->details = details->isVisibleTo(box) ? box->findChild<QLabel*>(QStringLiteral("label_details"))->text()
                                                  : QString();
        if (whileOpen) {
            whileOpen();
        }
        box->findChild<ZxStyleButton*>(QLatin1String(button))->click();
    });
}

// Emits SignalCleanDataEnd(int) as the engine bridge does.
class FakeCleanBridge : public QObject
{
    Q_OBJECT
signals:
    void SignalCleanDataEnd(int type);
};

// A module controller with the main window's interface, scripted by tests.
class FakeController : public QObject
{
    Q_OBJECT
public:
    int status = kPageHome;
    int shows = 0;
signals:
    void signalIsDisableButton(bool flag);
};

// Six scripted controllers and a scripted bridge; records every call.
class FakeModules : public IMainViewModules
{
public:
    struct Calls {
        std::vector<int> controllers;  // GetController, in call order
        std::vector<int> shows;        // ShowPage, in call order
        int stopCleans = 0;
    };

    FakeModules(Calls* calls, FakeController* controllers, FakeCleanBridge* bridge)
        : m_calls(calls), m_controllers(controllers), m_bridge(bridge)
    {
    }

    QObject* GetController(int page, QStackedWidget*) override
    {
        m_calls->controllers.push_back(page);
        return &m_controllers[page];
    }
    void ShowPage(int page, QStackedWidget*) override
    {
        m_calls->shows.push_back(page);
        ++m_controllers[page].shows;
    }
    int GetPageOperateStatus(int page, QStackedWidget*) override { return m_controllers[page].status; }
    void StopClean() override { ++m_calls->stopCleans; }
    QObject* CleanBridge() override { return m_bridge; }

private:
    Calls* m_calls;
    FakeController* m_controllers;
    FakeCleanBridge* m_bridge;
};

// A main window over scripted modules.
struct FakeMainWindow {
    FakeModules::Calls calls;
    FakeController controllers[kMainViewPageCount];
    FakeCleanBridge bridge;
    MainView window{std::make_unique<FakeModules>(&calls, controllers, &bridge), nullptr};
};

}  // namespace programtest
