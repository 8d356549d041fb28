#include "Source/File/ZxFile.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "Source/Logging/ZxLog.h"
#include "Source/Path/ZxPath.h"

namespace fs = std::filesystem;

namespace ZxLib {
namespace {

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};
using DirPtr = std::unique_ptr<DIR, DirCloser>;

constexpr size_t kCopyBlock = 4096;

bool PathPresentNoFollow(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// Length by seeking to the end; 64-bit offsets so that files of 2 GiB and
// more are measured right. -1 on failure and for folders (which fopen opens
// and whose end offset is meaningless). Leaves the position at the start.
long long MeasureOpenFile(FILE* file) {
  struct stat st;
  if (fstat(fileno(file), &st) != 0 || S_ISDIR(st.st_mode)) return -1;
  if (fseeko(file, 0, SEEK_END) != 0) return -1;
  const off_t length = ftello(file);
  if (length < 0 || fseeko(file, 0, SEEK_SET) != 0) return -1;
  return static_cast<long long>(length);
}

// Closes a file that was written to; false when the last flush fails (a full
// disk shows up only here).
bool CloseWritten(FilePtr file) { return std::fclose(file.release()) == 0; }

struct DirListing {
  std::vector<std::string> files;
  std::vector<std::string> folders;
  long long totalSize = 0;
};

std::string JoinEntry(const std::string& folder, const char* name) {
  return folder == "/" ? folder + name : folder + "/" + name;
}

bool IsFolderEntry(const dirent& entry, const std::string& path) {
  if (entry.d_type != DT_UNKNOWN) return entry.d_type == DT_DIR;
  // Some file systems do not fill in the entry type.
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ListFolder(std::string folder, bool recursive, DirListing& out) {
  PathFormatA(folder);
  if (!PathExistA(folder)) return false;
  DirPtr dir(opendir(folder.c_str()));
  if (!dir) return false;
  if (folder.size() >= 2 && folder.back() == '/') folder.pop_back();

  while (const dirent* entry = readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    std::string path = JoinEntry(folder, entry->d_name);
    if (IsFolderEntry(*entry, path)) {
      out.folders.push_back(path);
      if (recursive) ListFolder(path, true, out);  // an unreadable subfolder is skipped
      continue;
    }
    struct stat st;
    if (lstat(path.c_str(), &st) == 0) out.totalSize += static_cast<long long>(st.st_size);
    out.files.push_back(std::move(path));
  }
  return true;
}

}  // namespace

FILE* FileOpenA(std::string path, std::string mode) { return std::fopen(path.c_str(), mode.c_str()); }

bool FileEnsureDirExistA(std::string path) {
  try {
    PathRemoveSlashA(path);
    if (path.empty()) return false;
    if (PathExistA(path)) return true;
    for (size_t i = 1; i < path.size(); ++i) {
      if (path[i] != '/') continue;
      const std::string parent = path.substr(0, i);
      if (!PathExistA(parent) && mkdir(parent.c_str(), 0755) != 0) break;
    }
    // Tried even when a parent failed: the error that counts is the last one.
    mkdir(path.c_str(), 0755);
    return PathExistA(path);
  } catch (...) {
    return false;
  }
}

long long FileGetFileSizeA(std::string path) {
  FilePtr file(std::fopen(path.c_str(), "rb"));
  if (!file) return 0;
  const long long length = MeasureOpenFile(file.get());
  return length < 0 ? 0 : length;
}

void* FileReadBufA(std::string path, int* size) {
  try {
    PathFormatA(path);
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) return nullptr;
    const long long length = MeasureOpenFile(file.get());
    if (length <= 0) return nullptr;
    if (length > INT_MAX) {
      // The length is reported as an int; refuse rather than return a part.
      ZXLOG_WARN("file too large to read into memory: %s (%lld bytes)", path.c_str(), length);
      return nullptr;
    }
    const size_t count = static_cast<size_t>(length);
    void* buffer = std::calloc(count, 1);
    if (!buffer) return nullptr;
    if (std::fread(buffer, 1, count, file.get()) != count) {
      // A read error or a file that shrank meanwhile: a part is not the file.
      ZXLOG_WARN("cannot read whole file: %s", path.c_str());
      std::free(buffer);
      return nullptr;
    }
    if (size) *size = static_cast<int>(length);
    return buffer;
  } catch (...) {
    return nullptr;
  }
}

bool FileWriteBufA(std::string path, const void* data, int size) {
  try {
    PathFormatA(path);
    FilePtr file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    bool complete = true;
    if (data && size > 0) {
      complete = std::fwrite(data, 1, static_cast<size_t>(size), file.get()) == static_cast<size_t>(size);
    }
    return CloseWritten(std::move(file)) && complete;
  } catch (...) {
    return false;
  }
}

bool FileDeleteFileA(std::string path) {
  try {
    PathFormatA(path);
    // lstat, not access: a dangling link exists and is removed like a file.
    if (!PathPresentNoFollow(path)) return true;
    return std::remove(path.c_str()) == 0;
  } catch (...) {
    return false;
  }
}

bool FileCopyFileA(std::string source, std::string destination) {
  try {
    PathFormatA(source);
    PathFormatA(destination);
    // Source first: opening the destination creates or empties it.
    FilePtr in(std::fopen(source.c_str(), "rb"));
    if (!in) return false;

    // Copying a file onto itself would truncate it before the first read.
    struct stat sourceStat, destinationStat;
    if (fstat(fileno(in.get()), &sourceStat) == 0 && stat(destination.c_str(), &destinationStat) == 0 &&
        sourceStat.st_dev == destinationStat.st_dev && sourceStat.st_ino == destinationStat.st_ino) {
      return false;
    }

    FilePtr out(std::fopen(destination.c_str(), "wb"));
    if (!out) return false;

    char block[kCopyBlock];
    bool complete = true;
    for (;;) {
      const size_t got = std::fread(block, 1, sizeof block, in.get());
      if (got == 0) break;
      if (std::fwrite(block, 1, got, out.get()) != got) {
        complete = false;
        break;
      }
    }
    // fread returns 0 both at the end and on an error; only the end is success.
    if (std::ferror(in.get())) complete = false;
    return CloseWritten(std::move(out)) && complete;
  } catch (...) {
    return false;
  }
}

bool FileDeleteDirA(std::string path) {
  try {
    PathFormatA(path);
    if (!PathPresentNoFollow(path)) return true;
    std::error_code ec;
    fs::remove_all(path, ec);
    return !PathPresentNoFollow(path);
  } catch (...) {
    return false;
  }
}

void FileCopyDirA(std::string source, std::string destination) {
  try {
    PathRemoveSlashA(source);
    PathRemoveSlashA(destination);
    std::error_code ec;
    fs::copy(source, destination, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  } catch (...) {
  }
}

bool FileRenameDirA(std::string source, std::string destination) {
  try {
    PathRemoveSlashA(source);
    PathRemoveSlashA(destination);
    std::error_code ec;
    fs::rename(source, destination, ec);
    return PathExistA(destination);
  } catch (...) {
    return false;
  }
}

long long FileGetDirSizeA(std::string folder) {
  try {
    DirListing listing;
    ListFolder(std::move(folder), true, listing);
    return listing.totalSize;
  } catch (...) {
    return 0;
  }
}

bool FileGetDirFileListA(std::string folder, std::vector<std::string>& files) {
  try {
    DirListing listing;
    if (!ListFolder(std::move(folder), true, listing)) return false;
    files.insert(files.end(), listing.files.begin(), listing.files.end());
    return true;
  } catch (...) {
    return false;
  }
}

bool FileIsDirEmptyA(std::string folder) {
  try {
    DirListing listing;
    ListFolder(std::move(folder), false, listing);
    return listing.files.empty() && listing.folders.empty();
  } catch (...) {
    return false;
  }
}

}  // namespace ZxLib
