// The addresses of a Chrome-family browser's bookmarks, read from the
// profile's "Bookmarks" file (JSON: folders of nodes, each bookmark an
// object with a "url" member). The browsing-history erase keeps the icons
// of these pages, as the browser's own "clear history" does.
//
// Runs on the caller's thread; no state.
#pragma once

#include <optional>
#include <set>
#include <string>

// Every "url" member's text in the file. An empty set when there is no
// file; nullopt (logged) when it cannot be read or is not JSON.
std::optional<std::set<std::string>> ReadChromeBookmarkedUrls(const std::string& path);
// The same for JSON text already read; nullopt when it is not JSON.
std::optional<std::set<std::string>> ChromeBookmarkedUrlsOfText(const std::string& json);
