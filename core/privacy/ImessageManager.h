// Messages conversations: a scan counts the iMessage conversations of the
// Messages database and reports them as one item; cleaning that item erases
// those conversations and the attachment files of their messages.
//
// A conversation is erased whole, in one transaction: its messages (those
// no other conversation shows), their joins, its attachment rows and files
// (those no other conversation shows), its correspondents' rows when no
// longer used, and the conversation row. Foreign keys are turned on so that
// the schema's cascades act, and the database's own triggers run as in
// Messages; the functions some of them call exist only inside Messages, so
// this connection registers harmless stand-ins for them (the schema is
// never changed). Deleted content is overwritten (secure_delete), and the
// file is rebuilt and the write-ahead log emptied afterwards, so nothing
// erased stays readable in the files.
//
// Made by the privacy scanner for one scan step and again for each clean;
// runs on the caller's thread.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "FileScanner.h"

class CSqliteDatabase;

class ImessageManager : public CFileScanner {
 public:
  explicit ImessageManager(std::string home);
  ~ImessageManager() override;

  // Clean results: 0 done (also when there was nothing to erase); ENOENT
  // when the database vanished between listing and erasing; where the
  // store cannot be opened, read or written, what that comes to
  // (CSqliteDatabase::LastFailureAsCleanResult): the system's errno (a
  // read-only file system, a full disk, a store the user may not write),
  // CLEAN_RESULT_NOT_REGULAR_FILE for a folder or a link in its place,
  // CLEAN_RESULT_APP_RUNNING when Messages holds it, else
  // CLEAN_RESULT_NOT_FINISHED (a damaged store, a conversation row that was
  // not deleted, another program's open read that keeps the erased rows in
  // the write-ahead log: logged; a later clean completes it);
  // CLEAN_RESULT_WRONG_ITEM for a wrong item or a refused attachment name;
  // CCheckFile::CheckFileDeletable's error for an attachment file that
  // cannot be deleted (its conversation stays whole), or
  // CCheckFile::DeleteFile's for one that still failed after its
  // conversation was erased (named in the log). A failing conversation does
  // not stop the clean: the others are erased, and the first failure is
  // the result, so a repeated clean meets the same failure again.
  CleanResult Clean(const ST_ItemInfo& item, const CleanOptions& how) override;
  // Sends the Messages item {1, 1008, 2025, 3000} with the record.
  void SendScanningCallback(int kind, void* data) override;
  // Reports the number of iMessage conversations when above 0. Never tests
  // the cancel flag: it is one short query.
  int DoScan(std::string path) override;

  // The iMessage conversations by numeric rowid (the chat identifier as
  // value), those with a rowid up to upTo when given. 0, also for a missing
  // database (nothing to erase); a clean result as Clean's when it cannot be
  // opened or read.
  int GetChatSessions(std::map<int64_t, std::string>& sessions, std::optional<int64_t> upTo);
  // Erases one conversation and its attachment files, then empties the
  // log; results as Clean's. Every file is checked deletable inside the
  // transaction, before it commits: a refused name or a file that cannot be
  // deleted rolls the whole conversation back and no file is touched. The
  // files are deleted after the commit.
  int DelChatSessionById(int64_t id);
  // Deletes one attachment file by its stored name: "~/..." or an absolute
  // path, below <home>/Library/Messages/Attachments. Any other name (empty,
  // relative, outside that folder, with a ".." step) and any name under a
  // home folder of "/" or none is refused with CLEAN_RESULT_WRONG_ITEM.
  int DelAttachmentByPath(const std::string& name);

  std::string GetDatabasePath();

 private:
  // Opens the database for writing: 0 (db open, or not when missing is 0
  // and there is no database), missing when there is none, a clean result
  // as Clean's (logged) when it cannot be opened.
  int OpenStore(CSqliteDatabase& db, int missing);
  // DelChatSessionById without emptying the log (Clean does that once).
  int EraseConversation(int64_t id);
  // Rebuilds the database file and empties its write-ahead log, so that no
  // old page keeps erased text: 0 when done (or no database), a clean
  // result as Clean's (logged) when it cannot be done.
  int FlushStoreLog();
  // The file a stored attachment name stands for; "" (logged) when refused
  // (see DelAttachmentByPath).
  std::string AttachmentPath(const std::string& name);
  // CCheckFile::DeleteFile's result, logged when it fails.
  int DeleteAttachmentFile(const std::string& path);
};
