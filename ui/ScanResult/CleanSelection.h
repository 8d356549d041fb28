#pragma once

#include "CItemData.h"
#include "ItemCleanRequest.h"

#include <QHash>
#include <QPointer>

#include <vector>

// What a clean takes under one node of a result tree (a category, or a file
// page's whole tree), taken in one walk: a request value for the engine
// bridge for every item it cleans, in the order it cleans them, and the row
// each answer is for.
//
// The walk, breadth-first from the node: every selectable child of a node it
// visits is covered by the clean (marked CLEANING when the clean begins,
// ticked or not); a row with children is visited unless it is unticked
// (CItemRef::EnteredByClean); a ticked leaf is taken (TakenByClean); a
// locked one (CHECK_STATE_DISABLED) is neither. Within a visited node a
// duplicate group's kept file is taken after its copies: the engine deletes
// a copy only while the file it duplicates is still there, so a whole group
// the user chose to delete would otherwise lose only its kept file. Each
// item taken becomes a request (ItemCleanRequest::Of: a copy of its record,
// through the task server for the kinds cleaned as root) that carries, for a
// duplicate, the answer the page gave for its group (CItemData::GroupAnswer)
// in its options. The node itself is neither covered nor taken: its page
// marks it.
//
// Interface thread only. The rows stay the tree's and may go meanwhile: an
// answer for a row that went is dropped.
class CCleanSelection
{
public:
    CCleanSelection() = default;  // takes nothing
    static CCleanSelection Take(CItemData* node);

    // Whether the clean takes nothing.
    bool IsEmpty() const { return m_nTaken == 0; }
    // Whether an item it takes is of a kind cleaned as root (IsCleanedAsRoot).
    bool TakesAnItemCleanedAsRoot() const { return m_bTakesRootKind; }

    // The clean begins: the counters of this pass of every visited node go
    // to 0 (CItemData::ResetCleanCache), and every row the clean covers is
    // marked CLEANING.
    void MarkCleaning() const;
    // The requests for the bridge, in order; handed out once.
    ItemCleanRequests TakeRequests();

    // The row an answer of the bridge is for, once: null for a key that is
    // not this selection's, has been answered, or whose row went.
    CItemData* TakeRow(CleanItemKey key);
    // Whether keys are still unanswered.
    bool AwaitsAnswers() const { return !m_rows.isEmpty(); }
    // Shows what an answer says on its row: why, and its status (StatusOf);
    // a row that was not cleaned goes back to IDLE.
    static void Show(CItemData* row, const ItemCleanAnswer& answer);
    // The status of a row whose clean came to `outcome`: CLEANED for a
    // success, PARTLY_CLEANED for a folder that kept another user's files,
    // else FAILED.
    static ENItemCleanStatus StatusOf(const CleanOutcome& outcome);

private:
    std::vector<QPointer<CItemData>> m_visited;  // in the order they were visited
    ItemCleanRequests m_requests;
    QHash<CleanItemKey, QPointer<CItemData>> m_rows;
    int m_nTaken = 0;
    bool m_bTakesRootKind = false;
};
