// Under the thread checker (label "concurrency"): a scan of 10,000 items on
// the scan thread, then a clean of all of them on the worker with no pauses,
// category by category as the junk module drives it, while a tree view shows
// the tree (its model dropping rows) and a 10 ms timer repaints it.
#include "CBrevoxMgr.h"
#include "CleanRun.h"
#include "CCallBackMgr.h"
#include "CDataFactory.h"
#include "CItemData.h"
#include "CTreeModel.h"
#include "EventLoopWait.h"
#include "ScriptedEngine.h"

#include <QTimer>
#include <QTreeView>
#include <cerrno>

#include <functional>

#include <gtest/gtest.h>

using namespace enginetest;
using namespace itemtest;

namespace {

constexpr int kItems = 10000;

TEST(CleanConcurrency, TenThousandLeavesCleanWhileTheModelDropsRowsAndATimerRepaints)
{
    ScriptedEngine engine;
    ScanScript script;
    const int thirds[] = {THIRD_SCAN_NONE, THIRD_SCAN_SYSTEM_CACHE, THIRD_SCAN_APP_CACHE};
    for (int i = 0; i < kItems; ++i) {
        script.items.push_back(Fields(FIRST_SCAN_JUNK, SECOND_SCAN_SYSTEM_JUNK + i % 4, thirds[i % 3], FOURTH_SCAN_NONE,
                                    "", "/u/c/" + std::to_string(i), 1000 + i, 1));
    }
    engine.SetScan(FIRST_SCAN_JUNK, script);
    // Every 7th item fails: the server cannot be reached for it and this
    // process may not delete it. Its row stays, locked.
    engine.SetCleaner([](const ST_ItemInfo& item, bool root) {
        return item.pData->llSize % 7 != 0 ? 0 : root ? int{CLIENT_ERR_NO_SERVER} : EPERM;
    });

    CBrevoxMgr::Seams seams;
    seams.bindEngine = [&engine]() -> IBrevoxMgr* { return &engine; };
    seams.startRootProcess = CBrevoxMgr::AnswerAtOnce([] { return true; });
    CBrevoxMgr bridge(seams);
    bridge.SetCleanPauseHook([](int) {});  // the pause at zero

    QObject context;
    CDataFactory factory;
    bool scanEnded = false;
    CCallBackMgr* callback = CCallBackMgr::GetInstance();
    QObject::connect(callback, &CCallBackMgr::signalTrashCleanCallback, &context,
                     [&](ST_ItemInfo* item) { factory.Push_Back4Weste(item); });
    QObject::connect(callback, &CCallBackMgr::signalScanEnd, &context, [&](int) { scanEnded = true; });
    ASSERT_TRUE(bridge.StartScan(FIRST_SCAN_JUNK, QString()));
    ASSERT_TRUE(WaitUntil([&] { return scanEnded; }, 120000));
    ASSERT_EQ(factory.GetNumber(), kItems);
    factory.SortBySize();

    CItemData* root = factory.GetItemData();
    CTreeModel model(FIRST_SCAN_JUNK);
    model.SetTreeData(root);
    QTreeView view;
    view.setModel(&model);
    view.resize(500, 400);
    for (int row = 0; row < model.rowCount(); ++row) {
        view.expand(model.index(row, 0));
    }
    view.show();
    int repaints = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, &context, [&] {
        view.viewport()->repaint();
        (void)root->GetSize();
        ++repaints;
    });
    timer.start();

    // The junk page's clean run over its ticked categories.
    QList<CItemData*> categories;
    for (int i = 0; i < root->DataCount(); ++i) {
        CItemData* category = root->At(i);
        if (category->DataCount() > 0 && category->m_nCheckState != Qt::Unchecked) {
            categories.append(category);
        }
    }
    CCleanRun run(FIRST_SCAN_JUNK, nullptr, &bridge);
    bool done = false;
    QObject::connect(&run, &CCleanRun::signalEnded, &context, [&done] { done = true; });
    run.Start(categories);
    ASSERT_TRUE(WaitUntil([&] { return done; }, 120000));
    timer.stop();

    int failures = 0;
    for (int i = 0; i < kItems; ++i) {
        failures += (1000 + i) % 7 == 0 ? 1 : 0;
    }
    EXPECT_EQ(root->GetItems(), failures);  // only the failed items are left
    EXPECT_EQ(root->GetFailedCount(), failures);
    // An item the server could not be reached for is tried once more without it.
    EXPECT_EQ(static_cast<int>(engine.Calls(Call::kClean).size()), kItems + failures);
    EXPECT_EQ(engine.CallsOnDestroyedScanners(), 0);
    std::function<void(CItemData*)> locked = [&](CItemData* node) {
        for (int i = 0; i < node->DataCount(); ++i) {
            CItemData* child = node->At(i);
            if (child->DataCount() == 0) {
                EXPECT_EQ(child->m_eCleanStatus, CLEAN_STATUS_FAILED);
                EXPECT_EQ(child->m_nCheckState, CHECK_STATE_DISABLED);
            }
            locked(child);
        }
    };
    locked(root);
    EXPECT_GT(repaints, 0);
}

}  // namespace
