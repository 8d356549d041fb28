#include "scan/DupAsideRecord.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include <platform/HomeConfinement.h>
#include <platform/LinuxPlaces.h>
#include <platform/PathRules.h>
#include <platform/TextFileIo.h>
#include <platform/TrustedPath.h>

#include "BrevoxCore/DeleteRule.h"
#include "ZxLib.h"

namespace {

constexpr const char* kRecordFolderName = "copies-moved-aside";
constexpr const char* kRecordSuffix = ".aside";
constexpr size_t kRecordRandomLength = 12;
// What a version-2 record begins with, and its version.
constexpr const char* kFormatName = "ostrel-copies-moved-aside";
constexpr const char* kFormatVersion = "2";
constexpr size_t kFieldsPerMove = 9;
// A record rewritten with fewer moves goes through a temporary file of
// this prefix in the records folder (never a record's suffix).
constexpr const char* kRewritePrefix = ".rewrite-";
// Far above what a clean run moves aside at once (a few hundred bytes a
// move): a file larger than this is no record of this program's.
constexpr size_t kMaxRecordBytes = 64u << 20;

bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// A copy's own name: plain and not hidden (a duplicate scan never lists a
// hidden entry, so no copy of the program's has such a name).
bool IsCopyName(const std::string& name) { return IsPlainName(name) && name[0] != '.'; }

// "/", or "/" and plain names joined by single slashes.
bool IsPlainAbsolute(const std::string& path) {
  if (path == "/") return true;
  if (path.empty() || path[0] != '/') return false;
  for (size_t from = 1; from <= path.size();) {
    size_t end = path.find('/', from);
    if (end == std::string::npos) end = path.size();
    if (!IsPlainName(path.substr(from, end - from))) return false;
    from = end + 1;
  }
  return true;
}

void AddField(std::string* text, const std::string& field) {
  *text += field;
  *text += '\0';
}

std::string Encode(const std::vector<DupAsideMove>& moves) {
  std::string text;
  AddField(&text, kFormatName);
  AddField(&text, kFormatVersion);
  AddField(&text, std::to_string(moves.size()));
  for (const DupAsideMove& m : moves) {
    AddField(&text, m.root);
    AddField(&text, m.folder);
    AddField(&text, std::to_string(static_cast<unsigned long long>(m.folderDev)));
    AddField(&text, std::to_string(static_cast<unsigned long long>(m.folderIno)));
    AddField(&text, m.name);
    AddField(&text, m.asideName);
    AddField(&text, std::to_string(static_cast<unsigned long long>(m.copyDev)));
    AddField(&text, std::to_string(static_cast<unsigned long long>(m.copyIno)));
    AddField(&text, std::to_string(static_cast<long long>(m.copySize)));
  }
  return text;
}

// The fields of a record's text, each ending in a zero byte.
class FieldReader {
 public:
  explicit FieldReader(const std::string& text) : m_text(text) {}
  bool Next(std::string* field) {
    const size_t end = m_text.find('\0', m_from);
    if (end == std::string::npos) return false;
    field->assign(m_text, m_from, end - m_from);
    m_from = end + 1;
    return true;
  }
  bool AtEnd() const { return m_from == m_text.size(); }

 private:
  const std::string& m_text;
  size_t m_from = 0;
};

// Decimal digits alone, at most 19 of them (no sign, no overflow).
bool ParseNumber(const std::string& text, unsigned long long* value) {
  if (text.empty() || text.size() > 19) return false;
  *value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    *value = *value * 10 + static_cast<unsigned long long>(c - '0');
  }
  return true;
}

enum class EDecoded {
  kMoves,         // a whole record of this program's moves
  kBroken,        // not a whole record, or one naming what no move of the program's names
  kLaterVersion,  // a record of a later build: not this one's to read or remove
};

bool IsValidMove(const DupAsideMove& m) {
  const bool folderOk = m.Identified() ? IsPlainAbsolute(m.root) && IsPlainAbsolute(m.folder) &&
                                             platform::IsInsideFolder(m.folder, m.root)
                                       : IsPlainAbsolute(m.folder);
  return folderOk && IsCopyName(m.name) && IsDupAsideName(m.asideName);
}

EDecoded DecodeVersion1(const std::string& text, std::vector<DupAsideMove>* moves) {
  FieldReader fields(text);
  DupAsideMove m;
  if (!fields.Next(&m.folder) || !fields.Next(&m.name) || !fields.Next(&m.asideName) || !fields.AtEnd() ||
      !IsValidMove(m))
    return EDecoded::kBroken;
  moves->push_back(std::move(m));
  return EDecoded::kMoves;
}

bool NextNumber(FieldReader& fields, unsigned long long* value) {
  std::string field;
  return fields.Next(&field) && ParseNumber(field, value);
}

EDecoded Decode(const std::string& text, std::vector<DupAsideMove>* moves) {
  moves->clear();
  // Version 1 began with the copy's folder.
  if (!text.empty() && text[0] == '/') return DecodeVersion1(text, moves);
  FieldReader fields(text);
  std::string name, version;
  if (!fields.Next(&name) || name != kFormatName || !fields.Next(&version)) return EDecoded::kBroken;
  if (version != kFormatVersion) {
    unsigned long long number = 0;
    return ParseNumber(version, &number) && number > 2 ? EDecoded::kLaterVersion : EDecoded::kBroken;
  }
  unsigned long long count = 0;
  if (!NextNumber(fields, &count) || count == 0 || count > text.size() / kFieldsPerMove) return EDecoded::kBroken;
  for (unsigned long long i = 0; i < count; ++i) {
    DupAsideMove m;
    unsigned long long folderDev = 0, folderIno = 0, copyDev = 0, copyIno = 0, copySize = 0;
    if (!fields.Next(&m.root) || !fields.Next(&m.folder) || !NextNumber(fields, &folderDev) ||
        !NextNumber(fields, &folderIno) || !fields.Next(&m.name) || !fields.Next(&m.asideName) ||
        !NextNumber(fields, &copyDev) || !NextNumber(fields, &copyIno) || !NextNumber(fields, &copySize) ||
        !m.Identified() || !IsValidMove(m))
      return EDecoded::kBroken;
    m.folderDev = static_cast<dev_t>(folderDev);
    m.folderIno = static_cast<ino_t>(folderIno);
    m.copyDev = static_cast<dev_t>(copyDev);
    m.copyIno = static_cast<ino_t>(copyIno);
    m.copySize = static_cast<off_t>(copySize);
    moves->push_back(std::move(m));
  }
  return fields.AtEnd() ? EDecoded::kMoves : EDecoded::kBroken;
}

int WriteWhole(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    done += static_cast<size_t>(n);
  }
  return 0;
}

int ReadWhole(int fd, std::string* text) {
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    if (text->size() + static_cast<size_t>(n) > kMaxRecordBytes) return EFBIG;
    text->append(buffer, static_cast<size_t>(n));
  }
}

bool IsRecordName(const char* name) {
  const size_t length = std::strlen(name);
  const size_t suffix = std::strlen(kRecordSuffix);
  return length > suffix && std::strcmp(name + length - suffix, kRecordSuffix) == 0;
}

// Takes the lock of a record file; false while a live move holds it.
bool LockNow(int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    if (errno != EINTR) return false;
  return true;
}

// Whether an entry of the records folder (its status) is the user's own
// and no one else may write to it.
bool IsOwnAndPrivate(const struct stat& st, uid_t user) {
  return st.st_uid == user && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The parent of an absolute path ("/" for a top-level name).
std::string ParentOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == 0 || slash == std::string::npos ? std::string("/") : path.substr(0, slash);
}

// Opens the records folder of the acting user `user` when the trust rule
// lets the user rely on it (DupAsideRecord.h). With create, a missing
// folder is made (0700) below the nearest folder that exists, once that one
// passes the rule, never through a link. Invalid with *err: ENOENT when
// there is no such folder (and create was not asked), EPERM with *why when
// the rule refuses it, else the system's reason.
UniqueFd OpenTrustedFolder(uid_t user, bool create, int* err, std::string* why) {
  const std::string folder = CDupAsideRecord::Folder();
  struct stat st;
  if (::lstat(folder.c_str(), &st) != 0) {
    if (!create || (errno != ENOENT && errno != ENOTDIR)) {
      *err = errno;
      *why = std::strerror(errno);
      return UniqueFd();
    }
    std::string existing = ParentOf(folder);
    while (existing != "/" && ::lstat(existing.c_str(), &st) != 0) existing = ParentOf(existing);
    const std::string real = platform::TrustedRealPathFor(existing, user, why);
    if (real.empty()) {
      *err = EPERM;
      return UniqueFd();
    }
    const std::string below = folder.substr(existing == "/" ? 0 : existing.size());
    UniqueFd made(platform::MakeFolderBelow(real, (real == "/" ? std::string() : real) + below, 0700));
    if (!made.valid()) {
      *err = errno;
      *why = std::strerror(errno);
      return UniqueFd();
    }
  }
  const std::string real = platform::TrustedRealPathFor(folder, user, why);
  if (real.empty()) {
    *err = EPERM;
    return UniqueFd();
  }
  UniqueFd dir(::open(real.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!dir.valid() || ::fstat(dir.get(), &st) != 0) {
    *err = errno;
    *why = std::strerror(errno);
    return UniqueFd();
  }
  if (!IsOwnAndPrivate(st, user)) {
    *err = EPERM;
    *why = real + " is not the user's own, or others may write to it";
    return UniqueFd();
  }
  return dir;
}

}  // namespace

bool IsDupAsideName(const std::string& name) {
  const size_t prefix = std::strlen(kDupAsidePrefix);
  if (name.size() != prefix + kDupAsideRandomLength || name.compare(0, prefix, kDupAsidePrefix) != 0) return false;
  for (size_t i = prefix; i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

std::string CDupAsideRecord::Folder() {
  return platform::ProgramStateFolder() + "/" + kRecordFolderName;
}

int CDupAsideRecord::Begin(const std::vector<DupAsideMove>& moves) {
  Finish();
  int err = 0;
  std::string why;
  UniqueFd dir = OpenTrustedFolder(brevox::ActingUser::Now().uid, true, &err, &why);
  if (!dir.valid()) {
    ZXLOG_WARN("[SCANTYPE:kDuplicateFile] no move aside can be recorded in %s: %s", Folder().c_str(), why.c_str());
    return err;
  }
  const std::string text = Encode(moves);
  // A put-back that finds the new file before this process locked it takes
  // it for one left half-written and removes it: a file found unlinked once
  // locked is made again under a new name.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::string random = platform::textfile::RandomLetters(kRecordRandomLength);
    if (random.empty()) return errno ? errno : EIO;
    const std::string name = random + kRecordSuffix;
    UniqueFd fd(::openat(dir.get(), name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.valid()) {
      if (errno == EEXIST) continue;
      return errno;
    }
    while (::flock(fd.get(), LOCK_EX) != 0)
      if (errno != EINTR) return errno;
    struct stat st;
    if (::fstat(fd.get(), &st) != 0) return errno;
    if (st.st_nlink == 0) continue;
    err = WriteWhole(fd.get(), text);
    if (!err && ::fsync(fd.get()) != 0) err = errno;
    if (!err && ::fsync(dir.get()) != 0) err = errno;  // the file's name reaches the disk too
    if (err) {
      ::unlinkat(dir.get(), name.c_str(), 0);
      return err;
    }
    m_dir = std::move(dir);
    m_fd = std::move(fd);
    m_name = name;
    return 0;
  }
  return EEXIST;
}

void CDupAsideRecord::Finish() {
  if (!m_fd.valid()) return;
  // Removed while still locked: no put-back ever sees a finished move.
  if (::unlinkat(m_dir.get(), m_name.c_str(), 0) != 0)
    ZXLOG_WARN("[SCANTYPE:kDuplicateFile] the record of a finished move could not be removed (%s): %s",
               std::strerror(errno), m_name.c_str());
  Leave();
}

void CDupAsideRecord::Leave() {
  m_fd.reset();
  m_dir.reset();
  m_name.clear();
}

void CDupAsideRecord::ForEachLeftBehind(const std::function<bool(const DupAsideMove&)>& putBack) {
  const uid_t user = brevox::ActingUser::Now().uid;
  int err = 0;
  std::string why;
  UniqueFd dirFd = OpenTrustedFolder(user, false, &err, &why);
  if (!dirFd.valid()) {
    // No record was ever made, or none may be relied on.
    if (err != ENOENT && err != ENOTDIR)
      ZXLOG_WARN("[SCANTYPE:kDuplicateFile] the records of copies moved aside are not obeyed: %s", why.c_str());
    return;
  }
  platform::textfile::RemoveLeftTemporariesAt(dirFd.get(), kRewritePrefix);
  std::vector<std::string> names;
  {
    UniqueDir listing = UniqueDir::FromFd(UniqueFd(::fcntl(dirFd.get(), F_DUPFD_CLOEXEC, 0)));
    if (!listing) return;
    ::rewinddir(listing.get());  // the descriptor's offset is shared with the one read above
    while (struct dirent* entry = ::readdir(listing.get()))
      if (IsRecordName(entry->d_name)) names.emplace_back(entry->d_name);
  }
  for (const std::string& name : names) {
    UniqueFd fd(::openat(dirFd.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st;
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (!IsOwnAndPrivate(st, user)) {
      ZXLOG_WARN("[SCANTYPE:kDuplicateFile] a record of a move aside not the user's own, not obeyed: %s",
                 name.c_str());
      continue;
    }
    if (!LockNow(fd.get())) continue;  // a move under way
    if (::fstat(fd.get(), &st) != 0 || st.st_nlink == 0) continue;  // finished meanwhile
    std::string text;
    std::vector<DupAsideMove> moves;
    const EDecoded decoded = ReadWhole(fd.get(), &text) == 0 ? Decode(text, &moves) : EDecoded::kBroken;
    if (decoded == EDecoded::kLaterVersion) {
      ZXLOG_INFO("[SCANTYPE:kDuplicateFile] a record of a move aside of a later version, left alone: %s",
                 name.c_str());
      continue;
    }
    if (decoded == EDecoded::kBroken) {
      ZXLOG_INFO("[SCANTYPE:kDuplicateFile] a record of a move aside that is not whole or names no move of the "
                 "program's, removed: %s",
                 name.c_str());
      ::unlinkat(dirFd.get(), name.c_str(), 0);
      continue;
    }
    std::vector<DupAsideMove> left;
    for (const DupAsideMove& move : moves)
      if (!putBack(move)) left.push_back(move);
    if (left.empty()) {
      ::unlinkat(dirFd.get(), name.c_str(), 0);
    } else if (left.size() != moves.size()) {
      // The moves still aside, in a record that replaces this one whole.
      if (const int rewrite = platform::textfile::WriteFileAtomicallyAt(dirFd.get(), name, Encode(left), 0600,
                                                                       kRewritePrefix))
        ZXLOG_WARN("[SCANTYPE:kDuplicateFile] a record of moves aside could not be rewritten (%s): %s",
                   std::strerror(rewrite), name.c_str());
    }
  }
}
