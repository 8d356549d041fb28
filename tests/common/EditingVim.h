// Debian's Vim editing a document for a test, as a user leaves it open in
// a terminal: vim (or vim.tiny) in silent Ex mode, with no settings files,
// which writes its swap file ".NAME.swp" beside the document, naming its
// host and process, and keeps it while it runs. Crash() ends it as a crash
// or a closed terminal would (SIGKILL, then reaped): the swap file stays,
// naming a process that is gone. The process is ended when the object goes.
#pragma once

#include "TestWait.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace testenv {

inline std::string VimProgram() {
  for (const char* p : {"/usr/bin/vim.basic", "/usr/bin/vim", "/usr/bin/vim.tiny"})
    if (access(p, X_OK) == 0) return p;
  return {};
}

class EditingVim {
 public:
  explicit EditingVim(const std::string& document) {
    const size_t slash = document.rfind('/');
    m_swap = document.substr(0, slash + 1) + "." + document.substr(slash + 1) + ".swp";
    const std::string vim = VimProgram();
    if (vim.empty()) {
      m_error = "Debian's vim or vim-tiny is not installed";
      return;
    }
    std::vector<std::string> args = {vim, "-u", "NONE", "-i", "NONE", "-N", "-es", "-c", "sleep 600", "-c", "qa!",
                                     document};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int devnull = open("/dev/null", O_RDWR | O_CLOEXEC);
    m_pid = fork();
    if (m_pid == 0) {
      dup2(devnull, 0);
      dup2(devnull, 1);
      dup2(devnull, 2);
      execv(argv[0], argv.data());
      _exit(127);
    }
    if (devnull >= 0) close(devnull);
    if (m_pid < 0) {
      m_error = "cannot start vim";
      return;
    }
    // Vim writes the swap file's first block, its pid in it, when it opens
    // the document.
    struct stat st;
    if (!testwait::PollUntil([&] { return lstat(m_swap.c_str(), &st) == 0 && st.st_size >= 1024; }))
      m_error = "vim wrote no swap file " + m_swap;
  }
  ~EditingVim() { Crash(); }
  EditingVim(const EditingVim&) = delete;
  EditingVim& operator=(const EditingVim&) = delete;

  bool ready() const { return m_pid > 0 && m_error.empty(); }
  const std::string& error() const { return m_error; }
  const std::string& swap() const { return m_swap; }

  // Kills it and waits for its end: its swap file stays behind.
  void Crash() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGKILL);
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
  }

 private:
  pid_t m_pid = -1;
  std::string m_swap;
  std::string m_error;
};

}  // namespace testenv
