#include "EngineBridge.h"

#include "CBrevoxMgr.h"
#include "log/LogHandler.h"

namespace {

// How long the quit waits for the scan thread and the clean worker, in
// milliseconds: an engine call in hand (one item's clean, one folder's
// walk) normally ends well within it.
constexpr int kEngineStopTimeoutMs = 10000;

}  // namespace

void StopEngineClean()
{
    CBrevoxMgr::GetInstance()->StopClean();
}

QObject* EngineCleanBridge()
{
    return CBrevoxMgr::GetInstance();
}

void StopEngineWork()
{
    if (!CBrevoxMgr::GetInstance()->StopAndWait(kEngineStopTimeoutMs)) {
        OSTREL_LOG_WARN("quit: the scan or clean thread did not end within %d ms", kEngineStopTimeoutMs);
    }
}
