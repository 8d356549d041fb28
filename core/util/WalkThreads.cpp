/*
 * Decides how many threads a folder walk lists with. A valid environment value wins. Otherwise a
 * root on a rotational disk, as sysfs reports it, gets one thread, and any other root gets the
 * CPUs in the process's affinity set, capped at kMaxThreads. The rotational test reads the
 * device's own queue flag, then its parent's, and last scans the real disks under block/.
 */
#include "util/WalkThreads.h"

#include <dirent.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include <platform/PosixHandles.h>
#include <platform/Settings.h>

#include "ZxLib.h"

namespace {

// Caps both the environment value and the CPU count.
constexpr unsigned kMaxThreads = 256;

// 1 or 0 from a sysfs "rotational" file; -1 when it cannot be read.
int ReadFlag(const std::string& path) {
  std::ifstream in(path);
  int value = -1;
  // Any nonzero number counts as rotational; text that does not parse gives -1.
  if (!(in >> value)) return -1;
  return value != 0 ? 1 : 0;
}

bool IsVirtualDiskName(const char* name) {
  return std::strncmp(name, "loop", 4) == 0 || std::strncmp(name, "ram", 3) == 0 ||
         std::strncmp(name, "zram", 4) == 0;
}

bool AnyDiskRotational(const std::string& sysDir) {
  UniqueDir dir(::opendir((sysDir + "/block").c_str()));
  if (!dir) return false;
  while (struct dirent* entry = ::readdir(dir.get())) {
    // Dot entries and loop, RAM and zram devices are skipped, since they are not physical disks.
    if (entry->d_name[0] == '.' || IsVirtualDiskName(entry->d_name)) continue;
    if (ReadFlag(sysDir + "/block/" + entry->d_name + "/queue/rotational") == 1) return true;
  }
  return false;
}

}  // namespace

unsigned UsableCpuCount() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // The affinity set can be smaller than the machine. If it cannot be read or is empty,
  // hardware_concurrency is used, and failing that 1.
  if (::sched_getaffinity(0, sizeof(set), &set) == 0) {
    const int count = CPU_COUNT(&set);
    if (count > 0) return static_cast<unsigned>(count);
  }
  const unsigned hardware = std::thread::hardware_concurrency();
  return hardware > 0 ? hardware : 1;
}

bool IsOnRotationalDisk(dev_t dev, const std::string& sysDir) {
  const std::string device =
      sysDir + "/dev/block/" + std::to_string(major(dev)) + ":" + std::to_string(minor(dev));
  int flag = ReadFlag(device + "/queue/rotational");
  // A partition has no queue of its own; its disk is the folder above it.
  if (flag < 0) flag = ReadFlag(device + "/../queue/rotational");
  if (flag >= 0) return flag == 1;
  // Neither the device nor its parent had a readable flag, so the answer comes from whether any
  // real disk is rotational.
  return AnyDiskRotational(sysDir);
}

unsigned WalkThreadCount(const std::string& root) {
  if (const std::optional<std::string> setting = platform::EnvironmentValue(kEnvWalkThreads)) {
    const char* text = setting->c_str();
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // The whole text must be a number in range: "4x" fails the end check, and "0" or "300" fails
    // the range.
    if (end != text && *end == '\0' && value >= 1 && value <= static_cast<long>(kMaxThreads))
      return static_cast<unsigned>(value);
    ZXLOG_WARN("%s=%s is not a number from 1 to %u: ignored", kEnvWalkThreads, text, kMaxThreads);
  }
  struct stat st;
  // If stat fails, the rotational test is skipped and the CPU count is used.
  if (::stat(root.c_str(), &st) == 0 && IsOnRotationalDisk(st.st_dev, platform::SysPath("/sys"))) return 1;
  const unsigned cpus = UsableCpuCount();
  return cpus < kMaxThreads ? cpus : kMaxThreads;
}
