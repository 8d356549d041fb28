#pragma once

#include <BrevoxCore/ScanRecords.h>

#include <QSet>
#include <QString>
#include <QStringList>

#include <string>

// The database kinds of private data (Google Chrome's histories, cookies
// and autofill values, Safari's history, Messages' conversations) whose last
// erase did not finish, as the engine recorded them for the user
// (platform::UnfinishedEraseRecord, in the user's state folder): the engine
// records an erase before its first change and forgets it once it finished,
// so a kind whose erase failed, or was cut short by a crash or a power
// loss, stays recorded. Rows, or their old pages, may then stay in the file.
// The privacy controller reads the record at each scan start and lists
// every recorded kind, also without entries, until an erase of it
// succeeds. A kind is "<third level>/<fourth level>" of its item ("2018/3004":
// Safari's browsing history), for Google Chrome and Chromium with the
// profile after it ("2029/3004/chromium/Profile 1"; an older version's
// "2019/3004" stands for Chrome's default profile of its Linux package:
// BrevoxCore/EraseKinds.h). Interface thread only.
class CUnfinishedErases
{
public:
    // Reads the record of the user whose home folder this is.
    explicit CUnfinishedErases(const std::string& home);

    // Whether the item is one of a database's kinds (its erase rebuilds a
    // database); its nFlag then holds the kPrivacyFlag* bits.
    static bool IsDatabaseKind(const ST_ItemInfo& item);
    // The kind of an item, "" for one of no database's kind.
    static QString KindOf(const ST_ItemInfo& item);
    // An item of the kind with no entries, flagged unfinished: what the page
    // lists when a scan finds nothing left of it; a Chrome-family kind's
    // names its profile as the scan does (key, the name the user gave it,
    // folder). The caller owns it and its data; null for text that names no
    // database kind.
    ST_ItemInfo* MakeItem(const QString& kind) const;

    bool Contains(const QString& kind) const { return m_kinds.contains(kind); }
    QStringList Kinds() const;

private:
    // The levels of a kind written by KindOf into levels and, for a
    // Chrome-family kind, its profile's key into profile (either may be
    // null); false for text that names no database kind, or no profile of
    // the browser's installs.
    bool ParseKind(const QString& kind, ST_ItemInfo* levels, std::string* profile) const;

    std::string m_home;
    QSet<QString> m_kinds;
};
