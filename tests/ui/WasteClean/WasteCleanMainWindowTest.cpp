// The junk page in the program's main window: pressing the junk button
// while its clean runs leaves the module cleaning, so closing the window
// still asks, stops the clean, and closes once the clean has ended.
#include "MainView.h"
#include "ModuleFixture.h"

#include <QCloseEvent>

using namespace junktest;

namespace {

TEST(JunkInTheMainWindow, TheJunkButtonDuringACleanKeepsItCleaningAndTheQuitStillAsks)
{
    testenv::FixtureEnv env;
    CommonTools::InitLanguageWith(QStringLiteral("English"));
    QApplication::setQuitOnLastWindowClosed(false);
    CBrevoxMgr* bridge = CBrevoxMgr::GetInstance();
    static auto* engine = new enginetest::ScriptedEngine;  // lives as long as the bridge may use it
    bridge->SetEngineManager(engine);
    bridge->SetCleanPacing(0, 0, 0);
    bridge->SetRootProcessStarter(CBrevoxMgr::AnswerAtOnce([] { return false; }));
    engine->SetScan(FIRST_SCAN_JUNK,
                    {{Item(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, "/h/Library/Caches/a", 3000),
                      Item(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, "/h/Library/Caches/b", 2000)},
                     0});

    auto* window = new MainView(nullptr);  // the real module controllers
    window->show();
    CWasteCleanMgr* mgr = CWasteCleanMgr::GetInstance(nullptr);
    CWasteCleanMainView* view = mgr->GetMainView();
    ASSERT_NE(view, nullptr);
    view->findChild<ZxStyleButton*>(QStringLiteral("pushButton_quickscan"))->click();
    ASSERT_TRUE(WaitUntil([mgr] { return mgr->GetPageOperateStatus() == kPagePreview; }));

    engine->HoldCleans(true);
    mgr->GetQuickScanResult()->findChild<ZxStyleButton*>(QStringLiteral("pushButton_clean"))->click();
    ASSERT_TRUE(engine->WaitForCleansStarted(1));
    EXPECT_TRUE(window->IsNavigationDisabled());

    window->slotClickButtonGroupstatusBar(MAIN_VIEW_PAGE_JUNK);
    mgr->showWidget();  // what the junk button asks of the module
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageCleaning);
    EXPECT_EQ(window->GetPageOperateStatus(), kPageCleaning);

    viewtest::BoxSeen seen;
    viewtest::AnswerNextBox(ZxMessageBox::MSGBOX_YES, &seen);
    window->close();
    EXPECT_TRUE(seen.shown);
    EXPECT_FALSE(seen.details.isEmpty());  // the warning that quitting interrupts the clean
    EXPECT_TRUE(window->isVisible());      // it waits for the clean to stop
    engine->HoldCleans(false);
    engine->ReleaseCleans();
    ASSERT_TRUE(WaitUntil([window] { return !window->isVisible(); }));
    EXPECT_EQ(engine->Calls(enginetest::Call::kClean).size(), 1u);  // the item in hand, no more
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageCleanFinished);
    delete window;
    EXPECT_TRUE(bridge->ResetSeams());
}

}  // namespace
