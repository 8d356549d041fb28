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
#include "PageOperateStatus.h"

#include <platform/Settings.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>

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

// A scan or delete of this fixture takes seconds; only a hang reaches this.
constexpr int kDupMemHangMs = 10 * 60 * 1000;
constexpr double kDupMemAllowedRatio = 1.2;

// One field of /proc/self/status in bytes ("VmRSS", "VmHWM"); 0 when unknown.
long long DupMemStatusBytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(field) + ":";
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            return std::atoll(line.c_str() + prefix.size()) * 1024;  // the kernel writes kB
        }
    }
    return 0;
}

// Resets VmHWM to the current resident size (Linux 4.0 on); false when the
// kernel does not take it.
bool DupMemResetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

double Mb(long long bytes)
{
    return bytes / 1e6;
}

// The folder the page scans, with what each copy holds so the deleted ones
// can be written again.
class DupMemFixture
{
public:
    explicit DupMemFixture(const std::string& base)
    {
        std::string pattern = base + "/ostrel-dupmem-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::fprintf(stderr, "cannot make a folder under %s: %s\n", base.c_str(), std::strerror(errno));
            std::exit(2);
        }
        m_root = pattern;
        m_home = m_root + "/home/tester";
        m_bundle = m_root + "/Ostrel.app";
        for (const std::string& dir : {m_home + "/Documents", m_root + "/sysroot", m_bundle + "/Contents/MacOS",
                                       m_bundle + "/Contents/Resources", m_bundle + "/Contents/Frameworks"}) {
            fs::create_directories(dir);
        }
    }
    ~DupMemFixture()
    {
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }

    // Points the engine library and the program's settings at the fixture:
    // both read HOME and BREVOX_SYSROOT when first needed, after this. No
    // task server of the machine is reached, and none is waited for.
    void Apply() const
    {
        setenv("HOME", m_home.c_str(), 1);
        setenv("BREVOX_SYSROOT", (m_root + "/sysroot").c_str(), 1);
        setenv("BREVOX_BUNDLE_DIR", m_bundle.c_str(), 1);
        setenv("BREVOX_TASK_SOCKET", (m_root + "/task.sock").c_str(), 1);
        setenv("BREVOX_CLIENT_CONNECT_TRIES", "1", 1);
        setenv("BREVOX_CLIENT_CONNECT_PAUSE_MS", "0", 1);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CACHE_HOME");
        setenv("XDG_STATE_HOME", (m_home + "/.local/state").c_str(), 1);
        platform::ResetSettings();
    }

    // `files` files: a quarter unique, then groups alternately of two and
    // three identical files, each member in another folder under the same
    // name (as copies of one photo set would lie). Contents are 64 to 1,563
    // bytes, so the engine hashes most of them.
    void Generate(long files)
    {
        const std::string docs = m_home + "/Documents";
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

    const std::string& Root() const { return m_root; }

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

    std::string m_root;
    std::string m_home;
    std::string m_bundle;
    std::vector<Member> m_members;
};

// The user's click: a press and a release in the middle of the button.
void DupMemClick(QWidget* button)
{
    const QPoint at = button->rect().center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, button->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &event);
    }
}

// Runs the event loop (posted events, queued signals, timers, deferred
// deletes) until `done` holds; samples the resident size meanwhile. False
// when only the hang deadline ended the wait.
bool DupMemWait(const std::function<bool()>& done, long long* sampledPeak)
{
    const QDeadlineTimer deadline(kDupMemHangMs);
    while (!done()) {
        if (deadline.hasExpired()) {
            return done();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        *sampledPeak = std::max(*sampledPeak, DupMemStatusBytes("VmRSS"));
        QThread::msleep(1);
    }
    return true;
}

// glibc's figures back home, on standard error: heap in use and free over
// every arena, then each arena's (malloc_stats): which thread's arena
// still holds memory, and whether it is in use or only not yet returned.
void DupMemPrintHeap(long long rss)
{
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

// One turn of the event loop after everything posted until now: a
// zero-time timer queued behind it has fired.
bool DupMemDrain(long long* sampledPeak)
{
    bool fired = false;
    QTimer::singleShot(0, [&fired] { fired = true; });
    return DupMemWait([&fired] { return fired; }, sampledPeak);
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

// A box the user would have to answer means the cycle went another way
// (a failed scan, a stop question): it is named, closed, and the run fails.
class DupMemModalWatch : public QObject
{
public:
    DupMemModalWatch()
    {
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                std::fprintf(stderr, "an unexpected box opened: %s\n", qPrintable(box->windowTitle()));
                m_seen = true;
                box->close();
            }
        });
        m_timer.start();
    }
    bool Seen() const { return m_seen; }

private:
    QTimer m_timer;
    bool m_seen = false;
};

// Scan -> default ticks -> Delete -> finished -> back home -> the page gone.
bool RunDupMemCycle(CDuplicateFileMgr* mgr, const DupMemFixture& fixture, DupMemCycle* cycle)
{
    CDuplicateFileView* view = mgr->View();
    auto* scan = view->findChild<QWidget*>(QStringLiteral("pushButton_scan"));
    if (!scan || mgr->GetPageOperateStatus() != kPageHome) {
        std::fprintf(stderr, "the page is not at home with a Scan button\n");
        return false;
    }
    long long sampled = 0;
    DupMemDrain(&sampled);
    cycle->beforeScan = DupMemStatusBytes("VmRSS");
    const bool peakReset = DupMemResetPeak();
    sampled = cycle->beforeScan;

    DupMemClick(scan);
    if (!DupMemWait([mgr] { return mgr->GetPageOperateStatus() != kPageScanning; }, &sampled)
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
    DupMemClick(remove);
    if (!DupMemWait([mgr] { return mgr->GetPageOperateStatus() == kPageCleanFinished; }, &sampled)) {
        std::fprintf(stderr, "the delete did not finish (status %d)\n", mgr->GetPageOperateStatus());
        return false;
    }
    cycle->deleted = root->GetCleanedCount();
    DupMemDrain(&sampled);
    cycle->afterDelete = DupMemStatusBytes("VmRSS");
    cycle->peak = std::max(sampled, peakReset ? DupMemStatusBytes("VmHWM") : 0);
    if (fixture.Missing() != cycle->deleted) {
        std::fprintf(stderr, "the page says %ld files were deleted, %ld are gone\n", cycle->deleted, fixture.Missing());
        return false;
    }

    auto* back = page->findChild<QWidget*>(QStringLiteral("pushButton_back"));
    if (!back || !back->isVisible()) {
        std::fprintf(stderr, "no back button on the finished page\n");
        return false;
    }
    DupMemClick(back);
    if (mgr->GetPageOperateStatus() != kPageHome) {
        std::fprintf(stderr, "the back button did not go home (status %d)\n", mgr->GetPageOperateStatus());
        return false;
    }
    // The page goes on the event loop (deleteLater); whatever its deletion
    // posts runs on the next turn.
    if (!DupMemWait([&page] { return page.isNull(); }, &sampled) || !DupMemDrain(&sampled)) {
        std::fprintf(stderr, "the result page was not deleted\n");
        return false;
    }
    cycle->home = DupMemStatusBytes("VmRSS");
    if (std::getenv("BREVOX_BENCH_MALLOC_STATS")) {
        DupMemPrintHeap(cycle->home);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const long files = argc > 1 ? std::max(1000L, std::atol(argv[1])) : 110000;
    const int cycles = argc > 2 ? std::max(1, std::atoi(argv[2])) : 4;
    const char* benchDir = std::getenv("BREVOX_BENCH_DIR");
    DupMemFixture fixture(benchDir && *benchDir ? benchDir : "/tmp");
    fixture.Apply();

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
    DupMemModalWatch modalWatch;
    const long long atStart = DupMemStatusBytes("VmRSS");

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
        if (!RunDupMemCycle(mgr, fixture, &cycle) || modalWatch.Seen()) {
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
