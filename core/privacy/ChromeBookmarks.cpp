/*
 * Gathers the text of every JSON string member named "url", at any depth, from a profile's
 * bookmarks file, either read from disk through the size-capped reader or already given as text. A
 * missing file yields an empty set; an unreadable or non-JSON file yields nullopt and is logged.
 */
#include "privacy/ChromeBookmarks.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <platform/JsonText.h>
#include <platform/TextFileIo.h>

#include "ZxLib.h"

namespace {

// A profile's bookmarks are a few megabytes at most.
constexpr size_t kMaxBookmarksBytes = 64u * 1024 * 1024;

}  // namespace

std::optional<std::set<std::string>> ChromeBookmarkedUrlsOfText(const std::string& json) {
  std::set<std::string> urls;
  const bool read = platform::json::WalkMembers(
      json, [&urls](const std::vector<std::string>& keys, platform::json::Kind kind, const std::string& text) {
        // keys.back() is the innermost member name, so a "url" string counts whatever object holds
        // it; repeated addresses collapse in the set.
        if (kind == platform::json::Kind::kString && keys.back() == "url") urls.insert(text);
      });
  if (!read) return std::nullopt;
  return urls;
}

std::optional<std::set<std::string>> ReadChromeBookmarkedUrls(const std::string& path) {
  std::string text;
  const int err = platform::textfile::ReadRegularFile(path, kMaxBookmarksBytes, &text);
  // A missing file is a profile with no bookmarks, not a failure.
  if (err == ENOENT) return std::set<std::string>();
  if (err != 0) {
    ZXLOG_WARN("bookmarks %s not read: %s", path.c_str(), std::strerror(err));
    return std::nullopt;
  }
  std::optional<std::set<std::string>> urls = ChromeBookmarkedUrlsOfText(text);
  if (!urls) ZXLOG_WARN("bookmarks %s not read: not JSON", path.c_str());
  return urls;
}
