#pragma once

class QObject;

// The program's reach into the engine bridge (CBrevoxMgr), in one place.
// Interface thread only.

// Stops the running clean; the bridge then emits SignalCleanDataEnd(int).
void StopEngineClean();
// The bridge object that emits SignalCleanDataEnd(int).
QObject* EngineCleanBridge();
// At quit, after the event loop has ended: stops a running scan and clean
// and waits (bounded) for the scan and clean threads to end.
void StopEngineWork();
