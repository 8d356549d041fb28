#include "app/AppLeftoverIndex.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include <platform/PathRules.h>
#include <platform/PosixHandles.h>

#include "ZxLib.h"
#include "app/KeywordMatcher.h"
#include "util/CheckFile.h"
#include "util/RootScanAccess.h"

namespace {

std::string LowerCopy(std::string text) {
  ZxLib::StrToLower(text);
  return text;
}

// Words that name no application: the first steps of reverse-domain
// identifiers, the system's vendor, and the words the Library's folders and
// their entries are named with. A keyword made only of these ("com",
// "Support", "com.apple", "Apple Support") would match shared data of every
// application, so it matches nothing. Lower case.
bool IsGenericWord(const std::string& word) {
  static const std::unordered_set<std::string> kGeneric = {
      // reverse-domain prefixes
      "com", "org", "net", "edu", "gov", "info", "biz",
      // the system
      "apple", "mac", "macos", "osx", "system",
      // folders of the Library and what is kept in them
      "library", "application", "applications", "app", "apps", "support", "data", "cache", "caches",
      "preference", "preferences", "settings", "config", "logs", "log", "temp", "tmp", "saved", "state",
      "containers", "group", "cookies", "frameworks", "developer", "launchagents", "launchdaemons",
      "diagnosticreports", "crashreporter", "shared", "users", "user", "private", "var", "folders", "files",
      "helper", "helpers", "agent", "daemon", "service", "services", "update", "updater", "updates",
      "plugin", "plugins", "extension", "extensions"};
  return kGeneric.count(word) != 0;
}

// Folder names of the Library (lower case). An application named like one
// of them ("Data", "Backup", "Logs") would take the folder of that name, or
// another program's entry named so, for its own: it is recognised by its
// bundle identifier alone.
bool IsLibraryFolderName(const std::string& name) {
  static const std::unordered_set<std::string> kFolders = {
      "accounts", "application scripts", "application support", "assistant", "assistants", "audio",
      "autosave information", "backup", "backups", "caches", "calendars", "callservices", "colorpickers",
      "colors", "compositions", "containers", "cookies", "coredata", "data", "dataaccess", "developer",
      "dictionaries", "documentation", "extensions", "favorites", "fontcollections", "fonts", "frameworks",
      "group containers", "homekit", "identityservices", "images", "input methods", "internet plug-ins",
      "keyboard", "keyboard layouts", "keyboardservices", "keychains", "languagemodeling", "launchagents",
      "logs", "mail", "messages", "metadata", "mobile documents", "passes", "photos", "preferencepanes",
      "preferences", "printers", "pubsub", "quicklook", "safari", "saved application state", "screen savers",
      "scripts", "services", "sharing", "shortcuts", "sounds", "spelling", "spotlight", "suggestions",
      "sync services", "webkit", "widgets"};
  return kFolders.count(name) != 0;
}

// Letters, digits and the bytes of UTF-8 letters: the runs a keyword's
// generic words are told by.
bool IsRunByte(unsigned char byte) {
  return byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

// The keywords of the applications being matched and the identifiers and
// names of every installed application, which guard their data, in one
// matcher.
class CKeywordOwners {
 public:
  CKeywordOwners(const std::vector<ST_AppKeys>& apps, const std::vector<ST_AppKeys>& installed)
      : m_own(apps.size()) {
    for (size_t app = 0; app < apps.size(); ++app) {
      for (const std::string* keyword : {&apps[app].id, &apps[app].name}) {
        if (keyword->empty()) continue;
        const size_t index = m_matcher.Add(*keyword);
        m_own[app].push_back(index);
        if (CAppLeftoverIndex::IsDistinctiveKeyword(*keyword)) Slot(index).apps.push_back(app);
      }
      AddGuards(apps[app]);
    }
    for (const ST_AppKeys& other : installed) AddGuards(other);
    m_matcher.Build();
  }

  // The applications whose leftover the (lower-cased) entry name is,
  // ascending, each once: those with a keyword standing in it as a whole
  // word, unless it names another installed application.
  std::vector<size_t> Owners(const std::string& lowerName) const {
    std::vector<size_t> owners;
    const std::vector<CKeywordMatcher::Match> found = m_matcher.Find(lowerName);
    for (const CKeywordMatcher::Match& match : found) {
      if (!match.wholeToken) continue;
      for (size_t app : m_slots[match.keyword].apps)
        if (!NamesAnother(app, found)) owners.push_back(app);
    }
    std::sort(owners.begin(), owners.end());
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    return owners;
  }

 private:
  struct SlotInfo {
    std::vector<size_t> apps;  // applications this keyword recognises
    bool idGuard = false;      // an installed application's bundle identifier
    bool nameGuard = false;    // an installed application's name
  };

  SlotInfo& Slot(size_t keyword) {
    if (m_slots.size() <= keyword) m_slots.resize(keyword + 1);
    return m_slots[keyword];
  }

  void AddGuards(const ST_AppKeys& keys) {
    if (!keys.id.empty()) Slot(m_matcher.Add(keys.id)).idGuard = true;
    if (!keys.name.empty()) Slot(m_matcher.Add(keys.name)).nameGuard = true;
  }

  // Whether a keyword found in the name is another application's mark: an
  // identifier anywhere (a short one only as a whole word, as anything
  // shorter would be found inside every other name), a name as a whole word.
  bool IsGuardMatch(const CKeywordMatcher::Match& match) const {
    const SlotInfo& slot = m_slots[match.keyword];
    const bool longId = m_matcher.Keyword(match.keyword).size() >= CAppLeftoverIndex::kMinKeywordLength;
    return (slot.idGuard && (match.wholeToken || longId)) || (slot.nameGuard && match.wholeToken);
  }

  bool IsOwn(size_t app, size_t keyword) const {
    return std::find(m_own[app].begin(), m_own[app].end(), keyword) != m_own[app].end();
  }

  // True when the name (whose keywords are found) names an installed
  // application other than app: one of its marks is in the name and is
  // neither app's own keyword nor a part of one that stands in the name as
  // a whole word.
  bool NamesAnother(size_t app, const std::vector<CKeywordMatcher::Match>& found) const {
    for (const CKeywordMatcher::Match& match : found) {
      if (!IsGuardMatch(match) || IsOwn(app, match.keyword)) continue;
      bool insideOwn = false;
      for (const CKeywordMatcher::Match& own : found)
        insideOwn = insideOwn || (own.wholeToken && IsOwn(app, own.keyword) &&
                                  m_matcher.Keyword(own.keyword).find(m_matcher.Keyword(match.keyword)) !=
                                      std::string::npos);
      if (!insideOwn) return true;
    }
    return false;
  }

  CKeywordMatcher m_matcher;
  std::vector<SlotInfo> m_slots;            // by keyword index
  std::vector<std::vector<size_t>> m_own;   // keyword indexes of each application
};

// Whether a (lower-cased) entry name is wholly the application's: its
// name, or its bundle identifier followed by nothing or a separator
// ("com.acme.foo.plist", not "com.acme.foobar"). Used where a word of the
// name is not enough; the keyword guards of CKeywordOwners still apply.
bool NamesWholly(const ST_AppKeys& app, const std::string& lowerName) {
  if (!app.name.empty() && lowerName == app.name) return true;
  const std::string& id = app.id;
  return !id.empty() && lowerName.compare(0, id.size(), id) == 0 &&
         (lowerName.size() == id.size() || CKeywordMatcher::IsSeparator(static_cast<unsigned char>(lowerName[id.size()])));
}

}  // namespace

std::string AppCopyKey(const ST_AppKeys& keys) {
  if (!keys.id.empty()) return "id:" + keys.id;
  if (!keys.name.empty()) return "name:" + keys.name;
  return std::string();
}

const std::vector<std::string>& CAppLeftoverIndex::NeverLeftovers() {
  static const std::vector<std::string> kFolders = {
      // the system's own data of the user, kept in the Library
      "/Library/Mobile Documents", "/Library/CloudStorage", "/Library/Application Support/AddressBook",
      "/Library/Calendars", "/Library/Reminders", "/Library/Caches/CloudKit", "/Library/Keychains",
      // the maker's own folders
      "/Library/Application Support/korvane", "/Korvane_Full_Backup", "/Korvane_WhatsApp_Backup",
      "/Korvane_iCloud_Backup",
      // the user's own folders and the Trash
      "/Documents", "/Desktop", "/Downloads", "/Pictures", "/Movies", "/Music", "/.Trash"};
  return kFolders;
}

CAppLeftoverIndex::CAppLeftoverIndex(const AppFileConfigMap& table, const CRootScanAccess& access)
    : m_access(&access) {
  const std::string& homeDir = access.Home();
  for (const auto& row : table)
    for (const ST_AppFileItemConfig& folder : row.second) m_tableFoldersLower.push_back(LowerCopy(folder.strPath));
  if (!homeDir.empty())
    for (const std::string& sub : NeverLeftovers()) m_neverLower.push_back(LowerCopy(homeDir + sub));
  for (const auto& row : table) {
    for (const ST_AppFileItemConfig& folder : row.second) {
      const uint32_t begin = static_cast<uint32_t>(m_entries.size());
      if (folder.bUsersOwnOnly) {
        ListUsersOwnFolders(folder);
      } else {
        // The table folder itself may be reached through a link, as opendir
        // would, unless a root process reads it for a user.
        const bool system = !access.InHome(folder.strPath);
        const auto identity = system ? access.AsRoot() : access.AsUser();
        UniqueFd fd = identity->Active() ? access.OpenFolder(folder.strPath, system) : UniqueFd();
        if (fd.valid()) ListFolder(fd.release(), folder.strPath, folder.nLevel, 0, !system);
      }
      m_roots.push_back({row.first, begin, static_cast<uint32_t>(m_entries.size()), folder.bWholeNames});
    }
  }
}

void CAppLeftoverIndex::ListUsersOwnFolders(const ST_AppFileItemConfig& folder) {
  struct Found {
    std::string path;
    dev_t dev;
    ino_t ino;
  };
  std::vector<Found> own;
  {
    // Root sees every user's folder; only names and owners are read here.
    const auto asRoot = m_access->AsRoot();
    UniqueDir top = UniqueDir::FromFd(asRoot->Active() ? m_access->OpenFolder(folder.strPath, true) : UniqueFd());
    while (struct dirent* group = top ? ::readdir(top.get()) : nullptr) {
      if (IsDotOrDotDot(group->d_name)) continue;
      UniqueDir middle = UniqueDir::FromFd(
          UniqueFd(::openat(::dirfd(top.get()), group->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)));
      while (struct dirent* item = middle ? ::readdir(middle.get()) : nullptr) {
        struct stat st;
        if (IsDotOrDotDot(item->d_name) ||
            ::fstatat(::dirfd(middle.get()), item->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
          continue;
        if (S_ISDIR(st.st_mode) && st.st_uid == m_access->UserUid())
          own.push_back({folder.strPath + "/" + group->d_name + "/" + item->d_name, st.st_dev, st.st_ino});
      }
    }
  }
  const auto asUser = m_access->AsUser();
  if (!asUser->Active()) return;
  for (const Found& found : own) {
    // The two folders above it are root's: only the last step could have
    // been changed since, and it is not followed and must be the one seen.
    UniqueFd fd(::open(found.path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st;
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || st.st_dev != found.dev || st.st_ino != found.ino) continue;
    m_usersOwnFolders.push_back(found.path);
    ListFolder(fd.release(), found.path, folder.nLevel, 2, true);
  }
}

bool CAppLeftoverIndex::IsDistinctiveKeyword(const std::string& lowerKeyword) {
  if (lowerKeyword.size() < kMinKeywordLength || IsLibraryFolderName(lowerKeyword)) return false;
  // A bundle identifier of only two parts ("com.google") names a vendor, not
  // an application: it would take every com.google.* entry of every
  // application of that vendor.
  if (lowerKeyword.find(' ') == std::string::npos &&
      std::count(lowerKeyword.begin(), lowerKeyword.end(), '.') == 1 && lowerKeyword.front() != '.' &&
      lowerKeyword.back() != '.')
    return false;
  // The runs of letters and digits.
  size_t begin = 0;
  while (begin < lowerKeyword.size()) {
    if (!IsRunByte(static_cast<unsigned char>(lowerKeyword[begin]))) {
      ++begin;
      continue;
    }
    size_t end = begin;
    while (end < lowerKeyword.size() && IsRunByte(static_cast<unsigned char>(lowerKeyword[end]))) ++end;
    if (!IsGenericWord(lowerKeyword.substr(begin, end - begin))) return true;
    begin = end;
  }
  return false;
}

bool CAppLeftoverIndex::IsProtectedPath(const std::string& lowerPath, bool isDir) const {
  // Compared lower-cased: the system's disks ignore case, so "mobile
  // documents" is the same folder.
  for (const std::string& folder : m_neverLower) {
    if (platform::IsInsideFolder(lowerPath, folder)) return true;
    if (isDir && platform::IsInsideFolder(folder, lowerPath)) return true;
  }
  if (!isDir) return false;
  for (const std::string& folder : m_tableFoldersLower)
    if (platform::IsInsideFolder(folder, lowerPath)) return true;
  return false;
}

// Lists the entries of an open folder (taking over its descriptor), at
// `depth` below the table folder, entering sub-folders while `level` allows.
// Entries are read relative to the descriptor and sub-folders opened without
// following links, so a folder swapped for a link is never followed.
void CAppLeftoverIndex::ListFolder(int folderFd, const std::string& folder, int level, int depth, bool usersSide) {
  UniqueDir dir = UniqueDir::FromFd(UniqueFd(folderFd));
  if (!dir) return;
  const int here = ::dirfd(dir.get());
  while (struct dirent* item = ::readdir(dir.get())) {
    const char* name = item->d_name;
    if (!std::strcmp(name, ".") || !std::strcmp(name, "..")) continue;
    struct stat st;
    if (::fstatat(here, name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    std::string path = folder + "/" + name;
    if (S_ISLNK(st.st_mode)) {
      DbgPrintA("忽略快捷方式:[%s]\n", path.c_str());
      continue;
    }
    const size_t index = m_entries.size();
    Entry entry;
    entry.isDir = S_ISDIR(st.st_mode);
    // What the entry holds on the disk, a file's blocks as a folder's.
    entry.size = entry.isDir ? 0 : static_cast<int64_t>(st.st_blocks) * 512;
    entry.lowerName = LowerCopy(name);
    entry.isProtected = IsProtectedPath(LowerCopy(path), entry.isDir);
    entry.topLevel = depth == 0;
    entry.usersSide = usersSide;
    entry.path = std::move(path);
    m_entries.push_back(std::move(entry));
    const bool enter = level == -1 || depth + 1 <= level;
    if (m_entries[index].isDir && enter && depth + 1 < kMaxDepth) {
      int child = ::openat(here, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      // A copy: listing the child grows m_entries, which moves its strings.
      const std::string childPath = m_entries[index].path;
      if (child >= 0) ListFolder(child, childPath, level, depth + 1, usersSide);
    }
    m_entries[index].end = static_cast<uint32_t>(m_entries.size());
  }
}

ST_BaseData CAppLeftoverIndex::MakeRecord(Entry& entry) {
  // A folder matched by several applications is measured once.
  // Measured with the identity it was listed with, never through a link.
  if (entry.isDir && !entry.sized) {
    const auto identity = entry.usersSide ? m_access->AsUser() : m_access->AsRoot();
    entry.size = identity->Active() ? CCheckFile::GetFileDirPhycicalSizeNoLinks(entry.path) : 0;
    entry.sized = true;
  }
  ST_BaseData record;
  record.strPath = entry.path;
  record.bIsDir = entry.isDir;
  record.llSize = entry.size;
  return record;
}

std::vector<AppFileMap> CAppLeftoverIndex::FindLeftovers(const std::vector<ST_AppKeys>& apps,
                                                         const std::vector<ST_AppKeys>& installed) {
  std::vector<AppFileMap> result(apps.size());
  const CKeywordOwners owners(apps, installed);
  // blocked[app] > 0 while inside a folder that is already that
  // application's leftover: its content is not looked at for it.
  std::vector<uint32_t> blocked(apps.size(), 0);
  struct Frame {
    uint32_t end;
    std::vector<size_t> apps;
  };
  for (const Root& root : m_roots) {
    std::vector<Frame> open;
    for (uint32_t i = root.begin; i <= root.end; ++i) {
      while (!open.empty() && open.back().end <= i) {
        for (size_t app : open.back().apps) --blocked[app];
        open.pop_back();
      }
      if (i == root.end) break;
      Entry& entry = m_entries[i];
      if (entry.isProtected) continue;
      Frame frame{entry.end, {}};
      for (size_t app : owners.Owners(entry.lowerName)) {
        if (blocked[app]) continue;
        if (root.wholeNames && entry.topLevel && !NamesWholly(apps[app], entry.lowerName)) continue;
        InsertToMap(root.type, MakeRecord(entry), result[app]);
        if (entry.end > i + 1) {
          ++blocked[app];
          frame.apps.push_back(app);
        }
      }
      if (!frame.apps.empty()) open.push_back(std::move(frame));
    }
  }
  return result;
}
