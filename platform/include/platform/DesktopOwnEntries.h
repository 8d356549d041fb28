// The desktop's own entries of the home's XDG folders: the names that the
// desktop session and the programs that come with it keep directly in
// $XDG_CONFIG_HOME, $XDG_CACHE_HOME, $XDG_DATA_HOME and $XDG_STATE_HOME
// (the login keyring in keyrings/, the Trash, the applications and icons
// folders, the sound server's, the mail client's and the browsers'
// profiles...). No application found in the home owns one of them, however
// it is named.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The names, as the desktop writes them.
const std::vector<std::string>& DesktopOwnEntryNames();

// Whether name is one of them, ASCII letter case ignored ("Keyrings").
bool IsDesktopOwnEntryName(const std::string& name);

}  // namespace platform
