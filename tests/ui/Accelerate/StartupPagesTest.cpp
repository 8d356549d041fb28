// The launch-agents and login-items pages on fixture folders: launch jobs
// in the fixture home's and system root's launchd folders, loaded and
// unloaded through the built launchctl stand-in; service units in the unit
// folders, with a systemctl stand-in; and XDG autostart entries.
// The controllers are the program's singletons on one shared sub-page
// stack; each test reloads them from its own fixture first, as the hub's
// "Start Now" does, so the tests hold whether they run in a process of
// their own (as CTest runs them) or after one another.
#include "AccelerateLook.h"
#include "CStartAgentItem.h"
#include "CStartAgentMgr.h"
#include "CStartAppItem.h"
#include "CStartAppMgr.h"
#include "LaunchJobFixture.h"
#include "PageFixture.h"
#include "SystemdUnitFixture.h"
#include "TestEnv.h"
#include "QtTestWait.h"
#include "ZxMessageBox.h"
#include "ZxStyleButton.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include <platform/FileSystemIdentity.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

using pagetest::Child;

// --- launch agents ------------------------------------------------------------

class AgentsPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("BREVOX_LAUNCHCTL", testenv::BuiltLaunchctl().c_str(), 1);
        pagetest::Show(pagetest::SharedStack());
    }
    void TearDown() override { unsetenv("BREVOX_LAUNCHCTL"); }

    // A job in the home's LaunchAgents folder, loaded or not.
    std::string Job(const std::string& name, bool loaded, const std::string& label = {})
    {
        const std::string path = env.home() + "/Library/LaunchAgents/" + name + ".plist";
        testenv::WriteLaunchJob(path, {label.empty() ? "com.example." + name : label, "/usr/bin/" + name, {}});
        if (loaded) {
            int status = -1;
            testenv::RunCommand("'" + testenv::BuiltLaunchctl() + "' load -w '" + path + "'", &status);
            EXPECT_EQ(status, 0) << path;
        }
        return path;
    }

    // The controller, with its page showing this test's folders.
    CStartAgentMgr* Agents()
    {
        CStartAgentMgr* mgr = CStartAgentMgr::GetInstance(pagetest::SharedStack());
        mgr->CreatWidget();
        mgr->ShowWidget();
        QCoreApplication::processEvents();
        return mgr;
    }

    // The names of one list's rows, top to bottom.
    static std::vector<std::string> Names(CStartAgentView* view, bool enabled)
    {
        std::vector<std::string> names;
        for (int i = 0; i < view->RowCount(enabled); ++i) {
            names.push_back(view->ItemAt(enabled, i)->GetStartAgentInfo().strAgentName);
        }
        return names;
    }

    testenv::FixtureEnv env;
};

TEST_F(AgentsPage, RowsMoveBetweenTheSections)
{
    Job("alpha", true);
    Job("beta", true);
    Job("gamma", false);
    CStartAgentMgr* mgr = Agents();
    CStartAgentView* view = mgr->View();
    EXPECT_EQ(Names(view, true), (std::vector<std::string>{"com.example.alpha", "com.example.beta"}));
    EXPECT_EQ(Names(view, false), (std::vector<std::string>{"com.example.gamma"}));
    EXPECT_EQ(mgr->GetItemNumber(), 3);
    EXPECT_TRUE(Child<QWidget>(view, "widget_startup")->isVisible());
    EXPECT_TRUE(Child<QWidget>(view, "widget_prohibit")->isVisible());
    EXPECT_EQ(Child<ZxStyleButton>(view->ItemAt(true, 0), "btn_Prohibit")->text(), "Disable");
    EXPECT_EQ(Child<ZxStyleButton>(view->ItemAt(false, 0), "btn_Prohibit")->text(), "Enable");

    // Disabling one with its row's button: to the bottom of "Disabled Items".
    QSignalSpy busy(mgr, &CStartAgentMgr::SignalCleaningStateChanged);
    QSignalSpy count(mgr, &CStartAgentMgr::SignalItemNumberChanged);
    pagetest::Click(Child<ZxStyleButton>(view->ItemAt(true, 0), "btn_Prohibit"));
    EXPECT_EQ(Names(view, true), std::vector<std::string>{"com.example.beta"});
    EXPECT_EQ(Names(view, false), (std::vector<std::string>{"com.example.gamma", "com.example.alpha"}));
    EXPECT_EQ(Child<ZxStyleButton>(view->ItemAt(false, 1), "btn_Prohibit")->text(), "Enable");
    EXPECT_EQ(view->ItemAt(false, 1)->CheckedState(), Qt::Unchecked);
    ASSERT_EQ(busy.count(), 2);
    EXPECT_TRUE(busy[0][0].toBool());
    EXPECT_FALSE(busy[1][0].toBool());
    ASSERT_EQ(count.count(), 1);
    EXPECT_EQ(count[0][0].toInt(), 3);

    // Every enabled one disabled with "Select All" and " Disable ": only the
    // disabled section is left in sight.
    pagetest::Click(Child<ZxStyleCheckBox>(view, "checkBox_startup"));
    pagetest::Click(Child<ZxStyleButton>(view, "btn_OnekeyProhibit"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Names(view, true).empty());
    EXPECT_EQ(Names(view, false).size(), 3u);
    EXPECT_FALSE(Child<QWidget>(view, "widget_startup")->isVisible());
    EXPECT_TRUE(Child<QWidget>(view, "widget_prohibit")->isVisible());
    // The loaded state really changed (read back from the stand-in).
    for (const ST_StartAgentInfo& agent : CAccelarateManager::GetInstance()->getStartupAgentVec()) {
        EXPECT_FALSE(agent.bIsEnabled) << agent.strAgentName;
    }
}

// Three ticked, the middle one refused (its label cannot be loaded): the
// other two move in order, the refused one stays ticked where it was.
TEST_F(AgentsPage, ARefusedChangeStaysAsItWas)
{
    Job("a-first", false);
    Job("b-refused", false, "com.example.bad\tlabel");
    Job("c-last", false);
    CStartAgentMgr* mgr = Agents();
    CStartAgentView* view = mgr->View();
    ASSERT_EQ(view->RowCount(false), 3);
    pagetest::Click(Child<ZxStyleCheckBox>(view, "checkBox_prohibit"));
    pagetest::Click(Child<ZxStyleButton>(view, "btn_OnekeyStartup"));
    EXPECT_EQ(Names(view, true), (std::vector<std::string>{"com.example.a-first", "com.example.c-last"}));
    ASSERT_EQ(view->RowCount(false), 1);
    EXPECT_EQ(view->ItemAt(false, 0)->CheckedState(), Qt::Checked);
    EXPECT_EQ(Child<ZxStyleCheckBox>(view, "checkBox_prohibit")->checkState(), Qt::Checked);
    EXPECT_TRUE(Child<ZxStyleButton>(view, "btn_OnekeyStartup")->isEnabled());
    EXPECT_FALSE(mgr->GetIsCleaningState());
}

// Two property lists of one label: launchctl switches the label, so
// disabling one row moves both to "Disabled Items", where each offers
// Enable; enabling one brings both back.
TEST_F(AgentsPage, RowsOfOneLabelChangeTogether)
{
    Job("a-one", true, "com.example.shared");
    Job("b-two", false, "com.example.shared");
    Job("c-other", true);
    CStartAgentMgr* mgr = Agents();
    CStartAgentView* view = mgr->View();
    ASSERT_EQ(view->RowCount(true), 3) << "the label is loaded: both of its lists show enabled";
    pagetest::Click(Child<ZxStyleButton>(view->ItemAt(true, 1), "btn_Prohibit"));
    EXPECT_EQ(Names(view, true), std::vector<std::string>{"com.example.c-other"});
    ASSERT_EQ(view->RowCount(false), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(view->ItemAt(false, i)->GetStartAgentInfo().strAgentName, "com.example.shared");
        EXPECT_EQ(Child<ZxStyleButton>(view->ItemAt(false, i), "btn_Prohibit")->text(), "Enable") << i;
    }
    EXPECT_EQ(mgr->GetItemNumber(), 3);
    pagetest::Click(Child<ZxStyleButton>(view->ItemAt(false, 0), "btn_Prohibit"));
    EXPECT_EQ(view->RowCount(true), 3);
    EXPECT_EQ(view->RowCount(false), 0);
}

// A job whose property list was removed after the page read it leaves the
// page when the user switches it; the others move as usual.
TEST_F(AgentsPage, AJobGoneMeanwhileLeavesThePage)
{
    const std::string gone = Job("gone", true);
    Job("stays", true);
    CStartAgentMgr* mgr = Agents();
    CStartAgentView* view = mgr->View();
    ASSERT_EQ(view->RowCount(true), 2);
    fs::remove(gone);
    pagetest::Click(Child<ZxStyleCheckBox>(view, "checkBox_startup"));
    pagetest::Click(Child<ZxStyleButton>(view, "btn_OnekeyProhibit"));
    EXPECT_EQ(view->RowCount(true), 0);
    EXPECT_EQ(Names(view, false), std::vector<std::string>{"com.example.stays"});
    EXPECT_EQ(mgr->GetItemNumber(), 1);
}

// "Start Now" reads the folders again: rows are kept by property list.
TEST_F(AgentsPage, EveryStartNowReadsTheJobsAgain)
{
    Job("kept", false);
    Job("switched", false);
    const std::string gone = Job("gone", true);
    CStartAgentMgr* mgr = Agents();
    CStartAgentView* view = mgr->View();
    CStartAgentItem* kept = view->ItemAt(false, 0);
    pagetest::Click(Child<ZxStyleCheckBox>(kept, "checkBox"));

    fs::remove(gone);
    const std::string switched = env.home() + "/Library/LaunchAgents/switched.plist";
    testenv::RunCommand("'" + testenv::BuiltLaunchctl() + "' load -w '" + switched + "'");
    testenv::WriteLaunchJob(env.sysroot() + "/Library/LaunchDaemons/later.plist", {"com.example.later", "", {}});
    mgr->CreatWidget();
    EXPECT_EQ(Names(view, true), std::vector<std::string>{"com.example.switched"});
    EXPECT_EQ(Names(view, false), (std::vector<std::string>{"com.example.kept", "com.example.later"}));
    EXPECT_EQ(view->ItemAt(false, 0), kept);
    EXPECT_EQ(kept->CheckedState(), Qt::Checked);
    EXPECT_EQ(mgr->GetItemNumber(), 3);
}

// Jobs launchctl cannot take (a property list that cannot be read, or
// that names no label) are listed without a button, with the reason as
// their tool tip; "Select All" and " Enable " pass them by.
TEST_F(AgentsPage, AJobThatCannotBeSwitchedOffersNoButton)
{
    const std::string folder = env.home() + "/Library/LaunchAgents/";
    Job("good", false);
    testenv::WriteLaunchJob(folder + "unlabelled.plist", {"", "/usr/bin/unlabelled", {}});
    testenv::WriteFile(folder + "broken.plist", "this is no property list");
    struct Expected {
        const char* name;
        EN_AgentFault fault;
    };
    std::vector<Expected> expected = {{"broken", EN_AgentFault::Unreadable},
                                      {"com.example.good", EN_AgentFault::None},
                                      {"unlabelled", EN_AgentFault::NoLabel}};
    if (geteuid() != 0) {  // root reads any file
        Job("locked", false);
        fs::permissions(folder + "locked.plist", fs::perms::none);
        expected.insert(expected.begin() + 2, {"locked", EN_AgentFault::NoPermission});
    }
    CStartAgentMgr* mgr = Agents();
    CStartAgentView* view = mgr->View();
    ASSERT_EQ(Names(view, false).size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        CStartAgentItem* row = view->ItemAt(false, static_cast<int>(i));
        const ST_StartAgentInfo info = row->GetStartAgentInfo();
        EXPECT_EQ(info.strAgentName, expected[i].name);
        EXPECT_EQ(info.enFault, expected[i].fault) << expected[i].name;
        const bool switchable = expected[i].fault == EN_AgentFault::None;
        EXPECT_EQ(Child<ZxStyleButton>(row, "btn_Prohibit")->isVisible(), switchable) << expected[i].name;
        EXPECT_EQ(Child<ZxStyleCheckBox>(row, "checkBox")->isEnabled(), switchable) << expected[i].name;
        EXPECT_EQ(row->toolTip(), CStartAgentItem::FaultText(expected[i].fault)) << expected[i].name;
    }
    EXPECT_EQ(view->ItemAt(false, 2)->toolTip(),
              expected.size() == 4 ? "Ostrel may not read this job's property list, so it cannot enable or disable the job."
                                   : "This job's property list names no label, so Ostrel cannot enable or disable the job.");
    EXPECT_EQ(view->ItemAt(false, 0)->toolTip(),
              "This job's property list cannot be read, so Ostrel cannot enable or disable the job.");

    // "Select All" ticks the one job it can switch, and " Enable " asks for
    // that one only.
    std::vector<StartAgentList> requests;
    const QMetaObject::Connection listening = QObject::connect(
        view, &CStartAgentView::SignalSetStarAgentItem, view,
        [&requests](const StartAgentList& agents) { requests.push_back(agents); });
    pagetest::Click(Child<ZxStyleCheckBox>(view, "checkBox_prohibit"));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(view->ItemAt(false, static_cast<int>(i))->CheckedState(),
                  expected[i].fault == EN_AgentFault::None ? Qt::Checked : Qt::Unchecked) << expected[i].name;
    }
    EXPECT_EQ(Child<ZxStyleCheckBox>(view, "checkBox_prohibit")->checkState(), Qt::Checked);
    pagetest::Click(Child<ZxStyleButton>(view, "btn_OnekeyStartup"));
    QObject::disconnect(listening);
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].size(), 1u);
    EXPECT_EQ(requests[0][0].strAgentName, "com.example.good");
    EXPECT_EQ(Names(view, true), std::vector<std::string>{"com.example.good"});
    EXPECT_EQ(view->RowCount(false), static_cast<int>(expected.size()) - 1);

    // Left with jobs it cannot switch, the section offers nothing to select.
    auto* selectAll = Child<ZxStyleCheckBox>(view, "checkBox_prohibit");
    EXPECT_FALSE(selectAll->isEnabled());
    EXPECT_EQ(selectAll->checkState(), Qt::Unchecked);
    EXPECT_FALSE(Child<ZxStyleButton>(view, "btn_OnekeyStartup")->isEnabled());
    if (geteuid() != 0) {
        fs::permissions(folder + "locked.plist", fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(AgentsPage, NoJobsShowsTheEmptyPage)
{
    CStartAgentMgr* mgr = Agents();
    CStartAgentView* view = mgr->View();
    EXPECT_EQ(mgr->GetItemNumber(), 0);
    QWidget* page = Child<QStackedWidget>(view, "stackedWidget")->currentWidget();
    EXPECT_EQ(page->objectName(), "page_noData");
    EXPECT_EQ(Child<QLabel>(page, "label_veryfast")->text(), "Your computer is running very fast!");
    EXPECT_EQ(Child<QLabel>(page, "label_nodata")->text(), "No services to manage.");
    // Nothing to disable or enable in sight.
    EXPECT_FALSE(Child<ZxStyleButton>(view, "btn_OnekeyProhibit")->isVisibleTo(view));
    EXPECT_FALSE(Child<ZxStyleButton>(view, "btn_OnekeyStartup")->isVisibleTo(view));
}

// --- service units --------------------------------------------------------------

// The unit set of every kind (SystemdUnitFixture.h) on the page, for an
// ordinary user and for root; what the rows offer, and exactly what their
// buttons run.
class UnitsPage : public AgentsPage {
protected:
    void SetUp() override
    {
        AgentsPage::SetUp();
        testenv::WriteUnitsOfEveryKind(env.home(), env.sysroot(), &systemctl);
    }
    void TearDown() override
    {
        CAccelarateManager::GetInstance()->SetRunsAsRoot(nullptr);
        AgentsPage::TearDown();
    }
    CStartAgentMgr* UnitsAs(bool root)
    {
        CAccelarateManager::GetInstance()->SetRunsAsRoot([root] { return root; });
        CStartAgentMgr* mgr = Agents();
        systemctl.ClearCalls();
        return mgr;
    }
    // What a row offers: its button's text, or the tool tip that says why
    // it has none.
    static std::string Offer(CStartAgentItem* row)
    {
        auto* button = Child<ZxStyleButton>(row, "btn_Prohibit");
        const bool greyed = !Child<ZxStyleCheckBox>(row, "checkBox")->isEnabled();
        EXPECT_EQ(button->isVisible(), !greyed) << row->GetStartAgentInfo().strLabel;
        return greyed ? "(" + row->toolTip().toStdString() + ")" : button->text().toStdString();
    }
    static std::vector<std::string> Offers(CStartAgentView* view, EN_AgentSection section)
    {
        std::vector<std::string> offers;
        for (int i = 0; i < view->RowCount(section); ++i) {
            offers.push_back(view->ItemAt(section, i)->GetStartAgentInfo().strAgentName + ": "
                             + Offer(view->ItemAt(section, i)));
        }
        return offers;
    }
    static std::vector<std::string> Offers(CStartAgentView* view, bool enabled)
    {
        return Offers(view, enabled ? EN_AgentSection::Enabled : EN_AgentSection::Disabled);
    }
    // What a message box said.
    struct SeenBox {
        bool shown = false;
        QString text;
        QString details;
    };
    // Answers the next modal message box with OK, noting its texts.
    static void AnswerNextBoxWithOk(SeenBox* seen)
    {
        testwait::RetryOnEventLoop([seen] {
            auto* box = qobject_cast<ZxMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return false;
            }
            seen->shown = true;
            seen->text = Child<QLabel>(box, "label")->text();
            seen->details = Child<QLabel>(box, "label_details")->text();
            pagetest::Click(Child<ZxStyleButton>(box, "pushButton_ok"));
            return true;
        });
    }
    // The state reads that follow every request: one `show` per scope.
    static std::vector<std::vector<std::string>> Reread()
    {
        return {platform::SystemctlShowArguments(platform::UnitScope::User, {"disabled.service", "enabled.service",
                                                                             "noexec.service", "static.service",
                                                                             "everyone.service"}),
                platform::SystemctlShowArguments(platform::UnitScope::System, {"daemon.service", "sysoff.service"})};
    }

    testenv::SystemctlStandIn systemctl{env.root() + "/tools"};
};

const char kAdminTip[] = "(Administrator rights are needed to change this item.)";
const char kStaticTip[] = "(This unit is started by another unit, so it cannot be enabled or disabled on its own.)";
const char kNoExecTip[] = "(This unit names no program to start (ExecStart), so Ostrel cannot enable or disable it.)";
const char kNoStateTip[] =
    "(The service manager did not report this unit's state, so Ostrel cannot enable or disable it.)";

TEST_F(UnitsPage, AnOrdinaryUserSwitchesOnlyTheirOwnUnits)
{
    CStartAgentMgr* mgr = UnitsAs(false);
    CStartAgentView* view = mgr->View();
    // The alias link and the template are no rows.
    EXPECT_EQ(Offers(view, true), (std::vector<std::string>{"Enabled one: Disable", std::string("For everyone: ") + kAdminTip,
                                                            std::string("A daemon: ") + kAdminTip}));
    EXPECT_EQ(Offers(view, false),
              (std::vector<std::string>{"disabled.service: Enable", std::string("No program: ") + kNoExecTip,
                                        std::string("Started by a timer: ") + kStaticTip,
                                        std::string("sysoff.service: ") + kAdminTip}));
    EXPECT_FALSE(Child<QLabel>(view, "label_notice")->isVisible());
    // Rows that need an administrator are unticked, and stay so.
    CStartAgentItem* daemon = view->ItemAt(true, 2);
    EXPECT_EQ(daemon->CheckedState(), Qt::Unchecked);
    pagetest::Click(Child<ZxStyleCheckBox>(view, "checkBox_startup"));
    EXPECT_EQ(daemon->CheckedState(), Qt::Unchecked);
    EXPECT_EQ(view->ItemAt(true, 0)->CheckedState(), Qt::Checked);
    pagetest::Click(Child<ZxStyleCheckBox>(view, "checkBox_startup"));

    // A row's button: exactly one systemctl run, then the state read again.
    pagetest::Click(Child<ZxStyleButton>(view->ItemAt(true, 0), "btn_Prohibit"));
    std::vector<std::vector<std::string>> expected = {{"--user", "disable", "--now", "--", "enabled.service"}};
    for (const auto& show : Reread()) {
        expected.push_back(show);
    }
    EXPECT_EQ(systemctl.Calls(), expected);
    EXPECT_EQ(Names(view, false).back(), "Enabled one");
    EXPECT_EQ(Offer(view->ItemAt(false, 4)), "Enable");

    // "Select All" and " Enable ": the two units the user may enable, top to
    // bottom; none that needs an administrator.
    systemctl.ClearCalls();
    pagetest::Click(Child<ZxStyleCheckBox>(view, "checkBox_prohibit"));
    pagetest::Click(Child<ZxStyleButton>(view, "btn_OnekeyStartup"));
    expected = {{"--user", "enable", "--now", "--", "disabled.service"},
                {"--user", "enable", "--now", "--", "enabled.service"}};
    for (const auto& show : Reread()) {
        expected.push_back(show);
    }
    EXPECT_EQ(systemctl.Calls(), expected);
    EXPECT_EQ(Names(view, true),
              (std::vector<std::string>{"For everyone", "A daemon", "disabled.service", "Enabled one"}));
}

TEST_F(UnitsPage, RootSwitchesEveryUnit)
{
    CStartAgentMgr* mgr = UnitsAs(true);
    CStartAgentView* view = mgr->View();
    EXPECT_EQ(Offers(view, true),
              (std::vector<std::string>{"Enabled one: Disable", "For everyone: Disable", "A daemon: Disable"}));
    EXPECT_EQ(Offers(view, false),
              (std::vector<std::string>{"disabled.service: Enable", std::string("No program: ") + kNoExecTip,
                                        std::string("Started by a timer: ") + kStaticTip, "sysoff.service: Enable"}));
    pagetest::Click(Child<ZxStyleButton>(view->ItemAt(true, 2), "btn_Prohibit"));
    pagetest::Click(Child<ZxStyleButton>(view->ItemAt(true, 1), "btn_Prohibit"));
    pagetest::Click(Child<ZxStyleButton>(view->ItemAt(false, 3), "btn_Prohibit"));
    std::vector<std::vector<std::string>> expected;
    for (const std::vector<std::string>& run : std::vector<std::vector<std::string>>{
             {"disable", "--now", "--", "daemon.service"},
             {"--global", "disable", "--", "everyone.service"},
             {"enable", "--now", "--", "sysoff.service"}}) {
        expected.push_back(run);
        for (const auto& show : Reread()) {
            expected.push_back(show);
        }
    }
    EXPECT_EQ(systemctl.Calls(), expected);
}

// No user service manager: the user's units are listed without their state,
// under a heading of their own, and the page says why; system units keep
// theirs.
TEST_F(UnitsPage, WithoutAUserManagerThePageSaysWhy)
{
    systemctl.SetUserManagerRuns(false);
    CStartAgentMgr* mgr = UnitsAs(false);
    CStartAgentView* view = mgr->View();
    auto* notice = Child<QLabel>(view, "label_notice");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), "No user service manager runs for you, so your own services are listed without their "
                              "state and cannot be changed.");
    EXPECT_EQ(Offers(view, true), std::vector<std::string>{std::string("A daemon: ") + kAdminTip});
    EXPECT_EQ(Offers(view, false), std::vector<std::string>{std::string("sysoff.service: ") + kAdminTip});
    EXPECT_TRUE(Child<QWidget>(view, "widget_unknown")->isVisible());
    EXPECT_EQ(Child<QLabel>(view, "label_unknown")->text(), "State unknown");
    EXPECT_EQ(Offers(view, EN_AgentSection::Unknown),
              (std::vector<std::string>{std::string("disabled.service: ") + kNoStateTip,
                                        std::string("Enabled one: ") + kNoStateTip,
                                        std::string("No program: ") + kNoExecTip,
                                        std::string("Started by a timer: ") + kNoStateTip,
                                        std::string("For everyone: ") + kNoStateTip}));
    // The next reading with the manager back hides the notice and the
    // heading again.
    systemctl.SetUserManagerRuns(true);
    mgr->CreatWidget();
    EXPECT_FALSE(notice->isVisible());
    EXPECT_FALSE(Child<QWidget>(view, "widget_unknown")->isVisible());
    EXPECT_EQ(view->RowCount(EN_AgentSection::Unknown), 0);
    EXPECT_EQ(Offers(view, true),
              (std::vector<std::string>{std::string("A daemon: ") + kAdminTip, "Enabled one: Disable",
                                        std::string("For everyone: ") + kAdminTip}));
}

// Without a user manager and without system units, every row is under
// "State unknown": the section stands at the top of the page, right under
// the notice, its rows under its heading, and the room they leave goes
// under the last row, never above the heading.
TEST_F(UnitsPage, WithoutAUserManagerTheRowsStandAtTheTop)
{
    testenv::RemoveTree(env.sysroot() + "/etc/systemd/system");
    systemctl.SetUserManagerRuns(false);
    CStartAgentMgr* mgr = UnitsAs(false);
    CStartAgentView* view = mgr->View();
    QCoreApplication::processEvents();
    ASSERT_EQ(view->RowCount(EN_AgentSection::Unknown), 5);
    EXPECT_EQ(view->RowCount(EN_AgentSection::Enabled) + view->RowCount(EN_AgentSection::Disabled), 0);
    auto* page = Child<QWidget>(view, "page_hasData");
    auto* section = Child<QWidget>(view, "widget_unknown");
    auto* heading = Child<QLabel>(view, "label_unknown");
    auto* list = Child<QListWidget>(view, "listWidget_unknown");
    ASSERT_TRUE(section->isVisible());
    EXPECT_EQ(section->geometry().top(), 0) << "the first thing of the page";
    const int headingBottom = heading->mapTo(page, QPoint(0, heading->height())).y();
    const int listTop = list->mapTo(page, QPoint(0, 0)).y();
    EXPECT_LE(headingBottom, 60) << "the heading at the top of the page, over its rows, not over a blank area";
    EXPECT_LE(listTop - headingBottom, 30) << "the rows right under their heading";
    const int lastRowBottom = list->mapTo(page, QPoint(0, list->height())).y();
    if (page->height() - headingBottom > 6 * accelerate::kListRowHeight) {
        // Room enough for every row: they are all in sight, and the rest of
        // the page is under them.
        EXPECT_GE(list->height(), 5 * accelerate::kListRowHeight);
        EXPECT_GT(page->height() - lastRowBottom, accelerate::kListRowHeight / 2);
    }
}

// The units as systemd loads them: a unit whose program only a drop-in
// names is one like any other; a user's copy of a unit over the
// administrator's is one row, disabled once; a masked unit offers nothing
// and says why; a change systemctl refuses says what systemctl said and
// leaves the row where it was.
TEST_F(UnitsPage, TheUnitsAsSystemdLoadsThem)
{
    const std::string user = env.home() + "/.config/systemd/user";
    testenv::WriteFile(user + "/dropin.service", "[Unit]\nDescription=Started by its drop-in\n"
                                                 "[Install]\nWantedBy=default.target\n");
    testenv::WriteFile(user + "/dropin.service.d/exec.conf", "[Service]\nExecStart=/usr/bin/dropin-run\n");
    testenv::WriteServiceUnit(env.sysroot() + "/etc/systemd/user/copied.service", "The administrator's copy",
                              "/usr/bin/copied");
    testenv::WriteServiceUnit(user + "/copied.service", "My own copy", "/usr/bin/copied --mine");
    testenv::WriteServiceUnit(env.home() + "/.local/share/systemd/user/hidden.service", "Masked one", "/usr/bin/h");
    std::filesystem::create_symlink("/dev/null", user + "/hidden.service");
    systemctl.Set(platform::UnitScope::User, "dropin.service", "disabled", "inactive");
    systemctl.Set(platform::UnitScope::User, "copied.service", "enabled", "active");
    systemctl.Set(platform::UnitScope::User, "hidden.service", "masked", "inactive");
    CStartAgentMgr* mgr = UnitsAs(false);
    CStartAgentView* view = mgr->View();
    EXPECT_EQ(Offers(view, true), (std::vector<std::string>{"My own copy: Disable", "Enabled one: Disable",
                                                            std::string("For everyone: ") + kAdminTip,
                                                            std::string("A daemon: ") + kAdminTip}));
    EXPECT_EQ(Offers(view, false),
              (std::vector<std::string>{"disabled.service: Enable", "Started by its drop-in: Enable",
                                        std::string("No program: ") + kNoExecTip,
                                        std::string("Started by a timer: ") + kStaticTip,
                                        "Masked one: (Masked: this service cannot be started until it is unmasked.)",
                                        std::string("sysoff.service: ") + kAdminTip}));
    EXPECT_EQ(view->RowCount(EN_AgentSection::Unknown), 0);
    // The drop-in's program is the row's icon.
    EXPECT_EQ(view->ItemAt(false, 1)->GetStartAgentInfo().strAppPath, "/usr/bin/dropin-run");

    // The copy's row disables its unit once.
    pagetest::Click(Child<ZxStyleButton>(view->ItemAt(true, 0), "btn_Prohibit"));
    ASSERT_FALSE(systemctl.Calls().empty());
    EXPECT_EQ(systemctl.Calls().front(),
              (std::vector<std::string>{"--user", "disable", "--now", "--", "copied.service"}));
    EXPECT_EQ(Names(view, false).back(), "My own copy");
    EXPECT_EQ(view->GetItemNumber(), 10);

    // Refused: a box with systemctl's words; the row stays, ticked.
    systemctl.Refuse("dropin.service");
    SeenBox box;
    AnswerNextBoxWithOk(&box);
    pagetest::Click(Child<ZxStyleButton>(view->ItemAt(false, 1), "btn_Prohibit"));
    EXPECT_TRUE(box.shown);
    EXPECT_EQ(box.text, "\"Started by its drop-in\" could not be enabled.");
    EXPECT_EQ(box.details, "Failed to enable unit: Access denied");
    EXPECT_EQ(Names(view, false)[1], "Started by its drop-in");
    EXPECT_FALSE(mgr->GetIsCleaningState());
}

// --- login items --------------------------------------------------------------

class LoginItemsPage : public ::testing::Test {
protected:
    void SetUp() override { pagetest::Show(pagetest::SharedStack()); }

    // An executable program in the fixture's system root.
    std::string Program(const std::string& name)
    {
        const std::string path = env.sysroot() + "/opt/bin/" + name;
        testenv::WriteFile(path, "#!/bin/sh\n");
        fs::permissions(path, fs::perms::owner_all);
        return path;
    }
    void Entry(const std::string& folder, const std::string& file, const std::string& program,
               const std::string& extra = {})
    {
        testenv::WriteFile(folder + "/" + file + ".desktop",
                           "[Desktop Entry]\nType=Application\nName=" + file + "\nExec=" + program + " --start\n" + extra);
    }
    std::string UserFolder() const { return env.home() + "/.config/autostart"; }
    std::string SystemFolder() const { return env.sysroot() + "/etc/xdg/autostart"; }

    CStartAppMgr* Items()
    {
        CStartAppMgr* mgr = CStartAppMgr::GetInstance(pagetest::SharedStack());
        mgr->CreatWidget();
        mgr->ShowWidget();
        QCoreApplication::processEvents();
        return mgr;
    }
    // The rows top to bottom, by the file ids of their entries.
    static std::vector<std::string> Ids(CStartAppView* view)
    {
        std::vector<std::string> ids;
        for (int i = 0; i < view->GetItemNumber(); ++i) {
            ids.push_back(view->ItemAt(i)->GetId());
        }
        return ids;
    }
    static std::string Hidden(const std::string& file)
    {
        return testenv::ReadFile(file).find("Hidden=true") == std::string::npos ? "on" : "off";
    }
    static QString NoDataText(CStartAppView* view) { return Child<QLabel>(view, "label_nodata")->text(); }

    testenv::FixtureEnv env;
};

TEST_F(LoginItemsPage, RowsAndDisablingAll)
{
    const std::string editor = Program("editor");
    const std::string mail = Program("mail");
    const std::string sync = Program("sync");
    Entry(UserFolder(), "a-editor", editor);
    Entry(SystemFolder(), "b-editor-again", editor);  // the same program: still an item of its own
    Entry(SystemFolder(), "c-mail", mail);
    Entry(SystemFolder(), "d-sync", sync);
    CStartAppMgr* mgr = Items();
    CStartAppView* view = mgr->View();
    EXPECT_EQ(Ids(view), (std::vector<std::string>{"a-editor.desktop", "b-editor-again.desktop", "c-mail.desktop",
                                                   "d-sync.desktop"}));
    EXPECT_EQ(Child<QLabel>(view->ItemAt(1), "text_name")->text(), "b-editor-again");

    // " Disable " with two of four ticked takes those two only.
    pagetest::Click(Child<ZxStyleCheckBox>(view->ItemAt(1), "checkBox"));
    pagetest::Click(Child<ZxStyleCheckBox>(view->ItemAt(3), "checkBox"));
    QSignalSpy busy(mgr, &CStartAppMgr::SignalCleaningStateChanged);
    QSignalSpy count(mgr, &CStartAppMgr::SignalItemNumberChanged);
    pagetest::Click(Child<ZxStyleButton>(view, "btn_OnekeyProhibit"));
    EXPECT_EQ(Ids(view), (std::vector<std::string>{"a-editor.desktop", "c-mail.desktop"}));
    EXPECT_EQ(busy.count(), 2);
    ASSERT_EQ(count.count(), 1);
    EXPECT_EQ(count[0][0].toInt(), 2);
    // The editor's other entry still starts; the system's files are untouched.
    EXPECT_EQ(Hidden(UserFolder() + "/a-editor.desktop"), "on");
    EXPECT_EQ(Hidden(UserFolder() + "/b-editor-again.desktop"), "off");
    EXPECT_EQ(Hidden(UserFolder() + "/d-sync.desktop"), "off");
    EXPECT_EQ(testenv::ReadFile(SystemFolder() + "/b-editor-again.desktop").find("Hidden"), std::string::npos);

    // The last ones with their own buttons.
    pagetest::Click(Child<ZxStyleButton>(view->ItemAt(0), "btn_Prohibit"));
    pagetest::Click(Child<ZxStyleButton>(view->ItemAt(0), "btn_Prohibit"));
    EXPECT_EQ(view->GetItemNumber(), 0);
    EXPECT_EQ(Child<QStackedWidget>(view, "stackedWidget")->currentWidget()->objectName(), "page_noData");
    EXPECT_EQ(NoDataText(view), "All selected login items have been disabled.");
    // A reload that finds none keeps saying so.
    Items();
    EXPECT_EQ(NoDataText(view), "All selected login items have been disabled.");
}

// Entries that start their programs through a launcher (a shell, env,
// flatpak, an interpreter) are rows of their own, named by their Name:
// disabling one leaves its neighbour of the same launcher.
TEST_F(LoginItemsPage, EntriesOfOneLauncherAreRowsOfTheirOwn)
{
    const std::string bin = env.sysroot() + "/launchers";
    for (const char* launcher : {"sh", "env", "flatpak", "python3"}) {
        testenv::WriteFile(bin + "/" + launcher, "#!/bin/sh\n");
        fs::permissions(bin + "/" + launcher, fs::perms::owner_all);
    }
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    setenv("PATH", bin.c_str(), 1);
    const struct {
        const char* launcher;
        const char* first;   // id stem, Name, Exec
        const char* firstName;
        const char* firstExec;
        const char* second;
        const char* secondName;
        const char* secondExec;
    } cases[] = {
        {"sh", "backup-reminder", "Backup Reminder", "sh -c \"notify-send 'Back up now'\"", "vpn-connect", "VPN Connect",
         "sh -c 'nmcli con up id work'"},
        {"env", "gpg", "GPG Agent", "env GNUPGHOME=/tmp/g gpg-agent --daemon", "proxy", "Proxy",
         "env http_proxy=http://p:3128 proxy-tool"},
        {"flatpak", "chat", "Chat", "flatpak run org.example.Chat", "music", "Music",
         "flatpak run org.example.Music --background"},
        {"python3", "sync", "Sync", "python3 /opt/sync/sync.py", "watch", "Watch", "python3 /opt/watch/watch.py"},
    };
    for (const auto& c : cases) {
        fs::remove_all(UserFolder());
        fs::remove_all(SystemFolder());
        // One in the user's folder, one in the system's.
        testenv::WriteFile(UserFolder() + "/" + c.first + ".desktop", std::string("[Desktop Entry]\nType=Application\nName=") +
                                                                          c.firstName + "\nExec=" + c.firstExec + "\n");
        testenv::WriteFile(SystemFolder() + "/" + c.second + ".desktop", std::string("[Desktop Entry]\nType=Application\nName=") +
                                                                            c.secondName + "\nExec=" + c.secondExec + "\n");
        CStartAppView* view = Items()->View();
        ASSERT_EQ(view->GetItemNumber(), 2) << c.launcher;
        EXPECT_EQ(Child<QLabel>(view->ItemAt(0), "text_name")->text().toStdString(), c.firstName) << c.launcher;
        EXPECT_EQ(Child<QLabel>(view->ItemAt(1), "text_name")->text().toStdString(), c.secondName) << c.launcher;
        EXPECT_EQ(view->ItemAt(1)->GetStartAppInfo().strAppPath, bin + "/" + c.launcher);

        // "Disable" on the second row: its entry alone goes.
        pagetest::Click(Child<ZxStyleButton>(view->ItemAt(1), "btn_Prohibit"));
        EXPECT_EQ(Ids(view), std::vector<std::string>{std::string(c.first) + ".desktop"}) << c.launcher;
        EXPECT_EQ(Hidden(UserFolder() + "/" + c.first + ".desktop"), "on") << c.launcher;
        EXPECT_EQ(Hidden(UserFolder() + "/" + c.second + ".desktop"), "off") << c.launcher;
        EXPECT_EQ(testenv::ReadFile(SystemFolder() + "/" + c.second + ".desktop").find("Hidden"), std::string::npos);
        std::vector<std::string> left;
        for (const ST_StartAppInfo& item : CAccelarateManager::GetInstance()->getStartupAppVec("en_US")) {
            left.push_back(item.strName);
        }
        EXPECT_EQ(left, std::vector<std::string>{c.firstName}) << c.launcher;
    }
    setenv("PATH", savedPath.c_str(), 1);
}

// What the page lists follows what the session starts: entries switched
// off with GNOME's key or kept from this desktop are no rows; an entry's
// own icon file is its row's picture.
TEST_F(LoginItemsPage, OnlyEntriesThisDesktopStartsWithTheirIcons)
{
    const std::string tool = Program("tool");
    const std::string icon = env.sysroot() + "/icons/red.png";
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(QColor(220, 0, 0));
    testenv::MakeDirs(env.sysroot() + "/icons");
    ASSERT_TRUE(red.save(QString::fromStdString(icon)));
    Entry(SystemFolder(), "a-off", tool, "X-GNOME-Autostart-enabled=false\n");
    Entry(SystemFolder(), "b-kde", tool, "OnlyShowIn=KDE;\n");
    Entry(SystemFolder(), "c-not-gnome", tool, "NotShowIn=GNOME;\n");
    Entry(SystemFolder(), "d-gnome", tool, "OnlyShowIn=GNOME;\nIcon=" + icon + "\n");
    setenv("XDG_CURRENT_DESKTOP", "GNOME", 1);
    CStartAppView* view = Items()->View();
    unsetenv("XDG_CURRENT_DESKTOP");
    ASSERT_EQ(Ids(view), std::vector<std::string>{"d-gnome.desktop"});
    auto* picture = Child<QWidget>(view->ItemAt(0), "label_pic");
    const QImage shot = uitest::Shot(picture);
    EXPECT_TRUE(uitest::Near(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(220, 0, 0)));
    // Another desktop: the next reload shows its own entries.
    setenv("XDG_CURRENT_DESKTOP", "KDE", 1);
    Items();
    unsetenv("XDG_CURRENT_DESKTOP");
    EXPECT_EQ(Ids(view), (std::vector<std::string>{"b-kde.desktop", "c-not-gnome.desktop"}));
}

// The page lives as long as the program and remembers a removal until a row
// is found again; login items that go away by themselves are no removal.
TEST_F(LoginItemsPage, NoItemsSaysSo)
{
    Entry(UserFolder(), "tool", Program("tool"));
    ASSERT_EQ(Items()->GetItemNumber(), 1);
    fs::remove(UserFolder() + "/tool.desktop");
    CStartAppMgr* mgr = Items();
    EXPECT_EQ(mgr->GetItemNumber(), 0);
    EXPECT_EQ(NoDataText(mgr->View()), "No items to disable.");
    EXPECT_EQ(Child<QStackedWidget>(mgr->View(), "stackedWidget")->currentWidget()->objectName(), "page_noData");
}

// The user's autostart folder cannot be made (a file holds its name): the
// system entry cannot be switched off, and its row stays.
TEST_F(LoginItemsPage, AFailedRemovalKeepsTheRowAndSaysWhy)
{
    const std::string tool = Program("tool");
    Entry(SystemFolder(), "tool", tool);
    testenv::WriteFile(UserFolder(), "not a folder");
    CStartAppMgr* mgr = Items();
    CStartAppView* view = mgr->View();
    ASSERT_EQ(Ids(view), std::vector<std::string>{"tool.desktop"});
    EXPECT_EQ(view->ItemAt(0)->findChild<QLabel*>("label_failed"), nullptr);
    QSignalSpy count(mgr, &CStartAppMgr::SignalItemNumberChanged);
    pagetest::Click(Child<ZxStyleButton>(view->ItemAt(0), "btn_Prohibit"));
    EXPECT_EQ(Ids(view), std::vector<std::string>{"tool.desktop"});
    ASSERT_EQ(count.count(), 1);
    EXPECT_EQ(count[0][0].toInt(), 1);
    const QString reason =
        "This login item could not be disabled: " + QString::fromLocal8Bit(std::strerror(ENOTDIR)) + ".";
    auto* mark = view->ItemAt(0)->findChild<QLabel*>("label_failed");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->toolTip(), reason);
    EXPECT_EQ(view->ItemAt(0)->toolTip(), reason);
    EXPECT_EQ(Child<ZxStyleButton>(view->ItemAt(0), "btn_Prohibit")->toolTip(), reason);
}

// chmod 555 ~/.config/autostart, the page run by its owner (a plain user:
// the interface thread takes the fixture user's file-system identity, as
// the program has it): Disable writes nothing, and the row says why.
TEST_F(LoginItemsPage, AnAutostartFolderThatMayNotBeWrittenIsShown)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to act as another user";
    }
    const struct passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const std::string tool = Program("tool");
    Entry(SystemFolder(), "tool", tool);
    fs::create_directories(UserFolder());
    // The fixture as a user's: their home and the system root readable to
    // them, the autostart folder theirs but read-only.
    for (const std::string& folder : {env.root(), env.root() + "/home", env.home(), env.home() + "/.config"}) {
        ASSERT_EQ(chmod(folder.c_str(), 0755), 0) << folder;
    }
    for (const auto& entry : fs::recursive_directory_iterator(env.sysroot())) {
        if (entry.is_directory()) {
            fs::permissions(entry.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        }
    }
    fs::permissions(env.sysroot(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    ASSERT_EQ(chown(UserFolder().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    ASSERT_EQ(chmod(UserFolder().c_str(), 0555), 0);
    CStartAppMgr* mgr = Items();
    CStartAppView* view = mgr->View();
    ASSERT_EQ(Ids(view), std::vector<std::string>{"tool.desktop"});
    {
        platform::ScopedFileSystemIds asUser(true, nobody->pw_uid, nobody->pw_gid);
        ASSERT_TRUE(asUser.Active());
        pagetest::Click(Child<ZxStyleButton>(view->ItemAt(0), "btn_Prohibit"));
    }
    EXPECT_FALSE(fs::exists(UserFolder() + "/tool.desktop")) << "nothing written";
    EXPECT_EQ(Ids(view), std::vector<std::string>{"tool.desktop"});
    auto* mark = view->ItemAt(0)->findChild<QLabel*>("label_failed");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(view->ItemAt(0)->toolTip(),
              "This login item could not be disabled: your autostart folder may not be written.");
    // Once the folder may be written, the next press switches it off, and
    // nothing of the failure stays.
    ASSERT_EQ(chmod(UserFolder().c_str(), 0755), 0);
    {
        platform::ScopedFileSystemIds asUser(true, nobody->pw_uid, nobody->pw_gid);
        pagetest::Click(Child<ZxStyleButton>(view->ItemAt(0), "btn_Prohibit"));
    }
    EXPECT_TRUE(Ids(view).empty());
    EXPECT_EQ(Hidden(UserFolder() + "/tool.desktop"), "off");
}

// Two entries named alike are told apart by their desktop file ids in the
// name's tool tip; a name of its own has none.
TEST_F(LoginItemsPage, ItemsOfOneNameShowTheirFileIds)
{
    const std::string tool = Program("tool");
    for (const char* file : {"a-sync", "b-sync"}) {
        testenv::WriteFile(SystemFolder() + "/" + file + ".desktop",
                           "[Desktop Entry]\nType=Application\nName=Sync\nExec=" + tool + "\n");
    }
    Entry(SystemFolder(), "c-mail", tool);
    CStartAppMgr* mgr = Items();
    CStartAppView* view = mgr->View();
    ASSERT_EQ(Ids(view), (std::vector<std::string>{"a-sync.desktop", "b-sync.desktop", "c-mail.desktop"}));
    EXPECT_EQ(Child<QLabel>(view->ItemAt(0), "text_name")->toolTip(), "a-sync.desktop");
    EXPECT_EQ(Child<QLabel>(view->ItemAt(1), "text_name")->toolTip(), "b-sync.desktop");
    EXPECT_TRUE(Child<QLabel>(view->ItemAt(2), "text_name")->toolTip().isEmpty());
    // One of the two disabled: the other's name is its own now.
    pagetest::Click(Child<ZxStyleButton>(view->ItemAt(0), "btn_Prohibit"));
    ASSERT_EQ(Ids(view), (std::vector<std::string>{"b-sync.desktop", "c-mail.desktop"}));
    EXPECT_TRUE(Child<QLabel>(view->ItemAt(0), "text_name")->toolTip().isEmpty());
}

TEST_F(LoginItemsPage, SelectAllFollowsTheRows)
{
    for (const char* name : {"one", "two", "three"}) {
        Entry(SystemFolder(), name, Program(name));
    }
    CStartAppView* view = Items()->View();
    auto* selectAll = Child<ZxStyleCheckBox>(view, "checkBox");
    auto* onekey = Child<ZxStyleButton>(view, "btn_OnekeyProhibit");
    for (int i = 0; i < 3; ++i) {
        pagetest::Click(Child<ZxStyleCheckBox>(view->ItemAt(i), "checkBox"));
    }
    EXPECT_EQ(selectAll->checkState(), Qt::Checked);
    pagetest::Click(Child<ZxStyleCheckBox>(view->ItemAt(1), "checkBox"));
    EXPECT_EQ(selectAll->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(onekey->isEnabled());
    pagetest::Click(selectAll);
    EXPECT_EQ(view->ItemAt(1)->CheckedState(), Qt::Checked);
    pagetest::Click(selectAll);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(view->ItemAt(i)->CheckedState(), Qt::Unchecked);
    }
    EXPECT_FALSE(onekey->isEnabled());
    // Selecting a row highlights it, and only it.
    auto* list = Child<QListWidget>(view, "listWidget");
    list->setCurrentRow(0);
    list->setCurrentRow(2);
    EXPECT_FALSE(view->ItemAt(0)->IsSelected());
    EXPECT_TRUE(view->ItemAt(2)->IsSelected());
    EXPECT_EQ(Child<QWidget>(view->ItemAt(2), "widget")->styleSheet(), "background-color:#e8f1f8;border-radius:8px;");
}

// Rows go while the user has one selected: those a reload no longer finds,
// and one disabled with its own button (its row widget is gone while the
// list still tells of the selection changing).
TEST_F(LoginItemsPage, RowsGoWhileOneIsSelected)
{
    std::vector<std::string> first;
    for (const char* name : {"alpha", "beta", "gamma"}) {
        Entry(UserFolder(), name, Program(name));
        first.push_back(std::string(name) + ".desktop");
    }
    CStartAppView* view = Items()->View();
    ASSERT_EQ(Ids(view), first);
    Child<QListWidget>(view, "listWidget")->setCurrentRow(2);

    std::vector<std::string> second;
    for (const char* name : {"alpha", "beta", "gamma"}) {
        fs::remove(UserFolder() + "/" + name + ".desktop");
    }
    for (const char* name : {"editor", "mail", "sync"}) {
        Entry(UserFolder(), name, Program(name));
        second.push_back(std::string(name) + ".desktop");
    }
    Items();
    ASSERT_EQ(Ids(view), second);
    pagetest::Click(Child<ZxStyleCheckBox>(view->ItemAt(0), "checkBox"));
    pagetest::Click(Child<ZxStyleCheckBox>(view->ItemAt(2), "checkBox"));
    pagetest::Click(Child<ZxStyleButton>(view, "btn_OnekeyProhibit"));
    ASSERT_EQ(Ids(view), std::vector<std::string>{second[1]});
    pagetest::Click(Child<ZxStyleButton>(view->ItemAt(0), "btn_Prohibit"));
    EXPECT_EQ(view->GetItemNumber(), 0);
}

}  // namespace
