// Sorts a result tree's children as CItemData::SortBySize / SortByNumber and
// CDataFactory::SortBySize do, without holding the interface thread for long
// when a node has many children (a million found files under one kind).
//
// A node with fewer than InStepsFrom() children is sorted at once. A larger
// one is sorted in three steps: its children's keys are read on the
// interface thread in slices of a few milliseconds, one slice per turn of
// the event loop (the keys are the tree's, which only that thread may
// read); a thread of the sorter's own orders the keys, which it alone
// holds; back on the interface thread the children are put in that order
// as one layout change, and their row numbers are brought up to date in
// slices again (a row asked for meanwhile is numbered on the spot). A node
// whose children changed in between (added, removed, reordered) is sorted
// at once instead; a node deleted in between ends the sort without calling
// `done`.
//
// Lives on the interface thread; its destructor waits for the ordering
// thread (a fraction of a second at most).
#pragma once

#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "CItemData.h"

class CChildSorter : public QObject
{
    Q_OBJECT

public:
    explicit CChildSorter(QObject* parent = nullptr);
    ~CChildSorter() override;
    CChildSorter(const CChildSorter&) = delete;
    CChildSorter& operator=(const CChildSorter&) = delete;

    // Nodes with at least this many children are sorted in steps (50,000;
    // tests make it smaller).
    static int InStepsFrom();
    static void SetInStepsFrom(int children);

    // Sorts root's children by size (sizeFirst) or count, and with
    // everyLevel those of every node below it; `done` runs on this thread
    // once all are in order, before Sort returns when no node needed steps.
    // A sort still running is abandoned first (its `done` is not called).
    void Sort(CItemData* root, bool sizeFirst, bool everyLevel, std::function<void()> done);
    // Whether a sort is under way (until its `done` runs, or it is found
    // abandoned or its tree gone).
    bool IsRunning() const { return m_running; }
    // Whether a sort of root's tree is under way.
    bool IsSorting(const CItemData* root) const { return m_running && root && m_root == root; }
    // Abandons the sort under way, if any: its `done` is not called.
    void Cancel();

private slots:
    // Queued by the ordering thread when it is done.
    void SlotOrdered();

private:
    struct Ordering;  // what the ordering thread and this one share

    // Whether the node lost or gained children since its reading began (a
    // cheap look; the order is checked in full before it is placed).
    bool NodeChanged() const;
    // Starts the next node that needs steps, or ends the sort.
    void StartNext();
    // Reads one slice of the current node's keys; hands them to the
    // ordering thread after the last slice.
    void ReadSlice();
    // On this thread, once the ordering thread is done.
    void PlaceOrdered();
    // Brings one slice of the placed node's row numbers up to date.
    void RenumberSlice();
    void Finish();

    bool m_sizeFirst = true;
    bool m_running = false;
    QPointer<CItemData> m_root;
    std::vector<QPointer<CItemData>> m_waiting;  // nodes still to sort in steps
    QPointer<CItemData> m_node;                  // the node being sorted
    quint32 m_epoch = 0;                         // its tree's structure epoch then
    std::shared_ptr<Ordering> m_ordering;
    std::thread m_orderer;
    std::function<void()> m_done;
    quint64 m_generation = 0;  // tells a queued step of an abandoned sort from the current one
    // Each start of the ordering thread has its ticket; the one this thread
    // waits for (0: none), and the last one done (under m_orderedLock).
    quint64 m_lastTicket = 0;
    quint64 m_awaitedTicket = 0;
    std::mutex m_orderedLock;
    quint64 m_orderedTicket = 0;
};
