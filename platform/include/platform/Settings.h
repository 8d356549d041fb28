// Process-wide settings that stand in for what macOS would answer: the user's
// home folder, the prefix under which system folders live, the application
// bundle, the system version and the task server's socket path.
//
// Each setting has a default that is the real value, an environment variable
// that is read once (on first use), a setter that overrides both, and a reset
// that forgets everything so the next read goes back to the environment.
// All functions are thread-safe; values are returned by copy.
#pragma once

#include <string>

namespace platform {

// Environment variable names; scripts and tests rely on them.
inline constexpr const char* kEnvHome = "HOME";
inline constexpr const char* kEnvSysRoot = "BREVOX_SYSROOT";
inline constexpr const char* kEnvBundleDir = "BREVOX_BUNDLE_DIR";
inline constexpr const char* kEnvOsVersion = "BREVOX_OS_VERSION";
inline constexpr const char* kEnvTaskSocket = "BREVOX_TASK_SOCKET";
inline constexpr const char* kEnvTaskSocketDir = "BREVOX_TASK_SOCKET_DIR";

inline constexpr const char* kDefaultOsVersion = "10.13";
// Each desktop user has a task server of their own, on the socket
// <folder>/<uid>/zxRootTaskCommand: a server started for one user never
// takes the socket of another's. The folder and the user's folder in it are
// root's (the server makes them, mode 0755), so no other user can take the
// name first or put a link there. The old place, /tmp/zxRootTaskCommand,
// stays usable through BREVOX_TASK_SOCKET.
inline constexpr const char* kDefaultTaskSocketDir = "/run/Ostrel";
inline constexpr const char* kTaskSocketName = "zxRootTaskCommand";

// The user's home folder: $HOME when it is an absolute path, else the password
// database's entry for the real user id. Never ends in "/" (unless it is "/").
std::string HomeDir();

// Prefix for every absolute system path ("" by default, never ends in "/").
std::string SysRoot();

// Resolves an absolute system path ("/Library/Caches", "/") under SysRoot().
// A relative text is returned unchanged.
std::string SysPath(const std::string& absolutePath);

// SysPath as the settings stand now (a value SetSysRoot gave, else
// BREVOX_SYSROOT as the environment says now) without fixing the setting
// for later reads: for what a process resolves before its settings may be
// final (root's log folder at the first line, which the engine writes while
// a program is still loading).
std::string SysPathNow(const std::string& absolutePath);

// The system's remembered Wi-Fi networks (airport preferences) under
// SysRoot(): the engine reads and rewrites it; the program asks whether the
// desktop user may rewrite it.
std::string WifiPreferencesPath();

// The application bundle folder ("…/Ostrel.app"): $BREVOX_BUNDLE_DIR, else two
// levels above the running executable when that lies in "Contents/MacOS",
// else the executable's own folder (as a bare tool's "bundle" is on macOS).
// Empty when the executable cannot be found. For a process running as root
// each of the two counts only for a bundle root alone may change
// (RootAloneMayChange, TrustedPath.h), and is then given as its real path;
// when neither does, there is no bundle (empty): root starts no program of
// it and reads none of its files. A value SetBundleDir gave is taken as it
// is.
std::string BundleDir();

// For a process running as root: the bundles BundleDir() passed over and
// why ("<bundle>: <reason>", separated by "; "). Empty when it passed none.
std::string BundleRefusal();

// Folder of the running executable (readlink /proc/self/exe); empty on failure.
std::string ExecutableDir();

// The system version text behind the engine's and the program's version
// tests ("10.13"): ProductVersion of System/Library/CoreServices/
// SystemVersion.plist under the system root, else BREVOX_OS_VERSION, else
// kDefaultOsVersion. Read once (until ResetSettings).
std::string OsVersion();
// Major and minor numbers of OsVersion(): "10.14.6" gives 10 and 14.
void OsVersionNumbers(int* major, int* minor);

// Path of the task server's Unix-domain socket for the process's own (real)
// user: TaskSocketPathFor(getuid()).
std::string TaskSocketPath();
// Path of the socket of the task server that serves uid: BREVOX_TASK_SOCKET
// (or SetTaskSocketPath) when set, the same for every user; else
// <BREVOX_TASK_SOCKET_DIR, default /run/Ostrel>/<uid>/zxRootTaskCommand.
std::string TaskSocketPathFor(unsigned long uid);

// Overrides for tests and tools; they win over the environment.
void SetHomeDir(const std::string& value);
void SetSysRoot(const std::string& value);
void SetBundleDir(const std::string& value);
void SetOsVersion(const std::string& value);
void SetTaskSocketPath(const std::string& value);
void SetTaskSocketDir(const std::string& value);

// Forgets overrides and cached values: the next read consults the
// environment again.
void ResetSettings();

}  // namespace platform
