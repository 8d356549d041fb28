// How one item is cleaned: whose rights the clean uses and the answers the
// user gave for it. Handed to IFileScanner::Clean with the item's record.
#pragma once

#include <cstdint>

// Whose rights a clean uses.
enum class CleanAs : int {
  // In the calling process, with the calling thread's file-system identity
  // (the task server's own cleans too, with the identity its gate chose).
  kUser = 0,
  // Through the root task server, which cleans the item with the rights its
  // gate chooses for it (the kinds IsCleanedAsRoot names; the large-file
  // and duplicate scanners always clean in the calling process).
  kRoot = 1,
};

// The duplicate page's answer for a file of a group whose every file the
// user ticked: asked whether to delete the whole group, and answered Yes.
enum class DupGroupAnswer : uint8_t {
  // Not asked, or not the whole group: the copy goes only while another
  // file of its group still holds its bytes.
  kKeepOneCopy = 0,
  // The whole group goes: the engine deletes the file without looking for
  // another copy of it to keep.
  kWholeGroupConfirmed = 1,
};

struct CleanOptions {
  CleanAs as = CleanAs::kUser;
  DupGroupAnswer group = DupGroupAnswer::kKeepOneCopy;  // duplicates only; ignored by every other scanner

  static constexpr CleanOptions AsUser() { return CleanOptions{CleanAs::kUser, DupGroupAnswer::kKeepOneCopy}; }
  static constexpr CleanOptions AsRoot() { return CleanOptions{CleanAs::kRoot, DupGroupAnswer::kKeepOneCopy}; }
  static constexpr CleanOptions As(CleanAs as) { return CleanOptions{as, DupGroupAnswer::kKeepOneCopy}; }
  bool ThroughTaskServer() const { return as == CleanAs::kRoot; }
  bool WholeGroupConfirmed() const { return group == DupGroupAnswer::kWholeGroupConfirmed; }
};
