#include "privacy/FinderHistory.h"

#include "BrevoxCore/CleanOutcome.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include <platform/LinuxPlaces.h>
#include <platform/RecentlyUsedXbel.h>
#include <platform/SharedFileList.h>

#include "ZxLib.h"

namespace {

using platform::SharedFileListType;

std::optional<SharedFileListType> ListOfKind(int kind) {
  switch (kind) {
    case THIRD_SCAN_RECENT_APPLICATIONS:
      return SharedFileListType::RecentApplicationItems;
    case THIRD_SCAN_RECENT_SERVERS:
      return SharedFileListType::RecentServerItems;
    case THIRD_SCAN_RECENT_DOCUMENTS:
      return SharedFileListType::RecentDocumentItems;
    default:
      return std::nullopt;
  }
}

const char* PathPrefixOf(int kind) { return kind == THIRD_SCAN_RECENT_SERVERS ? "/Volumes/" : ""; }

// The path an entry is reported with, which with its display name tells
// it from every other entry of its list: its target (a server's is its
// /Volumes/ mount), or, when the list does not know it, "/Volumes/<name>"
// for a server and the name itself for the others.
std::string ShownPath(int kind, const platform::SharedFileListItem& item) {
  return item.targetPath.empty() ? PathPrefixOf(kind) + item.displayName : item.targetPath;
}

// The entries of one list in its order (one without a name included). A
// list that cannot be read counts as empty; skipped lines are logged
// without their text, which may name the user's files.
std::vector<platform::SharedFileListItem> EnumSharedFileList(SharedFileListType type, const std::string& home) {
  const platform::SharedFileList list(type, home);
  platform::SharedFileListSnapshot snapshot = list.Snapshot();
  if (snapshot.error != 0)
    ZXLOG_WARN("recent items list %s unreadable: %s", list.Path().c_str(), std::strerror(snapshot.error));
  if (!snapshot.problems.empty())
    ZXLOG_WARN("recent items list %s: %zu malformed lines skipped", list.Path().c_str(), snapshot.problems.size());
  return std::move(snapshot.items);
}

// The kind of a recent-files bookmark by its address; 0 for one that is not
// listed (a web page, the desktop's own trash:// or recent:// places).
int XbelKindOf(const std::string& href) {
  if (!platform::XbelLocalPath(href).empty()) return THIRD_SCAN_RECENT_DOCUMENTS;
  return platform::IsXbelServerScheme(platform::XbelScheme(href)) ? THIRD_SCAN_RECENT_SERVERS : 0;
}

// The recent-files list's entries in the order EnumHistory gives them.
std::vector<ST_BaseData> EnumXbelHistory(const std::string& home) {
  const std::string path = platform::RecentlyUsedXbelPath(home);
  platform::XbelSnapshot snapshot = platform::ReadXbelBookmarks(path);
  std::vector<ST_BaseData> entries;
  if (snapshot.error != 0) {
    if (snapshot.error != ENOENT)
      ZXLOG_WARN("recent files list %s unreadable: %s", path.c_str(), std::strerror(snapshot.error));
    return entries;
  }
  for (int kind : {THIRD_SCAN_RECENT_SERVERS, THIRD_SCAN_RECENT_DOCUMENTS}) {
    for (const platform::XbelBookmark& bookmark : snapshot.bookmarks) {
      if (bookmark.href.empty() || XbelKindOf(bookmark.href) != kind) continue;
      ST_BaseData entry;
      entry.strId = bookmark.href;
      entry.strPath = kind == THIRD_SCAN_RECENT_DOCUMENTS ? platform::XbelLocalPath(bookmark.href) : bookmark.href;
      entry.strName = !bookmark.title.empty() ? bookmark.title
                      : kind == THIRD_SCAN_RECENT_DOCUMENTS ? entry.strPath.substr(entry.strPath.rfind('/') + 1)
                                                            : bookmark.href;
      entry.nFlag = kind;
      entries.push_back(std::move(entry));
    }
  }
  // One item per application, in the order the list first names it.
  std::vector<std::string> applications;
  for (const platform::XbelBookmark& bookmark : snapshot.bookmarks)
    for (const std::string& name : bookmark.applications) {
      bool seen = name.empty();
      for (const std::string& known : applications) seen = seen || known == name;
      if (!seen) applications.push_back(name);
    }
  for (const std::string& name : applications) {
    ST_BaseData entry;
    entry.strId = name;
    entry.strName = name;
    entry.strPath = name;
    entry.nFlag = THIRD_SCAN_RECENT_APPLICATIONS;
    entries.push_back(std::move(entry));
  }
  return entries;
}

// A list's rewrite that failed, as a clean result: a malformed list is left
// unchanged with no reason of the system's.
int ListFailure(int status) { return status == EBADMSG ? CLEAN_RESULT_NOT_FINISHED : status; }

// Removes the recent-files list's entry of the record (see DeleteHistory).
int DeleteXbelHistory(const std::string& home, const ST_BaseData& data) {
  const std::string path = platform::RecentlyUsedXbelPath(home);
  size_t removed = 0;
  int status = 0;
  if (data.nFlag == THIRD_SCAN_RECENT_APPLICATIONS) {
    status = platform::RemoveXbelApplication(path, data.strId, &removed);
  } else {
    const std::string& href = data.strId;
    const int kind = data.nFlag;
    status = platform::RemoveXbelBookmarks(
        path, [&href, kind](const platform::XbelBookmark& b) { return b.href == href && XbelKindOf(b.href) == kind; },
        &removed);
  }
  if (status != 0) {
    ZXLOG_WARN("recent files list %s not rewritten: %s", path.c_str(), std::strerror(status));
    return ListFailure(status);
  }
  // An application is only named inside bookmarks: when the same erase has
  // taken every bookmark that named it, it is no longer a recent
  // application, which is what erasing it asks for. A bookmark that is not
  // there was not removed by this call: that stays a failure. (The
  // application's name is the user's private data: never logged.)
  if (removed == 0 && data.nFlag == THIRD_SCAN_RECENT_APPLICATIONS) {
    ZXLOG_INFO("recent application no longer in %s: nothing left to erase", path.c_str());
    return 0;
  }
  return removed > 0 ? 0 : CLEAN_RESULT_CHANGED;
}

}  // namespace

CFinderHistory::CFinderHistory(std::string home) : m_strHome(std::move(home)) { EnumHistory(); }

CFinderHistory::~CFinderHistory() { m_vecHistory.clear(); }

void CFinderHistory::EnumHistory() {
  struct Kind {
    SharedFileListType list;
    ENThirdLevelScanType flag;
    const char* title;  // trace only
  };
  static constexpr Kind kKinds[] = {
      {SharedFileListType::RecentServerItems, THIRD_SCAN_RECENT_SERVERS, "Server"},
      {SharedFileListType::RecentDocumentItems, THIRD_SCAN_RECENT_DOCUMENTS, "Document"},
      {SharedFileListType::RecentApplicationItems, THIRD_SCAN_RECENT_APPLICATIONS, "Application"},
  };
  // Traced by kind and count: an entry's name or address is the user's
  // private data, never logged.
  for (const Kind& kind : kKinds) {
    std::vector<platform::SharedFileListItem> items = EnumSharedFileList(kind.list, m_strHome);
    DbgPrintA("----%s history: %zu items-----\n", kind.title, items.size());
    for (platform::SharedFileListItem& item : items) {
      ST_BaseData entry;
      entry.strPath = ShownPath(kind.flag, item);
      entry.strName = std::move(item.displayName);
      entry.nFlag = kind.flag;
      m_vecHistory.push_back(std::move(entry));
    }
  }
  std::vector<ST_BaseData> recentFiles = EnumXbelHistory(m_strHome);
  DbgPrintA("----recent files list: %zu items-----\n", recentFiles.size());
  for (ST_BaseData& entry : recentFiles) m_vecHistory.push_back(std::move(entry));
}

int CFinderHistory::DeleteHistory(const std::string& home, const ST_BaseData* pData) {
  if (!pData) return CLEAN_RESULT_WRONG_ITEM;
  const std::optional<SharedFileListType> type = ListOfKind(pData->nFlag);
  if (!type) return CLEAN_RESULT_WRONG_ITEM;
  if (!pData->strId.empty()) return DeleteXbelHistory(home, *pData);
  platform::SharedFileList list(*type, home);
  const std::string& name = pData->strName;
  const std::string& path = pData->strPath;
  const int kind = pData->nFlag;
  size_t removed = 0;
  // The entry of this name and this path (its target), the first of them
  // when several share both: another entry of the same name is another
  // item. An entry without a name is never the one asked for, even for an
  // empty strName.
  const int status = list.Remove(
      [&name, &path, kind](const platform::SharedFileListItem& item) {
        return !item.displayName.empty() && item.displayName == name && ShownPath(kind, item) == path;
      },
      true, &removed);
  if (status != 0) {
    DbgPrintA("ERR:Remove fail 0x%x\n", static_cast<unsigned>(status));
    ZXLOG_WARN("recent items list %s not rewritten: %s", list.Path().c_str(), std::strerror(status));
    return ListFailure(status);
  }
  if (removed == 0) return CLEAN_RESULT_CHANGED;
  DbgPrintA("ERR:Remove SUCCESS! [recent item of kind %d]\n", kind);
  return 0;
}
