#include "platform/ChromeFamily.h"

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
};

const BrowserFacts& Facts(ChromeBrowser browser) {
  static const BrowserFacts kChrome{"Google Chrome", kLinuxChromeExecutable};
  static const BrowserFacts kChromium{"Chromium", kLinuxChromiumExecutable};
  return browser == ChromeBrowser::kChromium ? kChromium : kChrome;
}

// Whether a process of the calling user runs one of the browser's
// executables (by name, or its Linux build's path).
bool BrowserProcessRuns(ChromeBrowser browser) {
  const BrowserFacts& facts = Facts(browser);
  return IsExecutableRunning(facts.name) || IsExecutablePathRunning(facts.linuxExecutable);
}

// This machine's name as the browser writes it into its lock.
std::string HostName() {
  char name[HOST_NAME_MAX + 1] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

// Whether a process of that pid lives (any user's: a pid that another user's
// process now has is not a browser that died, so the lock is not taken for
// stale).
bool ProcessLives(int pid) {
  if (pid <= 0) return true;  // names no process: not known to be gone
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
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

ProfileLock ReadProfileLock(const std::string& userDataFolder) {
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
  else if (!ProcessLives(lock.pid))
    lock.state = ProfileLock::State::kStale;
  return lock;
}

bool IsProfileLockInUse(const ProfileLock& lock) {
  return lock.state == ProfileLock::State::kHeld || lock.state == ProfileLock::State::kOtherHost;
}

bool IsProfileFolderInUse(const std::string& userDataFolder) {
  return IsProfileLockInUse(ReadProfileLock(userDataFolder));
}

bool ChromeBrowserProfileInUse(ChromeBrowser browser, const std::string& home) {
  for (const ChromeBrowserPlace& place : ChromeBrowserPlaces(browser, home))
    if (IsProfileFolderInUse(place.userData)) return true;
  return false;
}

bool ChromeBrowserRuns(ChromeBrowser browser, const std::string& home) {
  return ChromeBrowserProfileInUse(browser, home) || BrowserProcessRuns(browser);
}

bool ChromeBrowserPlaceInUse(const ChromeBrowserPlace& place) {
  return IsProfileFolderInUse(place.userData) || BrowserProcessRuns(place.browser);
}

int EndChromeBrowser(ChromeBrowser browser, const std::string& home) {
  const BrowserFacts& facts = Facts(browser);
  int ended = TerminateProcessesNamed(facts.name) + TerminateProcessesAtPath(facts.linuxExecutable);
  for (const ChromeBrowserPlace& place : ChromeBrowserPlaces(browser, home)) {
    const ProfileLock lock = ReadProfileLock(place.userData);
    if (lock.state == ProfileLock::State::kHeld && lock.pid > 0) ended += TerminateUserProcess(lock.pid);
  }
  return ended;
}

}  // namespace platform
