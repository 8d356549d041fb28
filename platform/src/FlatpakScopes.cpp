#include "platform/FlatpakScopes.h"

#include "platform/PosixHandles.h"
#include "platform/ProcessTable.h"
#include "platform/TextFileIo.h"
#include "ProcHelpers.h"

#include <fcntl.h>

#include <cstdlib>
#include <functional>

namespace platform {
namespace {

// Calls visit with each component of every hierarchy's path in the text of
// a /proc/PID/cgroup ("ID:CONTROLLERS:PATH" a line); stops at its first true.
bool AnyCgroupComponent(const std::string& cgroupText, const std::function<bool(const std::string&)>& visit) {
  for (const std::string& line : textfile::SplitLines(cgroupText)) {
    // The path follows the second ":" (it may itself hold ":").
    const size_t first = line.find(':');
    // With no first colon there is no second either, so a line without two colons is skipped.
    const size_t second = first == std::string::npos ? std::string::npos : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::string path = line.substr(second + 1);
    size_t start = 0;
    // The "<=" lets the last component, which has no slash after it, be visited:
    // "/user.slice/app.scope" visits "user.slice" at slash 11, then "app.scope" with slash set to
    // the size, and start then passes the end.
    while (start <= path.size()) {
      size_t slash = path.find('/', start);
      if (slash == std::string::npos) slash = path.size();
      // A leading "/" or a "//" gives an empty component, which is never visited.
      if (slash > start && visit(path.substr(start, slash - start))) return true;
      start = slash + 1;
    }
  }
  return false;
}

bool AllDigits(const std::string& text, size_t from, size_t to) {
  // An empty range is not digits, so "app-flatpak-ID-.scope" or "user@.service" never matches.
  if (from >= to) return false;
  for (size_t i = from; i < to; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

}  // namespace

bool CgroupInFlatpakScope(const std::string& cgroupText, const std::string& appId) {
  if (appId.empty()) return false;
  // With the trailing "-" and the digits check, appId "org.a" matches
  // "app-flatpak-org.a-4821.scope" but not "app-flatpak-org.a-b-12.scope": after the prefix,
  // "b-12" is not all digits.
  const std::string prefix = "app-flatpak-" + appId + "-";
  static const std::string kSuffix = ".scope";
  return AnyCgroupComponent(cgroupText, [&](const std::string& component) {
    return component.size() > prefix.size() + kSuffix.size() && component.compare(0, prefix.size(), prefix) == 0 &&
           component.compare(component.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0 &&
           AllDigits(component, prefix.size(), component.size() - kSuffix.size());
  });
}

bool CgroupBelowUserManager(const std::string& cgroupText, uid_t uid) {
  static const std::string kPrefix = "user@";
  static const std::string kSuffix = ".service";
  return AnyCgroupComponent(cgroupText, [&](const std::string& component) {
    if (component.size() <= kPrefix.size() + kSuffix.size() || component.compare(0, kPrefix.size(), kPrefix) != 0 ||
        component.compare(component.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
      return false;
    const size_t end = component.size() - kSuffix.size();
    if (!AllDigits(component, kPrefix.size(), end)) return false;
    return uid == 0 || component.substr(kPrefix.size(), end - kPrefix.size()) == std::to_string(uid);
  });
}

int InnermostPid(const std::string& statusText) {
  static const std::string kKey = "NSpid:";
  for (const std::string& line : textfile::SplitLines(statusText)) {
    if (line.compare(0, kKey.size(), kKey) != 0) continue;
    // One pid per namespace, the outermost first, separated by tabs.
    const size_t end = line.find_last_not_of(" \t");
    // Returns 0 for an NSpid line that holds nothing after the key.
    if (end == std::string::npos || end < kKey.size()) return 0;
    const size_t begin = line.find_last_of(" \t", end) + 1;  // npos + 1 is 0, inside the key
    // Nine digits at most keeps atoi within int; "NSpid:\t4123\t7" gives begin at the "7" and
    // returns 7. A text with no NSpid line returns 0.
    if (begin < kKey.size() || end + 1 - begin > 9 || !AllDigits(line, begin, end + 1)) return 0;
    return std::atoi(line.c_str() + begin);
  }
  return 0;
}

FlatpakAppState FlatpakAppRunsFor(const std::string& appId, uid_t uid) {
  // /proc is opened once and its descriptor is reused for every process's cgroup read; failing
  // that, nothing can be told.
  UniqueFd proc(::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!proc.valid()) return FlatpakAppState::kCannotTell;
  bool managed = false;
  for (const ProcessInfo& process : RunningProcesses()) {
    // A process whose uid differs is skipped before its cgroup is read.
    if (uid != 0 && process.uid != static_cast<long>(uid)) continue;
    const std::string cgroups = ReadProcText(proc.get(), std::to_string(process.pid) + "/cgroup");
    if (CgroupInFlatpakScope(cgroups, appId)) return FlatpakAppState::kRuns;
    // The scan goes on after managed becomes true, since a later process may still be in the app's
    // scope.
    managed = managed || CgroupBelowUserManager(cgroups, uid);
  }
  return managed ? FlatpakAppState::kDoesNotRun : FlatpakAppState::kCannotTell;
}

}  // namespace platform
