// The user's login items: the XDG autostart entries, which a Linux desktop
// session starts when the user logs in.
//
// An entry is a "*.desktop" file in the user's autostart folder
// ($XDG_CONFIG_HOME/autostart, by default ~/.config/autostart) or in a system
// autostart folder ($XDG_CONFIG_DIRS/autostart, by default /etc/xdg/autostart,
// under the system root prefix). An entry is known by its file name, its
// desktop file id ("backup.desktop"), and by nothing else: two entries that
// start the same program are two items. The user's file of a name overrides
// a system file of the same name, and an earlier system folder one of a
// later folder. An entry is switched off, and not listed, when its
// [Desktop Entry] group says Hidden=true or X-GNOME-Autostart-enabled=false,
// or when its OnlyShowIn / NotShowIn keep it from the desktops named in
// $XDG_CURRENT_DESKTOP (the desktop-entry rule: each of those desktops in
// order, the first found in either list decides; none found, the entry
// starts unless it has an OnlyShowIn).
//
// An entry resolves to the absolute path of the program it starts: its
// TryExec program when it names one, else the first word of its Exec line; a
// name without "/" is looked up in $PATH. Both must exist as executable files;
// an entry whose program is missing does not resolve (the junk scanner calls
// it damaged).
//
// Removing an entry writes Hidden=true into the user's file of that name,
// creating it as a copy of the system file when the entry comes from a system
// folder. System files are only ever read. Every write goes to a temporary
// file in the same folder that is then renamed over the entry, so a symbolic
// link there is replaced, never written through.
//
// Objects keep only folder names; every call reads the folders afresh.
// Separate objects may be used on separate threads.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform {

struct LoginItem {
  std::string fileName;     // "foo.desktop": the entry's id across folders
  std::string filePath;     // the file the entry was read from
  bool userFile = false;    // it lies in the user's autostart folder
  std::string displayName;  // its Name, else the file name without ".desktop"
  // Its translated names by locale ("de", "pt_BR", "sr@latin": the part in
  // brackets of Name[...]), escapes undone.
  std::map<std::string, std::string> localizedNames;
  std::string icon;         // its Icon: a theme icon's name or an image's path; may be empty
  std::string program;      // TryExec, else the first word of Exec, as written
  std::string resolvedPath; // absolute path of the program; empty: damaged
  bool resolves() const { return !resolvedPath.empty(); }

  // The name for a locale ("de_DE", also "de_DE.UTF-8@euro"): Name[ll_CC@m],
  // Name[ll_CC], Name[ll@m], Name[ll], whichever comes first, else
  // displayName.
  std::string NameFor(const std::string& locale) const;
};

struct LoginItemSnapshot {
  // Visible entries ordered by file name.
  std::vector<LoginItem> items;
  // One text per file that was skipped because it cannot be read or is no
  // desktop entry ("/x/foo.desktop: no [Desktop Entry] group"), for logs.
  std::vector<std::string> problems;
};

// Desktop entry files larger than this are skipped as malformed.
inline constexpr size_t kLoginItemMaxBytes = 256u * 1024;

class LoginItems {
 public:
  // The folders of the user whose home this is (see DesktopSettings.h).
  explicit LoginItems(const std::string& home);
  // Explicit folders: the user's, and the system's most important first.
  LoginItems(std::string userDir, std::vector<std::string> systemDirs);

  const std::string& UserDir() const { return m_userDir; }
  const std::vector<std::string>& SystemDirs() const { return m_systemDirs; }

  LoginItemSnapshot Snapshot() const;

  // Switches the entry off for this user (Hidden=true in the user's file of
  // its name). 0, or an errno value with nothing changed.
  int Hide(const LoginItem& item) const;

 private:
  std::string m_userDir;
  std::vector<std::string> m_systemDirs;
  std::string m_home;  // empty for explicit folders
};

// The program an Exec value starts: its first word, with the desktop-entry
// quoting and escapes undone. Empty when there is none.
std::string DesktopExecProgram(const std::string& exec);

// Whether an entry with these OnlyShowIn / NotShowIn values (";"-separated
// lists, as written) starts on a session whose XDG_CURRENT_DESKTOP names
// these desktops, in order.
bool ShownOnDesktops(const std::string& onlyShowIn, const std::string& notShowIn,
                     const std::vector<std::string>& currentDesktops);

// The absolute path of an executable file named by program (searched in
// $PATH when it holds no "/"); empty when there is none. With a home, a name
// is also looked for in <home>/.local/bin and <home>/bin, which the user's
// login profile puts on the session's PATH when they exist, so a program a
// login item starts from there is found whatever PATH this process has.
std::string ResolveProgram(const std::string& program, const std::string& home = std::string());

}  // namespace platform
