#include "platform/ChromeFamily.h"

#include "platform/FileSystemIdentity.h"
#include "platform/FlatpakScopes.h"
#include "platform/LinuxPlaces.h"
#include "platform/ProcessTable.h"
#include "platform/Settings.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The browsers' names, and the executable of each one's Linux package.
struct BrowserFacts {
  const char* name;
  const char* linuxExecutable;
};

const BrowserFacts& Facts(ChromeBrowser browser) {
  static const BrowserFacts kChrome{"Google Chrome", kLinuxChromeExecutable};
  static const BrowserFacts kChromium{"Chromium", kLinuxChromiumExecutable};
  return browser == ChromeBrowser::kChromium ? kChromium : kChrome;
}

// The executables of the builds, as their packages install them: a path,
// or for a snap its folder in /snap and the path inside each revision.
struct BuildExecutable {
  ChromeBrowser browser;
  const char* path;         // an absolute path, or the snap's folder
  const char* insideSnap;   // null for a plain path
};
constexpr BuildExecutable kBuildExecutables[] = {
    {ChromeBrowser::kGoogleChrome, kLinuxChromeExecutable, nullptr},
    {ChromeBrowser::kGoogleChrome, "/opt/google/chrome-beta/chrome", nullptr},
    {ChromeBrowser::kGoogleChrome, "/opt/google/chrome-unstable/chrome", nullptr},
    {ChromeBrowser::kChromium, kLinuxChromiumExecutable, nullptr},
    {ChromeBrowser::kChromium, "/snap/chromium", "usr/lib/chromium-browser/chrome"},
};

// The owner of the home, whose processes alone count; the calling
// file-system user when it cannot be looked at.
long HomeOwner(const std::string& home) {
  struct stat st;
  if (!home.empty() && ::stat(home.c_str(), &st) == 0) return static_cast<long>(st.st_uid);
  return static_cast<long>(CurrentFileSystemUid());
}

long OwnerOf(const ChromeInstallProcesses& install) {
  return install.owner >= 0 ? install.owner : static_cast<long>(CurrentFileSystemUid());
}

// Whether a process of that user runs one of the browser's executables, by
// the path its executable reads at (a process whose executable cannot be
// read, a zombie, runs none: the first word of its command line is its own
// choice, never proof).
bool BrowserProcessRuns(ChromeBrowser browser, long user) {
  const ChromeInstallProcesses executables = ChromeBrowserExecutables(browser);
  for (const ProcessInfo& p : RunningProcesses()) {
    if (p.uid == user && IsInstallExecutable(executables, p.exePath)) return true;
  }
  return false;
}

// This machine's name as the browser writes it into its lock.
std::string HostName() {
  char name[HOST_NAME_MAX + 1] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

}  // namespace

const char* ChromeBrowserName(ChromeBrowser browser) { return Facts(browser).name; }

bool ChromeBrowserOfName(const std::string& name, ChromeBrowser* browser) {
  for (ChromeBrowser candidate : {ChromeBrowser::kGoogleChrome, ChromeBrowser::kChromium}) {
    if (name == Facts(candidate).name) {
      if (browser) *browser = candidate;
      return true;
    }
  }
  return false;
}

const char* ChromeBrowserLinuxExecutable(ChromeBrowser browser) { return Facts(browser).linuxExecutable; }

ChromeInstallProcesses ChromeBrowserExecutables(ChromeBrowser browser) {
  ChromeInstallProcesses executables;
  for (const BuildExecutable& build : kBuildExecutables) {
    if (build.browser != browser) continue;
    if (build.insideSnap)
      executables.snapExecutables.push_back({SysPath(build.path), build.insideSnap});
    else
      executables.executablePaths.push_back(SysPath(build.path));
  }
  return executables;
}

ChromeInstallProcesses ChromeFamilyProcesses() {
  ChromeInstallProcesses family;
  for (ChromeBrowser browser : {ChromeBrowser::kGoogleChrome, ChromeBrowser::kChromium}) {
    ChromeInstallProcesses own = ChromeBrowserExecutables(browser);
    for (std::string& path : own.executablePaths) family.executablePaths.push_back(std::move(path));
    for (auto& snap : own.snapExecutables) family.snapExecutables.push_back(std::move(snap));
  }
  return family;
}

ChromeInstallProcesses FlatpakInstallProcesses(const std::string& appId) {
  ChromeInstallProcesses install;
  install.flatpakAppId = appId;
  return install;
}

bool IsInstallExecutable(const ChromeInstallProcesses& install, const std::string& exePath) {
  if (exePath.empty()) return false;
  for (const std::string& path : install.executablePaths)
    if (exePath == path) return true;
  for (const ChromeInstallProcesses::SnapExecutable& snap : install.snapExecutables) {
    // "<folder>/" and one component, the revision, before the path inside.
    const std::string top = snap.folder + "/";
    if (snap.folder.empty() || snap.inside.empty() || exePath.compare(0, top.size(), top) != 0) continue;
    const size_t revisionEnd = exePath.find('/', top.size());
    if (revisionEnd == std::string::npos || revisionEnd == top.size()) continue;
    if (exePath.compare(revisionEnd + 1, std::string::npos, snap.inside) == 0) return true;
  }
  return false;
}

bool IsChromeBrowserExecutable(ChromeBrowser browser, const std::string& exePath) {
  return IsInstallExecutable(ChromeBrowserExecutables(browser), exePath);
}

ChromeInstallProcesses InstallProcessesOf(const ChromeBrowserPlace& place) {
  ChromeInstallProcesses install =
      place.flatpakAppId.empty() ? ChromeFamilyProcesses() : FlatpakInstallProcesses(place.flatpakAppId);
  install.owner = HomeOwner(place.home);
  return install;
}

bool IsInstallBrowser(int pid, const ChromeInstallProcesses& install) {
  const long user = OwnerOf(install);
  if (!install.flatpakAppId.empty())
    return FlatpakAppRunsFor(install.flatpakAppId, static_cast<uid_t>(user)) != FlatpakAppState::kDoesNotRun;
  const PinnedProcess process(pid);
  if (!process.Found()) return false;
  // Another user's process is no browser of this user's profile (its
  // executable cannot even be read without root, as the browser finds),
  // whoever asks.
  if (process.Owner() != user) return false;
  // A zombie, or a process that ended since the pin, has no executable to
  // read, or is not the one read.
  return IsInstallExecutable(install, process.Executable()) && process.StillAlive();
}

namespace {

// SIGTERM to the user's processes in a scope of the Flatpak application
// whose pid inside their sandbox is the one the lock names: the browser, as
// the host sees it.
int EndFlatpakBrowser(int pid, const std::string& appId, uid_t user) {
  if (FlatpakAppRunsFor(appId, user) != FlatpakAppState::kRuns) return 0;
  int signalled = 0;
  for (const ProcessInfo& listed : RunningProcesses()) {
    if (listed.uid != static_cast<long>(user) || listed.pid == ::getpid()) continue;
    const PinnedProcess process(listed.pid);
    if (!process.Found() || process.Owner() != static_cast<long>(user)) continue;
    if (!CgroupInFlatpakScope(process.ReadProcFile("cgroup"), appId)) continue;
    if (InnermostPid(process.ReadProcFile("status")) != pid) continue;
    if (process.Signal(SIGTERM) == 0) ++signalled;
  }
  return signalled;
}

}  // namespace

int EndInstallBrowser(int pid, const ChromeInstallProcesses& install) {
  if (pid <= 0) return 0;
  // The install's owner's (when set); else the calling user's (real user id).
  const long user = install.owner >= 0 ? install.owner : static_cast<long>(::getuid());
  if (!install.flatpakAppId.empty()) return EndFlatpakBrowser(pid, install.flatpakAppId, static_cast<uid_t>(user));
  return TerminateUserProcess(
      pid, [&install](const std::string& exe) { return IsInstallExecutable(install, exe); }, user);
}

ProfileLock ReadProfileLock(const std::string& userDataFolder, const ChromeInstallProcesses& install) {
  ProfileLock lock;
  const std::string path = userDataFolder + "/" + kProfileLockName;
  char target[512];
  const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
  if (n < 0) {
    // No link: no lock. Anything else in its place (a file, a link that
    // cannot be read) names no host and pid, so nothing says it is stale.
    if (errno == ENOENT || errno == ENOTDIR) return lock;
    lock.state = ProfileLock::State::kHeld;
    return lock;
  }
  const std::string text(target, static_cast<size_t>(n));
  // The host name may itself hold "-": the pid follows the last one.
  const size_t dash = text.rfind('-');
  lock.state = ProfileLock::State::kHeld;
  if (dash == std::string::npos || dash == 0 || dash + 1 == text.size()) return lock;
  const std::string digits = text.substr(dash + 1);
  char* end = nullptr;
  errno = 0;
  const long pid = std::strtol(digits.c_str(), &end, 10);
  if (*end != '\0' || errno != 0 || pid <= 0 || pid > INT_MAX || digits[0] < '0' || digits[0] > '9') return lock;
  lock.host = text.substr(0, dash);
  lock.pid = static_cast<int>(pid);
  if (lock.host != HostName())
    lock.state = ProfileLock::State::kOtherHost;
  else if (!IsInstallBrowser(lock.pid, install))
    lock.state = ProfileLock::State::kStale;
  return lock;
}

bool IsProfileLockInUse(const ProfileLock& lock) {
  return lock.state == ProfileLock::State::kHeld || lock.state == ProfileLock::State::kOtherHost;
}

bool IsProfileFolderInUse(const std::string& userDataFolder, const ChromeInstallProcesses& install) {
  return IsProfileLockInUse(ReadProfileLock(userDataFolder, install));
}

bool ChromeBrowserProfileInUse(ChromeBrowser browser, const std::string& home) {
  for (const ChromeBrowserPlace& place : ChromeBrowserPlaces(browser, home))
    if (IsProfileFolderInUse(place.userData, InstallProcessesOf(place))) return true;
  return false;
}

bool ChromeBrowserHasStaleLock(ChromeBrowser browser, const std::string& home) {
  for (const ChromeBrowserPlace& place : ChromeBrowserPlaces(browser, home))
    if (ReadProfileLock(place.userData, InstallProcessesOf(place)).state == ProfileLock::State::kStale) return true;
  return false;
}

bool ChromeBrowserRuns(ChromeBrowser browser, const std::string& home) {
  return ChromeBrowserProfileInUse(browser, home) || BrowserProcessRuns(browser, HomeOwner(home));
}

bool ChromeBrowserPlaceInUse(const ChromeBrowserPlace& place) {
  return IsProfileFolderInUse(place.userData, InstallProcessesOf(place)) ||
         BrowserProcessRuns(place.browser, HomeOwner(place.home));
}

int EndChromeBrowser(ChromeBrowser browser, const std::string& home) {
  const ChromeInstallProcesses executables = ChromeBrowserExecutables(browser);
  int ended = TerminateProcessesWhere(
      [&executables](const std::string& exe) { return IsInstallExecutable(executables, exe); }, HomeOwner(home));
  for (const ChromeBrowserPlace& place : ChromeBrowserPlaces(browser, home)) {
    const ChromeInstallProcesses install = InstallProcessesOf(place);
    const ProfileLock lock = ReadProfileLock(place.userData, install);
    if (lock.state == ProfileLock::State::kHeld) ended += EndInstallBrowser(lock.pid, install);
  }
  return ended;
}

}  // namespace platform
