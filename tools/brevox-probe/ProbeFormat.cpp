/*
 * Turns scan records into the probe's tab-separated text lines and back, and gathers from a scan's
 * printed lines what a clean in another process needs. Texts are escaped so that no field holds a
 * raw tab or new line, which lets SplitFields cut at every tab. Numbers are range-checked before
 * they are narrowed into record fields. ITEM lines round-trip through FormatItem and ParseItem,
 * except for the kFreedNotes bits; LISTED lines round-trip through FormatListed and
 * ListedFilesInLines. The two gatherers pass over unrelated lines and report malformed ones as
 * "line N: why" without stopping.
 */
#include "ProbeFormat.h"

#include <cerrno>
#include <cstdint>
#include <climits>
#include <cstdlib>

namespace probe {

// Only tab, new line and backslash are escaped; every other byte, a carriage return included, is
// copied as it is. For example, "a<tab>b" becomes the four characters a, backslash, t, b.
std::string Escape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\\': out += "\\\\"; break;
      default: out += c;
    }
  }
  return out;
}

bool Unescape(const std::string& text, std::string* out) {
  out->clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      *out += text[i];
      continue;
    }
    // A backslash at the very end has no letter after it, so the text is refused rather than the
    // backslash being dropped.
    if (++i == text.size()) return false;
    switch (text[i]) {
      case 't': *out += '\t'; break;
      case 'n': *out += '\n'; break;
      case '\\': *out += '\\'; break;
      default: return false;
    }
  }
  return true;
}

std::vector<std::string> SplitFields(const std::string& line) {
  // Starting from one empty field, an empty line gives one empty field, and "a<tab>" gives two
  // fields: "a" and "".
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == '\t')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

std::string FormatItem(const ST_ItemInfo& item) {
  // With a null pData the line carries the values of a default record, so it still has all 12
  // fields.
  static const ST_BaseData kEmpty;
  const ST_BaseData& d = item.pData ? *item.pData : kEmpty;
  std::string line = "ITEM";
  // The order of these values must match the indexes of n[0..7] in ParseItem.
  for (long long v : {static_cast<long long>(item.nFirstType), static_cast<long long>(item.nSecondType),
                      static_cast<long long>(item.nThirdType), static_cast<long long>(item.nFourthType),
                      static_cast<long long>(d.llSize), static_cast<long long>(d.nCount),
                      static_cast<long long>(d.nFlag & ~kFreedNotes), static_cast<long long>(d.bIsDir ? 1 : 0)}) {
    line += '\t';
    line += std::to_string(v);
  }
  for (const std::string* s : {&d.strId, &d.strName, &d.strPath}) {
    line += '\t';
    line += Escape(*s);
  }
  return line;
}

namespace {

bool ParseInt(const std::string& text, long long lo, long long hi, long long* out) {
  if (text.empty()) return false;
  // errno is cleared first because strtoll sets it only on overflow. The *end check refuses
  // trailing text such as "12x", and lo/hi bound the value before a caller narrows it.
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
  *out = v;
  return true;
}

}  // namespace

bool ParseItem(const std::string& line, ST_ItemInfo* item, ST_BaseData* data, std::string* error) {
  std::vector<std::string> f = SplitFields(line);
  // The 12 fields are the tag, 8 numbers and 3 texts.
  if (f.size() != 12 || f[0] != "ITEM") {
    *error = "expected ITEM and 11 tab-separated fields";
    return false;
  }
  constexpr long long kI32Min = -2147483648LL, kI32Max = 2147483647LL;
  long long n[8];
  // Size takes the full 64-bit range, is-folder only 0 or 1, and the rest 32-bit ranges, so the
  // int32_t casts below cannot truncate.
  const long long lo[8] = {kI32Min, kI32Min, kI32Min, kI32Min, INT64_MIN, kI32Min, kI32Min, 0};
  const long long hi[8] = {kI32Max, kI32Max, kI32Max, kI32Max, INT64_MAX, kI32Max, kI32Max, 1};
  static const char* kNames[8] = {"first type", "second type", "third type", "fourth type",
                                  "size",       "count",       "flag",       "is-folder"};
  for (int i = 0; i < 8; ++i) {
    if (!ParseInt(f[1 + i], lo[i], hi[i], &n[i])) {
      *error = std::string("bad ") + kNames[i] + " '" + f[1 + i] + "'";
      return false;
    }
  }
  std::string texts[3];
  for (int i = 0; i < 3; ++i) {
    if (!Unescape(f[9 + i], &texts[i])) {
      *error = "bad escape in '" + f[9 + i] + "'";
      return false;
    }
  }
  *data = ST_BaseData();
  data->llSize = n[4];
  data->nCount = static_cast<int32_t>(n[5]);
  data->nFlag = static_cast<int32_t>(n[6]);
  data->bIsDir = n[7] != 0;
  data->strId = texts[0];
  data->strName = texts[1];
  data->strPath = texts[2];
  *item = ST_ItemInfo();
  item->nFirstType = static_cast<ENFirstLevelScanType>(n[0]);
  item->nSecondType = static_cast<ENSecondLevelScanType>(n[1]);
  item->nThirdType = static_cast<ENThirdLevelScanType>(n[2]);
  item->nFourthType = static_cast<ENFourthLevelScanType>(n[3]);
  item->pData = data;
  return true;
}

std::vector<std::vector<ST_BaseData>> DuplicateGroupsInLines(const std::vector<std::string>& lines,
                                                             std::vector<std::string>* problems) {
  std::vector<std::vector<ST_BaseData>> groups;
  // Open is cleared by a malformed line, so a copy after it cannot join the group before it.
  bool open = false;  // the last line read belongs to the last group
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("ITEM\t", 0) != 0) continue;
    ST_ItemInfo item;
    ST_BaseData data;
    std::string error;
    if (!ParseItem(lines[i], &item, &data, &error)) {
      problems->push_back("line " + std::to_string(i + 1) + ": " + error);
      open = false;
      continue;
    }
    if (item.nFirstType != FIRST_SCAN_DUPLICATES || item.nSecondType == SECOND_SCAN_NONE) continue;
    const int role = DupRole(data.nFlag);
    if (role != 0 && role != 1) {
      problems->push_back("line " + std::to_string(i + 1) + ": neither a kept file nor a copy");
      open = false;
      continue;
    }
    // A group starts at each kept file, after a break, or when a copy's strId differs from the
    // current group's. For example, kept A, copy A, copy B gives the groups [A, A] and [B].
    // groups.back() is reached only while open is set, and open is set only after a group exists.
    if (role == 0 || !open || groups.back().front().strId != data.strId) groups.emplace_back();
    groups.back().push_back(data);
    open = true;
  }
  return groups;
}

std::string FormatListed(int firstType, const ST_ListedFile& file) {
  return "LISTED\t" + std::to_string(firstType) + "\t" + std::to_string(file.llDevice) + "\t" +
         std::to_string(file.llInode) + "\t" + std::to_string(file.llLength) + "\t" +
         std::to_string(file.llModified) + "\t" + Escape(file.strPath);
}

namespace {

bool ParseUnsigned(const std::string& text, uint64_t* out) {
  // strtoull accepts a minus sign and wraps the negated value, so requiring a leading digit makes
  // "-1" a refusal rather than a huge number.
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  errno = 0;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return false;
  *out = v;
  return true;
}

}  // namespace

std::vector<ST_ListedFile> ListedFilesInLines(const std::vector<std::string>& lines, int type,
                                              std::vector<std::string>* problems) {
  std::vector<ST_ListedFile> files;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("LISTED\t", 0) != 0) continue;
    const std::vector<std::string> f = SplitFields(lines[i]);
    const std::string where = "line " + std::to_string(i + 1) + ": ";
    long long first = 0;
    ST_ListedFile file;
    // The type field is checked before the others, so a line of another type is skipped silently
    // even when its other fields are bad.
    if (f.size() != 7 || !ParseInt(f[1], INT32_MIN, INT32_MAX, &first)) {
      problems->push_back(where + "expected LISTED and 6 tab-separated fields");
      continue;
    }
    if (first != type) continue;
    long long length = 0, modified = 0;
    // Length must not be negative; the modification time may be any 64-bit value.
    if (!ParseUnsigned(f[2], &file.llDevice) || !ParseUnsigned(f[3], &file.llInode) ||
        !ParseInt(f[4], 0, INT64_MAX, &length) || !ParseInt(f[5], INT64_MIN, INT64_MAX, &modified)) {
      problems->push_back(where + "bad device, inode, length or time");
      continue;
    }
    if (!Unescape(f[6], &file.strPath)) {
      problems->push_back(where + "bad escape in '" + f[6] + "'");
      continue;
    }
    file.llLength = length;
    file.llModified = modified;
    files.push_back(std::move(file));
  }
  return files;
}

}  // namespace probe
