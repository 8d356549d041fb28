// The processes the desktop session depends on: the session table, by
// executable and by short name, and this program's own ancestors on the
// real /proc.
#include <gtest/gtest.h>

#include <platform/ProcessSampling.h>
#include <platform/SessionProcesses.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(SessionProcessesTest, TableByExecutableAndShortName) {
  struct Case {
    const char* executable;
    const char* shortName;
    bool session;
  } cases[] = {
      {"gnome-shell", "gnome-shell", true},
      {"gnome-shell", "", true},
      {"", "gnome-shell", true},  // a process whose executable cannot be read
      {"brevox-test-child", "gnome-shell", true},  // renamed by itself
      {"Xorg", "Xorg", true},
      {"Xwayland", "", true},
      {"Xvnc", "", true},
      {"plasmashell", "", true},
      {"kwin_x11", "", true},
      {"kwin_wayland", "", true},
      {"xfwm4", "", true},
      {"xfce4-session", "", true},
      {"cinnamon", "", true},
      {"mutter", "", true},
      {"marco", "", true},
      {"openbox", "", true},
      {"systemd", "systemd", true},
      {"dbus-daemon", "", true},
      {"dbus-broker", "", true},
      {"pipewire", "", true},
      {"wireplumber", "", true},
      {"pulseaudio", "", true},
      {"gnome-session-binary", "", true},  // gnome-session*
      {"", "gnome-session-b", true},       // its short name: the first 15 bytes
      {"gnome-session", "", true},
      {"", "kwin_wayland_wr", true},       // kwin_wayland_wrapper, cut by the kernel
      {"", "kwin_wayland_wx", false},
      {"gnome-shell-helper", "gnome-shell-hel", false},  // near names are not the session's
      {"systemd-resolved", "systemd-resolve", false},
      {"xorg", "", false},                 // names are compared as written
      {"bash", "bash", false},
      {"", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::IsSessionProgram(c.executable, c.shortName), c.session) << c.executable << " / " << c.shortName;
  // Every name of the table is the session's by either name.
  for (const std::string& pattern : platform::SessionProgramTable()) {
    const std::string name = pattern.back() == '*' ? pattern.substr(0, pattern.size() - 1) + "x" : pattern;
    EXPECT_TRUE(platform::IsSessionProgram(name, "")) << pattern;
    EXPECT_TRUE(platform::IsSessionProgram("", name.substr(0, 15))) << pattern;
  }
}

TEST(SessionProcessesTest, ParentPidOfAStatText) {
  struct Case {
    const char* text;
    int parent;
  } cases[] = {
      {"1234 (bash) S 77 1234 1234 34816 ...", 77},
      {"9 (a) b) (c) R 1 9 9", 1},  // the name holds blanks and brackets
      {"1 (systemd) S 0 1 1 0", 0},
      {"5 (x) S", -1},
      {"5 (x) S -3 5", -1},
      {"5 (x) S 12x 5", -1},
      {"no brackets", -1},
      {"", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::ParseStatParentPid(c.text), c.parent) << c.text;
}

int ParentFromProc(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::stringstream text;
  text << in.rdbuf();
  return platform::ParseStatParentPid(text.str());
}

// The real /proc: the chain from this process's parent up, and its session
// leader; none of them can be signalled through the process source (signal
// 0 only probes, so a failed check would still deliver nothing).
TEST(SessionProcessesTest, OwnAncestryOnTheRealProc) {
  const std::vector<int> ancestry = platform::OwnAncestry();
  // As a container's first process there is no parent in sight at all.
  if (getppid() == 0) GTEST_SKIP() << "this process is its pid namespace's first";
  ASSERT_FALSE(ancestry.empty());
  EXPECT_EQ(ancestry.front(), static_cast<int>(getppid()));
  // The session leader comes last, after the chain of parents. In a
  // container whose session began outside its pid namespace getsid() says 0:
  // there is no leader to add, and the chain ends at pid 1.
  const pid_t leader = getsid(0);
  size_t chain = ancestry.size();
  if (leader > 0 && leader != getpid()) {
    EXPECT_EQ(ancestry.back(), static_cast<int>(leader));
    --chain;
  }
  for (size_t i = 0; i + 1 < chain; ++i) EXPECT_EQ(ParentFromProc(ancestry[i]), ancestry[i + 1]) << i;
  EXPECT_EQ(std::count(ancestry.begin(), ancestry.end(), static_cast<int>(getpid())), 0);

  platform::ProcProcessSource source;
  EXPECT_EQ(source.SessionPids(), ancestry);
  for (const int pid : ancestry) {
    platform::ProcessTimes times;
    struct stat st;
    if (!source.ReadTimes(pid, &times) || stat(("/proc/" + std::to_string(pid)).c_str(), &st) != 0) continue;
    errno = 0;
    EXPECT_EQ(source.SignalIfSame(pid, times.startTime, st.st_uid, 0), -1) << pid;
    EXPECT_EQ(errno, EPERM) << pid;
  }
}

}  // namespace
