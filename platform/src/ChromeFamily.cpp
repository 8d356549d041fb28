#include "platform/ChromeFamily.h"

#include "platform/FileSystemIdentity.h"
#include "platform/FlatpakScopes.h"
#include "platform/LinuxPlaces.h"
#include "platform/ProcessTable.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace platform {
namespace {

struct BrowserFacts {
  const char* name;
  const char* linuxExecutable;
  const char* macUserData;  // below the home
  const char* macCaches;    // below the home
  const char* linuxFolder;  // below $XDG_CONFIG_HOME and $XDG_CACHE_HOME
};

const BrowserFacts& Facts(ChromeBrowser browser) {
  static const BrowserFacts kChrome{"Google Chrome", kLinuxChromeExecutable,
                                    "/Library/Application Support/Google/Chrome", "/Library/Caches/Google/Chrome",
                                    "google-chrome"};
  static const BrowserFacts kChromium{"Chromium", kLinuxChromiumExecutable, "/Library/Application Support/Chromium",
                                      "/Library/Caches/Chromium", "chromium"};
  return browser == ChromeBrowser::kChromium ? kChromium : kChrome;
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

ChromeInstallProcesses ChromeFamilyProcesses() {
  ChromeInstallProcesses family;
  for (ChromeBrowser browser : {ChromeBrowser::kGoogleChrome, ChromeBrowser::kChromium}) {
    family.executableNames.push_back(Facts(browser).name);
    family.executablePaths.push_back(Facts(browser).linuxExecutable);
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
  const size_t slash = exePath.rfind('/');
  const std::string name = slash == std::string::npos ? exePath : exePath.substr(slash + 1);
  for (const std::string& known : install.executableNames)
    if (name == known) return true;
  return false;
}

std::vector<ChromeBrowserPlace> ChromeBrowserPlaces(ChromeBrowser browser, const std::string& home) {
  const BrowserFacts& facts = Facts(browser);
  return {{home + facts.macUserData, home + facts.macCaches},
          {XdgConfigHome(home) + "/" + facts.linuxFolder, XdgCacheHome(home) + "/" + facts.linuxFolder}};
}

bool IsInstallBrowser(int pid, const ChromeInstallProcesses& install) {
  const uid_t user = CurrentFileSystemUid();
  if (!install.flatpakAppId.empty())
    return FlatpakAppRunsFor(install.flatpakAppId, user) != FlatpakAppState::kDoesNotRun;
  const PinnedProcess process(pid);
  if (!process.Found()) return false;
  // Another user's process is no browser of this user's profile (its
  // executable cannot even be read without root, as the browser finds).
  if (user != 0 && process.Owner() != static_cast<long>(user)) return false;
  // A zombie, or a process that ended since the pin, has no executable to
  // read, or is not the one read.
  return IsInstallExecutable(install, process.Executable()) && process.StillAlive();
}

namespace {

// SIGTERM to the user's processes in a scope of the Flatpak application
// whose pid inside their sandbox is the one the lock names: the browser, as
// the host sees it.
int EndFlatpakBrowser(int pid, const std::string& appId) {
  const uid_t user = ::getuid();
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
  if (!install.flatpakAppId.empty()) return EndFlatpakBrowser(pid, install.flatpakAppId);
  return TerminateUserProcess(pid, [&install](const std::string& exe) { return IsInstallExecutable(install, exe); });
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
    if (IsProfileFolderInUse(place.userData, place.processes)) return true;
  return false;
}

bool ChromeBrowserHasStaleLock(ChromeBrowser browser, const std::string& home) {
  for (const ChromeBrowserPlace& place : ChromeBrowserPlaces(browser, home))
    if (ReadProfileLock(place.userData, place.processes).state == ProfileLock::State::kStale) return true;
  return false;
}

bool ChromeBrowserRuns(ChromeBrowser browser, const std::string& home) {
  if (ChromeBrowserProfileInUse(browser, home)) return true;
  const BrowserFacts& facts = Facts(browser);
  return IsExecutableRunning(facts.name) || IsExecutablePathRunning(facts.linuxExecutable);
}

int EndChromeBrowser(ChromeBrowser browser, const std::string& home) {
  const BrowserFacts& facts = Facts(browser);
  int ended = TerminateProcessesNamed(facts.name) + TerminateProcessesAtPath(facts.linuxExecutable);
  for (const ChromeBrowserPlace& place : ChromeBrowserPlaces(browser, home)) {
    const ProfileLock lock = ReadProfileLock(place.userData, place.processes);
    if (lock.state == ProfileLock::State::kHeld) ended += EndInstallBrowser(lock.pid, place.processes);
  }
  return ended;
}

}  // namespace platform
