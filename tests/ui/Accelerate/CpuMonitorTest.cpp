// The CPU monitor thread with a real Qt event loop and fake processes:
// sampling only while the speed-up module is in front, a prompt stop, the
// join at quit, and lists that stay intact in a receiver that takes its time.
#include <gtest/gtest.h>

#include "AccelerateFakes.h"
#include "CommonTools.h"
#include "CpuMonitorTread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kFastIntervalMs = 20;

// A heavy process whose memory figure changes with every pass, so each
// sample differs from the one before.
class ChangingProcesses : public accelfake::FakeProcesses {
public:
    int64_t ReadResidentKb(int pid) override { return FakeProcesses::ReadResidentKb(pid) + lists(); }
};

// The monitor's samples as a receiver on the interface thread gets them
// (queued, like the hub). QSignalSpy would record them on the monitor thread.
class Samples : public QObject {
public:
    explicit Samples(CpuMonitorTread* monitor)
    {
        connect(monitor, &CpuMonitorTread::signalCpuMonitorDataChanged, this,
                [this](const CpuProcessInfoList& list) { cpu.push_back(list); });
        connect(monitor, &CpuMonitorTread::signalRamMonitorDataChanged, this,
                [this](const CpuProcessInfoList& list) { ram.push_back(list); });
    }
    // Runs the event loop until `count` memory samples have come, or the time is up.
    bool WaitForRam(size_t count, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (ram.size() < count && clock.elapsed() < timeoutMs) QTest::qWait(5);
        return ram.size() >= count;
    }
    std::vector<CpuProcessInfoList> cpu, ram;
};

class CpuMonitorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        accelfake::FakeProcess heavy;
        heavy.exe = "/usr/bin/heavy";
        heavy.residentKb = 60000;
        m_processes.Set(4242, heavy);
    }
    void TearDown() override { CommonTools::SetCurWorkModel(FIRST_SCAN_JUNK); }

    ChangingProcesses m_processes;
    accelfake::FakeClock m_clock;
    accelfake::RecordingLaunchctl m_launchctl;
    CAccelarateManager m_manager{&m_processes, &m_clock, &m_launchctl};
};

TEST_F(CpuMonitorTest, SamplesOnlyWhileTheSpeedUpModuleIsInFront)
{
    CommonTools::SetCurWorkModel(FIRST_SCAN_DUPLICATES);
    CpuMonitorTread monitor(&m_manager, kFastIntervalMs);
    Samples samples(&monitor);
    monitor.start(QThread::InheritPriority);
    EXPECT_FALSE(samples.WaitForRam(1, 10 * kFastIntervalMs));
    EXPECT_TRUE(samples.cpu.empty());
    EXPECT_EQ(m_processes.lists(), 0) << "no sampling at all";

    CommonTools::SetCurWorkModel(FIRST_SCAN_SPEEDUP);
    ASSERT_TRUE(samples.WaitForRam(1, 5000));
    ASSERT_GE(samples.cpu.size(), 1u);
    ASSERT_EQ(samples.ram[0].size(), 1u);
    EXPECT_EQ(samples.ram[0][0].nPid, 4242);
    EXPECT_EQ(samples.ram[0][0].strProcessName, "heavy");
    EXPECT_TRUE(samples.cpu[0].empty());

    monitor.closeThread();
    EXPECT_TRUE(monitor.wait(500));
}

TEST_F(CpuMonitorTest, StopEndsThePauseAtOnce)
{
    CommonTools::SetCurWorkModel(FIRST_SCAN_SPEEDUP);
    CpuMonitorTread monitor(&m_manager);  // the real 3-second pause
    Samples samples(&monitor);
    monitor.start(QThread::InheritPriority);
    ASSERT_TRUE(samples.WaitForRam(1, 5000));
    QElapsedTimer clock;
    clock.start();
    monitor.closeThread();
    EXPECT_TRUE(monitor.wait(500));
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_EQ(m_processes.lists(), 1);
}

TEST_F(CpuMonitorTest, ReceiverThatTakesItsTimeKeepsAnIntactList)
{
    CommonTools::SetCurWorkModel(FIRST_SCAN_SPEEDUP);
    CpuMonitorTread monitor(&m_manager, kFastIntervalMs);
    bool checked = false;
    int passesMeanwhile = 0;
    CpuProcessInfoList before, after;
    QObject receiver;
    QObject::connect(&monitor, &CpuMonitorTread::signalRamMonitorDataChanged, &receiver,
                     [&](const CpuProcessInfoList& list) {
                         if (checked) return;
                         checked = true;
                         before = list;
                         const int passes = m_processes.lists();
                         // Several passes refill the monitor's own lists meanwhile.
                         QThread::msleep(10 * kFastIntervalMs);
                         passesMeanwhile = m_processes.lists() - passes;
                         after = list;
                     });
    monitor.start(QThread::InheritPriority);
    QElapsedTimer clock;
    clock.start();
    while (!checked && clock.elapsed() < 5000) QTest::qWait(5);
    monitor.closeThread();
    ASSERT_TRUE(monitor.wait(500));
    ASSERT_TRUE(checked);
    EXPECT_GE(passesMeanwhile, 3);
    ASSERT_EQ(before.size(), 1u);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].nMemorySize, before[0].nMemorySize);
    EXPECT_EQ(after[0].strProcessName, before[0].strProcessName);
}

TEST_F(CpuMonitorTest, QuittingTheApplicationJoinsTheThread)
{
    CommonTools::SetCurWorkModel(FIRST_SCAN_SPEEDUP);
    CpuMonitorTread* monitor = new CpuMonitorTread(&m_manager);  // the hub never deletes it
    Samples samples(monitor);
    monitor->start(QThread::InheritPriority);
    ASSERT_TRUE(samples.WaitForRam(1, 5000));
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_TRUE(monitor->isFinished()) << "stopped and joined before exec() returns";
    monitor->start(QThread::InheritPriority);  // a late start after quit samples nothing more
    EXPECT_TRUE(monitor->wait(500));
    EXPECT_EQ(m_processes.lists(), 1);
    delete monitor;
}

}  // namespace

// Under ThreadSanitizer. The distribution's Qt 5 is not built with it, so
// it cannot see the locks that guard Qt's event queue, and the hand-over of
// a queued signal shows as races on what Qt allocates and copies for the
// receiver. The sanitizer's own answer for such libraries: memory calls made
// from inside them (Qt's event, argument array and queue storage) are not
// recorded. What remains are the copies of the list that Qt makes through
// the metatype templates in its headers, constructed on the monitor thread
// and read and destroyed on this one; those are suppressed by file. A list
// the monitor shared with its receivers would race in other frames (its own
// run() against the receiver) and is still reported. The file is matched in
// the stack of the copy, which the sanitizer finds again only in the access
// history it keeps: on a busy machine the default history had already lost
// it, so the longest is kept.
extern "C" __attribute__((visibility("default"))) const char* __tsan_default_options()
{
    return "ignore_noninstrumented_modules=1 history_size=7";
}

extern "C" __attribute__((visibility("default"))) const char* __tsan_default_suppressions()
{
    return "race_top:qobjectdefs_impl.h\n"
           "race:qmetatype.h\n";
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
