// The desktop's recent-files list (~/.local/share/recently-used.xbel) as
// recent items: its local files are recent documents, the applications its
// entries name recent applications, its file-server addresses recent
// servers. An erase takes exactly the chosen bookmarks (by address, never by
// name) or application entries, keeps every other byte and the file's mode,
// and leaves a malformed list untouched.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include <platform/TestStops.h>

#include <ProbeKilledAtStep.h>
#include <TestEnv.h>

#include "../privacy/PrivacyTestSupport.h"
#include "privacy/FinderHistory.h"
#include "scan/PrivacyScanner.h"

using namespace privacytest;

namespace {

const char* const kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xbel version=\"1.0\"\n"
    "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
    "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
    ">\n";
const char* const kTail = "</xbel>";

// One bookmark as GLib writes it, opened by the named applications.
std::string Bookmark(const std::string& href, const std::vector<std::string>& apps, const std::string& title = "") {
  std::string text = "  <bookmark href=\"" + href +
                     "\" added=\"2026-12-01T10:00:00.000000Z\" modified=\"2026-12-02T09:30:00.000000Z\" "
                     "visited=\"2026-12-02T09:30:00.000000Z\">\n";
  if (!title.empty()) text += "    <title>" + title + "</title>\n";
  text +=
      "    <info>\n"
      "      <metadata owner=\"http://freedesktop.org\">\n"
      "        <mime:mime-type type=\"text/plain\"/>\n"
      "        <bookmark:applications>\n";
  for (const std::string& app : apps)
    text += "          " + app + "\n";
  text +=
      "        </bookmark:applications>\n"
      "      </metadata>\n"
      "    </info>\n"
      "  </bookmark>\n";
  return text;
}

std::string App(const std::string& name, const std::string& exec) {
  return "<bookmark:application name=\"" + name + "\" exec=\"" + exec +
         "\" modified=\"2026-12-02T09:30:00.000000Z\" count=\"2\"/>";
}

class RecentFilesListTest : public ::testing::Test {
 protected:
  RecentFilesListTest() {
    gedit = App("gedit", "&apos;gedit %u&apos;");
    office = App("LibreOffice", "&apos;soffice %u&apos;");
    files = App("Files", "&apos;nautilus %u&apos;");
    firefox = App("Firefox", "&apos;firefox %u&apos;");
    docA = Bookmark("file:///home/tester/Documents/report.odt", {office});
    docB = Bookmark("file:///home/tester/Old/report.odt", {gedit, office});
    docC = Bookmark("file:///home/tester/Notes%20%26%20Plans.txt", {gedit}, "Plans &amp; more");
    server = Bookmark("sftp://files.example.org/srv/share/", {files});
    web = Bookmark("https://example.org/page.html", {firefox});
    comment = "  <!-- <bookmark href=\"file:///home/tester/in-a-comment.txt\"/> -->\n";
  }

  std::string List() const { return env.home() + "/.local/share/recently-used.xbel"; }
  std::string Whole() const { return kHead + docA + comment + docB + server + web + docC + kTail; }

  std::vector<ST_BaseData> Entries() const { return CFinderHistory(env.home()).GetData(); }
  const ST_BaseData* Find(const std::vector<ST_BaseData>& entries, int kind, const std::string& path) {
    for (const ST_BaseData& e : entries)
      if (e.nFlag == kind && e.strPath == path) return &e;
    return nullptr;
  }

  testenv::FixtureEnv env;
  std::string gedit, office, files, firefox, docA, docB, docC, server, web, comment;
};

TEST_F(RecentFilesListTest, TheListsEntriesAreRecentItems) {
  testenv::WriteFile(List(), Whole());
  struct Row {
    int kind;
    std::string name, path, id;
  };
  std::vector<Row> rows;
  for (const ST_BaseData& e : Entries()) rows.push_back({e.nFlag, e.strName, e.strPath, e.strId});
  const std::vector<Row> expected = {
      {THIRD_SCAN_RECENT_SERVERS, "sftp://files.example.org/srv/share/", "sftp://files.example.org/srv/share/",
       "sftp://files.example.org/srv/share/"},
      {THIRD_SCAN_RECENT_DOCUMENTS, "report.odt", "/home/tester/Documents/report.odt",
       "file:///home/tester/Documents/report.odt"},
      {THIRD_SCAN_RECENT_DOCUMENTS, "report.odt", "/home/tester/Old/report.odt", "file:///home/tester/Old/report.odt"},
      {THIRD_SCAN_RECENT_DOCUMENTS, "Plans & more", "/home/tester/Notes & Plans.txt",
       "file:///home/tester/Notes%20%26%20Plans.txt"},
      {THIRD_SCAN_RECENT_APPLICATIONS, "LibreOffice", "LibreOffice", "LibreOffice"},
      {THIRD_SCAN_RECENT_APPLICATIONS, "gedit", "gedit", "gedit"},
      {THIRD_SCAN_RECENT_APPLICATIONS, "Files", "Files", "Files"},
      {THIRD_SCAN_RECENT_APPLICATIONS, "Firefox", "Firefox", "Firefox"},
  };
  ASSERT_EQ(rows.size(), expected.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].kind, expected[i].kind);
    EXPECT_EQ(rows[i].name, expected[i].name);
    EXPECT_EQ(rows[i].path, expected[i].path);
    EXPECT_EQ(rows[i].id, expected[i].id);
  }
  EXPECT_EQ(testenv::ReadFile(List()), Whole()) << "a scan rewrote the list";
}

// Each erase through the privacy scanner, with the record the scan gave:
// exactly its bookmarks or application entries go, byte for byte.
TEST_F(RecentFilesListTest, EachEraseTakesExactlyItsEntries) {
  auto without = [](std::string text, const std::string& part) {
    const size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos);
    return at == std::string::npos ? text : text.erase(at, part.size());
  };
  auto withoutApp = [](std::string text, const std::string& app) {
    for (size_t at; (at = text.find("          " + app + "\n")) != std::string::npos;)
      text.erase(at, app.size() + 11);
    return text;
  };
  struct Case {
    const char* what;
    int kind;
    std::string path;
    std::string after;
  };
  const Case cases[] = {
      {"one of two documents of one name", THIRD_SCAN_RECENT_DOCUMENTS, "/home/tester/Old/report.odt",
       without(Whole(), docB)},
      {"an escaped address", THIRD_SCAN_RECENT_DOCUMENTS, "/home/tester/Notes & Plans.txt", without(Whole(), docC)},
      {"a server", THIRD_SCAN_RECENT_SERVERS, "sftp://files.example.org/srv/share/", without(Whole(), server)},
      {"an application of two bookmarks", THIRD_SCAN_RECENT_APPLICATIONS, "gedit", withoutApp(Whole(), gedit)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::WriteFile(List(), Whole());
    ASSERT_EQ(::chmod(List().c_str(), 0640), 0);
    const std::vector<ST_BaseData> entries = Entries();
    const ST_BaseData* entry = Find(entries, c.kind, c.path);
    ASSERT_NE(entry, nullptr);
    ST_BaseData record(*entry);
    ST_ItemInfo item{FIRST_SCAN_PRIVACY, SECOND_SCAN_USAGE_TRACES, static_cast<ENThirdLevelScanType>(c.kind),
                     FOURTH_SCAN_NONE, &record};
    EXPECT_EQ(CPrivacyScanner().Clean(item, CleanOptions::AsUser()), 0);
    EXPECT_EQ(testenv::ReadFile(List()), c.after);
    struct stat st;
    ASSERT_EQ(::stat(List().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Find(Entries(), c.kind, c.path), nullptr) << "still listed";
    // Gone already: a second erase finds nothing and changes nothing; a
    // bookmark not removed is no longer what the scan found, an application
    // no bookmark names any more is erased.
    EXPECT_EQ(CPrivacyScanner().Clean(item, CleanOptions::AsUser()),
              c.kind == THIRD_SCAN_RECENT_APPLICATIONS ? 0 : CLEAN_RESULT_CHANGED);
    EXPECT_EQ(testenv::ReadFile(List()), c.after);
  }
}

// Erasing everything the scan listed, documents first as the page does:
// the applications went with their bookmarks, and no item fails.
TEST_F(RecentFilesListTest, ErasingEveryItemLeavesAnEmptyListAndNoFailure) {
  testenv::WriteFile(List(), Whole());
  std::vector<ST_BaseData> entries = Entries();
  std::stable_sort(entries.begin(), entries.end(),
                   [](const ST_BaseData& a, const ST_BaseData& b) { return a.nFlag > b.nFlag; });
  for (ST_BaseData& record : entries) {
    SCOPED_TRACE(record.strId);
    ST_ItemInfo item{FIRST_SCAN_PRIVACY, SECOND_SCAN_USAGE_TRACES, static_cast<ENThirdLevelScanType>(record.nFlag),
                     FOURTH_SCAN_NONE, &record};
    EXPECT_EQ(CPrivacyScanner().Clean(item, CleanOptions::AsUser()), 0);
  }
  EXPECT_TRUE(Entries().empty());
  // The web page the list also holds is not a recent item: it stays.
  EXPECT_NE(testenv::ReadFile(List()).find("https://example.org/page.html"), std::string::npos);
}

// A list the scanner cannot delimit lists nothing and is never rewritten.
TEST_F(RecentFilesListTest, AMalformedListIsLeftUntouched) {
  const std::string broken[] = {
      kHead + docA + "  <bookmark href=\"file:///home/tester/Old/report.odt\">\n" + kTail,  // unclosed
      kHead + docA + "  <!-- never closed\n" + docB + kTail,
      kHead + std::string("  <bookmark href=\"file:///home/tester/a&unknown;b\"></bookmark>\n") + docA + kTail,
      kHead + std::string("  <bookmark href=\"file:///home/tester/x\"><bookmark href=\"y\"></bookmark></bookmark>\n") +
          kTail,
      kHead + std::string("  <bookmark href=\"file:///home/tester/open-quote></bookmark>\n") + docA + kTail,
  };
  for (const std::string& text : broken) {
    SCOPED_TRACE(text);
    testenv::WriteFile(List(), text);
    EXPECT_TRUE(Entries().empty());
    ST_BaseData record;
    record.strId = "file:///home/tester/Documents/report.odt";
    record.strPath = "/home/tester/Documents/report.odt";
    record.strName = "report.odt";
    record.nFlag = THIRD_SCAN_RECENT_DOCUMENTS;
    EXPECT_EQ(CFinderHistory::DeleteHistory(env.home(), &record), CLEAN_RESULT_NOT_FINISHED);
    record.strId = record.strPath = record.strName = "LibreOffice";
    record.nFlag = THIRD_SCAN_RECENT_APPLICATIONS;
    EXPECT_EQ(CFinderHistory::DeleteHistory(env.home(), &record), CLEAN_RESULT_NOT_FINISHED);
    EXPECT_EQ(testenv::ReadFile(List()), text);
  }
}

// An erase killed after it wrote the new list and before the rename leaves
// that whole copy under a name only this program uses, never one of GLib's
// shape; the next erase removes it (and others of that name) first. GLib's
// own temporary files, and what only looks like ours, stay.
TEST_F(RecentFilesListTest, ACopyAKilledEraseLeftGoesAtTheNextOneAndGLibsFilesStay) {
  testenv::WriteFile(List(), Whole());
  const std::string folder = env.home() + "/.local/share";
  const std::string glibs = folder + "/recently-used.xbel.Q7xZ2b";  // as g_file_set_contents names its own
  testenv::WriteFile(glibs, Whole());
  const std::string longer = folder + "/.recently-used.xbel.ostrel-Ab12Cd9";
  testenv::WriteFile(longer, "not one of ours");
  const std::string link = folder + "/.recently-used.xbel.ostrel-LnK000";
  ASSERT_EQ(::symlink(List().c_str(), link.c_str()), 0);
  const Listing before = Snapshot(folder);

  // The server's record as the scan gives it (its address is its id, name
  // and path), as the probe reads it.
  const std::string address = "sftp://files.example.org/srv/share/";
  const std::string kind = std::to_string(THIRD_SCAN_RECENT_SERVERS);
  const std::string item = "ITEM\t1\t" + std::to_string(SECOND_SCAN_USAGE_TRACES) + "\t" + kind + "\t" +
                           std::to_string(FOURTH_SCAN_NONE) + "\t0\t0\t" + kind + "\t0\t" + address + "\t" +
                           address + "\t" + address + "\n";
  ASSERT_TRUE(testenv::KillProbeCleanAtStep(
      platform::kStepBeforeRename, FIRST_SCAN_PRIVACY, item,
      {"HOME=" + env.home(), "XDG_DATA_HOME=" + folder, "XDG_STATE_HOME=" + env.home() + "/.local/state",
       "BREVOX_SYSROOT=" + env.sysroot(), "BREVOX_BUNDLE_DIR=" + env.bundle()}));
  EXPECT_EQ(testenv::ReadFile(List()), Whole()) << "the list is replaced only by the rename";
  std::vector<std::string> added;
  for (const auto& entry : Snapshot(folder))
    if (!before.count(entry.first)) added.push_back(entry.first);
  ASSERT_EQ(added.size(), 1u);
  const std::string left = folder + "/" + added[0];
  EXPECT_EQ(added[0].rfind(".recently-used.xbel.ostrel-", 0), 0u) << added[0];
  EXPECT_EQ(added[0].size(), std::string(".recently-used.xbel.ostrel-").size() + 6) << added[0];
  EXPECT_NE(testenv::ReadFile(left).find("report.odt"), std::string::npos) << "a whole copy of the list";
  testenv::WriteFile(folder + "/.recently-used.xbel.ostrel-zz99ZZ", "another left earlier");

  // The next erase (of another entry) removes every copy left, and leaves
  // none of its own.
  const std::vector<ST_BaseData> entries = Entries();
  const ST_BaseData* gedit = Find(entries, THIRD_SCAN_RECENT_APPLICATIONS, "gedit");
  ASSERT_NE(gedit, nullptr);
  ST_BaseData record(*gedit);
  ST_ItemInfo erase{FIRST_SCAN_PRIVACY, SECOND_SCAN_USAGE_TRACES, THIRD_SCAN_RECENT_APPLICATIONS, FOURTH_SCAN_NONE,
                    &record};
  EXPECT_EQ(CPrivacyScanner().Clean(erase, CleanOptions::AsUser()), 0);
  const Listing after = Snapshot(folder);
  std::vector<std::string> changed;
  for (const std::string& path : Changed(before, after)) changed.push_back(path);
  EXPECT_EQ(changed, std::vector<std::string>{"recently-used.xbel"});
  EXPECT_EQ(testenv::ReadFile(glibs), Whole());
  EXPECT_EQ(testenv::ReadFile(longer), "not one of ours");
}

}  // namespace
