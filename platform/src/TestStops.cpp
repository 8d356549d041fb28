#include "platform/TestStops.h"

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace platform {

void StopHereIfAsked(const char* step) {
  const char* wanted = std::getenv(kEnvTestStopAt);
  if (wanted == nullptr || step == nullptr || std::strcmp(wanted, step) != 0) return;
  // The whole process stops; a test that sent it here ends it with SIGKILL.
  std::raise(SIGSTOP);
}

}  // namespace platform
