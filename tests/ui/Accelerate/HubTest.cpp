// The speed-up hub: its controller's page status and the main window's
// navigation lock around "Start Now" and the sub-pages' operations, the
// menu, the counts, the return question and the monitor it starts. The hub
// and its sub-pages are the program's singletons: CTest runs every test in
// its own process, so each test meets them new.
#include "CAccelerateMgr.h"
#include "CAccelerateView.h"
#include "CRamAccelerateMgr.h"
#include "CRunningAccelerateMgr.h"
#include "CStartAgentMgr.h"
#include "CStartAppMgr.h"
#include "CProcessListView.h"
#include "CStartAppItem.h"
#include "CStartAppView.h"
#include "CommonTools.h"
#include "LaunchJobFixture.h"
#include "PageFixture.h"
#include "TestEnv.h"
#include "ZxMessageBox.h"
#include "ZxStyleButton.h"
#include "ZxStyleButtonWidget.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

using pagetest::Child;

const auto* const kQuit = ::testing::AddGlobalTestEnvironment(new pagetest::QuitApplication);

// The main window's page stack, with the page of another module in it.
QStackedWidget* MainStack()
{
    static auto* stack = [] {
        auto* s = new QStackedWidget();
        s->resize(860, 690);
        s->addWidget(new QWidget(s));
        return s;
    }();
    return stack;
}

// The user picks another module: the hub page is hidden.
void ShowOtherModule()
{
    MainStack()->setCurrentIndex(0);
}

class Hub : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("BREVOX_LAUNCHCTL", testenv::BuiltLaunchctl().c_str(), 1);
        // Another module in front: the monitor runs but does not sample.
        CommonTools::SetCurWorkModel(FIRST_SCAN_JUNK);
        pagetest::Show(MainStack());
    }
    void TearDown() override { unsetenv("BREVOX_LAUNCHCTL"); }

    // Two login items of one program each, and one launch job.
    void SomethingToShow()
    {
        for (const char* name : {"editor", "mail"}) {
            const std::string program = env.sysroot() + "/opt/" + name;
            testenv::WriteFile(program, "#!/bin/sh\n");
            fs::permissions(program, fs::perms::owner_all);
            testenv::WriteFile(env.home() + "/.config/autostart/" + name + ".desktop",
                               "[Desktop Entry]\nType=Application\nExec=" + program + "\n");
        }
        testenv::WriteLaunchJob(env.home() + "/Library/LaunchAgents/job.plist", {"com.example.job", "", {}});
    }

    CAccelerateMgr* ShownHub()
    {
        CAccelerateMgr* hub = CAccelerateMgr::GetInstance(MainStack());
        hub->ShowWidget();
        QCoreApplication::processEvents();
        return hub;
    }

    // Presses "Start Now" (from the intro page) and records the page status
    // at each lock change.
    std::vector<std::pair<bool, int>> StartNow(CAccelerateMgr* hub)
    {
        Child<QStackedWidget>(hub->View(), "stackedWidget")->setCurrentIndex(0);
        std::vector<std::pair<bool, int>> locks;
        QObject context;  // the recorder goes with this call
        QObject::connect(hub, &CAccelerateMgr::signalIsDisableButton, &context,
                         [&](bool flag) { locks.emplace_back(flag, hub->GetPageOperateStatus()); });
        pagetest::Click(Child<ZxStyleButton>(hub->View(), "btn_startScan"));
        return locks;
    }

    // Answers the next modal message box with one of its buttons, or closes
    // it by hiding the hub page.
    static void Answer(const char* button)
    {
        QTimer::singleShot(0, [button] {
            auto* box = qobject_cast<ZxMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            if (button == nullptr) {
                ShowOtherModule();
                return;
            }
            pagetest::Click(Child<ZxStyleButton>(box, button));
        });
    }

    static QString Count(CAccelerateMgr* hub, const char* label) { return Child<QLabel>(hub->View(), label)->text(); }
    static QString Page(CAccelerateMgr* hub)
    {
        return Child<QStackedWidget>(hub->View(), "stackedWidget")->currentWidget()->objectName();
    }
    static QWidget* SubPage(CAccelerateMgr* hub) { return hub->View()->GetCurWidgetMgr()->currentWidget(); }

    testenv::FixtureEnv env;
};

TEST_F(Hub, StatusAndNavigationLockAroundStartNow)
{
    CAccelerateMgr* hub = CAccelerateMgr::GetInstance(MainStack());
    EXPECT_EQ(hub->GetPageOperateStatus(), kPageHome);
    hub->ShowWidget();
    ASSERT_NE(hub->View(), nullptr);
    EXPECT_EQ(MainStack()->currentWidget(), hub->View());
    EXPECT_EQ(Page(hub), "page_Initial");
    ASSERT_NE(hub->Monitor(), nullptr);
    EXPECT_TRUE(hub->Monitor()->isRunning());
    EXPECT_EQ(hub->GetPageOperateStatus(), kPageHome);

    const auto locks = StartNow(hub);
    EXPECT_EQ(locks, (std::vector<std::pair<bool, int>>{{true, kPageScanning}, {false, kPagePreview}}));
    EXPECT_EQ(hub->GetPageOperateStatus(), kPagePreview);
    EXPECT_EQ(Page(hub), "page_scanPreview");
    EXPECT_EQ(hub->View()->CurrentPage(), ePageStartApp);
    EXPECT_EQ(SubPage(hub), CStartAppMgr::GetInstance(nullptr)->View());

    // Showing it again makes neither a second page nor a second monitor.
    CpuMonitorTread* monitor = hub->Monitor();
    const int pages = MainStack()->count();
    hub->ShowWidget();
    EXPECT_EQ(MainStack()->count(), pages);
    EXPECT_EQ(hub->Monitor(), monitor);
    EXPECT_EQ(hub->GetPageOperateStatus(), kPagePreview) << "coming back keeps the preview";
}

TEST_F(Hub, MenuChoosesTheSubPage)
{
    CAccelerateMgr* hub = ShownHub();
    StartNow(hub);
    CAccelerateView* view = hub->View();
    QSignalSpy heavy(view, &CAccelerateView::SignalSwitchTorunningAccelerateView);
    const struct {
        const char* entry;
        MainViewPageAccelerate id;
        QWidget* page;
    } entries[] = {
        {"widgetButton_CpuAccelerate", ePageRunningAccelerate, CRunningAccelerateMgr::GetInstance(nullptr)->View()},
        {"widgetButton_RamAccelerate", ePageRamAccelerate, CRamAccelerateMgr::GetInstance(nullptr)->View()},
        {"widgetButton_StartAgent", ePageStartAgent, CStartAgentMgr::GetInstance(nullptr)->View()},
        {"widgetButton_startApp", ePageStartApp, CStartAppMgr::GetInstance(nullptr)->View()},
    };
    for (const auto& e : entries) {
        auto* entry = Child<ZxStyleButtonWidget>(view, e.entry);
        uitest::Click(entry, entry->rect().center());
        EXPECT_EQ(view->CurrentPage(), e.id) << e.entry;
        EXPECT_EQ(SubPage(hub), e.page) << e.entry;
    }
    EXPECT_EQ(heavy.count(), 1);
    // The entry already chosen: nothing.
    auto* first = Child<ZxStyleButtonWidget>(view, "widgetButton_CpuAccelerate");
    uitest::Click(first, first->rect().center());
    uitest::Click(first, first->rect().center());
    EXPECT_EQ(heavy.count(), 2);
    // "Start Now" again chooses the login items, whatever was chosen.
    StartNow(hub);
    EXPECT_EQ(view->CurrentPage(), ePageStartApp);
    EXPECT_EQ(SubPage(hub), CStartAppMgr::GetInstance(nullptr)->View());
}

TEST_F(Hub, CountsFollowTheSubPages)
{
    SomethingToShow();
    CAccelerateMgr* hub = ShownHub();
    // Before the first "Start Now" of the program, a sample makes the
    // heavy-consumer page already, but its count does not reach the menu.
    // (The hub is made once per process and keeps the connections of its
    // first Start Now: this runs in a process of its own.)
    uitest::InOwnProcess([hub] {
        hub->SoltCpuMonitorDataChanged({pagetest::Rec(11, 5), pagetest::Rec(12, 3)});
        ASSERT_NE(CRunningAccelerateMgr::GetInstance(nullptr)->View(), nullptr);
        EXPECT_EQ(Count(hub, "label_CpuAccelerate_num"), "0") << "counts reach the menu only from \"Start Now\" on";
    });
    hub->SoltCpuMonitorDataChanged({pagetest::Rec(11, 5), pagetest::Rec(12, 3), pagetest::Rec(13, 4)});
    StartNow(hub);
    EXPECT_EQ(Count(hub, "label_startApp_num"), "2");
    EXPECT_EQ(Count(hub, "label_StartAgent_num"), "1");
    EXPECT_EQ(Count(hub, "label_CpuAccelerate_num"), "3");
    EXPECT_EQ(Count(hub, "label_RamAccelerate_num"), "0");
    hub->SoltRamMonitorDataChanged({pagetest::Rec(21, 0, 60000), pagetest::Rec(22, 0, 70000), pagetest::Rec(23, 0, 80000)});
    EXPECT_EQ(Count(hub, "label_RamAccelerate_num"), "3");
    hub->SoltCpuMonitorDataChanged({});
    EXPECT_EQ(Count(hub, "label_CpuAccelerate_num"), "0");
}

// A second "Start Now" connects nothing twice: one removal gives one lock
// and one unlock, and the login items are read again.
TEST_F(Hub, SecondStartNowMakesNoSecondConnections)
{
    SomethingToShow();
    CAccelerateMgr* hub = ShownHub();
    StartNow(hub);
    testenv::WriteFile(env.home() + "/.config/autostart/later.desktop", "[Desktop Entry]\nExec=/bin/sh\n");
    StartNow(hub);
    EXPECT_EQ(Count(hub, "label_startApp_num"), "3");
    CStartAppView* logins = CStartAppMgr::GetInstance(nullptr)->View();
    ASSERT_EQ(logins->GetItemNumber(), 3);

    std::vector<std::pair<bool, int>> locks;
    QObject context;  // the hub outlives the test: so must not the recorder
    QObject::connect(hub, &CAccelerateMgr::signalIsDisableButton, &context,
                     [&](bool flag) { locks.emplace_back(flag, hub->GetPageOperateStatus()); });
    pagetest::Click(Child<ZxStyleButton>(logins->ItemAt(0), "btn_Prohibit"));
    EXPECT_EQ(locks, (std::vector<std::pair<bool, int>>{{true, kPageCleaning}, {false, kPagePreview}}));
    EXPECT_EQ(Count(hub, "label_startApp_num"), "2");
}

TEST_F(Hub, ReturnQuestion)
{
    CAccelerateMgr* hub = ShownHub();
    StartNow(hub);
    auto* back = Child<ZxStyleButton>(hub->View(), "pushButton_return");
    QSignalSpy locks(hub, &CAccelerateMgr::signalIsDisableButton);

    Answer("pushButton_no");
    pagetest::Click(back);
    EXPECT_EQ(Page(hub), "page_scanPreview");
    EXPECT_EQ(hub->GetPageOperateStatus(), kPagePreview);

    // Leaving the module while the question is open closes it unanswered.
    Answer(nullptr);
    pagetest::Click(back);
    hub->ShowWidget();
    QCoreApplication::processEvents();
    EXPECT_EQ(Page(hub), "page_scanPreview");
    EXPECT_EQ(hub->GetPageOperateStatus(), kPagePreview);

    Answer("pushButton_yes");
    pagetest::Click(back);
    EXPECT_EQ(Page(hub), "page_Initial");
    EXPECT_EQ(hub->GetPageOperateStatus(), kPageHome);
    EXPECT_EQ(locks.count(), 0) << "the navigation stays as it was";
}

TEST_F(Hub, CleanResourceGoesHome)
{
    CAccelerateMgr* hub = ShownHub();
    StartNow(hub);
    hub->CleanResource();
    EXPECT_EQ(Page(hub), "page_Initial");
    EXPECT_EQ(hub->GetPageOperateStatus(), kPageHome);
}

// What the hub's first making does: each in a process of its own.
TEST(HubWithoutStack, ShowDoesNothing)
{
    uitest::InOwnProcess([] {
        CAccelerateMgr* hub = CAccelerateMgr::GetInstance(nullptr);
        hub->ShowWidget();
        EXPECT_EQ(hub->View(), nullptr);
        EXPECT_EQ(hub->Monitor(), nullptr);
        EXPECT_EQ(CAccelerateMgr::GetInstance(MainStack()), hub) << "later calls ignore the stack";
        hub->ShowWidget();
        EXPECT_EQ(hub->View(), nullptr);
    });
}

TEST(HubMonitor, StoppedMonitorIsMadeButNotStarted)
{
    uitest::InOwnProcess([] {
        CAccelerateMgr* hub = CAccelerateMgr::GetInstance(MainStack());
        hub->SetCpuMonitorIsStarted(false);
        ASSERT_NE(hub->Monitor(), nullptr);
        EXPECT_FALSE(hub->Monitor()->isRunning());
    });
}

}  // namespace
