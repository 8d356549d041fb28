/*
 * Builds the record of one installed application, either a bundle through its Info.plist or an
 * AppImage through its file name, and uninstalls it. Init or InitAppImage must run first: they
 * fill m_mapInfo, which GetID, GetName, GetExeName and GetKeys read, and the id and times of
 * m_stAppData. ScanAppFile merges the bundle with the leftovers found elsewhere into m_mapAppFile
 * and into the list shown to the user. Uninstal searches again, calls ScanAppFile again and hands
 * each path to CAppFileRemover in map order, which is deletion order.
 */
#include "app/AppInfo.h"

#include <sys/stat.h>
#include <uuid/uuid.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <memory>

#include <platform/PropertyList.h>
#include <platform/ToolRunner.h>

#include "ZxLib.h"
#include "app/AppFileRemover.h"
#include "app/AppImageFiles.h"
#include "util/CheckFile.h"
#include "util/LogManager.h"
#include "util/SystemUtil.h"

namespace {

// The keys copied into m_mapInfo. A missing key is stored as an empty string, so every key has an
// entry after parsing.
const char* const kInfoKeys[] = {"CFBundleExecutable",         "CFBundleIdentifier", "CFBundleName",
                                 "CFBundleVersion",            "NSLocationUsageDescription",
                                 "MDItemKeywords",             "CFBundleDisplayName"};

// The metadata tool answers from an index; a hung tool must not hold up the
// scan for more than this (milliseconds).
constexpr int kMetadataTimeoutMs = 5000;
// Only this much of the tool's answer is read (bytes).
constexpr size_t kMetadataOutputCap = 1024;

// Whether text is well-formed UTF-8 (the form property-list paths must have).
bool IsUtf8(const std::string& text) {
  // Each lead byte fixes how many continuation bytes follow. C3 A9 decodes to 0xE9 with one extra
  // byte and is accepted. C0 A9 decodes to 0x29, below the 0x80 minimum for two bytes, and is
  // rejected as overlong.
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    size_t extra = 0;
    unsigned long code = lead;
    if (lead < 0x80) {
      extra = 0;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      code = lead & 0x07;
    } else {
      return false;
    }
    // The last continuation byte must lie inside the text. A lone C3 at the end gives 0 + 1 >= 1,
    // so it is rejected.
    if (extra && i + extra >= text.size()) return false;
    for (size_t k = 1; k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static const unsigned long kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (code < kMinimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// "2019-03-15 06:23:11" read as UTC; 0 when it has another form.
int64_t ParseUtcDateTime(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
  // %n records how many characters were read. Comparing it with the length rejects trailing text,
  // such as a time zone. sscanf returns 6 because %n is not counted.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                  &used) != 6 ||
      static_cast<size_t>(used) != text.size())
    return 0;
  // Only the ranges are checked, not the day against the month. Second 60 allows a leap second.
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) return 0;
  struct tm utc{};
  utc.tm_year = year - 1900;
  utc.tm_mon = month - 1;
  utc.tm_mday = day;
  utc.tm_hour = hour;
  utc.tm_min = minute;
  utc.tm_sec = second;
  // timegm reads the fields as UTC, unlike mktime, which uses the local zone.
  return static_cast<int64_t>(timegm(&utc));
}

void LogAppFiles(const std::string& id, const AppFileMap& files) {
  CLogManager* log = CLogManager::GetInstance();
  log->LogApp("----[%s]扫描结果----\n\n", id.c_str());
  for (const auto& kind : files) {
    log->LogApp("%d:\n", static_cast<int>(kind.first));
    for (const ST_BaseData& record : kind.second)
      log->LogApp("=>[%d] [%s] %s:\n", record.bIsDir ? 1 : 0, FormatFileSize(record.llSize).c_str(),
                  record.strPath.c_str());
    log->LogApp("\n");
  }
}

}  // namespace

std::string DictGetValue(const platform::PlistDocument& dict, const std::string& key) {
  return dict.GetString({key}).value_or(std::string());
}

CAppInfo::CAppInfo() = default;

CAppInfo::~CAppInfo() = default;

bool CAppInfo::Init(std::string bundlePath) {
  m_strAppPath = bundlePath;
  m_strInfoPlistPath = ZxLib::StrFormatA("%s/Contents/Info.plist", bundlePath.c_str());
  // The plist is parsed before the id, name and times are set. A failed Init leaves those as they
  // were, but the paths are already replaced.
  if (!ParseInfoPlit()) {
    CLogManager::GetInstance()->LogApp("ERR:parse info.plist fail![%s]\n", bundlePath.c_str());
    return false;
  }
  // Every Init draws a fresh random id, so the same bundle scanned twice gets two ids.
  m_stAppData.strId = GetUuid();
  m_stAppData.strPath = bundlePath;
  m_stAppData.strName = CCheckFile::GetFileNameByPath(bundlePath, true);
  // pTimeData is allocated once and reused by later Init or InitAppImage calls.
  if (!m_stAppData.pTimeData) m_stAppData.pTimeData = new ST_TimeData();
  long birth = 0;
  GetFileBirthTime(bundlePath, &birth);
  m_stAppData.pTimeData->llBirthTime = birth;
  m_stAppData.pTimeData->llLastUseTime = GetLastOpenTime(bundlePath);
  return true;
}

bool CAppInfo::InitAppImage(const std::string& path) {
  struct stat st;
  // lstat makes a link to an AppImage, a folder or a missing path fail here.
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    CLogManager::GetInstance()->LogApp("ERR:not an AppImage file![%s]\n", path.c_str());
    return false;
  }
  m_bAppImage = true;
  m_strAppPath = path;
  m_strInfoPlistPath.clear();
  const std::string name = appimage::AppNameOf(CCheckFile::GetFileNameByPath(path, false));
  m_mapInfo.clear();
  // Every key exists but is empty, so GetID and GetExeName give empty strings, and GetName falls
  // back to the derived name.
  for (const char* key : kInfoKeys) m_mapInfo[key].clear();
  m_mapInfo["CFBundleName"] = name;
  // There is no bundle identifier, so the lower-cased name is the only keyword.
  m_setKeyword = {ZxLib::StrLowerA(name)};
  m_stAppData.strId = GetUuid();
  m_stAppData.strPath = path;
  m_stAppData.strName = name;
  if (!m_stAppData.pTimeData) m_stAppData.pTimeData = new ST_TimeData();
  long birth = 0;
  GetFileBirthTime(path, &birth);
  // A file system without birth times: the last status change, which for a
  // downloaded file that was made executable is when it was installed.
  m_stAppData.pTimeData->llBirthTime = birth > 0 ? birth : static_cast<int64_t>(st.st_ctime);
  // The file's access time stands in for the last use, because no metadata tool is asked for an
  // AppImage.
  m_stAppData.pTimeData->llLastUseTime = static_cast<int64_t>(st.st_atime);
  return true;
}

bool CAppInfo::ParseInfoPlit() {
  // The path is checked before the load, so a non-UTF-8 path fails without the system being asked.
  if (!IsUtf8(m_strInfoPlistPath)) {
    // The system reads property lists only from UTF-8 paths.
    ZxLib::DbgAssertExImpA(false, "nsPath != NULL", "ParseInfoPlit", __LINE__, "%s", m_strInfoPlistPath.c_str());
    return false;
  }
  platform::PlistDocument dict;
  const platform::PlistError error = dict.Load(m_strInfoPlistPath, true);
  if (error != platform::PlistError::None) {
    ZXLOG_INFO("Info.plist not read (%s): %s", platform::PlistErrorText(error), m_strInfoPlistPath.c_str());
    return false;
  }
  m_mapInfo.clear();
  // Every key gets a value, empty when the plist lacks it, so the getters always find their key.
  for (const char* key : kInfoKeys) m_mapInfo[key] = DictGetValue(dict, key);
  m_setKeyword.clear();
  // The keywords are the lower-cased identifier and the display or bundle name. Empty ones are
  // dropped, and both empty fails the parse below.
  for (const std::string& keyword : {ZxLib::StrLowerA(GetID()), ZxLib::StrLowerA(GetName())})
    if (!keyword.empty()) m_setKeyword.insert(keyword);
  const std::string icon = DictGetValue(dict, "CFBundleIconFile");
  // The icon file name is joined as written. No extension is added, so a value without one gives a
  // path without one.
  if (!icon.empty())
    m_stAppData.strIconPath = ZxLib::StrFormatA("%s/Contents/Resources/%s", m_strAppPath.c_str(), icon.c_str());
  // A plist with neither identifier nor name fails here, after m_mapInfo and the icon path have
  // already been updated.
  if (m_setKeyword.empty()) {
    DbgAssertExA(false, "packageName=%s,bundleName=%s", GetID().c_str(), GetName().c_str());
    return false;
  }
  return true;
}

std::string CAppInfo::GetUuid() {
  uuid_t bytes;
  uuid_generate(bytes);
  std::string text;
  // Each of the 16 bytes becomes two upper-case hex digits, joined by '-': 15 dashes and 47
  // characters in all, not the grouped 8-4-4-4-12 form.
  for (size_t i = 0; i < sizeof bytes; ++i)
    text += ZxLib::StrFormatA(i + 1 < sizeof bytes ? "%02X-" : "%02X", static_cast<unsigned>(bytes[i]));
  return text;
}

int64_t CAppInfo::GetLastOpenTime(std::string bundlePath) {
  const platform::ToolResult run =
      platform::RunTool("mdls", {"-name", "kMDItemLastUsedDate", bundlePath}, kMetadataTimeoutMs);
  // A tool that did not start, timed out or exited non-zero gives 0, the same as an application
  // never opened.
  if (!run.started || run.timedOut || run.exitStatus != 0) {
    if (!run.started) DbgPrintA("mdls not run: %s\n", run.failure.c_str());
    return 0;
  }
  const std::string output = run.output.substr(0, kMetadataOutputCap);
  // The date is the text between "kMDItemLastUsedDate = " and " +0000", in the year-month-day
  // hours:minutes:seconds form, taken as UTC. An answer longer than the cap is cut first.
  const std::string date = ZxLib::StrGetMidStrA(output, "kMDItemLastUsedDate = ", " +0000", 0);
  if (date.empty()) return 0;  // "(null)": never opened
  return ParseUtcDateTime(date);
}

ST_AppKeys CAppInfo::ReadBundleKeys(const std::string& bundlePath) {
  platform::PlistDocument dict;
  // An Info.plist that cannot be read gives empty keys rather than an error.
  if (dict.Load(bundlePath + "/Contents/Info.plist", true) != platform::PlistError::None) return {};
  ST_AppKeys keys;
  keys.id = ZxLib::StrLowerA(DictGetValue(dict, "CFBundleIdentifier"));
  keys.name = ZxLib::StrLowerA(DictGetValue(dict, "CFBundleDisplayName"));
  // The display name comes first and the bundle name second, the same choice GetName makes. Keys
  // read from disk therefore match those from GetKeys.
  if (keys.name.empty()) keys.name = ZxLib::StrLowerA(DictGetValue(dict, "CFBundleName"));
  return keys;
}

std::string CAppInfo::GetID() const {
  auto found = m_mapInfo.find("CFBundleIdentifier");
  return found == m_mapInfo.end() ? std::string() : found->second;
}

std::string CAppInfo::GetName() const {
  auto display = m_mapInfo.find("CFBundleDisplayName");
  // An empty display name falls back to CFBundleName, not to an empty result.
  if (display != m_mapInfo.end() && !display->second.empty()) return display->second;
  auto name = m_mapInfo.find("CFBundleName");
  return name == m_mapInfo.end() ? std::string() : name->second;
}

std::string CAppInfo::GetExeName() const {
  auto found = m_mapInfo.find("CFBundleExecutable");
  return found == m_mapInfo.end() ? std::string() : found->second;
}

ST_AppKeys CAppInfo::GetKeys() const {
  ST_AppKeys keys;
  keys.id = ZxLib::StrLowerA(GetID());
  keys.name = ZxLib::StrLowerA(GetName());
  return keys;
}

void CAppInfo::ScanAppFile(const AppFileMap& leftovers, const std::string& homeDir, bool countLeftovers) {
  m_mapAppFile.clear();
  // A bundle is recorded as a folder and an AppImage as a file. Its size starts the total.
  const ST_BaseData bundle = CreateScanFileInfo(m_strAppPath, !m_bAppImage);
  m_stAppData.llSize = bundle.llSize;
  InsertToMap(APP_FILE_BUNDLE, bundle, m_mapAppFile);
  for (const auto& kind : leftovers) {
    for (const ST_BaseData& record : kind.second) {
      // countLeftovers decides only whether a leftover adds to the shown size. Every leftover is
      // listed either way.
      if (countLeftovers) m_stAppData.llSize += record.llSize;
      InsertToMap(kind.first, record, m_mapAppFile);
    }
  }
  // The developer tools keep their simulators outside any folder of the
  // table; they go with the application but are not counted in its size.
  if (ZxLib::StrCompareNoCaseA(GetID(), "com.apple.dt.Xcode") == 0) {
    InsertToMap(APP_FILE_LIBRARY,
                CreateScanFileInfo(ZxLib::StrFormatA("%s/Library/Developer/CoreSimulator", homeDir.c_str()), true),
                m_mapAppFile);
  }
  LogAppFiles(GetID(), m_mapAppFile);
  // What the user is shown before an uninstall: every file, in deletion order.
  auto files = std::make_unique<ST_AppFiles>();
  files->strAppKey = AppCopyKey(GetKeys());
  // m_mapAppFile is ordered by enAppFileType, so the list starts with the bundle and follows
  // deletion order.
  for (const auto& kind : m_mapAppFile)
    for (const ST_BaseData& record : kind.second)
      files->vecFiles.push_back(ST_AppFile{record.strPath, record.llSize, record.bIsDir});
  delete m_stAppData.pAppFiles;
  // The old list is freed just before the new one replaces it. The unique_ptr holds the new list
  // until then.
  m_stAppData.pAppFiles = files.release();
}

int CAppInfo::Uninstal(const AppFileConfigMap& table, const std::vector<ST_AppKeys>& installed,
                       const CRootScanAccess& access) {
  // Look again: what is deleted is what exists now, not what a scan saw.
  std::vector<std::string> usersOwnFolders;
  if (m_bAppImage) {
    // An AppImage searches only the home, so no own temporary folders reach the remover.
    ScanAppFile(appimage::FindLeftovers(access.Home(), m_strAppPath, GetName()), access.Home());
  } else {
    CAppLeftoverIndex index(table, access);
    // Only this application's keys are asked for, and the map for them is taken from the front.
    std::vector<AppFileMap> found = index.FindLeftovers({GetKeys()}, installed);
    ScanAppFile(found.front(), access.Home());
    usersOwnFolders = index.UsersOwnFolders();
  }
  // The remover is built after the new search, so usersOwnFolders match what was just found.
  const CAppFileRemover remover(access, usersOwnFolders);
  bool anyLeft = false;
  for (const auto& kind : m_mapAppFile) {
    for (const ST_BaseData& record : kind.second) {
      int error = 0;
      switch (remover.Remove(record.strPath, record.bIsDir, &error)) {
        case CAppFileRemover::Outcome::Gone:
          break;
        case CAppFileRemover::Outcome::Left:
          anyLeft = true;
          break;
        case CAppFileRemover::Outcome::Failed:
          // The first failure stops the loop. Files already deleted stay deleted, and the errno
          // value is returned.
          ZXLOG_ERROR("uninstall stopped: cannot delete %s (error %d)", record.strPath.c_str(), error);
          return error;
      }
    }
  }
  // What was left for its owner was shown to the user as going with the
  // application: the uninstall is not complete, and says so.
  return anyLeft ? EPERM : 0;
}

int CAppInfo::UninstallBundleOnly(const CRootScanAccess& access) {
  // With no own temporary folders, only the home counts as the user's for this single deletion.
  const CAppFileRemover remover(access, {});
  int error = 0;
  switch (remover.Remove(m_strAppPath, !m_bAppImage, &error)) {
    case CAppFileRemover::Outcome::Gone:
      return 0;
    case CAppFileRemover::Outcome::Left:
      // Left maps to EPERM, the same code Uninstal returns when something stayed for its owner.
      return EPERM;
    case CAppFileRemover::Outcome::Failed:
      break;
  }
  ZXLOG_ERROR("uninstall stopped: cannot delete %s (error %d)", m_strAppPath.c_str(), error);
  return error;
}
