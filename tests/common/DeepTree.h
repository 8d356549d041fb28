// Deep folder trees for the walks that must hold few descriptors, and a
// child process that may hold only a few more than the test's own.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <platform/PosixHandles.h>

#include "TestWait.h"

#include "TestEnv.h"

namespace testenv {

// A chain of `depth` folders below root, made from descriptors (its whole
// path is far longer than PATH_MAX), with a file every `every` levels and
// at the bottom. Adds the allocated bytes of root, each folder and each
// file (what du counts), and each file's apparent bytes.
inline void MakeDeepChain(const std::string& root, int depth, int every, long long* allocated, long long* apparent) {
  testenv::MakeDirs(root);
  UniqueFd current(open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(current.valid());
  // Every folder's own blocks count too, as du counts them (a folder of a
  // file and a folder keeps its first block).
  auto addFolder = [allocated](int fd) {
    struct stat st;
    ASSERT_EQ(fstat(fd, &st), 0);
    *allocated += static_cast<long long>(st.st_blocks) * 512;
  };
  addFolder(current.get());
  for (int level = 1; level <= depth; ++level) {
    ASSERT_EQ(mkdirat(current.get(), "d", 0755), 0) << level;
    UniqueFd next(openat(current.get(), "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(next.valid()) << level;
    current = std::move(next);
    addFolder(current.get());
    if (level % every != 0 && level != depth) continue;
    UniqueFd file(openat(current.get(), "f.bin", O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    ASSERT_TRUE(file.valid()) << level;
    const std::string text(3000 + level % 7, 'x');
    ASSERT_EQ(write(file.get(), text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ASSERT_EQ(fsync(file.get()), 0);
    struct stat st;
    ASSERT_EQ(fstat(file.get(), &st), 0);
    *allocated += static_cast<long long>(st.st_blocks) * 512;
    *apparent += st.st_size;
  }
}

// The highest descriptor number open in this process.
inline int HighestOpenFd() {
  int highest = 2;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) highest = std::max(highest, std::atoi(entry.path().filename().c_str()));
  return highest;
}

// What a body run by WithFewDescriptors hands back, one value at a time.
using GiveValue = std::function<void(long long)>;

// The processor time (clock ticks, all threads) process pid has used; -1
// when it cannot be read.
inline long long ProcessCpuTicks(pid_t pid) {
  const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
  const size_t end = stat.rfind(')');  // the name may hold blanks and brackets
  if (end == std::string::npos) return -1;
  long long user = 0;
  long long system = 0;
  // After the name: the state and ten more fields, then utime and stime.
  if (std::sscanf(stat.c_str() + end + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lld %lld", &user, &system) != 2)
    return -1;
  return user + system;
}

// Runs `body` in a child process whose descriptors may not go more than 64
// above those open now (numbers are handed out lowest first, so this bounds
// how many the body holds at once); the values body gave (through its
// argument), or empty when the child failed. Each value reaches this
// process as soon as it is given. The child counts as hung only when it
// neither gave a value nor used any processor time for the shared
// deadline: a step that waits for its threads on a loaded machine (each
// level of a chain handed from one counting thread to the next) may take
// any time while it works.
inline std::vector<long long> WithFewDescriptors(const std::function<void(const GiveValue& give)>& body) {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeFds[0]);
    struct rlimit limit;
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(HighestOpenFd()) + 1 + 64;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(2);
    body([&](long long value) {
      if (write(pipeFds[1], &value, sizeof value) != static_cast<ssize_t>(sizeof value)) _exit(3);
    });
    _exit(0);
  }
  close(pipeFds[1]);
  std::vector<long long> values;
  long long value;
  // Waits for the child's next value (or its end), looking every second
  // whether it still works: a child that hangs is killed and the run counts
  // as failed, never held up for good.
  bool hung = false;
  auto lastProgress = std::chrono::steady_clock::now();
  long long ticks = ProcessCpuTicks(pid);
  for (;;) {
    struct pollfd ready = {pipeFds[0], POLLIN, 0};
    const int polled = poll(&ready, 1, 1000);
    if (polled < 0 && errno != EINTR) {
      hung = true;
      break;
    }
    if (polled <= 0) {
      const long long now = ProcessCpuTicks(pid);
      if (now != ticks) {
        ticks = now;
        lastProgress = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - lastProgress >= std::chrono::milliseconds(testwait::kHangMs)) {
        hung = true;
        break;
      }
      continue;
    }
    if (read(pipeFds[0], &value, sizeof value) != static_cast<ssize_t>(sizeof value)) break;
    values.push_back(value);
    lastProgress = std::chrono::steady_clock::now();
  }
  close(pipeFds[0]);
  if (hung && pid > 0) kill(pid, SIGKILL);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return values;
}

}  // namespace testenv
