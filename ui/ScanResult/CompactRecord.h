#pragma once

#include <BrevoxCore/ScanRecords.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A found item's record kept in one block: its numbers and its texts as
// UTF-8 side by side. The engine's form (ST_ItemInfo, ST_BaseData, a time
// record and a heap block per text) costs some 380 bytes for a file; this one
// costs its texts and about 60 bytes. A result tree keeps one per found file
// and makes the engine's form again only when someone asks for it.
//
// Texts equal to one another are kept once: a name that is the file name of
// the path, an icon path that is the path, and an id that the caller keeps
// elsewhere (a duplicate group's key, passed in as `sharedId`).
//
// The block is written in place (Write) into memory the caller owns, which
// needs BytesFor bytes aligned for 8; the record has no destructor of its
// own (all of it lives in that block).
namespace compact_text {

// The view of a text the engine keeps as std::string.
inline std::string_view View(const std::string& text)
{
    return std::string_view(text.data(), text.size());
}

// What follows a path's last '/' (the whole path when it has none), as
// Functions::getNameFormPath gives it.
inline std::string_view FileNameOf(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace compact_text

class CompactRecord
{
public:
    enum Text : int { kId = 0, kName, kPath, kIconPath, kProductType, kSerialNumber, kProductVersion, kTextCount };

    // Bytes the record of `item` needs (its data must not be null).
    static size_t BytesFor(const ST_ItemInfo& item, std::string_view sharedId);
    // Writes the record of `item` at `at` and returns it.
    static CompactRecord* Write(void* at, const ST_ItemInfo& item, std::string_view sharedId);

    int First() const { return m_nFirst; }
    int Second() const { return m_nSecond; }
    int Third() const { return m_nThird; }
    int Fourth() const { return m_nFourth; }
    int64_t Size() const { return m_llSize; }
    int32_t Count() const { return m_nCount; }
    int32_t Flag() const { return m_nFlag; }
    bool HasTimes() const { return (m_nBits & kHasTimes) != 0; }
    bool IsDir() const { return (m_nBits & kIsDir) != 0; }
    int64_t LastUseTime() const;
    // A large file's freed size (ST_TimeData::llFreedSize); 0 without times.
    int64_t FreedSize() const;
    // The text as kept; the id is empty when it is the shared one
    // (IdIsShared), the name and icon path resolve to the path's parts.
    std::string_view GetText(Text which) const;
    bool IdIsShared() const { return (m_nBits & kIdShared) != 0; }

    // The engine's form, new (the caller owns it and its data); `sharedId`
    // stands for the id when it is the shared one.
    ST_ItemInfo* MakeItem(std::string_view sharedId) const;

private:
    enum Bits : uint8_t {
        kIsDir = 1,
        kHasTimes = 2,
        kHasBackup = 4,
        kEncrypted = 8,
        kNameIsFileName = 16,  // the name is what follows the path's last '/'
        kIconIsPath = 32,
        kIdShared = 64,
    };
    // What follows the fixed part, in this order: the time record (when
    // kHasTimes), the backup part (when kHasBackup), then the stored texts.
    using Times = ST_TimeData;  // kept whole, whatever it carries
    struct Backup {
        int32_t date;
        uint32_t length[3];  // product type, serial number, product version
    };
    CompactRecord() = default;
    const Times* GetTimes() const;
    const Backup* GetBackup() const;
    // The length of a stored text (0 for one kept once elsewhere).
    uint32_t StoredLength(int which) const;
    std::string_view Stored(int which) const;

    int64_t m_llSize = 0;
    int32_t m_nCount = 0;
    int32_t m_nFlag = 0;
    int32_t m_nFirst = 0;
    int32_t m_nSecond = 0;
    int32_t m_nThird = 0;
    int32_t m_nFourth = 0;
    uint32_t m_length[kProductType] = {};  // id, name, path, icon path as stored
    uint8_t m_nBits = 0;
};
