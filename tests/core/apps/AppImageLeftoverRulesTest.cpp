// An AppImage is a file anyone can name, so its leftovers never reach the
// desktop's or another program's data: on a home with the desktop's entries
// (as packages install them), a program on the PATH and Flatpak
// applications, an AppImage named like the login keyring, the mail client,
// Chrome, an entry, a program or a Flatpak application lists and takes
// only its own file; whole names are matched by the AppImage's own name,
// never by the id of the entry that starts it; only the hicolor application
// icons its own entries name exactly, and no other entry names, go with it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include <InstalledSoftware.h>

#include "AppScannerFixture.h"
#include "app/AppImageFiles.h"

namespace {

namespace fs = std::filesystem;
using appstest::AppScannerTest;
using appstest::FoundItem;
using appstest::ScopedEnv;

// The desktop entries of the desktop's own programs, as their packages ship them.
const char kTextEditorEntry[] =
    "[Desktop Entry]\nName=Text Editor\nName[de]=Texteditor\nComment=View and edit text files\n"
    "Keywords=Text;Editor;Plaintext;Write;\nExec=gnome-text-editor %U\nIcon=org.gnome.TextEditor\n"
    "Terminal=false\nType=Application\nCategories=GNOME;GTK;Utility;TextEditor;\nStartupNotify=true\n"
    "MimeType=text/plain;\nDBusActivatable=true\nActions=new-window;\n\n"
    "[Desktop Action new-window]\nName=New Window\nExec=gnome-text-editor --new-window\n";
const char kEvolutionEntry[] =
    "[Desktop Entry]\nName=Evolution\nGenericName=Groupware Suite\nComment=Manage your email, contacts and "
    "schedule\nKeywords=email;calendar;contact;addressbook;task;\nExec=evolution %U\nIcon=org.gnome.Evolution\n"
    "Terminal=false\nType=Application\nCategories=GNOME;GTK;Office;Email;Calendar;ContactManagement;X-Red-Hat-Base;\n"
    "StartupNotify=true\nMimeType=text/calendar;text/x-vcard;x-scheme-handler/mailto;\n";
const char kChromeEntry[] =
    "[Desktop Entry]\nVersion=1.0\nName=Google Chrome\nGenericName=Web Browser\nComment=Access the Internet\n"
    "Exec=/usr/bin/google-chrome-stable %U\nStartupNotify=true\nTerminal=false\nIcon=google-chrome\n"
    "Type=Application\nCategories=Network;WebBrowser;\n"
    "MimeType=text/html;x-scheme-handler/http;x-scheme-handler/https;\n";

// The tree below root as appstest::Snapshot reads it, without the program's
// own per-run logs.
std::map<std::string, std::string> TreeWithoutRunLogs(const std::string& root) {
  std::map<std::string, std::string> tree = appstest::Snapshot(root);
  for (auto it = tree.begin(); it != tree.end();)
    it = it->first.find("/.local/state/Ostrel") != std::string::npos ? tree.erase(it) : std::next(it);
  return tree;
}

class AppImageLeftoverRulesTest : public AppScannerTest {
 protected:
  void SetUp() override {
    // The desktop's programs, installed by their packages.
    const std::string system = Sys("/usr/share/applications");
    testenv::InstallDesktopEntry(system, "org.gnome.TextEditor.desktop", kTextEditorEntry);
    testenv::InstallDesktopEntry(system, "org.gnome.Evolution.desktop", kEvolutionEntry);
    testenv::InstallDesktopEntry(system, "google-chrome.desktop", kChromeEntry);
    // A program of the user's PATH, and two Flatpak applications.
    m_bin = m_env.root() + "/bin";
    WriteExecutable(m_bin + "/syncthing", "#!/bin/sh\nexit 0\n");
    m_path = std::make_unique<ScopedEnv>("PATH", m_bin + ":/usr/bin:/bin");
    testenv::MakeFlatpakApp(Home("/.local/share/flatpak/app"), "org.example.Sketch");
    testenv::MakeFlatpakApp(Sys("/var/lib/flatpak/app"), "com.example.Paint");
  }

  static void WriteExecutable(const std::string& path, const std::string& content) {
    testenv::WriteFile(path, content);
    ASSERT_EQ(::chmod(path.c_str(), 0755), 0);
  }

  static std::vector<std::string> FilesOf(const FoundItem& item) {
    std::vector<std::string> paths;
    if (item.data.pAppFiles)
      for (const ST_AppFile& file : item.data.pAppFiles->vecFiles) paths.push_back(file.strPath);
    std::sort(paths.begin(), paths.end());
    return paths;
  }

  // Scans, then uninstalls every listed application through the engine.
  std::vector<FoundItem> ScanAndUninstallAll() {
    CAppScanner scanner;
    RecordingCallback cb;
    std::vector<FoundItem> items = Scan(scanner, cb);
    for (FoundItem& found : items) {
      ST_ItemInfo item = found.ForClean();
      EXPECT_EQ(scanner.Clean(item, CleanOptions::AsUser()), 0) << found.data.strPath;
    }
    return items;
  }

  std::string m_bin;
  std::unique_ptr<ScopedEnv> m_path;
};

// Each AppImage's name is taken, by the desktop or by an installed
// program: it is listed and uninstalled as its file alone, and the data of
// that name stays.
TEST_F(AppImageLeftoverRulesTest, ANameTheDesktopOrAnotherProgramOwnsTakesNothingButTheFile) {
  // Two executables as an unpacked archive leaves them on the desktop.
  {
    testenv::TempDir staging;
    WriteExecutable(staging.path() + "/keyrings.AppImage", "\x7f" "ELF");
    WriteExecutable(staging.path() + "/evolution-3.46-x86_64.AppImage", "\x7f" "ELF");
    testenv::MakeDirs(Home("/Desktop"));
    int status = -1;
    testenv::RunCommand("cd '" + staging.path() + "' && tar -cf bundle.tar keyrings.AppImage "
                        "evolution-3.46-x86_64.AppImage && tar -xf bundle.tar -C '" + Home("/Desktop") + "'",
                        &status);
    ASSERT_EQ(status, 0);
  }
  struct Case {
    const char* appImage;                // below the home
    std::vector<const char*> data;       // below the home: must stay
    const char* owner;
  };
  const std::vector<Case> table = {
      {"/Desktop/keyrings.AppImage", {"/.local/share/keyrings/login.keyring"}, "the desktop (login keyring)"},
      {"/Desktop/evolution-3.46-x86_64.AppImage",
       {"/.local/share/evolution/mail/local/cur/1", "/.config/evolution/sources/system.source"},
       "the desktop's mail client"},
      {"/Applications/google-chrome.AppImage",
       {"/.config/google-chrome/Default/History", "/.cache/google-chrome/Default/Cache/Cache_Data/data_0"},
       "the desktop's browser, and an entry's id"},
      {"/Applications/Fonts.AppImage", {"/.local/share/fonts/Inter.ttf"}, "the desktop, letter case aside"},
      {"/Applications/gnome-text-editor-46.0.AppImage", {"/.config/gnome-text-editor/state.ini"},
       "an entry's Exec program"},
      {"/Applications/Text Editor.AppImage", {"/.local/share/Text Editor/recent"}, "an entry's Name"},
      {"/Applications/org.gnome.TextEditor-46.AppImage", {"/.config/org.gnome.TextEditor/settings.ini"},
       "an entry's id"},
      {"/Applications/Syncthing-1.27.AppImage", {"/.config/syncthing/config.xml"}, "a program on the PATH"},
      {"/Applications/org.example.Sketch.AppImage", {"/.cache/org.example.Sketch/tiles"},
       "the user's Flatpak application"},
      {"/Applications/com.example.paint.AppImage", {"/.local/state/com.example.Paint/log"},
       "the system's Flatpak application, letter case aside"},
  };
  std::map<std::string, int64_t> sizes;
  for (const Case& c : table) {
    if (!testenv::Exists(Home(c.appImage))) WriteExecutable(Home(c.appImage), std::string(4096, 'a'));
    sizes[c.appImage] = appstest::AllocatedSize(Home(c.appImage));
    for (const char* file : c.data) testenv::WriteFile(Home(file), std::string(20000, 'd'));
  }
  // Chrome's profile is large: none of it may count in the AppImage's size.
  testenv::WriteFile(Home("/.config/google-chrome/Default/Preferences"), std::string(400000, 'p'));
  const auto before = TreeWithoutRunLogs(m_env.root());

  const std::vector<FoundItem> items = ScanAndUninstallAll();
  ASSERT_EQ(items.size(), table.size());
  for (const Case& c : table) {
    const auto item = std::find_if(items.begin(), items.end(),
                                   [&](const FoundItem& found) { return found.data.strPath == Home(c.appImage); });
    ASSERT_NE(item, items.end()) << c.appImage;
    EXPECT_EQ(FilesOf(*item), std::vector<std::string>{Home(c.appImage)}) << c.appImage << ": " << c.owner;
    EXPECT_EQ(item->data.llSize, sizes[c.appImage]) << c.appImage;
    EXPECT_FALSE(testenv::Exists(Home(c.appImage))) << "the file itself is uninstalled: " << c.appImage;
  }
  // Everything but the AppImages is as it was.
  auto expected = before;
  for (const Case& c : table) expected.erase(Home(c.appImage).substr(m_env.root().size() + 1));
  EXPECT_EQ(TreeWithoutRunLogs(m_env.root()), expected);
}

// An AppImage started by the user's org.gnome.TextEditor.desktop (and by
// entries of its own): whole names are its own name's, never that entry's
// id; its icons go only from the hicolor theme's application icons, named
// exactly by its own entries and by no other entry.
TEST_F(AppImageLeftoverRulesTest, OnlyItsOwnNameAndItsOwnHicolorIconsGo) {
  const std::string appImage = Home("/Applications/Scribe-2.0-x86_64.AppImage");
  WriteExecutable(appImage, std::string(8192, 's'));
  const std::string user = Home("/.local/share/applications");
  const std::string exec = "Exec=" + appImage + " %U\n";
  const std::string ownEntries[] = {
      testenv::InstallDesktopEntry(user, "org.gnome.TextEditor.desktop",
                                   "[Desktop Entry]\nName=Text Editor\n" + exec +
                                       "Icon=org.gnome.TextEditor\nType=Application\n"),
      testenv::InstallDesktopEntry(user, "appimagekit_9c1e-Scribe.desktop",
                                   "[Desktop Entry]\nName=Scribe\n" + exec +
                                       "Icon=appimagekit_9c1e_scribe\nType=Application\nX-AppImage-Version=2.0\n"),
      testenv::InstallDesktopEntry(user, "scribe-url-handler.desktop",
                                   "[Desktop Entry]\nName=Scribe Links\nExec=" + appImage +
                                       " --open %u\nIcon=scribe-links\nType=Application\nNoDisplay=true\n"),
  };
  // Another program's entry naming one of the icons too.
  testenv::InstallDesktopEntry(user, "inkdrop.desktop",
                               "[Desktop Entry]\nName=Inkdrop\nExec=/opt/inkdrop/inkdrop\nIcon=scribe-links\n"
                               "Type=Application\n");
  const std::string icons = Home("/.local/share/icons");
  struct IconCase {
    std::string file;
    bool goes;
    const char* why;
  };
  const IconCase iconTable[] = {
      {icons + "/hicolor/256x256/apps/appimagekit_9c1e_scribe.png", true, "its own entry's hicolor icon"},
      {icons + "/hicolor/scalable/apps/appimagekit_9c1e_scribe.svg", true, "each size of it"},
      {icons + "/hicolor/256x256/mimetypes/appimagekit_9c1e_scribe.png", false, "not an application icon"},
      {icons + "/hicolor/256x256/apps/appimagekit_9c1e_scribe-symbolic.png", false, "not named exactly"},
      {icons + "/hicolor/256x256/apps/AppImageKit_9c1e_Scribe.png", false, "letter case heeded"},
      {icons + "/Papirus/48x48/apps/org.gnome.TextEditor.svg", false, "the user's icon theme"},
      {icons + "/hicolor/scalable/apps/org.gnome.TextEditor.svg", false, "the system's entry names it"},
      {icons + "/hicolor/48x48/apps/scribe-links.png", false, "another program's entry names it"},
  };
  for (const IconCase& c : iconTable) testenv::WriteFile(c.file, "<svg/>");
  struct DataCase {
    std::string path;
    bool goes;
    const char* why;
  };
  const DataCase dataTable[] = {
      {Home("/.config/Scribe"), true, "its own name"},
      {Home("/.cache/scribe"), true, "its own name, letter case aside"},
      {Home("/.config/org.gnome.TextEditor"), false, "the id of the entry that starts it"},
      {Home("/.local/share/appimagekit_9c1e-Scribe"), false, "the id of its own entry"},
      {Home("/.config/scribe-links"), false, "not its whole name"},
  };
  for (const DataCase& c : dataTable) testenv::WriteFile(c.path + "/data", std::string(3000, 'x'));

  std::vector<std::string> expected{appImage};
  for (const std::string& entry : ownEntries) expected.push_back(entry);
  for (const IconCase& c : iconTable)
    if (c.goes) expected.push_back(c.file);
  for (const DataCase& c : dataTable)
    if (c.goes) expected.push_back(c.path);
  std::sort(expected.begin(), expected.end());
  const auto before = TreeWithoutRunLogs(m_env.root());

  const std::vector<FoundItem> items = ScanAndUninstallAll();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(FilesOf(items[0]), expected);
  for (const IconCase& c : iconTable) EXPECT_NE(testenv::Exists(c.file), c.goes) << c.file << ": " << c.why;
  for (const DataCase& c : dataTable) EXPECT_NE(testenv::Exists(c.path), c.goes) << c.path << ": " << c.why;
  // Nothing else changed.
  const auto after = TreeWithoutRunLogs(m_env.root());
  for (const auto& entry : before) {
    const std::string full = m_env.root() + "/" + entry.first;
    bool listed = false;
    for (const std::string& path : expected)
      listed = listed || full == path || full.compare(0, path.size() + 1, path + "/") == 0;
    EXPECT_EQ(after.count(entry.first), listed ? 0u : 1u) << entry.first;
  }
}

// A program of the AppImage's name on the PATH takes the name, unless it
// is a link to the AppImage itself (how one starts it from a terminal).
TEST_F(AppImageLeftoverRulesTest, ALinkOnThePathToTheAppImageLeavesItsNameItsOwn) {
  const std::string quillnote = Home("/Applications/Quillnote-1.4.16-x86_64.AppImage");
  const std::string tally = Home("/Applications/Tally.AppImage");
  WriteExecutable(quillnote, "q");
  WriteExecutable(tally, "t");
  testenv::MakeDirs(Home("/.local/bin"));
  fs::create_symlink(quillnote, Home("/.local/bin/quillnote"));
  WriteExecutable(Home("/.local/bin/tally"), "#!/bin/sh\nexit 0\n");
  testenv::WriteFile(Home("/.config/Quillnote/settings.json"), "{}");
  testenv::WriteFile(Home("/.config/tally/ledger"), "owned by the tally program");

  CAppScanner scanner;
  RecordingCallback cb;
  const std::vector<FoundItem> items = Scan(scanner, cb);
  ASSERT_EQ(items.size(), 2u);
  for (const FoundItem& item : items) {
    const std::vector<std::string> files = FilesOf(item);
    if (item.data.strPath == quillnote)
      EXPECT_EQ(files, Sorted({quillnote, Home("/.config/Quillnote")}));
    else
      EXPECT_EQ(files, std::vector<std::string>{tally});
  }
}

}  // namespace
