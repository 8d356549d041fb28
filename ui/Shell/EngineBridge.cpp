#include "EngineBridge.h"

#include "log/LogHandler.h"

// The engine bridge has not joined the program yet: there is no scan or
// clean to stop, and nothing ever reports a running clean.
void StopEngineClean()
{
    OSTREL_LOG_INFO("StopEngineClean: no engine bridge");
}

QObject* EngineCleanBridge()
{
    return nullptr;
}

void StopEngineWork()
{
}
