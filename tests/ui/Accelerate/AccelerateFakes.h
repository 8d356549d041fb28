// Fakes at the speed-up manager's seams: processes with chosen figures, a
// clock the test moves, and a launchctl that records its argument vectors.
// Thread-safe, so a monitor thread may sample while the test changes them.
#pragma once

#include <platform/LaunchAgents.h>
#include <platform/ProcessSampling.h>

#include <unistd.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace accelfake {

// One process as the fake source reports it. By default it has the test's own uid, readable times,
// start time 100, and no CPU time or memory.
struct FakeProcess {
    uid_t uid = ::getuid();
    bool timesReadable = true;
    uint64_t cpuNs = 0;
    uint64_t startTime = 100;
    int64_t residentKb = 0;
    std::string exe;    // "" when unreadable
    std::string comm;
    std::string firstArgument;  // argv[1]
    std::map<std::string, std::string> environment;
};

// Each reader takes m_lock and looks up the pid. An unknown pid gives false, 0 or an empty string
// rather than an error, so a test can make a process vanish between passes with Remove.
class FakeProcesses : public platform::ProcessSource {
public:
    struct SignalCall {
        int pid;
        uint64_t startTime;
        uid_t uid;
        int sig;
    };

    // Replaces the whole record, so CPU time added earlier by AddCpu is lost.
    void Set(int pid, const FakeProcess& process)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_processes[pid] = process;
    }
    void Remove(int pid)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_processes.erase(pid);
    }
    // Adds to a process's CPU time.
    void AddCpu(int pid, uint64_t ns)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // operator[] creates a default FakeProcess for a pid never Set. That pid is then listed
        // with the test's uid, start time 100 and only this CPU time.
        m_processes[pid].cpuNs += ns;
    }
    // Counts List calls. The monitor tests read it as the number of sampling passes made so far.
    int lists()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_lists;
    }
    // Returns a copy taken under the lock, so the test can inspect it while another thread keeps
    // sending.
    std::vector<SignalCall> signalsSent()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_signals;
    }
    // The result SignalIfSame gives (and its errno).
    void SetSignalResult(int rc, int err)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_signalRc = rc;
        m_signalErrno = err;
    }

    // Entries come in ascending pid order, as std::map iterates.
    std::vector<platform::ProcessEntry> List() override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        ++m_lists;
        std::vector<platform::ProcessEntry> entries;
        for (const auto& [pid, p] : m_processes) entries.push_back({pid, p.uid});
        return entries;
    }
    bool ReadTimes(int pid, platform::ProcessTimes* times) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_processes.find(pid);
        // A process whose times are unreadable fails here just like an unknown pid, and *times is
        // left untouched.
        if (it == m_processes.end() || !it->second.timesReadable) return false;
        times->cpuTimeNs = it->second.cpuNs;
        times->startTime = it->second.startTime;
        times->residentKb = it->second.residentKb;
        return true;
    }
    int64_t ReadResidentKb(int pid) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_processes.find(pid);
        return it == m_processes.end() ? 0 : it->second.residentKb;
    }
    std::string ReadExecutable(int pid) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_processes.find(pid);
        return it == m_processes.end() ? std::string() : it->second.exe;
    }
    std::string ReadShortName(int pid) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_processes.find(pid);
        return it == m_processes.end() ? std::string() : it->second.comm;
    }
    std::string ReadFirstArgument(int pid) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_processes.find(pid);
        return it == m_processes.end() ? std::string() : it->second.firstArgument;
    }
    std::string ReadEnvironmentValue(int pid, const std::string& name) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_processes.find(pid);
        // An unknown pid and an unset variable both read as an empty string.
        if (it == m_processes.end()) return std::string();
        auto value = it->second.environment.find(name);
        return value == it->second.environment.end() ? std::string() : value->second;
    }
    // The pids SessionPids() gives.
    void SetSessionPids(std::vector<int> pids)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_sessionPids = std::move(pids);
    }
    std::vector<int> SessionPids() override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_sessionPids;
    }
    // Every call is recorded and answered with the configured result, whatever its arguments. No
    // process is checked, removed or signalled, so after a successful call the process is still
    // listed. errno is set even when the result is 0.
    int SignalIfSame(int pid, uint64_t startTime, uid_t uid, int sig) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_signals.push_back({pid, startTime, uid, sig});
        errno = m_signalErrno;
        return m_signalRc;
    }

private:
    std::mutex m_lock;
    std::map<int, FakeProcess> m_processes;
    std::vector<SignalCall> m_signals;
    std::vector<int> m_sessionPids;
    int m_lists = 0;
    // With these defaults every signal call reports success until SetSignalResult changes them.
    int m_signalRc = 0;
    int m_signalErrno = 0;
};

// Time stands still, starting at 0, until Set moves it. Two samples with no Set between them see
// no time pass.
class FakeClock : public platform::MonotonicClock {
public:
    void Set(uint64_t ns)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_now = ns;
    }
    uint64_t NowNs() override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_now;
    }

private:
    std::mutex m_lock;
    uint64_t m_now = 0;
};

// Records each argument vector and reports a started tool that exited with status 0. Only a
// command whose first argument is "list" gets output.
class RecordingLaunchctl : public platform::LaunchctlRunner {
public:
    // Only the header row, with its tab-separated columns, so no job shows as loaded unless a test
    // adds rows.
    std::string listOutput = "PID\tStatus\tLabel\n";
    std::vector<std::vector<std::string>> calls;

    platform::ToolResult Run(const std::vector<std::string>& args) override
    {
        calls.push_back(args);
        platform::ToolResult result;
        result.started = true;
        result.exitStatus = 0;
        if (!args.empty() && args[0] == "list") result.output = listOutput;
        return result;
    }
};

}  // namespace accelfake
