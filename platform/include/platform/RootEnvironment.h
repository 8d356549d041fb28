// What a process running as root takes from its environment.
//
// An administrator's `sudo -E` (or `su -m`) hands root a user's whole
// environment, so every variable of the program is then something a user
// wrote. This is the one table of the program's variables, each row saying
// what it counts for as root, and every reader of them asks through
// EnvironmentValue, so the rule holds wherever they are read:
//
// - a file or folder root reads or keeps files in, a program it runs or a
//   library it loads counts only where root alone may change it, every
//   step of its real path (RootAloneMayChange, TrustedPath.h);
// - a socket root listens on or believes counts only in a folder root
//   alone may change (the peer's credentials, always root's, decide who
//   answers there);
// - a setting that would weaken a check counts for nothing: the task
//   server's user only as root itself; the tests' process filter only for
//   a chain of root's own
//   processes, the update address only for a port of this machine that
//   root alone listens on or may take;
// - a number or text that steers nothing root relies on (timings, thread
//   counts, a system version) is taken as it is.
//
// HOME and the XDG base folders are the home root scans, not the program's
// own variables: where root keeps its own files is OwnFiles.h's rule.
// A process that is not root takes every variable as it is.
//
// Thread-safe as long as nobody changes the environment (as getenv).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The names of the program's variables that no lower header of this layer
// owns; scripts and tests rely on them.
inline constexpr const char* kEnvTmpDir = "TMPDIR";
inline constexpr const char* kEnvXdgRuntimeDir = "XDG_RUNTIME_DIR";
inline constexpr const char* kEnvEngineLib = "BREVOX_ENGINE_LIB";
inline constexpr const char* kEnvUserNamePlist = "BREVOX_USERNAME_PLIST";
inline constexpr const char* kEnvPkexecUid = "PKEXEC_UID";
inline constexpr const char* kEnvSudoUid = "SUDO_UID";
inline constexpr const char* kEnvTestProcessParent = "BREVOX_TEST_PROCESS_PARENT";
inline constexpr const char* kEnvWalkThreads = "BREVOX_WALK_THREADS";
inline constexpr const char* kEnvUpdateUrl = "BREVOX_UPDATE_URL";
inline constexpr const char* kEnvClientConnectTries = "BREVOX_CLIENT_CONNECT_TRIES";
inline constexpr const char* kEnvClientConnectPauseMs = "BREVOX_CLIENT_CONNECT_PAUSE_MS";
inline constexpr const char* kEnvClientReadPauseMs = "BREVOX_CLIENT_READ_PAUSE_MS";
inline constexpr const char* kEnvClientEmptyReads = "BREVOX_CLIENT_EMPTY_READS";
inline constexpr const char* kEnvClientTextPauseMs = "BREVOX_CLIENT_TEXT_PAUSE_MS";
inline constexpr const char* kEnvClientReceiveTimeoutMs = "BREVOX_CLIENT_RECEIVE_TIMEOUT_MS";
inline constexpr const char* kEnvClientCleanTimeoutMs = "BREVOX_CLIENT_CLEAN_TIMEOUT_MS";

// What a variable counts for in a process running as root.
enum class AsRoot {
  // Taken as it is: a number or text that steers nothing root relies on.
  kTaken,
  // A folder root reads: an existing folder root alone may change, every
  // step of its real path.
  kFolder,
  // A file root reads: the same for a file.
  kFile,
  // A program root runs or a library it loads: the same for a file.
  kProgram,
  // A folder root makes and keeps its own files in: the nearest part of it
  // that exists root's alone, and no one else may even add an entry to it
  // (MayKeepOwnFilesIn, OwnFiles.h).
  kFolderRootMakes,
  // A socket root listens on or connects to: the nearest existing part of
  // the folder that holds it root alone may change.
  kSocket,
  // The folder of such sockets: the nearest existing part of it root alone
  // may change.
  kSocketFolder,
  // Folders searched for system tools: taken as they are; a tool found in
  // them runs as root only where root alone may change it (ResolveTool,
  // ToolRunner.h).
  kToolFolders,
  // A process id narrowing what the running checks look at: only this
  // process or one of its ancestors that runs as root and was started by a
  // process running as root (a test program, never a user's shell or what
  // it ran, such as sudo).
  kRootsAncestor,
  // A web service's address: only one on this machine's loopback (http or
  // https, "localhost", 127.x.x.x or [::1]) on a port that root alone
  // listens on, or that nobody listens on and only root may take.
  kRootsLoopbackService,
  // The user a peer must run as: counts only as root's own id, 0 (the
  // default); another user's, or -1 for anyone, would weaken the check.
  kRootsOwnUid,
};

struct EnvironmentVariable {
  const char* name;
  AsRoot asRoot;
};

// Every variable of the program, once.
const std::vector<EnvironmentVariable>& EnvironmentVariables();

// Whether a process running as root obeys `value` for the variable `name`:
// its row's rule (a folder root makes counts for any process that is not
// root, as MayKeepOwnFilesIn says); a name the table does not hold is never
// obeyed. *reason says why not.
bool RootMayObey(const char* name, const std::string& value, std::string* reason = nullptr);

// The value of the variable `name` as this process obeys it: as the
// environment says for a process that is not root; for root only when
// RootMayObey passes, else none (*reason says why, when it was set).
// An empty value counts as unset.
std::optional<std::string> EnvironmentValue(const char* name, std::string* reason = nullptr);

// For a process running as root: unsets every variable of the table that
// root does not obey, so that what it starts and the libraries it loads do
// not obey them either. Call at the start, before the settings are first
// read. Each variable dropped, with why.
std::vector<std::pair<std::string, std::string>> DropVariablesRootMayNotObey();

// The lines a program prints on its standard error for what
// DropVariablesRootMayNotObey dropped ("<program>: running as root:
// BREVOX_SYSROOT is not obeyed: /home/alex/sys belongs to another user").
void SayWhatRootDoesNotObey(const char* program, const std::vector<std::pair<std::string, std::string>>& dropped);

}  // namespace platform
