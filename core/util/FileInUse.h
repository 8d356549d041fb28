// Whether a running program holds a file, asked before the engine deletes a
// file the user chose (a large file, a download, a duplicate copy) and of
// every member of a duplicate group when the scan picks the file that stays.
// Deleting a file a program holds open loses what the program writes into
// it later (the name is gone, the data goes when the program closes it);
// deleting an SQLite database whose write-ahead log or rollback journal
// lies beside it loses the rows that live only in that log; deleting a
// document an editor has open (its lock beside it, or a swap file of Vim's
// in the swap folders: editor_lock) loses what the editor saves into it
// next.
//
// A file is held open when a write lease (F_SETLEASE with F_WRLCK) cannot be
// taken on it: the kernel grants one only while no other descriptor of the
// file is open and it is not mapped. The lease is released at once; the
// lease-break signal goes out as SIGURG (ignored unless handled), should
// another program open the file in that instant. Where the kernel refuses
// leases (NFS, some FUSE file systems: EINVAL; a caller that neither owns
// the file nor has CAP_LEASE: EACCES) or the file cannot be opened for
// reading, the open descriptors and mappings of the processes in /proc
// decide instead, compared by device and inode: those of the acting user
// (the thread's file-system user; root's thread looks at every process),
// this process left out. A process of another user holding the file is
// then not seen (a plain user cannot read its /proc entries).
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "util/EditorLock.h"

enum class EFileUse {
  kFree,             // nothing stands in the way; also a path where nothing is
  kHeldOpen,         // another process has the file open or mapped
  kDatabaseWithLog,  // an SQLite database with "<name>-wal" or "<name>-journal" beside it
  kEditorsLock,      // an editor has it open: a lock or swap file of its that counts (editor_lock::CEditorLocks)
};

// Text for log lines: "held open", "a database with its log beside it",
// "open in an editor".
const char* FileUseText(EFileUse use);

// The parts of the answer that need no /proc, for a caller that holds the
// file open already (the duplicate scan's grouping); any thread.
// What a write lease on the open regular file fd says: true while another
// descriptor or a mapping holds the file, false while none does; nothing
// where the kernel grants this caller no lease (CFileInUse::Of then asks
// /proc). fd must be the only descriptor of the file in this process.
std::optional<bool> HeldOpenByLease(int fd);
// Whether the open file starts with SQLite's 16-byte header.
bool IsSqliteDatabase(int fd);
// Whether a write-ahead log or a rollback journal lies beside path, under
// the names SQLite gives them.
bool HasDatabaseLogBeside(const std::string& path);

// One object per pass over files (a scan's report, one clean run of a
// scanner): what the processes hold open is read from /proc at the first
// question the lease cannot answer, and read again at a later question once
// it is older than kProcessSnapshotAge, so a long clean sees the programs
// started meanwhile without reading /proc for every file; the editors'
// locks and swap folders are listed the same way (editor_lock::CEditorLocks).
// The calling thread's identity decides what it may open and whose
// processes it sees.
// Not thread-safe: one thread asks (the scanning thread, or the clean
// thread of the scanner that owns it).
class CFileInUse {
 public:
  // How long one reading of /proc answers.
  static constexpr std::chrono::milliseconds kProcessSnapshotAge{1000};

  // The editors' swap folders looked at are those of the home folder of
  // the user the files are asked for: platform::HomeDir(), or `home`.
  CFileInUse();
  explicit CFileInUse(std::string home);
  // Another home from now on (a scanner told its user's home after it was made).
  void SetHome(const std::string& home) { m_editors.SetHome(home); }

  // The use of the entry at the absolute path, never followed through a
  // link (a link, or any other kind than a regular file, is kFree: the
  // callers refuse those for their own reason). An editor is looked for
  // as a deletion needs it (editor_lock::CEditorLocks::HoldsNow).
  EFileUse Of(const std::string& path);
  // Whether an editor has the document open, by the listings of this pass
  // (editor_lock::CEditorLocks::Holds): for a caller that asked the rest
  // through the file's own descriptor (the duplicate scan's report).
  bool OpenInAnEditor(const std::string& path) { return m_editors.Holds(path); }

 private:
  using FileId = std::pair<dev_t, ino_t>;
  bool HeldByAProcess(const struct stat& st);

  std::optional<std::set<FileId>> m_heldByProcesses;  // read at first need
  std::chrono::steady_clock::time_point m_readAt;      // when m_heldByProcesses was read
  editor_lock::CEditorLocks m_editors;
};
