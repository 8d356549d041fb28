// The application scan: which bundles are listed, what is read from them,
// which files count as their leftovers, and which shared data never does.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <map>
#include <set>

#include <platform/Alert.h>
#include <platform/FileInfo.h>

#include "AppScannerFixture.h"
#include "app/AppInfo.h"
#include "scan/AppScanner.h"
#include "util/SystemUtil.h"

namespace {

using appstest::AllocatedSize;
using appstest::AppScannerTest;
using appstest::EditorLeftoversTest;
using appstest::BundleFields;
using appstest::FoundItem;
using appstest::Items;
using appstest::MakeBundle;
using testenv::MakeDirs;
using testenv::WriteFile;

TEST_F(AppScannerTest, ListsOnlyUserApplicationBundles) {
  const std::string apps = Sys("/Applications");
  const BundleFields plain{"com.example.x", "X", "", "", false, 100};
  // Left out: the system's own applications (any case of the name), a
  // suffix in capitals, Utilities, the product itself, a folder without the
  // suffix, a plain file and a link named like bundles.
  for (const char* name : {"Safari.app", "safari.app", "Safari.APP", "Korvane Ostrel.app", "Plain"})
    MakeBundle(apps, name, plain);
  MakeBundle(apps + "/Utilities", "Inside.app", plain);
  WriteFile(apps + "/File.app", "not a bundle");
  const std::string elsewhere = MakeBundle(m_env.root() + "/elsewhere", "Linked.app", plain);
  ASSERT_EQ(symlink(elsewhere.c_str(), (apps + "/Link.app").c_str()), 0);
  // Left out, with their reasons logged: no Info.plist, no identifier and
  // no name, a name that is not UTF-8.
  MakeDirs(apps + "/Empty.app/Contents");
  MakeBundle(apps, "Nameless.app", BundleFields{"", "", "", "", false, 100});
  MakeBundle(Home("/Desktop"), "Bad\xff.app", plain);
  // Listed: an XML Info.plist on the Desktop, a binary one in /Applications,
  // one named only by its identifier.
  MakeBundle(Home("/Desktop"), "Desk.app", BundleFields{"com.example.desk", "Desk", "", "", false, 100});
  MakeBundle(apps, "Binary.app", BundleFields{"com.example.binary", "Binary", "", "", true, 100});
  MakeBundle(apps, "IdOnly.app", BundleFields{"com.example.idonly", "", "", "", true, 100});

  std::vector<std::string> alerts;
  platform::SetAlertHook([&](const std::string& header, const std::string&) { alerts.push_back(header); });
  CAppScanner scanner;
  RecordingCallback cb;
  std::vector<FoundItem> items = Scan(scanner, cb);
  platform::SetAlertHook({});

  std::vector<std::string> names = Names(items);
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "Desk") << "Desktop applications come first";
  EXPECT_EQ(Sorted(names), (std::vector<std::string>{"Binary", "Desk", "IdOnly"}));
  for (FoundItem& found : items) {
    EXPECT_EQ(found.item.nFirstType, FIRST_SCAN_APPS);
    EXPECT_EQ(static_cast<int>(found.item.nSecondType), 0);
    EXPECT_EQ(found.item.nThirdType, THIRD_SCAN_NONE);
    EXPECT_EQ(found.item.nFourthType, FOURTH_SCAN_NONE);
  }
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_NE((alerts[0] + alerts[1]).find("packageName=,bundleName="), std::string::npos);
  EXPECT_NE((alerts[0] + alerts[1]).find("nsPath != NULL"), std::string::npos);
  if (std::optional<std::string> log = AppLog()) {
    EXPECT_NE(log->find("ERR:parse info.plist fail![" + apps + "/Empty.app]\n"), std::string::npos) << *log;
  }
}

TEST_F(AppScannerTest, ReportsValuesIconSizeAndTimes) {
  appstest::WriteFakeMdls(m_toolDir, {{"Editor.app", "2019-03-15 06:23:11"}});
  // The date is UTC whatever the local zone.
  appstest::ScopedEnv zone("TZ", std::string("JST-9"));
  tzset();
  const time_t before = time(nullptr);
  const std::string editor = MakeBundle(Sys("/Applications"), "Editor.app",
                                        BundleFields{"com.example.editor", "EditorName", "Editor", "Editor.icns", true, 9000});
  const std::string viewer =
      MakeBundle(Home("/Desktop"), "Viewer.app", BundleFields{"com.example.viewer", "Viewer", "", "", false, 5000});
  const time_t after = time(nullptr);

  CAppScanner scanner;
  RecordingCallback cb;
  std::vector<FoundItem> items = Scan(scanner, cb);
  ASSERT_EQ(items.size(), 2u);
  const ST_BaseData& v = items[0].data;
  const ST_BaseData& e = items[1].data;
  EXPECT_EQ(e.strName, "Editor");
  EXPECT_EQ(e.strPath, editor);
  EXPECT_EQ(e.strIconPath, editor + "/Contents/Resources/Editor.icns");
  EXPECT_EQ(v.strIconPath, "");
  EXPECT_EQ(e.llSize, AllocatedSize(editor));
  EXPECT_EQ(v.llSize, AllocatedSize(viewer));
  EXPECT_GT(e.llSize, 9000);
  ASSERT_NE(e.pTimeData, nullptr);
  ASSERT_NE(v.pTimeData, nullptr);
  EXPECT_EQ(e.pTimeData->llLastUseTime, 1552630991);
  EXPECT_EQ(v.pTimeData->llLastUseTime, 0) << "never opened";
  for (const ST_BaseData* app : {&e, &v}) {
    EXPECT_GE(app->pTimeData->llBirthTime, before);
    EXPECT_LE(app->pTimeData->llBirthTime, after);
    EXPECT_EQ(app->nCount, 0);
    EXPECT_EQ(app->nFlag, 0);
    EXPECT_FALSE(app->bIsDir);
    EXPECT_EQ(app->pBackupData, nullptr);
    // 16 bytes as upper-case hexadecimal pairs joined by "-".
    ASSERT_EQ(app->strId.size(), 47u) << app->strId;
    for (size_t i = 0; i < 47; ++i) {
      const char c = app->strId[i];
      if (i % 3 == 2)
        EXPECT_EQ(c, '-') << app->strId;
      else
        EXPECT_TRUE(std::isdigit(c) || (c >= 'A' && c <= 'F')) << app->strId;
    }
  }
  CAppInfo* info = scanner.QueryAppInfoByID("COM.EXAMPLE.EDITOR");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->GetName(), "Editor") << "the display name wins";
  EXPECT_EQ(info->GetExeName(), "EditorName");
  EXPECT_EQ(info->GetInfoValues().at("CFBundleVersion"), "1.0");
  EXPECT_EQ(info->GetInfoValues().at("NSLocationUsageDescription"), "");
  EXPECT_EQ(info->GetKeywords(), (std::set<std::string>{"com.example.editor", "editor"}));
  EXPECT_EQ(scanner.QueryAppInfoByID("com.example.none"), nullptr);
}

TEST_F(AppScannerTest, LastUsedTimeIsZeroWithoutTheTool) {
  struct Case {
    const char* script;  // contents of the fake tool; null: no tool at all
  } cases[] = {
      {nullptr},
      {"#!/bin/sh\necho 'kMDItemLastUsedDate = 2019-03-15 06:23:11 +0000'\nexit 1\n"},  // failed
      {"#!/bin/sh\necho 'kMDItemLastUsedDate = yesterday +0000'\n"},                   // not a date
      {"#!/bin/sh\necho 'kMDItemLastUsedDate = 2019-03-15 06:23:11 +0100'\n"},         // not UTC
  };
  const std::string bundle = MakeBundle(Sys("/Applications"), "Tool.app", BundleFields{"com.example.tool", "Tool"});
  for (const Case& c : cases) {
    testenv::RemoveTree(m_toolDir + "/mdls");
    if (c.script) {
      WriteFile(m_toolDir + "/mdls", c.script);
      ASSERT_EQ(chmod((m_toolDir + "/mdls").c_str(), 0755), 0);
    }
    EXPECT_EQ(CAppInfo::GetLastOpenTime(bundle), 0) << (c.script ? c.script : "no tool");
  }
}

TEST_F(EditorLeftoversTest, FindsLeftoversAtTheAllowedDepthWithTheirSizes) {
  CAppScanner scanner;
  RecordingCallback cb;
  std::vector<FoundItem> items = Scan(scanner, cb);
  ASSERT_EQ(items.size(), 1u);
  CAppInfo* app = scanner.QueryAppInfoByID("com.example.editor");
  ASSERT_NE(app, nullptr);

  int64_t total = 0;
  for (const auto& kind : Expected()) {
    EXPECT_EQ(Paths(app, kind.first), kind.second) << "kind " << kind.first;
    for (const std::string& path : kind.second) {
      struct stat st;
      ASSERT_EQ(lstat(path.c_str(), &st), 0) << path;
      // A matching folder counts whole with its allocated size; a file
      // with its own blocks too, never its length.
      total += AllocatedSize(path);
    }
  }
  EXPECT_EQ(app->GetAppFiles().size(), Expected().size());
  for (const auto& kind : app->GetAppFiles())
    for (const ST_BaseData& record : kind.second) {
      struct stat st;
      ASSERT_EQ(lstat(record.strPath.c_str(), &st), 0);
      EXPECT_EQ(record.bIsDir, S_ISDIR(st.st_mode)) << record.strPath;
      EXPECT_EQ(record.llSize, AllocatedSize(record.strPath)) << record.strPath;
    }
  EXPECT_EQ(items[0].data.llSize, total);
  // Within one kind the folders of the table are searched in table order.
  const std::vector<ST_BaseData>& prefs = app->GetAppFiles().at(APP_FILE_PREFERENCES);
  EXPECT_EQ(prefs.back().strPath, Sys("/Library/Preferences/com.example.editor.plist"));

  const std::optional<std::string> found = AppLog();
  if (!found) return;
  const std::string& log = *found;
  EXPECT_NE(log.find("------[2]中的文件可能存在以下目录中-----\n" + Home("/Library/Application Support") + ", level=0\n" +
                     Home("/Library/Saved Application State") + ", level=0\n" + Sys("/private/var/folders") +
                     ", level=-1\n\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("----[com.example.editor]扫描结果----\n\n0:\n=>[1] ["), std::string::npos) << log;
  // The run log names each file with the blocks it holds, as the page does.
  const std::string plist = Home("/Library/Preferences/com.example.editor.plist");
  EXPECT_NE(log.find("=>[0] [" + FormatFileSize(AllocatedSize(plist)) + "] " + plist + ":\n"), std::string::npos)
      << log;
}

TEST_F(EditorLeftoversTest, SecondScanReportsNewIdentifiersAndKeepsEarlierRecords) {
  // Records stay valid after the next scan: the interface may still hold them.
  struct PointerCallback : CCallBack {
    int OnStateChange(CallBackType type, unsigned long long, unsigned long long, void* data) override {
      if (type == CALLBACK_SCAN_ITEM) records.push_back(static_cast<ST_ItemInfo*>(data)->pData);
      return 0;
    }
    std::vector<ST_BaseData*> records;
  } cb;
  CAppScanner scanner;
  scanner.SetCallback(&cb);
  scanner.Scan(false, "");
  scanner.Scan(false, "");
  ASSERT_EQ(cb.records.size(), 2u);
  EXPECT_NE(cb.records[0], cb.records[1]);
  EXPECT_EQ(cb.records[0]->strPath, cb.records[1]->strPath);
  EXPECT_NE(cb.records[0]->strId, cb.records[1]->strId);
  EXPECT_EQ(cb.records[0]->llSize, cb.records[1]->llSize);
}

// The temporary-folder tree is searched at any depth, however large: every
// leftover inside it is found with its real path.
TEST_F(AppScannerTest, TemporaryFolderTreeIsSearchedAtAnyDepth) {
  MakeBundle(Sys("/Applications"), "Editor.app", BundleFields{"com.example.editor", "Editor"});
  const std::string folders = Sys("/private/var/folders");
  std::vector<std::string> expected;
  for (int i = 0; i < 40; ++i) {
    const std::string dir = folders + "/D" + std::to_string(i) + "/T";
    for (int j = 0; j < 40; ++j) WriteFile(dir + "/f" + std::to_string(j), "x");
    WriteFile(dir + "/Editor-" + std::to_string(i) + ".tmp", "e");
    expected.push_back(dir + "/Editor-" + std::to_string(i) + ".tmp");
  }
  std::string deep = folders;
  for (int level = 0; level < 12; ++level) deep += "/L" + std::to_string(level);
  WriteFile(deep + "/com.example.editor/x", "deep");
  expected.push_back(deep + "/com.example.editor");

  CAppScanner scanner;
  RecordingCallback cb;
  ASSERT_EQ(Scan(scanner, cb).size(), 1u);
  EXPECT_EQ(Paths(scanner.QueryAppInfoByID("com.example.editor"), APP_FILE_SUPPORT), Sorted(expected));
}

// Of the temporary folders every user has two levels down, only those of
// the home's user are searched: another user's are not even listed.
TEST_F(AppScannerTest, OnlyTheUsersOwnTemporaryFoldersAreSearched) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give a folder to another user";
  MakeBundle(Sys("/Applications"), "Editor.app", BundleFields{"com.example.editor", "Editor"});
  const std::string folders = Sys("/private/var/folders/zz");
  WriteFile(folders + "/mine/T/Editor.tmp", "mine");
  WriteFile(folders + "/theirs/T/Editor.tmp", "theirs");
  WriteFile(folders + "/Editor/T/x", "not a user's folder: one level too high");
  struct stat home;
  ASSERT_EQ(stat(Home("").c_str(), &home), 0);
  ASSERT_EQ(chown((folders + "/theirs").c_str(), home.st_uid + 4242, home.st_gid), 0);

  CAppScanner scanner;
  RecordingCallback cb;
  ASSERT_EQ(Scan(scanner, cb).size(), 1u);
  EXPECT_EQ(Paths(scanner.QueryAppInfoByID("com.example.editor"), APP_FILE_SUPPORT),
            std::vector<std::string>{folders + "/mine/T/Editor.tmp"});
}

TEST_F(AppScannerTest, DeveloperToolsIncludeTheSimulatorsWithoutCountingThem) {
  const std::string xcode =
      MakeBundle(Sys("/Applications"), "Xcode.app", BundleFields{"com.apple.dt.Xcode", "Xcode", "", "", false, 2000});
  WriteFile(Home("/Library/Developer/CoreSimulator/Devices/d.img"), std::string(20000, 'd'));
  WriteFile(Home("/Library/Developer/Xcode/DerivedData/x"), "dd");
  CAppScanner scanner;
  RecordingCallback cb;
  std::vector<FoundItem> items = Scan(scanner, cb);
  ASSERT_EQ(items.size(), 1u);
  CAppInfo* app = scanner.QueryAppInfoByID("com.apple.dt.xcode");
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(Paths(app, APP_FILE_LIBRARY),
            Sorted({Home("/Library/Developer/CoreSimulator"), Home("/Library/Developer/Xcode")}));
  const int64_t xcodeData = AllocatedSize(Home("/Library/Developer/Xcode"));
  EXPECT_EQ(items[0].data.llSize, AllocatedSize(xcode) + xcodeData) << "the simulators are not counted";
}

// Names and identifiers that would make shared folders an application's
// "leftovers" never do.
TEST_F(AppScannerTest, GuardsKeepSharedDataOutOfLeftovers) {
  const std::string apps = Sys("/Applications");
  MakeBundle(apps, "Ab.app", BundleFields{"ab", "Ab"});
  MakeBundle(apps, "Caches.app", BundleFields{"com.example.caches", "Caches"});
  MakeBundle(apps, "Logs.app", BundleFields{"com.example.logs", "Logs"});
  MakeBundle(apps, "Sync.app", BundleFields{"com.acme.sync", "Sync"});
  MakeBundle(apps, "Sync Pro.app", BundleFields{"com.acme.sync.pro", "Sync Pro"});
  MakeBundle(Home("/Desktop"), "Syncthing.app", BundleFields{"com.other.syncthing", "Syncthing"});
  MakeBundle(apps, "Term.app", BundleFields{"org.term", "Term"});
  // Installed but never listed: still protects its own data.
  MakeBundle(apps + "/Utilities", "Terminal.app", BundleFields{"com.apple.term.shell", "Terminal"});
  const std::string prefs = Home("/Library/Preferences/");
  for (const char* name : {"Cabinet.plist", "com.acme.sync.plist", "com.other.syncthing.plist",
                           "com.acme.sync.pro.plist", "Sync Notes.txt", "SyncNotes.txt", "com.apple.term.shell.plist",
                           "Term Config"})
    WriteFile(prefs + name, name);
  WriteFile(Home("/Library/Caches/com.example.caches/c"), "c");
  WriteFile(Home("/Library/Caches/other/c"), "c");
  WriteFile(Home("/Library/Logs/DiagnosticReports/x.crash"), "x");
  WriteFile(Home("/Library/Logs/com.example.logs.log"), "l");

  CAppScanner scanner;
  RecordingCallback cb;
  ASSERT_EQ(Scan(scanner, cb).size(), 7u);
  ExpectLeftovers(scanner, {
      {"ab", {}},  // a two-letter keyword matches nothing
      // The home Library's Caches is a folder of the table: never a leftover.
      {"com.example.caches", {Home("/Library/Caches/com.example.caches")}},
      // Logs holds a folder of the table.
      {"com.example.logs", {}},
      // Another application's identifier keeps its files out; "SyncNotes"
      // holds no whole word "Sync".
      {"com.acme.sync", {prefs + "Sync Notes.txt", prefs + "com.acme.sync.plist"}},
      {"com.acme.sync.pro", {prefs + "com.acme.sync.pro.plist"}},
      {"com.other.syncthing", {prefs + "com.other.syncthing.plist"}},
      // "term" stands as a token in com.apple.term.shell.plist, which names
      // the installed Terminal.
      {"org.term", {prefs + "Term Config"}},
  });
}

// A keyword counts only as a whole token of an entry name, and keywords made
// of generic words count nowhere: an application named Arc does not own the
// system's searchd and archive utility preferences, an identifier does not
// own a longer identifier's files, and "Com" or "Support" own nothing.
TEST_F(AppScannerTest, LeftoversMatchWholeTokensOfDistinctiveKeywords) {
  const std::string apps = Sys("/Applications");
  MakeBundle(apps, "Arc.app", BundleFields{"company.thebrowser.Browser", "Arc"});
  MakeBundle(apps, "Foo.app", BundleFields{"com.example.foo", "Foo"});
  MakeBundle(apps, "Com.app", BundleFields{"com.example.comtool", "Com"});
  MakeBundle(Home("/Desktop"), "Support.app", BundleFields{"com.example.support", "Support"});
  const std::string prefs = Home("/Library/Preferences/");
  for (const char* name :
       {"com.apple.searchd.plist", "com.apple.archiveutility.plist", "Arc.plist", "company.arc.browser",
        "company.thebrowser.Browser.plist", "com.example.foo.plist", "com.example.foobar.plist",
        "com.example.comtool.plist", "com.vendor.support.plist", "com.example.support.plist"})
    WriteFile(prefs + name, name);
  WriteFile(prefs + "com.example.foo/state", "s");
  const std::string temp = Sys("/private/var/folders/zz/xy/T/");
  WriteFile(temp + "com.apple.searchd/db", "system");
  WriteFile(temp + "Arc/cache", "arc");
  WriteFile(Sys("/Users/Shared/Support/readme"), "shared");

  CAppScanner scanner;
  RecordingCallback cb;
  ASSERT_EQ(Scan(scanner, cb).size(), 4u);
  ExpectLeftovers(scanner, {
      {"company.thebrowser.browser",
       {prefs + "Arc.plist", prefs + "company.arc.browser", prefs + "company.thebrowser.Browser.plist", temp + "Arc"}},
      {"com.example.foo", {prefs + "com.example.foo", prefs + "com.example.foo.plist"}},
      {"com.example.comtool", {prefs + "com.example.comtool.plist"}},
      {"com.example.support", {prefs + "com.example.support.plist"}},
  });
}

// Each scanner searches under its own home folder, however many scanners
// for other homes came before it.
TEST_F(AppScannerTest, EachScannerSearchesItsOwnHome) {
  const std::string otherHome = m_env.root() + "/home/other";
  MakeBundle(Sys("/Applications"), "Editor.app", BundleFields{"com.example.editor", "Editor"});
  MakeBundle(otherHome + "/Desktop", "Other.app", BundleFields{"com.example.other", "Other"});
  for (const std::string& home : {m_env.home(), otherHome})
    WriteFile(home + "/Library/Preferences/com.example.editor.plist", home);

  struct Case {
    std::string home;
    std::vector<std::string> apps;
  } cases[] = {{m_env.home(), {"Editor"}}, {otherHome, {"Other", "Editor"}}, {m_env.home(), {"Editor"}}};
  for (const Case& c : cases) {
    CAppScanner scanner;
    scanner.SetScanUserDir(c.home);
    RecordingCallback cb;
    EXPECT_EQ(Names(Scan(scanner, cb)), c.apps) << c.home;
    CAppInfo* editor = scanner.QueryAppInfoByID("com.example.editor");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Paths(editor, APP_FILE_PREFERENCES),
              std::vector<std::string>{c.home + "/Library/Preferences/com.example.editor.plist"});
  }
}

TEST_F(AppScannerTest, MissingFoldersGiveAnEmptyScan) {
  CAppScanner scanner;
  RecordingCallback cb;
  EXPECT_TRUE(Scan(scanner, cb).empty());
  std::vector<std::unique_ptr<CAppInfo>> found;
  EXPECT_FALSE(scanner.EnumApp(Sys("/Applications"), 0, &found));
  EXPECT_TRUE(found.empty());
}

}  // namespace
