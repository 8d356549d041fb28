// The junk module in a content stack on the program's engine bridge, with a
// scripted engine bound in place of libBrevoxCore (or the real one), the
// task server's start and the clean worker's pauses as seams, and helpers to
// press the page's buttons and read its texts.
#pragma once

#include "CBrevoxMgr.h"
#include "CCallBackMgr.h"
#include "CScanResult.h"
#include "CWasteCleanMainView.h"
#include "CWasteCleanMgr.h"
#include "ScriptedEngine.h"
#include "TestEnv.h"
#include "ViewFixture.h"
#include "ZxStyleButton.h"
#include "ZxStyleCheckBox.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace junktest {

using viewtest::WaitUntil;

inline itemtest::RecordSpec Item(int second, int third, const std::string& path, long long size)
{
    itemtest::RecordSpec desc;
    desc.second = second;
    desc.third = third;
    desc.path = path;
    desc.size = size;
    return desc;
}

// A record the scanner sends while it walks (no category).
inline itemtest::RecordSpec Progress(const std::string& path)
{
    return Item(SECOND_SCAN_NONE, THIRD_SCAN_NONE, path, 0);
}

class JunkModule : public ::testing::Test
{
protected:
    JunkModule() : JunkModule(nullptr) {}
    // `shared`: a fixture that outlives the test (the real engine's);
    // without one the test has a fixture of its own.
    explicit JunkModule(testenv::FixtureEnv* shared)
        : ownEnv(shared ? nullptr : new testenv::FixtureEnv), env(shared ? *shared : *ownEnv)
    {
    }

    void SetUp() override
    {
        bridge = CBrevoxMgr::GetInstance();
        ASSERT_NE(bridge, nullptr);
        bridge->SetCleanPacing(0, 0, 0);
        bridge->SetRootProcessStarter(CBrevoxMgr::AnswerAtOnce([this] {
            ++rootStarts;
            return false;  // no task server: the scan runs in this process
        }));
        // The controller lives for the process, and so does its stack (each
        // test runs in a process of its own under CTest).
        static auto* const content = new QStackedWidget;
        stack = content;
        stack->resize(860, 690);
        mgr = CWasteCleanMgr::GetInstance(stack);
        // The controller outlives this fixture; the recorder's connection
        // goes with `observer`, which goes with the fixture.
        observer = std::make_unique<QObject>();
        QObject::connect(mgr, &CWasteCleanMgr::signalIsDisableButton, observer.get(),
                         [this](bool flag) { disableFlags.push_back(flag); });
        mgr->showWidget();
        stack->show();
        view = mgr->GetMainView();
        ASSERT_NE(view, nullptr);
    }
    // The controller and the bridge are the process's: the next test of this
    // process finds them as the program starts them, the controller at home
    // without trees, the bridge on the library's engine with its own seams.
    void TearDown() override
    {
        observer.reset();
        if (bridge == nullptr) {
            return;
        }
        scripted.HoldCleans(false);
        scripted.ReleaseCleans();
        if (bridge->IsScanning()) {
            bridge->StopScan();  // a test that failed mid-scan
        }
        WaitUntil([this] { return !bridge->IsScanning() && !bridge->IsCleaning(); });
        if (mgr != nullptr) {
            mgr->SlotReturnMainview();
        }
        // The result pages it let go are deleted later; no event loop of
        // these tests returns to the top, so that happens here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(bridge->ResetSeams()) << "a scan or clean still runs after the test";
    }

    // The scripted engine, bound until the test ends.
    enginetest::ScriptedEngine& Scripted()
    {
        bridge->SetEngineManager(&scripted);
        return scripted;
    }

    template <class T = QWidget>
    T* Find(QWidget* in, const char* name)
    {
        T* widget = in ? in->findChild<T*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString Text(const char* name) { return Find<QLabel>(view, name)->text(); }
    bool Shown(const char* name) { return !Find<QWidget>(view, name)->isHidden(); }
    void Press(QWidget* in, const char* button) { Find<ZxStyleButton>(in, button)->click(); }

    // "Scan" on the home page, then waits for the scan's end to be shown.
    void ScanAndWait()
    {
        Press(view, "pushButton_quickscan");
        ASSERT_TRUE(WaitUntil([this] { return mgr->GetPageOperateStatus() != kPageScanning; }));
    }
    // "Clean" on a result page, then waits for the run to finish.
    void CleanAndWait(CScanResult* page)
    {
        ASSERT_NE(page, nullptr);
        Press(page, "pushButton_clean");
        ASSERT_TRUE(WaitUntil([this] { return mgr->GetPageOperateStatus() != kPageCleaning; }));
    }
    // Clicks a check box's image box, as a user does.
    static void ClickBox(ZxStyleCheckBox* box)
    {
        auto* image = box->findChild<QWidget*>(QStringLiteral("widgetCheckBoxButton"));
        ASSERT_NE(image, nullptr);
        QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, image->rect().center());
    }

    std::unique_ptr<testenv::FixtureEnv> ownEnv;
    testenv::FixtureEnv& env;
    enginetest::ScriptedEngine scripted;
    CBrevoxMgr* bridge = nullptr;
    QStackedWidget* stack = nullptr;
    CWasteCleanMgr* mgr = nullptr;
    CWasteCleanMainView* view = nullptr;
    int rootStarts = 0;
    std::vector<bool> disableFlags;
    std::unique_ptr<QObject> observer;  // context of this test's connections to the controller
};

}  // namespace junktest
