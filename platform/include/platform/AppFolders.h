// Folders of the installed program, derived from the bundle location
// (platform/Settings.h), so the engine and the interface agree on them and
// tests can point both at a fixture bundle.
//
// Thread-safe: every call reads the settings afresh and keeps no state.
#pragma once

#include <string>

namespace platform {

// "<bundle>/Contents/MacOS": the folder of the executables, the helper
// programs and the Log folder. Empty when the bundle is unknown.
std::string BundleExecutableDir();

// "<bundle>/Contents/Resources". Empty when the bundle is unknown.
std::string BundleResourcesDir();

// Where a program keeps its logs when the Log folder beside it cannot be
// written (a system install): "$XDG_STATE_HOME/<product>/Log" when that
// variable holds an absolute path, else "<home>/.local/state/<product>/Log".
std::string UserStateLogDir(const std::string& product);

// Creates the folder and any missing parents (with mode, 0755 unless given,
// before the umask). True when the folder exists afterwards.
bool MakeFolders(const std::string& path, unsigned mode = 0755);

// True when the folder exists and the calling process may create files in it.
bool IsWritableFolder(const std::string& path);

// The name of the per-user state folder of the programs of the bundle.
inline constexpr const char* kStateFolderName = "Ostrel";

// Root's own log folder, which only root may enter: $BREVOX_ROOT_LOG_DIR
// when it names an absolute path (tests give each fixture its own; the task
// server drops the variable at its start), else ".local/state/Ostrel/Log"
// in root's home folder (the password database's, under the system root;
// never one a caller's HOME or XDG_STATE_HOME names). Every folder on the
// way below the home must be root's and no link; the ones made are made
// with mode 0700, and the Log folder itself is root's and kept at 0700.
// Empty when it cannot be had so.
inline constexpr const char* kEnvRootLogDir = "BREVOX_ROOT_LOG_DIR";
std::string RootLogDir();

// The folder every program of the bundle writes its log files in. For a
// root process RootLogDir(): root's logs never go where another user can
// read them. Otherwise the Log folder beside the executables when it can be
// made and written, else UserStateLogDir(kStateFolderName), made when
// missing. Empty when none can be had. The engine and the interface ask the
// same question, so their files always lie side by side.
std::string LogFolder();

}  // namespace platform
