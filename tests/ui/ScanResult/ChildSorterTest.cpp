// Sorting a result tree in steps: the order is the one sorting at once
// gives (ties kept in the order found), the event loop turns between the
// steps, a model watching sees one valid layout change, and a tree that
// changes or goes away in between is neither corrupted nor reached.
#include "CDataFactory.h"
#include "CItemData.h"
#include "CTreeModel.h"
#include "ChildSorter.h"
#include "ItemRecords.h"
#include "QtTestWait.h"

#include <QAbstractItemModelTester>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace itemtest;

namespace {

// Every test sorts in steps from a few children on, and leaves the program's
// threshold as it found it.
class ChildSorterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_threshold = CChildSorter::InStepsFrom();
        CChildSorter::SetInStepsFrom(50);
    }
    void TearDown() override
    {
        CChildSorter::SetInStepsFrom(m_threshold);
    }

    // Large files straight under the root, with many equal sizes, so the
    // order of ties shows.
    static void FillLargeFiles(CDataFactory* factory, int count)
    {
        for (int i = 0; i < count; ++i) {
            factory->Push_Back4LargeFile(
                LargeFile("/u/f" + std::to_string(i), 1000 + (i * 7919) % 37, i, SECOND_SCAN_VIDEO));
        }
    }
    // Duplicate groups of two copies each, of few distinct sizes.
    static void FillDuplicates(CDataFactory* factory, int groups)
    {
        for (int g = 0; g < groups; ++g) {
            const std::string id = "group" + std::to_string(g);
            const long long size = 100 + (g * 31) % 11;
            factory->Push_Back4DuplicateFile(Duplicate(id, "/u/a/" + id, size, 0));
            factory->Push_Back4DuplicateFile(Duplicate(id, "/u/b/" + id, size, 1));
        }
    }
    // What the user sees of a level: each row's path (or name) and size, in
    // order; and whether every row knows its own number.
    static std::vector<std::string> Rows(const CItemData* node)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < node->DataCount(); ++i) {
            CItemData* child = node->At(i);
            rows.push_back(child->GetPath().toStdString() + " " + std::to_string(child->GetSize()));
            EXPECT_EQ(child->row(), i);
        }
        return rows;
    }

    int m_threshold = 0;
};

TEST_F(ChildSorterTest, InStepsGivesTheOrderOfSortingAtOnce)
{
    struct Case {
        const char* what;
        ENFirstLevelScanType page;  // the page that shows the tree
        bool everyLevel;
        std::function<void(CDataFactory*)> fill;
        std::function<void(CDataFactory*)> sortAtOnce;
    } cases[] = {
        {"large files, every level", FIRST_SCAN_LARGE_FILES, true, [](CDataFactory* f) { FillLargeFiles(f, 3000); },
         [](CDataFactory* f) { f->SortBySize(); }},
        {"duplicate groups, the root's level", FIRST_SCAN_DUPLICATES, false,
         [](CDataFactory* f) { FillDuplicates(f, 1500); }, [](CDataFactory* f) { f->GetItemData()->SortBySize(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDataFactory atOnce, inSteps;
        c.fill(&atOnce);
        c.fill(&inSteps);
        c.sortAtOnce(&atOnce);

        CItemData* root = inSteps.GetItemData();
        CTreeModel model(c.page);
        model.SetTreeData(root);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        CChildSorter sorter;
        int done = 0;
        sorter.Sort(root, true, c.everyLevel, [&] { ++done; });
        EXPECT_EQ(done, 0) << "a node this large is sorted in steps, after Sort returns";
        EXPECT_TRUE(sorter.IsSorting(root));
        ASSERT_TRUE(testwait::WaitUntil([&] { return done > 0; }));
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(sorter.IsSorting(root));
        EXPECT_EQ(Rows(root), Rows(atOnce.GetItemData()));
        EXPECT_EQ(model.rowCount(), root->DataCount());
    }
}

TEST_F(ChildSorterTest, SmallTreesAreSortedBeforeSortReturns)
{
    CDataFactory atOnce, sorted;
    FillLargeFiles(&atOnce, 40);
    FillLargeFiles(&sorted, 40);
    atOnce.SortBySize();
    CChildSorter sorter;
    int done = 0;
    sorter.Sort(sorted.GetItemData(), true, true, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Rows(sorted.GetItemData()), Rows(atOnce.GetItemData()));
}

TEST_F(ChildSorterTest, ATreeChangedBetweenTheStepsEndsSortedAndWhole)
{
    CDataFactory factory;
    FillLargeFiles(&factory, 3000);
    CItemData* root = factory.GetItemData();
    CChildSorter sorter;
    int done = 0;
    sorter.Sort(root, true, true, [&] { ++done; });
    // A file arrives while the keys are read.
    factory.Push_Back4LargeFile(LargeFile("/u/late", 5000, 0, SECOND_SCAN_VIDEO));
    ASSERT_TRUE(testwait::WaitUntil([&] { return done > 0; }));
    ASSERT_EQ(root->DataCount(), 3001);
    EXPECT_EQ(root->At(0)->GetPath(), QStringLiteral("/u/late")) << "the largest comes first";
    for (int i = 1; i < root->DataCount(); ++i) {
        EXPECT_GE(root->At(i - 1)->GetSize(), root->At(i)->GetSize()) << i;
    }
    Rows(root);  // every row knows its number
}

TEST_F(ChildSorterTest, ATreeDeletedBetweenTheStepsIsNotReached)
{
    auto factory = std::make_unique<CDataFactory>();
    FillLargeFiles(factory.get(), 3000);
    CChildSorter sorter;
    bool done = false;
    sorter.Sort(factory->GetItemData(), true, true, [&] { done = true; });
    ASSERT_TRUE(sorter.IsRunning());
    factory.reset();
    ASSERT_TRUE(testwait::WaitUntil([&] { return !sorter.IsRunning(); }));
    EXPECT_FALSE(done) << "nobody waits for a tree that is gone";

    // A sorter that goes in the middle of a sort calls nobody afterwards.
    CDataFactory again;
    FillLargeFiles(&again, 3000);
    bool secondDone = false;
    {
        CChildSorter shortLived;
        shortLived.Sort(again.GetItemData(), true, true, [&] { secondDone = true; });
        ASSERT_TRUE(shortLived.IsRunning());
    }
    // Whatever it had queued is gone with it: the loop runs it or nothing.
    QCoreApplication::processEvents();
    EXPECT_FALSE(secondDone);
}

}  // namespace
