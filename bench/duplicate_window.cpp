// The "Delete Duplicate Files" page on a large folder, as a user drives it,
// offscreen, through the real controller, result page, engine bridge and
// engine library: what showing the results costs beside the engine's own
// scan, and how the page deletes what it ticked.
//
//   ostrel-duplicate-window-bench FOLDER [--delete]
//
// Chooses FOLDER on the home page and presses Scan, then prints the
// resident size before the scan (idle), the peak from the scan to the
// results shown (VmHWM, reset before the scan), the peak minus idle, and
// the time from the press to the results shown (the result page bound and
// painted), with the groups and files listed. bench/dup_window.sh runs the
// engine alone (brevox-probe) beside it for the ratios.
//
// With --delete it then presses Delete with the page's own ticks (every
// copy but the file that stays) and answers Yes, and prints the time to the
// finished page, the files the page says were deleted, and the event loop's
// longest stall meanwhile (the longest gap between the ticks of a 10 ms
// timer: how long a click would have waited for an answer). Then it checks
// what the user would lose: every ticked copy gone, every file not ticked
// still there with its group's content (its MD5), and exits 1 otherwise;
// last it writes each deleted copy back from the file kept for it, with its
// times as they were, so the folder is as before.
//
// BREVOX_BENCH_MALLOC_STATS=1 prints instead, once the results are shown,
// how much of the heap the page and its tree hold and how much the engine's
// report of the scan.
//
// Run: QT_QPA_PLATFORM=offscreen build/bench/ostrel-duplicate-window-bench DIR
#include "CBrevoxMgr.h"
#include "CCallBackMgr.h"
#include "CDataFactory.h"
#include "CDuplicateFileMgr.h"
#include "CDuplicateFileScanResult.h"
#include "CDuplicateFileView.h"
#include "CItemData.h"
#include "DupPageBench.h"
#include "PageBenchApp.h"
#include "PageOperateStatus.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QStackedWidget>

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace duppagebench;

// A file of the results as the page listed it before the delete.
struct Listed {
    std::string path;
    std::string digest;  // its group's key: the MD5 of its content
    std::string kept;    // the group's file that stays (the page's flag 0)
    bool ticked = false;
    struct timespec times[2] = {};  // access and modification, as listed
};

std::vector<Listed> ListResults(CItemData* root)
{
    std::vector<Listed> files;
    for (int g = 0; g < root->DataCount(); ++g) {
        const CItemRef group = root->ChildRef(g);
        const size_t first = files.size();
        std::string kept;
        for (int f = 0; f < group.DataCount(); ++f) {
            const CItemRef leaf = group.Object()->ChildRef(f);
            const std::unique_ptr<ST_ItemInfo, ST_ItemInfoDeleter> record(leaf.CopyItemInfo());
            if (!record || !record->pData) {
                continue;
            }
            Listed file;
            file.path = record->pData->strPath;
            file.digest = record->pData->strId;
            file.ticked = leaf.TakenByClean();
            if (DupRole(record->pData->nFlag) == 0) {
                kept = file.path;
            }
            struct stat st;
            if (::lstat(file.path.c_str(), &st) == 0) {
                file.times[0] = st.st_atim;
                file.times[1] = st.st_mtim;
            }
            files.push_back(std::move(file));
        }
        for (size_t i = first; i < files.size(); ++i) {
            files[i].kept = kept;
        }
    }
    return files;
}

std::string Md5Of(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(&file);
    return hash.result().toHex().toStdString();
}

// Every ticked file gone, every other one there with its group's bytes;
// how many of each are wrong.
long CheckAfterDelete(const std::vector<Listed>& files, long* copiesLeft)
{
    long keptLost = 0;
    *copiesLeft = 0;
    for (const Listed& file : files) {
        struct stat st;
        const bool there = ::lstat(file.path.c_str(), &st) == 0;
        if (file.ticked) {
            *copiesLeft += there ? 1 : 0;
        } else if (!there || Md5Of(file.path) != file.digest) {
            ++keptLost;
            std::fprintf(stderr, "lost or changed: %s\n", file.path.c_str());
        }
    }
    return keptLost;
}

bool WriteBack(const Listed& copy)
{
    QFile::remove(QString::fromStdString(copy.path));
    if (!QFile::copy(QString::fromStdString(copy.kept), QString::fromStdString(copy.path))) {
        return false;
    }
    return ::utimensat(AT_FDCWD, copy.path.c_str(), copy.times, AT_SYMLINK_NOFOLLOW) == 0;
}

// Where the results' memory is (BREVOX_BENCH_MALLOC_STATS=1): the heap in
// use with the results shown, without the page and its tree, and without
// the engine's report of the scan as well (what going home drops).
void PrintHeldByResults(CDuplicateFileMgr* mgr)
{
    const auto inUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<long long>(heap.uordblks + heap.hblkhd);
    };
    const long long shown = inUse();
    mgr->CleanResource();
    Drain();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const long long withoutTree = inUse();
    CBrevoxMgr::GetInstance()->ForgetScanResults(FIRST_SCAN_DUPLICATES);
    const long long withoutReport = inUse();
    std::printf("heap in use: %.1f MB with the results shown; the page and its tree %.1f MB, the engine's report "
                "%.1f MB, the rest %.1f MB\n",
                Mb(shown), Mb(shown - withoutTree), Mb(withoutTree - withoutReport), Mb(withoutReport));
}

}  // namespace

int main(int argc, char** argv)
{
    const bool remove = argc == 3 && std::strcmp(argv[2], "--delete") == 0;
    if (argc != 2 && !remove) {
        std::fprintf(stderr, "usage: %s FOLDER [--delete]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const char* benchDir = std::getenv("BREVOX_BENCH_DIR");
    FixtureHome home(benchDir && *benchDir ? benchDir : "/tmp");

    pagebench::QuietOffscreenQt();
    QApplication app(argc, argv);
    pagebench::ProgramSkin(FIRST_SCAN_DUPLICATES);

    // The main window's page stack, at the window's size.
    QStackedWidget stack;
    stack.setFixedSize(860, 701);
    stack.show();
    CDuplicateFileMgr* mgr = CDuplicateFileMgr::GetInstance(&stack);
    mgr->ShowWidget();
    BoxAnswerer boxes;
    mgr->View()->ChooseFolder(QString::fromStdString(folder));
    auto* scan = mgr->View()->findChild<QWidget*>(QStringLiteral("pushButton_scan"));
    if (!scan || mgr->GetPageOperateStatus() != kPageHome) {
        std::fprintf(stderr, "the page is not at home with a Scan button\n");
        return 2;
    }

    Drain();
    const long long idle = StatusBytes("VmRSS");
    long long sampled = idle;
    qint64 engineEndedMs = -1;  // when the engine's scan ended, on its thread
    const quint64 endsBefore = CCallBackMgr::GetInstance()->ScanEndsReceived();
    QElapsedTimer clock;
    const auto sample = [&] {
        sampled = std::max(sampled, StatusBytes("VmRSS"));
        if (engineEndedMs < 0 && CCallBackMgr::GetInstance()->ScanEndsReceived() != endsBefore) {
            engineEndedMs = clock.elapsed();
        }
    };
    const bool peakReset = ResetPeak();
    qint64 endReachedMs = -1;  // when the page had every item and the scan's end
    QObject::connect(CCallBackMgr::GetInstance(), &CCallBackMgr::signalScanEnd, [&](int type) {
        if (type == FIRST_SCAN_DUPLICATES && endReachedMs < 0) {
            endReachedMs = clock.elapsed();
        }
    });
    clock.start();
    Click(scan);
    if (!WaitUntil([mgr] { return mgr->GetPageOperateStatus() != kPageScanning; }, sample) || !Drain(sample)
        || mgr->GetPageOperateStatus() != kPagePreview || !mgr->ResultPage() || boxes.Unexpected()) {
        std::fprintf(stderr, "the scan did not end on the result page (status %d)\n", mgr->GetPageOperateStatus());
        return 2;
    }
    const qint64 shownMs = clock.elapsed();
    const long long peak = std::max(sampled, peakReset ? StatusBytes("VmHWM") : 0);
    CItemData* root = mgr->DataFactory()->GetItemData();
    const int groups = root->DataCount();
    std::printf("results shown: %lld ms; %d groups, %d files listed; the engine's scan ended at %lld ms, its end "
                "reached the page at %lld ms\n",
                static_cast<long long>(shownMs), groups, root->GetItems(), static_cast<long long>(engineEndedMs),
                static_cast<long long>(endReachedMs));
    std::printf("memory: idle %.1f MB, peak %.1f MB, peak - idle %.1f MB\n", Mb(idle), Mb(peak), Mb(peak - idle));
    if (std::getenv("BREVOX_BENCH_MALLOC_STATS")) {
        PrintHeldByResults(mgr);
        return 0;
    }
    if (!remove) {
        return 0;
    }

    const std::vector<Listed> files = ListResults(root);
    const long ticked = std::count_if(files.begin(), files.end(), [](const Listed& f) { return f.ticked; });
    auto* deleteButton = mgr->ResultPage()->findChild<QWidget*>(QStringLiteral("pushButton_clean"));
    if (!deleteButton || !deleteButton->isEnabled()) {
        std::fprintf(stderr, "no Delete button to press\n");
        return 2;
    }
    // How long a click would wait: the longest gap between the ticks of a
    // 10 ms timer while the delete runs.
    QElapsedTimer sinceTick;
    qint64 longestStall = 0;
    qint64 longestStallEnded = 0;  // ms into the delete
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 gap = sinceTick.restart();
        if (gap > longestStall) {
            longestStall = gap;
            longestStallEnded = clock.elapsed();
        }
    });
    boxes.SayYes(true);
    clock.restart();
    sinceTick.start();
    ticker.start();
    Click(deleteButton);
    const auto finished = [mgr] { return mgr->GetPageOperateStatus() == kPageCleanFinished; };
    const bool ranThrough = WaitUntil(finished) && !boxes.Unexpected() && boxes.Answered() == 1;
    const qint64 deleteMs = clock.elapsed();
    if (!finished()) {
        // Stopped (Cancel, and Yes to its question), so that what went is
        // written back below all the same.
        std::fprintf(stderr, "the delete did not finish (status %d); stopping it\n", mgr->GetPageOperateStatus());
        if (auto* cancel = mgr->ResultPage()->findChild<QWidget*>(QStringLiteral("pushButton_clean_cancel"))) {
            Click(cancel);
        }
        if (!WaitUntil(finished)) {
            return 2;
        }
    }
    ticker.stop();
    const long deleted = root->GetCleanedCount();
    long copiesLeft = 0;
    const long keptLost = CheckAfterDelete(files, &copiesLeft);
    std::printf("deleted: %ld of %ld ticked in %lld ms (%.2f ms a copy); longest stall of the event loop %lld ms, "
                "ended %lld ms into the delete\n",
                deleted, ticked, static_cast<long long>(deleteMs), ticked ? double(deleteMs) / ticked : 0.0,
                static_cast<long long>(longestStall), static_cast<long long>(longestStallEnded));
    std::printf("checked: %ld ticked copies still there, %ld files not ticked lost or changed\n", copiesLeft, keptLost);

    long writtenBack = 0;
    for (const Listed& file : files) {
        struct stat st;
        if (file.ticked && ::lstat(file.path.c_str(), &st) != 0) {
            writtenBack += WriteBack(file) ? 1 : 0;
        }
    }
    if (writtenBack != ticked - copiesLeft) {
        std::fprintf(stderr, "only %ld of the %ld deleted copies could be written back\n", writtenBack,
                     ticked - copiesLeft);
        return 2;
    }
    if (!ranThrough) {
        return 2;
    }
    return copiesLeft == 0 && keptLost == 0 && deleted == ticked ? 0 : 1;
}
