#include "CleanRun.h"

#include "CBrevoxMgr.h"
#include "CItemData.h"
#include "log/LogHandler.h"

#include <BrevoxCore/ScanRecords.h>

#include <deque>

namespace {

// Whether a ticked item under `category`, walked as the clean worker walks
// it (CItemRef::EnteredByClean, TakenByClean), is of a kind cleaned as root.
bool TakesAnItemCleanedAsRoot(CItemData* category)
{
    std::deque<CItemData*> visit{category};
    while (!visit.empty()) {
        CItemData* current = visit.front();
        visit.pop_front();
        for (int i = 0; i < current->DataCount(); ++i) {
            const CItemRef child = current->ChildRef(i);
            if (child.EnteredByClean()) {
                visit.push_back(child.Object());
                continue;
            }
            if (!child.TakenByClean()) {
                continue;
            }
            const ST_ItemInfoPtr record(child.CopyItemInfo());
            if (record && IsCleanedAsRoot(record->nFirstType, record->nSecondType, record->nThirdType)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

CCleanRun::CCleanRun(ENFirstLevelScanType type, QObject* parent, CBrevoxMgr* bridge)
    : QObject(parent), m_eType(type), m_bridge(bridge != nullptr ? bridge : CBrevoxMgr::GetInstance())
{
    if (m_bridge) {
        connect(m_bridge, &CBrevoxMgr::SignalCleanDataEnd, this, [this](int) { OnCleanDataEnd(); });
    } else {
        OSTREL_LOG_ERROR("the clean run of type %d has no engine bridge", static_cast<int>(type));
    }
}

bool CCleanRun::AsksForTaskServer(ENFirstLevelScanType type, const QList<CItemData*>& categories)
{
    switch (type) {
    case FIRST_SCAN_JUNK:
        return true;
    case FIRST_SCAN_DUPLICATES:
    case FIRST_SCAN_LARGE_FILES:
        return false;
    default:
        break;
    }
    for (CItemData* category : categories) {
        if (category != nullptr && TakesAnItemCleanedAsRoot(category)) {
            return true;
        }
    }
    return false;
}

bool CCleanRun::Start(const QList<CItemData*>& categories)
{
    if (m_bRunning) {
        OSTREL_LOG_WARN("a clean run of type %d is under way; another is not begun", static_cast<int>(m_eType));
        return false;
    }
    if (!m_bridge) {
        // Nothing can be cleaned: the page shows that nothing was.
        m_bStopped = false;
        m_bAsksForServer = false;
        emit signalEnded();
        return false;
    }
    m_categories.assign(categories.begin(), categories.end());
    m_nNext = 0;
    m_current = nullptr;
    m_bCategoryOut = false;
    m_bNextWaits = false;
    m_bStopped = false;
    m_bRunning = true;
    m_bAsksForServer = AsksForTaskServer(m_eType, categories);
    OSTREL_LOG_INFO("clean run of type %d: %d categories%s", static_cast<int>(m_eType), categories.size(),
                    m_bAsksForServer ? ", asking for the task server" : "");
    m_bridge->ResetOnceFlag();
    CleanNextCategory();
    return true;
}

void CCleanRun::Stop()
{
    if (!m_bRunning) {
        return;
    }
    m_bStopped = true;
    if (m_bNextWaits) {
        // Between two categories: nothing of this run is in the worker
        // (another request there is not this run's to stop).
        QMetaObject::invokeMethod(this, &CCleanRun::GoOnAfterHold, Qt::QueuedConnection);
        return;
    }
    if (m_bridge) {
        m_bridge->StopClean();
    }
}

void CCleanRun::Hold(bool hold)
{
    m_bHeld = hold;
    if (m_bridge) {
        m_bridge->HoldClean(hold);
    }
    if (!hold && m_bNextWaits) {
        QMetaObject::invokeMethod(this, &CCleanRun::GoOnAfterHold, Qt::QueuedConnection);
    }
}

void CCleanRun::GoOnAfterHold()
{
    if (!m_bRunning || !m_bNextWaits || (m_bHeld && !m_bStopped)) {
        return;  // already gone on, or held again meanwhile
    }
    m_bNextWaits = false;
    CleanNextCategory();
}

void CCleanRun::OnCleanDataEnd()
{
    if (!m_bCategoryOut) {
        return;  // no category of this run is being cleaned
    }
    if (m_bridge && m_bridge->IsCleaning()) {
        return;  // a later request's end answers this one too
    }
    m_bCategoryOut = false;
    if (m_current) {
        m_current->SetCleanStatus(CLEAN_STATUS_CATEGORY_DONE);
    }
    m_current = nullptr;
    if (m_bHeld && !m_bStopped) {
        // The page asks whether to stop: the next category waits for the
        // answer (Hold(false) or Stop).
        m_bNextWaits = true;
        return;
    }
    CleanNextCategory();
}

void CCleanRun::CleanNextCategory()
{
    while (!m_bStopped && m_bridge && m_nNext < m_categories.size()) {
        CItemData* category = m_categories[m_nNext++].data();
        if (category == nullptr) {
            continue;  // its tree went
        }
        m_current = category;
        m_bCategoryOut = true;
        category->SetCleanStatus(CLEAN_STATUS_CLEANING);
        m_bridge->StartClean(category, m_eType, m_bAsksForServer);
        return;
    }
    m_bRunning = false;
    OSTREL_LOG_INFO("clean run of type %d ended%s", static_cast<int>(m_eType), m_bStopped ? " (stopped)" : "");
    emit signalEnded();
}
