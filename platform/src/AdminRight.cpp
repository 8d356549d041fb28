#include "platform/AdminRight.h"

#include <unistd.h>

#include "platform/ToolRunner.h"

namespace platform {

namespace {

// sudo -n answers at once; the limit only guards against a hung tool.
constexpr int kSudoTimeoutMs = 10000;

}  // namespace

AdminRight::AdminRight() {
  if (::geteuid() == 0) {
    m_held = true;
    return;
  }
  const ToolResult sudo = RunTool("sudo", {"-n", "true"}, kSudoTimeoutMs);
  m_held = sudo.started && !sudo.timedOut && sudo.exitStatus == 0;
}

}  // namespace platform
