// A page's clean run (CCleanRun) on a bridge of its own over the scripted
// engine, with a real event loop: the categories one after the other, the
// stop, the ends it shares with other requests, and whether it asks for the
// task server.
#include "BridgeClient.h"
#include "CBrevoxMgr.h"
#include "CItemData.h"
#include "CleanRun.h"
#include "EventLoopWait.h"
#include "ItemRecords.h"
#include "ScriptedEngine.h"

#include <QObject>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace enginetest;
using namespace itemtest;

namespace {

class CleanRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CBrevoxMgr::Seams seams;
        seams.bindEngine = [this]() -> IBrevoxMgr* { return &engine; };
        seams.startRootProcess = CBrevoxMgr::AnswerAtOnce([this] {
            ++rootStarts;
            return true;
        });
        bridge = std::make_unique<CBrevoxMgr>(seams);
        bridge->SetCleanPauseHook([](int) {});
        client.Listen(bridge.get());
    }
    void TearDown() override
    {
        run.reset();
        bridge.reset();
    }

    void MakeRun(ENFirstLevelScanType type)
    {
        run = std::make_unique<CCleanRun>(type, nullptr, bridge.get());
        QObject::connect(run.get(), &CCleanRun::signalEnded, &context, [this] {
            ++runEnds;
            endedWhileRunning = run->IsRunning();
        });
    }

    // A category under `parent` in `state` holding a leaf per record, each
    // in the state given beside it (checked when none is given).
    static CItemData* Category(CItemData& parent, const std::vector<RecordSpec>& leaves, int state = Qt::Checked,
                               const std::vector<int>& leafStates = {})
    {
        auto* category = new CItemData(QStringLiteral("category"), QString(), &parent, QString(), false);
        parent.Push_Back(category);
        category->m_nCheckState = state;
        for (size_t i = 0; i < leaves.size(); ++i) {
            auto* leaf = new CItemData(QStringLiteral("item"), QString(), category, QString(), false);
            category->Push_Back(leaf);
            leaf->m_nCheckState = i < leafStates.size() ? leafStates[i] : Qt::Checked;
            leaf->SetItemInfo(MakeRecord(leaves[i]));
        }
        return category;
    }
    static RecordSpec JunkFile(const std::string& path, int third = THIRD_SCAN_NONE)
    {
        return Fields(FIRST_SCAN_JUNK, SECOND_SCAN_SYSTEM_JUNK, third, FOURTH_SCAN_NONE, "f", path, 10, 1);
    }
    std::vector<std::string> CleanedPaths() const
    {
        std::vector<std::string> paths;
        for (const Call& call : engine.Calls(Call::kClean)) {
            paths.push_back(call.path);
        }
        return paths;
    }

    ScriptedEngine engine;
    QObject context;  // owns the test's connections
    std::unique_ptr<CBrevoxMgr> bridge;
    std::unique_ptr<CCleanRun> run;
    int rootStarts = 0;
    int runEnds = 0;
    bool endedWhileRunning = true;
    BridgeClient client;  // uninstalls beside the run
};

// The first category goes to the worker when the run starts (no run begins
// with an end of its own); each is marked while it is cleaned and done
// after its end; the run ends once, after the last.
TEST_F(CleanRunTest, CategoriesAreCleanedOneAfterTheOtherAndTheRunEndsOnce)
{
    CItemData root(QStringLiteral("root"), QString(), nullptr, QString(), false);
    CItemData* first = Category(root, {JunkFile("/u/a1"), JunkFile("/u/a2")});
    CItemData* second = Category(root, {JunkFile("/u/b1")});
    MakeRun(FIRST_SCAN_JUNK);
    engine.HoldCleans(true);
    ASSERT_TRUE(run->Start({first, second}));
    EXPECT_TRUE(run->IsRunning());
    EXPECT_FALSE(run->Start({second})) << "one run at a time";
    EXPECT_EQ(first->m_eCleanStatus, CLEAN_STATUS_CLEANING);
    EXPECT_EQ(second->m_eCleanStatus, CLEAN_STATUS_IDLE) << "its turn has not come";
    ASSERT_TRUE(engine.WaitForCleansStarted(1));
    EXPECT_EQ(second->m_eCleanStatus, CLEAN_STATUS_IDLE);
    engine.ReleaseCleans();
    ASSERT_TRUE(WaitUntil([this] { return runEnds > 0; }));
    EXPECT_EQ(runEnds, 1);
    EXPECT_FALSE(endedWhileRunning);
    EXPECT_EQ(CleanedPaths(), (std::vector<std::string>{"/u/a1", "/u/a2", "/u/b1"}));
    EXPECT_EQ(first->m_eCleanStatus, CLEAN_STATUS_CATEGORY_DONE);
    EXPECT_EQ(second->m_eCleanStatus, CLEAN_STATUS_CATEGORY_DONE);
    EXPECT_FALSE(run->WasStopped());
    ASSERT_TRUE(WaitUntil([this] { return bridge->IsCleanWorkerIdle(); }));
    EXPECT_EQ(runEnds, 1);
}

// A run with nothing to clean ends before Start returns, and cleans nothing.
TEST_F(CleanRunTest, ARunWithNothingToCleanEndsAtOnce)
{
    MakeRun(FIRST_SCAN_PRIVACY);
    ASSERT_TRUE(run->Start({}));
    EXPECT_EQ(runEnds, 1);
    EXPECT_FALSE(run->IsRunning());
    EXPECT_TRUE(engine.Calls(Call::kClean).empty());
}

// A stop ends the run after the item in hand: the rest of the category goes
// back to idle and no later category is begun.
TEST_F(CleanRunTest, AStopEndsTheRunAfterTheItemInHand)
{
    CItemData root(QStringLiteral("root"), QString(), nullptr, QString(), false);
    CItemData* first = Category(root, {JunkFile("/u/a1"), JunkFile("/u/a2"), JunkFile("/u/a3")});
    CItemData* second = Category(root, {JunkFile("/u/b1")});
    MakeRun(FIRST_SCAN_JUNK);
    engine.HoldCleans(true);
    ASSERT_TRUE(run->Start({first, second}));
    ASSERT_TRUE(engine.WaitForCleansStarted(1));
    run->Stop();
    engine.ReleaseCleans();
    ASSERT_TRUE(WaitUntil([this] { return runEnds > 0; }));
    EXPECT_TRUE(run->WasStopped());
    EXPECT_EQ(CleanedPaths(), (std::vector<std::string>{"/u/a1"}));
    EXPECT_EQ(first->At(0)->m_eCleanStatus, CLEAN_STATUS_CLEANED);
    EXPECT_EQ(first->At(1)->m_eCleanStatus, CLEAN_STATUS_IDLE);
    EXPECT_EQ(first->m_eCleanStatus, CLEAN_STATUS_CATEGORY_DONE);
    EXPECT_EQ(second->m_eCleanStatus, CLEAN_STATUS_IDLE);
    // A stop after the run changes nothing.
    run->Stop();
    ASSERT_TRUE(WaitUntil([this] { return bridge->IsCleanWorkerIdle(); }));
    EXPECT_EQ(runEnds, 1);
}

// While the page holds the run (it asks whether to stop), nothing after the
// item in hand is cleaned, of its category or of the next one: the end of a
// category whose last item was in hand marks it done, and the next waits
// for the answer. No goes on with the next item, Yes cleans nothing more.
TEST_F(CleanRunTest, WhileHeldNothingAfterTheItemInHandIsCleaned)
{
    const struct Case {
        const char* what;
        std::vector<std::string> first;
        std::vector<std::string> second;
    } cases[] = {
        {"held on a category's last item", {"/u/a1"}, {"/u/b1", "/u/b2"}},
        {"held on a middle item", {"/u/a1", "/u/a2"}, {"/u/b1"}},
    };
    for (const Case& c : cases) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (yes ? ", Yes" : ", No"));
            engine.HoldCleans(false);
            engine.ReleaseCleans();
            ASSERT_TRUE(WaitUntil([this] { return bridge->IsCleanWorkerIdle(); }));
            const size_t before = CleanedPaths().size();
            CItemData root(QStringLiteral("root"), QString(), nullptr, QString(), false);
            std::vector<RecordSpec> firstFiles;
            std::vector<RecordSpec> secondFiles;
            for (const std::string& path : c.first) {
                firstFiles.push_back(JunkFile(path));
            }
            for (const std::string& path : c.second) {
                secondFiles.push_back(JunkFile(path));
            }
            CItemData* first = Category(root, firstFiles);
            CItemData* second = Category(root, secondFiles);
            MakeRun(FIRST_SCAN_JUNK);
            runEnds = 0;
            int held = 0;
            QObject::connect(bridge.get(), &CBrevoxMgr::SignalCleanHeld, run.get(), [&held] { ++held; });
            engine.HoldCleans(true);
            ASSERT_TRUE(run->Start({first, second}));
            ASSERT_TRUE(engine.WaitForCleansStarted(static_cast<int>(before) + 1));
            run->Hold(true);  // the question opens while a1 is in hand
            engine.ReleaseCleans();
            // Settled: the worker waits under the hold, or has nothing left.
            ASSERT_TRUE(WaitUntil([&] { return held > 0 || bridge->IsCleanWorkerIdle(); }));
            std::vector<std::string> cleaned = CleanedPaths();
            cleaned.erase(cleaned.begin(), cleaned.begin() + static_cast<long>(before));
            EXPECT_EQ(cleaned, std::vector<std::string>{"/u/a1"}) << "only the item in hand while the question is open";
            EXPECT_TRUE(run->IsRunning());
            EXPECT_EQ(runEnds, 0);
            EXPECT_EQ(second->m_eCleanStatus, CLEAN_STATUS_IDLE) << "its turn has not come";
            for (int i = 0; i < second->DataCount(); ++i) {
                EXPECT_NE(second->At(i)->m_eCleanStatus, CLEAN_STATUS_CLEANED);
            }

            if (yes) {
                run->Stop();
            }
            run->Hold(false);
            ASSERT_TRUE(WaitUntil([this] { return runEnds > 0; }));
            ASSERT_TRUE(WaitUntil([this] { return bridge->IsCleanWorkerIdle(); }));
            cleaned = CleanedPaths();
            cleaned.erase(cleaned.begin(), cleaned.begin() + static_cast<long>(before));
            std::vector<std::string> all = c.first;
            all.insert(all.end(), c.second.begin(), c.second.end());
            EXPECT_EQ(cleaned, yes ? std::vector<std::string>{"/u/a1"} : all);
            EXPECT_EQ(run->WasStopped(), yes);
            EXPECT_EQ(runEnds, 1);
            EXPECT_EQ(first->m_eCleanStatus, CLEAN_STATUS_CATEGORY_DONE);
            EXPECT_EQ(second->m_eCleanStatus, yes ? CLEAN_STATUS_IDLE : CLEAN_STATUS_CATEGORY_DONE);
            if (yes && first->DataCount() > 1) {
                EXPECT_EQ(first->At(1)->m_eCleanStatus, CLEAN_STATUS_IDLE) << "left for the summary";
            }
            run.reset();
        }
    }
}

// Ends are shared: an end that leaves the bridge with a request still under
// way (here an uninstall that waits for the task server's answer) is not
// the category's; the end that answers that request too is. An end while
// the run's category is in the worker (another page's) changes nothing.
TEST_F(CleanRunTest, AnEndThatLeavesARequestUnderWayIsNotTheCategorysEnd)
{
    std::vector<CBrevoxMgr::RootStartAnswer> answers;
    bridge->SetRootProcessStarter([&answers](CBrevoxMgr::RootStartAnswer answer) {
        answers.push_back(std::move(answer));
    });
    int bridgeEnds = 0;
    QObject::connect(bridge.get(), &CBrevoxMgr::SignalCleanDataEnd, &context, [&bridgeEnds](int) { ++bridgeEnds; });
    CItemData root(QStringLiteral("root"), QString(), nullptr, QString(), false);
    CItemData* first = Category(root, {Fields(FIRST_SCAN_PLUGINS, SECOND_SCAN_SAFARI_EXTENSIONS, THIRD_SCAN_NONE,
                                              FOURTH_SCAN_NONE, "Ad", "/u/Ad.safariextz")});
    CItemData* second = Category(root, {Fields(FIRST_SCAN_PLUGINS, SECOND_SCAN_INTERNET_EXTENSIONS, THIRD_SCAN_NONE,
                                               FOURTH_SCAN_NONE, "Viewer", "/u/Viewer.plugin")});
    MakeRun(FIRST_SCAN_PLUGINS);
    engine.HoldCleans(true);
    ASSERT_TRUE(run->Start({first, second}));
    ASSERT_EQ(answers.size(), 1u) << "the run's first category asks";
    answers[0](true);
    ASSERT_TRUE(engine.WaitForCleansStarted(1));
    emit bridge->SignalCleanDataEnd(FIRST_SCAN_PLUGINS);  // as another page's end would come
    EXPECT_EQ(first->m_eCleanStatus, CLEAN_STATUS_CLEANING);
    EXPECT_EQ(second->m_eCleanStatus, CLEAN_STATUS_IDLE);

    ST_ItemInfo* app = MakeRecord(
        Fields(FIRST_SCAN_APPS, SECOND_SCAN_NONE, THIRD_SCAN_NONE, FOURTH_SCAN_NONE, "Notes", "/Applications/Notes.app"));
    ASSERT_TRUE(client.Uninstall(bridge.get(), app));
    ASSERT_EQ(answers.size(), 2u) << "the uninstall waits for the server";
    engine.ReleaseCleans();
    ASSERT_TRUE(WaitUntil([&bridgeEnds] { return bridgeEnds == 2; })) << "the worker's end of the first category";
    EXPECT_NE(first->m_eCleanStatus, CLEAN_STATUS_CATEGORY_DONE) << "the uninstall is still under way";
    EXPECT_EQ(second->m_eCleanStatus, CLEAN_STATUS_IDLE) << "its turn has not come";
    EXPECT_EQ(CleanedPaths(), (std::vector<std::string>{"/u/Ad.safariextz"}));
    answers[1](true);
    ASSERT_TRUE(WaitUntil([this] { return runEnds > 0; }));
    EXPECT_EQ(CleanedPaths(),
              (std::vector<std::string>{"/u/Ad.safariextz", "/Applications/Notes.app", "/u/Viewer.plugin"}));
    std::vector<ST_ItemInfo*> results;
    for (const auto& result : client.results) {
        results.push_back(result.first);
    }
    EXPECT_EQ(results, (std::vector<ST_ItemInfo*>{app}));
    EXPECT_EQ(first->m_eCleanStatus, CLEAN_STATUS_CATEGORY_DONE);
    EXPECT_EQ(second->m_eCleanStatus, CLEAN_STATUS_CATEGORY_DONE);
    EXPECT_EQ(runEnds, 1);
    FreeRecord(app);
}

// Whether a run asks for the task server is the run's to say, once per run
// and at its first category: the junk page always, the file pages never,
// the others when an item the worker would take is cleaned as root.
TEST_F(CleanRunTest, TheRunDecidesWhetherItAsksForTheTaskServer)
{
    CItemData root(QStringLiteral("root"), QString(), nullptr, QString(), false);
    const RecordSpec wifi = Fields(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SECURE_NETWORKS,
                                   FOURTH_SCAN_NONE, "HomeNet", "HomeNet");
    const RecordSpec history = Fields(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SAFARI,
                                      FOURTH_SCAN_NONE, "History", "safari-history");
    const RecordSpec extension = Fields(FIRST_SCAN_PLUGINS, SECOND_SCAN_SAFARI_EXTENSIONS, THIRD_SCAN_NONE,
                                        FOURTH_SCAN_NONE, "Ad", "/u/Ad.safariextz");
    const struct Case {
        const char* what;
        ENFirstLevelScanType type;
        std::vector<RecordSpec> leaves;
        int state;
        std::vector<int> leafStates;
        bool asks;
    } cases[] = {
        {"junk, even of damaged login items only", FIRST_SCAN_JUNK,
         {JunkFile("/u/login", THIRD_SCAN_DAMAGED_LOGIN_ITEMS)}, Qt::Checked, {}, true},
        {"duplicates never", FIRST_SCAN_DUPLICATES,
         {FileSpec(FIRST_SCAN_DUPLICATES, SECOND_SCAN_DOCUMENT, "/u/copy.txt", 5)}, Qt::Checked, {}, false},
        {"large files never", FIRST_SCAN_LARGE_FILES,
         {FileSpec(FIRST_SCAN_LARGE_FILES, SECOND_SCAN_VIDEO, "/u/film.mov", 5)}, Qt::Checked, {}, false},
        {"privacy with a Wi-Fi network ticked", FIRST_SCAN_PRIVACY, {history, wifi}, Qt::Checked, {}, true},
        {"privacy with the Wi-Fi network unticked", FIRST_SCAN_PRIVACY, {history, wifi}, Qt::PartiallyChecked,
         {Qt::Checked, Qt::Unchecked}, false},
        {"privacy with the Wi-Fi network not selectable", FIRST_SCAN_PRIVACY, {history, wifi}, Qt::PartiallyChecked,
         {Qt::Checked, CHECK_STATE_DISABLED}, false},
        {"extensions", FIRST_SCAN_PLUGINS, {extension}, Qt::Checked, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CItemData* first = Category(root, c.leaves, c.state, c.leafStates);
        CItemData* second = Category(root, c.leaves, c.state, c.leafStates);
        EXPECT_EQ(CCleanRun::AsksForTaskServer(c.type, {first}), c.asks);
        MakeRun(c.type);
        const int startsBefore = rootStarts;
        const size_t cleansBefore = engine.Calls(Call::kClean).size();
        runEnds = 0;
        ASSERT_TRUE(run->Start({first, second}));
        ASSERT_TRUE(WaitUntil([this] { return runEnds > 0; }));
        EXPECT_EQ(run->AskedForTaskServer(), c.asks);
        EXPECT_EQ(rootStarts - startsBefore, c.asks ? 1 : 0) << "once per run, at its first category";
        EXPECT_GT(engine.Calls(Call::kClean).size(), cleansBefore);
        EXPECT_EQ(second->m_eCleanStatus, CLEAN_STATUS_CATEGORY_DONE);
        ASSERT_TRUE(WaitUntil([this] { return bridge->IsCleanWorkerIdle(); }));
    }
}

}  // namespace
