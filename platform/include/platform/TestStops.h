// A test's hold on a process at a chosen step of its work, so that a test
// can end the process exactly there (as a crash or a power loss would)
// without relying on timing: when the environment variable
// BREVOX_TEST_STOP_AT names the step, the process stops itself (SIGSTOP)
// on reaching it; the test waits for the stop and kills it. Without the
// variable a step costs one getenv. Thread-safe.
#pragma once

namespace platform {

inline constexpr const char* kEnvTestStopAt = "BREVOX_TEST_STOP_AT";

// The steps the engine offers (their names are the variable's values).
// An erase of database rows: the rows are deleted inside the write
// transaction, not yet committed.
inline constexpr const char* kStepEraseRowsDeleted = "erase-rows-deleted";
// A database's rebuild after its rows went (committed), before it runs.
inline constexpr const char* kStepEraseRebuild = "erase-rebuild";
// A file replaced atomically (textfile::WriteFileAtomicallyAt): its new
// content is written and flushed under the temporary name, not yet renamed
// over the file.
inline constexpr const char* kStepBeforeRename = "before-rename";
// A duplicate's clean: the copy is moved aside under its record, the file
// kept for it not yet checked (DupMoveAside.h).
inline constexpr const char* kStepCopyMovedAside = "copy-moved-aside";

void StopHereIfAsked(const char* step);

}  // namespace platform
