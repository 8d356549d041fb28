#include "ChildIndex.h"

#include <new>

uint32_t ChildIndex::Hash(std::string_view key)
{
    // FNV-1a: enough spread for keys of digits and digests.
    uint32_t hash = 2166136261u;
    for (const char c : key) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

ChildIndex::Table ChildIndex::MakeTable(size_t capacity)
{
    Table table;
    // calloc: a large table comes zero-filled from the system without being
    // written here; its pages arrive one at a time as entries land in them.
    table.entries.reset(static_cast<Entry*>(std::calloc(capacity, sizeof(Entry))));
    if (!table.entries) {
        throw std::bad_alloc();
    }
    table.capacity = capacity;
    return table;
}

CItemData* ChildIndex::FindIn(const Table& table, std::string_view key, uint32_t hash) const
{
    if (table.capacity == 0) {
        return nullptr;
    }
    const size_t mask = table.capacity - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Entry& entry = table.entries[i];
        if (!entry.node) {
            return nullptr;
        }
        if (entry.hash == hash && m_keyOf(entry.node) == key) {
            return entry.node;
        }
    }
}

CItemData* ChildIndex::Find(std::string_view key, uint32_t hash) const
{
    // An entry still in the old table was recorded before any in the new one.
    if (CItemData* node = FindIn(m_old, key, hash)) {
        return node;
    }
    return FindIn(m_table, key, hash);
}

void ChildIndex::Place(Table& table, uint32_t hash, CItemData* node)
{
    const size_t mask = table.capacity - 1;
    size_t i = hash & mask;
    while (table.entries[i].node) {
        i = (i + 1) & mask;
    }
    table.entries[i] = Entry{hash, node};
}

void ChildIndex::MoveSome(size_t count)
{
    while (m_old.capacity != 0 && count > 0) {
        if (m_nMoved == m_old.capacity) {
            m_old = Table();
            m_nMoved = 0;
            return;
        }
        const Entry& entry = m_old.entries[m_nMoved++];
        if (entry.node) {
            Place(m_table, entry.hash, entry.node);
            --count;
        }
    }
}

void ChildIndex::Insert(uint32_t hash, CItemData* node)
{
    if (!node) {
        return;
    }
    if ((m_nUsed + 1) * 10 > m_table.capacity * 7) {
        // Finish an earlier move first (rare: it has had many inserts).
        while (m_old.capacity != 0) {
            MoveSome(m_old.capacity);
        }
        Table bigger = MakeTable(m_table.capacity == 0 ? 16 : m_table.capacity * 2);
        m_old = std::move(m_table);
        m_table = std::move(bigger);
        m_nMoved = 0;
    }
    // Four old entries per insert: the old table (half the size, at most 70 %
    // full) empties long before the new one fills up to its limit.
    MoveSome(4);
    Place(m_table, hash, node);
    ++m_nUsed;
}
