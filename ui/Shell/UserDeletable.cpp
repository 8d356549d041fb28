#include "UserDeletable.h"

#include <BrevoxCore/DeleteRule.h>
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

}  // namespace

bool CUserDeletable::MayDelete(const std::string& path)
{
    return brevox::DeleteRefusalAt(path, brevox::DeleteOwners::kAnyOwner).Succeeded();
}

bool CUserDeletable::OnlyAnAdministratorMayLift(const std::string& path)
{
    const std::string folder = FolderOf(path);
    struct stat entry;
    struct stat holder;
    if (folder.empty() || ::lstat(path.c_str(), &entry) != 0 || ::lstat(folder.c_str(), &holder) != 0) {
        return true;
    }
    const uid_t user = platform::CurrentFileSystemUid();
    return entry.st_uid != user || holder.st_uid != user;
}

bool CUserDeletable::MayRewrite(const std::string& path)
{
    const std::string folder = FolderOf(path);
    struct stat file;
    if (folder.empty() || ::lstat(path.c_str(), &file) != 0) {
        return true;  // nothing there to keep: the rewrite reports its own result
    }
    // AT_EACCESS: judged for the effective (file-system) identity of this
    // thread, not the real one.
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0
        && ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}
