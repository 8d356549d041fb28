/*
 * Carries scan events from one writer to one reader as packed bytes in reused blocks. Push
 * flattens an event into a Header, its seven texts and any application files in m_scratch without
 * the lock, then copies those bytes into m_writing under the lock, moving to a fresh block when
 * they don't fit. TakeAll hands the written blocks to the reader in order. Next decodes them in
 * the same order Push wrote them, and Recycle returns read blocks for MakeBlock to reuse.
 * m_bPending, set by Push and cleared only by EndDelivery, decides when the writer must post a
 * delivery.
 */
#include "ScanEventQueue.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The fixed part of one event; the texts follow it in this order.
struct Header {
    int32_t kind;
    int32_t type;
    int32_t result;
    int32_t first;
    int32_t second;
    int32_t third;
    int32_t fourth;
    int32_t count;
    int32_t flag;
    int32_t backupDate;
    int64_t size;
    ST_TimeData times;
    uint8_t isDir;
    uint8_t hasTimes;
    uint8_t hasBackup;
    uint8_t encrypted;
    uint32_t length[7];  // id, name, path, icon path; product type, serial, version
    // An application's files (ST_AppFiles) follow the texts when set: its
    // key's length and bytes, then per file an AppFileHeader and the path.
    uint32_t hasAppFiles;
    uint32_t appKeyLength;
    uint32_t appFileCount;
};

// Each application file gets one of these, and its path bytes follow it, pathLength long.
struct AppFileHeader {
    int64_t size;
    uint32_t pathLength;
    uint32_t isDir;
};

// Copies raw struct bytes, padding included; Next reads them back with memcpy into the same struct
// types, so nothing is encoded.
void Append(std::vector<char>& out, const void* data, size_t bytes)
{
    const char* begin = static_cast<const char*>(data);
    out.insert(out.end(), begin, begin + bytes);
}

}  // namespace

bool ScanEventQueue::Push(int kind, int type, int result, const ST_ItemInfo* item, bool passing)
{
    // Zero-initialised, so a null item or missing part leaves counts, flags and text lengths at 0,
    // and Next then builds no such part.
    Header header{};
    header.kind = kind;
    header.type = type;
    header.result = result;
    // A text left null here is written with length 0, which Next turns into an empty string.
    const std::string* texts[7] = {};
    const ST_BaseData* data = item ? item->pData : nullptr;
    if (item) {
        header.first = item->nFirstType;
        header.second = item->nSecondType;
        header.third = item->nThirdType;
        header.fourth = item->nFourthType;
    }
    if (data) {
        header.count = data->nCount;
        header.flag = data->nFlag;
        header.size = data->llSize;
        header.isDir = data->bIsDir ? 1 : 0;
        texts[0] = &data->strId;
        texts[1] = &data->strName;
        texts[2] = &data->strPath;
        texts[3] = &data->strIconPath;
        if (data->pTimeData) {
            header.hasTimes = 1;
            header.times = *data->pTimeData;
        }
        if (const ST_AppFiles* files = data->pAppFiles) {
            header.hasAppFiles = 1;
            header.appKeyLength = static_cast<uint32_t>(files->strAppKey.size());
            header.appFileCount = static_cast<uint32_t>(files->vecFiles.size());
        }
        if (const ST_BackupData* backup = data->pBackupData) {
            header.hasBackup = 1;
            header.encrypted = backup->bIsEncrypted ? 1 : 0;
            header.backupDate = backup->nBackupDate;
            texts[4] = &backup->strProductType;
            texts[5] = &backup->strSerialNumber;
            texts[6] = &backup->strProductVersion;
        }
    }
    // The event's bytes, made outside the lock.
    m_scratch.clear();
    for (int i = 0; i < 7; ++i) {
        header.length[i] = texts[i] ? static_cast<uint32_t>(texts[i]->size()) : 0;
    }
    Append(m_scratch, &header, sizeof header);
    for (int i = 0; i < 7; ++i) {
        if (header.length[i]) {
            Append(m_scratch, texts[i]->data(), header.length[i]);
        }
    }
    if (header.hasAppFiles) {
        Append(m_scratch, data->pAppFiles->strAppKey.data(), header.appKeyLength);
        for (const ST_AppFile& file : data->pAppFiles->vecFiles) {
            const AppFileHeader fileHeader{file.llSize, static_cast<uint32_t>(file.strPath.size()), file.bIsDir ? 1u : 0u};
            Append(m_scratch, &fileHeader, sizeof fileHeader);
            Append(m_scratch, file.strPath.data(), file.strPath.size());
        }
    }
    const size_t bytes = m_scratch.size();

    std::unique_lock<std::mutex> lock(m_mutex);
    // Rewinds over the previous passing event: if it started at 100 and used is 180, used becomes
    // 100 and this event overwrites it.
    if (passing && m_nPassingAt != kNoPassing) {
        m_writing.used = m_nPassingAt;  // the place before it was never read
    }
    // With no block yet, capacity is 0 and any event takes this branch.
    if (m_writing.capacity - m_writing.used < bytes) {
        // A fresh block: prepared without the lock, so the reader never
        // waits for it.
        lock.unlock();
        // MakeBlock takes the lock itself. Meanwhile the reader may TakeAll, which can leave
        // m_writing empty or swap in a spare.
        Block fresh = MakeBlock(bytes);
        lock.lock();
        // An empty m_writing is simply replaced, so m_full never holds a block without events.
        if (m_writing.used > 0) {
            m_full.push_back(std::move(m_writing));
        }
        m_writing = std::move(fresh);
    }
    // Uses the start within the block now being written, so a rewind never reaches into a block
    // already queued or taken.
    m_nPassingAt = passing ? m_writing.used : kNoPassing;
    std::memcpy(m_writing.bytes.get() + m_writing.used, m_scratch.data(), bytes);
    m_writing.used += bytes;
    // Only the first push since the last successful EndDelivery returns true.
    const bool post = !m_bPending;
    m_bPending = true;
    return post;
}

// Reuses only the last spare and only if it is large enough. Otherwise it allocates
// max(kBlockBytes, bytes), e.g. 70000 bytes for a 70000-byte event.
ScanEventQueue::Block ScanEventQueue::MakeBlock(size_t bytes)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_spare.empty() && m_spare.back().capacity >= bytes) {
            Block block = std::move(m_spare.back());
            m_spare.pop_back();
            return block;
        }
    }
    Block block;
    block.capacity = std::max(kBlockBytes, bytes);
    block.bytes.reset(new char[block.capacity]);
    std::memset(block.bytes.get(), 0, block.capacity);
    return block;
}

// Keeps at most kSpareBlocks blocks, all exactly kBlockBytes. Larger ones are freed when block
// goes out of scope.
void ScanEventQueue::Recycle(Block block)
{
    block.used = 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_spare.size() < kSpareBlocks && block.capacity == kBlockBytes) {
        m_spare.push_back(std::move(block));
    }
}

// Full blocks go first in the order they were filled, then the current block, so Next sees events
// in push order.
void ScanEventQueue::TakeAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    while (!m_full.empty()) {
        m_inHand.push_back(std::move(m_full.front()));
        m_full.pop_front();
    }
    m_nPassingAt = kNoPassing;  // what was written is the reader's now
    if (m_writing.used > 0) {
        // The writer goes on in a spare block, or makes one.
        m_inHand.push_back(std::move(m_writing));
        // With no spare, m_writing has capacity 0 and the next Push makes a block.
        m_writing = Block();
        if (!m_spare.empty()) {
            m_writing = std::move(m_spare.back());
            m_spare.pop_back();
        }
    }
}

// Returning false keeps m_bPending set, so Push keeps returning false and the reader must TakeAll
// again.
bool ScanEventQueue::EndDelivery()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_full.empty() || m_writing.used > 0) {
        return false;
    }
    m_bPending = false;
    return true;
}

bool ScanEventQueue::Next(Event* event)
{
    // Drops every block read to its end, resetting the cursor so reading starts at the next
    // block's first event.
    while (!m_inHand.empty() && m_nCursor >= m_inHand.front().used) {
        Block used = std::move(m_inHand.front());
        m_inHand.pop_front();
        m_nCursor = 0;
        Recycle(std::move(used));
    }
    if (m_inHand.empty()) {
        return false;
    }
    const char* const block = m_inHand.front().bytes.get();
    Header header;
    // memcpy rather than a cast, since events are packed back to back and a header may start at
    // any offset.
    std::memcpy(&header, block + m_nCursor, sizeof header);
    const char* text = block + m_nCursor + sizeof header;
    std::string texts[7];
    for (int i = 0; i < 7; ++i) {
        texts[i].assign(text, header.length[i]);
        text += header.length[i];
    }
    std::unique_ptr<ST_AppFiles> appFiles;
    if (header.hasAppFiles) {
        appFiles = std::make_unique<ST_AppFiles>();
        appFiles->strAppKey.assign(text, header.appKeyLength);
        text += header.appKeyLength;
        appFiles->vecFiles.resize(header.appFileCount);
        for (ST_AppFile& file : appFiles->vecFiles) {
            AppFileHeader fileHeader;
            std::memcpy(&fileHeader, text, sizeof fileHeader);
            text += sizeof fileHeader;
            file.strPath.assign(text, fileHeader.pathLength);
            text += fileHeader.pathLength;
            file.llSize = fileHeader.size;
            file.bIsDir = fileHeader.isDir != 0;
        }
    }
    // Leaves the cursor on the next event's header, or at used when the block is finished.
    m_nCursor = static_cast<size_t>(text - block);

    event->kind = header.kind;
    event->type = header.type;
    event->result = header.result;
    event->item = nullptr;
    // Other kinds carry only their numbers, and texts and appFiles are discarded.
    if (header.kind != CALLBACK_SCAN_ITEM) {
        return true;
    }
    auto* item = new ST_ItemInfo;
    item->nFirstType = static_cast<ENFirstLevelScanType>(header.first);
    item->nSecondType = static_cast<ENSecondLevelScanType>(header.second);
    item->nThirdType = static_cast<ENThirdLevelScanType>(header.third);
    item->nFourthType = static_cast<ENFourthLevelScanType>(header.fourth);
    auto* data = new ST_BaseData;
    item->pData = data;
    data->strId = std::move(texts[0]);
    data->strName = std::move(texts[1]);
    data->strPath = std::move(texts[2]);
    data->strIconPath = std::move(texts[3]);
    data->llSize = header.size;
    data->nCount = header.count;
    data->nFlag = header.flag;
    data->bIsDir = header.isDir != 0;
    if (header.hasTimes) {
        data->pTimeData = new ST_TimeData(header.times);
    }
    // Hands ownership to the record; it stays null when the event had no application files.
    data->pAppFiles = appFiles.release();
    if (header.hasBackup) {
        data->pBackupData = new ST_BackupData;
        data->pBackupData->strProductType = std::move(texts[4]);
        data->pBackupData->strSerialNumber = std::move(texts[5]);
        data->pBackupData->strProductVersion = std::move(texts[6]);
        data->pBackupData->bIsEncrypted = header.encrypted != 0;
        data->pBackupData->nBackupDate = header.backupDate;
    }
    event->item = item;
    return true;
}
