#pragma once

#include <QString>

#include <functional>
#include <string>

// The single-instance lock, per user: an exclusive file lock (flock) on
// "<key>.lock" in the user's runtime folder. Holding the lock means holding
// that file open with the lock on it; the kernel releases it when the
// process ends in any way, so a copy that crashed never blocks the next
// start, and a copy that runs always does.
//
// The folder is the user's own and nobody else's: $XDG_RUNTIME_DIR when it
// is a folder of this user that no one else may enter, else "Ostrel-<uid>"
// in the temporary folder ($TMPDIR, else /tmp), made mode 0700 and used only
// while it is this user's real folder (never a link) that no one else may
// enter, else "Ostrel" in the user's state folder ($XDG_STATE_HOME, else
// ~/.local/state), which no other user can occupy. Copies of other users
// therefore never meet this one, whatever they leave in shared folders. As
// root, a runtime or temporary folder of a user's counts for nothing
// (platform::RootEnvironment.h): root's copies keep theirs in
// /tmp/Ostrel-0, so a copy started with `sudo -E` and one started with
// `sudo` find each other.
// Interface thread only.
class LockSingtonRun
{
public:
    LockSingtonRun();
    ~LockSingtonRun();
    LockSingtonRun(const LockSingtonRun&) = delete;
    LockSingtonRun& operator=(const LockSingtonRun&) = delete;

    // True when this process now holds the lock; false when another process
    // (or another object of this one) holds it, or when this object already
    // holds one (which stays held). Also true, with a log line, when no
    // folder of this user can hold a lock file: the program then runs
    // without the guard rather than not at all.
    bool lock(const QString& key);
    // Releases the lock if held; always true.
    bool unlock();

    bool IsLocked() const { return m_fd >= 0; }
    // The folder of the held lock file; empty while no lock file is held.
    const std::string& HeldFolder() const { return m_heldFolder; }
    // Called by the next unlock while the lock is still held (what belongs
    // to the holder, such as its show socket, goes first); once.
    void OnRelease(std::function<void()> hook) { m_onRelease = std::move(hook); }

    // The folder the lock files are kept in for this process's user (made
    // when missing); empty when no candidate is this user's own.
    static std::string LockFolder();
    // The lock file's name for a key: the key with every byte but letters,
    // digits, ".", "_" and "-" written as %XX, then ".lock".
    static std::string LockFileName(const QString& key);

private:
    int m_fd = -1;      // the locked file; -1 while not held
    bool m_bUnguarded = false;  // lock() found no folder and let the program run
    std::string m_heldFolder;   // the folder of the held lock file
    std::function<void()> m_onRelease;
};

// The program's one lock, made while the program loads and holding nothing
// until main locks it.
extern LockSingtonRun gCheck;
