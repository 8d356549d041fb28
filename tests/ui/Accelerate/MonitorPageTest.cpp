// End to end, with the threads of the program: the hub starts the real CPU
// monitor, whose samples of /proc reach the heavy-consumer page queued from
// its own thread; a busy child the test starts shows there, and ticking it
// and " Deactivate " ends it. Also run under ThreadSanitizer.
#include "CAccelarateManager.h"
#include "CAccelerateMgr.h"
#include "CAccelerateView.h"
#include "CProcessItem.h"
#include "CProcessListView.h"
#include "CRunningAccelerateMgr.h"
#include "CRunningAccelerateView.h"
#include "ChildProcess.h"
#include "CommonTools.h"
#include "PageFixture.h"
#include "TestEnv.h"
#include "ZxStyleButton.h"
#include "ZxStyleButtonWidget.h"

#include <csignal>

#include <gtest/gtest.h>

// Qt 5 comes from Debian without the thread checker's instrumentation:
// only our own code is checked, and Qt's queued delivery of a signal's
// arguments (its own locks are invisible to the checker) is left out (see
// CpuMonitorTest.cpp; the longest access history keeps the stacks that
// tell those copies apart on a busy machine).
extern "C" __attribute__((visibility("default"))) const char* __tsan_default_options()
{
    return "ignore_noninstrumented_modules=1 history_size=7";
}

extern "C" __attribute__((visibility("default"))) const char* __tsan_default_suppressions()
{
    return "race_top:qobjectdefs_impl.h\n"
           "race:qmetatype.h\n";
}

namespace {

using pagetest::Child;

const auto* const kQuit = ::testing::AddGlobalTestEnvironment(new pagetest::QuitApplication);

TEST(MonitorToPage, ABusyChildIsListedAndDeactivated)
{
    testenv::FixtureEnv env;
    testenv::ChildProcess busy(testenv::TestChildProgram(), {"spin"});
    ASSERT_TRUE(busy.ready());
    // Only the child is sampled: on a busy machine the rows of every other
    // process would keep the pages busy for as long as the machine is.
    CAccelarateManager::GetInstance()->SampleOnly({busy.pid()});
    // A first look at the processes, so the monitor's first pass can already
    // tell the child's CPU use (a process's first sample is 0 %; the next
    // pass, 3 s later, would list it otherwise). This is the only pass on
    // this thread, and it ends before the monitor starts.
    {
        CpuProcessInfoList cpu;
        CpuProcessInfoList memory;
        CAccelarateManager::GetInstance()->getHighCpuRateApp(&cpu, &memory);
    }

    // The hub keeps the stack it is first given for the life of the program
    // (a sample still queued when the test ends reaches its pages).
    QStackedWidget& stack = *pagetest::SharedStack();
    stack.resize(860, 690);
    pagetest::Show(&stack);
    CommonTools::SetCurWorkModel(FIRST_SCAN_SPEEDUP);
    CAccelerateMgr* hub = CAccelerateMgr::GetInstance(&stack);
    hub->ShowWidget();
    ASSERT_TRUE(hub->Monitor()->isRunning());
    // The heavy-consumer page, once the first sample has made it (asking its
    // controller before would make it without the hub's sub-page stack).
    auto heavyPage = [&] { return hub->View()->GetCurWidgetMgr()->findChild<CRunningAccelerateView*>(); };
    auto row = [&]() -> int {
        CProcessListView* page = heavyPage();
        for (int i = 0; page != nullptr && i < page->GetItemNumber(); ++i) {
            if (page->ItemAt(i)->GetCpuProcessInfo().nPid == busy.pid()) {
                return i;
            }
        }
        return -1;
    };
    ASSERT_TRUE(pagetest::WaitUntil([&] { return row() >= 0; }));

    pagetest::Click(Child<ZxStyleButton>(hub->View(), "btn_startScan"));
    auto* entry = Child<ZxStyleButtonWidget>(hub->View(), "widgetButton_CpuAccelerate");
    uitest::Click(entry, entry->rect().center());
    CProcessListView* page = heavyPage();
    ASSERT_EQ(page, CRunningAccelerateMgr::GetInstance(nullptr)->View());
    ASSERT_EQ(hub->View()->GetCurWidgetMgr()->currentWidget(), page);
    ASSERT_GE(row(), 0) << "the child is still listed";
    EXPECT_EQ(page->ItemAt(row())->GetCpuProcessInfo().strProcessName, "brevox-test-child");
    EXPECT_GE(page->ItemAt(row())->GetCpuProcessInfo().dCpuRate, 1.0);
    pagetest::Click(Child<ZxStyleCheckBox>(page->ItemAt(row()), "checkBox"));
    pagetest::Click(Child<ZxStyleButton>(page, "btn_OnekeyProhibit"));
    int signal = 0;
    EXPECT_TRUE(busy.WaitForExit(&signal));
    EXPECT_EQ(signal, SIGINT);
    // Its row waits, greyed, for the monitor's next sample, which no longer
    // holds it.
    ASSERT_GE(row(), 0);
    EXPECT_EQ(page->ItemAt(row())->GetRowState(), CProcessItem::RowState::Stopping);
    EXPECT_TRUE(pagetest::WaitUntil([&] { return row() == -1; }));
    // The monitor lives on with the hub, but its pages go with this stack:
    // it is stopped, and what it sent is delivered, while they still exist.
    hub->Monitor()->closeThread();
    EXPECT_TRUE(hub->Monitor()->wait(testwait::kHangMs));
    QCoreApplication::processEvents();
    CAccelarateManager::GetInstance()->SampleOnly({});
    CommonTools::SetCurWorkModel(FIRST_SCAN_JUNK);
}

}  // namespace
