// brevox-launchctl: a stand-in for launchctl on systems without launchd, with
// the same argument vectors as far as the speed-up pages use them:
//
//   brevox-launchctl list                 "PID\tStatus\tLabel", then "-\t0\t<label>"
//                                         for each loaded label, in label order
//   brevox-launchctl load [-w] JOB-FILE...   marks the job of each property list loaded
//   brevox-launchctl unload [-w] JOB-FILE... marks it unloaded
//   brevox-launchctl --help | --version
//
// Nothing is started: the loaded labels are recorded one per line in
// $XDG_STATE_HOME/Ostrel/launchctl-loaded.list (default ~/.local/state; run
// as root, in root's own home unless root alone may change the home it was
// given: LinuxPlaces.h, ProgramStateFolder). The
// label comes from the property list's "Label" (XML or binary). Concurrent
// runs are serialised by a lock on a file beside it; the list is replaced
// atomically.
//
// The state folder, the lock and the list are opened without following
// links: a link at any of them, or a list or lock that
// shares its file with another name, is refused. Run as root, every folder
// of the state's path below the home (below "/" for a state outside the
// home) is also opened and made one component at a time without following
// a link, so a user's ~/.local that is a link cannot send root's files into
// a folder of the link's choosing.
//
// Exit status: 0 done; 1 a property list without a usable label, or a state
// that cannot be read or written (the state is then unchanged); 2 usage.
#include <platform/DesktopSettings.h>
#include <platform/LinuxPlaces.h>
#include <platform/HomeConfinement.h>
#include <platform/PosixHandles.h>
#include <platform/PropertyList.h>
#include <platform/Settings.h>
#include <platform/TextFileIo.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t kMaxStateBytes = 4u * 1024 * 1024;

constexpr char kStateName[] = "launchctl-loaded.list";
constexpr char kLockName[] = "launchctl.lock";

// Root's own state folder for root, unless root alone may change the home
// it was given.
std::string StateDir() { return platform::ProgramStateFolder(); }
std::string StatePath() { return StateDir() + "/" + kStateName; }

// Where root's walk to the state folder starts: the home (whose own path
// may hold links) when the state lies in it, else the file system's root.
std::string StateWalkBase(const std::string& stateDir) {
  const std::string home = platform::HomeDir();
  return platform::IsInsideFolder(stateDir, home) ? home : "/";
}

// The state folder itself, never through a link; invalid with errno set.
UniqueFd OpenStateDir() {
  const std::string dir = StateDir();
  if (::geteuid() == 0)
    return UniqueFd(platform::OpenBelow(StateWalkBase(dir), dir, O_RDONLY | O_DIRECTORY));
  return UniqueFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// The state folder, made when missing; invalid with errno set.
UniqueFd MakeStateDir() {
  const std::string dir = StateDir();
  if (::geteuid() == 0) return UniqueFd(platform::MakeFolderBelow(StateWalkBase(dir), dir, 0700));
  if (int err = platform::textfile::EnsureDirectory(dir, 0700)) {
    errno = err;
    return UniqueFd();
  }
  return OpenStateDir();
}

void PrintUsage(std::FILE* to) {
  std::fprintf(to,
               "usage: brevox-launchctl list\n"
               "       brevox-launchctl load [-w] JOB-FILE...\n"
               "       brevox-launchctl unload [-w] JOB-FILE...\n"
               "       brevox-launchctl --help | --version\n"
               "On Linux it starts, stops and switches nothing: a Linux desktop starts its programs through\n"
               "autostart entries and systemd units, which Speed Up Your Computer switches without it. Only\n"
               "where a copied macOS home holds launch agents (~/Library/LaunchAgents/*.plist) does Speed Up\n"
               "Your Computer mark them loaded or unloaded through it, as macOS's launchctl would: it records\n"
               "the jobs marked loaded in $XDG_STATE_HOME/Ostrel/launchctl-loaded.list (by default\n"
               "~/.local/state). A JOB-FILE is such a launch agent's property list, whose Label names the job.\n"
               "  list     the jobs marked loaded\n"
               "  -w       accepted and ignored (launchctl's \"for good\")\n"
               "Exit status: 0 done; 1 a job file without a usable label, or a record that cannot be read or\n"
               "written (it is then unchanged); 2 usage.\n");
}

int Usage() {
  PrintUsage(stderr);
  return 2;
}

// A label goes on one line of the state and one column of `list`.
bool IsUsableLabel(const std::string& label) {
  return !label.empty() && label.find_first_of(std::string("\t\n\r\0", 4)) == std::string::npos;
}

// The loaded labels of the state in the open state folder; a missing
// folder or list is an empty state.
int ReadState(int stateDir, std::set<std::string>* labels) {
  std::string text;
  const int err =
      stateDir < 0 ? ENOENT : platform::textfile::ReadRegularFileAt(stateDir, kStateName, kMaxStateBytes, &text);
  if (err == ENOENT) return 0;
  if (err) return err;
  for (const std::string& label : platform::textfile::SplitLines(text))
    if (IsUsableLabel(label)) labels->insert(label);
  return 0;
}

// Takes the lock of the state folder (made when missing, never through a
// link); the lock ends with the descriptor.
int TakeLock(int stateDir, UniqueFd* lock) {
  lock->reset(::openat(stateDir, kLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600));
  if (!lock->valid()) return errno;
  struct stat st;
  if (::fstat(lock->get(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EINVAL;
  if (st.st_nlink > 1) return EMLINK;
  int rc;
  do {
    rc = ::flock(lock->get(), LOCK_EX);
  } while (rc != 0 && errno == EINTR);
  return rc == 0 ? 0 : errno;
}

int List() {
  std::set<std::string> labels;
  UniqueFd dir = OpenStateDir();
  int err = (dir.valid() || errno == ENOENT) ? 0 : errno;
  if (!err) err = ReadState(dir.get(), &labels);
  if (err) {
    std::fprintf(stderr, "brevox-launchctl: cannot read %s: %s\n", StatePath().c_str(), std::strerror(err));
    return 1;
  }
  std::string out = "PID\tStatus\tLabel\n";
  for (const std::string& label : labels) out += "-\t0\t" + label + "\n";
  std::fwrite(out.data(), 1, out.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

int Change(bool load, const std::vector<std::string>& plists) {
  std::vector<std::string> labels;
  for (const std::string& plist : plists) {
    platform::PlistDocument doc;
    const platform::PlistError error = doc.Load(plist, true);
    if (error != platform::PlistError::None) {
      std::fprintf(stderr, "brevox-launchctl: %s: %s\n", plist.c_str(), platform::PlistErrorText(error));
      return 1;
    }
    const std::string label = doc.GetString({"Label"}).value_or(std::string());
    if (!IsUsableLabel(label)) {
      std::fprintf(stderr, "brevox-launchctl: %s: no usable Label\n", plist.c_str());
      return 1;
    }
    labels.push_back(label);
  }

  UniqueFd dir = MakeStateDir();
  if (!dir.valid()) {
    std::fprintf(stderr, "brevox-launchctl: cannot create %s: %s\n", StateDir().c_str(), std::strerror(errno));
    return 1;
  }
  UniqueFd lock;
  if (int err = TakeLock(dir.get(), &lock)) {
    std::fprintf(stderr, "brevox-launchctl: cannot lock the state: %s\n", std::strerror(err));
    return 1;
  }
  std::set<std::string> loaded;
  if (int err = ReadState(dir.get(), &loaded)) {
    std::fprintf(stderr, "brevox-launchctl: cannot read %s: %s\n", StatePath().c_str(), std::strerror(err));
    return 1;
  }
  for (const std::string& label : labels) {
    if (load)
      loaded.insert(label);
    else
      loaded.erase(label);
  }
  std::string text;
  for (const std::string& label : loaded) text += label + "\n";
  if (int err = platform::textfile::WriteFileAtomicallyAt(dir.get(), kStateName, text, 0600)) {
    std::fprintf(stderr, "brevox-launchctl: cannot write %s: %s\n", StatePath().c_str(), std::strerror(err));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    if (argc == 2 && (command == "--help" || command == "-h")) {
      PrintUsage(stdout);
      return 0;
    }
    if (argc == 2 && (command == "--version" || command == "-v")) {
      std::printf("brevox-launchctl %s\n", BREVOX_VERSION);
      return 0;
    }
    if (command == "list") return argc == 2 ? List() : Usage();
    if (command != "load" && command != "unload") return Usage();
    std::vector<std::string> plists;
    for (int i = 2; i < argc; ++i) {
      const std::string arg = argv[i];
      if (arg == "-w" || arg == "-F") continue;  // persistent / forced: the stand-in's only mode
      if (!arg.empty() && arg[0] == '-') return Usage();
      plists.push_back(arg);
    }
    if (plists.empty()) return Usage();
    return Change(command == "load", plists);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brevox-launchctl: %s\n", e.what());
    return 1;
  }
}
