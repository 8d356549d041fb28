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
};

// The type levels, name, path, size and count of a record.
inline RecordSpec Spec(int first, int second, int third, int fourth, const std::string& name,
                       const std::string& path, long long size = 0, int count = 0)
{
    RecordSpec spec;
    spec.first = first;
    spec.second = second;
    spec.third = third;
    spec.fourth = fourth;
    spec.name = name;
    spec.path = path;
    spec.size = size;
    spec.count = count;
    return spec;
}

inline ST_ItemInfo* MakeRecord(const RecordSpec& spec)
{
    auto* item = new ST_ItemInfo;
    item->nFirstType = static_cast<ENFirstLevelScanType>(spec.first);
    item->nSecondType = static_cast<ENSecondLevelScanType>(spec.second);
    item->nThirdType = static_cast<ENThirdLevelScanType>(spec.third);
    item->nFourthType = static_cast<ENFourthLevelScanType>(spec.fourth);
    item->pData = new ST_BaseData;
    item->pData->strName = spec.name;
    item->pData->strPath = spec.path;
    item->pData->strId = spec.id;
    item->pData->strIconPath = spec.iconPath;
    item->pData->llSize = spec.size;
    item->pData->nCount = spec.count;
    item->pData->nFlag = spec.flag;
    if (spec.lastUsed >= 0) {
        item->pData->pTimeData = new ST_TimeData;
        item->pData->pTimeData->llLastUseTime = spec.lastUsed;
    }
    return item;
}

// A junk file record.
inline ST_ItemInfo* Junk(int second, int third, const std::string& path, long long size, int count = 1,
                         const std::string& name = std::string())
{
    RecordSpec spec;
    spec.second = second;
    spec.third = third;
    spec.path = path;
    spec.name = name;
    spec.size = size;
    spec.count = count;
    return MakeRecord(spec);
}

// A file record of the file modules: named after the path's last part.
inline RecordSpec FileSpec(int first, int kind, const std::string& path, long long size)
{
    RecordSpec spec;
    spec.first = first;
    spec.second = kind;
    spec.path = path;
    const size_t slash = path.rfind('/');
    spec.name = slash == std::string::npos ? path : path.substr(slash + 1);
    spec.size = size;
    spec.count = 1;
    return spec;
}

// One file of a duplicate set (flag 0: the original the set keeps).
inline ST_ItemInfo* Duplicate(const std::string& id, const std::string& path, long long size, int flag,
                              int kind = SECOND_SCAN_DOCUMENT)
{
    RecordSpec spec = FileSpec(FIRST_SCAN_DUPLICATES, kind, path, size);
    spec.id = id;
    spec.flag = flag;
    return MakeRecord(spec);
}

// A large file with its modification time.
inline ST_ItemInfo* LargeFile(const std::string& path, long long size, long long modified,
                              int kind = SECOND_SCAN_VIDEO)
{
    RecordSpec spec = FileSpec(FIRST_SCAN_LARGE_FILES, kind, path, size);
    spec.lastUsed = modified;
    return MakeRecord(spec);
}

inline void FreeRecord(ST_ItemInfo* item)
{
    if (item) {
        delete item->pData;
        delete item;
    }
}

}  // namespace itemtest
