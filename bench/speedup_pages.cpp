// The speed-up pages' share of the interface thread: synthetic monitor
// samples of ROWS busy processes, whose CPU and memory figures change at
// every sample (so their order does) and of which a few leave and are
// replaced by new ones, go through the real hub (CAccelerateMgr's monitor
// slots) into the heavy-consumer and memory pages, the heavy-consumer page
// shown on an offscreen screen. The interface thread's CPU time is taken
// around each sample's handling, the layouts, deferred deletions and the
// painting it causes included (CLOCK_THREAD_CPUTIME_ID).
//
//   ostrel-speedup-bench [ROWS] [SAMPLES] [RUNS] [CHURN]
//
// Defaults: 500 rows, 20 samples, 5 runs, 1 % of the processes replaced per
// sample. The monitor samples every 3 seconds; here the samples follow each
// other at once, and the share of a core is the CPU time of the samples'
// handling over SAMPLES x 3 s. Each run starts with a sample of a whole new
// set of processes (every row made; reported apart, not counted) and then
// times SAMPLES samples. Prints the median, lowest and highest run.
#include "CAccelerateMgr.h"
#include "CAccelerateView.h"
#include "CProcessListView.h"
#include "CSkin.h"
#include "CommonTools.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kSamplingIntervalSeconds = 3.0;

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Everything the sample's handling left for the event loop: layouts,
// deferred deletions, repaints.
void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A changing set of busy processes.
class Processes {
public:
    Processes(int rows, unsigned seed) : m_random(seed)
    {
        for (int i = 0; i < rows; ++i) {
            m_live.push_back(NewProcess());
        }
    }

    // The next sample: every figure moves a little, `churn` processes leave
    // and as many new ones come.
    void Step(int churn)
    {
        std::uniform_real_distribution<double> cpuStep(-4.0, 4.0);
        std::uniform_int_distribution<int> memoryStep(-4096, 4096);
        for (ST_CpuProcessInfo& process : m_live) {
            process.dCpuRate = std::max(1.0, std::min(400.0, process.dCpuRate + cpuStep(m_random)));
            process.dCpuRate = static_cast<double>(static_cast<long long>(process.dCpuRate * 100)) / 100;
            process.nMemorySize = std::max(51200, process.nMemorySize + memoryStep(m_random));
        }
        for (int i = 0; i < churn && !m_live.empty(); ++i) {
            std::uniform_int_distribution<size_t> pick(0, m_live.size() - 1);
            m_live[pick(m_random)] = NewProcess();
        }
    }

    // A new set of processes altogether.
    void Replace()
    {
        for (ST_CpuProcessInfo& process : m_live) {
            process = NewProcess();
        }
    }

    // In process-table order, as the monitor hands them over.
    const CpuProcessInfoList& Sample() const { return m_live; }

private:
    ST_CpuProcessInfo NewProcess()
    {
        static const char* const kNames[] = {"chromium", "firefox-esr", "thunderbird", "ffmpeg", "python3",
                                             "node", "java", "gcc", "make", "rustc"};
        std::uniform_real_distribution<double> cpu(1.0, 120.0);
        std::uniform_int_distribution<int> memory(51200, 4 * 1024 * 1024);
        ST_CpuProcessInfo process;
        process.nPid = m_nextPid++;
        process.ullStartTime = static_cast<unsigned long long>(process.nPid) * 7;
        process.dCpuRate = static_cast<double>(static_cast<long long>(cpu(m_random) * 100)) / 100;
        process.nMemorySize = memory(m_random);
        process.strProcessName = std::string(kNames[process.nPid % 10]) + "-" + std::to_string(process.nPid % 97);
        process.strAppPath = "/usr/lib/bench/" + process.strProcessName;
        return process;
    }

    std::mt19937 m_random;
    std::vector<ST_CpuProcessInfo> m_live;
    int m_nextPid = 1000;
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    // "Start Now" reads the login items and launch agents: of an empty home.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_CONFIG_DIRS", (home.path() + QStringLiteral("/xdg")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_DATA_DIRS", (home.path() + QStringLiteral("/share")).toUtf8());
    QApplication app(argc, argv);
    gSkin.SetFontName(QStringLiteral("Lucida Grande"));
    gSkin.SetImagePath(QStringLiteral(":/Ostrel/skin/"));
    CommonTools::UpdataIsHDScreenSet();
    // The hub's own monitor stays idle: only the bench's samples arrive.
    CommonTools::SetCurWorkModel(FIRST_SCAN_JUNK);

    const int rows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    const int samples = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    const double churnShare = argc > 4 ? std::max(0.0, std::atof(argv[4])) : 0.01;
    const int churn = static_cast<int>(rows * churnShare + 0.5);

    QStackedWidget stack;
    stack.resize(860, 690);
    stack.show();
    CAccelerateMgr* hub = CAccelerateMgr::GetInstance(&stack);
    hub->ShowWidget();
    hub->StartScan();
    CAccelerateView* view = hub->View();
    view->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->setCurrentIndex(1);
    hub->SlotSwitchTorunningAccelerateView();
    Settle();

    Processes cpu(rows, 2902);
    Processes memory(rows, 1031);
    std::vector<double> shares;
    std::vector<double> firsts;
    int shown = 0;
    for (int run = 0; run < runs; ++run) {
        cpu.Replace();
        memory.Replace();
        double start = ThreadCpuSeconds();
        hub->SoltCpuMonitorDataChanged(cpu.Sample());
        hub->SoltRamMonitorDataChanged(memory.Sample());
        Settle();
        firsts.push_back(ThreadCpuSeconds() - start);

        double busy = 0;
        for (int s = 0; s < samples; ++s) {
            cpu.Step(churn);
            memory.Step(churn);
            start = ThreadCpuSeconds();
            hub->SoltCpuMonitorDataChanged(cpu.Sample());
            hub->SoltRamMonitorDataChanged(memory.Sample());
            Settle();
            busy += ThreadCpuSeconds() - start;
        }
        shares.push_back(100.0 * busy / (samples * kSamplingIntervalSeconds));
        auto* page = qobject_cast<CProcessListView*>(view->GetCurWidgetMgr()->currentWidget());
        shown = page != nullptr ? page->GetItemNumber() : -1;
    }
    std::printf("%d rows on each page (%d shown on the heavy-consumer page), %d samples per run, %d replaced "
                "per sample, %d runs\n",
                rows, shown, samples, churn, runs);
    std::printf("interface thread, share of a core at one sample per %.0f s: median %.2f %%, lowest %.2f %%, "
                "highest %.2f %%\n",
                kSamplingIntervalSeconds, Median(shares), *std::min_element(shares.begin(), shares.end()),
                *std::max_element(shares.begin(), shares.end()));
    std::printf("per sample: median %.1f ms of CPU; a whole new set of processes: median %.1f ms\n",
                Median(shares) / 100.0 * kSamplingIntervalSeconds * 1000, Median(firsts) * 1000);
    return 0;
}
