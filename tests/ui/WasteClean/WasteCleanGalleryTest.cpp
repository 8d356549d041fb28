// Screenshots of the junk page for review, in <build>/ui-gallery/WasteClean:
// home with and without the Full Disk Access tip, scanning with a long path,
// the quick result page, the question before the Trash is emptied, a clean
// at about half, the summaries after a quick
// and a deep clean (also when some items failed, with the quick result page
// then), a Mac with nothing to clean, the results of a scan that ran
// without the task server, and another user's entries: root's cache folder
// greyed, and a folder of the Downloads folder that kept another user's
// files.
#include "CItemData.h"
#include "CommonTools.h"
#include "GalleryPicture.h"
#include "ModuleFixture.h"
#include "SecondItem.h"
#include "../ShotCheck.h"

#include "QtTestWait.h"
#include "ZxMessageBox.h"

#include <QApplication>
#include <QProgressBar>
#include <QTest>

#include <cerrno>

using namespace junktest;

namespace {

const char* const kModule = "WasteClean";

// When the download was last changed: noon (UTC) of a fixed day, the same
// day wherever the pictures are made.
constexpr long long kDownloadModified = 1717243200;  // 2024-06-01 12:00 UTC

itemtest::RecordSpec Dated(itemtest::RecordSpec record, long long modified)
{
    record.lastUsed = modified;
    return record;
}

std::vector<itemtest::RecordSpec> GalleryItems()
{
    const std::string h = gallery::kHome;
    return {
        Item(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, h + "/Library/Caches/com.apple.Safari", 48'000'000),
        Item(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, h + "/Library/Caches/com.google.Chrome", 31'500'000),
        Item(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_LOG_FILES, h + "/Library/Logs/DiagnosticReports", 3'400'000),
        Item(SECOND_SCAN_APP_JUNK, THIRD_SCAN_APP_CACHE, "/Library/Caches/com.vendor.agent", 9'200'000),
        Item(SECOND_SCAN_APP_JUNK, THIRD_SCAN_APP_LOG_FILES, h + "/Library/Application Support/CrashReporter/a.plist",
             24'000),
        Item(SECOND_SCAN_TRASH_BIN, THIRD_SCAN_NONE, h + "/.Trash/holiday-video.mov", 412'000'000),
        Item(SECOND_SCAN_ITUNES_JUNK, THIRD_SCAN_ITUNES_CACHE, h + "/Music/iTunes/Album Artwork/Cache", 15'700'000),
        Dated(Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, h + "/Downloads/Installer.dmg", 820'000'000),
              kDownloadModified),
        Item(SECOND_SCAN_IOS_JUNK, THIRD_SCAN_IOS_DEVICE_BACKUPS,
             h + "/Library/Application Support/MobileSync/Backup/00008030-001A", 2'300'000'000),
        Item(SECOND_SCAN_UNUSED_DISK_IMAGES, THIRD_SCAN_NONE, h + "/Desktop/old-disk.dmg", 64'000'000),
    };
}

class JunkGallery : public JunkModule
{
protected:
    void SetUp() override
    {
        JunkModule::SetUp();
        gallery::UseFixtureDisk();
        // The scans run with the task server, as they do for most users.
        bridge->SetRootProcessStarter(CBrevoxMgr::AnswerAtOnce([this] {
            ++rootStarts;
            return true;
        }));
        gallery::WriteLastClean();
        view->Clear();  // the home page reads the stored clean and the disk again
    }
    void TearDown() override
    {
        gallery::UseMachineDisk();
        JunkModule::TearDown();
    }
    void Shot(const char* name)
    {
        QCoreApplication::processEvents();
        viewtest::SaveShot(stack, kModule, name);
    }
    // The next question box, once it is up: its picture, then Yes.
    static void ShootAndAnswerYes(const char* name, bool* asked)
    {
        testwait::RetryOnEventLoop([name, asked] {
            auto* box = qobject_cast<ZxMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return false;
            }
            EXPECT_TRUE(shotcheck::TextsWhole(box));
            viewtest::SaveShot(box, kModule, name);
            *asked = true;
            QMetaObject::invokeMethod(box, "slotClose_yes");
            return true;
        });
    }
    // The page of the junk view in front of the picture, shown whole.
    ::testing::AssertionResult InFront(int page)
    {
        if (view->GetCurPage() != page) {
            return ::testing::AssertionFailure() << "page " << view->GetCurPage() << " is in front, not " << page;
        }
        if (stack->currentWidget() != view) {
            return ::testing::AssertionFailure() << "the junk view is not in front";
        }
        return shotcheck::ShownInside(view, stack);
    }
};

TEST_F(JunkGallery, HomeWithAndWithoutTheAccessTip)
{
    view->SetUnreadableFolderTip(gallery::ShownPath("Library/Caches"));
    EXPECT_TRUE(InFront(ePageMainView));
    EXPECT_TRUE(shotcheck::Shown(stack, "label_fulldisk_tips"));
    EXPECT_TRUE(shotcheck::Shown(stack, "pushButton_quickscan"));
    // The last clean the home page reads from the settings.
    EXPECT_TRUE(shotcheck::ShowsText(stack, "label_cleandate", QStringLiteral("2026-12-01")));
    EXPECT_TRUE(shotcheck::ShowsText(stack, "label_cleansize", QStringLiteral("1.27GB")));
    // The fixture's disk, not this machine's: what an ordinary user may
    // still fill of it.
    EXPECT_TRUE(shotcheck::ShowsText(stack, "label_freespace",
                                     CommonTools::TrasnferSizeToQString(gallery::kDiskAvailableBytes)));
    Shot("home_access_tip.png");
    view->SetUnreadableFolderTip(QString());
    EXPECT_TRUE(shotcheck::NotShown(stack, "label_fulldisk_tips"));
    EXPECT_TRUE(shotcheck::Shown(stack, "pushButton_quickscan"));
    Shot("home.png");
}

TEST_F(JunkGallery, ScanningWithALongPath)
{
    std::vector<itemtest::RecordSpec> items = GalleryItems();
    items.push_back(Progress(std::string(gallery::kHome) +
                             "/Library/Application Support/com.example.SomeVeryLongApplicationName/"
                             "Caches/Storage/Databases/indexeddb/https_www.example.com_0.indexeddb.leveldb/"
                             "000123.log"));
    Scripted().SetScan(FIRST_SCAN_JUNK, {items, 0, /*waitForStop=*/true});
    Press(view, "pushButton_quickscan");
    // The first record has arrived; the rest follow at once.
    ASSERT_TRUE(WaitUntil([this] { return !Text("label_scaning_size").isEmpty(); }));
    viewtest::Spin(150);
    view->FlushScanningData();
    EXPECT_TRUE(InFront(ePageScaning));
    // The long path is cut in its middle to the label, and the cancel is there.
    const QString path = Text("label_path");
    EXPECT_TRUE(path.startsWith(gallery::ShownPath(""))) << path.toStdString();
    EXPECT_TRUE(path.contains(QChar(0x2026))) << path.toStdString();
    EXPECT_TRUE(shotcheck::ShowsText(stack, "label_path", path));
    EXPECT_TRUE(shotcheck::Shown(stack, "label_scaning_size"));
    EXPECT_TRUE(shotcheck::Shown(stack, "pushButton_cancel"));
    Shot("scanning.png");
    mgr->SlotStopScan();
    ASSERT_TRUE(WaitUntil([this] { return mgr->GetPageOperateStatus() != kPageScanning; }));
}

TEST_F(JunkGallery, QuickResultCleaningAndTheSummaries)
{
    enginetest::ScriptedEngine& engine = Scripted();
    engine.SetScan(FIRST_SCAN_JUNK, {GalleryItems(), 0});
    ScanAndWait();
    EXPECT_TRUE(InFront(ePageQuickClean));
    EXPECT_TRUE(shotcheck::ShownInside(mgr->GetQuickScanResult(), stack));
    EXPECT_TRUE(shotcheck::Shown(mgr->GetQuickScanResult(), "pushButton_clean"));
    EXPECT_TRUE(shotcheck::Shown(mgr->GetQuickScanResult(), "checkBox_sceond_all"));
    Shot("result_quick.png");

    engine.HoldCleans(true);
    // The question before the Trash is emptied for good.
    bool trashAsked = false;
    ShootAndAnswerYes("result_quick_trash_question.png", &trashAsked);
    Press(mgr->GetQuickScanResult(), "pushButton_clean");
    EXPECT_TRUE(trashAsked);
    ASSERT_TRUE(engine.WaitForCleansStarted(1));
    engine.ReleaseCleans(3);  // three of seven done, the fourth in hand
    // The next category starts from the event loop: wait while it runs.
    ASSERT_TRUE(WaitUntil([&engine] { return engine.Calls(enginetest::Call::kClean).size() >= 4; }));
    viewtest::Spin(150);
    // The bar stands between its ends, and Cancel is offered.
    auto* bar = Find<QProgressBar>(mgr->GetQuickScanResult(), "progressBar_Cleaning");
    EXPECT_TRUE(shotcheck::ShownInside(bar, stack));
    EXPECT_GT(bar->value(), bar->minimum());
    EXPECT_LT(bar->value(), bar->maximum());
    EXPECT_TRUE(shotcheck::Shown(mgr->GetQuickScanResult(), "pushButton_clean_cancel"));
    Shot("cleaning_half.png");
    engine.HoldCleans(false);
    engine.ReleaseCleans();
    ASSERT_TRUE(WaitUntil([this] { return mgr->GetPageOperateStatus() == kPageCleanFinished; }));
    EXPECT_TRUE(InFront(ePageQuickCleanResult));
    // Both cards: the quick one cleaned, the deep one still to go.
    EXPECT_TRUE(shotcheck::Shown(stack, "widget_p4_quickClean"));
    EXPECT_TRUE(shotcheck::Shown(stack, "widget_p4_deepClean"));
    EXPECT_TRUE(shotcheck::Shown(stack, "pushButton_ToDeepCleanView"));
    EXPECT_TRUE(shotcheck::NotShown(stack, "label_TipsVeryFast"));
    Shot("summary_quick.png");

    Press(view, "pushButton_ToDeepCleanView");
    for (SecondItem* row : mgr->GetDeepScanResult()->findChildren<SecondItem*>()) {
        if (row->GetItemIdentify() != QString::number(SECOND_SCAN_UNUSED_DISK_IMAGES)) {
            ClickBox(row->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_seconde_item")));
        }
    }
    EXPECT_TRUE(InFront(ePageDeepClean));
    EXPECT_TRUE(shotcheck::ShownInside(mgr->GetDeepScanResult(), stack));
    EXPECT_TRUE(shotcheck::Shown(mgr->GetDeepScanResult(), "pushButton_clean"));
    Shot("result_deep.png");
    // The Downloads folder's files, each with the date of its last change.
    for (SecondItem* row : mgr->GetDeepScanResult()->findChildren<SecondItem*>()) {
        if (row->GetItemIdentify() == QString::number(SECOND_SCAN_DOWNLOADS)) {
            row->SetItemClicked();
        }
    }
    Shot("result_deep_downloads.png");
    // The question before the Downloads folder's files go for good.
    bool asked = false;
    ShootAndAnswerYes("result_deep_question.png", &asked);
    CleanAndWait(mgr->GetDeepScanResult());
    EXPECT_TRUE(asked);
    EXPECT_TRUE(shotcheck::Shown(stack, "widget_p4_deepClean"));
    Shot("summary_deep.png");
}

// A clean of which some items failed: the summary says what could not be
// cleaned beside the warning mark, and each result page's header says what
// failed, in every language whole and clear of the lists.
TEST_F(JunkGallery, PartlyFailedCleansAndTheirSummaries)
{
    enginetest::ScriptedEngine& engine = Scripted();
    engine.SetScan(FIRST_SCAN_JUNK, {GalleryItems(), 0});
    engine.SetCleaner([](const ST_ItemInfo& item, bool) {
        const std::string path = item.pData ? item.pData->strPath : std::string();
        return path.find("com.google.Chrome") != std::string::npos || path.find("Installer.dmg") != std::string::npos
                   ? EACCES
                   : 0;
    });
    ScanAndWait();
    viewtest::AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);  // the Trash's question
    CleanAndWait(mgr->GetQuickScanResult());
    EXPECT_TRUE(InFront(ePageQuickCleanResult));
    EXPECT_TRUE(shotcheck::Shown(stack, "label_cleanMark"));
    EXPECT_TRUE(shotcheck::Shown(stack, "label_quickCleanTips"));
    Shot("summary_quick_partly_failed.png");

    Press(view, "pushButton_ToQuickCleanView");
    EXPECT_TRUE(InFront(ePageQuickClean));
    EXPECT_TRUE(shotcheck::Shown(mgr->GetQuickScanResult(), "label_clean_result_describe"));
    EXPECT_TRUE(shotcheck::Shown(mgr->GetQuickScanResult(), "label_clean_mark"));
    Shot("result_quick_partly_failed.png");

    mgr->SlotQuickCleanReturn();
    EXPECT_TRUE(InFront(ePageQuickCleanResult));
    Press(view, "pushButton_ToDeepCleanView");
    for (SecondItem* row : mgr->GetDeepScanResult()->findChildren<SecondItem*>()) {
        if (row->GetItemIdentify() == QString::number(SECOND_SCAN_DOWNLOADS) ||
            row->GetItemIdentify() == QString::number(SECOND_SCAN_IOS_JUNK)) {
            ClickBox(row->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_seconde_item")));
        }
    }
    viewtest::AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);
    CleanAndWait(mgr->GetDeepScanResult());
    EXPECT_TRUE(shotcheck::Shown(stack, "widget_p4_deepClean"));
    EXPECT_TRUE(shotcheck::Shown(stack, "label_cleanMark"));
    Shot("summary_deep_partly_failed.png");
}

TEST_F(JunkGallery, NothingToClean)
{
    Scripted().SetScan(FIRST_SCAN_JUNK, {{Progress(std::string(gallery::kHome) + "/Library")}, 0});
    ScanAndWait();
    EXPECT_TRUE(InFront(ePageQuickCleanResult));
    EXPECT_TRUE(shotcheck::ShowsText(stack, "label_TipsVeryFast", QStringLiteral("Your computer is very clean!")));
    Shot("summary_very_clean.png");
}

// Without the task server the results say that the system folders were
// not scanned: under the quick result card, and under the summary's tips.
TEST_F(JunkGallery, ResultsWithoutTheTaskServer)
{
    bridge->SetRootProcessStarter(CBrevoxMgr::AnswerAtOnce([this] {
        ++rootStarts;
        return false;
    }));
    enginetest::ScriptedEngine& engine = Scripted();
    engine.SetScan(FIRST_SCAN_JUNK, {GalleryItems(), 0});
    ScanAndWait();
    EXPECT_TRUE(InFront(ePageQuickClean));
    EXPECT_TRUE(shotcheck::Shown(mgr->GetQuickScanResult(), "label_notice"));
    EXPECT_FALSE(shotcheck::VisibleText(Find<QLabel>(mgr->GetQuickScanResult(), "label_notice")).isEmpty());
    Shot("result_quick_without_root.png");
    mgr->SlotReturnMainview();
    std::vector<itemtest::RecordSpec> deepOnly;
    for (const itemtest::RecordSpec& item : GalleryItems()) {
        if (CWasteCleanMgr::GetWasteCleanType(static_cast<ENSecondLevelScanType>(item.second)) == eWasteDeep) {
            deepOnly.push_back(item);
        }
    }
    engine.SetScan(FIRST_SCAN_JUNK, {deepOnly, 0});
    ScanAndWait();
    EXPECT_TRUE(InFront(ePageQuickCleanResult));
    EXPECT_TRUE(shotcheck::Shown(stack, "label_systemNotice"));
    EXPECT_FALSE(Text("label_systemNotice").isEmpty());
    Shot("summary_without_root.png");
}

// Another user's entries. Root's folder in the user's cache (`sudo pip`):
// greyed, unticked, counted nowhere, and App Junk, whose rows that may be
// ticked hold nothing beside it, unticked with its bytes as its figure. A
// folder of the Downloads folder that kept another user's files: counted as
// cleaned in the summary, and its row stays with the mark that says what
// stayed.
TEST_F(JunkGallery, AnotherUsersEntries)
{
    const std::string h = gallery::kHome;
    itemtest::RecordSpec pip = Item(SECOND_SCAN_APP_JUNK, THIRD_SCAN_APP_CACHE, h + "/.cache/pip", 1'720'000'000);
    pip.flag = kJunkFlagNotUsersFile;
    const std::string shared = h + "/Downloads/shared";
    std::vector<itemtest::RecordSpec> items = {
        Item(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_LOG_FILES, "/var/log/syslog.2.gz", 48'000'000),
        pip,
        Item(SECOND_SCAN_APP_JUNK, THIRD_SCAN_APP_CACHE, h + "/.cache/event-sound-cache.tdb.lock", 0),
        Item(SECOND_SCAN_TRASH_BIN, THIRD_SCAN_NONE, h + "/.local/share/Trash/files/holiday-video.mov", 412'000'000),
        Dated(Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, h + "/Downloads/Installer.dmg", 820'000'000),
              kDownloadModified),
        Dated(Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, shared, 5'240'000), kDownloadModified),
    };
    enginetest::ScriptedEngine& engine = Scripted();
    engine.SetScan(FIRST_SCAN_JUNK, {items, 0});
    engine.SetCleaner([shared](const ST_ItemInfo& item, bool) {
        return item.pData && item.pData->strPath == shared ? CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT : 0;
    });
    ScanAndWait();
    CScanResult* quick = mgr->GetQuickScanResult();
    for (SecondItem* row : quick->findChildren<SecondItem*>()) {
        if (row->GetItemIdentify() == QString::number(SECOND_SCAN_APP_JUNK)) {
            row->SetItemClicked();
            EXPECT_EQ(row->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_seconde_item"))->checkState(),
                      Qt::Unchecked);
            EXPECT_TRUE(shotcheck::ShowsText(row, "label_second_size", QStringLiteral("1.72GB")));
        }
    }
    CItemData* appJunk = viewtest::ChildById(mgr->GetQuickDataFactory()->GetItemData(), SECOND_SCAN_APP_JUNK);
    ASSERT_NE(appJunk, nullptr);
    viewtest::PaneOf(quick, appJunk)->GetTreeView()->expandAll();
    EXPECT_TRUE(InFront(ePageQuickClean));
    Shot("result_quick_another_users_entry.png");

    Press(quick, "pushButton_return");
    Press(view, "pushButton_ToDeepCleanView");
    CScanResult* deep = mgr->GetDeepScanResult();
    for (SecondItem* row : deep->findChildren<SecondItem*>()) {
        if (row->GetItemIdentify() == QString::number(SECOND_SCAN_DOWNLOADS)) {
            ClickBox(row->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_seconde_item")));
        }
    }
    viewtest::AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);  // the Downloads folder's question
    CleanAndWait(deep);
    EXPECT_TRUE(InFront(ePageQuickCleanResult));
    EXPECT_TRUE(shotcheck::NotShown(stack, "label_cleanReason")) << "nothing failed";
    EXPECT_TRUE(shotcheck::ShowsText(stack, "label_deepCleanTips",
                                     CommonTools::TrasnferSizeToQString(825'240'000) +
                                         QStringLiteral(" have been deeply cleaned.")));
    Shot("summary_deep_kept_another_users_files.png");

    Press(view, "pushButton_ToDeepCleanView");
    CItemData* downloads = viewtest::ChildById(mgr->GetDeepDataFactory()->GetItemData(), SECOND_SCAN_DOWNLOADS);
    ASSERT_NE(downloads, nullptr);
    CItemData* folder = viewtest::LeafByPath(downloads, QString::fromStdString(shared));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(viewtest::PressFailureMark(deep, downloads, folder),
              QStringLiteral("Another user's files in it were kept, with the folders that hold them."));
    EXPECT_TRUE(InFront(ePageDeepClean));
    Shot("result_deep_kept_another_users_files.png");
}

// "Deep Clean" on the quick page with nothing ticked: the summary it leads
// to, before anything was cleaned.
TEST_F(JunkGallery, TheSummaryReachedWithoutCleaning)
{
    Scripted().SetScan(FIRST_SCAN_JUNK, {GalleryItems(), 0});
    ScanAndWait();
    auto* selectAll = Find<ZxStyleCheckBox>(mgr->GetQuickScanResult(), "checkBox_sceond_all");
    for (int i = 0; i < 3 && selectAll->checkState() != Qt::Unchecked; ++i) {
        ClickBox(selectAll);
    }
    EXPECT_EQ(selectAll->checkState(), Qt::Unchecked);
    EXPECT_TRUE(shotcheck::ShownInside(selectAll, stack));
    Shot("result_quick_nothing_ticked.png");
    Press(mgr->GetQuickScanResult(), "pushButton_return");
    ASSERT_EQ(view->GetCurPage(), ePageQuickCleanResult);
    EXPECT_TRUE(InFront(ePageQuickCleanResult));
    EXPECT_TRUE(shotcheck::Shown(stack, "widget_p4_quickClean"));
    EXPECT_TRUE(shotcheck::Shown(stack, "pushButton_ToQuickCleanView"));
    Shot("summary_before_cleaning.png");
}

}  // namespace
