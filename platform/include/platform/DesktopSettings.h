// Where the speed-up pages find what starts by itself on this desktop: the
// XDG autostart folders (the login items of a Linux session), the launch
// agent and daemon folders, the launchctl tool and its state folder.
//
// Built on HomeDir() and SysPath() (Settings.h), so tests point everything at
// a fixture tree. The environment variables are read on every call (they are
// cheap, and the task server needs the values for another user's home);
// nothing is cached. Thread-safe as long as nobody changes the environment.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Environment variable names; scripts and tests rely on them.
inline constexpr const char* kEnvLaunchctl = "BREVOX_LAUNCHCTL";
inline constexpr const char* kEnvXdgConfigHome = "XDG_CONFIG_HOME";
inline constexpr const char* kEnvXdgConfigDirs = "XDG_CONFIG_DIRS";
inline constexpr const char* kEnvXdgStateHome = "XDG_STATE_HOME";
inline constexpr const char* kEnvXdgCurrentDesktop = "XDG_CURRENT_DESKTOP";
inline constexpr const char* kEnvXdgDataHome = "XDG_DATA_HOME";
inline constexpr const char* kEnvXdgDataDirs = "XDG_DATA_DIRS";

// File name of the launchctl stand-in in the bundle's Contents/MacOS.
inline constexpr const char* kLaunchctlStandInName = "brevox-launchctl";

// The user's autostart folder for a home folder. For this process's own home
// (HomeDir()) it is XdgConfigHome()/autostart (LinuxPlaces.h); for any other
// home (the task server cleaning for the desktop user) <home>/.config/autostart.
std::string UserAutostartDir(const std::string& home);

// The system's autostart folders, most important first: "<dir>/autostart"
// for each absolute folder of $XDG_CONFIG_DIRS (colon-separated; default
// "/etc/xdg"), resolved under the system root prefix. Relative entries are
// ignored, as the XDG rules ask.
std::vector<std::string> SystemAutostartDirs();

// "<dir><subfolder>" for each absolute folder of $XDG_CONFIG_DIRS (default
// "/etc/xdg") and of $XDG_DATA_DIRS (default "/usr/local/share:/usr/share"),
// most important first, each once, resolved under the system root prefix.
std::vector<std::string> ConfigDirsSubfolders(const std::string& subfolder);
std::vector<std::string> DataDirsSubfolders(const std::string& subfolder);

// The desktops of this session, in order: $XDG_CURRENT_DESKTOP split at
// ":" ("ubuntu:GNOME"), empty parts left out; none when it is not set.
std::vector<std::string> CurrentDesktops();

// The folders of the desktop's application entries, most important first:
// $XDG_DATA_HOME/applications when that variable holds an absolute path,
// else HomeDir()/.local/share/applications; then "<dir>/applications" for
// each absolute folder of $XDG_DATA_DIRS (colon-separated; default
// "/usr/local/share:/usr/share"), resolved under the system root prefix.
std::vector<std::string> ApplicationDirs();
// The same with the applications folder of a given home first
// (XdgDataHome(home), LinuxPlaces.h).
std::vector<std::string> ApplicationDirs(const std::string& home);

// The launchd folders, in the order the launch-agents page lists them:
// <home>/Library/LaunchAgents, then /Library/LaunchAgents and
// /Library/LaunchDaemons under the system root prefix.
std::vector<std::string> LaunchAgentFolders(const std::string& home);

// The launchctl tool: $BREVOX_LAUNCHCTL when set and not empty, else the
// bundle's own stand-in (BundleDir()/Contents/MacOS/brevox-launchctl);
// empty without a bundle. (As root, RunTool runs only a tool root alone
// may change.)
std::string LaunchctlPath();

}  // namespace platform
