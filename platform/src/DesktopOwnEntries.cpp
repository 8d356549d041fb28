#include "platform/DesktopOwnEntries.h"

#include "platform/LinuxPlaces.h"
#include "TextHelpers.h"

namespace platform {

const std::vector<std::string>& DesktopOwnEntryNames() {
  static const std::vector<std::string> names{
      // The session and its settings.
      "keyrings", "Trash", "applications", "icons", "fonts", "mime", "sounds", "themes", "backgrounds", "autostart",
      "systemd", "dconf", "menus", "desktop-directories", "gtk-2.0", "gtk-3.0", "gtk-4.0", "gnome-shell",
      "gnome-session", "gnome-settings-daemon", "gnome-control-center", "xdg-desktop-portal", "ibus", "goa-1.0",
      "fontconfig", "user-dirs.dirs", "user-dirs.locale", "mimeapps.list", "recently-used.xbel",
      // The sound server.
      "pulse", "pipewire", "wireplumber",
      // The file manager, its metadata, search index and thumbnails.
      "nautilus", "gvfs-metadata", "tracker3", "thumbnails",
      // The programs that come with the desktop and keep the user's mail,
      // calendars and browsing.
      "evolution", "mozilla", "google-chrome", "chromium",
      // Flatpak's own installation, and this program's.
      "flatpak", kProgramFolderName};
  return names;
}

bool IsDesktopOwnEntryName(const std::string& name) {
  const std::string lower = text::LowerAscii(name);
  for (const std::string& own : DesktopOwnEntryNames())
    if (text::LowerAscii(own) == lower) return true;
  return false;
}

}  // namespace platform
