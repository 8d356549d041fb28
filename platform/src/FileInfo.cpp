#include "platform/FileInfo.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

bool BirthTime(const std::string& path, int64_t* seconds) {
  if (!seconds) return false;
  struct statx stx {};
  // Flags 0: follow symbolic links, as the engine's other status reads do.
  if (statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &stx) == 0) {
    if (stx.stx_mask & STATX_BTIME) {
      *seconds = stx.stx_btime.tv_sec;
      return true;
    }
    if (stx.stx_mask & STATX_MTIME) {
      *seconds = stx.stx_mtime.tv_sec;
      return true;
    }
  } else if (errno != ENOSYS && errno != EPERM) {
    // ENOSYS / EPERM: an old kernel or a sandbox that filters statx; any other
    // error is the path's own.
    return false;
  }
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return false;
  *seconds = st.st_mtim.tv_sec;
  return true;
}

bool IsHiddenName(const std::string& name) {
  size_t end = name.find_last_not_of('/');
  if (end == std::string::npos) return false;  // "" or only slashes
  size_t slash = name.rfind('/', end);
  size_t begin = slash == std::string::npos ? 0 : slash + 1;
  std::string last = name.substr(begin, end + 1 - begin);
  if (last == "." || last == "..") return false;
  return last[0] == '.';
}

}  // namespace platform
