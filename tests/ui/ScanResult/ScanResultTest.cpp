// The category result page with its rows and panes: words by feature, the
// junk summary and end sentences (English and Chinese), the progress bar,
// the Back and Stop confirmations, Select All, and the read-only card while
// a clean runs.
#include "CScanResult.h"
#include "CThirdItem.h"
#include "CleanOutcomeText.h"
#include "SecondItem.h"
#include "TestEnv.h"
#include "ViewFixture.h"
#include "ZxStyleButton.h"
#include "ZxStyleCheckBox.h"
#include "ZxToolTips.h"
#include "ZxTreeView.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include <cerrno>
#include <cstdlib>

using namespace viewtest;

namespace {

QString Orange(const char* size)
{
    return QStringLiteral("<font style='color: #F07B0C;'>%1</font>").arg(QLatin1String(size));
}

class ScanResultTest : public ::testing::Test
{
protected:
    // Quick categories as the junk controller makes them; `leaves` checked
    // System Junk items of 1000 bytes each, two App Junk items.
    void Build(int leaves, ENFirstLevelScanType type = FIRST_SCAN_JUNK)
    {
        page.reset();
        factory = std::make_unique<CDataFactory>();
        for (ENSecondLevelScanType t : {SECOND_SCAN_SYSTEM_JUNK, SECOND_SCAN_APP_JUNK, SECOND_SCAN_ITUNES_JUNK,
                                         SECOND_SCAN_TRASH_BIN}) {
            factory->AddItemInfo(t, false);
        }
        for (int i = 0; i < leaves; ++i) {
            factory->Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE,
                                         "/h/Library/Caches/c" + std::to_string(i), 1000));
        }
        factory->Push_Back4Weste(Junk(SECOND_SCAN_APP_JUNK, THIRD_SCAN_APP_CACHE, "/s/Library/Caches/p", 300000));
        factory->Push_Back4Weste(Junk(SECOND_SCAN_APP_JUNK, THIRD_SCAN_APP_CACHE, "/s/Library/Caches/q", 200000));
        factory->SortBySize();
        root = factory->GetItemData();
        page = std::make_unique<CScanResult>(nullptr, type);
        ASSERT_TRUE(page->SetItemData(root));
        page->show();
        QCoreApplication::processEvents();
    }
    template <class T>
    T* Find(const char* name)
    {
        T* widget = page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString Text(const char* name) { return Find<QLabel>(name)->text(); }
    SecondItem* Row(int identify)
    {
        for (SecondItem* row : page->findChildren<SecondItem*>()) {
            if (row->GetItemIdentify() == QString::number(identify)) {
                return row;
            }
        }
        return nullptr;
    }
    // The found items under a node, in tree order (empty categories aside).
    static void Leaves(CItemData* node, std::vector<CItemData*>& out)
    {
        for (int i = 0; i < node->DataCount(); ++i) {
            CItemData* child = node->At(i);
            if (child->GetItemInfo() != nullptr) {
                out.push_back(child);
            } else if (child->DataCount() > 0) {
                Leaves(child, out);
            }
        }
    }
    // Clicks a check box as a user does (press and release on its image box).
    static void ClickBox(ZxStyleCheckBox* box)
    {
        auto* image = box->findChild<QWidget*>(QStringLiteral("widgetCheckBoxButton"));
        ASSERT_NE(image, nullptr);
        QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, image->rect().center());
    }
    // The pane that shows `category`.
    CThirdItem* Pane(CItemData* category)
    {
        for (CThirdItem* pane : page->findChildren<CThirdItem*>()) {
            if (pane->GetTreeView()->GetModel()->GetRootItem() == category) {
                return pane;
            }
        }
        return nullptr;
    }
    ZxStyleCheckBox* RowBox(int identify)
    {
        return Row(identify)->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_seconde_item"));
    }

    testenv::FixtureEnv env;
    KeepLanguage language;  // some tests read the page in Chinese
    std::unique_ptr<CScanResult> page;  // before the tree it shows goes
    std::unique_ptr<CDataFactory> factory;
    CItemData* root = nullptr;
};

TEST_F(ScanResultTest, WordsByFeature)
{
    struct Case {
        ENFirstLevelScanType type;
        const char* action;
        const char* sizeHeading;
        const char* cleaningTips;
        const char* paneSize;
        const char* paneRemark;
        bool sizeSummary;
    };
    const Case cases[] = {
        {FIRST_SCAN_JUNK, "Clean", "Size", "Please wait, processing...", "Size", "Cleanup Complete!", true},
        {FIRST_SCAN_PRIVACY, "Erase", "Item", "Erasing...", "Item", "Successfully Erased!", false},
        {FIRST_SCAN_PLUGINS, "Remove", "Item", "Removing...", "Size", "Successfully Removed!", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Build(2, c.type);
        EXPECT_EQ(Find<ZxStyleButton>("pushButton_clean")->text(), QLatin1String(c.action));
        EXPECT_EQ(Text("label_second_size"), QLatin1String(c.sizeHeading));
        page->SetProgressBarTotal();
        EXPECT_EQ(Text("label_cleaningTips"), QLatin1String(c.cleaningTips));
        CThirdItem* pane = page->findChildren<CThirdItem*>().value(0);
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->findChild<QLabel*>(QStringLiteral("label_third_size"))->text(), QLatin1String(c.paneSize));
        EXPECT_EQ(pane->findChild<QLabel*>(QStringLiteral("label_clean_remark"))->text(),
                  QLatin1String(c.paneRemark));
        EXPECT_EQ(!Find<QWidget>("widget_checkSize")->isHidden(), c.sizeSummary);
        page->UpdataScanEnd();
        EXPECT_EQ(!Find<QWidget>("widget_checkSize")->isHidden(), c.sizeSummary);
        page.reset();
    }
}

TEST_F(ScanResultTest, JunkSummaryAndEndSentencesInEnglish)
{
    Build(3);
    page->UpdataWasteCleanEndTips(0, 0, 0, 503000);
    EXPECT_EQ(Text("label_clean_result_describe"),
              Orange("0.00KB") + " have been cleaned and " + Orange("503.00KB") + " can be cleaned.");
    EXPECT_FALSE(Find<QLabel>("label_clean_result_describe")->isHidden());
    EXPECT_TRUE(Find<QWidget>("widget_checkSize")->isHidden());

    // After a scan the size summary replaces the sentence at once.
    page->UpdataScanEnd();
    EXPECT_TRUE(Find<QLabel>("label_clean_result_describe")->isHidden());
    EXPECT_FALSE(Find<QWidget>("widget_checkSize")->isHidden());
    EXPECT_EQ(Text("label_total_size"), QStringLiteral("503.00KB"));
    EXPECT_EQ(Text("label_total"), QStringLiteral("in total,"));
    EXPECT_EQ(Text("label_check_size"), QStringLiteral("503.00KB"));  // every quick item is checked
    EXPECT_EQ(Text("label_check"), QStringLiteral("selected."));
    EXPECT_TRUE(Find<QLabel>("label_total_cn")->isHidden());
    EXPECT_TRUE(Find<QLabel>("label_check_cn")->isHidden());

    page->UpdataWasteCleanEndTips(2, 1234000, 3000, 5000000);
    EXPECT_EQ(Text("label_clean_result_describe"), Orange("1.23MB") + " have been cleaned successfully. " +
                                                       Orange("3.00KB") + " failed to be cleaned.");
    EXPECT_EQ(Text("label_total_size"), QStringLiteral("5.00MB"));
    // The next change of selection brings the size summary back.
    ClickBox(RowBox(SECOND_SCAN_APP_JUNK));
    EXPECT_TRUE(Find<QLabel>("label_clean_result_describe")->isHidden());
    EXPECT_FALSE(Find<QWidget>("widget_checkSize")->isHidden());
}

// A failure the system refused names the system's reason, in the
// interface language where the C library has it: its own translation
// (libc-l10n) for a locale the system has. The locales are made here, as
// localedef makes them, in a folder of the test's (LOCPATH); a language
// whose locale the system lacks gets the C library's own English text.
TEST_F(ScanResultTest, TheSystemsReasonIsInTheInterfaceLanguageWhereTheCLibraryHasIt)
{
    const std::string locales = env.root() + "/locales";
    testenv::MakeDirs(locales);
    for (const char* locale : {"de_DE", "ja_JP"}) {
        int status = -1;
        testenv::RunCommand(std::string("localedef -i ") + locale + " -f UTF-8 '" + locales + "/" + locale +
                                ".UTF-8' 2>/dev/null",
                            &status);
        if (status != 0) {
            GTEST_SKIP() << "localedef cannot make " << locale;
        }
    }
    struct LocalePath {
        explicit LocalePath(const std::string& path) { setenv("LOCPATH", path.c_str(), 1); }
        ~LocalePath() { unsetenv("LOCPATH"); }
    } localePath(locales);
    const struct Case {
        const char* language;
        const char* reason;  // the C library's text for EPERM
    } cases[] = {
        {"English", "Operation not permitted"},
        {"German", "Die Operation ist nicht erlaubt"},
        {"Japanese", "許可されていない操作です"},
        {"Dutch", "Operation not permitted"},  // no nl_NL locale made: the C library's own text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        UseLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(CleanOutcomeText::SystemErrorText(EPERM), QString::fromUtf8(c.reason));
    }
}

TEST_F(ScanResultTest, JunkSummaryInChineseStandsTheWordsBeforeTheSizes)
{
    UseLanguage(QStringLiteral("ChineseTW"));
    Build(3);
    page->UpdataWasteCleanEndTips(0, 0, 1000, 502000);
    page->UpdataScanEnd();
    EXPECT_EQ(Text("label_total_size"), QStringLiteral("502.00KB，"));  // failed items are among the listed
    EXPECT_EQ(Text("label_check_size"), QStringLiteral("503.00KB。"));
    EXPECT_FALSE(Find<QLabel>("label_total_cn")->isHidden());
    EXPECT_FALSE(Find<QLabel>("label_check_cn")->isHidden());
    EXPECT_TRUE(Find<QLabel>("label_total")->isHidden());
    EXPECT_TRUE(Find<QLabel>("label_check")->isHidden());
    page->UpdataWasteCleanEndTips(1, 2000, 1000, 500000);
    EXPECT_EQ(Text("label_clean_result_describe"), Orange("2.00KB") + " have been cleaned successfully. " +
                                                       Orange("1.00KB") + " failed to be cleaned.");
}

TEST_F(ScanResultTest, ProgressCountsTheCheckedItemsAndStopsShortOfTheEnd)
{
    Build(10);
    // Only System Junk's ten items are counted: App Junk is unchecked.
    ClickBox(RowBox(SECOND_SCAN_APP_JUNK));
    page->findChild<ZxStyleButton*>(QStringLiteral("pushButton_clean"))->click();
    auto* bar = Find<QProgressBar>("progressBar_Cleaning");
    EXPECT_EQ(bar->value(), 0);
    std::vector<CItemData*> leaves;
    Leaves(ChildById(root, SECOND_SCAN_SYSTEM_JUNK), leaves);
    ASSERT_EQ(leaves.size(), 10u);
    std::vector<int> seen;
    for (CItemData* leaf : leaves) {
        leaf->SetCleanStatus(CLEAN_STATUS_CLEANED);  // the row leaves the tree
        seen.push_back(bar->value());
    }
    EXPECT_EQ(seen, std::vector<int>({10, 20, 30, 40, 50, 60, 70, 80, 90, 99}));
}

TEST_F(ScanResultTest, ProgressTruncatesAndShowsAllWhenNothingWasCounted)
{
    Build(100);
    ClickBox(RowBox(SECOND_SCAN_APP_JUNK));
    page->SetProgressBarTotal();
    std::vector<CItemData*> leaves;
    Leaves(ChildById(root, SECOND_SCAN_SYSTEM_JUNK), leaves);
    auto* bar = Find<QProgressBar>("progressBar_Cleaning");
    for (int i = 0; i < 29; ++i) {
        leaves[i]->SetCleanStatus(CLEAN_STATUS_CLEANED);
    }
    EXPECT_EQ(bar->value(), 28);

    ClickBox(RowBox(SECOND_SCAN_SYSTEM_JUNK));
    page->SetProgressBarTotal();
    leaves[29]->SetCleanStatus(CLEAN_STATUS_FAILED);
    EXPECT_EQ(bar->value(), 100);
}

TEST_F(ScanResultTest, BackAsksOnlyWhileSomethingSelectableIsLeft)
{
    Build(2);
    QSignalSpy home(page.get(), &CScanResult::signalReturnHome);
    auto* back = Find<ZxStyleButton>("pushButton_back");
    BoxSeen seen;
    AnswerNextBox(ZxMessageBox::MSGBOX_NO, &seen);
    back->click();
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, QStringLiteral("Leave the results?"));
    EXPECT_EQ(seen.details, QStringLiteral("The scan's results will be discarded."));
    EXPECT_EQ(home.count(), 0);
    AnswerNextBox(0, nullptr);  // closed without a button
    back->click();
    EXPECT_EQ(home.count(), 0);
    AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);
    back->click();
    EXPECT_EQ(home.count(), 1);

    // Every remaining item failed: Back leaves without a question.
    std::vector<CItemData*> leaves;
    Leaves(root, leaves);
    for (CItemData* leaf : leaves) {
        leaf->SetCleanStatus(CLEAN_STATUS_FAILED);
    }
    // A question would be open when the next turn of the event loop looks
    // (inside the click); without one, that turn comes after it.
    bool asked = false;
    bool looked = false;
    QTimer::singleShot(0, [&asked, &looked] {
        looked = true;
        if (QWidget* box = QApplication::activeModalWidget()) {
            asked = true;
            QMetaObject::invokeMethod(box, "slotCloseView");
        }
    });
    back->click();
    ASSERT_TRUE(WaitUntil([&looked] { return looked; }));
    EXPECT_FALSE(asked);
    EXPECT_EQ(home.count(), 2);
}

TEST_F(ScanResultTest, StopAsksWithTheFeaturesWordsAndCancelsOnlyOnYes)
{
    struct Case {
        ENFirstLevelScanType type;
        const char* question;
        const char* details;
    };
    const Case cases[] = {
        {FIRST_SCAN_JUNK, "Are you sure you want to stop the process?",
         "The remaining files will not be deleted after you stop."},
        {FIRST_SCAN_PRIVACY, "Are you sure you want to stop the erase process?",
         "The remaining private data will not be erased after you stop."},
        {FIRST_SCAN_PLUGINS, "Are you sure you want to stop the erase process?",
         "The remaining items won't be removed after you stop."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        Build(2, c.type);
        page->SetProgressBarTotal();
        page->SetHeaderPage(HEADER_PAGE_CLEANING);
        QSignalSpy stop(page.get(), &CScanResult::signalCleanStop);
        auto* cancel = Find<ZxStyleButton>("pushButton_clean_cancel");
        BoxSeen seen;
        AnswerNextBox(ZxMessageBox::MSGBOX_NO, &seen);
        cancel->click();
        EXPECT_EQ(seen.text, QLatin1String(c.question));
        EXPECT_EQ(seen.details, QLatin1String(c.details));
        EXPECT_EQ(stop.count(), 0);
        EXPECT_FALSE(cancel->isHidden());

        AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);
        cancel->click();
        EXPECT_EQ(stop.count(), 1);
        EXPECT_TRUE(cancel->isHidden());
        EXPECT_EQ(Text("label_cleaningTips"), QStringLiteral("Cancelling..."));
        EXPECT_FALSE(Find<QLabel>("label_gif_cancleing")->isHidden());
        EXPECT_TRUE(Find<QProgressBar>("progressBar_Cleaning")->isHidden());

        // The next cleaning header shows Cancel again.
        page->UpdataCleanEnd();
        page->SetHeaderPage(HEADER_PAGE_CLEANING);
        EXPECT_FALSE(cancel->isHidden());
        page.reset();
    }
}

TEST_F(ScanResultTest, HidingThePageClosesAnOpenQuestionWithoutActing)
{
    Build(2);
    page->SetHeaderPage(HEADER_PAGE_CLEANING);
    QSignalSpy stop(page.get(), &CScanResult::signalCleanStop);
    QTimer::singleShot(0, [this] { page->hide(); });
    Find<ZxStyleButton>("pushButton_clean_cancel")->click();
    EXPECT_EQ(stop.count(), 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ScanResultTest, SelectAllPassesOverACategoryWhoseItemsAllFailed)
{
    Build(2);
    CItemData* system = ChildById(root, SECOND_SCAN_SYSTEM_JUNK);
    CItemData* appJunk = ChildById(root, SECOND_SCAN_APP_JUNK);
    // A pass over App Junk failed for both of its items.
    std::vector<CItemData*> leaves;
    Leaves(appJunk, leaves);
    appJunk->SetCleanStatus(CLEAN_STATUS_CLEANING);
    for (CItemData* leaf : leaves) {
        leaf->SetCLeaningStatus();
    }
    for (CItemData* leaf : leaves) {
        leaf->SetCleanStatus(CLEAN_STATUS_FAILED);
    }
    appJunk->SetCleanStatus(CLEAN_STATUS_CATEGORY_DONE);
    page->UpdataCleanEnd();
    ASSERT_EQ(appJunk->GetItems(), appJunk->GetFailedCount());
    ASSERT_EQ(appJunk->m_nCheckState, Qt::Unchecked);

    auto* selectAll = Find<ZxStyleCheckBox>("checkBox_sceond_all");
    EXPECT_EQ(selectAll->checkState(), Qt::Checked);  // only System Junk counts, and it is checked
    ClickBox(selectAll);                               // unchecks
    EXPECT_EQ(system->m_nCheckState, Qt::Unchecked);
    EXPECT_FALSE(Find<ZxStyleButton>("pushButton_clean")->isEnabled());
    ClickBox(selectAll);  // checks again
    EXPECT_EQ(system->m_nCheckState, Qt::Checked);
    EXPECT_EQ(appJunk->m_nCheckState, Qt::Unchecked);
    for (CItemData* leaf : leaves) {
        EXPECT_EQ(leaf->m_nCheckState, CHECK_STATE_DISABLED);
    }
    auto* rowBox = Row(SECOND_SCAN_APP_JUNK)->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_seconde_item"));
    EXPECT_EQ(rowBox->checkState(), Qt::Unchecked);
    EXPECT_FALSE(rowBox->isEnabled());
    EXPECT_EQ(page->GetSelectedDatasize(), 2000);
}

TEST_F(ScanResultTest, TheCardIsReadOnlyWhileTheCleaningHeaderShows)
{
    Build(2);
    CItemData* system = ChildById(root, SECOND_SCAN_SYSTEM_JUNK);
    auto* selectAll = Find<ZxStyleCheckBox>("checkBox_sceond_all");
    auto* rowBox = RowBox(SECOND_SCAN_SYSTEM_JUNK);
    CThirdItem* pane = Pane(system);
    auto* paneBox = pane->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_third_all"));

    page->SetHeaderPage(HEADER_PAGE_CLEANING);
    EXPECT_TRUE(page->IsReadOnly());
    for (ZxStyleCheckBox* box : {selectAll, rowBox, paneBox}) {
        ClickBox(box);
        EXPECT_EQ(box->checkState(), Qt::Checked);
        EXPECT_TRUE(box->isEnabled());  // it keeps painting its state
    }
    EXPECT_EQ(system->m_nCheckState, Qt::Checked);

    page->UpdataCleanEnd();
    EXPECT_FALSE(page->IsReadOnly());
    ClickBox(rowBox);
    EXPECT_EQ(system->m_nCheckState, Qt::Unchecked);
    EXPECT_EQ(selectAll->checkState(), Qt::PartiallyChecked);
}

TEST_F(ScanResultTest, ItemsOfSeveralPanesEndingInOneBatchLeaveEveryPane)
{
    // The clean worker hands results over in batches; every pane's model
    // sees the whole list, and a row one pane drops must not be touched by
    // the panes after it (AddressSanitizer checks the last part).
    Build(3);
    std::vector<CItemData*> leaves;
    Leaves(root, leaves);
    ASSERT_EQ(leaves.size(), 5u);
    for (CItemData* leaf : leaves) {
        leaf->SetCLeaningStatus();
    }
    {
        CItemData::NoticeBatch batch;
        for (CItemData* leaf : leaves) {
            leaf->SetCleanStatus(CLEAN_STATUS_CLEANED);
        }
    }
    EXPECT_EQ(root->GetItems(), 0);
    for (CThirdItem* pane : page->findChildren<CThirdItem*>()) {
        EXPECT_EQ(pane->GetTreeView()->GetModel()->rowCount(), 0);
    }
    EXPECT_EQ(ChildById(root, SECOND_SCAN_SYSTEM_JUNK)->DataCount(), 0);
    EXPECT_EQ(ChildById(root, SECOND_SCAN_APP_JUNK)->DataCount(), 0);
}

TEST_F(ScanResultTest, RowsFollowTheirCategorysClean)
{
    Build(2);
    CItemData* system = ChildById(root, SECOND_SCAN_SYSTEM_JUNK);
    CItemData* appJunk = ChildById(root, SECOND_SCAN_APP_JUNK);
    SecondItem* systemRow = Row(SECOND_SCAN_SYSTEM_JUNK);
    SecondItem* appRow = Row(SECOND_SCAN_APP_JUNK);
    auto shown = [](SecondItem* row, const char* name) {
        return !row->findChild<QWidget*>(QLatin1String(name))->isHidden();
    };
    // An empty category is disabled from the start.
    SecondItem* trashRow = Row(SECOND_SCAN_TRASH_BIN);
    EXPECT_FALSE(trashRow->findChild<QWidget*>(QStringLiteral("widget_seconde_item"))->isEnabled());
    EXPECT_FALSE(shown(trashRow, "label_second_size"));

    QSignalSpy selected(systemRow, &SecondItem::signalItemClicked);
    std::vector<CItemData*> leaves;
    Leaves(system, leaves);
    system->SetCleanStatus(CLEAN_STATUS_CLEANING);
    EXPECT_TRUE(shown(systemRow, "label_gif_cleaning"));
    EXPECT_EQ(selected.count(), 1);
    for (CItemData* leaf : leaves) {
        leaf->SetCLeaningStatus();
    }
    for (CItemData* leaf : leaves) {
        leaf->SetCleanStatus(CLEAN_STATUS_CLEANED);
    }
    system->SetCleanStatus(CLEAN_STATUS_CATEGORY_DONE);
    EXPECT_TRUE(shown(systemRow, "label_pic_cleanSuccessed"));
    EXPECT_FALSE(shown(systemRow, "label_gif_cleaning"));
    EXPECT_FALSE(systemRow->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_seconde_item"))->isEnabled());
    // Its pane shows the success page instead of an empty list.
    auto* stack = Pane(system)->findChild<QStackedWidget*>(
        QStringLiteral("stackedWidget_result"));
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("page_clean_success"));

    leaves.clear();
    Leaves(appJunk, leaves);
    appJunk->SetCleanStatus(CLEAN_STATUS_CLEANING);
    leaves[0]->SetCLeaningStatus();
    // As the clean worker reports it: why, then the status.
    leaves[0]->SetCleanOutcome(CleanOutcome{CLEAN_OUTCOME_SERVER_UNREACHABLE, 0});
    leaves[0]->SetCleanStatus(CLEAN_STATUS_FAILED);
    appJunk->SetCleanStatus(CLEAN_STATUS_CATEGORY_DONE);
    EXPECT_TRUE(shown(appRow, "label_pic_cleanFailed"));
    EXPECT_FALSE(shown(appRow, "label_second_size"));
    // One item is left besides the failed one: the box stays usable.
    EXPECT_TRUE(appRow->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_seconde_item"))->isEnabled());

    QSignalSpy warning(appRow, &SecondItem::signalChickedWarningIcon);
    QWidget* mark = appRow->findChild<QWidget*>(QStringLiteral("label_pic_cleanFailed"));
    QTest::mousePress(mark, Qt::LeftButton);
    ASSERT_EQ(warning.count(), 1);
    EXPECT_EQ(warning.at(0).at(0).toString(), QStringLiteral("1003"));

    // The tip says why its failed items failed (the one reason they share),
    // on the card under the header sentence, beside the mark without hiding
    // it.
    ZxToolTips* tip = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* candidate = qobject_cast<ZxToolTips*>(widget); candidate && candidate->isVisible()) {
            tip = candidate;
        }
    }
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->findChild<QLabel*>(QStringLiteral("label"))->text().replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified(),
              QStringLiteral("The task server could not be reached."));
    auto global = [](const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect card = global(page->findChild<QWidget*>(QStringLiteral("widget1"))).intersected(screen);
    const QRect header = global(page->findChild<QWidget*>(QStringLiteral("stackedWidget_title")));
    EXPECT_TRUE(card.contains(tip->geometry())) << "outside the card";
    EXPECT_GT(tip->y(), header.bottom()) << "over the header sentence";
    EXPECT_FALSE(tip->geometry().intersects(global(mark))) << "over its mark";
    EXPECT_TRUE(tip->x() <= global(mark).center().x() && global(mark).center().x() <= tip->geometry().right());
    // The page goes (another page, the module's home): so does the tip.
    page->hide();
    EXPECT_FALSE(tip->isVisible());
}

}  // namespace
