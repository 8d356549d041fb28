#include "platform/AppFolders.h"

#include "platform/LinuxPlaces.h"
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

bool MakeFolders(const std::string& path) {
  if (path.empty()) return false;
  if (IsFolder(path)) return true;
  // Create each missing level from the top; a level that another process
  // creates at the same moment is fine.
  for (size_t pos = path.find('/', 1); ; pos = path.find('/', pos + 1)) {
    const std::string level = pos == std::string::npos ? path : path.substr(0, pos);
    if (!level.empty() && mkdir(level.c_str(), 0755) != 0 && errno != EEXIST) return false;
    if (pos == std::string::npos) break;
  }
  return IsFolder(path);
}

bool IsWritableFolder(const std::string& path) {
  return !path.empty() && IsFolder(path) && access(path.c_str(), W_OK | X_OK) == 0;
}

std::string LogFolder() {
  const std::string exeDir = BundleExecutableDir();
  if (!exeDir.empty()) {
    const std::string beside = exeDir + "/Log";
    if (MakeFolders(beside) && IsWritableFolder(beside)) return beside;
  }
  const std::string state = UserStateLogDir(kStateFolderName);
  return MakeFolders(state) && IsWritableFolder(state) ? state : std::string();
}

}  // namespace platform
