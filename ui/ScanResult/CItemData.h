#pragma once

#include <BrevoxCore/CleanOptions.h>
#include <BrevoxCore/CleanOutcome.h>
#include <BrevoxCore/ScanRecords.h>

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>
#include <string_view>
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
    // Counts as cleaned (its size and count move to the cleaned counters),
    // yet stays, locked, with the note of what its clean kept: a folder of
    // the Downloads folder that kept another user's files
    // (CLEAN_OUTCOME_OTHER_USERS_ENTRIES_KEPT), of which the scan listed
    // none of those files' bytes.
    CLEAN_STATUS_PARTLY_CLEANED = 128,
};

// Whether a row of that status carries a mark whose tip tells what its
// clean came to (CleanOutcomeText::ForNode): a failed row, and one cleaned
// in part.
inline bool HasCleanMark(int status)
{
    return status == CLEAN_STATUS_FAILED || status == CLEAN_STATUS_PARTLY_CLEANED;
}

// Check states of a node: Qt's 0 unchecked, 1 partly checked, 2 checked, and
// this one for a node that can no longer be selected.
inline constexpr int CHECK_STATE_DISABLED = 3;

class CItemData;

// A node of a result tree as walks and the tree model see it: either a
// CItemData, or a found file the factory keeps as a compact leaf, for which
// no object exists until someone asks for one (Object). Its key is the same
// for the node's whole life, with or without an object, and is what the
// tree model's indexes point at. Reading and setting the check state and the
// other fields here never makes an object, so a walk over a million files
// costs no million QObjects.
//
// A reference is one word; it stays valid while its node is in a tree (or,
// for a CItemData, while that object lives). Interface thread only.
class CItemRef
{
public:
    CItemRef() = default;
    explicit CItemRef(CItemData* node);
    // The node behind a key (a tree model index's internal pointer).
    static CItemRef FromKey(void* key) { return CItemRef(reinterpret_cast<quintptr>(key)); }
    void* Key() const { return reinterpret_cast<void*>(m_nSlot); }
    explicit operator bool() const { return m_nSlot != 0; }
    bool operator==(const CItemRef& other) const { return m_nSlot == other.m_nSlot; }
    bool operator!=(const CItemRef& other) const { return m_nSlot != other.m_nSlot; }

    // The node's object, made now when it has none yet.
    CItemData* Object() const;
    // The node's object, or null while it has none.
    CItemData* ExistingObject() const;
    CItemData* Parent() const;
    // Index among the parent's children (-1 when not there; 0 for a root).
    int Row() const;
    int DataCount() const;
    int CheckState() const;
    // As CItemData::setData(0, state): ignored while CHECK_STATE_DISABLED.
    void SetCheckState(int state) const;
    // As CItemData::setData.
    void SetData(int column, const QVariant& value) const;
    ENItemCleanStatus CleanStatus() const;
    // CLEAN_STATUS_CLEANING without a signal (CItemData::SetCLeaningStatus).
    void SetCleaningStatus() const;
    qint64 Size() const;
    int Items() const;
    bool IsOriginalFile() const;
    // The record's nFlag; 0 for a node without a record.
    int RecordFlag() const;
    // Whether the record is a folder's (bIsDir); false without a record.
    bool IsFolder() const;
    qint64 LastUsedDate() const;
    // Whether the node holds a record (a leaf of a found item).
    bool HasRecord() const;
    // As CItemData::data.
    QVariant Data(int column, ENFirstLevelScanType page) const;
    // A new copy of the node's record, which the caller owns; null for a
    // node without one.
    ST_ItemInfo* CopyItemInfo() const;

    // How a clean walks a selection (CCleanSelection, the one walk): a row
    // with children is entered unless it is disabled or unticked; a leaf is
    // taken when it is ticked (a disabled leaf never is).
    bool EnteredByClean() const;
    bool TakenByClean() const;

private:
    friend class CItemData;
    explicit CItemRef(quintptr slot) : m_nSlot(slot) {}
    quintptr m_nSlot = 0;
};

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
// status change and every signal happens there; the clean worker answers on
// the interface thread, where the page's clean run sets the statuses
// (CCleanRun, CCleanSelection::Show).
//
// Memory: the leaves the factory makes for found files are compact blocks
// (their state and the record in CompactRecord form, about 160 bytes for a
// file) with no object until one is asked for: At and the tree model's
// itemFromIndex make it, and from then on the object stands for the leaf and
// owns the block. Walks over many children use ChildRef, which makes none.
// A leaf keeps no copy of the texts its record already holds: its path, and
// a name or icon equal to the record's name, path, file name or icon path,
// are read from the record when asked for; the engine's form of the record
// is made again on GetItemInfo. Texts (as UTF-8), children and the clean
// counters of inner nodes live in a separate block that leaves rarely need.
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
    // Makes the object of a compact leaf (see ChildRef).
    CItemData* At(int index) const;
    // The child at the index without making an object for it; a null
    // reference for a negative index or one past the end.
    CItemRef ChildRef(int index) const;
    // This node as a reference (the key the tree model uses for it).
    CItemRef Ref() const { return CItemRef(const_cast<CItemData*>(this)); }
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
    // The same by rows: `order[i]` is the current row of the child that goes
    // to row i. Makes no objects.
    bool PermuteChildren(const std::vector<int>& order);
    // Room for `count` children without growing (builders that know).
    void ReserveChildren(int count);
    // The top of the tree this node belongs to (the node itself for a root).
    CItemData* GetTreeRoot() const;

    // --- record and texts -----------------------------------------------------
    // Takes the record (owned from now on): size, count (0 counts 1) and the
    // path come from its data.
    void SetItemInfo(ST_ItemInfo* record);
    // The record (null for inner nodes). A compact leaf's is made on the
    // first call and kept from then on.
    ST_ItemInfo* GetItemInfo() const;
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
    // Bytes deleting this leaf gives back to the disk: a large file's
    // allocated blocks (0 while other names keep the file), not its length;
    // else its record's size. A leaf lists these bytes (GetSize) until its
    // clean ends.
    qint64 GetFreedSize() const;
    bool GetIsItemFlag() const { return m_bIsItem; }
    // The size text, or the item count for nodes that show counts. A node
    // none of whose remaining items may be selected, or (showing sizes)
    // whose selectable items hold no bytes, shows the bytes of its locked
    // items (GetLockedSize), which it counts in nothing. A row
    // listed without entries (ListsNoEntries), and a node that holds only
    // such rows, show no number.
    QString GetDisplaySize() const;
    // Whether a record is listed without entries: a privacy kind whose last
    // erase did not finish and of which nothing is left to count
    // (kPrivacyFlagEraseUnfinished with a count of 0). Its row counts
    // nothing (0 items, not the 1 a record without a count stands for), yet
    // an erase of it is still to do (GetRowsWithoutEntries); its failure
    // counts as one failed item.
    static bool ListsNoEntries(const ST_ItemInfo* record);
    // The rows listed without entries below this node that are still
    // listed (not cleaned or removed); 0 for a leaf.
    int GetRowsWithoutEntries() const;
    // Whether anything below is left to clean: an item, or a row without
    // entries, that has not failed.
    bool HasItemsLeft() const { return GetItems() + GetRowsWithoutEntries() > GetFailedCount(); }
    // Bytes of the items listed below this node locked from the scan (not
    // the user's to delete): shown, never counted in GetSize.
    qint64 GetLockedSize() const;
    // A record whose role is 0 (DupRole): the kept original of a duplicate group.
    bool isOriginalFile() const;
    // A duplicate group node's answer: whether the user confirmed deleting
    // every file of the group (kWholeGroupConfirmed) or not. The result page
    // sets it on every group at each delete request; the clean's selection
    // puts it in the requests of the group's files (CleanOptions::group).
    void SetGroupAnswer(DupGroupAnswer answer) { m_eGroupAnswer = answer; }
    DupGroupAnswer GroupAnswer() const { return m_eGroupAnswer; }

    // Clean counters of this pass (the failed count is kept across passes);
    // the sizes are freed sizes (GetFreedSize of the leaves). A row cleaned
    // in part counts as cleaned.
    qint64 GetFailedSize() const;
    qint64 GetCleanedSize() const;
    int GetFailedCount() const;
    int GetCleanedCount() const;
    // The rows below cleaned in part (CLEAN_STATUS_PARTLY_CLEANED), which
    // stay listed with their note; kept across passes.
    int GetPartlyCleanedCount() const;

    // --- columns --------------------------------------------------------------
    // What a row shows depends on the page that shows the tree, named by its
    // first-level type (the tree model's page, CTreeModel::Page): the file
    // pages (duplicates, large files) show eight columns, the category pages
    // (junk, privacy, extensions) six. No global state is read.
    static bool ShowsFileColumns(ENFirstLevelScanType page);
    // 8 on the file pages, else 6.
    static int columnCount(ENFirstLevelScanType page);
    QVariant data(int column, ENFirstLevelScanType page) const;
    // Only column 0 (the check state) is stored, and not while the node is
    // CHECK_STATE_DISABLED. Signals nothing.
    void setData(int column, const QVariant& value);

    // --- sorting (stable; one layout notice to a bound model) -----------------
    // This node's own children by size, then count, largest first.
    void SortBySize();
    // By count, then size, largest first.
    void SortByNumber();
    // Appends the children that have children of their own, in order; the
    // leaves are passed over without reading them.
    void AppendInnerChildren(std::vector<CItemData*>* inner) const;
    static bool ComparePriorityBySize(const CItemData* a, const CItemData* b);
    static bool ComparePriorityByItems(const CItemData* a, const CItemData* b);

    // --- building -------------------------------------------------------------
    // Adds bytes and items to this node's totals (tree builders only).
    void AddSizeAndCount(qint64 size, int count);
    // Adds the bytes of an item listed locked below this node.
    void AddLockedSize(qint64 size);
    // Adds rows listed without entries below this node.
    void AddRowsWithoutEntries(int rows);

    // --- cleaning -------------------------------------------------------------
    // Failed size, cleaned size and cleaned count to 0.
    void ResetCleanCache();
    // CLEAN_STATUS_CLEANING without a signal.
    void SetCLeaningStatus();
    // Stores the status; a leaf that ends (8, 16, 32, 64, 128) updates the
    // counters of every ancestor; then signals (IDLE signals nothing).
    void SetCleanStatus(const ENItemCleanStatus& status);
    // Walks from this node up to the root moving size and count by the
    // status, recomputing each node's status; the root then signals null.
    // The cleaned and failed sizes count `freed`, what the leaf gives back
    // to the disk (GetFreedSize).
    // A row listed without entries (noEntries) leaves its ancestors' rows
    // without entries when cleaned or removed, and counts as one failed
    // item when it fails.
    void UpdateNodeData(const ENItemCleanStatus& status, qint64 size, int count, qint64 freed,
                        bool noEntries = false);
    // Recomputes this inner node's status from its selected children.
    void UpdateCleanStatus();

    // Why the last clean of this node failed: CLEAN_OUTCOME_DONE until one
    // failed, for CLEAN_OUTCOME_SYSTEM_ERROR and CLEAN_OUTCOME_WAITS_ASIDE
    // the system's error number (0 otherwise), and for the latter the hidden
    // name the copy waits under (kept with the node's other texts). The
    // page's clean run sets it with the answer's status; the failure mark's
    // tool tip tells it (CleanOutcomeText). Interface thread.
    void SetCleanOutcome(const CleanOutcome& outcome);
    ENCleanOutcome GetCleanOutcome() const { return m_cleanOutcome.why; }
    int GetCleanError() const { return m_cleanOutcome.systemError; }
    QString GetCleanHiddenName() const;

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
    void signalCleanFinish(CItemData* item);
    // From a tree's root: leaves of the tree whose clean ended (8, 16, 32,
    // 64, 128), in order. The tree model's one connection.
    void signalLeavesCleanFinish(const QVector<CItemData*>& leaves);
    // From a tree's root around a reordering of children anywhere in it.
    void signalLayoutAboutToBeChanged();
    void signalLayoutChanged();
    // At the start of this node's destruction, while its subtree still
    // exists.
    void signalAboutToBeDeleted(CItemData* item);

private:
    friend class CItemRef;
    friend class CDataFactory;
    friend class CChildSorter;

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
    // The texts an inner node may hold, kept as UTF-8 in Extra.
    enum ExtraText : int { kName = 0, kIcon, kIdentify, kType, kExtraTextCount };
    struct Extra;
    // A compact leaf: its state and its record in one block (see Memory).
    struct Leaf;
    // What the columns show of a compact leaf that has no object.
    struct LeafView;
    // A child in the children list: a CItemData*, or a Leaf* with the low bit
    // set (a leaf keeps that slot whether or not an object stands for it).
    using Slot = quintptr;
    static bool IsLeafSlot(Slot slot) { return (slot & 1u) != 0; }
    static Leaf* LeafOf(Slot slot) { return reinterpret_cast<Leaf*>(slot & ~quintptr(1)); }
    static CItemData* ObjectOf(Slot slot);
    static CItemData* MakeObject(Slot slot);
    static qint32& CachedRow(Slot slot);
    Slot SlotOfThis() const;

    // The factory sets the sources of what it would otherwise copy.
    void SetTextSources(TextSource name, TextSource icon);
    // Explicit texts given as UTF-8 (the factory's, straight from a record).
    void SetExplicitTexts(std::string_view name, std::string_view icon, std::string_view identify);
    std::string_view ExtraBytes(int which) const;
    QString ExtraString(int which) const;
    void SetExtraBytes(int which, std::string_view text);
    void StoreTexts(const std::string_view (&parts)[kExtraTextCount]);
    // Appends a compact leaf for `record` (which stays the caller's), with
    // its texts read from the record as given, its id kept once when it is
    // this node's identify; returns its slot.
    CItemRef AppendLeaf(const ST_ItemInfo& record, TextSource name, TextSource icon, int checkState, bool isItem,
                        int typeKind);

    Extra& MakeExtra();
    bool ExtraIsEmpty() const;

    // The children as they stand (an empty list without the extra part).
    const std::vector<Slot>& ChildSlots() const;
    // One child's sort key: what it is ordered by, and where it stood.
    struct SortKey {
        qint64 first;
        qint64 second;
        quint32 index;
    };
    // Appends the keys of children[0, count), the first standing at firstIndex.
    static void ReadSortKeys(const Slot* children, size_t count, quint32 firstIndex, bool sizeFirst,
                             std::vector<SortKey>* keys);
    // Largest first; equal keys keep the order in which they stood. Touches
    // nothing but keys (any thread).
    static void OrderSortKeys(std::vector<SortKey>* keys);
    // Puts this node's children in the order keys give (indices into the
    // children as they stand), as one layout change.
    void PlaceChildren(const std::vector<SortKey>& keys);
    // Takes `placed` as the children, a reordering of them, as one layout
    // change; their row numbers are left stale: RenumberSome, or the first
    // row asked for beyond the valid ones, brings them up to date.
    void PlaceChildSlots(std::vector<Slot>&& placed);
    // Brings up to `count` more stale row numbers up to date, from the first
    // stale one; whether all are valid now.
    bool RenumberSome(int count);
    void SortChildren(bool sizeFirst);
    void RenumberFrom(int first);
    int RowOfSlot(Slot slot);
    void NoteCleaningChild(int row);
    void NoteRemovedRows(int first, int count);
    void BumpStructureEpoch();
    void NotifyTreeOfEndedLeaf();
    QString RecordText(int source) const;
    // The record's text as UTF-8, from the full record or the compact one.
    std::string_view RecordBytes(int which) const;
    const ST_ItemInfo* FullRecord() const { return m_pItemInfo; }
    // SetType with the file-kind name of a second-level type (1020..1025),
    // kept as a number rather than a text.
    void SetTypeKind(int secondType);
    quint32 StructureEpoch() const;
    // The rows of `count` children from `first` on leave the list (their
    // nodes are not touched); row caches and scans follow.
    void RemoveSlots(int first, int count);
    static std::string_view SlotRecordBytes(Slot slot, int which);

    CItemData* m_pParent = nullptr;        // not owning
    mutable ST_ItemInfo* m_pItemInfo = nullptr;  // owned, with its data
    Leaf* m_pLeaf = nullptr;               // the compact leaf this object stands for; owned
    qint64 m_llSize = 0;                   // bytes still listed
    qint32 m_nCount = 0;                   // items still listed
    qint32 m_nRow = 0;                     // cached index in the parent (see row())
    quint8 m_nNameSource = 0;              // TextSource of the display name
    quint8 m_nIconSource = 0;              // TextSource of the icon
    quint8 m_nTypeKind = 0;                // 1..6: shared file-kind text of 1020..1025
    bool m_bIsItem = false;
    DupGroupAnswer m_eGroupAnswer = DupGroupAnswer::kKeepOneCopy;  // a duplicate group's (one byte)
    // Of the last clean of this node; its hidden name is kept in Extra, so
    // that a node costs no string for the one outcome that has one.
    CleanOutcome m_cleanOutcome;
    std::unique_ptr<Extra> m_pExtra;       // texts, children, counters
};
