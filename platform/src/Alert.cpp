#include "platform/Alert.h"

#include "SwappableFunction.h"

#include <cstdio>

namespace platform {
namespace {

SwappableFunction<AlertHook>& AlertHookSlot() {
  static auto* slot = new SwappableFunction<AlertHook>();  // never freed: alerts may come at exit
  return *slot;
}

}  // namespace

void ShowAlert(const std::string& header, const std::string& message) {
  const AlertHook hook = AlertHookSlot().Get();
  std::fprintf(stderr, "[alert] %s\n%s\n", header.c_str(), message.c_str());
  std::fflush(stderr);
  if (hook) hook(header, message);  // called outside the lock: a hook may log or alert again
}

AlertHook SetAlertHook(AlertHook hook) { return AlertHookSlot().Exchange(std::move(hook)); }

}  // namespace platform
