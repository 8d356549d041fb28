#include "platform/Alert.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

struct AlertState {
  std::mutex lock;
  AlertHook hook;
};

AlertState& AlertStateOf() {
  static AlertState* state = new AlertState();  // never freed: alerts may come at exit
  return *state;
}

}  // namespace

void ShowAlert(const std::string& header, const std::string& message) {
  AlertHook hook;
  {
    std::lock_guard<std::mutex> guard(AlertStateOf().lock);
    hook = AlertStateOf().hook;
  }
  std::fprintf(stderr, "[alert] %s\n%s\n", header.c_str(), message.c_str());
  std::fflush(stderr);
  if (hook) hook(header, message);  // called outside the lock: a hook may log or alert again
}

AlertHook SetAlertHook(AlertHook hook) {
  std::lock_guard<std::mutex> guard(AlertStateOf().lock);
  AlertHook previous = std::move(AlertStateOf().hook);
  AlertStateOf().hook = std::move(hook);
  return previous;
}

}  // namespace platform
