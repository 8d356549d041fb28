// The selection rules of the file result page: what ticking a file, a
// duplicate group or "Select All" does to the rest of the tree, the state
// "Select All" shows (and with it whether "Delete" is enabled), and the
// selected size and count.
//
// In the duplicate module every tick that spreads from a group or from
// "Select All" spares the original of each group (the file the scan marks
// to keep), so deleting everything selected keeps one file of each content.
// The user may still tick an original through its own box.
//
// Every walk here is linear in the nodes it visits, and every changed row is
// announced: one range notice per set of sibling rows.
#include "CDuplicateFileScanResult.h"

#include "FileModuleLook.h"
#include "ui_DuplicateFileScanResult.h"

#include <deque>

namespace {

// The aggregate state of a set of sibling nodes (see
// CTreeModel::AggregateCheckState).
int AggregateOfChildren(const CItemData* parent)
{
    const int count = parent ? parent->DataCount() : 0;
    int unchecked = 0;
    int checked = 0;
    int disabled = 0;
    for (int i = 0; i < count; ++i) {
        switch (parent->ChildRef(i).CheckState()) {
        case Qt::Unchecked: ++unchecked; break;
        case Qt::Checked: ++checked; break;
        case CHECK_STATE_DISABLED: ++disabled; break;
        default: break;
        }
    }
    return CTreeModel::AggregateCheckState(count, unchecked, checked, disabled);
}

}  // namespace

void CDuplicateFileScanResult::AnnounceCheckCells(const QModelIndex& parent, int first, int last)
{
    // The files of a closed group are not on the screen, and the list reads
    // them afresh when the group opens. A notice for them would only cost:
    // the list looks up each announced row among all rows it shows.
    if (first > last || (parent.isValid() && !ui->treeView_result->isExpanded(parent))) {
        return;
    }
    m_pTreeModel->valueChanged(m_pTreeModel->index(first, 0, parent), m_pTreeModel->index(last, 1, parent));
}

void CDuplicateFileScanResult::SlotTreeViewCheckBoxClicked(const QModelIndex& index)
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model()) {
        return;
    }
    CItemData* node = m_pTreeModel->itemFromIndex(index);
    if (!node) {
        return;
    }
    bool checked = m_pTreeModel->data(index, Qt::DisplayRole).toInt() != Qt::Unchecked;
    if (node->DataCount() > 0) {
        SetCheckAllStateRecursion(index, node, checked);
    }
    SetOriginalDataParentNodeState(index, node);
    UpdataCheckboxAllCheckedState();
    UpdateCheckedDataSize();
    ui->treeView_result->viewport()->update();
    update();
}

qint64 CDuplicateFileScanResult::SpreadCheckState(CItemData* node, bool checked)
{
    qint64 ticked = 0;
    // Depth first with an explicit stack: trees are shallow, but a walk must
    // not depend on that.
    const int target = checked ? Qt::Checked : Qt::Unchecked;
    const bool spareOriginals = checked && m_enScanType == FIRST_SCAN_DUPLICATES;
    std::vector<CItemData*> pending{node};
    while (!pending.empty()) {
        CItemData* level = pending.back();
        pending.pop_back();
        const int count = level->DataCount();
        for (int i = 0; i < count; ++i) {
            const CItemRef child = level->ChildRef(i);
            if (!(spareOriginals && child.IsOriginalFile())) {
                child.SetData(0, target);  // a disabled child stays disabled
            }
            if (child.DataCount() > 0) {
                pending.push_back(child.Object());
            } else if (child.CheckState() == Qt::Checked) {
                ticked += child.Size();
            }
        }
    }
    return ticked;
}

void CDuplicateFileScanResult::AnnounceOpenGroups(const CItemData* within)
{
    for (const QPersistentModelIndex& open : m_openGroups) {
        CItemData* group = m_pTreeModel->itemFromIndex(open);
        bool inside = false;
        for (const CItemData* up = group ? group->parent() : nullptr; up && !inside; up = up->parent()) {
            inside = up == within;
        }
        if (inside && group->DataCount() > 0) {
            AnnounceCheckCells(open, 0, group->DataCount() - 1);
        }
    }
}

void CDuplicateFileScanResult::SetCheckAllStateRecursion(const QModelIndex& index, CItemData* node, bool& checked)
{
    if (!node) {
        return;
    }
    SpreadCheckState(node, checked);
    AnnounceCheckCells(index, 0, node->DataCount() - 1);
    AnnounceOpenGroups(node);
}

int CDuplicateFileScanResult::GetOriginalDataStateSibling(CItemData* node)
{
    return node ? AggregateOfChildren(node->parent()) : CHECK_STATE_DISABLED;
}

void CDuplicateFileScanResult::SetOriginalDataParentNodeState(const QModelIndex& index, CItemData* node)
{
    QModelIndex current = index;
    for (CItemData* up = node; up && up->parent(); up = up->parent()) {
        up->parent()->setData(0, GetOriginalDataStateSibling(up));
        current = current.parent();
        if (current.isValid()) {
            m_pTreeModel->valueChanged(current);
        }
    }
}

void CDuplicateFileScanResult::UpdataCheckboxAllCheckedState()
{
    const int aggregate = m_pRootItem ? AggregateOfChildren(m_pRootItem) : CHECK_STATE_DISABLED;
    if (aggregate == CHECK_STATE_DISABLED) {
        ui->checkBox_checkAll->setChecked(false);
    } else {
        ui->checkBox_checkAll->setCheckState(static_cast<Qt::CheckState>(aggregate));
    }
    m_bCheckAll = aggregate != Qt::Unchecked;
}

void CDuplicateFileScanResult::slotCheckBoxAllClicked()
{
    if (m_enScanType == FIRST_SCAN_DUPLICATES) {
        ui->checkBox_checkAll->setCheckState(m_bCheckAll ? Qt::Unchecked : Qt::PartiallyChecked);
        m_bCheckAll = !m_bCheckAll;
    }
    SetRootNodeCheckState(ui->checkBox_checkAll->checkState());
}

void CDuplicateFileScanResult::SetRootNodeCheckState(Qt::CheckState state)
{
    const int rows = m_pRootItem ? m_pRootItem->DataCount() : 0;
    if (rows > 0) {
        const bool checked = m_enScanType == FIRST_SCAN_DUPLICATES ? state != Qt::Unchecked : state == Qt::Checked;
        // The walk that sets the states also sums the ticked files (the
        // same sum GetSelectedDatasize makes).
        qint64 ticked = 0;
        for (int i = 0; i < rows; ++i) {
            const CItemRef node = m_pRootItem->ChildRef(i);
            node.SetData(0, state);
            if (node.DataCount() > 0) {
                ticked += SpreadCheckState(node.Object(), checked);
            } else if (node.CheckState() == Qt::Checked) {
                ticked += node.Size();
            }
        }
        // The top-level rows as one range, and the files of every open group.
        AnnounceCheckCells(QModelIndex(), 0, rows - 1);
        AnnounceOpenGroups(m_pRootItem);
        ShowSelectedSize(ticked);
        return;
    }
    UpdateCheckedDataSize();
}

void CDuplicateFileScanResult::slotCheckAllStateChanged(int state)
{
    ui->pushButton_clean->setEnabled(state != Qt::Unchecked);
}

void CDuplicateFileScanResult::UpdateCheckedDataSize()
{
    ShowSelectedSize(GetSelectedDatasize());
}

void CDuplicateFileScanResult::ShowSelectedSize(qint64 bytes)
{
    QString text = CommonTools::TrasnferSizeToQString(bytes);
    if (IsChineseLanguage()) {
        text += QChar(0x3002);
    }
    ui->label_check_size->setText(text);
    if (!isHidden()) {
        ui->widget_checkSize->show();
        ui->label_clean_result_describe->hide();
    }
}

namespace {

// Sums over the ticked files under root (breadth first, a queue of inner
// nodes); groups never count themselves, partly checked and disabled files
// never count.
template <class Value>
qint64 SumOfTickedFiles(const CItemData* root, Value value)
{
    qint64 sum = 0;
    if (!root) {
        return sum;
    }
    std::deque<const CItemData*> queue{root};
    while (!queue.empty()) {
        const CItemData* node = queue.front();
        queue.pop_front();
        for (int i = 0; i < node->DataCount(); ++i) {
            const CItemRef child = node->ChildRef(i);
            if (child.DataCount() > 0) {
                queue.push_back(child.Object());
            } else if (child.CheckState() == Qt::Checked) {
                sum += value(child);
            }
        }
    }
    return sum;
}

}  // namespace

qint64 CDuplicateFileScanResult::GetSelectedDatasize()
{
    return SumOfTickedFiles(m_pRootItem, [](const CItemRef& file) { return file.Size(); });
}

int CDuplicateFileScanResult::GetSelectedDataNum()
{
    return static_cast<int>(SumOfTickedFiles(m_pRootItem, [](const CItemRef& file) { return file.Items(); }));
}

namespace {

// Whether every file still listed in the group is ticked. A disabled file
// (failed or kept back) is still on the disk and keeps the content.
bool WholeGroupTicked(const CItemRef& groupRef)
{
    const int files = groupRef.DataCount();
    if (files == 0) {
        return false;
    }
    const CItemData* group = groupRef.Object();
    int ticked = 0;
    for (int f = 0; f < files && group->ChildRef(f).CheckState() == Qt::Checked; ++f) {
        ++ticked;
    }
    return ticked == files;
}

}  // namespace

int CDuplicateFileScanResult::GetWholeGroupsSelected() const
{
    if (m_enScanType != FIRST_SCAN_DUPLICATES || !m_pRootItem) {
        return 0;
    }
    int whole = 0;
    for (int i = 0; i < m_pRootItem->DataCount(); ++i) {
        whole += WholeGroupTicked(m_pRootItem->ChildRef(i)) ? 1 : 0;
    }
    return whole;
}

void CDuplicateFileScanResult::MarkWholeGroupsConfirmed()
{
    if (m_enScanType != FIRST_SCAN_DUPLICATES || !m_pRootItem) {
        return;
    }
    for (int i = 0; i < m_pRootItem->DataCount(); ++i) {
        const CItemRef groupRef = m_pRootItem->ChildRef(i);
        if (groupRef.DataCount() > 0) {
            groupRef.Object()->SetGroupAnswer(WholeGroupTicked(groupRef) ? DupGroupAnswer::kWholeGroupConfirmed
                                                                         : DupGroupAnswer::kKeepOneCopy);
        }
    }
}
