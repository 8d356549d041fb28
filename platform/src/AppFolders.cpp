#include "platform/AppFolders.h"

#include "platform/LinuxPlaces.h"
#include "platform/OwnFiles.h"
#include "platform/RootEnvironment.h"
#include "platform/Settings.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>


namespace platform {
namespace {

std::string UnderBundle(const char* relative) {
  const std::string bundle = BundleDir();
  return bundle.empty() ? std::string() : bundle + relative;
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string BundleExecutableDir() { return UnderBundle("/Contents/MacOS"); }

std::string BundleResourcesDir() { return UnderBundle("/Contents/Resources"); }

std::string UserStateLogDir(const std::string& product) {
  return XdgStateHome() + "/" + product + "/Log";
}

bool MakeFolders(const std::string& path, unsigned mode) {
  if (path.empty()) return false;
  if (IsFolder(path)) return true;
  // Create each missing level from the top; a level that another process
  // creates at the same moment is fine.
  for (size_t pos = path.find('/', 1); ; pos = path.find('/', pos + 1)) {
    const std::string level = pos == std::string::npos ? path : path.substr(0, pos);
    if (!level.empty() && mkdir(level.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) return false;
    if (pos == std::string::npos) break;
  }
  return IsFolder(path);
}

bool IsWritableFolder(const std::string& path) {
  return !path.empty() && IsFolder(path) && access(path.c_str(), W_OK | X_OK) == 0;
}

std::string RootLogDir() {
  // Makes the folder when missing (mode 0700) and takes it only when it is
  // root's, no link, and nobody else may change it. A folder it did not
  // make keeps its mode: its files are root's alone (0600) all the same.
  auto rootsOwn = [](const std::string& folder) {
    struct stat st;
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == 0 &&
           (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
  };
  // A folder the environment names (the tests give each fixture its own)
  // counts only where root alone may change it, every step of it
  // (RootEnvironment.h): as `sudo -E` keeps a user's variables, anywhere
  // else it counts for nothing. (Where it counts but cannot be had, no
  // folder: the tests' folder in a build whose Testing folder is not made
  // yet.)
  const std::optional<std::string> configured = EnvironmentValue(kEnvRootLogDir);
  if (configured) return rootsOwn(*configured) ? *configured : std::string();

  // As the settings stand now: the engine's first line may come while a
  // program is loading, before its environment is final.
  const std::string home = RootsOwnHome();
  // The home made when missing (a fresh system root); it may be a link of
  // root's making. Below it, root's own all the way down, no link: a folder
  // of another user's (or a link one planted) could show root's lines to
  // that user.
  struct stat st;
  if (!MakeFolders(home, 0700) || stat(home.c_str(), &st) != 0 || st.st_uid != 0) return {};
  std::string folder = home;
  for (const char* step : {".local", "state", kStateFolderName}) {
    folder += std::string("/") + step;
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != 0) return {};
  }
  folder += "/Log";
  return rootsOwn(folder) ? folder : std::string();
}

std::string LogFolder() {
  if (geteuid() == 0) return RootLogDir();
  const std::string exeDir = BundleExecutableDir();
  if (!exeDir.empty()) {
    const std::string beside = exeDir + "/Log";
    if (MakeFolders(beside) && IsWritableFolder(beside)) return beside;
  }
  const std::string state = UserStateLogDir(kStateFolderName);
  return MakeFolders(state) && IsWritableFolder(state) ? state : std::string();
}

}  // namespace platform
