#pragma once

#include <BrevoxCore/CleanOutcome.h>
#include <BrevoxCore/ScanInterfaces.h>

#include "ItemCleanRequest.h"

#include <QMetaType>
#include <QObject>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <sys/types.h>

Q_DECLARE_METATYPE(CleanOutcome)

// The persistent clean worker: cleans queued items one at a time.
//
// Division of work. The worker thread only pauses, calls the scanner's Clean
// (through the task server when the item's options say so and the server
// runs; once more in this process when the server could not be reached or
// refused it), reads the result as the outcome the row shows
// (CleanOutcomeOf: there alone it is known whether administrator rights
// would have helped) and posts (key, outcome) to the interface thread. Each
// item is cleaned with the file-system identity of the thread that asked
// for it (the program's own, as a rule), so a clean never acts with more
// rights than the page that asked. It knows no page and no tree: what it
// cleans are the request values its askers made (ItemCleanRequest), and on
// the interface thread it answers them by key (SignalItemsCleaned), in
// batches, so the asker can show a batch of rows leaving at once.
//
// Ownership. Each queued item is its asker's copy of a record, so a page may
// drop its tree while its items are being cleaned. Each queued item holds
// the scanner it was queued with, so a new request never destroys a scanner
// that is inside Clean; the last holder hands it back to the engine.
//
// Answers and ends. Every item is answered once: with its outcome, or, when
// it is not cleaned (a stop, a later StartClean, no scanner), without one
// (an uninstall with CLEAN_OUTCOME_NOT_FINISHED). Every request (StartClean,
// AddCleanData) is answered by exactly one SignalCleanDataEnd, after the
// answers to its items, also a request that queued nothing; requests made
// while earlier ones are still under way share the end that follows when
// the queue runs empty. StopClean ends a pass after the item in hand; while
// nothing is under way it answers with an end of its own (after any request
// at all), so a caller waiting for one never hangs.
//
// Holding. HoldClean(true) keeps the worker from taking its next item (the
// item in hand finishes and its answer is delivered), and SignalCleanHeld
// follows once it waits; HoldClean(false) lets it go on. A stop or the end
// of the thread ends the hold; a new request does not: the hold is its
// asker's until it lets go, so nothing queued meanwhile, whatever page or
// category it comes from, is cleaned behind the question. The pages hold
// the worker while they ask whether to stop (through their CCleanRun).
//
// Pacing. Before each item the worker pauses 20 ms (junk) or 200 ms (other
// types) so the views can follow, but one request spends at most 2 s in
// pauses in total (SetPacing changes all three). The item waits out its
// pause still queued: a hold or a stop cuts the pause short and finds it
// the next item, not one in hand, so nothing more is cleaned behind a
// question, and a stop drops it.
//
// Made on the interface thread, whose objects it serves; its thread starts
// in the constructor.
class CBrevoxThread : public QThread
{
    Q_OBJECT
public:
    // A scanner shared by the items queued with it; the deleter hands it back
    // to the engine (DestroyScanner).
    using ScannerRef = std::shared_ptr<IFileScanner>;

    CBrevoxThread();
    // Ends the thread (after the item in hand) and drops the queue.
    ~CBrevoxThread() override;

    // --- interface thread ---------------------------------------------------
    // Queues the items of one request, in their order (a page's selection,
    // CCleanSelection). Items still queued from an earlier StartClean are
    // answered now, as not cleaned; uninstalls stay queued. Returns how many
    // items were queued. Without a scanner nothing is queued and every item
    // is answered as not cleaned (the end follows all the same).
    // scanUsedServer: the scan that listed the items ran through the task
    // server (a junk scan as root; the other kinds' server checks them when
    // they are cleaned); it tells whether a refusal of one needs an
    // administrator (CleanOutcomeOf).
    int StartClean(ScannerRef scanner, ItemCleanRequests items, ENFirstLevelScanType type, bool scanUsedServer = true);
    // Queues one application for uninstalling; its answer always carries an
    // outcome (without a scanner, or dropped by a stop: not finished).
    void AddCleanData(ScannerRef scanner, ItemCleanRequest item);
    void StopClean();
    // Keeps the worker from taking its next item (true) or lets it go on.
    void HoldClean(bool hold);
    // Whether the task server runs: items that need root are then cleaned
    // through it.
    void SetRootProcessStatus(bool running);
    bool RootProcessStatus() const { return m_bTaskServerRunning.load(); }
    // Pause before a junk item, before any other item, and the most one
    // request spends pausing in total (milliseconds).
    static constexpr int kJunkPauseMs = 20;
    static constexpr int kOtherPauseMs = 200;
    static constexpr int kRequestBudgetMs = 2000;
    void SetPacing(int junkPauseMs, int otherPauseMs, int requestBudgetMs);
    // Called (on the worker thread, the next item still queued) with each
    // pause instead of pausing; null pauses again. For tests.
    void SetPauseHook(std::function<void(int milliseconds)> hook);
    // True while a request's end has not been emitted yet.
    bool IsCleaning() const;
    // True once the worker waits for work with nothing left to clean, to end
    // or to hand over: no signal comes until the next request. Interface
    // thread.
    bool IsIdle() const;
    // Ends the worker thread (after the item in hand), waiting at most
    // `timeoutMs`; true when it ended. No request is served afterwards.
    bool Shutdown(int timeoutMs);

signals:
    // Answers to queued items, in the order they were cleaned or dropped.
    void SignalItemsCleaned(const ItemCleanAnswers& answers);
    // The first-level type of the last item taken (of the last request when
    // it queued nothing).
    void SignalCleanDataEnd(int type);
    // The worker waits under a hold: nothing more is cleaned until the hold
    // ends. Comes after the results of every item cleaned before it.
    void SignalCleanHeld();

protected:
    void run() override;

private slots:
    void SlotDeliver();

private:
    using RecordCopy = ST_ItemInfoPtr;

    // One queued item (worker side).
    struct Task {
        quint64 request = 0;
        CleanItemKey key;
        bool uninstall = false;  // answered with an outcome also when dropped
        ScannerRef scanner;
        RecordCopy record;
        CleanOptions options;
        int type = 0;
        bool scanUsedServer = true;  // see StartClean
        // The paths of its request's items, shared by them: the clean run
        // the scanner is told of before the first (IFileScanner::BeginCleanRun);
        // null for an uninstall, which is a run of its own.
        std::shared_ptr<const std::vector<std::string>> runPaths;
        // The file-system identity of the thread that asked for it.
        uid_t uid = 0;
        gid_t gid = 0;
        // Its pause before it is taken was waited out (or cut short by a
        // hold or a stop, which found it still queued).
        bool paced = false;
    };
    // What the worker hands to the interface thread.
    struct Outcome {
        enum Kind { kResult, kDropped, kEnd, kHeld } kind;
        quint64 request;  // kEnd: every request up to this one is answered
        int type;         // kEnd: the type the end carries
        CleanItemKey key;
        bool uninstall;
        // The copy that was cleaned, freed on the interface thread that made
        // it (freeing on another thread makes both wait for the allocator).
        RecordCopy record;
        CleanOutcome why;  // kResult: what the item's clean came to
    };

    quint64 BeginRequest(int type);  // under m_mutex
    void PostDelivery();             // under m_mutex
    // The answer for an item that was not cleaned.
    static ItemCleanAnswer NotCleaned(CleanItemKey key, bool uninstall);
    // Under m_mutex (released while pausing).
    void Pause(std::unique_lock<std::mutex>& lock, int milliseconds);
    // Cleans the task's item with the identity and the answers it carries,
    // and reads its result (see ResultAfterServerFallback) as the row's
    // outcome (CleanOutcomeOf).
    CleanOutcome CleanOne(Task& task);
    // Who asks (interface thread): the calling thread's file-system identity.
    static void StampIdentity(Task* task);
    // Worker thread, without m_mutex: tells the task's scanner that its
    // request's run begins, once, ending the run before it (BeginCleanRun,
    // EndCleanRun), each with the identity of the run's asker.
    void EnterRun(const Task& task);
    void EndRun();

    // --- guarded by m_mutex -----------------------------------------------------
    // Standard primitives rather than QMutex: the thread checker sees them.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Task> m_queue;
    std::deque<Outcome> m_outbox;
    bool m_bDeliveryPosted = false;
    bool m_bEndPending = false;   // a request came since the last end
    bool m_bQuit = false;
    bool m_bWaiting = false;      // the worker waits for work
    bool m_bHold = false;         // HoldClean(true) came and no stop or HoldClean(false) since
    quint64 m_nLatestRequest = 0; // the last request the worker has seen
    int m_nEndType = 0;           // what the next end carries
    quint64 m_nBudgetRequest = 0; // the request the pause budget belongs to
    int m_nBudgetLeftMs = 0;
    int m_nJunkPauseMs = kJunkPauseMs;
    int m_nOtherPauseMs = kOtherPauseMs;
    int m_nRequestBudgetMs = kRequestBudgetMs;
    std::function<void(int)> m_pauseHook;

    // Written by the interface thread, read by the worker between items.
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bTaskServerRunning{false};

    // --- worker thread: the clean run under way ---------------------------------
    ScannerRef m_runScanner;      // null while none is
    quint64 m_nRunRequest = 0;
    uid_t m_runUid = 0;
    gid_t m_runGid = 0;

    // --- interface thread ---------------------------------------------------------
    quint64 m_nRequestSeq = 0;    // requests made
    std::atomic<quint64> m_nAnsweredSeq{0};  // requests whose end was emitted
    std::deque<Outcome> m_inHand;
};
