// The tree model, with Qt's model tester attached throughout: binding,
// sorting, locking failed rows, dropping cleaned rows (neighbours at once,
// emptied groups with them) and the duplicate group rules.
#include "CDataFactory.h"
#include "CItemData.h"
#include "CTreeModel.h"
#include "ItemRecords.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringList>

#include <memory>

#include <gtest/gtest.h>

using namespace itemtest;

namespace {

class TreeModelTest : public ::testing::Test
{
protected:
    // Binds a fresh model of the page m_page with a tester watching it.
    CTreeModel& Bind(CItemData* root)
    {
        // Building the model before its tester means the tester watches it from the start; m_page
        // is read here, so a test sets it before calling Bind.
        m_model = std::make_unique<CTreeModel>(m_page);
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The tree is bound only after the tester is attached, so every signal SetTreeData emits
        // goes through the tester's fatal checks.
        m_model->SetTreeData(root);
        return *m_model;
    }
    QStringList TopNames() const
    {
        QStringList out;
        for (int row = 0; row < m_model->rowCount(); ++row) {
            // Column 2 holds the display name, as CellsFlagsAndRoles shows, so the list gives the
            // names in top-level row order.
            out << m_model->data(m_model->index(row, 2)).toString();
        }
        return out;
    }

    // The model's constructor takes the page, so the column count depends on it: 6 here, 8 for
    // FIRST_SCAN_DUPLICATES.
    ENFirstLevelScanType m_page = FIRST_SCAN_JUNK;  // the page that shows the tree
    std::unique_ptr<CTreeModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

// A category of three sub-groups with leaves, built through the factory.
void FillJunk(CDataFactory& factory)
{
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, "/u/a", 10, 1, "a"));
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, "/u/b", 20, 1, "b"));
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_APP_CACHE, "/u/c", 30, 1, "c"));
    // With THIRD_SCAN_NONE, d sits directly under the category, so the category has three rows:
    // System Cache (a, b), App Cache (c) and d, holding 10 + 20 + 30 + 40 = 100 bytes.
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_NONE, "/u/d", 40, 1, "d"));
}

TEST_F(TreeModelTest, EmptyOrMissingTreeHasNoRows)
{
    CTreeModel& model = Bind(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    model.SortModel(TREE_SORT_SIZE_DESC);
    // With no root bound, the header has no name to give, so it returns an invalid variant.
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal).isValid());
    CDataFactory factory;
    model.SetTreeData(factory.GetItemData());
    EXPECT_EQ(model.rowCount(), 0);
    model.SortModel(TREE_SORT_NAME_ASC);
    // An empty root is still bound, and sorting it does not drop it.
    EXPECT_EQ(model.GetRootItem(), factory.GetItemData());
}

TEST_F(TreeModelTest, CellsFlagsAndRoles)
{
    CDataFactory factory;
    FillJunk(factory);
    // The category's children become the top-level rows, so the category's own name moves to the
    // header of column 2.
    CTreeModel& model = Bind(factory.GetItemData()->At(0));  // the category, as a detail pane does
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 6);
    const QModelIndex cache = model.index(0, 0);
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), QStringLiteral("System Cache"));
    EXPECT_EQ(model.rowCount(cache), 2);
    EXPECT_FALSE(model.parent(cache).isValid());
    // Row 1 under System Cache is b, the second leaf pushed; column 3 checks that parent() works
    // from a column other than 0.
    const QModelIndex leaf = model.index(1, 3, cache);
    EXPECT_EQ(model.parent(leaf), cache);
    EXPECT_EQ(model.itemFromIndex(leaf)->GetDisplayName(), QStringLiteral("b"));
    EXPECT_FALSE(model.data(leaf, Qt::DecorationRole).isValid());
    // Leaves are selectable and enabled only; check states change through setData, not through
    // Qt's checkable or editable flags.
    EXPECT_EQ(model.flags(leaf), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    EXPECT_EQ(model.flags(QModelIndex()), Qt::NoItemFlags);
    EXPECT_EQ(model.itemFromIndex(QModelIndex()), nullptr);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("System Junk"));
    // indexFromItem keeps the column it is given, so the round trip returns the same cell.
    EXPECT_EQ(model.indexFromItem(model.itemFromIndex(leaf), 3), leaf);

    // Role 0 stores a check state from any column; another role stores
    // nothing but still reports the change.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.setData(leaf, Qt::Unchecked, Qt::DisplayRole));
    EXPECT_EQ(model.itemFromIndex(leaf)->m_nCheckState, Qt::Unchecked);
    // EditRole returns true and emits dataChanged but leaves the state Unchecked, so the spy
    // counts two signals for one stored value.
    EXPECT_TRUE(model.setData(leaf, Qt::Checked, Qt::EditRole));
    EXPECT_EQ(model.itemFromIndex(leaf)->m_nCheckState, Qt::Unchecked);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(model.setData(QModelIndex(), 2, 0));

    CTreeModel duplicates(FIRST_SCAN_DUPLICATES);
    EXPECT_EQ(duplicates.columnCount(), 8);
}

TEST_F(TreeModelTest, SortingTheTopLevel)
{
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, long long>> children;  // name, size
        ENTreeViewSortType type;
        QStringList expected;
    };
    // Worked cases: in "ties apart" A and C tie at 2000000, so A stays ahead of C. In "sizes that
    // read alike" B is 4000 bytes larger but still follows A. In "names by bytes" 'Z' sorts before
    // every lowercase letter, and "ab" comes before "abc" as its prefix. An unknown type 9 leaves
    // the rows as they were inserted.
    const Case cases[] = {
        // Equal keys keep their order (stable).
        {"size desc", {{"A", 2000000}, {"B", 2000000}, {"C", 3000000}}, TREE_SORT_SIZE_DESC, {"C", "A", "B"}},
        {"size desc, ties apart", {{"A", 2000000}, {"B", 1000000}, {"C", 2000000}}, TREE_SORT_SIZE_DESC,
         {"A", "C", "B"}},
        {"size asc", {{"A", 2000000}, {"B", 1000000}, {"C", 3000000}}, TREE_SORT_SIZE_ASC, {"B", "A", "C"}},
        // Both show 1.23MB: equal keys.
        {"sizes that read alike", {{"A", 1230000}, {"B", 1234000}}, TREE_SORT_SIZE_DESC, {"A", "B"}},
        {"names by bytes", {{"app", 1}, {"Zoom", 1}, {"abc", 1}, {"ab", 1}}, TREE_SORT_NAME_ASC,
         {"Zoom", "ab", "abc", "app"}},
        {"names desc", {{"ab", 1}, {"b", 1}, {"abc", 1}}, TREE_SORT_NAME_DESC, {"b", "abc", "ab"}},
        {"unknown order", {{"B", 1}, {"A", 2}}, static_cast<ENTreeViewSortType>(9), {"B", "A"}},
    };
    for (const Case& c : cases) {
        CItemData root(QString(), QString(), nullptr, QString(), false);
        for (const auto& child : c.children) {
            // Each child is given the root as parent and is also pushed onto it, so row() and the
            // child list agree before binding.
            auto* node = new CItemData(QString::fromUtf8(child.first), QString(), &root, QString(), false);
            node->AddSizeAndCount(child.second, 1);
            root.Push_Back(node);
        }
        CTreeModel& model = Bind(&root);
        // The persistent index is taken before sorting, so the check after the sort shows that the
        // model moved it with its row.
        QPersistentModelIndex first(model.index(0, 2));
        const QString firstName = model.data(first).toString();
        QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
        model.SortModel(c.type);
        EXPECT_EQ(TopNames(), c.expected) << c.what;
        // At most one layoutChanged is allowed: a sort must not reach views as several separate
        // layout changes.
        EXPECT_LE(layouts.count(), 1) << c.what;
        // Persistent indexes follow their rows.
        EXPECT_EQ(model.data(first).toString(), firstName) << c.what;
        // The tester is reset before the model, so it never outlives the model it watches; the
        // next Bind then builds both again.
        m_tester.reset();
        m_model.reset();
    }
}

TEST_F(TreeModelTest, SortingByDateAndTypeInTheLargeFileModel)
{
    m_page = FIRST_SCAN_LARGE_FILES;
    CDataFactory factory;
    factory.Push_Back4LargeFile(LargeFile("/u/old.mov", 100000000, 1000, SECOND_SCAN_VIDEO));
    factory.Push_Back4LargeFile(LargeFile("/u/new.zip", 200000000, 3000, SECOND_SCAN_ARCHIVE));
    factory.Push_Back4LargeFile(LargeFile("/u/mid.iso", 300000000, 2000, SECOND_SCAN_OTHER));
    CTreeModel& model = Bind(factory.GetItemData());
    // On this page the third LargeFile value orders TREE_SORT_ITEMS_DESC: 3000, 2000, 1000 gives
    // new, mid, old.
    model.SortModel(TREE_SORT_ITEMS_DESC);
    EXPECT_EQ(TopNames(), QStringList({"new.zip", "mid.iso", "old.mov"}));
    model.SortModel(TREE_SORT_TYPE_ASC);
    EXPECT_EQ(TopNames(), QStringList({"new.zip", "mid.iso", "old.mov"}));  // Archive, Other, Video
    model.SortModel(TREE_SORT_SIZE_ASC);
    EXPECT_EQ(TopNames(), QStringList({"old.mov", "new.zip", "mid.iso"}));
    // The test expects SortModel to reorder the root's own children: after the size sort, At(0) is
    // old.mov (100000000) and At(1) is new.zip (200000000), so ascending order puts the first
    // ahead.
    EXPECT_TRUE(model.compareItem(factory.GetItemData()->At(0), factory.GetItemData()->At(1), TREE_SORT_SIZE_ASC));
}

TEST_F(TreeModelTest, ToolTipsTellRowsOfOneNameApart)
{
    // Large files: five files of one name, each row's tool tip its own path.
    m_page = FIRST_SCAN_LARGE_FILES;
    {
        CDataFactory factory;
        factory.Push_Back4LargeFile(LargeFile("/u/a/take.mov", 100000000, 1000));
        factory.Push_Back4LargeFile(LargeFile("/u/b/take.mov", 100000000, 1000));
        CTreeModel& model = Bind(factory.GetItemData());
        ASSERT_EQ(model.rowCount(), 2);
        QStringList tips;
        for (int row = 0; row < 2; ++row) {
            EXPECT_EQ(model.data(model.index(row, 2)).toString(), QStringLiteral("take.mov"));
            tips << model.data(model.index(row, 2), Qt::ToolTipRole).toString();
        }
        // Sorting the tips makes the check independent of the order in which the two equal rows
        // land.
        tips.sort();
        EXPECT_EQ(tips, QStringList({"/u/a/take.mov", "/u/b/take.mov"}));
        m_model.reset();
    }

    // Privacy: two recent documents of one name, the row shows each target.
    m_page = FIRST_SCAN_PRIVACY;
    CDataFactory factory;
    RecordSpec first = Fields(FIRST_SCAN_PRIVACY, SECOND_SCAN_USAGE_TRACES, THIRD_SCAN_RECENT_DOCUMENTS,
                              FOURTH_SCAN_NONE, "Report.pdf", "/u/Documents/a/Report.pdf", 0, 1);
    // The copy differs from the first only in path, so the two rows differ only in their tool
    // tips.
    RecordSpec second = first;
    second.path = "/u/Work/Report.pdf";
    factory.Push_Back4Privacy(MakeRecord(first));
    factory.Push_Back4Privacy(MakeRecord(second));
    CTreeModel& model = Bind(factory.GetItemData()->At(0));  // Usage Traces, as a detail pane does
    ASSERT_EQ(model.rowCount(), 1);
    const QModelIndex documents = model.index(0, 0);
    // Row 0 is the Recent Documents kind row; only its leaves carry a path to show.
    EXPECT_FALSE(model.data(model.index(0, 2), Qt::ToolTipRole).isValid());  // the kind has none
    ASSERT_EQ(model.rowCount(documents), 2);
    EXPECT_EQ(model.data(model.index(0, 2, documents), Qt::ToolTipRole).toString(),
              QStringLiteral("/u/Documents/a/Report.pdf"));
    EXPECT_EQ(model.data(model.index(1, 2, documents), Qt::ToolTipRole).toString(), QStringLiteral("/u/Work/Report.pdf"));
}

TEST_F(TreeModelTest, FailedLeafIsLockedAndItsGroupsFollow)
{
    CDataFactory factory;
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_XCODE_JUNK, "/u/x", 10, 1, "x"));
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_NONE, "/u/y", 10, 1, "y"));
    CItemData* category = factory.GetItemData()->At(0);
    CTreeModel& model = Bind(category);
    CItemData* sub = category->At(0);
    CItemData* leaf = sub->At(0);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The status is set on the item, not through the model, so the dataChanged signals must come
    // from the item notifying its model.
    leaf->SetCleanStatus(CLEAN_STATUS_FAILED);
    EXPECT_EQ(leaf->m_nCheckState, CHECK_STATE_DISABLED);
    EXPECT_EQ(sub->m_nCheckState, CHECK_STATE_DISABLED);  // all its children are locked
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 1);      // the row stays
    // The leaf's row and the sub-category's row were repainted, nothing above.
    bool leafRow = false;
    bool subRow = false;
    // Argument 0 of each dataChanged is the top-left index; the test checks that a repaint reached
    // both the leaf and its sub-category.
    for (const QList<QVariant>& args : changed) {
        const QModelIndex topLeft = args.at(0).toModelIndex();
        leafRow = leafRow || model.itemFromIndex(topLeft) == leaf;
        subRow = subRow || model.itemFromIndex(topLeft) == sub;
    }
    EXPECT_TRUE(leafRow);
    EXPECT_TRUE(subRow);
    // Setting a locked row changes nothing.
    leaf->setData(0, Qt::Checked);
    EXPECT_EQ(leaf->m_nCheckState, CHECK_STATE_DISABLED);
}

TEST_F(TreeModelTest, CleanedRowsLeaveWithTheGroupsTheyEmpty)
{
    CDataFactory factory;
    FillJunk(factory);
    CItemData* root = factory.GetItemData();
    CTreeModel& model = Bind(root);
    CItemData* category = root->At(0);
    CItemData* appCache = category->At(1);
    // This guards that At(1) is the App Cache group, since the steps below depend on its position.
    ASSERT_EQ(appCache->GetIdentify(), QStringLiteral("2010"));

    // c is App Cache's only leaf, so the group is emptied and leaves with it: the category drops
    // from 3 rows to 2, and d moves from row 2 to row 1.
    appCache->At(0)->SetCleanStatus(CLEAN_STATUS_CLEANED);
    // The leaf and its emptied sub-category are gone; the others stay.
    ASSERT_EQ(model.rowCount(model.index(0, 0)), 2);
    EXPECT_EQ(model.data(model.index(1, 2, model.index(0, 0))).toString(), QStringLiteral("d"));

    // Everything else cleaned: the category goes too, the root stays.
    {
        CItemData::NoticeBatch batch;
        category->At(0)->At(0)->SetCleanStatus(CLEAN_STATUS_CLEANED);
        category->At(0)->At(1)->SetCleanStatus(CLEAN_STATUS_CLEANED);
        // Once App Cache is gone, At(1) is d; it is marked removed rather than cleaned, which is
        // why its 40 bytes are missing from the cleaned total.
        category->At(1)->SetCleanStatus(CLEAN_STATUS_REMOVED);
        { CItemData::NoticeBatch inner; }
        EXPECT_EQ(model.rowCount(), 1);  // nothing dropped until the outer batch ends
    }
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(root->DataCount(), 0);
    EXPECT_EQ(root->GetSize(), 0);
    // The total is a 10 + b 20 + c 30, with d's 40 left out.
    EXPECT_EQ(root->GetCleanedSize(), 60);  // d was removed, not cleaned
}

TEST_F(TreeModelTest, NeighbouringRowsLeaveAtOnce)
{
    m_page = FIRST_SCAN_LARGE_FILES;
    CDataFactory factory;
    for (int i = 0; i < 10; ++i) {
        factory.Push_Back4LargeFile(LargeFile("/u/f" + std::to_string(i), 100 + i, 0));
    }
    CItemData* root = factory.GetItemData();
    CTreeModel& model = Bind(root);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    {
        CItemData::NoticeBatch batch;
        // Rows 2 to 5 are adjacent, so they should leave as one range; row 8 stands alone.
        for (int row : {2, 3, 4, 5, 8}) {
            root->At(row)->SetCleanStatus(CLEAN_STATUS_CLEANED);
        }
    }
    // Ranges are removed from the end backwards, so taking out row 8 first does not shift rows 2
    // to 5. In rowsRemoved, argument 1 is the first row and argument 2 the last.
    ASSERT_EQ(removed.count(), 2);  // rows 8, then 2 to 5
    EXPECT_EQ(removed.at(0).at(1).toInt(), 8);
    EXPECT_EQ(removed.at(1).at(1).toInt(), 2);
    EXPECT_EQ(removed.at(1).at(2).toInt(), 5);
    EXPECT_EQ(model.rowCount(), 5);
    // The remaining children must be renumbered 0 to 4 so that row() matches their position.
    for (int i = 0; i < root->DataCount(); ++i) {
        EXPECT_EQ(root->At(i)->row(), i);
    }
    // The survivors are f0, f1, f6, f7 and f9, whose sizes add up to 523.
    EXPECT_EQ(root->GetSize(), 100 + 101 + 106 + 107 + 109);
}

TEST_F(TreeModelTest, DuplicateGroupRules)
{
    m_page = FIRST_SCAN_DUPLICATES;
    struct Case {
        const char* what;
        int files;                // the first is the original
        std::vector<int> cleaned; // rows set to cleaned, in order
        std::vector<int> failed;  // then rows set to failed
        int groupsLeft;
        QString statuses;         // of the group's remaining entries
    };
    const Case cases[] = {
        {"copy cleaned: the original alone leaves, and the group with it", 2, {1}, {}, 0, ""},
        {"copy failed: the original is locked as well", 2, {}, {1}, 1, "64,16"},
        {"three entries, one cleaned: nothing more while another is selectable", 3, {1}, {}, 1, "1,1"},
        {"three entries, one cleaned, one failed: the original is locked", 3, {1}, {1}, 1, "64,16"},
    };
    for (const Case& c : cases) {
        CDataFactory factory;
        for (int i = 0; i < c.files; ++i) {
            // The last Duplicate argument marks row 0 as the original and every later row as a
            // copy; each file is 100 bytes.
            factory.Push_Back4DuplicateFile(Duplicate("set", "/u/f" + std::to_string(i), 100, i == 0 ? 0 : 1));
        }
        CTreeModel& model = Bind(factory.GetItemData());
        CItemData* group = factory.GetItemData()->At(0);
        for (int row : c.cleaned) {
            group->At(row)->SetCleanStatus(CLEAN_STATUS_CLEANED);
        }
        // Failed rows are applied after the cleaned ones, so in the last case row 1 refers to what
        // was row 2 before the first cleaned row left.
        for (int row : c.failed) {
            group->At(row)->SetCleanStatus(CLEAN_STATUS_FAILED);
        }
        ASSERT_EQ(model.rowCount(), c.groupsLeft) << c.what;
        if (c.groupsLeft) {
            QStringList statuses;
            for (int i = 0; i < group->DataCount(); ++i) {
                statuses << QString::number(group->At(i)->m_eCleanStatus);
            }
            EXPECT_EQ(statuses.join(','), c.statuses) << c.what;
        }
        // The original that left was not counted as cleaned.
        EXPECT_EQ(factory.GetItemData()->GetCleanedSize(), 100 * static_cast<long long>(c.cleaned.size()))
            << c.what;
        m_tester.reset();
        m_model.reset();
    }
}

TEST_F(TreeModelTest, DeletingTheTreeEmptiesTheModel)
{
    auto factory = std::make_unique<CDataFactory>();
    FillJunk(*factory);
    CTreeModel& category = Bind(factory->GetItemData()->At(0));
    CTreeModel whole(m_page);
    QAbstractItemModelTester wholeTester(&whole, QAbstractItemModelTester::FailureReportingMode::Fatal);
    whole.SetTreeData(factory->GetItemData());
    // Destroying the factory deletes the tree while both models are still bound to it, so each
    // model must let go of its root.
    factory.reset();
    EXPECT_EQ(category.rowCount(), 0);
    EXPECT_EQ(category.GetRootItem(), nullptr);
    EXPECT_EQ(whole.rowCount(), 0);
}

TEST_F(TreeModelTest, SortingTheTreeReachesTheViewsAsOneLayoutChange)
{
    CDataFactory factory;
    FillJunk(factory);
    factory.Push_Back4Weste(Junk(SECOND_SCAN_TRASH_BIN, THIRD_SCAN_NONE, "/u/t", 1000, 1, "t"));
    CTreeModel& model = Bind(factory.GetItemData());
    QPersistentModelIndex d(model.index(2, 2, model.index(0, 0)));
    ASSERT_EQ(model.data(d).toString(), QStringLiteral("d"));
    QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
    // The sort runs on the factory, not the model, yet the bound model must pass it on to its
    // views as a single layoutChanged.
    factory.SortBySize();
    EXPECT_EQ(layouts.count(), 1);
    EXPECT_EQ(TopNames(), QStringList({"Trash Bin", "System Junk"}));
    EXPECT_EQ(model.data(d).toString(), QStringLiteral("d"));
    // Inside System Junk, d (40 bytes) outranks System Cache (30) and App Cache (30), so it moves
    // from row 2 to row 0.
    EXPECT_EQ(d.row(), 0);  // 40 bytes: the largest in its category

    // Moving row 0 to row 1 under the root returns the item's new index, row 1.
    QModelIndex moved = model.moveItem(factory.GetItemData(), 0, 1);
    EXPECT_EQ(moved.row(), 1);
    EXPECT_EQ(TopNames(), QStringList({"System Junk", "Trash Bin"}));
}

TEST_F(TreeModelTest, AggregateCheckStateRule)
{
    struct Case {
        int count, unchecked, checked, disabled, expected;
    };
    const Case cases[] = {
        {0, 0, 0, 0, CHECK_STATE_DISABLED}, {3, 0, 0, 3, CHECK_STATE_DISABLED}, {3, 2, 0, 1, Qt::Unchecked},
        {3, 0, 2, 1, Qt::Checked},          {3, 1, 1, 1, Qt::PartiallyChecked}, {2, 0, 1, 0, Qt::PartiallyChecked},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CTreeModel::AggregateCheckState(c.count, c.unchecked, c.checked, c.disabled), c.expected);
    }
    CDataFactory factory;
    FillJunk(factory);
    CTreeModel& model = Bind(factory.GetItemData());
    CItemData* cache = factory.GetItemData()->At(0)->At(0);
    // Writing the field directly bypasses the model, so UpdataItemdataCheckState has to recompute
    // the group's state from its two leaves.
    cache->At(0)->m_nCheckState = Qt::Unchecked;
    model.UpdataItemdataCheckState(cache);
    EXPECT_EQ(cache->m_nCheckState, Qt::PartiallyChecked);
    cache->At(1)->m_nCheckState = Qt::Unchecked;
    model.UpdataItemdataCheckState(cache);
    EXPECT_EQ(cache->m_nCheckState, Qt::Unchecked);
}

}  // namespace
