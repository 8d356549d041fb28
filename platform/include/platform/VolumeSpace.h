// The size figures of the file system that holds a path, as statvfs(3)
// gives them: the program's "Available Space" and "Occupied Space" come
// from here. A test can put figures of its own in place of the machine's,
// so that a page shows a fixture's disk and never the disk of whatever
// machine runs the test.
#pragma once

#include <sys/statvfs.h>

#include <functional>
#include <string>

namespace platform {

// statvfs(path), or what a test's source answers for it; false (and *out
// left as it was) when the query fails. Thread-safe; a source is called on
// the thread that asks.
bool QueryVolumeSpace(const std::string& path, struct statvfs* out);

// Answers in place of statvfs for every path from now on; nullptr puts the
// machine's file systems back. Thread-safe.
using VolumeSpaceSource = std::function<bool(const std::string& path, struct statvfs* out)>;
void SetVolumeSpaceSource(VolumeSpaceSource source);

}  // namespace platform
