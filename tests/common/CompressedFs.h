// A file system that compresses what is written to it, for one test: a
// btrfs image (made by mkfs.btrfs of btrfs-progs) loop-mounted with
// compress=zstd on a fixture folder (LoopFs). A file of text holds a small
// part of its length on the disk once written out, though its status
// counts every block; random bytes stay as they are. Skipped as LoopFs says.
#pragma once

#include "LoopFs.h"

#include <string>

namespace testenv {

class CompressedFs : public LoopFs {
 public:
  CompressedFs(const std::string& image, const std::string& folder)
      : LoopFs(image, folder, {"mkfs.btrfs", "btrfs-progs", "-q -f", "compress=zstd"}) {}
};

}  // namespace testenv
