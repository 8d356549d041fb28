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
// A keyword matches a name only as a word, ignoring case: it starts at the
// beginning of the name or after a character that is not a letter or digit,
// and ends at the end of the name, before such a character, before a digit,
// or where a lower-case letter is followed by a capital (CKeywordMatcher).
// "arc" matches "Arc", "Arc.plist" and "company.arc.browser" but not
// "com.apple.searchd.plist"; "com.example.foo" matches "com.example.foo" and
// "com.example.foo.plist" but not "com.example.foobar.plist"; "editor"
// matches "EditorSettings" and "Editor2" but not "Editorial" or
// "TextEditorPro". An uninstall deletes what matched, so a name that merely
// contains a keyword must never count.
//
// Guards keep shared data out of an uninstall:
//   - a keyword shorter than kMinKeywordLength characters matches nothing;
//   - a keyword made only of generic words (reverse-domain prefixes and the
//     words Library folders are named with: "com", "apple", "support",
//     "caches", "com.apple"...) matches nothing, nor does a two-part bundle
//     identifier such as "com.google", which names a vendor (IsDistinctiveKeyword);
//   - a folder of the table, and a folder holding one, is never a leftover;
//   - an entry whose name contains the bundle identifier of another
//     installed application (anywhere, not only as a token) is that
//     application's, not this one's, unless the name also holds this
//     application's identifier as a word and that identifier is the
//     longer one containing the other's.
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

  // Whether a lower-cased keyword may recognise leftovers: at least
  // kMinKeywordLength bytes and holding a run of letters or digits that is
  // not a generic word.
  static bool IsDistinctiveKeyword(const std::string& lowerKeyword);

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
