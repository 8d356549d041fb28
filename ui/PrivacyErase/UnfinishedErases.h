#pragma once

#include <BrevoxCore/ScanRecords.h>

#include <QSet>
#include <QString>
#include <QStringList>

// The database kinds of private data (Google Chrome's histories, cookies
// and autofill values, Safari's history, Messages' conversations) whose last
// erase did not finish: the engine reported a failure, so rows may be gone
// while their old pages stay in the file or its log. The program records
// this itself from the erase results; it never infers it from the files.
//
// The privacy controller keeps the set in memory for a scan and an erase
// run, read from and written through to the user's own settings (the
// clean-info preferences under the home folder, key "UnfinishedErases"), so
// that the next scan, also after a restart, lists the kind again until an
// erase of it succeeds. A kind is "<third level>/<fourth level>" of its
// item ("2019/3004": Chrome's browsing history). Interface thread only.
class CUnfinishedErases
{
public:
    // Reads the set stored in the settings file at path.
    explicit CUnfinishedErases(const QString& settingsPath);

    // Whether the item is one of a database's kinds (its erase rebuilds a
    // database); its nFlag then holds the kPrivacyFlag* bits.
    static bool IsDatabaseKind(const ST_ItemInfo& item);
    // The kind of an item, "" for one of no database's kind.
    static QString KindOf(const ST_ItemInfo& item);
    // An item of the kind with no entries, flagged unfinished: what the page
    // lists when a scan finds nothing left of it. The caller owns it and its
    // data; null for text that names no database kind.
    static ST_ItemInfo* MakeItem(const QString& kind);

    bool Contains(const QString& kind) const { return m_kinds.contains(kind); }
    QStringList Kinds() const;
    // Records the outcome of an erase of the kind and stores the set when it
    // changed (a failed write is logged and the set still holds in memory).
    void Record(const QString& kind, bool finished);

private:
    // The levels of a kind written by KindOf into levels (may be null);
    // false for text that names no database kind.
    static bool ParseKind(const QString& kind, ST_ItemInfo* levels);

    QString m_path;
    QSet<QString> m_kinds;
};
