/*
 * Keeps application records alive through three containers. m_listed owns the records of the list
 * in front. m_pending counts the results still due for each queued record. m_left owns the records
 * of a left list that still await results. ReleaseListed moves records with results due from the
 * listed set to the left set and frees the rest. OnResult counts a result down and frees a left
 * record once its last result has come.
 */
#include "AppRecordKeeper.h"

CAppRecordKeeper::~CAppRecordKeeper()
{
    for (ST_ItemInfo* record : m_listed) {
        Free(record);
    }
    for (auto it = m_left.cbegin(); it != m_left.cend(); ++it) {
        Free(it.key());
    }
}

void CAppRecordKeeper::Free(ST_ItemInfo* record)
{
    ST_ItemInfoDeleter()(record);  // its data frees its time data and file list too
}

void CAppRecordKeeper::Adopt(ST_ItemInfo* record)
{
    if (record != nullptr) {
        m_listed.append(record);
    }
}

bool CAppRecordKeeper::IsListed(const ST_ItemInfo* record) const
{
    return record != nullptr && m_listed.contains(const_cast<ST_ItemInfo*>(record));
}

bool CAppRecordKeeper::MarkQueued(ST_ItemInfo* record)
{
    if (!IsListed(record)) {
        return false;
    }
    ++m_pending[record];
    return true;
}

CAppRecordKeeper::Outcome CAppRecordKeeper::OnResult(ST_ItemInfo* record)
{
    const auto due = m_pending.find(record);
    if (due == m_pending.end()) {
        return IsListed(record) ? Outcome::kListed : Outcome::kUnknown;
    }
    // Each queued uninstall adds one to the count. For example, with two queued, the first result
    // leaves 1 and the second erases the entry.
    const bool last = --due.value() <= 0;
    if (last) {
        m_pending.erase(due);
    }
    // A listed record stays owned by m_listed after its last result and is freed by ReleaseListed
    // or the destructor.
    if (!m_left.contains(record)) {
        return Outcome::kListed;
    }
    if (last) {
        m_left.remove(record);
        Free(record);
    }
    return Outcome::kLeft;
}

void CAppRecordKeeper::ReleaseListed()
{
    for (ST_ItemInfo* record : m_listed) {
        // Only records with a count in m_pending move to m_left; every other listed record is
        // freed here.
        if (m_pending.contains(record)) {
            m_left.insert(record, true);
        } else {
            Free(record);
        }
    }
    m_listed.clear();
}

int CAppRecordKeeper::PendingListed() const
{
    int count = 0;
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        // Counts are summed, not records: one record queued twice adds 2.
        count += m_left.contains(it.key()) ? 0 : it.value();
    }
    return count;
}

int CAppRecordKeeper::PendingLeft() const
{
    int count = 0;
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        count += m_left.contains(it.key()) ? it.value() : 0;
    }
    return count;
}
