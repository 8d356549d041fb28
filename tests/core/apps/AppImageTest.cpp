// AppImages as applications: the executable *.AppImage files of
// ~/Applications and the desktop folder are listed with their name, size,
// install and last-use times and their leftovers (the desktop entry that
// starts the file, its icon, the entries of the XDG folders named by the
// application's whole name);
// an uninstall takes exactly those, and only the file while another copy
// stays.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/time.h>

#include <algorithm>

#include "AppScannerFixture.h"
#include "app/AppImageFiles.h"

namespace {

// The tree below root as appstest::Snapshot reads it, without the program's
// own per-run logs (made in the state folder on the engine's first scan).
std::map<std::string, std::string> TreeOf(const std::string& root) {
  std::map<std::string, std::string> tree = appstest::Snapshot(root);
  // erase hands back the iterator after the removed entry, so each key is visited once whether it
  // is dropped or kept.
  for (auto it = tree.begin(); it != tree.end();)
    it = it->first.find("/.local/state/Ostrel") != std::string::npos ? tree.erase(it) : std::next(it);
  return tree;
}

using appstest::AppScannerTest;
using appstest::FoundItem;

// Expected names: the extension matches in any letter case, a trailing architecture and a numeric
// version are dropped, "v2" stays in "Tool-v2", and a stem that is only a version, as "-1.0", is
// kept whole.
TEST(AppImageName, TheNameIsTheFileNameBeforeItsVersion) {
  const std::pair<const char*, const char*> cases[] = {
      {"Quillnote-1.4.16-x86_64.AppImage", "Quillnote"},
      {"Quillnote-x86_64.AppImage", "Quillnote"},
      {"Quillnote.AppImage", "Quillnote"},
      {"quillnote.appimage", "quillnote"},
      {"Kdenlive-24.02.1-aarch64.APPIMAGE", "Kdenlive"},
      {"Bitwarden-2024.2.0.AppImage", "Bitwarden"},
      {"Super-Productivity-9.0.3.AppImage", "Super-Productivity"},
      {"Tool-v2-x86_64.AppImage", "Tool-v2"},
      {"-1.0.AppImage", "-1.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(appimage::AppNameOf(c.first), c.second) << c.first;
  EXPECT_TRUE(appimage::IsAppImageName("a.AppImage"));
  EXPECT_TRUE(appimage::IsAppImageName("a.appIMAGE"));
  // A bare extension with nothing before it is not an AppImage name, and the extension must end
  // the name, as "a.AppImage.zs-sync" shows.
  EXPECT_FALSE(appimage::IsAppImageName(".AppImage"));
  EXPECT_FALSE(appimage::IsAppImageName("a.AppImage.zs-sync"));
}

class AppImageTest : public AppScannerTest {
 protected:
  void SetUp() override {
    appImage = Home("/Applications/Quillnote-1.4.16-x86_64.AppImage");
    // 0755 makes the file executable, which the scan requires; Plain.AppImage below is the same
    // name shape without it.
    WriteExecutable(appImage, std::string(10000, 'q'));
    entry = Home("/.local/share/applications/appimagekit-quillnote.desktop");
    // The entry points at the file through a quoted Exec path, so it and the icon it names count
    // as the application's.
    testenv::WriteFile(entry, "[Desktop Entry]\nType=Application\nName=Quillnote\nExec=\"" + appImage +
                                  "\" %U\nIcon=appimagekit-quillnote\n");
    icon = Home("/.local/share/icons/hicolor/256x256/apps/appimagekit-quillnote.png");
    testenv::WriteFile(icon, "png");
    // Folder names differ in letter case from "Quillnote", so whole names are expected to match
    // regardless of case.
    leftovers = {Home("/.config/Quillnote"), Home("/.cache/quillnote"), Home("/.local/share/Quillnote"),
                 Home("/.local/state/quillnote")};
    for (const std::string& folder : leftovers) testenv::WriteFile(folder + "/data", "note");
    // Look-alikes and neighbours that are not Quillnote's: whole names are
    // matched by the application's own name, never by its entry's id.
    testenv::WriteFile(Home("/.local/state/appimagekit-quillnote/data"), "other");
    // Names that hold "quillnote" without being exactly it must stay.
    testenv::WriteFile(Home("/.config/quillnote-git-notes/settings"), "other");
    testenv::WriteFile(Home("/.cache/Quillnotes/x"), "other");
    // An unrelated entry and its icon, which must not be taken.
    testenv::WriteFile(Home("/.local/share/applications/other.desktop"),
                       "[Desktop Entry]\nType=Application\nName=Other\nExec=/usr/bin/other-notes\nIcon=other\n");
    testenv::WriteFile(Home("/.local/share/icons/hicolor/256x256/apps/other.png"), "png");
    testenv::WriteFile(Home("/Applications/notes.txt"), "text");
    // Not executable, so not listed; the symlink below is not a regular file, so not listed
    // either.
    testenv::WriteFile(Home("/Applications/Plain.AppImage"), "not executable");
    ::symlink(appImage.c_str(), Home("/Applications/Link-1.0.AppImage").c_str());
  }

  // ASSERT_EQ in a void helper returns only from the helper, so the calling test goes on after a
  // failed chmod.
  static void WriteExecutable(const std::string& path, const std::string& content) {
    testenv::WriteFile(path, content);
    ASSERT_EQ(::chmod(path.c_str(), 0755), 0);
  }

  // Sorted so comparisons do not depend on scan order; a null pAppFiles gives an empty list.
  std::vector<std::string> Files(const FoundItem& item) const {
    std::vector<std::string> paths;
    if (item.data.pAppFiles)
      for (const ST_AppFile& file : item.data.pAppFiles->vecFiles) paths.push_back(file.strPath);
    std::sort(paths.begin(), paths.end());
    return paths;
  }
  // Seven paths: the four data folders, the AppImage, its entry and its icon.
  std::vector<std::string> Expected() const {
    std::vector<std::string> paths = leftovers;
    paths.push_back(appImage);
    paths.push_back(entry);
    paths.push_back(icon);
    std::sort(paths.begin(), paths.end());
    return paths;
  }

  std::string appImage, entry, icon;
  std::vector<std::string> leftovers;
};

TEST_F(AppImageTest, AnAppImageIsListedWithItsLeftovers) {
  const auto before = TreeOf(m_env.root());
  // Last used long ago (after the snapshot, which reads every file).
  struct timespec times[2] = {{1700000000, 0}, {0, UTIME_OMIT}};
  // times[0] sets the access time to 1700000000 and UTIME_OMIT leaves the modification time; the
  // last-use time is expected to come from that access time.
  ASSERT_EQ(::utimensat(AT_FDCWD, appImage.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
  CAppScanner scanner;
  RecordingCallback cb;
  std::vector<FoundItem> items = Scan(scanner, cb);
  ASSERT_EQ(items.size(), 1u) << "only the executable regular file is an application";
  // Copied before the snapshot below reads the file again.
  const int64_t lastUse = items[0].data.pTimeData ? items[0].data.pTimeData->llLastUseTime : -1;
  const FoundItem& item = items[0];
  EXPECT_EQ(item.item.nFirstType, FIRST_SCAN_APPS);
  EXPECT_EQ(item.data.strName, "Quillnote");
  EXPECT_EQ(item.data.strPath, appImage);
  EXPECT_EQ(item.data.strIconPath, "appimagekit-quillnote") << "the Icon its own desktop entry names";
  EXPECT_EQ(Files(item), Expected());
  // Files and folders count the blocks they hold on the disk, as for
  // bundles and on every page.
  int64_t size =
      appstest::AllocatedSize(appImage) + appstest::AllocatedSize(entry) + appstest::AllocatedSize(icon);
  for (const std::string& folder : leftovers) size += appstest::AllocatedSize(folder);
  EXPECT_EQ(item.data.llSize, size);
  ASSERT_NE(item.data.pTimeData, nullptr);
  EXPECT_EQ(lastUse, 1700000000);
  // The file was created during the test and utimensat does not touch its birth time, so it is
  // newer than the forced access time.
  EXPECT_GT(item.data.pTimeData->llBirthTime, 1700000000);
  auto after = TreeOf(m_env.root());
  EXPECT_EQ(after, before) << "a scan changes nothing";

  // On the desktop folder too, wherever the user's folders file puts it.
  testenv::WriteFile(Home("/.config/user-dirs.dirs"), "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
  // Listed, because user-dirs.dirs moves the desktop folder to ~/Bureau.
  WriteExecutable(Home("/Bureau/Tally.AppImage"), "t");
  // Not listed, since ~/Desktop is no longer the desktop folder.
  WriteExecutable(Home("/Desktop/Ignored.AppImage"), "i");
  CAppScanner again;
  RecordingCallback cb2;
  EXPECT_EQ(Names(Scan(again, cb2)), (std::vector<std::string>{"Quillnote", "Tally"}));
}

TEST_F(AppImageTest, AnUninstallTakesExactlyTheListedFiles) {
  CAppScanner scanner;
  RecordingCallback cb;
  std::vector<FoundItem> items = Scan(scanner, cb);
  ASSERT_EQ(items.size(), 1u);
  // Snapshot after the scan, so only the clean's changes are compared.
  const auto before = TreeOf(m_env.root());
  ST_ItemInfo item = items[0].ForClean();
  EXPECT_EQ(scanner.Clean(item, CleanOptions::AsUser()), 0);
  const auto after = TreeOf(m_env.root());
  // Each entry must be gone exactly when it is a listed path or lies below one.
  for (const auto& e : before) {
    const std::string full = m_env.root() + "/" + e.first;
    bool listed = false;
    for (const std::string& path : Expected())
      listed = listed || full == path || full.compare(0, path.size() + 1, path + "/") == 0;
    EXPECT_EQ(after.count(e.first), listed ? 0u : 1u) << e.first;
  }
  EXPECT_TRUE(testenv::Exists(Home("/.config/quillnote-git-notes/settings")));
  EXPECT_TRUE(testenv::Exists(Home("/.local/state/appimagekit-quillnote/data")));
  EXPECT_TRUE(testenv::Exists(Home("/.local/share/icons/hicolor/256x256/apps/other.png")));
}

TEST_F(AppImageTest, AnotherCopyKeepsTheDataAndOnlyTheFileGoes) {
  // A second, older copy of the same application on the desktop.
  const std::string copy = Home("/Desktop/Quillnote-1.3.0-x86_64.AppImage");
  WriteExecutable(copy, "older");
  CAppScanner scanner;
  RecordingCallback cb;
  std::vector<FoundItem> items = Scan(scanner, cb);
  ASSERT_EQ(items.size(), 2u);
  const auto before = TreeOf(m_env.root());
  for (FoundItem& found : items) {
    // Only the copy is uninstalled; Quillnote's data, entry and icon must stay because the other
    // copy still needs them.
    if (found.data.strPath != copy) continue;
    ST_ItemInfo item = found.ForClean();
    EXPECT_EQ(scanner.Clean(item, CleanOptions::AsUser()), 0);
  }
  EXPECT_FALSE(testenv::Exists(copy));
  auto after = TreeOf(m_env.root());
  auto expected = before;
  // Snapshot keys are relative to the root, so the root and its "/" are cut off the copy's path.
  expected.erase(copy.substr(m_env.root().size() + 1));
  EXPECT_EQ(after, expected);
}

TEST_F(AppImageTest, RequestsForOtherFilesTouchNothing) {
  // Not executable, a symlink, inside a leftover folder, not an AppImage name, and a path through
  // "..": Clean must refuse each.
  const std::string paths[] = {Home("/Applications/Plain.AppImage"), Home("/Applications/Link-1.0.AppImage"),
                               Home("/.config/Quillnote/x.AppImage"), Home("/Applications/notes.txt"),
                               Home("/Applications/../Applications/Quillnote-1.4.16-x86_64.AppImage")};
  // Made executable so x.AppImage is refused for where it lies, not for its mode.
  testenv::WriteFile(Home("/.config/Quillnote/x.AppImage"), "x");
  ::chmod(Home("/.config/Quillnote/x.AppImage").c_str(), 0755);
  // Snapshot taken after the decoy exists, so only Clean's effects are compared.
  const auto withDecoy = TreeOf(m_env.root());
  for (const std::string& path : paths) {
    // The item is built by hand from the path alone, as a request the scan never listed.
    ST_BaseData data;
    data.strPath = path;
    ST_ItemInfo item;
    item.nFirstType = FIRST_SCAN_APPS;
    item.pData = &data;
    // A fresh scanner per path, none of which has scanned, so each refusal cannot lean on an
    // earlier request.
    CAppScanner scanner;
    EXPECT_EQ(scanner.Clean(item, CleanOptions::AsUser()), -1) << path;
  }
  EXPECT_EQ(TreeOf(m_env.root()), withDecoy);
}

}  // namespace
