#pragma once

// The speed-up pages' single point of access to the system.
//
// Process half: finds the current user's processes that use much CPU or
// memory, measures their CPU use between samples, names them and tells which
// application bundle they belong to; quits the ones the user selects.
// Second half: the user's login items (XDG autostart entries), and the launch
// agents and daemons: the jobs of the launchd folders with their loaded
// state, and the service units of the systemd unit folders with theirs.
//
// Threads: the sampling calls (getHighCpuRateApp, getCpuUsageRate) run on the
// CPU monitor thread only and alone touch the CPU-time table; killProcess and
// the login-item and launch-agent calls run on the interface thread and touch
// m_vecStartAgent only. The system is reached through the platform seams
// below, which keep no changing state, so both threads may use them at once.

#include <platform/LaunchAgents.h>
#include <platform/LoginItems.h>
#include <platform/ProcessSampling.h>
#include <platform/SystemdUnits.h>

#include <csignal>
#include <cstdint>
#include <functional>
#include <mutex>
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
    // The first argument after the program (argv[1]), which tells apart
    // rows of one name ("python3.11 train.py"); empty when there is none.
    std::string strFirstArgument;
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

// Where a launch-agents record comes from, and so which tool switches it.
enum class EN_AgentKind
{
    LaunchdJob,   // a property list of a launchd folder: launchctl
    UserUnit,     // a service unit of a user unit folder: systemctl --user
    SystemUnit,   // a service unit of /etc/systemd/system: systemctl
};

// Why the launch-agents page cannot switch a record (it shows no button, and
// the row's tool tip says why).
enum class EN_AgentFault
{
    None,
    NoPermission,        // its property list or unit file may not be read
    Unreadable,          // it cannot be read (gone, malformed, not a dictionary)
    NoLabel,             // a property list that names no "Label"
    NoExecStart,         // a unit file (with its drop-ins) that names no program (ExecStart)
    Masked,              // a masked unit: systemd starts nothing of it until it is unmasked
    StartedByOther,      // a static, indirect or generated unit: another unit starts it
    StateUnknown,        // the unit's service manager did not report its state
    NeedsAdministrator,  // a system unit, or a user unit enabled for everyone, without root
};

// Why the last reading lists some units without their state; the page says
// so above its lists.
enum class EN_UnitStateGap
{
    None,
    NoSystemctl,      // systemctl is not installed (or could not be run)
    NoUserManager,    // `systemctl --user` failed: no user service manager runs
    NoSystemManager,  // the system's service manager did not answer
    NoManager,        // neither answered
};

// One launch agent or daemon, as the launch-agents page shows it: a job of a
// launchd folder or a systemd service unit.
struct ST_StartAgentInfo
{
    // A job: the application bundle's name when the job runs an
    // application, else the job's label, else the property list's file name
    // without extension. A unit: its Description, else its name.
    std::string strAgentName;
    // A job: the bundle path (up to and including ".app"), empty for other
    // jobs. A unit: the program its ExecStart runs.
    std::string strAppPath;
    // Full path of the property list or unit file: the row's identity.
    std::string strPlistPath;
    // A job: its label is loaded (listed by launchctl). A unit: enabled,
    // enabled-runtime or linked, or running.
    bool bIsEnabled = false;
    // Whether that state is known: always for a job; for a unit, when its
    // service manager reported a state the page understands, or it is
    // masked. A unit of unknown state is neither enabled nor disabled.
    bool bStateKnown = true;
    EN_AgentFault enFault = EN_AgentFault::None;
    EN_AgentKind enKind = EN_AgentKind::LaunchdJob;
    // A job's "Label"; a unit's name ("backup.service").
    std::string strLabel;
    // Whether the record can be switched at all.
    bool IsSwitchable() const { return enFault == EN_AgentFault::None; }
    bool IsUnit() const { return enKind != EN_AgentKind::LaunchdJob; }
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
    // pages. Any thread; a pass under way keeps the list it began with.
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
    // by name, with one `launchctl list` for the whole call (none when no job
    // has a label); then the service units of the systemd unit folders
    // (platform/SystemdUnits.h), with one `systemctl show` per scope that has
    // units. Also kept in m_vecStartAgent.
    std::vector<ST_StartAgentInfo> getStartupAgentVec();
    // Why the last getStartupAgentVec lists units without their state.
    EN_UnitStateGap GetUnitStateGap() const { return m_enUnitStateGap; }
    // One record per "*.plist" file of one launchd folder.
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
    // Switches the record of this path on (true) or off and waits for the
    // tool. A property list: launchctl load -w / unload -w; a refusal is
    // logged, and shows only in the state read next. A unit file of the
    // unit folders: systemctl enable --now / disable --now (--user for a
    // user unit); a unit that needs an administrator (a system unit, or a
    // user unit enabled for everyone) is switched only when the program
    // runs as root, and then a user unit's links for everyone go
    // (--global). Callers pass only switchable records.
    // Empty, or what systemctl said when it refused (or why it could not be
    // run), for the page to show.
    std::string setStartupAgentIsEnable(std::string plistPath, bool enable);

    // Whether the program counts as root (null: its effective user id).
    // Tests of a root or an ordinary user's page.
    void SetRunsAsRoot(std::function<bool()> runsAsRoot);

private:
    // One `launchctl list`: the loaded labels (empty when the tool fails).
    std::set<std::string> LoadedLabels();
    // Reads the jobs of these property lists; one `list` for all of them.
    std::vector<ST_StartAgentInfo> DescribeAgents(const std::vector<std::string>& plistPaths);
    ST_StartAgentInfo DescribeAgent(const std::string& plistPath, const platform::LaunchJob& job,
                                    const std::set<std::string>& loaded);
    // The records of the unit folders' service units; sets m_enUnitStateGap.
    std::vector<ST_StartAgentInfo> DescribeUnits(const platform::SystemdUnitListing& listing);
    std::string SwitchUnit(const std::string& unitFile, const platform::UnitFolder& folder, bool enable);
    bool RunsAsRoot() const;
    // The rate of one sample against the stored one (which it replaces).
    double RateOf(int pid, const platform::ProcessTimes& times, unsigned long long now);

    platform::ProcessSource* m_pProcesses;
    platform::MonotonicClock* m_pClock;
    platform::LaunchctlRunner* m_pLaunchctl;

    // Set by the interface thread, read by the monitor's passes.
    std::mutex m_sampleOnlyLock;
    std::vector<int> m_vecSampleOnly;  // empty: every process of the user; under m_sampleOnlyLock
    // Last sample of each process seen in the last pass, ordered by pid.
    std::vector<stcputime> m_vecCpuTime;
    // The list built by the last getStartupAgentVec.
    std::vector<ST_StartAgentInfo> m_vecStartAgent;
    EN_UnitStateGap m_enUnitStateGap = EN_UnitStateGap::None;
    std::function<bool()> m_runsAsRoot;
};
