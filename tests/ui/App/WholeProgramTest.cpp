// The whole program as a user meets it, on a private X server: Ostrel starts
// on a fixture home and system root; the user scans junk through a real
// Scanvoy, answers No to emptying the Trash and cleans the rest, erases
// private data, deletes a duplicate and a large file, looks at the
// applications, disables a login item and quits. Then the fixture tree is compared with its state before
// the start: exactly what the user selected is gone or changed, nothing
// else.
//
// How the program is driven. This test is the program: it runs RunOstrel,
// the function that is Ostrel's main (application object, single-instance
// lock, the whole start-up, the event loop, the shutdown that stops the
// engine's threads), with the real main window, every module controller and
// page, the engine bridge and libBrevoxCore, and a real Scanvoy process. A
// driver on the interface thread presses the real widgets once the window is
// up, and waits on the program's own state (page statuses, the engine
// bridge) with the event loop running, never on fixed delays, so a loaded
// machine only makes it slower. The alternative, a script interpreter
// compiled into the shipped program and switched on by an environment
// variable, would put an entry that clicks "Delete" into every user's copy,
// and an outside driver could only wait on pictures or log lines. Two seams
// only: the administrator prompt (pkexec), for which the privileged start
// runs the build's Scanvoy directly, as the same user, on the fixture's
// socket; and the helper programs the shutdown ends by name, which are
// recorded instead of signalled (nothing of the machine is touched).
//
// Pictures of the main pages go to <build>/ui-gallery/WholeProgram/ (or
// OSTREL_GALLERY_DIR/WholeProgram/) for the gallery and the README.
#include "ProgramMain.h"

#include "CAccelerateMgr.h"
#include "CAccelerateView.h"
#include "CAccelarateManager.h"
#include "CAppManageMgr.h"
#include "CAppScanResultView.h"
#include "CAppleSystemFunction.h"
#include "CBrevoxMgr.h"
#include "CCallBackMgr.h"
#include "ClippedText.h"
#include "CCommonModuleMgr.h"
#include "CDataFactory.h"
#include "CDuplicateFileMgr.h"
#include "CDuplicateFileScanResult.h"
#include "CDuplicateFileView.h"
#include "CItemData.h"
#include "CLargeFileMgr.h"
#include "CLargeFileView.h"
#include "CMainMgr.h"
#include "CPrivacyEraseMgr.h"
#include "CPrivacyEraseView.h"
#include "CScanResult.h"
#include "CStartAppItem.h"
#include "CStartAppMgr.h"
#include "CStartAppView.h"
#include "CWasteCleanMgr.h"
#include "CommonTools.h"
#include "FixtureDatabases.h"
#include "GalleryPicture.h"
#include "JunkTreeFixture.h"
#include "MainView.h"
#include "PlistSettings.h"
#include "ProgramDriver.h"
#include "ViewFixture.h"
#include "SecondItem.h"
#include "ShellFixture.h"
#include "TestEnv.h"
#include "../ShotCheck.h"
#include "UiTestUtil.h"
#include "ZxMessageBox.h"
#include "ZxStyleButton.h"
#include "ZxStyleCheckBox.h"

#include <platform/Settings.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using ItemPaths = std::set<std::string>;
using viewtest::WaitUntil;  // runs the event loop until a condition holds

// A press and release inside the widget, as a user's click.
void Click(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
    uitest::Click(widget, widget->rect().center());
}

// A click on a check box's own box.
void ClickBox(ZxStyleCheckBox* box)
{
    ASSERT_NE(box, nullptr);
    Click(box->findChild<QWidget*>(QStringLiteral("widgetCheckBoxButton")));
}

template <class T = QWidget>
T* Child(QObject* parent, const char* name)
{
    T* child = parent != nullptr ? parent->findChild<T*>(QLatin1String(name)) : nullptr;
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// The paths of the ticked found items under a result tree's node: what a
// clean of that tree takes (a category without items is no item).
void TickedLeaves(CItemData* node, ItemPaths& out)
{
    for (int i = 0; node != nullptr && i < node->DataCount(); ++i) {
        CItemData* child = node->At(i);
        if (child->DataCount() > 0) {
            TickedLeaves(child, out);
        } else if (child->m_nCheckState == Qt::Checked && child->GetItemInfo() != nullptr) {
            out.insert(child->GetPath().toStdString());
        }
    }
}

// The found items under a node whose clean failed, by path: names what a
// failed count is made of.
std::string FailedLeaves(CItemData* node)
{
    std::string text;
    for (int i = 0; node != nullptr && i < node->DataCount(); ++i) {
        CItemData* child = node->At(i);
        if (child->GetFailedCount() == 0) {
            continue;
        }
        if (child->DataCount() > 0) {
            text += FailedLeaves(child);
        } else {
            text += "\n  " + child->GetPath().toStdString() + " (" + child->GetDisplayName().toStdString() + ", " + child->GetIdentify().toStdString() + ")";
        }
    }
    return text;
}

// Files, folders and links under a root: relative path -> what it is. A
// file is its size and content digest; one of more than 64 MiB (the film
// here) its size, inode and status-change time, which any write changes. Links are not followed.
using Listing = std::map<std::string, std::string>;

Listing ListTree(const std::string& root)
{
    Listing listing;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string path = it->path().string();
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0) {
            continue;
        }
        std::string what;
        if (S_ISDIR(st.st_mode)) {
            what = "d";
        } else if (S_ISLNK(st.st_mode)) {
            what = "l:" + std::filesystem::read_symlink(it->path(), ec).string();
        } else if (st.st_size > (64 << 20)) {
            what = "F:" + std::to_string(st.st_size) + ":" + std::to_string(st.st_ino) + ":" +
                   std::to_string(st.st_ctim.tv_sec) + "." + std::to_string(st.st_ctim.tv_nsec);
        } else {
            QFile file(QString::fromStdString(path));
            QCryptographicHash digest(QCryptographicHash::Sha1);
            if (file.open(QIODevice::ReadOnly)) {
                digest.addData(&file);
            }
            what = "f:" + std::to_string(st.st_size) + ":" + digest.result().toHex().toStdString();
        }
        listing[path.substr(root.size())] = what;
    }
    return listing;
}

struct TreeChange {
    std::set<std::string> removed, added, changed;
};

TreeChange Compare(const Listing& before, const Listing& after)
{
    TreeChange change;
    for (const auto& [path, digest] : before) {
        const auto it = after.find(path);
        if (it == after.end()) {
            change.removed.insert(path);
        } else if (it->second != digest) {
            change.changed.insert(path);
        }
    }
    for (const auto& [path, digest] : after) {
        if (before.count(path) == 0) {
            change.added.insert(path);
        }
    }
    return change;
}

std::string Join(const std::set<std::string>& paths)
{
    std::string text;
    for (const std::string& path : paths) {
        text += "\n  " + path;
    }
    return text.empty() ? " (none)" : text;
}

// The desktop's recent-files list as GLib writes it: two documents opened
// with an editor and a folder on a file server.
std::string RecentFilesList(const std::string& home)
{
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<xbel version=\"1.0\"\n"
        "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
        "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
        ">\n";
    const std::pair<std::string, std::string> bookmarks[] = {
        {"file://" + home + "/Documents/Report.odt", "LibreOffice"},
        {"file://" + home + "/Documents/Budget%202026.ods", "LibreOffice"},
        {"sftp://files.example.org/srv/share/", "Files"},
    };
    for (const auto& [href, app] : bookmarks) {
        text += "  <bookmark href=\"" + href +
                "\" added=\"2026-12-01T10:00:00.000000Z\" modified=\"2026-12-02T09:30:00.000000Z\" "
                "visited=\"2026-12-02T09:30:00.000000Z\">\n"
                "    <info>\n      <metadata owner=\"http://freedesktop.org\">\n"
                "        <mime:mime-type type=\"application/octet-stream\"/>\n"
                "        <bookmark:applications>\n"
                "          <bookmark:application name=\"" + app + "\" exec=\"&apos;" + app +
                " %u&apos;\" modified=\"2026-12-02T09:30:00.000000Z\" count=\"2\"/>\n"
                "        </bookmark:applications>\n      </metadata>\n    </info>\n  </bookmark>\n";
    }
    return text + "</xbel>\n";
}

class WholeProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        build = testenv::BuildBundle();
        ASSERT_FALSE(build.empty());
        // The program reads these from its environment (the engine library
        // keeps its own copy of the settings, read at its first scan); this
        // process is this test's alone.
        const std::string root = env.root();
        setenv("HOME", env.home().c_str(), 1);
        setenv("BREVOX_SYSROOT", env.sysroot().c_str(), 1);
        setenv("BREVOX_BUNDLE_DIR", env.bundle().c_str(), 1);
        setenv("BREVOX_TASK_SERVER_UID", std::to_string(geteuid()).c_str(), 1);
        setenv("BREVOX_CLIENT_CONNECT_TRIES", "50", 1);
        setenv("BREVOX_CLIENT_CONNECT_PAUSE_MS", "100", 1);
        setenv("BREVOX_CLIENT_READ_PAUSE_MS", "5", 1);
        setenv("BREVOX_CLIENT_TEXT_PAUSE_MS", "5", 1);
        setenv("BREVOX_CLIENT_EMPTY_READS", "4000", 1);
        setenv("BREVOX_LAUNCHCTL", (build + "/Contents/MacOS/brevox-launchctl").c_str(), 1);
        setenv("BREVOX_UPDATE_URL", "http://127.0.0.1:1/verinfo/", 1);
        // The single-instance lock's key and the libraries' run-time files
        // outside the compared trees. The cache folder is the home's own
        // (~/.cache): its entries are junk the user sees.
        setenv("TMPDIR", root.c_str(), 1);
        testenv::MakeDirs(root + "/runtime");
        chmod((root + "/runtime").c_str(), 0700);
        unsetenv("XDG_CACHE_HOME");
        setenv("XDG_RUNTIME_DIR", (root + "/runtime").c_str(), 1);

        // The speed-up pages show none of the machine's processes (their
        // counts are in a picture): the monitor looks only at a pid above
        // any the kernel hands out.
        CAccelarateManager::GetInstance()->SampleOnly({std::numeric_limits<int>::max()});

        WriteBundle();
        WriteHome();
        before = {ListTree(env.home()), ListTree(env.sysroot())};
        // The AppImages were downloaded together an hour ago and not opened
        // since: one last use for both, whichever second the listing's read
        // of each fell in, so the list shows them in name order.
        const struct timespec used[2] = {{::time(nullptr) - 3600, 0}, {0, UTIME_OMIT}};
        for (const std::string& image : appImages) {
            ASSERT_EQ(::utimensat(AT_FDCWD, image.c_str(), used, AT_SYMLINK_NOFOLLOW), 0) << image;
        }
    }

    void TearDown() override
    {
        if (system != nullptr) {
            system->SetLauncher(nullptr);  // ends the task server
        }
        CommonTools::SetProcessKiller(nullptr);
    }

    // The bundle's language list and translations are the build's; the link
    // files have no first-run entry and no update check.
    void WriteBundle()
    {
        const QString built = QString::fromStdString(build) + QStringLiteral("/Contents/Resources/Language");
        const QString language = QString::fromStdString(shelltest::LanguageDir(env));
        QDir().mkpath(language);
        for (const QString& file : QDir(built).entryList({"language.ini", "*.qm"}, QDir::Files)) {
            ASSERT_TRUE(QFile::copy(built + QLatin1Char('/') + file, language + QLatin1Char('/') + file)) << file.toStdString();
        }
        std::vector<shelltest::LinkEntry> links;
        for (const char* name : {"Guide", "Support", "Facebook", "Twitter", "Review"}) {
            links.push_back({QLatin1String(name), QStringLiteral("1"), QStringLiteral("https://links.test/")});
        }
        links.push_back({QStringLiteral("CheckNewVersion"), QStringLiteral("0"), QString()});
        for (const char* key : {"English", "Chinese", "ChineseTW", "Spanish", "Italian", "French", "Japanese",
                                "Portuguese", "Dutch", "German"}) {
            shelltest::WriteLinkFile(env, std::string(key) + "_URL.xml", shelltest::LinkFileXml({links}));
        }
        // The gallery's language (tools/gallery.sh): stored as the user's
        // choice, as the language window does, so the start-up takes it.
        const QString chosen = qEnvironmentVariable("OSTREL_TEST_LANGUAGE");
        if (!chosen.isEmpty()) {
            platform::ResetSettings();  // HOME has just changed
            const QString choice = CommonTools::GetLanguagePlistPath();
            QDir().mkpath(QFileInfo(choice).absolutePath());
            CPlistSettings settings(choice);
            settings.SetString(QStringLiteral("CurrentLanguage"), chosen);
            ASSERT_TRUE(settings.Save()) << choice.toStdString();
        }
    }

    // What the user has, on a Linux desktop and nothing of macOS's places,
    // so the pictures show the pages as a Linux user meets them: junk of
    // every kind (the desktop's caches, Trash, rotated system logs, a crash
    // report, downloaded packages and a download), Chrome's history and the
    // desktop's recent files, two copies of a photo, a large film, two
    // AppImages and two login items.
    void WriteHome()
    {
        const std::string h = env.home();
        const std::string s = env.sysroot();
        testenv::WriteFile(h + "/.config/user-dirs.dirs",
                           "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
                           "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\nXDG_VIDEOS_DIR=\"$HOME/Videos\"\n");
        // Caches of everyday programs, the system's old logs, a crash
        // report and a package apt downloaded.
        linuxJunk = {h + "/.cache/thumbnails", h + "/.cache/org.example.player", h + "/.cache/pip",
                     s + "/var/log/syslog.1", s + "/var/log/apt/history.log.1.gz",
                     s + "/var/crash/_opt_bin_notes-sync.1000.crash", s + "/var/cache/apt/archives/vim_9.0_amd64.deb"};
        junktest::WriteBytes(h + "/.cache/thumbnails/large/4f1a.png", 640000, 'p');
        junktest::WriteBytes(h + "/.cache/thumbnails/normal/4f1a.png", 90000, 'n');
        junktest::WriteBytes(h + "/.cache/org.example.player/media/cache.bin", 3400000, 's');
        junktest::WriteBytes(h + "/.cache/pip/http/9/a/wheel.bin", 2100000, 'w');
        for (const char* live : {"syslog", "apt/history.log"}) {
            junktest::WriteBytes(s + "/var/log/" + live, 1000, 'l');
        }
        junktest::WriteBytes(s + "/var/log/journal/0123abcd/system.journal", 8000, 'j');
        junktest::WriteBytes(linuxJunk[3], 180000, 'r');
        junktest::WriteBytes(linuxJunk[4], 12000, 'r');
        junktest::WriteBytes(linuxJunk[5], 260000, 'c');
        junktest::WriteBytes(linuxJunk[6], 1500000, 'd');
        testenv::WriteFile(s + "/var/cache/apt/archives/lock", "");
        testenv::WriteFile(s + "/var/cache/debconf/config.dat", "debconf");
        desktopTrash = h + "/.local/share/Trash/files/old-photos";
        junktest::WriteBytes(desktopTrash + "/IMG_0001.jpg", 700000, 't');
        testenv::WriteFile(h + "/.local/share/Trash/info/old-photos.trashinfo",
                           "[Trash Info]\nPath=" + h + "/Pictures/old-photos\nDeletionDate=2026-11-02T10:04:05\n");
        download = h + "/Downloads/debian-12-netinst.iso";
        junktest::WriteBytes(download, 650000, 'D');

        chromeHistory = h + "/.config/google-chrome/Default/History";
        privacytest::MakeDatabase(chromeHistory, privacytest::kChromeHistory);
        recentFiles = h + "/.local/share/recently-used.xbel";
        testenv::WriteFile(recentFiles, RecentFilesList(h));
        // A photo copied into an album: the group reads "beach.jpg"
        // whichever copy the engine keeps (the one used longest ago, which
        // the scans' own reads of both decide here).
        photos = {h + "/Documents/Photos/beach.jpg", h + "/Documents/Photos/Lisbon 2026/beach.jpg"};
        for (const std::string& photo : photos) {
            junktest::WriteBytes(photo, 2400000, 'p');
        }
        // The film: its blocks reserved, nothing written, last changed on a
        // summer's day. Its page shows the blocks it holds: 17,089 of 4 KiB,
        // which read "70.00MB" also with the one or two index blocks a file
        // system splitting it into many pieces adds (a fuller disk's), so
        // the picture is the same on any disk.
        film = s + "/data/Films/holiday.mov";
        testenv::MakeAllocatedFile(film, 17089LL * 4096, 17089LL * 4096);
        const struct timespec filmed[2] = {{1786708800, 0}, {1786708800, 0}};  // 2026-08-14 12:00 UTC
        ASSERT_EQ(::utimensat(AT_FDCWD, film.c_str(), filmed, AT_SYMLINK_NOFOLLOW), 0) << film;

        appImages = {h + "/Applications/Quillnote-1.4.16-x86_64.AppImage", h + "/Desktop/Pixelforge-2.3.AppImage"};
        for (const std::string& image : appImages) {
            junktest::WriteBytes(image, 5200000, 'a');
            chmod(image.c_str(), 0755);
        }
        testenv::WriteFile(h + "/.local/share/applications/appimagekit-quillnote.desktop",
                           "[Desktop Entry]\nType=Application\nName=Quillnote\nExec=\"" + h +
                               "/Applications/Quillnote-1.4.16-x86_64.AppImage\" %U\n");
        junktest::WriteBytes(h + "/.config/Quillnote/settings.json", 3000, 'q');

        // Two login items: the user's own and one of the system's, each
        // starting a program that exists.
        for (const char* program : {"notes-sync", "clipboard-keeper"}) {
            const std::string path = s + "/opt/bin/" + program;
            testenv::WriteFile(path, "#!/bin/sh\n");
            chmod(path.c_str(), 0755);
        }
        testenv::WriteFile(h + "/.config/autostart/notes-sync.desktop",
                           "[Desktop Entry]\nType=Application\nName=Notes Sync\nExec=" + s + "/opt/bin/notes-sync\n");
        systemLoginItem = s + "/etc/xdg/autostart/clipboard-keeper.desktop";
        testenv::WriteFile(systemLoginItem, "[Desktop Entry]\nType=Application\nName=Clipboard Keeper\nExec=" + s +
                                                "/opt/bin/clipboard-keeper\n");
        userCopyOfSystemItem = h + "/.config/autostart/clipboard-keeper.desktop";
    }

    // --- the driver: one step per page, on the interface thread ----------------------------

    void Drive(CMainMgr& program)
    {
        window = program.GetCommonModuleMgr()->GetMainWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        system = CAppleSystemFunction::GetInstance();
        server = new junktest::ScanvoyLauncher(env);
        system->SetLauncher(std::unique_ptr<IPrivilegedLauncher>(server));
        system->SetProcessSource([] { return std::vector<platform::ProcessInfo>(); });
        system->SetRunsAsRoot([] { return true; });
        system->SetStartWait(testwait::kHangMs, 20);
        CommonTools::SetProcessKiller([this](const QString& name) { killed << name; });

        const std::vector<std::pair<const char*, void (WholeProgram::*)()>> steps = {
            {"junk", &WholeProgram::CleanJunk},
            {"privacy", &WholeProgram::ErasePrivateData},
            {"duplicates", &WholeProgram::DeleteADuplicate},
            {"large files", &WholeProgram::DeleteALargeFile},
            {"applications", &WholeProgram::LookAtTheApplications},
            {"login items", &WholeProgram::DisableALoginItem},
        };
        for (const auto& [name, step] : steps) {
            SCOPED_TRACE(name);
            (this->*step)();
            if (HasFatalFailure()) {
                break;
            }
            stepsDone.push_back(name);
        }
        Quit();
    }

    void ShowPage(const char* navigationButton)
    {
        Click(Child(window, navigationButton));
    }

    // The window as the user sees it, with the pointer of this test's X
    // server (at the middle of its screen, over the window's middle) taken
    // away; no text of it may be cut off.
    // With a box, the box the window opened stands over it where it is
    // shown (a question), its texts whole too.
    void Picture(const char* name, QWidget* box = nullptr)
    {
        const QString dir = gallery::Folder(QStringLiteral("WholeProgram"));
        QCoreApplication::processEvents();
        EXPECT_TRUE(shotcheck::TextsWhole(window)) << name;
        const QPixmap shot = box != nullptr ? gallery::GrabWithBox(window, box) : gallery::Grab(window);
        EXPECT_TRUE(shot.save(dir + QLatin1Char('/') + QLatin1String(name), "PNG")) << name;
        uitest::ExpectNoClippedText(window, QStringLiteral("WholeProgram/") + QLatin1String(name));
        if (box != nullptr) {
            EXPECT_TRUE(shotcheck::TextsWhole(box)) << name;
            uitest::ExpectNoClippedText(box, QStringLiteral("WholeProgram/") + QLatin1String(name));
        }
    }

    void CleanJunk()
    {
        CWasteCleanMgr* junkPage = CWasteCleanMgr::GetInstance(nullptr);
        // (The junk page's view and the application page's share enumerator
        // names: one translation unit cannot see both, so the button is
        // found from the window.)
        Click(Child<ZxStyleButton>(window, "pushButton_quickscan"));
        ASSERT_TRUE(WaitUntil([&] { return junkPage->GetPageOperateStatus() != kPageScanning; }));
        ASSERT_EQ(junkPage->GetPageOperateStatus(), kPagePreview) << server->ErrorText();
        EXPECT_EQ(CCallBackMgr::GetInstance()->GetLastScanResult(FIRST_SCAN_JUNK), 0);
        EXPECT_TRUE(server->Running()) << "the junk scan ran in the task server: " << server->ErrorText();

        // The README's picture: the results as the scan leaves them. The
        // Trash is ticked as the page lists it: Clean first asks whether to
        // empty it for good (the second picture), and the user says No:
        // nothing is cleaned.
        CScanResult* results = junkPage->GetQuickScanResult();
        ASSERT_NE(results, nullptr);
        Picture("junk_results.png");
        ItemPaths withTrash;
        TickedLeaves(junkPage->GetQuickDataFactory()->GetItemData(), withTrash);
        EXPECT_EQ(withTrash.count(desktopTrash), 1u);
        CItemData* trashBin = nullptr;
        CItemData* quickRoot = junkPage->GetQuickDataFactory()->GetItemData();
        for (int i = 0; i < quickRoot->DataCount(); ++i) {
            if (quickRoot->At(i)->GetIdentify() == QString::number(SECOND_SCAN_TRASH_BIN)) {
                trashBin = quickRoot->At(i);
            }
        }
        ASSERT_NE(trashBin, nullptr) << "the Trash is listed";
        QString question;
        testwait::RetryOnEventLoop([this, &question] {
            auto* box = qobject_cast<ZxMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                return false;
            }
            question = Child<QLabel>(box, "label")->text();
            Picture("junk_trash_question.png", box);
            Child<ZxStyleButton>(box, "pushButton_no")->click();
            return true;
        });
        Click(Child<ZxStyleButton>(results, "pushButton_clean"));
        EXPECT_EQ(question, QStringLiteral("Empty the Trash (1 item, %1) permanently? It cannot be restored.")
                               .arg(CommonTools::TrasnferSizeToQString(trashBin->GetSize())));
        EXPECT_EQ(junkPage->GetPageOperateStatus(), kPagePreview) << "No cleans nothing";
        for (const std::string& path : withTrash) {
            EXPECT_TRUE(testenv::Exists(path)) << path;
        }

        // The user leaves the Trash alone.
        SecondItem* trashRow = nullptr;
        for (SecondItem* row : results->findChildren<SecondItem*>()) {
            if (row->GetItemIdentify() == QString::number(SECOND_SCAN_TRASH_BIN)) {
                trashRow = row;
            }
        }
        ASSERT_NE(trashRow, nullptr) << "the Trash is listed";
        ClickBox(Child<ZxStyleCheckBox>(trashRow, "checkBox_seconde_item"));
        ItemPaths ticked;
        TickedLeaves(junkPage->GetQuickDataFactory()->GetItemData(), ticked);
        for (const std::string& path : linuxJunk) {
            EXPECT_EQ(ticked.count(path), 1u) << path;
        }
        EXPECT_EQ(ticked.count(desktopTrash), 0u);

        Click(Child<ZxStyleButton>(results, "pushButton_clean"));
        ASSERT_TRUE(WaitUntil([&] { return junkPage->GetPageOperateStatus() != kPageCleaning; }));
        ASSERT_EQ(junkPage->GetPageOperateStatus(), kPageCleanFinished);
        EXPECT_EQ(junkPage->GetQuickDataFactory()->GetItemData()->GetFailedCount(), 0)
            << server->ErrorText() << FailedLeaves(junkPage->GetQuickDataFactory()->GetItemData());
        selected.insert(ticked.begin(), ticked.end());
    }

    void ErasePrivateData()
    {
        ShowPage("widgetButton_privacyErase");
        CPrivacyEraseMgr* privacy = CPrivacyEraseMgr::GetInstance(nullptr);
        ASSERT_EQ(window->CurrentPage(), MAIN_VIEW_PAGE_PRIVACY);
        Click(Child<ZxStyleButton>(privacy->GetView(), "pushButton_scan"));
        ASSERT_TRUE(WaitUntil([&] { return privacy->GetPageOperateStatus() != kPageScanning; }));
        ASSERT_EQ(privacy->GetPageOperateStatus(), kPagePreview);
        CScanResult* results = privacy->GetScanResult();
        EXPECT_GT(privacy->GetDataFactory()->GetNumber(), 0);
        // The README's picture: the rows and ticks as the scan leaves them.
        Picture("privacy_results.png");
        auto* all = Child<ZxStyleCheckBox>(results, "checkBox_sceond_all");
        if (all->checkState() != Qt::Checked) {
            ClickBox(all);
        }
        ASSERT_EQ(all->checkState(), Qt::Checked);

        Click(Child<ZxStyleButton>(results, "pushButton_clean"));
        ASSERT_TRUE(WaitUntil([&] { return !privacy->IsCleanRunning(); }));
        ASSERT_EQ(privacy->GetPageOperateStatus(), kPageCleanFinished);
        EXPECT_EQ(privacy->GetDataFactory()->GetItemData()->GetFailedCount(), 0)
            << FailedLeaves(privacy->GetDataFactory()->GetItemData());
    }

    void DeleteADuplicate()
    {
        ShowPage("widgetButton_duplicateFile");
        CDuplicateFileMgr* duplicates = CDuplicateFileMgr::GetInstance(nullptr);
        EXPECT_EQ(duplicates->View()->ScanPath(), QString::fromStdString(env.home() + "/Documents"));
        Click(Child(duplicates->View(), "pushButton_scan"));
        ASSERT_TRUE(WaitUntil([&] { return duplicates->GetPageOperateStatus() != kPageScanning; }));
        ASSERT_EQ(duplicates->GetPageOperateStatus(), kPagePreview);
        CItemData* groups = duplicates->DataFactory()->GetItemData();
        ASSERT_EQ(groups->DataCount(), 1) << "the two photos";
        ItemPaths ticked;
        TickedLeaves(groups, ticked);
        ASSERT_EQ(ticked.size(), 1u) << "the copy, not the original";
        EXPECT_TRUE(ticked.count(photos[0]) + ticked.count(photos[1]) == 1);
        Picture("duplicates_results.png");

        programdriver::AnswerNextBoxYes();  // "Delete ... permanently?"
        Click(Child(duplicates->ResultPage(), "pushButton_clean"));
        ASSERT_TRUE(WaitUntil([&] { return duplicates->GetPageOperateStatus() == kPageCleanFinished; }));
        selected.insert(ticked.begin(), ticked.end());
    }

    void DeleteALargeFile()
    {
        ShowPage("widgetButton_largeFile");
        CLargeFileMgr* large = CLargeFileMgr::GetInstance(nullptr);
        Click(Child(large->View(), "pushButton_scan"));
        ASSERT_TRUE(WaitUntil([&] { return large->GetPageOperateStatus() != kPageScanning; }));
        ASSERT_EQ(large->GetPageOperateStatus(), kPagePreview);
        CItemData* files = large->DataFactory()->GetItemData();
        ASSERT_EQ(files->DataCount(), 1) << "the film";
        EXPECT_EQ(files->At(0)->GetPath().toStdString(), film);
        ClickBox(Child<ZxStyleCheckBox>(large->ResultPage(), "checkBox_checkAll"));
        ItemPaths ticked;
        TickedLeaves(files, ticked);
        ASSERT_EQ(ticked, ItemPaths{film});
        Picture("large_files_results.png");

        programdriver::AnswerNextBoxYes();  // "Delete ... permanently?"
        Click(Child(large->ResultPage(), "pushButton_clean"));
        ASSERT_TRUE(WaitUntil([&] { return large->GetPageOperateStatus() == kPageCleanFinished; }));
        selected.insert(ticked.begin(), ticked.end());
    }

    // The applications are listed; nothing is uninstalled.
    void LookAtTheApplications()
    {
        ShowPage("widgetButton_appManage");
        CAppManageMgr* apps = CAppManageMgr::GetInstance(nullptr);
        Click(Child(apps->GetAppManageView(), "pushButton_scan_app"));
        ASSERT_TRUE(WaitUntil([&] { return apps->GetPageOperateStatus() == kPagePreview; }));
        ASSERT_NE(apps->GetAppScanResultView(), nullptr);
        QStringList names;
        for (const ST_ItemInfo* app : apps->GetAppInfos()) {
            names << QString::fromStdString(app->pData->strName);
        }
        names.sort();
        EXPECT_EQ(names.join(',').toStdString(), "Pixelforge,Quillnote");
        // The list as it rests, its scan's bar gone (it stays full for a
        // moment after the scan).
        auto* bar = Child<QProgressBar>(apps->GetAppScanResultView(), "progressBar_scaning");
        ASSERT_TRUE(WaitUntil([bar] { return bar->isHidden(); }));
        Picture("applications.png");
    }

    void DisableALoginItem()
    {
        ShowPage("widgetButton_accelerate");
        CAccelerateMgr* speedUp = CAccelerateMgr::GetInstance(nullptr);
        Click(Child<ZxStyleButton>(speedUp->View(), "btn_startScan"));
        ASSERT_TRUE(WaitUntil([&] { return speedUp->GetPageOperateStatus() == kPagePreview; }));
        CStartAppView* logins = CStartAppMgr::GetInstance(nullptr)->View();
        ASSERT_NE(logins, nullptr);
        ASSERT_EQ(logins->GetItemNumber(), 2);
        Picture("speed_up_login_items.png");
        const std::string program = env.sysroot() + "/opt/bin/clipboard-keeper";
        CStartAppItem* row = nullptr;
        for (int i = 0; i < logins->GetItemNumber(); ++i) {
            if (logins->ItemAt(i)->GetStartAppInfo().strAppPath == program) {
                row = logins->ItemAt(i);
            }
        }
        ASSERT_NE(row, nullptr) << "the system's login item is listed";
        Click(Child<ZxStyleButton>(row, "btn_Prohibit"));
        ASSERT_TRUE(WaitUntil([&] { return logins->GetItemNumber() == 1; }));
        ASSERT_TRUE(WaitUntil([&] { return speedUp->GetPageOperateStatus() == kPagePreview; }));
    }

    // The close button asks; Yes ends the event loop.
    void Quit() { programdriver::QuitThroughTheQuestion(window); }

    testenv::FixtureEnv env;
    std::string build;
    std::vector<std::string> linuxJunk;  // the desktop's junk the page ticks
    std::string desktopTrash, download;
    std::string chromeHistory, recentFiles;
    std::vector<std::string> photos;
    std::string film, systemLoginItem, userCopyOfSystemItem;
    std::vector<std::string> appImages;
    std::pair<Listing, Listing> before;  // home, system root

    MainView* window = nullptr;
    CAppleSystemFunction* system = nullptr;
    junktest::ScanvoyLauncher* server = nullptr;  // owned by the system functions
    QStringList killed;
    std::vector<std::string> stepsDone;
    ItemPaths selected;  // what the junk, duplicate and large-file pages were told to delete
};

TEST_F(WholeProgram, ExactlyWhatTheUserSelectedIsGoneOrChanged)
{
    int argc = 1;
    char name[] = "Ostrel";
    char* argv[] = {name, nullptr};
    const int status = RunOstrel(argc, argv, [this](CMainMgr& program) {
        QTimer::singleShot(0, qApp, [this, &program] { Drive(program); });
    });
    EXPECT_EQ(status, 0);
    ASSERT_EQ(stepsDone.size(), 6u) << "steps done: " << stepsDone.size();
    EXPECT_EQ(killed, (QStringList{"Faultpost", "Feedback"})) << "the helpers end with the program";
    system->SetLauncher(nullptr);
    system = nullptr;

    // What may change besides the user's selection: the program's own
    // records in the home folder.
    const std::string h = env.home();
    const std::vector<std::string> ownRecords = {
        "/.config/Ostrel/cleaninfo.plist",  // last clean's date and size
        "/.config/Ostrel/language.plist",   // language chosen at the first start
        "/.local/state/Ostrel",             // the scans' run logs, launchctl stand-in's state
        // What the libraries of this process may cache in ~/.cache (the
        // fixture home's is the process's cache folder): never the user's.
        "/.cache/fontconfig",
        "/.cache/mesa_shader_cache",
        "/.cache/mesa_shader_cache_db",
        "/.cache/qtshadercache*",  // "*": any name that starts so
    };
    auto own = [&](const std::string& path) {
        // A record, what is inside it, or a folder made on the way to it.
        for (const std::string& record : ownRecords) {
            if (record.back() == '*' && path.rfind(record.substr(0, record.size() - 1), 0) == 0) {
                return true;
            }
            if (path == record || path.rfind(record + "/", 0) == 0 || record.rfind(path + "/", 0) == 0) {
                return true;
            }
        }
        return false;
    };
    auto relativeHome = [&](const std::string& path) { return path.substr(h.size()); };
    auto relativeSys = [&](const std::string& path) { return path.substr(env.sysroot().size()); };
    // A selected item goes with everything inside it.
    auto within = [](const std::string& path, const std::set<std::string>& items) {
        for (const std::string& item : items) {
            if (path == item || path.rfind(item + "/", 0) == 0) {
                return true;
            }
        }
        return false;
    };

    std::set<std::string> selectedHome, selectedSys;
    for (const std::string& path : selected) {
        if (path.rfind(h + "/", 0) == 0) {
            selectedHome.insert(relativeHome(path));
        } else {
            ASSERT_EQ(path.rfind(env.sysroot() + "/", 0), 0u) << "neither in the home nor in the system: " << path;
            selectedSys.insert(relativeSys(path));
        }
    }
    // The erase rewrites the browser's history and the recent-files list.
    const std::set<std::string> rewrittenHome = {relativeHome(chromeHistory), relativeHome(recentFiles)};
    // Disabling the system's login item gives the user a switched-off copy.
    const std::set<std::string> addedHome = {relativeHome(userCopyOfSystemItem)};

    TreeChange home = Compare(before.first, ListTree(h));
    TreeChange sys = Compare(before.second, ListTree(env.sysroot()));
    for (auto* set : {&home.removed, &home.added, &home.changed}) {
        for (auto it = set->begin(); it != set->end();) {
            it = own(*it) ? set->erase(it) : std::next(it);
        }
    }
    // The task server's records: its log in root's home of the system root.
    const std::string serverRecords = testenv::RootHomeIn(env).substr(env.sysroot().size());
    for (auto* set : {&sys.removed, &sys.added, &sys.changed}) {
        for (auto it = set->begin(); it != set->end();) {
            it = *it == serverRecords || it->rfind(serverRecords + "/", 0) == 0 ? set->erase(it) : std::next(it);
        }
    }

    // Removed: exactly the selected items with their contents.
    std::set<std::string> expectedRemovedHome, expectedRemovedSys;
    for (const auto& [path, digest] : before.first) {
        if (within(path, selectedHome)) {
            expectedRemovedHome.insert(path);
        }
    }
    for (const auto& [path, digest] : before.second) {
        if (within(path, selectedSys)) {
            expectedRemovedSys.insert(path);
        }
    }
    EXPECT_EQ(home.removed, expectedRemovedHome) << "removed:" << Join(home.removed);
    EXPECT_EQ(sys.removed, expectedRemovedSys) << "removed:" << Join(sys.removed);
    // Changed: the erased stores only; the folder holding the removed ones
    // does not count as changed (folders have no digest).
    EXPECT_EQ(home.changed, rewrittenHome) << "changed:" << Join(home.changed);
    EXPECT_TRUE(sys.changed.empty()) << "changed:" << Join(sys.changed);
    EXPECT_EQ(home.added, addedHome) << "added:" << Join(home.added);
    EXPECT_TRUE(sys.added.empty()) << "added:" << Join(sys.added);

    // What the changes are.
    EXPECT_EQ(privacytest::CountRows(chromeHistory, "urls"), 0);
    const std::string recent = testenv::ReadFile(recentFiles);
    EXPECT_EQ(recent.find("<bookmark "), std::string::npos) << recent;
    EXPECT_NE(recent.find("</xbel>"), std::string::npos) << "still a list: " << recent;
    const std::string copy = testenv::ReadFile(userCopyOfSystemItem);
    EXPECT_NE(copy.find("Hidden=true"), std::string::npos) << copy;
    EXPECT_TRUE(testenv::Exists(download)) << "the deep clean did not run";
    EXPECT_TRUE(testenv::Exists(desktopTrash + "/IMG_0001.jpg")) << "the unticked Trash stays";
    EXPECT_TRUE(testenv::Exists(photos[0]) != testenv::Exists(photos[1])) << "one photo is kept";
    EXPECT_FALSE(testenv::Exists(film));
}

}  // namespace
