// The engine bridge, its scan thread and clean worker, and the callback
// marshaller, with a scripted engine and a real event loop.
#include "BridgeClient.h"
#include "CBrevoxMgr.h"
#include "CCallBackMgr.h"
#include "CDataFactory.h"
#include "CItemData.h"
#include "CTreeModel.h"
#include "EventLoopWait.h"
#include "ItemRecords.h"
#include "PlainUser.h"
#include "ScriptedEngine.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <cerrno>
#include <memory>
#include <mutex>
#include <tuple>

#include <platform/FileSystemIdentity.h>

#include <ostream>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace enginetest;
using namespace itemtest;

// How a failed expectation shows an outcome.
void PrintTo(const CleanOutcome& outcome, std::ostream* out)
{
    *out << "{why " << static_cast<int>(outcome.why) << ", errno " << outcome.systemError << "}";
}

namespace {

CleanOutcome NotFinished()
{
    return CleanOutcome{CLEAN_OUTCOME_NOT_FINISHED, 0};
}


struct Received {
    int first;
    int second;
    std::string path;
};

class BridgeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bridge = MakeBridge();
        CCallBackMgr* callback = CCallBackMgr::GetInstance();
        QObject::connect(callback, &CCallBackMgr::signalScanEnd, &context, [this, callback](int type) {
            scanEnds.emplace_back(type, callback->GetLastScanResult(type));
            if (onScanEnd) {
                onScanEnd(type);
            }
        });
        for (auto signal : {&CCallBackMgr::signalTrashCleanCallback, &CCallBackMgr::signalPrivacyEraseCallback,
                            &CCallBackMgr::signalAppManagerCallback, &CCallBackMgr::signalPluginManagerCallback,
                            &CCallBackMgr::signalDuplicateFileCallback, &CCallBackMgr::signalLargeFilesCallback}) {
            QObject::connect(callback, signal, &context, [this](ST_ItemInfo* item) {
                received.push_back(Received{item->nFirstType, item->nSecondType, item->pData->strPath});
                FreeRecord(item);  // the receiver owns the copy
            });
        }
    }
    void TearDown() override { bridge.reset(); }

    std::unique_ptr<CBrevoxMgr> MakeBridge(bool bindFails = false)
    {
        CBrevoxMgr::Seams seams;
        seams.bindEngine = [this, bindFails]() -> IBrevoxMgr* { return bindFails ? nullptr : &engine; };
        seams.startRootProcess = CBrevoxMgr::AnswerAtOnce([this] {
            ++rootStarts;
            if (duringRootStart) {
                duringRootStart();  // the interface stays live while the server starts
            }
            return rootRuns;
        });
        seams.cancelRootProcessStart = [this] {
            ++rootStartCancels;
            if (onCancelStart) {
                onCancelStart();
            }
        };
        auto made = std::make_unique<CBrevoxMgr>(seams);
        // A scan thread whose end was delivered is waited for until it ends.
        made->SetScanRestartWait(testwait::kHangMs);
        made->SetCleanPauseHook([this](int ms) {
            std::lock_guard<std::mutex> lock(pauseMutex);
            pauses.push_back(ms);
        });
        QObject::connect(made.get(), &CBrevoxMgr::SignalCleanDataEnd, &context, [this](int type) {
            ends.push_back(type);
            if (onCleanEnd) {
                onCleanEnd(type);
            }
        });
        client.Listen(made.get());
        return made;
    }
    std::vector<int> Pauses()
    {
        std::lock_guard<std::mutex> lock(pauseMutex);
        return pauses;
    }
    bool WaitForEnds(size_t count) { return WaitUntil([&] { return ends.size() >= count; }); }
    bool WaitForScanEnd() { return WaitUntil([&] { return !scanEnds.empty(); }); }
    // Until the clean worker waits for work with nothing left to report:
    // from then on no clean signal comes without a new request.
    bool WaitForIdleWorker() { return WaitUntil([&] { return bridge->IsCleanWorkerIdle(); }); }

    // A junk category (quick-clean type) with `checked` checked leaves and
    // `unchecked` unchecked ones, in a factory of its own.
    CItemData* JunkCategory(CDataFactory& factory, int checked, int unchecked = 0)
    {
        for (int i = 0; i < checked + unchecked; ++i) {
            factory.Push_Back4Weste(
                Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_NONE, "/u/junk" + std::to_string(i), 100 + i));
        }
        CItemData* category = factory.GetItemData()->At(0);
        for (int i = checked; i < checked + unchecked; ++i) {
            category->At(i)->m_nCheckState = Qt::Unchecked;
        }
        category->m_nCheckState = unchecked ? Qt::PartiallyChecked : Qt::Checked;
        return category;
    }

    // Each start of the server is answered when the test calls the answer
    // kept in `answers`, not before.
    void AnswerRootStartsLater(std::vector<CBrevoxMgr::RootStartAnswer>* answers)
    {
        bridge->SetRootProcessStarter(
            [this, answers](CBrevoxMgr::RootStartAnswer answer) {
                ++rootStarts;
                answers->push_back(std::move(answer));
            },
            [this] { ++rootStartCancels; });
    }

    // Cleans a tree of one checked leaf made from `desc` (appended to
    // `root`, which holds it) through a bridge of its own on `local`,
    // asking for root, which it has when serverRuns. The leaf once the
    // clean has ended, or null when no end came.
    // Cleans one leaf of `desc` with a bridge of its own over `local`, the
    // task server running or not; with `scanFirst`, after a junk scan of
    // that bridge (through the server when it runs).
    CItemData* CleanOneLeaf(ScriptedEngine& local, bool serverRuns, const RecordSpec& desc, CItemData& root,
                            bool scanFirst = false)
    {
        CBrevoxMgr::Seams seams;
        seams.bindEngine = [&local]() -> IBrevoxMgr* { return &local; };
        seams.startRootProcess = CBrevoxMgr::AnswerAtOnce([serverRuns] { return serverRuns; });
        CBrevoxMgr own(seams);
        own.SetCleanPauseHook([](int) {});
        if (scanFirst) {
            local.SetScan(FIRST_SCAN_JUNK, ScanScript());
            if (!own.StartScan(FIRST_SCAN_JUNK, QString()) || !WaitUntil([&] { return !own.IsScanning(); })) {
                return nullptr;
            }
        }
        int ended = 0;
        QObject::connect(&own, &CBrevoxMgr::SignalCleanDataEnd, &context, [&](int) { ++ended; });
        BridgeClient ownClient;
        ownClient.Listen(&own);
        auto* leaf = new CItemData(QStringLiteral("x"), QString(), &root, QString(), false);
        root.Push_Back(leaf);
        leaf->m_nCheckState = Qt::Checked;
        leaf->SetItemInfo(MakeRecord(desc));
        ownClient.Clean(&own, &root, static_cast<ENFirstLevelScanType>(desc.first), true);
        return WaitUntil([&] { return ended == 1; }) ? leaf : nullptr;
    }

    ScriptedEngine engine;
    QObject context;  // owns the test's connections
    int rootStarts = 0;
    int rootStartCancels = 0;
    bool rootRuns = true;
    std::function<void()> onCancelStart;
    std::mutex pauseMutex;
    std::vector<int> pauses;
    std::vector<int> ends;
    BridgeClient client;  // what a page does with the bridge
    std::vector<std::pair<ST_ItemInfo*, CleanOutcome>>& results = client.results;
    std::vector<std::pair<int, int>> scanEnds;  // type, last result
    std::vector<Received> received;
    std::function<void(int)> onScanEnd;
    std::function<void(int)> onCleanEnd;
    std::function<void()> duringRootStart;
    std::unique_ptr<CBrevoxMgr> bridge;
};

ScanScript Items(int first, int second, int count, int result = 0)
{
    ScanScript script;
    for (int i = 0; i < count; ++i) {
        RecordSpec desc;
        desc.first = first;
        desc.second = second;
        desc.path = "/u/item" + std::to_string(i);
        desc.size = i;
        script.items.push_back(desc);
    }
    script.result = result;
    return script;
}

// --- scans ---------------------------------------------------------------------------

TEST_F(BridgeTest, ScanItemsArriveInOrderBeforeTheirEnd)
{
    engine.SetScan(FIRST_SCAN_JUNK, Items(FIRST_SCAN_JUNK, SECOND_SCAN_SYSTEM_JUNK, 500));
    size_t receivedAtEnd = 0;
    onScanEnd = [&](int) { receivedAtEnd = received.size(); };
    ASSERT_TRUE(bridge->StartScan(FIRST_SCAN_JUNK, QString()));
    ASSERT_TRUE(WaitForScanEnd());
    EXPECT_EQ(receivedAtEnd, 500u);
    ASSERT_EQ(received.size(), 500u);
    for (size_t i = 0; i < received.size(); ++i) {
        EXPECT_EQ(received[i].path, "/u/item" + std::to_string(i));
    }
    EXPECT_EQ(scanEnds.front(), std::make_pair(0, 0));
    // The junk scan asked for the task server and ran with root.
    EXPECT_EQ(rootStarts, 1);
    const std::vector<Call> scans = engine.Calls(Call::kScan);
    ASSERT_EQ(scans.size(), 1u);
    EXPECT_TRUE(scans[0].root);
    EXPECT_NE(scans[0].thread, std::this_thread::get_id());
}

TEST_F(BridgeTest, RootFlagsOfScansAndStops)
{
    struct Case {
        const char* what;
        ENFirstLevelScanType type;
        bool serverRuns;
        QString path;
        bool scanRoot;
        int rootStarts;
    };
    const Case cases[] = {
        {"junk with the server", FIRST_SCAN_JUNK, true, QString(), true, 1},
        {"junk with the start refused", FIRST_SCAN_JUNK, false, QString(), false, 1},
        {"privacy never", FIRST_SCAN_PRIVACY, true, QString(), false, 0},
        {"duplicates pass the folder", FIRST_SCAN_DUPLICATES, true, QStringLiteral("/u/Pictures"), false, 0},
    };
    for (const Case& c : cases) {
        rootRuns = c.serverRuns;
        rootStarts = 0;
        scanEnds.clear();
        ScanScript script = Items(c.type, SECOND_SCAN_DOCUMENT, 3);
        script.waitForStop = true;
        engine.SetScan(c.type, script);
        ASSERT_TRUE(bridge->StartScan(c.type, c.path)) << c.what;
        ASSERT_TRUE(WaitUntil([&] { return engine.Calls(Call::kScan).size() > 0 && bridge->IsScanning(); }));
        // A second scan while this one runs changes nothing.
        const size_t creates = engine.Calls(Call::kCreate).size();
        EXPECT_FALSE(bridge->StartScan(FIRST_SCAN_LARGE_FILES, QString())) << c.what;
        EXPECT_EQ(engine.Calls(Call::kCreate).size(), creates) << c.what;
        bridge->StopScan();
        ASSERT_TRUE(WaitForScanEnd()) << c.what;
        const Call scan = engine.Calls(Call::kScan).back();
        const Call stop = engine.Calls(Call::kStop).back();
        EXPECT_EQ(scan.type, c.type) << c.what;
        EXPECT_EQ(scan.root, c.scanRoot) << c.what;
        EXPECT_EQ(scan.path, c.path.toStdString()) << c.what;
        EXPECT_EQ(stop.root, c.scanRoot) << c.what;
        EXPECT_EQ(stop.scanner, scan.scanner) << c.what;
        EXPECT_EQ(stop.thread, std::this_thread::get_id()) << c.what;  // never from a stray thread
        EXPECT_EQ(rootStarts, c.rootStarts) << c.what;
        EXPECT_EQ(scanEnds.back().first, static_cast<int>(c.type)) << c.what;
        ASSERT_TRUE(WaitUntil([&] { return !bridge->IsScanning(); }));
    }
    // Each scan's scanner was handed back when the next one started.
    EXPECT_EQ(engine.LiveScanners(), 1);
    EXPECT_EQ(engine.CallsOnDestroyedScanners(), 0);
}

TEST_F(BridgeTest, NextScanStartsFromTheScanEndSlot)
{
    engine.SetScan(FIRST_SCAN_APPS, Items(FIRST_SCAN_APPS, SECOND_SCAN_NONE, 2));
    engine.SetScan(FIRST_SCAN_PLUGINS, Items(FIRST_SCAN_PLUGINS, SECOND_SCAN_SAFARI_EXTENSIONS, 2));
    bool secondStarted = false;
    onScanEnd = [&](int type) {
        if (type == FIRST_SCAN_APPS) {
            // The thread may still be leaving Scan: the bridge waits for it.
            secondStarted = bridge->StartScan(FIRST_SCAN_PLUGINS, QString());
        }
    };
    ASSERT_TRUE(bridge->StartScan(FIRST_SCAN_APPS, QString()));
    ASSERT_TRUE(WaitUntil([&] { return scanEnds.size() == 2; }));
    EXPECT_TRUE(secondStarted);
    EXPECT_EQ(scanEnds[1].first, FIRST_SCAN_PLUGINS);
    EXPECT_EQ(received.size(), 4u);
}

TEST_F(BridgeTest, AFailedRootScanKeepsItsCode)
{
    engine.SetScan(FIRST_SCAN_JUNK, Items(FIRST_SCAN_JUNK, SECOND_SCAN_SYSTEM_JUNK, 0, -10000));
    ASSERT_TRUE(bridge->StartScan(FIRST_SCAN_JUNK, QString()));
    ASSERT_TRUE(WaitForScanEnd());
    EXPECT_EQ(scanEnds.front(), std::make_pair(0, -10000));
    // A scan that then runs reads as one that ran.
    engine.SetScan(FIRST_SCAN_JUNK, Items(FIRST_SCAN_JUNK, SECOND_SCAN_SYSTEM_JUNK, 0, 0));
    ASSERT_TRUE(WaitUntil([&] { return bridge->StartScan(FIRST_SCAN_JUNK, QString()); }));
    ASSERT_TRUE(WaitUntil([&] { return scanEnds.size() == 2; }));
    EXPECT_EQ(scanEnds.back(), std::make_pair(0, 0));
}

TEST_F(BridgeTest, AScanThatBreaksOffStillEnds)
{
    ScanScript script = Items(FIRST_SCAN_LARGE_FILES, SECOND_SCAN_VIDEO, 2);
    script.throwAfterItems = true;
    engine.SetScan(FIRST_SCAN_LARGE_FILES, script);
    ASSERT_TRUE(bridge->StartScan(FIRST_SCAN_LARGE_FILES, QString()));
    ASSERT_TRUE(WaitForScanEnd());
    EXPECT_EQ(received.size(), 2u);
    EXPECT_EQ(scanEnds.front().first, FIRST_SCAN_LARGE_FILES);
    EXPECT_NE(scanEnds.front().second, 0);
}

TEST_F(BridgeTest, BindFailureIsAnErrorTheCallerSees)
{
    bridge = MakeBridge(true);
    EXPECT_FALSE(bridge->IsEngineBound());
    EXPECT_FALSE(bridge->StartScan(FIRST_SCAN_JUNK, QString()));
    CDataFactory factory;
    CItemData* category = JunkCategory(factory, 2);
    EXPECT_FALSE(client.Clean(bridge.get(), category, FIRST_SCAN_JUNK, true));
    // The clean request still ends, so the page and the quit go on.
    ASSERT_TRUE(WaitForEnds(1));
    EXPECT_EQ(ends, std::vector<int>({FIRST_SCAN_JUNK}));
    EXPECT_EQ(category->At(0)->m_eCleanStatus, CLEAN_STATUS_IDLE);
    EXPECT_TRUE(engine.Calls().empty());
    // And an uninstall is reported as failed.
    ST_ItemInfo* app = MakeRecord(
        Fields(FIRST_SCAN_APPS, SECOND_SCAN_NONE, THIRD_SCAN_NONE, FOURTH_SCAN_NONE, "Notes", "/Applications/Notes.app"));
    EXPECT_FALSE(client.Uninstall(bridge.get(), app));
    ASSERT_TRUE(WaitForEnds(2));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], std::make_pair(app, NotFinished()));
    FreeRecord(app);
}

TEST_F(BridgeTest, TheEngineWithoutAScannerForATypeStartsNothing)
{
    engine.RefuseType(FIRST_SCAN_PRIVACY);
    EXPECT_FALSE(bridge->StartScan(FIRST_SCAN_PRIVACY, QString()));
    EXPECT_FALSE(bridge->StartScan(FIRST_SCAN_SPEEDUP, QString()));
    EXPECT_FALSE(bridge->IsScanning());
}

TEST_F(BridgeTest, CopiesAreDeepAndOnlyWhatAModuleTakes)
{
    RecordSpec desc =
        Fields(FIRST_SCAN_JUNK, SECOND_SCAN_IOS_JUNK, THIRD_SCAN_IOS_DEVICE_BACKUPS, FOURTH_SCAN_NONE, "iPhone",
             "/u/Backup/abc", 12);
    desc.id = "abc";
    desc.iconPath = "/icon";
    desc.lastUsed = 77;
    ST_ItemInfo* source = MakeRecord(desc);
    source->pData->pBackupData = new ST_BackupData{"iPhone10,1", "SERIAL", "14.2", true, 1600000000};
    ST_ItemInfo copy;
    ASSERT_TRUE(CCallBackMgr::CopyStruct(source, &copy));
    FreeRecord(source);  // nothing of the copy is shared
    EXPECT_EQ(copy.nThirdType, THIRD_SCAN_IOS_DEVICE_BACKUPS);
    EXPECT_EQ(copy.pData->strId, "abc");
    EXPECT_EQ(copy.pData->strIconPath, "/icon");
    EXPECT_EQ(copy.pData->pTimeData->llLastUseTime, 77);
    EXPECT_EQ(copy.pData->pBackupData->strSerialNumber, "SERIAL");
    EXPECT_TRUE(copy.pData->pBackupData->bIsEncrypted);
    copy.Release();

    ST_ItemInfo noData;
    ST_ItemInfo out;
    EXPECT_FALSE(CCallBackMgr::CopyStruct(&noData, &out));
    EXPECT_EQ(out.pData, nullptr);
    EXPECT_FALSE(CCallBackMgr::CopyStruct(nullptr, &out));

    // Items without data, of the speed-up model or of no module are dropped
    // (and freed: the sanitizer build would report them).
    CCallBackMgr* callback = CCallBackMgr::GetInstance();
    callback->OnStateChange(CALLBACK_SCAN_ITEM, 0, 0, &noData);
    callback->OnStateChange(CALLBACK_SCAN_ITEM, 0, 0, nullptr);
    RecordSpec speedup;
    speedup.first = FIRST_SCAN_SPEEDUP;
    ST_ItemInfo* item = MakeRecord(speedup);
    callback->OnStateChange(CALLBACK_SCAN_ITEM, 0, 0, item);
    FreeRecord(item);
    RecordSpec junk;
    junk.path = "/u/kept";
    item = MakeRecord(junk);
    callback->OnStateChange(CALLBACK_SCAN_ITEM, 0, 0, item);
    FreeRecord(item);
    // Events come in the order they were posted: once the last one is in,
    // the dropped ones before it would have come too.
    ASSERT_TRUE(WaitUntil([&] { return !received.empty(); }));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].path, "/u/kept");
}

// --- cleans ---------------------------------------------------------------------------

TEST_F(BridgeTest, JunkCategoryCleanWithAndWithoutTheServer)
{
    for (bool serverRuns : {true, false}) {
        rootRuns = serverRuns;
        ends.clear();
        CDataFactory factory;
        CItemData* category = JunkCategory(factory, 3);
            ASSERT_TRUE(client.Clean(bridge.get(), category, FIRST_SCAN_JUNK, true));
        ASSERT_TRUE(WaitForEnds(1));
        const std::vector<Call> cleans = engine.Calls(Call::kClean);
        ASSERT_EQ(cleans.size(), serverRuns ? 3u : 6u);  // plus the 3 of the first round
        for (size_t i = cleans.size() - 3; i < cleans.size(); ++i) {
            EXPECT_EQ(cleans[i].root, serverRuns);
            EXPECT_NE(cleans[i].thread, std::this_thread::get_id());
        }
        EXPECT_EQ(ends, std::vector<int>({FIRST_SCAN_JUNK}));
        EXPECT_EQ(category->GetCleanedCount(), 3);
        EXPECT_EQ(factory.GetItemData()->GetSize(), 0);
        EXPECT_EQ(category->m_eCleanStatus, CLEAN_STATUS_CLEANED);
    }
    EXPECT_EQ(Pauses(), std::vector<int>({20, 20, 20, 20, 20, 20}));
}

// The scanner is told of each clean run before its first item, with the
// run's paths in order, and of its end after its last, before the page
// hears of the end: what it recorded for the run is settled by then.
TEST_F(BridgeTest, AScannerHearsOfItsCleanRunBeforeTheFirstItemAndAfterTheLast)
{
    CDataFactory factory;
    CItemData* category = JunkCategory(factory, 3);
    ASSERT_TRUE(client.Clean(bridge.get(), category, FIRST_SCAN_JUNK, true));
    ASSERT_TRUE(WaitForEnds(1));
    std::vector<Call::Kind> kinds;
    std::string runPaths;
    std::vector<std::string> cleaned;
    for (const Call& call : engine.Calls()) {
        if (call.kind == Call::kBeginRun || call.kind == Call::kEndRun || call.kind == Call::kClean) {
            kinds.push_back(call.kind);
            EXPECT_NE(call.thread, std::this_thread::get_id()) << "on the clean worker";
        }
        if (call.kind == Call::kBeginRun) {
            runPaths = call.path;
        }
        if (call.kind == Call::kClean) {
            cleaned.push_back(call.path + "\n");
        }
    }
    EXPECT_EQ(kinds, (std::vector<Call::Kind>{Call::kBeginRun, Call::kClean, Call::kClean, Call::kClean,
                                              Call::kEndRun}));
    ASSERT_EQ(cleaned.size(), 3u);
    EXPECT_EQ(runPaths, cleaned[0] + cleaned[1] + cleaned[2]);
}

TEST_F(BridgeTest, PausesPerItemAreCappedPerRequest)
{
    CDataFactory factory;
    for (int i = 0; i < 12; ++i) {
        RecordSpec desc = Fields(FIRST_SCAN_PRIVACY, SECOND_SCAN_USAGE_TRACES, THIRD_SCAN_RECENT_DOCUMENTS,
                               FOURTH_SCAN_NONE, "d", "/u/d" + std::to_string(i), 0, 1);
        factory.Push_Back4Privacy(MakeRecord(desc));
    }
    CItemData* category = factory.GetItemData()->At(0);
    std::function<void(CItemData*)> check = [&](CItemData* node) {
        node->m_nCheckState = Qt::Checked;
        for (int i = 0; i < node->DataCount(); ++i) {
            check(node->At(i));
        }
    };
    check(category);
    ASSERT_TRUE(client.Clean(bridge.get(), category, FIRST_SCAN_PRIVACY, false));
    ASSERT_TRUE(WaitForEnds(1));
    // 200 ms before each privacy item, but no more than 2 s per request.
    std::vector<int> expected(10, 200);
    expected.push_back(0);
    expected.push_back(0);
    EXPECT_EQ(Pauses(), expected);
    for (const Call& clean : engine.Calls(Call::kClean)) {
        EXPECT_FALSE(clean.root);
    }
}

TEST_F(BridgeTest, RootOnlyForItemsThatNeedItAndRetryWithoutWhenTheServerDidNotTry)
{
    struct Case {
        const char* what;
        RecordSpec desc;
        bool serverRuns;
        int firstResult;   // the answer to a clean with root
        std::vector<bool> roots;
        bool ok;
    };
    const Case cases[] = {
        {"privacy item: no root", Fields(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SAFARI,
                                   FOURTH_SCAN_COOKIES, "c", "/u/c"), true, 0, {false}, true},
        {"Wi-Fi network: root", Fields(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SECURE_NETWORKS,
                                 FOURTH_SCAN_NONE, "Net", "Net"), true, 0, {true}, true},
        {"no server: once more without", Fields(FIRST_SCAN_JUNK, SECOND_SCAN_TRASH_BIN, THIRD_SCAN_NONE,
                                          FOURTH_SCAN_NONE, "t", "/u/t"), true, -10000, {true, false}, true},
        {"refused by the server: once more without", Fields(FIRST_SCAN_JUNK, SECOND_SCAN_TRASH_BIN, THIRD_SCAN_NONE,
                                                      FOURTH_SCAN_NONE, "t", "/u/t"),
         true, CLEAN_RESULT_NOT_LISTED, {true, false}, true},
        {"the server tried and failed: its answer stands", Fields(FIRST_SCAN_JUNK, SECOND_SCAN_TRASH_BIN,
                                                            THIRD_SCAN_NONE, FOURTH_SCAN_NONE, "t", "/u/t"),
         true, EACCES, {true}, false},
        {"without root a failure is final", Fields(FIRST_SCAN_JUNK, SECOND_SCAN_TRASH_BIN, THIRD_SCAN_NONE,
                                             FOURTH_SCAN_NONE, "t", "/u/t"), false, -1, {false}, false},
        {"large files: never root", Fields(FIRST_SCAN_LARGE_FILES, SECOND_SCAN_VIDEO, THIRD_SCAN_NONE, FOURTH_SCAN_NONE,
                                     "v", "/u/v"), true, 0, {false}, true},
    };
    for (const Case& c : cases) {
        ScriptedEngine local;
        const int firstResult = c.firstResult;
        local.SetCleaner([firstResult](const ST_ItemInfo&, bool root) { return root ? firstResult : firstResult == -1 ? -1 : 0; });
        CItemData root(QString(), QString(), nullptr, QString(), false);
        CItemData* leaf = CleanOneLeaf(local, c.serverRuns, c.desc, root);
        ASSERT_NE(leaf, nullptr) << c.what;
        std::vector<bool> roots;
        for (const Call& call : local.Calls(Call::kClean)) {
            roots.push_back(call.root);
        }
        EXPECT_EQ(roots, c.roots) << c.what;
        EXPECT_EQ(leaf->m_eCleanStatus, c.ok ? CLEAN_STATUS_CLEANED : CLEAN_STATUS_FAILED) << c.what;
    }
}

// Each failed item keeps why it failed on its row, as the engine answered
// it: the task server's answer when it tried; else from the attempt in this
// process after the server could not be reached or refused it, the
// server's answer when that attempt lacked rights. A refusal for lack of permission needs an administrator only for
// an item of a kind cleaned as root that no task server of its scan
// cleaned; any other (an immutable file, a folder the user made read-only,
// a large file) is the system's reason. As a plain user's program, whose
// identity the clean worker takes on.
TEST_F(BridgeTest, EachFailedRowKeepsWhyItFailed)
{
    const testenv::AsPlainUser user;
    if (!user.Active()) {
        GTEST_SKIP() << "needs root to act as a plain user";
    }
    const RecordSpec film = Fields(FIRST_SCAN_LARGE_FILES, SECOND_SCAN_VIDEO, THIRD_SCAN_NONE, FOURTH_SCAN_NONE, "v",
                                   "/u/v");
    const RecordSpec copy = Fields(FIRST_SCAN_DUPLICATES, SECOND_SCAN_DOCUMENT, THIRD_SCAN_NONE, FOURTH_SCAN_NONE,
                                   "d", "/u/d");
    const RecordSpec trash = Fields(FIRST_SCAN_JUNK, SECOND_SCAN_TRASH_BIN, THIRD_SCAN_NONE, FOURTH_SCAN_NONE, "t",
                                    "/u/t");
    const RecordSpec network = Fields(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SECURE_NETWORKS,
                                      FOURTH_SCAN_NONE, "Net", "Net");
    const RecordSpec history = Fields(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_CHROME,
                                      FOURTH_SCAN_BROWSING_HISTORY, "h", "/u/h");
    const struct Case {
        const char* what;
        RecordSpec desc;
        bool serverRuns;
        bool scanFirst;  // a junk scan of the same bridge first (through the server when it runs)
        int asRoot;      // the answer to a clean through the server
        int own;         // the answer in this process
        ENItemCleanStatus status;
        CleanOutcome outcome;
    } cases[] = {
        {"deleted", film, false, false, 0, 0, CLEAN_STATUS_CLEANED, {CLEAN_OUTCOME_DONE, 0}},
        {"written since the scan", film, false, false, 0, CLEAN_RESULT_CHANGED, CLEAN_STATUS_FAILED,
         {CLEAN_OUTCOME_CHANGED_SINCE_SCAN, 0}},
        {"a folder now", film, false, false, 0, CLEAN_RESULT_NOT_REGULAR_FILE, CLEAN_STATUS_FAILED,
         {CLEAN_OUTCOME_WRONG_ITEM, 0}},
        {"a large file in a read-only folder", film, false, false, 0, EACCES, CLEAN_STATUS_FAILED,
         {CLEAN_OUTCOME_SYSTEM_ERROR, EACCES}},
        {"an immutable large file", film, true, false, 0, EPERM, CLEAN_STATUS_FAILED,
         {CLEAN_OUTCOME_SYSTEM_ERROR, EPERM}},
        {"a disk error", film, false, false, 0, EIO, CLEAN_STATUS_FAILED, {CLEAN_OUTCOME_SYSTEM_ERROR, EIO}},
        {"a copy without its group", copy, false, false, 0, CLEAN_RESULT_NO_DUPLICATE_GROUP, CLEAN_STATUS_FAILED,
         {CLEAN_OUTCOME_NO_DUPLICATE_GROUP, 0}},
        {"an immutable duplicate", copy, true, false, 0, EPERM, CLEAN_STATUS_FAILED,
         {CLEAN_OUTCOME_SYSTEM_ERROR, EPERM}},
        {"Chrome runs", history, false, false, 0, CLEAN_RESULT_APP_RUNNING, CLEAN_STATUS_FAILED,
         {CLEAN_OUTCOME_APP_RUNNING, 0}},
        {"no server, and the user may not", trash, true, true, CLIENT_ERR_NO_SERVER, EPERM, CLEAN_STATUS_FAILED,
         {CLEAN_OUTCOME_SERVER_UNREACHABLE, 0}},
        {"no server, and the user may", trash, true, true, CLIENT_ERR_NO_SERVER, 0, CLEAN_STATUS_CLEANED,
         {CLEAN_OUTCOME_DONE, 0}},
        {"no server, and the entry changed", trash, true, true, CLIENT_ERR_NO_REPLY, CLEAN_RESULT_CHANGED,
         CLEAN_STATUS_FAILED, {CLEAN_OUTCOME_CHANGED_SINCE_SCAN, 0}},
        {"no server for a network", network, true, false, CLIENT_ERR_SEND_FAILED, CLEAN_RESULT_NOT_FINISHED,
         CLEAN_STATUS_FAILED, {CLEAN_OUTCOME_SERVER_UNREACHABLE, 0}},
        {"without a server the user may not", trash, false, true, 0, EPERM, CLEAN_STATUS_FAILED,
         {CLEAN_OUTCOME_NEEDS_ADMINISTRATOR, 0}},
        {"scanned without the server, refused as the user", trash, true, false, EACCES, EACCES,
         CLEAN_STATUS_FAILED, {CLEAN_OUTCOME_NEEDS_ADMINISTRATOR, 0}},
        {"scanned through the server, an immutable file", trash, true, true, EPERM, EPERM, CLEAN_STATUS_FAILED,
         {CLEAN_OUTCOME_SYSTEM_ERROR, EPERM}},
        {"scanned through the server, the user's read-only folder", trash, true, true, EACCES, EACCES,
         CLEAN_STATUS_FAILED, {CLEAN_OUTCOME_SYSTEM_ERROR, EACCES}},
        {"the server's reason, whatever this process would answer", trash, true, true, EACCES,
         CLEAN_RESULT_CHANGED, CLEAN_STATUS_FAILED, {CLEAN_OUTCOME_SYSTEM_ERROR, EACCES}},
        {"not listed by the server's scan", trash, true, true, CLEAN_RESULT_NOT_LISTED, EACCES, CLEAN_STATUS_FAILED,
         {CLEAN_OUTCOME_NOT_LISTED, 0}},
        {"another user's", trash, true, true, CLEAN_RESULT_OTHER_USERS, EPERM, CLEAN_STATUS_FAILED,
         {CLEAN_OUTCOME_OTHER_USERS, 0}},
        {"outside the server's folders", trash, true, true, CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS, EACCES,
         CLEAN_STATUS_FAILED, {CLEAN_OUTCOME_OUTSIDE_ROOT_FOLDERS, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedEngine local;
        const int asRoot = c.asRoot;
        const int inProcess = c.own;
        local.SetCleaner([asRoot, inProcess](const ST_ItemInfo&, bool root) { return root ? asRoot : inProcess; });
        CItemData root(QString(), QString(), nullptr, QString(), false);
        CItemData* leaf = CleanOneLeaf(local, c.serverRuns, c.desc, root, c.scanFirst);
        ASSERT_NE(leaf, nullptr);
        EXPECT_EQ(leaf->m_eCleanStatus, c.status);
        EXPECT_EQ(leaf->GetCleanOutcome(), c.outcome.why);
        EXPECT_EQ(leaf->GetCleanError(), c.outcome.systemError);
    }
}

// A process with root's rights of its own needs no administrator: its
// permission refusals are the system's.
TEST_F(BridgeTest, ARootProcesssRefusalIsTheSystemsReason)
{
    if (platform::CurrentFileSystemUid() != 0) {
        GTEST_SKIP() << "needs root";
    }
    ScriptedEngine local;
    local.SetCleaner([](const ST_ItemInfo&, bool) { return EPERM; });
    CItemData root(QString(), QString(), nullptr, QString(), false);
    CItemData* leaf = CleanOneLeaf(
        local, false, Fields(FIRST_SCAN_JUNK, SECOND_SCAN_TRASH_BIN, THIRD_SCAN_NONE, FOURTH_SCAN_NONE, "t", "/u/t"),
        root);
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->GetCleanOutcome(), CLEAN_OUTCOME_SYSTEM_ERROR);
    EXPECT_EQ(leaf->GetCleanError(), EPERM);
}

TEST_F(BridgeTest, AnUninstallsResultSaysWhyItFailed)
{
    engine.SetCleaner([](const ST_ItemInfo& item, bool root) {
        if (item.pData->strName == "Locked") {
            return root ? CLIENT_ERR_NO_SERVER : EACCES;
        }
        if (item.pData->strName == "Shared") {
            return root ? static_cast<int>(CLEAN_RESULT_OTHER_USERS) : EACCES;
        }
        return 0;
    });
    std::vector<ST_ItemInfo*> apps;
    for (const char* name : {"Notes", "Locked", "Shared"}) {
        apps.push_back(MakeRecord(Fields(FIRST_SCAN_APPS, SECOND_SCAN_NONE, THIRD_SCAN_NONE, FOURTH_SCAN_NONE, name,
                                       std::string("/Applications/") + name + ".app")));
        EXPECT_TRUE(client.Uninstall(bridge.get(), apps.back()));
    }
    ASSERT_TRUE(WaitUntil([&] { return results.size() == 3 && !bridge->IsCleaning(); }));
    EXPECT_EQ(results[0], std::make_pair(apps[0], CleanOutcome()));
    EXPECT_EQ(results[1], std::make_pair(apps[1], CleanOutcome{CLEAN_OUTCOME_SERVER_UNREACHABLE, 0}))
        << "the server that would have uninstalled it could not be reached";
    EXPECT_EQ(results[2], std::make_pair(apps[2], CleanOutcome{CLEAN_OUTCOME_OTHER_USERS, 0}))
        << "the server refused it as another user's";
    for (ST_ItemInfo* app : apps) {
        FreeRecord(app);
    }
}

// An uninstall a stop drops from the queue before its turn is reported as
// not done, and why: nothing of it was touched.
TEST_F(BridgeTest, AnUninstallDroppedByAStopIsReportedAsNotFinished)
{
    engine.HoldCleans(true);
    std::vector<ST_ItemInfo*> apps;
    for (const char* name : {"Notes", "Maps"}) {
        apps.push_back(MakeRecord(Fields(FIRST_SCAN_APPS, SECOND_SCAN_NONE, THIRD_SCAN_NONE, FOURTH_SCAN_NONE, name,
                                       std::string("/Applications/") + name + ".app")));
        EXPECT_TRUE(client.Uninstall(bridge.get(), apps.back()));
    }
    ASSERT_TRUE(engine.WaitForCleansStarted(1)) << "the first is in hand";
    bridge->StopClean();
    engine.ReleaseCleans();
    ASSERT_TRUE(WaitUntil([&] { return results.size() == 2 && !bridge->IsCleaning(); }));
    EXPECT_EQ(results[0], std::make_pair(apps[0], CleanOutcome())) << "the one in hand finishes";
    EXPECT_EQ(results[1], std::make_pair(apps[1], NotFinished()));
    EXPECT_EQ(engine.Calls(Call::kClean).size(), 1u) << "the dropped one was never cleaned";
    for (ST_ItemInfo* app : apps) {
        FreeRecord(app);
    }
}

TEST_F(BridgeTest, TheWalkMarksSelectableChildrenAndQueuesCheckedLeaves)
{
    CDataFactory factory;
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_NONE, "/u/checked", 1));
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_NONE, "/u/unchecked", 1));
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_NONE, "/u/locked", 1));
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_APP_CACHE, "/u/skipped-group/a", 1));
    CItemData* category = factory.GetItemData()->At(0);
    CItemData* checked = category->At(0);
    CItemData* unchecked = category->At(1);
    CItemData* locked = category->At(2);
    CItemData* group = category->At(3);
    unchecked->m_nCheckState = Qt::Unchecked;
    locked->m_nCheckState = CHECK_STATE_DISABLED;
    group->m_nCheckState = Qt::Unchecked;
    engine.HoldCleans(true);
    client.Clean(bridge.get(), category, FIRST_SCAN_JUNK, true);
    EXPECT_EQ(category->m_eCleanStatus, CLEAN_STATUS_IDLE);  // the node handed in: its module marks it
    EXPECT_EQ(checked->m_eCleanStatus, CLEAN_STATUS_CLEANING);
    EXPECT_EQ(unchecked->m_eCleanStatus, CLEAN_STATUS_CLEANING);  // marked, not queued
    EXPECT_EQ(locked->m_eCleanStatus, CLEAN_STATUS_IDLE);
    EXPECT_EQ(group->m_eCleanStatus, CLEAN_STATUS_CLEANING);
    EXPECT_EQ(group->At(0)->m_eCleanStatus, CLEAN_STATUS_IDLE);  // not visited
    engine.ReleaseCleans();
    ASSERT_TRUE(WaitForEnds(1));
    const std::vector<Call> cleans = engine.Calls(Call::kClean);
    ASSERT_EQ(cleans.size(), 1u);
    EXPECT_EQ(cleans[0].path, "/u/checked");
}

TEST_F(BridgeTest, EveryRequestEndsOnceAlsoWhenNothingIsSelected)
{
    // A category holding only failed (locked) items, as Select All leaves it.
    CDataFactory factory;
    CItemData* category = JunkCategory(factory, 2);
    for (int i = 0; i < category->DataCount(); ++i) {
        category->At(i)->m_nCheckState = CHECK_STATE_DISABLED;
    }
    int loop = 0;
    onCleanEnd = [&](int type) {
        // A module's category loop: the next category from the end slot
        // (only a run's first category asks for the server).
        if (type == FIRST_SCAN_JUNK && ++loop < 3) {
            client.Clean(bridge.get(), category, FIRST_SCAN_JUNK, false);
        }
    };
    client.Clean(bridge.get(), category, FIRST_SCAN_JUNK, true);
    ASSERT_TRUE(WaitForEnds(3));
    ASSERT_TRUE(WaitForIdleWorker());
    EXPECT_EQ(ends, std::vector<int>({0, 0, 0}));
    EXPECT_TRUE(engine.Calls(Call::kClean).empty());
    EXPECT_FALSE(bridge->IsCleaning());
}

TEST_F(BridgeTest, StopCleanEndsAPassOrAnIdleWorkerOnce)
{
    // Before any clean request: nothing.
    bridge->StopClean();
    ASSERT_TRUE(WaitForIdleWorker());
    EXPECT_TRUE(ends.empty());

    CDataFactory factory;
    CItemData* category = JunkCategory(factory, 5);
    engine.HoldCleans(true);
    client.Clean(bridge.get(), category, FIRST_SCAN_JUNK, false);
    ASSERT_TRUE(engine.WaitForCleansStarted(1));
    bridge->StopClean();
    engine.ReleaseCleans();
    ASSERT_TRUE(WaitForEnds(1));
    ASSERT_TRUE(WaitForIdleWorker());
    EXPECT_EQ(ends, std::vector<int>({FIRST_SCAN_JUNK}));
    // The item in hand finished and reported; the rest went back to idle.
    EXPECT_EQ(engine.Calls(Call::kClean).size(), 1u);
    int cleaned = 0;
    int idle = 0;
    for (int i = 0; i < category->DataCount(); ++i) {
        cleaned += category->At(i)->m_eCleanStatus == CLEAN_STATUS_CLEANED ? 1 : 0;
        idle += category->At(i)->m_eCleanStatus == CLEAN_STATUS_IDLE ? 1 : 0;
    }
    EXPECT_EQ(cleaned, 1);
    EXPECT_EQ(idle, 4);

    // Stop while the worker is idle: one end of its own, for the quit path.
    bridge->StopClean();
    ASSERT_TRUE(WaitForEnds(2));
    ASSERT_TRUE(WaitForIdleWorker());
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(BridgeTest, ANewPassDropsWhatIsStillQueuedButNotTheScannerInUse)
{
    CDataFactory first;
    CItemData* firstCategory = JunkCategory(first, 3);
    CDataFactory second;
    CItemData* secondCategory = JunkCategory(second, 2);
    engine.HoldCleans(true);
    client.Clean(bridge.get(), firstCategory, FIRST_SCAN_JUNK, false);
    ASSERT_TRUE(engine.WaitForCleansStarted(1));
    const void* busyScanner = engine.Calls(Call::kClean).front().scanner;
    client.Clean(bridge.get(), secondCategory, FIRST_SCAN_JUNK, false);
    // The queued rest of the first pass is back to idle at once; the bridge
    // let go of the busy scanner, but it is not destroyed inside Clean.
    EXPECT_EQ(firstCategory->At(1)->m_eCleanStatus, CLEAN_STATUS_IDLE);
    EXPECT_EQ(firstCategory->At(2)->m_eCleanStatus, CLEAN_STATUS_IDLE);
    for (const Call& call : engine.Calls(Call::kDestroy)) {
        EXPECT_NE(call.scanner, busyScanner);
    }
    engine.ReleaseCleans();
    ASSERT_TRUE(WaitForEnds(1));
    ASSERT_TRUE(WaitForIdleWorker());
    EXPECT_EQ(ends.size(), 1u);  // the two requests share the end
    EXPECT_EQ(firstCategory->At(0)->m_eCleanStatus, CLEAN_STATUS_CLEANED);
    EXPECT_EQ(secondCategory->GetCleanedCount(), 2);
    EXPECT_EQ(engine.CallsOnDestroyedScanners(), 0);
    // Handed back once its item was done.
    bool destroyed = false;
    for (const Call& call : engine.Calls(Call::kDestroy)) {
        destroyed = destroyed || call.scanner == busyScanner;
    }
    EXPECT_TRUE(destroyed);
}

TEST_F(BridgeTest, UninstallsReportPerRecordInOrder)
{
    engine.SetCleaner([](const ST_ItemInfo& item, bool) { return item.pData->strName == "Locked" ? 5 : 0; });
    std::vector<ST_ItemInfo*> apps;
    for (const char* name : {"Notes", "Locked", "Maps"}) {
        apps.push_back(MakeRecord(Fields(FIRST_SCAN_APPS, SECOND_SCAN_NONE, THIRD_SCAN_NONE, FOURTH_SCAN_NONE, name,
                                       std::string("/Applications/") + name + ".app")));
    }
    engine.HoldCleans(true);
    for (ST_ItemInfo* app : apps) {
        EXPECT_TRUE(client.Uninstall(bridge.get(), app));
    }
    EXPECT_EQ(rootStarts, 3);  // every uninstall asks for the server
    engine.ReleaseCleans();
    ASSERT_TRUE(WaitUntil([&] { return results.size() == 3 && !bridge->IsCleaning(); }));
    EXPECT_EQ(results[0], std::make_pair(apps[0], CleanOutcome()));
    EXPECT_EQ(results[1], std::make_pair(apps[1], CleanOutcome{CLEAN_OUTCOME_SYSTEM_ERROR, 5}));
    EXPECT_EQ(results[2], std::make_pair(apps[2], CleanOutcome()));
    // With root (the server runs); the server's answer after it tried (the
    // system's reason) stands: no second attempt without it.
    const std::vector<Call> cleans = engine.Calls(Call::kClean);
    ASSERT_EQ(cleans.size(), 3u);
    for (const Call& clean : cleans) {
        EXPECT_TRUE(clean.root);
    }
    EXPECT_EQ(engine.CallsOnDestroyedScanners(), 0);
    EXPECT_EQ(ends.back(), FIRST_SCAN_APPS);
    for (ST_ItemInfo* app : apps) {
        FreeRecord(app);
    }
}

TEST_F(BridgeTest, TheServerStartsOncePerCleanRun)
{
    CDataFactory factory;
    CItemData* category = JunkCategory(factory, 1);
    // A category of a run asks for the server when it is the first of a
    // run that asks (CCleanRun decides).
    auto pass = [&](bool firstOfRunThatAsks) {
        const size_t before = ends.size();
        client.Clean(bridge.get(), category, FIRST_SCAN_JUNK, firstOfRunThatAsks);
        ASSERT_TRUE(WaitForEnds(before + 1));
    };
    pass(true);
    pass(false);
    EXPECT_EQ(rootStarts, 1);
    rootRuns = false;
    pass(false);
    pass(false);
    EXPECT_EQ(rootStarts, 1);  // a run that never asks keeps the earlier answer
    pass(true);
    EXPECT_EQ(rootStarts, 2);
}

// The server's start waits for a password in another program's window while
// the pages stay live: a stop (Cancel, the quit) that comes meanwhile finds
// nothing queued yet, and the request waiting for the server must not then
// clean or uninstall anyway.
TEST_F(BridgeTest, AStopWhileTheServerStartsIsNotOutrunByTheRequestWaitingForIt)
{
    duringRootStart = [this] { bridge->StopClean(); };
    CDataFactory factory;
    CItemData* category = JunkCategory(factory, 2);
    client.Clean(bridge.get(), category, FIRST_SCAN_JUNK, true);
    ASSERT_TRUE(WaitUntil([&] { return !ends.empty() && !bridge->IsCleaning(); }));

    ST_ItemInfo* app = MakeRecord(
        Fields(FIRST_SCAN_APPS, SECOND_SCAN_NONE, THIRD_SCAN_NONE, FOURTH_SCAN_NONE, "Notes", "/Applications/Notes.app"));
    client.Uninstall(bridge.get(), app);
    ASSERT_TRUE(WaitUntil([&] { return results.size() == 1 && !bridge->IsCleaning(); }));
    EXPECT_EQ(results[0], std::make_pair(app, NotFinished())) << "reported as not uninstalled";
    EXPECT_EQ(rootStarts, 2);
    EXPECT_TRUE(engine.Calls(Call::kClean).empty()) << "nothing cleaned after the stop";
    for (int i = 0; i < category->DataCount(); ++i) {
        EXPECT_EQ(category->At(i)->m_nCheckState, Qt::Checked) << "the selection stays as it was";
    }
    FreeRecord(app);
}

// A stop ends the wait for the server itself, not just what follows it: an
// uninstall waiting for the password (here a starter that answers only once
// its own event loop ends, while the pages stay live) is released by the
// quit's StopClean at once, and a scan's wait by StopScan; neither then
// touches the engine, whatever the start answers afterwards.
TEST_F(BridgeTest, AStopEndsTheWaitForTheServer)
{
    QEventLoop* waiting = nullptr;
    bool cancelled = false;
    duringRootStart = [&] {
        QEventLoop loop;
        waiting = &loop;
        cancelled = false;
        QTimer::singleShot(600000, &loop, &QEventLoop::quit);  // only a hang reaches this
        loop.exec();
        waiting = nullptr;
    };
    onCancelStart = [&] {
        cancelled = true;
        if (waiting != nullptr) {
            waiting->quit();
        }
    };

    ST_ItemInfo* app = MakeRecord(
        Fields(FIRST_SCAN_APPS, SECOND_SCAN_NONE, THIRD_SCAN_NONE, FOURTH_SCAN_NONE, "Notes", "/Applications/Notes.app"));
    QTimer::singleShot(0, &context, [&] { bridge->StopClean(); });
    client.Uninstall(bridge.get(), app);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(rootStartCancels, 1);
    ASSERT_TRUE(WaitUntil([&] { return results.size() == 1 && !bridge->IsCleaning(); }));
    EXPECT_EQ(results[0], std::make_pair(app, NotFinished())) << "reported as not uninstalled";
    EXPECT_TRUE(engine.Calls(Call::kClean).empty());

    engine.SetScan(FIRST_SCAN_JUNK, Items(FIRST_SCAN_JUNK, SECOND_SCAN_SYSTEM_JUNK, 3));
    QTimer::singleShot(0, &context, [&] { bridge->StopScan(); });
    ASSERT_TRUE(bridge->StartScan(FIRST_SCAN_JUNK, QString()));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(rootStartCancels, 2);
    ASSERT_TRUE(WaitForScanEnd());
    EXPECT_EQ(scanEnds.front(), std::make_pair(0, 0)) << "ends at once, with nothing";
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(engine.Calls(Call::kScan).empty()) << "the scan never ran";
    EXPECT_FALSE(bridge->ScanRunsAsRoot());
    FreeRecord(app);
}

// The start of the server blocks nothing: the work that needs it waits in
// the bridge (the engine sees none of it), asks once for all of it, and goes
// on when the answer comes: the scan as root, the clean and the uninstall
// through the server, in the order they were asked for.
TEST_F(BridgeTest, WorkWaitsForTheServersAnswerAndGoesOnWhenItComes)
{
    std::vector<CBrevoxMgr::RootStartAnswer> answers;
    AnswerRootStartsLater(&answers);
    engine.SetScan(FIRST_SCAN_JUNK, Items(FIRST_SCAN_JUNK, SECOND_SCAN_SYSTEM_JUNK, 2));
    ASSERT_TRUE(bridge->StartScan(FIRST_SCAN_JUNK, QString()));
    CDataFactory factory;
    CItemData* category = JunkCategory(factory, 2);
    EXPECT_TRUE(client.Clean(bridge.get(), category, FIRST_SCAN_JUNK, true));
    ST_ItemInfo* app = MakeRecord(
        Fields(FIRST_SCAN_APPS, SECOND_SCAN_NONE, THIRD_SCAN_NONE, FOURTH_SCAN_NONE, "Notes", "/Applications/Notes.app"));
    EXPECT_TRUE(client.Uninstall(bridge.get(), app));
    EXPECT_EQ(rootStarts, 1) << "one start answers all three";
    EXPECT_TRUE(bridge->IsScanning());
    EXPECT_TRUE(bridge->IsCleaning());
    EXPECT_FALSE(bridge->IsCleanWorkerIdle());
    EXPECT_FALSE(bridge->StartScan(FIRST_SCAN_PRIVACY, QString())) << "a scan waits already";
    EXPECT_TRUE(engine.Calls(Call::kScan).empty());
    EXPECT_TRUE(engine.Calls(Call::kClean).empty());

    ASSERT_EQ(answers.size(), 1u);
    answers[0](true);
    ASSERT_TRUE(WaitForScanEnd());
    ASSERT_TRUE(WaitUntil([&] { return results.size() == 1 && !bridge->IsCleaning(); }));
    const std::vector<Call> scans = engine.Calls(Call::kScan);
    ASSERT_EQ(scans.size(), 1u);
    EXPECT_TRUE(scans[0].root);
    EXPECT_TRUE(bridge->ScanRunsAsRoot());
    EXPECT_EQ(bridge->RootStartFailure(), ERootStartFailure::None);
    std::vector<std::string> cleaned;
    for (const Call& clean : engine.Calls(Call::kClean)) {
        cleaned.push_back(clean.path);
        EXPECT_TRUE(clean.root) << clean.path;
    }
    EXPECT_EQ(cleaned, (std::vector<std::string>{"/u/junk0", "/u/junk1", "/Applications/Notes.app"}));
    EXPECT_EQ(category->GetCleanedCount(), 2);
    EXPECT_EQ(results[0], std::make_pair(app, CleanOutcome()));
    EXPECT_EQ(rootStartCancels, 0);
    FreeRecord(app);
}

// A stop ends only the work it is for; the start is cancelled once no work
// waits for it, and an answer that comes after all is not used. The next
// request asks again.
TEST_F(BridgeTest, TheStartIsCancelledOnceNoWorkWaitsForIt)
{
    std::vector<CBrevoxMgr::RootStartAnswer> answers;
    AnswerRootStartsLater(&answers);
    engine.SetScan(FIRST_SCAN_JUNK, Items(FIRST_SCAN_JUNK, SECOND_SCAN_SYSTEM_JUNK, 3));
    ASSERT_TRUE(bridge->StartScan(FIRST_SCAN_JUNK, QString()));
    CDataFactory factory;
    CItemData* category = JunkCategory(factory, 2);
    client.Clean(bridge.get(), category, FIRST_SCAN_JUNK, true);
    bridge->StopScan();
    EXPECT_EQ(rootStartCancels, 0) << "the clean still waits for it";
    ASSERT_TRUE(WaitForScanEnd());
    EXPECT_EQ(scanEnds.front(), std::make_pair(0, 0)) << "ends at once, with nothing";
    EXPECT_TRUE(engine.Calls(Call::kScan).empty());
    EXPECT_TRUE(bridge->IsCleaning());

    bridge->StopClean();
    EXPECT_EQ(rootStartCancels, 1);
    ASSERT_TRUE(WaitUntil([&] { return ends.size() == 1 && !bridge->IsCleaning(); }));
    ASSERT_EQ(answers.size(), 1u);
    answers[0](true);
    EXPECT_FALSE(bridge->IsCleaning()) << "the late answer queued nothing";
    EXPECT_FALSE(bridge->IsScanning());
    EXPECT_FALSE(bridge->ScanRunsAsRoot());
    EXPECT_TRUE(engine.Calls(Call::kClean).empty());

    client.Clean(bridge.get(), category, FIRST_SCAN_JUNK, true);
    EXPECT_EQ(rootStarts, 2);
    ASSERT_EQ(answers.size(), 2u);
    answers[1](false);
    ASSERT_TRUE(WaitForEnds(2));
    const std::vector<Call> cleans = engine.Calls(Call::kClean);
    ASSERT_EQ(cleans.size(), 2u);
    for (const Call& clean : cleans) {
        EXPECT_FALSE(clean.root) << "the server does not run";
    }
    EXPECT_EQ(bridge->RootStartFailure(), ERootStartFailure::Other);
}

// A root scan that is asked to stop is asked again until it ends: the
// engine drops a stop that comes before its task with the server begins.
TEST_F(BridgeTest, ARootScanIsAskedToStopUntilItEnds)
{
    ScanScript script = Items(FIRST_SCAN_JUNK, SECOND_SCAN_SYSTEM_JUNK, 1);
    script.waitForStop = true;
    script.stopsIgnored = 2;  // as the engine drops a stop that came too early
    engine.SetScan(FIRST_SCAN_JUNK, script);
    ASSERT_TRUE(bridge->StartScan(FIRST_SCAN_JUNK, QString()));
    ASSERT_TRUE(WaitUntil([&] { return received.size() == 1; }));
    bridge->StopScan();
    ASSERT_TRUE(WaitForScanEnd());
    EXPECT_GE(engine.Calls(Call::kStop).size(), 3u) << "the scan ends at the third stop";
    for (const Call& stop : engine.Calls(Call::kStop)) {
        EXPECT_TRUE(stop.root);
        EXPECT_EQ(stop.thread, std::this_thread::get_id());
    }
    // Over once the scan is: a privacy scan (no root) is asked once.
    ASSERT_TRUE(WaitUntil([&] { return !bridge->IsScanning(); }));
    ScanScript privacy = Items(FIRST_SCAN_PRIVACY, SECOND_SCAN_NONE, 1);
    privacy.waitForStop = true;
    engine.SetScan(FIRST_SCAN_PRIVACY, privacy);
    ASSERT_TRUE(bridge->StartScan(FIRST_SCAN_PRIVACY, QString()));
    const size_t before = engine.Calls(Call::kStop).size();
    ASSERT_TRUE(WaitUntil([&] { return received.size() == 2; }));
    bridge->StopScan();
    ASSERT_TRUE(WaitUntil([&] { return scanEnds.size() == 2; }));
    EXPECT_EQ(engine.Calls(Call::kStop).size(), before + 1);
    EXPECT_FALSE(engine.Calls(Call::kStop).back().root);
}

TEST_F(BridgeTest, ATreeDeletedDuringItsCleanIsLeftAlone)
{
    auto factory = std::make_unique<CDataFactory>();
    CItemData* category = JunkCategory(*factory, 4);
    CTreeModel model(FIRST_SCAN_JUNK);
    model.SetTreeData(factory->GetItemData());
    engine.HoldCleans(true);
    client.Clean(bridge.get(), category, FIRST_SCAN_JUNK, false);
    ASSERT_TRUE(engine.WaitForCleansStarted(1));
    factory.reset();  // the module went home
    EXPECT_EQ(model.rowCount(), 0);
    engine.ReleaseCleans();
    ASSERT_TRUE(WaitForEnds(1));
    EXPECT_EQ(engine.Calls(Call::kClean).size(), 4u);  // the worker cleans its own copies
}

TEST_F(BridgeTest, CleanedRowsLeaveABoundModel)
{
    CDataFactory factory;
    CItemData* category = JunkCategory(factory, 6, 2);
    CTreeModel model(FIRST_SCAN_JUNK);
    model.SetTreeData(category);
    client.Clean(bridge.get(), category, FIRST_SCAN_JUNK, false);
    ASSERT_TRUE(WaitForEnds(1));
    EXPECT_EQ(model.rowCount(), 2);  // the unchecked ones stay
    EXPECT_EQ(category->DataCount(), 2);
    EXPECT_EQ(category->GetCleanedCount(), 6);
}

}  // namespace
