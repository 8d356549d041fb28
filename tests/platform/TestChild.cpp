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
//   brevox-test-child FILE.job    runs the mode and options written in FILE
//                                 (blank-separated), as an interpreter runs
//                                 a script: argv[1] is the file's path, so
//                                 copies of one program tell apart by it
//
// It writes "ready\n" to standard output once it is in that state. Idling or
// holding, it writes back every byte it reads from standard input, so a test
// can tell that it is still there.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/prctl.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  // A job file: its words take the place of the arguments.
  std::vector<std::string> words;
  std::vector<char*> jobArgv;
  const size_t length = std::strlen(argv[1]);
  if (argc == 2 && length > 4 && std::strcmp(argv[1] + length - 4, ".job") == 0) {
    std::ifstream job(argv[1]);
    for (std::string word; job >> word;) words.push_back(word);
    if (words.empty()) return 2;
    jobArgv.push_back(argv[0]);
    for (std::string& word : words) jobArgv.push_back(word.data());
    jobArgv.push_back(nullptr);
    argc = static_cast<int>(jobArgv.size()) - 1;
    argv = jobArgv.data();
  }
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
  for (;;) {
    char c = 0;
    const ssize_t n = read(STDIN_FILENO, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n != 1 || write(STDOUT_FILENO, &c, 1) != 1) break;
  }
  for (;;) pause();
  std::free(held);
  return 0;
}
