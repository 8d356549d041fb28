#include "scan/DupCleanGuard.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include <platform/PosixHandles.h>

#include "MD5/md5.h"
#include "ZxLib.h"
#include "scan/DupContentGrouper.h"

namespace {

constexpr size_t kVerifyBlock = 256 * 1024;

// Opens a regular file without following a link at its last component.
// Non-blocking, so that a FIFO (or device) put at the path after it was
// checked cannot hold the clean thread in open(); whatever opened must then
// be a regular file, and only that gets blocking reads back.
UniqueFd OpenRegular(const std::string& path, struct stat* st) {
  constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
  UniqueFd fd(::open(path.c_str(), kFlags | O_NOATIME));
  if (!fd.valid() && errno == EPERM) fd.reset(::open(path.c_str(), kFlags));
  if (!fd.valid() || ::fstat(fd.get(), st) != 0 || !S_ISREG(st->st_mode)) return UniqueFd();
  const int status = ::fcntl(fd.get(), F_GETFL);
  if (status == -1 || ::fcntl(fd.get(), F_SETFL, status & ~O_NONBLOCK) == -1) return UniqueFd();
  return fd;
}

// Reads up to length bytes (fewer only at the end of the file); -1 on error.
ssize_t ReadFull(int fd, unsigned char* buffer, size_t length) {
  size_t done = 0;
  while (done < length) {
    const ssize_t n = ::read(fd, buffer + done, length - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

bool Refuse(const char* why, const std::string& path) {
  ZXLOG_INFO("[SCANTYPE:kDuplicateFile] clean refused, %s: %s", why, path.c_str());
  return false;
}

// Reads the copy to its end, digesting it, and when a kept file is open
// compares it byte for byte. Returns the MD5 text, empty on a read error or a
// difference.
std::string DigestComparing(int copyFd, int keptFd, long long* length) {
  std::vector<unsigned char> copy(kVerifyBlock), kept(keptFd >= 0 ? kVerifyBlock : 0);
  MD5_CTX ctx;
  MD5Init(&ctx);
  *length = 0;
  for (;;) {
    const ssize_t n = ReadFull(copyFd, copy.data(), copy.size());
    if (n < 0) return {};
    if (keptFd >= 0 && (ReadFull(keptFd, kept.data(), kept.size()) != n ||
                        std::memcmp(copy.data(), kept.data(), static_cast<size_t>(n)) != 0))
      return {};
    if (n == 0) break;
    MD5Update(&ctx, copy.data(), static_cast<unsigned int>(n));
    *length += n;
  }
  return DupMd5Hex(&ctx);
}

}  // namespace

CDupKeptFiles& CDupKeptFiles::GetInstance() {
  // Never freed: a clean may run on the clean thread until the process ends.
  static CDupKeptFiles* instance = new CDupKeptFiles();
  return *instance;
}

void CDupKeptFiles::Remember(const std::string& path, const Reported& report) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_files[path] = report;
}

bool CDupKeptFiles::Lookup(const std::string& path, const std::string& digest, Reported* report) const {
  std::lock_guard<std::mutex> guard(m_lock);
  auto it = m_files.find(path);
  if (it == m_files.end() || it->second.digest != digest) return false;
  *report = it->second;
  return true;
}

bool VerifyDuplicateItem(const ST_BaseData& data, long long length, const std::string* keptPath,
                         struct stat* verified) {
  std::string expected = data.strId;
  ZxLib::StrToLower(expected);
  if (expected.size() != 32) return Refuse("the item carries no digest", data.strPath);
  struct stat st;
  UniqueFd copy = OpenRegular(data.strPath, &st);
  if (!copy.valid()) return Refuse("cannot read it as a regular file", data.strPath);
  if (st.st_size != length) return Refuse("its size changed since the scan", data.strPath);
  UniqueFd kept;
  if (keptPath) {
    struct stat keptSt;
    kept = OpenRegular(*keptPath, &keptSt);
    if (!kept.valid()) return Refuse("the kept file is gone", *keptPath);
    if (keptSt.st_size != st.st_size) return Refuse("the kept file changed", *keptPath);
  }
  long long read = 0;
  const std::string digest = DigestComparing(copy.get(), kept.valid() ? kept.get() : -1, &read);
  if (digest.empty())
    return Refuse(keptPath ? "it no longer equals the kept file" : "it cannot be read", data.strPath);
  if (read != length || digest != expected) return Refuse("its content changed since the scan", data.strPath);
  *verified = st;
  return true;
}
