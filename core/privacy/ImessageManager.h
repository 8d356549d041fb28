// Messages conversations: a scan counts the iMessage conversations of the
// Messages database and reports them as one item; cleaning that item erases
// those conversations and the attachment files of their messages.
//
// Only the conversation row is deleted by this code; the Messages database's
// own triggers take the messages, joins and attachment rows with it. Its two
// attachment triggers call functions that exist only inside Messages, so
// they are dropped for the deletion and created again, from their stored
// text, before the same transaction commits.
//
// Made by the privacy scanner for one scan step and again for each clean;
// runs on the caller's thread.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "FileScanner.h"

class ImessageManager : public CFileScanner {
 public:
  explicit ImessageManager(std::string home);
  ~ImessageManager() override;

  // Clean results: 0 done (also when there was nothing to erase); 2 the
  // database vanished between listing and erasing; -2 it cannot be opened,
  // read or written; -3 a conversation row was not deleted; -1 a wrong item
  // or a refused attachment name; CCheckFile::DeleteFile's error for an
  // attachment file that could not be deleted. A failing conversation stops
  // the clean: it and the ones after it stay whole.
  int Clean(void* item, bool bRoot) override;
  // Sends the Messages item {1, 1008, 2025, 3000} with the record.
  void SendScanningCallback(int kind, void* data) override;
  // Reports the number of iMessage conversations when above 0. Never tests
  // the cancel flag: it is one short query.
  int DoScan(std::string path) override;

  // The iMessage conversations by numeric rowid (the chat identifier as
  // value), those with a rowid up to upTo when given. 0, also for a missing
  // database (nothing to erase); -2 when it cannot be opened or read.
  int GetChatSessions(std::map<int64_t, std::string>& sessions, std::optional<int64_t> upTo);
  // Erases one conversation in one transaction, then (once it committed)
  // its attachment files; results as Clean's. A refused attachment name
  // keeps the conversation and every file; a file that cannot be deleted
  // after the commit is the result, the conversation being gone already.
  int DelChatSessionById(int64_t id);
  // Deletes one attachment file by its stored name: "~/..." or an absolute
  // path, below <home>/Library/Messages/Attachments. Any other name (empty,
  // relative, outside that folder, with a ".." step) and any name under a
  // home folder of "/" or none is refused with -1.
  int DelAttachmentByPath(const std::string& name);

  std::string GetDatabasePath();

 private:
  // The file a stored attachment name stands for; "" (logged) when refused
  // (see DelAttachmentByPath).
  std::string AttachmentPath(const std::string& name);
  // CCheckFile::DeleteFile's result, logged when it fails.
  int DeleteAttachmentFile(const std::string& path);
};
