// Screenshots of the application manager for review, in
// <build>/ui-gallery/AppManage/: the home panels, the loading page, the list
// with four rows (one uninstalling, one failed), the list without
// applications, the extension results and the results after a removal (and
// after one that partly failed), and the extensions a Linux desktop has:
// none.
#include "AppManageFixture.h"
#include "GalleryPicture.h"

#include "SecondItem.h"
#include "../ShotCheck.h"
#include "ZxStyleCheckBox.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QDateTime>
#include <QTableWidget>
#include <QTest>

#include <cerrno>

using namespace apptest;
using enginetest::ScanScript;

namespace {

constexpr char kModule[] = "AppManage";
// Seconds in one day; the tests set last-use times a whole number of days before now, so each one
// falls into a known last-use bucket.
constexpr qint64 kDay = 86400;

// Fixture for every gallery test. It drives the single application manager of the shared test
// world through a scripted engine, so each test first says what the scan finds and then captures
// the page that results.
class AppGalleryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world = &AppWorld::Get();
        world->UseScriptedEngine();
        // The cleaner returns -2 for any item whose path contains "Mailer" and 0 for the rest,
        // ignoring its bool argument. This is why Mailer's uninstall ends in the failed state in
        // ListWithFourRows while the others succeed.
        world->scripted.SetCleaner([](const ST_ItemInfo& item, bool) {
            return item.pData->strPath.find("Mailer") != std::string::npos ? -2 : 0;
        });
        // Answering true lets an uninstall click go ahead without waiting on the
        // running-application prompt.
        CAppScanResultView::SetQuitCheck([](const QString&) { return true; });
        // The manager is built on the world's stack widget, and showWidget puts it on its home
        // page before any test clicks a scan button.
        mgr = CAppManageMgr::GetInstance(world->stack);
        mgr->showWidget();
        view = mgr->GetAppManageView();
    }
    void TearDown() override
    {
        // Order matters here: stop holding cleans, release any that HoldCleans kept back, and wait
        // until the bridge reports no clean running. Only then go home, so no clean from this test
        // is still in flight when the next test starts.
        world->scripted.HoldCleans(false);
        world->scripted.ReleaseCleans();
        WaitUntil([this] { return !world->bridge->IsCleaning(); });
        mgr->slotBackHome();
        // Reset so the next fixture, or another suite, does not inherit this check.
        CAppScanResultView::SetQuitCheck(nullptr);
    }
    bool WaitForStatus(int status)
    {
        // Returns what WaitUntil reports, so callers wrap it in ASSERT_TRUE and stop the test if
        // the page never reaches the status.
        return WaitUntil([this, status] { return mgr->GetPageOperateStatus() == status; });
    }
    void Shot(const char* name)
    {
        // Running the event loop briefly lets pending layout and paint events settle before the
        // whole stack is saved as an image.
        viewtest::Spin(30);
        viewtest::SaveShot(world->stack, kModule, name);
    }

    AppWorld* world = nullptr;
    CAppManageMgr* mgr = nullptr;
    CAppManageView* view = nullptr;
};

TEST_F(AppGalleryTest, HomeAndLoading)
{
    QWidget* stack = world->stack;
    // Both panels with their buttons.
    EXPECT_TRUE(shotcheck::ShowsText(stack, "label_info_app", QStringLiteral("Uninstall Applications")));
    EXPECT_TRUE(shotcheck::ShowsText(stack, "label_info_plugin", QStringLiteral("Remove Extensions")));
    EXPECT_TRUE(shotcheck::ShowsText(stack, "pushButton_scan_app", QStringLiteral("View Items")));
    EXPECT_TRUE(shotcheck::ShowsText(stack, "pushButton_scan_plugin", QStringLiteral("View Items")));
    Shot("home.png");
    // true shows the application loading text, false the extension text; the scan buttons are
    // hidden behind either one.
    view->ShowScaningView(true);
    EXPECT_TRUE(shotcheck::ShowsText(stack, "label_loading", QStringLiteral("Loading Apps...")));
    EXPECT_TRUE(shotcheck::NotShown(stack, "pushButton_scan_app"));
    Shot("loading-apps.png");
    view->ShowScaningView(false);
    EXPECT_TRUE(shotcheck::ShowsText(stack, "label_loading", QStringLiteral("Loading extensions...")));
    Shot("loading-extensions.png");
    // The app-store home page has only the application panel, with its own scan button, and hides
    // the extension button.
    view->SetCurrentPage(ePageMainViewAppStore);
    EXPECT_TRUE(shotcheck::ShowsText(stack, "label_title_appStore",
                                     QStringLiteral("Manage the Applications on Your Computer")));
    EXPECT_TRUE(shotcheck::Shown(stack, "pushButton_scan_app_appStore"));
    EXPECT_TRUE(shotcheck::NotShown(stack, "pushButton_scan_plugin"));
    Shot("home-apps-only.png");
    // The normal home page is restored before TearDown sends the manager back home.
    view->SetCurrentPage(ePageMainView);
}

TEST_F(AppGalleryTest, ListWithFourRows)
{
    // Last-use times relative to now give one row per bucket: Viewer 100 days back, Editor never
    // (0), the long-named player one day back, Mailer ten days back. The long name also shows
    // elision in the picture.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    ScanScript script;
    script.items = {AppSpec("Viewer", 312000000, now - 100 * kDay), AppSpec("Editor", 1450000, 0),
                    AppSpec("Media Player Professional Edition 2024", 2400000000LL, now - kDay),
                    AppSpec("Mailer", 86000000, now - 10 * kDay)};
    // The scripted scan answers the application scan with these four items. The click starts the
    // scan, and the preview status means the list is filled.
    world->scripted.SetScan(FIRST_SCAN_APPS, script);
    Click(view->findChild<QWidget*>(QStringLiteral("pushButton_scan_app")));
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    CAppScanResultView* list = mgr->GetAppScanResultView();
    // Install dates (the scripted scanner reports last use only); a sort
    // by them rebuilds the rows from the records.
    qint64 installed = 1552630991;
    // Each record gets an install date 97 days after the one before. For example, the second
    // record gets 1552630991 + 8380800 = 1561011791.
    for (ST_ItemInfo* record : mgr->GetAppInfos()) {
        record->pData->pTimeData->llBirthTime = installed;
        installed += 97 * kDay;
    }
    // The install-date header is clicked at (5, 5) inside its widget, so the sort rebuilds the
    // rows and the new dates show.
    uitest::Click(list->findChild<QWidget*>(QStringLiteral("widget_installdate")), QPoint(5, 5));
    // Mailer's clean returns -2 through the SetUp cleaner, leaving its row failed. The wait makes
    // sure the manager is back on the preview before the next uninstall.
    ClickUninstall(RowNamed(list, "Mailer"));
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    // Holding cleans keeps Viewer's uninstall from finishing, so its row is captured while still
    // uninstalling; TearDown releases it.
    world->scripted.HoldCleans(true);
    ClickUninstall(RowNamed(list, "Viewer"));
    // The first row is selected so the picture shows the highlight.
    list->findChild<QTableWidget*>(QStringLiteral("tableWidget_applist"))->selectRow(0);
    // The back button is enabled only some time after the scan ends, so the shot waits until it is
    // both visible and enabled.
    ASSERT_TRUE(WaitUntil([list] { return !list->findChild<QWidget*>(QStringLiteral("pushButton_back"))->isHidden()
                                              && list->findChild<QWidget*>(QStringLiteral("pushButton_back"))
                                                     ->isEnabled(); }));
    EXPECT_EQ(StateOf(RowNamed(list, "Viewer")), RowState::kUninstalling);
    EXPECT_EQ(StateOf(RowNamed(list, "Mailer")), RowState::kFailed);
    // Four rows under the column titles, the list in front.
    EXPECT_TRUE(shotcheck::ShownInside(list, world->stack));
    EXPECT_TRUE(shotcheck::Shown(list, "tableWidget_applist"));
    EXPECT_EQ(list->findChild<QTableWidget*>(QStringLiteral("tableWidget_applist"))->rowCount(), 4);
    for (const char* column : {"widget_name", "widget_size", "widget_installdate", "widget_frequency"}) {
        EXPECT_TRUE(shotcheck::Shown(list, column)) << column;
    }
    Shot("list.png");
}

// The question before an uninstall, with every file it takes and what each
// holds on the disk (4,096-byte blocks, files as folders): an AppImage as a
// Linux desktop has it, with its desktop entry and its icon deep in the icon
// theme's folders, every path read whole; and a macOS bundle with its
// leftovers.
TEST_F(AppGalleryTest, UninstallConfirmation)
{
    // Every size is a whole number of 4,096-byte blocks. For example, the AppImage is 1270 × 4096
    // = 5,201,920 bytes.
    const std::string h = gallery::kHome;
    constexpr long long kBlock = 4096;
    // One confirmation picture per case: the picture file, the application's name, the folder it
    // is scanned from, its key, and the files it takes. In each file, the bool is true for the
    // folder entries, as their paths show.
    const struct Case {
        const char* picture;
        const char* name;
        std::string folder;
        std::string key;
        std::vector<ST_AppFile> files;
    } cases[] = {
        {"uninstall-confirmation.png", "Quillnote", h + "/Applications", "name:quillnote",
         {{h + "/Applications/Quillnote-1.4.16-x86_64.AppImage", 1270 * kBlock, false},
          {h + "/.local/share/applications/appimagekit_0f6e3c2a91b84d7e5a1c9b8d2e4f6a13-quillnote.desktop", 1 * kBlock,
           false},
          {h + "/.local/share/icons/hicolor/256x256/apps/appimagekit_0f6e3c2a91b84d7e5a1c9b8d2e4f6a13-quillnote.png",
           4 * kBlock, false},
          {h + "/.config/Quillnote", 3 * kBlock, true},
          {h + "/.cache/Quillnote", 212 * kBlock, true}}},
        {"uninstall-confirmation-bundle.png", "Editor", "/Applications", "id:com.example.editor",
         {{"/Applications/Editor.app", 354 * kBlock, true},
          {h + "/Library/Preferences/com.example.editor.plist", 1 * kBlock, false},
          {h + "/Library/Application Support/Editor", 12696 * kBlock, true},
          {h + "/Library/Caches/com.example.editor", 2051 * kBlock, true},
          {h + "/Library/Saved Application State/com.example.editor.savedState", 6 * kBlock, true},
          {h + "/Library/LaunchAgents/com.example.editor.agent.plist", 1 * kBlock, false},
          {h + "/Library/Logs/DiagnosticReports/Editor_2024-05-01-101500_alex.crash", 11 * kBlock, false},
          {h + "/Library/Editor", 1 * kBlock, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        ScanScript script;
        // One application found in the case's folder, so the list has one row named after the
        // case.
        script.items = {AppSpec(c.name, 1450000, 0, c.folder)};
        world->scripted.SetScan(FIRST_SCAN_APPS, script);
        Click(view->findChild<QWidget*>(QStringLiteral("pushButton_scan_app")));
        ASSERT_TRUE(WaitForStatus(kPagePreview));
        CAppScanResultView* list = mgr->GetAppScanResultView();
        // What an application scan lists: the application and its
        // leftovers.
        ST_BaseData* data = mgr->GetAppInfos().front()->pData;
        // The scanned record's file list is replaced with the case's key and files, so the
        // confirmation shows exactly these paths and sizes.
        data->pAppFiles = new ST_AppFiles;
        data->pAppFiles->strAppKey = c.key;
        data->pAppFiles->vecFiles = c.files;
        // Only the AppImage case is required to show every path without a sideways bar. The
        // bundle's longer paths may scroll horizontally.
        const bool appImage = std::string(c.picture) == "uninstall-confirmation.png";
        bool shown = false;
        // The check keeps returning false until a ZxMessageBox is the active modal widget. It then
        // saves the box and closes it with slotClose_no, so the click that opened the box can
        // return.
        testwait::RetryOnEventLoop(
            [&shown, &c, appImage] {
                auto* box = qobject_cast<ZxMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr) {
                    return false;
                }
                shown = true;
                viewtest::Spin(30);
                EXPECT_TRUE(shotcheck::Shown(box, "scrollArea_details"));
                EXPECT_TRUE(shotcheck::TextsWhole(box));
                // Every path in sight, the last one above any sideways bar;
                // an AppImage's every path whole, without scrolling.
                auto* area = box->findChild<QScrollArea*>(QStringLiteral("scrollArea_details"));
                // A vertical maximum of 0 means the details area needs no vertical scrolling, so
                // every path fits.
                EXPECT_EQ(area->verticalScrollBar()->maximum(), 0) << "no path hidden below the others";
                // The viewport is at least as tall as its content, so the last path is not drawn
                // under a horizontal bar.
                EXPECT_GE(area->viewport()->height(), area->widget()->height()) << "no line under the bar";
                if (appImage) {
                    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "no path cut at the right";
                }
                EXPECT_LE(box->width(), 1120) << "the box stays within the main window";
                viewtest::SaveShot(box, kModule, c.picture);
                // Answering no cancels the uninstall, so the row stays in place and the manager
                // can go home for the next case.
                QMetaObject::invokeMethod(box, "slotClose_no");
                return true;
            },
            uitest::TestScope());
        Click(RowNamed(list, c.name)->findChild<ZxStyleButton*>(QStringLiteral("pushButton_uninstall")));
        // Fails the case if the confirmation never appeared while the click ran.
        EXPECT_TRUE(shown);
        // Each case starts over from the home page with a new scan.
        mgr->slotBackHome();
    }
}

TEST_F(AppGalleryTest, ListWithoutApplications)
{
    // An empty script makes the application scan find nothing.
    world->scripted.SetScan(FIRST_SCAN_APPS, ScanScript());
    Click(view->findChild<QWidget*>(QStringLiteral("pushButton_scan_app")));
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    CAppScanResultView* list = mgr->GetAppScanResultView();
    EXPECT_TRUE(shotcheck::ShownInside(list, world->stack));
    // The no-data label replaces the table.
    EXPECT_TRUE(shotcheck::Shown(list, "label_nodata_string"));
    EXPECT_TRUE(shotcheck::NotShown(list, "tableWidget_applist"));
    Shot("no-data.png");
}

TEST_F(AppGalleryTest, ExtensionResultsAndAfterRemoval)
{
    ScanScript script;
    // Five extensions of four kinds; the two internet extensions share one row kind.
    script.items = {PluginSpec(SECOND_SCAN_INTERNET_EXTENSIONS, "/Library/Internet Plug-Ins/Flash Player.plugin", 24000000),
                    PluginSpec(SECOND_SCAN_INTERNET_EXTENSIONS, "/Library/Internet Plug-Ins/Viewer.webplugin", 1200000),
                    PluginSpec(SECOND_SCAN_QUICKLOOK_EXTENSIONS, "/Library/QuickLook/Markdown.qlgenerator", 340000),
                    PluginSpec(SECOND_SCAN_SAFARI_EXTENSIONS, "/Library/Safari/Extensions/AdBlock.safariextz", 2100000),
                    PluginSpec(SECOND_SCAN_DICTIONARY_EXTENSIONS, "/Library/Dictionaries/French.dictionary", 56000000)};
    // Only the extension scan is scripted here; the button below starts that scan.
    world->scripted.SetScan(FIRST_SCAN_PLUGINS, script);
    Click(view->findChild<QWidget*>(QStringLiteral("pushButton_scan_plugin")));
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    EXPECT_TRUE(shotcheck::ShownInside(mgr->GetPluginScanResult(), world->stack));
    EXPECT_TRUE(shotcheck::Shown(mgr->GetPluginScanResult(), "pushButton_clean"));
    Shot("extensions.png");

    // Clicking the checkbox image on each internet-extension row ticks that kind only.
    for (SecondItem* row : mgr->GetPluginScanResult()->findChildren<SecondItem*>()) {
        if (row->GetItemIdentify() == QString::number(SECOND_SCAN_INTERNET_EXTENSIONS)) {
            QWidget* image = row->findChild<QWidget*>(QStringLiteral("widgetCheckBoxButton"));
            QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, image->rect().center());
        }
    }
    // The internet extensions ticked, the other kinds not.
    for (SecondItem* row : mgr->GetPluginScanResult()->findChildren<SecondItem*>()) {
        // Rows are identified by their kind's number written as a string.
        const bool internet = row->GetItemIdentify() == QString::number(SECOND_SCAN_INTERNET_EXTENSIONS);
        auto* box = row->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_seconde_item"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->checkState(), internet ? Qt::Checked : Qt::Unchecked) << row->GetItemIdentify().toStdString();
    }
    Shot("extensions-selected.png");
    // Clean removes the ticked kinds and returns the page to preview when done.
    mgr->GetPluginScanResult()->findChild<ZxStyleButton*>(QStringLiteral("pushButton_clean"))->click();
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    // The kinds not ticked are still listed.
    QStringList kinds;
    // Only rows still visible on the page count as listed; the dictionary kind was never ticked,
    // so it must remain.
    for (SecondItem* row : mgr->GetPluginScanResult()->findChildren<SecondItem*>()) {
        if (row->isVisibleTo(mgr->GetPluginScanResult())) {
            kinds << row->GetItemIdentify();
        }
    }
    EXPECT_TRUE(kinds.contains(QString::number(SECOND_SCAN_DICTIONARY_EXTENSIONS)));
    Shot("extensions-removed.png");
}

// The extensions as a Linux desktop has them: none, and no row or name of
// a kind only macOS keeps; the page says so in place of an empty list.
TEST_F(AppGalleryTest, NoExtensions)
{
    // An empty extension scan.
    world->scripted.SetScan(FIRST_SCAN_PLUGINS, ScanScript());
    Click(view->findChild<QWidget*>(QStringLiteral("pushButton_scan_plugin")));
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    CScanResult* page = mgr->GetPluginScanResult();
    EXPECT_TRUE(shotcheck::ShownInside(page, world->stack));
    // No SecondItem row exists at all, not even a hidden one.
    EXPECT_TRUE(page->findChildren<SecondItem*>().isEmpty()) << "no kind of extension is named";
    Shot("extensions-none.png");
}

// A removal of which one extension failed: the header says so beside the
// warning mark, and the failed extension's row is marked.
TEST_F(AppGalleryTest, ExtensionsPartlyRemoved)
{
    ScanScript script;
    script.items = {PluginSpec(SECOND_SCAN_INTERNET_EXTENSIONS, "/Library/Internet Plug-Ins/Flash Player.plugin", 24000000),
                    PluginSpec(SECOND_SCAN_INTERNET_EXTENSIONS, "/Library/Internet Plug-Ins/Viewer.webplugin", 1200000),
                    PluginSpec(SECOND_SCAN_QUICKLOOK_EXTENSIONS, "/Library/QuickLook/Markdown.qlgenerator", 340000)};
    world->scripted.SetScan(FIRST_SCAN_PLUGINS, script);
    // Replaces the SetUp cleaner for this test: EACCES for the second internet extension, 0 for
    // the others, so one removal fails.
    world->scripted.SetCleaner([](const ST_ItemInfo& item, bool) {
        return item.pData->strPath.find("Viewer.webplugin") != std::string::npos ? EACCES : 0;
    });
    Click(view->findChild<QWidget*>(QStringLiteral("pushButton_scan_plugin")));
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    CScanResult* page = mgr->GetPluginScanResult();
    // Every kind is ticked before clean.
    for (SecondItem* row : page->findChildren<SecondItem*>()) {
        QWidget* image = row->findChild<QWidget*>(QStringLiteral("widgetCheckBoxButton"));
        QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, image->rect().center());
    }
    page->findChild<ZxStyleButton*>(QStringLiteral("pushButton_clean"))->click();
    ASSERT_TRUE(WaitForStatus(kPagePreview));
    // The warning mark and the result description show the partial failure.
    EXPECT_TRUE(shotcheck::Shown(page, "label_clean_mark"));
    EXPECT_TRUE(shotcheck::Shown(page, "label_clean_result_describe"));
    Shot("extensions-partly-removed.png");
}

}  // namespace

// Runs once during static initialisation and registers WorldCleanup with googletest, which takes
// ownership of the environment.
static const bool kCleanupRegistered = [] {
    ::testing::AddGlobalTestEnvironment(new WorldCleanup());
    return true;
}();
