#pragma once

#include "CItemData.h"

#include <QAbstractItemModel>
#include <QModelIndexList>
#include <QVector>

#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

// The orders SortModel knows.
enum ENTreeViewSortType : int {
    TREE_SORT_NAME_DESC = 0,   // display name (column 2), greatest first
    TREE_SORT_NAME_ASC = 1,
    TREE_SORT_SIZE_DESC = 2,   // size as displayed, largest first
    TREE_SORT_SIZE_ASC = 3,
    TREE_SORT_ITEMS_DESC = 4,  // item count (duplicates) or last-used time (large files)
    TREE_SORT_ITEMS_ASC = 5,
    TREE_SORT_TYPE_DESC = 6,   // type text (column 5), greatest first
    TREE_SORT_TYPE_ASC = 7,
};

// The item model over a CItemData tree, bound at any node (a category for
// a detail pane, a module's root for the file result page).
//
// Rows are the nodes' children, cells the nodes' data(column) (Display role;
// the ToolTip role gives a privacy row's state, CDataFactory::
// GetPrivacyStateText; kModifiedRole a junk row's last change). An index points at its node's key (CItemRef), so showing a found
// file makes no object for it; itemFromIndex does. The model owns no node: the factory owns the tree; the model deletes
// only the rows it drops. It follows the tree through one connection to the
// tree's root: leaves whose clean ended arrive as lists, failed rows are
// locked (CHECK_STATE_DISABLED), cleaned and removed rows are dropped
// (neighbouring rows at once) together with groups they leave empty, and on
// the duplicate page a group whose copies are gone is tidied. Sorting
// anywhere in the tree reaches views as one layout change. When the bound
// node is deleted by its owner the model empties itself.
//
// Whose page: the page that makes the model gives its first-level type
// (Page), fixed for the model's life. It alone chooses the columns (eight on
// the duplicate and large-file pages, six on the junk, privacy and extension
// pages), the tool tips, the sort keys and the duplicate group rules; the
// page in front (CommonTools::GetCurWorkModel) plays no part, so trees of
// several pages alive at once each keep their own.
//
// Threads: interface thread only.
class CTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    // The name column's text of when a junk item was last changed
    // ("Modified 2024-03-05"), for the items that carry that time (the files
    // of the Downloads folder); none for any other row, nor in the file
    // pages' models, which show dates in a column of their own.
    static constexpr int kModifiedRole = Qt::UserRole + 1;
    // The end of the name column's text that a cut of the name leaves
    // whole (CDataFactory::BrowserRowTail: a browser's row's profile and
    // install); none for any other row.
    static constexpr int kNameTailRole = Qt::UserRole + 2;
    // The part of that tail a cut takes first, so that the rest of it (the
    // install's name) still shows: the profile's name the user gave it
    // (CDataFactory::BrowserRowTailCutFirst); none where the tail holds none.
    static constexpr int kNameTailCutFirstRole = Qt::UserRole + 3;

    // `page`: the first-level type of the page that shows the tree.
    explicit CTreeModel(ENFirstLevelScanType page, QObject* parent = nullptr);
    ~CTreeModel() override;

    // The first-level type of the page that shows this model's tree.
    ENFirstLevelScanType Page() const { return m_enPage; }

    // Binds the model to a tree (one reset; null empties it).
    void SetTreeData(CItemData* root);
    CItemData* GetRootItem() const { return m_pRoot; }
    // The node of a valid index; null otherwise.
    CItemData* itemFromIndex(const QModelIndex& index) const;
    // The index of a node shown by this model (invalid for the bound node).
    QModelIndex indexFromItem(CItemData* node, int column = 0) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // 8 on the duplicate and large-file pages, else 6 (CItemData::columnCount).
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The role number is the node's field: role 0 stores the check state.
    // Emits dataChanged and returns true for any valid index.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Repaint one cell or a range.
    void valueChanged(const QModelIndex& index);
    void valueChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    // Swaps two children of `parent` (a layout change) and returns the
    // index of row `to`.
    QModelIndex moveItem(CItemData* parent, int from, int to);
    // Orders the bound node's direct children (stable, one layout change);
    // an unknown type changes nothing.
    void SortModel(ENTreeViewSortType type);
    // Whether a goes before b in that order.
    bool compareItem(CItemData* a, CItemData* b, ENTreeViewSortType type) const;
    // Drops a node's row and deletes the node with its subtree.
    void DeleteItemData(CItemData* node);
    // A node's check state from its children's (AggregateCheckState);
    // unchanged for a node without children or one that is disabled.
    void UpdataItemdataCheckState(CItemData* node);
    // The state of a set of n sibling rows: 3 when all are disabled (also
    // for none), 0 when every selectable one is unchecked, 2 when every
    // selectable one is checked, else 1. Partly checked rows count in none
    // of the three numbers.
    static int AggregateCheckState(int count, int unchecked, int checked, int disabled);
    // A found item listed locked from the scan on (the desktop user may not
    // delete it): greyed, with CDataFactory::AdministratorNeededText as its
    // tool tip.
    static bool IsLockedFromTheScan(const CItemRef& node);

public slots:
    // The end of one leaf's clean (status 8, 16, 32 or 64); other statuses
    // are ignored. The tree's notices reach the model without it.
    void slotCleanFinish(CItemData* node);

private slots:
    void SlotLeavesCleanFinish(const QVector<CItemData*>& leaves);
    void SlotTreeLayoutAboutToBeChanged();
    void SlotTreeLayoutChanged();
    void SlotRootAboutToBeDeleted(CItemData* node);

private:
    struct SortKey {
        QByteArray text;
        qint64 number = 0;
    };
    SortKey KeyOf(CItemRef node, ENTreeViewSortType type) const;
    // The node an index points at, without making an object for it.
    CItemRef RefFromIndex(const QModelIndex& index) const;
    QModelIndex IndexOfRef(CItemRef node, int column) const;
    static bool KeyBefore(const SortKey& a, const SortKey& b, ENTreeViewSortType type);

    void Unbind();
    bool IsShown(const CItemData* node) const;
    bool IsShown(CItemRef node) const;
    void ProcessEndedLeaves(const QVector<CItemData*>& leaves);
    void HandleEndedLeaf(CItemData* leaf);
    void LockLoneFirstEntry(CItemData* group);
    void MarkForRemoval(CItemData* node);
    bool IsMarkedOrUnderMarked(const CItemData* node) const;
    bool IsLeaving(CItemRef node) const;
    static bool IsLocked(CItemRef node);
    // Children not leaving, counted up to `limit`.
    int LiveChildren(CItemData* node, int limit) const;
    CItemRef FirstLiveChild(CItemData* node) const;
    void FlushChanges();
    void EmitRowRuns(const std::unordered_set<CItemData*>& nodes);

    const ENFirstLevelScanType m_enPage;  // the page that shows the tree
    CItemData* m_pRoot = nullptr;      // bound node; not owned
    CItemData* m_pTreeRoot = nullptr;  // top of its tree, whose notices we follow
    std::vector<QMetaObject::Connection> m_connections;

    // Clean notices being worked through (re-entrant statuses queue here).
    std::deque<CItemData*> m_pending;
    bool m_bProcessing = false;
    std::unordered_set<CItemData*> m_marked;                  // rows to drop
    std::unordered_set<CItemData*> m_checkDirty;              // parents to recompute
    std::unordered_set<CItemData*> m_rowsDirty;               // rows to repaint

    // Persistent indexes across a layout change: the nodes they point at.
    QModelIndexList m_layoutIndexes;
    std::vector<std::pair<CItemRef, int>> m_layoutNodes;
};
