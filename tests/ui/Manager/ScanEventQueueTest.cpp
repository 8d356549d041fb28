// The queue that carries scan events from the scan thread to the interface
// thread: every field of every record arrives, in order, across block
// boundaries and with a writer and a reader at work at once.
#include "ItemRecords.h"
#include "ScanEventQueue.h"

#include <thread>

#include <gtest/gtest.h>

using namespace itemtest;

namespace {

std::vector<ScanEventQueue::Event> Drain(ScanEventQueue& queue)
{
    std::vector<ScanEventQueue::Event> out;
    queue.TakeAll();
    ScanEventQueue::Event event;
    while (queue.Next(&event)) {
        out.push_back(event);
    }
    return out;
}

TEST(ScanEventQueue, EveryFieldArrives)
{
    ST_ItemInfo* backup = MakeRecord(Fields(FIRST_SCAN_JUNK, SECOND_SCAN_IOS_JUNK, THIRD_SCAN_IOS_DEVICE_BACKUPS,
                                          FOURTH_SCAN_NONE, "iPhone", "/u/Backup/abc", 123456789012LL, 3));
    backup->pData->strId = "abc";
    backup->pData->strIconPath = "/icons/phone.png";
    backup->pData->nFlag = 1;
    backup->pData->bIsDir = true;
    backup->pData->pTimeData = new ST_TimeData{11, 22};
    backup->pData->pBackupData = new ST_BackupData{"iPhone10,1", "SERIAL", "14.2", true, 1600000000};
    // Texts longer than a block, and an empty one.
    ST_ItemInfo* huge = MakeRecord(Fields(FIRST_SCAN_LARGE_FILES, SECOND_SCAN_OTHER, THIRD_SCAN_NONE, FOURTH_SCAN_NONE,
                                        "", "/" + std::string(200000, 'p'), 1));

    ScanEventQueue queue;
    EXPECT_TRUE(queue.Push(CALLBACK_SCAN_BEGIN, 0, 0, nullptr));  // the first asks for a delivery
    EXPECT_FALSE(queue.Push(CALLBACK_SCAN_ITEM, 0, 0, backup));   // one is pending
    queue.Push(CALLBACK_SCAN_ITEM, 0, 0, huge);
    queue.Push(CALLBACK_SCAN_END, FIRST_SCAN_JUNK, -10000, nullptr);
    FreeRecord(backup);
    FreeRecord(huge);

    std::vector<ScanEventQueue::Event> events = Drain(queue);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, CALLBACK_SCAN_BEGIN);
    EXPECT_EQ(events[0].item, nullptr);
    ST_ItemInfo* copy = events[1].item;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->nThirdType, THIRD_SCAN_IOS_DEVICE_BACKUPS);
    EXPECT_EQ(copy->pData->strName, "iPhone");
    EXPECT_EQ(copy->pData->strPath, "/u/Backup/abc");
    EXPECT_EQ(copy->pData->strId, "abc");
    EXPECT_EQ(copy->pData->strIconPath, "/icons/phone.png");
    EXPECT_EQ(copy->pData->llSize, 123456789012LL);
    EXPECT_EQ(copy->pData->nCount, 3);
    EXPECT_EQ(copy->pData->nFlag, 1);
    EXPECT_TRUE(copy->pData->bIsDir);
    ASSERT_NE(copy->pData->pTimeData, nullptr);
    EXPECT_EQ(copy->pData->pTimeData->llBirthTime, 11);
    EXPECT_EQ(copy->pData->pTimeData->llLastUseTime, 22);
    ASSERT_NE(copy->pData->pBackupData, nullptr);
    EXPECT_EQ(copy->pData->pBackupData->strProductType, "iPhone10,1");
    EXPECT_EQ(copy->pData->pBackupData->strSerialNumber, "SERIAL");
    EXPECT_EQ(copy->pData->pBackupData->strProductVersion, "14.2");
    EXPECT_TRUE(copy->pData->pBackupData->bIsEncrypted);
    EXPECT_EQ(copy->pData->pBackupData->nBackupDate, 1600000000);
    EXPECT_EQ(events[2].item->pData->strPath.size(), 200001u);
    EXPECT_EQ(events[2].item->pData->pTimeData, nullptr);
    EXPECT_EQ(events[2].item->pData->pBackupData, nullptr);
    EXPECT_EQ(events[3].kind, CALLBACK_SCAN_END);
    EXPECT_EQ(events[3].type, FIRST_SCAN_JUNK);
    EXPECT_EQ(events[3].result, -10000);
    FreeRecord(events[1].item);
    FreeRecord(events[2].item);
    // Drained: the next push asks for a delivery again.
    EXPECT_TRUE(queue.Push(CALLBACK_SCAN_BEGIN, 0, 0, nullptr));
    Drain(queue);
}

TEST(ScanEventQueue, AWriterAndAReaderAtOnceKeepTheOrder)
{
    constexpr int kItems = 100000;  // many blocks
    ScanEventQueue queue;
    std::thread writer([&] {
        for (int i = 0; i < kItems; ++i) {
            ST_ItemInfo* item = Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_NONE, "/u/" + std::to_string(i), i);
            queue.Push(CALLBACK_SCAN_ITEM, 0, 0, item);
            FreeRecord(item);
        }
        queue.Push(CALLBACK_SCAN_END, 0, 0, nullptr);
    });
    int next = 0;
    bool ended = false;
    while (!ended) {
        queue.TakeAll();
        ScanEventQueue::Event event;
        while (queue.Next(&event)) {
            if (event.kind == CALLBACK_SCAN_END) {
                ended = true;
                continue;
            }
            ASSERT_EQ(event.item->pData->llSize, next);
            ASSERT_EQ(event.item->pData->strPath, "/u/" + std::to_string(next));
            ++next;
            FreeRecord(event.item);
        }
    }
    writer.join();
    EXPECT_EQ(next, kItems);
}

}  // namespace
