/*
 * Checks whether a task server listens on a Unix socket path and, when asked, whether the process
 * on the other end runs as a given user id. TaskServerUid yields that id from the environment (0
 * when unset or malformed, -1 meaning any user), PeerRunsAs compares it with the peer's
 * kernel-reported credentials, and TaskServerAnswers connects and applies that check.
 */
#include "platform/TaskServer.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/PosixHandles.h"
#include "platform/RootEnvironment.h"

namespace platform {

long TaskServerUid() {
  // As root the variable counts only as root's own id (RootEnvironment.h):
  // root's client believes root's server alone.
  const std::optional<std::string> value = EnvironmentValue(kEnvTaskServerUid);
  if (!value) return 0;
  const char* v = value->c_str();
  char* end = nullptr;
  errno = 0;
  const long uid = std::strtol(v, &end, 10);
  // Trailing text, a range error or a value below -1 falls back to 0, so "1000x" or "-2" demand
  // root.
  if (errno != 0 || *end || uid < -1) return 0;
  return uid;
}

bool PeerRunsAs(int fd, long requiredUid) {
  if (requiredUid < 0) return true;
  struct ucred cred {};
  socklen_t length = sizeof cred;
  // A failed query or a short credential counts as a mismatch.
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0 || length != sizeof cred) return false;
  return static_cast<long>(cred.uid) == requiredUid;
}

bool TaskServerAnswers(const std::string& path, long requiredUid) {
  struct sockaddr_un address {};
  // sun_path must also hold the terminating NUL, hence the >= test.
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  // Non-blocking, so a full listen backlog makes connect fail at once instead of waiting.
  UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (fd.get() < 0) return false;
  int result;
  do {
    result = ::connect(fd.get(), reinterpret_cast<const struct sockaddr*>(&address), sizeof address);
  } while (result != 0 && errno == EINTR);
  return result == 0 && PeerRunsAs(fd.get(), requiredUid);
}

}  // namespace platform
