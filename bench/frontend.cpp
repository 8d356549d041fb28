// The scan front end under load: N records from an engine stand-in on the
// real scan thread, through the real CCallBackMgr, into a CDataFactory tree
// bound to a CTreeModel, then a clean of everything selected on the real
// clean worker with the pauses at zero.
//
//   brevox-frontend-bench [--only junk|duplicates|large] [N ...]
//                                       (default: all three, 10000 100000 1000000)
//
// Per workload and N it prints: records per second until the scan-end slot
// runs, the time from there until the tree is sorted (as the modules sort
// it, a large level in steps) and bound to the model, the bytes retained per
// item kept in the tree (heap in use after the scan and binding, minus
// before), the longest gap of a 10 ms timer from the scan's start until the
// tree is bound (the event loop's longest stall), and items cleaned per
// second.
#include "CBrevoxMgr.h"
#include "CCallBackMgr.h"
#include "CDataFactory.h"
#include "CItemData.h"
#include "CTreeModel.h"
#include "ChildSorter.h"
#include "CleanRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

enum class Workload { kJunk, kDuplicates, kLargeFiles };

const char* Name(Workload w)
{
    switch (w) {
    case Workload::kJunk: return "junk (95% progress)";
    case Workload::kDuplicates: return "duplicates (N/2 groups)";
    default: return "large files";
    }
}

// Reports `count` records of one workload as fast as the callback takes
// them; cleans succeed at once.
class BurstScanner final : public IFileScanner
{
public:
    BurstScanner(Workload workload, long count, CCallBack* callback)
        : m_workload(workload), m_count(count), m_callback(callback)
    {
    }
    ~BurstScanner() = default;
    void Scan(bool, std::string) override
    {
        m_callback->OnStateChange(CALLBACK_SCAN_BEGIN, 0, 0, nullptr);
        ST_ItemInfo item;
        ST_BaseData data;
        ST_TimeData times;
        item.pData = &data;
        for (long i = 0; i < m_count; ++i) {
            Fill(i, item, data, times);
            m_callback->OnStateChange(CALLBACK_SCAN_ITEM, 0, 0, &item);
        }
        data.pTimeData = nullptr;
        item.pData = nullptr;
        m_callback->OnStateChange(CALLBACK_SCAN_END, 0, static_cast<unsigned long long>(Type()), nullptr);
    }
    void Stop(bool) override {}
    CleanResult Clean(const ST_ItemInfo&, const CleanOptions&) override { return CleanResult(); }
    void SetScanUserDir(std::string) override {}

    ENFirstLevelScanType Type() const
    {
        return m_workload == Workload::kJunk         ? FIRST_SCAN_JUNK
               : m_workload == Workload::kDuplicates ? FIRST_SCAN_DUPLICATES
                                                     : FIRST_SCAN_LARGE_FILES;
    }

private:
    void Fill(long i, ST_ItemInfo& item, ST_BaseData& data, ST_TimeData& times) const
    {
        const std::string n = std::to_string(i);
        item.nFirstType = Type();
        item.nThirdType = THIRD_SCAN_NONE;
        data.pTimeData = nullptr;
        data.nCount = 1;
        data.nFlag = 0;
        data.strId.clear();
        switch (m_workload) {
        case Workload::kJunk:
            if (i % 20 != 0) {  // progress: the folder being walked
                item.nSecondType = SECOND_SCAN_NONE;
                data.strName.clear();
                data.strPath = "/Users/someone/Library/Caches/com.vendor.tool" + n;
                data.llSize = 0;
                return;
            }
            item.nSecondType = static_cast<ENSecondLevelScanType>(SECOND_SCAN_SYSTEM_JUNK + (i / 20) % 4);
            item.nThirdType = (i / 20) % 3 == 0 ? THIRD_SCAN_SYSTEM_CACHE : THIRD_SCAN_NONE;
            data.strName = "Cache" + n + ".db";
            data.strPath = "/Users/someone/Library/Caches/com.vendor.application" + n + "/Cache" + n + ".db";
            data.llSize = 4096 + i;
            return;
        case Workload::kDuplicates:
            item.nSecondType = SECOND_SCAN_DOCUMENT;
            data.strId = "d41d8cd98f00b204e9800998ecf8" + std::to_string(i / 2);
            data.strName = "report" + std::to_string(i / 2) + ".pdf";
            data.strPath = "/Users/someone/Documents/Projects/folder" + std::to_string(i % 997) + "/report"
                + std::to_string(i / 2) + ".pdf";
            data.llSize = 100000 + i / 2;
            data.nFlag = static_cast<int>(i % 2);
            return;
        case Workload::kLargeFiles:
            item.nSecondType = SECOND_SCAN_VIDEO;
            data.strName = "holiday" + n + ".mov";
            data.strPath = "/Users/someone/Movies/Trips/holiday" + n + ".mov";
            data.llSize = 60000000 + i;
            times.llLastUseTime = 1600000000 + i;
            data.pTimeData = &times;
            return;
        }
    }

    Workload m_workload;
    long m_count;
    CCallBack* m_callback;
};

class BurstEngine final : public IBrevoxMgr
{
public:
    Workload workload = Workload::kJunk;
    long count = 0;
    IFileScanner* CreateScanner(ENFirstLevelScanType, CCallBack* callback) override
    {
        return new BurstScanner(workload, count, callback);
    }
    void DestroyScanner(IFileScanner* scanner) override { delete static_cast<BurstScanner*>(scanner); }
};

size_t HeapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

// Runs the event loop until `done`.
void RunUntil(const std::function<bool()>& done)
{
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

void Measure(CBrevoxMgr& bridge, BurstEngine& engine, Workload workload, long n)
{
    engine.workload = workload;
    engine.count = n;
    const ENFirstLevelScanType type = workload == Workload::kJunk         ? FIRST_SCAN_JUNK
                                      : workload == Workload::kDuplicates ? FIRST_SCAN_DUPLICATES
                                                                          : FIRST_SCAN_LARGE_FILES;
    const size_t heapBefore = HeapInUse();
    auto* factory = new CDataFactory();
    QObject context;
    CCallBackMgr* callback = CCallBackMgr::GetInstance();
    auto file = [&](ST_ItemInfo* item) {
        switch (workload) {
        case Workload::kJunk:
            if (item->nSecondType >= SECOND_SCAN_SYSTEM_JUNK && item->nSecondType <= SECOND_SCAN_UNUSED_DISK_IMAGES) {
                factory->Push_Back4Weste(item);
            } else {
                delete item->pData;
                delete item;
            }
            break;
        case Workload::kDuplicates: factory->Push_Back4DuplicateFile(item); break;
        case Workload::kLargeFiles: factory->Push_Back4LargeFile(item); break;
        }
    };
    QObject::connect(callback, &CCallBackMgr::signalTrashCleanCallback, &context, file);
    QObject::connect(callback, &CCallBackMgr::signalDuplicateFileCallback, &context, file);
    QObject::connect(callback, &CCallBackMgr::signalLargeFilesCallback, &context, file);
    bool ended = false;
    QElapsedTimer clock;
    qint64 scanMs = 0;
    QObject::connect(callback, &CCallBackMgr::signalScanEnd, &context, [&](int) {
        scanMs = clock.elapsed();
        ended = true;
    });
    // The event loop's longest stall: the largest gap between ticks.
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, &context, [&] {
        const qint64 now = clock.elapsed();
        longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
    });

    clock.start();
    ticker.start();
    if (!bridge.StartScan(type, QString())) {
        std::fprintf(stderr, "the scan did not start\n");
        std::exit(1);
    }
    RunUntil([&] { return ended; });
    const qint64 scanGap = longestGap;

    // Sorted as the modules sort at the scan's end (a large level in steps,
    // the event loop turning), then bound; the ticker runs on, so the
    // longest stall covers the sorting and binding too.
    QElapsedTimer bindClock;
    bindClock.start();
    CChildSorter sorter;
    bool sorted = false;
    sorter.Sort(factory->GetItemData(), true, workload != Workload::kDuplicates, [&] { sorted = true; });
    RunUntil([&] { return sorted; });
    auto* model = new CTreeModel(type);
    model->SetTreeData(factory->GetItemData());
    const qint64 bindMs = bindClock.elapsed();
    QCoreApplication::processEvents();  // the tick after the binding
    ticker.stop();
    std::fprintf(stderr, "longest stall: %lld ms while scanning, %lld ms in all\n", static_cast<long long>(scanGap),
                 static_cast<long long>(longestGap));
    const long kept = factory->GetNumber();
    const size_t heapAfter = HeapInUse();
    const double perItem = kept > 0 ? static_cast<double>(heapAfter - heapBefore) / kept : 0;

    // Clean everything selected, category by category for junk.
    CItemData* root = factory->GetItemData();
    if (workload == Workload::kLargeFiles) {
        for (int i = 0; i < root->DataCount(); ++i) {
            root->ChildRef(i).SetCheckState(Qt::Checked);
        }
    }
    const long before = root->GetItems();
    // As the pages hand it to their clean run: the whole tree of the file
    // pages, the junk page's ticked categories.
    QList<CItemData*> categories;
    if (workload != Workload::kJunk) {
        categories.append(root);
    } else {
        for (int i = 0; i < root->DataCount(); ++i) {
            if (root->ChildRef(i).CheckState() != Qt::Unchecked) {
                categories.append(root->At(i));
            }
        }
    }
    CCleanRun run(type, nullptr, &bridge);
    bool cleaned = false;
    QObject::connect(&run, &CCleanRun::signalEnded, &context, [&cleaned] { cleaned = true; });
    QElapsedTimer cleanClock;
    cleanClock.start();
    run.Start(categories);
    RunUntil([&] { return cleaned; });
    const qint64 cleanMs = std::max<qint64>(1, cleanClock.elapsed());
    const long removed = before - root->GetItems();

    std::printf("| %s | %ld | %.0f | %lld | %lld | %ld | %.0f | %lld | %.0f |\n", Name(workload), n,
                n * 1000.0 / std::max<qint64>(1, scanMs), static_cast<long long>(scanMs),
                static_cast<long long>(bindMs), kept, perItem, static_cast<long long>(longestGap),
                removed * 1000.0 / cleanMs);
    std::fflush(stdout);
    delete model;
    delete factory;
}

}  // namespace

int main(int argc, char** argv)
{
    // Debug lines of the tree (one per status check) are not what is timed.
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QCoreApplication app(argc, argv);
    std::vector<long> sizes;
    std::vector<Workload> workloads = {Workload::kJunk, Workload::kDuplicates, Workload::kLargeFiles};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--only" && i + 1 < argc) {
            const std::string which = argv[++i];
            workloads = {which == "junk" ? Workload::kJunk
                         : which == "duplicates" ? Workload::kDuplicates
                                                 : Workload::kLargeFiles};
            continue;
        }
        sizes.push_back(std::atol(argv[i]));
    }
    if (sizes.empty()) {
        sizes = {10000, 100000, 1000000};
    }
    BurstEngine engine;
    CBrevoxMgr::Seams seams;
    seams.bindEngine = [&engine]() -> IBrevoxMgr* { return &engine; };
    seams.startRootProcess = CBrevoxMgr::AnswerAtOnce([] { return false; });
    CBrevoxMgr bridge(seams);
    bridge.SetCleanPacing(0, 0, 0);

    std::printf("| workload | records | records/s to the scan end | ms to the scan end | sort + bind ms | items kept "
                "| bytes per kept item | longest stall ms | cleaned items/s |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (Workload workload : workloads) {
        for (long n : sizes) {
            Measure(bridge, engine, workload, n);
        }
    }
    return 0;
}
