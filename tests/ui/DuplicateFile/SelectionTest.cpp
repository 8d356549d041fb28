// What ticking a file, a group or "Select All" selects for deletion: a rule
// that spreads too far deletes the only copy of a file; one that stops short
// leaves rows that look selected and are not (or the reverse).
#include "FileResultFixture.h"

#include <QPaintEvent>
#include <QRegion>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace filetest;

namespace {

struct SelectionCase {
    const char* name;
    std::vector<std::string> failed;   // files failed before the clicks
    std::vector<std::string> clicks;   // rows ("0", "0/1") or "all" for "Select All"
    const char* states;
};

template <size_t N>
void RunCases(ENFirstLevelScanType type, const std::function<std::unique_ptr<CDataFactory>()>& tree,
              const SelectionCase (&cases)[N])
{
    for (const SelectionCase& c : cases) {
        PageHarness page(type, tree());
        if (!c.failed.empty()) {
            page.Fail(c.failed);
        }
        for (const std::string& click : c.clicks) {
            if (click == "all") {
                page.ClickSelectAll();
            } else {
                page.ClickRow(click);
            }
        }
        EXPECT_EQ(page.States(), c.states) << c.name;
    }
}

TEST(FileResultSelection, DuplicateTable)
{
    const SelectionCase cases[] = {
        {"as handed over: copies ticked, originals not", {}, {}, "1[0 2 2] 1[0 2] all=1 del=1"},
        {"clearing both copies unchecks the group", {}, {"0/1", "0/2"}, "0[0 0 0] 1[0 2] all=1 del=1"},
        {"every group unchecked: nothing to delete", {}, {"0/1", "0/2", "1/1"}, "0[0 0 0] 0[0 0] all=0 del=0"},
        {"ticking the original of a full group checks it", {}, {"0/0"}, "2[2 2 2] 1[0 2] all=1 del=1"},
        {"the original alone: partly checked", {}, {"0/1", "0/2", "0/0"}, "1[2 0 0] 1[0 2] all=1 del=1"},
        {"an unchecked group ticks its copies only", {}, {"0/1", "0/2", "0"}, "1[0 2 2] 1[0 2] all=1 del=1"},
        {"a partly checked group clears everything", {}, {"0"}, "0[0 0 0] 1[0 2] all=1 del=1"},
        {"a checked group clears the original too", {}, {"0/0", "0"}, "0[0 0 0] 1[0 2] all=1 del=1"},
        {"Select All from partly checked clears all", {}, {"all"}, "0[0 0 0] 0[0 0] all=0 del=0"},
        {"Select All clears ticked originals", {}, {"0/0", "all"}, "0[0 0 0] 0[0 0] all=0 del=0"},
        {"Select All from unchecked: copies only", {}, {"all", "all"}, "1[0 2 2] 1[0 2] all=1 del=1"},
        {"a failed copy keeps its disabled box", {"0/1"}, {"0/2"}, "0[0 3 0] 1[0 2] all=1 del=1"},
        {"Select All leaves a failed copy alone", {"0/1"}, {"all", "all"}, "1[0 3 2] 1[0 2] all=1 del=1"},
        {"a disabled box ignores presses", {"0/1"}, {"0/1"}, "1[0 3 2] 1[0 2] all=1 del=1"},
        {"everything failed: nothing selectable", {"0/1", "0/2", "1/1"}, {}, "3[3 3 3] 3[3 3] all=x del=0"},
    };
    RunCases(FIRST_SCAN_DUPLICATES, TwoGroups, cases);
}

TEST(FileResultSelection, LargeFileTable)
{
    const SelectionCase cases[] = {
        {"nothing ticked at first", {}, {}, "0 0 0 all=0 del=0"},
        {"one file: partly", {}, {"1"}, "0 2 0 all=1 del=1"},
        {"every file by its box: checked", {}, {"0", "1", "2"}, "2 2 2 all=2 del=1"},
        {"Select All from unchecked ticks everything", {}, {"all"}, "2 2 2 all=2 del=1"},
        {"Select All from partly ticks everything", {}, {"1", "all"}, "2 2 2 all=2 del=1"},
        {"Select All from checked clears everything", {}, {"all", "all"}, "0 0 0 all=0 del=0"},
        {"a failed file stays out of Select All", {"2"}, {"all"}, "2 2 3 all=2 del=1"},
    };
    RunCases(FIRST_SCAN_LARGE_FILES, [] { return LargeTree(3); }, cases);
}

// A large file the user may not delete (another user's, as the scan marks
// it) is listed locked from the start: its box ignores presses, Select All
// passes it over, and it counts in nothing that can be deleted.
TEST(FileResultSelection, AFileTheUserMayNotDeleteIsNeverSelected)
{
    auto tree = [] { return LargeTree(3, 1); };
    const SelectionCase cases[] = {
        {"listed locked, nothing ticked", {}, {}, "0 3 0 all=0 del=0"},
        {"its box ignores presses", {}, {"1"}, "0 3 0 all=0 del=0"},
        {"Select All ticks the user's files only", {}, {"all"}, "2 3 2 all=2 del=1"},
        {"Select All twice clears them", {}, {"all", "all"}, "0 3 0 all=0 del=0"},
    };
    RunCases(FIRST_SCAN_LARGE_FILES, tree, cases);
    const std::unique_ptr<CDataFactory> listed = tree();
    EXPECT_EQ(listed->GetSize(), 60000000LL + 60000002LL) << "what can be deleted leaves it out";
    EXPECT_EQ(listed->GetItemData()->DataCount(), 3) << "listed all the same";
}

TEST(FileResultSelection, SelectedSizeAndCountCountTickedFilesOnly)
{
    PageHarness page(FIRST_SCAN_DUPLICATES, TwoGroups());
    // Three copies ticked: groups and the unticked originals do not count.
    EXPECT_EQ(page.page->GetSelectedDataNum(), 3);
    EXPECT_EQ(page.page->GetSelectedDatasize(), 3000 + 3000 + 1000);

    page.Fail({"0/1"});
    EXPECT_EQ(page.page->GetSelectedDataNum(), 2) << "a failed file is never selected";
    page.ClickRow("0/0");
    EXPECT_EQ(page.page->GetSelectedDataNum(), 3);
    EXPECT_EQ(page.page->GetSelectedDatasize(), 3000 + 3000 + 1000);
    EXPECT_EQ(page.Label("label_check_size")->text(), CommonTools::TrasnferSizeToQString(7000));
    EXPECT_FALSE(page.page->findChild<QWidget*>(QStringLiteral("widget_checkSize"))->isHidden())
        << "a selection change shows the sizes in place of the sentence";
    EXPECT_TRUE(page.Label("label_clean_result_describe")->isHidden());

    // "Select All" shows the size of what it selected: nothing, then every
    // copy that can still be deleted (one copy of a failed, 1000 of b).
    page.ClickSelectAll();
    EXPECT_EQ(page.Label("label_check_size")->text(), CommonTools::TrasnferSizeToQString(0));
    page.ClickSelectAll();
    EXPECT_EQ(page.page->GetSelectedDatasize(), 3000 + 1000);
    EXPECT_EQ(page.Label("label_check_size")->text(), CommonTools::TrasnferSizeToQString(4000));
}

// Rows far below the first hundred repaint their new state: a page that
// announced only the first rows would leave row 120 showing an empty box
// that is in fact ticked when "Delete" is pressed.
TEST(FileResultSelection, SelectAllRepaintsRowsScrolledFarDown)
{
    PageHarness page(FIRST_SCAN_LARGE_FILES, LargeTree(150));
    const QModelIndex row120 = page.Index("120");
    page.view->scrollTo(row120, QAbstractItemView::PositionAtCenter);
    page.view->viewport()->repaint();
    const QRect box(page.view->visualRect(row120).topLeft() + QPoint(12, 23), QSize(14, 14));
    ASSERT_TRUE(page.view->viewport()->rect().contains(box));

    // Every paint of the viewport from now on, and what the row showed.
    struct Painted : QObject {
        QRegion region;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                region += static_cast<QPaintEvent*>(event)->region();
            }
            return false;
        }
    } painted;
    page.view->viewport()->installEventFilter(&painted);
    page.ClickSelectAll();
    // Painting follows on the event loop.
    EXPECT_TRUE(WaitUntil([&] { return painted.region.contains(box); })) << "row 120 was not repainted after Select All";
    page.view->viewport()->removeEventFilter(&painted);

    EXPECT_EQ(page.Node("120")->m_nCheckState, Qt::Checked);
    const QImage shot = page.page->grab().toImage();
    const QRect onPage(page.view->viewport()->mapTo(page.page.get(), box.topLeft()), box.size());
    EXPECT_TRUE(uitest::Near(MeanColor(shot, onPage), MeanColor(SkinImageFile("Combox/checkbox_selected.png"))))
        << "row 120 does not show a ticked box";
}

}  // namespace
