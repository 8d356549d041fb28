// The junk module on a scripted engine: the scan's pages, statuses and
// texts, the clean loop over categories, the summary, the stored last clean,
// the scan without root (run again as the user when the server cannot be
// reached, and said on the results), Cancel while the server is awaited,
// and the faults mended in the controller (a failed scan, a category whose
// items all failed, a scan started from the scan-end slot, the junk page
// shown again while a scan or clean runs).
#include "CItemData.h"
#include "CommonTools.h"
#include "ModuleFixture.h"
#include "SecondItem.h"
#include "TestLanguage.h"
#include "ClippedText.h"

#include <QApplication>
#include <QDate>
#include <QEventLoop>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <functional>

#include <sys/statvfs.h>

#include <platform/Settings.h>
#include <platform/VolumeSpace.h>

using namespace junktest;
using viewtest::AnswerNextBox;
using viewtest::BoxSeen;
using viewtest::Spin;

namespace {

// Quick: System Junk 6 KB (two caches and a log), Trash 3 KB, App Junk 2 KB;
// deep: Downloads 4 KB, iOS Junk 9 KB; and progress records. (Size texts
// count whole kilobytes.)
std::vector<itemtest::RecordSpec> JunkItems()
{
    return {
        Progress("/h/Library"),
        Item(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, "/h/Library/Caches/a", 3000),
        Item(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, "/h/Library/Caches/b", 2000),
        Item(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_LOG_FILES, "/h/Library/Logs/x.log", 1000),
        Progress("/h/Documents"),
        Item(SECOND_SCAN_APP_JUNK, THIRD_SCAN_APP_CACHE, "/Library/Caches/p", 2000),
        Item(SECOND_SCAN_TRASH_BIN, THIRD_SCAN_NONE, "/h/.Trash/old.txt", 3000),
        Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, "/h/Downloads/x.dmg", 4000),
        Item(SECOND_SCAN_IOS_JUNK, THIRD_SCAN_IOS_DEVICE_BACKUPS, "/h/Library/Application Support/MobileSync/b", 9000),
    };
}

std::vector<std::string> CleanedPaths(enginetest::ScriptedEngine& engine)
{
    std::vector<std::string> paths;
    for (const enginetest::Call& call : engine.Calls(enginetest::Call::kClean)) {
        paths.push_back(call.path);
    }
    return paths;
}

// Unticks the log as the tree view does: the leaf and its sub-category
// unchecked, System Junk partly checked.
void UntickLog(CItemData* quick)
{
    CItemData* system = viewtest::ChildById(quick, SECOND_SCAN_SYSTEM_JUNK);
    CItemData* log = viewtest::LeafByPath(system, QStringLiteral("/h/Library/Logs/x.log"));
    log->setData(0, Qt::Unchecked);
    log->parent()->setData(0, Qt::Unchecked);
    system->setData(0, Qt::PartiallyChecked);
}

SecondItem* RowOf(CScanResult* page, int identify)
{
    for (SecondItem* row : page->findChildren<SecondItem*>()) {
        if (row->GetItemIdentify() == QString::number(identify)) {
            return row;
        }
    }
    return nullptr;
}

ZxStyleCheckBox* RowBox(CScanResult* page, int identify)
{
    SecondItem* row = RowOf(page, identify);
    return row ? row->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_seconde_item")) : nullptr;
}

TEST_F(JunkModule, ScanFilesRecordsIntoTheQuickAndDeepTreesAndShowsTheQuickPage)
{
    enginetest::ScriptedEngine& engine = Scripted();
    engine.SetScan(FIRST_SCAN_JUNK, {JunkItems(), 0});
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageHome);

    Press(view, "pushButton_quickscan");
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageScanning);
    EXPECT_EQ(view->GetCurPage(), ePageScaning);
    EXPECT_TRUE(Find<ZxStyleButton>(view, "pushButton_cancel")->isEnabled()) << "Cancel works from the start";
    EXPECT_EQ(disableFlags, std::vector<bool>({true}));
    ASSERT_TRUE(WaitUntil([this] { return mgr->GetPageOperateStatus() == kPagePreview; }));

    EXPECT_EQ(disableFlags, std::vector<bool>({true, false}));
    EXPECT_EQ(view->GetCurPage(), ePageQuickClean);
    EXPECT_EQ(rootStarts, 1);  // every junk scan asks for the task server
    const auto scans = engine.Calls(enginetest::Call::kScan);
    ASSERT_EQ(scans.size(), 1u);
    EXPECT_FALSE(scans[0].root);  // it could not be started: the scan ran here
    // The final figures show although records came faster than the page
    // refreshes.
    EXPECT_EQ(Text("label_scaning_size"), QStringLiteral("24.00KB"));
    EXPECT_EQ(Text("label_path"), QStringLiteral("/h/Library/Application Support/MobileSync/b"));

    CItemData* quick = mgr->GetQuickDataFactory()->GetItemData();
    CItemData* deep = mgr->GetDeepDataFactory()->GetItemData();
    EXPECT_EQ(quick->GetItems(), 5);
    EXPECT_EQ(quick->GetSize(), 11000);
    EXPECT_EQ(deep->GetItems(), 2);
    // Largest first: System Junk, Trash Bin, App Junk, iTunes Junk.
    QStringList order;
    for (int i = 0; i < quick->DataCount(); ++i) {
        order << quick->At(i)->GetIdentify();
    }
    EXPECT_EQ(order, QStringList({"1001", "1002", "1003", "1004"}));
    auto* header = Find<QWidget>(mgr->GetQuickScanResult(), "widget_checkSize");
    EXPECT_FALSE(header->isHidden());
    EXPECT_EQ(Find<QLabel>(mgr->GetQuickScanResult(), "label_total_size")->text(), QStringLiteral("11.00KB"));
    EXPECT_EQ(Find<QLabel>(mgr->GetQuickScanResult(), "label_check_size")->text(), QStringLiteral("11.00KB"));
}

// On a Linux desktop the categories of data only macOS keeps (iTunes
// Junk, iOS Junk, Unused Disk Images) have no row on the result pages, nor
// a name on the home page, unless a scan finds such data (here an iOS
// backup); the trees keep every category, with its number.
TEST_F(JunkModule, MacOSCategoriesShowOnlyWhereAScanFoundTheirData)
{
    const struct {
        const char* tip;  // its name on the home page
        int category;
        bool found;
    } macOnly[] = {{"label_quick_tip_5", SECOND_SCAN_ITUNES_JUNK, false},
                   {"label_quick_tip_8", SECOND_SCAN_IOS_JUNK, true},
                   {"label_quick_tip_9", SECOND_SCAN_UNUSED_DISK_IMAGES, false}};
    {
        CWasteCleanMainView fresh;  // a page before any scan
        for (const auto& m : macOnly) {
            EXPECT_TRUE(Find<QWidget>(&fresh, m.tip)->isHidden()) << m.tip << " before any scan";
        }
        EXPECT_FALSE(Find<QWidget>(&fresh, "label_quick_tip_1")->isHidden());
    }
    Scripted().SetScan(FIRST_SCAN_JUNK, {JunkItems(), 0});
    ScanAndWait();
    ASSERT_EQ(view->GetCurPage(), ePageQuickClean);
    for (const auto& m : macOnly) {
        SCOPED_TRACE(m.category);
        const bool deep = CWasteCleanMgr::GetWasteCleanType(static_cast<ENSecondLevelScanType>(m.category)) == eWasteDeep;
        CDataFactory* factory = deep ? mgr->GetDeepDataFactory() : mgr->GetQuickDataFactory();
        EXPECT_NE(viewtest::ChildById(factory->GetItemData(), m.category), nullptr) << "the tree keeps the category";
        EXPECT_EQ(RowOf(deep ? mgr->GetDeepScanResult() : mgr->GetQuickScanResult(), m.category) != nullptr, m.found);
    }
    EXPECT_NE(RowOf(mgr->GetQuickScanResult(), SECOND_SCAN_TRASH_BIN), nullptr) << "the desktop's own rows stay";
    mgr->SlotReturnMainview();
    for (const auto& m : macOnly) {
        EXPECT_EQ(Shown(m.tip), m.found) << m.tip;
    }
}

TEST_F(JunkModule, CancelIsOfferedFromTheStartAndAStoppedScanShowsWhatArrived)
{
    enginetest::ScriptedEngine& engine = Scripted();
    engine.SetScan(FIRST_SCAN_JUNK, {JunkItems(), 0, /*waitForStop=*/true});
    auto* cancel = Find<ZxStyleButton>(view, "pushButton_cancel");
    Press(view, "pushButton_quickscan");
    EXPECT_TRUE(cancel->isEnabled());
    ASSERT_TRUE(WaitUntil([this] { return view->findChild<QLabel*>("label_scaning_size")->text() != ""; }));

    BoxSeen seen;
    AnswerNextBox(ZxMessageBox::MSGBOX_NO, &seen);
    cancel->click();
    EXPECT_EQ(seen.text, QStringLiteral("Are you sure you want to stop the process?"));
    EXPECT_EQ(seen.details, QStringLiteral("The program will only display the currently scanned data after you stop."));
    // The question is asked and answered within the click, and a stop would
    // have reached the engine before it returned.
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageScanning);
    EXPECT_TRUE(engine.Calls(enginetest::Call::kStop).empty());

    AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);
    cancel->click();
    ASSERT_TRUE(WaitUntil([this] { return mgr->GetPageOperateStatus() == kPagePreview; }));
    EXPECT_EQ(engine.Calls(enginetest::Call::kStop).size(), 1u);
    EXPECT_EQ(mgr->GetQuickDataFactory()->GetNumber() + mgr->GetDeepDataFactory()->GetNumber(), 7);
}

TEST_F(JunkModule, QuickThenDeepCleanShowsTheSummariesAndStoresTheSum)
{
    enginetest::ScriptedEngine& engine = Scripted();
    engine.SetScan(FIRST_SCAN_JUNK, {JunkItems(), 0});
    ScanAndWait();
    // Untick the log: it stays.
    UntickLog(mgr->GetQuickDataFactory()->GetItemData());

    // The Trash is ticked: emptying it is asked first.
    BoxSeen trash;
    AnswerNextBox(ZxMessageBox::MSGBOX_YES, &trash);
    CleanAndWait(mgr->GetQuickScanResult());
    EXPECT_EQ(trash.text, QStringLiteral("Empty the Trash (1 item, 3.00KB) permanently? It cannot be restored."));
    // Categories largest first; only checked items; the deep tree untouched.
    EXPECT_EQ(CleanedPaths(engine),
              std::vector<std::string>({"/h/Library/Caches/a", "/h/Library/Caches/b", "/h/.Trash/old.txt",
                                        "/Library/Caches/p"}));
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageCleanFinished);
    EXPECT_EQ(view->GetCurPage(), ePageQuickCleanResult);
    EXPECT_EQ(disableFlags, std::vector<bool>({true, false, true, false}));
    EXPECT_EQ(Text("label_quickCleanTips"), QStringLiteral("10.00KB have been quickly cleaned."));
    EXPECT_EQ(Text("label_deepCleanTips"), QStringLiteral("13.00KB can be deeply cleaned."));
    EXPECT_TRUE(uitest::ShowsSkinImage(Find<QLabel>(view, "label_cleanMark"),
                                       QStringLiteral("Common/completed_icon@2x.png")))
        << "nothing failed: the success mark";
    EXPECT_EQ(Text("label_quickCleanSize"), QStringLiteral("1.00KB"));
    EXPECT_EQ(Text("label_deepCleanSize"), QStringLiteral("13.00KB"));
    EXPECT_EQ(Text("label_cleanTips"),
              QStringLiteral("Free up space on your computer by quick cleaning and deep cleaning modes easily."));
    EXPECT_TRUE(Shown("pushButton_ToQuickCleanView"));
    EXPECT_TRUE(Shown("widget_p4_quickClean"));
    // The quick page's sentence after the clean.
    EXPECT_EQ(Find<QLabel>(mgr->GetQuickScanResult(), "label_clean_result_describe")->text(),
              QStringLiteral("<font style='color: #F07B0C;'>10.00KB</font> have been cleaned and "
                             "<font style='color: #F07B0C;'>1.00KB</font> can be cleaned."));
    QString date;
    QString size;
    CommonTools::GetLastCleanDateAndSize(date, size);
    EXPECT_EQ(date, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(size, QStringLiteral("10.00KB"));

    // Deep: tick Downloads only.
    Press(view, "pushButton_ToDeepCleanView");
    EXPECT_EQ(view->GetCurPage(), ePageDeepClean);
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPagePreview);
    ClickBox(RowBox(mgr->GetDeepScanResult(), SECOND_SCAN_DOWNLOADS));
    // The user's own files go for good: asked first.
    BoxSeen asked;
    AnswerNextBox(ZxMessageBox::MSGBOX_YES, &asked);
    CleanAndWait(mgr->GetDeepScanResult());
    EXPECT_EQ(asked.text, QStringLiteral("Delete 1 file (4.00KB) permanently? It cannot be restored."));
    EXPECT_EQ(CleanedPaths(engine).back(), "/h/Downloads/x.dmg");
    EXPECT_EQ(CleanedPaths(engine).size(), 5u);
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageCleanFinished);
    EXPECT_FALSE(Shown("widget_p4_quickClean"));
    EXPECT_FALSE(Shown("label_quickCleanTips"));
    EXPECT_EQ(Text("label_deepCleanTips"), QStringLiteral("4.00KB have been deeply cleaned."));
    EXPECT_EQ(Text("label_deepCleanSize"), QStringLiteral("9.00KB"));
    EXPECT_EQ(Text("label_cleanTips"), QStringLiteral("Deep clean the junk files on your computer to release more space."));
    CommonTools::GetLastCleanDateAndSize(date, size);
    EXPECT_EQ(size, QStringLiteral("14.00KB"));  // quick then deep adds up

    // Home: the stored clean shows, the trees are gone.
    Press(view, "pushButton_BackMainView");
    EXPECT_EQ(view->GetCurPage(), ePageMainView);
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageHome);
    EXPECT_EQ(mgr->GetQuickDataFactory(), nullptr);
    EXPECT_EQ(Text("label_cleansize"), QStringLiteral("14.00KB"));
}

// Emptying the Trash cannot be undone: a quick clean with entries of the
// Trash ticked asks first, with how many and what they hold, No the default.
// No, Escape and Enter clean nothing and leave the page as it was; Yes
// cleans what is ticked. With the Trash unticked nothing is asked.
TEST_F(JunkModule, ACleanWithTheTrashTickedAsksFirstAndOnlyYesCleans)
{
    enginetest::ScriptedEngine& engine = Scripted();
    std::vector<itemtest::RecordSpec> items = JunkItems();
    items.push_back(Item(SECOND_SCAN_TRASH_BIN, THIRD_SCAN_NONE, "/h/.Trash/holiday.mov", 2'000'000));
    engine.SetScan(FIRST_SCAN_JUNK, {items, 0});
    ScanAndWait();
    CScanResult* page = mgr->GetQuickScanResult();
    ASSERT_EQ(view->GetCurPage(), ePageQuickClean);
    const QString question = QStringLiteral("Empty the Trash (2 items, %1) permanently? It cannot be restored.")
                                 .arg(CommonTools::TrasnferSizeToQString(2'003'000));
    EXPECT_EQ(question, QStringLiteral("Empty the Trash (2 items, 2.00MB) permanently? It cannot be restored."));

    const struct Refusal {
        const char* what;
        std::function<void(ZxMessageBox*)> answer;
    } refusals[] = {
        {"No", [](ZxMessageBox* box) { QMetaObject::invokeMethod(box, "slotClose_no"); }},
        {"Escape", [](ZxMessageBox* box) { QTest::keyClick(box->focusWidget(), Qt::Key_Escape); }},
        {"Enter", [](ZxMessageBox* box) { QTest::keyClick(box->focusWidget(), Qt::Key_Return); }},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        bool asked = false;
        QString text;
        int defaultButton = 0;
        testwait::RetryOnEventLoop([&] {
            auto* box = qobject_cast<ZxMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return false;
            }
            asked = true;
            text = box->findChild<QLabel*>(QStringLiteral("label"))->text();
            defaultButton = box->DefaultButton();
            refusal.answer(box);
            return true;
        }, uitest::TestScope());
        Press(page, "pushButton_clean");
        ASSERT_TRUE(asked);
        EXPECT_EQ(text, question);
        EXPECT_EQ(defaultButton, ZxMessageBox::MSGBOX_NO);
        EXPECT_EQ(mgr->GetPageOperateStatus(), kPagePreview) << "no clean started";
        EXPECT_EQ(view->GetCurPage(), ePageQuickClean);
        EXPECT_FALSE(bridge->IsCleaning());
        EXPECT_TRUE(CleanedPaths(engine).empty()) << "nothing was cleaned";
        EXPECT_TRUE(disableFlags == std::vector<bool>({true, false})) << "the navigation stays enabled";
    }

    // One of the two unticked: the question counts the other alone.
    CItemData* trashBin = viewtest::ChildById(mgr->GetQuickDataFactory()->GetItemData(), SECOND_SCAN_TRASH_BIN);
    CItemData* old = viewtest::LeafByPath(trashBin, QStringLiteral("/h/.Trash/old.txt"));
    ASSERT_NE(old, nullptr);
    old->setData(0, Qt::Unchecked);
    trashBin->setData(0, Qt::PartiallyChecked);
    BoxSeen yes;
    AnswerNextBox(ZxMessageBox::MSGBOX_YES, &yes);
    CleanAndWait(page);
    EXPECT_EQ(yes.text, QStringLiteral("Empty the Trash (1 item, 2.00MB) permanently? It cannot be restored."));
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageCleanFinished);
    const std::vector<std::string> cleaned = CleanedPaths(engine);
    EXPECT_NE(std::find(cleaned.begin(), cleaned.end(), "/h/.Trash/holiday.mov"), cleaned.end());
    EXPECT_EQ(std::find(cleaned.begin(), cleaned.end(), "/h/.Trash/old.txt"), cleaned.end());
    mgr->SlotReturnMainview();

    // The Trash unticked: no question, the rest is cleaned.
    engine.SetScan(FIRST_SCAN_JUNK, {JunkItems(), 0});
    ScanAndWait();
    ClickBox(RowBox(mgr->GetQuickScanResult(), SECOND_SCAN_TRASH_BIN));
    const size_t before = CleanedPaths(engine).size();
    BoxSeen none;
    AnswerNextBox(ZxMessageBox::MSGBOX_NO, &none);
    CleanAndWait(mgr->GetQuickScanResult());
    EXPECT_FALSE(none.shown) << none.text.toStdString();
    EXPECT_EQ(CleanedPaths(engine).size() - before, 4u) << "the caches, the log and the application's cache";
}

TEST_F(JunkModule, ACategoryWhoseItemsAllFailedStaysOutOfSelectAllAndTheNextRunReachesTheSummary)
{
    enginetest::ScriptedEngine& engine = Scripted();
    engine.SetScan(FIRST_SCAN_JUNK, {JunkItems(), 0});
    engine.SetCleaner([](const ST_ItemInfo& item, bool) { return item.nSecondType == SECOND_SCAN_APP_JUNK ? 1 : 0; });
    ScanAndWait();
    CScanResult* page = mgr->GetQuickScanResult();
    CItemData* quick = mgr->GetQuickDataFactory()->GetItemData();
    CItemData* system = viewtest::ChildById(quick, SECOND_SCAN_SYSTEM_JUNK);
    CItemData* appJunk = viewtest::ChildById(quick, SECOND_SCAN_APP_JUNK);
    UntickLog(quick);

    AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);  // the Trash's question
    CleanAndWait(page);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->GetFailedCount(), 0) << "only the application junk fails";
    EXPECT_EQ(appJunk->GetItems(), appJunk->GetFailedCount());
    // The page's sentence reports the failure.
    EXPECT_EQ(Find<QLabel>(page, "label_clean_result_describe")->text(),
              QStringLiteral("<font style='color: #F07B0C;'>8.00KB</font> have been cleaned successfully. "
                             "<font style='color: #F07B0C;'>2.00KB</font> failed to be cleaned."));
    EXPECT_EQ(Find<QLabel>(page, "label_total_size")->text(), QStringLiteral("3.00KB"));
    // So does the summary, the page the clean ends on, under the warning mark.
    EXPECT_EQ(view->GetCurPage(), ePageQuickCleanResult);
    EXPECT_EQ(Text("label_quickCleanTips"),
              QStringLiteral("8.00KB have been quickly cleaned. 2.00KB could not be cleaned."));
    EXPECT_TRUE(uitest::ShowsSkinImage(Find<QLabel>(view, "label_cleanMark"),
                                       QStringLiteral("Common/warning_icon@2x.png")));
    EXPECT_TRUE(uitest::ShowsSkinImage(Find<QLabel>(page, "label_clean_mark"),
                                       QStringLiteral("Common/warning_icon@2x.png")));

    Press(view, "pushButton_ToQuickCleanView");
    auto* selectAll = Find<ZxStyleCheckBox>(page, "checkBox_sceond_all");
    ASSERT_EQ(selectAll->checkState(), Qt::Unchecked);  // the log is left, unchecked
    ClickBox(selectAll);
    ASSERT_EQ(selectAll->checkState(), Qt::Checked);
    EXPECT_NE(appJunk->m_nCheckState, Qt::Checked);
    const size_t before = CleanedPaths(engine).size();
    CleanAndWait(page);
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageCleanFinished);
    EXPECT_EQ(view->GetCurPage(), ePageQuickCleanResult);
    const std::vector<std::string> paths = CleanedPaths(engine);
    EXPECT_EQ(std::vector<std::string>(paths.begin() + before, paths.end()),
              std::vector<std::string>({"/h/Library/Logs/x.log"}));
}

// The summary after a partly failed clean says what could not be cleaned
// wherever it shows the warning mark: back from the quick results (their
// "Deep Clean" button), the sentence is still there; back from the deep
// results, whose summary shows no quick sentence, no mark stands either
// until a deep clean ran.
TEST_F(JunkModule, TheWarningMarkStandsOnlyBesideTheSentenceThatExplainsIt)
{
    enginetest::ScriptedEngine& engine = Scripted();
    engine.SetScan(FIRST_SCAN_JUNK, {JunkItems(), 0});
    engine.SetCleaner([](const ST_ItemInfo& item, bool) { return item.nSecondType == SECOND_SCAN_APP_JUNK ? 1 : 0; });
    ScanAndWait();
    UntickLog(mgr->GetQuickDataFactory()->GetItemData());
    AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);  // the Trash's question
    CleanAndWait(mgr->GetQuickScanResult());
    const QString failed = QStringLiteral("8.00KB have been quickly cleaned. 2.00KB could not be cleaned.");
    auto* mark = Find<QLabel>(view, "label_cleanMark");
    const auto expectWarningBesideTheSentence = [&](const char* where) {
        EXPECT_EQ(view->GetCurPage(), ePageQuickCleanResult) << where;
        EXPECT_TRUE(Shown("label_quickCleanTips")) << where;
        EXPECT_EQ(Text("label_quickCleanTips"), failed) << where;
        EXPECT_TRUE(mark->isVisible()) << where;
        EXPECT_TRUE(uitest::ShowsSkinImage(mark, QStringLiteral("Common/warning_icon@2x.png"))) << where;
    };
    expectWarningBesideTheSentence("after the clean");

    Press(view, "pushButton_ToQuickCleanView");
    mgr->SlotQuickCleanReturn();  // the quick results' "Deep Clean" button
    expectWarningBesideTheSentence("back from the quick results");

    Press(view, "pushButton_ToDeepCleanView");
    EXPECT_EQ(view->GetCurPage(), ePageDeepClean);
    mgr->SlotDeepCleanReturn();  // the deep results' return
    EXPECT_FALSE(Shown("label_quickCleanTips"));
    EXPECT_EQ(Text("label_deepCleanTips"), QStringLiteral("13.00KB can be deeply cleaned."));
    EXPECT_FALSE(mark->isVisible()) << "no mark without the sentence that explains it";

    // A deep clean that cleaned everything: its own sentence and the
    // success mark.
    Press(view, "pushButton_ToDeepCleanView");
    ClickBox(RowBox(mgr->GetDeepScanResult(), SECOND_SCAN_DOWNLOADS));
    AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);
    CleanAndWait(mgr->GetDeepScanResult());
    EXPECT_EQ(Text("label_deepCleanTips"), QStringLiteral("4.00KB have been deeply cleaned."));
    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(uitest::ShowsSkinImage(mark, QStringLiteral("Common/completed_icon@2x.png")));
}

TEST_F(JunkModule, ASecondScanStartedFromTheScanEndSlotRuns)
{
    enginetest::ScriptedEngine& engine = Scripted();
    engine.SetScan(FIRST_SCAN_JUNK, {JunkItems(), 0});
    int ends = 0;
    QObject context;
    QObject::connect(CCallBackMgr::GetInstance(), &CCallBackMgr::signalScanEnd, &context, [&](int) {
        if (++ends == 1) {
            mgr->SlotReturnMainview();
            Press(view, "pushButton_quickscan");
        }
    });
    Press(view, "pushButton_quickscan");
    ASSERT_TRUE(WaitUntil([&] { return ends == 2 && mgr->GetPageOperateStatus() == kPagePreview; }));
    EXPECT_EQ(engine.Calls(enginetest::Call::kScan).size(), 2u);
    EXPECT_EQ(mgr->GetQuickDataFactory()->GetNumber(), 5);  // the second scan's tree alone
    EXPECT_EQ(view->GetCurPage(), ePageQuickClean);
}

TEST_F(JunkModule, AFailedScanShowsTheFailureNeverAVeryCleanMac)
{
    enginetest::ScriptedEngine& engine = Scripted();
    engine.SetScan(FIRST_SCAN_JUNK, {{}, -10000});
    BoxSeen seen;
    AnswerNextBox(ZxMessageBox::MSGBOX_OK, &seen);
    ScanAndWait();
    ASSERT_TRUE(WaitUntil([&] { return seen.shown; }));
    EXPECT_EQ(seen.text, QStringLiteral("The scan could not be completed."));
    EXPECT_EQ(seen.details, QStringLiteral("Error code: -10000"));
    EXPECT_FALSE(Shown("label_TipsVeryFast"));
    EXPECT_EQ(view->GetCurPage(), ePageMainView);
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageHome);
    EXPECT_EQ(disableFlags, std::vector<bool>({true, false}));

    // Some records arrived before the failure: they are shown, under the box.
    engine.SetScan(FIRST_SCAN_JUNK, {JunkItems(), -10002});
    BoxSeen again;
    AnswerNextBox(ZxMessageBox::MSGBOX_OK, &again);
    ScanAndWait();
    ASSERT_TRUE(WaitUntil([&] { return again.shown; }));
    EXPECT_EQ(again.details, QStringLiteral("Error code: -10002"));
    EXPECT_EQ(view->GetCurPage(), ePageQuickClean);
    EXPECT_EQ(mgr->GetQuickDataFactory()->GetNumber(), 5);
}

TEST_F(JunkModule, AScanThatFindsNothingShowsAVeryCleanMac)
{
    Scripted().SetScan(FIRST_SCAN_JUNK, {{Progress("/h/Library")}, 0});
    ScanAndWait();
    EXPECT_EQ(view->GetCurPage(), ePageQuickCleanResult);
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageCleanFinished);
    EXPECT_TRUE(Shown("label_TipsVeryFast"));
    EXPECT_EQ(Text("label_TipsVeryFast"), QStringLiteral("Your computer is very clean!"));
    EXPECT_FALSE(Shown("label_quickCleanTips"));
    EXPECT_FALSE(Shown("label_deepCleanTips"));
    EXPECT_FALSE(Shown("pushButton_ToQuickCleanView"));
    EXPECT_FALSE(Shown("pushButton_ToDeepCleanView"));
    EXPECT_EQ(Find<QLabel>(view, "label_quickCleanSize")->styleSheet(), QStringLiteral("color:#808080;"));
}

// Before a clean the result pages say what is listed and what is selected;
// nothing has been cleaned, and they never say "0.00KB have been cleaned".
// The deep page too, which waits behind the summary while the scan ends.
TEST_F(JunkModule, BeforeACleanTheResultPagesSayWhatIsListedNotWhatWasCleaned)
{
    const auto header = [this](CScanResult* page) {
        std::string told;
        for (const char* name : {"label_clean_result_describe", "label_total_size", "label_total",
                                 "label_check_size", "label_check"}) {
            QLabel* label = Find<QLabel>(page, name);
            told += label->isVisibleTo(page) ? label->text().toStdString() + "|" : "-|";
        }
        return told + (Find<QLabel>(page, "label_clean_mark")->isVisibleTo(page) ? "mark" : "");
    };
    Scripted().SetScan(FIRST_SCAN_JUNK, {JunkItems(), 0});
    ScanAndWait();
    ASSERT_EQ(view->GetCurPage(), ePageQuickClean);
    EXPECT_EQ(header(mgr->GetQuickScanResult()), "-|11.00KB|in total,|11.00KB|selected.|");
    EXPECT_EQ(header(mgr->GetDeepScanResult()), "-|13.00KB|in total,|0.00KB|selected.|");
    mgr->SlotReturnMainview();

    // Nothing to quick-clean: the scan ends on the summary, and its "View
    // Details" leads to the deep page.
    std::vector<itemtest::RecordSpec> deepOnly;
    for (const itemtest::RecordSpec& item : JunkItems()) {
        if (item.second == SECOND_SCAN_DOWNLOADS || item.second == SECOND_SCAN_IOS_JUNK) {
            deepOnly.push_back(item);
        }
    }
    Scripted().SetScan(FIRST_SCAN_JUNK, {deepOnly, 0});
    ScanAndWait();
    ASSERT_EQ(view->GetCurPage(), ePageQuickCleanResult);
    Press(view, "pushButton_ToDeepCleanView");
    ASSERT_EQ(view->GetCurPage(), ePageDeepClean);
    EXPECT_TRUE(mgr->GetDeepScanResult()->isVisible());
    EXPECT_EQ(header(mgr->GetDeepScanResult()), "-|13.00KB|in total,|0.00KB|selected.|");
    ClickBox(RowBox(mgr->GetDeepScanResult(), SECOND_SCAN_DOWNLOADS));
    EXPECT_EQ(header(mgr->GetDeepScanResult()), "-|13.00KB|in total,|4.00KB|selected.|");
}

// The summary of a clean that partly failed fits its page in every
// language: its sentences wrap clear of the page's edges (the German ones
// are the longest), and the warning mark stands beside them, inside the
// page. What the gallery's text check says of its picture, for each
// language in every test run.
TEST_F(JunkModule, APartlyFailedSummaryFitsItsPageInEveryLanguage)
{
    enginetest::ScriptedEngine& engine = Scripted();
    engine.SetScan(FIRST_SCAN_JUNK, {JunkItems(), 0});
    engine.SetCleaner([](const ST_ItemInfo& item, bool) { return item.pData->strPath == "/h/.Trash/old.txt" ? 13 : 0; });
    for (const char* language :
         {"English", "Chinese", "ChineseTW", "Spanish", "Italian", "French", "Japanese", "Portuguese", "Dutch", "German"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(uitest::UseBuildLanguage(QLatin1String(language)));
        ScanAndWait();
        AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);  // the Trash's question
        CleanAndWait(mgr->GetQuickScanResult());
        ASSERT_EQ(view->GetCurPage(), ePageQuickCleanResult);
        QWidget* summary = Find<QWidget>(view, "page_quickCleanResult");
        auto* sentence = Find<QLabel>(view, "label_quickCleanTips");
        auto* mark = Find<QLabel>(view, "label_cleanMark");
        ASSERT_TRUE(sentence->isVisible() && mark->isVisible());
        EXPECT_EQ(uitest::Describe(uitest::FindClippedTexts(summary)).toStdString(), "");
        const QRect text(sentence->mapTo(summary, QPoint(0, 0)), sentence->size());
        const QRect picture(mark->mapTo(summary, QPoint(0, 0)), mark->size());
        EXPECT_GE(picture.left(), 20) << "the mark keeps clear of the page's left edge";
        EXPECT_LT(picture.right(), text.left()) << "the mark stands before the sentence";
        EXPECT_LE(text.right(), summary->width() - 20) << "the sentence keeps clear of the right edge";
        if (QLatin1String(language) == QLatin1String("German")) {
            EXPECT_TRUE(sentence->text().contains(QStringLiteral("konnten nicht bereinigt werden")))
                << sentence->text().toStdString();
        }
        mgr->SlotReturnMainview();
    }
    EXPECT_TRUE(uitest::UseBuildLanguage(uitest::PagesLanguage()));
}

// The home page's disk figures, from the file system of the program's
// folder as df reports them: the blocks kept for root are neither free nor
// occupied.
TEST_F(JunkModule, TheHomePageShowsFreeAndOccupiedSpaceAsDfDoes)
{
    struct Restore {
        ~Restore() { platform::SetVolumeSpaceSource(nullptr); }
    } restore;
    platform::SetVolumeSpaceSource([](const std::string&, struct statvfs* info) {
        *info = {};
        info->f_frsize = 4096;
        info->f_blocks = 61035156;  // 250 GB
        info->f_bfree = 53300000;   // 31.68 GB in files
        info->f_bavail = 50248242;  // 5 % of the disk kept for root
        return true;
    });
    view->Clear();
    ASSERT_EQ(view->GetCurPage(), ePageMainView);
    EXPECT_EQ(Text("label_freespace"), QStringLiteral("205.82GB"));
    EXPECT_EQ(Text("label_usedspace"), QStringLiteral("31.68GB"));
}

TEST_F(JunkModule, ShowingThePageAgainKeepsARunningScanOrCleanOnlyARestingPageGoesHome)
{
    enginetest::ScriptedEngine& engine = Scripted();
    engine.SetScan(FIRST_SCAN_JUNK, {JunkItems(), 0, /*waitForStop=*/true});
    Press(view, "pushButton_quickscan");
    ASSERT_TRUE(WaitUntil([this] { return !Text("label_scaning_size").isEmpty(); }));  // the scan runs
    mgr->showWidget();
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageScanning);
    mgr->SlotStopScan();
    ASSERT_TRUE(WaitUntil([this] { return mgr->GetPageOperateStatus() == kPagePreview; }));

    engine.HoldCleans(true);
    AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);  // the Trash's question
    Press(mgr->GetQuickScanResult(), "pushButton_clean");
    ASSERT_TRUE(engine.WaitForCleansStarted(1));
    mgr->showWidget();
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageCleaning);
    engine.HoldCleans(false);
    engine.ReleaseCleans();
    ASSERT_TRUE(WaitUntil([this] { return mgr->GetPageOperateStatus() == kPageCleanFinished; }));
    mgr->showWidget();
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPageHome);
}

TEST_F(JunkModule, CancelDuringACleanFinishesTheItemInHandAndLeavesTheRestForTheSummary)
{
    enginetest::ScriptedEngine& engine = Scripted();
    engine.SetScan(FIRST_SCAN_JUNK, {JunkItems(), 0});
    ScanAndWait();
    CScanResult* page = mgr->GetQuickScanResult();
    engine.HoldCleans(true);
    AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);  // the Trash's question
    Press(page, "pushButton_clean");
    ASSERT_TRUE(engine.WaitForCleansStarted(1));
    EXPECT_TRUE(page->IsReadOnly());
    BoxSeen seen;
    AnswerNextBox(ZxMessageBox::MSGBOX_YES, &seen);
    Press(page, "pushButton_clean_cancel");
    EXPECT_EQ(seen.text, QStringLiteral("Are you sure you want to stop the process?"));
    engine.HoldCleans(false);
    engine.ReleaseCleans();
    ASSERT_TRUE(WaitUntil([this] { return mgr->GetPageOperateStatus() == kPageCleanFinished; }));
    EXPECT_EQ(CleanedPaths(engine), std::vector<std::string>({"/h/Library/Caches/a"}));
    EXPECT_FALSE(page->IsReadOnly());
    EXPECT_EQ(Text("label_quickCleanTips"), QStringLiteral("3.00KB have been quickly cleaned."));
    QString date;
    QString size;
    CommonTools::GetLastCleanDateAndSize(date, size);
    EXPECT_EQ(size, QStringLiteral("3.00KB"));
}

// While the stop question is open nothing after the item in hand is
// cleaned, of its category or of the next (the Trash, a category of one
// item, is cleaned first and its end comes while the question is open): No
// lets the rest be cleaned, Yes leaves them.
TEST_F(JunkModule, TheCleanWaitsWhileTheStopQuestionIsOpen)
{
    enginetest::ScriptedEngine& engine = Scripted();
    const struct Case {
        const char* what;
        std::vector<itemtest::RecordSpec> items;
        size_t quickItems;  // what No lets be cleaned in all
    } cases[] = {
        // System Junk's three items first: held on its first.
        {"held on a middle item", JunkItems(), 5},
        // The Trash's one item first, System Junk's two after it.
        {"held on a category's last item",
         {Item(SECOND_SCAN_TRASH_BIN, THIRD_SCAN_NONE, "/h/.Trash/big.iso", 9000),
          Item(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, "/h/Library/Caches/a", 3000),
          Item(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, "/h/Library/Caches/b", 2000)},
         3},
    };
    for (const Case& c : cases) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (yes ? ", Yes" : ", No"));
            engine.SetScan(FIRST_SCAN_JUNK, {c.items, 0});
            ScanAndWait();
            CScanResult* page = mgr->GetQuickScanResult();
            const size_t before = CleanedPaths(engine).size();
            engine.HoldCleans(true);
            AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);  // the Trash's question
            Press(page, "pushButton_clean");
            ASSERT_TRUE(engine.WaitForCleansStarted(static_cast<int>(before) + 1));
            QSignalSpy held(bridge, &CBrevoxMgr::SignalCleanHeld);
            size_t cleanedWhenSettled = 0;
            bool answered = false;
            testwait::RetryOnEventLoop([&] {
                auto* box = qobject_cast<ZxMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr) {
                    return false;
                }
                // The item in hand finishes while the question is open; then
                // the worker waits under the hold, or has nothing left of
                // its category.
                engine.HoldCleans(false);
                engine.ReleaseCleans();
                if (WaitUntil([&] { return held.count() > 0 || bridge->IsCleanWorkerIdle(); })) {
                    cleanedWhenSettled = CleanedPaths(engine).size() - before;
                }
                answered = true;
                QMetaObject::invokeMethod(box, yes ? "slotClose_yes" : "slotClose_no");
                return true;
            }, uitest::TestScope());
            Press(page, "pushButton_clean_cancel");
            ASSERT_TRUE(answered);
            EXPECT_EQ(cleanedWhenSettled, 1u) << "only the item in hand is cleaned while the question is open";
            ASSERT_TRUE(WaitUntil([this] { return mgr->GetPageOperateStatus() == kPageCleanFinished; }));
            EXPECT_EQ(CleanedPaths(engine).size() - before, yes ? 1u : c.quickItems);
            mgr->SlotReturnMainview();
        }
    }
}

// The task server's start waits for the password in another program's
// window while this page stays live: a Cancel answered Yes meanwhile stops
// the run before anything is cleaned.
TEST_F(JunkModule, CancelWhileTheTaskServerStartsCleansNothing)
{
    enginetest::ScriptedEngine& engine = Scripted();
    engine.SetScan(FIRST_SCAN_JUNK, {JunkItems(), 0});
    ScanAndWait();
    const size_t cleansBefore = CleanedPaths(engine).size();
    const int startsBefore = rootStarts;
    CScanResult* page = mgr->GetQuickScanResult();
    ASSERT_NE(page, nullptr);
    BoxSeen seen;
    bridge->SetRootProcessStarter(CBrevoxMgr::AnswerAtOnce([&] {
        ++rootStarts;
        AnswerNextBox(ZxMessageBox::MSGBOX_YES, &seen);
        Press(page, "pushButton_clean_cancel");
        return false;
    }));
    AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);  // the Trash's question
    Press(page, "pushButton_clean");
    ASSERT_TRUE(WaitUntil([this] { return mgr->GetPageOperateStatus() == kPageCleanFinished; }));
    EXPECT_EQ(rootStarts, startsBefore + 1);
    EXPECT_EQ(seen.text, QStringLiteral("Are you sure you want to stop the process?"));
    EXPECT_EQ(CleanedPaths(engine).size(), cleansBefore) << "nothing cleaned after the stop";
    EXPECT_FALSE(page->IsReadOnly());
}

// Where the scan could not run with root (here a start of the server that
// gave none for no reason the shell knows), its results say that the system
// folders were not scanned, and on a line of its own how to have them: on
// the result pages and on the summary alike. A scan with root says
// nothing of the kind, and the line goes with the results. (Each reason the
// shell knows: JunkEndToEnd.WithoutAdministratorRightsThePageSaysWhyAndTheWayOn.)
TEST_F(JunkModule, AScanWithoutTheTaskServerSaysTheSystemFoldersWereNotScanned)
{
    enginetest::ScriptedEngine& engine = Scripted();
    const QString sentence = QStringLiteral(
        "The system folders were not scanned: the scan ran without administrator rights.\n"
        "Scan again to be asked for the administrator password.");
    EXPECT_EQ(CWasteCleanMgr::SystemFoldersNotScannedText(), sentence);
    const std::vector<itemtest::RecordSpec> deepOnly = {
        Item(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, "/h/Downloads/x.dmg", 4000)};
    const struct {
        const char* what;
        bool serverRuns;
        std::vector<itemtest::RecordSpec> items;
        EPageWasteCleanView page;
        bool said;
    } cases[] = {
        {"without the server", false, JunkItems(), ePageQuickClean, true},
        {"without the server, nothing for the quick clean", false, deepOnly, ePageQuickCleanResult, true},
        {"with the server", true, JunkItems(), ePageQuickClean, false},
        {"with the server, nothing for the quick clean", true, deepOnly, ePageQuickCleanResult, false},
    };
    for (const auto& c : cases) {
        bridge->SetRootProcessStarter(CBrevoxMgr::AnswerAtOnce([this, &c] {
            ++rootStarts;
            return c.serverRuns;
        }));
        engine.SetScan(FIRST_SCAN_JUNK, {c.items, 0});
        ScanAndWait();
        ASSERT_EQ(view->GetCurPage(), c.page) << c.what;
        EXPECT_EQ(engine.Calls(enginetest::Call::kScan).back().root, c.serverRuns) << c.what;
        EXPECT_EQ(mgr->ScannedWithoutRoot(), c.said) << c.what;
        for (CScanResult* page : {mgr->GetQuickScanResult(), mgr->GetDeepScanResult()}) {
            auto* notice = Find<QLabel>(page, "label_notice");
            EXPECT_EQ(!notice->isHidden(), c.said) << c.what;
            EXPECT_EQ(notice->text(), c.said ? sentence : QString()) << c.what;
        }
        EXPECT_EQ(Shown("label_systemNotice"), c.said) << c.what;
        EXPECT_EQ(Text("label_systemNotice"), c.said ? sentence : QString()) << c.what;
        mgr->SlotReturnMainview();
        EXPECT_FALSE(Shown("label_systemNotice")) << c.what;
    }
}

// A root scan whose client cannot reach the task server (-10000) is run
// again at once as the user, without asking for the server again, and the
// page reaches its results with no error box.
TEST_F(JunkModule, ARootScanThatCannotReachTheServerRunsAgainAsTheUserAtOnce)
{
    enginetest::ScriptedEngine& engine = Scripted();
    engine.SetRootScan(FIRST_SCAN_JUNK, {{Progress("/h/Library"), Item(SECOND_SCAN_TRASH_BIN, THIRD_SCAN_NONE,
                                                                       "/h/.Trash/partial.txt", 500)},
                                         -10000});
    engine.SetScan(FIRST_SCAN_JUNK, {JunkItems(), 0});
    bridge->SetRootProcessStarter(CBrevoxMgr::AnswerAtOnce([this] {
        ++rootStarts;
        return true;  // the server answered, then went away
    }));
    BoxSeen box;
    AnswerNextBox(ZxMessageBox::MSGBOX_OK, &box);
    ScanAndWait();
    ASSERT_EQ(view->GetCurPage(), ePageQuickClean);
    EXPECT_EQ(mgr->GetPageOperateStatus(), kPagePreview);
    const auto scans = engine.Calls(enginetest::Call::kScan);
    ASSERT_EQ(scans.size(), 2u);
    EXPECT_TRUE(scans[0].root);
    EXPECT_FALSE(scans[1].root);
    EXPECT_EQ(rootStarts, 1) << "the server is not asked for again";
    // Only the second scan's items: what the failed one sent is gone.
    EXPECT_EQ(mgr->GetQuickDataFactory()->GetItemData()->GetItems(), 5);
    EXPECT_EQ(viewtest::LeafByPath(mgr->GetQuickDataFactory()->GetItemData(), QStringLiteral("/h/.Trash/partial.txt")),
              nullptr);
    EXPECT_TRUE(mgr->ScannedWithoutRoot());
    EXPECT_FALSE(Find<QLabel>(mgr->GetQuickScanResult(), "label_notice")->isHidden());
    EXPECT_EQ(disableFlags, std::vector<bool>({true, false}));
    EXPECT_FALSE(box.shown) << "no error box: " << box.text.toStdString();
}

// While the task server is awaited (its password dialog open) the page's
// Cancel works: the wait ends, no scan runs, and the page goes home.
TEST_F(JunkModule, CancelWorksWhileTheTaskServerIsAwaited)
{
    enginetest::ScriptedEngine& engine = Scripted();
    engine.SetScan(FIRST_SCAN_JUNK, {JunkItems(), 0});
    auto* cancel = Find<ZxStyleButton>(view, "pushButton_cancel");
    bool cancelled = false;
    bool cancelOffered = false;
    BoxSeen seen;
    QEventLoop* waiting = nullptr;
    bridge->SetRootProcessStarter(CBrevoxMgr::AnswerAtOnce(
        [&] {
            ++rootStarts;
            // The user presses Cancel while the password dialog is open.
            QTimer::singleShot(0, view, [&] {
                cancelOffered = cancel->isEnabled();
                AnswerNextBox(ZxMessageBox::MSGBOX_YES, &seen);
                cancel->click();
            });
            QEventLoop loop;
            waiting = &loop;
            QTimer::singleShot(600000, &loop, &QEventLoop::quit);  // only a hang reaches this
            loop.exec();
            waiting = nullptr;
            return !cancelled;
        }),
        [&] {
            cancelled = true;
            if (waiting != nullptr) {
                waiting->quit();
            }
        });
    Press(view, "pushButton_quickscan");
    ASSERT_TRUE(WaitUntil([this] { return mgr->GetPageOperateStatus() == kPageHome; }));
    EXPECT_EQ(rootStarts, 1);
    EXPECT_TRUE(cancelOffered);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(seen.text, QStringLiteral("Are you sure you want to stop the process?"));
    EXPECT_EQ(view->GetCurPage(), ePageMainView);
    EXPECT_TRUE(engine.Calls(enginetest::Call::kScan).empty()) << "no scan ran after the cancel";
    EXPECT_EQ(disableFlags, std::vector<bool>({true, false}));
    ASSERT_TRUE(WaitUntil([this] { return !bridge->IsScanning(); }));

    // The next scan runs as usual.
    bridge->SetRootProcessStarter(CBrevoxMgr::AnswerAtOnce([this] {
        ++rootStarts;
        return false;
    }));
    ScanAndWait();
    EXPECT_EQ(view->GetCurPage(), ePageQuickClean);
}

TEST_F(JunkModule, ScanningLabelsFollowAtMostEvery70MsAndElideALongPath)
{
    view->UpdateScanningData(QStringLiteral("/first"), 1000);
    view->UpdateScanningData(QStringLiteral("/second"), 2000);
    EXPECT_EQ(Text("label_path"), QStringLiteral("/first"));
    EXPECT_EQ(Text("label_scaning_size"), QStringLiteral("1.00KB"));
    ASSERT_TRUE(WaitUntil([this] { return !view->IsRefreshPending(); }));
    const QString longPath = QStringLiteral("/h/") + QString(300, QLatin1Char('x')) + QStringLiteral("/end.bin");
    view->UpdateScanningData(longPath, 1000);
    const QString shown = Text("label_path");
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/h/xxx"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("x/end.bin"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    EXPECT_LE(QFontMetrics(Find<QLabel>(view, "label_path")->font()).horizontalAdvance(shown), 698);
    EXPECT_EQ(Text("label_scaning_size"), QStringLiteral("4.00KB"));
    view->UpdateScanningData(QStringLiteral("/last"), 1000);
    EXPECT_NE(Text("label_path"), QStringLiteral("/last"));
    view->FlushScanningData();
    EXPECT_EQ(Text("label_path"), QStringLiteral("/last"));
    EXPECT_EQ(Text("label_scaning_size"), QStringLiteral("5.00KB"));
}

}  // namespace
