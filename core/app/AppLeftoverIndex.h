// CAppLeftoverIndex: one look at the folders where applications leave files,
// shared by every application of a scan (or by the one application of an
// uninstall).
//
// Each folder of the table is listed once, to its depth limit, keeping the
// listing order. Each listed entry name is then matched once against the
// keywords of all applications together. The result per application is what
// searching every folder anew for that application alone would find: an
// entry whose name holds one of its keywords as a word is a leftover and is
// not entered; a folder that does not match is entered while its depth
// limit allows.
//
// An application is recognised by two keywords, its bundle identifier and
// its name, compared ignoring case. A keyword matches an entry name only as
// a whole word: a separator (blank, ".", "-", "_") or the beginning of the
// name before it, a separator or the end of the name after it
// (CKeywordMatcher). So the identifier matches "com.acme.foo",
// "com.acme.foo.plist" and "com.acme.foo.helper.plist" but not
// "com.acme.foohelper"; the name "foo" matches "Foo", "Foo-cache" and
// "Foo_2020.crash" but not "FooBar", "Foobar", "Food", "FooSettings" or
// "Foo2". An uninstall deletes what matched, so a name that merely contains
// a keyword must never count: a leftover named that way is left behind.
//
// At the top level of the home Library, where the system keeps its own
// folders, a word is not enough: an entry there is an application's only
// when its whole name is the application's name or starts with its bundle
// identifier (a folder of the table marked bWholeNames). So "Documents"
// does not take "Mobile Documents", nor "Input" "Input Methods".
//
// Guards keep shared data out of an uninstall:
//   - a name of fewer than kMinKeywordLength characters, one equal to a
//     folder name of the Library ("Data", "Backup", "Logs"...) or one made
//     only of generic words (reverse-domain prefixes and the words Library
//     folders are named with) matches nothing: such an application is
//     recognised by its bundle identifier alone; the same holds for a
//     two-part bundle identifier such as "com.google", which names a vendor
//     (IsDistinctiveKeyword);
//   - a folder of the table, and a folder holding one, is never a leftover;
//   - neither is the user's data the system keeps in the home and its
//     Library (iCloud Drive, contacts, calendars, keychains, the Trash, the
//     Documents, Desktop, Downloads, Pictures, Movies and Music folders, the
//     maker's own backups): such a folder, what it holds and a folder
//     holding it (kNeverLeftovers);
//   - an entry that names another installed application is that
//     application's, not this one's: one that holds its bundle identifier
//     (anywhere, not only as a word: the safe side) or its name as a whole
//     word. The exception is a keyword of the other application that lies
//     inside a longer keyword of this one standing in the name as a word
//     ("com.acme.foo.pro" is Foo Pro's even when Foo's "com.acme.foo" is
//     installed, and "Foo Pro" is not Foo's).
//
// In a root process working for a user (the task server, CRootScanAccess)
// the folders of the home and the user's own temporary folders are listed
// with the user's file-system identity and never through a link below the
// home; the system's folders of the table are listed as root.
//
// Used on one thread at a time (the scan thread or the clean worker).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/AppFileTypes.h"

class CRootScanAccess;

// What an application is recognised by, both lower-cased and possibly empty.
struct ST_AppKeys {
  std::string id;    // bundle identifier
  std::string name;  // display name, else bundle name
};

// What tells the copies of one application apart from other applications:
// "id:" and the bundle identifier, else "name:" and the name (as
// ST_AppFiles::strAppKey carries it); empty when the keys are.
std::string AppCopyKey(const ST_AppKeys& keys);

class CAppLeftoverIndex {
 public:
  static constexpr size_t kMinKeywordLength = 3;
  // Folders nested deeper than this below a table folder are not listed
  // (a guard against link-free loops of bind mounts and runaway trees; far
  // deeper than any real temporary-folder layout).
  static constexpr int kMaxDepth = 64;

  // Lists every folder of the table now. A folder that cannot be opened
  // yields nothing. access: how the home (whose own data is never a
  // leftover) and the system's folders are read; it must outlive the index.
  CAppLeftoverIndex(const AppFileConfigMap& table, const CRootScanAccess& access);

  // The user's own temporary folders that were searched (see
  // ST_AppFileItemConfig::bUsersOwnOnly): like the home, the user's.
  const std::vector<std::string>& UsersOwnFolders() const { return m_usersOwnFolders; }

  // The folders of a home, relative to it ("/Library/Mobile Documents"),
  // that are never an application's leftover, whatever they are named like.
  static const std::vector<std::string>& NeverLeftovers();

  // Whether a lower-cased keyword may recognise leftovers: at least
  // kMinKeywordLength bytes, not a folder name of the Library, and holding a
  // run of letters or digits that is not a generic word.
  static bool IsDistinctiveKeyword(const std::string& lowerKeyword);

  // For each application, its leftovers per kind in the order found.
  // installed: every installed application, whose data is never another
  // one's (the applications given here need not be repeated).
  std::vector<AppFileMap> FindLeftovers(const std::vector<ST_AppKeys>& apps,
                                        const std::vector<ST_AppKeys>& installed);

  size_t EntryCount() const { return m_entries.size(); }

 private:
  struct Entry {
    std::string path;       // real case
    std::string lowerName;  // the entry's own name, lower-cased, for matching
    int64_t size = 0;       // allocated bytes: a non-folder's blocks; a folder's tree once measured
    uint32_t end = 0;       // index just past this entry's listed descendants
    bool isDir = false;
    bool isProtected = false;  // a table folder, the user's own data (see above), or a folder holding one
    bool sized = false;        // a folder's size has been measured
    bool topLevel = false;     // one of the table folder's own entries
    bool usersSide = false;    // listed as the user (home, own temporary folders), else as root
  };
  struct Root {
    enAppFileType type;
    uint32_t begin;
    uint32_t end;
    bool wholeNames;  // see ST_AppFileItemConfig::bWholeNames
  };

  void ListFolder(int folderFd, const std::string& folder, int level, int depth, bool usersSide);
  // A table folder marked bUsersOwnOnly: the user's folders two levels down.
  void ListUsersOwnFolders(const ST_AppFileItemConfig& folder);
  bool IsProtectedPath(const std::string& lowerPath, bool isDir) const;
  ST_BaseData MakeRecord(Entry& entry);

  const CRootScanAccess* m_access;
  std::vector<std::string> m_usersOwnFolders;
  std::vector<Entry> m_entries;  // pre-order, per root
  std::vector<Root> m_roots;     // in table order
  std::vector<std::string> m_tableFoldersLower;
  std::vector<std::string> m_neverLower;  // NeverLeftovers() under the home, lower-cased
};
