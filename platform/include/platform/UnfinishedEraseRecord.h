// The record of one user's privacy erases that began and did not finish.
//
// The engine adds a kind before the first change its erase makes and takes
// it out once that erase finished; so a kind whose erase failed, or was cut
// short by a kill, a crash or a power loss, stays recorded, and the program
// lists it at every scan ("Erase not finished.") until an erase of it
// finishes. The record says what was asked and not done; it is never
// inferred from the files. A kind is the caller's text ("2029/3004/chromium/Default").
//
// Kept in the user's state folder ($XDG_STATE_HOME/Ostrel/unfinished-erases
// of the home, one kind a line, mode 0600; for root, unless root alone may
// change that home, in root's own: LinuxPlaces.h, ProgramStateFolder); every change replaces the file
// atomically and reaches the disk before the call returns. Thread-safe
// within a process.
#pragma once

#include <string>
#include <vector>

namespace platform {

class UnfinishedEraseRecord {
 public:
  explicit UnfinishedEraseRecord(const std::string& home);

  const std::string& Path() const { return m_path; }
  // The kinds recorded, in the order they were added; none when the file is
  // missing or unreadable (the reason is in *error when given: 0, or an
  // errno value; ENOENT is no record at all).
  std::vector<std::string> Kinds(int* error = nullptr) const;
  // Adds the kind (once). 0 when it is recorded on disk, else an errno value.
  int Begin(const std::string& kind);
  // Takes the kind out. 0 when it is no longer recorded, else an errno value.
  int Finish(const std::string& kind);

 private:
  int Store(const std::vector<std::string>& kinds);

  std::string m_path;
};

}  // namespace platform
