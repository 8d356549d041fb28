#pragma once

#include <QString>

class QSharedMemory;

// The single-instance lock: a 1-byte shared-memory segment keyed by a text
// (the product's display name). Holding the lock means holding the segment
// this process created. A segment left behind by a copy that crashed is
// cleared when the next copy locks, so it never blocks a new start; the
// segment of a running copy stays, since that copy is still attached.
//
// The segment's system key is derived from a file in the temporary folder
// (TMPDIR), so copies that share the temporary folder share the lock.
// Interface thread only.
class LockSingtonRun
{
public:
    LockSingtonRun();
    ~LockSingtonRun();
    LockSingtonRun(const LockSingtonRun&) = delete;
    LockSingtonRun& operator=(const LockSingtonRun&) = delete;

    // True when this process now holds the lock; false when another process
    // holds it, or when this object already holds one (which stays held).
    bool lock(const QString& key);
    // Releases the lock if held; always true.
    bool unlock();

    bool IsLocked() const { return m_pSharedMemory != nullptr; }

private:
    QSharedMemory* m_pSharedMemory = nullptr;  // owned; null while not held
};

// The program's one lock, made while the program loads and holding nothing
// until main locks it.
extern LockSingtonRun gCheck;
