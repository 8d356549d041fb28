// Debian's Vim (or Neovim) editing a document for a test, as a user leaves
// it open in a terminal: vim (or vim.tiny) in silent Ex mode, nvim headless,
// with no settings files, which writes its swap file, naming its host and
// process, and keeps it while it runs. By default Vim's swap file is
// ".NAME.swp" beside the document; commands run before the document is read
// ("set directory=...") put it elsewhere, and a second Vim of the same
// document takes ".NAME.swo". Crash() ends it as a crash or a closed
// terminal would (SIGKILL, then reaped): the swap file stays, naming a
// process that is gone. The process is ended when the object goes.
#pragma once

#include "TestEnv.h"
#include "TestWait.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testenv {

inline std::string VimProgram() {
  for (const char* p : {"/usr/bin/vim.basic", "/usr/bin/vim", "/usr/bin/vim.tiny"})
    if (access(p, X_OK) == 0) return p;
  return {};
}

inline std::string NeovimProgram() { return access("/usr/bin/nvim", X_OK) == 0 ? "/usr/bin/nvim" : std::string(); }

// This machine's name, as the editors write it into their locks.
inline std::string ThisHost() {
  char name[HOST_NAME_MAX + 1] = {};
  gethostname(name, sizeof name - 1);
  return name;
}

// A process id that no process has (a lock's editor that is gone): a child
// that has ended and been reaped.
inline pid_t EndedProcessId() {
  const pid_t pid = fork();
  if (pid == 0) _exit(0);
  int status = 0;
  waitpid(pid, &status, 0);
  return pid;
}

// The swap file's name Vim and Neovim give a document in a 'directory'
// folder that ends in "//": its full path with "%" for every "/".
inline std::string PercentSwapName(const std::string& document) {
  std::string name = document;
  std::replace(name.begin(), name.end(), '/', '%');
  return name + ".swp";
}

class EditingVim {
 public:
  struct Setup {
    bool neovim = false;                    // nvim in place of vim
    std::vector<std::string> before;        // Ex commands run before the document is read
    std::vector<std::string> swaps;         // where its swap file may appear; default .NAME.swp beside it
    std::string home;                       // its HOME; this process's when empty
  };

  explicit EditingVim(const std::string& document) : EditingVim(document, Setup()) {}
  EditingVim(const std::string& document, Setup setup) {
    const size_t slash = document.rfind('/');
    if (setup.swaps.empty())
      setup.swaps.push_back(document.substr(0, slash + 1) + "." + document.substr(slash + 1) + ".swp");
    const std::string program = setup.neovim ? NeovimProgram() : VimProgram();
    if (program.empty()) {
      m_error = setup.neovim ? "Debian's neovim is not installed" : "Debian's vim or vim-tiny is not installed";
      return;
    }
    std::vector<std::string> args = {program, "-u", "NONE", "-i", "NONE"};
    if (setup.neovim) {
      args.push_back("--headless");
    } else {
      args.insert(args.end(), {"-N", "-es"});
    }
    for (const std::string& command : setup.before) args.insert(args.end(), {"--cmd", command});
    args.insert(args.end(), {"-c", "sleep 600", "-c", "qa!", document});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // This process's environment, HOME replaced where a home is given.
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e)
      if (setup.home.empty() || std::strncmp(*e, "HOME=", 5) != 0) environment.push_back(*e);
    if (!setup.home.empty()) environment.push_back("HOME=" + setup.home);
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    const int devnull = open("/dev/null", O_RDWR | O_CLOEXEC);
    m_pid = fork();
    if (m_pid == 0) {
      dup2(devnull, 0);
      dup2(devnull, 1);
      dup2(devnull, 2);
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    if (devnull >= 0) close(devnull);
    if (m_pid < 0) {
      m_error = "cannot start " + program;
      return;
    }
    // The editor writes the swap file's first block, its pid in it, when it
    // opens the document.
    struct stat st;
    if (!testwait::PollUntil([&] {
          for (const std::string& swap : setup.swaps)
            if (lstat(swap.c_str(), &st) == 0 && st.st_size >= 1024) {
              m_swap = swap;
              return true;
            }
          return false;
        }))
      m_error = program + " wrote no swap file " + setup.swaps.front();
    // It reads the document after it made its swap file (longer when it
    // warns of another's): only then is it an editor that keeps no file
    // open, known by its swap file alone.
    else if (!testwait::PollUntil([&] { return !HoldsOpen(document); }))
      m_error = program + " kept " + document + " open";
  }
  ~EditingVim() { Crash(); }
  EditingVim(const EditingVim&) = delete;
  EditingVim& operator=(const EditingVim&) = delete;

  bool ready() const { return m_pid > 0 && m_error.empty(); }
  const std::string& error() const { return m_error; }
  const std::string& swap() const { return m_swap; }

  // Whether the editor has the document open now.
  bool HoldsOpen(const std::string& document) const {
    struct stat doc;
    if (stat(document.c_str(), &doc) != 0) return false;
    const std::string fds = "/proc/" + std::to_string(m_pid) + "/fd";
    DIR* dir = opendir(fds.c_str());
    if (!dir) return false;
    bool open = false;
    while (const struct dirent* entry = readdir(dir)) {
      struct stat st;
      if (entry->d_name[0] != '.' && stat((fds + "/" + entry->d_name).c_str(), &st) == 0 && st.st_dev == doc.st_dev &&
          st.st_ino == doc.st_ino)
        open = true;
    }
    closedir(dir);
    return open;
  }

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

// The places Vim and Neovim keep a document's swap file, one case each: the
// editors it starts on the document, the one that holds it now last (a case
// may leave a crashed one before it, whose swap file stays).
struct SwapPlaceCase {
  const char* what;
  bool neovim;
  std::function<void(const std::string& document, std::vector<std::unique_ptr<EditingVim>>* editors)> start;
};

// home: the editors' home (HOME of this process); sysroot: where the
// system's /tmp lies for the engine.
inline std::vector<SwapPlaceCase> SwapPlaceCases(const std::string& home, const std::string& sysroot) {
  using Editors = std::vector<std::unique_ptr<EditingVim>>;
  const auto inFolder = [home](const std::string& folder, bool percentNamed) {
    return [home, folder, percentNamed](const std::string& document, Editors* editors) {
      MakeDirs(folder);
      EditingVim::Setup setup;
      setup.home = home;
      setup.before = {"set directory=" + folder + (percentNamed ? "//" : "")};
      setup.swaps = {folder + "/" +
                     (percentNamed ? PercentSwapName(document) : document.substr(document.rfind('/') + 1) + ".swp")};
      editors->push_back(std::make_unique<EditingVim>(document, setup));
    };
  };
  return {
      {"beside it as .swo, a crashed Vim's .swp left beside it", false,
       [home](const std::string& document, Editors* editors) {
         EditingVim::Setup first;
         first.home = home;
         editors->push_back(std::make_unique<EditingVim>(document, first));
         const size_t slash = document.rfind('/');
         EditingVim::Setup second;
         second.home = home;
         second.swaps = {document.substr(0, slash + 1) + "." + document.substr(slash + 1) + ".swo"};
         editors->push_back(std::make_unique<EditingVim>(document, second));
         editors->front()->Crash();
       }},
      {"in ~/.vim/swap// (named by its full path)", false, inFolder(home + "/.vim/swap", true)},
      {"in ~/tmp (Vim's fallback, named NAME.swp)", false, inFolder(home + "/tmp", false)},
      {"in the system's /tmp", false, inFolder(sysroot + "/tmp", false)},
      {"in Neovim's own folder", true,
       [home](const std::string& document, Editors* editors) {
         EditingVim::Setup setup;
         setup.neovim = true;
         setup.home = home;
         // Neovim 0.7 (Debian 12) keeps it in its data folder, later ones in
         // the state folder.
         for (const char* folder : {"/.local/share/nvim/swap/", "/.local/state/nvim/swap/"})
           setup.swaps.push_back(home + folder + PercentSwapName(document));
         editors->push_back(std::make_unique<EditingVim>(document, setup));
       }},
  };
}

// Editors at every place of SwapPlaceCases, each case on a document of its
// own: made by `write` (given the number of the case started, from 0) and
// returned as its path. A case whose editor is not installed (Neovim) is
// left out and said so; a case that could not start gives error().
class EditorsAtEverySwapPlace {
 public:
  EditorsAtEverySwapPlace(const std::string& home, const std::string& sysroot,
                          const std::function<std::string(size_t)>& write) {
    for (const SwapPlaceCase& c : SwapPlaceCases(home, sysroot)) {
      if (c.neovim && NeovimProgram().empty()) {
        m_missing = "Debian's neovim is not installed: its own swap folder was not tried";
        continue;
      }
      const std::string document = write(m_documents.size());
      m_editors.emplace_back();
      c.start(document, &m_editors.back());
      if (!m_editors.back().back()->ready()) {
        m_error = std::string(c.what) + ": " + m_editors.back().back()->error();
        return;
      }
      m_documents.push_back({c.what, document});
    }
  }

  struct Opened {
    const char* what;  // the case
    std::string document;
  };
  const std::vector<Opened>& documents() const { return m_documents; }
  // Why a case could not start; empty when all did.
  const std::string& error() const { return m_error; }
  // Why a case was left out; empty when none was.
  const std::string& missing() const { return m_missing; }

  // Every editor crashes: their swap files name processes that are gone.
  void CrashAll() {
    for (auto& ofOneDocument : m_editors)
      for (auto& editor : ofOneDocument) editor->Crash();
  }

 private:
  std::vector<std::vector<std::unique_ptr<EditingVim>>> m_editors;
  std::vector<Opened> m_documents;
  std::string m_error;
  std::string m_missing;
};

}  // namespace testenv
