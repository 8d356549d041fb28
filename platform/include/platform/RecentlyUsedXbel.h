// The desktop's recent-files list ($XDG_DATA_HOME/recently-used.xbel, an
// XBEL file the desktop's toolkits keep): its bookmarks with the addresses
// and the applications that opened them, and the removal of chosen
// bookmarks or application entries.
//
// The file is read with a small scanner that delimits each <bookmark>
// element and its <bookmark:application> entries; a removal cuts exactly
// those spans and keeps every other byte, and replaces the file atomically
// (a temporary file in its folder, flushed, renamed over it) with its mode.
// The temporary file is ".recently-used.xbel.ostrel-XXXXXX", a name only
// this program uses; each removal first deletes such files an earlier one
// left when it was cut short (each a whole copy of the list). GLib's own
// temporary files ("recently-used.xbel.XXXXXX") are never touched.
// Anything the scanner cannot delimit (an unclosed element, comment or
// quote, an unknown entity, a nested bookmark) makes the file malformed:
// nothing is listed from it and it is never rewritten.
//
// Plain functions; every call reads the file afresh. Thread-safe.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct XbelBookmark {
  std::string href;   // the address, entities decoded
  std::string title;  // the <title> text, entities decoded; often empty
  // The name attribute of each <bookmark:application> entry, in file order.
  std::vector<std::string> applications;
};

struct XbelSnapshot {
  // 0; ENOENT when there is no file; EBADMSG when it is malformed; another
  // errno value when it cannot be read. The bookmarks are empty unless 0.
  int error = 0;
  std::vector<XbelBookmark> bookmarks;
};

XbelSnapshot ReadXbelBookmarks(const std::string& path);

// Removes every bookmark for which remove() is true. 0 (also when none
// matched: the file is then not rewritten), or an errno value with the file
// unchanged (EBADMSG when malformed). *removed: how many went.
int RemoveXbelBookmarks(const std::string& path, const std::function<bool(const XbelBookmark&)>& remove,
                        size_t* removed);

// Removes every <bookmark:application> entry named name from every
// bookmark; the bookmarks stay. Result as RemoveXbelBookmarks'.
int RemoveXbelApplication(const std::string& path, const std::string& name, size_t* removed);

// The local path of a "file://" address ("file:///a%20b" gives "/a b",
// "file://localhost/..." too); empty for another scheme, another host or a
// bad escape.
std::string XbelLocalPath(const std::string& href);

// The address's scheme, lower-cased ("sftp"); empty when it has none.
std::string XbelScheme(const std::string& href);

// True for the schemes of remote file servers (sftp, smb, ftp, ftps, dav,
// davs, ssh, afp, nfs, webdav, webdavs).
bool IsXbelServerScheme(const std::string& scheme);

}  // namespace platform
