// What the memory page's rows say about a process, read the way the
// program reads it: the resident memory of a fixture /proc (the kernel's
// kB are 1024 bytes, the pages count in steps of 1000), and the first
// argument that tells apart processes of one name, from children the test
// starts under a name of its own.
#include "CAccelarateManager.h"
#include "CProcessItem.h"
#include "CRamAccelerateView.h"
#include "ChildProcess.h"
#include "PageFixture.h"
#include "TestEnv.h"

#include <platform/LaunchAgents.h>
#include <platform/ProcessSampling.h>

#include <QLabel>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using pagetest::Child;

// One process of a fixture /proc: what the sampling reads of it.
struct ProcEntrySpec {
    int pid;
    std::string name;     // comm, and the executable's file name
    std::string exe;      // target of the exe link
    std::vector<std::string> argv;
    int64_t vmRssKb;      // VmRSS of status
};

// Writes the process's stat, status, comm, cmdline and exe link below proc,
// as the kernel lays them out.
void WriteProcEntry(const std::string& proc, const ProcEntrySpec& p)
{
    const std::string dir = proc + "/" + std::to_string(p.pid);
    testenv::MakeDirs(dir);
    const long pageKb = ::sysconf(_SC_PAGESIZE) / 1024;
    // Fields after the name: state ppid pgrp session tty tpgid flags minflt
    // cminflt majflt cmajflt utime stime cutime cstime prio nice threads
    // itreal starttime vsize rss.
    testenv::WriteFile(dir + "/stat", std::to_string(p.pid) + " (" + p.name + ") S 1 " + std::to_string(p.pid) + " " +
                                          std::to_string(p.pid) + " 0 -1 4194304 0 0 0 0 120 30 0 0 20 0 1 0 " +
                                          std::to_string(5000 + p.pid % 1000) + " 900000000 " +
                                          std::to_string(p.vmRssKb / pageKb) + " 0 0 0\n");
    testenv::WriteFile(dir + "/status", "Name:\t" + p.name + "\nUmask:\t0022\nState:\tS (sleeping)\nVmPeak:\t  " +
                                            std::to_string(p.vmRssKb + 4096) + " kB\nVmRSS:\t  " +
                                            std::to_string(p.vmRssKb) + " kB\nThreads:\t1\n");
    testenv::WriteFile(dir + "/comm", p.name + "\n");
    std::string cmdline;
    for (const std::string& argument : p.argv) {
        cmdline += argument;
        cmdline.push_back('\0');
    }
    testenv::WriteFile(dir + "/cmdline", cmdline);
    ASSERT_EQ(::symlink(p.exe.c_str(), (dir + "/exe").c_str()), 0);
}

// One sampling pass of the program's process manager over a /proc folder;
// the memory list.
CpuProcessInfoList MemoryListOf(platform::ProcessSource* source, std::vector<int> only = {})
{
    platform::SystemMonotonicClock clock;
    platform::LaunchctlTool launchctl;
    CAccelarateManager manager(source, &clock, &launchctl);
    manager.SampleOnly(std::move(only));
    CpuProcessInfoList cpu, memory;
    manager.getHighCpuRateApp(&cpu, &memory);
    return memory;
}

// The row of a page that shows a pid; null when none does.
CProcessItem* RowOfPid(const CProcessListView& view, int pid)
{
    for (int i = 0; i < view.GetItemNumber(); ++i) {
        if (view.ItemAt(i)->Info().nPid == pid) {
            return view.ItemAt(i);
        }
    }
    return nullptr;
}

// What a row's name tool tip says, as the user reads it.
std::string NameTip(CProcessItem* row)
{
    const QString tip = Child<QLabel>(row, "text_name")->toolTip();
    return QTextDocumentFragment::fromHtml(tip).toPlainText().toStdString();
}

// Process ids no kernel hands out (above its limit of 4194304): the
// fixture's processes are never the session's own.
constexpr int kFixturePid = 9000001;

TEST(MemoryFigures, ResidentKibibytesOfTheKernelReadInStepsOfAThousand)
{
    testenv::TempDir tmp;
    const std::string proc = tmp.path() + "/proc";
    const struct {
        int64_t vmRssKb;
        const char* shown;
    } cases[] = {
        {622836, "637.78MB"},  // 637,784,064 bytes
        {51200, "52.43MB"},    // the list's threshold: 50 MiB
        {1048576, "1.07GB"},   // one GiB
        {3145728, "3.22GB"},
    };
    std::map<int, const char*> expected;
    int pid = kFixturePid;
    for (const auto& c : cases) {
        WriteProcEntry(proc, {pid, "python3.11", "/usr/bin/python3.11", {"python3.11", "job.py"}, c.vmRssKb});
        expected[pid++] = c.shown;
    }
    platform::ProcProcessSource source(proc);
    const CpuProcessInfoList memory = MemoryListOf(&source);
    ASSERT_EQ(memory.size(), expected.size());

    CRamAccelerateView view(nullptr);
    pagetest::Show(&view);
    view.MergeSample(memory);
    for (const auto& [rowPid, shown] : expected) {
        CProcessItem* row = RowOfPid(view, rowPid);
        ASSERT_NE(row, nullptr) << rowPid;
        EXPECT_EQ(Child<QLabel>(row, "text_memery")->text().toStdString(), shown) << rowPid;
    }
    // Never a signal through a folder that is not the system's /proc.
    EXPECT_EQ(source.SignalIfSame(kFixturePid, 5001, ::getuid(), 0), -1);
    EXPECT_EQ(errno, EPERM);
}

// Two copies of one program, each running its own job file (as an
// interpreter runs a script), hold memory; a third program holds as much.
// The two rows of one name say in their name's tool tip which job each
// runs; the row of a name of its own needs no such tip.
TEST(ProcessNames, RowsOfOneNameShowTheFirstArgumentInTheirToolTip)
{
    testenv::TempDir tmp;
    // Short enough to be shown whole: its tool tip is then only the argument's.
    const std::string name = "py" + std::to_string(::getpid());
    const std::string jobA = tmp.path() + "/train a.job";
    const std::string jobB = tmp.path() + "/<b>evaluate</b>.job";
    testenv::WriteFile(jobA, "hold 52\n");
    testenv::WriteFile(jobB, "hold 52\n");
    auto first = testenv::StartChildNamed(tmp.path(), name, {jobA});
    ASSERT_TRUE(first && first->ready());
    testenv::ChildProcess second(tmp.path() + "/" + name, {jobB});
    ASSERT_TRUE(second.ready());
    auto other = testenv::StartChildNamed(tmp.path(), "pz" + std::to_string(::getpid()), {"hold", "52"});
    ASSERT_TRUE(other && other->ready());

    platform::ProcProcessSource source;
    const CpuProcessInfoList memory = MemoryListOf(&source, {first->pid(), second.pid(), other->pid()});
    ASSERT_EQ(memory.size(), 3u);

    CRamAccelerateView view(nullptr);
    pagetest::Show(&view);
    view.MergeSample(memory);
    CProcessItem* rowA = RowOfPid(view, first->pid());
    CProcessItem* rowB = RowOfPid(view, second.pid());
    CProcessItem* rowOther = RowOfPid(view, other->pid());
    ASSERT_TRUE(rowA && rowB && rowOther);
    EXPECT_EQ(Child<QLabel>(rowA, "text_name")->text(), Child<QLabel>(rowB, "text_name")->text());
    EXPECT_EQ(NameTip(rowA), name + " " + jobA);
    EXPECT_EQ(NameTip(rowB), name + " " + jobB) << "an argument is shown as written, never as markup";
    EXPECT_EQ(NameTip(rowOther), "");

    // Once one of the two has gone, the other's name is its own again.
    view.MergeSample({*std::find_if(memory.begin(), memory.end(),
                                    [&](const ST_CpuProcessInfo& p) { return p.nPid == first->pid(); }),
                      *std::find_if(memory.begin(), memory.end(),
                                    [&](const ST_CpuProcessInfo& p) { return p.nPid == other->pid(); })});
    ASSERT_EQ(view.GetItemNumber(), 2);
    EXPECT_EQ(NameTip(RowOfPid(view, first->pid())), "");
}

}  // namespace
