#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

class CItemData;

// The children of one node by their key text, for a builder that files a
// stream of items under their groups: an open-addressing table of (hash,
// node) entries, 16 bytes each, at most 70 % full.
//
// Growing never stops the caller for long: the larger table is taken from
// the system zero-filled (its pages arrive as they are first written), and
// the entries of the old one move over a few at a time with the inserts that
// follow, so a million groups never cost one long rehash.
//
// The table keeps no texts: a probe compares the key with the node's own
// (KeyOf). It holds plain pointers and must be dropped when a node it
// records leaves the tree. Interface thread only.
class ChildIndex
{
public:
    using KeyOf = std::string_view (*)(const CItemData* node);

    explicit ChildIndex(KeyOf keyOf) : m_keyOf(keyOf) {}
    ChildIndex(const ChildIndex&) = delete;
    ChildIndex& operator=(const ChildIndex&) = delete;

    static uint32_t Hash(std::string_view key);
    // The first node recorded under `key`, or null.
    CItemData* Find(std::string_view key, uint32_t hash) const;
    // Records `node` under `key` (the caller found none there).
    void Insert(uint32_t hash, CItemData* node);
    size_t Size() const { return m_nUsed; }

private:
    struct Entry {
        uint32_t hash;
        CItemData* node;  // null: empty
    };
    struct Table {
        struct Free {
            void operator()(Entry* entries) const { std::free(entries); }
        };
        std::unique_ptr<Entry[], Free> entries;
        size_t capacity = 0;  // a power of two, or 0
    };
    static Table MakeTable(size_t capacity);
    CItemData* FindIn(const Table& table, std::string_view key, uint32_t hash) const;
    static void Place(Table& table, uint32_t hash, CItemData* node);
    // Moves up to `count` entries of the old table into the current one.
    void MoveSome(size_t count);

    KeyOf m_keyOf;
    Table m_table;
    Table m_old;           // being emptied into m_table
    size_t m_nMoved = 0;   // entries of m_old looked at so far
    size_t m_nUsed = 0;
};
