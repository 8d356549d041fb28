#include "UnfinishedErases.h"

#include <BrevoxCore/EraseKinds.h>
#include <platform/ChromeProfiles.h>
#include <platform/UnfinishedEraseRecord.h>

#include <algorithm>

CUnfinishedErases::CUnfinishedErases(const std::string& home) : m_home(home)
{
    for (const std::string& text : platform::UnfinishedEraseRecord(home).Kinds()) {
        // Only what the engine writes: a damaged line names no kind. An
        // older version's line of a Chrome-family kind stands for its
        // default profile, under the kind the scan gives it now.
        ST_ItemInfo levels;
        std::string profile;
        if (ParseKind(QString::fromStdString(text), &levels, &profile)) {
            ST_BaseData data;
            data.strId = profile;
            levels.pData = &data;
            m_kinds.insert(KindOf(levels));
            levels.pData = nullptr;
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

bool CUnfinishedErases::ParseKind(const QString& kind, ST_ItemInfo* levels, std::string* profile) const
{
    // "<third>/<fourth>", and for a browser of Chrome's family the profile
    // after it: "<install id>/<folder>" (one "/", the folder holds none).
    const QStringList parts = kind.split(QLatin1Char('/'));
    if (parts.size() != 2 && parts.size() != 4) {
        return false;
    }
    bool thirdOk = false;
    bool fourthOk = false;
    const int third = parts[0].toInt(&thirdOk);
    const int fourth = parts[1].toInt(&fourthOk);
    ST_ItemInfo item;
    item.nFirstType = FIRST_SCAN_PRIVACY;
    item.nSecondType = third == THIRD_SCAN_IMESSAGE ? SECOND_SCAN_CHAT_DATA : SECOND_SCAN_ONLINE_TRACES;
    item.nThirdType = static_cast<ENThirdLevelScanType>(third);
    item.nFourthType = static_cast<ENFourthLevelScanType>(fourth);
    if (!thirdOk || !fourthOk || !IsDatabaseKind(item)) {
        return false;
    }
    std::string key;
    if (IsChromeFamilyEraseKind(item)) {
        key = parts.size() == 4 ? (parts[2] + QLatin1Char('/') + parts[3]).toStdString()
                                : LegacyChromeProfileKey(third);
        platform::ChromeBrowser browser = third == THIRD_SCAN_CHROMIUM ? platform::ChromeBrowser::kChromium
                                                                       : platform::ChromeBrowser::kGoogleChrome;
        if (!platform::FindChromeProfile(browser, m_home, key, nullptr, nullptr)) {
            return false;
        }
    } else if (parts.size() != 2) {
        return false;
    }
    if (levels != nullptr) {
        *levels = item;
    }
    if (profile != nullptr) {
        *profile = key;
    }
    return true;
}

ST_ItemInfo* CUnfinishedErases::MakeItem(const QString& kind) const
{
    ST_ItemInfo levels;
    std::string profile;
    if (!ParseKind(kind, &levels, &profile)) {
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
    if (!profile.empty()) {
        // The profile as the scan names it: by the name the user gave it,
        // and its folder.
        const platform::ChromeBrowser browser = third == THIRD_SCAN_CHROMIUM ? platform::ChromeBrowser::kChromium
                                                                             : platform::ChromeBrowser::kGoogleChrome;
        platform::ChromeBrowserPlace install;
        std::string folder;
        platform::FindChromeProfile(browser, m_home, profile, &install, &folder);
        item->pData->strId = profile;
        item->pData->strName = folder;
        item->pData->strPath = install.userData + "/" + folder;
        for (const platform::ChromeProfile& found : platform::ChromeProfiles(install.userData)) {
            if (found.folder == folder) {
                item->pData->strName = found.name;
            }
        }
    }
    return item;
}

QStringList CUnfinishedErases::Kinds() const
{
    QStringList kinds = m_kinds.values();
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}
