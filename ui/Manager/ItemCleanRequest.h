#pragma once

#include <BrevoxCore/CleanOptions.h>
#include <BrevoxCore/CleanOutcome.h>
#include <BrevoxCore/ScanRecords.h>

#include <QMetaType>
#include <QtGlobal>

#include <optional>
#include <vector>

// What the interface hands the engine bridge to clean, and what the bridge
// answers.
//
// An item travels to the clean worker as a value: a key its asker chose for
// it, a copy of its engine record, and how it is cleaned (CleanOptions). The
// bridge answers every item it was given by that key: the outcome of its
// clean, or no outcome when it was not cleaned (a stop, or a later request,
// took it from the queue before its turn, or no scanner could be made). The
// bridge never sees the tree a page shows: the asker keeps which row a key
// stands for (CCleanSelection, beside the tree; the application list's
// controller for an uninstall).

// The name of one item of a clean request. Make never gives the same key
// twice in a process, so the answers to different askers never mix.
class CleanItemKey
{
public:
    CleanItemKey() = default;  // no item
    static CleanItemKey Make();

    quint64 Value() const { return m_nValue; }
    explicit operator bool() const { return m_nValue != 0; }
    friend bool operator==(CleanItemKey a, CleanItemKey b) { return a.m_nValue == b.m_nValue; }
    friend bool operator!=(CleanItemKey a, CleanItemKey b) { return a.m_nValue != b.m_nValue; }
    friend bool operator<(CleanItemKey a, CleanItemKey b) { return a.m_nValue < b.m_nValue; }

private:
    explicit CleanItemKey(quint64 value) : m_nValue(value) {}
    quint64 m_nValue = 0;
};

inline uint qHash(CleanItemKey key, uint seed = 0)
{
    return ::qHash(key.Value(), seed);
}

// One item to clean.
struct ItemCleanRequest {
    CleanItemKey key;
    // The copy the worker cleans (owned); null for an item without data,
    // which is answered CLEAN_OUTCOME_WRONG_ITEM.
    ST_ItemInfoPtr record;
    // options.as: CleanAs::kRoot for the kinds cleaned as root
    // (IsCleanedAsRoot), which go through the task server when it runs, and
    // are cleaned in this process when it does not; options.group: the
    // duplicate page's answer for the item's group.
    CleanOptions options;

    // A request under a new key for a record (taken) or a deep copy of one,
    // cleaned as its kind is (options.as as above).
    static ItemCleanRequest Of(ST_ItemInfoPtr record);
    static ItemCleanRequest Of(const ST_ItemInfo& record);
};
using ItemCleanRequests = std::vector<ItemCleanRequest>;

// What became of one item.
struct ItemCleanAnswer {
    CleanItemKey key;
    // What its clean came to; none when it was not cleaned and is as it was.
    // An uninstall (CBrevoxMgr::AddCleanData) is always answered with an
    // outcome: CLEAN_OUTCOME_NOT_FINISHED when it was not cleaned.
    std::optional<CleanOutcome> outcome;
};
using ItemCleanAnswers = std::vector<ItemCleanAnswer>;

Q_DECLARE_METATYPE(ItemCleanAnswers)
