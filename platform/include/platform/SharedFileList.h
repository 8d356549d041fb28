// Stand-in for the system's shared file lists of recent items: the recent
// servers, documents and applications the privacy scanner offers to erase.
// (The session's login items are the XDG autostart entries: LoginItems.h.)
//
// Each list is one text file under the user's home folder:
//   <home>/Library/Preferences/com.brevox.recentservers.list
//   <home>/Library/Preferences/com.brevox.recentdocuments.list
//   <home>/Library/Preferences/com.brevox.recentapplications.list
//
// File format (UTF-8 text, one item per line, in list order):
//
//   <display name> TAB <target path> LF
//
// Both fields use backslash escapes: "\\" for a backslash, "\t" for a TAB,
// "\n" and "\r" for line ends; no other escape exists. The target path is an
// absolute path as the file system knows it (it is not resolved through the
// system root setting) and may be empty when the item's target is unknown.
// A line that is empty or starts with "#" is a comment. Any other line
// without exactly one unescaped TAB, or with an unknown escape, is malformed:
// a snapshot skips it and names it in `problems` (for the caller's log), and
// a rewrite keeps it byte for byte, so nothing is lost.
//
// Readers see either the old or the new file: every change is written to a
// temporary file in the same folder, flushed to disk and renamed over the
// list. Changes are not serialised between processes; the last writer wins.
// Separate SharedFileList objects may be used on separate threads.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class SharedFileListType {
  RecentServerItems,
  RecentDocumentItems,
  RecentApplicationItems,
};

// The list file of a type under the given home folder.
std::string SharedFileListPath(SharedFileListType type, const std::string& home);

struct SharedFileListItem {
  std::string displayName;
  std::string targetPath;  // absolute, or empty when unknown
};

struct SharedFileListSnapshot {
  // 0, or the errno value when the list exists but could not be read (a
  // missing list is an empty one, error 0).
  int error = 0;
  std::vector<SharedFileListItem> items;
  // One text per skipped line: "line 3: no TAB between name and target".
  std::vector<std::string> problems;
};

// Lists larger than this are refused (EFBIG) rather than read into memory.
inline constexpr size_t kSharedFileListMaxBytes = 4u * 1024 * 1024;

class SharedFileList {
 public:
  explicit SharedFileList(std::string filePath);
  SharedFileList(SharedFileListType type, const std::string& home);

  const std::string& Path() const { return m_path; }

  // The items of the list as it is now.
  SharedFileListSnapshot Snapshot() const;

  // Whether the item resolves to an existing target: its target path is
  // absolute and names something that exists (symbolic links followed, so a
  // link to a missing target does not resolve). The target is stored in
  // *target when it resolves and target is not null.
  static bool Resolve(const SharedFileListItem& item, std::string* target = nullptr);

  // Removes the items for which match is true (only the first one when
  // firstOnly), rewriting the list atomically. Returns 0 on success, also
  // when nothing matched (then the file is not rewritten); otherwise an
  // errno value, and the list is unchanged. *removed (when given) receives
  // the number of items removed.
  int Remove(const std::function<bool(const SharedFileListItem&)>& match, bool firstOnly, size_t* removed);

  // Appends an item, creating the list and its folder when missing.
  // 0 or an errno value.
  int Add(const SharedFileListItem& item);

 private:
  // Reads the raw text; 0, or an errno value. A missing file gives "".
  int ReadText(std::string* text) const;
  // Replaces the list with text (temporary file, fsync, rename).
  int WriteAtomically(const std::string& text) const;

  std::string m_path;
};

}  // namespace platform
