// What a clean of one item came to, from the engine to the screen.
//
// IFileScanner::Clean answers a CleanResult: a value that holds one number,
// 0, a positive system error number (errno) of the deletion, or one of the
// negative results below. The task server answers the same number in its
// clean reply (the reply's nSeq), so the wire format stays an int
// (CleanResult::Code, CleanResult::FromCode). CleanOutcomeOf turns the result
// into the outcome the interface carries to the row (one CleanOutcome value);
// it is the only place that reads the numbers.
#pragma once

#include <cerrno>
#include <ostream>
#include <string>
#include <utility>

// The engine's results besides 0 and errno values. Every scanner answers
// these, whatever its feature; the numbers travel over the task-server
// socket: never renumber them.
enum ENCleanResult : int {
  // Deleted; for any item but the files of Delete Large Files, Delete
  // Duplicate Files and the Downloads folder (CLEAN_RESULT_NOT_FOUND), also
  // nothing there any more.
  CLEAN_RESULT_DONE = 0,
  // No item, no data, another feature's item, or a path of no allowed form.
  CLEAN_RESULT_WRONG_ITEM = -1,
  // A store of the feature (a database, a preferences file, a list of
  // recent items, an application's files) could not be changed, or not
  // completely, for no reason the system gave; what is left is listed again
  // by the next scan.
  CLEAN_RESULT_NOT_FINISHED = -2,
  // The item is no longer what the scan found (a duplicate no longer equal
  // to its group, a large file written since, an entry that now resolves or
  // names another network): it is kept.
  CLEAN_RESULT_CHANGED = -3,
  // A duplicate whose group this process does not hold: no scan of this
  // process reported it and no group was handed over, so nothing tells
  // which other file must stay.
  CLEAN_RESULT_NO_DUPLICATE_GROUP = -4,
  // The program that owns the data runs (a browser) and would write it back.
  CLEAN_RESULT_APP_RUNNING = -5,
  // The path no longer names a regular file (a folder, a link, another
  // kind now stands there), or could be rewritten on its way to the file
  // system.
  CLEAN_RESULT_NOT_REGULAR_FILE = -6,
  // The task server's refusals, answered in its clean reply. The item is
  // not one the server's own scan listed for the user: the user's last junk
  // scan through this server did not report it, or the server's check of
  // applications, plug-ins or networks does not find it now.
  CLEAN_RESULT_NOT_LISTED = -7,
  // It is another user's: inside another user's home, or an application
  // that neither root nor the user alone owns.
  CLEAN_RESULT_OTHER_USERS = -8,
  // It lies outside the folders the server cleans as root for a user (the
  // user's home and the system's junk folders), or in a system location.
  CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS = -9,
  // The file belongs to another user than the one who cleans (its owner),
  // whatever the folder's rights allow: it is never the user's to delete.
  // Answered by the engine in any process, the task server's included.
  CLEAN_RESULT_NOT_USERS_FILE = -10,
  // The copy and the file kept for it turned out to be one file reached
  // under two names (a link followed by a network file system, two
  // spellings of one name on a case-insensitive one): it is kept.
  CLEAN_RESULT_SAME_FILE_AS_KEPT = -11,
  // A running program holds the file open, or it is an SQLite database
  // with a write-ahead log or a rollback journal beside it: it is kept.
  CLEAN_RESULT_IN_USE = -12,
  // Nothing is at the listed path any more (moved or deleted since the
  // scan): nothing was deleted and nothing freed.
  CLEAN_RESULT_NOT_FOUND = -13,
  // A folder whose clean kept entries that belong to another user, and the
  // folders holding them (what else the scan walked of it went): another
  // user's file is never the cleaning user's to delete, whatever the
  // folder's rights allow. A success in part: the folder's listed size,
  // which left those entries out, went, and the page counts it as cleaned.
  // A file of another user answers CLEAN_RESULT_NOT_USERS_FILE.
  CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT = -14,
  // An editor has the file open: LibreOffice's lock .~lock.NAME# lies
  // beside it, or Emacs' .#NAME, or a swap file of Vim's or Neovim's,
  // beside it (.NAME.swp ... .swa) or in their swap folders, while the
  // process they name lives (editor_lock). The editor writes the document
  // again when it saves. It is kept; in a folder, with its lock and the
  // folders holding them.
  CLEAN_RESULT_EDITOR_LOCK = -15,
  // Done, but for what the program that owns the data keeps of it in its
  // own settings file, which could not be read or rewritten (a browser's
  // scores of the sites whose history went): that stays. A success: the
  // item is erased and listed no more.
  CLEAN_RESULT_DONE_SETTINGS_KEPT = -16,
  // A duplicate copy moved aside for its check could be neither deleted nor
  // moved back under its name (a disk that turned read-only between the
  // steps): it waits in its folder under a hidden name of the program's
  // own, recorded, and the next duplicate scan puts it back. The result
  // made in the cleaning process carries that name and the system's reason
  // (CleanResult::WaitingAside); the number alone, as a wire or a log
  // carries it, carries neither.
  CLEAN_RESULT_WAITS_ASIDE = -17,
};

// The result of a store that could not be changed (completely): the
// system's error number where the system refused (err, an errno value),
// else CLEAN_RESULT_NOT_FINISHED. Never 0: for failures only.
inline int CleanResultOfStoreFailure(int err) { return err > 0 ? err : CLEAN_RESULT_NOT_FINISHED; }

// The engine's client of the task server: a task (a root scan or a clean)
// that could not be done there ends with one of these.
enum ENClientError : int {
  CLIENT_ERR_NO_SERVER = -10000,     // no server accepted, or a stop ended the wait for it
  CLIENT_ERR_SEND_FAILED = -10001,   // a request could not be written whole
  CLIENT_ERR_NO_REPLY = -10002,      // the server did not answer
};

// What one item's clean came to, as the engine answers it: one number,
// kept exactly as the task server's clean reply carries it. 0 (done, the
// default), a positive errno of the deletion (the system's reason), an
// ENCleanResult or an ENClientError. Made from the two enumerations as they
// are, from any other number only by name (OfErrno: the system's errno;
// FromCode: the wire's reply, a helper's int), so an unrelated integer never
// passes for a result. Compares equal to the numbers it holds (the number alone: what a
// result carries besides is not compared), so a result can be checked
// against CLEAN_RESULT_*, CLIENT_ERR_* or an errno value directly.
//
// A CLEAN_RESULT_WAITS_ASIDE made in the cleaning process (WaitingAside)
// also carries the hidden name the copy waits under and the system's reason
// it could not be moved back, for the row; they never cross a process.
class CleanResult {
 public:
  CleanResult() = default;
  CleanResult(ENCleanResult result) : m_code(result) {}  // NOLINT: the engine's own results
  CleanResult(ENClientError error) : m_code(error) {}    // NOLINT: the client's
  // A result from its number: the task server's reply (nSeq), or an
  // engine helper's int of the same meaning.
  static CleanResult FromCode(int code) {
    CleanResult result;
    result.m_code = code;
    return result;
  }
  // The result of a system call that deleted or looked: err, its errno
  // value (positive), or 0 for done.
  static CleanResult OfErrno(int err) { return FromCode(err); }
  // A duplicate copy left aside under hiddenName (its name in its folder)
  // because moving it back failed with the errno err.
  static CleanResult WaitingAside(int err, std::string hiddenName) {
    CleanResult result(CLEAN_RESULT_WAITS_ASIDE);
    result.m_asideError = err;
    result.m_hiddenName = std::move(hiddenName);
    return result;
  }

  // The number, as the task server's reply carries it.
  int Code() const { return m_code; }
  // Done, also with the owner's settings file left as it was.
  bool Succeeded() const { return m_code == CLEAN_RESULT_DONE || m_code == CLEAN_RESULT_DONE_SETTINGS_KEPT; }
  // The errno of a deletion the system refused; 0 for any other result.
  int SystemError() const { return m_code > 0 ? m_code : 0; }
  // Of a CLEAN_RESULT_WAITS_ASIDE made by WaitingAside: the name the copy
  // waits under and why it could not be moved back; else empty and 0.
  const std::string& HiddenName() const { return m_hiddenName; }
  int AsideError() const { return m_asideError; }

  friend bool operator==(const CleanResult& a, const CleanResult& b) { return a.m_code == b.m_code; }
  friend bool operator!=(const CleanResult& a, const CleanResult& b) { return a.m_code != b.m_code; }
  friend bool operator==(const CleanResult& a, int code) { return a.m_code == code; }
  friend bool operator!=(const CleanResult& a, int code) { return a.m_code != code; }
  friend bool operator==(int code, const CleanResult& a) { return a.m_code == code; }
  friend bool operator!=(int code, const CleanResult& a) { return a.m_code != code; }

 private:
  int m_code = CLEAN_RESULT_DONE;
  int m_asideError = 0;
  std::string m_hiddenName;
};

// The name of a result's number for logs and test messages:
// "CLEAN_RESULT_CHANGED", "CLIENT_ERR_NO_SERVER", "errno", "unknown".
inline const char* CleanResultName(const CleanResult& result) {
  if (result.Code() > 0) return "errno";
  switch (result.Code()) {
    case CLEAN_RESULT_DONE: return "CLEAN_RESULT_DONE";
    case CLEAN_RESULT_WRONG_ITEM: return "CLEAN_RESULT_WRONG_ITEM";
    case CLEAN_RESULT_NOT_FINISHED: return "CLEAN_RESULT_NOT_FINISHED";
    case CLEAN_RESULT_CHANGED: return "CLEAN_RESULT_CHANGED";
    case CLEAN_RESULT_NO_DUPLICATE_GROUP: return "CLEAN_RESULT_NO_DUPLICATE_GROUP";
    case CLEAN_RESULT_APP_RUNNING: return "CLEAN_RESULT_APP_RUNNING";
    case CLEAN_RESULT_NOT_REGULAR_FILE: return "CLEAN_RESULT_NOT_REGULAR_FILE";
    case CLEAN_RESULT_NOT_LISTED: return "CLEAN_RESULT_NOT_LISTED";
    case CLEAN_RESULT_OTHER_USERS: return "CLEAN_RESULT_OTHER_USERS";
    case CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS: return "CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS";
    case CLEAN_RESULT_NOT_USERS_FILE: return "CLEAN_RESULT_NOT_USERS_FILE";
    case CLEAN_RESULT_SAME_FILE_AS_KEPT: return "CLEAN_RESULT_SAME_FILE_AS_KEPT";
    case CLEAN_RESULT_IN_USE: return "CLEAN_RESULT_IN_USE";
    case CLEAN_RESULT_NOT_FOUND: return "CLEAN_RESULT_NOT_FOUND";
    case CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT: return "CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT";
    case CLEAN_RESULT_EDITOR_LOCK: return "CLEAN_RESULT_EDITOR_LOCK";
    case CLEAN_RESULT_DONE_SETTINGS_KEPT: return "CLEAN_RESULT_DONE_SETTINGS_KEPT";
    case CLEAN_RESULT_WAITS_ASIDE: return "CLEAN_RESULT_WAITS_ASIDE";
    case CLIENT_ERR_NO_SERVER: return "CLIENT_ERR_NO_SERVER";
    case CLIENT_ERR_SEND_FAILED: return "CLIENT_ERR_SEND_FAILED";
    case CLIENT_ERR_NO_REPLY: return "CLIENT_ERR_NO_REPLY";
    default: return "unknown";
  }
}

// "CLEAN_RESULT_CHANGED (-3)", "errno 13": how a result prints in a log
// line or a failed test's message (GoogleTest finds PrintTo by its type).
inline std::ostream& operator<<(std::ostream& os, const CleanResult& result) {
  if (result.Code() > 0) return os << "errno " << result.Code();
  return os << CleanResultName(result) << " (" << result.Code() << ")";
}
inline void PrintTo(const CleanResult& result, std::ostream* os) { *os << result; }

// Whether a result is one of the task server's own refusals.
inline bool IsTaskServerRefusal(const CleanResult& result) {
  return result.Code() <= CLEAN_RESULT_NOT_LISTED && result.Code() >= CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS;
}

// Whether a result says the task server could not be reached or did not
// answer.
inline bool IsTaskServerUnreachable(const CleanResult& result) {
  return result.Code() <= CLIENT_ERR_NO_SERVER && result.Code() >= CLIENT_ERR_NO_REPLY;
}

// What the user is told about one item's clean.
enum ENCleanOutcome : int {
  CLEAN_OUTCOME_DONE = 0,
  CLEAN_OUTCOME_CHANGED_SINCE_SCAN,   // kept: it is not what the scan found
  CLEAN_OUTCOME_NEEDS_ADMINISTRATOR,  // refused for lack of permission to a plain user (see CleanOutcomeOf)
  CLEAN_OUTCOME_APP_RUNNING,          // the program that owns it must be quit first
  CLEAN_OUTCOME_SERVER_UNREACHABLE,   // the task server could not be reached
  CLEAN_OUTCOME_NO_DUPLICATE_GROUP,   // its group of copies is not known here
  CLEAN_OUTCOME_WRONG_ITEM,           // not an item of this page, or no longer a regular file
  CLEAN_OUTCOME_NOT_FINISHED,         // its store could not be changed completely
  CLEAN_OUTCOME_SYSTEM_ERROR,         // the system refused: the result is its errno
  CLEAN_OUTCOME_NOT_LISTED,           // the task server's scan did not list it
  CLEAN_OUTCOME_OTHER_USERS,          // the task server refused: another user's
  CLEAN_OUTCOME_OUTSIDE_ROOT_FOLDERS, // the task server refused: not in a folder it cleans
  CLEAN_OUTCOME_NOT_USERS_FILE,       // another user owns the file
  CLEAN_OUTCOME_SAME_FILE_AS_KEPT,    // one file with the copy kept for it: kept
  CLEAN_OUTCOME_IN_USE,               // a running program holds it: kept
  CLEAN_OUTCOME_NOT_FOUND,            // gone from its path since the scan: nothing deleted
  CLEAN_OUTCOME_OTHER_USERS_ENTRIES_KEPT,  // a folder that kept another user's entries
  CLEAN_OUTCOME_EDITOR_LOCK,          // an editor has it open: kept
  CLEAN_OUTCOME_DONE_SETTINGS_KEPT,   // cleaned; what the owner's settings file keeps of it stayed
  CLEAN_OUTCOME_WAITS_ASIDE,          // a copy neither deleted nor back under its name: waits hidden
};

// What one item's clean came to, as one value from the clean worker to the
// row: why, and for CLEAN_OUTCOME_SYSTEM_ERROR the system's error number;
// for CLEAN_OUTCOME_WAITS_ASIDE the hidden name the copy waits under in its
// folder and why it could not be moved back (empty and 0 when the result
// came without them).
struct CleanOutcome {
  CleanOutcome() = default;
  CleanOutcome(ENCleanOutcome reason, int error = 0, std::string hidden = std::string())  // NOLINT: {why, errno}
      : why(reason), systemError(error), hiddenName(std::move(hidden)) {}

  ENCleanOutcome why = CLEAN_OUTCOME_DONE;
  int systemError = 0;  // the errno of CLEAN_OUTCOME_SYSTEM_ERROR or _WAITS_ASIDE; 0 for any other outcome
  std::string hiddenName;  // of CLEAN_OUTCOME_WAITS_ASIDE; empty for any other outcome

  bool Succeeded() const { return why == CLEAN_OUTCOME_DONE || why == CLEAN_OUTCOME_DONE_SETTINGS_KEPT; }
  bool operator==(const CleanOutcome& other) const {
    return why == other.why && systemError == other.systemError && hiddenName == other.hiddenName;
  }
  bool operator!=(const CleanOutcome& other) const { return !(*this == other); }
};

// The outcome of a clean result. rightsWouldHelp: the item is of a kind
// cleaned as root (IsCleanedAsRoot), it was cleaned neither by a task
// server that ran for its scan nor by a process with root's rights, and it
// or the folder holding it is not the user's own; only then does a refusal
// for lack of permission (EACCES, EPERM) mean that administrator rights are
// needed. Any other errno, and a permission refusal of any other item (an
// immutable file, a folder the user made read-only), is the system's
// reason. Unknown negative results read as a wrong item.
inline CleanOutcome CleanOutcomeOf(const CleanResult& result, bool rightsWouldHelp) {
  CleanOutcome outcome;
  if (result == CLEAN_RESULT_DONE_SETTINGS_KEPT) outcome.why = CLEAN_OUTCOME_DONE_SETTINGS_KEPT;
  if (result.Succeeded()) return outcome;
  if (const int err = result.SystemError()) {
    const bool permission = err == EACCES || err == EPERM;
    if (permission && rightsWouldHelp) {
      outcome.why = CLEAN_OUTCOME_NEEDS_ADMINISTRATOR;
    } else {
      outcome.why = CLEAN_OUTCOME_SYSTEM_ERROR;
      outcome.systemError = err;
    }
    return outcome;
  }
  if (IsTaskServerUnreachable(result)) {
    outcome.why = CLEAN_OUTCOME_SERVER_UNREACHABLE;
    return outcome;
  }
  switch (result.Code()) {
    case CLEAN_RESULT_NOT_FINISHED:
      outcome.why = CLEAN_OUTCOME_NOT_FINISHED;
      break;
    case CLEAN_RESULT_CHANGED:
      outcome.why = CLEAN_OUTCOME_CHANGED_SINCE_SCAN;
      break;
    case CLEAN_RESULT_NO_DUPLICATE_GROUP:
      outcome.why = CLEAN_OUTCOME_NO_DUPLICATE_GROUP;
      break;
    case CLEAN_RESULT_APP_RUNNING:
      outcome.why = CLEAN_OUTCOME_APP_RUNNING;
      break;
    case CLEAN_RESULT_NOT_LISTED:
      outcome.why = CLEAN_OUTCOME_NOT_LISTED;
      break;
    case CLEAN_RESULT_OTHER_USERS:
      outcome.why = CLEAN_OUTCOME_OTHER_USERS;
      break;
    case CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS:
      outcome.why = CLEAN_OUTCOME_OUTSIDE_ROOT_FOLDERS;
      break;
    case CLEAN_RESULT_NOT_USERS_FILE:
      outcome.why = CLEAN_OUTCOME_NOT_USERS_FILE;
      break;
    case CLEAN_RESULT_SAME_FILE_AS_KEPT:
      outcome.why = CLEAN_OUTCOME_SAME_FILE_AS_KEPT;
      break;
    case CLEAN_RESULT_IN_USE:
      outcome.why = CLEAN_OUTCOME_IN_USE;
      break;
    case CLEAN_RESULT_NOT_FOUND:
      outcome.why = CLEAN_OUTCOME_NOT_FOUND;
      break;
    case CLEAN_RESULT_OTHER_USERS_ENTRIES_KEPT:
      outcome.why = CLEAN_OUTCOME_OTHER_USERS_ENTRIES_KEPT;
      break;
    case CLEAN_RESULT_EDITOR_LOCK:
      outcome.why = CLEAN_OUTCOME_EDITOR_LOCK;
      break;
    case CLEAN_RESULT_WAITS_ASIDE:
      outcome.why = CLEAN_OUTCOME_WAITS_ASIDE;
      outcome.systemError = result.AsideError();
      outcome.hiddenName = result.HiddenName();
      break;
    default:
      outcome.why = CLEAN_OUTCOME_WRONG_ITEM;  // CLEAN_RESULT_WRONG_ITEM, CLEAN_RESULT_NOT_REGULAR_FILE
      break;
  }
  return outcome;
}

// Whether the caller's own process tries an item once more after the task
// server's answer: only when the server could not be reached or refused the
// item (its own scan did not list it, another user's, outside its folders).
// Any other answer is the server's after it tried (0, the system's errno of
// its deletion, or another engine result): that is the item's outcome, and
// a second attempt in a process that never listed the item (a scan through
// the server) could only hide it behind a reason of its own.
inline bool OwnAttemptFollowsServer(const CleanResult& serverResult) {
  return IsTaskServerUnreachable(serverResult) || IsTaskServerRefusal(serverResult);
}

// The result to report for an item cleaned first through the task server
// (serverResult) and, where OwnAttemptFollowsServer, once more in the
// caller's own process (ownResult). The server's answer after it tried is
// the result, whatever ownResult holds. After a server that could not be
// reached or refused the item, the own attempt's result counts, but when it
// failed for want of what the server has (a permission, a store only root
// may write): then the server's answer is the cause.
inline CleanResult ResultAfterServerFallback(const CleanResult& serverResult, const CleanResult& ownResult) {
  if (!OwnAttemptFollowsServer(serverResult)) return serverResult;
  if (ownResult.Succeeded()) return ownResult;
  const bool forWantOfRights = ownResult == EACCES || ownResult == EPERM || ownResult == CLEAN_RESULT_NOT_FINISHED;
  return forWantOfRights ? serverResult : ownResult;
}
