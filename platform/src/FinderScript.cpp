/*
 * Performs list, move and copy commands on the local file system and phrases the results as
 * script-style replies. Each reply has a started flag and either output or errorOutput, the error
 * text carrying a numeric code. RunFinderScript checks the number of paths and the process-wide
 * permission flag, then hands over to ListItems or Transfer. FinderItemReference renders a path as
 * nested "folder X of folder Y of startup disk" text. MoveItemNoReplace renames without replacing,
 * and across file systems it copies and then removes, refusing when the source holds a mount.
 */
#include "platform/FinderScript.h"

#include "platform/MountPoints.h"
#include "TextHelpers.h"

#include "platform/PosixHandles.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Atomic, so the flag can be set and read from any thread. It starts out allowed.
std::atomic<bool> g_appleEventsAllowed{true};

std::string LastComponent(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

FinderScriptResult Reply(std::string text) {
  FinderScriptResult r;
  r.started = true;
  r.output = std::move(text) + "\n";
  return r;
}

// For example: "execution error: <message> (-1728)".
FinderScriptResult Failure(const std::string& message, int finderError) {
  FinderScriptResult r;
  r.started = true;
  r.errorOutput = "execution error: " + message + " (" + std::to_string(finderError) + ")\n";
  return r;
}

FinderScriptResult Missing(const std::string& path) {
  return Failure("Finder got an error: Can't get item \"" + path + "\".", -1728);
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  // lstat means a link to a folder counts as not a folder.
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ExistsNoFollow(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

int CopyTree(const std::string& from, const std::string& to) {
  std::error_code ec;
  // copy_symlinks copies links as links instead of copying what they point to.
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
  if (!ec) return 0;
  std::error_code ignored;
  fs::remove_all(to, ignored);  // no half copy is left behind
  // Falls back to EIO in case the error carries a value of zero.
  return ec.value() ? ec.value() : EIO;
}

FinderScriptResult ListItems(const std::string& folder) {
  UniqueDir dir = UniqueDir::Open(folder.c_str());
  if (!dir) return Missing(folder);
  std::vector<std::string> names;
  while (struct dirent* entry = ::readdir(dir.get())) {
    // This also skips "." and "..".
    if (entry->d_name[0] == '.') continue;  // Finder's items leave out invisible ones
    names.emplace_back(entry->d_name);
  }
  std::sort(names.begin(), names.end());
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += ", ";
    const std::string path = folder + "/" + name;
    // Links are listed as "document file", because IsDirectory does not follow them.
    text += FinderItemReference(path, IsDirectory(path));
  }
  return Reply(text);
}

// Move and copy share their checks; only the file operation differs.
FinderScriptResult Transfer(const std::string& item, const std::string& destFolder, bool copy) {
  if (!ExistsNoFollow(item)) return Missing(item);
  if (!IsDirectory(destFolder)) return Missing(destFolder);
  const std::string target = destFolder + "/" + LastComponent(item);
  // Checked up front, and again through the EEXIST result below, for a target that appears in
  // between.
  if (ExistsNoFollow(target))
    return Failure("Finder got an error: An item with the same name already exists in this location.", -15267);
  const int err = copy ? CopyTree(item, target) : MoveItemNoReplace(item, target);
  if (err == EEXIST)
    return Failure("Finder got an error: An item with the same name already exists in this location.", -15267);
  if (err) return Failure(std::string("Finder got an error: ") + std::strerror(err) + ".", -10000);
  return Reply(FinderItemReference(target, IsDirectory(target)));
}

}  // namespace

// For example, "/Users/a/doc.txt" gives "document file doc.txt of folder a of folder Users of
// startup disk". Empty parts from doubled slashes are dropped, and a relative path reads the same
// way.
std::string FinderItemReference(const std::string& rawPath, bool isFolder) {
  const std::string path = text::StripTrailingSlashes(rawPath);
  if (path.empty() || path == "/") return "startup disk";
  std::vector<std::string> parts;
  size_t start = 0;
  while (start < path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  std::string text = (isFolder ? "folder " : "document file ") + parts.back();
  // Walks the parents from the innermost outwards, leaving out the last part.
  for (size_t i = parts.size() - 1; i-- > 0;) text += " of folder " + parts[i];
  return text + " of startup disk";
}

FinderScriptResult RunFinderScript(FinderCommand command, const std::vector<std::string>& paths) {
  // A wrong count gives a reply with started left false.
  const size_t needed = command == FinderCommand::ListItems ? 1 : 2;
  if (paths.size() != needed) {
    FinderScriptResult r;
    r.errorOutput = "wrong number of paths for the Finder command\n";
    return r;
  }
  if (!g_appleEventsAllowed.load()) return Failure("Not authorized to send Apple events to Finder.", -1743);
  const std::string first = text::StripTrailingSlashes(paths[0]);
  switch (command) {
    case FinderCommand::ListItems: return ListItems(first);
    case FinderCommand::Move: return Transfer(first, text::StripTrailingSlashes(paths[1]), false);
    case FinderCommand::Copy: return Transfer(first, text::StripTrailingSlashes(paths[1]), true);
  }
  // Reached only for a value outside the enum.
  return FinderScriptResult();
}

void SetFinderAppleEventsAllowed(bool allowed) { g_appleEventsAllowed.store(allowed); }

bool FinderAppleEventsAllowed() { return g_appleEventsAllowed.load(); }

// Always reports that nothing was reset.
bool ResetAppleEventsConsent() { return false; }

namespace {

// Whether a folder below path (not following links) is the root of a mount;
// an unreadable folder counts as one, so that nothing is moved on a guess.
bool HoldsMountPoint(const std::string& path) {
  std::error_code ec;
  // A path that is not a folder, including a link to one, holds no mount.
  if (!fs::is_directory(fs::symlink_status(path, ec))) return false;
  fs::recursive_directory_iterator it(path, fs::directory_options::none, ec);
  if (ec) return true;
  // Every folder below path is checked, but path itself is not.
  for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
    if (ec) return true;
    if (it->is_directory(ec) && !it->is_symlink(ec) && IsMountRootAt(AT_FDCWD, it->path().c_str())) return true;
  }
  // An error at the end of the loop also counts as holding a mount.
  return ec.operator bool();
}

}  // namespace

int MoveItemNoReplace(const std::string& from, const std::string& to) {
  // RENAME_NOREPLACE has the kernel itself refuse an existing target.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  int err = errno;
  // EINVAL or ENOSYS means the flag is not supported here. The code then falls back to an
  // existence check followed by a plain rename.
  if (err == EINVAL || err == ENOSYS) {
    // The file system cannot refuse a replacement itself: check first.
    if (ExistsNoFollow(to)) return EEXIST;
    if (::rename(from.c_str(), to.c_str()) == 0) return 0;
    err = errno;
  }
  // Every failure except a cross-device move is returned as it is.
  if (err != EXDEV) return err;
  if (ExistsNoFollow(to)) return EEXIST;
  // Copying and then removing a folder that holds another mount would empty
  // that mount: such a move is refused whole.
  if (HoldsMountPoint(from)) return EXDEV;
  // On failure CopyTree has already removed its partial copy, and the source is untouched.
  if (int copyErr = CopyTree(from, to)) return copyErr;
  std::error_code ec;
  fs::remove_all(from, ec);
  // If removal fails, the error is returned, but the copy at the target remains.
  return ec ? ec.value() : 0;
}

}  // namespace platform
