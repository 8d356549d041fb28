// Stand-in for Finder scripting (the system's AppleScript runner sending
// Finder a command) and for the file manager's move.
//
// The three Finder commands the engine sends are carried out here with
// rename and copy, and answer with the text the runner would print, so the
// engine parses the reply as it would parse Finder's:
//
//   ListItems {folder}            "folder A of folder Backup of folder MobileSync
//                                  of ... of startup disk, document file b of ..."
//   Move {item, destinationFolder} the moved item's reference at its new place
//   Copy {item, destinationFolder} the copy's reference
//
// References name the item ("folder NAME" or "document file NAME"), then
// " of folder X" for each enclosing folder, nearest first, and end in
// " of startup disk". A listing leaves out hidden entries (names starting
// with ".") and is sorted by name; an empty folder answers an empty line.
// Failures answer on the error output with Finder's error numbers:
// "(-1728)" missing item or folder, "(-15267)" an item of that name already
// exists at the destination, "(-10000)" any other failure of the move or
// copy, "(-1743)" when sending Apple events is not allowed.
//
// Nothing is ever replaced: a move or copy onto an existing name fails.
// Thread-safe; the consent setting is process-wide.
#pragma once

#include <string>
#include <vector>

namespace platform {

enum class FinderCommand { ListItems, Move, Copy };

struct FinderScriptResult {
  bool started = false;     // false: the runner could not run the command
  std::string output;       // what the runner prints on standard output
  std::string errorOutput;  // ... and on standard error
};

// Runs one Finder command. `paths` holds the command's paths in the order
// above; a wrong number of paths means the runner did not start.
FinderScriptResult RunFinderScript(FinderCommand command, const std::vector<std::string>& paths);

// Finder's reference text of an absolute path ("startup disk" for "/").
std::string FinderItemReference(const std::string& path, bool isFolder);

// Whether this program may send Apple events to Finder (the user's privacy
// consent). Allowed by default; tests deny it to see the refusal path.
void SetFinderAppleEventsAllowed(bool allowed);
bool FinderAppleEventsAllowed();

// Stand-in for resetting the Apple-events consent of every application
// ("tccutil reset AppleEvents"). There is no consent store on this
// platform: nothing is changed, and the result is false ("not reset").
bool ResetAppleEventsConsent();

// The file manager's move: renames from to to, never replacing an existing
// item at `to` (EEXIST then). Across file systems the item is copied and the
// source removed. 0 or an errno value.
int MoveItemNoReplace(const std::string& from, const std::string& to);

}  // namespace platform
