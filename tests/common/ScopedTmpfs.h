// A memory file system mounted on a fixture folder for one test (root only),
// detached again when the object goes, whatever the test did meanwhile, so
// nothing stays mounted after a failure.
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <string>

namespace testenv {

class ScopedTmpfs {
 public:
  // The folder must exist. mounted() tells whether it worked (not root, or
  // no right to mount: the caller skips). Room for two files that hold
  // 50 MiB each (memory is taken only as they are filled).
  explicit ScopedTmpfs(const std::string& folder) : m_folder(folder) {
    m_mounted = ::geteuid() == 0 && ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=128m,mode=0755") == 0;
  }
  ~ScopedTmpfs() {
    if (m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
  }
  ScopedTmpfs(const ScopedTmpfs&) = delete;
  ScopedTmpfs& operator=(const ScopedTmpfs&) = delete;

  bool mounted() const { return m_mounted; }

 private:
  std::string m_folder;
  bool m_mounted = false;
};

}  // namespace testenv
