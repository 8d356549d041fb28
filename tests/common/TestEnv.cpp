#include "TestEnv.h"

#include <platform/AppFolders.h>
#include <platform/Settings.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace testenv {
namespace {

// Root's log folder of a fixture: beside its bundle.
std::string RootLogDirOf(const std::string& bundle) { return bundle + "/RootLog"; }

}  // namespace

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string tmpl = std::string(base && *base ? base : "/tmp") + "/brevox-test-XXXXXX";
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed: " + std::string(strerror(errno)));
  m_path = tmpl;
}

TempDir::~TempDir() { RemoveTree(m_path); }

FixtureEnv::FixtureEnv() {
  m_home = m_tmp.path() + "/home/tester";
  m_sysroot = m_tmp.path() + "/sysroot";
  m_bundle = m_tmp.path() + "/Ostrel.app";
  MakeDirs(m_home);
  MakeDirs(m_sysroot);
  MakeDirs(m_bundle + "/Contents/MacOS");
  MakeDirs(m_bundle + "/Contents/Resources");
  MakeDirs(m_bundle + "/Contents/Frameworks");
  Apply();
}

void FixtureEnv::Renew() {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(m_tmp.path(), ec)) {
    if (entry.path() != fs::path(m_bundle)) RemoveTree(entry.path().string());
  }
  MakeDirs(m_home);
  MakeDirs(m_sysroot);
  Apply();
}

void FixtureEnv::Apply() {
  platform::ResetSettings();
  platform::SetHomeDir(m_home);
  platform::SetSysRoot(m_sysroot);
  platform::SetBundleDir(m_bundle);
  // Never reach a task server running on this machine, and do not wait for
  // one: the engine's client reads these at each task.
  platform::SetTaskSocketPath(m_tmp.path() + "/task.sock");
  setenv("BREVOX_TASK_SOCKET", (m_tmp.path() + "/task.sock").c_str(), 1);
  setenv("BREVOX_CLIENT_CONNECT_TRIES", "1", 1);
  setenv("BREVOX_CLIENT_CONNECT_PAUSE_MS", "0", 1);
  setenv("BREVOX_CLIENT_READ_PAUSE_MS", "0", 1);
  setenv("BREVOX_CLIENT_TEXT_PAUSE_MS", "0", 1);
  setenv("BREVOX_CLIENT_EMPTY_READS", "3", 1);
  // The desktop's folders (autostart entries, application entries,
  // launchctl state) follow the fixture home and system root, and no
  // launchctl of the machine is run.
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_CACHE_HOME");
  unsetenv("XDG_CONFIG_DIRS");
  unsetenv("XDG_DATA_HOME");
  unsetenv("XDG_DATA_DIRS");
  unsetenv("XDG_CACHE_HOME");
  // No desktop of the machine's session decides which entries start.
  unsetenv("XDG_CURRENT_DESKTOP");
  setenv("XDG_STATE_HOME", (m_home + "/.local/state").c_str(), 1);
  // A root process's logs (root's own folder) go beside the fixture's
  // bundle, which outlives a renewal, never into the machine's root home;
  // the programs this process starts inherit it.
  setenv(platform::kEnvRootLogDir, RootLogDirOf(m_bundle).c_str(), 1);
  unsetenv("BREVOX_LAUNCHCTL");
  // No NetworkManager of the machine answers: the nmcli found first fails
  // as nmcli does where NetworkManager does not run. Tests of Wi-Fi
  // networks put a stand-in of their own first (FakeNetworkManager.h).
  const std::string tools = m_tmp.path() + "/machine-tools";
  WriteFile(tools + "/nmcli", "#!/bin/sh\necho 'Error: NetworkManager is not running.' >&2\nexit 8\n");
  chmod((tools + "/nmcli").c_str(), 0755);
  setenv("BREVOX_TOOL_DIR", tools.c_str(), 1);
  OnlyOwnProcessesRun();
}

FixtureEnv::~FixtureEnv() { platform::ResetSettings(); }

std::string ProgramLogDir(const FixtureEnv& env) {
  return geteuid() == 0 ? RootLogDirOf(env.bundle()) : env.exeDir() + "/Log";
}

std::string RootHomeIn(const FixtureEnv& env) {
  const struct passwd* root = getpwuid(0);
  return env.sysroot() + (root && root->pw_dir && root->pw_dir[0] == '/' ? root->pw_dir : "/root");
}

std::string BuildBundle() {
  const char* bundle = std::getenv("BREVOX_BUNDLE_BUILD_DIR");
  return bundle && bundle[0] ? bundle : BREVOX_TEST_BUILD_BUNDLE;
}

void OnlyOwnProcessesRun() {
  setenv("BREVOX_TEST_PROCESS_PARENT", std::to_string(getpid()).c_str(), 1);
}

FixtureEnv& EngineFixture() {
  static FixtureEnv env;  // removed at exit
  env.Renew();
  setenv("HOME", env.home().c_str(), 1);
  setenv("BREVOX_SYSROOT", env.sysroot().c_str(), 1);
  setenv("BREVOX_BUNDLE_DIR", env.bundle().c_str(), 1);
  return env;
}

void MakeDirs(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) throw std::runtime_error("cannot create " + path + ": " + ec.message());
}

void WriteFile(const std::string& path, const std::string& content) {
  MakeDirs(fs::path(path).parent_path().string());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path);
  out << content;
  if (!out) throw std::runtime_error("short write " + path);
}

void MakeAllocatedFile(const std::string& path, long long length, long long allocated) {
  if (allocated > length) throw std::runtime_error("more blocks than bytes asked for " + path);
  MakeDirs(fs::path(path).parent_path().string());
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot create " + path);
  // posix_fallocate writes the blocks where the file system cannot reserve them.
  const bool made = ::ftruncate(fd, static_cast<off_t>(length)) == 0 &&
                    (allocated <= 0 || ::posix_fallocate(fd, 0, static_cast<off_t>(allocated)) == 0);
  ::close(fd);
  if (!made) throw std::runtime_error("cannot allocate " + path);
}

long long FileAllocatedBytes(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return -1;
  return static_cast<long long>(st.st_blocks) * 512;
}

long long TreeAllocatedBytes(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return 0;
  long long total = static_cast<long long>(st.st_blocks) * 512;
  if (!S_ISDIR(st.st_mode)) return total;
  std::set<std::pair<dev_t, ino_t>> linked;  // files with several names, counted once
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(path, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (::lstat(it->path().c_str(), &st) != 0 || S_ISLNK(st.st_mode)) continue;
    if (!S_ISDIR(st.st_mode) && st.st_nlink > 1 && !linked.insert({st.st_dev, st.st_ino}).second) continue;
    total += static_cast<long long>(st.st_blocks) * 512;
  }
  return total;
}

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

void RemoveTree(const std::string& path) {
  if (path.empty()) return;
  std::error_code ec;
  fs::remove_all(path, ec);
  if (!ec || !Exists(path)) return;
  // A test that made a file immutable (chattr +i, to see a delete fail) and
  // ended before it lifted the flag: lifted here, so the tree still goes.
  RunCommand("chattr -R -f -i '" + path + "' 2>/dev/null");
  fs::remove_all(path, ec);
}

std::string RunCommand(const std::string& commandLine, int* status) {
  std::string out;
  FILE* pipe = popen(commandLine.c_str(), "r");
  if (!pipe) {
    if (status) *status = -1;
    return out;
  }
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  int rc = pclose(pipe);
  if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

std::string CurrentUserName() {
  std::vector<char> buffer(16384);
  struct passwd entry;
  struct passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name) return {};
  return found->pw_name;
}

}  // namespace testenv
