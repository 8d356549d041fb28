// A folder this test's process may not read, as a user meets one: mode 0 on
// the folder, and a probe run with the identity of an ordinary user. Tests
// often run as root, whom permissions do not stop; there the probe runs
// with the effective user id of "nobody" (65534) for its duration, with the
// way from the filesystem's root to the folder opened for others. The real
// user id stays, so the identity comes back at the end.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace testenv {

class UnreadableFolder {
 public:
  // `root`: the fixture's root (its folders are opened to others so that
  // only `folder` stops the probe); `folder` gets mode 0 until destroyed.
  UnreadableFolder(const std::string& root, std::string folder) : m_folder(std::move(folder)) {
    OpenToOthers(root);
    chmod(m_folder.c_str(), 0);
  }
  ~UnreadableFolder() { chmod(m_folder.c_str(), 0755); }
  UnreadableFolder(const UnreadableFolder&) = delete;
  UnreadableFolder& operator=(const UnreadableFolder&) = delete;

  // Lets an ordinary user into the fixture's root (a temporary folder is
  // made for its owner alone), so that what it holds is judged by its own
  // modes.
  static void OpenToOthers(const std::string& root) { chmod(root.c_str(), 0755); }

  // Runs `probe` as an ordinary user would (as root: with the effective
  // user id of nobody). Only this thread's work should happen meanwhile.
  template <class Probe>
  static auto AsOrdinaryUser(Probe probe) {
    const bool root = geteuid() == 0;
    if (root && seteuid(kNobody) != 0) return probe();
    struct Restore {
      bool root;
      ~Restore() {
        if (root && seteuid(0) != 0) _exit(125);  // cannot go on with the wrong identity
      }
    } restore{root};
    return probe();
  }

 private:
  static constexpr uid_t kNobody = 65534;
  std::string m_folder;
};

}  // namespace testenv
