// The record is a wire format: these golden layouts are written with literal
// offsets, independent of the codec's own constants.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "util/TransformData.h"

namespace {

// An expected record built byte by byte.
struct Golden {
  // The expected record starts as 8032 zero bytes, the same size header writes at offset 0, so
  // every byte a case does not set must come out zero in the encoded record.
  std::vector<unsigned char> bytes = std::vector<unsigned char>(8032, 0);
  // Writes the value least significant byte first. For example, i32(0, 8032) writes 0x60 0x1F 0x00
  // 0x00. A negative value goes through uint32_t, so its two's-complement bytes are written.
  Golden& i32(int offset, int32_t v) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<unsigned char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff);
    return *this;
  }
  // Same little-endian order over eight bytes. For example, 0x0102030405 becomes 05 04 03 02 01 00
  // 00 00.
  Golden& i64(int offset, int64_t v) {
    for (int i = 0; i < 8; ++i) bytes[offset + i] = static_cast<unsigned char>((static_cast<uint64_t>(v) >> (8 * i)) & 0xff);
    return *this;
  }
  Golden& u8(int offset, unsigned char v) {
    bytes[offset] = v;
    return *this;
  }
  // Copies only the characters. The terminating zero comes from the zero fill, so each text field
  // ends at the next untouched byte.
  Golden& text(int offset, const char* t) {
    std::memcpy(&bytes[offset], t, std::strlen(t));
    return *this;
  }
  // Offsets 4 to 7 stay zero. The data type sits at 8, the command at 12, and the four level types
  // at 16, 20, 24 and 28. Each setter returns *this, so the calls chain.
  Golden& header(int dataType, int command, int t1, int t2, int t3, int t4) {
    return i32(0, 8032).i32(8, dataType).i32(12, command).i32(16, t1).i32(20, t2).i32(24, t3).i32(28, t4);
  }
};

// Reads the record as raw bytes over the golden's full length. This relies on TAGSTSCANCOMMAND
// spanning at least 8032 bytes. The ASSERT stops at the first differing byte and reports its
// offset.
void ExpectBytes(const TAGSTSCANCOMMAND& record, const Golden& golden) {
  const auto* got = reinterpret_cast<const unsigned char*>(&record);
  for (size_t i = 0; i < golden.bytes.size(); ++i)
    ASSERT_EQ(static_cast<int>(got[i]), static_cast<int>(golden.bytes[i])) << "byte " << i;
}

// info.pData points into this same object's data member. An Item that is copied or moved would
// still point at the original's data, so each test uses it in place.
struct Item {
  ST_ItemInfo info;
  ST_BaseData data;
  Item(int first, int second, int third, int fourth) {
    info.nFirstType = static_cast<ENFirstLevelScanType>(first);
    info.nSecondType = static_cast<ENSecondLevelScanType>(second);
    info.nThirdType = static_cast<ENThirdLevelScanType>(third);
    info.nFourthType = static_cast<ENFourthLevelScanType>(fourth);
    info.pData = &data;
  }
};

// Type 0 uses the common layout: data type 0, directory byte at 32, size at 40, path at 48. The
// third argument to TransDataToDoNothing (1 here) appears as the command at offset 12.
TEST(CodecTest, JunkFileIsACommonFilePayload) {
  Item item(0, 1001, 2006, 3000);
  item.data.strPath = "/Users/x/Library/Caches/Foo";
  item.data.llSize = 0x0102030405LL;
  item.data.bIsDir = true;
  TAGSTSCANCOMMAND r;
  ASSERT_TRUE(CTransformData::TransDataToDoNothing(&item.info, &r, 1));
  ExpectBytes(r, Golden().header(0, 1, 0, 1001, 2006, 3000).u8(32, 1).i64(40, 0x0102030405LL).text(48, "/Users/x/Library/Caches/Foo"));
}

// Why a junk item frees less than it holds, and whether it is another
// user's entry of the home, travel in the flag word of the common layout
// (bytes older peers leave zero); no other bit of the flag crosses, nor that
// bit of another feature's item (a privacy kind's "unreadable").
TEST(CodecTest, AJunkItemsReasonsForItsSizeAndWhoseItIsTravelInItsFlag) {
  // travels is the part of flag expected at offset 36 and back after decoding. The junk case drops
  // kPrivacyFlagNetworkManager, and the privacy case carries nothing.
  struct Case {
    const char* what;
    int first, second, third;
    int32_t flag;
    int32_t travels;
  };
  const Case cases[] = {
      {"junk", 0, 1002, 2000, kFreedKeptByOtherNames | kFreedSharedBlocks | kPrivacyFlagNetworkManager,
       kFreedKeptByOtherNames | kFreedSharedBlocks},
      {"another user's junk entry", 0, 1003, 2010, kJunkFlagNotUsersFile | kFreedCountedElsewhere,
       kJunkFlagNotUsersFile | kFreedCountedElsewhere},
      {"a privacy kind", 1, 1011, 2020, kPrivacyFlagUnreadable | kPrivacyFlagNetworkManager, 0},
  };
  // SCOPED_TRACE tags every failure in this iteration with the case's name.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Item item(c.first, c.second, c.third, 3000);
    item.data.strPath = "/home/x/.local/share/Trash/files/report.pdf";
    item.data.nFlag = c.flag;
    TAGSTSCANCOMMAND r;
    ASSERT_TRUE(CTransformData::TransDataToDoNothing(&item.info, &r, 1));
    ExpectBytes(r, Golden()
                       .header(0, 1, c.first, c.second, c.third, 3000)
                       .i32(36, c.travels)
                       .text(48, "/home/x/.local/share/Trash/files/report.pdf"));
    // No size was set on the item, so the decoded size must stay 0 while the flag comes back.
    ST_ItemInfo decoded;
    ST_BaseData data;
    CTransformData::DecodeItem(&r, &decoded, &data);
    EXPECT_EQ(data.nFlag, c.travels);
    EXPECT_EQ(data.llSize, 0);
  }
}

TEST(CodecTest, BackupApplicationPluginFinderMailCountLayouts) {
  {
    // Backup layout, data type 1: the boolean at 32, the integer 1700000000 at 36, size at 40.
    // Then six texts follow, 64 bytes apart from 48: name, the three backup texts, id, and path at
    // 368.
    Item item(0, 1005, 2012, 3000);
    item.data.strName = "iPhone";
    item.data.strId = "00008030-ABC";
    item.data.strPath = "/b/00008030-ABC";
    item.data.llSize = 77;
    item.data.pBackupData = new ST_BackupData{"iPhone12,1", "F17XYZ", "16.1", true, 1700000000};
    TAGSTSCANCOMMAND r;
    ASSERT_TRUE(CTransformData::TransDataToDoNothing(&item.info, &r, 1));
    ExpectBytes(r, Golden()
                       .header(1, 1, 0, 1005, 2012, 3000)
                       .u8(32, 1)
                       .i32(36, 1700000000)
                       .i64(40, 77)
                       .text(48, "iPhone")
                       .text(112, "iPhone12,1")
                       .text(176, "F17XYZ")
                       .text(240, "16.1")
                       .text(304, "00008030-ABC")
                       .text(368, "/b/00008030-ABC"));
  }
  {
    // Application layout, data type 2: id at 32, the two time values at 288 and 296, size at 304,
    // path at 312, icon path 512 bytes later at 824. The command 3 passed here shows up at offset
    // 12.
    Item item(3, 0, 2000, 3000);
    item.data.strId = "com.example.foo";
    item.data.strPath = "/Applications/Foo.app";
    item.data.strIconPath = "/Applications/Foo.app/Contents/Resources/foo.icns";
    item.data.llSize = 4096;
    item.data.pTimeData = new ST_TimeData{1600000000, 1650000000};
    TAGSTSCANCOMMAND r;
    ASSERT_TRUE(CTransformData::TransDataToDoNothing(&item.info, &r, 3));
    ExpectBytes(r, Golden()
                       .header(2, 3, 3, 0, 2000, 3000)
                       .text(32, "com.example.foo")
                       .i64(288, 1600000000)
                       .i64(296, 1650000000)
                       .i64(304, 4096)
                       .text(312, "/Applications/Foo.app")
                       .text(824, "/Applications/Foo.app/Contents/Resources/foo.icns"));
  }
  {
    Item item(6, 1023, 2000, 3000);  // large file: the application layout, kind 6, no times
    item.data.strPath = "/v/movie.mkv";
    item.data.llSize = 60000000;
    TAGSTSCANCOMMAND r;
    ASSERT_TRUE(CTransformData::TransDataToDoNothing(&item.info, &r, 1));
    // With no pTimeData, both time slots at 288 and 296 stay zero.
    ExpectBytes(r, Golden().header(6, 1, 6, 1023, 2000, 3000).i64(304, 60000000).text(312, "/v/movie.mkv"));
  }
  {
    // Data type 3: the flag at 32, then name at 36 and path at 292, 256 bytes apart.
    Item item(1, 1012, 2023, 3000);
    item.data.nFlag = 2023;
    item.data.strName = "smb://nas";
    item.data.strPath = "smb://nas/share";
    TAGSTSCANCOMMAND r;
    ASSERT_TRUE(CTransformData::TransDataToDoNothing(&item.info, &r, 1));
    ExpectBytes(r, Golden().header(3, 1, 1, 1012, 2023, 3000).i32(32, 2023).text(36, "smb://nas").text(292, "smb://nas/share"));
  }
  {
    // Plugin layout, data type 4: flag at 32, size at 40, path at 48.
    Item item(4, 1015, 2000, 3000);
    item.data.nFlag = 5;
    item.data.llSize = 123;
    item.data.strPath = "/Library/Internet Plug-Ins/Flash.plugin";
    TAGSTSCANCOMMAND r;
    ASSERT_TRUE(CTransformData::TransDataToDoNothing(&item.info, &r, 1));
    ExpectBytes(r, Golden().header(4, 1, 4, 1015, 2000, 3000).i32(32, 5).i64(40, 123).text(48, "/Library/Internet Plug-Ins/Flash.plugin"));
  }
  {
    // Data type 5: id at 32, name at 288, path at 544, each field 256 bytes.
    Item item(1, 1009, 2015, 3000);
    item.data.strId = "acc-1";
    item.data.strName = "user@example.com";
    item.data.strPath = "/Users/x/Library/Mail/V6/acc-1";
    TAGSTSCANCOMMAND r;
    ASSERT_TRUE(CTransformData::TransDataToDoNothing(&item.info, &r, 1));
    ExpectBytes(r, Golden().header(5, 1, 1, 1009, 2015, 3000).text(32, "acc-1").text(288, "user@example.com").text(544, "/Users/x/Library/Mail/V6/acc-1"));
  }
  {
    // Data type 7 carries only the count, as a 32-bit value at 32.
    Item item(1, 1008, 2025, 3000);
    item.data.nCount = 42;
    TAGSTSCANCOMMAND r;
    ASSERT_TRUE(CTransformData::TransDataToDoNothing(&item.info, &r, 1));
    ExpectBytes(r, Golden().header(7, 1, 1, 1008, 2025, 3000).i32(32, 42));
  }
}

// For these first/second pairs the record is the header alone. The path set on each item must not
// appear anywhere in the record.
TEST(CodecTest, KindsWithoutPayload) {
  struct Case {
    int first, second;
  } cases[] = {{5, 1020}, {2, 1000}, {9, 1001}, {1, 1013}};
  for (const Case& c : cases) {
    Item item(c.first, c.second, 2000, 3000);
    item.data.strPath = "/should/not/travel";
    TAGSTSCANCOMMAND r;
    ASSERT_TRUE(CTransformData::TransDataToDoNothing(&item.info, &r, 1));
    ExpectBytes(r, Golden().header(0, 1, c.first, c.second, 2000, 3000));
  }
}

TEST(CodecTest, TextsThatDoNotFitAreRefused) {
  Item item(0, 1001, 2006, 3000);
  // The path field is 512 bytes, and the encoder needs room for the terminating zero. So 511
  // characters are accepted and 512 make TransDataToDoNothing return false.
  item.data.strPath = "/" + std::string(510, 'p');  // 511 bytes: fits with its zero byte
  TAGSTSCANCOMMAND r;
  EXPECT_TRUE(CTransformData::TransDataToDoNothing(&item.info, &r, 1));
  item.data.strPath += "q";  // 512 bytes: would fill the field
  EXPECT_FALSE(CTransformData::TransDataToDoNothing(&item.info, &r, 1));
}

// Decoding every kind gives back what was encoded (names derived as the
// receivers expect them).
TEST(CodecTest, DecodeRoundTrip) {
  // The name is not sent. Decoding derives it from the path, so "/Applications/Foo.app" gives
  // "Foo". The second time value (6) comes back as llLastUseTime.
  Item app(3, 0, 2000, 3000);
  app.data.strId = "com.example.foo";
  app.data.strPath = "/Applications/Foo.app";
  app.data.llSize = 1;
  app.data.pTimeData = new ST_TimeData{5, 6};
  TAGSTSCANCOMMAND r;
  ASSERT_TRUE(CTransformData::TransDataToDoNothing(&app.info, &r, 1));
  ST_ItemInfo item;
  ST_BaseData data;
  CTransformData::DecodeItem(&r, &item, &data);
  EXPECT_EQ(item.nFirstType, 3);
  EXPECT_EQ(data.strName, "Foo");
  EXPECT_EQ(data.strId, "com.example.foo");
  ASSERT_NE(data.pTimeData, nullptr);
  EXPECT_EQ(data.pTimeData->llLastUseTime, 6);

  // Reuses r, item and data from the application decode. A plugin's derived name keeps its
  // extension.
  Item plugin(4, 1015, 2000, 3000);
  plugin.data.strPath = "/a/b.plugin";
  ASSERT_TRUE(CTransformData::TransDataToDoNothing(&plugin.info, &r, 1));
  CTransformData::DecodeItem(&r, &item, &data);
  EXPECT_EQ(data.strName, "b.plugin");
}

// A large file has no birth time: its slot carries what deleting the file
// frees (its allocated bytes), there and back; an application's stays its
// birth time.
TEST(CodecTest, LargeFileFreedSizeTravelsInTheBirthSlot) {
  // The third ST_TimeData value, the freed size, is written at 288, where an application's first
  // time value goes. It decodes into llFreedSize, leaving llBirthTime 0.
  Item large(6, 1023, 0, 0);
  large.data.strPath = "/data/sparse.mov";
  large.data.llSize = 60000000;
  large.data.pTimeData = new ST_TimeData{0, 1400000000, 4096};
  TAGSTSCANCOMMAND r;
  ASSERT_TRUE(CTransformData::TransDataToDoNothing(&large.info, &r, 1));
  ExpectBytes(r, Golden()
                     .header(6, 1, 6, 1023, 0, 0)
                     .i64(288, 4096)
                     .i64(296, 1400000000)
                     .i64(304, 60000000)
                     .text(312, "/data/sparse.mov"));
  ST_ItemInfo item;
  ST_BaseData data;
  CTransformData::DecodeItem(&r, &item, &data);
  ASSERT_NE(data.pTimeData, nullptr);
  EXPECT_EQ(data.llSize, 60000000);
  EXPECT_EQ(data.pTimeData->llFreedSize, 4096);
  EXPECT_EQ(data.pTimeData->llBirthTime, 0);

  // For an application, 288 holds the first time value (5), so the freed size 4096 is not sent and
  // decodes as 0.
  Item app(3, 0, 0, 0);
  app.data.strPath = "/opt/Foo.app";
  app.data.pTimeData = new ST_TimeData{5, 6, 4096};
  ASSERT_TRUE(CTransformData::TransDataToDoNothing(&app.info, &r, 1));
  CTransformData::DecodeItem(&r, &item, &data);
  ASSERT_NE(data.pTimeData, nullptr);
  EXPECT_EQ(data.pTimeData->llBirthTime, 5);
  EXPECT_EQ(data.pTimeData->llFreedSize, 0);
}

TEST(CodecTest, UnterminatedTextIsReadWithinItsField) {
  TAGSTSCANCOMMAND r;
  // Every byte is 'A', and data type 0 selects the common layout. The path is read only up to its
  // 512-byte field, giving exactly 512 characters.
  std::memset(&r, 'A', sizeof r);  // a hostile record: no zero byte anywhere
  r.nDataType = 0;
  ST_ItemInfo item;
  ST_BaseData data;
  CTransformData::DecodeItem(&r, &item, &data);
  EXPECT_EQ(data.strPath.size(), 512u);
}

// With true, "Foo.app" and even "Foo.apple" give "Foo". With false the extension stays. A name
// with no slash comes back whole.
TEST(CodecTest, FileNamesFromPaths) {
  EXPECT_EQ(CTransformData::GetFileNameByPath("/Applications/Foo.app", true), "Foo");
  EXPECT_EQ(CTransformData::GetFileNameByPath("/x/Foo.apple", true), "Foo");
  EXPECT_EQ(CTransformData::GetFileNameByPath("/a/b.plugin", false), "b.plugin");
  EXPECT_EQ(CTransformData::GetFileNameByPath("Foo.app", true), "Foo.app");
}

}  // namespace
