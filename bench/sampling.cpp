// brevox-sampling-bench: one sampling pass of the speed-up pages over the
// machine's real /proc, timed.
//
//   brevox-sampling-bench [PROCESSES] [PASSES]
//
// Starts idle children (sleep) until /proc lists at least PROCESSES
// processes (default 500), then runs PASSES passes (default 50) of
// CAccelarateManager::getHighCpuRateApp 100 ms apart, as the monitor thread
// does every 3 seconds, and prints the median and the slowest pass. For
// reference it times `ps -e -o pid=,uid=,time=,rss=,comm=`, which reads the
// same figures, started the way the pages would have to start it. The
// children are killed at the end.
#include "CAccelarateManager.h"

#include <platform/ProcessSampling.h>
#include <platform/ToolRunner.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Stats {
    double median;
    double slowest;
};

template <typename F>
Stats Time(int runs, F&& run, int pauseMs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const Clock::time_point start = Clock::now();
        run();
        times.push_back(Ms(Clock::now() - start));
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

}  // namespace

int main(int argc, char** argv)
{
    const size_t wanted = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 500;
    const int passes = argc > 2 ? std::atoi(argv[2]) : 50;
    platform::ProcProcessSource source;
    platform::SystemMonotonicClock clock;
    platform::LaunchctlTool launchctl;

    std::vector<pid_t> children;
    const std::string sleep = platform::ResolveTool("sleep");
    while (!sleep.empty() && source.List().size() < wanted) {
        char arg0[] = "sleep", seconds[] = "600";
        char* args[] = {arg0, seconds, nullptr};
        pid_t pid = -1;
        if (posix_spawn(&pid, sleep.c_str(), nullptr, nullptr, args, environ) != 0) break;
        children.push_back(pid);
    }
    const std::vector<platform::ProcessEntry> entries = source.List();
    const size_t mine = static_cast<size_t>(
        std::count_if(entries.begin(), entries.end(), [](const platform::ProcessEntry& e) { return e.uid == getuid(); }));

    CAccelarateManager manager(&source, &clock, &launchctl);
    size_t listed = 0;
    const Stats pass = Time(
        passes,
        [&] {
            std::vector<ST_CpuProcessInfo> cpu, memory;
            manager.getHighCpuRateApp(&cpu, &memory);
            listed = cpu.size() + memory.size();
        },
        100);
    const Stats ps = Time(
        std::max(5, passes / 5),
        [] { platform::RunTool("ps", {"-e", "-o", "pid=,uid=,time=,rss=,comm="}, 10000); }, 20);

    for (pid_t pid : children) kill(pid, SIGKILL);
    for (pid_t pid : children) waitpid(pid, nullptr, 0);

    std::printf("processes in /proc: %zu (the user's: %zu; %zu started here)\n", entries.size(), mine, children.size());
    std::printf("sampling pass (%d passes): median %.2f ms, slowest %.2f ms, %zu list entries\n", passes, pass.median,
                pass.slowest, listed);
    std::printf("ps -e -o pid,uid,time,rss,comm: median %.2f ms, slowest %.2f ms\n", ps.median, ps.slowest);
    return 0;
}
