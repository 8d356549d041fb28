#include "CleanRun.h"

#include "CBrevoxMgr.h"
#include "CItemData.h"
#include "log/LogHandler.h"

CCleanRun::CCleanRun(ENFirstLevelScanType type, QObject* parent, CBrevoxMgr* bridge)
    : QObject(parent), m_eType(type), m_bridge(bridge != nullptr ? bridge : CBrevoxMgr::GetInstance())
{
    if (m_bridge) {
        connect(m_bridge, &CBrevoxMgr::SignalItemsCleaned, this, &CCleanRun::OnItemsCleaned);
        connect(m_bridge, &CBrevoxMgr::SignalCleanDataEnd, this, [this](int) { OnCleanDataEnd(); });
    } else {
        OSTREL_LOG_ERROR("the clean run of type %d has no engine bridge", static_cast<int>(type));
    }
}

bool CCleanRun::AsksForTaskServer(ENFirstLevelScanType type, const QList<CItemData*>& categories)
{
    std::vector<Category> taken;
    for (CItemData* category : categories) {
        taken.push_back(Category{QPointer<CItemData>(category), CCleanSelection::Take(category)});
    }
    return AsksForTaskServer(type, taken);
}

bool CCleanRun::AsksForTaskServer(ENFirstLevelScanType type, const std::vector<Category>& categories)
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
    for (const Category& category : categories) {
        if (category.selection.TakesAnItemCleanedAsRoot()) {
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
    // What each category's clean takes, in one walk of the selection, now:
    // whether the run asks for the task server depends on all of it.
    m_categories.clear();
    for (CItemData* category : categories) {
        if (category != nullptr) {
            m_categories.push_back(Category{QPointer<CItemData>(category), CCleanSelection::Take(category)});
        }
    }
    m_nNext = 0;
    m_current = nullptr;
    m_bCategoryOut = false;
    m_bNextWaits = false;
    m_bStopped = false;
    m_bRunning = true;
    m_bServerAsked = false;
    m_bAsksForServer = AsksForTaskServer(m_eType, m_categories);
    OSTREL_LOG_INFO("clean run of type %d: %d categories%s", static_cast<int>(m_eType), categories.size(),
                    m_bAsksForServer ? ", asking for the task server" : "");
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

void CCleanRun::OnItemsCleaned(const ItemCleanAnswers& answers)
{
    if (m_current == nullptr) {
        return;  // no category of this run is being cleaned
    }
    // The rows that leave reach the tree models as one list.
    CItemData::NoticeBatch notices;
    for (const ItemCleanAnswer& answer : answers) {
        CItemData* row = m_current->selection.TakeRow(answer.key);
        if (row == nullptr) {
            continue;  // another request's, or its tree went
        }
        if (answer.outcome && answer.outcome->why == CLEAN_OUTCOME_DONE_SETTINGS_KEPT) {
            emit signalCleanedWithSettingsKept(row);
        }
        CCleanSelection::Show(row, answer);
    }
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
    if (m_current != nullptr && m_current->node) {
        m_current->node->SetCleanStatus(CLEAN_STATUS_CATEGORY_DONE);
    }
    if (m_current != nullptr) {
        m_current->selection = CCleanSelection();  // every answer is in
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
        Category& category = m_categories[m_nNext++];
        if (!category.node) {
            continue;  // its tree went
        }
        m_current = &category;
        m_bCategoryOut = true;
        category.node->SetCleanStatus(CLEAN_STATUS_CLEANING);
        category.selection.MarkCleaning();
        // The task server is asked for once in a run, at its first category.
        const bool ask = m_bAsksForServer && !m_bServerAsked;
        m_bServerAsked = m_bServerAsked || ask;
        m_bridge->StartClean(category.selection.TakeRequests(), m_eType, ask);
        return;
    }
    m_categories.clear();
    m_bRunning = false;
    OSTREL_LOG_INFO("clean run of type %d ended%s", static_cast<int>(m_eType), m_bStopped ? " (stopped)" : "");
    emit signalEnded();
}
