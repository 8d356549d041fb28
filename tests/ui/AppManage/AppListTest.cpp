// The application list and its rows on their own: last-use buckets, the
// row's states and copies, the progress of a scan, the order after the scan
// and by each header, uninstall results and the title, the uninstall
// request after the running-application check, the back question and the
// selection highlight.
#include "AppManageFixture.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QSet>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStackedWidget>

#include <memory>

using namespace apptest;

namespace {

// Seconds in one day, used to place last-use times relative to now.
constexpr qint64 kDay = 86400;

// Records owned by the test, freed at its end.
class Records
{
public:
    // Frees each added record once. Pages that point at these records must be destroyed first;
    // AppListTest ensures this by its member order.
    ~Records()
    {
        for (ST_ItemInfo* record : m_records) {
            itemtest::FreeRecord(record);
        }
    }
    // Returns its argument, so a record can be created, registered and handed to a page in one
    // expression.
    ST_ItemInfo* Add(ST_ItemInfo* record)
    {
        m_records.push_back(record);
        return record;
    }

private:
    std::vector<ST_ItemInfo*> m_records;
};

TEST(AppRowTest, LastUseBucketsAsSeenNow)
{
    // A fixed now makes every bucket boundary exact, whatever the clock says. 31535999 is 365 ×
    // 86400 − 1, so one second under a year is still "Within 1 Year", while a full year counts as
    // never used.
    const qint64 now = 1700000000;
    const struct {
        qint64 lastUse;
        const char* bucket;
    } cases[] = {
        {0, "Never Used"},
        {now, "Within 3 Days"},
        {now - 1, "Within 3 Days"},
        {now - 3 * kDay + 1, "Within 3 Days"},
        {now - 3 * kDay, "Within 1 Week"},  // exactly three days back
        {now - 7 * kDay, "Within 1 Month"},
        {now - 29 * kDay, "Within 1 Month"},
        {now - 30 * kDay, "Within 3 Months"},
        {now - 59 * kDay, "Within 3 Months"},
        {now - 61 * kDay, "Within 1 Year"},
        {now - 31535999, "Within 1 Year"},
        {now - 365 * kDay, "Never Used"},
        {now - 3000 * kDay, "Never Used"},
        // A use after now (clock set back, a time from another machine) is a
        // use today, also far beyond the 32-bit range of seconds.
        {now + 1, "Within 3 Days"},
        {now + 400 * kDay, "Within 3 Days"},
        {now + (qint64(1) << 33), "Within 3 Days"},
    };
    for (const auto& c : cases) {
        // A failure message shows the last use as an offset from now.
        EXPECT_EQ(CAppItemInfo::GetUseFrequency(c.lastUse, now), QString::fromLatin1(c.bucket)) << c.lastUse - now;
    }
}

TEST(AppRowTest, RowShowsTheRecordAndElidesALongName)
{
    Records records;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // AppRecord takes name, size, install time and last use. A size of 12340000 shows as 12.34MB,
    // and a last use ten days back lands in "Within 1 Month".
    ST_ItemInfo* shortName = records.Add(AppRecord("Editor", 12340000, 1552630991, now - 10 * kDay));
    ST_ItemInfo* longName =
        records.Add(AppRecord("A Very Long Application Name That Does Not Fit Its Column", 999, 0, 0));

    CAppItemInfo row;
    row.SetAppInfo(shortName);
    const RowTexts texts = TextsOf(&row);
    EXPECT_EQ(texts.name, QStringLiteral("Editor"));
    EXPECT_EQ(texts.date, CommonTools::FormateDate(1552630991, QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(texts.size, QStringLiteral("12.34MB"));
    EXPECT_EQ(texts.frequency, QStringLiteral("Within 1 Month"));
    EXPECT_TRUE(row.findChild<QLabel*>(QStringLiteral("label_name"))->toolTip().isEmpty());
    // The UUID here reads "Editor-id", and the row has the fixed size 820 × 60.
    EXPECT_EQ(row.GetAppDataUUID(), QStringLiteral("Editor-id"));
    EXPECT_EQ(row.size(), QSize(820, 60));

    CAppItemInfo cut;
    cut.SetAppInfo(longName);
    QLabel* name = cut.findChild<QLabel*>(QStringLiteral("label_name"));
    // The long name is elided with U+2026 to fit 150 pixels, and its full text moves to the
    // tooltip. A short name gets no tooltip.
    EXPECT_NE(name->text(), cut.GetAppName());
    EXPECT_TRUE(name->text().contains(QChar(0x2026))) << name->text().toStdString();
    EXPECT_LE(QFontMetrics(name->font()).horizontalAdvance(name->text()), 150);
    EXPECT_EQ(name->toolTip(), cut.GetAppName());
    EXPECT_EQ(TextsOf(&cut).frequency, QStringLiteral("Never Used"));
}

TEST(AppRowTest, StatesAndCopies)
{
    Records records;
    ST_ItemInfo* record = records.Add(AppRecord("Editor", 100, 1, 1));
    CAppItemInfo row;
    row.SetAppInfo(record);
    // RecordSignals collects the record pointer sent with each emission.
    RecordSignals clicked(&row, &CAppItemInfo::signalClickDelete);
    ClickUninstall(&row);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0), record);
    EXPECT_EQ(StateOf(&row), RowState::kNormal);

    row.ChangetoUnstallView();
    EXPECT_EQ(StateOf(&row), RowState::kUninstalling);
    EXPECT_EQ(TextsOf(&row).name, QStringLiteral("Uninstalling..."));
    EXPECT_TRUE(row.GetUninstallStatus());
    // A row copied from another row keeps the failed state and the record pointer. It does not
    // keep the uninstalling state or the selection.
    CAppItemInfo uninstallingCopy(&row, nullptr);
    EXPECT_EQ(StateOf(&uninstallingCopy), RowState::kNormal);  // the row itself keeps no such state

    row.UninstallFailed();
    EXPECT_EQ(StateOf(&row), RowState::kFailed);
    EXPECT_EQ(TextsOf(&row).name, QStringLiteral("Editor"));
    EXPECT_FALSE(row.GetUninstallStatus());
    row.SetItemSelected(true);
    CAppItemInfo failedCopy(&row, nullptr);
    EXPECT_EQ(StateOf(&failedCopy), RowState::kFailed);
    EXPECT_FALSE(failedCopy.GetUninstallStatus());
    EXPECT_FALSE(failedCopy.IsSelected());
    EXPECT_EQ(failedCopy.GetAppInfo(), record);
}

// Records are freed exactly once: at home when nothing refers to them, else
// after their last uninstall result (run under the address checker too).
TEST(AppRecordKeeperTest, ARecordLivesUntilItsLastResult)
{
    using Outcome = CAppRecordKeeper::Outcome;
    CAppRecordKeeper keeper;
    ST_ItemInfo* idle = AppRecord("Idle", 1, 1, 1);
    ST_ItemInfo* twice = AppRecord("Twice", 1, 1, 1);
    ST_ItemInfo* shown = AppRecord("Shown", 1, 1, 1);
    // Adopting nullptr is ignored, so three records are listed.
    keeper.Adopt(idle);
    keeper.Adopt(twice);
    keeper.Adopt(shown);
    keeper.Adopt(nullptr);
    EXPECT_EQ(keeper.Listed().size(), 3);

    // Twice is queued twice and Shown once, giving 3 pending results.
    EXPECT_TRUE(keeper.MarkQueued(twice));
    EXPECT_TRUE(keeper.MarkQueued(twice));
    EXPECT_TRUE(keeper.MarkQueued(shown));
    EXPECT_EQ(keeper.PendingListed(), 3);
    // Shown's result comes while it is still listed, so it stays listed with nothing pending.
    EXPECT_EQ(keeper.OnResult(shown), Outcome::kListed);  // shown on the list, stays listed
    EXPECT_TRUE(keeper.IsListed(shown));

    // Going home frees records with no result due. Twice moves to the left-over set with its 2
    // results still due.
    keeper.ReleaseListed();  // home: Idle and Shown go, Twice waits
    EXPECT_TRUE(keeper.Listed().isEmpty());
    EXPECT_EQ(keeper.PendingListed(), 0);
    EXPECT_EQ(keeper.PendingLeft(), 2);
    EXPECT_FALSE(keeper.MarkQueued(twice));  // not listed any more
    EXPECT_EQ(twice->pData->strName, "Twice");
    // The first of Twice's two results must not free it; the second does, so the record is not
    // read after that.
    EXPECT_EQ(keeper.OnResult(twice), Outcome::kLeft);
    EXPECT_EQ(twice->pData->strName, "Twice");  // one result still due
    EXPECT_EQ(keeper.OnResult(twice), Outcome::kLeft);
    EXPECT_EQ(keeper.PendingLeft(), 0);

    // A pointer the keeper does not know is never looked into.
    EXPECT_EQ(keeper.OnResult(reinterpret_cast<ST_ItemInfo*>(0x10)), Outcome::kUnknown);
    EXPECT_EQ(keeper.OnResult(nullptr), Outcome::kUnknown);

    // Still due at the end: freed with the keeper.
    ST_ItemInfo* late = AppRecord("Late", 1, 1, 1);
    keeper.Adopt(late);
    keeper.MarkQueued(late);
    keeper.ReleaseListed();
    EXPECT_EQ(keeper.PendingLeft(), 1);
}

class AppListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Records every path checked and lets the uninstall proceed only when keepRunning is
        // false.
        CAppScanResultView::SetQuitCheck([this](const QString& path) {
            checked.append(path);
            return keepRunning == false;
        });
        // Each test gets a new page sized for its headers and shown, so the visibility checks
        // work.
        page = std::make_unique<CAppScanResultView>();
        page->resize(860, 620);
        page->show();
    }
    void TearDown() override { CAppScanResultView::SetQuitCheck(nullptr); }

    // Four applications in arrival order.
    void AddFour()
    {
        // In order: beta, Alpha, delta, Gamma. Sizes 300/100/400/200, install times
        // 2000/4000/1000/3000, and last use 100 days, never, 1 day and 10 days back.
        // UpdateScanNumbers runs after each row, as during a scan.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (ST_ItemInfo* record : {AppRecord("beta", 300, 2000, now - 100 * kDay),
                                    AppRecord("Alpha", 100, 4000, 0), AppRecord("delta", 400, 1000, now - kDay),
                                    AppRecord("Gamma", 200, 3000, now - 10 * kDay)}) {
            page->AddData(records.Add(record));
            page->UpdateScanNumbers();
        }
    }
    QLabel* SortIcon(const char* name) const { return page->findChild<QLabel*>(QLatin1String(name)); }
    QImage IconImage(const char* name) const { return SortIcon(name)->pixmap(Qt::ReturnByValue).toImage(); }
    static QImage SkinIcon(const char* name)
    {
        // The skin image is scaled to 11 × 15, keeping its aspect, so it compares pixel for pixel
        // with what a header label shows.
        return QPixmap(gSkin.GetImagePath() + QLatin1String(name))
            .scaled(11, 15, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .toImage();
    }
    QProgressBar* Progress() const { return page->findChild<QProgressBar*>(QStringLiteral("progressBar_scaning")); }
    QWidget* Header(const char* name) const { return page->findChild<QWidget*>(QLatin1String(name)); }

    // Declared before page so the page is destroyed first, while the records it points at are
    // still alive.
    Records records;
    std::unique_ptr<CAppScanResultView> page;
    QStringList checked;
    // Set by a test to make the quit check refuse the uninstall.
    bool keepRunning = false;
};

TEST_F(AppListTest, ProgressCountsTheApplicationsUpTo99AndEndsAt100)
{
    ASSERT_NE(Progress(), nullptr);
    EXPECT_EQ(Progress()->value(), 0);
    QVector<int> seen;
    // 101 calls: the value rises by one per call, so the first three read 1, 2, 3, and it stops at
    // 99 from the 99th call on.
    for (int i = 0; i < 101; ++i) {
        page->UpdateScanNumbers();
        seen.append(Progress()->value());
    }
    EXPECT_EQ(seen.mid(0, 3), (QVector<int>{1, 2, 3}));
    EXPECT_EQ(seen.at(98), 99);
    EXPECT_EQ(seen.at(100), 99);
    QWidget* back = page->findChild<QWidget*>(QStringLiteral("pushButton_back"));
    EXPECT_FALSE(back->isEnabled());
    // Only ScanOver reaches 100. The back button stays disabled until after the scan ends.
    page->ScanOver();
    EXPECT_EQ(Progress()->value(), 100);
    // Two seconds after the end: back enabled, progress hidden.
    EXPECT_TRUE(WaitUntil([&] { return back->isEnabled(); }));
    EXPECT_TRUE(Progress()->isHidden());
}

TEST_F(AppListTest, NoApplicationShowsTheNoDataPageWithoutSortIcons)
{
    // Ending a scan that added no rows shows the no-data page.
    page->ScanOver();
    auto* stack = page->findChild<QStackedWidget*>(QStringLiteral("stackedWidget_applist"));
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("page_nodata"));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("label_nodata_string"))->text(), QStringLiteral("No Results"));
    EXPECT_FALSE(page->findChild<QLabel*>(QStringLiteral("label_nodata_image"))->pixmap(Qt::ReturnByValue).isNull());
    for (const char* icon : {"label_name_order", "label_installdate_order", "label_size_order",
                             "label_frequency_order"}) {
        EXPECT_TRUE(SortIcon(icon)->isHidden()) << icon;
    }
}

// The list the user emptied by uninstalling its last application says so,
// as a scan that found none does.
TEST_F(AppListTest, UninstallingTheLastApplicationShowsTheNoDataPage)
{
    // The fifth argument gives the record a distinct identifier.
    page->AddData(records.Add(AppRecord("Only", 500, 700, 900, "only")));
    page->ScanOver();
    auto* stack = page->findChild<QStackedWidget*>(QStringLiteral("stackedWidget_applist"));
    ASSERT_EQ(stack->currentWidget()->objectName(), QStringLiteral("page_applist"));
    ST_ItemInfo* only = RowNamed(page.get(), "Only")->GetAppInfo();
    page->SetUninstalling(only);
    // A failed result keeps the row. A later success removes the only row, which brings up the
    // no-data page, hides the sort icons and resets the title.
    page->UpdateUninstallStatus(only, false);
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("page_applist")) << "a failed row stays listed";
    page->SetUninstalling(only);
    page->UpdateUninstallStatus(only, true);
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("page_nodata"));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("label_nodata_string"))->text(), QStringLiteral("No Results"));
    EXPECT_TRUE(SortIcon("label_name_order")->isHidden());
    EXPECT_EQ(Title(page.get()), QStringLiteral("Manage All Apps on Your Computer"));
}

TEST_F(AppListTest, ArrivalOrderThenOldestUseFirstWithoutADirectionShown)
{
    // Rows appear in arrival order until ScanOver. ScanOver then sorts by last use, with never
    // used (0) first: Alpha, then beta at 100 days, Gamma at 10 days, delta at 1 day.
    AddFour();
    EXPECT_EQ(Names(page.get()), (QStringList{"beta", "Alpha", "delta", "Gamma"}));
    page->ScanOver();
    // Never used (0) first, then the oldest use.
    EXPECT_EQ(Names(page.get()), (QStringList{"Alpha", "beta", "Gamma", "delta"}));
    auto* table = page->findChild<QTableWidget*>(QStringLiteral("tableWidget_applist"));
    ASSERT_EQ(table->rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        // Each table row holds the matching row widget, with a table item behind it.
        EXPECT_EQ(table->cellWidget(row, 0), page->Rows().at(row));
        EXPECT_NE(table->item(row, 0), nullptr);
    }
    const QImage normal = SkinIcon("/AppManager/sort_normal@2x.png");
    ASSERT_FALSE(normal.isNull());
    for (const char* icon : {"label_name_order", "label_installdate_order", "label_size_order",
                             "label_frequency_order"}) {
        EXPECT_EQ(IconImage(icon), normal) << icon;
        EXPECT_FALSE(SortIcon(icon)->isHidden()) << icon;
    }
}

// Applications last used in the same second stand in name order, whatever
// order the scan found them in.
TEST_F(AppListTest, ApplicationsUsedInTheSameSecondStandInNameOrder)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const struct {
        const char* arrival[4];
    } cases[] = {
        {{"Quillnote", "Pixelforge", "editor", "Atlas"}},
        {{"Atlas", "editor", "Pixelforge", "Quillnote"}},
        {{"editor", "Quillnote", "Atlas", "Pixelforge"}},
    };
    for (const auto& c : cases) {
        // A new page for each arrival order; the records stay with the fixture. Atlas (never used)
        // comes first, and the three used at the same second follow in case-insensitive name
        // order.
        page = std::make_unique<CAppScanResultView>();
        for (const char* name : c.arrival) {
            // Atlas was never used; the others were installed together.
            const bool used = QLatin1String(name) != QLatin1String("Atlas");
            page->AddData(records.Add(AppRecord(name, 1000, now - 3 * kDay, used ? now - kDay : 0)));
        }
        page->ScanOver();
        EXPECT_EQ(Names(page.get()), (QStringList{"Atlas", "editor", "Pixelforge", "Quillnote"}))
            << c.arrival[0] << " first";
    }
}

TEST_F(AppListTest, HeadersSortBothWaysAndShowTheirDirection)
{
    AddFour();
    page->ScanOver();
    const QImage asc = SkinIcon("/AppManager/sort_asc@2x.png");
    const QImage desc = SkinIcon("/AppManager/sort_desc@2x.png");
    const QImage normal = SkinIcon("/AppManager/sort_normal@2x.png");

    // Name: the first click gives Z-to-A order while showing the asc image, the second gives
    // A-to-Z with desc, and the third returns to asc.
    Click(Header("widget_name"));  // first click: Z to A, lower-cased
    EXPECT_EQ(Names(page.get()), (QStringList{"Gamma", "delta", "beta", "Alpha"}));
    EXPECT_EQ(IconImage("label_name_order"), asc);
    Click(Header("widget_name"));
    EXPECT_EQ(Names(page.get()), (QStringList{"Alpha", "beta", "delta", "Gamma"}));
    EXPECT_EQ(IconImage("label_name_order"), desc);
    Click(Header("widget_name"));
    EXPECT_EQ(IconImage("label_name_order"), asc);

    // Size: delta 400, beta 300, Gamma 200, Alpha 100. A header click resets the other headers'
    // icons to normal.
    Click(Header("widget_size"));  // largest first
    EXPECT_EQ(Names(page.get()), (QStringList{"delta", "beta", "Gamma", "Alpha"}));
    EXPECT_EQ(IconImage("label_name_order"), normal);
    EXPECT_EQ(IconImage("label_size_order"), asc);
    Click(Header("widget_size"));
    EXPECT_EQ(Names(page.get()), (QStringList{"Alpha", "Gamma", "beta", "delta"}));

    // Install date, newest first: Alpha 4000, Gamma 3000, beta 2000, delta 1000.
    Click(Header("widget_installdate"));  // newest first
    EXPECT_EQ(Names(page.get()), (QStringList{"Alpha", "Gamma", "beta", "delta"}));
    EXPECT_EQ(IconImage("label_size_order"), normal);
    Click(Header("widget_installdate"));
    EXPECT_EQ(Names(page.get()), (QStringList{"delta", "beta", "Gamma", "Alpha"}));

    // Frequency: delta (1 day), Gamma (10), beta (100), then Alpha, which was never used.
    Click(Header("widget_frequency"));  // latest use first, never used last
    EXPECT_EQ(Names(page.get()), (QStringList{"delta", "Gamma", "beta", "Alpha"}));
    EXPECT_EQ(IconImage("label_frequency_order"), asc);
    EXPECT_EQ(IconImage("label_installdate_order"), normal);
}

TEST_F(AppListTest, EqualKeysSortWithoutError)
{
    for (int i = 0; i < 3; ++i) {
        // Three records equal in every sort key, told apart only by identifier.
        page->AddData(records.Add(AppRecord("Same", 500, 700, 900, "same-" + std::to_string(i))));
    }
    page->ScanOver();
    // Each header is clicked twice so both directions run on equal keys. The set of distinct UUIDs
    // then shows that no row was lost or duplicated.
    for (const char* header : {"widget_name", "widget_size", "widget_installdate", "widget_frequency"}) {
        Click(Header(header));
        Click(Header(header));
        EXPECT_EQ(page->Rows().size(), 3);
    }
    QSet<QString> ids;
    for (CAppItemInfo* row : page->Rows()) {
        ids.insert(row->GetAppDataUUID());
    }
    EXPECT_EQ(ids.size(), 3);
}

TEST_F(AppListTest, ResultsRemoveOrMarkRowsAndSetTheTitle)
{
    AddFour();
    page->ScanOver();
    ST_ItemInfo* alpha = RowNamed(page.get(), "Alpha")->GetAppInfo();
    ST_ItemInfo* beta = RowNamed(page.get(), "beta")->GetAppInfo();
    ST_ItemInfo* gamma = RowNamed(page.get(), "Gamma")->GetAppInfo();
    ST_ItemInfo* delta = RowNamed(page.get(), "delta")->GetAppInfo();

    page->SetUninstalling(alpha);
    EXPECT_EQ(StateOf(RowNamed(page.get(), "Alpha")), RowState::kUninstalling);
    // A success removes the row; the title stays while normal rows remain.
    page->UpdateUninstallStatus(alpha, true);
    EXPECT_EQ(Names(page.get()), (QStringList{"beta", "Gamma", "delta"}));
    EXPECT_EQ(Title(page.get()), QStringLiteral("Manage All Apps on Your Computer"));

    page->SetUninstalling(beta);
    page->UpdateUninstallStatus(beta, false);
    EXPECT_EQ(StateOf(RowNamed(page.get(), "beta")), RowState::kFailed);
    EXPECT_EQ(Title(page.get()), QStringLiteral("Manage All Apps on Your Computer"));  // others are left

    // A result for a record without a row changes no row.
    std::unique_ptr<ST_ItemInfo, void (*)(ST_ItemInfo*)> stranger(AppRecord("Stranger", 1, 1, 1),
                                                                 &itemtest::FreeRecord);
    page->UpdateUninstallStatus(stranger.get(), true);
    EXPECT_EQ(page->Rows().size(), 3);

    // Results also apply to rows never set uninstalling. When only failed rows remain, the title
    // turns into the failure message.
    page->UpdateUninstallStatus(gamma, false);
    page->UpdateUninstallStatus(delta, true);
    // Only failed rows are left.
    EXPECT_EQ(Names(page.get()), (QStringList{"beta", "Gamma"}));
    EXPECT_EQ(Title(page.get()), QStringLiteral("Uninstall failed. Please return to Home page and try again."));
    // A failed row stays failed through any number of sorts.
    for (int i = 0; i < 3; ++i) {
        Click(Header("widget_name"));
    }
    EXPECT_EQ(StateOf(RowNamed(page.get(), "beta")), RowState::kFailed);
    EXPECT_EQ(StateOf(RowNamed(page.get(), "Gamma")), RowState::kFailed);
}

TEST_F(AppListTest, AnUninstallingRowStaysUninstallingThroughASort)
{
    AddFour();
    page->ScanOver();
    ST_ItemInfo* beta = RowNamed(page.get(), "beta")->GetAppInfo();
    // The row stays uninstalling across a sort, and once failed it stays failed across the next
    // sort.
    page->SetUninstalling(beta);
    Click(Header("widget_size"));
    // No "Uninstall" button offers a second uninstall of the same application.
    EXPECT_EQ(StateOf(RowNamed(page.get(), "beta")), RowState::kUninstalling);
    EXPECT_EQ(StateOf(RowNamed(page.get(), "Alpha")), RowState::kNormal);
    page->UpdateUninstallStatus(beta, false);
    Click(Header("widget_size"));
    EXPECT_EQ(StateOf(RowNamed(page.get(), "beta")), RowState::kFailed);
}

TEST_F(AppListTest, TheUninstallIsAskedForOnlyWhenNothingRunningStandsInTheWay)
{
    AddFour();
    page->ScanOver();
    RecordSignals asked(page.get(), &CAppScanResultView::signalUninstallApp);
    CAppItemInfo* gamma = RowNamed(page.get(), "Gamma");
    ST_ItemInfo* record = gamma->GetAppInfo();

    // The check returns false, so no uninstall is asked for and the row stays normal. The checked
    // path is the application's bundle path.
    keepRunning = true;  // "Ignore" in the close-applications prompt
    ClickUninstall(gamma);
    EXPECT_EQ(asked.count(), 0);
    EXPECT_EQ(StateOf(gamma), RowState::kNormal);
    ASSERT_EQ(checked, QStringList{QStringLiteral("/Applications/Gamma.app")});

    // With the check passing, the uninstall is asked for once, carrying the row's record.
    keepRunning = false;
    ClickUninstall(gamma);
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.at(0), record);
}

TEST_F(AppListTest, BackAsksFirstAndOnlyYesLeaves)
{
    AddFour();
    page->ScanOver();
    QSignalSpy back(page.get(), &CAppScanResultView::signalBackHome);
    // Both the No button and 0 keep the page, after showing the same question each time. Only Yes
    // emits signalBackHome.
    for (int button : {int(ZxMessageBox::MSGBOX_NO), 0}) {
        viewtest::BoxSeen seen;
        viewtest::AnswerNextBox(button, &seen);
        page->slotBackHome();
        EXPECT_TRUE(seen.shown);
        EXPECT_EQ(seen.text, QStringLiteral("Leave the results?"));
        EXPECT_EQ(seen.details, QStringLiteral("The scan's results will be discarded."));
        EXPECT_EQ(back.count(), 0);
    }
    viewtest::AnswerNextBox(ZxMessageBox::MSGBOX_YES, nullptr);
    page->slotBackHome();
    EXPECT_EQ(back.count(), 1);
}

TEST_F(AppListTest, TheSelectedRowIsHighlighted)
{
    AddFour();
    page->ScanOver();
    auto* table = page->findChild<QTableWidget*>(QStringLiteral("tableWidget_applist"));
    // Table selection is mirrored onto the row widgets, one highlighted row at a time.
    table->selectRow(1);
    EXPECT_TRUE(page->Rows().at(1)->IsSelected());
    EXPECT_FALSE(page->Rows().at(0)->IsSelected());
    table->selectRow(2);
    EXPECT_FALSE(page->Rows().at(1)->IsSelected());
    EXPECT_TRUE(page->Rows().at(2)->IsSelected());
    // A sort clears the selection: the new rows are not highlighted.
    Click(Header("widget_name"));
    for (CAppItemInfo* row : page->Rows()) {
        EXPECT_FALSE(row->IsSelected());
    }
}

}  // namespace
