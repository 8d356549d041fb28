#include "privacy/FinderHistory.h"

#include <cstring>
#include <optional>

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

// The display names of one list in its order (an empty name included). A
// list that cannot be read counts as empty; skipped lines are logged
// without their text, which may name the user's files.
void EnumSharedFileList(SharedFileListType type, const std::string& home, std::vector<std::string>& names) {
  names.clear();
  const platform::SharedFileList list(type, home);
  platform::SharedFileListSnapshot snapshot = list.Snapshot();
  if (snapshot.error != 0)
    ZXLOG_WARN("recent items list %s unreadable: %s", list.Path().c_str(), std::strerror(snapshot.error));
  if (!snapshot.problems.empty())
    ZXLOG_WARN("recent items list %s: %zu malformed lines skipped", list.Path().c_str(), snapshot.problems.size());
  names.reserve(snapshot.items.size());
  for (platform::SharedFileListItem& item : snapshot.items) names.push_back(std::move(item.displayName));
}

}  // namespace

CFinderHistory::CFinderHistory(std::string home) : m_strHome(std::move(home)) { EnumHistory(); }

CFinderHistory::~CFinderHistory() { m_vecHistory.clear(); }

void CFinderHistory::EnumHistory() {
  struct Kind {
    SharedFileListType list;
    ENThirdLevelScanType flag;
    const char* title;  // trace only
    const char* pathPrefix;
  };
  static constexpr Kind kKinds[] = {
      {SharedFileListType::RecentServerItems, THIRD_SCAN_RECENT_SERVERS, "Server", "/Volumes/"},
      {SharedFileListType::RecentDocumentItems, THIRD_SCAN_RECENT_DOCUMENTS, "Document", ""},
      {SharedFileListType::RecentApplicationItems, THIRD_SCAN_RECENT_APPLICATIONS, "Application", ""},
  };
  std::vector<std::string> names;
  for (const Kind& kind : kKinds) {
    DbgPrintA("\n----%s history-----:\n", kind.title);
    EnumSharedFileList(kind.list, m_strHome, names);
    for (std::string& name : names) {
      DbgPrintA("%s => %s\n", kind.title, name.c_str());
      ST_BaseData entry;
      entry.strPath = kind.pathPrefix + name;
      entry.strName = std::move(name);
      entry.nFlag = kind.flag;
      m_vecHistory.push_back(std::move(entry));
    }
  }
  DbgPrintA("\n");
}

bool CFinderHistory::DeleteHistory(const std::string& home, const ST_BaseData* pData) {
  if (!pData) return false;
  const std::optional<SharedFileListType> type = ListOfKind(pData->nFlag);
  if (!type) return false;
  platform::SharedFileList list(*type, home);
  const std::string& name = pData->strName;
  size_t removed = 0;
  // An entry without a name is never the one asked for, even for an empty
  // strName.
  const int status = list.Remove(
      [&name](const platform::SharedFileListItem& item) {
        return !item.displayName.empty() && item.displayName == name;
      },
      true, &removed);
  if (status != 0) {
    DbgPrintA("ERR:Remove fail 0x%x\n", static_cast<unsigned>(status));
    ZXLOG_WARN("recent items list %s not rewritten: %s", list.Path().c_str(), std::strerror(status));
    return false;
  }
  if (removed == 0) return false;
  DbgPrintA("ERR:Remove SUCCESS! [%s]\n", pData->strPath.c_str());
  return true;
}
