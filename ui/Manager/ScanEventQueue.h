#pragma once

#include <BrevoxCore/ScanRecords.h>

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

// Scan events on their way from the scan thread to the interface thread.
//
// The scan thread writes each event (its numbers and an item's texts) as
// bytes into blocks that are used again and again, so reporting an item
// allocates nothing there. The interface thread reads the events in order
// and makes each item's record (ST_ItemInfo with its data) as it hands it
// on. A record is thus made and, when its receiver lets it go (most of a
// junk scan's items are progress reports), freed on the same thread: a
// record made on one thread and freed on another makes both wait for the
// allocator, for up to a tenth of a second at a time.
//
// One writer (the scan thread) and one reader (the interface thread); the
// lock is held only to copy an event in or to hand blocks over.
class ScanEventQueue
{
public:
    struct Event {
        int kind = 0;                // CallBackType
        int type = 0;                // END: the first-level type
        int result = 0;              // END: the scan's result
        ST_ItemInfo* item = nullptr; // ITEM: a new record, owned by the caller
    };

    // Writer. True when no delivery is pending (the caller posts one). A
    // passing event (a progress item whose receiver only shows the latest
    // one) replaces the event written just before it when that one was
    // passing too and the reader has not taken it yet: a walk of a million
    // files hands the interface thread the places it reached, not a million
    // records to make and drop.
    bool Push(int kind, int type, int result, const ST_ItemInfo* item, bool passing = false);

    // Reader: takes into hand what has been written so far. The delivery
    // stays pending (the writer posts none) until EndDelivery.
    void TakeAll();
    // Reader: the next event in hand; false when none is left.
    bool Next(Event* event);
    bool HasInHand() const { return !m_inHand.empty(); }
    // Reader, done with what it had in hand: true when nothing was written
    // since it took it, and the next event written then posts a delivery;
    // false when more is there (the delivery goes on).
    bool EndDelivery();

private:
    // A block of events. Its pages are touched when it is made, so copying
    // into it under the lock never waits for the system.
    struct Block {
        std::unique_ptr<char[]> bytes;
        size_t capacity = 0;
        size_t used = 0;
    };
    static constexpr size_t kBlockBytes = 64 * 1024;
    static constexpr size_t kSpareBlocks = 64;
    // Writer, outside the lock: a spare block, or a new one of at least
    // `bytes`.
    Block MakeBlock(size_t bytes);
    // Reader: hands a read block back for writing.
    void Recycle(Block block);

    std::mutex m_mutex;           // guards the writer's side and the spares
    Block m_writing;              // the block being written (may be none)
    std::deque<Block> m_full;     // written, not yet taken
    std::vector<Block> m_spare;
    bool m_bPending = false;
    // Where in m_writing the last event written starts, when it was passing
    // and is still the last one there (kNoPassing otherwise).
    static constexpr size_t kNoPassing = static_cast<size_t>(-1);
    size_t m_nPassingAt = kNoPassing;
    std::vector<char> m_scratch;  // writer only: the event being written

    std::deque<Block> m_inHand;   // reader only
    size_t m_nCursor = 0;         // read position in m_inHand.front()
};
