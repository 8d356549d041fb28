#include "scan/DupCleanGuard.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <platform/PathRules.h>

#include "ZxLib.h"
#include "scan/LargeFileCleanCheck.h"

CDupKeptFiles& CDupKeptFiles::GetInstance() {
  // Never freed: a clean may run on the clean thread until the process ends.
  static CDupKeptFiles* instance = new CDupKeptFiles();
  return *instance;
}

void CDupKeptFiles::Remember(const std::shared_ptr<const DupReportedGroup>& group) {
  std::lock_guard<std::mutex> guard(m_lock);
  for (const std::string& path : group->members) {
    // An earlier group's entry is keyed by that group's text: both go.
    m_files.erase(path);
    m_files.emplace(path, group);
  }
}

void CDupKeptFiles::Clear() {
  std::unordered_map<std::string_view, std::shared_ptr<const DupReportedGroup>> gone;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    gone.swap(m_files);  // the buckets go too, not only the entries
  }
}  // freed outside the lock

size_t CDupKeptFiles::Size() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_files.size();
}

std::shared_ptr<const DupReportedGroup> CDupKeptFiles::Lookup(const std::string& path,
                                                              const std::string& digest) const {
  std::shared_ptr<const DupReportedGroup> group = GroupOf(path);
  return group && group->digest == digest ? group : nullptr;
}

std::shared_ptr<const DupReportedGroup> CDupKeptFiles::GroupOf(const std::string& path) const {
  std::lock_guard<std::mutex> guard(m_lock);
  auto it = m_files.find(path);
  return it == m_files.end() ? nullptr : it->second;
}

namespace {

bool IsDigestText(const std::string& text) {
  if (text.size() != 32) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// The deepest folder that holds every path (all absolute): "/" at least.
std::string DeepestCommonFolder(const std::vector<std::string>& paths) {
  std::string folder = paths.front();
  do {
    const size_t slash = folder.rfind('/');
    folder.erase(slash == 0 ? 1 : slash);
  } while (folder != "/" && !std::all_of(paths.begin(), paths.end(), [&](const std::string& p) {
             return platform::IsStrictlyInsideFolder(p, folder);
           }));
  return folder;
}

}  // namespace

std::shared_ptr<const DupReportedGroup> DupGroupFromItems(const std::vector<ST_BaseData>& items, std::string* why) {
  auto group = std::make_shared<DupReportedGroup>();
  for (const ST_BaseData& item : items) {
    std::string digest = item.strId;
    ZxLib::StrToLower(digest);
    if (!IsDigestText(digest)) {
      *why = "an item without a digest: " + item.strPath;
      return nullptr;
    }
    if (group->members.empty()) group->digest = digest;
    if (digest != group->digest) {
      *why = "items of two digests: " + item.strPath;
      return nullptr;
    }
    const int role = DupRole(item.nFlag);
    if (role != 0 && role != 1) {
      *why = "an item that is neither a kept file nor a copy: " + item.strPath;
      return nullptr;
    }
    const std::string& path = item.strPath;
    if (!IsAbsoluteWithoutDots(path) || path.size() < 2 || path.back() == '/' || path.find("//") != std::string::npos) {
      *why = "not a plain absolute path: " + item.strPath;
      return nullptr;
    }
    if (std::find(group->members.begin(), group->members.end(), item.strPath) != group->members.end()) continue;
    // The kept file first, as a scan reports it.
    if (role == 0)
      group->members.insert(group->members.begin(), item.strPath);
    else
      group->members.push_back(item.strPath);
  }
  if (group->members.size() < 2) {
    *why = "fewer than two files";
    return nullptr;
  }
  // An item's size is what deleting it frees, not its length.
  group->length = kDupLengthUnknown;
  group->root = DeepestCommonFolder(group->members);
  return group;
}
