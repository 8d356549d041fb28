#include "FuzzFixture.h"

#include <fcntl.h>
#include <ftw.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fuzz {
namespace {

// A plist with the keys the junk scanner and the backup parser read.
std::string Plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>\n";
}

std::string Key(const std::string& key, const std::string& value) {
  return "<key>" + key + "</key><string>" + value + "</string>";
}

const char kFixtureBackupId[] = "0123456789abcdef0123456789abcdef01234567";

// The junk of one home, relative to it.
struct Planted {
  std::string path;
  std::string content;
};

std::vector<Planted> HomeJunk(const std::string& home) {
  return {
      {"Library/Caches/com.example.one/cache.db", std::string(8192, 'c')},
      {"Library/Caches/com.example.two/blobs/b1", std::string(4096, 'b')},
      {"Library/Logs/app.log", "log line\n"},
      {"Library/Logs/DiagnosticReports/crash.ips", "crash\n"},
      {"Library/Preferences/com.example.good.plist", Plist(Key("A", "b"))},
      {"Library/Preferences/com.example.broken.plist", "not a property list"},
      {"Library/Application Support/CrashReporter/app.crash", "report"},
      {"Library/Developer/Xcode/DerivedData/Proj-abc/Build/x.o", std::string(2048, 'o')},
      {"Downloads/archive.zip", std::string(3000, 'z')},
      {"Downloads/installer.dmg", std::string(3000, 'd')},
      {"Downloads2/saved.pdf", "pdf"},
      {"Desktop/disk.dmg", std::string(1000, 'i')},
      {".Trash/old.txt", "old"},
      {"Music/iTunes/Album Artwork/Cache/a.itc", "art"},
      {"Music/iTunes/iTunes Media/Downloads/song.tmp/part", "part"},
      {"Library/iTunes/iPhone Software Updates/iPhone.ipsw", std::string(5000, 'p')},
      {"Library/iTunes/iPhone Software Updates/iPad.download", "dl"},
      {"Desktop/Old.app/Contents/Info.plist",
       Plist(Key("CFBundleIdentifier", "com.example.old") + Key("KSVersion", "2.0"))},
      {"Desktop/Old.app/Contents/Versions/1.0/payload", std::string(1000, 'v')},
      {"Desktop/Old.app/Contents/Versions/2.0/payload", std::string(1000, 'v')},
      {"Library/Internet Plug-Ins/Mine.plugin/Contents/x", "plugin"},
      {"Library/Safari/Downloads.plist",
       Plist("<key>DownloadHistory</key><array><dict>" + Key("DownloadEntryPath", home + "/Downloads2/saved.pdf") +
             "</dict></array>")},
      {std::string("Library/Application Support/MobileSync/Backup/") + kFixtureBackupId + "/Manifest.plist",
       Plist("<key>IsEncrypted</key><false/><key>BackupKeyBag</key><data>AAAA</data>"
             "<key>Date</key><date>2020-01-02T03:04:05Z</date><key>Lockdown</key><dict>" +
             Key("DeviceName", "Fuzz Phone") + Key("UniqueDeviceID", kFixtureBackupId) + Key("ProductType", "iPhone12,1") +
             "</dict>")},
      {std::string("Library/Application Support/MobileSync/Backup/") + kFixtureBackupId + "/Info.plist", Plist("")},
      {".config/autostart/gone.desktop", "[Desktop Entry]\nType=Application\nName=Gone\nExec=/nonexistent/gone\n"},
  };
}

std::vector<Planted> SystemJunk() {
  return {
      {"Library/Caches/com.system.cache/c", std::string(4096, 's')},
      {"Library/Logs/system.log", "system log\n"},
      {"Library/Application Support/CrashReporter/sys.crash", "crash"},
      {"private/var/log/install.log", "install\n"},
      {"private/var/db/diagnostics/Persist/0001.tracev3", std::string(2048, 't')},
      {"Applications/Foo.app/Contents/Info.plist",
       Plist(Key("CFBundleIdentifier", "com.example.foo") + Key("CFBundleName", "Foo") +
             Key("CFBundleShortVersionString", "3.0") + Key("KSVersion", "3.0"))},
      {"Applications/Foo.app/Contents/Versions/2.0/payload", std::string(1000, 'v')},
      {"Library/Internet Plug-Ins/Sys.plugin/Contents/x", "plugin"},
      {"Library/Preferences/SystemConfiguration/com.apple.airport.preferences.plist",
       Plist("<key>KnownNetworks</key><dict><key>wifi.a</key><dict>" + Key("SSIDString", "Cafe") +
             Key("SecurityType", "Open") + "</dict><key>wifi.b</key><dict>" + Key("SSIDString", "Home") +
             Key("SecurityType", "WPA2") + "</dict></dict>")},
      {"System/Library/CoreServices/SystemVersion.plist", Plist(Key("ProductVersion", "10.15.7"))},
  };
}

// Makes the folders of relative below base (each given to uid/gid), then
// the file when it is missing.
void Plant(const std::string& base, const Planted& planted, uid_t uid, gid_t gid) {
  std::string folder = base;
  const std::string& rel = planted.path;
  for (size_t start = 0, slash; (slash = rel.find('/', start)) != std::string::npos; start = slash + 1) {
    folder += "/" + rel.substr(start, slash - start);
    if (::mkdir(folder.c_str(), 0755) == 0 && ::lchown(folder.c_str(), uid, gid) != 0) return;
  }
  const std::string path = base + "/" + rel;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return;  // there already, or its folder is gone again
  // A fixture file that cannot be written or given away only makes less junk.
  (void)!::write(fd, planted.content.data(), planted.content.size());
  (void)!::fchown(fd, uid, gid);
  ::close(fd);
}

int RemoveEntry(const char* path, const struct stat*, int type, struct FTW*) {
  if (type == FTW_DP) ::rmdir(path);
  else ::unlink(path);
  return 0;
}

int Run(const std::vector<std::string>& args) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int devnull = ::open("/dev/null", O_WRONLY);
    if (devnull >= 0) {
      ::dup2(devnull, 1);
      ::dup2(devnull, 2);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Tool(const char* name) {
  for (const char* dir : {"/usr/sbin/", "/sbin/"}) {
    const std::string path = std::string(dir) + name;
    if (::access(path.c_str(), X_OK) == 0) return path;
  }
  return {};
}

}  // namespace

FuzzFixture::~FuzzFixture() {
  if (!m_userName.empty()) {
    const std::string userdel = Tool("userdel");
    if (!userdel.empty()) Run({userdel, m_userName});
  }
  if (!m_root.empty()) ::nftw(m_root.c_str(), RemoveEntry, 32, FTW_DEPTH | FTW_PHYS);
}

bool FuzzFixture::Create(bool wantUser, std::string* error) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/scanvoy-fuzz.XXXXXX";
  if (!::mkdtemp(pattern.data())) {
    *error = "cannot make a temporary folder: " + std::string(std::strerror(errno));
    return false;
  }
  m_root = pattern;
  // The user must reach its home and the socket's folder.
  ::chmod(m_root.c_str(), 0755);
  for (const std::string& folder : {SysRoot(), RootHome(), RootHomeStandIn(), m_root + "/home", Bundle(),
                                    Bundle() + "/Contents", Bundle() + "/Contents/MacOS", m_root + "/run"}) {
    if (::mkdir(folder.c_str(), 0755) != 0) {
      *error = "cannot make " + folder + ": " + std::strerror(errno);
      return false;
    }
  }
  if (wantUser && !MakeUser(error)) return false;
  Replant();
  return true;
}

bool FuzzFixture::MakeUser(std::string* error) {
  const std::string useradd = Tool("useradd");
  if (useradd.empty()) return true;  // a run without the user
  const std::string name = "bxfuzz" + std::to_string(::getpid());
  if (Run({useradd, "-M", "-U", "-d", UserHome(), "-s", "/usr/sbin/nologin", name}) != 0) {
    *error = "useradd failed for " + name;
    return false;
  }
  m_userName = name;
  const struct passwd* pw = ::getpwnam(name.c_str());
  if (!pw) {
    *error = "the new user " + name + " is unknown";
    return false;
  }
  m_uid = pw->pw_uid;
  m_gid = pw->pw_gid;
  if (::mkdir(UserHome().c_str(), 0755) != 0 || ::chown(UserHome().c_str(), m_uid, m_gid) != 0) {
    *error = "cannot make " + UserHome();
    return false;
  }
  return true;
}

void FuzzFixture::Replant() {
  PlantHome(RootHome(), ::geteuid(), ::getegid());
  if (HaveUser()) PlantHome(UserHome(), m_uid, m_gid);
  PlantSystem();
}

void FuzzFixture::PlantHome(const std::string& home, uid_t uid, gid_t gid) {
  for (const Planted& planted : HomeJunk(home)) Plant(home, planted, uid, gid);
}

void FuzzFixture::PlantSystem() {
  for (const Planted& planted : SystemJunk()) Plant(SysRoot(), planted, ::geteuid(), ::getegid());
}

std::vector<std::string> FuzzFixture::Bundles() const {
  std::vector<std::string> bundles = {SysRoot() + "/Applications/Foo.app", RootHome() + "/Desktop/Old.app",
                                      RootHome() + "/Library/Internet Plug-Ins/Mine.plugin",
                                      SysRoot() + "/Library/Internet Plug-Ins/Sys.plugin"};
  if (HaveUser()) {
    bundles.push_back(UserHome() + "/Desktop/Old.app");
    bundles.push_back(UserHome() + "/Library/Internet Plug-Ins/Mine.plugin");
  }
  return bundles;
}

}  // namespace fuzz
