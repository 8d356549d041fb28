// A scripted engine for the interface tests: the seam CBrevoxMgr binds
// instead of libBrevoxCore (CBrevoxMgr::Seams::bindEngine, or
// CBrevoxMgr::SetEngineManager on the program's bridge).
//
// Each scan reports what its script says (begin, the items, the end with a
// result code), optionally waiting for Stop after the items; each clean is
// answered by a function of the item and the root flag, optionally held at a
// gate. Every call is recorded with the thread it came on. Destroyed
// scanners are kept (marked) until the engine goes, so a call on a scanner
// that was already handed back is counted instead of crashing. Thread-safe.
#pragma once

#include "ItemRecords.h"
#include "TestWait.h"

#include <BrevoxCore/ScanInterfaces.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace enginetest {

struct ScanScript {
    std::vector<itemtest::RecordSpec> items;
    int result = 0;            // the end's result code
    bool waitForStop = false;  // after the items, wait for Stop (at most testwait::kHangMs)
    int stopsIgnored = 0;      // the first so many Stop calls are recorded but stop nothing
    bool reportEnd = true;     // false: Scan returns without an end
    bool throwAfterItems = false;
};

struct Call {
    enum Kind { kCreate, kDestroy, kScan, kStop, kClean, kBeginRun, kEndRun } kind;
    int type = 0;          // the scanner's first-level type
    bool root = false;
    std::string path;      // Scan: the folder; Clean: the item's path; BeginRun: the run's, one a line
    std::thread::id thread;
    const void* scanner = nullptr;
};

class ScriptedEngine : public IBrevoxMgr
{
public:
    ScriptedEngine();
    ~ScriptedEngine();
    ScriptedEngine(const ScriptedEngine&) = delete;
    ScriptedEngine& operator=(const ScriptedEngine&) = delete;

    // --- the script ---------------------------------------------------------
    void SetScan(ENFirstLevelScanType type, ScanScript script);
    // The script of a scan with the root flag (default: the same as without).
    void SetRootScan(ENFirstLevelScanType type, ScanScript script);
    // The answer to Clean (worker thread); default: 0 for every item.
    void SetCleaner(std::function<int(const ST_ItemInfo& item, bool root)> cleaner);
    // CreateScanner gives null for this type.
    void RefuseType(ENFirstLevelScanType type);
    // While held, each Clean waits at the gate until released (or 10 s).
    void HoldCleans(bool hold);
    // Lets `count` held cleans through (all when negative).
    void ReleaseCleans(int count = -1);
    // Waits until `count` cleans have entered Clean (at most `timeout`).
    bool WaitForCleansStarted(int count, std::chrono::milliseconds timeout = std::chrono::milliseconds(testwait::kHangMs));

    // --- what happened --------------------------------------------------------
    std::vector<Call> Calls() const;
    std::vector<Call> Calls(Call::Kind kind) const;
    int LiveScanners() const;
    // Calls made on a scanner after DestroyScanner (must stay 0).
    int CallsOnDestroyedScanners() const;

    IFileScanner* CreateScanner(ENFirstLevelScanType type, CCallBack* callback) override;
    void DestroyScanner(IFileScanner* scanner) override;

private:
    class Scanner;
    friend class Scanner;
    void Record(Call call);
    int CleanItem(const Scanner* scanner, const ST_ItemInfo& item, bool root);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<int, ScanScript> m_scans;
    std::map<int, ScanScript> m_rootScans;
    std::function<int(const ST_ItemInfo&, bool)> m_cleaner;
    std::set<int> m_refused;
    bool m_holdCleans = false;
    int m_released = 0;       // held cleans allowed through
    int m_cleansStarted = 0;
    std::vector<Call> m_calls;
    std::vector<std::unique_ptr<Scanner>> m_scanners;  // destroyed ones stay, marked
    int m_callsOnDestroyed = 0;
};

}  // namespace enginetest
