/*
 * Keeps one tree of scan results for the interface. Each node is either a CItemData object or, for
 * a found file, a compact Leaf block that holds a few display fields and the record's bytes in one
 * allocation, and a parent's children vector stores both kinds as tagged Slot words. CItemRef
 * reads and writes through a slot, using the leaf's object when one exists and the leaf block
 * otherwise; MakeObject builds that object on demand, after which the object owns the block and
 * holds the state. Rows, rarely used sums and texts live in a lazily made Extra, and cached rows
 * behind removals and reorders are renumbered lazily. Cleaning flows upward: a leaf's end status
 * is subtracted from every ancestor, each ancestor recomputes its status, and the tree root
 * signals bound models, batching the notices and deferring deletions through thread-local lists.
 */
#include "CItemData.h"

#include <BrevoxCore/EraseKinds.h>

#include "CDataFactory.h"
#include "CommonTools.h"
#include "CompactRecord.h"

#include <QDebug>
#include <QMetaMethod>
#include <QPointer>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <utility>

namespace {

// True for the statuses that end an item's clean; SetCleanStatus passes a childless node's status
// up to its ancestors and to the bound models only when it is one of these.
bool IsEndStatus(int status)
{
    return status == CLEAN_STATUS_CLEANED || status == CLEAN_STATUS_FAILED || status == CLEAN_STATUS_REMOVED
        || status == CLEAN_STATUS_SKIPPED || status == CLEAN_STATUS_PARTLY_CLEANED;
}

// Builds a QString from exactly the view's bytes, so the view needs no terminating zero; this
// matters because the texts it gets lie packed back to back in one block.
QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

using compact_text::FileNameOf;
using compact_text::View;

// What the columns need of a record, from whichever form a node holds.
struct RecordFacts {
    bool present = false;  // a record with data
    // The record's first, second and third type numbers.
    int first = 0;
    int second = 0;
    int third = 0;
    int flag = 0;
    // Whether the record carries time data; lastUse and freed stay 0 without it.
    bool hasTimes = false;
    qint64 lastUse = 0;
    qint64 freed = 0;  // a large file's freed size
};

// Reads the full record when the node has one and the compact one otherwise. A full record without
// pData gives present false even when a compact record also exists, because the full one, once
// made, wins.
RecordFacts FactsOf(const ST_ItemInfo* full, const CompactRecord* compact)
{
    RecordFacts facts;
    if (full) {
        if (const ST_BaseData* data = full->pData) {
            facts.present = true;
            facts.first = full->nFirstType;
            facts.second = full->nSecondType;
            facts.third = full->nThirdType;
            facts.flag = data->nFlag;
            facts.hasTimes = data->pTimeData != nullptr;
            facts.lastUse = facts.hasTimes ? data->pTimeData->llLastUseTime : 0;
            facts.freed = facts.hasTimes ? data->pTimeData->llFreedSize : 0;
        }
        return facts;
    }
    if (compact) {
        facts.present = true;
        facts.first = compact->First();
        facts.second = compact->Second();
        facts.third = compact->Third();
        facts.flag = compact->Flag();
        facts.hasTimes = compact->HasTimes();
        facts.lastUse = compact->LastUseTime();
        facts.freed = compact->FreedSize();
    }
    return facts;
}

// Seconds since 1970: the modification time of a large file or of a file
// of the Downloads folder, else 0.
qint64 LastUsedOf(const RecordFacts& facts)
{
    // Example: a junk item of the Downloads second type with time data returns its lastUse; the
    // same item of any other second type returns 0.
    const bool dated = facts.first == FIRST_SCAN_LARGE_FILES
                       || (facts.first == FIRST_SCAN_JUNK && facts.second == SECOND_SCAN_DOWNLOADS);
    return facts.present && dated && facts.hasTimes ? facts.lastUse : 0;
}

// Bytes deleting the item gives back, which is also the size its row, the
// selection and every sum show: a large file's allocated blocks (0 while
// other names keep it), as its scan measured them, not its length (the
// record's size, which its clean compares); any other item's record size.
qint64 FreedSizeOf(const RecordFacts& facts, qint64 recordSize)
{
    // Example: a large file with time data, freed 4096 and record size 10000 gives 4096; a large
    // file without time data falls back to the 10000.
    return facts.present && facts.first == FIRST_SCAN_LARGE_FILES && facts.hasTimes ? facts.freed : recordSize;
}

// These records carry a description, not a file, in strPath.
bool PathNamesAFile(const RecordFacts& facts)
{
    // Chat data, online traces, usage traces and damaged login items are the types whose strPath
    // is a description; a missing record hides the path too.
    const int second = facts.second;
    return facts.present && second != SECOND_SCAN_CHAT_DATA && second != SECOND_SCAN_ONLINE_TRACES
        && second != SECOND_SCAN_USAGE_TRACES && facts.third != THIRD_SCAN_DAMAGED_LOGIN_ITEMS;
}

// Kind 0 means no known type; kind k stands for second type SECOND_SCAN_IMAGE + k - 1, the inverse
// of what SetType and SetTypeKind store, so kind 1 is SECOND_SCAN_IMAGE itself.
QString TypeTextOf(int typeKind)
{
    return typeKind != 0 ? CDataFactory::GetDisplayTypeByType(SECOND_SCAN_IMAGE + typeKind - 1) : QString();
}

// Rows that stand for items show their count; other rows show their size as text.
QString DisplaySizeOf(bool isItem, qint64 size, int count)
{
    return isItem ? QString::number(count) : CommonTools::TrasnferSizeToQString(size);
}

// The columns of a node as `page` shows them, the same for an object and a
// compact leaf.
template <class Node>
QVariant ColumnValue(const Node& node, int column, ENFirstLevelScanType page)
{
    // Duplicates and large files pages show eight columns: check, icon, name, count or date, size,
    // type, path and status. columnCount must agree with this.
    if (CItemData::ShowsFileColumns(page)) {
        switch (column) {
        case 0: return node.CheckState();
        case 1: return node.Icon();
        case 2: return node.Name();
        case 3:
            // Column 3 is the copy count on the duplicates page and the last-use date, as
            // yyyy-MM-dd, on the large files page.
            if (page == FIRST_SCAN_DUPLICATES) {
                return QString::number(node.Count());
            }
            return CommonTools::FormateDate(node.LastUsed(), QStringLiteral("yyyy-MM-dd"));
        case 4: return node.DisplaySize();
        case 5: return node.Type();
        case 6: return node.Path();
        case 7: return node.Status();
        default: return QVariant();
        }
    }
    // Every other page shows six columns, without the date and type.
    switch (column) {
    case 0: return node.CheckState();
    case 1: return node.Icon();
    case 2: return node.Name();
    case 3: return node.DisplaySize();
    case 4: return node.Path();
    case 5: return node.Status();
    default: return QVariant();
    }
}

// The columns of an object.
struct ObjectView {
    // Borrowed; the view must not outlive the node it reads.
    const CItemData& node;
    int CheckState() const { return node.m_nCheckState; }
    QString Icon() const { return node.GetIcon(); }
    QString Name() const { return node.GetDisplayName(); }
    int Count() const { return node.GetItems(); }
    qint64 LastUsed() const { return node.GetLastUsedDate(); }
    QString DisplaySize() const { return node.GetDisplaySize(); }
    QString Type() const { return node.GetType(); }
    QString Path() const { return node.GetPath(); }
    int Status() const { return static_cast<int>(node.m_eCleanStatus); }
};

// Leaves whose clean ended while a NoticeBatch lives, per tree root in the
// order the roots first appeared. Interface thread only (thread_local keeps a
// stray use on another thread from touching the interface's list).
struct PendingNotices {
    // Guarded, so a root deleted before the batch closes is skipped instead of signalled.
    QPointer<CItemData> root;
    // Leaves in the order their statuses ended.
    QVector<CItemData*> leaves;
};
// Nesting of open NoticeBatch scopes; notices are queued only while it is above 0.
thread_local int t_batchDepth = 0;
thread_local std::vector<PendingNotices> t_pending;

// Every model bound to a tree receives the same list of ended leaves; a node
// one model drops must outlive the notice, so that the models after it can
// still tell it is no longer in the tree. Interface thread only.
thread_local int t_noticeDepth = 0;
// Nodes handed to DeleteAfterNotices while a NoticeScope is open.
thread_local std::vector<CItemData*> t_dropped;

// Open while a list of ended leaves is being handed to the models; the
// nodes dropped meanwhile are deleted when the outermost one closes.
struct NoticeScope {
    NoticeScope() { ++t_noticeDepth; }
    ~NoticeScope()
    {
        // Only the outermost scope deletes, so a nested notice started by a receiver cannot free
        // nodes an outer receiver list still holds.
        if (--t_noticeDepth != 0) {
            return;
        }
        // Taken out before the deletions so the thread's list is empty again; by now t_noticeDepth
        // is 0, so any DeleteAfterNotices call they trigger deletes at once.
        std::vector<CItemData*> dropped;
        dropped.swap(t_dropped);
        for (CItemData* node : dropped) {
            delete node;
        }
    }
};

}  // namespace

// Data most nodes never need, made by MakeExtra on first use so a plain leaf object stays small.
// Its children vector owns every child, object or leaf block, and the destructor frees them all.
struct CItemData::Extra {
    std::vector<Slot> children;  // owned, in display order
    // Sums over the ended leaves below, kept by UpdateNodeData; ResetCleanCache zeroes the two
    // sizes and cleanedCount for a new pass.
    qint64 failedSize = 0;
    qint64 cleanedSize = 0;
    qint64 lockedSize = 0;  // items listed locked below the node (AddLockedSize)
    qint32 failedCount = 0;
    qint32 cleanedCount = 0;
    qint32 rowsWithoutEntries = 0;  // rows listed without entries below, still listed
    qint32 partlyCleanedCount = 0;  // rows below cleaned in part, still listed
    // Children before this index are known not to be selected and cleaning
    // (UpdateCleanStatus); moved back whenever that may have changed.
    qint32 cleaningScanFrom = 0;
    // Roots only: bumped whenever a child leaves any node of the tree, so a
    // builder's lookup table knows when to forget its pointers.
    quint32 structureEpoch = 0;
    // Roots only: nesting of LayoutChange.
    qint32 layoutDepth = 0;
    // The children's cached rows are right below this index; those from it
    // on are renumbered when one of them is asked for its row.
    qint32 rowsValidBelow = std::numeric_limits<qint32>::max();
    // Name, icon, identify and type as UTF-8: their four lengths, then their
    // bytes. Null while all four are empty.
    std::unique_ptr<char[]> texts;
    // The hidden name a duplicate copy waits under after its last clean
    // (CLEAN_OUTCOME_WAITS_ASIDE); empty otherwise.
    std::string cleanHiddenName;
};

// A found file's node without an object: the few fields its row needs, followed in the same
// allocation by its CompactRecord. Its slot is the block's address with the low bit set, a bit
// that Leaf's alignment keeps clear.
struct CItemData::Leaf {
    CItemData* parent = nullptr;  // not owning
    // The object standing for this leaf once one was asked for; it then owns
    // this block, and its fields, not these, are the leaf's state.
    CItemData* object = nullptr;
    // The freed size as FreedSizeOf gives it, not the record's length.
    qint64 size = 0;
    // The record's count, or 1 when that count is 0.
    qint32 count = 0;
    // Cached row in the parent; trusted only below the parent's rowsValidBelow.
    qint32 row = 0;
    qint32 checkState = 0;
    qint32 cleanStatus = CLEAN_STATUS_IDLE;
    // TextSource values set by AppendLeaf; MakeObject copies them into the object.
    quint8 nameSource = 0;
    quint8 iconSource = 0;
    // 0 for no type, else a kind counted from SECOND_SCAN_IMAGE, as TypeTextOf reads it.
    quint8 typeKind = 0;
    bool isItem = false;
    // The record follows in the same block.

    const CompactRecord* Record() const { return reinterpret_cast<const CompactRecord*>(this + 1); }

    // Allocates header and record as one block sized by CompactRecord::BytesFor, constructs the
    // header in place and writes the record right behind it. sharedId is the parent's identify,
    // which MakeItem needs again when it rebuilds the full record.
    static Leaf* Make(const ST_ItemInfo& item, std::string_view sharedId)
    {
        static_assert(sizeof(Leaf) % alignof(CompactRecord) == 0, "the record follows the leaf aligned");
        void* memory = ::operator new(sizeof(Leaf) + CompactRecord::BytesFor(item, sharedId));
        auto* leaf = new (memory) Leaf();
        CompactRecord::Write(leaf + 1, item, sharedId);
        return leaf;
    }
    // Pairs with Make: runs the header's destructor, then returns the raw block to the operator
    // delete that matches the operator new used there.
    static void Free(Leaf* leaf)
    {
        leaf->~Leaf();
        ::operator delete(leaf);
    }
};

// The columns of a compact leaf without an object.
struct CItemData::LeafView {
    // Borrowed; meaningful only while the leaf has no object, since after that the object's fields
    // are the state.
    const Leaf& leaf;
    RecordFacts Facts() const { return FactsOf(nullptr, leaf.Record()); }
    QString Text(int source) const
    {
        const CompactRecord* record = leaf.Record();
        switch (source) {
        case kTextRecordName: return FromUtf8(record->GetText(CompactRecord::kName));
        case kTextRecordFileName: return FromUtf8(FileNameOf(record->GetText(CompactRecord::kPath)));
        case kTextRecordPath: return FromUtf8(record->GetText(CompactRecord::kPath));
        case kTextRecordIconPath: return FromUtf8(record->GetText(CompactRecord::kIconPath));
        default: return QString();  // a compact leaf has no explicit texts and no children
        }
    }
    int CheckState() const { return leaf.checkState; }
    QString Icon() const { return Text(leaf.iconSource); }
    QString Name() const { return Text(leaf.nameSource); }
    int Count() const { return leaf.count; }
    qint64 LastUsed() const { return LastUsedOf(Facts()); }
    QString DisplaySize() const { return DisplaySizeOf(leaf.isItem, leaf.size, leaf.count); }
    QString Type() const { return TypeTextOf(leaf.typeKind); }
    QString Path() const
    {
        return PathNamesAFile(Facts()) ? FromUtf8(leaf.Record()->GetText(CompactRecord::kPath)) : QString();
    }
    int Status() const { return leaf.cleanStatus; }
};

// --- slots ------------------------------------------------------------------------

CItemData* CItemData::ObjectOf(Slot slot)
{
    // A tagged slot gives the leaf's object, which is null until MakeObject made one; an untagged
    // slot is itself the object's address.
    return IsLeafSlot(slot) ? LeafOf(slot)->object : reinterpret_cast<CItemData*>(slot);
}

CItemData* CItemData::MakeObject(Slot slot)
{
    if (!IsLeafSlot(slot)) {
        return reinterpret_cast<CItemData*>(slot);
    }
    Leaf* leaf = LeafOf(slot);
    if (leaf->object) {
        return leaf->object;
    }
    // Constructed with empty texts, so no Extra is made; the name and icon come from the record
    // through the copied sources.
    auto* node = new CItemData(QString(), QString(), leaf->parent, QString(), leaf->isItem);
    node->m_pLeaf = leaf;
    // All of the leaf's fields are copied, because from here on the object's fields are the ones
    // every reader uses.
    node->m_llSize = leaf->size;
    node->m_nCount = leaf->count;
    node->m_nRow = leaf->row;
    node->m_nCheckState = leaf->checkState;
    node->m_eCleanStatus = static_cast<ENItemCleanStatus>(leaf->cleanStatus);
    node->m_nNameSource = leaf->nameSource;
    node->m_nIconSource = leaf->iconSource;
    node->m_nTypeKind = leaf->typeKind;
    // From now on every CItemRef reads this object instead of the block. The parent's slot stays
    // the tagged leaf address, which SlotOfThis gives back for this object, so row lookups keep
    // working.
    leaf->object = node;
    return node;
}

// The row field that currently holds the truth: the leaf's own while it has no object, else the
// object's m_nRow. Callers write through the returned reference.
qint32& CItemData::CachedRow(Slot slot)
{
    if (IsLeafSlot(slot) && !LeafOf(slot)->object) {
        return LeafOf(slot)->row;
    }
    return ObjectOf(slot)->m_nRow;
}

CItemData::Slot CItemData::SlotOfThis() const
{
    // An object made from a leaf answers with the leaf's tagged address, the value its parent's
    // children vector holds; any other object answers with its own address.
    return m_pLeaf ? (reinterpret_cast<Slot>(m_pLeaf) | 1u) : reinterpret_cast<Slot>(this);
}

std::string_view CItemData::SlotRecordBytes(Slot slot, int which)
{
    // Prefers the object, whose record may be the full one GetItemInfo built, and reads the leaf's
    // compact record only when no object exists.
    if (const CItemData* node = ObjectOf(slot)) {
        return node->RecordBytes(which);
    }
    return LeafOf(slot)->Record()->GetText(static_cast<CompactRecord::Text>(which));
}

// --- references -----------------------------------------------------------------------

CItemRef::CItemRef(CItemData* node) : m_nSlot(node ? node->SlotOfThis() : 0) {}

CItemData* CItemRef::Object() const
{
    // Unlike ExistingObject this builds an object for a bare leaf, so the caller always gets a
    // CItemData pointer; a null reference gives null.
    return m_nSlot ? CItemData::MakeObject(m_nSlot) : nullptr;
}

CItemData* CItemRef::ExistingObject() const
{
    return m_nSlot ? CItemData::ObjectOf(m_nSlot) : nullptr;
}

CItemData* CItemRef::Parent() const
{
    if (!m_nSlot) {
        return nullptr;
    }
    const CItemData* node = ExistingObject();
    // The object, when one exists, holds the current parent link; a bare leaf keeps its own.
    return node ? node->parent() : CItemData::LeafOf(m_nSlot)->parent;
}

// Avoids making an object: a bare leaf asks its parent, whose RowOfSlot may renumber stale rows
// first. Without a parent the row is 0, as CItemData::row gives for a root.
int CItemRef::Row() const
{
    if (const CItemData* node = ExistingObject()) {
        return node->row();
    }
    CItemData* up = Parent();
    return up ? up->RowOfSlot(m_nSlot) : 0;
}

// A leaf block never has children, so only an object can report more than 0.
int CItemRef::DataCount() const
{
    const CItemData* node = ExistingObject();
    return node ? node->DataCount() : 0;
}

int CItemRef::CheckState() const
{
    const CItemData* node = ExistingObject();
    return node ? node->m_nCheckState : CItemData::LeafOf(m_nSlot)->checkState;
}

void CItemRef::SetCheckState(int state) const
{
    SetData(0, state);
}

// Only column 0, the check state, can be set, and a disabled row keeps its state; this matches
// CItemData::setData for leaves without an object.
void CItemRef::SetData(int column, const QVariant& value) const
{
    if (CItemData* node = ExistingObject()) {
        node->setData(column, value);
        return;
    }
    CItemData::Leaf* leaf = CItemData::LeafOf(m_nSlot);
    if (column != 0 || leaf->checkState == CHECK_STATE_DISABLED) {
        return;
    }
    leaf->checkState = value.toInt();
    // A child that became selected may be one that is still cleaning.
    if (leaf->parent) {
        leaf->parent->NoteCleaningChild(Row());
    }
}

ENItemCleanStatus CItemRef::CleanStatus() const
{
    const CItemData* node = ExistingObject();
    return node ? node->m_eCleanStatus : static_cast<ENItemCleanStatus>(CItemData::LeafOf(m_nSlot)->cleanStatus);
}

// Marks the row cleaning and moves the parent's cleaning scan back to it, so the parent's next
// UpdateCleanStatus finds it.
void CItemRef::SetCleaningStatus() const
{
    if (CItemData* node = ExistingObject()) {
        node->SetCLeaningStatus();
        return;
    }
    CItemData::Leaf* leaf = CItemData::LeafOf(m_nSlot);
    leaf->cleanStatus = CLEAN_STATUS_CLEANING;
    if (leaf->parent) {
        leaf->parent->NoteCleaningChild(Row());
    }
}

qint64 CItemRef::Size() const
{
    const CItemData* node = ExistingObject();
    return node ? node->GetSize() : CItemData::LeafOf(m_nSlot)->size;
}

int CItemRef::Items() const
{
    const CItemData* node = ExistingObject();
    return node ? node->GetItems() : CItemData::LeafOf(m_nSlot)->count;
}

// A DupRole of 0 in the record flag marks the original among duplicates, for both record forms.
bool CItemRef::IsOriginalFile() const
{
    const CItemData* node = ExistingObject();
    return node ? node->isOriginalFile() : DupRole(CItemData::LeafOf(m_nSlot)->Record()->Flag()) == 0;
}

// 0 when no record is present, as for an object with neither a full record nor a leaf block.
int CItemRef::RecordFlag() const
{
    const CItemData* node = ExistingObject();
    const RecordFacts facts = node ? FactsOf(node->m_pItemInfo, node->m_pLeaf ? node->m_pLeaf->Record() : nullptr)
                                   : FactsOf(nullptr, CItemData::LeafOf(m_nSlot)->Record());
    return facts.present ? facts.flag : 0;
}

// A full record without pData counts as not a folder; otherwise the compact record answers.
bool CItemRef::IsFolder() const
{
    const CItemData* node = ExistingObject();
    if (node == nullptr) {
        return CItemData::LeafOf(m_nSlot)->Record()->IsDir();
    }
    if (const ST_ItemInfo* full = node->m_pItemInfo) {
        return full->pData != nullptr && full->pData->bIsDir;
    }
    return node->m_pLeaf != nullptr && node->m_pLeaf->Record()->IsDir();
}

qint64 CItemRef::LastUsedDate() const
{
    const CItemData* node = ExistingObject();
    return node ? node->GetLastUsedDate() : CItemData::LeafView{*CItemData::LeafOf(m_nSlot)}.LastUsed();
}

// A bare leaf slot always has its compact record; an object needs either a full record or its leaf
// block.
bool CItemRef::HasRecord() const
{
    const CItemData* node = ExistingObject();
    return node ? (node->FullRecord() != nullptr || node->m_pLeaf != nullptr) : m_nSlot != 0;
}

QVariant CItemRef::Data(int column, ENFirstLevelScanType page) const
{
    if (const CItemData* node = ExistingObject()) {
        return node->data(column, page);
    }
    return ColumnValue(CItemData::LeafView{*CItemData::LeafOf(m_nSlot)}, column, page);
}

// True for a node with children that is checked or partly checked, that is, neither unchecked nor
// disabled.
bool CItemRef::EnteredByClean() const
{
    return m_nSlot && DataCount() > 0 && CheckState() != CHECK_STATE_DISABLED && CheckState() != Qt::Unchecked;
}

// True only for a fully checked row without children.
bool CItemRef::TakenByClean() const
{
    return m_nSlot && DataCount() == 0 && CheckState() == Qt::Checked;
}

// Returns a new record that the caller owns, or null. An object's full record is deep-copied
// together with its pData; otherwise the compact record is rebuilt by MakeItem against the
// parent's identify, as GetItemInfo does.
ST_ItemInfo* CItemRef::CopyItemInfo() const
{
    if (!m_nSlot) {
        return nullptr;
    }
    const CItemData* node = ExistingObject();
    if (node && node->FullRecord()) {
        const ST_ItemInfo* full = node->FullRecord();
        if (!full->pData) {
            return nullptr;
        }
        std::unique_ptr<ST_ItemInfo> copy(new ST_ItemInfo(*full));
        // Cleared before the second allocation, so the copy never points at the original's data,
        // even if that allocation throws and copy is destroyed.
        copy->pData = nullptr;
        copy->pData = new ST_BaseData(*full->pData);
        return copy.release();
    }
    // An object without a full record still has its leaf block if it was made from one.
    const CItemData::Leaf* leaf = node ? node->m_pLeaf : CItemData::LeafOf(m_nSlot);
    if (!leaf) {
        return nullptr;
    }
    const CItemData* up = Parent();
    return leaf->Record()->MakeItem(up ? up->ExtraBytes(CItemData::kIdentify) : std::string_view());
}

// --- construction ---------------------------------------------------------------------

CItemData::CItemData(const QString& name, const QString& icon, CItemData* parent, const QString& identify,
                     bool isItem)
    : QObject(nullptr), m_pParent(parent), m_bIsItem(isItem)
{
    // Not linked into the parent's children until Push_Back.
    m_nRow = -1;
    // Explicit texts are stored only when some text is given; a node made by MakeObject passes
    // none and so gets no Extra.
    if (!name.isEmpty() || !icon.isEmpty() || !identify.isEmpty()) {
        const QByteArray nameBytes = name.toUtf8();
        const QByteArray iconBytes = icon.toUtf8();
        const QByteArray identifyBytes = identify.toUtf8();
        SetExplicitTexts(std::string_view(nameBytes.constData(), static_cast<size_t>(nameBytes.size())),
                         std::string_view(iconBytes.constData(), static_cast<size_t>(iconBytes.size())),
                         std::string_view(identifyBytes.constData(), static_cast<size_t>(identifyBytes.size())));
    }
}

CItemData::~CItemData()
{
    // The signal is looked up once, and emitting only when it is connected saves the call for the
    // many nodes nobody watches.
    static const QMetaMethod aboutToBeDeleted = QMetaMethod::fromSignal(&CItemData::signalAboutToBeDeleted);
    if (isSignalConnected(aboutToBeDeleted)) {
        emit signalAboutToBeDeleted(this);
    }
    // Unlinks itself so the parent's vector never keeps this slot. row() is -1 for a node made
    // with this parent but never appended, and then nothing is removed.
    if (m_pParent) {
        const int index = row();
        if (index >= 0) {
            m_pParent->RemoveSlots(index, 1);
        }
    }
    if (m_pExtra) {
        // Swapped out first, so the vector is already empty while the children are destroyed.
        std::vector<Slot> children;
        children.swap(m_pExtra->children);
        for (Slot slot : children) {
            // A leaf with an object is freed by that object's destructor; a bare leaf block is
            // freed here.
            if (CItemData* child = ObjectOf(slot)) {
                child->m_pParent = nullptr;  // so it does not unlink itself from us
                delete child;
            } else {
                Leaf::Free(LeafOf(slot));
            }
        }
    }
    if (m_pItemInfo) {
        // The node owns its full record and that record's pData.
        delete m_pItemInfo->pData;
        delete m_pItemInfo;
    }
    if (m_pLeaf) {
        // The back pointer is cleared before the block is freed.
        m_pLeaf->object = nullptr;
        Leaf::Free(m_pLeaf);
    }
}

// Creates the Extra on first use; readers check m_pExtra for null instead of calling this.
CItemData::Extra& CItemData::MakeExtra()
{
    if (!m_pExtra) {
        m_pExtra = std::make_unique<Extra>();
    }
    return *m_pExtra;
}

bool CItemData::ExtraIsEmpty() const
{
    // Precondition: m_pExtra is set. True when the texts, children, clean sums and hidden name are
    // all unset; SetItemInfo then drops the Extra.
    const Extra& e = *m_pExtra;
    return !e.texts && e.children.empty() && e.failedSize == 0 && e.cleanedSize == 0 && e.failedCount == 0
        && e.cleanedCount == 0 && e.cleanHiddenName.empty();
}

// --- texts ------------------------------------------------------------------------------

std::string_view CItemData::ExtraBytes(int which) const
{
    // Out-of-range indexes and nodes without a text block read as empty.
    if (!m_pExtra || !m_pExtra->texts || which < 0 || which >= kExtraTextCount) {
        return std::string_view();
    }
    const char* block = m_pExtra->texts.get();
    quint32 lengths[kExtraTextCount];
    // Read with memcpy, the portable way to take quint32 values out of a char buffer.
    std::memcpy(lengths, block, sizeof lengths);
    const char* text = block + sizeof lengths;
    // Example: lengths {2, 0, 3, 0} and bytes abxyz give identify, index 2, starting 2 + 0 bytes
    // past the header, so it reads xyz.
    for (int i = 0; i < which; ++i) {
        text += lengths[i];
    }
    return std::string_view(text, lengths[which]);
}

QString CItemData::ExtraString(int which) const
{
    return FromUtf8(ExtraBytes(which));
}

// Rewrites all four texts as one new block. When all four are empty the block is dropped, but the
// Extra itself stays.
void CItemData::StoreTexts(const std::string_view (&parts)[kExtraTextCount])
{
    quint32 lengths[kExtraTextCount];
    size_t total = 0;
    for (int i = 0; i < kExtraTextCount; ++i) {
        lengths[i] = static_cast<quint32>(parts[i].size());
        total += parts[i].size();
    }
    if (total == 0) {
        if (m_pExtra) {
            m_pExtra->texts.reset();
        }
        return;
    }
    // Built before the old block goes: the parts may point into it.
    std::unique_ptr<char[]> block(new char[sizeof lengths + total]);
    std::memcpy(block.get(), lengths, sizeof lengths);
    char* out = block.get() + sizeof lengths;
    // Empty parts add nothing; their zero length in the header is enough for ExtraBytes.
    for (const std::string_view& part : parts) {
        if (!part.empty()) {
            std::memcpy(out, part.data(), part.size());
            out += part.size();
        }
    }
    // Replacing the unique_ptr frees the old block only now, after every part has been copied.
    MakeExtra().texts = std::move(block);
}

void CItemData::SetExplicitTexts(std::string_view name, std::string_view icon, std::string_view identify)
{
    // Name, icon and identify are replaced, while the current type text is carried over.
    const std::string_view parts[kExtraTextCount] = {name, icon, identify, ExtraBytes(kType)};
    StoreTexts(parts);
}

// Rebuilds the whole block to change one text, and skips the rebuild when the text is unchanged.
// The other parts are views into the old block, which StoreTexts copies before freeing it.
void CItemData::SetExtraBytes(int which, std::string_view text)
{
    if (which < 0 || which >= kExtraTextCount || ExtraBytes(which) == text) {
        return;
    }
    std::string_view parts[kExtraTextCount];
    for (int i = 0; i < kExtraTextCount; ++i) {
        parts[i] = i == which ? text : ExtraBytes(i);
    }
    StoreTexts(parts);
}

// --- structure ------------------------------------------------------------------

void CItemData::Push_Back(CItemData* child)
{
    if (!child) {
        return;
    }
    // Appends at the end and sets the parent on both the object and its leaf block, so readers of
    // either form agree. The slot stored is SlotOfThis, so an object made from a leaf goes in
    // under the tagged leaf address.
    Extra& extra = MakeExtra();
    child->m_pParent = this;
    if (child->m_pLeaf) {
        child->m_pLeaf->parent = this;
    }
    // The index it lands at, which makes the cached row valid at once.
    child->m_nRow = static_cast<qint32>(extra.children.size());
    extra.children.push_back(child->SlotOfThis());
}

// Adds a found file as a bare leaf block without making an object. Its record is written compactly
// against this node's identify, its size is the freed size, and a record count of 0 is stored as
// 1. Returns a reference by slot; the block is owned by this node's children vector.
CItemRef CItemData::AppendLeaf(const ST_ItemInfo& record, TextSource name, TextSource icon, int checkState,
                               bool isItem, int typeKind)
{
    Extra& extra = MakeExtra();
    Leaf* leaf = Leaf::Make(record, ExtraBytes(kIdentify));
    leaf->parent = this;
    leaf->row = static_cast<qint32>(extra.children.size());
    leaf->checkState = checkState;
    leaf->nameSource = name;
    leaf->iconSource = icon;
    leaf->typeKind = static_cast<quint8>(typeKind);
    leaf->isItem = isItem;
    const CompactRecord* compact = leaf->Record();
    leaf->size = FreedSizeOf(FactsOf(nullptr, compact), compact->Size());
    leaf->count = compact->Count() != 0 ? compact->Count() : 1;
    const Slot slot = reinterpret_cast<Slot>(leaf) | 1u;
    // Nothing owns the block until the push succeeds, so a failed push frees it before rethrowing.
    try {
        extra.children.push_back(slot);
    } catch (...) {
        Leaf::Free(leaf);
        throw;
    }
    return CItemRef(slot);
}

void CItemData::ReserveChildren(int count)
{
    // Only grows capacity; a count of 0 or less does nothing and makes no Extra.
    if (count > 0) {
        MakeExtra().children.reserve(static_cast<size_t>(count));
    }
}

int CItemData::DataCount() const
{
    return m_pExtra ? static_cast<int>(m_pExtra->children.size()) : 0;
}

CItemData* CItemData::At(int index) const
{
    if (index < 0 || index >= DataCount()) {
        return nullptr;
    }
    // Builds an object for a leaf slot, so callers get a lasting CItemData pointer; ChildRef reads
    // the same child without allocating.
    return MakeObject(m_pExtra->children[static_cast<size_t>(index)]);
}

CItemRef CItemData::ChildRef(int index) const
{
    // An index out of range gives an empty reference.
    if (index < 0 || index >= DataCount()) {
        return CItemRef();
    }
    return CItemRef(m_pExtra->children[static_cast<size_t>(index)]);
}

int CItemData::row() const
{
    // A root reports 0; a node its parent does not hold gets -1 from RowOfSlot.
    if (!m_pParent) {
        return 0;
    }
    return m_pParent->RowOfSlot(SlotOfThis());
}

// Answers from the cached row when it lies below rowsValidBelow and the slot really sits there;
// otherwise it renumbers the whole stale tail once and looks again. Example: children A, B, C, D
// at rows 0 to 3; removing B leaves A, C, D with rowsValidBelow 1, so asking for C renumbers from
// 1, C gets 1, D gets 2, and every row is valid again.
int CItemData::RowOfSlot(Slot slot)
{
    if (!m_pExtra) {
        return -1;  // made with this parent but never appended
    }
    const auto& kids = m_pExtra->children;
    const auto count = static_cast<qint32>(kids.size());
    qint32 cached = CachedRow(slot);
    if (cached >= 0 && cached < count && cached < m_pExtra->rowsValidBelow && kids[static_cast<size_t>(cached)] == slot) {
        return cached;
    }
    // Rows behind a removal are stale: renumber them all at once.
    if (m_pExtra->rowsValidBelow < count) {
        RenumberFrom(m_pExtra->rowsValidBelow);
        cached = CachedRow(slot);
        if (cached >= 0 && cached < count && kids[static_cast<size_t>(cached)] == slot) {
            return cached;
        }
    }
    return -1;  // not among the children
}

// Writes each child's index into its cached row, from the lower of first and rowsValidBelow to the
// end, then marks every row valid. Starting at rowsValidBelow when that is lower keeps an earlier
// stale row from being skipped.
void CItemData::RenumberFrom(int first)
{
    if (!m_pExtra) {
        return;
    }
    auto& kids = m_pExtra->children;
    const int from = std::max(0, std::min(first, m_pExtra->rowsValidBelow));
    for (size_t i = static_cast<size_t>(from); i < kids.size(); ++i) {
        CachedRow(kids[i]) = static_cast<qint32>(i);
    }
    m_pExtra->rowsValidBelow = std::numeric_limits<qint32>::max();
}

void CItemData::swapChildren(int i, int j)
{
    // Equal or invalid indexes do nothing.
    if (i == j || i < 0 || j < 0 || i >= DataCount() || j >= DataCount()) {
        return;
    }
    // Keeps the root's layout notice open until the swap and its bookkeeping are done.
    LayoutChange change(this);
    auto& kids = m_pExtra->children;
    std::swap(kids[static_cast<size_t>(i)], kids[static_cast<size_t>(j)]);
    CachedRow(kids[static_cast<size_t>(i)]) = i;
    CachedRow(kids[static_cast<size_t>(j)]) = j;
    // Only the two cached rows change, and the cleaning scan moves back to the lower index because
    // a cleaning child may now sit before it.
    m_pExtra->cleaningScanFrom = std::min(m_pExtra->cleaningScanFrom, std::min(i, j));
}

bool CItemData::ReorderChildren(const std::vector<CItemData*>& order)
{
    // Accepts only a permutation of the current children given as objects. The sorted slot lists
    // must be equal, so a missing, repeated, null or foreign node returns false with nothing
    // changed. An object made from a leaf matches through its tagged slot.
    if (static_cast<int>(order.size()) != DataCount()) {
        return false;
    }
    if (order.empty()) {
        return true;
    }
    std::vector<Slot> reordered;
    reordered.reserve(order.size());
    for (const CItemData* node : order) {
        reordered.push_back(node ? node->SlotOfThis() : 0);
    }
    std::vector<Slot> sortedNew(reordered);
    std::vector<Slot> sortedOld(m_pExtra->children);
    std::sort(sortedNew.begin(), sortedNew.end());
    std::sort(sortedOld.begin(), sortedOld.end());
    if (sortedNew != sortedOld) {
        return false;
    }
    LayoutChange change(this);
    m_pExtra->children.swap(reordered);
    // Every row may move, so all are renumbered and the cleaning scan restarts at 0.
    RenumberFrom(0);
    m_pExtra->cleaningScanFrom = 0;
    return true;
}

// order[newRow] is the old row of the child placed there; for example {2, 0, 1} turns A, B, C into
// C, A, B. The whole list is checked for range and repeats before anything moves.
bool CItemData::PermuteChildren(const std::vector<int>& order)
{
    const int count = DataCount();
    if (static_cast<int>(order.size()) != count) {
        return false;
    }
    std::vector<bool> seen(static_cast<size_t>(count), false);
    for (int from : order) {
        if (from < 0 || from >= count || seen[static_cast<size_t>(from)]) {
            return false;
        }
        seen[static_cast<size_t>(from)] = true;
    }
    if (count == 0) {
        return true;
    }
    std::vector<Slot> reordered;
    reordered.reserve(static_cast<size_t>(count));
    for (int from : order) {
        reordered.push_back(m_pExtra->children[static_cast<size_t>(from)]);
    }
    LayoutChange change(this);
    m_pExtra->children.swap(reordered);
    // Marked stale from 0, so the renumbering covers every row.
    m_pExtra->rowsValidBelow = 0;
    RenumberFrom(0);
    m_pExtra->cleaningScanFrom = 0;
    return true;
}

CItemData* CItemData::takaChild(int index)
{
    // Null for an index out of range; otherwise the caller owns the node taken.
    std::vector<CItemData*> taken = TakeChildren(index, 1);
    return taken.empty() ? nullptr : taken.front();
}

std::vector<CItemData*> CItemData::TakeChildren(int first, int count)
{
    std::vector<CItemData*> taken;
    // Detaches up to count children from first on and hands their objects to the caller, who owns
    // them. The range is cut at the end, and invalid input gives an empty list.
    if (first < 0 || count <= 0 || first >= DataCount()) {
        return taken;
    }
    // Added as qint64 so a huge count cannot overflow int. Example: first 5, count INT_MAX and 8
    // children give end 8.
    const int end = static_cast<int>(std::min<qint64>(DataCount(), static_cast<qint64>(first) + count));
    taken.reserve(static_cast<size_t>(end - first));
    for (int i = first; i < end; ++i) {
        // Each taken leaf gets an object, since the caller receives CItemData pointers and that
        // object then owns the block.
        CItemData* node = MakeObject(m_pExtra->children[static_cast<size_t>(i)]);
        // A leaf whose id this node keeps takes its record along.
        if (node->m_pLeaf && !node->m_pItemInfo && node->m_pLeaf->Record()->IdIsShared()) {
            // Must run before the unlinking below, because GetItemInfo rebuilds the record from
            // the parent's identify.
            node->GetItemInfo();
        }
        taken.push_back(node);
    }
    // One erase for the whole range; the rows behind it become stale and the root's epoch moves.
    RemoveSlots(first, end - first);
    for (CItemData* child : taken) {
        child->m_pParent = nullptr;
        if (child->m_pLeaf) {
            child->m_pLeaf->parent = nullptr;
        }
        // Row 0, as row() reports for a node without a parent.
        child->m_nRow = 0;
    }
    return taken;
}

void CItemData::RemoveSlots(int first, int count)
{
    // Precondition: an Extra exists and first and count lie within the children. Rows from first
    // on are only marked stale, to be renumbered when next asked, while the cleaning scan shifts
    // with the removed rows.
    auto& kids = m_pExtra->children;
    kids.erase(kids.begin() + first, kids.begin() + first + count);
    m_pExtra->rowsValidBelow = std::min(m_pExtra->rowsValidBelow, first);
    NoteRemovedRows(first, count);
    BumpStructureEpoch();
}

CItemData* CItemData::GetTreeRoot() const
{
    const CItemData* node = this;
    // A node without a parent is its own root.
    while (node->m_pParent) {
        node = node->m_pParent;
    }
    return const_cast<CItemData*>(node);
}

void CItemData::BumpStructureEpoch()
{
    // Makes the root's Extra if needed; the counter wraps around as a quint32.
    ++GetTreeRoot()->MakeExtra().structureEpoch;
}

quint32 CItemData::StructureEpoch() const
{
    const CItemData* root = GetTreeRoot();
    // 0 while the root has no Extra, which is also the value before the first bump.
    return root->m_pExtra ? root->m_pExtra->structureEpoch : 0;
}

void CItemData::NoteCleaningChild(int row)
{
    // Only ever lowers cleaningScanFrom; a negative row, as from a node that is not among the
    // children, is ignored.
    if (m_pExtra && row >= 0) {
        m_pExtra->cleaningScanFrom = std::min(m_pExtra->cleaningScanFrom, row);
    }
}

void CItemData::NoteRemovedRows(int first, int count)
{
    // Keeps the scan start on the same child when rows before it go. Example: a scan from 5 with
    // rows 2 and 3 removed: the child that was at 5 is now at 3, so from becomes 3; a start inside
    // the removed range falls back to first.
    qint32& from = m_pExtra->cleaningScanFrom;
    if (from > first) {
        from = std::max(first, from - count);
    }
}

// --- record and texts -------------------------------------------------------------

ST_ItemInfo* CItemData::GetItemInfo() const
{
    // Builds the full record from the leaf's compact one the first time it is asked for and keeps
    // it; from then on FactsOf and RecordBytes read the full record. A node without a leaf just
    // returns its record or null.
    if (!m_pItemInfo && m_pLeaf) {
        const std::string_view sharedId = m_pParent ? m_pParent->ExtraBytes(kIdentify) : std::string_view();
        m_pItemInfo = m_pLeaf->Record()->MakeItem(sharedId);
    }
    return m_pItemInfo;
}

std::string_view CItemData::RecordBytes(int which) const
{
    // The full record wins over the leaf, and a full record without pData gives empty views. The
    // views point into the record, so they last only as long as it does.
    if (m_pItemInfo) {
        const ST_BaseData* data = m_pItemInfo->pData;
        if (!data) {
            return std::string_view();
        }
        switch (which) {
        case CompactRecord::kId: return View(data->strId);
        case CompactRecord::kName: return View(data->strName);
        case CompactRecord::kPath: return View(data->strPath);
        case CompactRecord::kIconPath: return View(data->strIconPath);
        default: return std::string_view();
        }
    }
    if (m_pLeaf) {
        return m_pLeaf->Record()->GetText(static_cast<CompactRecord::Text>(which));
    }
    return std::string_view();
}

void CItemData::SetItemInfo(ST_ItemInfo* record)
{
    // Takes ownership of record and deletes the previous one with its pData, unless it is the same
    // pointer.
    if (m_pItemInfo && m_pItemInfo != record) {
        delete m_pItemInfo->pData;
        delete m_pItemInfo;
    }
    m_pItemInfo = record;
    const ST_BaseData* data = record ? record->pData : nullptr;
    m_llSize = data ? FreedSizeOf(FactsOf(record, nullptr), data->llSize) : 0;
    // A record count of 0 becomes 0 for a row that lists no entries, else 1.
    m_nCount = (data && data->nCount != 0) ? data->nCount : (ListsNoEntries(record) ? 0 : 1);
    // Texts are folded only for a childless node that has an Extra and a record with data.
    if (!data || DataCount() != 0 || !m_pExtra) {
        return;
    }
    // A leaf whose texts are the record's own keeps no copy of them.
    const std::string_view name = ExtraBytes(kName);
    if (!name.empty()) {
        const std::string_view path = View(data->strPath);
        // Checked in this order and the first equal text wins, so a name equal to both strName and
        // the file name becomes kTextRecordName.
        const std::pair<TextSource, std::string_view> sources[] = {
            {kTextRecordName, View(data->strName)},
            {kTextRecordFileName, FileNameOf(path)},
            {kTextRecordPath, path},
        };
        for (const auto& source : sources) {
            if (source.second == name) {
                m_nNameSource = source.first;
                // The stored copy is dropped, since the source now reads the same text from the
                // record.
                SetExtraBytes(kName, std::string_view());
                break;
            }
        }
    }
    const std::string_view icon = ExtraBytes(kIcon);
    if (!icon.empty()) {
        const std::pair<TextSource, std::string_view> sources[] = {
            {kTextRecordPath, View(data->strPath)},
            {kTextRecordIconPath, View(data->strIconPath)},
        };
        for (const auto& source : sources) {
            if (source.second == icon) {
                m_nIconSource = source.first;
                SetExtraBytes(kIcon, std::string_view());
                break;
            }
        }
    }
    // An Extra with nothing left that the check covers is freed to keep the node small.
    if (ExtraIsEmpty()) {
        m_pExtra.reset();
    }
}

void CItemData::SetTextSources(TextSource name, TextSource icon)
{
    m_nNameSource = name;
    m_nIconSource = icon;
    // Any source other than kTextExplicit drops the stored copy of that text, which would no
    // longer be read.
    if (name != kTextExplicit) {
        SetExtraBytes(kName, std::string_view());
    }
    if (icon != kTextExplicit) {
        SetExtraBytes(kIcon, std::string_view());
    }
}

QString CItemData::RecordText(int source) const
{
    switch (source) {
    case kTextRecordName: return FromUtf8(RecordBytes(CompactRecord::kName));
    case kTextRecordFileName: return FromUtf8(FileNameOf(RecordBytes(CompactRecord::kPath)));
    case kTextRecordPath: return FromUtf8(RecordBytes(CompactRecord::kPath));
    case kTextRecordIconPath: return FromUtf8(RecordBytes(CompactRecord::kIconPath));
    // Reads the first child's path without making an object for it; with no children the text is
    // empty.
    case kTextFirstChildPath:
        return DataCount() > 0 ? FromUtf8(SlotRecordBytes(m_pExtra->children.front(), CompactRecord::kPath))
                               : QString();
    default: return QString();
    }
}

QString CItemData::GetIdentify() const
{
    return ExtraString(kIdentify);
}

QString CItemData::GetIcon() const
{
    return m_nIconSource != kTextExplicit ? RecordText(m_nIconSource) : ExtraString(kIcon);
}

QString CItemData::GetDisplayName() const
{
    return m_nNameSource != kTextExplicit ? RecordText(m_nNameSource) : ExtraString(kName);
}

QString CItemData::GetPath() const
{
    // Empty for records whose strPath is a description, as PathNamesAFile decides.
    const RecordFacts facts = FactsOf(m_pItemInfo, m_pLeaf ? m_pLeaf->Record() : nullptr);
    return PathNamesAFile(facts) ? FromUtf8(RecordBytes(CompactRecord::kPath)) : QString();
}

void CItemData::SetType(const QString& type)
{
    // A type matching one of the display names from SECOND_SCAN_IMAGE to SECOND_SCAN_OTHER is
    // stored as a one-byte kind and drops any type text; an empty type clears both; any other text
    // is stored explicitly. Example: the display name of SECOND_SCAN_IMAGE gives kind 1.
    m_nTypeKind = 0;
    for (int number = SECOND_SCAN_IMAGE; number <= SECOND_SCAN_OTHER; ++number) {
        if (!type.isEmpty() && type == CDataFactory::GetDisplayTypeByType(number)) {
            m_nTypeKind = static_cast<quint8>(number - SECOND_SCAN_IMAGE + 1);
            break;
        }
    }
    if (m_nTypeKind != 0 || type.isEmpty()) {
        SetExtraBytes(kType, std::string_view());
        return;
    }
    const QByteArray bytes = type.toUtf8();
    SetExtraBytes(kType, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

void CItemData::SetTypeKind(int secondType)
{
    // Second types outside the image-to-other range clear the type, as SetType does with an empty
    // string.
    if (secondType >= SECOND_SCAN_IMAGE && secondType <= SECOND_SCAN_OTHER) {
        m_nTypeKind = static_cast<quint8>(secondType - SECOND_SCAN_IMAGE + 1);
        SetExtraBytes(kType, std::string_view());
        return;
    }
    SetType(QString());
}

QString CItemData::GetType() const
{
    return m_nTypeKind != 0 ? TypeTextOf(m_nTypeKind) : ExtraString(kType);
}

qint64 CItemData::GetLastUsedDate() const
{
    return LastUsedOf(FactsOf(m_pItemInfo, m_pLeaf ? m_pLeaf->Record() : nullptr));
}

qint64 CItemData::GetFreedSize() const
{
    // Large files whose record has time data give the record's freed size, whatever m_llSize
    // holds; every other node gives m_llSize, which cleaning may already have lowered.
    return FreedSizeOf(FactsOf(m_pItemInfo, m_pLeaf ? m_pLeaf->Record() : nullptr), m_llSize);
}

QString CItemData::GetDisplaySize() const
{
    // Nothing that may be selected is left, or what is left frees nothing
    // while locked rows hold bytes: the locked rows' bytes.
    if (!m_pLeaf && GetLockedSize() > 0 && (m_nCount == 0 || (!m_bIsItem && m_llSize == 0))) {
        return DisplaySizeOf(false, GetLockedSize(), 0);
    }
    if (m_nCount == 0 && m_bIsItem && (GetRowsWithoutEntries() > 0 || (DataCount() == 0 && ListsNoEntries(m_pItemInfo)))) {
        return QString();  // listed for its unfinished erase, with nothing to count
    }
    return DisplaySizeOf(m_bIsItem, m_llSize, m_nCount);
}

bool CItemData::ListsNoEntries(const ST_ItemInfo* record)
{
    // nFlag holds the kPrivacyFlag* bits only on the items of a database's
    // kind (a recent item's holds its kind).
    return record != nullptr && record->pData != nullptr && record->nFirstType == FIRST_SCAN_PRIVACY &&
           IsDatabaseEraseKind(*record) && record->pData->nCount == 0 &&
           (record->pData->nFlag & kPrivacyFlagEraseUnfinished) != 0;
}

int CItemData::GetRowsWithoutEntries() const { return m_pExtra ? m_pExtra->rowsWithoutEntries : 0; }

qint64 CItemData::GetLockedSize() const { return m_pExtra ? m_pExtra->lockedSize : 0; }

bool CItemData::isOriginalFile() const
{
    const RecordFacts facts = FactsOf(m_pItemInfo, m_pLeaf ? m_pLeaf->Record() : nullptr);
    // False without a record.
    return facts.present && DupRole(facts.flag) == 0;
}

qint64 CItemData::GetFailedSize() const { return m_pExtra ? m_pExtra->failedSize : 0; }
qint64 CItemData::GetCleanedSize() const { return m_pExtra ? m_pExtra->cleanedSize : 0; }
int CItemData::GetFailedCount() const { return m_pExtra ? m_pExtra->failedCount : 0; }
int CItemData::GetCleanedCount() const { return m_pExtra ? m_pExtra->cleanedCount : 0; }
int CItemData::GetPartlyCleanedCount() const { return m_pExtra ? m_pExtra->partlyCleanedCount : 0; }

// --- columns ----------------------------------------------------------------------

bool CItemData::ShowsFileColumns(ENFirstLevelScanType page)
{
    // The two pages whose rows are files, shown with a count or date, a type and a path.
    return page == FIRST_SCAN_DUPLICATES || page == FIRST_SCAN_LARGE_FILES;
}

int CItemData::columnCount(ENFirstLevelScanType page)
{
    return ShowsFileColumns(page) ? 8 : 6;
}

QVariant CItemData::data(int column, ENFirstLevelScanType page) const
{
    return ColumnValue(ObjectView{*this}, column, page);
}

void CItemData::setData(int column, const QVariant& value)
{
    // A disabled row keeps its state, whatever value is set.
    if (column != 0 || m_nCheckState == CHECK_STATE_DISABLED) {
        return;
    }
    m_nCheckState = value.toInt();
    // A child that became selected may be one that is still cleaning.
    if (m_pParent) {
        m_pParent->NoteCleaningChild(row());
    }
}

// --- sorting ----------------------------------------------------------------------

bool CItemData::ComparePriorityBySize(const CItemData* a, const CItemData* b)
{
    // Larger size first, then larger count; equal on both compares false, as std::sort needs.
    if (a->m_llSize != b->m_llSize) {
        return a->m_llSize > b->m_llSize;
    }
    return a->m_nCount > b->m_nCount;
}

bool CItemData::ComparePriorityByItems(const CItemData* a, const CItemData* b)
{
    // Larger count first, then larger size.
    if (a->m_nCount != b->m_nCount) {
        return a->m_nCount > b->m_nCount;
    }
    return a->m_llSize > b->m_llSize;
}

void CItemData::SortBySize() { SortChildren(true); }
void CItemData::SortByNumber() { SortChildren(false); }

// Appends one key per child, read through CItemRef so leaf blocks get no objects. The index is
// firstIndex plus the position, the child's place in the whole children vector, which
// PlaceChildren uses.
void CItemData::ReadSortKeys(const Slot* children, size_t count, quint32 firstIndex, bool sizeFirst,
                             std::vector<SortKey>* keys)
{
    // The children's blocks lie all over the heap: each is asked for a few
    // children ahead, so the reads wait for memory together.
    constexpr size_t kAhead = 16;
    for (size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) {
            const Slot ahead = children[i + kAhead];
            // Only a hint: the memory of a child ahead is fetched while the earlier keys are
            // built.
            __builtin_prefetch(IsLeafSlot(ahead) ? static_cast<const void*>(LeafOf(ahead))
                                                 : reinterpret_cast<const void*>(ahead));
        }
        const CItemRef child(children[i]);
        const qint64 size = child.Size();
        const qint64 items = child.Items();
        const quint32 index = firstIndex + static_cast<quint32>(i);
        keys->push_back(sizeFirst ? SortKey{size, items, index} : SortKey{items, size, index});
    }
}

void CItemData::OrderSortKeys(std::vector<SortKey>* keys)
{
    // The index breaks ties, so an unstable sort gives the stable order.
    std::sort(keys->begin(), keys->end(), [](const SortKey& a, const SortKey& b) {
        if (a.first != b.first) {
            return a.first > b.first;
        }
        if (a.second != b.second) {
            return a.second > b.second;
        }
        // Example: keys (10, 1, 4) and (10, 1, 2) keep index 2 first.
        return a.index < b.index;
    });
}

void CItemData::PlaceChildren(const std::vector<SortKey>& keys)
{
    // Precondition: keys holds one entry per child, with each index once. Rows are written as the
    // children are placed, so every row is valid afterwards and the cleaning scan restarts.
    LayoutChange change(this);
    auto& kids = m_pExtra->children;
    std::vector<Slot> reordered(kids.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        reordered[i] = kids[keys[i].index];
        CachedRow(reordered[i]) = static_cast<qint32>(i);
    }
    kids.swap(reordered);
    m_pExtra->rowsValidBelow = std::numeric_limits<qint32>::max();
    m_pExtra->cleaningScanFrom = 0;
}

void CItemData::PlaceChildSlots(std::vector<Slot>&& placed)
{
    // Takes a complete new order built elsewhere and leaves all rows stale for RowOfSlot or
    // RenumberSome to number later; the caller's vector gets the old order back.
    LayoutChange change(this);
    m_pExtra->children.swap(placed);
    m_pExtra->rowsValidBelow = 0;
    m_pExtra->cleaningScanFrom = 0;
}

bool CItemData::RenumberSome(int count)
{
    // Renumbers at most count stale rows, and at least one, returning true once none are left.
    // Example: 1000 stale rows from 0 and count 300: three calls leave rowsValidBelow at 900, and
    // the fourth finishes and returns true.
    if (!m_pExtra) {
        return true;
    }
    auto& kids = m_pExtra->children;
    const auto total = static_cast<qint64>(kids.size());
    const qint64 from = m_pExtra->rowsValidBelow;
    if (from >= total) {
        m_pExtra->rowsValidBelow = std::numeric_limits<qint32>::max();
        return true;
    }
    const qint64 to = std::min(total, from + std::max(count, 1));
    for (qint64 i = from; i < to; ++i) {
        CachedRow(kids[static_cast<size_t>(i)]) = static_cast<qint32>(i);
    }
    m_pExtra->rowsValidBelow = to >= total ? std::numeric_limits<qint32>::max() : static_cast<qint32>(to);
    return to >= total;
}

const std::vector<CItemData::Slot>& CItemData::ChildSlots() const
{
    static const std::vector<Slot> kNone;
    // Nodes without an Extra share one static empty vector.
    return m_pExtra ? m_pExtra->children : kNone;
}

void CItemData::AppendInnerChildren(std::vector<CItemData*>* inner) const
{
    if (!m_pExtra) {
        return;
    }
    // A found file's leaf never has children, with or without an object.
    for (Slot slot : m_pExtra->children) {
        // Tagged slots are skipped without a look at any object they may have.
        if (!IsLeafSlot(slot)) {
            CItemData* child = reinterpret_cast<CItemData*>(slot);
            if (child->DataCount() > 0) {
                inner->push_back(child);
            }
        }
    }
}

void CItemData::SortChildren(bool sizeFirst)
{
    // Fewer than two children need no order. Otherwise all keys are read, ordered, then placed
    // under one layout notice.
    if (DataCount() < 2) {
        return;
    }
    const auto& kids = m_pExtra->children;
    std::vector<SortKey> keys;
    keys.reserve(kids.size());
    ReadSortKeys(kids.data(), kids.size(), 0, sizeFirst, &keys);
    OrderSortKeys(&keys);
    PlaceChildren(keys);
}

// --- building and cleaning ----------------------------------------------------------

void CItemData::AddSizeAndCount(qint64 size, int count)
{
    m_llSize += size;
    m_nCount += count;
}

void CItemData::AddRowsWithoutEntries(int rows)
{
    // A zero change makes no Extra.
    if (rows != 0) {
        MakeExtra().rowsWithoutEntries += rows;
    }
}

void CItemData::AddLockedSize(qint64 size)
{
    // Makes the Extra even for a size of 0.
    MakeExtra().lockedSize += size;
}

void CItemData::ResetCleanCache()
{
    // A node without an Extra has no sums to clear.
    if (!m_pExtra) {
        return;
    }
    m_pExtra->failedSize = 0;
    m_pExtra->cleanedSize = 0;
    m_pExtra->cleanedCount = 0;
    // A new pass: every selected child may be cleaning again.
    m_pExtra->cleaningScanFrom = 0;
}

void CItemData::SetCLeaningStatus()
{
    // Unlike SetCleanStatus, this emits nothing and passes nothing up; it only marks the node and
    // moves the parent's scan back.
    m_eCleanStatus = CLEAN_STATUS_CLEANING;
    if (m_pParent) {
        m_pParent->NoteCleaningChild(row());
    }
}

void CItemData::SetCleanOutcome(const CleanOutcome& outcome)
{
    // The system error is kept only for a system error or for a copy that waits aside, else it is
    // 0; the hidden name is kept only for a copy that waits aside with a name, else it is cleared.
    const bool waitsAside = outcome.why == CLEAN_OUTCOME_WAITS_ASIDE;
    m_cleanOutcome.why = outcome.why;
    m_cleanOutcome.systemError = outcome.why == CLEAN_OUTCOME_SYSTEM_ERROR || waitsAside ? outcome.systemError : 0;
    if (waitsAside && !outcome.hiddenName.empty()) {
        MakeExtra().cleanHiddenName = outcome.hiddenName;
    } else if (m_pExtra) {
        m_pExtra->cleanHiddenName.clear();
    }
}

QString CItemData::GetCleanHiddenName() const
{
    return m_pExtra ? QString::fromStdString(m_pExtra->cleanHiddenName) : QString();
}

void CItemData::SetCleanStatus(const ENItemCleanStatus& status)
{
    const ENItemCleanStatus value = status;  // the argument may alias m_eCleanStatus
    m_eCleanStatus = value;
    // Idle only sets the status: no counts, scans or signals.
    if (value == CLEAN_STATUS_IDLE) {
        return;
    }
    if (value == CLEAN_STATUS_CLEANING && m_pParent) {
        m_pParent->NoteCleaningChild(row());
    }
    // Only a node without children counts as an ended leaf. A cleaned, removed or partly cleaned
    // leaf then shows 0 for size and count, while a failed one keeps them.
    const bool endedLeaf = IsEndStatus(value) && m_pParent && DataCount() == 0;
    if (endedLeaf) {
        // Called before the zeroing below, because the ancestors subtract the size and count the
        // leaf still holds.
        m_pParent->UpdateNodeData(value, m_llSize, m_nCount, GetFreedSize(), ListsNoEntries(m_pItemInfo));
        if (value == CLEAN_STATUS_CLEANED || value == CLEAN_STATUS_REMOVED || value == CLEAN_STATUS_PARTLY_CLEANED) {
            m_llSize = 0;
            m_nCount = 0;
        }
    }
    static const QMetaMethod cleanFinish = QMetaMethod::fromSignal(&CItemData::signalCleanFinish);
    // A group, or a status that does not end, only signals this node.
    if (!endedLeaf) {
        emit signalCleanFinish(this);
        return;
    }
    if (!isSignalConnected(cleanFinish)) {
        NotifyTreeOfEndedLeaf();  // last: a model may delete this node
        return;
    }
    // A receiver of signalCleanFinish may delete this node, so the tree is notified only if the
    // node still lives.
    QPointer<CItemData> self(this);
    emit signalCleanFinish(this);
    if (self) {
        NotifyTreeOfEndedLeaf();
    }
}

// Walks from this node up to the root. Cleaned and partly cleaned leaves subtract size and count
// and add the freed bytes and count to the clean sums; failed ones add the freed bytes, and the
// count or 1 for a row without entries, to the failure sums; removed ones only subtract. Example:
// a 100-byte leaf cleaned under P (300 bytes, 3 items) and root R (1000, 10) leaves P at 200 and
// 2, and R at 900 and 9.
void CItemData::UpdateNodeData(const ENItemCleanStatus& status, qint64 size, int count, qint64 freed,
                               bool noEntries)
{
    // Copied as in SetCleanStatus, since UpdateCleanStatus below rewrites the m_eCleanStatus of
    // each node walked.
    const ENItemCleanStatus value = status;
    CItemData* root = this;
    for (CItemData* node = this; node; node = node->m_pParent) {
        switch (value) {
        case CLEAN_STATUS_CLEANED:
        case CLEAN_STATUS_PARTLY_CLEANED: {
            Extra& extra = node->MakeExtra();
            node->m_llSize -= size;
            node->m_nCount -= count;
            extra.cleanedSize += freed;
            extra.cleanedCount += count;
            extra.rowsWithoutEntries -= noEntries ? 1 : 0;
            extra.partlyCleanedCount += value == CLEAN_STATUS_PARTLY_CLEANED ? 1 : 0;
            break;
        }
        case CLEAN_STATUS_FAILED: {
            Extra& extra = node->MakeExtra();
            extra.failedSize += freed;
            extra.failedCount += noEntries ? 1 : count;
            break;
        }
        case CLEAN_STATUS_REMOVED:
            node->m_llSize -= size;
            node->m_nCount -= count;
            if (noEntries) {
                node->MakeExtra().rowsWithoutEntries -= 1;
            }
            break;
        default:
            break;
        }
        node->UpdateCleanStatus();
        root = node;
    }
    // One notice per ended leaf, sent from the root after every sum and status along the path is
    // updated.
    emit root->signalCleanFinish(nullptr);
}

void CItemData::UpdateCleanStatus()
{
    // Scans the checked or partly checked children from cleaningScanFrom. The first whose status
    // has the CLEANING bit keeps this node cleaning and becomes the next scan start, so repeated
    // calls do not rescan rows that have ended. With none left the node is unchecked and becomes
    // FAILED if any failure was counted below, else CLEANED.
    if (m_pExtra) {
        auto& kids = m_pExtra->children;
        size_t i = static_cast<size_t>(std::max(0, m_pExtra->cleaningScanFrom));
        for (; i < kids.size(); ++i) {
            const CItemRef child(kids[i]);
            const int check = child.CheckState();
            if (check == Qt::Unchecked || check == CHECK_STATE_DISABLED) {
                continue;
            }
            const ENItemCleanStatus childStatus = child.CleanStatus();
            qDebug() << "m_eCleanStatus=" << static_cast<int>(childStatus);
            if (childStatus & CLEAN_STATUS_CLEANING) {
                m_pExtra->cleaningScanFrom = static_cast<qint32>(i);
                m_eCleanStatus = CLEAN_STATUS_CLEANING;
                return;
            }
        }
        // Every row was checked, so the next call starts at the end until something moves the scan
        // back.
        m_pExtra->cleaningScanFrom = static_cast<qint32>(i);
    }
    // Also reached by a node without an Extra, which has no children to wait for.
    m_nCheckState = Qt::Unchecked;
    m_eCleanStatus = GetFailedCount() != 0 ? CLEAN_STATUS_FAILED : CLEAN_STATUS_CLEANED;
}

// --- notices to bound models -------------------------------------------------------

void CItemData::NotifyTreeOfEndedLeaf()
{
    static const QMetaMethod leaves = QMetaMethod::fromSignal(&CItemData::signalLeavesCleanFinish);
    CItemData* root = GetTreeRoot();
    // No model listens to this tree, so there is nothing to queue or emit.
    if (!root->isSignalConnected(leaves)) {
        return;
    }
    // Inside a NoticeBatch the leaf is queued under its root and sent when the outermost batch
    // closes.
    if (t_batchDepth > 0) {
        // Roots are few: the last one is almost always the one.
        for (auto it = t_pending.rbegin(); it != t_pending.rend(); ++it) {
            if (it->root == root) {
                it->leaves.append(this);
                return;
            }
        }
        t_pending.push_back(PendingNotices{QPointer<CItemData>(root), QVector<CItemData*>{this}});
        return;
    }
    // Outside a batch the one-leaf list goes out at once; the scope defers the deletions its
    // receivers ask for until all of them have seen the list.
    NoticeScope scope;
    emit root->signalLeavesCleanFinish(QVector<CItemData*>{this});
}

void CItemData::DeleteAfterNotices(CItemData* node)
{
    // While notices are being handed out the node is kept until the outermost NoticeScope closes,
    // so receivers later in line can still look at it; otherwise it is deleted at once.
    if (t_noticeDepth > 0) {
        t_dropped.push_back(node);
    } else {
        delete node;
    }
}

CItemData::NoticeBatch::NoticeBatch()
{
    // Batches nest, and only the outermost one sends.
    ++t_batchDepth;
}

CItemData::NoticeBatch::~NoticeBatch()
{
    if (--t_batchDepth != 0) {
        return;
    }
    // Hand the lists over one tree at a time; a receiver may set more
    // statuses, which then reach it at once (no batch is open any more).
    std::vector<PendingNotices> pending;
    pending.swap(t_pending);
    for (PendingNotices& entry : pending) {
        // Roots deleted since their first notice are skipped, and their leaves are not touched.
        if (entry.root) {
            NoticeScope scope;
            emit entry.root->signalLeavesCleanFinish(entry.leaves);
        }
    }
}

CItemData::LayoutChange::LayoutChange(CItemData* anyNode) : m_pRoot(anyNode ? anyNode->GetTreeRoot() : nullptr)
{
    // The root is found once here. Models are told before the first of nested changes, while inner
    // scopes only count; the root's Extra is made for the depth counter.
    if (m_pRoot && m_pRoot->MakeExtra().layoutDepth++ == 0) {
        emit m_pRoot->signalLayoutAboutToBeChanged();
    }
}

CItemData::LayoutChange::~LayoutChange()
{
    // The end of the outermost scope tells models the layout is done; it reads the Extra the
    // constructor made.
    if (m_pRoot && --m_pRoot->m_pExtra->layoutDepth == 0) {
        emit m_pRoot->signalLayoutChanged();
    }
}
