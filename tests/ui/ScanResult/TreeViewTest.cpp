// The item tree of a detail pane: the delegate's hit boxes (pressed through
// the view's viewport, as a user would), the view's check propagation down
// and up the whole result tree, and the pane's select-all box.
#include "CThirdItem.h"
#include "CTreeDelegate.h"
#include "TestEnv.h"
#include "ViewFixture.h"
#include "ZxStyleCheckBox.h"
#include "ZxTreeView.h"

#include <QFont>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace viewtest;

namespace {

const QString kCacheA = QStringLiteral("/home/u/Library/Caches/a");
const QString kCacheB = QStringLiteral("/home/u/Library/Caches/b");
const QString kCacheC = QStringLiteral("/home/u/Library/Caches/c");
const QString kLog = QStringLiteral("/home/u/Library/Logs/x.log");

// System Junk: a "System Cache" sub-group of three caches and one log
// directly in the category; App Junk: two caches. The view shows System
// Junk.
class TreeViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        factory.AddItemInfo(SECOND_SCAN_SYSTEM_JUNK, false);
        factory.AddItemInfo(SECOND_SCAN_APP_JUNK, false);
        factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, kCacheA.toStdString(), 1000));
        factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, kCacheB.toStdString(), 2000));
        factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, kCacheC.toStdString(), 3000));
        factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_NONE, kLog.toStdString(), 500));
        factory.Push_Back4Weste(Junk(SECOND_SCAN_APP_JUNK, THIRD_SCAN_APP_CACHE, "/sys/Library/Caches/p", 700));
        factory.Push_Back4Weste(Junk(SECOND_SCAN_APP_JUNK, THIRD_SCAN_APP_CACHE, "/sys/Library/Caches/q", 800));
        root = factory.GetItemData();
        system = ChildById(root, SECOND_SCAN_SYSTEM_JUNK);
        appJunk = ChildById(root, SECOND_SCAN_APP_JUNK);
        cacheGroup = ChildById(system, THIRD_SCAN_SYSTEM_CACHE);

        pane = std::make_unique<CThirdItem>(FIRST_SCAN_JUNK, nullptr);
        pane->SetRightModel(system);
        pane->show();
        view = pane->GetTreeView();
        view->expandAll();
        QCoreApplication::processEvents();
        CommonTools::SetFileRevealer([this](const QString& path) {
            revealed.append(path);
            return true;
        });
    }
    void TearDown() override
    {
        CommonTools::SetFileRevealer(nullptr);
        pane.reset();
    }

    QModelIndex IndexOf(CItemData* node, int column = 0) { return view->GetModel()->indexFromItem(node, column); }
    // Presses at (dx, dy) from the top-left corner of the node's cell.
    void PressAt(CItemData* node, int column, int dx, int dy)
    {
        const QRect cell = view->visualRect(IndexOf(node, column));
        ASSERT_TRUE(cell.isValid());
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(dx, dy));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(dx, dy));
    }
    ZxStyleCheckBox* PaneBox() { return pane->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_third_all")); }

    testenv::FixtureEnv env;
    CDataFactory factory;
    CItemData* root = nullptr;
    CItemData* system = nullptr;
    CItemData* appJunk = nullptr;
    CItemData* cacheGroup = nullptr;
    std::unique_ptr<CThirdItem> pane;
    ZxTreeView* view = nullptr;
    QStringList revealed;
};

TEST_F(TreeViewTest, CheckBoxHitBoxesOfTopLevelAndChildRows)
{
    CItemData* log = LeafByPath(system, kLog);
    CItemData* cacheA = LeafByPath(system, kCacheA);
    struct Case {
        const char* what;
        CItemData* node;
        int column;
        int dx;
        int dy;
        bool toggles;
    };
    // Top-level rows: the box of column 0 spans [L + 8, L + 21] x [T + 22,
    // T + 33]; child rows: the box of column 1, shifted 4 px left.
    const Case cases[] = {
        {"top-level box, top-left corner", log, 0, 8, 22, true},
        {"top-level box, bottom-right corner", log, 0, 21, 33, true},
        {"left of the box", log, 0, 7, 22, false},
        {"right of the box", log, 0, 22, 22, false},
        {"above the box", log, 0, 8, 21, false},
        {"below the box", log, 0, 8, 34, false},
        {"top-level row, column 1", log, 1, 8, 22, false},
        {"child box, top-left corner", cacheA, 1, 4, 22, true},
        {"child box, bottom-right corner", cacheA, 1, 17, 33, true},
        {"child box, right of it", cacheA, 1, 18, 25, false},
        {"child row, column 0", cacheA, 0, 8, 22, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.node->setData(0, Qt::Checked);
        QSignalSpy boxes(view->GetDelegate(), &CTreeDelegate::SignalCheckBoxClicked);
        QSignalSpy presses(view->GetDelegate(), &CTreeDelegate::SignalItemClicked);
        PressAt(c.node, c.column, c.dx, c.dy);
        EXPECT_EQ(c.node->m_nCheckState, c.toggles ? Qt::Unchecked : Qt::Checked);
        EXPECT_EQ(boxes.count(), c.toggles ? 1 : 0);
        EXPECT_EQ(presses.count(), 1);
    }
}

TEST_F(TreeViewTest, BoxCyclesUncheckedCheckedAndPartlyCheckedToUncheckedLockedRowStays)
{
    CItemData* log = LeafByPath(system, kLog);
    log->setData(0, Qt::Unchecked);
    PressAt(log, 0, 10, 25);
    EXPECT_EQ(log->m_nCheckState, Qt::Checked);
    log->setData(0, Qt::PartiallyChecked);
    PressAt(log, 0, 10, 25);
    EXPECT_EQ(log->m_nCheckState, Qt::Unchecked);

    log->SetCleanStatus(CLEAN_STATUS_FAILED);  // the model locks a failed row
    ASSERT_EQ(log->m_nCheckState, CHECK_STATE_DISABLED);
    QSignalSpy boxes(view->GetDelegate(), &CTreeDelegate::SignalCheckBoxClicked);
    QSignalSpy presses(view->GetDelegate(), &CTreeDelegate::SignalItemClicked);
    PressAt(log, 0, 10, 25);
    EXPECT_EQ(log->m_nCheckState, CHECK_STATE_DISABLED);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(presses.count(), 1);
}

TEST_F(TreeViewTest, FailureMarkAndFindButtonHitBoxes)
{
    CItemData* log = LeafByPath(system, kLog);
    CItemData* cacheB = LeafByPath(system, kCacheB);
    log->SetCleanStatus(CLEAN_STATUS_FAILED);
    QSignalSpy marks(view->GetDelegate(), &CTreeDelegate::SignalClickWarningIcon);

    const int top = view->visualRect(IndexOf(log, 3)).top();
    PressAt(log, 3, 44, 18);
    PressAt(log, 3, 62, 32);
    PressAt(log, 3, 63, 25);     // right of the mark
    PressAt(cacheB, 3, 50, 25);  // a row that did not fail
    ASSERT_EQ(marks.count(), 2);
    EXPECT_EQ(marks.at(0).at(0).value<ENItemCleanStatus>(), CLEAN_STATUS_FAILED);
    EXPECT_EQ(marks.at(0).at(1).toInt(), top + 25);

    PressAt(cacheB, 4, 11, 18);
    PressAt(cacheB, 4, 24, 31);
    PressAt(cacheB, 4, 25, 25);  // right of the button
    EXPECT_EQ(revealed, QStringList({kCacheB, kCacheB}));
    // A sub-group has no path: no button, and a press there reveals nothing.
    PressAt(cacheGroup, 4, 15, 25);
    EXPECT_EQ(revealed.size(), 2);
}

TEST_F(TreeViewTest, OnlyPressesActAndReadOnlyBoxesIgnoreThem)
{
    CItemData* log = LeafByPath(system, kLog);
    const QRect cell = view->visualRect(IndexOf(log, 0));
    const QPoint box = cell.topLeft() + QPoint(10, 25);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, box);
    EXPECT_EQ(log->m_nCheckState, Qt::Checked);

    pane->SetReadOnly(true);
    PressAt(log, 0, 10, 25);
    EXPECT_EQ(log->m_nCheckState, Qt::Checked);
    pane->SetReadOnly(false);
    PressAt(log, 0, 10, 25);
    EXPECT_EQ(log->m_nCheckState, Qt::Unchecked);
}

TEST_F(TreeViewTest, SubGroupBoxReachesItsChildrenAndEveryAncestorALockedChildKeepsItsState)
{
    CItemData* cacheA = LeafByPath(system, kCacheA);
    CItemData* cacheB = LeafByPath(system, kCacheB);
    CItemData* cacheC = LeafByPath(system, kCacheC);
    cacheC->setData(0, CHECK_STATE_DISABLED);  // locked, as a failed row is
    QSignalSpy aggregate(view, &ZxTreeView::SignalRootNodeCheckStateChanged);
    QSignalSpy sizes(view, &ZxTreeView::SignalCheckedDataSizeChanged);

    PressAt(cacheGroup, 0, 10, 25);  // checked -> unchecked
    EXPECT_EQ(cacheA->m_nCheckState, Qt::Unchecked);
    EXPECT_EQ(cacheB->m_nCheckState, Qt::Unchecked);
    EXPECT_EQ(cacheC->m_nCheckState, CHECK_STATE_DISABLED);
    EXPECT_EQ(cacheGroup->m_nCheckState, Qt::Unchecked);
    EXPECT_EQ(system->m_nCheckState, Qt::PartiallyChecked);  // the log is still checked
    EXPECT_EQ(root->m_nCheckState, Qt::PartiallyChecked);    // App Junk is checked
    ASSERT_EQ(aggregate.count(), 1);
    EXPECT_EQ(aggregate.at(0).at(1).toInt(), Qt::PartiallyChecked);
    EXPECT_EQ(sizes.count(), 1);

    PressAt(cacheGroup, 0, 10, 25);  // unchecked -> checked
    EXPECT_EQ(cacheA->m_nCheckState, Qt::Checked);
    EXPECT_EQ(cacheB->m_nCheckState, Qt::Checked);
    EXPECT_EQ(cacheC->m_nCheckState, CHECK_STATE_DISABLED);
    EXPECT_EQ(cacheGroup->m_nCheckState, Qt::Checked);
    EXPECT_EQ(system->m_nCheckState, Qt::Checked);
    EXPECT_EQ(root->m_nCheckState, Qt::Checked);
    EXPECT_EQ(aggregate.at(1).at(1).toInt(), Qt::Checked);
}

TEST_F(TreeViewTest, UncheckingTheLastCheckedItemUnchecksTheCategoryAndThePaneBoxFollows)
{
    CItemData* log = LeafByPath(system, kLog);
    PressAt(cacheGroup, 0, 10, 25);
    EXPECT_EQ(system->m_nCheckState, Qt::PartiallyChecked);
    EXPECT_EQ(PaneBox()->checkState(), Qt::PartiallyChecked);
    PressAt(log, 0, 10, 25);
    EXPECT_EQ(system->m_nCheckState, Qt::Unchecked);
    EXPECT_EQ(PaneBox()->checkState(), Qt::Unchecked);
    PressAt(log, 0, 10, 25);
    EXPECT_EQ(system->m_nCheckState, Qt::PartiallyChecked);
    EXPECT_EQ(PaneBox()->checkState(), Qt::PartiallyChecked);
}

TEST_F(TreeViewTest, PaneSelectAllPushesDownAndLocksWhenNothingIsSelectable)
{
    QSignalSpy paneState(pane.get(), qOverload<Qt::CheckState>(&CThirdItem::signalCheckBoxAllChanged));
    // The pane's box: clicked by the user.
    PaneBox()->setCheckState(Qt::Checked);
    pane->slotCheckBoxAllClicked();
    EXPECT_EQ(paneState.count(), 1);
    view->SetRootNodeCheckState(Qt::Unchecked);
    for (const QString& path : {kCacheA, kCacheB, kCacheC, kLog}) {
        EXPECT_EQ(LeafByPath(system, path)->m_nCheckState, Qt::Unchecked);
    }
    view->SetRootNodeCheckState(Qt::PartiallyChecked);  // does nothing
    EXPECT_EQ(LeafByPath(system, kLog)->m_nCheckState, Qt::Unchecked);

    for (const QString& path : {kCacheA, kCacheB, kCacheC, kLog}) {
        CItemData* leaf = LeafByPath(system, path);
        leaf->setData(0, Qt::Checked);
        leaf->SetCleanStatus(CLEAN_STATUS_FAILED);
    }
    view->NoticeRootNodeCheckState();
    EXPECT_FALSE(PaneBox()->isEnabled());
    EXPECT_EQ(PaneBox()->checkState(), Qt::Unchecked);
}

// Rows only an administrator may delete (listed locked by a scan without the
// task server), and another user's entry of the home (root's folder that
// `sudo pip` left in ~/.cache), are grey throughout, in a sub-group and
// directly in the category, selected or not: their name and size are
// painted lighter than any open row's, whose text is dark. Each locked
// row's tool tip says why.
TEST(TreeViewLockedRows, NameAndSizeAreGrey)
{
    testenv::FixtureEnv env;
    CDataFactory factory;
    factory.AddItemInfo(SECOND_SCAN_SYSTEM_JUNK, false);
    const std::string lockedDeb = "/var/cache/apt/archives/vim_9.0_amd64.deb";
    const std::string openDeb = "/home/u/.cache/open.bin";
    const std::string othersCache = "/home/u/.cache/pip";
    const std::string lockedLog = "/var/log/syslog.1";
    const std::string openLog = "/home/u/.local/state/tool.log";
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, lockedDeb, 1500000), false);
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_SYSTEM_CACHE, openDeb, 2000));
    itemtest::RecordSpec pip;
    pip.second = SECOND_SCAN_SYSTEM_JUNK;
    pip.third = THIRD_SCAN_SYSTEM_CACHE;
    pip.path = othersCache;
    pip.size = 90000;
    pip.flag = kJunkFlagNotUsersFile;
    factory.Push_Back4Weste(itemtest::MakeRecord(pip), false);
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_NONE, lockedLog, 180000), false);
    factory.Push_Back4Weste(Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_NONE, openLog, 3000));
    CItemData* system = ChildById(factory.GetItemData(), SECOND_SCAN_SYSTEM_JUNK);
    CThirdItem pane(FIRST_SCAN_JUNK, nullptr);
    pane.SetRightModel(system);
    pane.show();
    ZxTreeView* view = pane.GetTreeView();
    view->expandAll();
    QCoreApplication::processEvents();

    // The darkest grey level of a cell's text as painted: its colour.
    const auto darkest = [view](CItemData* node, int column) {
        const QModelIndex index = view->GetModel()->indexFromItem(node, column);
        const QRect cell = view->visualRect(index);
        EXPECT_TRUE(cell.isValid());
        // A row below the top level is drawn further right: its icon
        // reaches into the name's cell, which its text then starts after.
        const int iconReach = column == 2 && index.parent().isValid() ? 34 : 0;
        const QImage shot = uitest::Shot(view->viewport()).copy(cell.adjusted(iconReach, 0, 0, 0));
        int level = 255;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                if (pixel.alpha() > 200) {
                    level = std::min(level, qGray(pixel.rgb()));
                }
            }
        }
        return level;
    };
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "selected" : "not selected");
        for (const std::string& path : {lockedDeb, openDeb, othersCache, lockedLog, openLog}) {
            CItemData* row = LeafByPath(system, QString::fromStdString(path));
            ASSERT_NE(row, nullptr) << path;
            if (selected) {
                view->setCurrentIndex(view->GetModel()->indexFromItem(row, 0));
                QCoreApplication::processEvents();
            }
            const bool locked = path == lockedDeb || path == lockedLog || path == othersCache;
            EXPECT_EQ(row->m_nCheckState == CHECK_STATE_DISABLED, locked) << path;
            const QString tip =
                view->GetModel()->indexFromItem(row, row->parent() != system ? 1 : 0).data(Qt::ToolTipRole).toString();
            EXPECT_EQ(tip, !locked                 ? QString()
                           : path == othersCache ? CDataFactory::OtherUsersFileText()
                                                 : CDataFactory::AdministratorNeededText())
                << path;
            // Name (column 2) and size (column 3): #b3b3b3 text stays lighter
            // than 0x99; #333333 text is darker than 0x60.
            for (const int column : {2, 3}) {
                const int level = darkest(row, column);
                if (locked) {
                    EXPECT_GT(level, 0x99) << path << " column " << column;
                } else {
                    EXPECT_LT(level, 0x60) << path << " column " << column;
                }
            }
        }
    }
}

TEST(TreeViewSelectAll, ReachesEveryRowNotifiesTheFirstHundred)
{
    CDataFactory factory;
    for (int i = 0; i < 150; ++i) {
        factory.Push_Back4Weste(Junk(SECOND_SCAN_DOWNLOADS, THIRD_SCAN_NONE, "/h/Downloads/f" + std::to_string(i), 10));
    }
    CItemData* downloads = factory.GetItemData()->At(0);
    ZxTreeView view(FIRST_SCAN_JUNK, nullptr);
    view.SetTreeData(downloads);
    QSignalSpy changed(view.GetModel(), &QAbstractItemModel::dataChanged);
    view.SetRootNodeCheckState(Qt::Checked);
    for (int i = 0; i < downloads->DataCount(); ++i) {
        EXPECT_EQ(downloads->At(i)->m_nCheckState, Qt::Checked) << i;
    }
    EXPECT_EQ(changed.count(), 100);
}

// A browser's row too long for its column is cut in its kind's name, so
// that the profile's name and the install still show; the kind keeps a
// quarter of the width, and past that the profile's name is cut, the
// install's name after it kept whole ("HTM… (Équi…, snap)"), so that the
// rows of two installs still read apart. Every cut fits.
TEST(TreeDelegateElide, ALongBrowserRowIsCutWhereItsProfileAndItsInstallStillShow)
{
    QFont font;
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    const QString profile = QStringLiteral("Équipe Zoë 日本 ✓");
    const QString kind = QStringLiteral("HTML5 Storage");
    const int head = metrics.horizontalAdvance(kind);
    for (const QString& install : {QString(), QStringLiteral(", snap"), QStringLiteral(", Profile 2, Flatpak")}) {
        SCOPED_TRACE(install.toStdString());
        const QString end = install + QStringLiteral(")");
        const QString tail = QStringLiteral(" (") + profile + end;
        const QString name = kind + tail;
        const int full = metrics.horizontalAdvance(name);
        const int tailWidth = metrics.horizontalAdvance(tail);
        // The least the tail needs with the profile's name cut to its
        // ellipsis, and a pixel of slack for each join.
        const int leastTail = metrics.horizontalAdvance(QStringLiteral(" (") + QChar(0x2026) + end) + 3;
        EXPECT_EQ(CTreeDelegate::ElideKeepingTail(name, tail, profile, metrics, full), name);
        for (int width = 20; width < full; width += 3) {
            SCOPED_TRACE(width);
            const QString cut = CTreeDelegate::ElideKeepingTail(name, tail, profile, metrics, width);
            EXPECT_LE(metrics.horizontalAdvance(cut), width);
            const int headLeast = std::min(head, width / 4);
            if (width - tailWidth >= headLeast) {
                EXPECT_TRUE(cut.endsWith(tail)) << cut.toStdString();
            } else if (width - leastTail >= headLeast) {
                EXPECT_TRUE(cut.endsWith(end)) << cut.toStdString();
                EXPECT_TRUE(cut.contains(QStringLiteral(" ("))) << cut.toStdString();
            }
            if (width >= 100) {
                EXPECT_TRUE(cut.startsWith(QLatin1Char('H'))) << cut.toStdString();
            }
        }
    }
    // Without a part to cut first, the tail shows from its start.
    const QString tail = QStringLiteral(" (") + profile + QStringLiteral(", snap)");
    const QString cut = CTreeDelegate::ElideKeepingTail(kind + tail, tail, QString(), metrics, 120);
    EXPECT_TRUE(cut.contains(QStringLiteral(" (Éq"))) << cut.toStdString();
    EXPECT_FALSE(cut.endsWith(QStringLiteral(", snap)"))) << cut.toStdString();
}

}  // namespace
