// brevox-test-child: a process for the process-sampling tests to look at.
//
//   brevox-test-child spin        uses a whole core until it is signalled
//   brevox-test-child hold MIB    keeps MIB mebibytes resident (every page
//                                 written) until it is signalled
//   brevox-test-child idle        does nothing until it is signalled
//
// Options after the mode:
//   --ignore-sigint               SIGINT does not end it (a program that
//                                 ignores the request to quit)
//   --comm NAME                   its kernel short name becomes NAME
//                                 (prctl PR_SET_NAME), as a program that
//                                 renames itself does
//
// It writes "ready\n" to standard output once it is in that state.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/prctl.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const char* mode = argv[1];
  int next = 2;
  size_t mebibytes = 0;
  if (std::strcmp(mode, "hold") == 0) {
    if (argc < 3) return 2;
    mebibytes = static_cast<size_t>(std::strtoul(argv[2], nullptr, 10));
    next = 3;
  }
  for (; next < argc; ++next) {
    if (std::strcmp(argv[next], "--ignore-sigint") == 0) {
      std::signal(SIGINT, SIG_IGN);
    } else if (std::strcmp(argv[next], "--comm") == 0 && next + 1 < argc) {
      if (prctl(PR_SET_NAME, argv[++next], 0, 0, 0) != 0) return 4;
    } else {
      return 2;
    }
  }
  char* held = nullptr;
  if (std::strcmp(mode, "hold") == 0) {
    const size_t bytes = mebibytes << 20;
    held = static_cast<char*>(std::malloc(bytes));
    if (!held) return 3;
    std::memset(held, 0x5a, bytes);  // resident, not just reserved
  } else if (std::strcmp(mode, "spin") != 0 && std::strcmp(mode, "idle") != 0) {
    return 2;
  }
  std::fputs("ready\n", stdout);
  std::fflush(stdout);
  if (std::strcmp(mode, "spin") == 0) {
    volatile unsigned long counter = 0;
    for (;;) counter = counter + 1;
  }
  for (;;) pause();
  std::free(held);
  return 0;
}
