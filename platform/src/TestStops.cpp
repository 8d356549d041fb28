#include "platform/TestStops.h"

#include "platform/RootEnvironment.h"

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace platform {

void StopHereIfAsked(const char* step) {
  if (step == nullptr || std::getenv(kEnvTestStopAt) == nullptr) return;
  const std::optional<std::string> wanted = EnvironmentValue(kEnvTestStopAt);
  if (!wanted || *wanted != step) return;
  // The whole process stops; a test that sent it here ends it with SIGKILL.
  std::raise(SIGSTOP);
}

}  // namespace platform
