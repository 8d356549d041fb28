// The file result page as a user meets it: where a press ticks a box,
// explains a failure or reveals a file; the sort arrows; the progress of a
// deletion; when leaving or stopping asks first; and the question before
// deleting every copy of some content.
#include "CDuplicateFileDelegate.h"
#include "ClippedText.h"
#include "FileResultFixture.h"
#include "PlistSettings.h"
#include "TestEnv.h"
#include "ZxToolTips.h"

#include <cerrno>

#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMovie>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace filetest;

namespace {

// The list's delegate as the file page's own type; qobject_cast yields null when the view uses
// some other delegate, so every spy and direct call below depends on the page installing this one.
CDuplicateFileDelegate* DelegateOf(PageHarness& page)
{
    return qobject_cast<CDuplicateFileDelegate*>(page.view->itemDelegate());
}

// --- presses ------------------------------------------------------------------------------

struct HitCase {
    // Printed with each failed expectation, so one of the twelve table rows can be told from the
    // others.
    const char* name;
    std::string row;   // "0" or "0/1"
    // The column whose visual rect the offset is measured from: a group's box lies in column 0, a
    // file's box in column 1.
    int column;
    int dx, dy;        // from the cell's top-left
    bool ticks;        // a check-box hit
};

TEST(FileResultDelegate, CheckBoxHitBoxesWithRealPresses)
{
    // Top-level rows: 14..27 across, 25..36 down from the cell of column 0;
    // files of a group: the same box 4 pixels further left, in column 1.
    const HitCase cases[] = {
        {"group box, top left corner", "0", 0, 14, 25, true},
        {"group box, bottom right corner", "0", 0, 27, 36, true},
        {"group box, one pixel left", "0", 0, 13, 30, false},
        {"group box, one pixel right", "0", 0, 28, 30, false},
        {"group box, one pixel above", "0", 0, 20, 24, false},
        {"group box, one pixel below", "0", 0, 20, 37, false},
        {"file box, top left corner", "0/1", 1, 10, 25, true},
        {"file box, bottom right corner", "0/1", 1, 23, 36, true},
        {"file box, one pixel left", "0/1", 1, 9, 30, false},
        {"file box, one pixel right", "0/1", 1, 24, 30, false},
        {"a file's column 0 is never its box", "0/1", 0, 14, 30, false},
        {"a group's column 1 is no box", "0", 1, 12, 30, false},
    };
    // A fresh page for each case, so a tick made by an earlier case cannot change the states this
    // case starts from.
    for (const HitCase& c : cases) {
        PageHarness page(FIRST_SCAN_DUPLICATES, TwoGroups());
        // Counts emissions of the delegate's check-box signal; a hit must give exactly one, a miss
        // none.
        QSignalSpy checks(DelegateOf(page), &CDuplicateFileDelegate::SignalCheckBoxClicked);
        QSignalSpy items(DelegateOf(page), &CDuplicateFileDelegate::SignalItemClicked);
        // The States() text before the press; comparing it afterwards shows whether any row,
        // Select All or Delete changed.
        const std::string before = page.States();
        const QRect cell = page.view->visualRect(page.Index(c.row, c.column));
        // Worked example: for the group box's top left corner the press lands at the cell's corner
        // plus (14,25), the first pixel of the 14..27 by 25..36 box, while (13,30) is one pixel
        // short and must leave States unchanged.
        page.Press(cell.topLeft() + QPoint(c.dx, c.dy));
        EXPECT_EQ(checks.count(), c.ticks ? 1 : 0) << c.name;
        EXPECT_EQ(items.count(), 1) << c.name << ": every press reports the pressed cell";
        EXPECT_EQ(page.States() != before, c.ticks) << c.name;
        if (c.ticks) {
            // The first argument of the first emission, the index the delegate reports; even for a
            // file pressed in column 1 it must be column 0 of that file's row.
            const QModelIndex reported = checks.at(0).at(0).value<QModelIndex>();
            EXPECT_EQ(reported, page.Index(c.row, 0)) << c.name << ": column 0 of the pressed row";
        }
    }
}

TEST(FileResultDelegate, PressesByStateModuleAndButton)
{
    {
        // An unchecked group becomes partly checked (its original stays out).
        PageHarness page(FIRST_SCAN_DUPLICATES, TwoGroups());
        // The duplicate page starts with each group's copies ticked and its original not, so the
        // first press clears group 0 and the second ticks its copies again: Unchecked, then
        // PartiallyChecked.
        page.ClickRow("0");
        ASSERT_EQ(page.Node("0")->m_nCheckState, Qt::Unchecked);
        page.ClickRow("0");
        EXPECT_EQ(page.Node("0")->m_nCheckState, Qt::PartiallyChecked);
        // A right-button press toggles like a left one.
        page.Press(page.CheckBoxPoint("1/1"), Qt::RightButton);
        EXPECT_EQ(page.Node("1/1")->m_nCheckState, Qt::Unchecked);
    }
    {
        // In the large-file module an unchecked row becomes checked.
        PageHarness page(FIRST_SCAN_LARGE_FILES, LargeTree(2));
        page.ClickRow("1");
        EXPECT_EQ(page.Node("1")->m_nCheckState, Qt::Checked);
        page.ClickRow("1");
        EXPECT_EQ(page.Node("1")->m_nCheckState, Qt::Unchecked);
    }
}

TEST(FileResultDelegate, FailedFileShowsTheWarningIconWhichExplainsTheFailure)
{
    PageHarness page(FIRST_SCAN_LARGE_FILES, LargeTree(2));
    // Marks row 1 (file0) failed in one batch and ends the deletion, as the clean worker and
    // controller would.
    page.Fail({"1"}, CLEAN_OUTCOME_CHANGED_SINCE_SCAN);
    QCoreApplication::processEvents();
    EXPECT_EQ(page.Node("1")->m_nCheckState, CHECK_STATE_DISABLED);

    // The type column shows the orange mark instead of the type text.
    const QRect cell = page.view->visualRect(page.Index("1", 5));
    // A 20 by 20 square 50 pixels right of and 20 below the type cell's corner: on the failed row
    // it holds the mark, on row 0 the type text.
    const QRect icon(cell.x() + 50, cell.y() + 20, 20, 20);
    const QImage shot = page.page->grab().toImage();
    // The square is in viewport coordinates but the picture is of the whole page, so its corner is
    // mapped into page coordinates before averaging.
    const QRect onPage(page.view->viewport()->mapTo(page.page.get(), icon.topLeft()), icon.size());
    const QColor mark = MeanColor(shot, onPage);
    // Orange is judged as average red exceeding blue by more than 40; dark text on white averages
    // near grey, with red and blue within 20 of each other.
    EXPECT_GT(mark.red(), mark.blue() + 40) << "no warning mark on the failed row";
    const QRect okCell = page.view->visualRect(page.Index("0", 5));
    const QRect okPlace(page.view->viewport()->mapTo(page.page.get(), okCell.topLeft() + QPoint(50, 20)), QSize(20, 20));
    const QColor text = MeanColor(shot, okPlace);
    EXPECT_LT(std::abs(text.red() - text.blue()), 20) << "a row that did not fail shows its type text";

    QSignalSpy warnings(DelegateOf(page), &CDuplicateFileDelegate::SignalClickWarningIcon);
    // (60,30) from the cell's corner falls inside the square checked above.
    page.Press(cell.topLeft() + QPoint(60, 30));
    ASSERT_EQ(warnings.count(), 1);
    EXPECT_EQ(warnings.at(0).at(0).toInt(), CLEAN_STATUS_FAILED);
    // The second argument is the cell's top in the viewport less 45: a cell at y 100 reports 55.
    EXPECT_EQ(warnings.at(0).at(1).toInt(), cell.y() - 45);
    // The page explains the failure in the shared tool tip.
    EXPECT_EQ(ShownToolTip(), QStringLiteral("Changed since the scan; kept."));
    // The same offset on row 0, which did not fail, must add no emission.
    page.Press(okCell.topLeft() + QPoint(60, 30));
    EXPECT_EQ(warnings.count(), 1) << "a row that did not fail has no warning to press";
    // A press on the failed row's check box must leave it disabled rather than ticking it.
    page.Press(page.CheckBoxPoint("1"));
    EXPECT_EQ(page.Node("1")->m_nCheckState, CHECK_STATE_DISABLED) << "a failed file cannot be ticked again";
}

// The mark's tip tells why the file was kept, from what its deletion came
// to: never a missing permission the engine did not report.
TEST(FileResultDelegate, TheMarksTipTellsWhyEachFileWasKept)
{
    // hiddenName stays empty except in the last case, whose tip names the hidden file it is given.
    const struct Case {
        ENFirstLevelScanType type;
        ENCleanOutcome why;
        int systemError;
        const char* tip;
        const char* hiddenName = "";
    } cases[] = {
        {FIRST_SCAN_LARGE_FILES, CLEAN_OUTCOME_CHANGED_SINCE_SCAN, 0, "Changed since the scan; kept."},
        {FIRST_SCAN_LARGE_FILES, CLEAN_OUTCOME_NEEDS_ADMINISTRATOR, 0,
         "Administrator rights are needed to delete this item."},
        {FIRST_SCAN_LARGE_FILES, CLEAN_OUTCOME_SYSTEM_ERROR, EIO, "Could not be deleted: Input/output error"},
        {FIRST_SCAN_LARGE_FILES, CLEAN_OUTCOME_SYSTEM_ERROR, EPERM, "Could not be deleted: Operation not permitted"},
        {FIRST_SCAN_LARGE_FILES, CLEAN_OUTCOME_WRONG_ITEM, 0, "Not what the scan found; kept."},
        {FIRST_SCAN_DUPLICATES, CLEAN_OUTCOME_NO_DUPLICATE_GROUP, 0,
         "Its copies are no longer known; scan again to delete it."},
        {FIRST_SCAN_DUPLICATES, CLEAN_OUTCOME_CHANGED_SINCE_SCAN, 0, "Changed since the scan; kept."},
        // A copy neither deleted nor moved back: the tip names where it waits.
        {FIRST_SCAN_DUPLICATES, CLEAN_OUTCOME_WAITS_ASIDE, EROFS,
         "Neither deleted nor put back under its name (Read-only file system): it waits in its folder as "
         ".ostrel-aside-k3Vq9ZtB2mXa until the next duplicate scan puts it back.",
         ".ostrel-aside-k3Vq9ZtB2mXa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        const bool duplicates = c.type == FIRST_SCAN_DUPLICATES;
        // Duplicates fail row 0/1, the first copy of group a; large files fail row 1. systemError
        // is passed through, so the EIO and EPERM cases differ only in the system's message.
        PageHarness page(c.type, duplicates ? TwoGroups() : LargeTree(2));
        const std::string row = duplicates ? "0/1" : "1";
        page.Fail({row}, c.why, c.systemError, c.hiddenName);
        QCoreApplication::processEvents();
        const QRect cell = page.view->visualRect(page.Index(row, 5));
        page.Press(cell.topLeft() + QPoint(60, 30));
        EXPECT_EQ(ShownToolTip(), QLatin1String(c.tip));
        page.Press(cell.topLeft() + QPoint(60, 30));  // the same mark closes it
        // After the second press on the same mark the helper reports no tip, so the tip has
        // closed.
        EXPECT_EQ(ShownToolTip(), QStringLiteral("(no tip)"));
    }
}

TEST(FileResultDelegate, RevealButtonRevealsTheRowsFile)
{
    QStringList revealed;
    // A recorder that reports success stands in for revealing, so no file manager opens; it is set
    // back to null before the check.
    CommonTools::SetFileRevealer([&revealed](const QString& path) {
        revealed << path;
        return true;
    });
    PageHarness page(FIRST_SCAN_DUPLICATES, TwoGroups());
    const QRect file = page.view->visualRect(page.Index("0/2", 6));
    // (6,24) from column 6's corner is inside the reveal button of file 0/2, /d/a2.txt; the press
    // one pixel right and the press on the group row must add nothing, so the list holds that one
    // path.
    page.Press(file.topLeft() + QPoint(6, 24));
    page.Press(file.topLeft() + QPoint(21, 30));  // one pixel right of the button
    const QRect group = page.view->visualRect(page.Index("0", 6));
    page.Press(group.topLeft() + QPoint(12, 30));  // a group has no file to reveal
    CommonTools::SetFileRevealer(nullptr);
    EXPECT_EQ(revealed, QStringList{QStringLiteral("/d/a2.txt")});
}

TEST(FileResultDelegate, NameToolTipAndPointingHandOverButtons)
{
    // Installed for this test and set back to null at its end.
    CommonTools::SetFileRevealer([](const QString&) { return true; });
    PageHarness page(FIRST_SCAN_LARGE_FILES, LargeTree(2));
    // Puts the window at the screen's corner, so the global points the hovers compute land on the
    // window.
    page.page->window()->move(0, 0);
    // Moves the real cursor to the point, then sends a ToolTip help event to the viewport, which
    // the view hands to its delegate.
    auto hover = [&page](const QModelIndex& index, QPoint offset) {
        const QPoint local = page.view->visualRect(index).topLeft() + offset;
        QCursor::setPos(page.view->viewport()->mapToGlobal(local));
        QHelpEvent help(QEvent::ToolTip, local, page.view->viewport()->mapToGlobal(local));
        QCoreApplication::sendEvent(page.view->viewport(), &help);
    };
    // Row 0 is file1.mov, the larger file; column 2 is the name cell.
    hover(page.Index("0", 2), QPoint(5, 5));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("file1.mov"))) << QToolTip::text().toStdString();
    QToolTip::hideText();

    QWidget* window = page.page->window();
    // Over column 6's reveal button the window shows a pointing hand.
    hover(page.Index("0", 6), QPoint(12, 30));
    EXPECT_EQ(window->cursor().shape(), Qt::PointingHandCursor);
    // Runs the delegate's timer slot at once instead of waiting for its timer, which must put the
    // arrow back.
    DelegateOf(page)->SlotTimerOutUpdate();
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor) << "the hand goes after its second";
    // Column 5 of row 0 holds no warning mark, since nothing failed, so hovering there leaves the
    // arrow.
    hover(page.Index("0", 5), QPoint(60, 30));
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor) << "no warning on this row";
    CommonTools::SetFileRevealer(nullptr);
}

// A copy's path too long for the name column loses its middle, so its end,
// the file's own name that tells copies apart, stays in sight; the whole
// path is the cell's tool tip. Nothing else on the page is cut off.
TEST(FileResultDelegate, ALongPathKeepsItsFileNameInSight)
{
    // The 40-letter folder part makes the path wider than the name column; the assertion on the
    // width checks that it really does.
    const std::string folder = "/home/tester/Documents/" + std::string(40, 'x') + "/projects/2024/archive";
    PageHarness page(FIRST_SCAN_DUPLICATES,
                     DuplicateTree({{"a", {folder + "/report-final.pdf", folder + "/report-copy.pdf"}, 3000}}));
    page.view->expand(page.Index("0", 0));
    QCoreApplication::processEvents();
    const QModelIndex name = page.Index("0/1", 2);
    const QString text = page.model->data(name).toString();
    ASSERT_TRUE(text.endsWith(QStringLiteral("report-copy.pdf"))) << text.toStdString();
    const QFontMetrics metrics(page.view->font());
    const int room = page.view->visualRect(name).width();
    ASSERT_GT(metrics.horizontalAdvance(text), room) << "the text must not fit for this test";
    EXPECT_EQ(page.view->textElideMode(), Qt::ElideMiddle);
    // Elided as the view would with its own mode and the cell's width less 6; a middle elision
    // cuts inside the path, so the file name at its end survives.
    const QString shown = metrics.elidedText(text, page.view->textElideMode(), room - 6);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("report-copy.pdf"))) << shown.toStdString();
    // Searches the whole page for cut-off texts; the failure message lists each one found.
    const std::vector<uitest::ClippedText> clipped = uitest::FindClippedTexts(page.page.get());
    EXPECT_TRUE(clipped.empty()) << uitest::Describe(clipped).toStdString();
}

// --- the header ----------------------------------------------------------------------------

TEST(FileResultPage, StartsByModule)
{
    {
        PageHarness page(FIRST_SCAN_DUPLICATES, TwoGroups());
        // Copies start ticked and originals not, so Select All is partly checked and Delete
        // enabled.
        EXPECT_EQ(page.SelectAll()->checkState(), Qt::PartiallyChecked);
        EXPECT_TRUE(page.DeleteButton()->isEnabled());
        EXPECT_EQ(page.Label("label_items")->text(), QStringLiteral("Items"));
        // Column 3 is the group's file count: 3 for group a.
        EXPECT_EQ(page.model->data(page.Index("0", 3)).toString(), QStringLiteral("3"));
    }
    {
        PageHarness page(FIRST_SCAN_LARGE_FILES, LargeTree(2));
        // Nothing starts ticked here, so Select All is unchecked and Delete disabled.
        EXPECT_EQ(page.SelectAll()->checkState(), Qt::Unchecked);
        EXPECT_FALSE(page.DeleteButton()->isEnabled());
        EXPECT_EQ(page.Label("label_items")->text(), QStringLiteral("Last Used"));
        // Column 3 holds the last-use date; row 0 is file1, modified at 1,500,000,000 + 86,400
        // seconds.
        EXPECT_EQ(page.model->data(page.Index("0", 3)).toString(),
                  CommonTools::FormateDate(1500000000LL + 86400, QStringLiteral("yyyy-MM-dd")));
    }
}

TEST(FileResultPage, SortArrowsToggleOrderAndImages)
{
    // Sizes 5000, 2000 and 1000 give the starting order big, mid, Zsmall; the capital Z makes a
    // byte order differ from a case-blind one.
    PageHarness page(FIRST_SCAN_DUPLICATES,
                     DuplicateTree({{"m", {"/d/mid0", "/d/mid1"}, 2000},
                                    {"s", {"/d/Zsmall0", "/d/Zsmall1", "/d/Zsmall2"}, 1000},
                                    {"b", {"/d/big0", "/d/big1"}, 5000}}));
    // The top-level rows' display names, each followed by a space.
    auto names = [&page] {
        std::string out;
        for (int i = 0; i < page.Root()->DataCount(); ++i) {
            out += page.Root()->At(i)->GetDisplayName().toStdString() + " ";
        }
        return out;
    };
    auto arrow = [&page](const char* name) { return page.page->findChild<ZxStyleButton*>(QLatin1String(name)); };
    // The upper half of an arrow: blue when it sorts ascending, pale when
    // descending, grey when it is not the order in use.
    auto upperHalf = [&arrow](const char* name) {
        ZxStyleButton* button = arrow(name);
        return MeanColor(uitest::Shot(button).convertToFormat(QImage::Format_ARGB32), QRect(3, 2, 5, 4));
    };
    EXPECT_EQ(names(), "big0 mid0 Zsmall0 ");

    page.view->expandAll();
    // First Name press: in byte order 'Z' comes before lowercase 'b' and 'm', so Zsmall0 leads.
    uitest::Click(arrow("pushButton_orderByName"), QPoint(5, 7));
    EXPECT_EQ(names(), "Zsmall0 big0 mid0 ") << "first Name click: ascending bytes (upper case first)";
    EXPECT_FALSE(page.view->isExpanded(page.Index("0"))) << "groups close after a sort";
    const QColor nameAsc = upperHalf("pushButton_orderByName");
    // The arrow in use must be blue, beating red by more than 60; the Size arrow, no longer in
    // use, is grey with red and blue within 30.
    EXPECT_GT(nameAsc.blue() - nameAsc.red(), 60) << "the ascending image";
    EXPECT_LT(std::abs(upperHalf("pushButton_orderBySize").blue() - upperHalf("pushButton_orderBySize").red()), 30)
        << "the Size arrow is reset";

    // The second Name press reverses to descending bytes: m, b, Z.
    uitest::Click(arrow("pushButton_orderByName"), QPoint(5, 7));
    EXPECT_EQ(names(), "mid0 big0 Zsmall0 ");
    // Size after another arrow starts largest first; its next press gives smallest first.
    uitest::Click(arrow("pushButton_orderBySize"), QPoint(5, 7));
    EXPECT_EQ(names(), "big0 mid0 Zsmall0 ") << "Size after another arrow: largest first";
    uitest::Click(arrow("pushButton_orderBySize"), QPoint(5, 7));
    EXPECT_EQ(names(), "Zsmall0 mid0 big0 ");
    uitest::Click(arrow("pushButton_orderBytems"), QPoint(5, 7));
    // Zsmall has three files and the others two each, so only the first name is checked and the
    // tie's order is left open.
    EXPECT_EQ(names().substr(0, 8), "Zsmall0 ") << "Items: most files first";
    // The files of a group keep their order.
    EXPECT_EQ(page.Node("0/0")->GetDisplayName(), QStringLiteral("/d/Zsmall0"));
    EXPECT_EQ(page.Node("0/2")->GetDisplayName(), QStringLiteral("/d/Zsmall2"));
    // After the sort the name column is set back to 320 pixels and column 7 hidden again.
    EXPECT_EQ(page.view->header()->sectionSize(2), 320) << "the columns are set again";
    EXPECT_TRUE(page.view->isColumnHidden(7));
}

TEST(FileResultPage, ProgressCountsEndedFilesAndNeverShowsDoneEarly)
{
    struct Case {
        const char* name;
        ENFirstLevelScanType type;
        std::vector<std::string> ticked;  // rows to tick (duplicates: the copies are ticked already)
        std::vector<std::pair<std::string, ENItemCleanStatus>> ends;
        // The bar's value in percent after each end; the last end shows 99, never 100, so only the
        // finish signal shows the pass done.
        std::vector<int> values;          // after each end
    } cases[] = {
        {"four large files, one failing", FIRST_SCAN_LARGE_FILES, {"0", "1", "2", "3"},
         {{"0", CLEAN_STATUS_CLEANED}, {"0", CLEAN_STATUS_FAILED}, {"1", CLEAN_STATUS_CLEANED},
          {"2", CLEAN_STATUS_CLEANED}},
         {25, 50, 75, 99}},
        // An original that leaves with its last copy is no step of its own.
        {"three copies", FIRST_SCAN_DUPLICATES, {},
         {{"0/1", CLEAN_STATUS_CLEANED}, {"0/1", CLEAN_STATUS_CLEANED}, {"0/1", CLEAN_STATUS_CLEANED}},
         {33, 66, 99}},
    };
    for (const Case& c : cases) {
        // Five large files with four ticked give steps of 25 (25, 50, 75, 99); the duplicate
        // page's three ticked copies give steps of 33 (33, 66, 99).
        PageHarness page(c.type, c.type == FIRST_SCAN_DUPLICATES ? TwoGroups() : LargeTree(5));
        for (const std::string& row : c.ticked) {
            page.ClickRow(row);
        }
        // Takes the total from the ticks made just above, so it is called after them.
        page.page->updataProgressBarTotal();
        auto* bar = page.page->findChild<QProgressBar*>(QStringLiteral("progressBar_Cleaning"));
        EXPECT_EQ(bar->value(), 0);
        // Setting the root to cleaning starts the pass; the bar must stay at 0.
        page.Root()->SetCleanStatus(CLEAN_STATUS_CLEANING);
        EXPECT_EQ(bar->value(), 0) << c.name << ": the pass starting is no file done";
        for (size_t i = 0; i < c.ends.size(); ++i) {
            // Rows move up as deleted ones leave: address them as they stand.
            page.Node(c.ends[i].first)->SetCleanStatus(c.ends[i].second);
            EXPECT_EQ(bar->value(), c.values[i]) << c.name << ", end " << i;
        }
    }
    // Nothing ticked: the first signal shows the pass done.
    PageHarness page(FIRST_SCAN_LARGE_FILES, LargeTree(2));
    // With nothing ticked the total is zero, and one signalCleanFinish with no item takes the bar
    // straight to 100.
    page.page->updataProgressBarTotal();
    emit page.Root()->signalCleanFinish(nullptr);
    EXPECT_EQ(page.page->findChild<QProgressBar*>()->value(), 100);
}

// --- leaving, stopping, deleting --------------------------------------------------------------

TEST(FileResultPage, BackAsksOnlyWhileSomethingDeletableIsLeft)
{
    struct Case {
        const char* name;
        ENFirstLevelScanType type;
        std::function<std::unique_ptr<CDataFactory>()> tree;
        std::vector<std::string> failed;
        bool asks;
    } cases[] = {
        {"duplicates with two live files in a group", FIRST_SCAN_DUPLICATES, TwoGroups, {}, true},
        {"duplicates down to one live file per group", FIRST_SCAN_DUPLICATES,
         [] { return DuplicateTree({{"a", {"/d/a0"}, 10}, {"b", {"/d/b0"}, 10}}); }, {}, false},
        {"duplicates whose copies all failed", FIRST_SCAN_DUPLICATES, TwoGroups, {"0/1", "0/2", "1/1"}, false},
        {"large files left", FIRST_SCAN_LARGE_FILES, [] { return LargeTree(2); }, {"0"}, true},
        {"only failed large files left", FIRST_SCAN_LARGE_FILES, [] { return LargeTree(2); }, {"0", "1"}, false},
        {"nothing found", FIRST_SCAN_LARGE_FILES, [] { return LargeTree(0); }, {}, false},
    };
    for (const Case& c : cases) {
        // Each case runs twice on a fresh page, answering No and then Yes, because a Yes leaves
        // the page.
        for (bool yes : {false, true}) {
            PageHarness page(c.type, c.tree());
            if (!c.failed.empty()) {
                // Marks the rows failed and ends the deletion, so they count as nothing left to
                // delete.
                page.Fail(c.failed);
            }
            QSignalSpy home(page.page.get(), &CDuplicateFileScanResult::signalReturnHome);
            // Armed before the press; when the page asks nothing the watcher never acts and Seen
            // stays false.
            auto answer = Answer(yes);
            auto* back = page.page->findChild<QPushButton*>(QStringLiteral("pushButton_back"));
            uitest::Click(back, QPoint(15, 15));
            EXPECT_EQ(answer->Seen(), c.asks) << c.name;
            if (c.asks) {
                EXPECT_TRUE(answer->texts.contains(QStringLiteral("Leave the results?")));
                EXPECT_EQ(home.count(), yes ? 1 : 0) << c.name << (yes ? ": Yes leaves" : ": No stays");
            } else {
                // Without a question the page must go home at once.
                EXPECT_EQ(home.count(), 1) << c.name;
            }
        }
    }
}

TEST(FileResultPage, StopQuestionClosesItselfWhenTheDeletionEnds)
{
    PageHarness page(FIRST_SCAN_LARGE_FILES, LargeTree(3));
    // Select All ticks all three files, which enables Delete.
    page.ClickSelectAll();
    QSignalSpy stops(page.page.get(), &CDuplicateFileScanResult::signalCleanStop);
    auto deleteIt = Answer(true);
    uitest::Click(page.DeleteButton(), QPoint(70, 15));
    ASSERT_TRUE(deleteIt->Seen());
    // Nothing here drives a controller, so the cleaning header is set directly.
    page.page->SetHeaderPage(HEADER_PAGE_CLEANING);
    auto* cancel = page.page->findChild<QPushButton*>(QStringLiteral("pushButton_clean_cancel"));
    auto* tips = page.Label("label_cleaningTips");

    // The deletion ends while the question is open: it closes unanswered.
    BoxWatcher ends([&page](ZxMessageBox*) { page.page->UpdateCleanEnd(); });
    uitest::Click(cancel, QPoint(45, 13));
    EXPECT_TRUE(ends.Seen());
    EXPECT_EQ(OpenBox(), nullptr);
    EXPECT_EQ(stops.count(), 0);
    EXPECT_EQ(tips->text(), QStringLiteral("Please wait, processing..."));

    // No changes nothing; Yes stops and shows the cancelling state.
    auto no = Answer(false);
    uitest::Click(cancel, QPoint(45, 13));
    EXPECT_TRUE(no->Seen());
    EXPECT_EQ(stops.count(), 0);
    EXPECT_FALSE(cancel->isHidden());
    // Yes must emit one stop, hide Cancel, say Cancelling, show the moving label and hide the bar.
    auto yes = Answer(true);
    uitest::Click(cancel, QPoint(45, 13));
    EXPECT_TRUE(yes->texts.contains(QStringLiteral("The remaining files will not be deleted after you stop.")));
    EXPECT_EQ(stops.count(), 1);
    EXPECT_TRUE(cancel->isHidden());
    EXPECT_EQ(tips->text(), QStringLiteral("Cancelling..."));
    EXPECT_FALSE(page.Label("label_gif_cancleing")->isHidden());
    EXPECT_TRUE(page.page->findChild<QProgressBar*>()->isHidden());
    // Hiding the page puts the bar back.
    page.page->hide();
    EXPECT_TRUE(page.Label("label_gif_cancleing")->isHidden());
    EXPECT_FALSE(page.page->findChild<QProgressBar*>()->isHidden());
}

// Delete removes files for good: it asks first, one question that names
// how many files and how much, and says so when every copy of some content
// is ticked. No is the default, drawn as such, and Enter answers it; only
// Yes asks the controller to delete.
TEST(FileResultPage, EveryDeletionIsAskedForFirstAndOnlyYesDeletes)
{
    const QString noCopyLeft = QStringLiteral("No copy of these files will be left on this computer.");
    // Worked sizes: file1 alone is 60,000,001 bytes; both large files are 60,000,001 + 60,000,000
    // = 120,000,001.
    const QString oneLarge = CommonTools::TrasnferSizeToQString(60000001);
    const QString twoLarge = CommonTools::TrasnferSizeToQString(120000001);
    // Ticking b's original adds it to the copies already ticked: a1 and a2 (6,000) plus b0 and b1
    // (2,000) make 4 files of 8,000 bytes; the copies alone are 3 files of 7,000.
    const QString everyB = CommonTools::TrasnferSizeToQString(8000);
    const struct Case {
        const char* what;
        ENFirstLevelScanType type;
        std::vector<std::string> tick;  // rows ticked before Delete (the duplicate page starts with its copies)
        QString question;
        bool wholeGroup;
    } cases[] = {
        {"one large file", FIRST_SCAN_LARGE_FILES, {"0"},
         QStringLiteral("Delete 1 file (%1) permanently? It cannot be restored.").arg(oneLarge), false},
        {"two large files", FIRST_SCAN_LARGE_FILES, {"0", "1"},
         QStringLiteral("Delete 2 files (%1) permanently? They cannot be restored.").arg(twoLarge), false},
        {"the copies only", FIRST_SCAN_DUPLICATES, {},
         QStringLiteral("Delete 3 files (%1) permanently? They cannot be restored.")
             .arg(CommonTools::TrasnferSizeToQString(7000)), false},
        {"every file of group b", FIRST_SCAN_DUPLICATES, {"1/0"},
         QStringLiteral("Delete 4 files (%1) permanently? They cannot be restored.").arg(everyB), true},
    };
    enum class Reply { kYes, kNo, kEnter, kEscape };
    for (const Case& c : cases) {
        // No, Enter and Escape run before Yes, each on a fresh page, so no reply sees an earlier
        // one's effects.
        for (Reply reply : {Reply::kNo, Reply::kEnter, Reply::kEscape, Reply::kYes}) {
            SCOPED_TRACE(std::string(c.what) + ", reply " + std::to_string(static_cast<int>(reply)));
            PageHarness page(c.type, c.type == FIRST_SCAN_DUPLICATES ? TwoGroups() : LargeTree(2));
            for (const std::string& row : c.tick) {
                page.ClickRow(row);
            }
            const std::string ticked = page.States();
            QSignalSpy cleans(page.page.get(), &CDuplicateFileScanResult::signalClean);
            bool noIsDefault = false;
            bool noIsFocused = false;
            // Default and focus are read before answering, since the answer closes the box.
            std::function<void(ZxMessageBox*)> act = [&](ZxMessageBox* box) {
                auto* no = box->findChild<ZxStyleButton*>(QStringLiteral("pushButton_no"));
                auto* yes = box->findChild<ZxStyleButton*>(QStringLiteral("pushButton_yes"));
                noIsDefault = no->isDefault() && !yes->isDefault();
                noIsFocused = box->focusWidget() == no;
                switch (reply) {
                case Reply::kYes: ClickButton(box, "pushButton_yes"); break;
                case Reply::kNo: ClickButton(box, "pushButton_no"); break;
                // Enter goes to the focused widget, which must be No, so it must not delete.
                case Reply::kEnter: QTest::keyClick(box->focusWidget(), Qt::Key_Return); break;
                case Reply::kEscape: QTest::keyClick(box->focusWidget(), Qt::Key_Escape); break;
                }
            };
            BoxWatcher answer(act);
            uitest::Click(page.DeleteButton(), QPoint(70, 15));
            ASSERT_TRUE(answer.Seen()) << "no question before deleting";
            EXPECT_EQ(OpenBox(), nullptr) << "the answer closes the box";
            EXPECT_TRUE(answer.texts.contains(c.question)) << answer.texts.toStdString();
            EXPECT_EQ(answer.texts.contains(noCopyLeft), c.wholeGroup) << answer.texts.toStdString();
            EXPECT_FALSE(answer.texts.contains(QStringLiteral("All copies")))
                << "one question, not a second box: " << answer.texts.toStdString();
            EXPECT_TRUE(noIsDefault) << "No is what Enter answers";
            EXPECT_TRUE(noIsFocused);
            // Only Yes emits signalClean; No, Enter and Escape emit nothing.
            EXPECT_EQ(cleans.count(), reply == Reply::kYes ? 1 : 0);
            EXPECT_EQ(page.States(), ticked) << "the answer changes no selection";
        }
    }
    {
        // A failed copy is still on the disk: ticking the rest is no whole group.
        PageHarness page(FIRST_SCAN_DUPLICATES, TwoGroups());
        // Failing copy a1 keeps it on disk, so ticking original a0 does not make group a whole and
        // the count stays 0.
        page.Fail({"0/1"});
        page.ClickRow("0/0");
        EXPECT_EQ(page.page->GetWholeGroupsSelected(), 0);
    }
}

// Makes `language` the current language as the start-up does, from the
// user's stored choice (in the fixture home).
void UseLanguage(const QString& language)
{
    // Stores the choice in the language settings file, then initialises with no explicit language,
    // so the stored choice decides; the assertion confirms it took.
    CPlistSettings settings(CommonTools::GetLanguagePlistPath());
    settings.SetString(QStringLiteral("CurrentLanguage"), language);
    ASSERT_TRUE(settings.Save());
    CommonTools::InitLanguageWith(QString());
    ASSERT_EQ(CommonTools::GetCurLanguage(), language);
}

// Chinese reads "total X，selected Y。": its own labels, with the sizes ended
// by its punctuation; other languages keep theirs and no punctuation.
TEST(FileResultPage, ChineseArrangesTheSizeSentenceInItsOwnOrder)
{
    // Made before UseLanguage, which writes the stored choice into the fixture home.
    testenv::FixtureEnv env;
    struct Case {
        const char* language;
        bool chinese;
    };
    for (const Case& c : {Case{"Chinese", true}, Case{"English", false}}) {
        SCOPED_TRACE(c.language);
        UseLanguage(QLatin1String(c.language));
        PageHarness page(FIRST_SCAN_DUPLICATES, TwoGroups());
        // Chinese shows the _cn labels and hides the plain ones; other languages do the reverse.
        EXPECT_EQ(page.Label("label_total_cn")->isHidden(), !c.chinese);
        EXPECT_EQ(page.Label("label_check_cn")->isHidden(), !c.chinese);
        EXPECT_EQ(page.Label("label_total")->isHidden(), c.chinese);
        EXPECT_EQ(page.Label("label_check")->isHidden(), c.chinese);
        page.page->UpdataTotalDataSize(12345678);
        // Ticking 0/0, group a's original, changes the selected size read below.
        page.ClickRow("0/0");
        const QString total = CommonTools::TrasnferSizeToQString(12345678);
        const QString selected = CommonTools::TrasnferSizeToQString(page.page->GetSelectedDatasize());
        // U+FF0C is the fullwidth comma and U+3002 the ideographic full stop, ending the total and
        // selected sizes in Chinese only.
        EXPECT_EQ(page.Label("label_total_size")->text(), c.chinese ? total + QChar(0xFF0C) : total);
        EXPECT_EQ(page.Label("label_check_size")->text(), c.chinese ? selected + QChar(0x3002) : selected);
    }
}

TEST(FileResultPage, ClosingViewsAndSentences)
{
    PageHarness page(FIRST_SCAN_DUPLICATES, TwoGroups());
    // Setting a sentence shows the result label and hides the checked-size widget.
    page.page->SetLabelCleanResult(QStringLiteral("<b>sentence</b>"));
    EXPECT_FALSE(page.Label("label_clean_result_describe")->isHidden());
    EXPECT_TRUE(page.page->findChild<QWidget*>(QStringLiteral("widget_checkSize"))->isHidden());
    page.page->UpdataTotalDataSize(12345678);
    EXPECT_EQ(page.Label("label_total_size")->text(), CommonTools::TrasnferSizeToQString(12345678));

    // With no data, the remark says so and Select All and Delete are hidden while the column
    // headings stay.
    page.page->ShowNoDataView();
    EXPECT_EQ(page.Label("label_clean_remark")->text(), QStringLiteral("No duplicate files found."));
    EXPECT_TRUE(page.SelectAll()->isHidden());
    EXPECT_TRUE(page.DeleteButton()->isHidden());
    EXPECT_FALSE(page.Label("label_name")->isHidden()) << "the headings stay";
    // The closing view says what was deleted: the kept copies remain.
    page.page->ShowCleanSuccessView(3);
    EXPECT_EQ(page.Label("label_clean_remark")->text(), QStringLiteral("3 files have been deleted."));
    page.page->ShowCleanSuccessView(1);
    EXPECT_EQ(page.Label("label_clean_remark")->text(), QStringLiteral("1 file has been deleted."));

    PageHarness large(FIRST_SCAN_LARGE_FILES, LargeTree(0));
    large.page->ShowNoDataView();
    EXPECT_EQ(large.Label("label_clean_remark")->text(), QStringLiteral("No large files found."));
    // The large-file page refuses null data, returning false.
    EXPECT_FALSE(large.page->SetScanResultData(nullptr));
}

}  // namespace
