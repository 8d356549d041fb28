// The profiles of an install of a browser of Chrome's family
// (ChromeFamily.h): the folders of its user-data folder that Chrome's
// profile picker lists, with the names the user gave them, and the text
// that names one profile of one install in records (the scan's items, the
// record of unfinished erases).
//
// Nothing is cached; thread-safe.
#pragma once

#include <string>
#include <vector>

#include "platform/LinuxPlaces.h"

namespace platform {

// One profile of a user-data folder.
struct ChromeProfile {
  std::string folder;  // its folder's name in the user-data folder: "Default", "Profile 1"
  std::string name;    // the name the user gave it in the browser ("Work"), else the folder's name
};
// The profiles of a user-data folder (itself maybe a link) whose folders
// are there (a folder, not a link): those "Local State"'s profile.info_cache
// lists, with the name it gives each, and every folder named as the
// browser names its profiles ("Default", "Profile N") that holds
// "Preferences" (a regular file, not a link) though the list forgot it (a
// crash, a sync, a copied home), named by its folder; where "Local State"
// cannot be read (missing, unreadable, not JSON, no such list), each
// sub-folder holding "Preferences", named by its Preferences'
// profile.name. "Default" is a profile whenever its folder is there. "Default" first, then by folder name ("Profile 2" before
// "Profile 10"); a name that cannot be a folder's (empty, ".", "..", a
// "/" or a control character in it) is passed over.
std::vector<ChromeProfile> ChromeProfiles(const std::string& userDataFolder);
// Whether the text can name a profile's folder (see above).
bool IsChromeProfileFolderName(const std::string& name);

// The text that names one profile of one install where a record must:
// "<install id>/<folder>" ("chromium-flatpak/Profile 1").
std::string ChromeProfileKey(const ChromeBrowserPlace& place, const std::string& folder);
// The install of the browser in that home and the profile folder's name
// that a key names; false when it names none of them (the folder itself
// need not be there).
bool FindChromeProfile(ChromeBrowser browser, const std::string& home, const std::string& key,
                       ChromeBrowserPlace* place, std::string* folder);

}  // namespace platform
