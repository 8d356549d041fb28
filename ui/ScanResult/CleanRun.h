#pragma once

#include "CleanSelection.h"

#include <BrevoxCore/ScanTypes.h>

#include <QList>
#include <QObject>
#include <QPointer>

#include <vector>

class CBrevoxMgr;
class CItemData;

// One clean run of a page: the ticked items of the categories the page
// hands in are cleaned on the bridge's clean worker, one category after the
// other in the order given. The run takes every category's selection once,
// when it starts (CCleanSelection: the request values for the bridge and the
// row each answers to). Each category is marked CLEAN_STATUS_CLEANING, and
// the rows its clean covers too, when its turn comes, and
// CLEAN_STATUS_CATEGORY_DONE when the worker's end for it has arrived; the
// bridge's answers are shown on their rows by key as they come (a cleaned
// row CLEANED, a failed one FAILED with why, a folder that kept another
// user's files PARTLY_CLEANED, one not cleaned back to IDLE:
// CCleanSelection::Show),
// a batch at a time. After the last category (or after a stop) signalEnded
// tells the page to show its summary. A stop ends the run after the item in
// hand.
//
// The run owns its hold, which the page takes while it asks whether to
// stop: the worker takes no further item, and a category whose end arrives
// meanwhile is marked done but the next one waits. Letting go goes on with
// the next item (or category); a stop while held ends the run with nothing
// more cleaned.
//
// Whether the run asks for the task server is decided here, once per run
// (AsksForTaskServer), and only its first category asks the bridge to
// start it (CBrevoxMgr::StartClean).
//
// Ends are shared: the worker answers every request made while earlier ones
// were under way with one end (CBrevoxThread). An end that leaves the
// bridge with a request still under way (an uninstall queued meanwhile, a
// request that waits for the task server) is therefore not yet the end of
// the run's category: the end that leaves nothing under way is. An end
// while the run has no category out (another page's, the quit's) changes
// nothing.
//
// Interface thread only. A page controller owns one for its pages (its
// child); the categories stay the page's and may go meanwhile (a category
// gone is passed over).
class CCleanRun : public QObject
{
    Q_OBJECT
public:
    // A run of the page of `type` on `bridge` (null: the program's).
    explicit CCleanRun(ENFirstLevelScanType type, QObject* parent = nullptr, CBrevoxMgr* bridge = nullptr);

    // Begins a run over `categories`: the first one is handed to the clean
    // worker now. A run with nothing to clean ends before this returns
    // (signalEnded). False, doing nothing, while a run is under way; false
    // without a bridge, after signalEnded (nothing could be cleaned).
    bool Start(const QList<CItemData*>& categories);
    // Ends the run after the item in hand: the rest of the category goes
    // back to idle, no later category is begun, and signalEnded follows the
    // worker's end. Nothing while no run is under way.
    void Stop();
    // Holds the run before its next item (true): the worker finishes the
    // item in hand and waits (CBrevoxMgr::HoldClean), and no later category
    // is begun. False goes on with the next item, or begins the category
    // that waited; after a stop it ends the run instead.
    void Hold(bool hold);
    bool IsHeld() const { return m_bHeld; }

    bool IsRunning() const { return m_bRunning; }
    // The current or last run was stopped.
    bool WasStopped() const { return m_bStopped; }
    // Whether the current or last run asked for the task server.
    bool AskedForTaskServer() const { return m_bAsksForServer; }

    // Whether a run of `type` over `categories` asks for the task server:
    // a junk run always (as its scan does), a run of the duplicate and
    // large-file pages never (they delete in this process), any other when
    // an item it would clean is of a kind cleaned as root (IsCleanedAsRoot:
    // the extensions, the privacy page's Wi-Fi networks).
    static bool AsksForTaskServer(ENFirstLevelScanType type, const QList<CItemData*>& categories);

signals:
    // The run is over (IsRunning is false): the page shows its summary.
    void signalEnded();
    // A row of the run was cleaned, but for what its owner's settings file
    // keeps of it (CLEAN_OUTCOME_DONE_SETTINGS_KEPT): the page may say so.
    // Comes right before the row's status turns to cleaned (the row leaves
    // the page after it).
    void signalCleanedWithSettingsKept(CItemData* row);

private:
    struct Category {
        QPointer<CItemData> node;
        CCleanSelection selection;  // taken when the run starts
    };
    static bool AsksForTaskServer(ENFirstLevelScanType type, const std::vector<Category>& categories);
    void OnItemsCleaned(const ItemCleanAnswers& answers);
    void OnCleanDataEnd();
    // Hands the next category to the worker, or ends the run.
    void CleanNextCategory();
    // After a category's end that came while held: goes on once the hold
    // ends or the run is stopped (queued, as a worker's end comes).
    void GoOnAfterHold();

    const ENFirstLevelScanType m_eType;
    QPointer<CBrevoxMgr> m_bridge;
    std::vector<Category> m_categories;
    size_t m_nNext = 0;                // the next category's index
    Category* m_current = nullptr;     // the category the worker cleans
    bool m_bCategoryOut = false;       // its end has not arrived yet
    bool m_bServerAsked = false;       // the run has asked the bridge for the task server
    bool m_bHeld = false;              // the page holds the run (Hold)
    bool m_bNextWaits = false;         // a category ended while held; the next waits
    bool m_bRunning = false;
    bool m_bStopped = false;
    bool m_bAsksForServer = false;
};
