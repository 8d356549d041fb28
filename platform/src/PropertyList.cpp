#include "platform/PropertyList.h"
#include "platform/ErrorOutput.h"
#include "TextHelpers.h"

#include "platform/HomeConfinement.h"
#include "platform/PosixHandles.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

// Seconds from 1970-01-01 to 2001-01-01, the epoch of property-list dates.
constexpr int64_t kPlistEpochUnix = 978307200;

struct PlistFree {
  void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

struct MallocFree {
  void operator()(void* p) const { std::free(p); }
};

// A temporary file that is unlinked on destruction unless it was renamed
// into place.
class TempFileGuard {
 public:
  explicit TempFileGuard(std::string path) : m_path(std::move(path)) {}
  ~TempFileGuard() {
    if (!m_committed) unlink(m_path.c_str());
  }
  TempFileGuard(const TempFileGuard&) = delete;
  TempFileGuard& operator=(const TempFileGuard&) = delete;
  void Commit() { m_committed = true; }

 private:
  std::string m_path;
  bool m_committed = false;
};

PlistError ErrorFromErrno(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
      return PlistError::NotFound;
    case EPERM:
    case EACCES:
      return PlistError::NoPermission;
    default:
      return PlistError::IoError;
  }
}

// A failure the system gave: its errno kept for the caller, when asked.
PlistError SystemFailure(int err, int* systemError) {
  if (systemError) *systemError = err;
  return ErrorFromErrno(err);
}


bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;  // no progress and no error: treat as a failed device
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

std::string NodeXml(plist_t node) {
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(node, &xml, &length);
  if (!xml) return {};
  std::unique_ptr<char, void (*)(char*)> owner(xml, plist_to_xml_free);
  return std::string(xml, length);
}

// Whether an integer node whose raw 64 bits exceed INT64_MAX holds a negative
// number (true) or an unsigned one above INT64_MAX (false).
bool IntegerIsNegative(plist_t node) {
#ifdef PLIST_IS_INT
  return plist_int_val_is_negative(node) != 0;
#else
  // libplist 2.2 keeps both in one node type and tells them apart only when
  // writing, so ask its XML writer (this is rare: only top-bit values).
  PlistPtr copy(plist_copy(node));
  if (!copy) return false;
  return NodeXml(copy.get()).find("<integer>-") != std::string::npos;
#endif
}

// Parses binary or XML bytes; libplist 2.2 refuses XML behind a UTF-8
// byte-order mark, which Foundation passes over, so the mark is skipped
// here. Null with the error when the bytes are neither or do not fit
// (ParsePlistBytes); binary tells which form it was.
PlistPtr ParseBinaryOrXml(const std::string& data, const std::string& source, bool* binary, PlistError* error) {
  const size_t skip = HasUtf8ByteOrderMark(data) ? 3 : 0;
  *error = PlistError::Malformed;
  if (data.size() == skip) return nullptr;
  const char* bytes = data.data() + skip;
  const size_t length = data.size() - skip;
  plist_t parsed = nullptr;
  *error = ParsePlistBytes(bytes, length, source, &parsed);
  if (binary) *binary = parsed && plist_is_binary(bytes, static_cast<uint32_t>(length)) != 0;
  return PlistPtr(parsed);
}

void LogRefusedPlist(const std::string& source, const char* why) {
  WriteErrorOutput("property list " + source + " not read: " + why);
}

}  // namespace

namespace {

PlistError RefuseTooLarge(const std::string& source) {
  LogRefusedPlist(source, PlistShapeText(PlistShape::TooLarge));
  return PlistError::Refused;
}

PlistError ReadOpenedPlist(int fd, const std::string& source, std::string* data, int* systemError) {
  if (systemError) *systemError = 0;
  if (fd < 0) return SystemFailure(errno, systemError);
  struct stat st {};
  if (fstat(fd, &st) != 0) return SystemFailure(errno, systemError);
  if (!S_ISREG(st.st_mode)) return PlistError::IoError;
  if (st.st_size > kPlistMaxFileBytes) return RefuseTooLarge(source);
  try {
    data->reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
      ssize_t n = read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return SystemFailure(errno, systemError);
      if (n == 0) break;
      // The file may grow while it is read; the cap holds regardless.
      if (static_cast<int64_t>(data->size()) + n > kPlistMaxFileBytes) return RefuseTooLarge(source);
      data->append(buf, static_cast<size_t>(n));
    }
  } catch (const std::exception&) {
    return PlistError::IoError;  // out of memory
  }
  return PlistError::None;
}

}  // namespace

PlistError ReadPlistFile(const std::string& path, std::string* data, int* systemError) {
  // O_NONBLOCK so that a FIFO at the path cannot hang the scan; regular
  // files ignore it. A root thread acting for a user reads the user's home
  // without following links there.
  UniqueFd fd(OpenAsActingUser(path, O_RDONLY | O_NONBLOCK));
  return ReadOpenedPlist(fd.get(), path, data, systemError);
}

PlistError ParsePlistBytes(const char* bytes, size_t length, const std::string& source, plist_t* root) {
  *root = nullptr;
  const PlistShape shape = MeasurePlistShape(bytes, length);
  if (shape != PlistShape::Fits) {
    LogRefusedPlist(source, PlistShapeText(shape));
    return PlistError::Refused;
  }
  if (length == 0) return PlistError::Malformed;
  // The size cap keeps the length within libplist's 32-bit lengths.
  plist_from_memory(bytes, static_cast<uint32_t>(length), root);
  return *root ? PlistError::None : PlistError::Malformed;
}

PlistError CheckPlistFile(const std::string& path) {
  try {
    std::string data;
    PlistError err = ReadPlistFile(path, &data);
    if (err != PlistError::None) return err;
    if (ParseBinaryOrXml(data, path, nullptr, &err)) return PlistError::None;
    if (err == PlistError::Refused) return err;
    switch (JudgeOpenStepText(data)) {
      case OpenStepVerdict::Valid:
        return PlistError::None;
      case OpenStepVerdict::TooDeep:
        LogRefusedPlist(path, PlistShapeText(PlistShape::TooDeep));
        return PlistError::Refused;
      case OpenStepVerdict::Invalid:
        break;
    }
    return PlistError::Malformed;
  } catch (const std::exception&) {
    return PlistError::IoError;  // out of memory
  }
}

const char* PlistErrorText(PlistError error) {
  switch (error) {
    case PlistError::None:
      return "no error";
    case PlistError::NotFound:
      return "not found";
    case PlistError::NoPermission:
      return "no permission";
    case PlistError::NotDictionary:
      return "top level is not a dictionary";
    case PlistError::Malformed:
      return "malformed property list";
    case PlistError::IoError:
      return "input/output error";
    case PlistError::Refused:
      return "too large or too deeply nested to read";
  }
  return "unknown error";
}

PlistDocument::~PlistDocument() { Reset(); }

PlistDocument::PlistDocument(PlistDocument&& other) noexcept
    : m_root(std::exchange(other.m_root, nullptr)), m_binary(std::exchange(other.m_binary, false)) {}

PlistDocument& PlistDocument::operator=(PlistDocument&& other) noexcept {
  if (this != &other) {
    Reset();
    m_root = std::exchange(other.m_root, nullptr);
    m_binary = std::exchange(other.m_binary, false);
  }
  return *this;
}

void PlistDocument::Reset() {
  if (m_root) plist_free(m_root);
  m_root = nullptr;
  m_binary = false;
}

PlistDocument PlistDocument::NewDictionary() { return PlistDocument(plist_new_dict()); }

PlistError PlistDocument::Load(const std::string& path, bool requireDictionary, int* systemError) {
  Reset();
  std::string data;
  const PlistError err = ReadPlistFile(path, &data, systemError);
  return err != PlistError::None ? err : Parse(data, path, requireDictionary);
}

PlistError PlistDocument::LoadAt(int dirFd, const std::string& name, bool requireDictionary) {
  Reset();
  std::string data;
  UniqueFd fd(::openat(dirFd, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  const PlistError err = ReadOpenedPlist(fd.get(), name, &data, nullptr);
  return err != PlistError::None ? err : Parse(data, name, requireDictionary);
}

PlistError PlistDocument::Parse(const std::string& data, const std::string& source, bool requireDictionary) {
  try {
    bool binary = false;
    PlistError err = PlistError::None;
    PlistPtr root = ParseBinaryOrXml(data, source, &binary, &err);
    if (!root) return err;
    if (requireDictionary && !text::IsPlistDict(root.get())) return PlistError::NotDictionary;
    m_binary = binary;
    m_root = root.release();
    return PlistError::None;
  } catch (const std::exception&) {
    return PlistError::IoError;  // out of memory
  }
}

plist_t PlistDocument::Find(const std::vector<std::string>& keyPath) const {
  plist_t node = m_root;
  for (const std::string& key : keyPath) {
    if (!text::IsPlistDict(node)) return nullptr;
    node = plist_dict_get_item(node, key.c_str());
  }
  return node;
}

std::optional<std::string> PlistDocument::GetString(const std::vector<std::string>& keyPath) const {
  plist_t node = Find(keyPath);
  if (!node || plist_get_node_type(node) != PLIST_STRING) return std::nullopt;
  uint64_t length = 0;
  const char* text = plist_get_string_ptr(node, &length);
  if (!text) return std::nullopt;
  return std::string(text, static_cast<size_t>(length));
}

std::optional<int64_t> PlistDocument::GetInt(const std::vector<std::string>& keyPath) const {
  plist_t node = Find(keyPath);
  if (!node || plist_get_node_type(node) != PLIST_UINT) return std::nullopt;
  uint64_t raw = 0;
  plist_get_uint_val(node, &raw);
  if (raw <= static_cast<uint64_t>(INT64_MAX)) return static_cast<int64_t>(raw);
  if (!IntegerIsNegative(node)) return std::nullopt;  // unsigned, above INT64_MAX
  int64_t value;
  std::memcpy(&value, &raw, sizeof value);  // two's complement bits
  return value;
}

std::optional<bool> PlistDocument::GetBool(const std::vector<std::string>& keyPath) const {
  plist_t node = Find(keyPath);
  if (!node || plist_get_node_type(node) != PLIST_BOOLEAN) return std::nullopt;
  uint8_t value = 0;
  plist_get_bool_val(node, &value);
  return value != 0;
}

std::optional<double> PlistDocument::GetReal(const std::vector<std::string>& keyPath) const {
  plist_t node = Find(keyPath);
  if (!node || plist_get_node_type(node) != PLIST_REAL) return std::nullopt;
  double value = 0;
  plist_get_real_val(node, &value);
  return value;
}

std::optional<int64_t> PlistDocument::GetDateUnix(const std::vector<std::string>& keyPath) const {
  plist_t node = Find(keyPath);
  if (!node || plist_get_node_type(node) != PLIST_DATE) return std::nullopt;
  int32_t sec = 0;
  int32_t usec = 0;
  plist_get_date_val(node, &sec, &usec);
  int64_t seconds = static_cast<int64_t>(sec) + kPlistEpochUnix;
  if (usec < 0) --seconds;  // round down for instants before a whole second
  return seconds;
}

std::vector<std::string> PlistDocument::Keys(const std::vector<std::string>& keyPath) const {
  std::vector<std::string> keys;
  plist_t dict = Find(keyPath);
  if (!text::IsPlistDict(dict)) return keys;
  plist_dict_iter rawIter = nullptr;
  plist_dict_new_iter(dict, &rawIter);
  if (!rawIter) return keys;
  std::unique_ptr<void, MallocFree> iter(rawIter);
  try {
    for (;;) {
      char* rawKey = nullptr;
      plist_t value = nullptr;
      plist_dict_next_item(dict, iter.get(), &rawKey, &value);
      if (!rawKey) break;
      std::unique_ptr<char, MallocFree> key(rawKey);
      keys.emplace_back(key.get());
    }
  } catch (const std::exception&) {
    keys.clear();  // out of memory: an empty answer rather than a partial one
  }
  return keys;
}

bool PlistDocument::Set(const std::vector<std::string>& keyPath, plist_t rawValue) {
  PlistPtr value(rawValue);
  if (keyPath.empty() || !value || !text::IsPlistDict(m_root)) return false;
  // Check every existing step before creating anything, so a failure leaves
  // the tree as it was.
  plist_t node = m_root;
  size_t existing = 0;
  for (; existing + 1 < keyPath.size(); ++existing) {
    plist_t child = plist_dict_get_item(node, keyPath[existing].c_str());
    if (!child) break;
    if (!text::IsPlistDict(child)) return false;
    node = child;
  }
  for (size_t i = existing; i + 1 < keyPath.size(); ++i) {
    plist_t child = plist_new_dict();
    if (!child) return false;
    plist_dict_set_item(node, keyPath[i].c_str(), child);  // node now owns child
    node = child;
  }
  plist_dict_set_item(node, keyPath.back().c_str(), value.release());
  return true;
}

bool PlistDocument::SetString(const std::vector<std::string>& keyPath, const std::string& value) {
  return Set(keyPath, plist_new_string(value.c_str()));
}

bool PlistDocument::SetInt(const std::vector<std::string>& keyPath, int64_t value) {
  // libplist stores every integer in 64 bits and writes a negative one as
  // signed, so the two's complement bits are what it expects.
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return Set(keyPath, plist_new_uint(bits));
}

bool PlistDocument::SetBool(const std::vector<std::string>& keyPath, bool value) {
  return Set(keyPath, plist_new_bool(value ? 1 : 0));
}

bool PlistDocument::Remove(const std::vector<std::string>& keyPath) {
  if (keyPath.empty()) return false;
  plist_t parent = Find(std::vector<std::string>(keyPath.begin(), keyPath.end() - 1));
  if (!text::IsPlistDict(parent) || !plist_dict_get_item(parent, keyPath.back().c_str())) return false;
  plist_dict_remove_item(parent, keyPath.back().c_str());
  return true;
}

std::string PlistDocument::ToXml() const {
  if (!m_root) return {};
  try {
    return NodeXml(m_root);
  } catch (const std::exception&) {
    return {};
  }
}

PlistError PlistDocument::SaveAtomic(const std::string& path, bool binary, int* systemError) const {
  if (systemError) *systemError = 0;
  if (!m_root || path.empty()) return PlistError::Malformed;
  try {
    char* raw = nullptr;
    uint32_t length = 0;
    if (binary)
      plist_to_bin(m_root, &raw, &length);
    else
      plist_to_xml(m_root, &raw, &length);
    if (!raw) return PlistError::Malformed;
    std::unique_ptr<char, void (*)(char*)> bytes(raw, binary ? plist_to_bin_free : plist_to_xml_free);

    // The temporary lives beside the target so that rename() stays within
    // one file system and is atomic.
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string tmpPath = (folder == "/" ? "" : folder) + "/." + base + ".XXXXXX";
    UniqueFd fd(mkostemp(tmpPath.data(), O_CLOEXEC));
    if (fd.get() < 0) return SystemFailure(errno, systemError);
    TempFileGuard guard(tmpPath);

    struct stat original {};
    if (stat(path.c_str(), &original) == 0) {
      if (fchmod(fd.get(), original.st_mode & 07777) != 0) return SystemFailure(errno, systemError);
      struct stat mine {};
      if (fstat(fd.get(), &mine) != 0) return SystemFailure(errno, systemError);
      // Only root may give a file away; a caller that cannot keep the owner
      // gets NoPermission rather than a file that silently changed hands.
      if ((mine.st_uid != original.st_uid || mine.st_gid != original.st_gid) &&
          fchown(fd.get(), original.st_uid, original.st_gid) != 0)
        return SystemFailure(errno, systemError);
    } else if (errno == ENOENT) {
      if (fchmod(fd.get(), 0644) != 0) return SystemFailure(errno, systemError);
    } else {
      return SystemFailure(errno, systemError);
    }

    if (!WriteAll(fd.get(), bytes.get(), length)) return SystemFailure(errno, systemError);
    if (fsync(fd.get()) != 0) return SystemFailure(errno, systemError);
    if (!fd.Close()) return SystemFailure(errno, systemError);
    if (rename(tmpPath.c_str(), path.c_str()) != 0) return SystemFailure(errno, systemError);
    guard.Commit();

    // Make the rename itself durable; the new file is already in place, so a
    // failure here is not reported.
    UniqueFd dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) fsync(dir.get());
    return PlistError::None;
  } catch (const std::exception&) {
    return PlistError::IoError;  // out of memory
  }
}

}  // namespace platform
