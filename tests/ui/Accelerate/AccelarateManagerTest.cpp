// The speed-up manager's rules on fake processes and a fake clock (names,
// bundle paths, thresholds, the CPU rate between samples), and its
// login-item and launch-agent halves on a fixture home and system root.
#include <gtest/gtest.h>

#include "AccelerateFakes.h"
#include "CAccelarateManager.h"

#include <LaunchJobFixture.h>
#include <SystemdUnitFixture.h>
#include <TestEnv.h>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <platform/Settings.h>

namespace fs = std::filesystem;

namespace {

using accelfake::FakeProcess;

// Checks CAccelarateManager against fakes it is built with: a process listing, a settable clock
// and a recorder of launchctl argument vectors. Sampling tests set the clock, then call
// getHighCpuRateApp or getCpuUsageRate, so each rate is CPU nanoseconds gained divided by clock
// nanoseconds passed, times 100, rounded to two decimals. The manager keeps per-pid samples
// between calls, so tests depend on call order. Agent and unit tests write real job and unit files
// under a FixtureEnv and read back the records that getStartupAgentVec builds. The last test
// covers autostart entries through getStartupAppVec and deleteStartupApp.
constexpr uint64_t kSecond = 1000000000ull;

TEST(AccelarateNamesTest, BundlePathOfAnExecutable)
{
    struct Case {
        const char* path;
        const char* bundle;
    } cases[] = {
        {"/Applications/Foo.app/Contents/MacOS/Foo", "/Applications/Foo.app"},
        {"/tmp/x/Foo Bar.app/Contents/MacOS/Foo Bar", "/tmp/x/Foo Bar.app"},
        {"/Applications/Foo.app/Contents/MacOS/Bar", "/Applications/Foo.app/Contents/MacOS/Bar"},
        {"Foo.app/Contents/MacOS/Foo", "Foo.app/Contents/MacOS/Foo"},  // no room for a prefix
        {"/usr/bin/python3", "/usr/bin/python3"},
        {"/usr/bin/", "/usr/bin/"},
        {"python3", "python3"},
        {"", ""},
    };
    // getAppth gives the bundle only when the executable under Contents/MacOS has the bundle's own
    // name and a "/" comes before the bundle. In every other case the input comes back unchanged,
    // including the empty string.
    for (const Case& c : cases) EXPECT_EQ(CAccelarateManager::getAppth(c.path), c.bundle) << c.path;
}

TEST(AccelarateNamesTest, ProcessNameOfACommand)
{
    struct Case {
        const char* command;
        const char* name;  // "" : not listed
    } cases[] = {
        {"/Applications/Foo.app/Contents/MacOS/Foo", "Foo"},
        {"/Applications/Foo.app/Contents/MacOS/Bar", "Bar"},
        {"/Applications/Foo.app/Contents/Frameworks/Sparkle.framework/Autoupdate", ""},
        {"/Applications/Foo.app/Contents/Resources/helper", ""},
        {"/Applications/Foo.app/Contents/XPCServices/S.xpc/Contents/MacOS/S", ""},
        {"/x.app/Contents/helper", ""},  // fewer than 20 characters before the last "/"
        {"/usr/bin/python3", "python3"},
        {"kworker", "kworker"},  // a short name without a path
        {"", ""},
    };
    // GetProcessName keeps the last path component for MacOS executables and plain paths. Helpers
    // under Frameworks, Resources or XPCServices map to "", and the sampling test relies on that
    // to drop pid 19.
    for (const Case& c : cases) EXPECT_EQ(CAccelarateManager::GetProcessName(c.command), c.name) << c.command;
}

// Each test gets a new manager, so no samples carry over between tests. Within a test, every Pass
// adds to the samples the next Pass measures against.
class AccelarateSamplingTest : public ::testing::Test {
protected:
    struct Row {
        int pid;
        double rate;
        std::string name;
        std::string appPath;
        int memoryKb;
    };
    // One pass at the given time; both lists as rows.
    std::pair<std::vector<Row>, std::vector<Row>> Pass(uint64_t at)
    {
        // The clock is set before the call because the manager reads the time during the pass.
        // That time is the divisor's end point for every rate computed in it.
        m_clock.Set(at);
        std::vector<ST_CpuProcessInfo> cpu, memory;
        m_manager.getHighCpuRateApp(&cpu, &memory);
        auto rows = [](const std::vector<ST_CpuProcessInfo>& list) {
            std::vector<Row> out;
            for (const ST_CpuProcessInfo& p : list)
                out.push_back({p.nPid, p.dCpuRate, p.strProcessName, p.strAppPath, p.nMemorySize});
            return out;
        };
        return {rows(cpu), rows(memory)};
    }
    static std::vector<int> Pids(const std::vector<Row>& rows)
    {
        std::vector<int> pids;
        for (const Row& r : rows) pids.push_back(r.pid);
        return pids;
    }
    // comm mimics a kernel short name: the basename cut to 15 characters. For an empty exe, rfind
    // gives npos and npos + 1 wraps to 0, so comm is also empty, which is why pid 20 sets its comm
    // afterwards.
    static FakeProcess Proc(const std::string& exe, int64_t kb = 1000, uid_t uid = ::getuid())
    {
        FakeProcess p;
        p.exe = exe;
        p.comm = exe.substr(exe.rfind('/') + 1).substr(0, 15);
        p.residentKb = kb;
        p.uid = uid;
        return p;
    }

    accelfake::FakeProcesses m_processes;
    accelfake::FakeClock m_clock;
    accelfake::RecordingLaunchctl m_launchctl;
    // The manager keeps pointers to the three fakes, so it is declared after them; members are
    // built in declaration order, so the fakes exist first.
    CAccelarateManager m_manager{&m_processes, &m_clock, &m_launchctl};
};

TEST_F(AccelarateSamplingTest, ThresholdsNamesAndFilters)
{
    const std::string foo = "/Applications/Foo.app/Contents/MacOS/Foo";
    // pid -> process and the CPU time (ns) it uses over the 3 s between passes.
    struct Setup {
        int pid;
        FakeProcess process;
        uint64_t cpuOver3s;
    } setups[] = {
        {10, Proc("/usr/bin/exact"), 30000000},       // 1.00 %
        {11, Proc("/usr/bin/almost"), 29970000},      // 0.999 % rounds to 1.00
        {12, Proc("/usr/bin/below"), 29820000},       // 0.994 % rounds to 0.99
        {13, Proc("/usr/bin/fifty", 51200), 0},       // exactly 50 MB
        {14, Proc("/usr/bin/smaller", 51199), 0},
        {15, Proc(foo, 2097152), 1500000000},         // 50 % and 2 GB: both lists
        {16, Proc("/usr/bin/other", 900000, ::getuid() + 1), 3000000000},  // another user's
        {17, Proc("/System/Library/CoreServices/Finder.app/Contents/MacOS/Finder", 90000), 300000000},
        {18, Proc("/Applications/Korvane Ostrel.app/Contents/MacOS/Korvane Ostrel", 90000), 300000000},
        {19, Proc("/Applications/Foo.app/Contents/Frameworks/F.framework/Helper"), 300000000},
        {20, Proc(""), 300000000},                    // executable unreadable: short name
        {22, Proc("/usr/bin/unreadable", 90000), 300000000},
    };
    for (Setup& s : setups) {
        // Pid 20 has no readable executable, and its name can only come from comm. With an empty
        // comm, the expected "worker" row could not be told apart from a missing name.
        if (s.pid == 20) s.process.comm = "worker";
        m_processes.Set(s.pid, s.process);
    }
    // First pass: every rate is 0.0; memory alone retains.
    auto [cpu1, memory1] = Pass(0);
    EXPECT_TRUE(cpu1.empty());
    // Kept in the memory list: 22 (90000 KB), 15 (2 GB) and 13 (exactly 51200 KB, so the limit is
    // inclusive). 14 misses by 1 KB. 16 belongs to another uid. 17, 18 and 19 have 90000 KB yet
    // are left out of both lists.
    EXPECT_EQ(Pids(memory1), (std::vector<int>{22, 15, 13}));

    // Each AddCpu stands for the CPU time spent between the pass at 0 and the pass at 3 s. For
    // example, 1500000000 ns over 3000000000 ns of clock gives 50 % for pid 15.
    for (const Setup& s : setups) m_processes.AddCpu(s.pid, s.cpuOver3s);
    FakeProcess unreadable = Proc("/usr/bin/unreadable", 90000);
    // Pid 22 loses its readable times before the second pass. The expected lists show that such a
    // process leaves the memory list too, although its size still passes the memory limit.
    unreadable.timesReadable = false;
    m_processes.Set(22, unreadable);
    // Pid 21 enters with 9 s of CPU already used. With no earlier sample there is nothing to
    // subtract, so its rate is 0.0, but its 60000 KB still puts it in the memory list.
    m_processes.Set(21, Proc("/usr/bin/newcomer", 60000));  // first seen now, with its CPU time
    m_processes.AddCpu(21, 9 * kSecond);

    // At 3 s: pid 10 is 30000000 / 3000000000 * 100 = 1.00. Pid 11 is 0.999, which rounds up to
    // 1.00 and passes. Pid 12 is 0.994, which rounds to 0.99 and fails, so the CPU limit applies
    // to the rounded value and is inclusive.
    auto [cpu, memory] = Pass(3 * kSecond);
    // From the listing's last process to its first.
    EXPECT_EQ(Pids(cpu), (std::vector<int>{20, 15, 11, 10}));
    // Memory rows come in the same descending pid order as the CPU rows. Pid 22 is gone and
    // newcomer 21 leads.
    EXPECT_EQ(Pids(memory), (std::vector<int>{21, 15, 13}));
    ASSERT_EQ(cpu.size(), 4u);
    EXPECT_DOUBLE_EQ(cpu[3].rate, 1.00);
    EXPECT_DOUBLE_EQ(cpu[2].rate, 1.00);
    EXPECT_DOUBLE_EQ(cpu[1].rate, 50.00);
    EXPECT_EQ(cpu[1].name, "Foo");
    EXPECT_EQ(cpu[1].appPath, "/Applications/Foo.app");
    EXPECT_EQ(cpu[1].memoryKb, 2097152);
    EXPECT_EQ(cpu[0].name, "worker");
    EXPECT_EQ(cpu[0].appPath, "");
    EXPECT_EQ(cpu[3].name, "exact");
    EXPECT_EQ(cpu[3].appPath, "/usr/bin/exact");
    ASSERT_EQ(memory.size(), 3u);
    // This shows that a row in one list still carries the rate computed for the pass, so pid 15
    // shows 50.00 in both lists.
    EXPECT_DOUBLE_EQ(memory[0].rate, 0.0) << "a process seen for the first time has no rate yet";
    EXPECT_EQ(memory[1].name, "Foo");
    EXPECT_DOUBLE_EQ(memory[1].rate, 50.00);
    EXPECT_EQ(memory[2].memoryKb, 51200);
}

// The rows form one sequence on one pid, and each call stores or resets the sample that the next
// row is measured from. Reordering the rows changes every expected rate after the moved one.
TEST_F(AccelarateSamplingTest, RateBetweenSamples)
{
    FakeProcess p = Proc("/usr/bin/busy");
    m_processes.Set(7, p);
    struct Step {
        const char* what;
        uint64_t at;             // clock, ns
        bool readable;
        uint64_t cpuNs;
        uint64_t startTime;
        double rate;
    } steps[] = {
        {"first sample", 0, true, 5 * kSecond, 100, 0.0},
        {"times cannot be read", kSecond + kSecond / 2, false, 0, 100, 0.0},
        {"measured against the last good sample", 3 * kSecond, true, 5030000000ull, 100, 1.00},
        {"CPU time went back", 6 * kSecond, true, 4 * kSecond, 100, 0.0},
        {"measured from the new baseline", 9 * kSecond, true, 4300000000ull, 100, 10.00},
        {"a later process under the same pid", 12 * kSecond, true, 4600000000ull, 555, 0.0},
        {"measured for the later process", 15 * kSecond, true, 4900000000ull, 555, 10.00},
        {"no time between two samples", 15 * kSecond, true, 5 * kSecond, 555, 0.0},
        {"two busy threads", 18 * kSecond, true, 11 * kSecond, 555, 200.00},
    };
    for (const Step& s : steps) {
        p.timesReadable = s.readable;
        p.cpuNs = s.cpuNs;
        p.startTime = s.startTime;
        m_processes.Set(7, p);
        m_clock.Set(s.at);
        // Step 3 gives 1.00 only against the 0 s sample: 30000000 / 3000000000 ns. Measuring from
        // the unreadable call at 1.5 s would give 2.00, so a failed read leaves the stored sample
        // alone. The final row expects 200 rather than 203.33, which shows that the zero-interval
        // call at 15 s still replaced the sample with 5 s of CPU. The rate is not capped at 100.
        EXPECT_DOUBLE_EQ(m_manager.getCpuUsageRate(7), s.rate) << s.what;
    }
}

// Pid 7 is sampled once at 0 s with the fake's default CPU time and then vanishes from the 3 s
// listing. The manager must forget it there.
TEST_F(AccelarateSamplingTest, SamplesOfEndedProcessesAreDropped)
{
    FakeProcess p = Proc("/usr/bin/heavy", 90000);
    m_processes.Set(7, p);
    Pass(0);
    m_processes.Remove(7);
    Pass(3 * kSecond);
    // The same pid and start time again, with more CPU time: without its old
    // sample the first pass after its return measures nothing.
    p.cpuNs = 3 * kSecond;
    m_processes.Set(7, p);
    // If the 0 s sample had survived, this pass would report 3 s of CPU over 6 s, which is 50 %,
    // and pid 7 would enter the CPU list.
    auto [cpu, memory] = Pass(6 * kSecond);
    EXPECT_TRUE(cpu.empty());
    ASSERT_EQ(memory.size(), 1u);
    EXPECT_DOUBLE_EQ(memory[0].rate, 0.0);
    m_processes.AddCpu(7, 3 * kSecond);
    // With the sample stored at 6 s, 3 s more CPU over 3 s of clock gives 100.0. That puts pid 7
    // first in the CPU list.
    EXPECT_DOUBLE_EQ(Pass(9 * kSecond).first.at(0).rate, 100.0);
}

// The struct overload of killProcess forwards the pid and ullStartTime captured by the pass, so
// the fake can check that the signal targets the same process instance and not a later one reusing
// the pid.
TEST_F(AccelarateSamplingTest, KillSendsInterruptToTheSampledProcessOnly)
{
    FakeProcess p = Proc("/usr/bin/heavy", 90000);
    p.startTime = 4242;
    m_processes.Set(7, p);
    std::vector<ST_CpuProcessInfo> cpu, memory;
    m_manager.getHighCpuRateApp(&cpu, &memory);
    ASSERT_EQ(memory.size(), 1u);
    EXPECT_EQ(memory[0].ullStartTime, 4242u);
    // A successful signal returns 0.
    EXPECT_EQ(m_manager.killProcess(memory[0]), 0);
    m_processes.SetSignalResult(-1, ESRCH);
    // The two-argument overload takes a pid and a start time. With the fake failing the signal as
    // -1 with ESRCH, killProcess returns -1.
    EXPECT_EQ(m_manager.killProcess(7, 1), -1);
    const auto calls = m_processes.signalsSent();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].pid, 7);
    EXPECT_EQ(calls[0].startTime, 4242u);
    EXPECT_EQ(calls[0].uid, ::getuid());
    EXPECT_EQ(calls[0].sig, SIGINT);
    // The second call's uid is not checked; only its start time of 1 is, proving the second
    // argument reaches the signal call.
    EXPECT_EQ(calls[1].startTime, 1u);
}

// For a login item nested inside another bundle, both name and bundle resolve to the outermost
// .app. Without a "/" before ".app", the name falls back to the whole path while the bundle path
// is still cut at ".app".
TEST(AccelarateAgentNamesTest, NamesAndBundlePathsOfJobs)
{
    struct Case {
        const char* path;
        const char* name;
        const char* appPath;
    } cases[] = {
        {"/Applications/Foo.app/Contents/MacOS/Foo", "Foo", "/Applications/Foo.app"},
        {"/Applications/Foo.app/Contents/Library/LoginItems/Bar.app/Contents/MacOS/Bar", "Foo",
         "/Applications/Foo.app"},
        {"Applications/Bar.app/Contents/MacOS/Bar", "Bar", "Applications/Bar.app"},
        {"Bar.app/Contents/MacOS/Bar", "Bar.app/Contents/MacOS/Bar", "Bar.app"},  // no "/" before ".app"
        {"/usr/libexec/tool", "/usr/libexec/tool", "/usr/libexec/tool"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CAccelarateManager::getStartAgentName(c.path), c.name) << c.path;
        EXPECT_EQ(CAccelarateManager::getStartAgentAppPath(c.path), c.appPath) << c.path;
    }
    // getStartAgentNameFromPlist takes the text after the last "/" and drops a ".plist" ending if
    // present. A path with no "/" yields "".
    EXPECT_EQ(CAccelarateManager::getStartAgentNameFromPlist("/L/com.example.agent.plist"), "com.example.agent");
    EXPECT_EQ(CAccelarateManager::getStartAgentNameFromPlist("/L/noext"), "noext");
    EXPECT_EQ(CAccelarateManager::getStartAgentNameFromPlist("no-folder.plist"), "");
}

// The fixture home and sysroot replace the real home and system root, so the folder helpers below
// are the only places jobs are read from.
class AccelarateAgentsTest : public ::testing::Test {
protected:
    std::string HomeAgents() const { return m_env.home() + "/Library/LaunchAgents"; }
    std::string SystemAgents() const { return m_env.sysroot() + "/Library/LaunchAgents"; }
    std::string SystemDaemons() const { return m_env.sysroot() + "/Library/LaunchDaemons"; }

    testenv::FixtureEnv m_env;
    accelfake::FakeProcesses m_processes;
    accelfake::FakeClock m_clock;
    accelfake::RecordingLaunchctl m_launchctl;
    CAccelarateManager m_manager{&m_processes, &m_clock, &m_launchctl};
};

TEST_F(AccelarateAgentsTest, FolderRecordsFromEachKindOfPropertyList)
{
    const std::string d = HomeAgents();
    // The job has no Program. The expected record takes the bundle from the absolute argument, not
    // from "--flag" or the earlier relative path that also contains ".app".
    testenv::WriteLaunchJob(d + "/a-app.plist",
                            {"com.foo.helper", "", {"--flag", "relative/Foo.app/x", "/Applications/Foo.app/Contents/MacOS/Foo"}});
    testenv::WriteLaunchJob(d + "/b-tool.plist", {"com.example.tool", "/usr/libexec/tool", {"/usr/libexec/tool"}, true});
    // Here Program is set and is used even though it is relative; the argument naming Baz.app
    // plays no part.
    testenv::WriteLaunchJob(d + "/c-program.plist", {"com.bar", "Applications/Bar.app/Contents/MacOS/Bar", {"relative/Baz.app/x"}});
    testenv::WriteLaunchJob(d + "/com.example.agent.plist", {"", "/usr/bin/agent", {}});
    testenv::WriteFile(d + "/e-broken.plist", "not a property list");
    // Neither file yields a record. Only the ".plist" ending is matched, and it is matched
    // case-sensitively.
    testenv::WriteLaunchJob(d + "/readme.txt", {"com.readme", "", {}});
    testenv::WriteLaunchJob(d + "/shout.PLIST", {"com.shout", "", {}});
    // The enabled state is an exact label match against this listing's third column. The PID
    // column's "-" versus 12 makes no difference.
    m_launchctl.listOutput = "PID\tStatus\tLabel\n-\t0\tcom.foo.helper\n-\t0\tw.com.example.tool\n12\t0\tcom.bar\n";

    // Records come out in file-name order. A job whose program is outside any bundle keeps its
    // label as the name and gets an empty app path. A file that does not parse, or has no label,
    // is named after the file.
    const std::vector<ST_StartAgentInfo> agents = m_manager.ScanStartAgentPlistDir(d);
    struct Expected {
        const char* file;
        const char* name;
        const char* appPath;
        bool enabled;
    } expected[] = {
        {"a-app.plist", "Foo", "/Applications/Foo.app", true},
        {"b-tool.plist", "com.example.tool", "", false},  // w.com.example.tool is another label
        {"c-program.plist", "Bar", "Applications/Bar.app", true},
        {"com.example.agent.plist", "com.example.agent", "", false},
        {"e-broken.plist", "e-broken", "", false},
    };
    ASSERT_EQ(agents.size(), std::size(expected));
    for (size_t i = 0; i < agents.size(); ++i) {
        EXPECT_EQ(agents[i].strPlistPath, d + "/" + expected[i].file);
        EXPECT_EQ(agents[i].strAgentName, expected[i].name) << expected[i].file;
        EXPECT_EQ(agents[i].strAppPath, expected[i].appPath) << expected[i].file;
        EXPECT_EQ(agents[i].bIsEnabled, expected[i].enabled) << expected[i].file;
    }
    EXPECT_EQ(m_launchctl.calls, (std::vector<std::vector<std::string>>{{"list"}})) << "one list for the folder";
}

// Reading every folder with none present must not run launchctl. Once jobs exist, one list serves
// all folders, and two files with the same label are both reported enabled.
TEST_F(AccelarateAgentsTest, AllFoldersHomeFirstWithOneListAndTheArgumentVectors)
{
    EXPECT_TRUE(m_manager.getStartupAgentVec().empty());
    EXPECT_TRUE(m_launchctl.calls.empty()) << "no folders, no tool run";

    testenv::WriteLaunchJob(SystemDaemons() + "/d.plist", {"com.example.daemon", "/usr/sbin/d", {}});
    testenv::WriteLaunchJob(SystemAgents() + "/same.plist", {"com.example.same", "/usr/bin/same", {}});
    testenv::WriteLaunchJob(HomeAgents() + "/same.plist", {"com.example.same", "/usr/bin/same", {}});
    m_launchctl.listOutput = "PID\tStatus\tLabel\n-\t0\tcom.example.same\n";
    const std::vector<ST_StartAgentInfo> agents = m_manager.getStartupAgentVec();
    ASSERT_EQ(agents.size(), 3u);
    EXPECT_EQ(agents[0].strPlistPath, HomeAgents() + "/same.plist");
    EXPECT_EQ(agents[1].strPlistPath, SystemAgents() + "/same.plist");
    EXPECT_EQ(agents[2].strPlistPath, SystemDaemons() + "/d.plist");
    EXPECT_TRUE(agents[0].bIsEnabled && agents[1].bIsEnabled && !agents[2].bIsEnabled);

    m_launchctl.calls.clear();
    // Switching runs "load -w" to enable and "unload -w" to disable, with the job file path as the
    // last argument.
    m_manager.setStartupAgentIsEnable(agents[2].strPlistPath, true);
    m_manager.setStartupAgentIsEnable(agents[0].strPlistPath, false);
    // Each state query runs its own list and matches labels exactly, so "example.same" is not
    // found. The recorded list output still shows com.example.same, so it reads as enabled even
    // after the unload above.
    EXPECT_FALSE(m_manager.getStartAgentEnableState("example.same"));
    EXPECT_TRUE(m_manager.getStartAgentEnableState("com.example.same"));
    // An empty label is answered false without running launchctl. That is why only two lists
    // follow the load and unload below.
    EXPECT_FALSE(m_manager.getStartAgentEnableState(""));
    const std::vector<std::vector<std::string>> expected = {
        {"load", "-w", SystemDaemons() + "/d.plist"},
        {"unload", "-w", HomeAgents() + "/same.plist"},
        {"list"},
        {"list"},
    };
    EXPECT_EQ(m_launchctl.calls, expected);
}

TEST_F(AccelarateAgentsTest, LoadedStateReadBackThroughTheStandIn)
{
    setenv("BREVOX_LAUNCHCTL", testenv::BuiltLaunchctl().c_str(), 1);
    platform::LaunchctlTool tool;
    CAccelarateManager manager(&m_processes, &m_clock, &tool);
    const std::string job = HomeAgents() + "/com.example.agent.plist";
    testenv::WriteLaunchJob(job, {"com.example.agent", "/usr/bin/agent", {"/usr/bin/agent"}, true});
    auto enabled = [&] {
        const std::vector<ST_StartAgentInfo> agents = manager.getStartupAgentVec();
        return agents.size() == 1 && agents[0].bIsEnabled;
    };
    EXPECT_FALSE(enabled());
    // Each call to enabled() rescans the folder, so these checks see the state after each switch
    // rather than a cached record.
    manager.setStartupAgentIsEnable(job, true);
    EXPECT_TRUE(enabled());
    manager.setStartupAgentIsEnable(job, false);
    EXPECT_FALSE(enabled());

    // Without the tool (the fixture bundle has none) nothing is loaded.
    unsetenv("BREVOX_LAUNCHCTL");
    // Without BREVOX_LAUNCHCTL, enabling has no effect: the next scan still reports the job off.
    manager.setStartupAgentIsEnable(job, true);
    EXPECT_FALSE(enabled());
}

// Service units of the unit folders: one record per regular service file,
// its list and its fault from what systemctl reports and who runs the
// program, and the systemctl vectors its switching runs.
class AccelarateUnitsTest : public AccelarateAgentsTest {
protected:
    void SetUp() override { testenv::WriteUnitsOfEveryKind(m_env.home(), m_env.sysroot(), &m_systemctl); }
    std::string UserUnit(const char* name) const { return m_env.home() + "/.config/systemd/user/" + name; }
    std::string EtcUser() const { return m_env.sysroot() + "/etc/systemd/user"; }
    std::string EtcSystem() const { return m_env.sysroot() + "/etc/systemd/system"; }

    testenv::SystemctlStandIn m_systemctl{m_env.root() + "/tools"};
};

TEST_F(AccelarateUnitsTest, RecordsForAnOrdinaryUserAndForRoot)
{
    struct Expected {
        std::string path;
        const char* name;
        const char* appPath;
        bool enabled;
        EN_AgentFault userFault;  // the program runs as an ordinary user
        EN_AgentFault rootFault;
    };
    const EN_AgentFault none = EN_AgentFault::None;
    const EN_AgentFault admin = EN_AgentFault::NeedsAdministrator;
    const Expected expected[] = {
        {UserUnit("disabled.service"), "disabled.service", "/usr/bin/disabled", false, none, none},
        {UserUnit("enabled.service"), "Enabled one", "/usr/bin/enabled", true, none, none},
        {UserUnit("noexec.service"), "No program", "", false, EN_AgentFault::NoExecStart, EN_AgentFault::NoExecStart},
        {UserUnit("static.service"), "Started by a timer", "/usr/bin/static", false, EN_AgentFault::StartedByOther,
         EN_AgentFault::StartedByOther},
        {EtcUser() + "/everyone.service", "For everyone", "/usr/bin/everyone", true, admin, none},
        {EtcSystem() + "/daemon.service", "A daemon", "/usr/sbin/daemond", true, admin, none},
        {EtcSystem() + "/sysoff.service", "sysoff.service", "/usr/sbin/sysoff", false, admin, none},
    };
    // Running as root only changes the faults: units under /etc get NeedsAdministrator for an
    // ordinary user and no fault for root. Names, paths and states stay the same.
    for (bool root : {false, true}) {
        m_manager.SetRunsAsRoot([root] { return root; });
        const std::vector<ST_StartAgentInfo> agents = m_manager.getStartupAgentVec();
        // GetUnitStateGap reports None only when systemctl answered for every scope scanned.
        EXPECT_EQ(m_manager.GetUnitStateGap(), EN_UnitStateGap::None);
        ASSERT_EQ(agents.size(), std::size(expected));
        for (size_t i = 0; i < agents.size(); ++i) {
            const std::string what = expected[i].path + (root ? " as root" : "");
            EXPECT_EQ(agents[i].strPlistPath, expected[i].path);
            // The label is always the unit file name. The name is the Description, or the file
            // name when there is none.
            EXPECT_EQ(agents[i].strLabel, expected[i].path.substr(expected[i].path.rfind('/') + 1)) << what;
            EXPECT_EQ(agents[i].strAgentName, expected[i].name) << what;
            EXPECT_EQ(agents[i].strAppPath, expected[i].appPath) << what;
            EXPECT_EQ(agents[i].bIsEnabled, expected[i].enabled) << what;
            EXPECT_EQ(agents[i].enFault, root ? expected[i].rootFault : expected[i].userFault) << what;
            // The first five rows, including the one under /etc/systemd/user, are user units; the
            // two under /etc/systemd/system are system units.
            EXPECT_EQ(agents[i].enKind, i < 5 ? EN_AgentKind::UserUnit : EN_AgentKind::SystemUnit) << what;
        }
    }
    EXPECT_TRUE(m_launchctl.calls.empty()) << "no launchd folder, no launchctl";
}

TEST_F(AccelarateUnitsTest, SwitchingRunsSystemctlOnlyWhereItMay)
{
    struct Request {
        std::string path;
        bool enable;
        std::vector<std::string> userRun;  // as an ordinary user: empty for no run at all
        std::vector<std::string> rootRun;
    };
    // User units switch with --now so the running state follows. The global user unit takes
    // --global and no --now. "--" ends the options before each unit name.
    const Request requests[] = {
        {UserUnit("enabled.service"), false, {"--user", "disable", "--now", "--", "enabled.service"},
         {"--user", "disable", "--now", "--", "enabled.service"}},
        {UserUnit("disabled.service"), true, {"--user", "enable", "--now", "--", "disabled.service"},
         {"--user", "enable", "--now", "--", "disabled.service"}},
        {EtcUser() + "/everyone.service", false, {}, {"--global", "disable", "--", "everyone.service"}},
        {EtcSystem() + "/daemon.service", false, {}, {"disable", "--now", "--", "daemon.service"}},
        {EtcSystem() + "/sysoff.service", true, {}, {"enable", "--now", "--", "sysoff.service"}},
    };
    // An ordinary user's requests on units that need an administrator must produce no systemctl
    // run at all, which the empty userRun vectors express.
    for (bool root : {false, true}) {
        m_manager.SetRunsAsRoot([root] { return root; });
        for (const Request& request : requests) {
            // Calls are cleared per request so each expectation holds exactly one run or none.
            m_systemctl.ClearCalls();
            m_manager.setStartupAgentIsEnable(request.path, request.enable);
            const std::vector<std::string>& run = root ? request.rootRun : request.userRun;
            EXPECT_EQ(m_systemctl.Calls(),
                      run.empty() ? std::vector<std::vector<std::string>>{} : std::vector<std::vector<std::string>>{run})
                << request.path << (root ? " as root" : "");
        }
    }
    // The state read next follows: the user unit's disable took effect.
    m_manager.SetRunsAsRoot([] { return false; });
    // Root enabled sysoff.service in the second round. Reading as an ordinary user afterwards
    // still shows it enabled, because the state comes from systemctl, not from who reads it.
    for (const ST_StartAgentInfo& agent : m_manager.getStartupAgentVec()) {
        if (agent.strLabel == "enabled.service") {
            EXPECT_FALSE(agent.bIsEnabled);
        } else if (agent.strLabel == "sysoff.service") {
            EXPECT_TRUE(agent.bIsEnabled);
        }
    }
    EXPECT_TRUE(m_launchctl.calls.empty());
}

TEST_F(AccelarateUnitsTest, WithoutAUserManagerUserUnitsHaveNoState)
{
    // With no user manager, systemctl cannot answer for user units, while system units still get
    // their states.
    m_systemctl.SetUserManagerRuns(false);
    m_manager.SetRunsAsRoot([] { return true; });
    const std::vector<ST_StartAgentInfo> agents = m_manager.getStartupAgentVec();
    EXPECT_EQ(m_manager.GetUnitStateGap(), EN_UnitStateGap::NoUserManager);
    // All seven units are still listed; the missing manager removes states, not rows.
    ASSERT_EQ(agents.size(), 7u);
    for (const ST_StartAgentInfo& agent : agents) {
        if (agent.enKind == EN_AgentKind::SystemUnit) {
            EXPECT_EQ(agent.enFault, EN_AgentFault::None) << agent.strLabel;
            EXPECT_EQ(agent.bIsEnabled, agent.strLabel == "daemon.service");
        } else {
            // A unit file that cannot start anything says so over the gap.
            EXPECT_EQ(agent.enFault,
                      agent.strLabel == "noexec.service" ? EN_AgentFault::NoExecStart : EN_AgentFault::StateUnknown)
                << agent.strLabel;
            EXPECT_FALSE(agent.bIsEnabled) << agent.strLabel;
        }
    }
    // With the manager back, so are the states.
    m_systemctl.SetUserManagerRuns(true);
    // The gap is worked out again on each scan rather than kept from the earlier one.
    m_manager.getStartupAgentVec();
    EXPECT_EQ(m_manager.GetUnitStateGap(), EN_UnitStateGap::None);
}

// A unit file that cannot be read is still a row, named after the unit,
// with its state, and cannot be switched.
TEST_F(AccelarateUnitsTest, AnUnreadableUnitFileIsARowWithoutASwitch)
{
    const std::string data = m_env.home() + "/.local/share/systemd/user";
    // The Description and ExecStart come first, but the padding pushes the file past
    // kUnitFileMaxBytes, so the whole file is refused.
    testenv::WriteFile(data + "/huge.service",
                       "[Unit]\nDescription=Huge\n[Service]\nExecStart=/bin/huge\n"
                           + std::string(platform::kUnitFileMaxBytes, '#'));
    m_systemctl.Set(platform::UnitScope::User, "huge.service", "enabled", "active");
    m_manager.SetRunsAsRoot([] { return false; });
    const std::vector<ST_StartAgentInfo> agents = m_manager.getStartupAgentVec();
    const auto huge = std::find_if(agents.begin(), agents.end(),
                                   [](const ST_StartAgentInfo& agent) { return agent.strLabel == "huge.service"; });
    ASSERT_NE(huge, agents.end());
    EXPECT_EQ(huge->strPlistPath, data + "/huge.service");
    EXPECT_EQ(huge->strAgentName, "huge.service");
    EXPECT_EQ(huge->strAppPath, "");
    EXPECT_TRUE(huge->bIsEnabled);
    // Because the file is unread, the name falls back to the file name and the app path is empty.
    EXPECT_EQ(huge->enFault, EN_AgentFault::Unreadable);
}

// A login item is one autostart entry, by its file id: two entries of one
// program are two items, and switching one off leaves the other.
TEST(AccelarateLoginItemsTest, ItemsAreEntriesByFileIdNamedForTheLocale)
{
    testenv::FixtureEnv env;
    const std::string bin = env.sysroot() + "/usr/bin";
    for (const char* name : {"app", "other"}) {
        testenv::WriteFile(bin + "/" + name, "#!/bin/sh\n");
        // Programs must be executable for entries naming them to count; d.desktop's program is
        // never written.
        fs::permissions(bin + "/" + name, fs::perms::owner_all);
    }
    const std::string user = env.home() + "/.config/autostart";
    const std::string system = env.sysroot() + "/etc/xdg/autostart";
    testenv::WriteFile(user + "/a.desktop", "[Desktop Entry]\nType=Application\nName=A\nName[de]=A auf Deutsch\n"
                                            "Icon=app-icon\nExec=" + bin + "/app --a\n");
    // Exec runs /bin/sh, but the expected app path for b.desktop is TryExec's program, so TryExec
    // takes precedence.
    const std::string systemB = "[Desktop Entry]\nType=Application\nName=B\nTryExec=" + bin + "/app\nExec=/bin/sh -c x\n";
    testenv::WriteFile(system + "/b.desktop", systemB);
    testenv::WriteFile(system + "/c.desktop", "[Desktop Entry]\nType=Application\nName=C\nExec=" + bin + "/other\n");
    testenv::WriteFile(system + "/d.desktop", "[Desktop Entry]\nType=Application\nName=D\nExec=" + bin + "/gone\n");

    accelfake::FakeProcesses processes;
    accelfake::FakeClock clock;
    accelfake::RecordingLaunchctl launchctl;
    CAccelarateManager manager(&processes, &clock, &launchctl);
    auto items = [&](const std::string& locale) {
        std::vector<std::string> rows;
        for (const ST_StartAppInfo& item : manager.getStartupAppVec(locale)) {
            rows.push_back(item.strId + "|" + item.strName + "|" + item.strIcon + "|" + item.strAppPath);
        }
        return rows;
    };
    // For de_DE, a.desktop takes its Name[de]. Exec's arguments are dropped from the app path.
    // Entries without Icon give an empty icon. d.desktop is missing because its program does not
    // exist.
    EXPECT_EQ(items("de_DE"), (std::vector<std::string>{"a.desktop|A auf Deutsch|app-icon|" + bin + "/app",
                                                        "b.desktop|B||" + bin + "/app", "c.desktop|C||" + bin + "/other"}));
    // en_US has no localized Name here, so plain Name is used.
    EXPECT_EQ(items("en_US").front(), "a.desktop|A|app-icon|" + bin + "/app");

    // Deleting b.desktop, which lives only in the system folder, succeeds and returns 0.
    EXPECT_EQ(manager.deleteStartupApp("b.desktop"), 0);
    EXPECT_EQ(items("en_US"), (std::vector<std::string>{"a.desktop|A|app-icon|" + bin + "/app", "c.desktop|C||" + bin + "/other"}));
    EXPECT_EQ(testenv::ReadFile(system + "/b.desktop"), systemB) << "system entries are only read";
    // The deletion is a Hidden=true entry of the same file id in the user folder, which hides the
    // system entry in the next listing.
    EXPECT_NE(testenv::ReadFile(user + "/b.desktop").find("\nHidden=true\n"), std::string::npos);
    // Nothing is written for an entry that is not listed.
    EXPECT_EQ(manager.deleteStartupApp("d.desktop"), ENOENT) << "an entry whose program is gone is no item here";
    EXPECT_FALSE(testenv::Exists(user + "/d.desktop"));
    // A file id containing a parent-folder step is answered with ENOENT like an unknown entry.
    EXPECT_EQ(manager.deleteStartupApp("../escape.desktop"), ENOENT);
}

}  // namespace
