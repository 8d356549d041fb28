// System queries of the engine and small file-record helpers.
#pragma once

#include <string>

#include "BrevoxCore/ScanRecords.h"

// The current user's home folder. The text stays valid for the life of the
// process (a later change of the home setting, made by tests, yields a new
// text and leaves earlier ones valid). In the task server, which runs as
// root, this is root's home folder.
const char* ObjcGetHomeDirectory();

// False only for a property list (".plist", not the address book's) that
// cannot be loaded as a dictionary; a list that cannot be read for want of
// permission counts as healthy (it is not known to be broken).
bool CheckPlistFileIsOK(const char* path);

// True when some running process's executable file name equals name exactly.
bool CheckProcessIsRunning(std::string name);

// File kind (ENSecondLevelScanType 1020-1025) of a suffix without its dot.
int GetFileTypeBySuffix(std::string suffix);
bool IsPhotoType(const std::string& suffix);
bool IsVideoType(const std::string& suffix);
bool IsAudioType(const std::string& suffix);
bool IsDocumentType(const std::string& suffix);
bool IsArchiveType(const std::string& suffix);

// "512B", "2 KB", "3 MB", "1.50 GB".
std::string FormatFileSize(long long bytes);

// A record for a path: the allocated size of the tree for a folder, the
// byte length for a file.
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
