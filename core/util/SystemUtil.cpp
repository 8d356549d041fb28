/*
 * Implements the engine's system queries and file-record helpers. Folder paths are built from the
 * platform layer and interned into a mutex-guarded set, so every returned pointer lasts for the
 * process. The process account is read once from the password database. Suffixes are classified by
 * case-insensitive table lookup, and file times are formatted as local text. Folder sizes are
 * summed by walking the tree through descriptors without following links. Script and Finder
 * requests are passed to the platform runners, and their failures are logged.
 */
#include "util/SystemUtil.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <set>

#include <platform/AppleScript.h>
#include <platform/FileInfo.h>
#include <platform/FinderScript.h>
#include <platform/OwnFiles.h>
#include <platform/PosixHandles.h>
#include <platform/ProcessTable.h>
#include <platform/PropertyList.h>
#include <platform/Settings.h>

#include "MD5/md5.h"
#include "ZxLib.h"
#include "util/CheckFile.h"

namespace {

// Upper-cases a copy of the suffix and compares it with each entry, so "jpg" and "Jpg" both match
// "JPG"; entries must therefore be written in upper case.
bool InTable(const std::string& suffix, std::initializer_list<const char*> table) {
  std::string upper = suffix;
  ZxLib::StrToUpper(upper);
  for (const char* entry : table)
    if (upper == entry) return true;
  return false;
}

// Returns "" when the time cannot be converted or formatted. *seconds is written only after both
// steps succeed, so a failure leaves it untouched.
std::string FormatTime(time_t when, long* seconds) {
  struct tm local{};
  if (!localtime_r(&when, &local)) return {};
  char text[64];
  if (strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) == 0) return {};
  if (seconds) *seconds = static_cast<long>(when);
  return text;
}

// A text that stays valid for the life of the process. Interned so that
// returned pointers never dangle; the set only grows when a setting the text
// is made from changes (the home folder in tests). Never destroyed: callers
// may use the texts until the very end.
const char* Interned(std::string text) {
  // std::set nodes keep their addresses as the set grows, so the c_str() of an inserted element
  // stays valid after later inserts.
  static std::mutex* lock = new std::mutex();
  static std::set<std::string>* texts = new std::set<std::string>();
  std::lock_guard<std::mutex> guard(*lock);
  // For a text already present, insert returns the existing element, so asking twice for the same
  // folder adds nothing and yields the same pointer.
  return texts->insert(std::move(text)).first->c_str();
}

// The account of the user the process runs as, read once.
struct Account {
  std::string shortName;
  std::string fullName;
};

const Account& ProcessAccount() {
  static const Account account = [] {
    Account found;
    struct passwd entry;
    struct passwd* result = nullptr;
    // If the entry needs more than this buffer, getpwuid_r fails and both names stay empty; the
    // full name then falls back to the empty short name.
    std::vector<char> buffer(16384);
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result) {
      found.shortName = result->pw_name ? result->pw_name : "";
      const std::string comment = result->pw_gecos ? result->pw_gecos : "";
      // Keeps the comment field up to its first comma: "Full Name,Office" gives "Full Name". With
      // no comma, find returns npos and substr keeps the whole text.
      found.fullName = comment.substr(0, comment.find(','));
    }
    if (found.fullName.empty()) found.fullName = found.shortName;
    return found;
  }();
  return account;
}

}  // namespace

// Each call interns the current HomeDir(), so a changed home setting yields a new pointer while
// earlier ones stay valid.
const char* ObjcGetHomeDirectory() { return Interned(platform::HomeDir()); }

const char* ObjcGetTemporaryDirectory() {
  std::string folder = platform::TemporaryFolder();
  // Appends the slash only when it is missing: "/tmp" becomes "/tmp/".
  if (folder.back() != '/') folder += '/';
  return Interned(std::move(folder));
}

// Points into the once-initialized static account, so the text lasts for the process.
const char* ObjcGetUserName() { return ProcessAccount().shortName.c_str(); }

const char* ObjcGetFullUserName() { return ProcessAccount().fullName.c_str(); }

const char* ObjcGetCachesDirectory() { return Interned(platform::HomeDir() + "/Library/Caches"); }

const char* ObjcGetDocumentDirectory() { return Interned(platform::HomeDir() + "/Documents"); }

bool CheckPlistFileIsOK(const char* path) {
  // A null path, or a file CheckFileIsPlist does not take for a list, counts as OK: only property
  // lists are judged.
  if (!path || !CCheckFile::CheckFileIsPlist(path)) return true;
  // A list too large or too deeply nested to judge is not called broken.
  const platform::PlistError err = platform::CheckPlistFile(path);
  // NoPermission and Refused pass because neither shows the list to be broken.
  return err == platform::PlistError::None || err == platform::PlistError::NoPermission ||
         err == platform::PlistError::Refused;
}

bool CheckProcessIsRunning(std::string name) { return platform::IsExecutableRunning(name); }

bool IsPhotoType(const std::string& s) {
  return InTable(s, {"JPG", "TIF", "TIFF", "PNG", "BMP", "GIF", "PSD", "CRW", "CR2", "NEF", "ORF", "RAF", "SR2", "MRW",
                     "DCR", "WMF", "DNG", "ERF", "RAW", "AI", "XCF", "ARW", "X3F", "DWG", "HEIC", "PEF", "MEF"});
}

bool IsVideoType(const std::string& s) {
  return InTable(s, {"AVI", "MOV", "MP4", "M4V", "3GP", "3G2", "WMV", "ASF", "FLV", "SWF", "MPG", "RM", "RMVB", "MXF",
                     "MPEG", "MKV", "F4V"});
}

bool IsAudioType(const std::string& s) {
  return InTable(s, {"AIF", "AIFF", "M4A", "MP3", "WAV", "WMA", "MID", "MIDI", "OGG", "AAC", "M4R", "M4P", "M4B"});
}

bool IsDocumentType(const std::string& s) {
  return InTable(s, {"DOC",  "DOCX", "XLS",  "XLSX", "PPT",  "PPTX", "PDF",   "HTM", "HTML", "PAGES", "KEY", "NUMBERS",
                     "ODT",  "ODP",  "ODS",  "ODG",  "ODF",  "RTF",  "RTFD",  "PLIST", "VCF", "CSV",  "PST", "DBX",
                     "EMLX", "EML",  "MSG",  "ONE",  "TXT",  "CWK",  "INDD",  "EPS", "VSD",  "MAT",   "TAX"});
}

// Beside the Mac's archives, Linux's: tar files, compressed or not (taken by
// their two suffixes, GetFileTypeByPath), and Debian packages.
bool IsArchiveType(const std::string& s) {
  return InTable(s, {"ZIP", "RAR", "SIT", "7Z", "SITX", "BZ2", "TAR", "TAR.GZ", "TAR.XZ", "TAR.ZST", "TAR.BZ2", "DEB"});
}

// The first table that matches decides the kind; an unmatched suffix, the empty one included,
// gives SECOND_SCAN_OTHER.
int GetFileTypeBySuffix(std::string suffix) {
  if (IsPhotoType(suffix)) return SECOND_SCAN_IMAGE;
  if (IsVideoType(suffix)) return SECOND_SCAN_VIDEO;
  if (IsAudioType(suffix)) return SECOND_SCAN_AUDIO;
  if (IsDocumentType(suffix)) return SECOND_SCAN_DOCUMENT;
  if (IsArchiveType(suffix)) return SECOND_SCAN_ARCHIVE;
  return SECOND_SCAN_OTHER;
}

std::string GetFileKindSuffix(const std::string& path) {
  const std::string last = CCheckFile::GetFileSuffixName(path, false);
  // For "/x/a.tar.gz", last is "gz" and dot = 11 - 2 - 1 = 8, the index of the dot before "gz".
  const size_t dot = path.size() - last.size() - 1;  // of the last suffix, when there is one
  static const std::string kTar = ".tar";
  // A "/" in last means the final dot lies in a folder name. A dot index below 4 leaves no room
  // for ".tar" before it.
  if (last.empty() || last.find('/') != std::string::npos || dot < kTar.size()) return last;
  std::string before = path.substr(dot - kTar.size(), kTar.size());
  ZxLib::StrToLower(before);
  if (before != kTar) return last;
  const std::string both = path.substr(dot - kTar.size() + 1);
  // Continuing "/x/a.tar.gz": before = substr(4, 4) = ".tar", and both = substr(5) = "tar.gz". The
  // lower-casing here and the upper-casing in IsArchiveType let "a.TAR.GZ" match too.
  return IsArchiveType(both) ? both : last;
}

int GetFileTypeByPath(const std::string& path) { return GetFileTypeBySuffix(GetFileKindSuffix(path)); }

std::string FormatFileSize(long long bytes) {
  if (bytes < 1024) return ZxLib::StrFormatA("%dB", static_cast<int>(bytes));
  // Adds 1 before truncating, so 1024 and 1536 bytes both show as "2 KB"; the MB branch truncates
  // instead, so 3.9 MB shows as "3 MB".
  if (bytes < 1048576) return ZxLib::StrFormatA("%d KB", static_cast<int>(static_cast<double>(bytes) / 1024 + 1));
  if (bytes < 1073741824) return ZxLib::StrFormatA("%d MB", static_cast<int>(bytes / 1048576));
  return ZxLib::StrFormatA("%.2f GB", static_cast<double>(bytes) / 1073741824.0);
}

ST_BaseData CreateScanFileInfo(std::string path, bool isFolder) {
  ST_BaseData data;
  data.strPath = path;
  data.bIsDir = isFolder;
  if (isFolder) {
    data.llSize = CCheckFile::GetFileDirPhycicalSize(path);
  } else {
    // What the file holds on the disk, as a folder's size counts its
    // files: one unit for every row an uninstall lists.
    struct stat st;
    // st_blocks counts 512-byte units, so a file holding 8 blocks gives 4096 whatever its length;
    // a failed lstat gives 0.
    data.llSize = ::lstat(path.c_str(), &st) == 0 && !S_ISLNK(st.st_mode) ? static_cast<long long>(st.st_blocks) * 512
                                                                           : 0;
  }
  return data;
}

std::string GetFileExtents(std::string path) {
  std::vector<std::string> pieces;
  // Splits the whole path, so a dot in a folder name can put a "/" in the result; a path with no
  // dot gives a single piece and "".
  ZxLib::StrSplitA(path, ".", pieces);
  return pieces.size() >= 2 ? pieces.back() : std::string();
}

std::string GetFileBirthTime(std::string path, long* seconds) {
  int64_t birth = 0;
  // When the platform gives no birth time, the result is "" and *seconds is left untouched.
  if (!platform::BirthTime(path, &birth)) return {};
  return FormatTime(static_cast<time_t>(birth), seconds);
}

std::string GetFileLastAccessTime(std::string path, long* seconds) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return {};
  return FormatTime(st.st_atime, seconds);
}

std::string GetFileModifyTime(std::string path, long* seconds) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return {};
  return FormatTime(st.st_mtime, seconds);
}

std::string GetFileCreateTime(std::string path, long* seconds) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return {};
  return FormatTime(st.st_ctime, seconds);
}

std::string GetFileMD5StrFromPath(std::string path) {
  char digest[33];
  // Only a 0 return is taken as success, and exactly 32 characters are copied from the digest.
  return Compute_File_MD5(path.c_str(), digest) == 0 ? std::string(digest, 32) : std::string();
}

namespace {

// Byte lengths of the files below an open folder, read relative to it.
long long FileBytesAt(int dirFd) {
  // Works on a duplicate descriptor, so the stream's descriptor is separate from dirFd, which
  // stays the caller's.
  UniqueDir dir = UniqueDir::FromFd(UniqueFd(::dup(dirFd)));
  if (!dir) return 0;
  long long total = 0;
  while (struct dirent* entry = ::readdir(dir.get())) {
    const char* name = entry->d_name;
    if (IsDotOrDotDot(name)) continue;
    struct stat st;
    // Entries that vanish or cannot be read are skipped; links and other non-file, non-folder
    // kinds are neither followed nor counted.
    if (::fstatat(::dirfd(dir.get()), name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(st.st_mode)) {
      total += st.st_size;
    } else if (S_ISDIR(st.st_mode)) {
      // O_NOFOLLOW makes the open fail if a link replaced the folder after fstatat. A subfolder
      // that cannot be opened adds 0, and recursion goes as deep as the tree.
      UniqueFd child(::openat(::dirfd(dir.get()), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (child.valid()) total += FileBytesAt(child.get());
    }
  }
  return total;
}

}  // namespace

long long CalcDirSize(std::string path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return 0;
  // lstat does not follow a link, so a link at path falls to the non-folder return of 0.
  if (S_ISREG(st.st_mode)) return st.st_size;
  if (!S_ISDIR(st.st_mode)) return 0;
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  return fd.valid() ? FileBytesAt(fd.get()) : 0;
}

namespace {

// Scripts end on their own within seconds; the limit guards against a
// runner waiting for an answer that never comes.
constexpr int kScriptTimeoutMs = 60000;

}  // namespace

bool OsascriptTask(const std::vector<std::string>& scriptLines, const std::vector<std::string>& arguments,
                   std::string* output) {
  const platform::AppleScriptResult result = platform::RunAppleScript(scriptLines, arguments, kScriptTimeoutMs);
  // Success needs all three: the runner started, did not time out and exited 0. On failure *output
  // receives the runner's error text instead of its result.
  const bool ran = result.started && !result.timedOut && result.exitStatus == 0;
  if (output) *output = ran ? result.output : result.errorOutput;
  if (!ran) ZXLOG_INFO("script runner failed (%d): %s", result.exitStatus, result.errorOutput.c_str());
  return ran;
}

bool ExcuteAppleScriptSuccess(const std::vector<std::string>& scriptLines, const std::vector<std::string>& arguments) {
  std::string output;
  // A reply containing "execution error" counts as failure even when the runner exited 0.
  return OsascriptTask(scriptLines, arguments, &output) && output.find("execution error") == std::string::npos;
}

bool ObjcAppleScriptCopyFile(std::string source, std::string destinationFolder) {
  const platform::FinderScriptResult result =
      platform::RunFinderScript(platform::FinderCommand::Copy, {source, destinationFolder});
  // The runner's exit status is not consulted here: success is a started run whose error text has
  // no "execution error".
  return result.started && result.errorOutput.find("execution error") == std::string::npos;
}

bool ObjcAppleScriptDeleteFile(std::string path) {
  if (!platform::FinderAppleEventsAllowed()) return false;  // Finder refuses the script
  // A nonzero result from MoveToTrash is logged with the path and returned as false.
  const int err = platform::MoveToTrash(path, platform::HomeDir() + "/.Trash");
  if (err != 0) ZXLOG_INFO("move to the Trash failed (%d): %s", err, path.c_str());
  return err == 0;
}
