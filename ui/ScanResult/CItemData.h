#pragma once

#include <BrevoxCore/ScanRecords.h>

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>
#include <vector>

// Clean status of a result node. Used as single bits; a node holds one value
// at a time.
enum ENItemCleanStatus : int {
    CLEAN_STATUS_IDLE = 1,            // not being cleaned; setting it signals nothing
    CLEAN_STATUS_CLEANING = 2,        // queued or inside a clean pass
    CLEAN_STATUS_CATEGORY_DONE = 4,   // a module marks a category or root whose pass ended
    CLEAN_STATUS_CLEANED = 8,         // size and count moved to the cleaned counters
    CLEAN_STATUS_FAILED = 16,         // size and count added to the failed counters
    CLEAN_STATUS_REMOVED = 32,        // leaves the results without counting as cleaned
    CLEAN_STATUS_SKIPPED = 64,        // stays, locked, without counting as failed
};

// Check states of a node: Qt's 0 unchecked, 1 partly checked, 2 checked, and
// this one for a node that can no longer be selected.
inline constexpr int CHECK_STATE_DISABLED = 3;

// One node of a result tree: a module's root, a category, a group or a found
// item (a leaf holding the engine record it came from).
//
// Ownership: a node owns its children and its record (ST_ItemInfo with its
// ST_BaseData). The root of a tree belongs to the CDataFactory that built
// it. Deleting a node deletes its subtree and unlinks it from its parent.
//
// Counters: an inner node's size and count are the sums of its remaining
// leaves; cleaning a leaf moves its size and count into the cleaned counters
// of every ancestor, a failure adds them to the failed counters.
//
// Threads: a tree belongs to the interface thread. Every operation, every
// status change and every signal happens there; the clean worker posts its
// results to the interface thread, which sets the statuses.
//
// Memory: a leaf keeps no copy of the texts its record already holds: its
// path, and a name or icon equal to the record's name, path, file name or
// icon path, are read from the record when asked for. Texts, children and
// the clean counters of inner nodes live in a separate block that leaves
// rarely need.
class CItemData : public QObject
{
    Q_OBJECT
public:
    CItemData(const QString& name, const QString& icon, CItemData* parent, const QString& identify,
              bool isItem);
    ~CItemData() override;

    // --- structure ------------------------------------------------------------
    // Appends a child (a null one is ignored) and becomes its parent.
    void Push_Back(CItemData* child);
    int DataCount() const;
    // The child at the index; null for a negative index or one past the end.
    CItemData* At(int index) const;
    // The parent, null for a root.
    CItemData* parent() const { return m_pParent; }
    // Index among the parent's children (constant time); 0 for a root, -1
    // when the parent does not hold this node.
    int row() const;
    void swapChildren(int i, int j);
    // Removes the child from the list, clears its parent and hands it to the
    // caller. Null for an index out of range. A row a CTreeModel shows is
    // removed through CTreeModel::DeleteItemData instead.
    CItemData* takaChild(int index);
    // Removes `count` children from `first` on and hands them to the caller
    // (parents cleared), in their order. Used by the tree model to drop
    // neighbouring rows at once. The rows of the children behind them are
    // renumbered when next asked for, once for any number of removals.
    std::vector<CItemData*> TakeChildren(int first, int count);
    // Puts the children in the given order (a permutation of them; anything
    // else is refused with false). One layout notice to a bound model.
    bool ReorderChildren(const std::vector<CItemData*>& order);
    // Room for `count` children without growing (builders that know).
    void ReserveChildren(int count);
    // The top of the tree this node belongs to (the node itself for a root).
    CItemData* GetTreeRoot() const;

    // --- record and texts -----------------------------------------------------
    // Takes the record (owned from now on): size, count (0 counts 1) and the
    // path come from its data.
    void SetItemInfo(ST_ItemInfo* record);
    ST_ItemInfo* GetItemInfo() const { return m_pItemInfo; }
    QString GetIdentify() const;
    QString GetIcon() const;
    QString GetDisplayName() const;
    // Full path of the item; empty for inner nodes and for records whose
    // path is no file (chat data, online and usage traces, damaged login
    // items).
    QString GetPath() const;
    void SetType(const QString& type);
    QString GetType() const;
    qint64 GetSize() const { return m_llSize; }
    int GetItems() const { return m_nCount; }
    // Seconds since 1970: a large file's modification time, else 0.
    qint64 GetLastUsedDate() const;
    bool GetIsItemFlag() const { return m_bIsItem; }
    // The size text, or the item count for nodes that show counts.
    QString GetDisplaySize() const;
    // A record whose nFlag is 0: the kept original of a duplicate group.
    bool isOriginalFile() const;

    // Clean counters of this pass (the failed count is kept across passes).
    qint64 GetFailedSize() const;
    qint64 GetCleanedSize() const;
    int GetFailedCount() const;
    int GetCleanedCount() const;

    // --- columns --------------------------------------------------------------
    // 8 in the duplicate and large-file work models, else 6.
    int columnCount() const;
    QVariant data(int column) const;
    // Only column 0 (the check state) is stored, and not while the node is
    // CHECK_STATE_DISABLED. Signals nothing.
    void setData(int column, const QVariant& value);

    // --- sorting (stable; one layout notice to a bound model) -----------------
    // This node's own children by size, then count, largest first.
    void SortBySize();
    // By count, then size, largest first.
    void SortByNumber();
    static bool ComparePriorityBySize(const CItemData* a, const CItemData* b);
    static bool ComparePriorityByItems(const CItemData* a, const CItemData* b);

    // --- building -------------------------------------------------------------
    // Adds bytes and items to this node's totals (tree builders only).
    void AddSizeAndCount(qint64 size, int count);

    // --- cleaning -------------------------------------------------------------
    // Failed size, cleaned size and cleaned count to 0.
    void ResetCleanCache();
    // CLEAN_STATUS_CLEANING without a signal.
    void SetCLeaningStatus();
    // Stores the status; a leaf that ends (8, 16, 32, 64) updates the
    // counters of every ancestor; then signals (IDLE signals nothing).
    void SetCleanStatus(const ENItemCleanStatus& status);
    // Walks from this node up to the root moving size and count by the
    // status, recomputing each node's status; the root then signals null.
    void UpdateNodeData(const ENItemCleanStatus& status, qint64 size, int count);
    // Recomputes this inner node's status from its selected children.
    void UpdateCleanStatus();

    // Written directly by the tree model, the result pages and the worker's
    // walk (interface thread). Change the check state through setData, the
    // status through the two setters above, so that parents stay informed.
    int m_nCheckState = 0;
    ENItemCleanStatus m_eCleanStatus = CLEAN_STATUS_IDLE;

    // While one of these lives on the interface thread, the leaves whose
    // clean ended are gathered per tree and handed to the bound models as
    // one list when the outermost one ends (signalLeavesCleanFinish), so a
    // model drops neighbouring rows at once. Per-node signals are unchanged.
    class NoticeBatch
    {
    public:
        NoticeBatch();
        ~NoticeBatch();
        NoticeBatch(const NoticeBatch&) = delete;
        NoticeBatch& operator=(const NoticeBatch&) = delete;
    };

    // Deletes a node that has left its tree; while the bound models are
    // being handed a list of ended leaves, only once the last of them has
    // seen it (the list may hold the node or its descendants).
    static void DeleteAfterNotices(CItemData* node);

    // A tree's root announces a reordering of any of its levels to the bound
    // models as one layout change while one of these lives.
    class LayoutChange
    {
    public:
        explicit LayoutChange(CItemData* anyNode);
        ~LayoutChange();
        LayoutChange(const LayoutChange&) = delete;
        LayoutChange& operator=(const LayoutChange&) = delete;

    private:
        CItemData* m_pRoot;
    };

signals:
    // A node whose status was set (itself), or a root after the counters of
    // its tree changed (null).
    void signalCleanFinish(void* item);
    // From a tree's root: leaves of the tree whose clean ended (8, 16, 32,
    // 64), in order. The tree model's one connection.
    void signalLeavesCleanFinish(const QVector<CItemData*>& leaves);
    // From a tree's root around a reordering of children anywhere in it.
    void signalLayoutAboutToBeChanged();
    void signalLayoutChanged();
    // At the start of this node's destruction, while its subtree still
    // exists.
    void signalAboutToBeDeleted(CItemData* item);

private:
    // Where a name or icon comes from. Explicit texts live in Extra; the
    // others are read when asked for, so a leaf keeps no second copy of its
    // record's texts, and a duplicate group none of its first file's path.
    enum TextSource : quint8 {
        kTextExplicit = 0,
        kTextRecordName,
        kTextRecordFileName,  // the file name of strPath
        kTextRecordPath,
        kTextRecordIconPath,
        kTextFirstChildPath,  // strPath of the first child's record
    };
    // The factory sets the sources of what it would otherwise copy.
    void SetTextSources(TextSource name, TextSource icon);

    struct Extra;
    Extra& MakeExtra();
    bool ExtraIsEmpty() const;
    void SortChildren(bool sizeFirst);
    void RenumberFrom(int first);
    void NoteCleaningChild(int row);
    void NoteRemovedRows(int first, int count);
    void BumpStructureEpoch();
    void NotifyTreeOfEndedLeaf();
    QString RecordText(int source) const;
    // SetType with the file-kind name of a second-level type (1020..1025),
    // kept as a number rather than a text.
    void SetTypeKind(int secondType);
    friend class CDataFactory;
    quint32 StructureEpoch() const;

    CItemData* m_pParent = nullptr;        // not owning
    ST_ItemInfo* m_pItemInfo = nullptr;    // owned, with its data
    qint64 m_llSize = 0;                   // bytes still listed
    qint32 m_nCount = 0;                   // items still listed
    qint32 m_nRow = 0;                     // cached index in the parent (see row())
    quint8 m_nNameSource = 0;              // TextSource of the display name
    quint8 m_nIconSource = 0;              // TextSource of the icon
    quint8 m_nTypeKind = 0;                // 1..6: shared file-kind text of 1020..1025
    bool m_bIsItem = false;
    std::unique_ptr<Extra> m_pExtra;       // texts, children, counters
};
