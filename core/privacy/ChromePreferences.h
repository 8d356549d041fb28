// What the erase of a Chrome-family profile reads of its preferences
// ("Preferences", and "Secure Preferences" where the browser keeps the
// extensions' settings protected): which search engine is the default
// one, and whether an extension's background runs as a service worker.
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
