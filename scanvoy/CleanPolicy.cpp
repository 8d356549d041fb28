#include "CleanPolicy.h"

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include <platform/LinuxPlaces.h>
#include <platform/PathRules.h>
#include <platform/Settings.h>

namespace {

// Folders whose content no cleaning feature ever reports: the system's own
// programs, libraries, configuration and kernel interfaces.
const char* const kSystemFolders[] = {"/System", "/bin",  "/sbin", "/usr",  "/etc",  "/dev",  "/proc",
                                      "/sys",    "/boot", "/lib",  "/lib32", "/lib64", "/libx32", "/run",
                                      "/private/etc", "/private/var/db", "/var/lib", "/snap"};

// Whether path lies in the home of an account of the password database
// other than peer's (as the database names it, or as its links resolve),
// outside peer's own home. Only the homes' own paths are looked at, never
// a step of path.
bool IsInAnotherUsersHome(const std::string& path, const PeerInfo& peer) {
  if (peer.home.size() > 1 && platform::IsInsideFolder(path, peer.home)) return false;
  for (const std::string& home : platform::PasswordDatabaseHomes(peer.uid)) {
    if (platform::IsInsideFolder(path, home)) return true;
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(home.c_str(), nullptr), &std::free);
    if (real && real.get()[1] != '\0' && platform::IsInsideFolder(path, real.get())) return true;
  }
  return false;
}

}  // namespace

bool ReadPeer(int socket, PeerInfo* peer) {
  struct ucred cred{};
  socklen_t len = sizeof cred;
  if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
  peer->uid = cred.uid;
  peer->gid = cred.gid;
  peer->pid = cred.pid;
  peer->home.clear();
  std::vector<char> buf(16384);
  struct passwd pw;
  struct passwd* found = nullptr;
  if (getpwuid_r(cred.uid, &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
    peer->home = found->pw_dir;
  return true;
}

bool LookUpUser(const std::string& name, uid_t* uid) {
  if (name.empty()) return false;
  std::vector<char> buf(16384);
  struct passwd pw;
  struct passwd* found = nullptr;
  if (getpwnam_r(name.c_str(), &pw, buf.data(), buf.size(), &found) != 0 || !found) return false;
  *uid = found->pw_uid;
  return true;
}

bool IsPeerAllowed(const PeerInfo& peer, bool haveDesktopUser, uid_t desktopUid) {
  return peer.uid == 0 || (haveDesktopUser && peer.uid == desktopUid);
}

std::string CheckCleanPath(const std::string& rawPath, const PeerInfo& peer, int* result) {
  int unused = 0;
  int& refused = result ? *result : unused;
  refused = CLEAN_RESULT_WRONG_ITEM;
  std::string path = rawPath;
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  if (path.empty() || path[0] != '/') return "not an absolute path";
  // Components: no empty, "." or ".." parts; count them for the top-level rule.
  int components = 0;
  for (size_t start = 1; start <= path.size();) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return "path has an empty, \".\" or \"..\" component";
    ++components;
    start = end + 1;
  }
  refused = CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS;
  if (components < 2) return "\"/\" or a top-level folder";
  const std::string root = platform::SysRoot();
  if (!root.empty() && platform::IsInsideFolder(path, root)) {
    const std::string inner = path.substr(root.size());
    if (inner.empty() || inner.find('/', 1) == std::string::npos) return "a top-level folder of the system root";
  }
  for (const char* folder : kSystemFolders) {
    if (platform::IsInsideFolder(path, folder)) return std::string("inside the system folder ") + folder;
    if (!root.empty() && platform::IsInsideFolder(path, platform::SysPath(folder))) return std::string("inside the system folder ") + folder;
  }
  // Another user's home before any step of the path is looked at: what
  // lies there (a link, a folder, nothing) changes no answer, so a request
  // learns nothing of a home its user may not enter.
  refused = CLEAN_RESULT_OTHER_USERS;
  if (peer.uid != 0 && IsInAnotherUsersHome(path, peer)) return "inside another user's home";
  refused = CLEAN_RESULT_WRONG_ITEM;
  // No symbolic link: a link could send the deletion elsewhere. Below the
  // peer's home folder, whose own path may hold links (it comes from the
  // password database, and deletions walk down from it without following
  // any link), only the components under it are looked at.
  const bool inHome = peer.home.size() > 1 && platform::IsInsideFolder(path, peer.home) && path != peer.home;
  for (size_t slash = path.find('/', inHome ? peer.home.size() + 1 : 1);; slash = path.find('/', slash + 1)) {
    const std::string prefix = slash == std::string::npos ? path : path.substr(0, slash);
    struct stat st;
    // Root's logs name no path of a user's: the rule, not the link.
    if (lstat(prefix.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return "a symbolic link on the way";
    if (slash == std::string::npos) break;
  }
  refused = CLEAN_RESULT_WRONG_ITEM;  // no refusal
  return {};
}

namespace {

// System folders whose content the root-cleaning features report: the
// system junk folders (platform's one list; the clean gate says what of
// them goes), and the folders of applications, their extensions and
// leftovers, and stored document versions.
bool InReportedSystemFolder(const std::string& path) {
  for (const char* folder : {"/Library", "/Applications", "/private/var/folders", "/.DocumentRevisions-V100",
                             "/System/Volumes/Data/.DocumentRevisions-V100"})
    if (platform::IsInsideFolder(path, platform::SysPath(folder))) return true;
  for (const platform::SystemJunkFolder& folder : platform::SystemJunkFolders()) {
    // A folder that is one item is reported itself.
    if (folder.kind == platform::SystemJunkKind::WholeFolder ? platform::IsInsideFolder(path, folder.path)
                                                             : platform::IsStrictlyInsideFolder(path, folder.path))
      return true;
  }
  return false;
}

}  // namespace

CleanPlan PlanClean(const ST_ItemInfo& item, const PeerInfo& peer) {
  CleanPlan plan;
  if (!IsCleanedAsRoot(item.nFirstType, item.nSecondType, item.nThirdType)) {
    plan.refusal = "item kind is not cleaned as root";
    return plan;
  }
  if (!item.pData) {
    plan.refusal = "item carries no data";
    return plan;
  }
  // A Wi-Fi item names a network, not a file: the scanner rewrites the
  // system's preferences or deletes a NetworkManager connection (CleanGate
  // checks which) and touches no path of the request.
  if (item.nFirstType == FIRST_SCAN_PRIVACY) return plan;
  const bool peerIsRoot = peer.uid == 0;
  const std::string& path = item.pData->strPath;
  plan.refusal = CheckCleanPath(path, peer, &plan.refusalResult);
  if (!plan.refusal.empty() || peerIsRoot) return plan;
  if (peer.home.size() > 1 && platform::IsInsideFolder(path, peer.home)) {
    // Stored document versions live in the system's store, which only root
    // may change; the scanner touches nothing but that store's generations.
    plan.asPeer = !(item.nFirstType == FIRST_SCAN_JUNK && item.nThirdType == THIRD_SCAN_DOCUMENTS);
    return plan;
  }
  if (!InReportedSystemFolder(path)) {
    plan.refusal = "outside the peer's home and the cleaned system folders";
    plan.refusalResult = CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS;
  }
  return plan;
}

std::string CheckCleanRequest(const ST_ItemInfo& item, const PeerInfo& peer) { return PlanClean(item, peer).refusal; }
