// Screenshots of the result views for review, in <build>/ui-gallery/ScanResult:
// the quick result page with a category and its pane, a clean at about half
// with the working row, a failed row with its permission tip (the page as
// the main window places it), the deep clean's result, the rows only an
// administrator may delete, and the close-applications prompt with two
// applications.
#include "CScanResult.h"
#include "CThirdItem.h"
#include "CTreeDelegate.h"
#include "CloseProcessTip.h"
#include "../IconTheme.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "CommonZxToolTips.h"
#include "LeaveResultsQuestion.h"
#include "QtTestWait.h"
#include "ZxMessageBox.h"
#include "SecondItem.h"
#include "TestEnv.h"
#include "ViewFixture.h"
#include "ZxDrawLabel.h"
#include "ZxStyleButton.h"
#include "ZxStyleCheckBox.h"
#include "ZxToolTips.h"
#include "ZxTreeView.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cerrno>

#include <gtest/gtest.h>

using namespace viewtest;

namespace {

class ScanViewsGallery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (ENSecondLevelScanType t : {SECOND_SCAN_SYSTEM_JUNK, SECOND_SCAN_APP_JUNK, SECOND_SCAN_ITUNES_JUNK,
                                         SECOND_SCAN_TRASH_BIN}) {
            factory.AddItemInfo(t, false);
        }
        const std::string home = env.home();
        const char* caches[] = {"com.apple.Safari", "com.google.Chrome", "com.spotify.client",
                                "org.mozilla.firefox", "com.microsoft.VSCode", "com.example.cache"};
        long long size = 48'000'000;
        for (const char* cache : caches) {
            factory.Push_Back4Weste(
                Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, home + "/Library/Caches/" + cache, size));
            size = size * 2 / 3;
        }
        factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_LOG_FILES,
                                     home + "/Library/Logs/DiagnosticReports", 3'400'000));
        factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_LOG_FILES,
                                     home + "/Library/Logs/a-rather-long-log-file-name-that-does-not-fit-the-column.log",
                                     120'000));
        factory.Push_Back4Weste(
            Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_CORRUPTED_PREFERENCES, home + "/Library/Preferences/broken.plist", 4096));
        factory.Push_Back4Weste(Junk(SECOND_SCAN_APP_JUNK, THIRD_SCAN_APP_CACHE, "/Library/Caches/com.vendor.agent", 9'200'000));
        factory.Push_Back4Weste(Junk(SECOND_SCAN_APP_JUNK, THIRD_SCAN_APP_LOG_FILES,
                                     home + "/Library/Application Support/CrashReporter/Tool_1.plist", 24'576));
        factory.Push_Back4Weste(Junk(SECOND_SCAN_ITUNES_JUNK, THIRD_SCAN_ITUNES_CACHE,
                                     home + "/Music/iTunes/Album Artwork/Cache", 15'700'000));
        factory.SortBySize();
        root = factory.GetItemData();
        system = ChildById(root, SECOND_SCAN_SYSTEM_JUNK);
        page = std::make_unique<CScanResult>(nullptr, FIRST_SCAN_JUNK);
        page->setStyleSheet(QStringLiteral("CScanResult{background-color: #f2f5f7;}"));
        page->setAttribute(Qt::WA_StyledBackground, true);
        page->SetItemData(root);
        page->show();
        page->UpdataWasteCleanEndTips(0, 0, 0, factory.GetSize());
        page->UpdataScanEnd();
        for (CThirdItem* pane : page->findChildren<CThirdItem*>()) {
            pane->GetTreeView()->expandAll();
        }
        QCoreApplication::processEvents();
    }

    testenv::FixtureEnv env;
    std::unique_ptr<CScanResult> page;
    CDataFactory factory;
    CItemData* root = nullptr;
    CItemData* system = nullptr;
};

TEST_F(ScanViewsGallery, QuickResultPageWithACategoryAndItsPane)
{
    // The category's pane open with its rows, the clean button and the box
    // that ticks everything.
    EXPECT_TRUE(shotcheck::Shown(page.get(), "pushButton_clean"));
    EXPECT_TRUE(shotcheck::Shown(page.get(), "checkBox_sceond_all"));
    const QList<CThirdItem*> panes = page->findChildren<CThirdItem*>();
    ASSERT_FALSE(panes.isEmpty());
    bool paneShown = false;
    for (CThirdItem* pane : panes) {
        if (pane->GetTreeView()->GetModel()->GetRootItem() == system) {
            paneShown = pane->isVisibleTo(page.get()) && pane->GetTreeView()->model()->rowCount() > 0;
        }
    }
    EXPECT_TRUE(paneShown);
    SaveShot(page.get(), "ScanResult", "result_quick.png");
}

// Leaving the results with the back button asks what is lost.
TEST_F(ScanViewsGallery, TheQuestionBeforeLeavingTheResults)
{
    bool asked = false;
    testwait::RetryOnEventLoop([&asked] {
        auto* box = qobject_cast<ZxMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return false;
        }
        EXPECT_TRUE(shotcheck::ShowsPart(box, LeaveResultsQuestion::Text()));
        EXPECT_TRUE(shotcheck::ShowsPart(box, LeaveResultsQuestion::Details()));
        EXPECT_TRUE(shotcheck::TextsWhole(box));
        SaveShot(box, "ScanResult", "leave_results_question.png");
        asked = true;
        QMetaObject::invokeMethod(box, "slotClose_no");
        return true;
    });
    QTest::mouseClick(page->findChild<ZxStyleButton*>(QStringLiteral("pushButton_back")), Qt::LeftButton);
    EXPECT_TRUE(asked);
}

TEST_F(ScanViewsGallery, CleaningAtAboutHalfWithTheWorkingRow)
{
    page->findChild<ZxStyleButton*>(QStringLiteral("pushButton_clean"))->click();
    page->SetHeaderPage(HEADER_PAGE_CLEANING);
    system->SetCleanStatus(CLEAN_STATUS_CLEANING);
    std::vector<CItemData*> leaves;
    for (int i = 0; i < system->DataCount(); ++i) {
        CItemData* group = system->At(i);
        for (int j = 0; j < group->DataCount(); ++j) {
            group->At(j)->SetCLeaningStatus();
            leaves.push_back(group->At(j));
        }
    }
    // Half of the twelve checked items of the page are done.
    for (size_t i = 0; i < 6; ++i) {
        leaves[i]->SetCleanStatus(CLEAN_STATUS_CLEANED);
    }
    Spin(120);  // the row's animation runs
    // The header while cleaning: its tip and Cancel, not the clean button.
    EXPECT_TRUE(shotcheck::Shown(page.get(), "label_cleaningTips"));
    EXPECT_TRUE(shotcheck::Shown(page.get(), "pushButton_clean_cancel"));
    EXPECT_TRUE(shotcheck::NotShown(page.get(), "pushButton_clean"));
    SaveShot(page.get(), "ScanResult", "result_cleaning_half.png");
}

TEST_F(ScanViewsGallery, FailedRowWithItsPermissionTip)
{
    // The page where the main window puts it: right of the 259 px navigation.
    QWidget window;
    window.setFixedSize(1120, 690);
    window.setStyleSheet(QStringLiteral("QWidget#host{background: #ffffff;}"));
    window.setObjectName(QStringLiteral("host"));
    page->setParent(&window);
    page->move(259, 0);
    window.move(0, 0);
    window.show();
    CItemData* cache = LeafByPath(system, QString::fromStdString(env.home() + "/Library/Caches/com.google.Chrome"));
    ASSERT_NE(cache, nullptr);
    CItemData* group = cache->parent();
    for (int i = 0; i < group->DataCount(); ++i) {
        group->At(i)->SetCLeaningStatus();
    }
    // Refused by the system, as the clean worker reports it.
    cache->SetCleanStatus(CLEAN_STATUS_FAILED);
    cache->SetCleanOutcome(CleanOutcome{CLEAN_OUTCOME_SYSTEM_ERROR, EACCES});
    system->SetCleanStatus(CLEAN_STATUS_CATEGORY_DONE);
    QCoreApplication::processEvents();

    CThirdItem* pane = nullptr;
    for (CThirdItem* candidate : page->findChildren<CThirdItem*>()) {
        if (candidate->GetTreeView()->GetModel()->GetRootItem() == system) {
            pane = candidate;
        }
    }
    ASSERT_NE(pane, nullptr);
    ZxTreeView* view = pane->GetTreeView();
    view->expandAll();
    QCoreApplication::processEvents();
    const QRect cell = view->visualRect(view->GetModel()->indexFromItem(cache, 3));
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(50, 25));
    QCoreApplication::processEvents();

    EXPECT_TRUE(shotcheck::TextsWhole(&window));
    QPixmap shot = gallery::Grab(&window);
    bool tipShown = false;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* tip = qobject_cast<ZxToolTips*>(top);
        if (tip != nullptr && tip->isVisible()) {
            // Where the view asks for it (at most 867 right of the window,
            // its bottom 196 below the mark's row); the offscreen screen is
            // too small to hold it there, so it was moved onto the screen.
            QPainter painter(&shot);
            const int bottom = cell.top() + 25 + 196;
            painter.drawPixmap(QPoint(std::min(867, window.width() - tip->width() - 10), bottom - tip->height()),
                               tip->grab());
            tipShown = true;
            EXPECT_TRUE(shotcheck::TextsWhole(tip));
            EXPECT_TRUE(shotcheck::ShowsPart(tip, QStringLiteral("Could not be deleted: ")));
        }
    }
    EXPECT_TRUE(tipShown);
    EXPECT_TRUE(
        shot.save(gallery::Folder(QStringLiteral("ScanResult")) + QStringLiteral("/result_failed_row_tip.png"), "PNG"));
    page->setParent(nullptr);
}

// A junk result page over the factory's tree as a scan leaves it, shown on
// the window's background with every pane's rows open.
void ShowJunkResults(CScanResult& page, CDataFactory& factory)
{
    page.setStyleSheet(QStringLiteral("CScanResult{background-color: #f2f5f7;}"));
    page.setAttribute(Qt::WA_StyledBackground, true);
    page.SetItemData(factory.GetItemData());
    page.show();
    page.UpdataWasteCleanEndTips(0, 0, 0, factory.GetSize());
    page.UpdataScanEnd();
    for (CThirdItem* pane : page.findChildren<CThirdItem*>()) {
        pane->GetTreeView()->expandAll();
    }
}

// The deep clean's result: its three categories with sizes in gigabytes,
// the longest category name beside the widest size.
TEST(ScanViewsGalleryDeep, DeepResultPageWithItsThreeCategories)
{
    testenv::FixtureEnv env;
    CDataFactory factory;
    for (ENSecondLevelScanType t : {SECOND_SCAN_IOS_JUNK, SECOND_SCAN_DOWNLOADS, SECOND_SCAN_UNUSED_DISK_IMAGES}) {
        factory.AddItemInfo(t, false);
    }
    const std::string home = env.home();
    factory.Push_Back4Weste(Junk(SECOND_SCAN_UNUSED_DISK_IMAGES, THIRD_SCAN_UNUSED_DISK_IMAGES,
                                 home + "/Downloads/installer-2024-with-a-long-name.dmg", 888'880'000'000LL));
    factory.Push_Back4Weste(Junk(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_DOWNLOADS, home + "/Downloads/video.mkv",
                                 188'880'000'000LL));
    factory.Push_Back4Weste(Junk(SECOND_SCAN_IOS_JUNK, THIRD_SCAN_IOS_SOFTWARE_UPDATES,
                                 home + "/Library/iTunes/iPhone Software Updates/update.ipsw", 8'880'000'000LL));
    factory.SortBySize();
    CScanResult page(nullptr, FIRST_SCAN_JUNK);
    ShowJunkResults(page, factory);
    QCoreApplication::processEvents();
    const auto rows = page.findChildren<SecondItem*>();
    ASSERT_EQ(rows.size(), 3);
    SaveShot(&page, "ScanResult", "result_deep.png");
}

// The quick results of a scan without the task server on a Linux desktop:
// what only an administrator may delete (apt's packages, the system's old
// logs) is listed grey throughout, name and size, and unticked; System Junk,
// all of whose rows are such, is neither ticked nor counted and shows what
// its rows hold; App Junk and the Trash are the user's to clean.
TEST(ScanViewsGalleryLocked, RowsOnlyAnAdministratorMayDeleteAreGrey)
{
    testenv::FixtureEnv env;
    CDataFactory factory;
    for (ENSecondLevelScanType t : {SECOND_SCAN_SYSTEM_JUNK, SECOND_SCAN_APP_JUNK, SECOND_SCAN_TRASH_BIN}) {
        factory.AddItemInfo(t, false);
    }
    const std::string home = gallery::kHome;
    const struct {
        int second;
        int third;
        std::string path;
        long long size;
        bool selectable;
    } items[] = {
        {SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, "/var/cache/apt/archives/linux-image-6.1.0-18-amd64_6.1.76-1_amd64.deb",
         68'900'000, false},
        {SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, "/var/cache/apt/archives/firefox-esr_115.8.0esr-1_amd64.deb",
         71'200'000, false},
        {SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, "/var/cache/apt/archives/libreoffice-core_7.4.7-1_amd64.deb",
         34'500'000, false},
        {SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_LOG_FILES, "/var/log/syslog.1", 2'100'000, false},
        {SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_LOG_FILES, "/var/log/apt/history.log.1.gz", 12'000, false},
        {SECOND_SCAN_APP_JUNK, THIRD_SCAN_APP_CACHE, home + "/.cache/thumbnails", 730'000, true},
        {SECOND_SCAN_APP_JUNK, THIRD_SCAN_APP_CACHE, home + "/.cache/pip", 2'100'000, true},
        {SECOND_SCAN_TRASH_BIN, THIRD_SCAN_NONE, home + "/.local/share/Trash/files/old-photos", 700'000, true},
    };
    for (const auto& item : items) {
        factory.Push_Back4Weste(Junk(item.second, item.third, item.path, item.size), item.selectable);
    }
    factory.SortBySize();
    CItemData* system = ChildById(factory.GetItemData(), SECOND_SCAN_SYSTEM_JUNK);
    ASSERT_EQ(system->m_nCheckState, CHECK_STATE_DISABLED);
    CScanResult page(nullptr, FIRST_SCAN_JUNK);
    ShowJunkResults(page, factory);
    // System Junk's pane in front.
    for (SecondItem* row : page.findChildren<SecondItem*>()) {
        if (row->GetItemIdentify() == QString::number(SECOND_SCAN_SYSTEM_JUNK)) {
            row->SetItemClicked();
            auto* box = row->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_seconde_item"));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->checkState(), Qt::Unchecked) << "not ticked";
            EXPECT_TRUE(shotcheck::ShowsText(row, "label_second_size",
                                             CommonTools::TrasnferSizeToQString(system->GetLockedSize())))
                << "what its rows hold, not 0";
        }
    }
    QCoreApplication::processEvents();
    SaveShot(&page, "ScanResult", "result_quick_locked.png");
}

// The prompt as the privacy page shows it on a Linux desktop where both
// browsers run: each with the icon of the desktop's icon theme (here a
// theme of the fixture's, drawn from the program's own browser picture, so
// the picture shows nothing of the machine's).
TEST(ScanViewsGalleryPrompt, CloseApplicationsPromptWithTwoApplications)
{
    testenv::FixtureEnv env;
    const QImage browser(gSkin.GetImagePath() + QStringLiteral("DataIcon/chrome@2x.png"));
    const uitest::ScopedIconTheme theme(QString::fromStdString(env.root() + "/icons"), QStringLiteral("brevox-gallery"),
                                        64, {{QStringLiteral("google-chrome"), browser}, {QStringLiteral("chromium"), browser}});
    ASSERT_TRUE(theme.ok());
    CloseProcessTip tip;
    tip.AddApp(QStringLiteral("/Applications/Google Chrome.app"));
    tip.AddApp(QStringLiteral("/Applications/Chromium.app"));
    QTimer::singleShot(0, &tip, [&tip] {
        // Both applications by name, each with its icon, and the two answers.
        EXPECT_TRUE(shotcheck::ShowsPart(&tip, QStringLiteral("Google Chrome")));
        EXPECT_TRUE(shotcheck::ShowsPart(&tip, QStringLiteral("Chromium")));
        for (ZxDrawLabel* icon : tip.findChildren<ZxDrawLabel*>(QStringLiteral("label_icon"))) {
            EXPECT_FALSE(icon->icon().isNull()) << "the theme's icon";
        }
        EXPECT_TRUE(shotcheck::Shown(&tip, "pushButton_ignore"));
        SaveShot(&tip, "ScanResult", "close_apps_prompt.png");
        tip.findChild<ZxStyleButton*>(QStringLiteral("pushButton_ignore"))->click();
    });
    EXPECT_FALSE(tip.ShowDialog());
}

}  // namespace
