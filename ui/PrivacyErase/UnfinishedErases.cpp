#include "UnfinishedErases.h"

#include <BrevoxCore/EraseKinds.h>
#include <platform/UnfinishedEraseRecord.h>

#include <algorithm>

CUnfinishedErases::CUnfinishedErases(const std::string& home)
{
    for (const std::string& text : platform::UnfinishedEraseRecord(home).Kinds()) {
        const QString kind = QString::fromStdString(text);
        // Only what the engine writes: a damaged line names no kind.
        if (ParseKind(kind, nullptr)) {
            m_kinds.insert(kind);
        }
    }
}

bool CUnfinishedErases::IsDatabaseKind(const ST_ItemInfo& item)
{
    return IsDatabaseEraseKind(item);
}

QString CUnfinishedErases::KindOf(const ST_ItemInfo& item)
{
    return QString::fromStdString(DatabaseEraseKind(item));
}

bool CUnfinishedErases::ParseKind(const QString& kind, ST_ItemInfo* levels)
{
    const QStringList parts = kind.split(QLatin1Char('/'));
    bool thirdOk = false;
    bool fourthOk = false;
    const int third = parts.size() == 2 ? parts[0].toInt(&thirdOk) : 0;
    const int fourth = parts.size() == 2 ? parts[1].toInt(&fourthOk) : 0;
    ST_ItemInfo item;
    item.nFirstType = FIRST_SCAN_PRIVACY;
    item.nSecondType = third == THIRD_SCAN_IMESSAGE ? SECOND_SCAN_CHAT_DATA : SECOND_SCAN_ONLINE_TRACES;
    item.nThirdType = static_cast<ENThirdLevelScanType>(third);
    item.nFourthType = static_cast<ENFourthLevelScanType>(fourth);
    if (!thirdOk || !fourthOk || !IsDatabaseKind(item)) {
        return false;
    }
    if (levels != nullptr) {
        *levels = item;
    }
    return true;
}

ST_ItemInfo* CUnfinishedErases::MakeItem(const QString& kind)
{
    ST_ItemInfo levels;
    if (!ParseKind(kind, &levels)) {
        return nullptr;
    }
    auto* item = new ST_ItemInfo(levels);
    const int third = levels.nThirdType;
    item->pData = new ST_BaseData;
    item->pData->nFlag = kPrivacyFlagEraseUnfinished;
    // Messages erases the conversations up to this rowid: none. What is
    // left to do is the rebuild, which every erase of the kind runs.
    if (third == THIRD_SCAN_IMESSAGE) {
        item->pData->strId = "0";
    }
    return item;
}

QStringList CUnfinishedErases::Kinds() const
{
    QStringList kinds = m_kinds.values();
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}
