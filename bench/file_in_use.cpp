// brevox-file-in-use-bench [PROCESSES] [FILES] [RUNS]
// What asking whether a running program holds a file costs where the
// kernel grants no lease and the processes' open files in /proc answer
// instead (CFileInUse), per file of a clean of FILES files (default 200):
// asked of a new object per file, as each file's check once did, and of one
// object for the whole clean, as a scanner's clean asks now (the /proc
// reading then answers for a second).
//
// Needs root: the files belong to another user and this process drops
// CAP_LEASE from its effective set, so the kernel refuses the lease
// (EACCES), as an NFS mount refuses it to everyone. Idle children top the
// machine up to PROCESSES processes (default 300), each holding 8 files of
// its own open; one of them also holds one of the FILES, which must then be
// the one file found in use. Prints the median of RUNS (default 5).
#include <linux/capability.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <platform/ProcessTable.h>

#include "util/FileInUse.h"

namespace {

constexpr uid_t kOtherUser = 54321;
constexpr int kFilesPerChild = 8;

bool DropLeaseRight() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capget, &header, data) != 0) return false;
  data[CAP_TO_INDEX(CAP_LEASE)].effective &= ~CAP_TO_MASK(CAP_LEASE);
  return ::syscall(SYS_capset, &header, data) == 0;
}

void WriteFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0 || ::write(fd, path.data(), path.size()) < 0 || ::fchown(fd, kOtherUser, kOtherUser) != 0) {
    std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), std::strerror(errno));
    std::exit(2);
  }
  ::close(fd);
}

// A child that holds its files open until it is killed.
pid_t StartHolder(const std::vector<std::string>& files) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  for (const std::string& file : files) {
    if (::open(file.c_str(), O_RDONLY) < 0) _exit(1);
  }
  for (;;) ::pause();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const size_t processes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
  const int fileCount = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
  if (::geteuid() != 0) {
    std::fprintf(stderr, "run as root: the files belong to another user and the lease right is dropped\n");
    return 2;
  }
  const char* base = std::getenv("BREVOX_BENCH_DIR");
  std::string dir = std::string(base && *base ? base : "/tmp") + "/brevox-in-use-XXXXXX";
  if (!::mkdtemp(dir.data())) return 2;
  std::vector<std::string> files;
  for (int i = 0; i < fileCount; ++i) {
    files.push_back(dir + "/copy" + std::to_string(i) + ".dat");
    WriteFile(files.back());
  }

  std::vector<pid_t> children;
  const size_t before = platform::ListProcesses().size();
  for (size_t n = before, c = 0; n < processes; ++n, ++c) {
    std::vector<std::string> own;
    for (int f = 0; f < kFilesPerChild; ++f) {
      own.push_back(dir + "/held" + std::to_string(c) + "-" + std::to_string(f));
      WriteFile(own.back());
    }
    if (c == 0) own.push_back(files[fileCount / 2]);  // the one file of the clean in use
    children.push_back(StartHolder(own));
  }
  usleep(200 * 1000);  // the children open their files; an unready one only makes the check below fail
  const size_t seen = platform::ListProcesses().size();

  int status = 0;
  if (!DropLeaseRight()) {
    std::fprintf(stderr, "cannot drop CAP_LEASE\n");
    status = 2;
  }
  std::vector<double> perFileNew, perFileOne, firstOne;
  for (int r = 0; r < runs && status == 0; ++r) {
    int held = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (const std::string& file : files) held += CFileInUse().Of(file) != EFileUse::kFree;
    auto t1 = std::chrono::steady_clock::now();
    CFileInUse one;
    int heldOne = one.Of(files[0]) != EFileUse::kFree;
    auto t2 = std::chrono::steady_clock::now();
    for (size_t i = 1; i < files.size(); ++i) heldOne += one.Of(files[i]) != EFileUse::kFree;
    auto t3 = std::chrono::steady_clock::now();
    if (held != 1 || heldOne != 1) {
      std::fprintf(stderr, "%d and %d files found in use, not 1: the lease was not refused or /proc was not read\n",
                   held, heldOne);
      status = 1;
    }
    const auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
    perFileNew.push_back(ms(t1 - t0) / fileCount);
    perFileOne.push_back(ms(t3 - t1) / fileCount);
    firstOne.push_back(ms(t2 - t1));
  }
  for (pid_t child : children) ::kill(child, SIGKILL);
  for (pid_t child : children) ::waitpid(child, nullptr, 0);
  for (const std::string& file : files) ::unlink(file.c_str());
  std::string rm = "rm -rf '" + dir + "'";
  if (std::system(rm.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", dir.c_str());
  if (status != 0) return status;

  std::printf("%zu processes (%zu started here, %d files open in each), %d files, median of %d runs\n", seen,
              children.size(), kFilesPerChild, fileCount, runs);
  std::printf("a new CFileInUse per file:       %8.3f ms per file\n", Median(perFileNew));
  std::printf("one CFileInUse for the clean:    %8.3f ms per file (its first file, reading /proc: %.1f ms)\n",
              Median(perFileOne), Median(firstOne));
  return 0;
}
