// A file system of a kind the test needs, for one test: made by its Debian
// tool in an image file of the test's tree and loop-mounted on a fixture
// folder. Needs root, a loop device and the tool; where any is missing ok()
// is false and error() says why, for the test's skip. Detached when the
// object goes, whatever the test did; the loop device goes with the mount
// (mount's autoclear). ReflinkFs.h and CompressedFs.h name the kinds.
#pragma once

#include "TestEnv.h"

#include <sys/mount.h>
#include <unistd.h>

#include <string>

namespace testenv {

class LoopFs {
 public:
  struct Kind {
    std::string tool;          // the mkfs program ("mkfs.xfs")
    std::string package;       // the Debian package that has it
    std::string options;       // its options before the image
    std::string mountOptions;  // besides "loop"; may be empty
  };

  // image: the file to hold the file system (made here, 300 MiB of holes:
  // the smallest XFS mkfs.xfs makes, ample for btrfs); folder: an existing
  // folder to mount it on.
  LoopFs(const std::string& image, const std::string& folder, const Kind& kind) : m_folder(folder) {
    if (::geteuid() != 0) {
      m_error = "mounting a file system image needs root";
      return;
    }
    int status = -1;
    RunCommand("command -v " + kind.tool + " >/dev/null 2>&1", &status);
    if (status != 0) {
      m_error = kind.tool + " (" + kind.package + ") is not installed";
      return;
    }
    const std::string made =
        RunCommand("truncate -s 300M '" + image + "' 2>&1 && " + kind.tool + " " + kind.options + " '" + image +
                       "' 2>&1",
                   &status);
    if (status != 0) {
      m_error = kind.tool + " failed: " + made;
      return;
    }
    const std::string options = kind.mountOptions.empty() ? "loop" : "loop," + kind.mountOptions;
    const std::string mounted = RunCommand("mount -o " + options + " '" + image + "' '" + folder + "' 2>&1", &status);
    if (status != 0) {
      m_error = "cannot mount the image (no loop device here?): " + mounted;
      return;
    }
    m_mounted = true;
  }
  ~LoopFs() {
    if (m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
  }
  LoopFs(const LoopFs&) = delete;
  LoopFs& operator=(const LoopFs&) = delete;

  bool ok() const { return m_mounted; }
  const std::string& error() const { return m_error; }

 private:
  std::string m_folder;
  std::string m_error;
  bool m_mounted = false;
};

}  // namespace testenv
