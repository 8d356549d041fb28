// File and folder helpers of the foundation library. Every operation runs on
// the caller's thread and reports failure by its result; none throws.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace ZxLib {

// fopen as is (no normalisation). The caller owns and fcloses the result.
FILE* FileOpenA(std::string path, std::string mode);

// Creates the folder and its missing parents (mode 0755). True when the path
// exists at the end; false for "".
bool FileEnsureDirExistA(std::string path);

// The file's length in bytes (files beyond 4 GiB included); 0 when it cannot
// be opened.
long long FileGetFileSizeA(std::string path);

// Reads the whole file into a zero-filled block of exactly its length (no
// terminating zero) that the caller frees with free(); stores the length in
// *size when given. Null, with *size untouched, when the file cannot be
// opened or read, is empty, or is 2 GiB or more (the length is an int).
void* FileReadBufA(std::string path, int* size);

// Creates or truncates the file and writes the bytes. False when the file
// cannot be opened or the bytes do not all reach the disk.
bool FileWriteBufA(std::string path, const void* data, int size);

// Removes a file (or empty folder). True when the path does not exist or the
// removal succeeds.
bool FileDeleteFileA(std::string path);

// Copies `source` over `destination` in 4096-byte blocks. The source is
// opened first, so a missing source creates nothing. False when either file
// cannot be opened, both name the same file, a read or write fails, or the
// destination cannot be flushed.
bool FileCopyFileA(std::string source, std::string destination);

// Removes the whole tree; true when the path no longer exists.
bool FileDeleteDirA(std::string path);

// Copies the source tree into the destination, replacing existing files.
void FileCopyDirA(std::string source, std::string destination);

// Moves the source to the destination; true when the destination exists
// afterwards.
bool FileRenameDirA(std::string source, std::string destination);

// Sum of the sizes of all non-folder entries of the tree (links not followed);
// 0 when the folder is missing or cannot be opened.
long long FileGetDirSizeA(std::string folder);

// Appends the full paths of all non-folder entries of the tree. False when the
// folder is missing or cannot be opened.
bool FileGetDirFileListA(std::string folder, std::vector<std::string>& files);

// True when the folder's top level has no entry, or the folder is missing.
bool FileIsDirEmptyA(std::string folder);

}  // namespace ZxLib
