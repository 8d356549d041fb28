#include "app/AppLeftoverIndex.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include <platform/PosixHandles.h>

#include "ZxLib.h"
#include "app/KeywordMatcher.h"
#include "util/CheckFile.h"

namespace {

std::string Lower(std::string text) {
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

// The keywords of all applications and the identifiers that guard other
// applications' data, in one matcher.
class CKeywordOwners {
 public:
  CKeywordOwners(const std::vector<ST_AppKeys>& apps, const std::vector<std::string>& installedIds)
      : m_appId(apps.size(), CKeywordMatcher::npos) {
    for (size_t app = 0; app < apps.size(); ++app) {
      for (const std::string& keyword : apps[app].keywords) {
        if (!CAppLeftoverIndex::IsDistinctiveKeyword(keyword)) continue;
        Slot(m_matcher.Add(keyword)).apps.push_back(app);
      }
      m_appId[app] = AddId(apps[app].id);
    }
    for (const std::string& id : installedIds) AddId(Lower(id));
    m_matcher.Build();
  }

  // The applications whose leftover the entry name is (ascending, each
  // once): those with a keyword standing in it as a word, unless it names
  // another application. name: the same name in its real case.
  std::vector<size_t> Owners(const std::string& lowerName, const std::string& name) const {
    std::vector<size_t> owners;
    const std::vector<CKeywordMatcher::Match> found = m_matcher.Find(lowerName, name);
    for (const CKeywordMatcher::Match& match : found) {
      if (!match.wholeToken) continue;
      for (size_t app : m_slots[match.keyword].apps)
        if (!HoldsOtherId(app, found)) owners.push_back(app);
    }
    std::sort(owners.begin(), owners.end());
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    return owners;
  }

 private:
  struct SlotInfo {
    std::vector<size_t> apps;  // applications having this keyword
    bool isId = false;         // an installed application's identifier
  };

  SlotInfo& Slot(size_t keyword) {
    if (m_slots.size() <= keyword) m_slots.resize(keyword + 1);
    return m_slots[keyword];
  }

  size_t AddId(const std::string& id) {
    if (id.size() < CAppLeftoverIndex::kMinKeywordLength) return CKeywordMatcher::npos;
    const size_t keyword = m_matcher.Add(id);
    Slot(keyword).isId = true;
    return keyword;
  }

  // True when the name (whose keywords are found) holds the identifier of
  // another application anywhere, other than a part of this application's
  // own identifier that stands in the name as a word. Found as a
  // mere substring, another identifier still protects: the safe side.
  bool HoldsOtherId(size_t app, const std::vector<CKeywordMatcher::Match>& found) const {
    const size_t own = m_appId[app];
    bool ownToken = false;
    for (const CKeywordMatcher::Match& match : found) ownToken = ownToken || (match.keyword == own && match.wholeToken);
    for (const CKeywordMatcher::Match& match : found) {
      if (!m_slots[match.keyword].isId || match.keyword == own) continue;
      if (ownToken && m_matcher.Keyword(own).find(m_matcher.Keyword(match.keyword)) != std::string::npos) continue;
      return true;
    }
    return false;
  }

  CKeywordMatcher m_matcher;
  std::vector<SlotInfo> m_slots;  // by keyword index
  std::vector<size_t> m_appId;    // keyword index of each application's identifier, or npos
};

}  // namespace

CAppLeftoverIndex::CAppLeftoverIndex(const AppFileConfigMap& table) {
  for (const auto& row : table)
    for (const ST_AppFileItemConfig& folder : row.second) m_tableFoldersLower.push_back(Lower(folder.strPath));
  for (const auto& row : table) {
    for (const ST_AppFileItemConfig& folder : row.second) {
      const uint32_t begin = static_cast<uint32_t>(m_entries.size());
      // The table folder itself may be reached through a link, as opendir would.
      int fd = ::open(folder.strPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (fd >= 0) ListFolder(fd, folder.strPath, folder.nLevel, 0);
      m_roots.push_back({row.first, begin, static_cast<uint32_t>(m_entries.size())});
    }
  }
}

bool CAppLeftoverIndex::IsDistinctiveKeyword(const std::string& lowerKeyword) {
  if (lowerKeyword.size() < kMinKeywordLength) return false;
  // A bundle identifier of only two parts ("com.google") names a vendor, not
  // an application: it would take every com.google.* entry of every
  // application of that vendor.
  if (lowerKeyword.find(' ') == std::string::npos &&
      std::count(lowerKeyword.begin(), lowerKeyword.end(), '.') == 1 && lowerKeyword.front() != '.' &&
      lowerKeyword.back() != '.')
    return false;
  // The runs of word bytes, as the matcher splits tokens.
  size_t begin = 0;
  while (begin < lowerKeyword.size()) {
    if (!CKeywordMatcher::IsWordByte(static_cast<unsigned char>(lowerKeyword[begin]))) {
      ++begin;
      continue;
    }
    size_t end = begin;
    while (end < lowerKeyword.size() && CKeywordMatcher::IsWordByte(static_cast<unsigned char>(lowerKeyword[end])))
      ++end;
    if (!IsGenericWord(lowerKeyword.substr(begin, end - begin))) return true;
    begin = end;
  }
  return false;
}

bool CAppLeftoverIndex::IsProtectedPath(const std::string& lowerPath) const {
  for (const std::string& folder : m_tableFoldersLower) {
    if (folder.size() < lowerPath.size()) continue;
    if (folder.compare(0, lowerPath.size(), lowerPath) != 0) continue;
    if (folder.size() == lowerPath.size() || folder[lowerPath.size()] == '/') return true;
  }
  return false;
}

// Lists the entries of an open folder (taking over its descriptor), at
// `depth` below the table folder, entering sub-folders while `level` allows.
// Entries are read relative to the descriptor and sub-folders opened without
// following links, so a folder swapped for a link is never followed.
void CAppLeftoverIndex::ListFolder(int folderFd, const std::string& folder, int level, int depth) {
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
    entry.size = entry.isDir ? 0 : static_cast<int64_t>(st.st_size);
    entry.lowerName = Lower(name);
    entry.isProtected = entry.isDir && IsProtectedPath(Lower(path));
    entry.path = std::move(path);
    m_entries.push_back(std::move(entry));
    const bool enter = level == -1 || depth + 1 <= level;
    if (m_entries[index].isDir && enter && depth + 1 < kMaxDepth) {
      int child = ::openat(here, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      // A copy: listing the child grows m_entries, which moves its strings.
      const std::string childPath = m_entries[index].path;
      if (child >= 0) ListFolder(child, childPath, level, depth + 1);
    }
    m_entries[index].end = static_cast<uint32_t>(m_entries.size());
  }
}

ST_BaseData CAppLeftoverIndex::MakeRecord(Entry& entry) {
  // A folder matched by several applications is measured once.
  if (entry.isDir && !entry.sized) {
    entry.size = CCheckFile::GetFileDirPhycicalSize(entry.path);
    entry.sized = true;
  }
  ST_BaseData record;
  record.strPath = entry.path;
  record.bIsDir = entry.isDir;
  record.llSize = entry.size;
  return record;
}

std::vector<AppFileMap> CAppLeftoverIndex::FindLeftovers(const std::vector<ST_AppKeys>& apps,
                                                         const std::vector<std::string>& installedIds) {
  std::vector<AppFileMap> result(apps.size());
  const CKeywordOwners owners(apps, installedIds);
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
      const size_t slash = entry.path.rfind('/');
      for (size_t app : owners.Owners(entry.lowerName, entry.path.substr(slash + 1))) {
        if (blocked[app]) continue;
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
