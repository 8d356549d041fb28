// The program on a desktop session, as a user meets it: Ostrel's own main
// (RunOstrel: the application, the lock, the whole start-up, the event loop,
// the shutdown) on a private X server and a private session bus
// (dbus-run-session), over a fixture home and system root, with the real
// engine. A driver on the interface thread presses the real widgets of the
// "Delete Large Files" page.
//
// - "Reveal" of a listed file asks the session's file manager: a stand-in
//   org.freedesktop.FileManager1 on the bus records the items it is asked
//   to show.
// - A file that cannot be deleted (immutable as root, in a read-only folder
//   otherwise) gets a failure mark; its tip says why, stands beside the mark
//   on the list, under the header sentence, and goes with the page.
#include "ProgramMain.h"

#include "CCommonModuleMgr.h"
#include "CDataFactory.h"
#include "CDuplicateFileScanResult.h"
#include "CItemData.h"
#include "CLargeFileMgr.h"
#include "CLargeFileView.h"
#include "CMainMgr.h"
#include "MainView.h"
#include "ProgramDriver.h"
#include "ShellFixture.h"
#include "TestEnv.h"
#include "UiTestUtil.h"
#include "ZxLabel.h"
#include "ZxMessageBox.h"
#include "ZxStyleButton.h"
#include "ZxToolTips.h"

#include <QApplication>
#include <QDBusConnection>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <memory>

#include <gtest/gtest.h>

namespace {

using programdriver::WaitFor;

// The stand-in file manager: records what it is asked to show.
class FileManagerStandIn : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;

public slots:
    void ShowItems(const QStringList& uris, const QString& /*startupId*/) { shown << uris; }
};

template <class T = QWidget>
T* Child(QObject* parent, const char* name)
{
    T* child = parent != nullptr ? parent->findChild<T*>(QLatin1String(name)) : nullptr;
    EXPECT_NE(child, nullptr) << name;
    return child;
}

void Click(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    uitest::Click(widget, widget->rect().center());
}

// The shared tool tip, when it shows.
ZxToolTips* VisibleTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* tip = qobject_cast<ZxToolTips*>(widget); tip != nullptr && tip->isVisible()) {
            return tip;
        }
    }
    return nullptr;
}

QRect GlobalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

class ProgramOnTheDesktop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program reads these from its environment; TearDown puts back
        // what the process had (the next test's fixture makes its folders
        // under TMPDIR, which this one's end deletes).
        const std::string root = env.root();
        for (const char* name : kSetVariables) {
            const char* value = std::getenv(name);
            saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
        setenv("HOME", env.home().c_str(), 1);
        setenv("BREVOX_SYSROOT", env.sysroot().c_str(), 1);
        setenv("BREVOX_BUNDLE_DIR", env.bundle().c_str(), 1);
        setenv("BREVOX_UPDATE_URL", "http://127.0.0.1:1/verinfo/", 1);
        setenv("TMPDIR", root.c_str(), 1);
        testenv::MakeDirs(root + "/runtime");
        chmod((root + "/runtime").c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", (root + "/runtime").c_str(), 1);
        std::vector<shelltest::LinkEntry> links = {{QStringLiteral("CheckNewVersion"), QStringLiteral("0"), QString()}};
        shelltest::WriteLanguageIni(env, {{QStringLiteral("English"), QStringLiteral("English")}},
                                    {{QStringLiteral("English"), QStringLiteral("English_URL.xml")}});
        shelltest::WriteLinkFile(env, "English_URL.xml", shelltest::LinkFileXml({links}));
        // A film of 60 MB (its blocks reserved, nothing written), in a folder
        // whose name has a blank.
        film = env.sysroot() + "/data/My Films/holiday film.mov";
        testenv::MakeAllocatedFile(film, 60000000, 60000000);
    }

    void TearDown() override
    {
        for (const auto& [name, value] : saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

    static constexpr const char* kSetVariables[] = {"HOME", "BREVOX_SYSROOT", "BREVOX_BUNDLE_DIR",
                                                     "BREVOX_UPDATE_URL", "TMPDIR", "XDG_RUNTIME_DIR"};
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;

    // Runs the program; `drive` runs on the interface thread once the main
    // window is up and ends by quitting. Returns the program's status.
    int Run(const std::function<void(MainView*)>& drive)
    {
        int argc = 1;
        char name[] = "Ostrel";
        char* argv[] = {name, nullptr};
        return RunOstrel(argc, argv, [&](CMainMgr& program) {
            MainView* window = program.GetCommonModuleMgr()->GetMainWindow();
            QTimer::singleShot(0, qApp, [&drive, window] {
                drive(window);
                programdriver::QuitThroughTheQuestion(window);
            });
        });
    }

    // The large-file page with the film listed (the real engine's scan).
    QTreeView* ShowTheFilm(MainView* window)
    {
        Click(Child(window, "widgetButton_largeFile"));
        CLargeFileMgr* large = CLargeFileMgr::GetInstance(nullptr);
        Click(Child(large->View(), "pushButton_scan"));
        EXPECT_TRUE(WaitFor([&] { return large->GetPageOperateStatus() == kPagePreview; }, 60000));
        CItemData* files = large->DataFactory() ? large->DataFactory()->GetItemData() : nullptr;
        if (files == nullptr || files->DataCount() != 1) {
            ADD_FAILURE() << "the film is not listed";
            return nullptr;
        }
        EXPECT_EQ(files->At(0)->GetPath().toStdString(), film);
        return Child<QTreeView>(large->ResultPage(), "treeView_result");
    }

    // Presses the list at `offset` in row 0's cell of `column`.
    static void PressCell(QTreeView* list, int column, QPoint offset)
    {
        const QRect cell = list->visualRect(list->model()->index(0, column));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + offset);
    }

    testenv::FixtureEnv env;
    std::string film;
};

TEST_F(ProgramOnTheDesktop, RevealAsksTheSessionsFileManager)
{
    // The program makes its module controllers once per process.
    uitest::InOwnProcess([&] {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) << "runs under dbus-run-session";
        QStringList shown;
        QStringList opened;
        const int status = Run([&](MainView* window) {
            // The file manager on a connection of its own, as a separate program.
            QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stand-in"));
            ASSERT_TRUE(bus.isConnected());
            FileManagerStandIn manager;
            ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                           QDBusConnection::ExportAllSlots));
            ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
            shelltest::UrlCatcher urls;

            QTreeView* list = ShowTheFilm(window);
            ASSERT_NE(list, nullptr);
            // The reveal button of the path column.
            PressCell(list, 6, QPoint(13, 31));
            EXPECT_TRUE(WaitFor([&] { return !manager.shown.isEmpty(); }));
            shown = manager.shown;
            opened = urls.Opened();
            QDBusConnection::disconnectFromBus(QStringLiteral("stand-in"));
        });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(shown, QStringList{QUrl::fromLocalFile(QString::fromStdString(film)).toString(QUrl::FullyEncoded)});
        EXPECT_TRUE(shown.value(0).endsWith(QStringLiteral("/data/My%20Films/holiday%20film.mov")));
        EXPECT_TRUE(opened.isEmpty()) << "the folder was opened besides: " << opened.join(' ').toStdString();
    });
}

TEST_F(ProgramOnTheDesktop, AFileThatCannotBeDeletedSaysWhyBesideItsMark)
{
    // The program makes its module controllers once per process.
    uitest::InOwnProcess([&] {
        // The film cannot be deleted: immutable for root, whom permissions do
        // not stop; a read-only folder for anybody else.
        const std::string folder = env.sysroot() + "/data/My Films";
        const bool root = geteuid() == 0;
        if (root) {
            int result = -1;
            testenv::RunCommand("chattr +i '" + film + "' 2>/dev/null", &result);
            if (result != 0) {
                GTEST_SKIP() << "chattr not available on this file system";
            }
        } else {
            ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
        }
        QString text;
        QRect tip, mark, list, header, page;
        bool shownAfterPageChange = true;
        const int status = Run([&](MainView* window) {
            QTreeView* files = ShowTheFilm(window);
            ASSERT_NE(files, nullptr);
            CLargeFileMgr* large = CLargeFileMgr::GetInstance(nullptr);
            CDuplicateFileScanResult* results = large->ResultPage();
            auto* all = Child(Child(results, "checkBox_checkAll"), "widgetCheckBoxButton");
            uitest::Click(all, QPoint(7, 7));
            programdriver::AnswerNextBoxYes();  // "Delete ... permanently?"
            Click(Child(results, "pushButton_clean"));
            ASSERT_TRUE(WaitFor([&] { return large->GetPageOperateStatus() == kPageCleanFinished; }, 60000));
            ASSERT_EQ(large->DataFactory()->GetItemData()->GetFailedCount(), 1);

            // The failure mark of the type column.
            const QRect cell = files->visualRect(files->model()->index(0, 5));
            mark = QRect(files->viewport()->mapToGlobal(cell.topLeft() + QPoint(53, 25)), QSize(18, 15));
            PressCell(files, 5, QPoint(62, 32));
            ZxToolTips* shownTip = nullptr;
            ASSERT_TRUE(WaitFor([&] { return (shownTip = VisibleTip()) != nullptr; }));
            text = Child<QLabel>(shownTip, "label")->text();
            tip = shownTip->frameGeometry();
            list = GlobalRect(files->viewport());
            header = GlobalRect(Child(results, "label_clean_result_describe"));
            page = GlobalRect(Child(window, "MainwidgetMgr"));

            // Another page: the tip goes with the page it belongs to.
            Click(Child(window, "widgetButton_wasteClean"));
            QCoreApplication::processEvents();
            shownAfterPageChange = shownTip->isVisible();
        });
        if (root) {
            testenv::RunCommand("chattr -i '" + film + "'");
        } else {
            chmod(folder.c_str(), 0755);
        }
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(testenv::Exists(film));
        // Why, as the system refused it: root is refused by the immutable
        // flag (the system's own text), anybody else lacks the right.
        EXPECT_EQ(text.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified(),
                  root ? QStringLiteral("Could not be deleted: Operation not permitted")
                       : QStringLiteral("Administrator rights are needed to delete this item."));
        // Where: on the list, under the header sentence, beside the mark
        // without hiding it, within the page.
        EXPECT_TRUE(page.contains(tip)) << "tip outside the page";
        EXPECT_TRUE(list.contains(tip)) << "tip outside the list";
        EXPECT_GE(tip.top(), header.bottom()) << "tip over the header sentence";
        EXPECT_FALSE(tip.intersects(mark)) << "tip over its mark";
        EXPECT_TRUE(tip.left() <= mark.center().x() && mark.center().x() <= tip.right()) << "tip away from its mark";
        EXPECT_TRUE(tip.bottom() + 1 == mark.top() || tip.top() == mark.bottom() + 1) << "tip not next to its mark";
        EXPECT_FALSE(shownAfterPageChange) << "the tip stayed after a page change";
    });
}

}  // namespace

#include "ProgramDesktopTest.moc"
