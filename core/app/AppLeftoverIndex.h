// CAppLeftoverIndex: one look at the folders where applications leave files,
// shared by every application of a scan (or by the one application of an
// uninstall).
//
// Each folder of the table is listed once, to its depth limit, keeping the
// listing order. Each listed entry name is then matched once against the
// keywords of all applications together. The result per application is what
// searching every folder anew for that application alone would find: an
// entry whose name contains one of its keywords is a leftover and is not
// entered; a folder that does not match is entered while its depth limit
// allows. Guards keep shared data out of an uninstall:
//   - a keyword shorter than kMinKeywordLength characters matches nothing;
//   - a folder of the table, and a folder holding one, is never a leftover;
//   - an entry whose name contains the bundle identifier of another
//     installed application is that application's, not this one's (unless
//     the name also holds this application's identifier and that identifier
//     is the longer one containing the other's).
//
// Used on one thread at a time (the scan thread or the clean worker).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/AppFileTypes.h"

// What an application is recognised by.
struct ST_AppKeys {
  std::set<std::string> keywords;  // lower-cased
  std::string id;                  // lower-cased bundle identifier, may be empty
};

class CAppLeftoverIndex {
 public:
  static constexpr size_t kMinKeywordLength = 3;
  // Folders nested deeper than this below a table folder are not listed
  // (a guard against link-free loops of bind mounts and runaway trees; far
  // deeper than any real temporary-folder layout).
  static constexpr int kMaxDepth = 64;

  // Lists every folder of the table now. A folder that cannot be opened
  // yields nothing.
  explicit CAppLeftoverIndex(const AppFileConfigMap& table);

  // For each application, its leftovers per kind in the order found.
  // installedIds: lower-cased bundle identifiers of every installed
  // application (the applications given here need not be repeated).
  std::vector<AppFileMap> FindLeftovers(const std::vector<ST_AppKeys>& apps,
                                        const std::vector<std::string>& installedIds);

  size_t EntryCount() const { return m_entries.size(); }

 private:
  struct Entry {
    std::string path;       // real case
    std::string lowerName;  // the entry's own name, lower-cased, for matching
    int64_t size = 0;       // bytes (st_size) for a non-folder; allocated bytes of a folder once measured
    uint32_t end = 0;       // index just past this entry's listed descendants
    bool isDir = false;
    bool isProtected = false;  // a table folder or a folder holding one
    bool sized = false;        // a folder's size has been measured
  };
  struct Root {
    enAppFileType type;
    uint32_t begin;
    uint32_t end;
  };

  void ListFolder(int folderFd, const std::string& folder, int level, int depth);
  bool IsProtectedPath(const std::string& lowerPath) const;
  ST_BaseData MakeRecord(Entry& entry);

  std::vector<Entry> m_entries;  // pre-order, per root
  std::vector<Root> m_roots;     // in table order
  std::vector<std::string> m_tableFoldersLower;
};
