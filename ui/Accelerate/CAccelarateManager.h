#pragma once

// The speed-up pages' single point of access to the system.
//
// Process half: finds the current user's processes that use much CPU or
// memory, measures their CPU use between samples, names them and tells which
// application bundle they belong to; quits the ones the user selects.
// Second half: the user's login items (XDG autostart entries) and the launch
// agents and daemons of the launchd folders, with their loaded state.
//
// Threads: the sampling calls (getHighCpuRateApp, getCpuUsageRate) run on the
// CPU monitor thread only and alone touch the CPU-time table; killProcess and
// the login-item and launch-agent calls run on the interface thread and touch
// m_vecStartAgent only. The system is reached through the platform seams
// below, which keep no changing state, so both threads may use them at once.

#include <platform/LaunchAgents.h>
#include <platform/LoginItems.h>
#include <platform/ProcessSampling.h>

#include <csignal>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

// One busy process, as the heavy-consumer and memory pages show it.
struct ST_CpuProcessInfo
{
    int nPid = 0;
    // CPU use in percent of one core since the process's previous sample,
    // rounded to two decimals (above 100 for several busy threads).
    double dCpuRate = 0.0;
    // The name shown: the last part of the executable's path (or the
    // kernel's short name when the path cannot be read).
    std::string strProcessName;
    // The bundle path when the executable is Contents/MacOS/<name> of a
    // <name>.app bundle, else the executable's path; empty when unreadable.
    std::string strAppPath;
    // Resident memory in KB (1024 bytes).
    int nMemorySize = 0;
    // Start of the process after boot, in clock ticks, as sampled: with the
    // pid it names this very process, so killProcess never signals a later
    // process that was given the same pid.
    unsigned long long ullStartTime = 0;
};

// The previous CPU-time sample of one process.
struct stcputime
{
    int pid = 0;
    unsigned long long cputime = 0;    // user + system time, ns
    unsigned long long timestamp = 0;  // monotonic clock at the sample, ns
    unsigned long long starttime = 0;  // the process's start, clock ticks after boot
};

// One login item, as the login-items page shows it: one XDG autostart entry.
struct ST_StartAppInfo
{
    // The entry's file id ("backup-reminder.desktop"): the item's identity.
    // Two entries that start the same program are two items.
    std::string strId;
    // Its Name in the interface's language (Name[ll_CC], Name[ll], Name),
    // else the id without ".desktop".
    std::string strName;
    // Its Icon: a theme icon's name or an image file's path; may be empty.
    std::string strIcon;
    // The program it starts (TryExec, else the first word of Exec), as found.
    std::string strAppPath;
};

// Why the launch-agents page cannot load or unload a job: launchctl takes a
// job by its property list and knows it by its label.
enum class EN_AgentFault
{
    None,
    NoPermission,  // the property list may not be read
    Unreadable,    // it cannot be read (gone, malformed, not a dictionary)
    NoLabel,       // it names no "Label"
};

// One launch agent or daemon, as the launch-agents page shows it.
struct ST_StartAgentInfo
{
    // The application bundle's name when the job runs an application, else
    // the job's label, else the property list's file name without extension.
    std::string strAgentName;
    // The bundle path (up to and including ".app"); empty for other jobs.
    std::string strAppPath;
    std::string strPlistPath;  // full path of the property list
    bool bIsEnabled = false;   // its label is loaded (listed by launchctl)
    EN_AgentFault enFault = EN_AgentFault::None;
    // Whether the job can be loaded or unloaded at all.
    bool IsSwitchable() const { return enFault == EN_AgentFault::None; }
};

class CAccelarateManager
{
public:
    // CPU list threshold (percent of one core) and memory list threshold (KB).
    static constexpr double kCpuRateThreshold = 1.0;
    static constexpr int kMemoryThresholdKb = 51200;

    // The one instance, on the real system; created on the first call.
    static CAccelarateManager* GetInstance();

    // An instance on the given seams (tests); none of them is owned, and all
    // must outlive it.
    CAccelarateManager(platform::ProcessSource* processes, platform::MonotonicClock* clock,
                       platform::LaunchctlRunner* launchctl);

    CAccelarateManager(const CAccelarateManager&) = delete;
    CAccelarateManager& operator=(const CAccelarateManager&) = delete;

    // --- processes (monitor thread) -----------------------------------------
    // One sampling pass over the current user's processes: appends to the CPU
    // list each retained process using at least 1.0 % and to the memory list
    // each using at least 51200 KB (both when it meets both). The lists are
    // not emptied first, and must be two different lists. The processes the
    // desktop session depends on are never listed (SessionProcesses.h): the
    // programs of the session table, and this program's ancestors and
    // session leader. A process seen for
    // the first time has 0.0 %; one whose times cannot be read keeps its old
    // sample and is left out of this pass. Samples of processes that were not
    // seen are dropped at the end of the pass.
    void getHighCpuRateApp(std::vector<ST_CpuProcessInfo>* cpuList, std::vector<ST_CpuProcessInfo>* memoryList);
    // From now on the passes look only at these processes (empty: at all of
    // the user's again). Tests of the program's instance on the real system,
    // so that whatever else the machine runs neither fills nor slows their
    // pages. Call it while no pass runs (before the monitor starts).
    void SampleOnly(std::vector<int> pids);

    // The CPU use of the process in percent since its previous sample, and
    // records the new sample; 0.0 for a first sample, a process whose times
    // cannot be read, or one whose pid now belongs to a later process.
    double getCpuUsageRate(int pid);

    // The bundle path of an executable path: prefix/X.app for
    // prefix/X.app/Contents/MacOS/X, else the path unchanged.
    static std::string getAppth(const std::string& path);

    // The name the lists show for a command (the executable's path, or the
    // short name): the text after the last "/"; empty (the process is not
    // listed) for a program inside an application's Contents/Frameworks or
    // inside a bundle anywhere but directly in its Contents/MacOS.
    static std::string GetProcessName(const std::string& command);

    // Sends SIGINT (asks it to quit), or SIGTERM (ends a process that
    // ignored SIGINT), to the sampled process: only when, right before the
    // signal, its pid still has the sampled start time and belongs to the
    // current user; pid 1 and below, this program and the session's own
    // processes are refused, and so is any other signal (EINVAL). 0, or -1
    // with errno telling why (ESRCH: that process is gone; EPERM: refused).
    int killProcess(int pid, unsigned long long startTime, int signal = SIGINT);
    int killProcess(const ST_CpuProcessInfo& process, int signal = SIGINT)
    {
        return killProcess(process.nPid, process.ullStartTime, signal);
    }

    // --- login items (interface thread) ----------------------------------------
    // The user's login items that start on this desktop, ordered by file id
    // and named for the locale ("de_DE"); items whose program is missing are
    // left out (the junk scan offers them as damaged).
    std::vector<ST_StartAppInfo> getStartupAppVec(const std::string& locale);
    // Switches off the login item of this file id, and no other: the user's
    // autostart file of the id gets Hidden=true (a copy of the system's
    // entry when the user has none). 0, or an errno value (ENOENT: no such
    // item is listed now).
    int deleteStartupApp(const std::string& id);

    // --- launch agents (interface thread) -------------------------------------
    // The jobs of the three launchd folders (home LaunchAgents, then the
    // system's LaunchAgents and LaunchDaemons), each folder's property lists
    // by name; one `launchctl list` for the whole call (none when no job has
    // a label). Also kept in m_vecStartAgent.
    std::vector<ST_StartAgentInfo> getStartupAgentVec();
    // One record per "*.plist" file of one folder.
    std::vector<ST_StartAgentInfo> ScanStartAgentPlistDir(std::string folder);
    // Reads one job's property list (a file that cannot be read still gives
    // a record named after the file, not loaded, with the fault that keeps it
    // from being switched).
    ST_StartAgentInfo getStartAgentPistInfor(std::string plistPath);
    // The bundle's name in a path ("Foo" for /Applications/Foo.app/...),
    // else the path unchanged.
    static std::string getStartAgentName(std::string path);
    // The file name without its extension; empty for a path without "/".
    static std::string getStartAgentNameFromPlist(std::string plistPath);
    // The path up to and including its first ".app", else unchanged.
    static std::string getStartAgentAppPath(std::string path);
    // Whether launchctl lists exactly this label as loaded.
    bool getStartAgentEnableState(std::string label);
    // Loads (true) or unloads (false) the job for good (launchctl load -w /
    // unload -w) and waits for the tool; a refusal is logged, and shows only
    // in the loaded state read next. Callers pass only switchable jobs.
    void setStartupAgentIsEnable(std::string plistPath, bool enable);

private:
    // One `launchctl list`: the loaded labels (empty when the tool fails).
    std::set<std::string> LoadedLabels();
    // Reads the jobs of these property lists; one `list` for all of them.
    std::vector<ST_StartAgentInfo> DescribeAgents(const std::vector<std::string>& plistPaths);
    ST_StartAgentInfo DescribeAgent(const std::string& plistPath, const platform::LaunchJob& job,
                                    const std::set<std::string>& loaded);
    // The rate of one sample against the stored one (which it replaces).
    double RateOf(int pid, const platform::ProcessTimes& times, unsigned long long now);

    platform::ProcessSource* m_pProcesses;
    platform::MonotonicClock* m_pClock;
    platform::LaunchctlRunner* m_pLaunchctl;

    std::vector<int> m_vecSampleOnly;  // empty: every process of the user
    // Last sample of each process seen in the last pass, ordered by pid.
    std::vector<stcputime> m_vecCpuTime;
    // The list built by the last getStartupAgentVec.
    std::vector<ST_StartAgentInfo> m_vecStartAgent;
};
