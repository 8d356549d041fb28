// The queue that carries scan events from the scan thread to the interface
// thread: every field of every record arrives, in order, across block
// boundaries and with a writer and a reader at work at once.
#include "ItemRecords.h"
#include "ScanEventQueue.h"

#include <thread>

#include <gtest/gtest.h>

using namespace itemtest;

namespace {

// Empties the queue the way the interface thread does. TakeAll claims what has been pushed so far,
// and Next hands those events out one at a time until none remain. EndDelivery then closes the
// delivery, so the next Push asks for a new one, as the end of EveryFieldArrives shows.
std::vector<ScanEventQueue::Event> Drain(ScanEventQueue& queue)
{
    std::vector<ScanEventQueue::Event> out;
    queue.TakeAll();
    ScanEventQueue::Event event;
    while (queue.Next(&event)) {
        out.push_back(event);
    }
    queue.EndDelivery();
    return out;
}

// Each pushed record is freed straight after its Push and before the drain. The items read back
// must therefore be the queue's own copies, and the test frees those copies itself with
// FreeRecord.
TEST(ScanEventQueue, EveryFieldArrives)
{
    // Every optional field is filled, including both pointed-to records (time data and backup
    // data), so the transfer of each one is checked.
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
    // Push returns whether the caller must ask for a delivery. The first push finds none pending
    // and returns true; any push while that delivery is still pending returns false.
    EXPECT_TRUE(queue.Push(CALLBACK_SCAN_BEGIN, 0, 0, nullptr));  // the first asks for a delivery
    EXPECT_FALSE(queue.Push(CALLBACK_SCAN_ITEM, 0, 0, backup));   // one is pending
    queue.Push(CALLBACK_SCAN_ITEM, 0, 0, huge);
    // The end event carries its type and a negative result in its own fields with a null item, so
    // a signed result must come back unchanged.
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
    // One leading slash plus 200000 'p' characters gives 200001, a text longer than a block that
    // must be joined back whole.
    EXPECT_EQ(events[2].item->pData->strPath.size(), 200001u);
    // The huge record had no time or backup data, and its copy must not gain any, not even left
    // over from the record before it.
    EXPECT_EQ(events[2].item->pData->pTimeData, nullptr);
    EXPECT_EQ(events[2].item->pData->pBackupData, nullptr);
    EXPECT_EQ(events[3].kind, CALLBACK_SCAN_END);
    EXPECT_EQ(events[3].type, FIRST_SCAN_JUNK);
    EXPECT_EQ(events[3].result, -10000);
    FreeRecord(events[1].item);
    FreeRecord(events[2].item);
    // Drained: the next push asks for a delivery again.
    EXPECT_TRUE(queue.Push(CALLBACK_SCAN_BEGIN, 0, 0, nullptr));
    // Drains the event just pushed so nothing is left pending or unfreed when the queue goes.
    Drain(queue);
}

// An application's files (what its uninstall takes) cross with it, and the
// next item's fields still read right after them.
TEST(ScanEventQueue, AnApplicationsFilesArrive)
{
    ST_ItemInfo* app = MakeRecord(Fields(FIRST_SCAN_APPS, SECOND_SCAN_NONE, THIRD_SCAN_NONE, FOURTH_SCAN_NONE,
                                         "Editor", "/Applications/Editor.app", 5000, 1));
    // The list ends with an empty path of size zero. This checks an empty text inside the file
    // list, and the record pushed after it must still read right.
    app->pData->pAppFiles = new ST_AppFiles{"id:com.acme.editor",
                                            {{"/Applications/Editor.app", 4096, true},
                                             {"/u/Library/Preferences/com.acme.editor.plist", 120, false},
                                             {"", 0, false}}};
    ST_ItemInfo* next = MakeRecord(Fields(FIRST_SCAN_APPS, SECOND_SCAN_NONE, THIRD_SCAN_NONE, FOURTH_SCAN_NONE,
                                          "Viewer", "/Applications/Viewer.app", 7, 1));
    ScanEventQueue queue;
    queue.Push(CALLBACK_SCAN_ITEM, 0, 0, app);
    queue.Push(CALLBACK_SCAN_ITEM, 0, 0, next);
    FreeRecord(app);
    FreeRecord(next);
    std::vector<ScanEventQueue::Event> events = Drain(queue);
    ASSERT_EQ(events.size(), 2u);
    const ST_AppFiles* files = events[0].item->pData->pAppFiles;
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->strAppKey, "id:com.acme.editor");
    ASSERT_EQ(files->vecFiles.size(), 3u);
    EXPECT_EQ(files->vecFiles[0].strPath, "/Applications/Editor.app");
    EXPECT_EQ(files->vecFiles[0].llSize, 4096);
    EXPECT_TRUE(files->vecFiles[0].bIsDir);
    EXPECT_EQ(files->vecFiles[1].strPath, "/u/Library/Preferences/com.acme.editor.plist");
    EXPECT_EQ(files->vecFiles[1].llSize, 120);
    EXPECT_FALSE(files->vecFiles[1].bIsDir);
    EXPECT_EQ(files->vecFiles[2].strPath, "");
    EXPECT_EQ(events[1].item->pData->strPath, "/Applications/Viewer.app");
    EXPECT_EQ(events[1].item->pData->llSize, 7);
    // The next record had no application files, so none of the previous record's list may appear
    // on its copy.
    EXPECT_EQ(events[1].item->pData->pAppFiles, nullptr);
    FreeRecord(events[0].item);
    FreeRecord(events[1].item);
}

// The writer thread pushes while this thread drains over and over, so many blocks are filled and
// emptied at the same time. Item i carries size i and path "/u/i", and the reader checks both
// against its own running count.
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
    // Each pass claims whatever has arrived so far. An empty claim just loops again until the end
    // event is seen.
    while (!ended) {
        queue.TakeAll();
        ScanEventQueue::Event event;
        while (queue.Next(&event)) {
            if (event.kind == CALLBACK_SCAN_END) {
                ended = true;
                // The end event has no item, so it must skip the size and path checks.
                continue;
            }
            ASSERT_EQ(event.item->pData->llSize, next);
            ASSERT_EQ(event.item->pData->strPath, "/u/" + std::to_string(next));
            ++next;
            FreeRecord(event.item);
        }
    }
    writer.join();
    // The count reaches kItems only if every item arrived exactly once and in push order.
    EXPECT_EQ(next, kItems);
}

}  // namespace
