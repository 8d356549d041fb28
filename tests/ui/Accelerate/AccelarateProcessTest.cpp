// The speed-up manager on the machine's real /proc, looking only at the
// children this test starts (CI runs as root, so every process there is
// the user's): a busy one, one that holds memory, one inside an application
// bundle, and the signal that quits them.
#include <gtest/gtest.h>

#include "CAccelarateManager.h"

#include <ChildProcess.h>
#include <TestEnv.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const ST_CpuProcessInfo* Find(const std::vector<ST_CpuProcessInfo>& list, int pid)
{
    auto it = std::find_if(list.begin(), list.end(), [pid](const ST_CpuProcessInfo& p) { return p.nPid == pid; });
    return it == list.end() ? nullptr : &*it;
}

class AccelarateProcessTest : public ::testing::Test {
protected:
    // Passes until the process is in the CPU list (at most five, 200 ms
    // apart); the record of the pass that found it.
    const ST_CpuProcessInfo* WaitInCpuList(int pid, int* passes)
    {
        for (*passes = 1; *passes <= 5; ++*passes) {
            m_cpu.clear();
            m_memory.clear();
            m_manager.getHighCpuRateApp(&m_cpu, &m_memory);
            if (const ST_CpuProcessInfo* found = Find(m_cpu, pid)) return found;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return nullptr;
    }

    platform::ProcProcessSource m_source;
    platform::SystemMonotonicClock m_clock;
    platform::LaunchctlTool m_launchctl;
    CAccelarateManager m_manager{&m_source, &m_clock, &m_launchctl};
    std::vector<ST_CpuProcessInfo> m_cpu, m_memory;
};

TEST_F(AccelarateProcessTest, BusyChildEntersTheCpuListFromItsSecondPass)
{
    testenv::ChildProcess busy(testenv::TestChildProgram(), {"spin"});
    ASSERT_TRUE(busy.ready());
    int passes = 0;
    const ST_CpuProcessInfo* found = WaitInCpuList(busy.pid(), &passes);
    ASSERT_NE(found, nullptr);
    EXPECT_GE(passes, 2) << "a first sample has no rate";
    EXPECT_GE(found->dCpuRate, 1.0);
    EXPECT_EQ(found->strProcessName, "brevox-test-child");
    EXPECT_EQ(found->strAppPath, testenv::TestChildProgram());
    EXPECT_EQ(Find(m_cpu, getpid()), nullptr) << "the program itself is never listed";
}

TEST_F(AccelarateProcessTest, ChildHoldingSixtyMebibytesIsInTheMemoryList)
{
    testenv::ChildProcess holder(testenv::TestChildProgram(), {"hold", "60"});
    ASSERT_TRUE(holder.ready());
    m_manager.getHighCpuRateApp(&m_cpu, &m_memory);
    const ST_CpuProcessInfo* found = Find(m_memory, holder.pid());
    ASSERT_NE(found, nullptr);
    EXPECT_GE(found->nMemorySize, 61440);
    EXPECT_EQ(Find(m_cpu, holder.pid()), nullptr);
}

TEST_F(AccelarateProcessTest, ProgramInsideABundleIsNamedAfterItWithItsBundlePath)
{
    testenv::TempDir tmp;
    const std::string bundle = tmp.path() + "/Foo.app";
    const std::string exe = bundle + "/Contents/MacOS/Foo";
    testenv::MakeDirs(bundle + "/Contents/MacOS");
    fs::copy_file(testenv::TestChildProgram(), exe);
    testenv::ChildProcess foo(exe, {"spin"});
    ASSERT_TRUE(foo.ready());
    int passes = 0;
    const ST_CpuProcessInfo* found = WaitInCpuList(foo.pid(), &passes);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->strProcessName, "Foo");
    EXPECT_EQ(found->strAppPath, bundle);
}

TEST_F(AccelarateProcessTest, KillReachesOnlyTheSampledProcess)
{
    testenv::ChildProcess child(testenv::TestChildProgram(), {"hold", "60"});
    ASSERT_TRUE(child.ready());
    m_manager.getHighCpuRateApp(&m_cpu, &m_memory);
    const ST_CpuProcessInfo* found = Find(m_memory, child.pid());
    ASSERT_NE(found, nullptr);
    const ST_CpuProcessInfo record = *found;

    ST_CpuProcessInfo other = record;  // the same pid, another process's start
    other.ullStartTime += 1;
    EXPECT_EQ(m_manager.killProcess(other), -1);
    EXPECT_FALSE(child.WaitForExit(100)) << "a record of another start time is not signalled";

    // Refused even with their true start times. Signal 0 only probes, so a
    // check that failed would still deliver nothing.
    for (int pid : {1, static_cast<int>(getpid()), static_cast<int>(getppid())}) {
        platform::ProcessTimes times;
        ASSERT_TRUE(m_source.ReadTimes(pid, &times)) << pid;
        errno = 0;
        EXPECT_EQ(m_source.SignalIfSame(pid, times.startTime, getuid(), 0), -1) << pid;
        EXPECT_EQ(errno, EPERM) << pid;
    }
    for (int pid : {0, -5}) EXPECT_EQ(m_manager.killProcess(pid, 0), -1) << pid;

    EXPECT_EQ(m_manager.killProcess(record), 0);
    int signal = 0;
    ASSERT_TRUE(child.WaitForExit(5000, &signal));
    EXPECT_EQ(signal, SIGINT);
    EXPECT_EQ(m_manager.killProcess(record), -1) << "a process that has ended";
}

// Copies of the test child under the names of programs the desktop
// session depends on, each holding 52 MiB (the memory list takes 50 MB):
// never listed, never signalled, even with their true start times. A copy
// under a near name is listed and stopped.
TEST_F(AccelarateProcessTest, SessionProgramsAreNeitherListedNorSignalled)
{
    testenv::TempDir tmp;
    const struct {
        const char* file;
        const char* shortName;  // set by the process itself; null: the file name's
        bool session;
    } named[] = {
        {"gnome-shell", nullptr, true},
        {"Xwayland", nullptr, true},
        {"gnome-session-binary", nullptr, true},
        {"pipewire", nullptr, true},
        {"brevox-renamed", "plasmashell", true},
        {"gnome-shell-helper", nullptr, false},
    };
    std::vector<std::unique_ptr<testenv::ChildProcess>> children;
    for (const auto& n : named) {
        children.push_back(testenv::StartChildNamed(tmp.path(), n.file, {"hold", "52"}, n.shortName));
        ASSERT_TRUE(children.back() && children.back()->ready()) << n.file;
    }
    m_manager.getHighCpuRateApp(&m_cpu, &m_memory);
    for (size_t i = 0; i < children.size(); ++i) {
        const testenv::ChildProcess& child = *children[i];
        EXPECT_EQ(Find(m_memory, child.pid()) != nullptr, !named[i].session) << named[i].file;
        platform::ProcessTimes times;
        ASSERT_TRUE(m_source.ReadTimes(child.pid(), &times)) << named[i].file;
        errno = 0;
        const int rc = m_manager.killProcess(child.pid(), times.startTime);
        if (named[i].session) {
            EXPECT_EQ(rc, -1) << named[i].file;
            EXPECT_EQ(errno, EPERM) << named[i].file;
            EXPECT_TRUE(children[i]->Alive()) << named[i].file;
        } else {
            EXPECT_EQ(rc, 0) << named[i].file;
            int signal = 0;
            EXPECT_TRUE(children[i]->WaitForExit(5000, &signal)) << named[i].file;
            EXPECT_EQ(signal, SIGINT) << named[i].file;
        }
    }
}

// The program's own ancestors are never listed: here this test process,
// holding 60 MiB, as seen by a child it forks that runs the sampling pass
// (its own entry is never listed anyway). A sibling holding as much is.
TEST_F(AccelarateProcessTest, TheProgramsOwnAncestorsAreNeverListed)
{
    std::vector<char> held(60u << 20, 'x');  // every page written: resident
    testenv::ChildProcess sibling(testenv::TestChildProgram(), {"hold", "60"});
    ASSERT_TRUE(sibling.ready());
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t sampler = fork();
    ASSERT_GE(sampler, 0);
    if (sampler == 0) {
        close(fds[0]);
        platform::ProcProcessSource source;
        platform::SystemMonotonicClock clock;
        platform::LaunchctlTool launchctl;
        CAccelarateManager manager(&source, &clock, &launchctl);
        std::vector<ST_CpuProcessInfo> cpu, memory;
        manager.getHighCpuRateApp(&cpu, &memory);
        const char seen[2] = {Find(memory, getppid()) != nullptr ? '1' : '0',
                              Find(memory, sibling.pid()) != nullptr ? '1' : '0'};
        const bool written = write(fds[1], seen, sizeof seen) == static_cast<ssize_t>(sizeof seen);
        _exit(written ? 0 : 1);
    }
    close(fds[1]);
    char seen[2] = {'?', '?'};
    ssize_t got = 0;
    while (got < static_cast<ssize_t>(sizeof seen)) {
        const ssize_t n = read(fds[0], seen + got, sizeof seen - static_cast<size_t>(got));
        if (n <= 0) break;
        got += n;
    }
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(sampler, &status, 0), sampler);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(seen[0], '0') << "the sampler's parent is listed";
    EXPECT_EQ(seen[1], '1') << "a process holding as much that is no ancestor is listed";
    EXPECT_EQ(held[held.size() / 2], 'x');
}

}  // namespace
