/*
 * Gathers where a user's installed programs live: desktop entry folders (the user's, Flatpak and
 * Snap exports), program folders from PATH plus fixed system and home folders, Flatpak app IDs,
 * and hicolor icon files. Folder lists are built through AddFolderOnce, which strips trailing
 * slashes and keeps the first-seen order without duplicates, so the earliest source of a folder
 * decides its place. InstalledDesktopEntries parses each desktop entry found in those folders up
 * to kMaxInstalledEntries. Checks on disk use lstat or fstatat without following links, so a link
 * at the last step counts as neither a plain folder nor a plain file.
 */
#include "platform/InstalledPrograms.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <map>
#include <optional>

#include "DesktopEntry.h"
#include "TextHelpers.h"
#include "platform/DesktopSettings.h"
#include "platform/LinuxPlaces.h"
#include "platform/LoginItems.h"
#include "platform/PathRules.h"
#include "platform/PosixHandles.h"
#include "platform/Settings.h"
#include "platform/TextFileIo.h"

namespace platform {
namespace {

// The system's program folders, where a login shell's PATH looks.
constexpr const char* kSystemProgramFolders[] = {"/usr/local/sbin", "/usr/local/bin", "/usr/sbin", "/usr/bin",
                                                 "/sbin",           "/bin",           "/usr/games", "/usr/local/games",
                                                 "/snap/bin"};

// The empty extension comes first so an Icon value that already holds its extension matches as
// given; icon "foo" tries foo, foo.png, foo.svg and foo.xpm.
constexpr const char* kHicolorExtensions[] = {"", ".png", ".svg", ".xpm"};

// A folder already listed keeps its first position; the later duplicate is dropped after slash
// stripping, so "/usr/bin/" and "/usr/bin" count once.
void AddFolderOnce(const std::string& folder, std::vector<std::string>* folders) {
  const std::string clean = text::StripTrailingSlashes(folder);
  for (const std::string& known : *folders)
    if (known == clean) return;
  folders->push_back(clean);
}

// A folder reached without a link at its last step.
bool IsPlainFolder(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A link to a regular file is not a plain file, since lstat reports the link itself.
bool IsPlainFile(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Rejects "", ".", ".." and anything with a "/", so joining the step to a folder names an entry
// directly inside it.
bool IsOneStep(const std::string& step) {
  return !step.empty() && step != "." && step != ".." && step.find('/') == std::string::npos;
}

// The names of a folder's entries; only those that are folders, or only
// those that are not.
std::vector<std::string> EntryNames(const std::string& folder, bool folders) {
  std::vector<std::string> names;
  UniqueDir dir = UniqueDir::Open(folder.c_str());
  if (!dir) return names;
  while (struct dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    bool isFolder = entry->d_type == DT_DIR;
    // Without a type from readdir the entry is checked with fstatat on the open folder, without
    // following links; a link to a folder is thus never counted as a folder, and with folders
    // false it is returned.
    if (entry->d_type == DT_UNKNOWN) {  // file systems that do not fill the type
      struct stat st;
      isFolder = ::fstatat(::dirfd(dir.get()), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
    }
    if (isFolder == folders) names.push_back(name);
  }
  return names;
}

}  // namespace

std::vector<std::string> InstalledApplicationDirs(const std::string& home) {
  std::vector<std::string> folders;
  // inHomeFolder is set for index 0 in InstalledDesktopEntries, so the first folder
  // ApplicationDirs yields is the one counted as the home's.
  for (const std::string& folder : ApplicationDirs(home)) AddFolderOnce(folder, &folders);
  AddFolderOnce(XdgDataHome(home) + "/flatpak/exports/share/applications", &folders);
  AddFolderOnce(SysPath("/var/lib/flatpak/exports/share/applications"), &folders);
  AddFolderOnce(SysPath("/var/lib/snapd/desktop/applications"), &folders);
  return folders;
}

std::vector<InstalledEntry> InstalledDesktopEntries(const std::string& home) {
  std::vector<InstalledEntry> entries;
  const std::vector<std::string> folders = InstalledApplicationDirs(home);
  for (size_t i = 0; i < folders.size(); ++i) {
    const auto onFile = [&](const std::string& id, const std::string& path) {
      // Returns false only once kMaxInstalledEntries entries are held; a file that cannot be read
      // or lacks the group returns true, as a kept entry does, so the walk goes on.
      if (entries.size() >= kMaxInstalledEntries) return false;
      std::string text;
      if (textfile::ReadRegularFile(path, kLoginItemMaxBytes, &text) != 0) return true;
      std::map<std::string, std::string> keys;
      if (!desktopentry::ReadGroup(text, &keys)) return true;
      InstalledEntry entry;
      entry.path = path;
      // Drops the length of desktopentry::kSuffix (its sizeof minus the terminating NUL) from the
      // end of the id.
      entry.id = id.substr(0, id.size() - (sizeof desktopentry::kSuffix - 1));
      entry.name = desktopentry::UnescapeValue(desktopentry::ValueOf(keys, "Name"));
      entry.tryExec = desktopentry::UnescapeValue(desktopentry::ValueOf(keys, "TryExec"));
      entry.execProgram = DesktopExecProgram(desktopentry::ValueOf(keys, "Exec"));
      entry.icon = desktopentry::UnescapeValue(desktopentry::ValueOf(keys, "Icon"));
      entry.inHomeFolder = i == 0;
      entries.push_back(std::move(entry));
      return true;
    };
    // The folder callback does nothing; only files become entries.
    desktopentry::WalkApplicationsFolder(folders[i], [](const std::string&) {}, onFile);
  }
  return entries;
}

std::vector<std::string> PathFolders() {
  const char* env = std::getenv("PATH");
  // The default applies only when PATH is unset; a set but empty PATH yields no folders here.
  const std::string value = env ? env : "/usr/local/bin:/usr/bin:/bin";
  std::vector<std::string> folders;
  size_t begin = 0;
  // The "<=" also reads the entry after a trailing ":"; "/usr/bin::bin:" yields only "/usr/bin",
  // as the empty and relative entries are skipped.
  while (begin <= value.size()) {
    size_t end = value.find(':', begin);
    if (end == std::string::npos) end = value.size();
    const std::string folder = value.substr(begin, end - begin);
    // Empty and relative entries would mean the current folder: never searched.
    if (!folder.empty() && folder[0] == '/') AddFolderOnce(folder, &folders);
    begin = end + 1;
  }
  return folders;
}

std::vector<std::string> ProgramFolders(const std::string& home) {
  std::vector<std::string> folders = PathFolders();
  // System folders come after PATH's, so a folder in both keeps its PATH position.
  for (const char* folder : kSystemProgramFolders) AddFolderOnce(SysPath(folder), &folders);
  const std::string base = text::StripTrailingSlashes(home);
  AddFolderOnce(base + "/.local/bin", &folders);
  AddFolderOnce(base + "/bin", &folders);
  return folders;
}

std::vector<std::string> ProgramFiles(const std::string& home) {
  std::vector<std::string> files;
  for (const std::string& folder : ProgramFolders(home))
    for (const std::string& name : EntryNames(folder, false)) files.push_back(folder + "/" + name);
  return files;
}

std::vector<std::string> FlatpakAppFolders(const std::string& home) {
  // The per-user Flatpak folder comes before the system one.
  return {XdgDataHome(home) + "/flatpak/app", SysPath("/var/lib/flatpak/app")};
}

std::vector<std::string> FlatpakAppIds(const std::string& home) {
  std::vector<std::string> ids;
  for (const std::string& folder : FlatpakAppFolders(home))
    for (std::string& id : EntryNames(folder, true)) ids.push_back(std::move(id));
  return ids;
}

std::vector<std::string> HicolorAppIconFiles(const std::string& home, const std::string& icon) {
  std::vector<std::string> found;
  const std::string hicolor = XdgDataHome(home) + "/icons/hicolor";
  if (icon.empty()) return found;
  if (icon[0] == '/') {
    // <hicolor>/<size>/apps/<file>, each step plain.
    const std::optional<std::string> inside = PartInsideFolder(icon, hicolor);
    if (!inside) return found;
    const std::string& rest = *inside;
    const size_t first = rest.find('/');
    // compare reads six bytes from the first slash, so "48x48/apps/x.png" passes and
    // "48x48/app/x.png" does not.
    if (first == std::string::npos || rest.compare(first, 6, "/apps/") != 0) return found;
    const std::string size = rest.substr(0, first);
    const std::string file = rest.substr(first + 6);
    const std::string apps = hicolor + "/" + size + "/apps";
    // file must be one step, so "48x48/apps/sub/x.png" is refused; the size folder, the apps
    // folder and the icon are each checked without following a link at the last step.
    if (IsOneStep(size) && IsOneStep(file) && IsPlainFolder(hicolor + "/" + size) && IsPlainFolder(apps) &&
        IsPlainFile(icon))
      found.push_back(icon);
    return found;
  }
  // A bare icon name must be a single step so it cannot reach outside an apps folder.
  if (!IsOneStep(icon) || !IsPlainFolder(hicolor)) return found;
  // Only entries readdir or fstatat report as real folders are searched; a linked size folder is
  // skipped.
  for (const std::string& size : EntryNames(hicolor, true)) {
    const std::string apps = hicolor + "/" + size + "/apps";
    if (!IsPlainFolder(apps)) continue;
    for (const char* extension : kHicolorExtensions) {
      const std::string path = apps + "/" + icon + extension;
      if (IsPlainFile(path)) found.push_back(path);
    }
  }
  return found;
}

}  // namespace platform
