// The memory the duplicate page gives back: resident size (VmRSS) around
// scan-and-delete cycles of the "Delete Duplicate Files" page on a generated
// folder, through the real controller (CDuplicateFileMgr), its item tree and
// result page, the program's engine bridge and libBrevoxCore, offscreen.
//
//   ostrel-duplicate-memory-bench [FILES] [CYCLES]     (default: 110000 4)
//
// Fixture: a fixture home, system root and bundle in a temporary folder
// under $BREVOX_BENCH_DIR or /tmp (removed at the end); the home's Documents
// folder (the page's default folder) holds FILES small files, about a
// quarter of them unique and the rest in groups of two or three identical
// files, so a delete with the page's default ticks removes close to half of
// them (50,000 of 110,000).
//
// One cycle is what a user does: Scan on the home page, the default ticks
// (every copy but the one that stays), Delete, the finished page, then the
// result page's back button; the event loop then runs until the result page
// has gone (deleteLater) and the posted work after it is done. Between
// cycles the deleted copies are written again, outside the measured part.
//
// Cycle 0 warms up and is printed but not judged (see main); CYCLES
// measured cycles follow. Per cycle it prints the resident size before the
// scan, the peak during the scan and the delete (VmHWM after resetting it
// through clear_refs, else the largest value sampled while waiting), the
// size on the finished page, the size back home, and back home / before the
// scan. The exit status is 1 when a measured cycle ends home above 1.2 times
// its size before the scan, or the last cycle above 1.2 times the size before
// the first measured scan; 2 when a cycle did not run as the user's would.
//
// BREVOX_BENCH_MALLOC_STATS=1 adds glibc's heap figures per arena at each
// return home (standard error), to see what holds what the table shows.
//
// Run: QT_QPA_PLATFORM=offscreen build/bench/ostrel-duplicate-memory-bench
#include "CBrevoxMgr.h"
#include "CDataFactory.h"
#include "CDuplicateFileMgr.h"
#include "CDuplicateFileScanResult.h"
#include "CDuplicateFileView.h"
#include "CItemData.h"
#include "CSkin.h"
#include "PageBenchApp.h"
#include "CommonTools.h"
#include "DupPageBench.h"
#include "PageOperateStatus.h"

#include <QApplication>
#include <QPointer>
#include <QStackedWidget>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kDupMemAllowedRatio = 1.2;

// The folder the page scans, with what each copy holds so the deleted ones
// can be written again.
class DupMemFixture
{
public:
    explicit DupMemFixture(const std::string& base) : m_home(base) {}

    // `files` files: a quarter unique, then groups alternately of two and
    // three identical files, each member in another folder under the same
    // name (as copies of one photo set would lie). Contents are 64 to 1,563
    // bytes, so the engine hashes most of them.
    void Generate(long files)
    {
        const std::string docs = m_home.Documents();
        const long unique = files / 4;
        for (long u = 0; u < unique; ++u) {
            Write(docs + "/unique/u" + std::to_string(u / 100) + "/note" + std::to_string(u) + ".txt",
                  Content('U', u));
        }
        long left = files - unique;
        for (long g = 0; left > 0; ++g) {
            const long members = std::min<long>(left, g % 2 == 0 ? 2 : 3);
            if (members < 2) {
                Write(docs + "/unique/tail" + std::to_string(g) + ".txt", Content('T', g));
                break;
            }
            for (long m = 0; m < members; ++m) {
                const std::string path = docs + "/set" + std::to_string(m) + "/g" + std::to_string(g / 100) + "/photo"
                    + std::to_string(g) + ".jpg";
                Write(path, Content('G', g));
                m_members.push_back({path, g});
            }
            left -= members;
        }
    }

    // Writes back every member a delete removed; how many.
    long Restore() const
    {
        long written = 0;
        for (const Member& member : m_members) {
            if (::access(member.path.c_str(), F_OK) != 0) {
                Write(member.path, Content('G', member.group));
                ++written;
            }
        }
        return written;
    }

    long Missing() const
    {
        long missing = 0;
        for (const Member& member : m_members) {
            missing += ::access(member.path.c_str(), F_OK) != 0 ? 1 : 0;
        }
        return missing;
    }

    const std::string& Root() const { return m_home.Root(); }

private:
    struct Member {
        std::string path;
        long group;
    };

    static std::string Content(char kind, long n)
    {
        std::string text = std::string(1, kind) + std::to_string(n) + ":";
        text.resize(64 + static_cast<size_t>((n * 37) % 1500), static_cast<char>('a' + n % 26));
        return text;
    }

    static void Write(const std::string& path, const std::string& content)
    {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << content;
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            std::exit(2);
        }
    }

    duppagebench::FixtureHome m_home;
    std::vector<Member> m_members;
};

// glibc's figures back home, on standard error: heap in use and free over
// every arena, then each arena's (malloc_stats): which thread's arena
// still holds memory, and whether it is in use or only not yet returned.
void DupMemPrintHeap(long long rss)
{
    using duppagebench::Mb;
    const struct mallinfo2 heap = mallinfo2();
    std::fprintf(stderr, "home: resident %.1f MB, heap in use %.1f MB, free %.1f MB, mmapped %.1f MB\n", Mb(rss),
                 Mb(static_cast<long long>(heap.uordblks)), Mb(static_cast<long long>(heap.fordblks)),
                 Mb(static_cast<long long>(heap.hblkhd)));
    malloc_stats();
    // The mappings that hold more than 1 MB resident: the main arena is
    // [heap], a thread's arena an anonymous mapping of up to 64 MB.
    std::ifstream maps("/proc/self/smaps");
    std::string line, range, name;
    while (std::getline(maps, line)) {
        if (line.find('-') < line.find(' ') && line.find(':') > line.find(' ')) {
            range = line.substr(0, line.find(' '));
            const size_t path = line.find_first_of("/[", 20);
            name = path == std::string::npos ? "(anonymous)" : line.substr(path);
        } else if (line.compare(0, 4, "Rss:") == 0) {
            const long long kb = std::atoll(line.c_str() + 4);
            if (kb > 1024) {
                std::fprintf(stderr, "  %-28s %7.1f MB  %s\n", range.c_str(), kb / 1e3, name.c_str());
            }
        }
    }
}

struct DupMemCycle {
    long long beforeScan = 0;
    long long peak = 0;
    long long afterDelete = 0;
    long long home = 0;
    long groups = 0;
    long deleted = 0;
    double Ratio() const { return beforeScan > 0 ? static_cast<double>(home) / beforeScan : 0; }
};

// Scan -> default ticks -> Delete -> finished -> back home -> the page gone.
bool RunDupMemCycle(CDuplicateFileMgr* mgr, const DupMemFixture& fixture, DupMemCycle* cycle)
{
    using namespace duppagebench;
    CDuplicateFileView* view = mgr->View();
    auto* scan = view->findChild<QWidget*>(QStringLiteral("pushButton_scan"));
    if (!scan || mgr->GetPageOperateStatus() != kPageHome) {
        std::fprintf(stderr, "the page is not at home with a Scan button\n");
        return false;
    }
    long long sampled = 0;
    const auto sample = [&sampled] { sampled = std::max(sampled, StatusBytes("VmRSS")); };
    Drain(sample);
    cycle->beforeScan = StatusBytes("VmRSS");
    const bool peakReset = ResetPeak();
    sampled = cycle->beforeScan;

    Click(scan);
    if (!WaitUntil([mgr] { return mgr->GetPageOperateStatus() != kPageScanning; }, sample)
        || mgr->GetPageOperateStatus() != kPagePreview || !mgr->ResultPage()) {
        std::fprintf(stderr, "the scan did not end on the result page (status %d)\n", mgr->GetPageOperateStatus());
        return false;
    }
    CItemData* root = mgr->DataFactory()->GetItemData();
    cycle->groups = root->DataCount();
    QPointer<CDuplicateFileScanResult> page = mgr->ResultPage();
    auto* remove = page->findChild<QWidget*>(QStringLiteral("pushButton_clean"));
    if (!remove || !remove->isEnabled()) {
        std::fprintf(stderr, "no Delete button to press (%ld groups)\n", cycle->groups);
        return false;
    }
    Click(remove);
    if (!WaitUntil([mgr] { return mgr->GetPageOperateStatus() == kPageCleanFinished; }, sample)) {
        std::fprintf(stderr, "the delete did not finish (status %d)\n", mgr->GetPageOperateStatus());
        return false;
    }
    cycle->deleted = root->GetCleanedCount();
    Drain(sample);
    cycle->afterDelete = StatusBytes("VmRSS");
    cycle->peak = std::max(sampled, peakReset ? StatusBytes("VmHWM") : 0);
    if (fixture.Missing() != cycle->deleted) {
        std::fprintf(stderr, "the page says %ld files were deleted, %ld are gone\n", cycle->deleted, fixture.Missing());
        return false;
    }

    auto* back = page->findChild<QWidget*>(QStringLiteral("pushButton_back"));
    if (!back || !back->isVisible()) {
        std::fprintf(stderr, "no back button on the finished page\n");
        return false;
    }
    Click(back);
    if (mgr->GetPageOperateStatus() != kPageHome) {
        std::fprintf(stderr, "the back button did not go home (status %d)\n", mgr->GetPageOperateStatus());
        return false;
    }
    // The page goes on the event loop (deleteLater); whatever its deletion
    // posts runs on the next turn.
    if (!WaitUntil([&page] { return page.isNull(); }, sample) || !Drain(sample)) {
        std::fprintf(stderr, "the result page was not deleted\n");
        return false;
    }
    cycle->home = StatusBytes("VmRSS");
    if (std::getenv("BREVOX_BENCH_MALLOC_STATS")) {
        DupMemPrintHeap(cycle->home);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    using duppagebench::Mb;
    const long files = argc > 1 ? std::max(1000L, std::atol(argv[1])) : 110000;
    const int cycles = argc > 2 ? std::max(1, std::atoi(argv[2])) : 4;
    const char* benchDir = std::getenv("BREVOX_BENCH_DIR");
    DupMemFixture fixture(benchDir && *benchDir ? benchDir : "/tmp");

    pagebench::QuietOffscreenQt();
    QApplication app(argc, argv);
    pagebench::ProgramSkin(FIRST_SCAN_DUPLICATES);

    std::fprintf(stderr, "writing %ld files under %s ...\n", files, fixture.Root().c_str());
    fixture.Generate(files);

    // The main window's page stack, at the window's size.
    QStackedWidget stack;
    stack.setFixedSize(860, 701);
    stack.show();
    CDuplicateFileMgr* mgr = CDuplicateFileMgr::GetInstance(&stack);
    mgr->ShowWidget();
    // Yes to the delete question, as the user of these cycles answers it.
    duppagebench::BoxAnswerer boxes;
    boxes.SayYes(true);
    const long long atStart = duppagebench::StatusBytes("VmRSS");

    // Cycle 0 warms up and is not judged: the first scan and delete load
    // what the program loads once and keeps (the engine's lazily read
    // settings and tables, the scan and clean threads' stacks and malloc
    // arenas, Qt's fonts, skin images and style caches, the translations
    // where installed), which no later cycle adds to.
    std::vector<DupMemCycle> results;
    for (int c = 0; c <= cycles; ++c) {
        if (c > 0) {
            fixture.Restore();
        }
        DupMemCycle cycle;
        if (!RunDupMemCycle(mgr, fixture, &cycle) || boxes.Unexpected()) {
            std::fprintf(stderr, "cycle %d did not run as the user's would\n", c);
            return 2;
        }
        results.push_back(cycle);
    }

    std::printf("%ld files, %ld groups, %ld deleted per cycle; resident size at start %.1f MB\n", files,
                results.front().groups, results.front().deleted, Mb(atStart));
    std::printf("%-12s %14s %14s %14s %14s %7s\n", "cycle", "before scan", "peak", "after delete", "after home",
                "ratio");
    bool over = false;
    for (size_t c = 0; c < results.size(); ++c) {
        const DupMemCycle& r = results[c];
        const bool judged = c > 0;
        over = over || (judged && r.Ratio() > kDupMemAllowedRatio);
        std::printf("%-12s %11.1f MB %11.1f MB %11.1f MB %11.1f MB %7.2f%s\n",
                    judged ? std::to_string(c).c_str() : "0 (warm-up)", Mb(r.beforeScan), Mb(r.peak),
                    Mb(r.afterDelete), Mb(r.home), r.Ratio(),
                    judged && r.Ratio() > kDupMemAllowedRatio ? "  above 1.2" : "");
    }
    if (results.size() > 1) {
        // Each cycle is judged against its own start, which is the previous
        // cycle's end: growth below the bound per cycle would add up
        // unseen. The whole run is held to the same bound.
        const double whole = static_cast<double>(results.back().home) / results[1].beforeScan;
        over = over || whole > kDupMemAllowedRatio;
        std::printf("after the last cycle home / before cycle 1's scan: %.2f%s\n", whole,
                    whole > kDupMemAllowedRatio ? "  above 1.2" : "");
    }
    return over ? 1 : 0;
}
