#include "CItemData.h"

#include "CDataFactory.h"
#include "CommonTools.h"
#include "Functions.h"

#include <QDebug>
#include <QMetaMethod>
#include <QPointer>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

bool IsEndStatus(int status)
{
    return status == CLEAN_STATUS_CLEANED || status == CLEAN_STATUS_FAILED || status == CLEAN_STATUS_REMOVED
        || status == CLEAN_STATUS_SKIPPED;
}

bool ShowsDuplicateOrLargeFileColumns()
{
    const ENFirstLevelScanType model = CommonTools::GetCurWorkModel();
    return model == FIRST_SCAN_DUPLICATES || model == FIRST_SCAN_LARGE_FILES;
}

// Leaves whose clean ended while a NoticeBatch lives, per tree root in the
// order the roots first appeared. Interface thread only (thread_local keeps a
// stray use on another thread from touching the interface's list).
struct PendingNotices {
    QPointer<CItemData> root;
    QVector<CItemData*> leaves;
};
thread_local int t_batchDepth = 0;
thread_local std::vector<PendingNotices> t_pending;

// Every model bound to a tree receives the same list of ended leaves; a node
// one model drops must outlive the notice, so that the models after it can
// still tell it is no longer in the tree. Interface thread only.
thread_local int t_noticeDepth = 0;
thread_local std::vector<CItemData*> t_dropped;

// Open while a list of ended leaves is being handed to the models; the
// nodes dropped meanwhile are deleted when the outermost one closes.
struct NoticeScope {
    NoticeScope() { ++t_noticeDepth; }
    ~NoticeScope()
    {
        if (--t_noticeDepth != 0) {
            return;
        }
        std::vector<CItemData*> dropped;
        dropped.swap(t_dropped);
        for (CItemData* node : dropped) {
            delete node;
        }
    }
};

}  // namespace

struct CItemData::Extra {
    QString name;
    QString icon;
    QString identify;
    QString type;
    std::vector<CItemData*> children;  // owned, in display order
    qint64 failedSize = 0;
    qint64 cleanedSize = 0;
    qint32 failedCount = 0;
    qint32 cleanedCount = 0;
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
};

CItemData::CItemData(const QString& name, const QString& icon, CItemData* parent, const QString& identify,
                     bool isItem)
    : QObject(nullptr), m_pParent(parent), m_bIsItem(isItem)
{
    // Not linked into the parent's children until Push_Back.
    m_nRow = -1;
    if (!name.isEmpty() || !icon.isEmpty() || !identify.isEmpty()) {
        Extra& extra = MakeExtra();
        extra.name = name;
        extra.icon = icon;
        extra.identify = identify;
    }
}

CItemData::~CItemData()
{
    static const QMetaMethod aboutToBeDeleted = QMetaMethod::fromSignal(&CItemData::signalAboutToBeDeleted);
    if (isSignalConnected(aboutToBeDeleted)) {
        emit signalAboutToBeDeleted(this);
    }
    if (m_pParent) {
        const int index = row();
        if (index >= 0) {
            m_pParent->TakeChildren(index, 1);
        }
    }
    if (m_pExtra) {
        for (CItemData* child : m_pExtra->children) {
            child->m_pParent = nullptr;  // so it does not unlink itself from us
            delete child;
        }
        m_pExtra->children.clear();
    }
    if (m_pItemInfo) {
        delete m_pItemInfo->pData;
        delete m_pItemInfo;
    }
}

CItemData::Extra& CItemData::MakeExtra()
{
    if (!m_pExtra) {
        m_pExtra = std::make_unique<Extra>();
    }
    return *m_pExtra;
}

bool CItemData::ExtraIsEmpty() const
{
    const Extra& e = *m_pExtra;
    return e.name.isEmpty() && e.icon.isEmpty() && e.identify.isEmpty() && e.type.isEmpty() && e.children.empty()
        && e.failedSize == 0 && e.cleanedSize == 0 && e.failedCount == 0 && e.cleanedCount == 0;
}

// --- structure ------------------------------------------------------------------

void CItemData::Push_Back(CItemData* child)
{
    if (!child) {
        return;
    }
    Extra& extra = MakeExtra();
    child->m_pParent = this;
    child->m_nRow = static_cast<qint32>(extra.children.size());
    extra.children.push_back(child);
}

void CItemData::ReserveChildren(int count)
{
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
    return m_pExtra->children[static_cast<size_t>(index)];
}

int CItemData::row() const
{
    if (!m_pParent) {
        return 0;
    }
    Extra* siblings = m_pParent->m_pExtra.get();
    if (!siblings) {
        return -1;  // made with a parent but never appended
    }
    const auto& kids = siblings->children;
    const auto count = static_cast<qint32>(kids.size());
    if (m_nRow >= 0 && m_nRow < count && m_nRow < siblings->rowsValidBelow
        && kids[static_cast<size_t>(m_nRow)] == this) {
        return m_nRow;
    }
    // Rows behind a removal are stale: renumber them all at once.
    if (siblings->rowsValidBelow < count) {
        m_pParent->RenumberFrom(siblings->rowsValidBelow);
        if (m_nRow >= 0 && m_nRow < count && kids[static_cast<size_t>(m_nRow)] == this) {
            return m_nRow;
        }
    }
    return -1;  // not among the parent's children
}

void CItemData::RenumberFrom(int first)
{
    if (!m_pExtra) {
        return;
    }
    auto& kids = m_pExtra->children;
    const int from = std::max(0, std::min(first, m_pExtra->rowsValidBelow));
    for (size_t i = static_cast<size_t>(from); i < kids.size(); ++i) {
        kids[i]->m_nRow = static_cast<qint32>(i);
    }
    m_pExtra->rowsValidBelow = std::numeric_limits<qint32>::max();
}

void CItemData::swapChildren(int i, int j)
{
    if (i == j || i < 0 || j < 0 || i >= DataCount() || j >= DataCount()) {
        return;
    }
    LayoutChange change(this);
    auto& kids = m_pExtra->children;
    std::swap(kids[static_cast<size_t>(i)], kids[static_cast<size_t>(j)]);
    kids[static_cast<size_t>(i)]->m_nRow = i;
    kids[static_cast<size_t>(j)]->m_nRow = j;
    m_pExtra->cleaningScanFrom = std::min(m_pExtra->cleaningScanFrom, std::min(i, j));
}

bool CItemData::ReorderChildren(const std::vector<CItemData*>& order)
{
    if (static_cast<int>(order.size()) != DataCount()) {
        return false;
    }
    std::vector<CItemData*> sortedNew(order);
    std::vector<CItemData*> sortedOld(m_pExtra ? m_pExtra->children : std::vector<CItemData*>());
    std::sort(sortedNew.begin(), sortedNew.end());
    std::sort(sortedOld.begin(), sortedOld.end());
    if (sortedNew != sortedOld) {
        return false;
    }
    if (order.empty()) {
        return true;
    }
    LayoutChange change(this);
    m_pExtra->children = order;
    RenumberFrom(0);
    m_pExtra->cleaningScanFrom = 0;
    return true;
}

CItemData* CItemData::takaChild(int index)
{
    std::vector<CItemData*> taken = TakeChildren(index, 1);
    return taken.empty() ? nullptr : taken.front();
}

std::vector<CItemData*> CItemData::TakeChildren(int first, int count)
{
    std::vector<CItemData*> taken;
    if (first < 0 || count <= 0 || first >= DataCount()) {
        return taken;
    }
    auto& kids = m_pExtra->children;
    const auto begin = kids.begin() + first;
    const auto end = kids.begin() + std::min<size_t>(kids.size(), static_cast<size_t>(first) + count);
    taken.assign(begin, end);
    kids.erase(begin, end);
    for (CItemData* child : taken) {
        child->m_pParent = nullptr;
        child->m_nRow = 0;
    }
    m_pExtra->rowsValidBelow = std::min(m_pExtra->rowsValidBelow, first);
    NoteRemovedRows(first, static_cast<int>(taken.size()));
    BumpStructureEpoch();
    return taken;
}

CItemData* CItemData::GetTreeRoot() const
{
    const CItemData* node = this;
    while (node->m_pParent) {
        node = node->m_pParent;
    }
    return const_cast<CItemData*>(node);
}

void CItemData::BumpStructureEpoch()
{
    ++GetTreeRoot()->MakeExtra().structureEpoch;
}

quint32 CItemData::StructureEpoch() const
{
    const CItemData* root = GetTreeRoot();
    return root->m_pExtra ? root->m_pExtra->structureEpoch : 0;
}

void CItemData::NoteCleaningChild(int row)
{
    if (m_pExtra && row >= 0) {
        m_pExtra->cleaningScanFrom = std::min(m_pExtra->cleaningScanFrom, row);
    }
}

void CItemData::NoteRemovedRows(int first, int count)
{
    qint32& from = m_pExtra->cleaningScanFrom;
    if (from > first) {
        from = std::max(first, from - count);
    }
}

// --- record and texts -------------------------------------------------------------

void CItemData::SetItemInfo(ST_ItemInfo* record)
{
    if (m_pItemInfo && m_pItemInfo != record) {
        delete m_pItemInfo->pData;
        delete m_pItemInfo;
    }
    m_pItemInfo = record;
    const ST_BaseData* data = record ? record->pData : nullptr;
    m_llSize = data ? data->llSize : 0;
    m_nCount = (data && data->nCount != 0) ? data->nCount : 1;
    if (!data || DataCount() != 0 || !m_pExtra) {
        return;
    }
    // A leaf whose texts are the record's own keeps no copy of them.
    Extra& extra = *m_pExtra;
    if (!extra.name.isEmpty()) {
        for (quint8 source : {kTextRecordName, kTextRecordFileName, kTextRecordPath}) {
            if (RecordText(source) == extra.name) {
                m_nNameSource = source;
                extra.name.clear();
                break;
            }
        }
    }
    if (!extra.icon.isEmpty()) {
        for (quint8 source : {kTextRecordPath, kTextRecordIconPath}) {
            if (RecordText(source) == extra.icon) {
                m_nIconSource = source;
                extra.icon.clear();
                break;
            }
        }
    }
    if (ExtraIsEmpty()) {
        m_pExtra.reset();
    }
}

void CItemData::SetTextSources(TextSource name, TextSource icon)
{
    m_nNameSource = name;
    m_nIconSource = icon;
    if (m_pExtra) {
        if (name != kTextExplicit) {
            m_pExtra->name.clear();
        }
        if (icon != kTextExplicit) {
            m_pExtra->icon.clear();
        }
    }
}

QString CItemData::RecordText(int source) const
{
    if (source == kTextFirstChildPath) {
        const CItemData* first = At(0);
        return first ? first->RecordText(kTextRecordPath) : QString();
    }
    const ST_BaseData* data = m_pItemInfo ? m_pItemInfo->pData : nullptr;
    if (!data) {
        return QString();
    }
    switch (source) {
    case kTextRecordName:
        return QString::fromStdString(data->strName);
    case kTextRecordFileName:
        return Functions::getNameFormPath(QString::fromStdString(data->strPath));
    case kTextRecordPath:
        return QString::fromStdString(data->strPath);
    case kTextRecordIconPath:
        return QString::fromStdString(data->strIconPath);
    default:
        return QString();
    }
}

QString CItemData::GetIdentify() const
{
    return m_pExtra ? m_pExtra->identify : QString();
}

QString CItemData::GetIcon() const
{
    if (m_nIconSource != kTextExplicit) {
        return RecordText(m_nIconSource);
    }
    return m_pExtra ? m_pExtra->icon : QString();
}

QString CItemData::GetDisplayName() const
{
    if (m_nNameSource != kTextExplicit) {
        return RecordText(m_nNameSource);
    }
    return m_pExtra ? m_pExtra->name : QString();
}

QString CItemData::GetPath() const
{
    const ST_BaseData* data = m_pItemInfo ? m_pItemInfo->pData : nullptr;
    if (!data) {
        return QString();
    }
    // These records carry a description, not a file, in strPath.
    const int second = m_pItemInfo->nSecondType;
    if (second == SECOND_SCAN_CHAT_DATA || second == SECOND_SCAN_ONLINE_TRACES || second == SECOND_SCAN_USAGE_TRACES
        || m_pItemInfo->nThirdType == THIRD_SCAN_DAMAGED_LOGIN_ITEMS) {
        return QString();
    }
    return QString::fromStdString(data->strPath);
}

void CItemData::SetType(const QString& type)
{
    m_nTypeKind = 0;
    for (int number = SECOND_SCAN_IMAGE; number <= SECOND_SCAN_OTHER; ++number) {
        if (!type.isEmpty() && type == CDataFactory::GetDisplayTypeByType(number)) {
            m_nTypeKind = static_cast<quint8>(number - SECOND_SCAN_IMAGE + 1);
            break;
        }
    }
    if (m_nTypeKind != 0 || type.isEmpty()) {
        if (m_pExtra) {
            m_pExtra->type.clear();
        }
        return;
    }
    MakeExtra().type = type;
}

void CItemData::SetTypeKind(int secondType)
{
    if (secondType >= SECOND_SCAN_IMAGE && secondType <= SECOND_SCAN_OTHER) {
        m_nTypeKind = static_cast<quint8>(secondType - SECOND_SCAN_IMAGE + 1);
        if (m_pExtra) {
            m_pExtra->type.clear();
        }
        return;
    }
    SetType(QString());
}

QString CItemData::GetType() const
{
    if (m_nTypeKind != 0) {
        return CDataFactory::GetDisplayTypeByType(SECOND_SCAN_IMAGE + m_nTypeKind - 1);
    }
    return m_pExtra ? m_pExtra->type : QString();
}

qint64 CItemData::GetLastUsedDate() const
{
    if (m_pItemInfo && m_pItemInfo->nFirstType == FIRST_SCAN_LARGE_FILES && m_pItemInfo->pData
        && m_pItemInfo->pData->pTimeData) {
        return m_pItemInfo->pData->pTimeData->llLastUseTime;
    }
    return 0;
}

QString CItemData::GetDisplaySize() const
{
    if (m_bIsItem) {
        return QString::number(m_nCount);
    }
    return CommonTools::TrasnferSizeToQString(m_llSize);
}

bool CItemData::isOriginalFile() const
{
    return m_pItemInfo && m_pItemInfo->pData && m_pItemInfo->pData->nFlag == 0;
}

qint64 CItemData::GetFailedSize() const { return m_pExtra ? m_pExtra->failedSize : 0; }
qint64 CItemData::GetCleanedSize() const { return m_pExtra ? m_pExtra->cleanedSize : 0; }
int CItemData::GetFailedCount() const { return m_pExtra ? m_pExtra->failedCount : 0; }
int CItemData::GetCleanedCount() const { return m_pExtra ? m_pExtra->cleanedCount : 0; }

// --- columns ----------------------------------------------------------------------

int CItemData::columnCount() const
{
    return ShowsDuplicateOrLargeFileColumns() ? 8 : 6;
}

QVariant CItemData::data(int column) const
{
    const ENFirstLevelScanType model = CommonTools::GetCurWorkModel();
    if (model == FIRST_SCAN_DUPLICATES || model == FIRST_SCAN_LARGE_FILES) {
        switch (column) {
        case 0: return m_nCheckState;
        case 1: return GetIcon();
        case 2: return GetDisplayName();
        case 3:
            if (model == FIRST_SCAN_DUPLICATES) {
                return QString::number(m_nCount);
            }
            return CommonTools::FormateDate(GetLastUsedDate(), QStringLiteral("yyyy-MM-dd"));
        case 4: return GetDisplaySize();
        case 5: return GetType();
        case 6: return GetPath();
        case 7: return static_cast<int>(m_eCleanStatus);
        default: return QVariant();
        }
    }
    switch (column) {
    case 0: return m_nCheckState;
    case 1: return GetIcon();
    case 2: return GetDisplayName();
    case 3: return GetDisplaySize();
    case 4: return GetPath();
    case 5: return static_cast<int>(m_eCleanStatus);
    default: return QVariant();
    }
}

void CItemData::setData(int column, const QVariant& value)
{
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
    if (a->m_llSize != b->m_llSize) {
        return a->m_llSize > b->m_llSize;
    }
    return a->m_nCount > b->m_nCount;
}

bool CItemData::ComparePriorityByItems(const CItemData* a, const CItemData* b)
{
    if (a->m_nCount != b->m_nCount) {
        return a->m_nCount > b->m_nCount;
    }
    return a->m_llSize > b->m_llSize;
}

void CItemData::SortBySize() { SortChildren(true); }
void CItemData::SortByNumber() { SortChildren(false); }

void CItemData::SortChildren(bool sizeFirst)
{
    if (DataCount() < 2) {
        return;
    }
    LayoutChange change(this);
    struct Key {
        qint64 first;
        qint64 second;
        CItemData* node;
    };
    auto& kids = m_pExtra->children;
    std::vector<Key> keys;
    keys.reserve(kids.size());
    for (CItemData* child : kids) {
        keys.push_back(sizeFirst ? Key{child->m_llSize, child->m_nCount, child}
                                 : Key{child->m_nCount, child->m_llSize, child});
    }
    // Stable: equal keys keep the order in which they were found.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    });
    for (size_t i = 0; i < keys.size(); ++i) {
        kids[i] = keys[i].node;
        kids[i]->m_nRow = static_cast<qint32>(i);
    }
    m_pExtra->rowsValidBelow = std::numeric_limits<qint32>::max();
    m_pExtra->cleaningScanFrom = 0;
}

// --- building and cleaning ----------------------------------------------------------

void CItemData::AddSizeAndCount(qint64 size, int count)
{
    m_llSize += size;
    m_nCount += count;
}

void CItemData::ResetCleanCache()
{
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
    m_eCleanStatus = CLEAN_STATUS_CLEANING;
    if (m_pParent) {
        m_pParent->NoteCleaningChild(row());
    }
}

void CItemData::SetCleanStatus(const ENItemCleanStatus& status)
{
    const ENItemCleanStatus value = status;  // the argument may alias m_eCleanStatus
    m_eCleanStatus = value;
    if (value == CLEAN_STATUS_IDLE) {
        return;
    }
    if (value == CLEAN_STATUS_CLEANING && m_pParent) {
        m_pParent->NoteCleaningChild(row());
    }
    const bool endedLeaf = IsEndStatus(value) && m_pParent && DataCount() == 0;
    if (endedLeaf) {
        m_pParent->UpdateNodeData(value, m_llSize, m_nCount);
        if (value == CLEAN_STATUS_CLEANED || value == CLEAN_STATUS_REMOVED) {
            m_llSize = 0;
            m_nCount = 0;
        }
    }
    static const QMetaMethod cleanFinish = QMetaMethod::fromSignal(&CItemData::signalCleanFinish);
    if (!endedLeaf) {
        emit signalCleanFinish(this);
        return;
    }
    if (!isSignalConnected(cleanFinish)) {
        NotifyTreeOfEndedLeaf();  // last: a model may delete this node
        return;
    }
    QPointer<CItemData> self(this);
    emit signalCleanFinish(this);
    if (self) {
        NotifyTreeOfEndedLeaf();
    }
}

void CItemData::UpdateNodeData(const ENItemCleanStatus& status, qint64 size, int count)
{
    const ENItemCleanStatus value = status;
    CItemData* root = this;
    for (CItemData* node = this; node; node = node->m_pParent) {
        switch (value) {
        case CLEAN_STATUS_CLEANED: {
            Extra& extra = node->MakeExtra();
            node->m_llSize -= size;
            node->m_nCount -= count;
            extra.cleanedSize += size;
            extra.cleanedCount += count;
            break;
        }
        case CLEAN_STATUS_FAILED: {
            Extra& extra = node->MakeExtra();
            extra.failedSize += size;
            extra.failedCount += count;
            break;
        }
        case CLEAN_STATUS_REMOVED:
            node->m_llSize -= size;
            node->m_nCount -= count;
            break;
        default:
            break;
        }
        node->UpdateCleanStatus();
        root = node;
    }
    emit root->signalCleanFinish(nullptr);
}

void CItemData::UpdateCleanStatus()
{
    if (m_pExtra) {
        auto& kids = m_pExtra->children;
        size_t i = static_cast<size_t>(std::max(0, m_pExtra->cleaningScanFrom));
        for (; i < kids.size(); ++i) {
            const CItemData* child = kids[i];
            if (child->m_nCheckState == Qt::Unchecked || child->m_nCheckState == CHECK_STATE_DISABLED) {
                continue;
            }
            qDebug() << "m_eCleanStatus=" << static_cast<int>(child->m_eCleanStatus);
            if (child->m_eCleanStatus & CLEAN_STATUS_CLEANING) {
                m_pExtra->cleaningScanFrom = static_cast<qint32>(i);
                m_eCleanStatus = CLEAN_STATUS_CLEANING;
                return;
            }
        }
        m_pExtra->cleaningScanFrom = static_cast<qint32>(i);
    }
    m_nCheckState = Qt::Unchecked;
    m_eCleanStatus = GetFailedCount() != 0 ? CLEAN_STATUS_FAILED : CLEAN_STATUS_CLEANED;
}

// --- notices to bound models -------------------------------------------------------

void CItemData::NotifyTreeOfEndedLeaf()
{
    static const QMetaMethod leaves = QMetaMethod::fromSignal(&CItemData::signalLeavesCleanFinish);
    CItemData* root = GetTreeRoot();
    if (!root->isSignalConnected(leaves)) {
        return;
    }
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
    NoticeScope scope;
    emit root->signalLeavesCleanFinish(QVector<CItemData*>{this});
}

void CItemData::DeleteAfterNotices(CItemData* node)
{
    if (t_noticeDepth > 0) {
        t_dropped.push_back(node);
    } else {
        delete node;
    }
}

CItemData::NoticeBatch::NoticeBatch()
{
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
        if (entry.root) {
            NoticeScope scope;
            emit entry.root->signalLeavesCleanFinish(entry.leaves);
        }
    }
}

CItemData::LayoutChange::LayoutChange(CItemData* anyNode) : m_pRoot(anyNode ? anyNode->GetTreeRoot() : nullptr)
{
    if (m_pRoot && m_pRoot->MakeExtra().layoutDepth++ == 0) {
        emit m_pRoot->signalLayoutAboutToBeChanged();
    }
}

CItemData::LayoutChange::~LayoutChange()
{
    if (m_pRoot && --m_pRoot->m_pExtra->layoutDepth == 0) {
        emit m_pRoot->signalLayoutChanged();
    }
}
