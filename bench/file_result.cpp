// The file result page under a large duplicate result, offscreen: binding
// 100,000 groups to the page and painting it the first time, one click on
// the Size arrow (the list reordered and shown again), and one click on
// "Select All" (every group and copy changed and the list repainted); and
// the memory the page and its tree hold.
//
//   ostrel-file-result-bench [GROUPS] [RUNS]
//
// Each figure is the median of RUNS runs (default 5) on a fresh page and
// tree; the tree is built outside the timed part. Prints one line per step,
// then the heap the tree and the page held after the three steps (heap in
// use then, minus before the tree was built) and the process's peak
// resident size.
#include "CDataFactory.h"
#include "CDuplicateFileScanResult.h"
#include "CSkin.h"
#include "PageBenchApp.h"
#include "CommonTools.h"
#include "ZxStyleButton.h"
#include "ZxStyleCheckBox.h"
#include "ZxStyleCheckBoxSubImageWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTreeView>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Groups of 2 to 4 identical files of different sizes; the first file of
// each is the original.
std::unique_ptr<CDataFactory> SyntheticGroups(int groups)
{
    auto factory = std::make_unique<CDataFactory>();
    for (int g = 0; g < groups; ++g) {
        const std::string id = std::to_string(g);
        const int files = 2 + g % 3;
        const long long size = 1000 + (static_cast<long long>(g) * 7919) % 5000000;
        for (int f = 0; f < files; ++f) {
            auto* item = new ST_ItemInfo;
            item->nFirstType = FIRST_SCAN_DUPLICATES;
            item->nSecondType = static_cast<ENSecondLevelScanType>(SECOND_SCAN_IMAGE + g % 6);
            item->pData = new ST_BaseData;
            item->pData->strId = id;
            item->pData->strName = "photo-" + id + ".jpg";
            item->pData->strPath = "/Users/tester/Pictures/set" + std::to_string(f) + "/photo-" + id + ".jpg";
            item->pData->strIconPath = item->pData->strPath;
            item->pData->llSize = size;
            item->pData->nFlag = f == 0 ? 0 : 1;
            factory->Push_Back4DuplicateFile(item);
        }
    }
    factory->GetItemData()->SortBySize();
    return factory;
}

void Click(QWidget* widget, QPoint at)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
}

// Paints the page now, as the first frame the user sees.
void PaintNow(QWidget* page)
{
    page->repaint();
    QCoreApplication::processEvents();
}

size_t HeapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

// The process's peak resident size in bytes (VmHWM), 0 when unknown.
double PeakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024;
        }
    }
    return 0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    pagebench::QuietOffscreenQt();
    QApplication app(argc, argv);
    pagebench::ProgramSkin(FIRST_SCAN_DUPLICATES);

    const int groups = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::vector<double> bind, sort, selectAll, held;
    int files = 0;
    for (int run = 0; run < runs; ++run) {
        const size_t heapBefore = HeapInUse();
        std::unique_ptr<CDataFactory> tree = SyntheticGroups(groups);
        files = tree->GetNumber();
        QElapsedTimer timer;

        timer.start();
        auto page = std::make_unique<CDuplicateFileScanResult>(nullptr, FIRST_SCAN_DUPLICATES);
        page->SetScanResultData(tree->GetItemData());
        page->ShowScanResultView();
        page->show();
        PaintNow(page.get());
        bind.push_back(timer.nsecsElapsed() / 1e6);

        auto* sizeArrow = page->findChild<ZxStyleButton*>(QStringLiteral("pushButton_orderBySize"));
        timer.restart();
        Click(sizeArrow, QPoint(5, 7));
        PaintNow(page.get());
        sort.push_back(timer.nsecsElapsed() / 1e6);

        auto* box = page->findChild<ZxStyleCheckBox*>(QStringLiteral("checkBox_checkAll"))
                        ->findChild<ZxStyleCheckBoxSubImageWidget*>(QStringLiteral("widgetCheckBoxButton"));
        // From partly checked (every copy ticked) to nothing ticked.
        timer.restart();
        Click(box, QPoint(7, 7));
        PaintNow(page.get());
        selectAll.push_back(timer.nsecsElapsed() / 1e6);
        if (tree->GetItemData()->At(0)->m_nCheckState != Qt::Unchecked) {
            std::fprintf(stderr, "Select All did not clear the groups\n");
            return 1;
        }
        held.push_back(static_cast<double>(HeapInUse() - heapBefore));
        page.reset();
    }
    std::printf("groups %d, files %d, median of %d runs\n", groups, files, runs);
    std::printf("bind and first paint  %8.1f ms\n", Median(bind));
    std::printf("sort toggle (Size)    %8.1f ms\n", Median(sort));
    std::printf("Select All            %8.1f ms\n", Median(selectAll));
    std::printf("tree and page held    %8.1f MB (%.0f bytes per file)\n", Median(held) / 1e6,
                files > 0 ? Median(held) / files : 0.0);
    std::printf("peak resident size    %8.1f MB\n", PeakResidentBytes() / 1e6);
    return 0;
}
