#pragma once

#include <BrevoxCore/ScanRecords.h>

#include <QHash>
#include <QVector>

// Owns the application records of the application manager and keeps each
// alive while an uninstall of it is queued or running.
//
// The records come from the scan as heap copies the controller owns. The
// list page's rows and the clean worker's results refer to them by pointer:
// the worker reports every uninstall with the very record it was given, and
// may do so after the user has left the list. So going home does not free a
// record whose uninstall has not reported: it is kept, out of the list,
// until its last result arrives (and that result is then ignored).
//
// Interface thread only.
class CAppRecordKeeper
{
public:
    CAppRecordKeeper() = default;
    ~CAppRecordKeeper();
    CAppRecordKeeper(const CAppRecordKeeper&) = delete;
    CAppRecordKeeper& operator=(const CAppRecordKeeper&) = delete;

    // Takes the record (a null one is ignored); it is listed from now on.
    void Adopt(ST_ItemInfo* record);
    // The listed records in arrival order.
    const QVector<ST_ItemInfo*>& Listed() const { return m_listed; }
    bool IsListed(const ST_ItemInfo* record) const;

    // An uninstall of a listed record was requested; false (nothing noted)
    // for a record that is not listed.
    bool MarkQueued(ST_ItemInfo* record);

    enum class Outcome {
        kListed,  // a listed record: show the result
        kLeft,    // a record of a list the user has left: ignore the result
        kUnknown, // not a record of this keeper (never dereferenced)
    };
    // One uninstall result for the record has arrived. A left record whose
    // last result this is, is freed.
    Outcome OnResult(ST_ItemInfo* record);

    // The user left the list: records without an uninstall under way are
    // freed, the others kept until their results.
    void ReleaseListed();

    // Uninstalls under way for listed records, and for left ones.
    int PendingListed() const;
    int PendingLeft() const;

    static void Free(ST_ItemInfo* record);

private:
    QVector<ST_ItemInfo*> m_listed;     // owned
    QHash<ST_ItemInfo*, int> m_pending; // listed or left -> results still due
    QHash<ST_ItemInfo*, bool> m_left;   // owned; records of a left list still due results
};
