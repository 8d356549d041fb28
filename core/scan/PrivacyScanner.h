// Privacy scanner (first level 1): reports the user's recent items itself,
// then runs the Wi-Fi, Photos, Safari, Chrome, Chromium, Mail and Messages scanners
// one after the other on its own callback and cancel flag. A clean hands the
// item to the scanner that owns its kind (made for that one item), or
// removes a recent item itself.
//
// Runs on its caller's thread (the front end's scan or clean thread, or the
// task server's request thread). Stop(false) may come from another thread:
// it sets m_bCancel, which every sub-scanner polls.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "FileScanner.h"

class CFinderHistory;

class CPrivacyScanner : public CFileScanner {
 public:
  CPrivacyScanner();
  ~CPrivacyScanner() override;

  // Through the task server (how.as kRoot) the server's result for the
  // item; else CleanTryData's.
  // 0 done; -1 a null item or one of another kind; -2 a recent item that
  // could not be removed; otherwise the owning scanner's result, or the
  // errno value of a database's kind whose erase could not be recorded
  // first (nothing changed). The erase of a database's kind
  // (BrevoxCore/EraseKinds.h; a Chrome-family kind with its profile) is
  // recorded as unfinished for the scan's home right before its owner's
  // first change and forgotten once it finished, with an older version's
  // record of the same kind (platform::UnfinishedEraseRecord); an erase
  // refused before any change records nothing.
  CleanResult Clean(const ST_ItemInfo& item, const CleanOptions& how) override;
  // Always 0: a sub-scanner that fails only reports fewer items.
  int DoScan(std::string path) override;

  // CleanData until it succeeds, three attempts at most, without a pause
  // (CleanWithRetries): that success, or the first attempt's result.
  CleanResult CleanTryData(const ST_ItemInfo& item, bool bRoot);
  // One attempt, dispatched by the item's second and third levels.
  CleanResult CleanData(const ST_ItemInfo& item, bool bRoot);

  // The pause between the Safari and the Chrome steps of a scan (one second
  // unless changed; tests shorten it). Set before the scan starts.
  void SetBrowserPause(std::chrono::milliseconds pause) { m_browserPause = pause; }

 private:
  std::unique_ptr<CFinderHistory> m_pFinderHistory;  // the last scan's recent items
  std::atomic<bool> m_bCancel{false};  // the scan's flag, shared with every sub-scanner
  std::chrono::milliseconds m_browserPause{1000};
  // During Clean: records the item's database kind before the owner's first
  // change (CFileScanner::SetBeforeFirstChange), on the cleaning thread.
  std::function<int()> m_beforeDatabaseChange;
};
