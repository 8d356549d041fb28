// What the duplicate finder's walk takes in below the folder the user chose.
// A group must hold the user's own copies only, so besides the protected
// locations (CCheckFile::IsIngoreFile) the walk leaves out:
//  - hidden entries (a name beginning with "."), files and folders:
//    programs keep their data there (a repository's .git, a profile);
//  - version-control working trees (a folder holding .git, .hg, .svn or
//    .bzr): their files belong to the repository, and deleting one of
//    two clones' equal files breaks that clone;
//  - the desktop Trash and the cache folders
//    (CCheckFile::TrashAndCacheFolders): an older copy lying there must
//    never make the user's document the copy that goes.
// Only what lies below the chosen folder is tested: a folder chosen in the
// Trash, a cache, a hidden folder or a working tree (or one of them itself)
// is searched, with the same rules for what it holds.
//
// Every folder is tested under two spellings: as walked from the folder as
// chosen, and with the chosen folder's links resolved (a home reached
// through a link keeps its Pictures and its Trash out of reach all the
// same). Built on the scanning thread at the start of a scan; the tests
// read nothing but the folder's own entries.
#pragma once

#include <string>
#include <vector>

class CDupWalkScope {
 public:
  // root: the chosen folder, absolute, without repeated or trailing "/".
  explicit CDupWalkScope(std::string root);

  // False when the chosen folder itself is protected: nothing is searched.
  bool SearchesRoot() const;
  // Whether the walk enters the sub-folder at path (root + "/...").
  bool EntersFolder(const std::string& path) const;
  // Whether the walk takes a regular file of this name.
  static bool TakesFile(const char* name);

 private:
  bool IsLeftOutPlace(const std::string& path) const;

  std::string m_root;
  std::string m_realRoot;  // the chosen folder with every link resolved; empty when it cannot be
  // The Trash and cache folders the chosen folder does not lie in, each as
  // named and with its links resolved.
  std::vector<std::string> m_leftOutPlaces;
};
