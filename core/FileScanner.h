// Base of every scanner: the callback contract (BEGIN, ITEMs, END), the cancel
// flag, the home folder the scanner searches under, and the hand-over of root
// scans to the task server.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "BrevoxCore/ScanInterfaces.h"

class CFileScanner : public IFileScanner {
 public:
  CFileScanner();
  virtual ~CFileScanner();

  CFileScanner(const CFileScanner&) = delete;
  CFileScanner& operator=(const CFileScanner&) = delete;

  // IFileScanner
  void Scan(bool bRoot, std::string path) override;
  void Stop(bool bRoot) override;
  // Nothing to clean: done. Every scanner overrides it.
  CleanResult Clean(const ST_ItemInfo& item, const CleanOptions& how) override;
  void SetScanUserDir(std::string dir) override;

  virtual void SetCallback(CCallBack* callback);
  virtual CCallBack* GetCallback();
  // Registers the scan's cancel flag (owned by the scanner, which outlives
  // every use). Stop(false) on another thread sets it; the scan thread polls it.
  virtual void SetCanclePtr(std::atomic<bool>* cancel);
  virtual std::atomic<bool>* GetCanclePtr();
  virtual bool IsCancle();
  virtual void SendCallback(CallBackType type, unsigned long long a, unsigned long long b, void* data);
  virtual void SendScanningCallback(int kind, void* data);
  virtual void SetScanFirstType(ENFirstLevelScanType type);
  virtual std::string GetScanHomeDir();
  // The scanner's own search; its value is the scan's result.
  virtual int DoScan(std::string path) = 0;
  virtual void AddScanType(ENFirstLevelScanType type);
  virtual std::vector<ENSecondLevelScanType> GetScanDataType();

  ENFirstLevelScanType GetScanFirstType() const { return m_eFirstType; }

  // What must happen before a clean's first change (the privacy scanner
  // records a database's erase as unfinished there): 0 to go on, else an
  // errno value. Set by the owner that made this scanner for one clean,
  // before Clean, on the cleaning thread.
  void SetBeforeFirstChange(std::function<int()> hook) { m_beforeFirstChange = std::move(hook); }

 protected:
  // Called by a clean right before its first change (a refusal before it
  // changes nothing, and leaves no trace). 0 to go on; else the errno value
  // the clean returns, changing nothing. May be called more than once.
  int BeforeFirstChange() { return m_beforeFirstChange ? m_beforeFirstChange() : 0; }

  // DoScan with every exception turned into a failed result (-1).
  int DoScanGuarded(const std::string& path);

  // The pointer itself is atomic too: Stop(false) may read it on another
  // thread while the scan thread registers the flag.
  std::atomic<std::atomic<bool>*> m_pCancle{nullptr};
  // Set by Stop(false) even before a flag is registered; a scanner serves
  // one scan, so an early stop belongs to the scan about to start.
  std::atomic<bool> m_bStopRequested{false};
  CCallBack* m_pCallBack = nullptr;  // not owned; set once by the factory
  ENFirstLevelScanType m_eFirstType = FIRST_SCAN_JUNK;
  std::vector<ENSecondLevelScanType> m_vecScanDataType;  // junk scanner only
  std::string m_strScanHomeDir;
  std::function<int()> m_beforeFirstChange;
};
