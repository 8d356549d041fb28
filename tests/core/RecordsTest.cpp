// Record ownership: every sub-record is freed exactly once and copies never
// share one (run under AddressSanitizer to catch double frees and leaks).
#include <gtest/gtest.h>

#include "BrevoxCore/ScanRecords.h"

namespace {

ST_BaseData MakeFull() {
  ST_BaseData d;
  d.strId = "id";
  d.strName = "name";
  d.strPath = "/p";
  d.strIconPath = "/icon";
  // 5 << 32 needs more than 32 bits, so a narrower size field would lose it in the copy checks
  // below.
  d.llSize = 5LL << 32;
  d.nCount = 3;
  d.nFlag = 1;
  d.bIsDir = true;
  // The sub-records are allocated here and owned by d. Returning d by value must leave exactly one
  // owner, or AddressSanitizer reports a double free.
  d.pBackupData = new ST_BackupData{"iPhone10,3", "SERIAL", "13.1", true, 1234};
  d.pTimeData = new ST_TimeData{100, 200};
  return d;
}

TEST(RecordsTest, DefaultsMatchTheContract) {
  ST_ItemInfo item;
  EXPECT_EQ(item.nFirstType, 0);
  EXPECT_EQ(item.nSecondType, 0);
  EXPECT_EQ(item.nThirdType, THIRD_SCAN_NONE);
  EXPECT_EQ(item.nFourthType, FOURTH_SCAN_NONE);
  EXPECT_EQ(item.pData, nullptr);
  ST_BaseData d;
  EXPECT_EQ(d.llSize, 0);
  EXPECT_EQ(d.nCount, 0);
  EXPECT_FALSE(d.bIsDir);
  EXPECT_EQ(d.pBackupData, nullptr);
  EXPECT_EQ(d.pTimeData, nullptr);
  // Fails the build if either level enum is not 4 bytes.
  static_assert(sizeof(ENFirstLevelScanType) == 4 && sizeof(ENFourthLevelScanType) == 4, "32-bit levels");
}

TEST(RecordsTest, CopyConstructionDuplicatesSubRecords) {
  ST_BaseData original = MakeFull();
  ST_BaseData copy(original);
  ASSERT_NE(copy.pBackupData, nullptr);
  ASSERT_NE(copy.pTimeData, nullptr);
  // Different addresses show that the copy allocated its own sub-records rather than sharing the
  // original's.
  EXPECT_NE(copy.pBackupData, original.pBackupData);
  EXPECT_NE(copy.pTimeData, original.pTimeData);
  EXPECT_EQ(copy.strIconPath, "/icon");
  EXPECT_EQ(copy.llSize, 5LL << 32);
  EXPECT_EQ(copy.pBackupData->strProductType, "iPhone10,3");
  EXPECT_TRUE(copy.pBackupData->bIsEncrypted);
  EXPECT_EQ(copy.pTimeData->llLastUseTime, 200);

  copy.pTimeData->llLastUseTime = 999;  // copies are independent
  copy.pBackupData->strSerialNumber = "changed";
  EXPECT_EQ(original.pTimeData->llLastUseTime, 200);
  EXPECT_EQ(original.pBackupData->strSerialNumber, "SERIAL");
}

TEST(RecordsTest, CopyAssignmentReplacesAndDuplicates) {
  ST_BaseData target = MakeFull();
  ST_BaseData plain;
  plain.strPath = "/plain";
  // Because plain has no sub-records, the target's old ones must be freed and its pointers left
  // null; a leak here shows under AddressSanitizer.
  target = plain;  // frees the old sub-records
  EXPECT_EQ(target.pBackupData, nullptr);
  EXPECT_EQ(target.pTimeData, nullptr);
  EXPECT_EQ(target.strPath, "/plain");

  ST_BaseData full = MakeFull();
  target = full;
  ASSERT_NE(target.pTimeData, nullptr);
  EXPECT_NE(target.pTimeData, full.pTimeData);
  // Self-assignment must not free the sub-records before copying them, or the pointers checked
  // next would dangle.
  target = target;  // self-assignment keeps the data
  ASSERT_NE(target.pBackupData, nullptr);
  EXPECT_EQ(target.pBackupData->nBackupDate, 1234);
}

TEST(RecordsTest, ReleaseResetsLevelsAndFreesData) {
  ST_ItemInfo item;
  item.nFirstType = FIRST_SCAN_PRIVACY;
  item.nSecondType = SECOND_SCAN_ONLINE_TRACES;
  item.nThirdType = THIRD_SCAN_SAFARI;
  item.nFourthType = FOURTH_SCAN_COOKIES;
  // Without data, Release resets only the third and fourth levels; the first two keep their
  // values.
  item.Release();  // without data: only the two levels
  EXPECT_EQ(item.nThirdType, THIRD_SCAN_NONE);
  EXPECT_EQ(item.nFourthType, FOURTH_SCAN_NONE);
  EXPECT_EQ(item.nFirstType, FIRST_SCAN_PRIVACY);
  EXPECT_EQ(item.nSecondType, SECOND_SCAN_ONLINE_TRACES);

  // Release deletes the owned data and nulls the pointer, so the second call finds nothing to
  // free.
  item.pData = new ST_BaseData(MakeFull());
  item.Release();
  EXPECT_EQ(item.pData, nullptr);
  item.Release();  // twice is harmless
}

}  // namespace
