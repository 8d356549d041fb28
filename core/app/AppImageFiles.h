// AppImages as applications: single executable files named "*.AppImage"
// that the user keeps in ~/Applications or on the desktop. What makes one
// an application, its name, and the files it leaves in the home: the
// desktop entry that starts it (with that entry's icon files) and the
// entries at the top level of the XDG configuration, cache, data and state
// folders whose whole name is the application's name or the entry's id,
// case ignored ("Quillnote", "quillnote"; never "quillnote-git-notes").
//
// Plain functions; they read the file system afresh at each call.
#pragma once

#include <string>
#include <vector>

#include "app/AppFileTypes.h"

namespace appimage {

// Whether a file name ends in ".AppImage", in any case, with something before.
bool IsAppImageName(const std::string& fileName);

// The application's name from its file name: the text before the first "-"
// followed by a digit, before "-x86_64" or "-aarch64" (any case), or before
// ".AppImage", whichever comes first ("Quillnote-1.4.16-x86_64.AppImage"
// gives "Quillnote"); the whole name without ".AppImage" when that would be
// empty.
std::string AppNameOf(const std::string& fileName);

// Whether path is an AppImage as the scan lists it: a regular file (not a
// link) with an AppImage name, that someone may execute, lying directly in
// one of platform::AppImageFolders(home).
bool IsListedAppImage(const std::string& home, const std::string& path);

// The AppImages of the folders, in folder order, then directory order.
std::vector<std::string> ListAppImages(const std::string& home);

// The leftovers of the AppImage at path named name: the desktop entries
// that start it and their icon files (APP_FILE_SUPPORT), and the whole-name
// matches in the configuration (APP_FILE_PREFERENCES), cache
// (APP_FILE_CACHES), data and state (APP_FILE_SUPPORT) folders. The
// applications and icons folders themselves are never leftovers.
AppFileMap FindLeftovers(const std::string& home, const std::string& path, const std::string& name);

}  // namespace appimage
