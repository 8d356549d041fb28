#include "CleanSelection.h"

#include "CItemData.h"

#include <deque>
#include <utility>

CCleanSelection CCleanSelection::Take(CItemData* node)
{
    CCleanSelection selection;
    if (node == nullptr) {
        return selection;
    }
    std::deque<CItemData*> visit{node};
    while (!visit.empty()) {
        CItemData* current = visit.front();
        visit.pop_front();
        selection.m_visited.emplace_back(current);
        std::vector<std::pair<ItemCleanRequest, CItemData*>> keptLast;
        for (int i = 0; i < current->DataCount(); ++i) {
            // Unticked files are only covered: no object is made for them.
            const CItemRef child = current->ChildRef(i);
            if (child.EnteredByClean()) {
                visit.push_back(child.Object());
                continue;
            }
            if (!child.TakenByClean()) {
                continue;
            }
            ST_ItemInfoPtr record(child.CopyItemInfo());
            if (!record) {
                continue;  // nothing to clean: the row keeps its mark
            }
            const bool duplicate = record->nFirstType == FIRST_SCAN_DUPLICATES && record->pData != nullptr;
            const bool keptFile = duplicate && DupRole(record->pData->nFlag) == 0;
            ItemCleanRequest request = ItemCleanRequest::Of(std::move(record));
            selection.m_bTakesRootKind = selection.m_bTakesRootKind || request.options.ThroughTaskServer();
            if (duplicate) {
                // The user confirmed deleting this whole group (the result
                // page marked it): the engine takes its last copy too.
                request.options.group = current->GroupAnswer();
            }
            if (keptFile) {
                keptLast.emplace_back(std::move(request), child.Object());
                continue;
            }
            selection.m_rows.insert(request.key, QPointer<CItemData>(child.Object()));
            selection.m_requests.push_back(std::move(request));
        }
        for (auto& kept : keptLast) {
            selection.m_rows.insert(kept.first.key, QPointer<CItemData>(kept.second));
            selection.m_requests.push_back(std::move(kept.first));
        }
    }
    selection.m_nTaken = static_cast<int>(selection.m_requests.size());
    return selection;
}

void CCleanSelection::MarkCleaning() const
{
    for (const QPointer<CItemData>& node : m_visited) {
        if (!node) {
            continue;  // its tree went
        }
        node->ResetCleanCache();
        for (int i = 0; i < node->DataCount(); ++i) {
            const CItemRef child = node->ChildRef(i);
            if (child && child.CheckState() != CHECK_STATE_DISABLED) {
                child.SetCleaningStatus();
            }
        }
    }
}

ItemCleanRequests CCleanSelection::TakeRequests()
{
    ItemCleanRequests requests;
    requests.swap(m_requests);
    return requests;
}

CItemData* CCleanSelection::TakeRow(CleanItemKey key)
{
    const auto it = m_rows.find(key);
    if (it == m_rows.end()) {
        return nullptr;
    }
    CItemData* row = it.value().data();
    m_rows.erase(it);
    return row;
}

ENItemCleanStatus CCleanSelection::StatusOf(const CleanOutcome& outcome)
{
    if (outcome.why == CLEAN_OUTCOME_OTHER_USERS_ENTRIES_KEPT) {
        // What the scan listed of the folder went (its listed size left out
        // what another user owns): cleaned, and the row says what stayed.
        return CLEAN_STATUS_PARTLY_CLEANED;
    }
    return outcome.Succeeded() ? CLEAN_STATUS_CLEANED : CLEAN_STATUS_FAILED;
}

void CCleanSelection::Show(CItemData* row, const ItemCleanAnswer& answer)
{
    if (row == nullptr) {
        return;
    }
    if (!answer.outcome) {
        if (row->m_eCleanStatus == CLEAN_STATUS_CLEANING) {
            row->SetCleanStatus(CLEAN_STATUS_IDLE);
        }
        return;
    }
    // Why it failed, before the status: the status's notices redraw the row
    // and its mark.
    row->SetCleanOutcome(*answer.outcome);
    row->SetCleanStatus(StatusOf(*answer.outcome));
}
