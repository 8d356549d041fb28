/*
 * Packs a found item into one block and reads it back. PlanOf decides, from the item alone, which
 * texts are stored and which are rebuilt from others, so BytesFor and Write agree on the size
 * because both follow the same plan. After the fixed header come the time record (if any), the
 * backup part (if any), then the stored texts in Text order. Each getter finds its part by
 * skipping what comes before it, using the flag bits. MakeItem turns a record back into new engine
 * objects.
 */
#include "CompactRecord.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace {

using compact_text::FileNameOf;
using compact_text::View;

// The texts of an item in the order the record keeps them, and what of them
// is kept once.
struct Plan {
    // Indexed by Text. An empty view means nothing is stored for that slot: the text is empty,
    // kept once elsewhere, or absent (the backup texts of an item without backup data).
    std::string_view text[CompactRecord::kTextCount];
    bool nameIsFileName = false;
    bool iconIsPath = false;
    bool idShared = false;
    bool hasTimes = false;
    bool hasBackup = false;
};

// Every flag is tested against the original texts before any slot is blanked. Example: path
// "/a/b/c.txt", name "c.txt" and icon path "/a/b/c.txt" leave only the 10-byte path stored, with
// nameIsFileName and iconIsPath set.
Plan PlanOf(const ST_ItemInfo& item, std::string_view sharedId)
{
    const ST_BaseData& data = *item.pData;
    Plan plan;
    plan.text[CompactRecord::kId] = View(data.strId);
    plan.text[CompactRecord::kName] = View(data.strName);
    plan.text[CompactRecord::kPath] = View(data.strPath);
    plan.text[CompactRecord::kIconPath] = View(data.strIconPath);
    // An empty sharedId turns sharing off; otherwise the id must equal it exactly.
    plan.idShared = !sharedId.empty() && plan.text[CompactRecord::kId] == sharedId;
    // An empty name is never marked, so a path ending in '/' (whose file name is empty) cannot
    // match it.
    plan.nameIsFileName = !data.strName.empty() && plan.text[CompactRecord::kName] == FileNameOf(View(data.strPath));
    plan.iconIsPath = !data.strIconPath.empty() && data.strIconPath == data.strPath;
    plan.hasTimes = data.pTimeData != nullptr;
    if (const ST_BackupData* backup = data.pBackupData) {
        plan.hasBackup = true;
        plan.text[CompactRecord::kProductType] = View(backup->strProductType);
        plan.text[CompactRecord::kSerialNumber] = View(backup->strSerialNumber);
        plan.text[CompactRecord::kProductVersion] = View(backup->strProductVersion);
    }
    if (plan.idShared) {
        plan.text[CompactRecord::kId] = std::string_view();
    }
    if (plan.nameIsFileName) {
        plan.text[CompactRecord::kName] = std::string_view();
    }
    if (plan.iconIsPath) {
        plan.text[CompactRecord::kIconPath] = std::string_view();
    }
    return plan;
}

// The size of an optional part, so a reader can skip the part knowing only its presence flag.
template <class Part>
size_t PartBytes(bool present)
{
    return present ? sizeof(Part) : 0;
}

}  // namespace

size_t CompactRecord::BytesFor(const ST_ItemInfo& item, std::string_view sharedId)
{
    const Plan plan = PlanOf(item, sharedId);
    // For the example above with times and no backup, this is sizeof(CompactRecord) +
    // sizeof(ST_TimeData) + 10.
    size_t bytes = sizeof(CompactRecord) + PartBytes<Times>(plan.hasTimes) + PartBytes<Backup>(plan.hasBackup);
    for (const std::string_view& text : plan.text) {
        bytes += text.size();
    }
    return bytes;
}

CompactRecord* CompactRecord::Write(void* at, const ST_ItemInfo& item, std::string_view sharedId)
{
    const Plan plan = PlanOf(item, sharedId);
    const ST_BaseData& data = *item.pData;
    // The block must hold BytesFor bytes computed with the same item and sharedId, or the two
    // plans would differ in size.
    auto* record = new (at) CompactRecord();
    record->m_llSize = data.llSize;
    record->m_nCount = data.nCount;
    record->m_nFlag = data.nFlag;
    record->m_nFirst = item.nFirstType;
    record->m_nSecond = item.nSecondType;
    record->m_nThird = item.nThirdType;
    record->m_nFourth = item.nFourthType;
    record->m_nBits = static_cast<uint8_t>((data.bIsDir ? kIsDir : 0) | (plan.hasTimes ? kHasTimes : 0)
                                           | (plan.hasBackup ? kHasBackup : 0) | (plan.nameIsFileName ? kNameIsFileName : 0)
                                           | (plan.iconIsPath ? kIconIsPath : 0) | (plan.idShared ? kIdShared : 0));
    // The variable part starts right after the header. The order written here (times, backup,
    // texts) is the order GetTimes, GetBackup and Stored assume.
    char* out = reinterpret_cast<char*>(record + 1);
    if (plan.hasTimes) {
        const Times& times = *data.pTimeData;
        std::memcpy(out, &times, sizeof times);
        out += sizeof times;
    }
    if (plan.hasBackup) {
        // The backup texts' lengths live in this part rather than in the header, so items without
        // backup data don't pay for them.
        Backup backup{data.pBackupData->nBackupDate,
                      {static_cast<uint32_t>(plan.text[kProductType].size()),
                       static_cast<uint32_t>(plan.text[kSerialNumber].size()),
                       static_cast<uint32_t>(plan.text[kProductVersion].size())}};
        if (data.pBackupData->bIsEncrypted) {
            record->m_nBits |= kEncrypted;
        }
        std::memcpy(out, &backup, sizeof backup);
        out += sizeof backup;
    }
    // Only the first four lengths go in the header. A blanked text records 0, which is how Stored
    // steps past it.
    for (int i = 0; i < kProductType; ++i) {
        record->m_length[i] = static_cast<uint32_t>(plan.text[i].size());
    }
    // Texts are copied in Text order with no separators or terminators, so only the lengths
    // delimit them.
    for (const std::string_view& text : plan.text) {
        if (!text.empty()) {
            std::memcpy(out, text.data(), text.size());
            out += text.size();
        }
    }
    return record;
}

const CompactRecord::Times* CompactRecord::GetTimes() const
{
    return HasTimes() ? reinterpret_cast<const Times*>(this + 1) : nullptr;
}

const CompactRecord::Backup* CompactRecord::GetBackup() const
{
    if ((m_nBits & kHasBackup) == 0) {
        return nullptr;
    }
    // The backup part follows the time record when one is present.
    const char* at = reinterpret_cast<const char*>(this + 1) + PartBytes<Times>(HasTimes());
    return reinterpret_cast<const Backup*>(at);
}

int64_t CompactRecord::LastUseTime() const
{
    const Times* times = GetTimes();
    return times ? times->llLastUseTime : 0;
}

int64_t CompactRecord::FreedSize() const
{
    const Times* times = GetTimes();
    return times ? times->llFreedSize : 0;
}

uint32_t CompactRecord::StoredLength(int which) const
{
    // The backup texts' lengths come from the backup part. Without one they are 0, so Stored gives
    // empty views for them.
    if (which < kProductType) {
        return m_length[which];
    }
    const Backup* backup = GetBackup();
    return backup ? backup->length[which - kProductType] : 0;
}

std::string_view CompactRecord::Stored(int which) const
{
    // Example: with a 5-byte id and a blanked name, Stored(kPath) starts 5 bytes past the start of
    // the texts.
    const char* text = reinterpret_cast<const char*>(this + 1) + PartBytes<Times>(HasTimes())
        + PartBytes<Backup>((m_nBits & kHasBackup) != 0);
    for (int i = 0; i < which; ++i) {
        text += StoredLength(i);
    }
    return std::string_view(text, StoredLength(which));
}

std::string_view CompactRecord::GetText(Text which) const
{
    switch (which) {
    case kName:
        // The rebuilt name is a view into this record's own stored path.
        return (m_nBits & kNameIsFileName) ? FileNameOf(Stored(kPath)) : Stored(kName);
    case kIconPath:
        return (m_nBits & kIconIsPath) ? Stored(kPath) : Stored(kIconPath);
    default:
        return Stored(which);
    }
}

ST_ItemInfo* CompactRecord::MakeItem(std::string_view sharedId) const
{
    // unique_ptr frees item and data if a later allocation throws; release hands both to the
    // caller only at the end.
    std::unique_ptr<ST_ItemInfo> item(new ST_ItemInfo);
    item->nFirstType = static_cast<ENFirstLevelScanType>(m_nFirst);
    item->nSecondType = static_cast<ENSecondLevelScanType>(m_nSecond);
    item->nThirdType = static_cast<ENThirdLevelScanType>(m_nThird);
    item->nFourthType = static_cast<ENFourthLevelScanType>(m_nFourth);
    std::unique_ptr<ST_BaseData> data(new ST_BaseData);
    // A shared id was stored empty, so the caller's sharedId stands in for it; it must be the one
    // given to Write to get the same id back.
    const std::string_view id = IdIsShared() ? sharedId : GetText(kId);
    data->strId.assign(id.data(), id.size());
    const std::string_view name = GetText(kName);
    data->strName.assign(name.data(), name.size());
    const std::string_view path = GetText(kPath);
    data->strPath.assign(path.data(), path.size());
    const std::string_view icon = GetText(kIconPath);
    data->strIconPath.assign(icon.data(), icon.size());
    data->llSize = m_llSize;
    data->nCount = m_nCount;
    data->nFlag = m_nFlag;
    data->bIsDir = (m_nBits & kIsDir) != 0;
    if (const Times* times = GetTimes()) {
        // The time record was kept whole, so it is copied back as it was written.
        data->pTimeData = new ST_TimeData(*times);
    }
    if (const Backup* backup = GetBackup()) {
        data->pBackupData = new ST_BackupData;
        const std::string_view type = GetText(kProductType);
        const std::string_view serial = GetText(kSerialNumber);
        const std::string_view version = GetText(kProductVersion);
        data->pBackupData->strProductType.assign(type.data(), type.size());
        data->pBackupData->strSerialNumber.assign(serial.data(), serial.size());
        data->pBackupData->strProductVersion.assign(version.data(), version.size());
        data->pBackupData->nBackupDate = backup->date;
        data->pBackupData->bIsEncrypted = (m_nBits & kEncrypted) != 0;
    }
    item->pData = data.release();
    return item.release();
}
