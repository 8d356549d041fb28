#include "platform/Settings.h"
#include "TextHelpers.h"

#include "platform/PropertyList.h"
#include "platform/RootEnvironment.h"
#include "platform/TrustedPath.h"

#include <climits>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <utility>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

struct SettingsState {
  std::mutex lock;
  std::optional<std::string> home;
  std::optional<std::string> sysroot;
  std::optional<std::string> bundle;
  std::string bundleRefusal;  // why a root process passed bundles over (with bundle)
  std::optional<std::string> osVersion;
  std::optional<std::string> taskSocket;     // "" when not overridden
  std::optional<std::string> taskSocketDir;
};

// Function-local static: the engine is used during static initialisation of
// programs that link it, before any namespace-scope object may exist.
SettingsState& SettingsStateOf() {
  static SettingsState* state = new SettingsState();  // never freed: used until exit
  return *state;
}

// A variable as this process obeys it (as root only what RootEnvironment.h
// lets root obey), else the fallback.
std::string EnvOr(const char* name, const std::string& fallback) {
  return EnvironmentValue(name).value_or(fallback);
}

std::string HomeFromPasswd() {
  long bufSize = sysconf(_SC_GETPW_R_SIZE_MAX);
  if (bufSize < 1024) bufSize = 16384;
  std::vector<char> buf(static_cast<size_t>(bufSize));
  struct passwd pw;
  struct passwd* result = nullptr;
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &result) == 0 && result && result->pw_dir)
    return result->pw_dir;
  return "/";
}

std::string DefaultHome() {
  const char* env = std::getenv(kEnvHome);
  if (env && env[0] == '/') return text::StripTrailingSlashes(env);
  return text::StripTrailingSlashes(HomeFromPasswd());
}

// The bundle of the running executable: two levels above it in
// "Contents/MacOS", else its own folder.
std::string ExecutablesBundle() {
  std::string exeDir = ExecutableDir();
  if (exeDir.empty()) return {};
  static const std::string kMacOS = "/Contents/MacOS";
  if (exeDir.size() > kMacOS.size() &&
      exeDir.compare(exeDir.size() - kMacOS.size(), kMacOS.size(), kMacOS) == 0)
    return exeDir.substr(0, exeDir.size() - kMacOS.size());
  return exeDir;
}

// The bundle, and (for root) why others were passed over.
std::pair<std::string, std::string> DefaultBundle() {
  std::string refusal;
  // As root the variable counts only for a bundle root alone may change
  // (RootEnvironment.h): a user may have set it (sudo -E).
  std::string why;
  const std::optional<std::string> named = EnvironmentValue(kEnvBundleDir, &why);
  const std::string env = text::StripTrailingSlashes(named.value_or(""));
  if (geteuid() != 0) return {env.empty() ? ExecutablesBundle() : env, {}};
  if (!named && !why.empty()) {
    const char* refused = std::getenv(kEnvBundleDir);
    refusal = text::StripTrailingSlashes(refused ? refused : "") + ": " + why;
  }
  // Root starts programs of the bundle and reads its files: the
  // executable's own folder counts only on the same rule. The one that
  // counts is taken as its real path.
  for (const std::string& candidate : {env, ExecutablesBundle()}) {
    if (candidate.empty()) continue;
    const std::string real = RootAloneMayChange(candidate, &why);
    if (!real.empty()) return {real, refusal};
    refusal += (refusal.empty() ? "" : "; ") + candidate + ": " + why;
  }
  return {std::string(), refusal};
}

// Reads a cached value, computing it on first use.
template <typename F>
std::string Get(std::optional<std::string> SettingsState::*field, F compute) {
  SettingsState& s = SettingsStateOf();
  std::lock_guard<std::mutex> guard(s.lock);
  if (!(s.*field)) s.*field = compute();
  return *(s.*field);
}

void Set(std::optional<std::string> SettingsState::*field, std::string value) {
  SettingsState& s = SettingsStateOf();
  std::lock_guard<std::mutex> guard(s.lock);
  s.*field = std::move(value);
}

}  // namespace

std::string HomeDir() { return Get(&SettingsState::home, DefaultHome); }

std::string SysRoot() {
  return Get(&SettingsState::sysroot, [] { return text::StripTrailingSlashes(EnvOr(kEnvSysRoot, "")); });
}

namespace {

std::string UnderSysRoot(const std::string& root, const std::string& absolutePath) {
  if (absolutePath.empty() || absolutePath[0] != '/' || root.empty() || root == "/") return absolutePath;
  return root + absolutePath;
}

}  // namespace

std::string SysPath(const std::string& absolutePath) { return UnderSysRoot(SysRoot(), absolutePath); }

std::string SysPathNow(const std::string& absolutePath) {
  SettingsState& s = SettingsStateOf();
  std::string root;
  {
    std::lock_guard<std::mutex> guard(s.lock);
    root = s.sysroot ? *s.sysroot : text::StripTrailingSlashes(EnvOr(kEnvSysRoot, ""));
  }
  return UnderSysRoot(root, absolutePath);
}

std::string WifiPreferencesPath() {
  return SysPath("/Library/Preferences/SystemConfiguration/com.apple.airport.preferences.plist");
}

std::string BundleDir() {
  SettingsState& s = SettingsStateOf();
  std::lock_guard<std::mutex> guard(s.lock);
  if (!s.bundle) {
    auto [bundle, refusal] = DefaultBundle();
    s.bundle = std::move(bundle);
    s.bundleRefusal = std::move(refusal);
  }
  return *s.bundle;
}

std::string BundleRefusal() {
  BundleDir();
  SettingsState& s = SettingsStateOf();
  std::lock_guard<std::mutex> guard(s.lock);
  return s.bundleRefusal;
}

std::string ExecutableDir() {
  std::vector<char> buf(PATH_MAX);
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return {};
    if (static_cast<size_t>(n) < buf.size()) {
      std::string exe(buf.data(), static_cast<size_t>(n));
      auto slash = exe.rfind('/');
      if (slash == std::string::npos) return {};
      return slash == 0 ? std::string("/") : exe.substr(0, slash);
    }
    buf.resize(buf.size() * 2);
  }
}

std::string OsVersion() {
  SettingsState& s = SettingsStateOf();
  {
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.osVersion) return *s.osVersion;
  }
  // Computed outside the lock: the file's place depends on the system root
  // setting. The system's own file first: the task server, which pkexec
  // starts with a cleared environment, then agrees with the program.
  std::string version;
  PlistDocument document;
  if (document.Load(SysPath("/System/Library/CoreServices/SystemVersion.plist")) == PlistError::None) {
    const auto product = document.GetString({"ProductVersion"});
    if (product) version = *product;
  }
  if (version.empty()) version = EnvOr(kEnvOsVersion, "");
  if (version.empty()) version = kDefaultOsVersion;
  std::lock_guard<std::mutex> guard(s.lock);
  if (!s.osVersion) s.osVersion = version;  // a Set meanwhile wins
  return *s.osVersion;
}

void OsVersionNumbers(int* major, int* minor) {
  std::string v = OsVersion();
  int ma = 0, mi = 0;
  const char* p = v.c_str();
  char* end = nullptr;
  ma = static_cast<int>(std::strtol(p, &end, 10));
  if (end && *end == '.') mi = static_cast<int>(std::strtol(end + 1, nullptr, 10));
  if (major) *major = ma;
  if (minor) *minor = mi;
}

std::string TaskSocketPath() { return TaskSocketPathFor(getuid()); }

std::string TaskSocketPathFor(unsigned long uid) {
  const std::string whole = Get(&SettingsState::taskSocket, [] { return EnvOr(kEnvTaskSocket, ""); });
  if (!whole.empty()) return whole;
  std::string folder = Get(&SettingsState::taskSocketDir, [] {
    const std::string v = text::StripTrailingSlashes(EnvOr(kEnvTaskSocketDir, ""));
    return v.empty() ? std::string(kDefaultTaskSocketDir) : v;
  });
  if (folder.empty()) folder = kDefaultTaskSocketDir;
  if (folder == "/") folder.clear();
  return folder + "/" + std::to_string(uid) + "/" + kTaskSocketName;
}

void SetHomeDir(const std::string& value) { Set(&SettingsState::home, text::StripTrailingSlashes(value)); }
void SetSysRoot(const std::string& value) { Set(&SettingsState::sysroot, text::StripTrailingSlashes(value)); }
void SetBundleDir(const std::string& value) {
  SettingsState& s = SettingsStateOf();
  std::lock_guard<std::mutex> guard(s.lock);
  s.bundle = text::StripTrailingSlashes(value);
  s.bundleRefusal.clear();
}
void SetOsVersion(const std::string& value) { Set(&SettingsState::osVersion, value); }
void SetTaskSocketPath(const std::string& value) { Set(&SettingsState::taskSocket, value); }
void SetTaskSocketDir(const std::string& value) { Set(&SettingsState::taskSocketDir, text::StripTrailingSlashes(value)); }

void ResetSettings() {
  SettingsState& s = SettingsStateOf();
  std::lock_guard<std::mutex> guard(s.lock);
  s.home.reset();
  s.sysroot.reset();
  s.bundle.reset();
  s.bundleRefusal.clear();
  s.osVersion.reset();
  s.taskSocket.reset();
  s.taskSocketDir.reset();
}

}  // namespace platform
