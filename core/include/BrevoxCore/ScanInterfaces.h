// The engine's public face: the exported entry, the factory and scanner
// interfaces, and the callback interface scanners report through.
//
// Ownership: a scanner returned by CreateScanner belongs to the caller until
// it is handed back to DestroyScanner. Callbacks are not owned by the engine.
// Threads: the engine starts none; a scanner runs on its caller's thread and
// only Stop may be called from another thread while Scan runs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "CleanOptions.h"
#include "CleanOutcome.h"
#include "ScanRecords.h"
#include "ScanTypes.h"

#ifndef BREVOX_EXPORT
#define BREVOX_EXPORT __attribute__((visibility("default")))
#endif

// Receiver of scan events. BEGIN (a = b = 0, data null), ITEM (data an
// ST_ItemInfo* valid only during the call), END (a = the result as a signed
// value widened to 64 bits, b = the first-level type). Implementations return
// 0; the engine ignores the value. Called on the scanning thread.
class CCallBack {
 public:
  virtual int OnStateChange(CallBackType type, unsigned long long a, unsigned long long b, void* data) = 0;

 protected:
  ~CCallBack() = default;  // never deleted through the interface
};

class IFileScanner {
 public:
  virtual void Scan(bool bRoot, std::string path) = 0;
  virtual void Stop(bool bRoot) = 0;
  // Cleans the item a scan reported (its record, as the scan gave it or as
  // the task server's record carries it), as `how` says: in this process or
  // through the task server, and with the user's answers. The result is
  // done, the system's errno, or an ENCleanResult or ENClientError value
  // (CleanOutcome.h); an item without data, or of another feature, is
  // CLEAN_RESULT_WRONG_ITEM.
  virtual CleanResult Clean(const ST_ItemInfo& item, const CleanOptions& how) = 0;
  virtual void SetScanUserDir(std::string dir) = 0;
  // One clean run: the paths of the items the caller is about to clean
  // with this scanner, in the order it will, before the first Clean of
  // them; EndCleanRun after the last (also when the run was stopped). On the
  // cleaning thread, with the identity its cleans act with. A scanner that
  // must record what a clean is about to do before doing it (the duplicate
  // finder's moves aside) records it once for a batch of the run's items
  // instead of once per item; Clean works the same without a run.
  virtual void BeginCleanRun(const std::vector<std::string>& paths) { (void)paths; }
  virtual void EndCleanRun() {}

 protected:
  ~IFileScanner() = default;  // destroyed only through IBrevoxMgr::DestroyScanner
};

class IBrevoxMgr {
 public:
  // A new scanner for the feature, or null for FIRST_SCAN_SPEEDUP.
  virtual IFileScanner* CreateScanner(ENFirstLevelScanType type, CCallBack* callback) = 0;
  // Deletes a scanner made by CreateScanner; null and foreign objects are ignored.
  virtual void DestroyScanner(IFileScanner* scanner) = 0;
  // The per-run log lines (the application and plug-in scan traces) of the
  // calling thread are held in memory from now on, until released. The task
  // server holds the trace of the scan that checks a clean request.
  virtual void HoldScanTrace() {}
  // Ends the calling thread's hold: with keep the held lines are written,
  // else they are dropped and note (when not empty) is logged as one line.
  virtual void ReleaseScanTrace(bool keep, const std::string& note) {
    (void)keep;
    (void)note;
  }
  // The interface no longer shows the results of the last scan of type and
  // will ask to delete none of them: what the engine kept to check their
  // deletion is freed (the duplicate scan's groups: about 400 bytes per
  // reported file). Only while no clean of that type runs; the next scan of
  // the type works as before.
  virtual void ForgetScanResults(ENFirstLevelScanType type) { (void)type; }
  // A duplicate is deleted only while this process holds its group: the
  // groups of this process's own duplicate scans, or one handed over here.
  // A program that cleans what a scan in another process reported (the
  // probe) hands over each group first, as that scan's items of it (the
  // kept file, role 0, and its copies, role 1 (DupRole), with their digest in
  // strId); a Clean of one of them then checks it against the others as
  // after a scan of its own, the others being reached without a link below
  // the deepest folder that holds them all. Until the next duplicate scan
  // or ForgetScanResults. False, with a log line, when the items are no
  // group (fewer than two files, not one shared 32-digit digest, a path
  // that is not plain and absolute), or not a group a duplicate scan of
  // that folder would have made now: every member a regular file of the
  // calling user's, reached from the folder without a link, on its mount,
  // in no place the scan leaves out (hidden entries, working trees,
  // package managers' folders, the Trash and caches).
  virtual bool AdoptDuplicateGroup(const std::vector<ST_BaseData>& items) {
    (void)items;
    return false;
  }
  // A large file (type 6) or a download of the junk scan (type 0) is
  // deleted only while it is the very file a scan of this process listed
  // at its path (the same device, inode, length and modification second),
  // or one handed over here. GetListedFile gives what a scan of this
  // process saw of the file it listed at path (false when none listed it),
  // so that a program scanning for a clean in another process (the probe)
  // can pass it on; that process hands it over with AdoptListedFile, before
  // its cleans. Until the next scan of the type or ForgetScanResults. False,
  // with a log line, for another type or a path that is not plain and
  // absolute.
  virtual bool GetListedFile(ENFirstLevelScanType type, const std::string& path, ST_ListedFile* out) {
    (void)type;
    (void)path;
    (void)out;
    return false;
  }
  virtual bool AdoptListedFile(ENFirstLevelScanType type, const ST_ListedFile& file) {
    (void)type;
    (void)file;
    return false;
  }
  // The engine's error reports (a failed assertion's alert, a value
  // refused, a tool passed over: its own copy of platform/ErrorOutput.h's
  // writer) go to writer from now on instead of standard error; an empty
  // one gives standard error back. Returns the writer it replaces. The task
  // server counts them against its limit of error lines.
  virtual std::function<void(const std::string& text)> SetErrorOutputWriter(
      std::function<void(const std::string& text)> writer) {
    (void)writer;
    return {};
  }

 protected:
  ~IBrevoxMgr() = default;  // the engine's one instance lives for the whole process
};

// Stores the engine's one factory in *out and returns true; false for null.
extern "C" BREVOX_EXPORT bool InitFileCleanMgr(IBrevoxMgr** out);

// Signature of InitFileCleanMgr, for callers that load the library at run time.
using PFN_InitFileCleanMgr = bool (*)(IBrevoxMgr**);
