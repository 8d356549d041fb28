/*
 * Packs each walked file into a small entry that points at a shared folder text, and rebuilds a
 * status record from an entry on demand. Add appends the folder text only when the listing
 * changes, WalkedStat turns the stored nanosecond times back into timespecs, and Clear releases
 * both vectors.
 */
#include "scan/DupFileTable.h"

#include <cstring>

namespace {

// The status time of nanoseconds since the epoch (before 1970 too: the
// seconds round down, the nanoseconds stay positive).
struct timespec TimeOfNs(int64_t ns) {
  constexpr int64_t kSecond = 1000000000LL;
  // For example, -1 ns gives sec 0 and nsec -1, which becomes sec -1 and nsec 999999999.
  int64_t sec = ns / kSecond, nsec = ns % kSecond;
  if (nsec < 0) {
    nsec += kSecond;
    --sec;
  }
  struct timespec t;
  t.tv_sec = static_cast<time_t>(sec);
  t.tv_nsec = static_cast<long>(nsec);
  return t;
}

}  // namespace

void CDupFileTable::Add(size_t folderSeq, const std::string& folder, const char* name, const struct stat& st) {
  // Sequence numbers 3, 3, 4 make two folder texts. The empty check covers the first file after
  // Clear, which resets m_lastSeq to -1.
  if (m_folders.empty() || folderSeq != m_lastSeq) {
    m_folders.push_back(folder);
    m_lastSeq = folderSeq;
  }
  DupFileEntry e;
  e.folder = static_cast<uint32_t>(m_folders.size() - 1);
  e.name = name;
  e.size = st.st_size;
  e.dev = st.st_dev;
  e.ino = st.st_ino;
  e.atime = st.st_atim.tv_sec;
  e.mtimeNs = DupTimeNs(st.st_mtim);
  e.ctimeNs = DupTimeNs(st.st_ctim);
  m_files.push_back(std::move(e));
}

void CDupFileTable::Clear() {
  // Swapping with an empty vector frees the capacity, which clear() alone would keep.
  std::vector<std::string>().swap(m_folders);
  std::vector<DupFileEntry>().swap(m_files);
  m_lastSeq = static_cast<size_t>(-1);
}

struct stat CDupFileTable::WalkedStat(size_t i) const {
  struct stat st;
  // Zeroed first, so every field the entry lacks reads 0.
  std::memset(&st, 0, sizeof st);
  const DupFileEntry& e = m_files[i];
  st.st_mode = S_IFREG;
  st.st_size = e.size;
  st.st_dev = e.dev;
  st.st_ino = e.ino;
  st.st_atim.tv_sec = e.atime;
  st.st_mtim = TimeOfNs(e.mtimeNs);
  st.st_ctim = TimeOfNs(e.ctimeNs);
  return st;
}
