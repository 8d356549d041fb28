#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

#include <string>
#include <vector>

namespace platform {
class ProcessSource;
}

// Ending an application before it is uninstalled: the processes of the
// current user that run it, each signalled by its pid (through a descriptor
// of that very process, checked against the start time and owner it was
// found with). A process runs a bundle (a folder) when its executable lies
// inside it; it runs an AppImage (a file) when its executable is that file
// (the AppImage's runtime, which serves its mounted contents) or when its
// environment's APPIMAGE names the file (what the runtime starts from the
// mounted contents, and their children: the runtime sets it for them).
// Never a name or pattern: another program that merely bears a similar
// name, or lives in a folder whose name starts like the bundle's, is left
// alone.
namespace appmanage {

// The environment variable an AppImage's runtime sets to the AppImage's
// path for what it starts.
inline constexpr const char* kAppImageVariable = "APPIMAGE";

// The bundle's path as the kernel reports executables inside it (links
// resolved when it exists), without a trailing "/".
std::string RealBundlePath(const std::string& bundle);

// Whether `executable` (a resolved path) lies inside the resolved bundle.
bool IsInsideBundle(const std::string& executable, const std::string& realBundle);

// Pids of the current user's processes that run the application.
std::vector<int> ProcessesInBundle(const std::string& bundle, platform::ProcessSource& source);
std::vector<int> ProcessesInBundle(const std::string& bundle);

// Sends SIGTERM to each process of ProcessesInBundle; how many were
// signalled.
int TerminateProcessesInBundle(const std::string& bundle, platform::ProcessSource& source);

// Ends the processes of every bundle, then waits, on the running event loop
// (WaitForProcessesToEnd), until none of them runs any more, or `timeoutMs`
// has passed, and calls `ended`: true when all have exited. No answer comes
// once `context` is gone. Interface thread.
void QuitBundles(const QStringList& bundles, int timeoutMs, QObject* context, std::function<void(bool)> ended);

}  // namespace appmanage
