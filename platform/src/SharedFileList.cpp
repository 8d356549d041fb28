#include "platform/SharedFileList.h"

#include "platform/PosixHandles.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

enum class LineKind { Comment, Item, Malformed };

// Decodes one escaped field; false (with *problem set) on an unknown or
// unfinished escape.
bool Unescape(const std::string& field, std::string* out, std::string* problem) {
  out->clear();
  out->reserve(field.size());
  for (size_t i = 0; i < field.size(); ++i) {
    char c = field[i];
    if (c != '\\') {
      out->push_back(c);
      continue;
    }
    if (++i == field.size()) {
      *problem = "backslash at the end of a field";
      return false;
    }
    switch (field[i]) {
      case '\\': out->push_back('\\'); break;
      case 't': out->push_back('\t'); break;
      case 'n': out->push_back('\n'); break;
      case 'r': out->push_back('\r'); break;
      default:
        *problem = std::string("unknown escape \\") + field[i];
        return false;
    }
  }
  return true;
}

std::string Escape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

LineKind ParseLine(const std::string& line, SharedFileListItem* item, std::string* problem) {
  if (line.empty() || line[0] == '#') return LineKind::Comment;
  const size_t tab = line.find('\t');
  if (tab == std::string::npos) {
    *problem = "no TAB between name and target";
    return LineKind::Malformed;
  }
  if (line.find('\t', tab + 1) != std::string::npos) {
    *problem = "more than one TAB";
    return LineKind::Malformed;
  }
  if (!Unescape(line.substr(0, tab), &item->displayName, problem) ||
      !Unescape(line.substr(tab + 1), &item->targetPath, problem))
    return LineKind::Malformed;
  return LineKind::Item;
}

// Splits text into lines without their LF; a CR before the LF (a file edited
// elsewhere) is dropped too. A last line without LF still counts.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

const char* TypeFileName(SharedFileListType type) {
  switch (type) {
    case SharedFileListType::SessionLoginItems: return "com.brevox.loginitems.list";
    case SharedFileListType::RecentServerItems: return "com.brevox.recentservers.list";
    case SharedFileListType::RecentDocumentItems: return "com.brevox.recentdocuments.list";
    case SharedFileListType::RecentApplicationItems: return "com.brevox.recentapplications.list";
  }
  return "com.brevox.unknown.list";
}

int WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    done += static_cast<size_t>(n);
  }
  return 0;
}

std::string ParentOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

int EnsureDir(const std::string& dir) {
  struct stat st;
  if (::stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
  if (errno != ENOENT) return errno;
  const std::string parent = ParentOf(dir);
  if (parent != dir) {
    if (int err = EnsureDir(parent)) return err;
  }
  if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) return errno;
  return 0;
}

}  // namespace

std::string SharedFileListPath(SharedFileListType type, const std::string& home) {
  return home + "/Library/Preferences/" + TypeFileName(type);
}

SharedFileList::SharedFileList(std::string filePath) : m_path(std::move(filePath)) {}

SharedFileList::SharedFileList(SharedFileListType type, const std::string& home)
    : m_path(SharedFileListPath(type, home)) {}

int SharedFileList::ReadText(std::string* text) const {
  text->clear();
  // O_NONBLOCK: a FIFO at the path must not hang the caller.
  UniqueFd fd(::open(m_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.valid()) return errno == ENOENT ? 0 : errno;
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EINVAL;
  if (static_cast<unsigned long long>(st.st_size) > kSharedFileListMaxBytes) return EFBIG;
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) break;
    if (text->size() + static_cast<size_t>(n) > kSharedFileListMaxBytes) return EFBIG;
    text->append(buf, static_cast<size_t>(n));
  }
  return 0;
}

SharedFileListSnapshot SharedFileList::Snapshot() const {
  SharedFileListSnapshot snap;
  std::string text;
  snap.error = ReadText(&text);
  if (snap.error) return snap;
  const std::vector<std::string> lines = SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    SharedFileListItem item;
    std::string problem;
    switch (ParseLine(lines[i], &item, &problem)) {
      case LineKind::Item: snap.items.push_back(std::move(item)); break;
      case LineKind::Malformed: snap.problems.push_back("line " + std::to_string(i + 1) + ": " + problem); break;
      case LineKind::Comment: break;
    }
  }
  return snap;
}

bool SharedFileList::Resolve(const SharedFileListItem& item, std::string* target) {
  if (item.targetPath.empty() || item.targetPath[0] != '/') return false;
  struct stat st;
  if (::stat(item.targetPath.c_str(), &st) != 0) return false;
  if (target) *target = item.targetPath;
  return true;
}

int SharedFileList::Remove(const std::function<bool(const SharedFileListItem&)>& match, bool firstOnly,
                           size_t* removed) {
  if (removed) *removed = 0;
  std::string text;
  if (int err = ReadText(&text)) return err;
  // Works on raw lines so that comments and malformed lines survive as they are.
  std::string kept;
  kept.reserve(text.size());
  size_t count = 0;
  for (const std::string& line : SplitLines(text)) {
    SharedFileListItem item;
    std::string problem;
    const bool drop = (!firstOnly || count == 0) && ParseLine(line, &item, &problem) == LineKind::Item && match(item);
    if (drop) {
      ++count;
      continue;
    }
    kept += line;
    kept += '\n';
  }
  if (count == 0) return 0;
  if (int err = WriteAtomically(kept)) return err;
  if (removed) *removed = count;
  return 0;
}

int SharedFileList::Add(const SharedFileListItem& item) {
  std::string text;
  if (int err = ReadText(&text)) return err;
  if (!text.empty() && text.back() != '\n') text += '\n';
  text += Escape(item.displayName) + '\t' + Escape(item.targetPath) + '\n';
  return WriteAtomically(text);
}

int SharedFileList::WriteAtomically(const std::string& text) const {
  const std::string dir = ParentOf(m_path);
  if (int err = EnsureDir(dir)) return err;
  // The new file keeps the old one's permission bits and owner. Set-id and
  // sticky bits are never carried over: a rewrite by root must not turn a
  // user's file into a root-owned set-uid one.
  mode_t mode = 0644;
  bool keepOwner = false;
  struct stat st;
  if (::lstat(m_path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    mode = st.st_mode & 0777;
    keepOwner = true;
  }

  std::string tmp = m_path + ".XXXXXX";
  UniqueFd fd(::mkostemp(tmp.data(), O_CLOEXEC));
  if (!fd.valid()) return errno;
  int err = 0;
  if (keepOwner && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
      ::fchown(fd.get(), st.st_uid, st.st_gid) != 0)
    err = errno;
  if (!err && ::fchmod(fd.get(), mode) != 0) err = errno;
  if (!err) err = WriteAll(fd.get(), text);
  if (!err && ::fsync(fd.get()) != 0) err = errno;
  if (!err && !fd.Close()) err = errno ? errno : EIO;
  if (!err && ::rename(tmp.c_str(), m_path.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(tmp.c_str());
    return err;
  }
  // The rename itself reaches the disk with the folder's entry list.
  UniqueFd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dirFd.valid()) ::fsync(dirFd.get());
  return 0;
}

}  // namespace platform
