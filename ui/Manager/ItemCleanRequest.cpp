/*
 * Builds clean requests. Each request gets a new key and, when its record is of a kind cleaned as
 * root, options that ask for root.
 */
#include "ItemCleanRequest.h"

#include "CCallBackMgr.h"

#include <BrevoxCore/ScanTypes.h>

#include <atomic>

CleanItemKey CleanItemKey::Make()
{
    // The counter starts at 0 and is incremented before use, so the first key is 1. No made key
    // equals the default "no item" key.
    static std::atomic<quint64> s_lastKey{0};
    return CleanItemKey(++s_lastKey);
}

ItemCleanRequest ItemCleanRequest::Of(ST_ItemInfoPtr record)
{
    ItemCleanRequest request;
    request.key = CleanItemKey::Make();
    if (record && IsCleanedAsRoot(record->nFirstType, record->nSecondType, record->nThirdType)) {
        request.options.as = CleanAs::kRoot;
    }
    request.record = std::move(record);
    return request;
}

ItemCleanRequest ItemCleanRequest::Of(const ST_ItemInfo& record)
{
    ST_ItemInfoPtr copy(new ST_ItemInfo);
    if (!CCallBackMgr::CopyStruct(&record, copy.get())) {
        copy.reset();  // no data to clean: the key is answered all the same
    }
    return Of(std::move(copy));
}
