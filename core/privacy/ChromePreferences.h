// What the erase of a Chrome-family profile reads of its preferences
// ("Preferences", and "Secure Preferences" where the browser keeps the
// extensions' settings protected): which search engine is the default
// one, and whether an extension's background runs as a service worker;
// and what the browsing history's erase takes out of "Preferences": the
// sites' engagement scores.
//
// Runs on the caller's thread; no state.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The default search engine as the profile's preferences name it: by the
// engines' sync GUIDs (default_search_provider.guid and .synced_guid,
// default_search_provider_data.template_url_data.synced_guid) and row ids
// (default_search_provider_data.template_url_data.id). Both empty when the
// preferences name none (the browser then uses a shipped engine).
struct ChromeDefaultSearchEngine {
  std::vector<std::string> guids;
  std::vector<std::string> ids;
};
// nullopt (logged) when "Preferences" is there but cannot be read or is
// not JSON: which engine is the default is then unknown.
std::optional<ChromeDefaultSearchEngine> ReadChromeDefaultSearchEngine(const std::string& profileFolder);

// Whether an extension of the profile has its service worker registered
// (extensions.settings.<id>.service_worker_registration_info in either
// preferences file): its registration then lies in "Service Worker/"
// beside the sites'. nullopt (logged) when a preferences file is there but
// cannot be read or is not JSON.
std::optional<bool> ChromeHasExtensionServiceWorkers(const std::string& profileFolder);

// Takes out of the profile's "Preferences" the entries of every http and
// https site in the maps the browser scores the sites visited by
// (profile.content_settings.exceptions.site_engagement, media_engagement
// and notification_interactions), as the browser's own "clear history"
// does; the entries of its own pages (chrome://) and of extensions stay.
// Written as the browser writes the file: a whole new file, with the old
// one's mode, renamed over it; every byte but the entries taken out stays
// as it was, so the MACs the browser keeps of its tracked settings
// ("protection", computed over their values as serialised) still match.
// "Secure Preferences" is never touched. The browser must not run (it
// writes the file back from memory). 0 when done, or when there is no
// file or it names no such site; else (logged, the file unchanged) the
// system's errno (ELOOP for a link in its place, EMLINK for a file with
// other names) or CLEAN_RESULT_NOT_FINISHED when it is not JSON.
int EraseChromeSiteEngagement(const std::string& profileFolder);
