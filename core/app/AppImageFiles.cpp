#include "app/AppImageFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>

#include <platform/LinuxPlaces.h>
#include <platform/PosixHandles.h>

#include "ZxLib.h"
#include "util/SystemUtil.h"

namespace appimage {
namespace {

constexpr const char kAppImageSuffix[] = ".appimage";

// Lower-cased position of the first of the markers in text; npos when none.
size_t FirstMarker(const std::string& lower) {
  size_t cut = std::string::npos;
  for (size_t i = 0; i + 1 < lower.size(); ++i)
    if (lower[i] == '-' && lower[i + 1] >= '0' && lower[i + 1] <= '9') {
      cut = i;
      break;
    }
  for (const char* marker : {"-x86_64", "-aarch64"}) {
    const size_t at = lower.find(marker);
    if (at != std::string::npos && at < cut) cut = at;
  }
  return cut;
}

bool IsRegularExecutable(const struct stat& st) { return S_ISREG(st.st_mode) && (st.st_mode & 0111) != 0; }

// The top-level entries of folder whose whole name is one of the lower-cased
// names, never one of the kept ones.
void AddWholeNameEntries(const std::string& folder, const std::vector<std::string>& lowerNames,
                         enAppFileType type, AppFileMap* found) {
  UniqueDir dir = UniqueDir::Open(folder.c_str());
  if (!dir) return;
  while (struct dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    const std::string lower = ZxLib::StrLowerA(name);
    // The desktop's own folders of the data folder are no application's.
    if (lower == "applications" || lower == "icons") continue;
    bool match = false;
    for (const std::string& wanted : lowerNames) match = match || (!wanted.empty() && lower == wanted);
    if (!match) continue;
    struct stat st;
    if (::fstatat(::dirfd(dir.get()), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    InsertToMap(type, CreateScanFileInfo(folder + "/" + name, S_ISDIR(st.st_mode)), *found);
  }
}

}  // namespace

bool IsAppImageName(const std::string& fileName) {
  const size_t suffix = sizeof kAppImageSuffix - 1;
  return fileName.size() > suffix && ZxLib::StrLowerA(fileName.substr(fileName.size() - suffix)) == kAppImageSuffix;
}

std::string AppNameOf(const std::string& fileName) {
  std::string stem = fileName;
  if (IsAppImageName(stem)) stem.resize(stem.size() - (sizeof kAppImageSuffix - 1));
  const size_t cut = FirstMarker(ZxLib::StrLowerA(stem));
  const std::string name = cut == std::string::npos ? stem : stem.substr(0, cut);
  return name.empty() ? stem : name;
}

bool IsListedAppImage(const std::string& home, const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos || !IsAppImageName(path.substr(slash + 1))) return false;
  const std::string folder = path.substr(0, slash);
  bool inFolder = false;
  for (const std::string& listed : platform::AppImageFolders(home)) inFolder = inFolder || listed == folder;
  struct stat st;
  return inFolder && ::lstat(path.c_str(), &st) == 0 && IsRegularExecutable(st);
}

std::vector<std::string> ListAppImages(const std::string& home) {
  std::vector<std::string> found;
  for (const std::string& folder : platform::AppImageFolders(home)) {
    UniqueDir dir = UniqueDir::Open(folder.c_str());
    if (!dir) continue;
    while (struct dirent* entry = ::readdir(dir.get())) {
      const std::string name = entry->d_name;
      if (!IsAppImageName(name)) continue;
      struct stat st;
      if (::fstatat(::dirfd(dir.get()), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !IsRegularExecutable(st))
        continue;
      found.push_back(folder + "/" + name);
    }
  }
  return found;
}

AppFileMap FindLeftovers(const std::string& home, const std::string& path, const std::string& name) {
  AppFileMap found;
  std::vector<std::string> names{ZxLib::StrLowerA(name)};
  for (const platform::UserDesktopEntry& entry : platform::UserDesktopEntriesStarting(home, path)) {
    InsertToMap(APP_FILE_SUPPORT, CreateScanFileInfo(entry.path, false), found);
    for (const std::string& icon : platform::UserIconFiles(home, entry.icon))
      InsertToMap(APP_FILE_SUPPORT, CreateScanFileInfo(icon, false), found);
    names.push_back(ZxLib::StrLowerA(entry.id));
  }
  AddWholeNameEntries(platform::XdgConfigHome(home), names, APP_FILE_PREFERENCES, &found);
  AddWholeNameEntries(platform::XdgCacheHome(home), names, APP_FILE_CACHES, &found);
  AddWholeNameEntries(platform::XdgDataHome(home), names, APP_FILE_SUPPORT, &found);
  AddWholeNameEntries(platform::XdgStateHome(home), names, APP_FILE_SUPPORT, &found);
  return found;
}

}  // namespace appimage
