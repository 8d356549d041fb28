/*
 * Implements the byte counts of folder_size::Tally and CCountedFiles. A Tally adds files with one
 * name directly and keeps files with several names by device and inode. CCountedFiles first
 * gathers the names met across tallies with Meet, then Settle gives each such file's bytes to one
 * tally only.
 */
#include "util/CountedFiles.h"

#include <functional>

#include "BrevoxCore/ScanRecords.h"
#include "util/SharedBlocks.h"

namespace folder_size {

long long AllocatedBytes(const struct stat& st) { return static_cast<long long>(st.st_blocks) * 512; }

size_t FileKeyHash::operator()(const FileKey& key) const {
  const size_t dev = std::hash<unsigned long long>()(static_cast<unsigned long long>(key.dev));
  const size_t ino = std::hash<unsigned long long>()(static_cast<unsigned long long>(key.ino));
  // Mixes both fields so that files with the same inode on different devices hash apart.
  return ino ^ (dev + 0x9e3779b97f4a7c15ULL + (ino << 6) + (ino >> 2));
}

void Tally::Add(const struct stat& st, bool sharesBlocks) {
  const long long bytes = sharesBlocks ? 0 : AllocatedBytes(st);
  if (sharesBlocks) m_notes |= kFreedSharedBlocks;
  NoteOwner(st.st_uid);
  if (st.st_nlink > 1) {
    // Every name of one file lands on the same entry: bytes and links are overwritten with the
    // same values and names grows, so a file with 3 links met twice has names 2.
    Linked& file = m_linked[FileKey{st.st_dev, st.st_ino}];
    file.bytes = bytes;
    file.links = st.st_nlink;
    ++file.names;
  } else {
    m_single += bytes;
  }
}

void Tally::AddAt(int dirFd, const char* name, const struct stat& st) {
  Add(st, shared_blocks::SharesBlocksAt(dirFd, name, st));
}

void Tally::Merge(Tally&& other) {
  m_single += other.m_single;
  m_notes |= other.m_notes;
  if (other.m_severalOwners) m_severalOwners = true;
  if (other.m_owner != kNoOwner) NoteOwner(other.m_owner);
  if (m_linked.empty()) {
    m_linked = std::move(other.m_linked);
  } else {
    for (const auto& file : other.m_linked) {
      auto found = m_linked.emplace(file.first, file.second);
      // A file both tallies met keeps one entry whose names add up.
      if (!found.second) found.first->second.names += file.second.names;
    }
  }
  // other is left empty, as if its count had met nothing.
  other.m_single = 0;
  other.m_notes = 0;
  other.m_linked.clear();
  other.m_owner = kNoOwner;
  other.m_severalOwners = false;
}

long long Tally::Total() const {
  long long total = m_single;
  for (const auto& file : m_linked) total += file.second.bytes;
  return total;
}

}  // namespace folder_size

void CCountedFiles::Meet(const folder_size::Tally& tally) {
  for (const auto& file : tally.m_linked) m_names[file.first] += file.second.names;
}

long long CCountedFiles::Settle(const folder_size::Tally& tally, int32_t* notes) {
  long long bytes = tally.m_single;
  int32_t why = tally.m_notes;
  for (const auto& file : tally.m_linked) {
    const auto met = m_names.find(file.first);
    // A file with 3 links whose names were met 2 times is kept on the disk by its third name and
    // counts nothing.
    if (met == m_names.end() || met->second < file.second.links) {
      // A name this scan does not list keeps the file on the disk.
      why |= kFreedKeptByOtherNames;
      continue;
    }
    // insert succeeds only for the first tally settled with this file, and that tally gets its
    // bytes.
    if (m_counted.insert(file.first).second)
      bytes += file.second.bytes;
    else
      why |= kFreedCountedElsewhere;
  }
  if (notes) *notes = why;
  return bytes;
}
