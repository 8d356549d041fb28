#include "util/SystemUtil.h"

#include <cstring>
#include <ctime>
#include <mutex>
#include <set>
#include <sys/stat.h>

#include <platform/FileInfo.h>
#include <platform/ProcessTable.h>
#include <platform/PropertyList.h>
#include <platform/Settings.h>

#include "ZxLib.h"
#include "util/CheckFile.h"

namespace {

bool InTable(const std::string& suffix, std::initializer_list<const char*> table) {
  std::string upper = suffix;
  ZxLib::StrToUpper(upper);
  for (const char* entry : table)
    if (upper == entry) return true;
  return false;
}

std::string FormatTime(time_t when, long* seconds) {
  struct tm local{};
  if (!localtime_r(&when, &local)) return {};
  char text[64];
  if (strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) == 0) return {};
  if (seconds) *seconds = static_cast<long>(when);
  return text;
}

}  // namespace

const char* ObjcGetHomeDirectory() {
  // Interned so that returned pointers never dangle; the set only grows when
  // the home setting changes, which happens in tests.
  static std::mutex* lock = new std::mutex();
  static std::set<std::string>* texts = new std::set<std::string>();
  std::string home = platform::HomeDir();
  std::lock_guard<std::mutex> guard(*lock);
  return texts->insert(home).first->c_str();
}

bool CheckPlistFileIsOK(const char* path) {
  if (!path || !CCheckFile::CheckFileIsPlist(path)) return true;
  platform::PlistDocument doc;
  platform::PlistError err = doc.Load(path, true);
  return err == platform::PlistError::None || err == platform::PlistError::NoPermission;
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

bool IsArchiveType(const std::string& s) { return InTable(s, {"ZIP", "RAR", "SIT", "7Z", "SITX", "BZ2"}); }

int GetFileTypeBySuffix(std::string suffix) {
  if (IsPhotoType(suffix)) return SECOND_SCAN_IMAGE;
  if (IsVideoType(suffix)) return SECOND_SCAN_VIDEO;
  if (IsAudioType(suffix)) return SECOND_SCAN_AUDIO;
  if (IsDocumentType(suffix)) return SECOND_SCAN_DOCUMENT;
  if (IsArchiveType(suffix)) return SECOND_SCAN_ARCHIVE;
  return SECOND_SCAN_OTHER;
}

std::string FormatFileSize(long long bytes) {
  if (bytes < 1024) return ZxLib::StrFormatA("%dB", static_cast<int>(bytes));
  if (bytes < 1048576) return ZxLib::StrFormatA("%d KB", static_cast<int>(static_cast<double>(bytes) / 1024 + 1));
  if (bytes < 1073741824) return ZxLib::StrFormatA("%d MB", static_cast<int>(bytes / 1048576));
  return ZxLib::StrFormatA("%.2f GB", static_cast<double>(bytes) / 1073741824.0);
}

ST_BaseData CreateScanFileInfo(std::string path, bool isFolder) {
  ST_BaseData data;
  data.strPath = path;
  data.bIsDir = isFolder;
  data.llSize = isFolder ? CCheckFile::GetFileDirPhycicalSize(path) : ZxLib::FileGetFileSizeA(path);
  return data;
}

std::string GetFileExtents(std::string path) {
  std::vector<std::string> pieces;
  ZxLib::StrSplitA(path, ".", pieces);
  return pieces.size() >= 2 ? pieces.back() : std::string();
}

std::string GetFileBirthTime(std::string path, long* seconds) {
  int64_t birth = 0;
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
