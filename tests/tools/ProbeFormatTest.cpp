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

// The groups of a duplicate scan's lines are what a clean in another
// process hands to the engine: a wrong split would check a copy against
// files of another group.
TEST(ProbeFormatTest, DuplicateGroupsFollowTheScansLines) {
  const std::string a = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", b = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";
  auto line = [](const std::string& id, int flag, const std::string& path, int first = 5, int second = 1021) {
    return "ITEM\t" + std::to_string(first) + "\t" + std::to_string(second) + "\t2000\t3000\t10\t0\t" +
           std::to_string(flag) + "\t0\t" + id + "\tname\t" + path;
  };
  const std::vector<std::string> lines = {
      "BEGIN",
      line("", 0, "/h/walked", 5, 1000),  // a progress record
      line(a, 0, "/h/a1"),
      line(a, 1, "/h/a2"),
      line(a, 1, "/h/a3"),
      line(a, 0, "/h/c1"),  // a second group of the same digest: its own kept file
      line(a, 1, "/h/c2"),
      line(b, 1, "/h/b2"),  // copies given without their kept file
      line(b, 257, "/h/b3"),
      "ITEM\tgarbage",
      line(b, 1, "/h/b4"),  // after a bad line: a group of its own
      line(a, 0, "/h/j", 6, 1023),  // a large file
      line(a, 7, "/h/odd"),
      "END\t0\t5",
  };
  std::vector<std::string> problems;
  const auto groups = probe::DuplicateGroupsInLines(lines, &problems);
  std::vector<std::vector<std::string>> paths;
  for (const auto& group : groups) {
    paths.emplace_back();
    for (const ST_BaseData& d : group) paths.back().push_back(d.strPath);
  }
  EXPECT_EQ(paths, (std::vector<std::vector<std::string>>{
                       {"/h/a1", "/h/a2", "/h/a3"}, {"/h/c1", "/h/c2"}, {"/h/b2", "/h/b3"}, {"/h/b4"}}));
  EXPECT_EQ(problems.size(), 2u);
  for (const std::string& p : problems) EXPECT_TRUE(p.rfind("line 10:", 0) == 0 || p.rfind("line 13:", 0) == 0) << p;
}

// What a scan saw of a listed file travels as a LISTED line of the scan's
// output: the clean of the same type takes back exactly what was printed,
// whatever the path holds; lines of another type are passed over, and a
// malformed one is named.
TEST(ProbeFormatTest, ListedFilesFollowTheScansLines) {
  ST_ListedFile big;
  big.strPath = "/h/a\tb\\c\nd.img";
  big.llDevice = 18446744073709551615ULL;
  big.llInode = 123456789012345ULL;
  big.llLength = 60000000;
  big.llModified = -5;
  ST_ListedFile download;
  download.strPath = "/h/Downloads/setup.pkg";
  download.llDevice = 2049;
  download.llInode = 7;
  download.llLength = 0;
  download.llModified = 1700000000;
  const std::vector<std::string> lines = {
      "BEGIN",
      "ITEM\t6\t1025\t2000\t3000\t60000000\t0\t0\t0\t\ta.img\t/h/a.img",
      probe::FormatListed(6, big),
      probe::FormatListed(0, download),
      "LISTED\t6\t1\t2",
      "LISTED\t6\tx\t2\t3\t4\t/h/bad",
      "LISTED\t6\t1\t2\t-3\t4\t/h/negative",
      "END\t0\t6",
  };
  EXPECT_EQ(lines[2].rfind("LISTED\t6\t18446744073709551615\t123456789012345\t60000000\t-5\t", 0), 0u) << lines[2];
  std::vector<std::string> problems;
  const std::vector<ST_ListedFile> large = probe::ListedFilesInLines(lines, 6, &problems);
  ASSERT_EQ(large.size(), 1u);
  EXPECT_EQ(large[0].strPath, big.strPath);
  EXPECT_EQ(large[0].llDevice, big.llDevice);
  EXPECT_EQ(large[0].llInode, big.llInode);
  EXPECT_EQ(large[0].llLength, big.llLength);
  EXPECT_EQ(large[0].llModified, big.llModified);
  EXPECT_EQ(problems.size(), 3u);
  for (const std::string& p : problems)
    EXPECT_TRUE(p.rfind("line 5:", 0) == 0 || p.rfind("line 6:", 0) == 0 || p.rfind("line 7:", 0) == 0) << p;
  problems.clear();
  const std::vector<ST_ListedFile> junk = probe::ListedFilesInLines(lines, 0, &problems);
  ASSERT_EQ(junk.size(), 1u);
  EXPECT_EQ(junk[0].strPath, download.strPath);
  EXPECT_EQ(junk[0].llInode, 7u);
}

}  // namespace
