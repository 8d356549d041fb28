// The bridge on the real engine library and a real Scanvoy (run as this
// user on a socket of its own) over a fixture home: a junk scan through the
// server, a clean through it, the server dying in the middle of a clean (the
// rest is cleaned as the user), and a root scan that cannot reach a server.
#include "BridgeClient.h"
#include "CBrevoxMgr.h"
#include "CCallBackMgr.h"
#include "CDataFactory.h"
#include "CItemData.h"
#include "EventLoopWait.h"
#include "ScanvoyProcess.h"
#include "TestEnv.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace enginetest;

namespace {

const char* const kCaches[] = {"com.example.alpha", "com.example.beta", "com.example.gamma"};

class RealEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        enginetest::ClientWaits waits;
        waits.readPauseMs = 10;
        waits.emptyReads = 500;
        enginetest::UseEngineFixture(env, waits);  // the socket is the fixture's
        server = std::make_unique<ScanvoyProcess>(env, env.root() + "/task.sock");
        for (const char* cache : kCaches) {
            testenv::WriteFile(CachePath(cache) + "/data.bin", std::string(4000, 'x'));
        }
        testenv::WriteFile(env.home() + "/Documents/keep.txt", "mine");

        CBrevoxMgr::Seams seams;  // the real engine: InitFileCleanMgr
        seams.startRootProcess = CBrevoxMgr::AnswerAtOnce([this] {
            ++serverStarts;
            return startServer ? server->Start() : true;
        });
        bridge = std::make_unique<CBrevoxMgr>(seams);
        client.Listen(bridge.get());
        bridge->SetCleanPauseHook([this](int) {
            if (onPause) {
                onPause(++pauses);
            }
        });
        QObject::connect(bridge.get(), &CBrevoxMgr::SignalCleanDataEnd, &context, [this](int) { ++cleanEnds; });
        CCallBackMgr* callback = CCallBackMgr::GetInstance();
        QObject::connect(callback, &CCallBackMgr::signalTrashCleanCallback, &context, [this](ST_ItemInfo* item) {
            if (item->nSecondType >= SECOND_SCAN_SYSTEM_JUNK && item->nSecondType <= SECOND_SCAN_UNUSED_DISK_IMAGES) {
                factory.Push_Back4Weste(item);
            } else {
                delete item->pData;
                delete item;
            }
        });
        QObject::connect(callback, &CCallBackMgr::signalScanEnd, &context, [this, callback](int type) {
            scanResult = callback->GetLastScanResult(type);
            scanEnded = true;
        });
    }
    void TearDown() override
    {
        bridge.reset();
        server.reset();
    }

    std::string CachePath(const char* name) const { return env.home() + "/Library/Caches/" + name; }

    // Runs the junk scan with root; true when it ended.
    bool ScanJunk()
    {
        scanEnded = false;
        return bridge->StartScan(FIRST_SCAN_JUNK, QString()) && WaitUntil([this] { return scanEnded; });
    }

    // Selects exactly the fixture's three cache folders; returns their
    // category, or null when the scan did not bring all three.
    CItemData* SelectFixtureCaches()
    {
        CItemData* system = nullptr;
        for (int i = 0; i < factory.GetItemData()->DataCount(); ++i) {
            if (factory.GetItemData()->At(i)->GetIdentify() == QStringLiteral("1001")) {
                system = factory.GetItemData()->At(i);
            }
        }
        if (!system) {
            return nullptr;
        }
        int selected = 0;
        std::function<int(CItemData*)> select = [&](CItemData* node) -> int {
            if (node->DataCount() == 0) {
                bool mine = false;
                for (const char* cache : kCaches) {
                    mine = mine || node->GetPath() == QString::fromStdString(CachePath(cache));
                }
                node->m_nCheckState = mine ? Qt::Checked : Qt::Unchecked;
                selected += mine ? 1 : 0;
                return node->m_nCheckState;
            }
            bool any = false;
            for (int i = 0; i < node->DataCount(); ++i) {
                any = select(node->At(i)) != Qt::Unchecked || any;
            }
            node->m_nCheckState = any ? Qt::PartiallyChecked : Qt::Unchecked;
            return node->m_nCheckState;
        };
        select(system);
        return selected == 3 ? system : nullptr;
    }

    // Every leaf of the scan lies in the fixture home.
    void ExpectOnlyFixturePaths()
    {
        std::function<void(CItemData*)> walk = [&](CItemData* node) {
            for (int i = 0; i < node->DataCount(); ++i) {
                CItemData* child = node->At(i);
                if (child->DataCount() == 0 && !child->GetPath().isEmpty()) {
                    EXPECT_TRUE(child->GetPath().startsWith(QString::fromStdString(env.home() + "/")))
                        << child->GetPath().toStdString();
                }
                walk(child);
            }
        };
        walk(factory.GetItemData());
    }

    testenv::FixtureEnv& env = testenv::EngineFixture();
    std::unique_ptr<ScanvoyProcess> server;
    CDataFactory factory;
    QObject context;
    std::unique_ptr<CBrevoxMgr> bridge;
    BridgeClient client;  // what a page does with the bridge
    bool startServer = true;
    int serverStarts = 0;
    std::atomic<int> pauses{0};
    std::function<void(int)> onPause;
    int cleanEnds = 0;
    bool scanEnded = false;
    int scanResult = 1;
};

TEST_F(RealEngineTest, JunkScanAndCleanThroughTheServer)
{
    ASSERT_TRUE(bridge->IsEngineBound());
    ASSERT_TRUE(ScanJunk());
    EXPECT_EQ(serverStarts, 1);
    ASSERT_TRUE(server->Running()) << server->ErrorText();
    EXPECT_EQ(scanResult, 0);
    ExpectOnlyFixturePaths();
    CItemData* system = SelectFixtureCaches();
    ASSERT_NE(system, nullptr) << "the scan brought the fixture's cache folders";

    ASSERT_TRUE(client.Clean(bridge.get(), system, FIRST_SCAN_JUNK, true));
    ASSERT_TRUE(WaitUntil([this] { return cleanEnds == 1; }));
    EXPECT_EQ(system->GetCleanedCount(), 3);
    EXPECT_EQ(system->GetFailedCount(), 0);
    for (const char* cache : kCaches) {
        EXPECT_FALSE(testenv::Exists(CachePath(cache) + "/data.bin")) << cache;
    }
    EXPECT_EQ(testenv::ReadFile(env.home() + "/Documents/keep.txt"), "mine");
}

TEST_F(RealEngineTest, ServerKilledInTheMiddleOfACleanTheRestIsCleanedAsTheUser)
{
    ASSERT_TRUE(ScanJunk());
    ASSERT_EQ(scanResult, 0) << server->ErrorText();
    CItemData* system = SelectFixtureCaches();
    ASSERT_NE(system, nullptr);
    // Before the second item the server dies: its clean with root fails and
    // is made again without root, as the user, whose files these are.
    onPause = [this](int pause) {
        if (pause == 2) {
            server->Kill();
        }
    };
    ASSERT_TRUE(client.Clean(bridge.get(), system, FIRST_SCAN_JUNK, true));
    ASSERT_TRUE(WaitUntil([this] { return cleanEnds == 1; }));
    EXPECT_FALSE(server->Running());
    EXPECT_EQ(pauses.load(), 3);
    EXPECT_EQ(system->GetCleanedCount(), 3);
    EXPECT_EQ(system->GetFailedCount(), 0);
    for (const char* cache : kCaches) {
        EXPECT_FALSE(testenv::Exists(CachePath(cache) + "/data.bin")) << cache;
    }
    EXPECT_EQ(testenv::ReadFile(env.home() + "/Documents/keep.txt"), "mine");
}

TEST_F(RealEngineTest, RootScanWithoutAServerEndsWithTheClientsCode)
{
    startServer = false;  // the start "succeeded", but nothing listens
    ASSERT_TRUE(ScanJunk());
    EXPECT_EQ(scanResult, -10000);  // unreachable: a failed scan, not an empty one
    for (const char* cache : kCaches) {
        EXPECT_TRUE(testenv::Exists(CachePath(cache) + "/data.bin"));
    }
}

}  // namespace
