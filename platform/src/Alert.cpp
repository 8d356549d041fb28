#include "platform/Alert.h"

#include "platform/ErrorOutput.h"

#include "SwappableFunction.h"

namespace platform {
namespace {

SwappableFunction<AlertHook>& AlertHookSlot() {
  static auto* slot = new SwappableFunction<AlertHook>();  // never freed: alerts may come at exit
  return *slot;
}

}  // namespace

void ShowAlert(const std::string& header, const std::string& message) {
  const AlertHook hook = AlertHookSlot().Get();
  WriteErrorOutput("[alert] " + header + "\n" + message);
  if (hook) hook(header, message);  // called outside the lock: a hook may log or alert again
}

AlertHook SetAlertHook(AlertHook hook) { return AlertHookSlot().Exchange(std::move(hook)); }

}  // namespace platform
