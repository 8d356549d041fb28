#include "LockSingtonRun.h"

#include <QSharedMemory>

LockSingtonRun::LockSingtonRun() = default;

LockSingtonRun::~LockSingtonRun()
{
    unlock();
}

bool LockSingtonRun::lock(const QString& key)
{
    if (m_pSharedMemory != nullptr) {
        return false;
    }
    m_pSharedMemory = new QSharedMemory(key);
    // A segment nobody is attached to (its creator crashed) goes away with
    // the last detach; a running copy's segment survives these rounds.
    for (int round = 0; round < 2; ++round) {
        if (m_pSharedMemory->attach(QSharedMemory::ReadOnly)) {
            m_pSharedMemory->detach();
        }
    }
    if (m_pSharedMemory->create(1, QSharedMemory::ReadWrite)) {
        return true;
    }
    // Another copy runs.
    m_pSharedMemory->lock();
    m_pSharedMemory->unlock();
    delete m_pSharedMemory;
    m_pSharedMemory = nullptr;
    return false;
}

bool LockSingtonRun::unlock()
{
    if (m_pSharedMemory != nullptr) {
        delete m_pSharedMemory;  // detaches; the last user removes the segment
        m_pSharedMemory = nullptr;
    }
    return true;
}

// Beside the lock rather than beside main: the language restart releases it
// too, and the program's tests link the shell without main.
LockSingtonRun gCheck;
