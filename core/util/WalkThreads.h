// How many threads a folder walk lists with: one per CPU the process may run
// on, and one alone when the walk's disk turns (a spinning disk loses more to
// seeks between several listings than it gains), or what
// BREVOX_WALK_THREADS says.
#pragma once

#include <platform/RootEnvironment.h>

#include <sys/types.h>

#include <string>

using platform::kEnvWalkThreads;

// The CPUs the calling thread may run on (sched_getaffinity), at least 1.
unsigned UsableCpuCount();

// Whether the block device dev lies on a rotational disk, as sysfs under
// sysDir ("/sys", or a fixture's) tells: the device's own
// dev/block/MAJ:MIN/queue/rotational, or its disk's for a partition. A
// device sysfs does not know as a block device (tmpfs, overlay, network
// file systems) counts as rotational when any disk in block/ other than
// loop, RAM and zram devices is.
bool IsOnRotationalDisk(dev_t dev, const std::string& sysDir);

// The listing threads for a walk from root: BREVOX_WALK_THREADS when it is a
// number from 1 to 256; else 1 on a rotational disk (sysfs under the system
// root setting) and UsableCpuCount() otherwise.
unsigned WalkThreadCount(const std::string& root);
