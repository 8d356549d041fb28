// CAppFileRemover: deletes the files of an uninstall, each with the
// identity it may be deleted with.
//
// In a root process working for a user (the task server, CRootScanAccess):
//   - in the user's home and in the user's own temporary folders, as the
//     user (never through a link below the home);
//   - elsewhere, an entry that with everything below it is root's alone
//     and closed to every other user, as root, but only when the caller
//     gave root for the work (an application that root alone owns);
//   - elsewhere, an entry that with everything below it is the user's, as
//     the user;
//   - anything else (an entry of another user, one mixing owners, one the
//     caller did not give root for) is left where it is, with a log line:
//     it is not this user's to remove, whatever its name says.
// Any other process deletes with its own identity, as before.
//
// Used on one thread at a time; holds no descriptor between calls.
#pragma once

#include <string>
#include <vector>

class CRootScanAccess;

class CAppFileRemover {
 public:
  // access must outlive the remover; usersOwnFolders: the user's own
  // temporary folders (CAppLeftoverIndex::UsersOwnFolders).
  CAppFileRemover(const CRootScanAccess& access, std::vector<std::string> usersOwnFolders);

  enum class Outcome {
    Gone,    // deleted, or missing already
    Left,    // left for its owner (logged)
    Failed,  // the deletion failed: *error holds its errno value
  };
  Outcome Remove(const std::string& path, bool isFolder, int* error) const;

 private:
  bool InUsersFolders(const std::string& path) const;

  const CRootScanAccess& m_access;
  std::vector<std::string> m_usersOwnFolders;
};
