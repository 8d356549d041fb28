#include "privacy/ChromePreferences.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <initializer_list>

#include <platform/JsonText.h>
#include <platform/PosixHandles.h>
#include <platform/TextFileIo.h>

#include "BrevoxCore/CleanOutcome.h"
#include "ZxLib.h"

namespace {

constexpr const char* kPreferencesFiles[] = {"Preferences", "Secure Preferences"};
// A profile's preferences are some hundred kilobytes, a few megabytes with
// many sites' settings.
constexpr size_t kMaxPreferencesBytes = 64u * 1024 * 1024;

using Keys = std::vector<std::string>;
using platform::json::Kind;

// The maps of Preferences' content settings that score the sites visited:
// how much the user engaged with each, how often its media played, how
// many of its notifications were shown and clicked.
constexpr const char* kEngagementMaps[] = {"site_engagement", "media_engagement", "notification_interactions"};
// The temporary file a rewrite of Preferences goes through: a name of this
// program's own, so a copy a cut-short rewrite left is found again.
constexpr const char* kPreferencesTempPrefix = ".Preferences.ostrel-";

// Whether the member is one site's entry in an engagement map: its key a
// pattern pair whose first pattern is an http or https address
// ("https://example.com:443,*").
bool IsSiteEngagementEntry(const Keys& keys) {
  if (keys.size() != 5 || keys[0] != "profile" || keys[1] != "content_settings" || keys[2] != "exceptions")
    return false;
  bool engagement = false;
  for (const char* map : kEngagementMaps) engagement = engagement || keys[3] == map;
  const std::string& site = keys[4];
  return engagement && (site.rfind("http://", 0) == 0 || site.rfind("https://", 0) == 0);
}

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

int EraseChromeSiteEngagement(const std::string& profileFolder) {
  const char* name = kPreferencesFiles[0];
  const std::string path = profileFolder + "/" + name;
  UniqueFd dir(::open(profileFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW));
  if (!dir.valid()) {
    const int err = errno;
    if (err == ENOENT) return 0;
    ZXLOG_WARN("Chrome preferences in %s not rewritten: %s", profileFolder.c_str(), std::strerror(err));
    return err;
  }
  // Never through a link, never a file that has other names: what is
  // rewritten is the profile's own file.
  std::string text;
  int err = platform::textfile::ReadRegularFileAt(dir.get(), name, kMaxPreferencesBytes, &text);
  if (err == ENOENT) return 0;
  if (err != 0) {
    ZXLOG_WARN("Chrome preferences %s not rewritten: %s", path.c_str(), std::strerror(err));
    return err;
  }
  const std::optional<std::string> kept = platform::json::WithoutMembers(text, IsSiteEngagementEntry);
  if (!kept) {
    ZXLOG_WARN("Chrome preferences %s not rewritten: not JSON", path.c_str());
    return CLEAN_RESULT_NOT_FINISHED;
  }
  if (*kept == text) return 0;
  // A copy an earlier rewrite left when it was cut short still names the
  // sites.
  platform::textfile::RemoveLeftTemporariesAt(dir.get(), kPreferencesTempPrefix);
  err = platform::textfile::WriteFileAtomicallyAt(dir.get(), name, *kept, 0600, kPreferencesTempPrefix);
  if (err != 0) {
    ZXLOG_WARN("Chrome preferences %s not rewritten: %s", path.c_str(), std::strerror(err));
    return err;
  }
  return 0;
}
