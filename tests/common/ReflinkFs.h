// A file system whose files can share blocks, for one test: an XFS image
// (made by mkfs.xfs of xfsprogs, with reflink on) in a file of the test's
// tree, loop-mounted on a fixture folder, so that "cp --reflink=always"
// makes copies that share every block with their original. Needs root, a
// loop device and mkfs.xfs; where any is missing ok() is false and error()
// says why, for the test's skip. Detached when the object goes, whatever the
// test did; the loop device goes with the mount (mount's autoclear).
#pragma once

#include "TestEnv.h"

#include <sys/mount.h>
#include <unistd.h>

#include <string>

namespace testenv {

class ReflinkFs {
 public:
  // image: the file to hold the file system (made here); folder: an
  // existing folder to mount it on.
  ReflinkFs(const std::string& image, const std::string& folder) : m_folder(folder) {
    if (::geteuid() != 0) {
      m_error = "mounting a file system image needs root";
      return;
    }
    int status = -1;
    RunCommand("command -v mkfs.xfs >/dev/null 2>&1", &status);
    if (status != 0) {
      m_error = "mkfs.xfs (xfsprogs) is not installed";
      return;
    }
    // 300 MiB: the smallest XFS mkfs.xfs makes; a sparse file holds little.
    const std::string made = RunCommand("truncate -s 300M '" + image + "' 2>&1 && mkfs.xfs -q -f -m reflink=1 '" +
                                            image + "' 2>&1",
                                        &status);
    if (status != 0) {
      m_error = "mkfs.xfs failed: " + made;
      return;
    }
    const std::string mounted = RunCommand("mount -o loop '" + image + "' '" + folder + "' 2>&1", &status);
    if (status != 0) {
      m_error = "cannot mount the image (no loop device here?): " + mounted;
      return;
    }
    m_mounted = true;
  }
  ~ReflinkFs() {
    if (m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
  }
  ReflinkFs(const ReflinkFs&) = delete;
  ReflinkFs& operator=(const ReflinkFs&) = delete;

  bool ok() const { return m_mounted; }
  const std::string& error() const { return m_error; }

  // Copies source to target sharing every block ("cp --reflink=always");
  // false when the file system refuses.
  static bool ReflinkCopy(const std::string& source, const std::string& target) {
    int status = -1;
    RunCommand("cp --reflink=always '" + source + "' '" + target + "' 2>&1", &status);
    return status == 0;
  }

 private:
  std::string m_folder;
  std::string m_error;
  bool m_mounted = false;
};

}  // namespace testenv
