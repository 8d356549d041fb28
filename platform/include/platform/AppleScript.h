// Stand-in for the system's AppleScript runner ("osascript") and for the
// Finder's "delete" command, which moves an item to the user's Trash.
//
// A script runs as fixed text: whatever comes from outside (a path, a name)
// is handed to it as an argument of its "on run argv" handler, never spliced
// into the text, so no quote or line break in a path can change what the
// script does. The runner is looked up like every system tool (ToolRunner.h:
// $BREVOX_TOOL_DIR, then $PATH); where there is none, as on Linux, nothing
// runs and the result says so.
// Thread-safe: each call owns its child process.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct AppleScriptResult {
  bool started = false;  // false: no runner could be started
  int exitStatus = -1;
  bool timedOut = false;
  std::string output;       // the script's result text
  std::string errorOutput;  // the runner's messages ("... execution error: ... (-1728)")
  // Ran, exited 0 and reported no "execution error".
  bool Succeeded() const;
};

// Runs the script's lines ("-e" each) with the arguments after them.
AppleScriptResult RunAppleScript(const std::vector<std::string>& lines, const std::vector<std::string>& arguments,
                                 int timeoutMs);

// The Finder's delete: moves the item (file, folder or link, never followed)
// into trashFolder, under its own name or, when that is taken, its name
// followed by " 2", " 3", ... before any extension, never replacing
// anything. Writes the new path to *movedTo when asked. 0 or an errno value
// (ENOENT: no such item; EINVAL: "/", an empty path, or the Trash itself).
int MoveToTrash(const std::string& path, const std::string& trashFolder, std::string* movedTo = nullptr);

}  // namespace platform
