// Helpers of the file result page and module tests: trees of duplicate
// groups and large files, a shown result page with its list, presses on a
// row's check box, the rows' states as one text, and modal boxes answered
// as they open.
#pragma once

#include "CDataFactory.h"
#include "CDuplicateFileScanResult.h"
#include "CItemData.h"
#include "CTreeModel.h"
#include "CommonTools.h"
#include "EventLoopWait.h"
#include "ItemRecords.h"
#include "UiTestUtil.h"
#include "ZxMessageBox.h"
#include "ZxStyleButton.h"
#include "ZxStyleCheckBox.h"
#include "ZxStyleCheckBoxSubImageWidget.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace filetest {

using uitest::ShownToolTip;

// --- trees ---------------------------------------------------------------------------

// One set of identical files: the first is the original the scan keeps.
struct GroupSpec {
    std::string id;
    std::vector<std::string> paths;
    long long size = 1000;
};

inline std::unique_ptr<CDataFactory> DuplicateTree(const std::vector<GroupSpec>& groups)
{
    auto factory = std::make_unique<CDataFactory>();
    for (const GroupSpec& group : groups) {
        for (size_t i = 0; i < group.paths.size(); ++i) {
            factory->Push_Back4DuplicateFile(itemtest::Duplicate(group.id, group.paths[i], group.size, i == 0 ? 0 : 1));
        }
    }
    factory->GetItemData()->SortBySize();
    return factory;
}

// Group 0: an original and two copies (3000 bytes each); group 1: an
// original and one copy (1000 bytes each). Sorted by size, group 0 first.
inline std::unique_ptr<CDataFactory> TwoGroups()
{
    return DuplicateTree({{"a", {"/d/a0.txt", "/d/a1.txt", "/d/a2.txt"}, 3000},
                          {"b", {"/d/b0.txt", "/d/b1.txt"}, 1000}});
}

// `count` large files /data/file<i>.mov of 60 MB + i bytes, modified at
// 1,500,000,000 + i days; file<locked>, when given, is not the user's to
// delete (kLargeFlagNotUsersToDelete).
inline std::unique_ptr<CDataFactory> LargeTree(int count, int locked = -1)
{
    auto factory = std::make_unique<CDataFactory>();
    for (int i = 0; i < count; ++i) {
        ST_ItemInfo* file = itemtest::LargeFile("/data/file" + std::to_string(i) + ".mov", 60000000LL + i,
                                                1500000000LL + 86400LL * i);
        if (i == locked) {
            file->pData->nFlag |= kLargeFlagNotUsersToDelete;
        }
        factory->Push_Back4LargeFile(file);
    }
    factory->SortBySize();
    return factory;
}

// --- the event loop ---------------------------------------------------------------------

using enginetest::Spin;
using enginetest::WaitUntil;

// --- modal boxes --------------------------------------------------------------------------

// The texts of a box's labels, joined with " | ".
inline QString BoxText(QWidget* box)
{
    QStringList texts;
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            texts << label->text();
        }
    }
    return texts.join(QStringLiteral(" | "));
}

inline ZxMessageBox* OpenBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<ZxMessageBox*>(widget); box && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

// Watches for the next message box and, once it is up, records its texts
// and runs `action` on it (e.g. a click on Yes). Lives until it has acted.
class BoxWatcher : public QObject
{
public:
    explicit BoxWatcher(std::function<void(ZxMessageBox*)> action) : m_action(std::move(action))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            ZxMessageBox* box = OpenBox();
            if (!box || m_done) {
                return;
            }
            m_done = true;
            m_timer.stop();
            texts = BoxText(box);
            m_action(box);
        });
        m_timer.start(2);
    }
    bool Seen() const { return m_done; }
    QString texts;

private:
    std::function<void(ZxMessageBox*)> m_action;
    QTimer m_timer;
    bool m_done = false;
};

inline void ClickButton(ZxMessageBox* box, const char* name)
{
    auto* button = box->findChild<ZxStyleButton*>(QLatin1String(name));
    if (button) {
        uitest::Click(button, button->rect().center());
    }
}

// Answers the next box with its Yes (or No) button.
inline std::unique_ptr<BoxWatcher> Answer(bool yes)
{
    return std::make_unique<BoxWatcher>(
        [yes](ZxMessageBox* box) { ClickButton(box, yes ? "pushButton_yes" : "pushButton_no"); });
}

// --- a shown result page --------------------------------------------------------------------

class PageHarness
{
public:
    PageHarness(ENFirstLevelScanType type, std::unique_ptr<CDataFactory> tree) : factory(std::move(tree))
    {
        page = std::make_unique<CDuplicateFileScanResult>(nullptr, type);
        page->SetScanResultData(factory->GetItemData());
        page->ShowScanResultView();
        page->show();
        view = page->findChild<QTreeView*>(QStringLiteral("treeView_result"));
        model = static_cast<CTreeModel*>(view->model());
        view->expandAll();
        QCoreApplication::processEvents();
    }
    ~PageHarness()
    {
        page.reset();
        factory.reset();
    }

    CItemData* Root() const { return factory->GetItemData(); }

    // "2" is top-level row 2, "0/1" the second file of group 0.
    QModelIndex Index(const std::string& where, int column = 0) const
    {
        QModelIndex index;
        size_t start = 0;
        while (start <= where.size()) {
            const size_t slash = where.find('/', start);
            const int row = std::stoi(where.substr(start, slash - start));
            index = model->index(row, 0, index);
            if (slash == std::string::npos) {
                break;
            }
            start = slash + 1;
        }
        return model->index(index.row(), column, index.parent());
    }
    CItemData* Node(const std::string& where) const { return model->itemFromIndex(Index(where)); }

    // Marks files failed the way the clean worker's results arrive (one
    // batch, each with why it failed), then ends the deletion as the
    // controller does.
    void Fail(const std::vector<std::string>& files, ENCleanOutcome why = CLEAN_OUTCOME_DONE, int systemError = 0,
              const std::string& hiddenName = std::string())
    {
        std::vector<CItemData*> nodes;
        for (const std::string& file : files) {
            nodes.push_back(Node(file));
        }
        {
            CItemData::NoticeBatch batch;
            for (CItemData* node : nodes) {
                node->SetCleanOutcome(CleanOutcome{why, systemError, hiddenName});
                node->SetCleanStatus(CLEAN_STATUS_FAILED);
            }
        }
        page->UpdateCleanEnd();
    }

    // The middle of a row's check box, in viewport coordinates: column 0 of
    // a top-level row, column 1 (22 pixels further right) of a file of a group.
    QPoint CheckBoxPoint(const std::string& where) const
    {
        const bool child = where.find('/') != std::string::npos;
        const QRect cell = view->visualRect(Index(where, child ? 1 : 0));
        return child ? QPoint(cell.x() + 16, cell.y() + 30) : QPoint(cell.x() + 20, cell.y() + 30);
    }
    void Press(const QPoint& point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(view->viewport(), button, Qt::NoModifier, point);
    }
    void ClickRow(const std::string& where) { Press(CheckBoxPoint(where)); }

    ZxStyleCheckBox* SelectAll() const
    {
        return page->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_checkAll"));
    }
    void ClickSelectAll()
    {
        auto* box = SelectAll()->findChild<ZxStyleCheckBoxSubImageWidget*>(QStringLiteral("widgetCheckBoxButton"));
        uitest::Click(box, QPoint(7, 7));
    }
    QPushButton* DeleteButton() const { return page->findChild<QPushButton*>(QStringLiteral("pushButton_clean")); }
    QLabel* Label(const char* name) const { return page->findChild<QLabel*>(QLatin1String(name)); }

    // Every row's check state, groups with their files in brackets, then
    // "Select All" (x when disabled) and "Delete": "1[0 2 2] 0[0 0] all=1 del=1".
    std::string States() const
    {
        std::string out;
        CItemData* root = Root();
        for (int i = 0; i < root->DataCount(); ++i) {
            CItemData* row = root->At(i);
            out += std::to_string(row->m_nCheckState);
            if (row->DataCount() > 0) {
                out += "[";
                for (int f = 0; f < row->DataCount(); ++f) {
                    out += (f ? " " : "") + std::to_string(row->At(f)->m_nCheckState);
                }
                out += "]";
            }
            out += " ";
        }
        ZxStyleCheckBox* all = SelectAll();
        out += "all=" + (all->isEnabled() ? std::to_string(all->checkState()) : std::string("x"));
        out += std::string(" del=") + (DeleteButton()->isEnabled() ? "1" : "0");
        return out;
    }

    std::unique_ptr<CDataFactory> factory;
    std::unique_ptr<CDuplicateFileScanResult> page;
    QTreeView* view = nullptr;
    CTreeModel* model = nullptr;
};

// --- pictures -------------------------------------------------------------------------------

// The average colour of a part of an image (all of it without a rectangle).
inline QColor MeanColor(const QImage& image, QRect part = QRect())
{
    if (part.isNull()) {
        part = image.rect();
    }
    long long r = 0, g = 0, b = 0, n = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
            ++n;
        }
    }
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

// A skin image, flattened on white as the list shows it.
inline QImage SkinImageFile(const char* relative)
{
    const QImage source(QStringLiteral(":/Ostrel/skin/") + QLatin1String(relative));
    QImage flat(source.size(), QImage::Format_ARGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, source);
    return flat;
}

}  // namespace filetest
