#include "privacy/ChromePreferences.h"

#include <cerrno>
#include <cstring>
#include <initializer_list>

#include <platform/JsonText.h>
#include <platform/TextFileIo.h>

#include "ZxLib.h"

namespace {

constexpr const char* kPreferencesFiles[] = {"Preferences", "Secure Preferences"};
// A profile's preferences are some hundred kilobytes, a few megabytes with
// many sites' settings.
constexpr size_t kMaxPreferencesBytes = 64u * 1024 * 1024;

using Keys = std::vector<std::string>;
using platform::json::Kind;

// Walks one preferences file of the profile. True when it was read, or is
// not there; false (logged) when it cannot be read or is not JSON.
bool WalkPreferences(const std::string& profileFolder, const char* name, const platform::json::MemberVisitor& visit) {
  const std::string path = profileFolder + "/" + name;
  std::string text;
  const int err = platform::textfile::ReadRegularFile(path, kMaxPreferencesBytes, &text);
  if (err == ENOENT) return true;
  if (err != 0) {
    ZXLOG_WARN("Chrome preferences %s not read: %s", path.c_str(), std::strerror(err));
    return false;
  }
  if (!platform::json::WalkMembers(text, visit)) {
    ZXLOG_WARN("Chrome preferences %s not read: not JSON", path.c_str());
    return false;
  }
  return true;
}

bool Is(const Keys& keys, std::initializer_list<const char*> path) {
  if (keys.size() != path.size()) return false;
  size_t i = 0;
  for (const char* key : path)
    if (keys[i++] != key) return false;
  return true;
}

}  // namespace

std::optional<ChromeDefaultSearchEngine> ReadChromeDefaultSearchEngine(const std::string& profileFolder) {
  ChromeDefaultSearchEngine engine;
  const bool read =
      WalkPreferences(profileFolder, kPreferencesFiles[0], [&engine](const Keys& keys, Kind kind, const std::string& text) {
        if (text.empty() || (kind != Kind::kString && kind != Kind::kNumber)) return;
        if (Is(keys, {"default_search_provider", "guid"}) || Is(keys, {"default_search_provider", "synced_guid"}) ||
            Is(keys, {"default_search_provider_data", "template_url_data", "synced_guid"})) {
          engine.guids.push_back(text);
        } else if (Is(keys, {"default_search_provider_data", "template_url_data", "id"})) {
          engine.ids.push_back(text);
        }
      });
  if (!read) return std::nullopt;
  return engine;
}

std::optional<bool> ChromeHasExtensionServiceWorkers(const std::string& profileFolder) {
  bool found = false;
  for (const char* name : kPreferencesFiles) {
    const bool read = WalkPreferences(profileFolder, name, [&found](const Keys& keys, Kind, const std::string&) {
      found = found || (keys.size() == 4 && keys[0] == "extensions" && keys[1] == "settings" &&
                        keys[3] == "service_worker_registration_info");
    });
    if (!read) return std::nullopt;
  }
  return found;
}
