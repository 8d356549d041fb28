/*
 * Recognises AppImage files in the home's application folders, takes an application name from the
 * file name, and collects the home files that name may claim. CInstalledNames reads the desktop
 * entries, the programs on the PATH and the Flatpak ids once, in its constructor. FindLeftovers
 * asks EntriesStarting for the entries that start this AppImage, then IsTaken to refuse a name
 * others use. It then adds those entries, their icons that no other entry names, and whole-name
 * matches at the top of the four XDG folders. The four-argument FindLeftovers lets many AppImages
 * share one snapshot.
 */
#include "app/AppImageFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include <platform/DesktopOwnEntries.h>
#include <platform/LinuxPlaces.h>
#include <platform/PosixHandles.h>

#include "ZxLib.h"
#include "util/CheckFile.h"
#include "util/SystemUtil.h"

namespace appimage {
namespace {

constexpr const char kAppImageSuffix[] = ".appimage";

// Lower-cased position of the first of the markers in text; npos when none.
size_t FirstMarker(const std::string& lower) {
  size_t cut = std::string::npos;
  // The loop stops one short of the end because it reads i + 1. For "quillnote-1.4.16-x86_64", the
  // dash before "1" at index 9 sets cut to 9.
  for (size_t i = 0; i + 1 < lower.size(); ++i)
    if (lower[i] == '-' && lower[i + 1] >= '0' && lower[i + 1] <= '9') {
      cut = i;
      break;
    }
  // A marker found earlier replaces the dash-and-digit cut. "app-aarch64" has no dash before a
  // digit, so cut becomes 3 from "-aarch64". In the example above, "-x86_64" at 16 leaves cut at
  // 9.
  for (const char* marker : {"-x86_64", "-aarch64"}) {
    const size_t at = lower.find(marker);
    if (at != std::string::npos && at < cut) cut = at;
  }
  return cut;
}

// Any execute bit counts, whether the owner's, the group's or the others'. Callers pass
// lstat-style results, so a link is never regular here.
bool IsRegularExecutable(const struct stat& st) { return S_ISREG(st.st_mode) && (st.st_mode & 0111) != 0; }

// An icon file's name without the extension of an icon theme.
std::string AppImageIconNameOf(const std::string& fileName) {
  // Only the first matching extension is removed: "logo.svg" gives "logo". The name must be longer
  // than the extension, so ".png" alone comes back unchanged.
  for (const char* extension : {".png", ".svg", ".xpm"}) {
    const size_t n = std::strlen(extension);
    if (fileName.size() > n && fileName.compare(fileName.size() - n, n, extension) == 0)
      return fileName.substr(0, fileName.size() - n);
  }
  return fileName;
}

// The path with its links resolved; empty when that fails.
std::string AppImageRealPath(const std::string& path) {
  char buffer[PATH_MAX];
  // Empty when realpath fails, for example for a missing file. Callers then treat the path as
  // unresolved.
  return ::realpath(path.c_str(), buffer) != nullptr ? std::string(buffer) : std::string();
}

bool IsOwnEntry(const platform::InstalledEntry& entry, const CInstalledNames::EntryList& own) {
  // Compared by address: own holds pointers into this snapshot's m_entries, so an equal entry from
  // another snapshot never matches.
  for (const platform::InstalledEntry* mine : own)
    if (mine == &entry) return true;
  return false;
}

// The top-level entries of folder whose whole name, lower-cased, is lowerName.
void AddWholeNameEntries(const std::string& folder, const std::string& lowerName, enAppFileType type,
                         AppFileMap* found) {
  UniqueDir dir = UniqueDir::Open(folder.c_str());
  if (!dir) return;
  while (struct dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    // The whole lower-cased name must match, so for "quillnote" a folder "Quillnote" is taken and
    // "quillnote-git-notes" is not.
    if (name == "." || name == ".." || ZxLib::StrLowerA(name) != lowerName) continue;
    struct stat st;
    // AT_SYMLINK_NOFOLLOW records a link as itself, not its target. Entries that cannot be read
    // are skipped.
    if (::fstatat(::dirfd(dir.get()), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    InsertToMap(type, CreateScanFileInfo(folder + "/" + name, S_ISDIR(st.st_mode)), *found);
  }
}

}  // namespace

bool IsAppImageName(const std::string& fileName) {
  // sizeof counts the terminating zero, hence the minus one: 9 characters. A name of exactly
  // ".AppImage" fails the length test.
  const size_t suffix = sizeof kAppImageSuffix - 1;
  return fileName.size() > suffix && ZxLib::StrLowerA(fileName.substr(fileName.size() - suffix)) == kAppImageSuffix;
}

std::string AppNameOf(const std::string& fileName) {
  std::string stem = fileName;
  // "Quillnote-1.4.16-x86_64.AppImage" becomes the stem "Quillnote-1.4.16-x86_64", which is cut at
  // 9 into "Quillnote". "-1.0.AppImage" cuts at 0, giving an empty name, so the stem "-1.0" is
  // returned.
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
  // The folder must equal a listed folder exactly as written. A subfolder or a spelling with a
  // trailing slash does not match.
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
      // These are the same tests IsListedAppImage makes, so every path listed here passes that
      // check, as long as the file is unchanged.
      if (::fstatat(::dirfd(dir.get()), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !IsRegularExecutable(st))
        continue;
      found.push_back(folder + "/" + name);
    }
  }
  return found;
}

CInstalledNames::CInstalledNames(const std::string& home) : m_entries(platform::InstalledDesktopEntries(home)) {
  // A multimap keeps every path when the same file name lies in several PATH folders. IsTaken
  // checks each of them.
  for (std::string& path : platform::ProgramFiles(home))
    m_programs.emplace(ZxLib::StrLowerA(CCheckFile::GetFileNameByPath(path, false)), std::move(path));
  for (const std::string& id : platform::FlatpakAppIds(home)) m_flatpakIds.push_back(ZxLib::StrLowerA(id));
}

CInstalledNames::EntryList CInstalledNames::EntriesStarting(const std::string& path) const {
  EntryList own;
  // A relative path never matches, so an AppImage given that way has no own entries.
  if (path.empty() || path[0] != '/') return own;
  for (const platform::InstalledEntry& entry : m_entries)
    if (entry.inHomeFolder && (entry.tryExec == path || entry.execProgram == path)) own.push_back(&entry);
  return own;
}

bool CInstalledNames::IsTaken(const std::string& name, const EntryList& own, const std::string& appImage) const {
  // The desktop's own names are refused before any entry is looked at, even when an own entry
  // carries that name.
  if (platform::IsDesktopOwnEntryName(name)) return true;
  const std::string lower = ZxLib::StrLowerA(name);
  for (const platform::InstalledEntry& entry : m_entries) {
    // Own entries are skipped, so the AppImage's own desktop entry does not take its name.
    if (IsOwnEntry(entry, own)) continue;
    for (const std::string* called : {&entry.id, &entry.name})
      if (ZxLib::StrLowerA(*called) == lower) return true;
    for (const std::string* program : {&entry.execProgram, &entry.tryExec})
      if (!program->empty() && ZxLib::StrLowerA(CCheckFile::GetFileNameByPath(*program, false)) == lower) return true;
  }
  // A program of that name on the PATH, unless it is a link to this very
  // AppImage (the usual way to start one from a terminal).
  const auto programs = m_programs.equal_range(lower);
  // The AppImage is resolved only when some program has this name. If it cannot be resolved, self
  // is empty and any such program takes the name.
  const std::string self = programs.first == programs.second ? std::string() : AppImageRealPath(appImage);
  // One program that does not resolve to the AppImage itself is enough to take the name.
  for (auto it = programs.first; it != programs.second; ++it)
    if (self.empty() || AppImageRealPath(it->second) != self) return true;
  for (const std::string& id : m_flatpakIds)
    if (id == lower) return true;
  return false;
}

bool CInstalledNames::IconNamedByOthers(const std::string& path, const EntryList& own) const {
  const std::string fileName = CCheckFile::GetFileNameByPath(path, false);
  const std::string iconName = AppImageIconNameOf(fileName);
  for (const platform::InstalledEntry& entry : m_entries) {
    if (entry.icon.empty() || IsOwnEntry(entry, own)) continue;
    // An absolute icon value is compared as a full path. Otherwise it is compared by name:
    // "quillnote" and "quillnote.png" both name the file "quillnote.png".
    if (entry.icon[0] == '/' ? entry.icon == path : (entry.icon == iconName || entry.icon == fileName)) return true;
  }
  return false;
}

AppFileMap FindLeftovers(const std::string& home, const std::string& path, const std::string& name,
                         const CInstalledNames& installed) {
  AppFileMap found;
  const CInstalledNames::EntryList own = installed.EntriesStarting(path);
  if (installed.IsTaken(name, own, path)) {
    ZXLOG_INFO("AppImage %s: its name is the desktop's or another program's: no leftovers", path.c_str());
    // A taken name gives an empty map, so the caller deletes only the AppImage itself.
    return found;
  }
  std::vector<std::string> icons;
  for (const platform::InstalledEntry* entry : own) {
    // The desktop entry files are recorded as support files and as files, not folders.
    InsertToMap(APP_FILE_SUPPORT, CreateScanFileInfo(entry->path, false), found);
    for (const std::string& icon : platform::HicolorAppIconFiles(home, entry->icon)) {
      bool listed = false;
      // Two own entries may name the same icon. The icons vector keeps it from being listed twice.
      for (const std::string& known : icons) listed = listed || known == icon;
      // An icon is skipped when another entry names it, or when its name without the extension is
      // taken, even though the application's own name was not.
      if (listed || installed.IconNamedByOthers(icon, own) ||
          installed.IsTaken(AppImageIconNameOf(CCheckFile::GetFileNameByPath(icon, false)), own, path))
        continue;
      icons.push_back(icon);
      InsertToMap(APP_FILE_SUPPORT, CreateScanFileInfo(icon, false), found);
    }
  }
  const std::string lower = ZxLib::StrLowerA(name);
  // Each XDG folder is searched at its top level only, with the lower-cased name computed once
  // above.
  AddWholeNameEntries(platform::XdgConfigHome(home), lower, APP_FILE_PREFERENCES, &found);
  AddWholeNameEntries(platform::XdgCacheHome(home), lower, APP_FILE_CACHES, &found);
  AddWholeNameEntries(platform::XdgDataHome(home), lower, APP_FILE_SUPPORT, &found);
  AddWholeNameEntries(platform::XdgStateHome(home), lower, APP_FILE_SUPPORT, &found);
  return found;
}

AppFileMap FindLeftovers(const std::string& home, const std::string& path, const std::string& name) {
  // A fresh snapshot of the installed programs is read for this one call.
  return FindLeftovers(home, path, name, CInstalledNames(home));
}

}  // namespace appimage
