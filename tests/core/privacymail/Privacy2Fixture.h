// Fixture builders of the Messages, Mail, recent-items and privacy-scan
// tests: a Messages store with the tables and triggers Messages keeps, Mail's
// preferences, accounts database and mailbox tree, the recent-items lists,
// and a home folder with something for every privacy category.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <platform/SharedFileList.h>

namespace privacy2 {

// Rows of a query, each column as text ("" for NULL); throws when the
// database cannot be read.
std::vector<std::vector<std::string>> Query(const std::string& dbPath, const std::string& sql);

// <home>/Library/Messages/chat.db as Messages keeps it: its real tables,
// foreign keys and triggers, in write-ahead-log mode. Three triggers call
// functions only Messages registers (see the schema in the .cpp), so no
// other connection can delete a message or an attachment row without
// stand-ins for them; the cascade from a conversation to its joins,
// messages, attachment rows and correspondent runs through the foreign keys
// (when turned on) and the triggers.
class MessagesStore {
 public:
  // create: make the store; else use the one already there.
  explicit MessagesStore(const std::string& home, bool create = true);
  const std::string& path() const { return m_path; }

  // A conversation with its own correspondent (a handle row).
  void AddChat(int rowid, const std::string& service);
  static std::string Correspondent(int chat);
  // One message in the chat, from the chat's correspondent, whose text is
  // TextOf(its guid), with a new attachment row per stored name (linked to
  // it). Returns the message's rowid.
  int AddMessage(int chat, const std::vector<std::string>& attachmentNames = {});
  static std::string TextOf(const std::string& messageGuid);
  // Adds count plain messages to the chat in one statement.
  void AddMessages(int chat, int count);
  // Shows an existing attachment in another message too.
  void LinkAttachment(int message, int attachment);
  int AttachmentOf(int message) const;
  void Exec(const std::string& sql) const;

  std::vector<int> Chats() const;
  long long Rows(const std::string& table) const;
  // name -> stored SQL of every trigger.
  std::map<std::string, std::string> Triggers() const;
  bool IntegrityOk() const;
  // Whether the bytes can be read in the database file or its log.
  bool FilesHold(const std::string& text) const;

 private:
  std::string m_path;
  int m_nextGuid = 1;
};

// Mail's files under a home folder.
class MailTree {
 public:
  explicit MailTree(const std::string& home);
  std::string Downloads() const;
  std::string MailDir() const { return m_home + "/Library/Mail"; }
  std::string AccountsDb() const { return m_home + "/Library/Accounts/Accounts4.sqlite"; }

  void WritePreferences(const std::vector<std::string>& accountOrdering) const;
  // ZACCOUNT rows: pk, parent (0 for none), user name, identifier.
  struct Account {
    int pk;
    int parent;
    std::string user;
    std::string identifier;
  };
  void WriteAccounts(const std::vector<Account>& accounts) const;
  void WritePersistence(const std::string& version, const std::map<std::string, std::string>& stores) const;
  // Writes <Mail>/<version>/<guid>/<mailbox>/<store>/Data/<relative> and
  // returns its path.
  std::string StoredFile(const std::string& guid, const std::string& mailbox, const std::string& relative,
                         const std::string& content, const std::string& version = "V10",
                         const std::string& store = "STORE-1") const;

 private:
  std::string m_home;
};

// Replaces one recent-items list with entries named names (targets made up).
void WriteRecentList(const std::string& home, platform::SharedFileListType type,
                     const std::vector<std::string>& names);
std::vector<std::string> RecentNames(const std::string& home, platform::SharedFileListType type);

// The system's airport preferences (under the fixture's system root) with
// one network per name.
std::string WriteWifiPreferences(const std::vector<std::string>& ssids);

// A home folder (and system root) with items of every privacy category:
// two recent servers, one document and one application, two Wi-Fi
// networks, a Photos cache file, Safari's form values, Chrome's last
// session, one Mail download and three iMessage chats.
struct FullHome {
  explicit FullHome(const std::string& home);
  std::string home;
  std::string photoCache;
  std::string mailDownload;
  std::string chromeSession;
};

}  // namespace privacy2
