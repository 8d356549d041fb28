// The result tree: what a node shows, how a clean result moves sizes and
// counts up to the root, and that random mixtures of inserts, cleans,
// failures, removals and skips keep every sum right.
#include "CDataFactory.h"
#include "CItemData.h"
#include "CTreeModel.h"
#include "ItemRecords.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <random>

#include <gtest/gtest.h>

using namespace itemtest;

namespace {

// root -> category (identify "1001") -> leaves, built by hand.
struct SmallTree {
    // Held by value, so the fixture's lifetime bounds the tree; every node below it is created on
    // the heap and linked in with Push_Back.
    CItemData root{QString(), QString(), nullptr, QString(), false};
    // Set once in the constructor; the hand-built tests hang their leaves here, except the sort
    // test, which also adds a second group under root.
    CItemData* category = nullptr;
    // Leaves in insertion order; its size also numbers each new leaf's path, so paths stay
    // distinct within one fixture.
    std::vector<CItemData*> leaves;

    // Links a new leaf under parent, attaches a one-item junk record of the given size, then adds
    // that size and one item to the parent and every node above it, so the sums match what the
    // clean tests expect: leaves of 10 and 20 give category and root a size of 30 and 2 items.
    CItemData* AddLeaf(CItemData* parent, long long size, int check)
    {
        auto* leaf = new CItemData(QStringLiteral("f"), QString(), parent, QString(), false);
        // Set before the record so each test chooses which leaves count as selected for cleaning.
        leaf->m_nCheckState = check;
        parent->Push_Back(leaf);
        // Junk's count defaults to 1, which matches the single item added to each ancestor below.
        leaf->SetItemInfo(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_NONE, "/h/f" + std::to_string(leaves.size()),
                               size));
        // The walk stops at root, whose parent() is null.
        for (CItemData* node = parent; node; node = node->parent()) {
            node->AddSizeAndCount(size, 1);
        }
        leaves.push_back(leaf);
        return leaf;
    }
    SmallTree()
    {
        // Given root as its parent in the constructor and also pushed into root's children, the
        // same pairing AddLeaf uses.
        category = new CItemData(QStringLiteral("System Junk"), QString(), &root, QStringLiteral("1001"), false);
        // Starts partly checked so the clean test can watch it drop to Unchecked once its only
        // checked leaf is cleaned.
        category->m_nCheckState = Qt::PartiallyChecked;
        root.Push_Back(category);
    }
};

// Each case builds a record with Fields and checks what a detached leaf reads from it, while its
// display name stays the one passed to its constructor.
TEST(ItemTree, LeafTakesSizeCountAndPathFromItsRecord)
{
    struct Case {
        const char* what;
        RecordSpec desc;
        long long size;
        int count;
        const char* path;
    };
    // A record count of 0 is expected to read as 1 item, and the privacy and damaged-login-item
    // kinds are expected to report an empty path even though their records carry one.
    const Case cases[] = {
        {"count 0 counts one",
         Fields(FIRST_SCAN_JUNK, SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_NONE, FOURTH_SCAN_NONE, "a", "/h/a", 700, 0), 700, 1,
         "/h/a"},
        {"a count is kept",
         Fields(FIRST_SCAN_PRIVACY, SECOND_SCAN_MAIL_ATTACHMENTS, THIRD_SCAN_NONE, FOURTH_SCAN_NONE, "m", "/h/m.pdf", 5, 7),
         5, 7, "/h/m.pdf"},
        {"usage traces name no file",
         Fields(FIRST_SCAN_PRIVACY, SECOND_SCAN_USAGE_TRACES, THIRD_SCAN_RECENT_DOCUMENTS, FOURTH_SCAN_NONE, "doc",
              "/h/doc.txt", 0, 2),
         0, 2, ""},
        {"chat data names no file",
         Fields(FIRST_SCAN_PRIVACY, SECOND_SCAN_CHAT_DATA, THIRD_SCAN_IMESSAGE, FOURTH_SCAN_NONE, "chat", "chat with x", 10,
              1),
         10, 1, ""},
        {"online traces name no file",
         Fields(FIRST_SCAN_PRIVACY, SECOND_SCAN_ONLINE_TRACES, THIRD_SCAN_SAFARI, FOURTH_SCAN_COOKIES, "c", "cookies", 0,
              30),
         0, 30, ""},
        {"damaged login items name no file",
         Fields(FIRST_SCAN_JUNK, SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_DAMAGED_LOGIN_ITEMS, FOURTH_SCAN_NONE, "x",
              "Broken Helper", 0, 1),
         0, 1, ""},
    };
    for (const Case& c : cases) {
        // The leaf has no parent, so nothing above it is involved; only its own getters are
        // checked.
        CItemData leaf(QStringLiteral("n"), QString(), nullptr, QString(), false);
        leaf.SetItemInfo(MakeRecord(c.desc));
        EXPECT_EQ(leaf.GetSize(), c.size) << c.what;
        EXPECT_EQ(leaf.GetItems(), c.count) << c.what;
        EXPECT_EQ(leaf.GetPath(), QString::fromUtf8(c.path)) << c.what;
        EXPECT_EQ(leaf.GetDisplayName(), QStringLiteral("n")) << c.what;
    }
}

TEST(ItemTree, ColumnsFollowTheWorkModel)
{
    CItemData leaf(QStringLiteral("movie.mov"), QStringLiteral("/h/movie.mov"), nullptr, QString(), false);
    // The type text comes from the factory's lookup for the video kind and is expected back as
    // "Video" in column 5 of the large-files page.
    leaf.SetType(CDataFactory::GetDisplayTypeByType(SECOND_SCAN_VIDEO));
    // 2021-03-04 12:00 UTC: the same date in every time zone within 12 hours.
    leaf.SetItemInfo(LargeFile("/h/movie.mov", 2500000, 1614859200));
    leaf.m_nCheckState = Qt::Checked;
    {
        // The large-files page has 8 columns, indexes 0 to 7; index 8 is past the end and is
        // expected to give an invalid value.
        const ENFirstLevelScanType page = FIRST_SCAN_LARGE_FILES;
        EXPECT_EQ(leaf.columnCount(page), 8);
        EXPECT_EQ(leaf.data(0, page).toInt(), Qt::Checked);
        EXPECT_EQ(leaf.data(2, page).toString(), QStringLiteral("movie.mov"));
        EXPECT_EQ(leaf.data(3, page).toString(), QStringLiteral("2021-03-04"));
        // 2500000 bytes is expected as "2.50MB", that is, divided by 1,000,000 and shown with two
        // decimals.
        EXPECT_EQ(leaf.data(4, page).toString(), QStringLiteral("2.50MB"));
        EXPECT_EQ(leaf.data(5, page).toString(), QStringLiteral("Video"));
        EXPECT_EQ(leaf.data(6, page).toString(), QStringLiteral("/h/movie.mov"));
        EXPECT_EQ(leaf.data(7, page).toInt(), CLEAN_STATUS_IDLE);
        EXPECT_FALSE(leaf.data(8, page).isValid());
        EXPECT_EQ(leaf.GetLastUsedDate(), 1614859200);
    }
    {
        const ENFirstLevelScanType page = FIRST_SCAN_DUPLICATES;
        // FileSpec gave the record a count of 1, and the duplicates page is expected to show "1"
        // in column 3, where the large-files page shows the date.
        EXPECT_EQ(leaf.data(3, page).toString(), QStringLiteral("1"));
    }
    {
        const ENFirstLevelScanType page = FIRST_SCAN_JUNK;
        // The junk page has 6 columns: the path is expected in both columns 1 and 4, the size in 3
        // and the clean status in 5.
        EXPECT_EQ(leaf.columnCount(page), 6);
        EXPECT_EQ(leaf.data(1, page).toString(), QStringLiteral("/h/movie.mov"));
        EXPECT_EQ(leaf.data(3, page).toString(), QStringLiteral("2.50MB"));
        EXPECT_EQ(leaf.data(4, page).toString(), QStringLiteral("/h/movie.mov"));
        EXPECT_EQ(leaf.data(5, page).toInt(), CLEAN_STATUS_IDLE);
        EXPECT_FALSE(leaf.data(6, page).isValid());
    }
    // A node that shows counts shows its count as its size.
    CItemData group(QStringLiteral("Cookies"), QString(), nullptr, QStringLiteral("3005"), true);
    // The size passed here is deliberately large so that the display can only read 42 if it shows
    // the count.
    group.AddSizeAndCount(9999999, 42);
    EXPECT_EQ(group.GetDisplaySize(), QStringLiteral("42"));
}

TEST(ItemTree, StructureAndSelection)
{
    SmallTree t;
    CItemData* a = t.AddLeaf(t.category, 10, Qt::Checked);
    CItemData* b = t.AddLeaf(t.category, 20, Qt::Checked);
    // Out-of-range indexes on either side are expected to give nullptr rather than fail.
    EXPECT_EQ(t.category->At(-1), nullptr);
    EXPECT_EQ(t.category->At(t.category->DataCount()), nullptr);
    // Root has no parent and is expected to report row 0.
    EXPECT_EQ(t.root.row(), 0);
    EXPECT_EQ(b->row(), 1);
    EXPECT_EQ(b->parent(), t.category);

    // Once a leaf is disabled, a later Checked is expected to be ignored: the disabled state
    // sticks.
    b->setData(0, CHECK_STATE_DISABLED);
    b->setData(0, Qt::Checked);
    EXPECT_EQ(b->m_nCheckState, CHECK_STATE_DISABLED);
    b->setData(1, Qt::Unchecked);  // only column 0 is stored
    EXPECT_EQ(b->m_nCheckState, CHECK_STATE_DISABLED);

    // After the swap, rows are expected to follow the new positions, so a moves to row 1.
    t.category->swapChildren(0, 1);
    EXPECT_EQ(t.category->At(0), b);
    EXPECT_EQ(a->row(), 1);
    // The taken child is unlinked, with a null parent and the rows after it shifted down; the
    // caller must delete it, as the next lines do.
    CItemData* taken = t.category->takaChild(0);
    EXPECT_EQ(taken, b);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(a->row(), 0);
    delete taken;
    // Deleting a linked node unlinks it.
    delete a;
    EXPECT_EQ(t.category->DataCount(), 0);
}

TEST(ItemTree, CleaningTheLastSelectedLeafEndsItsCategory)
{
    SmallTree t;
    // One selected leaf of 1000 and one unselected leaf of 300 under the same category, so the
    // root starts at 1300 and 2 items.
    CItemData* cleaned = t.AddLeaf(t.category, 1000, Qt::Checked);
    t.AddLeaf(t.category, 300, Qt::Unchecked);
    // The category and the leaf are marked as cleaning before the leaf finishes, the order the
    // property tests also follow.
    t.category->SetCleanStatus(CLEAN_STATUS_CLEANING);
    cleaned->SetCLeaningStatus();

    QSignalSpy leafSpy(cleaned, &CItemData::signalCleanFinish);
    QSignalSpy rootSpy(&t.root, &CItemData::signalCleanFinish);
    // Expected after this single call: the 1000 moves from the live sizes into the category's
    // cleaned counters, root drops to 300 and 1 item, the cleaned leaf reads 0, and the category,
    // left with no checked leaf, turns Unchecked and cleaned.
    cleaned->SetCleanStatus(CLEAN_STATUS_CLEANED);

    EXPECT_EQ(t.category->m_nCheckState, Qt::Unchecked);
    EXPECT_EQ(t.category->m_eCleanStatus, CLEAN_STATUS_CLEANED);
    EXPECT_EQ(t.category->GetCleanedSize(), 1000);
    EXPECT_EQ(t.category->GetCleanedCount(), 1);
    EXPECT_EQ(t.category->GetSize(), 300);
    EXPECT_EQ(t.root.GetSize(), 300);
    EXPECT_EQ(t.root.GetItems(), 1);
    EXPECT_EQ(cleaned->GetSize(), 0);
    EXPECT_EQ(cleaned->GetItems(), 0);
    // The leaf's notice carries the leaf itself, while the root's carries nullptr.
    ASSERT_EQ(leafSpy.count(), 1);
    EXPECT_EQ(leafSpy.at(0).at(0).value<CItemData*>(), cleaned);
    ASSERT_EQ(rootSpy.count(), 1);
    EXPECT_EQ(rootSpy.at(0).at(0).value<CItemData*>(), nullptr);
}

TEST(ItemTree, FailuresCountUpwardAndOutliveTheNextPass)
{
    SmallTree t;
    CItemData* failed = t.AddLeaf(t.category, 400, Qt::Checked);
    CItemData* later = t.AddLeaf(t.category, 600, Qt::Checked);
    failed->SetCLeaningStatus();
    later->SetCLeaningStatus();
    // While any sibling is still cleaning, the category is expected to stay in the cleaning state.
    failed->SetCleanStatus(CLEAN_STATUS_FAILED);
    EXPECT_EQ(t.category->m_eCleanStatus, CLEAN_STATUS_CLEANING);  // `later` still cleaning
    later->SetCleanStatus(CLEAN_STATUS_FAILED);
    EXPECT_EQ(t.category->m_eCleanStatus, CLEAN_STATUS_FAILED);
    // Failed sizes add up through the category to root: 400 + 600 = 1000 across 2 items.
    EXPECT_EQ(t.root.GetFailedSize(), 1000);
    EXPECT_EQ(t.root.GetFailedCount(), 2);
    EXPECT_EQ(t.root.GetSize(), 1000);  // failed items stay listed

    // A second pass cleans `later`: the category stays failed, because the
    // failed count is not reset.
    t.category->ResetCleanCache();
    // Set back to Checked so the second pass treats it as selected again.
    later->m_nCheckState = Qt::Checked;
    later->SetCLeaningStatus();
    later->SetCleanStatus(CLEAN_STATUS_CLEANED);
    // After the reset the failed size is 0, yet the count of 2 remains.
    EXPECT_EQ(t.category->GetFailedSize(), 0);
    EXPECT_EQ(t.category->GetFailedCount(), 2);
    EXPECT_EQ(t.category->m_eCleanStatus, CLEAN_STATUS_FAILED);
}

TEST(ItemTree, RemovedLeafLeavesWithoutCountingAsCleaned)
{
    SmallTree t;
    CItemData* removed = t.AddLeaf(t.category, 250, Qt::Unchecked);
    t.AddLeaf(t.category, 50, Qt::Unchecked);
    // Removed without ever being marked cleaning: root drops from 300 to 50 and 2 items to 1,
    // while the cleaned counters stay 0, so removal is not counted as cleaning.
    removed->SetCleanStatus(CLEAN_STATUS_REMOVED);
    EXPECT_EQ(t.root.GetSize(), 50);
    EXPECT_EQ(t.category->GetItems(), 1);
    EXPECT_EQ(t.root.GetCleanedSize(), 0);
    EXPECT_EQ(t.root.GetCleanedCount(), 0);
    EXPECT_EQ(removed->GetSize(), 0);
}

TEST(ItemTree, WhichStatusesSignal)
{
    SmallTree t;
    CItemData* leaf = t.AddLeaf(t.category, 1, Qt::Checked);
    QSignalSpy leafSpy(leaf, &CItemData::signalCleanFinish);
    QSignalSpy categorySpy(t.category, &CItemData::signalCleanFinish);
    QSignalSpy rootSpy(&t.root, &CItemData::signalCleanFinish);

    // Idle is expected to emit nothing.
    leaf->SetCleanStatus(CLEAN_STATUS_IDLE);
    EXPECT_EQ(leafSpy.count(), 0);
    // Cleaning on the leaf emits once; the category's own done status emits on the category but
    // reaches no further up.
    leaf->SetCleanStatus(CLEAN_STATUS_CLEANING);
    t.category->SetCleanStatus(CLEAN_STATUS_CATEGORY_DONE);
    EXPECT_EQ(leafSpy.count(), 1);
    EXPECT_EQ(categorySpy.count(), 1);
    EXPECT_EQ(rootSpy.count(), 0);  // no counter changed
    EXPECT_EQ(t.category->m_eCleanStatus, CLEAN_STATUS_CATEGORY_DONE);
}

TEST(ItemTree, SortOrdersOneLevelBySizeThenCount)
{
    SmallTree t;
    // A second group under root, so the test can check that sorting one node leaves another node's
    // children alone.
    auto* group = new CItemData(QStringLiteral("g"), QString(), &t.root, QStringLiteral("1002"), false);
    t.root.Push_Back(group);
    CItemData* small = t.AddLeaf(t.category, 5, 0);
    CItemData* big = t.AddLeaf(t.category, 50, 0);
    CItemData* inGroupSmall = t.AddLeaf(group, 1, 0);
    CItemData* inGroupBig = t.AddLeaf(group, 2, 0);
    // Equal sizes: the one with more items first.
    auto* fewer = new CItemData(QStringLiteral("x"), QString(), t.category, QString(), false);
    t.category->Push_Back(fewer);
    fewer->SetItemInfo(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_NONE, "/h/x", 50, 1));
    auto* more = new CItemData(QStringLiteral("y"), QString(), t.category, QString(), false);
    t.category->Push_Back(more);
    more->SetItemInfo(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_NONE, "/h/y", 50, 3));

    // Expected order: more (50, 3 items), big (50, 1), fewer (50, 1), small (5); big stays ahead
    // of fewer because it was inserted first and their keys are equal.
    t.category->SortBySize();
    EXPECT_EQ(t.category->At(0), more);
    EXPECT_EQ(t.category->At(1), big);  // equal keys keep their order
    EXPECT_EQ(t.category->At(2), fewer);
    EXPECT_EQ(t.category->At(3), small);
    // After a sort, each child's row is expected to match its new position.
    for (int i = 0; i < t.category->DataCount(); ++i) {
        EXPECT_EQ(t.category->At(i)->row(), i);
    }
    // Only the node's own children moved.
    EXPECT_EQ(group->At(0), inGroupSmall);
    EXPECT_EQ(group->At(1), inGroupBig);

    // Sorting by count is expected to put more, with 3 items, first.
    t.category->SortByNumber();
    EXPECT_EQ(t.category->At(0), more);
    // ComparePriorityBySize is expected to be false for two equal sizes, so it is a strict order.
    EXPECT_TRUE(CItemData::ComparePriorityByItems(more, big));
    EXPECT_FALSE(CItemData::ComparePriorityBySize(fewer, big));
}

TEST(ItemTree, LeavesKeepNoCopyOfTheirRecordTexts)
{
    CDataFactory factory;
    // The factory places the junk record under root's first child and the duplicate under its
    // second, which is where the next two lines look.
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_NONE, "/h/Library/Logs/x.log", 10));
    factory.Push_Back4DuplicateFile(Duplicate("k", "/h/a.txt", 5, 0));
    CItemData* junk = factory.GetItemData()->At(0)->At(0);
    CItemData* copy = factory.GetItemData()->At(1)->At(0);
    // The texts still read as the record's.
    EXPECT_EQ(junk->GetDisplayName(), QStringLiteral("x.log"));
    EXPECT_EQ(junk->GetIcon(), QStringLiteral("/h/Library/Logs/x.log"));
    EXPECT_EQ(copy->GetDisplayName(), QStringLiteral("/h/a.txt"));
    EXPECT_EQ(copy->GetIcon(), QString());
}

// --- property test ---------------------------------------------------------------------

struct Shadow {
    // Size as inserted into the record.
    long long size = 0;
    // Count as the tree counts it: a record count of 0 is stored here as 1.
    int count = 0;
    // QPointer turns null when a group is deleted, so ancestors removed from the tree are skipped
    // rather than read.
    std::vector<QPointer<CItemData>> ancestors;  // nearest first, up to the root
    // 0 while the leaf is still open; otherwise the ending status read when its notice arrived.
    int ended = 0;                               // status seen on its signal
};

// Recursively checks that each node with children has consistent parent links and rows, and that
// its size and item count equal the sums over its children.
void ExpectSumsHold(CItemData* node, const char* when)
{
    // Leaves return early, because their values come from their own records rather than from
    // children.
    if (node->DataCount() == 0) {
        return;
    }
    long long size = 0;
    int count = 0;
    for (int i = 0; i < node->DataCount(); ++i) {
        CItemData* child = node->At(i);
        ASSERT_EQ(child->parent(), node) << when;
        ASSERT_EQ(child->row(), i) << when;
        ExpectSumsHold(child, when);
        size += child->GetSize();
        count += child->GetItems();
    }
    EXPECT_EQ(node->GetSize(), size) << when << " at " << node->GetDisplayName().toStdString();
    EXPECT_EQ(node->GetItems(), count) << when;
}

void ExpectCountersMatch(const std::vector<Shadow>& shadows, CItemData* root, const char* when)
{
    // operator[] value-initializes a new array, so each ancestor's four counters start at zero.
    std::map<CItemData*, std::array<long long, 4>> expected;  // cleaned size, count, failed size, count
    long long removedSize = 0;
    int removedCount = 0;
    long long total = 0;
    int totalCount = 0;
    // Every ended leaf adds its size and count to the cleaned or failed counters of each ancestor
    // still alive; cleaned and removed leaves leave the live total, while failed and skipped ones
    // stay in it. Example: leaves of 100 cleaned, 50 failed and 30 removed give root 180 - 130 =
    // 50.
    for (const Shadow& s : shadows) {
        total += s.size;
        totalCount += s.count;
        for (const QPointer<CItemData>& up : s.ancestors) {
            if (!up) {
                continue;
            }
            auto& e = expected[up.data()];
            if (s.ended == CLEAN_STATUS_CLEANED) {
                e[0] += s.size;
                e[1] += s.count;
            } else if (s.ended == CLEAN_STATUS_FAILED) {
                e[2] += s.size;
                e[3] += s.count;
            }
        }
        if (s.ended == CLEAN_STATUS_CLEANED || s.ended == CLEAN_STATUS_REMOVED) {
            removedSize += s.size;
            removedCount += s.count;
        }
    }
    // Only nodes that are an ancestor of some inserted leaf are checked.
    for (const auto& entry : expected) {
        EXPECT_EQ(entry.first->GetCleanedSize(), entry.second[0]) << when;
        EXPECT_EQ(entry.first->GetCleanedCount(), entry.second[1]) << when;
        EXPECT_EQ(entry.first->GetFailedSize(), entry.second[2]) << when;
        EXPECT_EQ(entry.first->GetFailedCount(), entry.second[3]) << when;
    }
    EXPECT_EQ(root->GetSize(), total - removedSize) << when;
    EXPECT_EQ(root->GetItems(), totalCount - removedCount) << when;
}

// Builds a random tree through the factory of the given work model and
// watches every leaf's finish signal.
struct RandomTree {
    CDataFactory factory;
    std::vector<Shadow> shadows;
    // Together with openIndex, a pair of parallel vectors: the same position holds an open leaf
    // and its index in shadows.
    std::vector<CItemData*> open;  // leaves not yet ended, by shadow index
    std::vector<size_t> openIndex;
    // Counts every leaf notice, whatever the status.
    int leafSignals = 0;
    // Counts the root notices that carry a null item.
    int rootNullSignals = 0;

    explicit RandomTree(std::mt19937& rng)
    {
        QObject::connect(factory.GetItemData(), &CItemData::signalCleanFinish, [this](CItemData* item) {
            if (!item) {
                ++rootNullSignals;
            }
        });
        (void)rng;
    }

    // Pushes one random record through the factory, then finds the group the factory filed it
    // under by its identify and takes that group's last child as the new leaf.
    void Insert(std::mt19937& rng, bool duplicates)
    {
        // Sizes go up to 5,000,000 and counts range from 0 to 3, so the count-0-as-1 rule is
        // exercised.
        const long long size = std::uniform_int_distribution<long long>(0, 5000000)(rng);
        const int count = std::uniform_int_distribution<int>(0, 3)(rng);
        const int n = static_cast<int>(shadows.size());
        CItemData* parent = nullptr;
        if (duplicates) {
            // Only nine set ids, so the sets collect several files each.
            const std::string id = "set" + std::to_string(std::uniform_int_distribution<int>(0, 8)(rng));
            // Every third insert is flagged 0, the file its set keeps.
            ST_ItemInfo* item = Duplicate(id, "/h/d/" + std::to_string(n), size, n % 3 == 0 ? 0 : 1);
            // Overwritten after Duplicate, which would otherwise leave the count at FileSpec's 1.
            item->pData->nCount = count;
            factory.Push_Back4DuplicateFile(item);
            // If the id matches more than one group, the last match wins.
            for (int i = 0; i < factory.GetItemData()->DataCount(); ++i) {
                if (factory.GetItemData()->At(i)->GetIdentify() == QString::fromStdString(id)) {
                    parent = factory.GetItemData()->At(i);
                }
            }
        } else {
            const int second = std::uniform_int_distribution<int>(SECOND_SCAN_SYSTEM_JUNK, SECOND_SCAN_DOWNLOADS)(rng);
            const int thirds[] = {THIRD_SCAN_NONE, THIRD_SCAN_SYSTEM_CACHE, THIRD_SCAN_APP_CACHE};
            const int third = thirds[std::uniform_int_distribution<int>(0, 2)(rng)];
            factory.Push_Back4Weste(Junk(second, third, "/h/j/" + std::to_string(n), size, count));
            CItemData* group = nullptr;
            for (int i = 0; i < factory.GetItemData()->DataCount(); ++i) {
                // Junk groups are looked up by their second-level kind written as a number; a
                // third level other than none selects a subgroup inside that group.
                if (factory.GetItemData()->At(i)->GetIdentify() == QString::number(second)) {
                    group = factory.GetItemData()->At(i);
                }
            }
            parent = group;
            if (third != THIRD_SCAN_NONE) {
                for (int i = 0; i < group->DataCount(); ++i) {
                    if (group->At(i)->GetIdentify() == QString::number(third)) {
                        parent = group->At(i);
                    }
                }
            }
        }
        // Relies on the factory having appended the new record as the last child of the group it
        // chose.
        CItemData* leaf = parent->At(parent->DataCount() - 1);
        Shadow shadow;
        shadow.size = size;
        shadow.count = count == 0 ? 1 : count;
        // Nearest first, up to and including root.
        for (CItemData* up = parent; up; up = up->parent()) {
            shadow.ancestors.emplace_back(up);
        }
        shadows.push_back(shadow);
        const size_t index = shadows.size() - 1;
        QObject::connect(leaf, &CItemData::signalCleanFinish, [this, index, leaf](CItemData*) {
            ++leafSignals;
            // The status is read when the notice arrives, not when it was requested.
            const int status = leaf->m_eCleanStatus;
            // Only these four statuses close a leaf; any other notice only counts toward
            // leafSignals.
            if (status == CLEAN_STATUS_CLEANED || status == CLEAN_STATUS_FAILED || status == CLEAN_STATUS_REMOVED
                || status == CLEAN_STATUS_SKIPPED) {
                shadows[index].ended = status;
                // Erasing at the same position in both vectors keeps them aligned.
                for (size_t k = 0; k < open.size(); ++k) {
                    if (openIndex[k] == index) {
                        open.erase(open.begin() + static_cast<long>(k));
                        openIndex.erase(openIndex.begin() + static_cast<long>(k));
                        break;
                    }
                }
            }
        });
        open.push_back(leaf);
        openIndex.push_back(index);
    }

    // Ends one random open leaf with a random status; returns the status.
    int EndOne(std::mt19937& rng)
    {
        // The caller must make sure open is non-empty; both tests do so before calling.
        const size_t k = std::uniform_int_distribution<size_t>(0, open.size() - 1)(rng);
        // Cleaned appears twice, so it is drawn two times in five.
        const ENItemCleanStatus statuses[] = {CLEAN_STATUS_CLEANED, CLEAN_STATUS_CLEANED, CLEAN_STATUS_FAILED,
                                              CLEAN_STATUS_REMOVED, CLEAN_STATUS_SKIPPED};
        const ENItemCleanStatus status = statuses[std::uniform_int_distribution<int>(0, 4)(rng)];
        CItemData* leaf = open[k];
        // Marked as cleaning first, as the hand-built clean tests do.
        leaf->SetCLeaningStatus();
        leaf->SetCleanStatus(status);
        return status;
    }
};

TEST(ItemTreeProperty, InsertsAndEndsInAnyMixtureKeepEverySum)
{
    // Twenty seeds of 300 steps each; even seeds build duplicate sets, odd seeds junk groups.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 rng(seed);
        RandomTree tree(rng);
        int ends = 0;
        for (int step = 0; step < 300; ++step) {
            // A step inserts when nothing is open, and otherwise with a one-in-three chance; in
            // all other cases it ends a leaf.
            if (tree.open.empty() || std::uniform_int_distribution<int>(0, 2)(rng) == 0) {
                tree.Insert(rng, seed % 2 == 0);
            } else {
                tree.EndOne(rng);
                ++ends;
            }
        }
        ExpectSumsHold(tree.factory.GetItemData(), "inserts and ends");
        ExpectCountersMatch(tree.shadows, tree.factory.GetItemData(), "inserts and ends");
        // Each ended leaf is expected to cause exactly one null root notice.
        EXPECT_EQ(tree.rootNullSignals, ends) << "one root notice per ended leaf";
        EXPECT_EQ(tree.leafSignals, ends + 0) << "one leaf notice per ended leaf (the statuses set here)";
        // Reports the seed so a failing run can be replayed.
        if (HasFailure()) {
            FAIL() << "seed " << seed;
        }
    }
}

TEST(ItemTreeProperty, ABoundModelDroppingRowsKeepsEverySum)
{
    for (ENFirstLevelScanType model : {FIRST_SCAN_JUNK, FIRST_SCAN_DUPLICATES}) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            // Mixing the model into the seed gives the two models different draws for the same
            // seed.
            std::mt19937 rng(seed * 7919u + model);
            RandomTree tree(rng);
            for (int i = 0; i < 200; ++i) {
                tree.Insert(rng, model == FIRST_SCAN_DUPLICATES);
            }
            // The model is bound only after all 200 inserts, so every later change happens while
            // it is attached.
            CTreeModel treeModel(model);
            // The tester re-reads the whole model after every change: two
            // seeds with it are enough.
            std::unique_ptr<QAbstractItemModelTester> tester;
            if (seed <= 2) {
                tester = std::make_unique<QAbstractItemModelTester>(
                    &treeModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
            }
            // The tree is bound first and sorted after, so the sort runs while the model is
            // attached.
            treeModel.SetTreeData(tree.factory.GetItemData());
            tree.factory.SortBySize();
            while (!tree.open.empty()) {
                // Some results one by one, some in batches as the bridge
                // delivers them.
                const int batch = std::uniform_int_distribution<int>(1, 12)(rng);
                // A NoticeBatch is held in scope while each batch of leaves is ended.
                CItemData::NoticeBatch notices;
                for (int i = 0; i < batch && !tree.open.empty(); ++i) {
                    tree.EndOne(rng);
                }
            }
            ExpectSumsHold(tree.factory.GetItemData(), "model bound");
            ExpectCountersMatch(tree.shadows, tree.factory.GetItemData(), "model bound");
            // Every cleaned or removed leaf left the tree with every group it
            // emptied; every remaining leaf is locked.
            int remaining = 0;
            std::function<void(CItemData*)> walk = [&](CItemData* node) {
                for (int i = 0; i < node->DataCount(); ++i) {
                    CItemData* child = node->At(i);
                    // Childless nodes count as the leaves still present; each must have failed or
                    // been skipped and must be disabled.
                    if (child->DataCount() == 0) {
                        ++remaining;
                        EXPECT_TRUE(child->m_eCleanStatus == CLEAN_STATUS_FAILED
                                    || child->m_eCleanStatus == CLEAN_STATUS_SKIPPED);
                        EXPECT_EQ(child->m_nCheckState, CHECK_STATE_DISABLED);
                    }
                    walk(child);
                }
            };
            walk(tree.factory.GetItemData());
            int locked = 0;
            for (const Shadow& s : tree.shadows) {
                locked += (s.ended == CLEAN_STATUS_FAILED || s.ended == CLEAN_STATUS_SKIPPED) ? 1 : 0;
            }
            // This equals the number of failed and skipped shadows only if every cleaned or
            // removed leaf, and every group it emptied, has left the tree.
            EXPECT_EQ(remaining, locked);
            // Every inserted leaf ends in this test, so one null root notice is expected per
            // shadow.
            EXPECT_EQ(tree.rootNullSignals, static_cast<int>(tree.shadows.size()));
            if (HasFailure()) {
                FAIL() << "model " << model << " seed " << seed;
            }
        }
    }
}

}  // namespace
