// The probe's line format is what scripts parse and feed back to "clean":
// a path must survive the round trip byte for byte.
#include <gtest/gtest.h>

#include "ProbeFormat.h"

namespace {

TEST(ProbeFormatTest, EscapeRoundTrips) {
  const char* texts[] = {"", "plain", "tab\there", "line\nbreak", "back\\slash", "\\t literal", "trailing\\",
                         "ünïcødé 文件", "%s%n"};
  for (const char* t : texts) {
    std::string escaped = probe::Escape(t);
    EXPECT_EQ(escaped.find('\t'), std::string::npos) << t;
    EXPECT_EQ(escaped.find('\n'), std::string::npos) << t;
    std::string back;
    ASSERT_TRUE(probe::Unescape(escaped, &back)) << escaped;
    EXPECT_EQ(back, t);
  }
  std::string out;
  EXPECT_FALSE(probe::Unescape("lone\\", &out));
  EXPECT_FALSE(probe::Unescape("bad\\x", &out));
}

TEST(ProbeFormatTest, ItemLineRoundTrips) {
  ST_BaseData data;
  data.strId = "d41d8cd98f00b204e9800998ecf8427e";
  data.strName = "a\tb";
  data.strPath = "/Users/x/dir with\nnewline/file";
  data.llSize = 5368709120LL;
  data.nCount = 2;
  data.nFlag = 1;
  data.bIsDir = true;
  ST_ItemInfo item;
  item.nFirstType = FIRST_SCAN_DUPLICATES;
  item.nSecondType = SECOND_SCAN_VIDEO;
  item.pData = &data;

  std::string line = probe::FormatItem(item);
  EXPECT_EQ(line.rfind("ITEM\t5\t1023\t2000\t3000\t5368709120\t2\t1\t1\t", 0), 0u) << line;

  ST_ItemInfo parsed;
  ST_BaseData parsedData;
  std::string error;
  ASSERT_TRUE(probe::ParseItem(line, &parsed, &parsedData, &error)) << error;
  EXPECT_EQ(parsed.nFirstType, FIRST_SCAN_DUPLICATES);
  EXPECT_EQ(parsed.nSecondType, SECOND_SCAN_VIDEO);
  EXPECT_EQ(parsed.nThirdType, THIRD_SCAN_NONE);
  EXPECT_EQ(parsed.pData, &parsedData);
  EXPECT_EQ(parsedData.strPath, data.strPath);
  EXPECT_EQ(parsedData.strName, data.strName);
  EXPECT_EQ(parsedData.strId, data.strId);
  EXPECT_EQ(parsedData.llSize, data.llSize);
  EXPECT_TRUE(parsedData.bIsDir);
}

TEST(ProbeFormatTest, MalformedLinesAreRefused) {
  const char* bad[] = {
      "",
      "BEGIN",
      "ITEM\t0\t1001\t2000\t3000\t1\t0\t0\t0\tid\tname",           // one field short
      "ITEM\t0\t1001\t2000\t3000\t1\t0\t0\t0\tid\tname\t/p\textra",  // one too many
      "ITEM\tx\t1001\t2000\t3000\t1\t0\t0\t0\tid\tname\t/p",
      "ITEM\t0\t1001\t2000\t3000\t1\t0\t0\t2\tid\tname\t/p",         // is-folder not 0/1
      "ITEM\t0\t1001\t2000\t3000\t99999999999999999999\t0\t0\t0\tid\tname\t/p",
      "ITEM\t0\t1001\t2000\t3000\t1\t0\t0\t0\tid\tname\t/p\\q",
  };
  for (const char* line : bad) {
    ST_ItemInfo item;
    ST_BaseData data;
    std::string error;
    EXPECT_FALSE(probe::ParseItem(line, &item, &data, &error)) << line;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
