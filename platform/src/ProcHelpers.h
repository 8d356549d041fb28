#pragma once

#include <sys/types.h>

#include <string>

namespace platform {

// Target of <pid>/exe relative to the open /proc folder procFd, without the
// " (deleted)" mark the kernel adds to an executable unlinked while it runs;
// empty when the link cannot be read (process gone, no permission, kernel
// thread). Shared by the process table and the process sampling.
std::string ReadExeLink(int procFd, const std::string& pid);

// Reads a small /proc file below procFd (relative: "PID/stat") into buf, up
// to its size; the number of bytes, or -1 when it cannot be opened or read.
ssize_t ReadSmallProcFile(int procFd, const char* relative, char* buf, size_t size);

// The text of a /proc file below procFd ("PID/cgroup"), at most 64 KiB;
// empty when it cannot be read.
std::string ReadProcText(int procFd, const std::string& relative);

// True when name is a /proc entry of a process: all digits, not empty.
bool IsPidName(const char* name);

// A pidfd for the process holding pid now (pidfd_open), or -1 with errno
// (ENOSYS on kernels without it). The caller owns the descriptor.
int OpenPidFd(int pid);

// The parent pid of <pid>, from <pid>/stat; -1 when it cannot be read.
int ReadParentPid(int procFd, const std::string& pid);

// Sends sig to the process behind pidFd; it never reaches a later process
// given the same pid. -1 with errno, ENOSYS on kernels without it.
int SendThroughPidFd(int pidFd, int sig);

}  // namespace platform
