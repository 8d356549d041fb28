// Whether the root task server answers, told by the socket alone.
//
// A process name proves nothing: any user can start a program under the
// task server's name, and a real server of another bundle may serve another
// socket. The task server counts as running only when the socket the client
// uses accepts a connection and the process that listens on it runs as the
// required user (root). No other process is looked at. The engine's client
// and the desktop program ask the same way.
#pragma once

#include <string>

namespace platform {

inline constexpr const char* kEnvTaskServerUid = "BREVOX_TASK_SERVER_UID";

// The task server's exit status when, as root, it refuses to load the
// engine from an application folder (or an engine, a system root) that is
// not root's alone: another user could replace what root would run. The
// program that started it tells the user so; pkexec passes it on.
inline constexpr int kTaskServerExitNotRootsFolder = 3;

// The user the task server must run as: BREVOX_TASK_SERVER_UID when it is a
// whole number of -1 or more (-1 accepts any user), else 0 (root); for a
// process running as root always 0, whatever the variable says (it would
// make root believe another user's server: RootEnvironment.h). Read at
// every call.
long TaskServerUid();

// True when the peer of the connected Unix socket fd runs as requiredUid
// (always for -1). The kernel's record of the peer (SO_PEERCRED) is taken
// when the peer listened, so no process can pass for another.
bool PeerRunsAs(int fd, long requiredUid);

// True when a Unix-domain stream socket at path accepts a connection now
// and its peer runs as requiredUid. Never waits: a full backlog reads as no
// server. The connection is closed at once.
bool TaskServerAnswers(const std::string& path, long requiredUid);

}  // namespace platform
