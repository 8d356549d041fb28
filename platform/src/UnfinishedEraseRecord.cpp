#include "platform/UnfinishedEraseRecord.h"

#include "platform/LinuxPlaces.h"
#include "platform/TextFileIo.h"

#include <algorithm>
#include <cerrno>
#include <mutex>

namespace platform {
namespace {

constexpr const char* kRecordName = "unfinished-erases";
// A record this program wrote holds a few short lines.
constexpr size_t kMaxRecordBytes = 64 * 1024;

// One read-modify-write at a time: two cleans of one process never lose
// each other's kind.
std::mutex& RecordMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

UnfinishedEraseRecord::UnfinishedEraseRecord(const std::string& home)
    : m_path(ProgramStateFolder(home) + "/" + kRecordName) {}

std::vector<std::string> UnfinishedEraseRecord::Kinds(int* error) const {
  std::string text;
  const int err = textfile::ReadRegularFile(m_path, kMaxRecordBytes, &text);
  if (error) *error = err;
  std::vector<std::string> kinds;
  if (err != 0) return kinds;
  for (std::string& line : textfile::SplitLines(text))
    if (!line.empty() && std::find(kinds.begin(), kinds.end(), line) == kinds.end()) kinds.push_back(std::move(line));
  return kinds;
}

int UnfinishedEraseRecord::Begin(const std::string& kind) {
  if (kind.empty() || kind.find('\n') != std::string::npos) return EINVAL;
  std::lock_guard<std::mutex> guard(RecordMutex());
  int err = 0;
  std::vector<std::string> kinds = Kinds(&err);
  if (err != 0 && err != ENOENT) return err;  // never replace a record that cannot be read
  if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) return 0;
  kinds.push_back(kind);
  return Store(kinds);
}

int UnfinishedEraseRecord::Finish(const std::string& kind) {
  std::lock_guard<std::mutex> guard(RecordMutex());
  int err = 0;
  std::vector<std::string> kinds = Kinds(&err);
  if (err == ENOENT) return 0;
  if (err != 0) return err;
  const auto found = std::find(kinds.begin(), kinds.end(), kind);
  if (found == kinds.end()) return 0;
  kinds.erase(found);
  return Store(kinds);
}

int UnfinishedEraseRecord::Store(const std::vector<std::string>& kinds) {
  if (const int err = textfile::EnsureDirectory(textfile::ParentOf(m_path), 0700)) return err;
  std::string text;
  for (const std::string& kind : kinds) text += kind + "\n";
  // Flushed and renamed into place: after a power loss the file holds the
  // old list or the new one, never a part.
  return textfile::WriteFileAtomically(m_path, text, 0600);
}

}  // namespace platform
