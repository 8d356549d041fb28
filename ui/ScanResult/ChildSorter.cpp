#include "ChildSorter.h"

#include <QElapsedTimer>
#include <QMetaObject>

#include <algorithm>
#include <system_error>

#include "CommonTools.h"

namespace {

std::atomic<int> gInStepsFrom{50000};

// How long one slice of key reading may hold the interface thread (ms).
constexpr qint64 kSliceMs = 8;

}  // namespace

// The node's children and their keys, filled on the interface thread; the
// keys ordered and the children placed in that order on the ordering
// thread; read on the interface thread again. Each hand-over goes through
// the thread's start and a queued call, so no two threads touch them at
// once.
struct CChildSorter::Ordering {
    // The children as they were read, copied slice by slice with their keys
    // (a copy of a million children in one piece held the event loop for up
    // to 160 ms under load, most of it in page faults). The node is checked
    // unchanged before every slice, so the slices add up to one copy.
    std::vector<CItemData::Slot> snapshot;
    size_t count = 0;  // children when the reading began
    std::vector<CItemData::SortKey> keys;
    std::vector<CItemData::Slot> placed;  // snapshot in the keys' order
};

CChildSorter::CChildSorter(QObject* parent) : QObject(parent) {}

CChildSorter::~CChildSorter()
{
    Cancel();
}

int CChildSorter::InStepsFrom()
{
    return gInStepsFrom.load();
}

void CChildSorter::SetInStepsFrom(int children)
{
    gInStepsFrom.store(std::max(2, children));
}

void CChildSorter::Cancel()
{
    ++m_generation;
    m_awaitedTicket = 0;
    if (m_orderer.joinable()) {
        m_orderer.join();
    }
    m_running = false;
    m_waiting.clear();
    m_node.clear();
    m_ordering.reset();
    m_done = nullptr;
}

void CChildSorter::Sort(CItemData* root, bool sizeFirst, bool everyLevel, std::function<void()> done)
{
    Cancel();
    m_sizeFirst = sizeFirst;
    m_root = root;
    m_done = std::move(done);
    m_running = true;
    if (root) {
        // Small nodes now, in the order CDataFactory sorts them; large ones
        // wait for their steps. Sorting a node's children changes no key of
        // the node itself, so the order of the nodes does not matter.
        CItemData::LayoutChange change(root);
        std::vector<CItemData*> queue{root};
        for (size_t next = 0; next < queue.size(); ++next) {
            CItemData* node = queue[next];
            if (node->DataCount() >= InStepsFrom()) {
                m_waiting.emplace_back(node);
            } else {
                node->SortChildren(sizeFirst);
            }
            if (everyLevel) {
                node->AppendInnerChildren(&queue);
            }
        }
    }
    StartNext();
}

void CChildSorter::StartNext()
{
    if (!m_root) {
        // The tree went while it was being sorted: nobody waits for it.
        Cancel();
        return;
    }
    while (!m_waiting.empty() && !m_waiting.back()) {
        m_waiting.pop_back();
    }
    if (m_waiting.empty()) {
        Finish();
        return;
    }
    m_node = m_waiting.back();
    m_waiting.pop_back();
    m_epoch = m_node->StructureEpoch();
    m_ordering = std::make_shared<Ordering>();
    m_ordering->count = m_node->ChildSlots().size();
    // Reserved only: the pages are touched slice by slice.
    m_ordering->snapshot.reserve(m_ordering->count);
    m_ordering->keys.reserve(m_ordering->count);
    ReadSlice();
}

bool CChildSorter::NodeChanged() const
{
    return !m_node || m_node->StructureEpoch() != m_epoch || m_node->ChildSlots().size() != m_ordering->count;
}

void CChildSorter::ReadSlice()
{
    if (NodeChanged()) {
        // Gone, or changed between two slices: sorted at once if still there.
        if (m_node) {
            m_node->SortChildren(m_sizeFirst);
        }
        StartNext();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    auto& keys = m_ordering->keys;
    auto& snapshot = m_ordering->snapshot;
    const size_t total = m_ordering->count;
    const CItemData::Slot* live = m_node->ChildSlots().data();
    constexpr size_t kStep = 4096;
    while (keys.size() < total && clock.elapsed() < kSliceMs) {
        const size_t from = keys.size();
        const size_t count = std::min(kStep, total - from);
        snapshot.insert(snapshot.end(), live + from, live + from + count);
        CItemData::ReadSortKeys(live + from, count, static_cast<quint32>(from), m_sizeFirst, &keys);
    }
    const quint64 generation = m_generation;
    if (keys.size() < total) {
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == m_generation) {
                    ReadSlice();
                }
            },
            Qt::QueuedConnection);
        return;
    }
    // The ordering thread takes the keys and the snapshot over until it
    // calls back; it touches nothing else.
    std::shared_ptr<Ordering> ordering = m_ordering;
    auto order = [](Ordering* o) {
        CItemData::OrderSortKeys(&o->keys);
        o->placed.resize(o->keys.size());
        for (size_t i = 0; i < o->keys.size(); ++i) {
            o->placed[i] = o->snapshot[o->keys[i].index];
        }
    };
    const quint64 ticket = ++m_lastTicket;
    try {
        m_orderer = std::thread([this, ordering, order, ticket] {
            order(ordering.get());
            {
                std::lock_guard<std::mutex> lock(m_orderedLock);
                m_orderedTicket = ticket;
            }
            QMetaObject::invokeMethod(this, "SlotOrdered", Qt::QueuedConnection);
        });
        m_awaitedTicket = ticket;
    } catch (const std::system_error& e) {
        CommonTools::PrintLogInfo(QStringLiteral("sorting on this thread: no thread for it (%1)").arg(e.what()));
        order(ordering.get());
        PlaceOrdered();
    }
}

void CChildSorter::SlotOrdered()
{
    quint64 ordered = 0;
    {
        std::lock_guard<std::mutex> lock(m_orderedLock);
        ordered = m_orderedTicket;
    }
    if (m_awaitedTicket != 0 && ordered == m_awaitedTicket) {
        m_awaitedTicket = 0;
        PlaceOrdered();
    }
}

void CChildSorter::PlaceOrdered()
{
    if (m_orderer.joinable()) {
        m_orderer.join();
    }
    const bool unchanged = m_node && m_node->ChildSlots() == m_ordering->snapshot;
    if (unchanged) {
        m_node->PlaceChildSlots(std::move(m_ordering->placed));
    } else if (m_node) {
        m_node->SortChildren(m_sizeFirst);
    }
    m_ordering.reset();
    if (unchanged) {
        RenumberSlice();
        return;
    }
    m_node.clear();
    StartNext();
}

void CChildSorter::RenumberSlice()
{
    if (!m_node) {
        StartNext();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    bool all = false;
    while (!all && clock.elapsed() < kSliceMs) {
        all = m_node->RenumberSome(4096);
    }
    if (all) {
        m_node.clear();
        StartNext();
        return;
    }
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == m_generation) {
                RenumberSlice();
            }
        },
        Qt::QueuedConnection);
}

void CChildSorter::Finish()
{
    std::function<void()> done = std::move(m_done);
    m_done = nullptr;
    m_running = false;
    m_root.clear();
    if (done) {
        done();
    }
}
