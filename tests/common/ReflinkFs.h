// A file system whose files can share blocks, for one test: an XFS image
// (made by mkfs.xfs of xfsprogs, with reflink on) loop-mounted on a fixture
// folder (LoopFs), so that "cp --reflink=always" makes copies that share
// every block with their original. Skipped as LoopFs says.
#pragma once

#include "LoopFs.h"

#include <string>

namespace testenv {

class ReflinkFs : public LoopFs {
 public:
  ReflinkFs(const std::string& image, const std::string& folder)
      : LoopFs(image, folder, {"mkfs.xfs", "xfsprogs", "-q -f -m reflink=1", ""}) {}

  // Copies source to target sharing every block ("cp --reflink=always");
  // false when the file system refuses.
  static bool ReflinkCopy(const std::string& source, const std::string& target) {
    int status = -1;
    RunCommand("cp --reflink=always '" + source + "' '" + target + "' 2>&1", &status);
    return status == 0;
  }
};

}  // namespace testenv
