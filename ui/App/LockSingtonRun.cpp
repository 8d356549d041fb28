#include "LockSingtonRun.h"

#include "log/LogHandler.h"

#include <platform/AppFolders.h>
#include <platform/DesktopSettings.h>
#include <platform/LinuxPlaces.h>
#include <platform/OwnFiles.h>
#include <platform/PosixHandles.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

// Opens `path` as a folder of this user that no one else may enter: never
// through a link at its last step, owned by the effective user, with no
// rights for anyone else. With `own` (a folder this program keeps), a
// missing folder is made first (mode 0700). A folder with wider rights is
// not used, and keeps them: the program changes no folder it did not make.
// The folder's descriptor, or none.
UniqueFd OpenOwnFolder(const std::string& path, bool own)
{
    if (path.empty() || path.front() != '/') {
        return UniqueFd();
    }
    if (own && ::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        return UniqueFd();
    }
    UniqueFd folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!folder.valid() || ::fstat(folder.get(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & 077) != 0) {
        return UniqueFd();
    }
    return folder;
}

// The first candidate that is this user's own folder: its descriptor, and
// its path in *path.
UniqueFd OpenLockFolder(std::string* path)
{
    struct Candidate {
        std::string path;
        bool own;
        std::string parent;  // made first when not empty
    };
    std::vector<Candidate> candidates;
    // (As root, neither a runtime nor a temporary folder of a user's:
    // platform::TemporaryFolder, RuntimeFolder.)
    const std::string runtime = platform::RuntimeFolder();
    if (!runtime.empty()) {
        candidates.push_back({runtime, false, {}});  // the session's, made by the system
    }
    candidates.push_back({platform::TemporaryFolder() + "/Ostrel-" + std::to_string(::geteuid()), true, {}});
    // Beyond the reach of other users, should they occupy the name above.
    // (Root's own, for root: never a folder of the user whose home it was
    // given.)
    const std::string state = platform::ProgramStateFolder();
    candidates.push_back({state, true, state.substr(0, state.rfind('/'))});
    for (const Candidate& candidate : candidates) {
        if (!candidate.parent.empty()) {
            platform::MakeFolders(candidate.parent);
        }
        UniqueFd folder = OpenOwnFolder(candidate.path, candidate.own);
        if (folder.valid()) {
            *path = candidate.path;
            return folder;
        }
        OSTREL_LOG_WARN("single-instance lock: %s is not a folder of this user alone; not used", candidate.path.c_str());
    }
    return UniqueFd();
}

}  // namespace

LockSingtonRun::LockSingtonRun() = default;

LockSingtonRun::~LockSingtonRun()
{
    unlock();
}

std::string LockSingtonRun::LockFileName(const QString& key)
{
    std::string name;
    for (const char c : key.toUtf8().toStdString()) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
            byte == '.' || byte == '_' || byte == '-') {
            name += c;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            name += escaped;
        }
    }
    return name + ".lock";
}

std::string LockSingtonRun::LockFolder()
{
    std::string path;
    OpenLockFolder(&path);
    return path;
}

bool LockSingtonRun::lock(const QString& key)
{
    if (m_fd >= 0 || m_bUnguarded || key.isEmpty()) {
        return false;
    }
    std::string folderPath;
    UniqueFd folder = OpenLockFolder(&folderPath);
    if (!folder.valid()) {
        OSTREL_LOG_ERROR("single-instance lock: no folder of this user can hold it; running without it");
        m_bUnguarded = true;
        return true;
    }
    const std::string name = LockFileName(key);
    // The folder is ours alone, so nothing of anyone else's can be there;
    // still, a link or a file of another owner is never used.
    UniqueFd file(::openat(folder.get(), name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    struct stat st {};
    if (!file.valid() || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        OSTREL_LOG_ERROR("single-instance lock: %s/%s cannot be used; running without it", folderPath.c_str(),
                         name.c_str());
        m_bUnguarded = true;
        return true;
    }
    int result;
    do {
        result = ::flock(file.get(), LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        if (errno == EWOULDBLOCK) {
            return false;  // another copy of this user runs
        }
        OSTREL_LOG_ERROR("single-instance lock: %s/%s cannot be locked (%s); running without it", folderPath.c_str(),
                         name.c_str(), std::strerror(errno));
        m_bUnguarded = true;
        return true;
    }
    // Close-on-exec: a program started later (the restarted copy, a helper)
    // never inherits the lock.
    m_fd = file.release();
    m_heldFolder = folderPath;
    return true;
}

bool LockSingtonRun::unlock()
{
    if (m_onRelease) {
        const std::function<void()> hook = std::move(m_onRelease);
        m_onRelease = nullptr;
        hook();
    }
    m_heldFolder.clear();
    if (m_fd >= 0) {
        // Closing the only descriptor releases the lock; the file stays, so a
        // copy starting now locks the same file rather than a new one.
        ::close(m_fd);
        m_fd = -1;
    }
    m_bUnguarded = false;
    return true;
}

// Beside the lock rather than beside main: the language restart releases it
// too, and the program's tests link the shell without main.
LockSingtonRun gCheck;
