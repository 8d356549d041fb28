// The application manager end to end on the scripted engine: the controller
// in the main window's page stack, its home page, the list and the extension
// results, with the program's bridge, scan thread and clean worker.
#include "AppManageFixture.h"
#include "CCallBackMgr.h"

#include "SecondItem.h"
#include "ZxStyleCheckBox.h"

#include <QDateTime>
#include <QTest>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStackedWidget>

#include <memory>
#include <set>

using namespace apptest;
using enginetest::Call;
using enginetest::ScanScript;

namespace {

// Seconds in a day. The last-use times are built from it against the current clock: now - 10 *
// kDay is ten days before the scan, which the list shows as "Within 1 Month".
constexpr qint64 kDay = 86400;

// Translates in the "CAppManageMgr" context so expected sentences follow the active language.
// Where no catalogue holds the text, Qt returns it unchanged, so English source text is what comes
// back.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CAppManageMgr", text);
}

// Each test shares the process-wide AppWorld. It points the bridge at the scripted engine, records
// every navigation lock the controller reports and counts only the engine calls made after its own
// start.
class AppModuleTest : public ::testing::Test
{
protected:
    // The engine and cleaner are set before the controller is shown. Any scan or uninstall a test
    // starts therefore reaches the script.
    void SetUp() override
    {
        world = &AppWorld::Get();
        world->UseScriptedEngine();
        // The cleaner reads `failing` at each call, not once. A test may fill or clear the set
        // between runs, and a path in it gets -2 while every other path gets 0.
        world->scripted.SetCleaner([this](const ST_ItemInfo& item, bool) {
            const std::string& path = item.pData->strPath;
            return failing.count(path) ? -2 : 0;
        });
        // Nothing runs: no prompt stands between a press and its uninstall.
        CAppScanResultView::SetQuitCheck([](const QString&) { return true; });
        // The controller is created with the shared page stack, so its pages live in the window
        // that AppWorld keeps for the whole process.
        mgr = CAppManageMgr::GetInstance(world->stack);
        // `context` is the receiver, so Qt drops this connection when the fixture is destroyed.
        // Without it, a later test's lock signal would push into the freed `locks` of an earlier
        // fixture.
        QObject::connect(mgr, &CAppManageMgr::signalIsDisableButton, &context,
                         [this](bool locked) { locks.push_back(locked); });
        mgr->showWidget();
        view = mgr->GetAppManageView();
        ASSERT_NE(view, nullptr);
        // The scripted engine logs calls for the whole process. Cleans() skips this many: with 7
        // cleans logged before SetUp, a test's first own clean is the eighth entry and
        // Cleans()[0].
        cleansBefore = world->scripted.Calls(Call::kClean).size();
    }
    void TearDown() override
    {
        // Held cleans are let go before the wait. A test that ended while holding would otherwise
        // leave the worker blocked, and the wait below could never succeed.
        world->scripted.HoldCleans(false);
        world->scripted.ReleaseCleans();
        // The controller is sent home and the global quit check and task-server starter are reset
        // only once the bridge is idle. The next test therefore starts from the home page with no
        // clean or scan in flight.
        WaitUntil([this] { return !world->bridge->IsCleaning() && !world->bridge->IsScanning(); });
        mgr->slotBackHome();
        CAppScanResultView::SetQuitCheck(nullptr);
        world->NoTaskServer();  // a test may have put a start of its own
    }

    // Looks up a named child of the module view, of any widget type. Qt's findChild gives null
    // when nothing matches, so callers dereference it only for names the view is expected to have.
    template <class T = QWidget>
    T* OnView(const char* name) const
    {
        return view->findChild<T*>(QLatin1String(name));
    }
    // The view's outer stack switches between the home panel and the result area. The inner
    // "stackedWidget_scanresult" switches between the list page and the extension results.
    QWidget* CurrentPage() const { return OnView<QStackedWidget>("stackedWidget")->currentWidget(); }
    QWidget* CurrentResult() const { return OnView<QStackedWidget>("stackedWidget_scanresult")->currentWidget(); }
    // Polls the controller's page status through WaitUntil and returns its answer, so callers wrap
    // it in ASSERT_TRUE to stop a test whose status never arrives.
    bool WaitForStatus(int status)
    {
        return WaitUntil([this, status] { return mgr->GetPageOperateStatus() == status; });
    }
    CAppScanResultView* List() const { return mgr->GetAppScanResultView(); }
    CScanResult* Plugins() const { return mgr->GetPluginScanResult(); }
    // Cuts the process-wide clean log at cleansBefore, so the result holds only this test's
    // cleans, in the order the engine received them.
    std::vector<Call> Cleans() const
    {
        std::vector<Call> all = world->scripted.Calls(Call::kClean);
        return std::vector<Call>(all.begin() + static_cast<long>(cleansBefore), all.end());
    }

    // Starts the application scan from the home panel.
    void ScanApps(ScanScript script)
    {
        // The script must be in place before the press, since the press starts the scan that reads
        // it.
        world->scripted.SetScan(FIRST_SCAN_APPS, std::move(script));
        Click(OnView("pushButton_scan_app"));
    }
    bool ScanAppsAndWait(ScanScript script)
    {
        ScanApps(std::move(script));
        // kPagePreview is the status the tests treat as a scan or clean having finished.
        return WaitForStatus(kPagePreview);
    }
    // Four applications with distinct sizes and last uses: Editor never used (0), Viewer 100 days
    // ago, Mailer 10, Player 1. Sorted oldest use first, that gives Editor, Viewer, Mailer,
    // Player.
    static ScanScript FourApps()
    {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        ScanScript script;
        script.items = {AppSpec("Viewer", 3000000, now - 100 * kDay), AppSpec("Editor", 1000000, 0),
                        AppSpec("Player", 4000000, now - kDay), AppSpec("Mailer", 2000000, now - 10 * kDay)};
        return script;
    }
    // Same path as the application scan, through the extension button, with the records given as
    // the script's items.
    bool ScanPluginsAndWait(std::vector<itemtest::RecordSpec> items)
    {
        ScanScript script;
        script.items = std::move(items);
        world->scripted.SetScan(FIRST_SCAN_PLUGINS, script);
        Click(OnView("pushButton_scan_plugin"));
        return WaitForStatus(kPagePreview);
    }
    // Checks the listed categories on the result page, as the user does.
    void Check(std::initializer_list<int> kinds)
    {
        // For each kind, the row is the SecondItem whose identify equals the kind's number. The
        // last such row found is the one used.
        for (int kind : kinds) {
            SecondItem* row = nullptr;
            for (SecondItem* candidate : Plugins()->findChildren<SecondItem*>()) {
                if (candidate->GetItemIdentify() == QString::number(kind)) {
                    row = candidate;
                }
            }
            ASSERT_NE(row, nullptr) << kind;
            auto* box = row->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_seconde_item"));
            // The box must start unchecked, so the click below checks it rather than clearing it.
            // A failed ASSERT here returns only from this helper, and gtest still marks the test
            // as failed.
            ASSERT_EQ(box->checkState(), Qt::Unchecked) << kind;
            QWidget* image = box->findChild<QWidget*>(QStringLiteral("widgetCheckBoxButton"));
            // The click goes to the box's image child, as a mouse press by the user would. The
            // data model is then asserted Checked, which ties the visible box to the item that the
            // removal reads.
            QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, image->rect().center());
            ASSERT_EQ(viewtest::ChildById(mgr->GetDataFactory()->GetItemData(), kind)->m_nCheckState, Qt::Checked);
        }
    }
    bool RemoveAndWait()
    {
        // Requires the button to be enabled and labelled "Remove" before pressing. An empty
        // selection would leave it disabled, as the nothing-checked test shows.
        auto* remove = Plugins()->findChild<ZxStyleButton*>(QStringLiteral("pushButton_clean"));
        EXPECT_TRUE(remove->isEnabled());
        EXPECT_EQ(remove->text(), QStringLiteral("Remove"));
        remove->click();
        return WaitForStatus(kPagePreview);
    }

    AppWorld* world = nullptr;
    CAppManageMgr* mgr = nullptr;
    CAppManageView* view = nullptr;
    QObject context;
    // One entry per lock signal. {true, false} means one lock and its release.
    std::vector<bool> locks;  // what the main window was told, in order
    // Paths the scripted cleaner fails with -2, read at each clean.
    std::set<std::string> failing;
    size_t cleansBefore = 0;
    viewtest::KeepLanguage language;  // some tests read the sentences in Chinese
};

TEST_F(AppModuleTest, ApplicationsBecomeRowsWhileTheScanRunsThenOldestUseFirst)
{
    ScanScript script = FourApps();
    // A copy of items[1] is appended, so Editor arrives twice and the list must hold five rows.
    script.items.push_back(script.items[1]);  // the scanner reports Editor twice
    // The scan stays open until StopScan, so rows can be checked while it runs.
    script.waitForStop = true;
    ScanApps(script);
    // Pressing the scan button moves the status to scanning before any record arrives.
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageScanning);
    EXPECT_EQ(CommonTools::GetCurWorkModel(), FIRST_SCAN_APPS);
    ASSERT_TRUE(WaitUntil([this] { return List() && List()->Rows().size() == 5; }));
    // Rows in arrival order while the scan runs; the list is in front.
    EXPECT_EQ(Names(List()), (QStringList{"Viewer", "Editor", "Player", "Mailer", "Editor"}));
    EXPECT_EQ(CurrentPage()->objectName(), QStringLiteral("page_scanresult"));
    EXPECT_EQ(CurrentResult(), List());
    auto* progress = List()->findChild<QProgressBar*>(QStringLiteral("progressBar_scaning"));
    // While the scan runs, the bar stands at 5, the same as the number of records delivered so
    // far. It reaches 100 once the scan stops.
    EXPECT_EQ(progress->value(), 5);
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageScanning);
    // Exactly one lock while scanning, with no release yet.
    EXPECT_EQ(locks, std::vector<bool>{true});

    world->bridge->StopScan();
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    EXPECT_EQ(locks, (std::vector<bool>{true, false}));
    EXPECT_EQ(progress->value(), 100);
    // After the scan ends the rows are re-sorted by last use. Both never-used Editors come first,
    // then 100, 10 and 1 day ago.
    EXPECT_EQ(Names(List()), (QStringList{"Editor", "Editor", "Viewer", "Mailer", "Player"}));
    const RowTexts mailer = TextsOf(RowNamed(List(), "Mailer"));
    // 2,000,000 bytes show as "2.00MB", so the shown unit divides by 1000 rather than 1024.
    EXPECT_EQ(mailer.size, QStringLiteral("2.00MB"));
    EXPECT_EQ(mailer.frequency, QStringLiteral("Within 1 Month"));
    EXPECT_EQ(TextsOf(RowNamed(List(), "Editor")).frequency, QStringLiteral("Never Used"));
    // Every row has its own key, the two Editor records included.
    QSet<QString> keys;
    // Braced lowercase UUIDs. The two Editor records came from identical specs, so their distinct
    // keys must be assigned by the program on arrival.
    const QRegularExpression uuid(QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));
    for (ST_ItemInfo* record : mgr->GetAppInfos()) {
        const QString key = QString::fromStdString(record->pData->strId);
        EXPECT_TRUE(uuid.match(key).hasMatch()) << key.toStdString();
        keys.insert(key);
    }
    EXPECT_EQ(keys.size(), 5);
}

TEST_F(AppModuleTest, AScanThatFindsNothingShowsTheListWithItsNoDataPage)
{
    // An empty script ends the scan with no records. The list page still comes to the front,
    // showing its no-data page.
    ASSERT_TRUE(ScanAppsAndWait(ScanScript()));
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(CurrentResult(), List());
    EXPECT_EQ(List()->findChild<QStackedWidget*>(QStringLiteral("stackedWidget_applist"))->currentWidget()->objectName(),
              QStringLiteral("page_nodata"));
}

TEST_F(AppModuleTest, UninstallResultsRemoveOrMarkRowsAndSetTheTitle)
{
    // Viewer and Mailer fail; Editor and Player succeed.
    failing = {"/Applications/Viewer.app", "/Applications/Mailer.app"};
    ASSERT_TRUE(ScanAppsAndWait(FourApps()));
    // Cleared so that only the locks of the uninstalls below are compared.
    locks.clear();

    // Success: the row leaves.
    ClickUninstall(RowNamed(List(), "Editor"));
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageCleaning);
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    EXPECT_EQ(Names(List()), (QStringList{"Viewer", "Mailer", "Player"}));
    EXPECT_EQ(Title(List()), QStringLiteral("Manage All Apps on Your Computer"));
    EXPECT_EQ(locks, (std::vector<bool>{true, false}));
    ASSERT_EQ(Cleans().size(), 1u);
    EXPECT_EQ(Cleans()[0].type, FIRST_SCAN_APPS);
    EXPECT_EQ(Cleans()[0].path, "/Applications/Editor.app");
    // The starter set by NoTaskServer counts each request and answers false. At least one request
    // shows the uninstall asked for the task server before cleaning in this process.
    EXPECT_GE(world->rootStarts, 1);  // the task server is asked for first

    // Failure: the row stays, marked; the others keep the usual title.
    ClickUninstall(RowNamed(List(), "Viewer"));
    ASSERT_TRUE(WaitUntil([this] { return StateOf(RowNamed(List(), "Viewer")) == RowState::kFailed; }));
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    EXPECT_EQ(Title(List()), QStringLiteral("Manage All Apps on Your Computer"));

    // A slow one shows its uninstalling state until its result.
    world->scripted.HoldCleans(true);
    const size_t before = Cleans().size();
    ClickUninstall(RowNamed(List(), "Player"));
    // Held in the engine: no result comes until it is let go.
    ASSERT_TRUE(world->scripted.WaitForCleansStarted(static_cast<int>(cleansBefore + before + 1)));
    EXPECT_EQ(StateOf(RowNamed(List(), "Player")), RowState::kUninstalling);
    EXPECT_EQ(TextsOf(RowNamed(List(), "Player")).name, QStringLiteral("Uninstalling..."));
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageCleaning);
    EXPECT_TRUE(mgr->IsNavigationLocked());
    world->scripted.ReleaseCleans();
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    // Player succeeded once released, so its row is gone.
    EXPECT_EQ(RowNamed(List(), "Player"), nullptr);
    world->scripted.HoldCleans(false);

    // When only failed rows are left, the title says so.
    ClickUninstall(RowNamed(List(), "Mailer"));
    ASSERT_TRUE(WaitUntil([this] { return StateOf(RowNamed(List(), "Mailer")) == RowState::kFailed; }));
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    EXPECT_EQ(Names(List()), (QStringList{"Viewer", "Mailer"}));
    EXPECT_EQ(Title(List()), QStringLiteral("Uninstall failed. Please return to Home page and try again."));
    EXPECT_FALSE(mgr->IsNavigationLocked());
}

TEST_F(AppModuleTest, UninstallsQueuedBehindEachOtherReportInOrder)
{
    ASSERT_TRUE(ScanAppsAndWait(FourApps()));
    // All three presses queue behind the held engine, so each row shows its uninstalling state at
    // once.
    world->scripted.HoldCleans(true);
    for (const char* name : {"Editor", "Viewer", "Mailer"}) {
        ClickUninstall(RowNamed(List(), name));
    }
    for (const char* name : {"Editor", "Viewer", "Mailer"}) {
        EXPECT_EQ(StateOf(RowNamed(List(), name)), RowState::kUninstalling) << name;
    }
    // Lets one clean through. Editor's row leaves, while the other two keep the status at cleaning
    // and navigation locked.
    world->scripted.ReleaseCleans(1);
    ASSERT_TRUE(WaitUntil([this] { return RowNamed(List(), "Editor") == nullptr; }));
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageCleaning);  // two still queued
    EXPECT_TRUE(mgr->IsNavigationLocked());
    world->scripted.ReleaseCleans();
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    EXPECT_EQ(Names(List()), QStringList{"Player"});
    std::vector<std::string> order;
    for (const Call& call : Cleans()) {
        order.push_back(call.path);
    }
    // The engine received the paths in press order.
    EXPECT_EQ(order, (std::vector<std::string>{"/Applications/Editor.app", "/Applications/Viewer.app",
                                               "/Applications/Mailer.app"}));
}

TEST_F(AppModuleTest, AnUninstallDuringTheScanKeepsTheNavigationLockedUntilItEnds)
{
    ScanScript script = FourApps();
    script.waitForStop = true;
    ScanApps(script);
    ASSERT_TRUE(WaitUntil([this] { return List() && List()->Rows().size() == 4; }));
    // Held, so the uninstall is still running when the scan ends below.
    world->scripted.HoldCleans(true);
    ClickUninstall(RowNamed(List(), "Player"));
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageCleaning);

    // The scan ends first (its end handled by the page): the uninstall still runs.
    const quint64 endsBefore = CCallBackMgr::GetInstance()->ScanEndsDelivered();
    world->bridge->StopScan();
    ASSERT_TRUE(WaitUntil([this] { return !world->bridge->IsScanning(); }));
    ASSERT_TRUE(WaitUntil([endsBefore] { return CCallBackMgr::GetInstance()->ScanEndsDelivered() > endsBefore; }));
    // The scan's end does not move the status to preview or unlock navigation while the uninstall
    // is running.
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageCleaning);
    EXPECT_TRUE(mgr->IsNavigationLocked());
    EXPECT_EQ(locks.back(), true);
    EXPECT_EQ(Names(List()), (QStringList{"Editor", "Viewer", "Mailer", "Player"}));
    EXPECT_EQ(StateOf(RowNamed(List(), "Player")), RowState::kUninstalling);  // kept through the end's sort

    world->scripted.ReleaseCleans();
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    EXPECT_FALSE(mgr->IsNavigationLocked());
    EXPECT_EQ(locks.back(), false);
    EXPECT_EQ(Names(List()), (QStringList{"Editor", "Viewer", "Mailer"}));
}

TEST_F(AppModuleTest, AnUninstallThatEndsDuringTheScanLeavesItScanning)
{
    ScanScript script = FourApps();
    script.waitForStop = true;
    ScanApps(script);
    ASSERT_TRUE(WaitUntil([this] { return List() && List()->Rows().size() == 4; }));
    // Not held: Viewer's uninstall finishes while the scan is still open.
    ClickUninstall(RowNamed(List(), "Viewer"));
    ASSERT_TRUE(WaitUntil([this] { return RowNamed(List(), "Viewer") == nullptr; }));
    // Its end returns the status to scanning, not preview, since the scan has not stopped.
    ASSERT_TRUE(WaitForStatus(kPageScanning));
    EXPECT_TRUE(mgr->IsNavigationLocked());
    EXPECT_EQ(locks.back(), true);

    world->bridge->StopScan();
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    EXPECT_FALSE(mgr->IsNavigationLocked());
}

TEST_F(AppModuleTest, TheScanMayEndWhileThePromptBeforeAnUninstallIsOpen)
{
    ScanScript script = FourApps();
    script.waitForStop = true;
    ScanApps(script);
    ASSERT_TRUE(WaitUntil([this] { return List() && List()->Rows().size() == 4; }));
    // The prompt's own event loop runs while it is open: the scan's end
    // arrives there and re-sorts the list, replacing every row (the pressed
    // one included).
    CAppScanResultView::SetQuitCheck([this](const QString&) {
        world->bridge->StopScan();
        WaitUntil([this] { return mgr->GetPageOperateStatus() == kPagePreview; });
        return true;
    });
    // Not read after the click, since the end's re-sort replaces the rows it pointed into.
    CAppItemInfo* pressed = RowNamed(List(), "Player");
    ClickUninstall(pressed);
    ASSERT_TRUE(WaitUntil([this] { return List()->Rows().size() == 3; }));
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    EXPECT_EQ(RowNamed(List(), "Player"), nullptr);
    EXPECT_EQ(Names(List()), (QStringList{"Editor", "Viewer", "Mailer"}));
}

TEST_F(AppModuleTest, GoingHomeDuringAnUninstallIgnoresItsResultsAndUnlocksAtTheQueueEnd)
{
    ASSERT_TRUE(ScanAppsAndWait(FourApps()));
    world->scripted.HoldCleans(true);
    ClickUninstall(RowNamed(List(), "Editor"));
    ClickUninstall(RowNamed(List(), "Viewer"));
    // Waits until Editor's clean is in the engine, so Viewer's is queued behind it when the user
    // leaves.
    ASSERT_TRUE(world->scripted.WaitForCleansStarted(static_cast<int>(cleansBefore + 1)));

    // The list's back button, once it is enabled, and Yes.
    const QPointer<CAppScanResultView> list(List());
    auto* back = list->findChild<QWidget*>(QStringLiteral("pushButton_back"));
    ASSERT_TRUE(WaitUntil([back] { return back->isEnabled(); }));
    // The answer is set before the click because the confirmation opens inside it.
    viewtest::AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);
    Click(back);
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageHome);
    EXPECT_EQ(CurrentPage()->objectName(), QStringLiteral("page_mainview"));
    // Going home drops the application records at once, though their uninstalls are still queued.
    EXPECT_TRUE(mgr->GetAppInfos().isEmpty());
    EXPECT_TRUE(WaitUntil([&list] { return list.isNull(); }));
    EXPECT_TRUE(mgr->IsNavigationLocked());  // the uninstalls still run
    EXPECT_EQ(locks.back(), true);

    // Their results arrive for records that are still alive; nothing shows them.
    world->scripted.ReleaseCleans();
    // Both results arrive with no list to show them. Navigation unlocks only after the last one.
    ASSERT_TRUE(WaitUntil([this] { return !mgr->IsNavigationLocked(); }));
    EXPECT_EQ(locks.back(), false);
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageHome);
    EXPECT_EQ(CurrentPage()->objectName(), QStringLiteral("page_mainview"));
    EXPECT_EQ(List(), nullptr);
    // Both queued uninstalls still reached the engine.
    EXPECT_EQ(Cleans().size(), 2u);

    // The module works on: a new scan lists the applications again.
    world->scripted.HoldCleans(false);
    // Cleans no longer block, and a fresh scan builds a new list of four.
    ASSERT_TRUE(ScanAppsAndWait(FourApps()));
    EXPECT_EQ(List()->Rows().size(), 4);
}

TEST_F(AppModuleTest, ComingBackThroughTheNavigationShowsThePageAsLeft)
{
    ASSERT_TRUE(ScanAppsAndWait(FourApps()));
    // A foreign page covers the module. showWidget must bring the view back with the result page
    // it left.
    auto* other = new QWidget(world->stack);
    world->stack->addWidget(other);
    world->stack->setCurrentWidget(other);
    mgr->showWidget();
    EXPECT_EQ(world->stack->currentWidget(), view);
    EXPECT_EQ(CurrentResult(), List());
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageHome);
    // Deleting the widget also takes it out of the stack, so later tests find only the module's
    // pages there.
    delete other;
}

// --- extensions -----------------------------------------------------------------------

std::vector<itemtest::RecordSpec> Extensions(int count)
{
    // Builds `count` internet plug-ins named P0 … P(count-1), with sizes 1000+i. P1, for example,
    // is "/Library/Internet Plug-Ins/P1.plugin" at 1001 bytes, and tests name these paths in
    // `failing`.
    std::vector<itemtest::RecordSpec> items;
    for (int i = 0; i < count; ++i) {
        items.push_back(PluginSpec(SECOND_SCAN_INTERNET_EXTENSIONS,
                                   "/Library/Internet Plug-Ins/P" + std::to_string(i) + ".plugin", 1000 + i));
    }
    return items;
}

TEST_F(AppModuleTest, ExtensionScanSentenceCountsInEnglishAndChinese)
{
    // A null sentence means the expected text is built from the translation at run time instead of
    // a literal.
    const struct {
        const char* language;
        int count;
        const char* sentence;
    } cases[] = {
        {"English", 0, "0 extensions in total."},
        {"English", 1, "1 extension in total."},
        {"English", 3, "3 extensions in total."},
        // The translation of "xx extensions in total." with the count for xx,
        // whatever the count (the fixture bundle installs no catalogue, so
        // the words stay English).
        {"Chinese", 0, nullptr},
        {"Chinese", 1, nullptr},
        {"ChineseTW", 3, nullptr},
    };
    for (const auto& c : cases) {
        // The language is switched before each scan, so the page writes its sentence in that
        // language.
        viewtest::UseLanguage(QString::fromLatin1(c.language));
        locks.clear();
        ASSERT_TRUE(ScanPluginsAndWait(Extensions(c.count))) << c.language << c.count;
        EXPECT_EQ(CommonTools::GetCurWorkModel(), FIRST_SCAN_PLUGINS);
        // For count 3 with no catalogue, "xx extensions in total." becomes "3 extensions in
        // total.". The same code path serves every language case.
        const QString expected = c.sentence ? QString::fromLatin1(c.sentence)
                                            : Tr("xx extensions in total.").replace(QStringLiteral("xx"),
                                                                                   QString::number(c.count));
        EXPECT_EQ(Sentence(Plugins()), expected) << c.language << c.count;
        EXPECT_EQ(CurrentResult(), Plugins());
        EXPECT_EQ(locks, (std::vector<bool>{true, false}));
        // The five kinds, the one that has extensions first.
        CItemData* root = mgr->GetDataFactory()->GetItemData();
        // The root always holds five kinds, empty ones included. GetItems() counts only the
        // records.
        ASSERT_EQ(root->DataCount(), 5);
        EXPECT_EQ(root->GetItems(), c.count);
        if (c.count > 0) {
            // The kind that has items sorts first, so At(0) must be the internet plug-ins' kind.
            EXPECT_EQ(root->At(0)->GetIdentify(), QStringLiteral("1015"));
        }
        // Each case returns home so the next scan starts from the home panel.
        mgr->slotBackHome();
        EXPECT_EQ(CurrentPage()->objectName(), QStringLiteral("page_mainview"));
    }
}

TEST_F(AppModuleTest, RemovalRunsCategoryByCategoryAndWritesItsSentence)
{
    // Two Safari extensions, three internet plug-ins (removed first: more items).
    std::vector<itemtest::RecordSpec> items = Extensions(3);
    items.push_back(PluginSpec(SECOND_SCAN_SAFARI_EXTENSIONS, "/Users/tester/Library/Safari/Extensions/A.safariextz", 10));
    items.push_back(PluginSpec(SECOND_SCAN_SAFARI_EXTENSIONS, "/Users/tester/Library/Safari/Extensions/B.safariextz", 20));
    items.push_back(PluginSpec(SECOND_SCAN_DICTIONARY_EXTENSIONS, "/Library/Dictionaries/Kept.dictionary", 30));
    ASSERT_TRUE(ScanPluginsAndWait(items));
    // Six records: three plug-ins, two Safari extensions and one dictionary.
    EXPECT_EQ(Sentence(Plugins()), QStringLiteral("6 extensions in total."));
    Check({SECOND_SCAN_SAFARI_EXTENSIONS, SECOND_SCAN_INTERNET_EXTENSIONS});
    const int startsBefore = world->rootStarts;
    locks.clear();
    ASSERT_TRUE(RemoveAndWait());
    EXPECT_EQ(locks, (std::vector<bool>{true, false}));
    // The task server is asked once for the whole removal, not once per category.
    EXPECT_EQ(world->rootStarts, startsBefore + 1);  // once per run
    std::vector<std::string> order;
    for (const Call& call : Cleans()) {
        EXPECT_EQ(call.type, FIRST_SCAN_PLUGINS);
        order.push_back(call.path);
    }
    EXPECT_EQ(order.size(), 5u);
    // The three internet plug-ins come first (more items), so the first Safari path is the fourth
    // clean.
    EXPECT_EQ(order[0].rfind("/Library/Internet Plug-Ins/", 0), 0u) << order[0];
    EXPECT_EQ(order[3].rfind("/Users/tester/Library/Safari/", 0), 0u) << order[3];
    // The removed count sits in an orange font tag, followed by the words.
    EXPECT_EQ(Sentence(Plugins()), QStringLiteral("<font style='color: #F07B0C;'>5 </font>extensions removed."));
    CItemData* root = mgr->GetDataFactory()->GetItemData();
    // The unchecked dictionary stays in the tree.
    EXPECT_EQ(root->GetItems(), 1);  // the dictionary is left
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPagePreview);
}

TEST_F(AppModuleTest, FailureSentenceJudgesOnlyTheRunJustEnded)
{
    failing = {"/Library/Internet Plug-Ins/P1.plugin"};
    std::vector<itemtest::RecordSpec> items = Extensions(3);
    items.push_back(PluginSpec(SECOND_SCAN_SAFARI_EXTENSIONS, "/Library/Safari/Extensions/S.safariextz", 7));
    ASSERT_TRUE(ScanPluginsAndWait(items));
    Check({SECOND_SCAN_INTERNET_EXTENSIONS});
    // P1 fails and P0 and P2 succeed: two removed, one not.
    ASSERT_TRUE(RemoveAndWait());
    // What was removed and what was not, in one sentence, with the warning mark.
    EXPECT_EQ(Sentence(Plugins()), QStringLiteral("<font style='color: #F07B0C;'>2 </font>extensions removed. "
                                                  "<font style='color: #F07B0C;'>1 </font>extension could not be "
                                                  "removed."));
    EXPECT_TRUE(uitest::ShowsSkinImage(Plugins()->findChild<QLabel*>(QStringLiteral("label_clean_mark")),
                                       QStringLiteral("Common/warning_icon@2x.png")));
    EXPECT_EQ(mgr->GetDataFactory()->GetItemData()->GetFailedCount(), 1);

    // A later run on the same results without a new failure reports the
    // removed total since the scan.
    Check({SECOND_SCAN_SAFARI_EXTENSIONS});
    ASSERT_TRUE(RemoveAndWait());
    EXPECT_EQ(Sentence(Plugins()), QStringLiteral("<font style='color: #F07B0C;'>3 </font>extensions removed."));
    EXPECT_TRUE(uitest::ShowsSkinImage(Plugins()->findChild<QLabel*>(QStringLiteral("label_clean_mark")),
                                       QStringLiteral("Common/completed_icon@2x.png")))
        << "nothing failed in this run: the success mark";

    // A new scan starts a new tree: its run is judged on its own.
    mgr->slotBackHome();
    failing.clear();
    // After going home, a new scan builds a new tree, so earlier removals and failures no longer
    // count.
    ASSERT_TRUE(ScanPluginsAndWait(Extensions(1)));
    Check({SECOND_SCAN_INTERNET_EXTENSIONS});
    ASSERT_TRUE(RemoveAndWait());
    EXPECT_EQ(Sentence(Plugins()), QStringLiteral("<font style='color: #F07B0C;'>1 </font>extension removed."));

    mgr->slotBackHome();
    // Of P0 and P1, P0 fails: one removed and one not, with the singular word in both halves.
    failing = {"/Library/Internet Plug-Ins/P0.plugin"};
    ASSERT_TRUE(ScanPluginsAndWait(Extensions(2)));
    Check({SECOND_SCAN_INTERNET_EXTENSIONS});
    ASSERT_TRUE(RemoveAndWait());
    EXPECT_EQ(Sentence(Plugins()), QStringLiteral("<font style='color: #F07B0C;'>1 </font>extension removed. "
                                                  "<font style='color: #F07B0C;'>1 </font>extension could not be "
                                                  "removed."));
}

TEST_F(AppModuleTest, RemovalSentenceInChineseHasNoBlankBeforeRemoved)
{
    viewtest::UseLanguage(QStringLiteral("Chinese"));
    ASSERT_TRUE(ScanPluginsAndWait(Extensions(1)));
    Check({SECOND_SCAN_INTERNET_EXTENSIONS});
    ASSERT_TRUE(RemoveAndWait());
    // In Chinese, "extension" and "removed." are joined with no space between them.
    EXPECT_EQ(Sentence(Plugins()),
              QStringLiteral("<font style='color: #F07B0C;'>1 </font>") + Tr("extension") + Tr("removed."));
}

TEST_F(AppModuleTest, ARemovalWithNothingCheckedEndsAtOnce)
{
    ASSERT_TRUE(ScanPluginsAndWait(Extensions(2)));
    EXPECT_FALSE(Plugins()->findChild<QWidget*>(QStringLiteral("pushButton_clean"))->isEnabled());
    locks.clear();
    // Called directly, since the disabled button cannot be pressed. The run still locks and
    // unlocks once and reports 0 removed, without touching the engine.
    mgr->slotStartCleanPlugin();
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    EXPECT_EQ(Sentence(Plugins()), QStringLiteral("<font style='color: #F07B0C;'>0 </font>extensions removed."));
    EXPECT_TRUE(Cleans().empty());
    EXPECT_EQ(locks, (std::vector<bool>{true, false}));
}

TEST_F(AppModuleTest, AnEndArrivingWhileTheTaskServerStartsIsLeftToTheCategory)
{
    // An uninstall of a list the user has left still runs ...
    ASSERT_TRUE(ScanAppsAndWait(FourApps()));
    world->scripted.HoldCleans(true);
    ClickUninstall(RowNamed(List(), "Editor"));
    ASSERT_TRUE(world->scripted.WaitForCleansStarted(static_cast<int>(cleansBefore + 1)));
    // Going home leaves the held uninstall running, so navigation stays locked through the
    // extension scan.
    mgr->slotBackHome();
    ASSERT_TRUE(ScanPluginsAndWait(Extensions(2)));
    EXPECT_TRUE(mgr->IsNavigationLocked());
    Check({SECOND_SCAN_INTERNET_EXTENSIONS});

    // ... and ends while the removal's first category waits for the task
    // server to start (an event loop of its own).
    int ends = 0;
    // Counts every clean-end signal the bridge sends, from either run.
    QObject::connect(world->bridge, &CBrevoxMgr::SignalCleanDataEnd, &context, [&ends](int) { ++ends; });
    // Called while the removal starts its first category. It frees the held uninstall and spins
    // until an end arrives, so that end is delivered inside the start's event loop.
    world->bridge->SetRootProcessStarter(CBrevoxMgr::AnswerAtOnce([this, &ends] {
        world->scripted.HoldCleans(false);
        world->scripted.ReleaseCleans();
        WaitUntil([&ends] { return ends > 0; });
        return false;
    }));
    ASSERT_TRUE(RemoveAndWait());
    // Reset right away because the starter captures the local `ends` by reference.
    world->NoTaskServer();
    // At least two ends: the uninstall's and the removal's.
    EXPECT_GE(ends, 2);
    // Only the two plug-ins checked here count in the sentence, not the uninstalled application.
    EXPECT_EQ(Sentence(Plugins()), QStringLiteral("<font style='color: #F07B0C;'>2 </font>extensions removed."));
    EXPECT_FALSE(mgr->IsNavigationLocked());
    EXPECT_EQ(locks.back(), false);
}

TEST_F(AppModuleTest, CancelEndsTheRunAfterTheItemInHand)
{
    std::vector<itemtest::RecordSpec> items = Extensions(2);
    items.push_back(PluginSpec(SECOND_SCAN_QUICKLOOK_EXTENSIONS, "/Library/QuickLook/Q.qlgenerator", 5));
    ASSERT_TRUE(ScanPluginsAndWait(items));
    Check({SECOND_SCAN_INTERNET_EXTENSIONS, SECOND_SCAN_QUICKLOOK_EXTENSIONS});
    world->scripted.HoldCleans(true);
    // Held, so the removal is in its first item when cancel is pressed.
    Plugins()->findChild<ZxStyleButton*>(QStringLiteral("pushButton_clean"))->click();
    ASSERT_TRUE(world->scripted.WaitForCleansStarted(static_cast<int>(cleansBefore + 1)));
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageCleaning);
    // Yes is set before the cancel press because its confirmation opens inside the click.
    viewtest::AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);
    Plugins()->findChild<ZxStyleButton*>(QStringLiteral("pushButton_clean_cancel"))->click();
    world->scripted.ReleaseCleans();
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    // The item already in the engine finishes and nothing after it starts: one clean in total.
    EXPECT_EQ(Cleans().size(), 1u);
    EXPECT_EQ(Sentence(Plugins()), QStringLiteral("<font style='color: #F07B0C;'>1 </font>extension removed."));
    // The category the run did not reach keeps its items and check marks.
    CItemData* quickLook = viewtest::ChildById(mgr->GetDataFactory()->GetItemData(), SECOND_SCAN_QUICKLOOK_EXTENSIONS);
    ASSERT_NE(quickLook, nullptr);
    ASSERT_EQ(quickLook->DataCount(), 1);
    // QuickLook was never reached, so it keeps its record and its check mark.
    EXPECT_EQ(quickLook->At(0)->m_nCheckState, Qt::Checked);
    EXPECT_FALSE(mgr->IsNavigationLocked());
}

}  // namespace

// Registered during static initialisation, before the tests run. gtest owns the environment and
// calls its TearDown once after all tests, removing the fixture tree.
static const bool kCleanupRegistered = [] {
    ::testing::AddGlobalTestEnvironment(new WorldCleanup());
    return true;
}();
