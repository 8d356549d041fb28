// The application manager on the real engine library over a fixture home
// and system root: an uninstall removes exactly the application's bundle and
// its leftovers, and nothing that merely resembles them. And the
// close-applications prompt before an uninstall with real processes: only
// what runs from inside the application's bundle is ended.
#include "AppManageFixture.h"
#include "CloseProcessTip.h"
#include "CommonTools.h"
#include "InstalledSoftware.h"
#include "ZxDrawLabel.h"
#include "NamedProcess.h"

#include <platform/ProcessSampling.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QIcon>
#include <QImage>
#include <QSignalSpy>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>

using namespace apptest;
namespace fs = std::filesystem;

namespace {

// Every entry under root: relative path -> digest of its content ("<dir>"
// for folders, "<link>target" for links), leaving out the engine's logs.
std::map<std::string, std::string> TreeDigest(const std::string& root)
{
    std::map<std::string, std::string> entries;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = fs::relative(it->path(), root).string();
        if (it->path().filename() == "brevoxLog" || rel == "Ostrel.app" || it->path().filename() == "Log") {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_symlink()) {
            entries[rel] = "<link>" + fs::read_symlink(it->path()).string();
        } else if (it->is_directory()) {
            entries[rel] = "<dir>";
        } else {
            const QByteArray content = QByteArray::fromStdString(testenv::ReadFile(it->path().string()));
            entries[rel] = QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex().toStdString();
        }
    }
    return entries;
}

bool Within(const std::string& rel, const std::string& path)
{
    return rel == path || rel.compare(0, path.size() + 1, path + "/") == 0;
}

class AppEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world = &AppWorld::Get();
        world->UseRealEngine();
        mgr = CAppManageMgr::GetInstance(world->stack);
        mgr->showWidget();
        view = mgr->GetAppManageView();
    }
    std::string Home(const std::string& sub) const { return world->env.home() + sub; }
    std::string Sys(const std::string& sub) const { return world->env.sysroot() + sub; }
    std::string Rel(const std::string& path) const { return fs::relative(path, world->env.root()).string(); }
    bool WaitForStatus(int status)
    {
        return WaitUntil([this, status] { return mgr->GetPageOperateStatus() == status; });
    }

    AppWorld* world = nullptr;
    CAppManageMgr* mgr = nullptr;
    CAppManageView* view = nullptr;
};

TEST_F(AppEngineTest, UninstallRemovesExactlyTheBundleAndItsLeftovers)
{
    const std::string editor = MakeBundle(Home("/Desktop"), "Editor.app", "com.example.editor", "Editor");
    const std::string viewer = MakeBundle(Sys("/Applications"), "Viewer.app", "com.other.viewer", "Viewer");
    // An application with a generic name: its name recognises nothing.
    const std::string data = MakeBundle(Sys("/Applications"), "Data.app", "com.example.data", "Data");
    const std::vector<std::string> leftovers = {
        Home("/Library/Preferences/com.example.editor.plist"),
        Home("/Library/Caches/com.example.editor"),
        Home("/Library/Application Support/Editor"),
        Home("/Library/Saved Application State/com.example.editor.savedState"),
        Home("/Library/LaunchAgents/com.example.editor.agent.plist"),
        Home("/Library/Preferences/com.example.data.plist"),
    };
    testenv::WriteFile(leftovers[0], std::string(120, 'p'));
    testenv::WriteFile(leftovers[1] + "/Cache.db", std::string(5000, 'c'));
    testenv::WriteFile(leftovers[2] + "/library.db", "d");
    testenv::MakeDirs(leftovers[3]);
    testenv::WriteFile(leftovers[4], "agent");
    testenv::WriteFile(leftovers[5], "data's");
    // What must stay: generic folders of the Library, names that merely
    // contain the application's name, another application's files.
    testenv::WriteFile(Home("/Library/Application Support/Data/settings.db"), "generic");
    testenv::WriteFile(Home("/Library/Application Support/Support/notes"), "generic");
    testenv::WriteFile(Home("/Library/Caches/Editorial/cache"), "another application's");
    testenv::WriteFile(Home("/Library/Preferences/TextEditorPro.plist"), "another application's");
    testenv::WriteFile(Home("/Library/Preferences/com.other.viewer.plist"), "viewer's");
    testenv::WriteFile(Home("/Documents/Editor notes.txt"), "the user's own");

    Click(view->findChild<QWidget*>(QStringLiteral("pushButton_scan_app")));
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    CAppScanResultView* list = mgr->GetAppScanResultView();
    ASSERT_NE(list, nullptr);
    QStringList names = Names(list);
    names.sort();
    ASSERT_EQ(names, (QStringList{"Data", "Editor", "Viewer"}));
    CAppItemInfo* row = RowNamed(list, "Editor");
    EXPECT_EQ(QString::fromStdString(row->GetAppInfo()->pData->strPath), QString::fromStdString(editor));
    EXPECT_GT(row->GetSzie(), 5000);

    const std::map<std::string, std::string> before = TreeDigest(world->env.root());
    ClickUninstall(row);
    ClickUninstall(RowNamed(list, "Data"));
    ASSERT_TRUE(WaitUntil([list] { return list->Rows().size() == 1; }));
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    EXPECT_EQ(Names(list), QStringList{"Viewer"});
    EXPECT_EQ(Title(list), QStringLiteral("Manage All Apps on Your Computer"));

    std::vector<std::string> removed = {Rel(editor), Rel(data)};
    for (const std::string& path : leftovers) {
        removed.push_back(Rel(path));
    }
    const std::map<std::string, std::string> after = TreeDigest(world->env.root());
    for (const auto& entry : before) {
        bool gone = false;
        for (const std::string& path : removed) {
            gone = gone || Within(entry.first, path);
        }
        const auto now = after.find(entry.first);
        if (gone) {
            EXPECT_EQ(now, after.end()) << entry.first << " should be removed";
        } else {
            ASSERT_NE(now, after.end()) << entry.first << " was removed";
            EXPECT_EQ(now->second, entry.second) << entry.first << " changed";
        }
    }
    for (const auto& entry : after) {
        EXPECT_TRUE(before.count(entry.first)) << entry.first << " was made";
    }
    EXPECT_TRUE(testenv::Exists(viewer + "/Contents/Info.plist"));
}

// An AppImage's row shows the icon its desktop entry names, as the desktop
// finds it: an AppImage integration's entry names an icon it put into the
// user's hicolor theme, which the desktop's own theme falls back to.
TEST_F(AppEngineTest, AnAppImageRowShowsTheIconItsDesktopEntryNames)
{
    const std::string appImage = Home("/Applications/Quillnote-1.4.16-x86_64.AppImage");
    testenv::WriteFile(appImage, std::string(4096, 'q'));
    ASSERT_EQ(::chmod(appImage.c_str(), 0755), 0);
    const std::string iconName = "appimagekit_0e3f5c_quillnote";
    const std::string entry = testenv::InstallDesktopEntry(
        Home("/.local/share/applications"), "appimagekit_0e3f5c-Quillnote.desktop",
        "[Desktop Entry]\nType=Application\nName=Quillnote\nExec=\"" + appImage + "\" %U\nIcon=" + iconName + "\n");
    const std::string icons = Home("/.local/share/icons");
    QImage green(48, 48, QImage::Format_ARGB32);
    green.fill(QColor(30, 160, 90));
    testenv::MakeDirs(icons + "/hicolor/48x48/apps");
    ASSERT_TRUE(green.save(QString::fromStdString(icons + "/hicolor/48x48/apps/" + iconName + ".png")));
    // The system's themes: hicolor's index (as hicolor-icon-theme installs
    // it) and the desktop's theme, which has no such icon.
    const std::string system = Sys("/usr/share/icons");
    testenv::WriteFile(system + "/hicolor/index.theme", "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
                                                        "[48x48/apps]\nSize=48\nContext=Applications\nType=Threshold\n");
    testenv::WriteFile(system + "/brevox-desktop/index.theme",
                       "[Icon Theme]\nName=Brevox Desktop\nInherits=hicolor\nDirectories=48x48/apps\n\n"
                       "[48x48/apps]\nSize=48\nContext=Applications\nType=Fixed\n");
    testenv::MakeDirs(system + "/brevox-desktop/48x48/apps");
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QIcon::setThemeSearchPaths({QString::fromStdString(icons), QString::fromStdString(system)});
    QIcon::setThemeName(QStringLiteral("brevox-desktop"));

    Click(view->findChild<QWidget*>(QStringLiteral("pushButton_scan_app")));
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    CAppItemInfo* row = RowNamed(mgr->GetAppScanResultView(), QStringLiteral("Quillnote"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetAppInfo()->pData->strIconPath, iconName);
    auto* picture = row->findChild<ZxDrawLabel*>(QStringLiteral("label_icon"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->icon().name().toStdString(), iconName);
    const QImage shot = uitest::Shot(picture);
    EXPECT_TRUE(uitest::Near(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(30, 160, 90)));

    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setThemeName(themeName);
    for (const std::string& path : {appImage, entry}) {
        fs::remove(path);
    }
    testenv::RemoveTree(icons);
}

// The Uninstall press asks first, listing the bundle and every leftover with
// its size: No leaves every file as it was and asks for nothing; Yes takes
// the bundle and the leftovers.
TEST_F(AppEngineTest, UninstallShowsWhatGoesAndActsOnlyOnYes)
{
    const std::string editor = MakeBundle(Sys("/Applications"), "Notepad.app", "com.example.notepad", "Notepad");
    const std::string prefs = Home("/Library/Preferences/com.example.notepad.plist");
    const std::string support = Home("/Library/Application Support/Notepad");
    testenv::WriteFile(prefs, std::string(3000, 'p'));
    testenv::WriteFile(support + "/notes.db", std::string(20000, 'd'));
    Click(view->findChild<QWidget*>(QStringLiteral("pushButton_scan_app")));
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    CAppScanResultView* list = mgr->GetAppScanResultView();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(RowNamed(list, "Notepad"), nullptr);
    RecordSignals asked(list, &CAppScanResultView::signalUninstallApp);

    const std::map<std::string, std::string> before = TreeDigest(world->env.root());
    viewtest::BoxSeen seen;
    ClickUninstall(RowNamed(list, "Notepad"), ZxMessageBox::MSGBOX_NO, &seen);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, QStringLiteral("Uninstall Notepad permanently? Its files cannot be restored."));
    // One line per file, the bundle first, each with what it holds on the
    // disk: a file's blocks as a folder's (a folder's own too, as du counts
    // them), never a length (3,000 bytes of preferences hold a block of 4,096).
    const QStringList lines = seen.details.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << seen.details.toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("B  ") + QString::fromStdString(editor))) << lines[0].toStdString();
    const auto line = [](long long bytes, const std::string& path) {
        return CommonTools::TrasnferSizeToQString(bytes) + QStringLiteral("  ") + QString::fromStdString(path);
    };
    EXPECT_GT(testenv::FileAllocatedBytes(prefs), 3000);
    EXPECT_TRUE(lines.contains(line(testenv::FileAllocatedBytes(prefs), prefs))) << seen.details.toStdString();
    EXPECT_TRUE(lines.contains(line(testenv::TreeAllocatedBytes(support), support))) << seen.details.toStdString();
    EXPECT_EQ(asked.count(), 0);
    EXPECT_EQ(StateOf(RowNamed(list, "Notepad")), RowState::kNormal);
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPagePreview);
    EXPECT_EQ(TreeDigest(world->env.root()), before);

    ClickUninstall(RowNamed(list, "Notepad"), ZxMessageBox::MSGBOX_YES);
    EXPECT_EQ(asked.count(), 1);
    ASSERT_TRUE(WaitUntil([list] { return RowNamed(list, "Notepad") == nullptr; }));
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    EXPECT_FALSE(testenv::Exists(editor));
    EXPECT_FALSE(testenv::Exists(prefs));
    EXPECT_FALSE(testenv::Exists(support));
}

// Two copies of one application: while the other copy is listed, the box
// lists the bundle alone and the uninstall takes only it; the last copy's
// box lists the data, and its uninstall takes it.
TEST_F(AppEngineTest, ACopyThatStaysKeepsItsDataAndTheBoxSaysSo)
{
    const std::string desktop = MakeBundle(Home("/Desktop"), "Writer.app", "com.acme.writer", "Writer");
    const std::string installed = MakeBundle(Sys("/Applications"), "Writer.app", "com.acme.writer", "Writer");
    const std::string novel = Home("/Library/Application Support/Writer/Projects/novel.txt");
    testenv::WriteFile(novel, "chapter one");
    Click(view->findChild<QWidget*>(QStringLiteral("pushButton_scan_app")));
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    CAppScanResultView* list = mgr->GetAppScanResultView();
    const auto rowAt = [list](const std::string& path) { return RowAt(list, path); };
    ASSERT_NE(rowAt(desktop), nullptr);
    ASSERT_NE(rowAt(installed), nullptr);

    viewtest::BoxSeen first;
    ClickUninstall(rowAt(desktop), ZxMessageBox::MSGBOX_YES, &first);
    EXPECT_FALSE(first.details.contains(QStringLiteral("novel")) || first.details.contains(QStringLiteral("Support")))
        << first.details.toStdString();
    EXPECT_EQ(first.details.split(QLatin1Char('\n')).size(), 1);
    ASSERT_TRUE(WaitUntil([&] { return rowAt(desktop) == nullptr; }));
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    EXPECT_FALSE(testenv::Exists(desktop));
    EXPECT_EQ(testenv::ReadFile(novel), "chapter one");

    viewtest::BoxSeen last;
    ClickUninstall(rowAt(installed), ZxMessageBox::MSGBOX_YES, &last);
    EXPECT_TRUE(last.details.contains(QString::fromStdString(Home("/Library/Application Support/Writer"))))
        << last.details.toStdString();
    ASSERT_TRUE(WaitUntil([&] { return rowAt(installed) == nullptr; }));
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    EXPECT_FALSE(testenv::Exists(installed));
    EXPECT_FALSE(testenv::Exists(Home("/Library/Application Support/Writer")));
}

// Two AppImages of one application (two versions of one program): while
// both are listed, the uninstall of either takes its own file alone (the
// settings are the other's too), so each row counts that alone; once one is
// gone, the last one's row counts the settings its uninstall now takes as
// well, its box lists them, and the uninstall takes them.
TEST_F(AppEngineTest, AnAppImagesSizeCountsWhatItsUninstallRemoves)
{
    const std::string older = Home("/Applications/Inkpress-5.1.4-x86_64.AppImage");
    const std::string newer = Home("/Applications/Inkpress-5.2.2-x86_64.AppImage");
    for (const std::string& path : {older, newer}) {
        testenv::WriteFile(path, std::string(40000, 'k'));
        ASSERT_EQ(::chmod(path.c_str(), 0755), 0);
    }
    // Every figure counts the blocks a file holds, as the other pages do.
    const qint64 imageBytes = testenv::FileAllocatedBytes(older);
    ASSERT_EQ(testenv::FileAllocatedBytes(newer), imageBytes);
    const std::string settings = Home("/.config/inkpress");
    testenv::WriteFile(settings + "/inkpressrc", std::string(30000, 's'));
    // The settings folder as du counts it: its file and its own blocks.
    const qint64 settingsBytes = testenv::TreeAllocatedBytes(settings);
    ASSERT_GT(settingsBytes, 0);
    Click(view->findChild<QWidget*>(QStringLiteral("pushButton_scan_app")));
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    CAppScanResultView* list = mgr->GetAppScanResultView();
    const auto rowAt = [list](const std::string& path) { return RowAt(list, path); };
    ASSERT_NE(rowAt(older), nullptr);
    ASSERT_NE(rowAt(newer), nullptr);
    for (const std::string& path : {older, newer}) {
        EXPECT_EQ(TextsOf(rowAt(path)).size, CommonTools::TrasnferSizeToQString(imageBytes)) << path;
    }

    viewtest::BoxSeen first;
    ClickUninstall(rowAt(older), ZxMessageBox::MSGBOX_YES, &first);
    EXPECT_EQ(first.details, CommonTools::TrasnferSizeToQString(imageBytes) + QStringLiteral("  ") +
                                 QString::fromStdString(older));
    ASSERT_TRUE(WaitUntil([&] { return rowAt(older) == nullptr; }));
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    EXPECT_FALSE(testenv::Exists(older));
    EXPECT_TRUE(testenv::Exists(settings + "/inkpressrc")) << "the settings stay with the other copy";

    // The last copy: what its uninstall takes now.
    EXPECT_EQ(TextsOf(rowAt(newer)).size, CommonTools::TrasnferSizeToQString(imageBytes + settingsBytes));
    viewtest::BoxSeen last;
    ClickUninstall(rowAt(newer), ZxMessageBox::MSGBOX_YES, &last);
    EXPECT_TRUE(last.details.contains(QString::fromStdString(settings))) << last.details.toStdString();
    ASSERT_TRUE(WaitUntil([&] { return rowAt(newer) == nullptr; }));
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    EXPECT_FALSE(testenv::Exists(newer));
    EXPECT_FALSE(testenv::Exists(settings));
}

// --- the close-applications prompt ------------------------------------------------------

// Presses a button of the close-applications prompt once it shows (looking
// on the next turns of the event loop while `context` lives).
void PressInPrompt(const char* button, bool* shown, QObject* context = nullptr)
{
    testwait::RetryOnEventLoop(
        [button, shown] {
            auto* tip = qobject_cast<CloseProcessTip*>(QApplication::activeModalWidget());
            if (tip == nullptr) {
                return false;
            }
            *shown = true;
            tip->findChild<ZxStyleButton*>(QLatin1String(button))->click();
            return true;
        },
        context != nullptr ? context : uitest::TestScope());
}

class CloseApplicationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(testenv::SleepBinary().empty());
        const std::string desktop = env.home() + "/Desktop";
        bundle = desktop + "/Editor.app";
        // One process from inside the bundle, and decoys: the same executable
        // name in a folder whose name starts like the bundle's, and a
        // program whose name extends the application's.
        app = std::make_unique<testenv::NamedProcess>(bundle + "/Contents/MacOS", "Editor");
        sameName = std::make_unique<testenv::NamedProcess>(desktop + "/Editor.app.old/Contents/MacOS", "Editor");
        longer = std::make_unique<testenv::NamedProcess>(desktop + "/Tools", "EditorHelper");
        ASSERT_TRUE(app->running() && sameName->running() && longer->running());
        ASSERT_TRUE(WaitUntil([this] { return appmanage::ProcessesInBundle(bundle).size() == 1; }));

        record.reset(AppRecord("Editor", 1000, 1, 1));
        record->pData->strPath = bundle;
        page = std::make_unique<CAppScanResultView>();
        page->AddData(record.get());
        page->ScanOver();
    }

    testenv::FixtureEnv env;
    std::string bundle;
    std::unique_ptr<testenv::NamedProcess> app, sameName, longer;
    std::unique_ptr<ST_ItemInfo, void (*)(ST_ItemInfo*)> record{nullptr, &itemtest::FreeRecord};
    std::unique_ptr<CAppScanResultView> page;
    const viewtest::PatientQuit patient;
};

TEST_F(CloseApplicationsTest, QuitAllEndsOnlyWhatRunsFromInsideTheBundle)
{
    RecordSignals asked(page.get(), &CAppScanResultView::signalUninstallApp);
    bool shown = false;
    PressInPrompt("pushButton_exitall", &shown);
    ClickUninstall(page->Rows().at(0));
    EXPECT_TRUE(shown);
    // The prompt returns once the application has exited, then asks.
    ASSERT_EQ(asked.count(), 1);
    EXPECT_TRUE(appmanage::ProcessesInBundle(bundle).empty());
    EXPECT_EQ(app->WaitForEnd(), SIGTERM);
    EXPECT_FALSE(sameName->Ended());
    EXPECT_FALSE(longer->Ended());
}

TEST_F(CloseApplicationsTest, IgnoreKeepsTheApplicationAndAsksNothing)
{
    RecordSignals asked(page.get(), &CAppScanResultView::signalUninstallApp);
    bool shown = false;
    PressInPrompt("pushButton_ignore", &shown);
    ClickUninstall(page->Rows().at(0));
    EXPECT_TRUE(shown);
    EXPECT_EQ(asked.count(), 0);
    EXPECT_EQ(StateOf(page->Rows().at(0)), RowState::kNormal);
    EXPECT_FALSE(app->Ended());
    EXPECT_EQ(appmanage::ProcessesInBundle(bundle).size(), 1u);
}

TEST_F(CloseApplicationsTest, WithNothingRunningFromTheBundleNoPromptShows)
{
    // The decoys run on: one even has a bundle of the same name in its path.
    app->Stop();
    RecordSignals asked(page.get(), &CAppScanResultView::signalUninstallApp);
    bool shown = false;
    {
        QObject looking;  // the answer looks only while the click runs
        PressInPrompt("pushButton_ignore", &shown, &looking);  // answers a prompt that should not show
        ClickUninstall(page->Rows().at(0));
    }
    // A prompt shows within the click, before the request to uninstall.
    EXPECT_EQ(asked.count(), 1);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(sameName->Ended());
    EXPECT_FALSE(longer->Ended());
}

// A running AppImage brings the same prompt before its uninstall: a
// process of the user whose executable is the AppImage file (its runtime,
// which serves the mounted contents), or one whose environment's APPIMAGE
// names the file (what the runtime started from the mounted contents, and
// their children). "Quit All" ends it and then the uninstall is asked for;
// a copy of the file elsewhere, and a process of another AppImage, run on.
TEST(AppImageProcessesTest, ARunningAppImageBringsThePromptAndQuitAllEndsIt)
{
    ASSERT_FALSE(testenv::SleepBinary().empty());
    testenv::FixtureEnv env;
    const viewtest::PatientQuit patient;
    const std::string applications = env.home() + "/Applications";
    const std::string appImage = applications + "/Tool-1.0-x86_64.AppImage";
    const std::string other = applications + "/Other-2.0-x86_64.AppImage";
    const struct {
        const char* what;
        bool runtime;  // the AppImage file itself runs; else a child with APPIMAGE set
    } cases[] = {
        {"the AppImage's own process", true},
        {"a process with only APPIMAGE set", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The AppImage file: an executable (a copy of sleep) of that name.
        testenv::NamedProcess file(applications, "Tool-1.0-x86_64.AppImage");
        ASSERT_TRUE(file.running());
        std::unique_ptr<testenv::NamedProcess> child;
        if (!c.runtime) {
            file.Stop();  // the file stays; what runs is the child from the mounted contents
            child = std::make_unique<testenv::NamedProcess>(env.root() + "/tmp/.mount_Tool/usr/bin", "tool", "",
                                                             std::vector<std::string>{"APPIMAGE=" + appImage});
            ASSERT_TRUE(child->running());
        }
        testenv::NamedProcess copy(env.root() + "/Downloads", "Tool-1.0-x86_64.AppImage");
        testenv::NamedProcess another(env.root() + "/tmp/.mount_Other/usr/bin", "tool", "",
                                      {"APPIMAGE=" + other});
        ASSERT_TRUE(copy.running() && another.running());
        const pid_t running = c.runtime ? file.pid() : child->pid();
        ASSERT_TRUE(WaitUntil([&] { return appmanage::ProcessesInBundle(appImage) == std::vector<int>{running}; }));

        std::unique_ptr<ST_ItemInfo, void (*)(ST_ItemInfo*)> record(AppRecord("Tool", 1000, 1, 1),
                                                                     &itemtest::FreeRecord);
        record->pData->strPath = appImage;
        CAppScanResultView page;
        page.AddData(record.get());
        page.ScanOver();
        RecordSignals asked(&page, &CAppScanResultView::signalUninstallApp);
        bool shown = false;
        PressInPrompt("pushButton_exitall", &shown);
        ClickUninstall(page.Rows().at(0));
        EXPECT_TRUE(shown) << "no prompt before the uninstall of a running AppImage";
        ASSERT_EQ(asked.count(), 1);
        EXPECT_TRUE(appmanage::ProcessesInBundle(appImage).empty());
        EXPECT_EQ(c.runtime ? file.WaitForEnd() : child->WaitForEnd(), SIGTERM);
        EXPECT_FALSE(copy.Ended());
        EXPECT_FALSE(another.Ended());
    }
}

TEST(BundleProcessesTest, InsideMeansBelowTheBundleFolder)
{
    const struct {
        const char* executable;
        bool inside;
    } cases[] = {
        {"/A/Editor.app/Contents/MacOS/Editor", true},
        {"/A/Editor.app/Contents/Helpers/Agent.app/Contents/MacOS/Agent", true},
        {"/A/Editor.app", false},
        {"/A/Editor.app.old/Contents/MacOS/Editor", false},
        {"/A/Editor.application/Editor", false},
        {"/A/EditorPro.app/Contents/MacOS/Editor", false},
        {"/B/Editor.app/Contents/MacOS/Editor", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(appmanage::IsInsideBundle(c.executable, "/A/Editor.app"), c.inside) << c.executable;
    }
    EXPECT_FALSE(appmanage::IsInsideBundle("/x", "/"));
    EXPECT_FALSE(appmanage::IsInsideBundle("/x/y", ""));
}

TEST(BundleProcessesTest, ALinkedBundlePathIsResolved)
{
    testenv::FixtureEnv env;
    const std::string real = env.root() + "/Apps/Editor.app";
    testenv::MakeDirs(real + "/Contents/MacOS");
    ASSERT_EQ(::symlink((env.root() + "/Apps").c_str(), (env.root() + "/Linked").c_str()), 0);
    EXPECT_EQ(appmanage::RealBundlePath(env.root() + "/Linked/Editor.app/"), fs::canonical(real).string());
    testenv::NamedProcess process(real + "/Contents/MacOS", "Editor");
    ASSERT_TRUE(process.running());
    ASSERT_TRUE(WaitUntil([&] { return appmanage::ProcessesInBundle(env.root() + "/Linked/Editor.app").size() == 1; }));
    EXPECT_EQ(appmanage::ProcessesInBundle(env.root() + "/Linked/Editor.app").front(), process.pid());
}

}  // namespace

static const bool kCleanupRegistered = [] {
    ::testing::AddGlobalTestEnvironment(new WorldCleanup());
    return true;
}();
