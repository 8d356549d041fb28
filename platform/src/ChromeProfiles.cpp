#include "platform/ChromeProfiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "platform/JsonText.h"
#include "platform/PosixHandles.h"
#include "platform/TextFileIo.h"

namespace platform {
namespace {

constexpr const char* kDefaultProfile = "Default";
constexpr const char* kLocalStateName = "Local State";
constexpr const char* kPreferencesName = "Preferences";
// "Local State" is some kilobytes; a profile's Preferences up to a few
// megabytes.
constexpr size_t kMaxLocalStateBytes = 16u * 1024 * 1024;
constexpr size_t kMaxPreferencesBytes = 64u * 1024 * 1024;

// Whether the entry of the folder is a folder itself, never through a link.
bool IsFolderAt(int dirFd, const std::string& name) {
  struct stat st;
  return ::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

// The profiles "Local State" lists, by folder, with their names; false
// when it cannot be read or holds no such list.
bool ListedProfiles(const std::string& userData, std::map<std::string, std::string>* profiles) {
  std::string text;
  const std::string path = userData + "/" + kLocalStateName;
  const int err = textfile::ReadRegularFile(path, kMaxLocalStateBytes, &text);
  if (err != 0) {
    if (err != ENOENT) std::fprintf(stderr, "%s not read: %s\n", path.c_str(), std::strerror(err));
    return false;
  }
  bool listed = false;
  std::map<std::string, std::string> found;
  const bool read = json::WalkMembers(
      text, [&](const std::vector<std::string>& keys, json::Kind kind, const std::string& value) {
        if (keys.size() < 2 || keys[0] != "profile" || keys[1] != "info_cache") return;
        if (keys.size() == 2) {
          listed = listed || kind == json::Kind::kObject;
        } else if (keys.size() == 3 && kind == json::Kind::kObject) {
          found.emplace(keys[2], std::string());
        } else if (keys.size() == 4 && keys[3] == "name" && kind == json::Kind::kString) {
          found[keys[2]] = value;
        }
      });
  if (!read || !listed) {
    std::fprintf(stderr, "%s holds no list of profiles%s\n", path.c_str(), read ? "" : ": not JSON");
    return false;
  }
  *profiles = std::move(found);
  return true;
}

// The name a profile's Preferences give it (profile.name); empty when none.
std::string PreferencesName(const std::string& profileFolder) {
  std::string text;
  if (textfile::ReadRegularFile(profileFolder + "/" + kPreferencesName, kMaxPreferencesBytes, &text) != 0) return {};
  std::string name;
  json::WalkMembers(text, [&name](const std::vector<std::string>& keys, json::Kind kind, const std::string& value) {
    if (kind == json::Kind::kString && keys.size() == 2 && keys[0] == "profile" && keys[1] == "name") name = value;
  });
  return name;
}

// Whether the folder's name is one the browser gives its profiles:
// "Default", or "Profile " and a number.
bool IsBrowsersProfileName(const std::string& name) {
  static const std::string kNumbered = "Profile ";
  if (name == kDefaultProfile) return true;
  if (name.size() <= kNumbered.size() || name.compare(0, kNumbered.size(), kNumbered) != 0) return false;
  return name.find_first_not_of("0123456789", kNumbered.size()) == std::string::npos;
}

// The folders of the user-data folder that hold "Preferences" (a folder
// and a regular file, never a link), with the names their Preferences give
// them when named is true; with browsersNamesOnly, only those named as the
// browser names its profiles.
std::map<std::string, std::string> ProfilesWithPreferences(const std::string& userData, int dirFd, bool named,
                                                           bool browsersNamesOnly) {
  std::map<std::string, std::string> found;
  UniqueDir dir = UniqueDir::Open(userData.c_str());
  if (!dir) return found;
  while (struct dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (!IsChromeProfileFolderName(name) || (browsersNamesOnly && !IsBrowsersProfileName(name)) ||
        !IsFolderAt(dirFd, name))
      continue;
    struct stat st;
    const std::string preferences = name + "/" + kPreferencesName;
    if (::fstatat(dirFd, preferences.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    found.emplace(name, named ? PreferencesName(userData + "/" + name) : std::string());
  }
  return found;
}

// "Default" first, then by name with runs of digits compared as numbers.
bool ProfileOrder(const ChromeProfile& a, const ChromeProfile& b) {
  const bool aDefault = a.folder == kDefaultProfile;
  const bool bDefault = b.folder == kDefaultProfile;
  if (aDefault != bDefault) return aDefault;
  const std::string& x = a.folder;
  const std::string& y = b.folder;
  size_t i = 0, j = 0;
  while (i < x.size() && j < y.size()) {
    const bool xDigit = x[i] >= '0' && x[i] <= '9';
    const bool yDigit = y[j] >= '0' && y[j] <= '9';
    if (xDigit && yDigit) {
      size_t xe = i, ye = j;
      while (xe < x.size() && x[xe] >= '0' && x[xe] <= '9') ++xe;
      while (ye < y.size() && y[ye] >= '0' && y[ye] <= '9') ++ye;
      size_t xs = i, ys = j;
      while (xs + 1 < xe && x[xs] == '0') ++xs;
      while (ys + 1 < ye && y[ys] == '0') ++ys;
      if (xe - xs != ye - ys) return xe - xs < ye - ys;
      const int c = x.compare(xs, xe - xs, y, ys, ye - ys);
      if (c != 0) return c < 0;
      i = xe;
      j = ye;
    } else {
      if (x[i] != y[j]) return static_cast<unsigned char>(x[i]) < static_cast<unsigned char>(y[j]);
      ++i;
      ++j;
    }
  }
  if (x.size() - i != y.size() - j) return x.size() - i < y.size() - j;
  return x < y;
}

}  // namespace

bool IsChromeProfileFolderName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name)
    if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return true;
}

std::vector<ChromeProfile> ChromeProfiles(const std::string& userDataFolder) {
  std::vector<ChromeProfile> profiles;
  // The user-data folder may be a link of the user's (to another disk); a
  // profile's folder in it never is.
  UniqueFd dirFd(::open(userDataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dirFd.valid()) return profiles;
  std::map<std::string, std::string> found;
  if (ListedProfiles(userDataFolder, &found)) {
    // A profile the list forgot (a crash, a sync, a copied home) keeps its
    // folder and everything in it: it is one still, named by its folder.
    for (const auto& unlisted : ProfilesWithPreferences(userDataFolder, dirFd.get(), false, true))
      found.emplace(unlisted.first, unlisted.second);
  } else {
    found = ProfilesWithPreferences(userDataFolder, dirFd.get(), true, false);
  }
  found.emplace(kDefaultProfile, std::string());
  for (const auto& entry : found) {
    if (!IsChromeProfileFolderName(entry.first) || !IsFolderAt(dirFd.get(), entry.first)) continue;
    std::string name = entry.second;
    if (name.empty() && entry.first == kDefaultProfile) name = PreferencesName(userDataFolder + "/" + kDefaultProfile);
    profiles.push_back({entry.first, name.empty() ? entry.first : name});
  }
  std::sort(profiles.begin(), profiles.end(), ProfileOrder);
  return profiles;
}

std::string ChromeProfileKey(const ChromeBrowserPlace& place, const std::string& folder) {
  return place.id + "/" + folder;
}

bool FindChromeProfile(ChromeBrowser browser, const std::string& home, const std::string& key,
                       ChromeBrowserPlace* place, std::string* folder) {
  const size_t slash = key.find('/');
  if (slash == std::string::npos) return false;
  const std::string id = key.substr(0, slash);
  const std::string name = key.substr(slash + 1);
  if (!IsChromeProfileFolderName(name)) return false;
  for (ChromeBrowserPlace& candidate : ChromeBrowserPlaces(browser, home)) {
    if (candidate.id != id) continue;
    if (place) *place = std::move(candidate);
    if (folder) *folder = name;
    return true;
  }
  return false;
}

}  // namespace platform
