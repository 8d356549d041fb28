// Screenshots of the speed-up pages for review, written to the build's
// ui-gallery/Accelerate folder (or OSTREL_GALLERY_DIR/Accelerate): the hub's
// intro and preview pages, and each sub-page with rows and empty. Login
// items and launch jobs come from fixture folders, processes from scripted
// samples.
#include "CAccelerateMgr.h"
#include "CAccelerateView.h"
#include "CProcessItem.h"
#include "CProcessListView.h"
#include "CStartAppMgr.h"
#include "CStartAppView.h"
#include "CommonTools.h"
#include "LaunchJobFixture.h"
#include "PageFixture.h"
#include "TestEnv.h"
#include "ZxStyleButton.h"
#include "ZxStyleButtonWidget.h"

#include <QDir>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

using pagetest::Child;
using pagetest::Rec;

const auto* const kQuit = ::testing::AddGlobalTestEnvironment(new pagetest::QuitApplication);

QString GalleryDir()
{
    const QString base = qEnvironmentVariableIsSet("OSTREL_GALLERY_DIR") ? qEnvironmentVariable("OSTREL_GALLERY_DIR")
                                                                          : QStringLiteral(OSTREL_GALLERY_DEFAULT_DIR);
    const QString dir = base + QStringLiteral("/Accelerate");
    QDir().mkpath(dir);
    return dir;
}

void Save(QWidget* widget, const char* name)
{
    QCoreApplication::processEvents();
    const QPixmap shot = widget->grab();
    ASSERT_FALSE(shot.isNull());
    const QString path = GalleryDir() + QLatin1Char('/') + QLatin1String(name);
    EXPECT_TRUE(shot.save(path, "PNG")) << path.toStdString();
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
    for (const char* name : {"Dropbox", "Slack", "Spotify", "a-program-with-a-rather-long-name-for-its-row"}) {
        const std::string program = env.sysroot() + "/opt/" + name;
        testenv::WriteFile(program, "#!/bin/sh\n");
        fs::permissions(program, fs::perms::owner_all);
        testenv::WriteFile(env.home() + "/.config/autostart/" + name + ".desktop",
                           "[Desktop Entry]\nType=Application\nExec=" + program + "\n");
    }
    const std::string agents = env.home() + "/Library/LaunchAgents/";
    const struct {
        const char* file;
        const char* label;
        bool loaded;
    } jobs[] = {{"com.example.backup", "com.example.backup", true},
                {"com.example.updater", "com.example.updater", true},
                {"org.example.indexer", "org.example.indexer", false},
                {"net.example.sync-helper", "net.example.sync-helper", false}};
    for (const auto& job : jobs) {
        const std::string path = agents + job.file + ".plist";
        testenv::WriteLaunchJob(path, {job.label, "/usr/bin/true", {}});
        if (job.loaded) {
            testenv::RunCommand("'" + testenv::BuiltLaunchctl() + "' load -w '" + path + "'");
        }
    }

    // The hub keeps the stack it is first given for the life of the program.
    QStackedWidget& stack = *pagetest::SharedStack();
    stack.resize(860, 690);
    stack.show();
    CAccelerateMgr* hub = CAccelerateMgr::GetInstance(&stack);
    hub->ShowWidget();
    CAccelerateView* view = hub->View();
    Save(view, "intro.png");

    hub->SoltCpuMonitorDataChanged({Process(101, 87.5, 0, "ffmpeg"), Process(102, 23.25, 0, "chromium"),
                                    Process(103, 3.14159265, 0, "a-process-with-a-long-name")});
    hub->SoltRamMonitorDataChanged({Process(201, 0, 1500000, "chromium"), Process(202, 0, 524288, "thunderbird"),
                                    Process(203, 0, 98304, "ffmpeg"), Process(204, 0, 51200, "python3")});
    pagetest::Click(Child<ZxStyleButton>(view, "btn_startScan"));
    Save(view, "preview_counts.png");

    Choose(view, "widgetButton_CpuAccelerate");
    CProcessListView* heavy = qobject_cast<CProcessListView*>(view->GetCurWidgetMgr()->currentWidget());
    ASSERT_NE(heavy, nullptr);
    pagetest::Click(Child<ZxStyleCheckBox>(heavy->ItemAt(1), "checkBox"));
    Save(view, "heavy_consumers.png");

    Choose(view, "widgetButton_RamAccelerate");
    Save(view, "memory.png");

    Choose(view, "widgetButton_StartAgent");
    Save(view, "launch_agents.png");

    Choose(view, "widgetButton_startApp");
    Save(view, "login_items.png");
    CStartAppView* logins = CStartAppMgr::GetInstance(nullptr)->View();
    pagetest::Click(Child<ZxStyleCheckBox>(logins, "checkBox"));
    pagetest::Click(Child<ZxStyleButton>(logins, "btn_OnekeyProhibit"));
    Save(view, "login_items_disabled_all.png");

    // The jobs gone: the next "Start Now" reads the folders again.
    fs::remove_all(agents);
    Child<QStackedWidget>(view, "stackedWidget")->setCurrentIndex(0);
    pagetest::Click(Child<ZxStyleButton>(view, "btn_startScan"));
    Choose(view, "widgetButton_StartAgent");
    Save(view, "launch_agents_empty.png");

    hub->SoltCpuMonitorDataChanged({});
    Choose(view, "widgetButton_CpuAccelerate");
    Save(view, "heavy_consumers_empty.png");
    unsetenv("BREVOX_LAUNCHCTL");
}

}  // namespace
