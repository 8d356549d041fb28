// Engine records for the interface tests: found items as a scanner reports
// them, owned by the caller (free with FreeRecord or hand to a tree).
#pragma once

#include <BrevoxCore/ScanRecords.h>

#include <string>

namespace itemtest {

struct RecordSpec {
    int first = FIRST_SCAN_JUNK;
    int second = SECOND_SCAN_SYSTEM_JUNK;
    int third = THIRD_SCAN_NONE;
    int fourth = FOURTH_SCAN_NONE;
    std::string name;
    std::string path;
    long long size = 0;
    int count = 0;
    int flag = 0;
    std::string id;
    std::string iconPath;
    long long lastUsed = -1;  // >= 0: an ST_TimeData with this last-used time
    long long freed = -1;     // with the times: a large file's freed size; -1: all of its size
};

// The type levels, name, path, size and count of a record.
inline RecordSpec Fields(int first, int second, int third, int fourth, const std::string& name,
                       const std::string& path, long long size = 0, int count = 0)
{
    RecordSpec desc;
    desc.first = first;
    desc.second = second;
    desc.third = third;
    desc.fourth = fourth;
    desc.name = name;
    desc.path = path;
    desc.size = size;
    desc.count = count;
    return desc;
}

inline ST_ItemInfo* MakeRecord(const RecordSpec& desc)
{
    auto* item = new ST_ItemInfo;
    item->nFirstType = static_cast<ENFirstLevelScanType>(desc.first);
    item->nSecondType = static_cast<ENSecondLevelScanType>(desc.second);
    item->nThirdType = static_cast<ENThirdLevelScanType>(desc.third);
    item->nFourthType = static_cast<ENFourthLevelScanType>(desc.fourth);
    item->pData = new ST_BaseData;
    item->pData->strName = desc.name;
    item->pData->strPath = desc.path;
    item->pData->strId = desc.id;
    item->pData->strIconPath = desc.iconPath;
    item->pData->llSize = desc.size;
    item->pData->nCount = desc.count;
    item->pData->nFlag = desc.flag;
    if (desc.lastUsed >= 0) {
        item->pData->pTimeData = new ST_TimeData;
        item->pData->pTimeData->llLastUseTime = desc.lastUsed;
        item->pData->pTimeData->llFreedSize = desc.freed >= 0 ? desc.freed : desc.size;
    }
    return item;
}

// A junk file record.
inline ST_ItemInfo* Junk(int second, int third, const std::string& path, long long size, int count = 1,
                         const std::string& name = std::string())
{
    RecordSpec desc;
    desc.second = second;
    desc.third = third;
    desc.path = path;
    desc.name = name;
    desc.size = size;
    desc.count = count;
    return MakeRecord(desc);
}

// A file record of the file modules: named after the path's last part.
inline RecordSpec FileSpec(int first, int kind, const std::string& path, long long size)
{
    RecordSpec desc;
    desc.first = first;
    desc.second = kind;
    desc.path = path;
    const size_t slash = path.rfind('/');
    desc.name = slash == std::string::npos ? path : path.substr(slash + 1);
    desc.size = size;
    desc.count = 1;
    return desc;
}

// One file of a duplicate set (flag 0: the original the set keeps).
inline ST_ItemInfo* Duplicate(const std::string& id, const std::string& path, long long size, int flag,
                              int kind = SECOND_SCAN_DOCUMENT)
{
    RecordSpec desc = FileSpec(FIRST_SCAN_DUPLICATES, kind, path, size);
    desc.id = id;
    desc.flag = flag;
    return MakeRecord(desc);
}

// A large file with its modification time.
inline ST_ItemInfo* LargeFile(const std::string& path, long long size, long long modified,
                              int kind = SECOND_SCAN_VIDEO)
{
    RecordSpec desc = FileSpec(FIRST_SCAN_LARGE_FILES, kind, path, size);
    desc.lastUsed = modified;
    return MakeRecord(desc);
}

inline void FreeRecord(ST_ItemInfo* item)
{
    if (item) {
        delete item->pData;
        delete item;
    }
}

}  // namespace itemtest
