// Who the task server serves, and which deletions it will run as root.
//
// The server deletes as root on behalf of local clients, so every request is
// checked: the peer must be root or the desktop user, and a clean request
// must name an item of a kind the interface cleans with the root flag, at a
// path that cannot reach beyond what a scan reports.
#pragma once

#include <string>
#include <sys/types.h>

#include "BrevoxCore/CleanOutcome.h"
#include "BrevoxCore/ScanRecords.h"

struct PeerInfo {
  uid_t uid = 0;
  gid_t gid = 0;
  pid_t pid = 0;
  std::string home;  // the peer's home folder from the password database
};

// Credentials of a connected Unix-domain socket's peer (SO_PEERCRED).
bool ReadPeer(int socket, PeerInfo* peer);

// The user id of a user name; false when the name is empty or unknown.
bool LookUpUser(const std::string& name, uid_t* uid);

// Only root and the desktop user are served.
bool IsPeerAllowed(const PeerInfo& peer, bool haveDesktopUser, uid_t desktopUid);

// How a clean request may run.
struct CleanPlan {
  std::string refusal;  // empty when the clean may run
  // The clean result a refusal answers (CleanOutcome.h): the server's own
  // refusals, or CLEAN_RESULT_WRONG_ITEM for a request of no allowed form.
  int refusalResult = CLEAN_RESULT_WRONG_ITEM;
  // Run with the peer's file-system identity (its own files in its home):
  // whatever the path turns out to reach, the deletion can do no more than
  // the peer could do itself.
  bool asPeer = false;
};

// Root peers are refused only system folders and unsafe paths. Any other
// peer may have deleted: files in its own home (as itself), files in the
// system folders the cleaning features report (as root), remembered Wi-Fi
// networks (as root).
CleanPlan PlanClean(const ST_ItemInfo& item, const PeerInfo& peer);

// Empty when the clean may run; otherwise the reason it is refused, for
// root's logs: it names the rule, never a path of the request or of a
// user's home (a system folder of the rule, "/usr", may be named).
std::string CheckCleanRequest(const ST_ItemInfo& item, const PeerInfo& peer);

// The path rules alone (absolute, no "." or ".." or empty components, not
// "/" or a top-level folder, not a system location, not inside another
// user's home for a non-root peer, no symbolic link in any component), in
// this order: a path in another user's home is refused by its text alone,
// before any step of it is looked at.
// *result, when given, receives the clean result a refusal answers: another
// user's home CLEAN_RESULT_OTHER_USERS, "/", a top-level or a system folder
// CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS, any other CLEAN_RESULT_WRONG_ITEM.
std::string CheckCleanPath(const std::string& path, const PeerInfo& peer, int* result = nullptr);
