/*
 * Reads and changes what the speed-up pages show through the platform seams: process samples,
 * login items, launchd jobs and systemd units. getHighCpuRateApp walks the user's processes and
 * keeps one CPU-time sample per pid in m_vecCpuTime, sorted by pid so FindSample and RateOf can
 * binary-search it, and rates each process against its earlier sample. The login-item calls
 * re-read platform::LoginItems on each call. Launch-agent records come from launchd property lists
 * checked against one `launchctl list`, followed by systemd units whose fault and state
 * DescribeUnits derives; setStartupAgentIsEnable sends a unit path to SwitchUnit and any other
 * path to launchctl.
 */
#include "CAccelarateManager.h"

#include "CommonTools.h"

#include <platform/DesktopSettings.h>
#include <platform/SessionProcesses.h>
#include <platform/Settings.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <exception>
#include <optional>
#include <unistd.h>

namespace {

// What the page shows of a refusal of systemctl (bytes of its error output).
constexpr size_t kRefusalTextMax = 1000;

// The program's own executable name on the Mac; never listed.
constexpr const char kOwnProgramName[] = "Korvane Ostrel";

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

void Log(const std::string& text) { CommonTools::PrintLogInfo(QString::fromStdString(text)); }

// The CPU use between two samples of one process, in percent of one core,
// rounded to two decimals (halves up). 0.0 when there is no usable earlier
// sample: none at all, a later process under the same pid, CPU time that
// went back, or no time between the two.
double RateBetween(const stcputime* previous, const stcputime& current)
{
    if (previous == nullptr || previous->starttime != current.starttime || current.cputime < previous->cputime
        || current.timestamp <= previous->timestamp) {
        return 0.0;
    }
    const double cpu = static_cast<double>(current.cputime - previous->cputime);
    const double elapsed = static_cast<double>(current.timestamp - previous->timestamp);
    // Both times are in ns, so the ratio is cores in use; e.g. 50,000,000 ns of CPU over
    // 1,000,000,000 ns gives 0.05, times 10000 is 500, plus 0.5 and floored is 500, over 100 is
    // 5.00 %.
    return std::floor(cpu / elapsed * 100 * 100 + 0.5) / 100;
}

// The stored sample of a pid in a table ordered by pid; null when none.
const stcputime* FindSample(const std::vector<stcputime>& table, int pid)
{
    // Binary search: the table must stay sorted by pid, as getHighCpuRateApp and RateOf keep it.
    auto it = std::lower_bound(table.begin(), table.end(), pid,
                               [](const stcputime& sample, int key) { return sample.pid < key; });
    return it != table.end() && it->pid == pid ? &*it : nullptr;
}

// Resident sizes above INT_MAX KB are shown as INT_MAX rather than wrapping in the int field.
int ClampKb(int64_t kb) { return kb > INT_MAX ? INT_MAX : static_cast<int>(kb); }

}  // namespace

CAccelarateManager* CAccelarateManager::GetInstance()
{
    // Never destroyed: a monitor thread still sampling while the process
    // exits must not reach a destroyed object.
    static CAccelarateManager* instance = [] {
        // The seams are allocated once and never freed, so they outlive the instance that points
        // at them.
        static auto* processes = new platform::ProcProcessSource();
        static auto* clock = new platform::SystemMonotonicClock();
        static auto* launchctl = new platform::LaunchctlTool();
        return new CAccelarateManager(processes, clock, launchctl);
    }();
    return instance;
}

void CAccelarateManager::SampleOnly(std::vector<int> pids)
{
    // Replaces the list whole under the lock; a pass copies it under the same lock when it begins.
    std::lock_guard<std::mutex> lock(m_sampleOnlyLock);
    m_vecSampleOnly = std::move(pids);
}

CAccelarateManager::CAccelarateManager(platform::ProcessSource* processes, platform::MonotonicClock* clock,
                                       platform::LaunchctlRunner* launchctl)
    : m_pProcesses(processes), m_pClock(clock), m_pLaunchctl(launchctl)
{
}

// ---------------------------------------------------------------------------
// Processes

void CAccelarateManager::getHighCpuRateApp(std::vector<ST_CpuProcessInfo>* cpuList,
                                           std::vector<ST_CpuProcessInfo>* memoryList)
{
    // Either list null: nothing is sampled and m_vecCpuTime stays as it was.
    if (cpuList == nullptr || memoryList == nullptr) {
        return;
    }
    // An exception from a seam ends the pass before the swap below: m_vecCpuTime keeps the
    // previous pass's samples, while rows already appended to the lists stay there.
    try {
        const uid_t user = ::getuid();
        const int self = ::getpid();
        const std::vector<platform::ProcessEntry> entries = m_pProcesses->List();
        std::vector<int> sampleOnly;
        {
            std::lock_guard<std::mutex> lock(m_sampleOnlyLock);
            // A copy, so the lock is not held while the listing is walked.
            sampleOnly = m_vecSampleOnly;
        }
        // The processes this program runs under: read once a pass, and only
        // when a process is retained.
        std::vector<int> sessionPids;
        bool sessionPidsRead = false;
        // The samples to keep: one per process of the user seen now.
        std::vector<stcputime> next;
        next.reserve(entries.size());
        // From the listing's last process to its first.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (entry->uid != user) {
                continue;
            }
            const int pid = entry->pid;
            // With a SampleOnly list set, pids outside it are skipped and, since nothing goes into
            // next for them, their samples are dropped at the end of the pass.
            if (!sampleOnly.empty() && std::find(sampleOnly.begin(), sampleOnly.end(), pid) == sampleOnly.end()) {
                continue;
            }
            const stcputime* previous = FindSample(m_vecCpuTime, pid);
            platform::ProcessTimes times;
            if (!m_pProcesses->ReadTimes(pid, &times)) {
                // Left out of this pass; its earlier sample stays for the next.
                if (previous != nullptr) {
                    next.push_back(*previous);
                }
                continue;
            }
            const stcputime current{pid, times.cpuTimeNs, m_pClock->NowNs(), times.startTime};
            const double rate = RateBetween(previous, current);
            // Kept whether or not the process is listed, so the next pass can rate it; on a first
            // sighting previous is null and the rate is 0.0.
            next.push_back(current);

            // Screened on the resident pages the stat read gave; the figure
            // shown is VmRSS (the same counters), read only for the few
            // processes that pass.
            const bool busy = rate >= kCpuRateThreshold;
            // Cheap screen first: a process below the CPU threshold whose stat figure is under
            // 51200 KB is dropped without reading VmRSS; e.g. 0.4 % at 30000 KB goes no further.
            if (!busy && times.residentKb < kMemoryThresholdKb) {
                continue;
            }
            const int memoryKb = ClampKb(m_pProcesses->ReadResidentKb(pid));
            // heavy is judged on the VmRSS figure, so a process that passed the screen at 52000 KB
            // but now reads lower is dropped unless it is busy.
            const bool heavy = memoryKb >= kMemoryThresholdKb;
            if (!busy && !heavy) {
                continue;
            }
            if (!sessionPidsRead) {
                // Read at most once per pass, and not at all when no process gets this far.
                sessionPids = m_pProcesses->SessionPids();
                sessionPidsRead = true;
            }
            const std::string executable = m_pProcesses->ReadExecutable(pid);
            const std::string shortName = m_pProcesses->ReadShortName(pid);
            // The desktop session's own processes are never offered.
            if (std::find(sessionPids.begin(), sessionPids.end(), pid) != sessionPids.end()
                || platform::IsSessionProgram(executable.substr(executable.rfind('/') + 1), shortName)) {
                continue;
            }
            ST_CpuProcessInfo info;
            info.nPid = pid;
            info.dCpuRate = rate;
            // An unreadable (empty) executable falls back to the kernel's short name; strAppPath
            // then stays empty, since getAppth returns an empty path unchanged.
            info.strProcessName = GetProcessName(executable.empty() ? shortName : executable);
            info.strAppPath = getAppth(executable);
            info.nMemorySize = memoryKb;
            info.ullStartTime = times.startTime;
            // Rows without a shown name (GetProcessName dropped a framework or nested bundle
            // program), any path holding this program's own name, one fixed system program name
            // and this very process are never offered.
            if (info.strProcessName.empty() || Contains(info.strProcessName, kOwnProgramName)
                || info.strProcessName == "Finder" || pid == self) {
                continue;
            }
            // Read only for rows that will be listed.
            info.strFirstArgument = m_pProcesses->ReadFirstArgument(pid);
            // One process can land in both lists with the same row.
            if (busy) {
                cpuList->push_back(info);
            }
            if (heavy) {
                memoryList->push_back(info);
            }
        }
        // Processes that ended are forgotten; a pid seen again later starts afresh.
        std::sort(next.begin(), next.end(), [](const stcputime& a, const stcputime& b) { return a.pid < b.pid; });
        m_vecCpuTime.swap(next);
    } catch (const std::exception& e) {
        Log(std::string("process sampling stopped: ") + e.what());
    }
}

// Shares m_vecCpuTime with the passes, so a call between two passes replaces the sample the next
// pass rates against.
double CAccelarateManager::getCpuUsageRate(int pid)
{
    platform::ProcessTimes times;
    // Unreadable times leave the stored sample untouched.
    if (!m_pProcesses->ReadTimes(pid, &times)) {
        return 0.0;
    }
    return RateOf(pid, times, m_pClock->NowNs());
}

double CAccelarateManager::RateOf(int pid, const platform::ProcessTimes& times, unsigned long long now)
{
    const stcputime current{pid, times.cpuTimeNs, now, times.startTime};
    auto it = std::lower_bound(m_vecCpuTime.begin(), m_vecCpuTime.end(), pid,
                               [](const stcputime& sample, int key) { return sample.pid < key; });
    // Same pid: rate against the stored sample, then overwrite it, also when RateBetween rejected
    // it because the start time differs.
    if (it != m_vecCpuTime.end() && it->pid == pid) {
        const double rate = RateBetween(&*it, current);
        *it = current;
        return rate;
    }
    // Inserted at the lower_bound position, which keeps the table sorted by pid.
    m_vecCpuTime.insert(it, current);
    return 0.0;
}

std::string CAccelarateManager::getAppth(const std::string& path)
{
    const size_t slash = path.rfind('/');
    // No '/' or a trailing '/': there is no name to match, so the path is returned as is.
    if (slash == std::string::npos || slash + 1 == path.size()) {
        return path;
    }
    const size_t m = path.size() - slash - 1;
    // The path must hold X.app (m + 4), /Contents/MacOS/ (16) and X (m), that is 2m + 20
    // characters, plus at least one prefix character.
    if (path.size() <= 2 * m + 20) {
        return path;
    }
    // prefix/X.app/Contents/MacOS/X: "X.app" begins 2m + 20 characters
    // before the end; the 16 characters after it are not compared.
    const std::string name = path.substr(slash + 1);
    // Worked through: /A/X.app/Contents/MacOS/X has size 25 and m = 1, so X.app is compared at 25
    // - 22 = 3 and the result is the first 25 - 1 - 16 = 8 characters, /A/X.app.
    if (path.compare(path.size() - (2 * m + 20), m + 4, name + ".app") != 0) {
        return path;
    }
    return path.substr(0, path.size() - m - 16);
}

std::string CAccelarateManager::GetProcessName(const std::string& command)
{
    const size_t slash = command.rfind('/');
    // No '/': a short name, shown unchanged.
    if (slash == std::string::npos) {
        return command;
    }
    // Helpers inside a bundle's Frameworks get an empty name, which keeps them off the lists.
    if (Contains(command, ".app/Contents/Frameworks/")) {
        return std::string();
    }
    static const std::string kMacOS = ".app/Contents/MacOS/";
    if (Contains(command, ".app")
        && (slash + 1 < kMacOS.size() || command.compare(slash + 1 - kMacOS.size(), kMacOS.size(), kMacOS) != 0)) {
        return std::string();
    }
    // e.g. /usr/bin/python3 gives python3, and /A/X.app/Contents/MacOS/X gives X.
    return command.substr(slash + 1);
}

int CAccelarateManager::killProcess(int pid, unsigned long long startTime, int signal)
{
    // Only the two quit signals pass; anything else fails before any process is touched.
    if (signal != SIGINT && signal != SIGTERM) {
        errno = EINVAL;
        return -1;
    }
    if (m_pProcesses->SignalIfSame(pid, startTime, ::getuid(), signal) == 0) {
        return 0;
    }
    // Saved before logging, since the logging calls may change errno.
    const int err = errno;
    Log("process " + std::to_string(pid) + " not signalled: " + std::strerror(err));
    errno = err;  // callers tell the user why
    return -1;
}

// ---------------------------------------------------------------------------
// Login items

std::vector<ST_StartAppInfo> CAccelarateManager::getStartupAppVec(const std::string& locale)
{
    // Empty on failure: problems of single entries are only logged, while an exception drops the
    // whole list.
    std::vector<ST_StartAppInfo> items;
    try {
        const platform::LoginItemSnapshot snapshot = platform::LoginItems(platform::HomeDir()).Snapshot();
        for (const std::string& problem : snapshot.problems) {
            Log("login items: skipped " + problem);
        }
        for (const platform::LoginItem& item : snapshot.items) {
            // Entries that do not resolve to a program are left out here, and deleteStartupApp
            // refuses them for the same reason.
            if (item.resolves()) {
                items.push_back({item.fileName, item.NameFor(locale), item.icon, item.resolvedPath});
            }
        }
    } catch (const std::exception& e) {
        Log(std::string("login items not read: ") + e.what());
    }
    return items;
}

int CAccelarateManager::deleteStartupApp(const std::string& id)
{
    try {
        // Only an item this page lists now: one whose program is missing is
        // the junk scan's to offer.
        const platform::LoginItems list(platform::HomeDir());
        for (const platform::LoginItem& item : list.Snapshot().items) {
            if (item.fileName != id || !item.resolves()) {
                continue;
            }
            // The first matching entry decides: its Hide result, 0 or an errno value, is returned.
            const int err = list.Hide(item);
            if (err != 0) {
                // The file written is the user's own entry of the id, also
                // when the item came from a system folder.
                Log("login item " + list.UserDir() + "/" + item.fileName + " not switched off: " + std::strerror(err));
            }
            return err;
        }
        Log("login item " + id + " not switched off: it is not listed");
        return ENOENT;
    } catch (const std::exception& e) {
        Log(std::string("login items not changed: ") + e.what());
        // An exception while reading or writing reaches the caller as EIO.
        return EIO;
    }
}

// ---------------------------------------------------------------------------
// Launch agents

std::set<std::string> CAccelarateManager::LoadedLabels()
{
    const platform::ToolResult result = m_pLaunchctl->Run({"list"});
    // Not started or a non-zero exit: logged with up to 300 bytes of error output, and the empty
    // set makes every job read as not loaded.
    if (!result.started || result.exitStatus != 0) {
        Log("launchctl list failed: " + (result.started ? "exit status " + std::to_string(result.exitStatus) + " "
                                                              + result.errorOutput.substr(0, 300)
                                                        : result.failure));
        return {};
    }
    return platform::ParseLaunchctlList(result.output);
}

std::vector<ST_StartAgentInfo> CAccelarateManager::DescribeAgents(const std::vector<std::string>& plistPaths)
{
    std::vector<platform::LaunchJob> jobs;
    jobs.reserve(plistPaths.size());
    bool anyLabel = false;
    for (const std::string& path : plistPaths) {
        // jobs[i] stays paired with plistPaths[i] for the loop below.
        jobs.push_back(platform::ReadLaunchJob(path));
        anyLabel = anyLabel || !jobs.back().label.empty();
    }
    // One tool run for the whole list, and none when no job has a label
    // (no folder at all is the usual case on a Linux desktop).
    const std::set<std::string> loaded = anyLabel ? LoadedLabels() : std::set<std::string>();
    std::vector<ST_StartAgentInfo> agents;
    agents.reserve(jobs.size());
    for (size_t i = 0; i < jobs.size(); ++i) {
        agents.push_back(DescribeAgent(plistPaths[i], jobs[i], loaded));
    }
    return agents;
}

std::vector<ST_StartAgentInfo> CAccelarateManager::getStartupAgentVec()
{
    try {
        std::vector<std::string> files;
        // Folder order and each folder's file order are kept; all jobs share one launchctl list
        // through DescribeAgents.
        for (const std::string& folder : platform::LaunchAgentFolders(platform::HomeDir())) {
            const std::vector<std::string> inFolder = platform::LaunchdPlistFiles(folder);
            files.insert(files.end(), inFolder.begin(), inFolder.end());
        }
        m_vecStartAgent = DescribeAgents(files);
        // Units follow the jobs; DescribeUnits also sets m_enUnitStateGap for this reading.
        const std::vector<ST_StartAgentInfo> units = DescribeUnits(platform::ListSystemdUnits(platform::HomeDir()));
        m_vecStartAgent.insert(m_vecStartAgent.end(), units.begin(), units.end());
    } catch (const std::exception& e) {
        Log(std::string("launch agents not read: ") + e.what());
        // A failure anywhere, even among the units, empties the whole list rather than leaving
        // only the jobs.
        m_vecStartAgent.clear();
    }
    return m_vecStartAgent;
}

std::vector<ST_StartAgentInfo> CAccelarateManager::ScanStartAgentPlistDir(std::string folder)
{
    try {
        // Only launchd property lists: no units are read and m_vecStartAgent is untouched.
        return DescribeAgents(platform::LaunchdPlistFiles(folder));
    } catch (const std::exception& e) {
        Log(std::string("launch agents not read: ") + e.what());
        return {};
    }
}

ST_StartAgentInfo CAccelarateManager::getStartAgentPistInfor(std::string plistPath)
{
    try {
        // One path gives exactly one record, so front() has an element.
        return DescribeAgents({plistPath}).front();
    } catch (const std::exception& e) {
        Log(std::string("launch agent not read: ") + e.what());
        ST_StartAgentInfo info;
        // Fallback record: named after the file, not enabled, and Unreadable so it cannot be
        // switched.
        info.strPlistPath = plistPath;
        info.strAgentName = getStartAgentNameFromPlist(plistPath);
        info.enFault = EN_AgentFault::Unreadable;
        return info;
    }
}

ST_StartAgentInfo CAccelarateManager::DescribeAgent(const std::string& plistPath, const platform::LaunchJob& job,
                                                    const std::set<std::string>& loaded)
{
    if (job.error != platform::PlistError::None) {
        Log("launch agent " + plistPath + ": " + platform::PlistErrorText(job.error));
    }
    ST_StartAgentInfo info;
    info.strPlistPath = plistPath;
    info.strLabel = job.label;
    // An application job: the first absolute argument inside a bundle, else
    // a program inside one (which need not be absolute).
    const std::string* inBundle = nullptr;
    for (const std::string& argument : job.programArguments) {
        // The first absolute argument containing .app wins; e.g. for /usr/bin/open
        // /Applications/Foo.app the second argument is picked.
        if (!argument.empty() && argument[0] == '/' && Contains(argument, ".app")) {
            inBundle = &argument;
            break;
        }
    }
    if (inBundle == nullptr && Contains(job.program, ".app")) {
        inBundle = &job.program;
    }
    if (inBundle != nullptr) {
        // e.g. /Applications/Foo.app/Contents/MacOS/Foo gives the name Foo and the path
        // /Applications/Foo.app.
        info.strAgentName = getStartAgentName(*inBundle);
        info.strAppPath = getStartAgentAppPath(*inBundle);
    } else {
        info.strAgentName = job.label;
    }
    if (info.strAgentName.empty()) {
        // No label and no bundle: the file name without its extension is shown.
        info.strAgentName = getStartAgentNameFromPlist(plistPath);
    }
    // A job without a label is never reported as loaded.
    info.bIsEnabled = !job.label.empty() && loaded.count(job.label) != 0;
    // Fault order: a read error first, then a missing label; the read error itself was logged
    // above.
    if (job.error == platform::PlistError::NoPermission) {
        info.enFault = EN_AgentFault::NoPermission;
    } else if (job.error != platform::PlistError::None) {
        info.enFault = EN_AgentFault::Unreadable;
    } else if (job.label.empty()) {
        info.enFault = EN_AgentFault::NoLabel;
    }
    return info;
}

std::string CAccelarateManager::getStartAgentName(std::string path)
{
    const size_t app = path.find(".app");
    // At index 0 there is no character before .app to search back from, and app - 1 would wrap.
    if (app == std::string::npos || app == 0) {
        return path;
    }
    // e.g. /Applications/Foo.app/...: .app at 17, the last '/' before it at 13, giving Foo.
    const size_t slash = path.rfind('/', app - 1);
    if (slash == std::string::npos) {
        return path;
    }
    return path.substr(slash + 1, app - slash - 1);
}

std::string CAccelarateManager::getStartAgentNameFromPlist(std::string plistPath)
{
    const size_t slash = plistPath.rfind('/');
    if (slash == std::string::npos) {
        return std::string();
    }
    const std::string name = plistPath.substr(slash + 1);
    const size_t dot = name.rfind('.');
    // e.g. /L/com.x.agent.plist gives com.x.agent; only the last extension goes.
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string CAccelarateManager::getStartAgentAppPath(std::string path)
{
    const size_t app = path.find(".app");
    // app + 4 keeps the .app itself; only the first occurrence counts.
    return app == std::string::npos ? path : path.substr(0, app + 4);
}

bool CAccelarateManager::getStartAgentEnableState(std::string label)
{
    // An empty label is never loaded, and no tool is run for it.
    if (label.empty()) {
        return false;
    }
    try {
        // One launchctl list per call; a failed run gives an empty set and so false.
        return LoadedLabels().count(label) != 0;
    } catch (const std::exception& e) {
        Log(std::string("launchctl list not read: ") + e.what());
        return false;
    }
}

std::string CAccelarateManager::setStartupAgentIsEnable(std::string plistPath, bool enable)
{
    try {
        // A path inside a systemd unit folder goes to SwitchUnit, whose text is returned; any
        // other path is treated as a launchd job.
        if (const std::optional<platform::UnitFolder> folder = platform::UnitFolderOf(plistPath, platform::HomeDir())) {
            return SwitchUnit(plistPath, *folder, enable);
        }
        // -w goes with load or unload; the result only reaches the log.
        const platform::ToolResult result = m_pLaunchctl->Run({enable ? "load" : "unload", "-w", plistPath});
        if (!result.started) {
            Log("launchctl not run: " + result.failure);
        } else if (result.exitStatus != 0) {
            Log("launchctl " + std::string(enable ? "load" : "unload") + " " + plistPath + ": exit status "
                + std::to_string(result.exitStatus) + " " + result.errorOutput.substr(0, 300));
        }
    } catch (const std::exception& e) {
        Log(std::string("launch agent not switched: ") + e.what());
    }
    // Every launchctl outcome and every exception ends here with an empty string.
    return std::string();
}

// ---------------------------------------------------------------------------
// Service units

void CAccelarateManager::SetRunsAsRoot(std::function<bool()> runsAsRoot)
{
    m_runsAsRoot = std::move(runsAsRoot);
}

bool CAccelarateManager::RunsAsRoot() const
{
    // An override set by SetRunsAsRoot wins; an empty function falls back to the effective user
    // id.
    return m_runsAsRoot ? m_runsAsRoot() : geteuid() == 0;
}

std::vector<ST_StartAgentInfo> CAccelarateManager::DescribeUnits(const platform::SystemdUnitListing& listing)
{
    using platform::ManagerAnswer;
    // A scope with no units never counts as failed, so a missing manager there is not reported.
    const bool anyUser = std::any_of(listing.units.begin(), listing.units.end(),
                                     [](const platform::SystemdUnitRecord& u) { return u.scope == platform::UnitScope::User; });
    const bool anySystem = std::any_of(listing.units.begin(), listing.units.end(),
                                       [](const platform::SystemdUnitRecord& u) { return u.scope == platform::UnitScope::System; });
    const bool userFailed = anyUser && listing.user != ManagerAnswer::Answered;
    const bool systemFailed = anySystem && listing.system != ManagerAnswer::Answered;
    if (userFailed) {
        Log("user units listed without state: " + listing.userFailure);
    }
    if (systemFailed) {
        Log("system units listed without state: " + listing.systemFailure);
    }
    // Gap priority: a missing systemctl in any failed scope first, then both failed, then one;
    // e.g. user units present and the user query NoTool gives NoSystemctl even when the system
    // answered.
    if ((userFailed && listing.user == ManagerAnswer::NoTool) || (systemFailed && listing.system == ManagerAnswer::NoTool)) {
        m_enUnitStateGap = EN_UnitStateGap::NoSystemctl;
    } else if (userFailed && systemFailed) {
        m_enUnitStateGap = EN_UnitStateGap::NoManager;
    } else if (userFailed) {
        m_enUnitStateGap = EN_UnitStateGap::NoUserManager;
    } else {
        m_enUnitStateGap = systemFailed ? EN_UnitStateGap::NoSystemManager : EN_UnitStateGap::None;
    }

    const bool root = RunsAsRoot();
    std::vector<ST_StartAgentInfo> agents;
    agents.reserve(listing.units.size());
    for (const platform::SystemdUnitRecord& unit : listing.units) {
        ST_StartAgentInfo info;
        info.strPlistPath = unit.path;
        info.strLabel = unit.name;
        info.enKind = unit.scope == platform::UnitScope::User ? EN_AgentKind::UserUnit : EN_AgentKind::SystemUnit;
        info.strAgentName = unit.file.description.empty() ? unit.name : unit.file.description;
        info.strAppPath = unit.file.program;
        const platform::UnitStanding standing = platform::StandingOf(unit.state.unitFileState);
        // The running state and the file state are trusted only when the manager answered for this
        // unit (state.known).
        const bool running = unit.state.known && platform::IsRunningState(unit.state.activeState);
        const bool masked = unit.masked
                            || (unit.state.known
                                && (unit.state.unitFileState == "masked" || unit.state.unitFileState == "masked-runtime"));
        // A masked unit is never enabled; a running unit counts as enabled even when its file
        // state is disabled.
        info.bIsEnabled = !masked && ((unit.state.known && standing == platform::UnitStanding::Enabled) || running);
        // e.g. a masked unit with no reported state is still known (off), while an unreported,
        // unmasked unit is neither on nor off.
        info.bStateKnown = masked || running || (unit.state.known && standing != platform::UnitStanding::Unknown);
        if (masked) {
            // Nothing of it starts, whatever its file says: the first reason.
            info.enFault = EN_AgentFault::Masked;
        } else if (unit.file.error == platform::UnitFileError::NoPermission) {
            info.enFault = EN_AgentFault::NoPermission;
        } else if (unit.file.error != platform::UnitFileError::None) {
            info.enFault = EN_AgentFault::Unreadable;
        } else if (unit.file.program.empty()) {
            info.enFault = EN_AgentFault::NoExecStart;
        } else if (!unit.state.known || standing == platform::UnitStanding::Unknown) {
            info.enFault = EN_AgentFault::StateUnknown;
        } else if (standing == platform::UnitStanding::StartedByOther) {
            info.enFault = EN_AgentFault::StartedByOther;
        } else if (!root && (unit.scope == platform::UnitScope::System || unit.enabledForEveryone)) {
            // Never a call that would ask for a password, or fail, on a guess.
            info.enFault = EN_AgentFault::NeedsAdministrator;
        }
        // Only the two read faults are logged here; the others show only on the page.
        if (info.enFault == EN_AgentFault::NoPermission || info.enFault == EN_AgentFault::Unreadable) {
            Log("service unit " + unit.path + " not read");
        }
        agents.push_back(std::move(info));
    }
    return agents;
}

std::string CAccelarateManager::SwitchUnit(const std::string& unitFile, const platform::UnitFolder& folder, bool enable)
{
    // No '/' gives npos + 1 = 0, so the whole path is taken as the name.
    const std::string name = unitFile.substr(unitFile.rfind('/') + 1);
    if (!platform::IsServiceUnitName(name)) {
        Log("service unit " + unitFile + " not switched: no service unit name");
        return std::string();
    }
    const bool forEveryone =
        folder.scope == platform::UnitScope::User && platform::GloballyEnabledUserUnits().count(name) != 0;
    if ((folder.scope == platform::UnitScope::System || forEveryone) && !RunsAsRoot()) {
        Log("service unit " + unitFile + " not switched: administrator rights are needed");
        return std::string();
    }
    const std::vector<std::string> args = platform::SystemctlSwitchArguments(folder.scope, forEveryone, enable, name);
    const platform::ToolResult result = platform::RunSystemctl(args);
    // The command line is rebuilt only for the log and for the fallback text returned below.
    std::string command = "systemctl";
    for (const std::string& arg : args) {
        command += " " + arg;
    }
    if (!result.started) {
        Log(command + " not run: " + result.failure);
        // A tool that could not be started returns the seam's reason text for the page.
        return result.failure;
    }
    if (result.timedOut || result.exitStatus != 0) {
        Log(command + ": exit status " + std::to_string(result.exitStatus) + " " + result.errorOutput.substr(0, 300));
        // A timeout or non-zero exit returns up to 1000 bytes of the tool's error output with
        // trailing whitespace such as the final newline removed; if nothing is left, the command
        // and exit status are shown instead.
        std::string said = result.errorOutput.substr(0, kRefusalTextMax);
        while (!said.empty() && std::isspace(static_cast<unsigned char>(said.back()))) {
            said.pop_back();
        }
        return said.empty() ? command + ": exit status " + std::to_string(result.exitStatus) : said;
    }
    return std::string();
}
