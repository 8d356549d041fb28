#include "platform/SessionProcesses.h"

#include "platform/PosixHandles.h"
#include "ProcHelpers.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace {

// The kernel keeps the first 15 bytes of a program's name as its short name.
constexpr size_t kShortNameBytes = 15;

// Each pattern is a program's executable file name, or a prefix ending in
// "*". Kept to programs whose loss ends or breaks the session; a program
// the user can restart on its own (a panel applet, an indexer) stays
// listable.
const std::vector<std::string>& Table() {
  static const std::vector<std::string> table = {
      // Display servers, real, nested and remote.
      "Xorg", "X", "Xwayland", "Xvnc", "Xtigervnc", "Xvfb", "Xephyr",
      // GNOME.
      "gnome-shell", "gnome-session*", "mutter",
      // KDE Plasma.
      "plasmashell", "kwin_x11", "kwin_wayland", "kwin_wayland_wrapper", "ksmserver", "startplasma-x11",
      "startplasma-wayland", "plasma_session",
      // Xfce.
      "xfwm4", "xfce4-session", "xfce4-panel", "xfdesktop", "xfsettingsd",
      // Cinnamon, MATE, Budgie, LXDE and LXQt.
      "cinnamon", "cinnamon-session", "cinnamon-launcher", "muffin", "marco", "mate-session", "mate-panel",
      "metacity", "budgie-wm", "budgie-panel", "lxsession", "lxqt-session", "lxpanel", "openbox",
      // Window managers and compositors of their own.
      "compiz", "enlightenment", "fluxbox", "icewm", "i3", "sway", "weston", "labwc", "wayfire", "Hyprland",
      "awesome", "bspwm", "dwm", "xmonad",
      // The session's services: its service manager, bus and sound.
      "systemd", "dbus-daemon", "dbus-broker", "dbus-broker-launch", "pipewire", "pipewire-pulse", "wireplumber",
      "pulseaudio",
  };
  return table;
}

bool IsPrefix(const std::string& pattern) { return !pattern.empty() && pattern.back() == '*'; }

bool MatchesExecutable(const std::string& pattern, const std::string& name) {
  if (IsPrefix(pattern)) return name.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
  return name == pattern;
}

// A short name is the executable's name cut after 15 bytes.
bool MatchesShortName(const std::string& pattern, const std::string& name) {
  if (IsPrefix(pattern)) {
    const size_t stem = pattern.size() - 1;
    const size_t compared = stem < kShortNameBytes ? stem : kShortNameBytes;
    return name.size() >= compared && name.compare(0, compared, pattern, 0, compared) == 0;
  }
  if (pattern.size() <= kShortNameBytes) return name == pattern;
  return name.size() == kShortNameBytes && pattern.compare(0, kShortNameBytes, name) == 0;
}

}  // namespace

bool IsSessionProgram(const std::string& executableName, const std::string& shortName) {
  for (const std::string& pattern : Table()) {
    if (!executableName.empty() && MatchesExecutable(pattern, executableName)) return true;
    if (!shortName.empty() && MatchesShortName(pattern, shortName)) return true;
  }
  return false;
}

const std::vector<std::string>& SessionProgramTable() { return Table(); }

int ParseStatParentPid(const std::string& statText) {
  const size_t close = statText.rfind(')');
  if (close == std::string::npos) return -1;
  // ") S 1234 ...": the state, then the parent.
  size_t at = close + 1;
  for (int field = 0; field < 2; ++field) {
    while (at < statText.size() && statText[at] == ' ') ++at;
    if (at == statText.size()) return -1;
    if (field == 1) break;
    while (at < statText.size() && statText[at] != ' ') ++at;
  }
  long parent = 0;
  size_t digits = 0;
  for (; at < statText.size() && statText[at] >= '0' && statText[at] <= '9'; ++at, ++digits) {
    parent = parent * 10 + (statText[at] - '0');
    if (parent > 0x7fffffffL) return -1;
  }
  if (digits == 0 || (at < statText.size() && statText[at] != ' ' && statText[at] != '\n')) return -1;
  return static_cast<int>(parent);
}

std::vector<int> OwnAncestry() {
  std::vector<int> pids;
  UniqueFd proc(::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  int pid = ::getppid();
  // Bounded: a pid namespace is not deeper than this, and a loop in what
  // /proc says (a pid reused while walking) must not hang the caller.
  for (int depth = 0; pid > 0 && depth < 4096; ++depth) {
    pids.push_back(pid);
    if (pid == 1 || !proc.valid()) break;
    pid = ReadParentPid(proc.get(), std::to_string(pid));
  }
  const pid_t leader = ::getsid(0);
  if (leader > 0 && leader != ::getpid()) pids.push_back(static_cast<int>(leader));
  return pids;
}

}  // namespace platform
