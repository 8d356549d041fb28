// A Flatpak application's running instances, as the user's systemd names
// them. `flatpak run` moves each instance into a scope of its own,
// "app-flatpak-<APP ID>-<N>.scope", below the user's service manager
// ("user@<UID>.service"), and /proc/PID/cgroup gives each process's place
// in every hierarchy as a path ("0::/user.slice/user-1000.slice/
// user@1000.service/app.slice/app-flatpak-org.chromium.Chromium-4242.scope").
// A sandboxed program cannot be known by its pid (it writes the pid it has
// inside its sandbox) nor by its executable (a path inside the sandbox): its
// scope is what the host sees of it.
//
// Nothing is cached; thread-safe.
#pragma once

#include <sys/types.h>

#include <string>

namespace platform {

// Whether the text of a /proc/PID/cgroup places the process in a scope of
// that application: a path component "app-flatpak-<appId>-<digits>.scope",
// the application id compared exactly.
bool CgroupInFlatpakScope(const std::string& cgroupText, const std::string& appId);

// Whether it places the process below the service manager of that user (a
// path component "user@<uid>.service"); for uid 0, of any user.
bool CgroupBelowUserManager(const std::string& cgroupText, uid_t uid);

// The pid the process has inside its innermost pid namespace: the last
// number of the "NSpid:" line of the text of /proc/PID/status; 0 when there
// is none.
int InnermostPid(const std::string& statusText);

enum class FlatpakAppState {
  kRuns,        // a process of the user is in a scope of the application
  kDoesNotRun,  // the user's processes are in scopes, none in one of the application
  kCannotTell,  // no process of the user is below its service manager (no
                // systemd user session, cgroups that cannot be read): Flatpak
                // made no scope, and a running instance looks like any process
};

// Whether the application runs for the user, from the cgroups of the
// processes RunningProcesses() lists (ProcessTable.h): the user's own, every
// user's for uid 0.
FlatpakAppState FlatpakAppRunsFor(const std::string& appId, uid_t uid);

}  // namespace platform
