// A program that writes into the user's folders while a delete runs, as an
// editor or a sync tool saves a new version: it writes the version to a file
// of its own and renames it over the old name. This one does it at the
// worst moment for a duplicate's delete, whenever a kept file is opened:
// an inotify watch on the kept files' folder sees each open (IN_OPEN), and
// a thread of its own renames the next prepared version of that pair onto
// its target at once, the copy's name or the kept file's own.
//
// The same inotify queue, which the kernel fills in the order things happen,
// also tells when each kept file was replaced (the rename's IN_MOVED_TO in
// the kept files' folder) and when each copy left its name (IN_MOVED_FROM or
// IN_DELETE of its name in the copies' folder), so a test can tell a copy
// deleted after its kept file was replaced from one the replacement came
// too late for.
//
// The pairs are files of one name in two folders (kept/NAME, copy/NAME);
// the versions wait in a staging folder on the same file system, outside
// the folder the scan searches. Linux only; Start says why it cannot run.
#pragma once

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "TestEnv.h"

namespace testenv {

class RenameAtOpen {
 public:
  enum class Target { kCopysName, kKeptName };

  // What became of one pair, in the order of the kernel's queue (-1: never).
  struct Pair {
    int versionsPut = 0;      // versions renamed onto the target
    long keptReplacedAt = -1; // the first rename onto the kept file's name
    long copyLeftAt = -1;     // the first time the copy's name went (moved or unlinked)
  };

  // names: the pairs' file name; versionsEach: renames at most per pair
  // (the opens after that pass unanswered).
  RenameAtOpen(std::string keptFolder, std::string copyFolder, std::string staging, Target target,
               std::vector<std::string> names, int versionsEach)
      : m_kept(std::move(keptFolder)),
        m_copy(std::move(copyFolder)),
        m_staging(std::move(staging)),
        m_target(target),
        m_names(std::move(names)),
        m_versionsEach(versionsEach),
        m_pairs(m_names.size()) {
    for (size_t i = 0; i < m_names.size(); ++i) m_index[m_names[i]] = i;
  }
  ~RenameAtOpen() { Stop(); }
  RenameAtOpen(const RenameAtOpen&) = delete;
  RenameAtOpen& operator=(const RenameAtOpen&) = delete;

  // The bytes of version k of pair i: unlike any file of the test's groups.
  static std::string Version(size_t i, int k) {
    return "version " + std::to_string(k) + " of pair " + std::to_string(i) + "\n";
  }

  // Writes the versions and starts watching; false with why when inotify
  // cannot watch here.
  bool Start(std::string* why) {
    MakeDirs(m_staging);
    for (size_t i = 0; i < m_names.size(); ++i)
      for (int k = 0; k < m_versionsEach; ++k) WriteFile(StagedPath(i, k), Version(i, k));
    m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    m_stop = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_inotify < 0 || m_stop < 0) {
      *why = std::string("no inotify: ") + std::strerror(errno);
      return false;
    }
    m_keptWatch = ::inotify_add_watch(m_inotify, m_kept.c_str(), IN_OPEN | IN_MOVED_TO);
    m_copyWatch = ::inotify_add_watch(m_inotify, m_copy.c_str(), IN_MOVED_FROM | IN_DELETE | IN_MOVED_TO);
    if (m_keptWatch < 0 || m_copyWatch < 0) {
      *why = std::string("inotify cannot watch here: ") + std::strerror(errno);
      return false;
    }
    m_thread = std::thread([this] { Run(); });
    return true;
  }

  // Acts on every event queued so far (the events of what happened before
  // the call are all queued by then), then ends the thread.
  void Stop() {
    if (m_thread.joinable()) {
      const uint64_t one = 1;
      (void)!::write(m_stop, &one, sizeof one);
      m_thread.join();
    }
    if (m_inotify >= 0) ::close(m_inotify);
    if (m_stop >= 0) ::close(m_stop);
    m_inotify = m_stop = -1;
  }

  // After Stop.
  const std::vector<Pair>& Pairs() const { return m_pairs; }
  // Whether the queue overflowed (the record is then incomplete).
  bool Overflowed() const { return m_overflowed; }
  // Renames that failed (the target's folder gone, say), with the reason.
  const std::vector<std::string>& Failures() const { return m_failures; }

 private:
  std::string StagedPath(size_t i, int k) const {
    return m_staging + "/v" + std::to_string(i) + "-" + std::to_string(k);
  }

  void Run() {
    for (;;) {
      struct pollfd fds[2] = {{m_inotify, POLLIN, 0}, {m_stop, POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0 && errno != EINTR) return;
      const bool stopping = (fds[1].revents & POLLIN) != 0;
      // Whatever is queued now; while stopping, until nothing is.
      while (ReadEvents()) {
      }
      if (stopping) return;
    }
  }

  // Reads and acts on one batch of events; false when none was queued.
  bool ReadEvents() {
    alignas(struct inotify_event) char buffer[64 * 1024];
    const ssize_t n = ::read(m_inotify, buffer, sizeof buffer);
    if (n <= 0) return false;
    for (char* at = buffer; at < buffer + n;) {
      const auto* event = reinterpret_cast<const struct inotify_event*>(at);
      at += sizeof(struct inotify_event) + event->len;
      const long seq = m_seq++;
      if (event->mask & IN_Q_OVERFLOW) m_overflowed = true;
      if (event->len == 0) continue;
      const auto found = m_index.find(event->name);
      if (found == m_index.end()) continue;
      Pair& pair = m_pairs[found->second];
      if (event->wd == m_keptWatch && (event->mask & IN_OPEN)) {
        Act(found->second, pair);
      } else if (event->wd == m_keptWatch && (event->mask & IN_MOVED_TO)) {
        if (pair.keptReplacedAt < 0) pair.keptReplacedAt = seq;
      } else if (event->wd == m_copyWatch && (event->mask & (IN_MOVED_FROM | IN_DELETE))) {
        if (pair.copyLeftAt < 0) pair.copyLeftAt = seq;
      }
    }
    return true;
  }

  void Act(size_t i, Pair& pair) {
    if (pair.versionsPut >= m_versionsEach) return;
    const std::string target = (m_target == Target::kCopysName ? m_copy : m_kept) + "/" + m_names[i];
    if (::rename(StagedPath(i, pair.versionsPut).c_str(), target.c_str()) != 0) {
      m_failures.push_back(target + ": " + std::strerror(errno));
      return;
    }
    ++pair.versionsPut;
  }

  const std::string m_kept, m_copy, m_staging;
  const Target m_target;
  const std::vector<std::string> m_names;
  const int m_versionsEach;
  std::map<std::string, size_t> m_index;
  // The watcher's thread's until Stop returns.
  std::vector<Pair> m_pairs;
  std::vector<std::string> m_failures;
  long m_seq = 0;
  bool m_overflowed = false;
  int m_inotify = -1;
  int m_stop = -1;
  int m_keptWatch = -1;
  int m_copyWatch = -1;
  std::thread m_thread;
};

}  // namespace testenv
