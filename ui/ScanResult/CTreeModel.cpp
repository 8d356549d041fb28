/*
 * Presents a tree of CItemData nodes as a Qt item model: the children of the bound node are the
 * top-level rows, and each index carries a child's key from CItemRef rather than an object
 * pointer, so rows are read through refs. The page given at construction picks the columns and
 * what each role returns. SetTreeData binds a node, listens to the tree's root for layout changes
 * and batches of ended cleans, and listens for the deletion of the bound node and of the tree's
 * root; Unbind drops all of it. Ended cleans are queued and handled leaf by leaf into sets of rows
 * to remove, rows to repaint and parents to recount, which FlushChanges then applies in one pass.
 * Sorting reorders only the top level, through one permutation of the bound node's children.
 */
#include "CTreeModel.h"

#include <QColor>

#include "CDataFactory.h"
#include "CommonTools.h"
#include "log/LogHandler.h"

#include <QDebug>

#include <algorithm>
#include <exception>
#include <map>

namespace {

// The path column of the duplicate and large-file models.
constexpr int kLargeFilePathColumn = 6;

// Counts the node and each of its ancestors: a node with no parent gives 1, null gives 0; the
// removals and recounts below use it to handle deeper nodes first.
int Depth(const CItemData* node)
{
    int depth = 0;
    for (; node; node = node->parent()) {
        ++depth;
    }
    return depth;
}

}  // namespace

// The page is fixed for the model's life; no tree is bound until SetTreeData, so every count is 0
// until then.
CTreeModel::CTreeModel(ENFirstLevelScanType page, QObject* parent) : QAbstractItemModel(parent), m_enPage(page) {}

CTreeModel::~CTreeModel() = default;

// --- binding ----------------------------------------------------------------------

void CTreeModel::Unbind()
{
    // Disconnects every connection SetTreeData made and drops all queued and collected work, so
    // nothing from the old tree reaches a later binding; both callers run it inside a model reset.
    for (const QMetaObject::Connection& connection : m_connections) {
        disconnect(connection);
    }
    m_connections.clear();
    m_pending.clear();
    m_marked.clear();
    m_checkDirty.clear();
    m_rowsDirty.clear();
    m_pRoot = nullptr;
    m_pTreeRoot = nullptr;
}

void CTreeModel::SetTreeData(CItemData* root)
{
    // Unbinding inside the reset means views never see the old tree's keys against the new root.
    beginResetModel();
    Unbind();
    m_pRoot = root;
    if (root) {
        // The tree's root may be the bound node itself; layout and clean-finish notices come from
        // the tree's root, so they cover the whole tree, not only the bound node.
        m_pTreeRoot = root->GetTreeRoot();
        m_connections.push_back(
            connect(root, &CItemData::signalAboutToBeDeleted, this, &CTreeModel::SlotRootAboutToBeDeleted));
        m_connections.push_back(
            connect(m_pTreeRoot, &CItemData::signalLeavesCleanFinish, this, &CTreeModel::SlotLeavesCleanFinish));
        m_connections.push_back(connect(m_pTreeRoot, &CItemData::signalLayoutAboutToBeChanged, this,
                                        &CTreeModel::SlotTreeLayoutAboutToBeChanged));
        m_connections.push_back(
            connect(m_pTreeRoot, &CItemData::signalLayoutChanged, this, &CTreeModel::SlotTreeLayoutChanged));
        if (m_pTreeRoot != root) {
            // The tree's root going first takes the bound node with it.
            m_connections.push_back(connect(m_pTreeRoot, &CItemData::signalAboutToBeDeleted, this,
                                            &CTreeModel::SlotRootAboutToBeDeleted));
        }
    }
    endResetModel();
}

void CTreeModel::SlotRootAboutToBeDeleted(CItemData*)
{
    // The reset invalidates every index, so no view keeps a key of a node being deleted;
    // afterwards m_pRoot is null and the model has no rows.
    beginResetModel();
    Unbind();
    endResetModel();
}

bool CTreeModel::IsShown(const CItemData* node) const
{
    // A null node is never shown.
    return node && IsShown(node->Ref());
}

bool CTreeModel::IsShown(CItemRef node) const
{
    // The bound node itself is no row. A node is shown when the bound node is any of its
    // ancestors, at any depth: with the bound node B and the chain B, G, L, the walk from L meets
    // G and then B, so L is shown.
    if (!node || !m_pRoot || node == m_pRoot->Ref()) {
        return false;
    }
    for (const CItemData* up = node.Parent(); up; up = up->parent()) {
        if (up == m_pRoot) {
            return true;
        }
    }
    return false;
}

// --- the model interface ---------------------------------------------------------------

CItemRef CTreeModel::RefFromIndex(const QModelIndex& index) const
{
    // An invalid index, or one from another model, gives an empty ref, so every method taking an
    // index treats it as no row.
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.model() != this) {
        return CItemRef();
    }
    return CItemRef::FromKey(index.internalPointer());
}

CItemData* CTreeModel::itemFromIndex(const QModelIndex& index) const
{
    return RefFromIndex(index).Object();
}

QModelIndex CTreeModel::indexFromItem(CItemData* node, int column) const
{
    // The bound node maps to the invalid index, as Qt's root does; so does any node while nothing
    // is bound.
    if (!node || node == m_pRoot || !m_pRoot) {
        return QModelIndex();
    }
    return IndexOfRef(node->Ref(), column);
}

QModelIndex CTreeModel::IndexOfRef(CItemRef node, int column) const
{
    // A null ref, or one whose row is negative, gives the invalid index.
    const int row = node ? node.Row() : -1;
    return row < 0 ? QModelIndex() : createIndex(row, column, node.Key());
}

QModelIndex CTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex checks the row and column against rowCount and columnCount of that parent, so the
    // child lookup below stays in range.
    if (!hasIndex(row, column, parent)) {
        return QModelIndex();
    }
    // The index points at the child's key: a found file's row makes no
    // object (see CItemRef).
    CItemData* parentNode = parent.isValid() ? RefFromIndex(parent).ExistingObject() : m_pRoot;
    const CItemRef child = parentNode ? parentNode->ChildRef(row) : CItemRef();
    return child ? createIndex(row, column, child.Key()) : QModelIndex();
}

QModelIndex CTreeModel::parent(const QModelIndex& index) const
{
    const CItemRef node = RefFromIndex(index);
    // A top-level row's parent is the bound node, which views see as the invalid root index.
    CItemData* up = node ? node.Parent() : nullptr;
    if (!up || up == m_pRoot) {
        return QModelIndex();
    }
    // A parent index always points at column 0, the only column with children.
    return createIndex(up->row(), 0, up->Ref().Key());
}

int CTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid()) {
        // Only the first column has children, as views expect.
        const CItemRef node = RefFromIndex(parent);
        return (node && parent.column() == 0) ? node.DataCount() : 0;
    }
    return m_pRoot ? m_pRoot->DataCount() : 0;
}

int CTreeModel::columnCount(const QModelIndex&) const
{
    // The same column count for every parent; it depends only on the page.
    return CItemData::columnCount(m_enPage);
}

QVariant CTreeModel::data(const QModelIndex& index, int role) const
{
    const CItemRef node = RefFromIndex(index);
    if (node && role == Qt::ToolTipRole) {
        // A large file's whole path (rows of one file name look alike);
        // what identifies a privacy row and the state it carries (the rows
        // that have either are objects; found files kept compact have none);
        // why a row the desktop user may not delete is locked.
        QString tip;
        const bool largeFiles = m_enPage == FIRST_SCAN_LARGE_FILES;
        if (largeFiles) {
            // Column 6 of these pages holds the file's whole path.
            tip = node.Data(kLargeFilePathColumn, m_enPage).toString();
        } else if (const CItemData* object = node.ExistingObject()) {
            tip = CDataFactory::GetPrivacyToolTip(object->GetItemInfo());
        }
        if (IsLockedFromTheScan(node)) {
            // A large file is locked when it is not the user's to delete
            // (another user's, or kept by its folder); a junk row when it is
            // another user's entry of the home, or the scan ran without
            // administrator rights.
            const QString why = CDataFactory::LockedRowText(m_enPage, node.RecordFlag());
            tip = tip.isEmpty() ? why : tip + QLatin1Char('\n') + why;
        }
        // Why the row counts less than the item holds on the disk.
        const QString freed = CDataFactory::GetFreedToolTip(node.RecordFlag());
        if (!freed.isEmpty()) {
            tip = tip.isEmpty() ? freed : tip + QLatin1Char('\n') + freed;
        }
        // An empty tip gives no value, so the view shows no tool tip at all.
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    // Only a privacy row with a record and an object has a tail; the delegate keeps it in view
    // when it cuts the name to fit.
    if (node && role == kNameTailRole) {
        const CItemData* object = node.HasRecord() ? node.ExistingObject() : nullptr;
        if (m_enPage != FIRST_SCAN_PRIVACY || object == nullptr) {
            return QVariant();
        }
        const QString tail = CDataFactory::BrowserRowTail(object->GetDisplayName(), object->GetItemInfo());
        return tail.isEmpty() ? QVariant() : QVariant(tail);
    }
    if (node && role == kNameTailCutFirstRole) {
        // The part cut first is taken from the same tail, so the two roles always agree for a row.
        const CItemData* object = node.HasRecord() ? node.ExistingObject() : nullptr;
        if (m_enPage != FIRST_SCAN_PRIVACY || object == nullptr) {
            return QVariant();
        }
        const QString tail = CDataFactory::BrowserRowTail(object->GetDisplayName(), object->GetItemInfo());
        const QString first = CDataFactory::BrowserRowTailCutFirst(tail, object->GetItemInfo());
        return first.isEmpty() ? QVariant() : QVariant(first);
    }
    if (node && role == kModifiedRole) {
        // The date shows only on pages without file columns and only for rows with a record and a
        // positive date; the delegate then draws it under the name.
        if (CItemData::ShowsFileColumns(m_enPage) || !node.HasRecord() || node.LastUsedDate() <= 0) {
            return QVariant();
        }
        return tr("Modified %1").arg(CommonTools::FormateDate(node.LastUsedDate(), QStringLiteral("yyyy-MM-dd")));
    }
    if (node && role == Qt::ForegroundRole) {
        // Greyed: listed, but not the user's to delete; so is a group all
        // of whose rows are.
        const CItemData* group = node.HasRecord() ? nullptr : node.ExistingObject();
        // A group has no record: it greys when it is disabled, holds no items it could still clean
        // and has a positive locked size. For example, a group of two locked files has 0 items and
        // a locked size above 0.
        const bool lockedGroup = group && group->m_nCheckState == CHECK_STATE_DISABLED && group->GetItems() == 0 &&
                                 group->GetLockedSize() > 0;
        return IsLockedFromTheScan(node) || lockedGroup ? QVariant(QColor(QStringLiteral("#b3b3b3"))) : QVariant();
    }
    // Every other role, and any role of an empty ref, gives no value; the display text is read
    // through the ref per column.
    if (!node || role != Qt::DisplayRole) {
        return QVariant();
    }
    return node.Data(index.column(), m_enPage);
}

bool CTreeModel::IsLockedFromTheScan(const CItemRef& node)
{
    // Locked before any clean touched it: a leaf is otherwise locked only
    // when its clean failed or was skipped, which its status then says.
    return node.HasRecord() && node.CheckState() == CHECK_STATE_DISABLED && node.CleanStatus() == CLEAN_STATUS_IDLE;
}

bool CTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const CItemRef node = RefFromIndex(index);
    if (!node) {
        return false;
    }
    // The role and value go straight to the ref with no check; only that one cell is repainted,
    // and any non-empty ref gives true.
    node.SetData(role, value);
    emit dataChanged(index, index);
    return true;
}

QVariant CTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Header texts are the bound node's own column data.
    if (!m_pRoot || orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QVariant();
    }
    return m_pRoot->data(section, m_enPage);
}

Qt::ItemFlags CTreeModel::flags(const QModelIndex& index) const
{
    // Neither editable nor user-checkable, so the view's own editing and check handling stay off.
    return index.isValid() ? (Qt::ItemIsSelectable | Qt::ItemIsEnabled) : Qt::NoItemFlags;
}

void CTreeModel::valueChanged(const QModelIndex& index)
{
    emit dataChanged(index, index);
}

void CTreeModel::valueChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    emit dataChanged(topLeft, bottomRight);
}

QModelIndex CTreeModel::moveItem(CItemData* parent, int from, int to)
{
    // Both rows must be existing children of that parent; otherwise nothing moves and the result
    // is invalid.
    if (!parent || from < 0 || to < 0 || from >= parent->DataCount() || to >= parent->DataCount()) {
        return QModelIndex();
    }
    parent->swapChildren(from, to);  // a layout change for the views
    const QModelIndex parentIndex = indexFromItem(parent);
    const int first = std::min(from, to);
    const int last = std::max(from, to);
    // Repaints column 0 of every row between the two. Moving from 5 to 2 repaints rows 2 to 5 and
    // returns the index of row 2.
    emit dataChanged(index(first, 0, parentIndex), index(last, 0, parentIndex));
    return index(to, 0, parentIndex);
}

// --- sorting ------------------------------------------------------------------------

CTreeModel::SortKey CTreeModel::KeyOf(CItemRef node, ENTreeViewSortType type) const
{
    // Text keys are the UTF-8 bytes of column 2 or 5. The size key parses the shown text of column
    // 4 on pages with file columns, else column 3. The items key is column 3 read as a number on
    // the duplicates page (text that is not a number gives 0), the last-used date on the
    // large-file page, and the item count elsewhere.
    SortKey key;
    const bool fileColumns = CItemData::ShowsFileColumns(m_enPage);
    switch (type) {
    case TREE_SORT_NAME_DESC:
    case TREE_SORT_NAME_ASC:
        key.text = node.Data(2, m_enPage).toString().toUtf8();
        break;
    case TREE_SORT_TYPE_DESC:
    case TREE_SORT_TYPE_ASC:
        key.text = node.Data(5, m_enPage).toString().toUtf8();
        break;
    case TREE_SORT_SIZE_DESC:
    case TREE_SORT_SIZE_ASC:
        // The size as shown: two sizes that read alike are equal.
        key.number = CommonTools::TrasnferSizeFromQString(node.Data(fileColumns ? 4 : 3, m_enPage).toString());
        break;
    case TREE_SORT_ITEMS_DESC:
    case TREE_SORT_ITEMS_ASC:
        if (m_enPage == FIRST_SCAN_DUPLICATES) {
            key.number = node.Data(3, m_enPage).toString().toLongLong();
        } else if (m_enPage == FIRST_SCAN_LARGE_FILES) {
            key.number = node.LastUsedDate();
        } else {
            key.number = node.Items();
        }
        break;
    default:
        break;
    }
    return key;
}

bool CTreeModel::KeyBefore(const SortKey& a, const SortKey& b, ENTreeViewSortType type)
{
    // A strict ordering: equal keys are never before each other, so a stable sort keeps their
    // order. An unknown type gives false for every pair, so nothing moves.
    switch (type) {
    case TREE_SORT_NAME_DESC:
    case TREE_SORT_TYPE_DESC:
        return b.text < a.text;  // bytes compared unsigned
    case TREE_SORT_NAME_ASC:
    case TREE_SORT_TYPE_ASC:
        return a.text < b.text;
    case TREE_SORT_SIZE_DESC:
    case TREE_SORT_ITEMS_DESC:
        return a.number > b.number;
    case TREE_SORT_SIZE_ASC:
    case TREE_SORT_ITEMS_ASC:
        return a.number < b.number;
    default:
        return false;
    }
}

bool CTreeModel::compareItem(CItemData* a, CItemData* b, ENTreeViewSortType type) const
{
    // A null node on either side compares as not before.
    if (!a || !b) {
        return false;
    }
    return KeyBefore(KeyOf(a->Ref(), type), KeyOf(b->Ref(), type), type);
}

void CTreeModel::SortModel(ENTreeViewSortType type)
{
    // Fewer than two top-level rows, or a type outside the span from TREE_SORT_NAME_DESC to
    // TREE_SORT_TYPE_ASC, leaves the order as it is.
    if (!m_pRoot || m_pRoot->DataCount() < 2 || type < TREE_SORT_NAME_DESC || type > TREE_SORT_TYPE_ASC) {
        return;
    }
    // Each row's key is computed once, paired with its current row, instead of once per
    // comparison.
    std::vector<std::pair<SortKey, int>> keyed;
    keyed.reserve(static_cast<size_t>(m_pRoot->DataCount()));
    for (int i = 0; i < m_pRoot->DataCount(); ++i) {
        keyed.emplace_back(KeyOf(m_pRoot->ChildRef(i), type), i);
    }
    // Stable, so rows with equal keys keep their current order and sorting again by the same type
    // moves nothing.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [type](const auto& a, const auto& b) { return KeyBefore(a.first, b.first, type); });
    std::vector<int> order;
    order.reserve(keyed.size());
    bool changed = false;
    // order[i] is the old row that goes to row i. Sizes 5, 9, 1 sorted descending give the order
    // 1, 0, 2, and changed is true.
    for (size_t i = 0; i < keyed.size(); ++i) {
        order.push_back(keyed[i].second);
        changed = changed || keyed[i].second != static_cast<int>(i);
    }
    // When nothing moves, the permutation and its layout change are skipped.
    if (changed) {
        m_pRoot->PermuteChildren(order);  // one layout change
    }
}

void CTreeModel::SlotTreeLayoutAboutToBeChanged()
{
    // Qt needs layoutAboutToBeChanged before the persistent indexes are read. Each one is saved as
    // its node's ref and column, because keys survive a move and row numbers do not.
    emit layoutAboutToBeChanged();
    m_layoutIndexes = persistentIndexList();
    m_layoutNodes.clear();
    m_layoutNodes.reserve(static_cast<size_t>(m_layoutIndexes.size()));
    for (const QModelIndex& index : m_layoutIndexes) {
        m_layoutNodes.emplace_back(RefFromIndex(index), index.column());
    }
}

void CTreeModel::SlotTreeLayoutChanged()
{
    QModelIndexList moved;
    moved.reserve(m_layoutIndexes.size());
    for (const auto& entry : m_layoutNodes) {
        // A node no longer under the bound node maps to the invalid index, which drops that
        // persistent index; the others get their new row.
        moved.append(IsShown(entry.first) ? IndexOfRef(entry.first, entry.second) : QModelIndex());
    }
    changePersistentIndexList(m_layoutIndexes, moved);
    m_layoutIndexes.clear();
    m_layoutNodes.clear();
    emit layoutChanged();
}

// --- removing and check states ------------------------------------------------------------

void CTreeModel::DeleteItemData(CItemData* node)
{
    // Only a shown node is removed; the bound node, nodes from elsewhere and null are ignored.
    if (!IsShown(node)) {
        return;
    }
    CItemData* up = node->parent();
    const int row = node->row();
    // For a top-level row the parent index is the invalid root index.
    beginRemoveRows(indexFromItem(up), row, row);
    up->takaChild(row);
    endRemoveRows();
    // The node is handed to DeleteAfterNotices only after the removal notices, so no view still
    // counts it as a row.
    CItemData::DeleteAfterNotices(node);
}

// Disabled children count in no direction. With 5 children of which 2 are disabled, 3 unchecked
// give Unchecked, 3 checked give Checked, and 1 checked with 2 unchecked give PartiallyChecked. A
// partially checked child is counted nowhere, so it makes the result partial unless all are
// disabled.
int CTreeModel::AggregateCheckState(int count, int unchecked, int checked, int disabled)
{
    if (disabled == count) {
        return CHECK_STATE_DISABLED;
    }
    if (count - disabled == unchecked) {
        return Qt::Unchecked;
    }
    if (count - disabled == checked) {
        return Qt::Checked;
    }
    return Qt::PartiallyChecked;
}

void CTreeModel::UpdataItemdataCheckState(CItemData* node)
{
    // A null or childless node keeps its state.
    const int count = node ? node->DataCount() : 0;
    if (count == 0) {
        return;
    }
    int unchecked = 0;
    int checked = 0;
    int disabled = 0;
    for (int i = 0; i < count; ++i) {
        switch (node->ChildRef(i).CheckState()) {
        case Qt::Unchecked: ++unchecked; break;
        case Qt::Checked: ++checked; break;
        case CHECK_STATE_DISABLED: ++disabled; break;
        default: break;
        }
    }
    qDebug() << "*********CTreeModel::UpdataItemdataCheckState" << count << unchecked << checked;
    // The node's check state lives in column 0.
    node->setData(0, AggregateCheckState(count, unchecked, checked, disabled));
}

// --- the end of cleans ---------------------------------------------------------------------

void CTreeModel::slotCleanFinish(CItemData* node)
{
    // A single leaf goes through the same queue as a batch.
    ProcessEndedLeaves(QVector<CItemData*>{node});
}

void CTreeModel::SlotLeavesCleanFinish(const QVector<CItemData*>& leaves)
{
    ProcessEndedLeaves(leaves);
}

void CTreeModel::ProcessEndedLeaves(const QVector<CItemData*>& leaves)
{
    for (CItemData* leaf : leaves) {
        // Leaves are queued before the check, so a nested call only adds to the queue that the
        // outer loop drains.
        m_pending.push_back(leaf);
    }
    if (m_bProcessing) {
        return;  // a status set below came straight back: it joins the queue
    }
    m_bProcessing = true;
    try {
        // The loop stops once nothing is bound, for example when a handler's notices led to a
        // reset.
        while (!m_pending.empty() && m_pRoot) {
            CItemData* leaf = m_pending.front();
            m_pending.pop_front();
            HandleEndedLeaf(leaf);
        }
        // All changes gathered from the whole queue are applied once, after it is empty.
        FlushChanges();
    } catch (const std::exception& e) {
        OSTREL_LOG_ERROR("clean results not shown: %s", e.what());
    } catch (...) {
        OSTREL_LOG_ERROR("clean results not shown");
    }
    // After an exception the rest of the queue is dropped and the flag reset, so the next batch
    // starts processing again.
    m_pending.clear();
    m_bProcessing = false;
}

bool CTreeModel::IsMarkedOrUnderMarked(const CItemData* node) const
{
    // Walks from the node up to, but not including, the bound node; null gives false.
    for (const CItemData* up = node; up && up != m_pRoot; up = up->parent()) {
        if (m_marked.count(const_cast<CItemData*>(up))) {
            return true;
        }
    }
    return false;
}

void CTreeModel::MarkForRemoval(CItemData* node)
{
    m_marked.insert(node);
}

bool CTreeModel::IsLeaving(CItemRef node) const
{
    // Marked here, or cleaned or removed with its notice still to come.
    const CItemData* object = node.ExistingObject();
    const ENItemCleanStatus status = node.CleanStatus();
    return (object && m_marked.count(const_cast<CItemData*>(object))) || status == CLEAN_STATUS_CLEANED
        || status == CLEAN_STATUS_REMOVED;
}

bool CTreeModel::IsLocked(CItemRef node)
{
    // Disabled, or failed, skipped or cleaned in part with its notice still
    // to come.
    const ENItemCleanStatus status = node.CleanStatus();
    return node.CheckState() == CHECK_STATE_DISABLED || status == CLEAN_STATUS_FAILED
        || status == CLEAN_STATUS_SKIPPED || status == CLEAN_STATUS_PARTLY_CLEANED;
}

// Stops counting at limit, so LiveChildren(node, 1) == 0 asks whether any child stays and
// LiveChildren(node, 2) tells none, one or more than one.
int CTreeModel::LiveChildren(CItemData* node, int limit) const
{
    int live = 0;
    for (int i = 0; i < node->DataCount() && live < limit; ++i) {
        live += IsLeaving(node->ChildRef(i)) ? 0 : 1;
    }
    return live;
}

// Gives an empty ref when every child is leaving.
CItemRef CTreeModel::FirstLiveChild(CItemData* node) const
{
    for (int i = 0; i < node->DataCount(); ++i) {
        const CItemRef child = node->ChildRef(i);
        if (!IsLeaving(child)) {
            return child;
        }
    }
    return CItemRef();
}

void CTreeModel::LockLoneFirstEntry(CItemData* group)
{
    // A group none of whose other entries can still be cleaned locks its
    // first entry as well (without counting it as failed).
    if (LiveChildren(group, 2) < 2) {
        return;
    }
    const CItemRef first = FirstLiveChild(group);
    // A first entry that is already locked needs nothing more.
    if (!first || IsLocked(first)) {
        return;
    }
    for (int i = 0; i < group->DataCount(); ++i) {
        const CItemRef child = group->ChildRef(i);
        // Any other staying entry that is not locked can still be cleaned, so the first entry
        // stays open.
        if (child != first && !IsLeaving(child) && !IsLocked(child)) {
            return;
        }
    }
    // Setting the status can come straight back into ProcessEndedLeaves, which queues the entry so
    // that this loop handles it as a skipped leaf.
    first.Object()->SetCleanStatus(CLEAN_STATUS_SKIPPED);
}

void CTreeModel::HandleEndedLeaf(CItemData* leaf)
{
    // Leaves no longer under the bound node, or already going with a marked ancestor, are ignored;
    // so a leaf queued twice after a clean is removed once.
    if (!IsShown(leaf) || IsMarkedOrUnderMarked(leaf)) {
        return;
    }
    const int status = leaf->m_eCleanStatus;
    CItemData* up = leaf->parent();
    if (status == CLEAN_STATUS_FAILED || status == CLEAN_STATUS_SKIPPED || status == CLEAN_STATUS_PARTLY_CLEANED) {
        // The row stays, locked; its ancestors' check states follow.
        leaf->setData(0, CHECK_STATE_DISABLED);
        for (CItemData* node = leaf; node && node != m_pRoot; node = node->parent()) {
            m_rowsDirty.insert(node);
            CItemData* above = node->parent();
            if (!above || above == m_pRoot) {
                break;
            }
            m_checkDirty.insert(above);
        }
        // A failed entry of a duplicates group may leave only the first entry still cleanable.
        if (status == CLEAN_STATUS_FAILED && m_enPage == FIRST_SCAN_DUPLICATES && up) {
            LockLoneFirstEntry(up);
        }
        return;
    }
    if (status != CLEAN_STATUS_CLEANED && status != CLEAN_STATUS_REMOVED) {
        return;
    }
    // The row leaves; so does every group it leaves empty, never the bound
    // node itself.
    if (up && up->GetIdentify() != m_pRoot->GetIdentify()) {
        for (CItemData* node = up; node && node != m_pRoot; node = node->parent()) {
            m_rowsDirty.insert(node);
        }
    }
    MarkForRemoval(leaf);
    bool groupRemoved = false;
    // Marks each ancestor the leaf leaves with no staying child. If G's last staying row goes, G
    // is marked; if G's parent then has none, it is marked too; the walk stops at the first group
    // with a staying child or at the bound node.
    for (CItemData* node = up; node && node != m_pRoot && LiveChildren(node, 1) == 0; node = node->parent()) {
        MarkForRemoval(node);
        groupRemoved = groupRemoved || node == up;
    }
    // The rest applies only to a cleaned duplicates entry whose group stays.
    if (status != CLEAN_STATUS_CLEANED || m_enPage != FIRST_SCAN_DUPLICATES || !up || groupRemoved) {
        return;
    }
    if (LiveChildren(up, 2) == 1) {
        // The kept original alone is no duplicate any more: it leaves the
        // results without counting as cleaned.
        const CItemRef last = FirstLiveChild(up);
        // Only an unchecked original that is not locked leaves this way; its REMOVED status comes
        // back through the queue, which then also removes the group left empty.
        if (last && last.IsOriginalFile() && last.CheckState() == Qt::Unchecked && !IsLocked(last)) {
            last.Object()->SetCleanStatus(CLEAN_STATUS_REMOVED);
        }
        return;
    }
    // Otherwise, with more than one entry staying, the first entry may have to be locked.
    LockLoneFirstEntry(up);
}

void CTreeModel::FlushChanges()
{
    // Forget repaints and recounts of nodes about to go.
    for (auto it = m_rowsDirty.begin(); it != m_rowsDirty.end();) {
        // Repaints and recounts of nodes under a marked node would touch rows about to go.
        it = IsMarkedOrUnderMarked(*it) ? m_rowsDirty.erase(it) : std::next(it);
    }
    for (auto it = m_checkDirty.begin(); it != m_checkDirty.end();) {
        it = IsMarkedOrUnderMarked(*it) ? m_checkDirty.erase(it) : std::next(it);
    }

    // Drop rows: per parent, runs of neighbouring rows at once, the highest
    // first so the lower rows keep their numbers; deeper parents first, so
    // the rows of the levels above change only once.
    std::map<CItemData*, std::vector<int>> rowsByParent;
    for (CItemData* node : m_marked) {
        // Only the highest marked nodes are removed; marked nodes below them go with them.
        if (!IsMarkedOrUnderMarked(node->parent())) {
            rowsByParent[node->parent()].push_back(node->row());
        }
    }
    m_marked.clear();
    std::vector<std::pair<CItemData*, std::vector<int>>> removals(rowsByParent.begin(), rowsByParent.end());
    std::stable_sort(removals.begin(), removals.end(),
                     [](const auto& a, const auto& b) { return Depth(a.first) > Depth(b.first); });
    for (auto& entry : removals) {
        CItemData* up = entry.first;
        std::vector<int>& rows = entry.second;
        // Rows in descending order: 7, 3, 4, 5 become 7, 5, 4, 3, which removes row 7 alone and
        // then rows 3 to 5 at once.
        std::sort(rows.begin(), rows.end(), std::greater<int>());
        size_t i = 0;
        while (i < rows.size()) {
            const int last = rows[i];
            int first = last;
            while (i + 1 < rows.size() && rows[i + 1] == first - 1) {
                first = rows[++i];
            }
            ++i;
            beginRemoveRows(indexFromItem(up), first, last);
            std::vector<CItemData*> taken = up->TakeChildren(first, last - first + 1);
            endRemoveRows();
            for (CItemData* node : taken) {
                // Each taken node is deleted only after its rows' removal notices.
                CItemData::DeleteAfterNotices(node);
            }
        }
    }

    // Check states bottom-up, then one repaint per run of rows.
    std::vector<CItemData*> parents(m_checkDirty.begin(), m_checkDirty.end());
    // Deepest parents first, so a parent's recount sees its children's new states; recounts run
    // after the removals, so removed rows are no longer counted.
    std::sort(parents.begin(), parents.end(),
              [](const CItemData* a, const CItemData* b) { return Depth(a) > Depth(b); });
    for (CItemData* node : parents) {
        UpdataItemdataCheckState(node);
    }
    m_checkDirty.clear();
    // Repaints come after the recounts, so they show the current check states.
    EmitRowRuns(m_rowsDirty);
    m_rowsDirty.clear();
}

void CTreeModel::EmitRowRuns(const std::unordered_set<CItemData*>& nodes)
{
    std::map<CItemData*, std::vector<int>> rowsByParent;
    for (CItemData* node : nodes) {
        // Nodes no longer shown are skipped.
        if (IsShown(node)) {
            rowsByParent[node->parent()].push_back(node->row());
        }
    }
    // Each run repaints whole rows, every column from 0 to the last.
    const int lastColumn = columnCount() - 1;
    for (auto& entry : rowsByParent) {
        std::vector<int>& rows = entry.second;
        std::sort(rows.begin(), rows.end());
        const QModelIndex parentIndex = indexFromItem(entry.first);
        size_t i = 0;
        while (i < rows.size()) {
            const int first = rows[i];
            int last = first;
            // Rows in ascending order form runs: 2, 3, 4, 8 give one notice for rows 2 to 4 and
            // one for row 8.
            while (i + 1 < rows.size() && rows[i + 1] == last + 1) {
                last = rows[++i];
            }
            ++i;
            emit dataChanged(index(first, 0, parentIndex), index(last, lastColumn, parentIndex));
        }
    }
}
