#pragma once

#include <string>

namespace platform {

// Target of <pid>/exe relative to the open /proc folder procFd, without the
// " (deleted)" mark the kernel adds to an executable unlinked while it runs;
// empty when the link cannot be read (process gone, no permission, kernel
// thread). Shared by the process table and the process sampling.
std::string ReadExeLink(int procFd, const std::string& pid);

}  // namespace platform
