// Spinning the interface thread's event loop in tests until something holds.
#pragma once

#include "QtTestWait.h"

namespace enginetest {

// Runs the event loop until a condition holds (at most testwait::kHangMs
// unless told); whether it held.
using testwait::WaitUntil;
// Runs the event loop for at least a while (a timer of the code to fire).
using testwait::Spin;

}  // namespace enginetest
