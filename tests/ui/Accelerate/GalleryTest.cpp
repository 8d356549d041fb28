// Screenshots of the speed-up pages for review, written to the build's
// ui-gallery/Accelerate folder (or OSTREL_GALLERY_DIR/Accelerate): the hub's
// intro and preview pages, and each sub-page with rows and empty. Login
// items and launch jobs come from fixture folders, processes from scripted
// samples.
#include "CAccelerateMgr.h"
#include "CAccelerateView.h"
#include "CProcessItem.h"
#include "CProcessListView.h"
#include "CStartAgentItem.h"
#include "CStartAgentMgr.h"
#include "CStartAppMgr.h"
#include "CStartAppItem.h"
#include "CStartAppView.h"
#include "ClippedText.h"
#include "CommonTools.h"
#include "GalleryPicture.h"
#include "LaunchJobFixture.h"
#include "PageFixture.h"
#include "SystemdUnitFixture.h"
#include "../ShotCheck.h"
#include "TestEnv.h"
#include "ZxStyleButton.h"
#include "ZxStyleButtonWidget.h"

#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

using pagetest::Child;
using pagetest::Rec;

const auto* const kQuit = ::testing::AddGlobalTestEnvironment(new pagetest::QuitApplication);

void Save(QWidget* widget, const char* name)
{
    QCoreApplication::processEvents();
    EXPECT_TRUE(shotcheck::TextsWhole(widget)) << name;
    const QPixmap shot = gallery::Grab(widget);
    ASSERT_FALSE(shot.isNull());
    const QString path = gallery::Folder(QStringLiteral("Accelerate")) + QLatin1Char('/') + QLatin1String(name);
    EXPECT_TRUE(shot.save(path, "PNG")) << path.toStdString();
    uitest::ExpectNoClippedText(widget, QStringLiteral("Accelerate/") + QLatin1String(name));
}

void Choose(CAccelerateView* view, const char* entry)
{
    auto* button = Child<ZxStyleButtonWidget>(view, entry);
    uitest::Click(button, button->rect().center());
}

ST_CpuProcessInfo Process(int pid, double cpu, int memoryKb, const char* name)
{
    ST_CpuProcessInfo info = Rec(pid, cpu, memoryKb, name);
    info.strAppPath = std::string("/usr/bin/") + name;
    return info;
}

TEST(AccelerateGallery, Pages)
{
    testenv::FixtureEnv env;
    setenv("BREVOX_LAUNCHCTL", testenv::BuiltLaunchctl().c_str(), 1);
    CommonTools::SetCurWorkModel(FIRST_SCAN_JUNK);  // the monitor samples nothing here
    // Login items: two started through the shell (two rows, each by its
    // Name), one through env, one with an icon file of its own, one with a
    // long name; translated names where the entries have them.
    const std::string icons = env.sysroot() + "/icons";
    testenv::MakeDirs(icons);
    QImage badge(64, 64, QImage::Format_ARGB32);
    badge.fill(Qt::transparent);
    {
        QPainter painter(&badge);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0, 97, 254));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(4, 4, 56, 56);
    }
    ASSERT_TRUE(badge.save(QString::fromStdString(icons + "/dropbox.png")));
    const std::string dropbox = env.sysroot() + "/opt/dropbox";
    testenv::WriteFile(dropbox, "#!/bin/sh\n");
    fs::permissions(dropbox, fs::perms::owner_all);
    const struct {
        const char* id;
        const char* lines;
    } entries[] = {
        {"backup-reminder", "Name=Backup Reminder\nName[de]=Sicherungserinnerung\nName[fr]=Rappel de sauvegarde\n"
                            "Name[zh_CN]=\u5907\u4efd\u63d0\u9192\nExec=sh -c \"notify-send 'Time for a backup'\"\n"},
        {"dropbox", nullptr},
        {"proxy", "Name=Proxy Settings\nName[de]=Proxy-Einstellungen\nExec=env http_proxy=http://proxy:3128 true\n"},
        {"vpn-connect", "Name=VPN Connect\nName[de]=VPN verbinden\nName[ja]=VPN \u63a5\u7d9a\nExec=sh -c 'nmcli con up id work'\n"},
        {"zz-long", "Name=A helper with a rather long name for its row\nExec=sh -c true\n"},
    };
    for (const auto& e : entries) {
        const std::string lines = e.lines != nullptr
                                      ? std::string(e.lines)
                                      : "Name=Dropbox\nIcon=" + icons + "/dropbox.png\nExec=" + dropbox + " start\n";
        testenv::WriteFile(env.home() + "/.config/autostart/" + e.id + ".desktop",
                           "[Desktop Entry]\nType=Application\n" + lines);
    }
    const std::string agents = env.home() + "/Library/LaunchAgents/";
    const struct {
        const char* file;
        const char* label;
        bool loaded;
    } jobs[] = {{"com.example.backup", "com.example.backup", true},
                {"com.example.updater", "com.example.updater", true},
                {"org.example.indexer", "org.example.indexer", false},
                {"net.example.sync-helper", "net.example.sync-helper", false},
                // Names no label: listed without a button.
                {"com.example.unlabelled", "", false}};
    for (const auto& job : jobs) {
        const std::string path = agents + job.file + ".plist";
        testenv::WriteLaunchJob(path, {job.label, "/usr/bin/true", {}});
        if (job.loaded) {
            testenv::RunCommand("'" + testenv::BuiltLaunchctl() + "' load -w '" + path + "'");
        }
    }
    // Service units of every kind, seen by an ordinary user: the system's
    // and the one enabled for everyone greyed.
    testenv::SystemctlStandIn systemctl(env.root() + "/tools");
    testenv::WriteUnitsOfEveryKind(env.home(), env.sysroot(), &systemctl);
    CAccelarateManager::GetInstance()->SetRunsAsRoot([] { return false; });

    // The hub keeps the stack it is first given for the life of the program.
    QStackedWidget& stack = *pagetest::SharedStack();
    stack.resize(860, 690);
    stack.show();
    CAccelerateMgr* hub = CAccelerateMgr::GetInstance(&stack);
    hub->ShowWidget();
    CAccelerateView* view = hub->View();
    EXPECT_TRUE(shotcheck::ShowsText(view, "btn_startScan", QStringLiteral("Start Now")));
    Save(view, "intro.png");

    hub->SoltCpuMonitorDataChanged({Process(101, 87.5, 0, "ffmpeg"), Process(102, 23.25, 0, "chromium"),
                                    Process(103, 3.14, 0, "a-process-with-a-long-name")});
    hub->SoltRamMonitorDataChanged({Process(201, 0, 1500000, "chromium"), Process(202, 0, 524288, "thunderbird"),
                                    Process(203, 0, 98304, "ffmpeg"), Process(204, 0, 51200, "python3")});
    pagetest::Click(Child<ZxStyleButton>(view, "btn_startScan"));
    // Each entry of the preview counts what its page lists.
    EXPECT_TRUE(shotcheck::ShowsText(view, "label_CpuAccelerate_num", QStringLiteral("3")));
    EXPECT_TRUE(shotcheck::ShowsText(view, "label_RamAccelerate_num", QStringLiteral("4")));
    EXPECT_TRUE(shotcheck::ShowsText(view, "label_startApp_num", QStringLiteral("5")));
    EXPECT_TRUE(shotcheck::Shown(view, "label_StartAgent_num"));
    Save(view, "preview_counts.png");

    Choose(view, "widgetButton_CpuAccelerate");
    CProcessListView* heavy = qobject_cast<CProcessListView*>(view->GetCurWidgetMgr()->currentWidget());
    ASSERT_NE(heavy, nullptr);
    pagetest::Click(Child<ZxStyleCheckBox>(heavy->ItemAt(1), "checkBox"));
    // Busiest first, the second row ticked.
    ASSERT_EQ(heavy->GetItemNumber(), 3);
    EXPECT_TRUE(shotcheck::ShowsText(heavy->ItemAt(0), "text_name", QStringLiteral("ffmpeg")));
    EXPECT_TRUE(shotcheck::ShowsText(heavy->ItemAt(1), "text_name", QStringLiteral("chromium")));
    EXPECT_EQ(Child<ZxStyleCheckBox>(heavy->ItemAt(1), "checkBox")->checkState(), Qt::Checked);
    EXPECT_EQ(Child<ZxStyleCheckBox>(heavy->ItemAt(0), "checkBox")->checkState(), Qt::Unchecked);
    EXPECT_TRUE(shotcheck::ShownInside(heavy, view));
    Save(view, "heavy_consumers.png");
    // The pointer rests over the list while chromium quits: its row stays,
    // greyed and without its button, and the rows below do not move.
    auto* heavyList = Child<QListWidget>(heavy, "listWidget");
    uitest::Enter(heavyList);
    hub->SoltCpuMonitorDataChanged({Process(101, 91.5, 0, "ffmpeg"), Process(103, 2.5, 0, "a-process-with-a-long-name")});
    // chromium's row stays in its place, without its button.
    ASSERT_EQ(heavy->GetItemNumber(), 3);
    EXPECT_TRUE(shotcheck::ShowsText(heavy->ItemAt(1), "text_name", QStringLiteral("chromium")));
    EXPECT_TRUE(shotcheck::NotShown(heavy->ItemAt(1), "btn_Prohibit"));
    EXPECT_TRUE(shotcheck::Shown(heavy->ItemAt(0), "btn_Prohibit"));
    Save(view, "heavy_consumers_pointer_resting.png");
    uitest::Leave(heavyList);

    Choose(view, "widgetButton_RamAccelerate");
    CProcessListView* memory = qobject_cast<CProcessListView*>(view->GetCurWidgetMgr()->currentWidget());
    ASSERT_NE(memory, nullptr);
    EXPECT_TRUE(shotcheck::ShownInside(memory, view));
    ASSERT_EQ(memory->GetItemNumber(), 4);
    EXPECT_TRUE(shotcheck::ShowsText(memory->ItemAt(0), "text_name", QStringLiteral("chromium")));
    EXPECT_TRUE(shotcheck::Shown(memory->ItemAt(1), "btn_Prohibit"));
    Save(view, "memory.png");
    // Asked to quit, thunderbird waits, greyed, for the next sample.
    memory->MarkStopping(Process(202, 0, 524288, "thunderbird"));
    EXPECT_TRUE(shotcheck::ShowsText(memory->ItemAt(1), "text_name", QStringLiteral("thunderbird")));
    EXPECT_TRUE(shotcheck::NotShown(memory->ItemAt(1), "btn_Prohibit"));
    Save(view, "memory_stopping.png");
    hub->SoltRamMonitorDataChanged({Process(201, 0, 1500000, "chromium"), Process(202, 0, 524288, "thunderbird"),
                                    Process(203, 0, 98304, "ffmpeg"), Process(204, 0, 51200, "python3")});
    // Still there at the next sample: thunderbird did not quit, and its row
    // says so beside its button.
    EXPECT_TRUE(shotcheck::Shown(memory->ItemAt(1), "btn_Prohibit"));
    EXPECT_TRUE(shotcheck::Shown(memory->ItemAt(1), "label_failed"));
    Save(view, "memory_did_not_quit.png");

    Choose(view, "widgetButton_StartAgent");
    CStartAgentView* agentsPage = CStartAgentMgr::GetInstance(nullptr)->View();
    EXPECT_TRUE(shotcheck::ShownInside(agentsPage, view));
    ASSERT_EQ(agentsPage->GetItemNumber(), 12);
    Save(view, "launch_agents.png");
    // Scrolled to the end of the disabled units: the greyed rows in sight.
    auto* disabledList = Child<QListWidget>(agentsPage, "listWidget_prohibit");
    disabledList->scrollToBottom();
    CStartAgentItem* sysoff = agentsPage->ItemAt(false, agentsPage->RowCount(false) - 1);
    EXPECT_EQ(sysoff->GetStartAgentInfo().strLabel, "sysoff.service");
    EXPECT_TRUE(shotcheck::NotShown(sysoff, "btn_Prohibit"));
    Save(view, "launch_agents_units.png");
    // No user service manager: the page says why the user's units have no
    // state.
    systemctl.SetUserManagerRuns(false);
    Child<QStackedWidget>(view, "stackedWidget")->setCurrentIndex(0);
    pagetest::Click(Child<ZxStyleButton>(view, "btn_startScan"));
    Choose(view, "widgetButton_StartAgent");
    EXPECT_TRUE(shotcheck::Shown(agentsPage, "label_notice"));
    Save(view, "launch_agents_no_user_manager.png");
    // The user's units alone (no launchd jobs, no system units): their
    // section stands at the top, its rows under its heading.
    fs::remove_all(agents);
    fs::remove_all(env.sysroot() + "/etc/systemd/system");
    Child<QStackedWidget>(view, "stackedWidget")->setCurrentIndex(0);
    pagetest::Click(Child<ZxStyleButton>(view, "btn_startScan"));
    Choose(view, "widgetButton_StartAgent");
    EXPECT_TRUE(shotcheck::Shown(agentsPage, "widget_unknown"));
    EXPECT_TRUE(shotcheck::NotShown(agentsPage, "widget_startup"));
    EXPECT_EQ(Child<QWidget>(agentsPage, "widget_unknown")->geometry().top(), 0);
    Save(view, "launch_agents_no_user_manager_own_units.png");

    Choose(view, "widgetButton_startApp");
    CStartAppView* logins = CStartAppMgr::GetInstance(nullptr)->View();
    EXPECT_TRUE(shotcheck::ShownInside(logins, view));
    // One row per entry, each by its Name.
    ASSERT_EQ(logins->GetItemNumber(), 5);
    QStringList names;
    for (int row = 0; row < logins->GetItemNumber(); ++row) {
        names << Child<QLabel>(logins->ItemAt(row), "text_name")->text();
    }
    for (const char* name : {"Backup Reminder", "Dropbox", "Proxy Settings", "VPN Connect"}) {
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    }
    Save(view, "login_items.png");
    pagetest::Click(Child<ZxStyleCheckBox>(logins, "checkBox"));
    pagetest::Click(Child<ZxStyleButton>(logins, "btn_OnekeyProhibit"));
    EXPECT_EQ(logins->GetItemNumber(), 0);
    EXPECT_TRUE(shotcheck::ShowsText(logins, "label_nodata",
                                     QStringLiteral("All selected login items have been disabled.")));
    Save(view, "login_items_disabled_all.png");

    // The jobs and units gone: the next "Start Now" reads the folders again.
    fs::remove_all(agents);
    fs::remove_all(env.home() + "/.config/systemd");
    fs::remove_all(env.sysroot() + "/etc/systemd");
    Child<QStackedWidget>(view, "stackedWidget")->setCurrentIndex(0);
    pagetest::Click(Child<ZxStyleButton>(view, "btn_startScan"));
    Choose(view, "widgetButton_StartAgent");
    EXPECT_TRUE(shotcheck::NotShown(agentsPage, "label_notice"));
    Save(view, "launch_agents_empty.png");

    hub->SoltCpuMonitorDataChanged({});
    Choose(view, "widgetButton_CpuAccelerate");
    EXPECT_EQ(heavy->GetItemNumber(), 0);
    EXPECT_TRUE(shotcheck::ShownInside(heavy, view));
    EXPECT_TRUE(shotcheck::NotShown(heavy, "listWidget"));
    Save(view, "heavy_consumers_empty.png");
    unsetenv("BREVOX_LAUNCHCTL");
    CAccelarateManager::GetInstance()->SetRunsAsRoot(nullptr);
}

}  // namespace
