// Mail attachments: every file Mail downloaded (its "Mail Downloads"
// folder, at any depth) and the attachment files it keeps inside the
// mailboxes of each account. The accounts come from Mail's preferences; the
// system accounts database names each account's user. One item per file;
// cleaning an item deletes that file.
//
// Made by the privacy scanner for one scan step and again for each clean;
// runs on the caller's thread. The privacy scan's cancel flag is tested
// between entries and between accounts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "FileScanner.h"
#include "util/SmartScan.h"

class CEmailScanner : public CFileScanner, public ISmartScanCallback {
 public:
  explicit CEmailScanner(std::string home);
  ~CEmailScanner() override;

  // CCheckFile::DeleteFile's result for the item's file (0 done, also when
  // it is gone already); -1 for an item without a record or whose path does
  // not lie in Mail's download or mail folders of this home folder.
  CleanResult Clean(const ST_ItemInfo& item, const CleanOptions& how) override;
  // Sends {1, 1009, 2015 for a download else 2000, 3000} with the record;
  // folders are not items.
  void SendScanningCallback(int kind, void* data) override;
  int DoScan(std::string path) override;
  // Every walked entry of the download folder (kind 2015), and every
  // attachment file found in a mailbox (kind 0). Always true: the walker
  // enters every folder.
  bool OnSmartScanCallback(int kind, void* data) override;
  void HandlerScanCallBackData(ST_ItemInfo& item, int kind, ST_BaseData* record);

  // Reports the stored attachments of every account in GUID order.
  void GetEmailAccountData();
  // Account GUID -> the user name of the top-most account of its parent
  // chain in the accounts database (empty when it has none). Accounts of
  // "local://" entries are skipped.
  void GetMailAccount(std::map<std::string, std::string>& accounts);
  // Reports the attachment files of one account's mailboxes of the current
  // Mail version. False for an empty GUID or unusable persistence info.
  bool GetAttachmentsByGuid(const std::string& guid, std::string userName);
  // Appends the "Attachments" folders (any letter case) below folder, depth
  // first; "Messages" folders are not searched.
  void GetAttachmentsPath(std::string folder, std::vector<std::string>& found);

  std::string GetDownloadsPath();
  std::string GetPreferencesPath();
  std::string GetAccountsDatabasePath();
  std::string GetMailPath();

 private:
  CSmartScan m_SmartScan;  // its one root is the download folder, type 2015
};
