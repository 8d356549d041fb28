// System queries of the engine and small file-record helpers.
#pragma once

#include <string>
#include <vector>

#include <platform/AdminRight.h>

#include "BrevoxCore/ScanRecords.h"

// The current user's home folder. The text stays valid for the life of the
// process (a later change of the home setting, made by tests, yields a new
// text and leaves earlier ones valid). In the task server, which runs as
// root, this is root's home folder.
const char* ObjcGetHomeDirectory();

// The other fetch-once system values, with the same lifetime rule (texts
// made from the home folder follow the home setting):
// the temporary folder (platform::TemporaryFolder: $TMPDIR when it is an
// absolute path the process may use, else "/tmp"); always ending in "/", as
// the system's answer does.
const char* ObjcGetTemporaryDirectory();
// The short name of the user the process runs as; "" when the account
// database has no entry for it.
const char* ObjcGetUserName();
// That user's full name (the account's comment field up to its first ","),
// the short name when the account has none.
const char* ObjcGetFullUserName();
// <home>/Library/Caches and <home>/Documents.
const char* ObjcGetCachesDirectory();
const char* ObjcGetDocumentDirectory();

// False only for a property list (".plist", not the address book's) that is
// none of binary, XML (after a UTF-8 byte-order mark too) or OpenStep text
// that parses, whatever its top level; an empty file is none of them. A list
// that cannot be read for want of permission counts as healthy (it is not
// known to be broken).
bool CheckPlistFileIsOK(const char* path);

// True when some running process's executable file name equals name exactly.
bool CheckProcessIsRunning(std::string name);

// File kind (ENSecondLevelScanType 1020-1025) of a suffix without its dot.
int GetFileTypeBySuffix(std::string suffix);
// The suffix that tells a file's kind: the text after the last "." of the
// whole path (GetFileSuffixName), or its last two suffixes when they are a
// compressed tar of the archive class ("a.tar.gz" gives "tar.gz"; "a.tar.mp4"
// gives "mp4").
std::string GetFileKindSuffix(const std::string& path);
// The kind of the file at path by that suffix: how the large-file and
// duplicate scans type their rows.
int GetFileTypeByPath(const std::string& path);
bool IsPhotoType(const std::string& suffix);
bool IsVideoType(const std::string& suffix);
bool IsAudioType(const std::string& suffix);
bool IsDocumentType(const std::string& suffix);
bool IsArchiveType(const std::string& suffix);

// "512B", "2 KB", "3 MB", "1.50 GB".
std::string FormatFileSize(long long bytes);

// A record for a path with what it holds on the disk: the allocated size of
// the tree for a folder, the file's allocated blocks for a file (0 for a
// link).
ST_BaseData CreateScanFileInfo(std::string path, bool isFolder);

// The text after the last "." of the whole path; empty when there is none.
std::string GetFileExtents(std::string path);

// Times of a path (status read following links) as local "%Y-%m-%d %H:%M:%S"
// text, and in Unix seconds when asked. Empty text (seconds untouched) when
// the path cannot be read. The birth time falls back to the modification
// time on file systems that do not keep one.
std::string GetFileBirthTime(std::string path, long* seconds);
std::string GetFileLastAccessTime(std::string path, long* seconds);
std::string GetFileModifyTime(std::string path, long* seconds);
std::string GetFileCreateTime(std::string path, long* seconds);

// MD5 of a whole file as 32 lower-case hexadecimal digits; "" when the file
// cannot be read. Read in blocks, never whole into memory.
std::string GetFileMD5StrFromPath(std::string path);

// Bytes of a path: a file's length, or the sum of the lengths of the files
// in a folder's tree (links neither followed nor counted); 0 for a missing
// path or a link.
long long CalcDirSize(std::string path);

// Holds the administrator right for its lifetime, when it can be had
// without asking (platform::AdminRight: as root, or where sudo needs no
// password). Nothing in the engine needs it: the task server runs as root.
class CAuthorizationRoot {
 public:
  CAuthorizationRoot() = default;
  bool IsAuthorized() const { return m_right.Held(); }

 private:
  platform::AdminRight m_right;
};

// Runs a script with the system's script runner (osascript), the script's
// lines as fixed text and outside values only as arguments of its
// "on run argv" handler. True when it ran and exited 0; its result text in
// *output when asked (also on failure: the runner's message).
bool OsascriptTask(const std::vector<std::string>& scriptLines, const std::vector<std::string>& arguments,
                   std::string* output);
// OsascriptTask that also counts an "execution error" reply as failure.
bool ExcuteAppleScriptSuccess(const std::vector<std::string>& scriptLines, const std::vector<std::string>& arguments);
// Finder scripting: a copy of source (file or folder) inside
// destinationFolder, never replacing an item of the same name; and the
// Finder's delete, which moves the item to the user's Trash (<home>/.Trash).
// True on success.
bool ObjcAppleScriptCopyFile(std::string source, std::string destinationFolder);
bool ObjcAppleScriptDeleteFile(std::string path);
