// What a clean of one item came to, from the engine to the screen.
//
// IFileScanner::Clean answers an integer: 0, a positive system error number
// (errno) of the deletion, or one of the negative results below. The task
// server answers the same integer in its clean reply (the reply's nSeq), so
// the wire format stays an int. CleanOutcomeOf turns the integer into the
// outcome the interface shows; it is the only place that reads the numbers.
#pragma once

#include <cerrno>

// The engine's results besides 0 and errno values. Every scanner answers
// these, whatever its feature; the numbers travel over the task-server
// socket: never renumber them.
enum ENCleanResult : int {
  CLEAN_RESULT_DONE = 0,  // deleted, or already gone
  // No item, no data, another feature's item, a path of no allowed form, or
  // a request the task server refuses (its own scan did not report the item).
  CLEAN_RESULT_WRONG_ITEM = -1,
  // A store of the feature (a database, a preferences file, a list of
  // recent items, an application's files) could not be changed, or not
  // completely; what is left is listed again by the next scan.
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
};

// The engine's client of the task server: a task (a root scan or a clean)
// that could not be done there ends with one of these.
enum ENClientError : int {
  CLIENT_ERR_NO_SERVER = -10000,     // no server accepted, or a stop ended the wait for it
  CLIENT_ERR_SEND_FAILED = -10001,   // a request could not be written whole
  CLIENT_ERR_NO_REPLY = -10002,      // the server did not answer
};

// Whether a result says the task server could not be reached or did not
// answer.
inline bool IsTaskServerUnreachable(int result) {
  return result <= CLIENT_ERR_NO_SERVER && result >= CLIENT_ERR_NO_REPLY;
}

// What the user is told about one item's clean.
enum ENCleanOutcome : int {
  CLEAN_OUTCOME_DONE = 0,
  CLEAN_OUTCOME_CHANGED_SINCE_SCAN,   // kept: it is not what the scan found
  CLEAN_OUTCOME_NEEDS_ADMINISTRATOR,  // refused for lack of permission to a plain user
  CLEAN_OUTCOME_APP_RUNNING,          // the program that owns it must be quit first
  CLEAN_OUTCOME_SERVER_UNREACHABLE,   // the task server could not be reached
  CLEAN_OUTCOME_NO_DUPLICATE_GROUP,   // its group of copies is not known here
  CLEAN_OUTCOME_WRONG_ITEM,           // not an item of this page, or no longer a regular file
  CLEAN_OUTCOME_NOT_FINISHED,         // its store could not be changed completely
  CLEAN_OUTCOME_SYSTEM_ERROR,         // the system refused: the result is its errno
};

// The outcome of a clean result. asAdministrator: the attempt that gave the
// result acted as root (an errno of permission then is the system's refusal,
// not a missing right). Unknown negative results read as a wrong item.
inline ENCleanOutcome CleanOutcomeOf(int result, bool asAdministrator) {
  if (result == CLEAN_RESULT_DONE) return CLEAN_OUTCOME_DONE;
  if (result > 0) {
    const bool permission = result == EACCES || result == EPERM;
    return permission && !asAdministrator ? CLEAN_OUTCOME_NEEDS_ADMINISTRATOR : CLEAN_OUTCOME_SYSTEM_ERROR;
  }
  if (IsTaskServerUnreachable(result)) return CLEAN_OUTCOME_SERVER_UNREACHABLE;
  switch (result) {
    case CLEAN_RESULT_NOT_FINISHED:
      return CLEAN_OUTCOME_NOT_FINISHED;
    case CLEAN_RESULT_CHANGED:
      return CLEAN_OUTCOME_CHANGED_SINCE_SCAN;
    case CLEAN_RESULT_NO_DUPLICATE_GROUP:
      return CLEAN_OUTCOME_NO_DUPLICATE_GROUP;
    case CLEAN_RESULT_APP_RUNNING:
      return CLEAN_OUTCOME_APP_RUNNING;
    default:
      return CLEAN_OUTCOME_WRONG_ITEM;  // CLEAN_RESULT_WRONG_ITEM, CLEAN_RESULT_NOT_REGULAR_FILE
  }
}

// The result to report for an item cleaned first through the task server
// (serverResult) and, after that failed, once more in the caller's own
// process (ownResult). When the server could not be reached and the own
// attempt failed for want of what the server has (a permission, a store
// only root may write), the unreachable server is the cause; an item that
// changed, is no item of the feature or is held by a running program keeps
// its own reason.
inline int ResultAfterServerFallback(int serverResult, int ownResult) {
  if (ownResult == CLEAN_RESULT_DONE || !IsTaskServerUnreachable(serverResult)) return ownResult;
  const bool forWantOfRights = ownResult == EACCES || ownResult == EPERM || ownResult == CLEAN_RESULT_NOT_FINISHED;
  return forWantOfRights ? serverResult : ownResult;
}
