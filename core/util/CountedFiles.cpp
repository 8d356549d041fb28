#include "util/CountedFiles.h"

#include <functional>

namespace folder_size {

long long AllocatedBytes(const struct stat& st) { return static_cast<long long>(st.st_blocks) * 512; }

size_t FileKeyHash::operator()(const FileKey& key) const {
  const size_t dev = std::hash<unsigned long long>()(static_cast<unsigned long long>(key.dev));
  const size_t ino = std::hash<unsigned long long>()(static_cast<unsigned long long>(key.ino));
  return ino ^ (dev + 0x9e3779b97f4a7c15ULL + (ino << 6) + (ino >> 2));
}

void Tally::Add(const struct stat& st) {
  if (st.st_nlink > 1)
    m_linked.emplace(FileKey{st.st_dev, st.st_ino}, AllocatedBytes(st));
  else
    m_single += AllocatedBytes(st);
}

void Tally::Merge(Tally&& other) {
  m_single += other.m_single;
  if (m_linked.empty()) {
    m_linked = std::move(other.m_linked);
  } else {
    for (const auto& file : other.m_linked) m_linked.emplace(file.first, file.second);
  }
  other.m_single = 0;
  other.m_linked.clear();
}

long long Tally::Total() const {
  long long total = m_single;
  for (const auto& file : m_linked) total += file.second;
  return total;
}

}  // namespace folder_size

long long CCountedFiles::Settle(const folder_size::Tally& tally) {
  long long bytes = tally.m_single;
  for (const auto& file : tally.m_linked)
    if (m_linked.insert(file.first).second) bytes += file.second;
  return bytes;
}
