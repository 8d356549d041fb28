#include "scan/DupFileTable.h"

#include <cstring>

void CDupFileTable::Add(size_t folderSeq, const std::string& folder, const char* name, const struct stat& st) {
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
  e.mtime = st.st_mtim.tv_sec;
  e.ctime = st.st_ctim.tv_sec;
  m_files.push_back(std::move(e));
}

void CDupFileTable::Clear() {
  std::vector<std::string>().swap(m_folders);
  std::vector<DupFileEntry>().swap(m_files);
  m_lastSeq = static_cast<size_t>(-1);
}

struct stat CDupFileTable::WalkedStat(size_t i) const {
  struct stat st;
  std::memset(&st, 0, sizeof st);
  const DupFileEntry& e = m_files[i];
  st.st_mode = S_IFREG;
  st.st_size = e.size;
  st.st_dev = e.dev;
  st.st_ino = e.ino;
  st.st_atim.tv_sec = e.atime;
  st.st_mtim.tv_sec = e.mtime;
  st.st_ctim.tv_sec = e.ctime;
  return st;
}
