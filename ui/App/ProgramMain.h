// The program's whole life, from the application object to the shutdown;
// main is nothing else, and the whole-program test runs the same.
#pragma once

#include <functional>

class CMainMgr;

// Makes the application object and takes the single-instance lock (when
// another copy runs: returns -1 at once, no window, no message); builds the
// program (CMainMgr: skin, log, language, main window, helpers, update
// check), runs the event loop, and shuts down: the engine's scan and clean
// stop and their threads end before the lock is released and the windows
// go. Returns the event loop's result.
//
// `started`, when given, is called on the interface thread once the main
// window is up, just before the event loop runs (the whole-program test
// drives the window from there).
int RunOstrel(int& argc, char** argv, const std::function<void(CMainMgr&)>& started = nullptr);
