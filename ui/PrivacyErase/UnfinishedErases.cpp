#include "UnfinishedErases.h"

#include "PlistSettings.h"

#include <algorithm>

namespace {

const QString kUnfinishedKey = QStringLiteral("UnfinishedErases");
const QChar kKindSeparator = QLatin1Char(',');

}  // namespace

CUnfinishedErases::CUnfinishedErases(const QString& settingsPath) : m_path(settingsPath)
{
    const QString stored = CPlistSettings(m_path).String(kUnfinishedKey);
    for (const QString& kind : stored.split(kKindSeparator, Qt::SkipEmptyParts)) {
        // Only what this program writes: a damaged entry names no kind.
        if (ParseKind(kind, nullptr)) {
            m_kinds.insert(kind);
        }
    }
}

bool CUnfinishedErases::IsDatabaseKind(const ST_ItemInfo& item)
{
    switch (item.nThirdType) {
    case THIRD_SCAN_CHROME:
        return item.nFourthType == FOURTH_SCAN_BROWSING_HISTORY || item.nFourthType == FOURTH_SCAN_DOWNLOAD_HISTORY ||
               item.nFourthType == FOURTH_SCAN_AUTOFILL_VALUES || item.nFourthType == FOURTH_SCAN_COOKIES;
    case THIRD_SCAN_SAFARI:
        return item.nFourthType == FOURTH_SCAN_BROWSING_HISTORY;
    case THIRD_SCAN_IMESSAGE:
        return true;
    default:
        return false;
    }
}

QString CUnfinishedErases::KindOf(const ST_ItemInfo& item)
{
    if (!IsDatabaseKind(item)) {
        return QString();
    }
    return QStringLiteral("%1/%2").arg(static_cast<int>(item.nThirdType)).arg(static_cast<int>(item.nFourthType));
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

void CUnfinishedErases::Record(const QString& kind, bool finished)
{
    if (kind.isEmpty() || finished != m_kinds.contains(kind)) {
        return;  // no change
    }
    if (finished) {
        m_kinds.remove(kind);
    } else {
        m_kinds.insert(kind);
    }
    CPlistSettings settings(m_path);
    settings.SetString(kUnfinishedKey, Kinds().join(kKindSeparator));
    settings.Save();
}
