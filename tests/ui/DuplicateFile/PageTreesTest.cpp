// Result trees of several pages alive at once, as the main window keeps the
// pages while the user moves between them: each tree shows the columns, tool
// tips and tick rule of the page that shows it, whichever page the user
// went to last.
#include "CScanResult.h"
#include "CThirdItem.h"
#include "FileResultFixture.h"
#include "ZxTreeView.h"

#include <QHelpEvent>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

using namespace filetest;

// The page in front as the main window sets it on a page switch; the
// process's value, junk, again afterwards.
class PageInFront
{
public:
    explicit PageInFront(ENFirstLevelScanType page) { CommonTools::SetCurWorkModel(page); }
    ~PageInFront() { CommonTools::SetCurWorkModel(FIRST_SCAN_JUNK); }
};

// The junk page with one category: a file the user may delete and one
// listed locked (the scan ran without administrator rights).
struct JunkPage {
    const QString own = QStringLiteral("/h/.cache/own.log");
    const QString locked = QStringLiteral("/var/cache/root.log");
    CDataFactory factory;
    std::unique_ptr<CScanResult> page;
    ZxTreeView* view = nullptr;
    CTreeModel* model = nullptr;

    JunkPage()
    {
        factory.Push_Back4Weste(itemtest::Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_NONE, own.toStdString(), 4000));
        factory.Push_Back4Weste(itemtest::Junk(SECOND_SCAN_SYSTEM_JUNK, THIRD_SCAN_NONE, locked.toStdString(), 7000),
                                false);
        page = std::make_unique<CScanResult>(nullptr, FIRST_SCAN_JUNK);
        page->SetItemData(factory.GetItemData());
        page->show();
        CItemData* category = factory.GetItemData()->At(0);
        for (CThirdItem* pane : page->findChildren<CThirdItem*>()) {
            if (pane->GetTreeView()->GetModel()->GetRootItem() == category) {
                view = pane->GetTreeView();
                model = view->GetModel();
            }
        }
        QCoreApplication::processEvents();
    }
    // The row of the file at `path` (the category's items are its rows).
    QModelIndex Row(const QString& path, int column) const
    {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->itemFromIndex(model->index(row, 0))->GetPath() == path) {
                return model->index(row, column);
            }
        }
        return QModelIndex();
    }
};

// The tool tip the user sees resting the pointer on a name cell.
QString NameTip(QTreeView* view, const QModelIndex& name)
{
    QToolTip::hideText();
    const QPoint at = view->visualRect(name).topLeft() + QPoint(5, 5);
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(view->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(PageTrees, EachTreeKeepsItsPagesColumnsAndToolTipsWhicheverPageIsInFront)
{
    JunkPage junk;
    ASSERT_NE(junk.model, nullptr);
    // file1 (the larger, the first row) is not the user's to delete.
    PageHarness large(FIRST_SCAN_LARGE_FILES, LargeTree(2, 1));
    PageHarness duplicates(FIRST_SCAN_DUPLICATES, TwoGroups());
    ASSERT_EQ(large.Node("1")->GetPath(), QStringLiteral("/data/file0.mov"));
    const QString otherUsers = CDataFactory::OtherUsersFileText();

    for (ENFirstLevelScanType front : {FIRST_SCAN_JUNK, FIRST_SCAN_LARGE_FILES, FIRST_SCAN_DUPLICATES,
                                       FIRST_SCAN_PRIVACY, FIRST_SCAN_SPEEDUP, FIRST_SCAN_APPS, FIRST_SCAN_PLUGINS}) {
        SCOPED_TRACE(testing::Message() << "page in front: " << front);
        PageInFront shown(front);

        // The junk page: six columns, the size in the fourth and the path in
        // the fifth; a locked row says administrator rights are needed.
        EXPECT_EQ(junk.model->columnCount(), 6);
        EXPECT_EQ(junk.model->data(junk.Row(junk.own, 3)).toString(), CommonTools::TrasnferSizeToQString(4000));
        EXPECT_EQ(junk.model->data(junk.Row(junk.own, 4)).toString(), junk.own);
        EXPECT_FALSE(junk.model->data(junk.Row(junk.own, 2), Qt::ToolTipRole).isValid());
        EXPECT_EQ(junk.model->data(junk.Row(junk.locked, 2), Qt::ToolTipRole).toString(),
                  CDataFactory::AdministratorNeededText());
        const QString junkTip = NameTip(junk.view, junk.Row(junk.locked, 2));
        EXPECT_TRUE(junkTip.contains(CDataFactory::AdministratorNeededText().toHtmlEscaped())) << junkTip.toStdString();
        EXPECT_FALSE(junkTip.contains(otherUsers.toHtmlEscaped())) << junkTip.toStdString();

        // The large-file page: eight columns, the last use in the fourth;
        // a file's tool tip is its whole path, and a locked one says why.
        EXPECT_EQ(large.model->columnCount(), 8);
        EXPECT_EQ(large.model->data(large.Index("1", 3)).toString(),
                  CommonTools::FormateDate(1500000000LL, QStringLiteral("yyyy-MM-dd")));
        EXPECT_EQ(large.model->data(large.Index("1", 6)).toString(), QStringLiteral("/data/file0.mov"));
        EXPECT_EQ(large.model->data(large.Index("1", 2), Qt::ToolTipRole).toString(),
                  QStringLiteral("/data/file0.mov"));
        EXPECT_EQ(large.model->data(large.Index("0", 2), Qt::ToolTipRole).toString(),
                  QStringLiteral("/data/file1.mov\n") + otherUsers);
        const QString largeTip = NameTip(large.view, large.Index("1", 2));
        EXPECT_TRUE(largeTip.contains(QStringLiteral("<p>/data/file0.mov</p>"))) << largeTip.toStdString();

        // The duplicate page: eight columns, a group's file count in the
        // fourth; the first tick of a cleared group leaves its original
        // unticked (partly checked).
        EXPECT_EQ(duplicates.model->columnCount(), 8);
        EXPECT_EQ(duplicates.model->data(duplicates.Index("1", 3)).toString(), QStringLiteral("2"));
        duplicates.ClickRow("1");
        EXPECT_EQ(duplicates.Node("1")->m_nCheckState, Qt::Unchecked);
        duplicates.ClickRow("1");
        EXPECT_EQ(duplicates.Node("1")->m_nCheckState, Qt::PartiallyChecked);
    }
    QToolTip::hideText();
}

}  // namespace
