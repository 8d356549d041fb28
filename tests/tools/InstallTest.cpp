// `tools/dev.sh install` and `uninstall`, run as root with DESTDIR at a
// fixture root below a folder root alone may change (the build this test
// was made in, as it is): the bundle lands where root alone may change it,
// its task server serves as root from there, the desktop entry passes
// desktop-file-validate and names the installed program and its icon, the
// icon is there in every size of the hicolor theme; uninstall leaves the
// root as it was, what other programs put there included.
#include <gtest/gtest.h>

#include <platform/TrustedPath.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "TestEnv.h"
#include "TestWait.h"

namespace {

const std::string kBundle = "/opt/Ostrel.app";
const std::string kEntry = "/usr/local/share/applications/com.korvane.ostrel.desktop";

std::string BuildFolder() {
  const std::string bundle = testenv::BuildBundle();
  return bundle.substr(0, bundle.rfind('/'));
}

// dev.sh's answer, its standard error joined to its output.
std::string DevScript(const std::string& command, const std::string& destdir, int* status) {
  return testenv::RunCommand("DESTDIR='" + destdir + "' BREVOX_INSTALL_FROM='" + BuildFolder() + "' '" +
                                 BREVOX_DEV_SCRIPT + "' " + command + " 2>&1",
                             status);
}

// Every entry below a folder with its owner, group and mode, one a line.
std::string Listing(const std::string& folder) {
  return testenv::RunCommand("cd '" + folder + "' && find . -printf '%u:%g %m %p\\n' | sort -k3");
}

// The width and height a PNG file's header gives; 0 x 0 for anything else.
std::pair<int, int> PngSize(const std::string& path) {
  const std::string data = testenv::ReadFile(path);
  if (data.size() < 24 || data.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
  auto number = [&data](size_t at) {
    return (static_cast<unsigned char>(data[at]) << 24) | (static_cast<unsigned char>(data[at + 1]) << 16) |
           (static_cast<unsigned char>(data[at + 2]) << 8) | static_cast<unsigned char>(data[at + 3]);
  };
  return {static_cast<int>(number(16)), static_cast<int>(number(20))};
}

// The installed task server as root on a socket of the test: whether it
// came to serve (its socket accepts) rather than end; its error output.
bool InstalledServerServes(const std::string& program, const std::string& socket, std::string* errors) {
  std::vector<std::string> vars = {"BREVOX_TASK_SOCKET=" + socket, "PATH=/usr/bin:/bin"};
  std::vector<char*> envp;
  for (std::string& var : vars) envp.push_back(var.data());
  envp.push_back(nullptr);
  std::string path = program;
  char* argv[] = {path.data(), nullptr};
  const std::string errFile = socket + ".err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  posix_spawn_file_actions_adddup2(&actions, 2, 1);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  bool ended = false;
  int status = 0;
  testwait::PollUntil([&] {
    ended = waitpid(pid, &status, WNOHANG) == pid;
    return ended || testwait::SocketAccepts(socket);
  });
  const bool serves = !ended && testwait::SocketAccepts(socket);
  if (!ended) {
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
  }
  *errors = testenv::ReadFile(errFile);
  return serves;
}

TEST(Install, PutsTheBundleWhereRootAloneMayChangeItAndUninstallTakesExactlyThat) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "installs as root, chowning to root: run the test as root (tools/dev.sh install itself asks "
                    "for sudo)";
  }
  // The fixture root: a folder of root's, mode 0755, inside the test's own
  // temporary folder (root's) in /tmp (sticky): root alone may change it.
  testenv::TempDir tmp;
  const std::string root = tmp.path() + "/root";
  ASSERT_EQ(mkdir(root.c_str(), 0755), 0);
  // What other programs put there stays: a folder of desktop entries and
  // another program's entry in it.
  testenv::WriteFile(root + "/usr/local/share/applications/other.desktop", "[Desktop Entry]\n");
  const std::string before = Listing(root);

  int status = -1;
  std::string out = DevScript("install", root, &status);
  ASSERT_EQ(status, 0) << out;

  // Root's at every step, and nobody else may write to it: the task
  // server's own check of its bundle passes for every entry.
  const std::string bundle = root + kBundle;
  const std::vector<std::string> programs = {"Ostrel", "Scanvoy", "brevox-probe", "brevox-launchctl"};
  for (const std::string& program : programs) {
    EXPECT_TRUE(testenv::Exists(bundle + "/Contents/MacOS/" + program)) << program;
  }
  const std::string engine = bundle + "/Contents/Frameworks/libBrevoxCore.so";
  for (const std::string& entry :
       {bundle + "/Contents/MacOS/Scanvoy", engine, bundle + "/Contents/Resources/Language/German.qm",
        bundle + "/Contents/Info.plist"}) {
    EXPECT_EQ(platform::CheckTrustedPath(entry), "") << entry;
  }
  const std::string foreign =
      testenv::RunCommand("find '" + bundle + "' '(' '!' -user 0 -o '!' -group 0 -o -perm /022 ')' -print");
  EXPECT_EQ(foreign, "") << "not root's alone";
  // The installed program finds the engine beside it, never in the build
  // folder (another user's, on a real machine).
  const std::string runpath = testenv::RunCommand("readelf -d '" + bundle + "/Contents/MacOS/Ostrel' | grep -i path");
  EXPECT_NE(runpath.find("[$ORIGIN/../Frameworks]"), std::string::npos) << runpath;
  EXPECT_EQ(runpath.find(BuildFolder()), std::string::npos) << runpath;
  EXPECT_EQ(testenv::RunCommand("env -i PATH=/usr/bin:/bin '" + bundle + "/Contents/MacOS/Ostrel' --version"),
            std::string("Ostrel ") + BREVOX_VERSION + "\n");

  // The task server serves as root from the installed copy, and refuses a
  // copy of it in a folder another user may change.
  std::string errors;
  EXPECT_TRUE(InstalledServerServes(bundle + "/Contents/MacOS/Scanvoy", tmp.path() + "/installed.sock", &errors))
      << errors;
  const std::string open = tmp.path() + "/open";
  testenv::RunCommand("cp -a '" + bundle + "' '" + open + "' && chmod 0777 '" + open + "/Contents'");
  EXPECT_FALSE(InstalledServerServes(open + "/Contents/MacOS/Scanvoy", tmp.path() + "/open.sock", &errors));
  EXPECT_NE(errors.find("refusing to run as root"), std::string::npos) << errors;
  testenv::RemoveTree(open);

  // The menu entry: valid, naming the installed program and the icon.
  const std::string entry = root + kEntry;
  ASSERT_TRUE(testenv::Exists(entry));
  EXPECT_EQ(testenv::RunCommand("desktop-file-validate '" + entry + "' 2>&1; echo $?"), "0\n");
  const std::string text = testenv::ReadFile(entry);
  EXPECT_NE(text.find("\nExec=" + kBundle + "/Contents/MacOS/Ostrel\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nIcon=com.korvane.ostrel\n"), std::string::npos) << text;
  for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const std::string size = std::to_string(side) + "x" + std::to_string(side);
    const std::string icon = root + "/usr/local/share/icons/hicolor/" + size + "/apps/com.korvane.ostrel.png";
    EXPECT_EQ(PngSize(icon), std::make_pair(side, side)) << icon;
  }

  // A second install replaces the first; uninstall then takes all of it,
  // and only it.
  out = DevScript("install", root, &status);
  ASSERT_EQ(status, 0) << out;
  out = DevScript("uninstall", root, &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(Listing(root), before);
  // Nothing left to take.
  out = DevScript("uninstall", root, &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(Listing(root), before);
}

// An install never puts the bundle where another user may change what
// holds it: the task server would refuse to run from there.
TEST(Install, RefusesAPlaceAnotherUserMayChange) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "installs as root: run the test as root";
  }
  testenv::TempDir tmp;
  const std::string shared = tmp.path() + "/shared";
  ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
  ASSERT_EQ(chmod(shared.c_str(), 0777), 0);
  int status = -1;
  const std::string out = DevScript("install", shared + "/root", &status);
  EXPECT_NE(status, 0) << out;
  EXPECT_NE(out.find(shared + " may be changed by another user than root"), std::string::npos) << out;
  EXPECT_FALSE(testenv::Exists(shared + "/root" + kBundle));
}

}  // namespace
