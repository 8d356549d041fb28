#include "platform/OwnFiles.h"

#include "platform/LinuxPlaces.h"
#include "platform/RootEnvironment.h"
#include "platform/Settings.h"
#include "platform/TrustedPath.h"
#include "TextHelpers.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

bool IsRoot() { return ::geteuid() == 0; }

}  // namespace

std::string RootsOwnHome() {
  std::vector<char> buffer(16384);
  struct passwd entry;
  struct passwd* found = nullptr;
  const bool known = ::getpwuid_r(0, &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
                     found->pw_dir && found->pw_dir[0] == '/';
  return text::StripTrailingSlashes(SysPathNow(known ? found->pw_dir : "/root"));
}

bool MayKeepOwnFilesIn(const std::string& folder) {
  if (!IsRoot()) return true;
  if (folder.empty() || folder[0] != '/') return false;
  const std::string real = TrustedRealPath(text::NearestExistingPart(folder));
  if (real.empty()) return false;
  // A sticky folder passes TrustedRealPath (no one may replace root's
  // entries in it), but anyone may add a folder there first. (What stands
  // in the place of a folder, a file of root's, is root's to fail on.)
  struct stat st;
  return ::stat(real.c_str(), &st) == 0 && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

namespace {

// The value of a variable naming a folder this process may use (as root
// only what RootEnvironment.h lets root obey); empty otherwise.
std::string UsableFolderOf(const char* variable) {
  const std::optional<std::string> value = EnvironmentValue(variable);
  if (!value || (*value)[0] != '/') return {};
  return text::StripTrailingSlashes(*value);
}

}  // namespace

std::string TemporaryFolder() {
  const std::string folder = UsableFolderOf(kEnvTmpDir);
  return folder.empty() ? std::string("/tmp") : folder;
}

std::string RuntimeFolder() { return UsableFolderOf(kEnvXdgRuntimeDir); }

std::string OwnFilesHome() { return OwnFilesHomeFor(HomeDir()); }

std::string OwnFilesHomeFor(const std::string& home) {
  return MayKeepOwnFilesIn(home) ? text::StripTrailingSlashes(home) : RootsOwnHome();
}

bool MoveRootsEnvironmentToItsOwnHome() {
  const std::string home = HomeDir();
  const std::string own = OwnFilesHome();
  if (!IsRoot() || own == text::StripTrailingSlashes(home)) return false;
  // What the scans see stays the home's, as given.
  SetHomeDir(home);
  KeepHomeBaseFolderVariables();
  // The display's key stays where the home had it: the X server still asks
  // for it, and reading it leaves nothing behind.
  if (std::getenv("XAUTHORITY") == nullptr) {
    const std::string key = home + "/.Xauthority";
    if (::access(key.c_str(), R_OK) == 0) ::setenv("XAUTHORITY", key.c_str(), 1);
  }
  ::setenv("HOME", own.c_str(), 1);
  for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
    ::unsetenv(variable);
  return true;
}

}  // namespace platform
