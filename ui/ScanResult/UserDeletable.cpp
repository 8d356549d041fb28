#include "UserDeletable.h"

#include <platform/FileSystemIdentity.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder part of an absolute path ("/" for "/x"); empty when the path
// is not absolute or names no entry.
std::string FolderOf(const std::string& path)
{
    if (path.size() < 2 || path[0] != '/') {
        return std::string();
    }
    size_t end = path.size();
    while (end > 1 && path[end - 1] == '/') {
        --end;
    }
    const size_t slash = path.rfind('/', end - 1);
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// AT_EACCESS: judged for the effective (file-system) identity of this
// thread, not the real one.
bool MayChangeFolder(const std::string& folder)
{
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace

bool CUserDeletable::MayDelete(const std::string& path)
{
    const std::string folder = FolderOf(path);
    if (folder.empty()) {
        return true;
    }
    struct stat entry;
    if (::lstat(path.c_str(), &entry) != 0) {
        return true;
    }
    auto known = m_folders.find(folder);
    if (known == m_folders.end()) {
        known = m_folders.emplace(folder, MayChangeFolder(folder)).first;
    }
    if (!known->second) {
        return false;
    }
    struct stat holder;
    if (::stat(folder.c_str(), &holder) != 0) {
        return true;
    }
    const uid_t me = platform::CurrentFileSystemUid();
    return !(holder.st_mode & S_ISVTX) || me == 0 || me == entry.st_uid || me == holder.st_uid;
}

bool CUserDeletable::MayRewrite(const std::string& path)
{
    const std::string folder = FolderOf(path);
    struct stat file;
    if (folder.empty() || ::lstat(path.c_str(), &file) != 0) {
        return true;  // nothing there to keep: the rewrite reports its own result
    }
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 && MayChangeFolder(folder);
}
