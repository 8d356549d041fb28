// Fixtures of the application scanner tests: a scan helper and an
// application with leftovers in every folder of the table.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "AppsFixture.h"
#include "app/AppInfo.h"
#include "scan/AppScanner.h"

namespace appstest {

class AppScannerTest : public AppsTest {
 protected:
  // Runs a full scan with a scanner whose home is the given one (the
  // fixture's by default) and returns the reported items.
  std::vector<FoundItem> Scan(CAppScanner& scanner, RecordingCallback& cb) {
    scanner.SetScanFirstType(FIRST_SCAN_APPS);
    scanner.SetCallback(&cb);
    scanner.Scan(false, "");
    EXPECT_EQ(cb.contractViolation(), "");
    EXPECT_EQ(cb.events().back().a, 0u);
    return Items(cb);
  }

  static std::vector<std::string> Names(const std::vector<FoundItem>& items) {
    std::vector<std::string> names;
    for (const FoundItem& found : items) names.push_back(found.data.strName);
    return names;
  }

  // Leftover paths of one kind, sorted (the order inside one folder is the
  // directory's).
  static std::vector<std::string> Paths(CAppInfo* app, enAppFileType type) {
    std::vector<std::string> paths;
    auto kind = app->GetAppFiles().find(type);
    if (kind != app->GetAppFiles().end())
      for (const ST_BaseData& record : kind->second) paths.push_back(record.strPath);
    std::sort(paths.begin(), paths.end());
    return paths;
  }

  // Every leftover path of the application (all kinds but the bundle), sorted.
  static std::vector<std::string> Leftovers(CAppInfo* app) {
    std::vector<std::string> paths;
    for (const auto& kind : app->GetAppFiles())
      if (kind.first != APP_FILE_BUNDLE)
        for (const ST_BaseData& record : kind.second) paths.push_back(record.strPath);
    std::sort(paths.begin(), paths.end());
    return paths;
  }

  // Expected leftovers (all kinds but the bundle, any order) of a scanned
  // application.
  struct LeftoverCase {
    const char* id;
    std::vector<std::string> leftovers;
  };
  static void ExpectLeftovers(CAppScanner& scanner, const std::vector<LeftoverCase>& cases) {
    for (const LeftoverCase& c : cases) {
      CAppInfo* app = scanner.QueryAppInfoByID(c.id);
      ASSERT_NE(app, nullptr) << c.id;
      EXPECT_EQ(Leftovers(app), Sorted(c.leftovers)) << c.id;
    }
  }

  static std::vector<std::string> Sorted(std::vector<std::string> paths) {
    std::sort(paths.begin(), paths.end());
    return paths;
  }
};

// The application with identifier com.example.editor and display name
// Editor, with leftovers in every folder of the table.
class EditorLeftoversTest : public AppScannerTest {
 protected:
  void SetUp() override {
    m_bundle = MakeBundle(Home("/Desktop"), "Editor.app",
                          BundleFields{"com.example.editor", "Editor", "Editor", "", false, 6000});
    testenv::WriteFile(Home("/Library/Preferences/com.example.editor.plist"), std::string(123, 'p'));
    testenv::WriteFile(Home("/Library/Preferences/Editor Settings/a.txt"), std::string(10000, 'a'));
    testenv::WriteFile(Home("/Library/Preferences/Editor Settings/editor.cfg"), "c");
    testenv::WriteFile(Home("/Library/Preferences/com.other.viewer.plist"), "other");
    // Names that contain a keyword without it standing as a whole word:
    // the next word starts with a capital or a digit, or a word runs on.
    testenv::WriteFile(Home("/Library/Preferences/EditorSettings/x"), "x");
    testenv::WriteFile(Home("/Library/Preferences/Editor2.plist"), "2");
    testenv::WriteFile(Home("/Library/Preferences/TextEditorPro.plist"), "another application's");
    testenv::WriteFile(Home("/Library/Preferences/Editorial Notes/n"), "another application's");
    testenv::WriteFile(Home("/Library/Preferences/com.example.editorial.plist"), "another application's");
    testenv::WriteFile(Sys("/private/var/folders/ab/cd/T/texteditor.tmp"), "t");
    testenv::MakeDirs(m_env.root() + "/target");
    symlink((m_env.root() + "/target").c_str(), Home("/Library/Preferences/editor-link").c_str());
    testenv::WriteFile(Sys("/Library/Preferences/com.example.editor.plist"), std::string(50, 's'));
    testenv::WriteFile(Home("/Library/Caches/Sub/editor"), "too deep for this folder");
    testenv::WriteFile(Home("/Library/Caches/com.example.editor/Cache.db"), std::string(5000, 'c'));
    testenv::WriteFile(Sys("/private/var/folders/ab/cd/T/editor.tmp"), std::string(77, 't'));
    testenv::WriteFile(Sys("/private/var/folders/xy/u1/com.example.editor/editor-child"), std::string(3000, 'x'));
    testenv::WriteFile(Sys("/private/var/folders/xy/u1/unrelated"), "u");
    testenv::WriteFile(Home("/Library/Application Support/Editor/db"), "d");
    testenv::MakeDirs(Home("/Library/Saved Application State/com.example.editor.savedState"));
    testenv::WriteFile(Home("/Library/LaunchAgents/com.example.editor.agent.plist"), "agent");
    testenv::WriteFile(Home("/Library/Logs/DiagnosticReports/Editor_2020.crash"), "crash");
    testenv::WriteFile(Sys("/Library/Logs/DiagnosticReports/Editor_x.crash"), "crash2");
    testenv::WriteFile(Sys("/Library/Application Support/CrashReporter/Editor_y.plist"), "cr");
    // At the top of the Library only whole names count: the application's
    // name, or a name that starts with its identifier; a name that merely
    // holds the name as a word is kept.
    testenv::WriteFile(Home("/Library/Editor/file"), "lib");
    testenv::WriteFile(Home("/Library/com.example.editor.backup"), "backup");
    testenv::WriteFile(Home("/Library/Editor Data/file"), "kept");
    testenv::WriteFile(Home("/Library/Extensions/editor.kext/Info.plist"), "kext");
    testenv::WriteFile(Sys("/Users/Shared/Editor Shared/f"), "shared");
    testenv::WriteFile(Sys("/Users/Shared/Other/f"), "other");
  }

  std::map<enAppFileType, std::vector<std::string>> Expected() const {
    return {
        {APP_FILE_BUNDLE, {m_bundle}},
        {APP_FILE_PREFERENCES,
         Sorted({Home("/Library/Preferences/com.example.editor.plist"), Home("/Library/Preferences/Editor Settings"),
                 Sys("/Library/Preferences/com.example.editor.plist")})},
        {APP_FILE_SUPPORT,
         Sorted({Home("/Library/Application Support/Editor"),
                 Home("/Library/Saved Application State/com.example.editor.savedState"),
                 Sys("/private/var/folders/ab/cd/T/editor.tmp"), Sys("/private/var/folders/xy/u1/com.example.editor")})},
        {APP_FILE_CACHES, {Home("/Library/Caches/com.example.editor")}},
        {APP_FILE_LAUNCH_AGENTS, {Home("/Library/LaunchAgents/com.example.editor.agent.plist")}},
        {APP_FILE_CRASH_REPORTS,
         Sorted({Home("/Library/Logs/DiagnosticReports/Editor_2020.crash"),
                 Sys("/Library/Logs/DiagnosticReports/Editor_x.crash"),
                 Sys("/Library/Application Support/CrashReporter/Editor_y.plist")})},
        {APP_FILE_LIBRARY, Sorted({Home("/Library/Editor"), Home("/Library/com.example.editor.backup")})},
        {APP_FILE_EXTENSIONS, {Home("/Library/Extensions/editor.kext")}},
        {APP_FILE_SHARED, {Sys("/Users/Shared/Editor Shared")}},
    };
  }

  std::string m_bundle;
};

}  // namespace appstest
