// Stand-in for the system's blocking user-notification alert.
//
// A blocking alert would hang a scan thread or the root task server, so this
// one never waits: it writes the alert as an error report (ErrorOutput.h:
// standard error, or the writer the program put in place) and calls the
// hook, if one is set (tests use it to observe failed assertions).
#pragma once

#include <functional>
#include <string>

namespace platform {

using AlertHook = std::function<void(const std::string& header, const std::string& message)>;

// Shows (reports) an alert; returns at once. Thread-safe.
void ShowAlert(const std::string& header, const std::string& message);

// Installs a hook called for every alert after it is written; an empty
// function removes it. Returns the previous hook.
AlertHook SetAlertHook(AlertHook hook);

}  // namespace platform
