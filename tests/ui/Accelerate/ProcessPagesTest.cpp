// The heavy-consumer and memory pages with scripted monitor samples: the
// merge rules (new, moved, vanished rows; rows that must not jump under the
// user), the figures' texts, "Select All", and stopping processes through
// the real, identity-checked kill on children the tests start.
#include "CProcessItem.h"
#include "CRamAccelerateItem.h"
#include "CRamAccelerateMgr.h"
#include "CRamAccelerateView.h"
#include "CRunningAccelerateItem.h"
#include "CRunningAccelerateMgr.h"
#include "CRunningAccelerateView.h"
#include "ChildProcess.h"
#include "../IconTheme.h"
#include "CommonTools.h"
#include "PageFixture.h"
#include "TestEnv.h"
#include "ZxDrawLabel.h"
#include "ZxStyleButton.h"

#include <platform/ProcessSampling.h>

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>
#include <unistd.h>
#include <filesystem>
#include <memory>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace {

using pagetest::Child;
using pagetest::Rec;

// The rows of a page top to bottom, as "pid" texts, and the row widgets.
std::vector<int> Pids(const CProcessListView& view)
{
    std::vector<int> pids;
    for (int i = 0; i < view.GetItemNumber(); ++i) {
        pids.push_back(view.ItemAt(i)->GetCpuProcessInfo().nPid);
    }
    return pids;
}

void Merge(CProcessListView& view, const CpuProcessInfoList& sample)
{
    for (const ST_CpuProcessInfo& record : sample) {
        view.AddItem(record);
    }
    view.CheckItemIsExited(sample);
}

QWidget* CurrentPage(QWidget& view)
{
    return Child<QStackedWidget>(&view, "stackedWidget")->currentWidget();
}

class CpuPage : public ::testing::Test {
protected:
    void SetUp() override { pagetest::Show(&view); }

    CRunningAccelerateView view{nullptr};
    ZxStyleCheckBox* selectAll = Child<ZxStyleCheckBox>(&view, "checkBox");
    ZxStyleButton* onekey = Child<ZxStyleButton>(&view, "btn_OnekeyProhibit");
};

TEST_F(CpuPage, NewRowsTakeTheirSortedPlace)
{
    EXPECT_EQ(CurrentPage(view)->objectName(), "page_noData");
    Merge(view, {Rec(1, 5), Rec(2, 10), Rec(3, 1)});
    EXPECT_EQ(Pids(view), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(CurrentPage(view)->objectName(), "page_hasData");
    // Less than every row: at the end; equal to a row: above it.
    Merge(view, {Rec(1, 5), Rec(2, 10), Rec(3, 1), Rec(4, 0.5), Rec(5, 5)});
    EXPECT_EQ(Pids(view), (std::vector<int>{2, 5, 1, 3, 4}));
}

// The list on the screen: its entries' row widgets top to bottom are the
// page's rows.
void ExpectListShowsTheRows(CProcessListView& page, const char* what)
{
    auto* list = Child<QListWidget>(&page, "listWidget");
    ASSERT_EQ(list->count(), page.GetItemNumber()) << what;
    for (int i = 0; i < list->count(); ++i) {
        EXPECT_EQ(list->itemWidget(list->item(i)), page.ItemAt(i)) << what << ", row " << i;
    }
}

// Each sample is merged record by record (AddItem, as the rules are written)
// and whole (MergeSample, as the controllers do): the same rows in the same
// order either way, every row that stays the same widget.
TEST_F(CpuPage, SampleMergeTable)
{
    struct Case {
        const char* what;
        CpuProcessInfoList first;
        CpuProcessInfoList second;
        std::vector<int> order;
        std::vector<bool> isNew;  // by final row: not a widget of the first sample
    } cases[] = {
        {"figures change, order holds: rows updated in place",
         {Rec(1, 30), Rec(2, 20), Rec(3, 10)}, {Rec(1, 31), Rec(2, 19), Rec(3, 2)}, {1, 2, 3}, {false, false, false}},
        {"a row rising above the one above moves up, the same row",
         {Rec(1, 30), Rec(2, 20), Rec(3, 10)}, {Rec(1, 30), Rec(2, 20), Rec(3, 25)}, {1, 3, 2}, {false, false, false}},
        {"a row falling stays until a row below it is merged",
         {Rec(1, 30), Rec(2, 20), Rec(3, 10)}, {Rec(1, 5), Rec(2, 20), Rec(3, 10)}, {2, 3, 1}, {false, false, false}},
        {"equal figures: the later record ends on top",
         {Rec(1, 30), Rec(2, 20)}, {Rec(1, 20), Rec(2, 20)}, {2, 1}, {false, false}},
        {"vanished processes go, new ones come",
         {Rec(1, 30), Rec(2, 20), Rec(3, 10)}, {Rec(3, 10), Rec(4, 15)}, {4, 3}, {true, false}},
        {"a later process with the same pid is another row",
         {Rec(1, 30), Rec(2, 20)}, {Rec(1, 30), Rec(2, 20, 0, "later", 999)}, {1, 2}, {false, true}},
        {"the whole order turned over",
         {Rec(1, 50), Rec(2, 40), Rec(3, 30), Rec(4, 20)}, {Rec(1, 5), Rec(2, 15), Rec(3, 25), Rec(4, 35)},
         {4, 3, 2, 1}, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        for (bool whole : {false, true}) {
            CRunningAccelerateView page(nullptr);
            pagetest::Show(&page);
            const auto merge = [&](const CpuProcessInfoList& sample) {
                if (whole) {
                    page.MergeSample(sample);
                } else {
                    Merge(page, sample);
                }
            };
            merge(c.first);
            std::vector<CProcessItem*> before;
            for (int i = 0; i < page.GetItemNumber(); ++i) {
                before.push_back(page.ItemAt(i));
            }
            merge(c.second);
            const std::string what = std::string(c.what) + (whole ? " (whole sample)" : " (record by record)");
            EXPECT_EQ(Pids(page), c.order) << what;
            ExpectListShowsTheRows(page, what.c_str());
            for (size_t i = 0; i < c.isNew.size() && i < c.order.size(); ++i) {
                const bool isNew =
                    std::find(before.begin(), before.end(), page.ItemAt(static_cast<int>(i))) == before.end();
                EXPECT_EQ(isNew, c.isNew[i]) << what << ", row " << i;
            }
            // Each row shows its newest figure.
            for (int i = 0; i < page.GetItemNumber(); ++i) {
                const ST_CpuProcessInfo shown = page.ItemAt(i)->GetCpuProcessInfo();
                for (const ST_CpuProcessInfo& r : c.second) {
                    if (CProcessItem::SameProcess(r, shown)) {
                        EXPECT_EQ(Child<QLabel>(page.ItemAt(i), "text_cpu")->text(),
                                  CRunningAccelerateItem::CpuText(r.dCpuRate)) << what;
                    }
                }
            }
        }
    }
}

// A row that moves is the row the user looked at: its highlight and the
// reason its process could not be stopped go along, and the list on the
// screen shows the new order (the selection with it).
TEST_F(CpuPage, AMovingRowKeepsItsHighlightAndToolTip)
{
    auto* list = Child<QListWidget>(&view, "listWidget");
    view.MergeSample({Rec(1, 30), Rec(2, 20), Rec(3, 10)});
    CProcessItem* third = view.ItemAt(2);
    list->setCurrentRow(2);
    ASSERT_TRUE(third->IsSelected());
    view.SetItemStopFailed(Rec(3, 10), EPERM);
    const QString why = third->toolTip();
    ASSERT_FALSE(why.isEmpty());

    view.MergeSample({Rec(1, 30), Rec(2, 20), Rec(3, 40)});
    EXPECT_EQ(Pids(view), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(view.ItemAt(0), third);
    EXPECT_TRUE(third->IsSelected());
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(third->toolTip(), why);
    EXPECT_EQ(Child<QLabel>(third, "text_cpu")->text(), "40%");
    ExpectListShowsTheRows(view, "after the move");
    // Laid out on the screen in that order too.
    QCoreApplication::processEvents();
    EXPECT_LT(third->geometry().top(), view.ItemAt(1)->geometry().top());
}

TEST_F(CpuPage, InPlaceUpdateKeepsTickAndLookAndDoesNotRecount)
{
    Merge(view, {Rec(1, 30), Rec(2, 20), Rec(3, 10)});
    Child<QListWidget>(&view, "listWidget")->setCurrentRow(1);
    EXPECT_TRUE(view.ItemAt(1)->IsSelected());
    view.ItemAt(2)->SetCheckedState(Qt::Checked);  // not a click: the box stays as it was
    ASSERT_EQ(selectAll->checkState(), Qt::Unchecked);
    QSignalSpy recounts(selectAll, &ZxStyleCheckBox::stateChanged);
    Merge(view, {Rec(1, 29), Rec(2, 21), Rec(3, 11)});
    EXPECT_EQ(recounts.count(), 0);
    EXPECT_TRUE(view.ItemAt(1)->IsSelected());
    EXPECT_EQ(view.ItemAt(2)->CheckedState(), Qt::Checked);
}

// While the pointer is over the list, or a row is ticked, rows do not move:
// figures change in place and new processes join at the end.
TEST_F(CpuPage, RowsHoldStillUnderThePointerAndWhileTicked)
{
    auto* list = Child<QListWidget>(&view, "listWidget");
    Merge(view, {Rec(1, 30), Rec(2, 20), Rec(3, 10)});
    CProcessItem* third = view.ItemAt(2);

    uitest::Enter(list);
    EXPECT_TRUE(view.IsOrderHeld());
    Merge(view, {Rec(1, 30), Rec(2, 20), Rec(3, 90), Rec(4, 50)});
    EXPECT_EQ(Pids(view), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(view.ItemAt(2), third);
    EXPECT_EQ(Child<QLabel>(third, "text_cpu")->text(), "90%");
    uitest::Leave(list);
    EXPECT_FALSE(view.IsOrderHeld());

    // Ticked by the user: the ticked row's process rises, nothing moves and
    // the tick stays.
    pagetest::Click(Child<ZxStyleCheckBox>(view.ItemAt(3), "checkBox"));
    ASSERT_EQ(view.ItemAt(3)->CheckedState(), Qt::Checked);
    EXPECT_EQ(selectAll->checkState(), Qt::PartiallyChecked);
    CProcessItem* ticked = view.ItemAt(3);
    Merge(view, {Rec(1, 30), Rec(2, 20), Rec(3, 90), Rec(4, 95)});
    EXPECT_EQ(Pids(view), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(view.ItemAt(3), ticked);
    EXPECT_EQ(ticked->CheckedState(), Qt::Checked);

    // Untick: the next sample sorts again.
    pagetest::Click(Child<ZxStyleCheckBox>(ticked, "checkBox"));
    Merge(view, {Rec(1, 30), Rec(2, 20), Rec(3, 90), Rec(4, 95)});
    EXPECT_EQ(Pids(view), (std::vector<int>{4, 3, 1, 2}));
}

// A process that leaves while the pointer rests over the list keeps its
// row, greyed and without its button, until the pointer leaves; a ticked
// row greyed so loses its tick and takes part in nothing.
TEST_F(CpuPage, ARowWhoseProcessLeftStaysGreyedUnderThePointer)
{
    auto* list = Child<QListWidget>(&view, "listWidget");
    Merge(view, {Rec(1, 30), Rec(2, 20), Rec(3, 10)});
    pagetest::Click(Child<ZxStyleCheckBox>(view.ItemAt(0), "checkBox"));
    pagetest::Click(Child<ZxStyleCheckBox>(view.ItemAt(2), "checkBox"));
    CProcessItem* gone = view.ItemAt(0);
    uitest::Enter(list);
    Merge(view, {Rec(2, 25), Rec(3, 99), Rec(4, 50)});
    EXPECT_EQ(Pids(view), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(view.ItemAt(0), gone);
    EXPECT_EQ(gone->GetRowState(), CProcessItem::RowState::Gone);
    EXPECT_FALSE(Child<ZxStyleButton>(gone, "btn_Prohibit")->isVisible());
    EXPECT_FALSE(Child<ZxStyleCheckBox>(gone, "checkBox")->isEnabled());
    EXPECT_EQ(gone->CheckedState(), Qt::Unchecked);
    EXPECT_TRUE(Child<ZxStyleButton>(view.ItemAt(1), "btn_Prohibit")->isVisible());
    // The one ticked live row is all "Select All" sees, and all " Deactivate " takes.
    EXPECT_EQ(selectAll->checkState(), Qt::PartiallyChecked);
    QSignalSpy requests(&view, &CProcessListView::SignalKillProcess);
    pagetest::Click(onekey);
    ASSERT_EQ(requests.count(), 1);
    const auto asked = requests[0][0].value<CpuProcessInfoList>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].nPid, 3);
    EXPECT_EQ(view.GetLiveItemNumber(), 3);

    uitest::Leave(list);
    EXPECT_EQ(Pids(view), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(view.GetLiveItemNumber(), 3);
}

TEST_F(CpuPage, EmptySampleShowsTheEmptyPage)
{
    Merge(view, {Rec(1, 30), Rec(2, 20)});
    view.ItemAt(0)->SetCheckedState(Qt::Checked);
    Merge(view, {});
    EXPECT_EQ(view.GetItemNumber(), 0);
    QWidget* page = CurrentPage(view);
    EXPECT_EQ(page->objectName(), "page_noData");
    EXPECT_EQ(Child<QLabel>(page, "label_veryfast")->text(), "Your computer is running very fast!");
    EXPECT_EQ(Child<QLabel>(page, "label_nodata")->text(), "No items to deactivate.");
}

TEST_F(CpuPage, SelectAllAndTheOnekeyButton)
{
    Merge(view, {Rec(1, 30), Rec(2, 20), Rec(3, 10)});
    EXPECT_EQ(selectAll->checkState(), Qt::Unchecked);
    EXPECT_FALSE(onekey->isEnabled());
    pagetest::Click(Child<ZxStyleCheckBox>(view.ItemAt(0), "checkBox"));
    EXPECT_EQ(selectAll->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(onekey->isEnabled());
    pagetest::Click(selectAll);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(view.ItemAt(i)->CheckedState(), Qt::Checked);
    }
    EXPECT_TRUE(onekey->isEnabled());
    pagetest::Click(selectAll);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(view.ItemAt(i)->CheckedState(), Qt::Unchecked);
    }
    EXPECT_FALSE(onekey->isEnabled());
    // A new process recounts: none ticked.
    Merge(view, {Rec(1, 30), Rec(2, 20), Rec(3, 10), Rec(4, 1)});
    EXPECT_EQ(selectAll->checkState(), Qt::Unchecked);
}

// Four rows fit the list: no scroll bar beside them; forty do not.
TEST_F(CpuPage, TheScrollBarShowsOnlyWhenTheRowsOverflow)
{
    auto* list = Child<QListWidget>(&view, "listWidget");
    view.MergeSample({Rec(1, 30), Rec(2, 20), Rec(3, 10), Rec(4, 5)});
    QCoreApplication::processEvents();
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    CpuProcessInfoList many;
    for (int pid = 1; pid <= 40; ++pid) {
        many.push_back(Rec(pid, 100 - pid));
    }
    view.MergeSample(many);
    QCoreApplication::processEvents();
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    view.MergeSample({Rec(1, 30)});
    QCoreApplication::processEvents();
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
}

// A row's icon: the Icon of the desktop entry that starts the program (here
// through a wrapper of the same name), else the theme's icon named like the
// program, else a generic program icon; each paints on the row.
TEST(ProcessIcons, FromTheDesktopEntryElseTheNameElseAGenericOne)
{
    testenv::FixtureEnv env;
    const uitest::ScopedIconTheme theme(QString::fromStdString(env.root() + "/icons"), QStringLiteral("brevox-test"), 48,
                                        {{QStringLiteral("brevox-test-browser"), uitest::ScopedIconTheme::Square(QColor(0, 119, 196))},
                                         {QStringLiteral("brevox-test-tool"), uitest::ScopedIconTheme::Square(QColor(0, 119, 196))}});
    ASSERT_TRUE(theme.ok());
    testenv::WriteFile(env.home() + "/.local/share/applications/brevox-browser.desktop",
                       "[Desktop Entry]\nType=Application\nName=Browser\nExec=brevox-browser %U\n"
                       "Icon=brevox-test-browser\n");

    const struct {
        const char* name;
        const char* executable;
        const char* icon;  // the theme icon's name; empty: the generic icon
    } cases[] = {
        {"brevox-browser", "/usr/lib/brevox-browser/brevox-browser", "brevox-test-browser"},
        {"brevox-test-tool", "/opt/tools/brevox-test-tool", "brevox-test-tool"},
        {"brevox-unknown", "/usr/bin/brevox-unknown", ""},
    };
    for (const auto& c : cases) {
        CRunningAccelerateItem row(nullptr);
        ST_CpuProcessInfo info = Rec(4242, 12.5, 0, c.name);
        info.strAppPath = c.executable;
        row.SetCpuProcessInfo(info);
        pagetest::Show(&row);
        auto* picture = Child<ZxDrawLabel>(&row, "label_pic");
        EXPECT_EQ(picture->icon().name().toStdString(), c.icon) << c.name;
        EXPECT_FALSE(picture->icon().availableSizes().isEmpty()) << c.name;
        const QImage shot = uitest::Shot(picture);
        int painted = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                painted += qAlpha(shot.pixel(x, y)) > 128 ? 1 : 0;
            }
        }
        EXPECT_GT(painted, shot.width() * shot.height() / 4) << c.name << ": the row shows an icon";
    }
}

TEST(ProcessFigures, CpuAndMemoryTexts)
{
    const struct {
        double rate;
        const char* text;
    } cpu[] = {{1, "1%"}, {12.5, "12.5%"}, {3.14159265, "3.14159%"}, {100, "100%"}, {250.25, "250.25%"}};
    for (const auto& c : cpu) {
        EXPECT_EQ(CRunningAccelerateItem::CpuText(c.rate), c.text);
    }
    const struct {
        int kb;
        const char* text;
    } memory[] = {{622836, "637.78MB"},
                  {51200, "52.43MB"},
                  {1500000, "1.54GB"},
                  {976, "999.42KB"},
                  {999, "1.02MB"},
                  {std::numeric_limits<int>::max(), "2199.02GB"}};
    for (const auto& m : memory) {
        EXPECT_EQ(CRamAccelerateItem::MemoryText(m.kb), m.text) << m.kb;
    }
}

TEST(ProcessFigures, LongNamesAreElidedWithTheWholeNameAsToolTip)
{
    CRunningAccelerateItem row(nullptr);
    const std::string longName = "a-process-with-a-very-long-name-indeed";
    row.SetCpuProcessInfo(Rec(7, 2.5, 0, longName));
    auto* name = Child<QLabel>(&row, "text_name");
    EXPECT_NE(name->text().toStdString(), longName);
    EXPECT_TRUE(name->text().contains(QChar(0x2026))) << name->text().toStdString();
    EXPECT_EQ(name->toolTip().toStdString(), longName);
    EXPECT_EQ(Child<QLabel>(&row, "text_cpu")->text(), "2.5%");
    row.SetCpuProcessInfo(Rec(7, 2.5, 0, "short"));
    EXPECT_EQ(name->text(), "short");
}

TEST(MemoryPage, SortsByMemoryAndSaysSoWhenEmpty)
{
    CRamAccelerateView view(nullptr);
    pagetest::Show(&view);
    // CPU figures that would give the opposite order.
    Merge(view, {Rec(1, 90, 60000), Rec(2, 1, 1500000), Rec(3, 50, 51200)});
    EXPECT_EQ(Pids(view), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(Child<QLabel>(view.ItemAt(0), "text_memery")->text(), "1.54GB");
    EXPECT_EQ(Child<QLabel>(view.ItemAt(2), "text_memery")->text(), "52.43MB");
    Merge(view, {Rec(1, 90, 60000), Rec(2, 1, 1500000), Rec(3, 50, 2000000)});
    EXPECT_EQ(Pids(view), (std::vector<int>{3, 2, 1}));
    Merge(view, {});
    EXPECT_EQ(Child<QLabel>(CurrentPage(view), "label_nodata")->text(), "No need to free up RAM.");
}

// --- stopping processes: the controllers with the real process manager -----

// The sampled record of a child the test started.
ST_CpuProcessInfo Sampled(const testenv::ChildProcess& child, double cpu, int memoryKb)
{
    platform::ProcProcessSource processes;
    platform::ProcessTimes times;
    EXPECT_TRUE(processes.ReadTimes(child.pid(), &times));
    return Rec(child.pid(), cpu, memoryKb, "brevox-test-child", times.startTime);
}

// The controller's page, shown in the shared sub-page stack.
template <class Controller>
CProcessListView* ShownPage(Controller* mgr)
{
    mgr->ShowWidget();
    pagetest::Show(pagetest::SharedStack());
    return mgr->View();
}

struct Spies {
    explicit Spies(CProcessPageMgr* mgr)
        : cleaning(mgr, &CProcessPageMgr::SignalCleaningStateChanged)
        , count(mgr, &CProcessPageMgr::SignalItemNumberChanged)
    {
    }
    QSignalSpy cleaning;
    QSignalSpy count;
};

TEST(StopProcesses, OnekeyStopsTheTickedOnesTopToBottom)
{
    CRunningAccelerateMgr* mgr = CRunningAccelerateMgr::GetInstance(pagetest::SharedStack());
    CProcessListView* view = ShownPage(mgr);
    ASSERT_NE(view, nullptr);
    std::vector<std::unique_ptr<testenv::ChildProcess>> children;
    CpuProcessInfoList sample;
    for (int i = 0; i < 5; ++i) {
        children.push_back(std::make_unique<testenv::ChildProcess>(testenv::TestChildProgram(), std::vector<std::string>{"idle"}));
        ASSERT_TRUE(children.back()->ready());
        sample.push_back(Sampled(*children.back(), 50.0 - i, 0));
    }
    mgr->UpataCpuMonitorData(sample);
    ASSERT_EQ(view->GetItemNumber(), 5);
    for (int row : {0, 2, 3}) {
        pagetest::Click(Child<ZxStyleCheckBox>(view->ItemAt(row), "checkBox"));
    }
    Spies spies(mgr);
    pagetest::Click(Child<ZxStyleButton>(view, "btn_OnekeyProhibit"));
    for (int i : {0, 2, 3}) {
        int signal = 0;
        EXPECT_TRUE(children[i]->WaitForExit(&signal)) << i;
        EXPECT_EQ(signal, SIGINT);
    }
    EXPECT_TRUE(children[1]->Answers()) << "an unticked process is never signalled";
    EXPECT_TRUE(children[4]->Answers()) << "an unticked process is never signalled";
    // The stopped ones wait, greyed, for the next sample to say they quit.
    EXPECT_EQ(view->GetItemNumber(), 5);
    for (int row : {0, 2, 3}) {
        EXPECT_EQ(view->ItemAt(row)->GetRowState(), CProcessItem::RowState::Stopping) << row;
        EXPECT_FALSE(Child<ZxStyleButton>(view->ItemAt(row), "btn_Prohibit")->isVisible()) << row;
    }
    EXPECT_EQ(view->ItemAt(0)->CheckedState(), Qt::Unchecked);
    EXPECT_EQ(Child<ZxStyleCheckBox>(view, "checkBox")->checkState(), Qt::Unchecked);
    EXPECT_FALSE(Child<ZxStyleButton>(view, "btn_OnekeyProhibit")->isEnabled());
    ASSERT_EQ(spies.cleaning.count(), 2);
    EXPECT_TRUE(spies.cleaning[0][0].toBool());
    EXPECT_FALSE(spies.cleaning[1][0].toBool());
    ASSERT_EQ(spies.count.count(), 1);
    EXPECT_EQ(spies.count[0][0].toInt(), 2);
    EXPECT_FALSE(mgr->GetIsCleaningState());
    mgr->UpataCpuMonitorData({sample[1], sample[4]});
    EXPECT_EQ(Pids(*view), (std::vector<int>{children[1]->pid(), children[4]->pid()}));
    EXPECT_EQ(spies.count[1][0].toInt(), 2);
    mgr->UpataCpuMonitorData({});
}

// A refused or failed stop leaves the row, and its tool tip says why.
TEST(StopProcesses, ARefusedStopLeavesTheRowAndSaysWhy)
{
    CRamAccelerateMgr* mgr = CRamAccelerateMgr::GetInstance(pagetest::SharedStack());
    CProcessListView* view = ShownPage(mgr);
    testenv::ChildProcess child(testenv::TestChildProgram(), {"idle"});
    ASSERT_TRUE(child.ready());
    ST_CpuProcessInfo stale = Sampled(child, 0, 70000);
    stale.ullStartTime += 1;  // the pid now names a later process
    mgr->UpataRamMonitorData({Rec(1, 0, 90000, "init"), stale});
    ASSERT_EQ(view->GetItemNumber(), 2);

    Spies spies(mgr);
    pagetest::Click(Child<ZxStyleButton>(view->ItemAt(0), "btn_Prohibit"));  // pid 1: refused
    pagetest::Click(Child<ZxStyleButton>(view->ItemAt(1), "btn_Prohibit"));  // not the sampled process
    EXPECT_EQ(view->GetItemNumber(), 2);
    EXPECT_EQ(view->ItemAt(0)->toolTip(), "This process could not be stopped: it may not be stopped by Ostrel.");
    EXPECT_EQ(view->ItemAt(1)->toolTip(), "This process could not be stopped: it has already ended.");
    EXPECT_TRUE(child.Answers()) << "a process the page did not sample is never signalled";
    EXPECT_EQ(spies.cleaning.count(), 4);
    ASSERT_EQ(spies.count.count(), 2);
    EXPECT_EQ(spies.count[1][0].toInt(), 2);

    // The one with the right record is signalled, and its row goes with the
    // next sample.
    mgr->UpataRamMonitorData({Sampled(child, 0, 70000)});
    ASSERT_EQ(view->GetItemNumber(), 1);
    EXPECT_TRUE(view->ItemAt(0)->toolTip().isEmpty());
    pagetest::Click(Child<ZxStyleButton>(view->ItemAt(0), "btn_Prohibit"));
    EXPECT_EQ(view->ItemAt(0)->GetRowState(), CProcessItem::RowState::Stopping);
    EXPECT_EQ(mgr->GetItemNumber(), 0);
    int signal = 0;
    EXPECT_TRUE(child.WaitForExit(&signal));
    EXPECT_EQ(signal, SIGINT);
    mgr->UpataRamMonitorData({});
    EXPECT_EQ(view->GetItemNumber(), 0);
}

// A process that ignores SIGINT (as one started with nohup does) is still
// there at the next sample: its row (the same one, in its place) is live
// again and says so, and the next press ends it with SIGTERM.
TEST(StopProcesses, AProcessThatDidNotQuitKeepsItsRowAndTheNextPressEndsIt)
{
    CRamAccelerateMgr* mgr = CRamAccelerateMgr::GetInstance(pagetest::SharedStack());
    CProcessListView* view = ShownPage(mgr);
    testenv::TempDir tmp;
    std::unique_ptr<testenv::ChildProcess> started =
        testenv::StartChildNamed(tmp.path(), "brevox-nohup-" + std::to_string(getpid()), {"idle", "--ignore-sigint"});
    ASSERT_TRUE(started && started->ready());
    testenv::ChildProcess& stubborn = *started;
    testenv::ChildProcess other(testenv::TestChildProgram(), {"idle"});
    ASSERT_TRUE(stubborn.ready());
    ASSERT_TRUE(other.ready());
    const ST_CpuProcessInfo first = Sampled(stubborn, 0, 90000);
    const ST_CpuProcessInfo second = Sampled(other, 0, 80000);
    mgr->UpataRamMonitorData({first, second});
    ASSERT_EQ(Pids(*view), (std::vector<int>{stubborn.pid(), other.pid()}));
    CProcessItem* row = view->ItemAt(0);
    auto* button = Child<ZxStyleButton>(row, "btn_Prohibit");

    pagetest::Click(button);
    EXPECT_EQ(row->GetRowState(), CProcessItem::RowState::Stopping);
    EXPECT_FALSE(button->isVisible());
    EXPECT_TRUE(stubborn.Answers()) << "the signal was delivered and ignored";

    QSignalSpy count(mgr, &CProcessPageMgr::SignalItemNumberChanged);
    mgr->UpataRamMonitorData({first, second});
    EXPECT_EQ(view->ItemAt(0), row) << "the row stayed where it was";
    EXPECT_EQ(row->GetRowState(), CProcessItem::RowState::Live);
    EXPECT_EQ(row->toolTip(), "This process did not quit. Press again to end it.");
    EXPECT_EQ(button->toolTip(), "This process did not quit. Press again to end it.");
    EXPECT_TRUE(button->isVisible());
    ASSERT_EQ(count.count(), 1);
    EXPECT_EQ(count[0][0].toInt(), 2);
    EXPECT_TRUE(stubborn.Answers());

    // Pressed again: ended, not asked.
    pagetest::Click(button);
    EXPECT_EQ(row->GetRowState(), CProcessItem::RowState::Stopping);
    EXPECT_TRUE(row->toolTip().isEmpty());
    int signal = 0;
    EXPECT_TRUE(stubborn.WaitForExit(&signal));
    EXPECT_EQ(signal, SIGTERM);
    EXPECT_TRUE(other.Answers()) << "only the pressed row's process is signalled";
    mgr->UpataRamMonitorData({second});
    EXPECT_EQ(Pids(*view), std::vector<int>{other.pid()});
    mgr->UpataRamMonitorData({});
    EXPECT_EQ(view->GetItemNumber(), 0);
}

// The first press on a process that quits sends SIGINT, never SIGTERM: a
// row that never came back from a stop request is asked, not ended.
TEST(StopProcesses, AFirstPressAsksTheProcessToQuit)
{
    CRunningAccelerateMgr* mgr = CRunningAccelerateMgr::GetInstance(pagetest::SharedStack());
    CProcessListView* view = ShownPage(mgr);
    testenv::ChildProcess child(testenv::TestChildProgram(), {"idle"});
    ASSERT_TRUE(child.ready());
    mgr->UpataCpuMonitorData({Sampled(child, 20, 0)});
    ASSERT_EQ(view->GetItemNumber(), 1);
    EXPECT_FALSE(view->DidNotQuit(view->ItemAt(0)->GetCpuProcessInfo()));
    pagetest::Click(Child<ZxStyleButton>(view->ItemAt(0), "btn_Prohibit"));
    int signal = 0;
    EXPECT_TRUE(child.WaitForExit(&signal));
    EXPECT_EQ(signal, SIGINT);
    mgr->UpataCpuMonitorData({});
}

// After Deactivate (or Free Up) on the only row, the row is greyed: "Select
// All" and the one-key button follow the live rows, of which there are
// none, and a click on "Select All" ticks nothing.
TEST(StopProcesses, SelectAllFollowsTheLiveRowsOnly)
{
    struct Case {
        const char* page;
        bool viaOnekey;
    };
    for (const Case& c : {Case{"cpu", false}, Case{"cpu", true}, Case{"memory", false}, Case{"memory", true}}) {
        SCOPED_TRACE(std::string(c.page) + (c.viaOnekey ? " one-key" : " row button"));
        const bool cpu = std::string(c.page) == "cpu";
        CProcessPageMgr* mgr = cpu ? static_cast<CProcessPageMgr*>(CRunningAccelerateMgr::GetInstance(pagetest::SharedStack()))
                                   : static_cast<CProcessPageMgr*>(CRamAccelerateMgr::GetInstance(pagetest::SharedStack()));
        CProcessListView* view = cpu ? ShownPage(CRunningAccelerateMgr::GetInstance(nullptr))
                                     : ShownPage(CRamAccelerateMgr::GetInstance(nullptr));
        testenv::ChildProcess child(testenv::TestChildProgram(), {"idle"});
        ASSERT_TRUE(child.ready());
        const CpuProcessInfoList sample{Sampled(child, 20, 60000)};
        if (cpu) {
            CRunningAccelerateMgr::GetInstance(nullptr)->UpataCpuMonitorData(sample);
        } else {
            CRamAccelerateMgr::GetInstance(nullptr)->UpataRamMonitorData(sample);
        }
        ASSERT_EQ(view->GetItemNumber(), 1);
        auto* selectAll = Child<ZxStyleCheckBox>(view, "checkBox");
        auto* onekey = Child<ZxStyleButton>(view, "btn_OnekeyProhibit");
        if (c.viaOnekey) {
            pagetest::Click(selectAll);
            ASSERT_TRUE(onekey->isEnabled());
            pagetest::Click(onekey);
        } else {
            pagetest::Click(Child<ZxStyleButton>(view->ItemAt(0), "btn_Prohibit"));
        }
        int signal = 0;
        EXPECT_TRUE(child.WaitForExit(&signal));
        ASSERT_EQ(view->ItemAt(0)->GetRowState(), CProcessItem::RowState::Stopping);
        EXPECT_EQ(mgr->GetItemNumber(), 0);
        EXPECT_EQ(selectAll->checkState(), Qt::Unchecked);
        EXPECT_FALSE(onekey->isEnabled());
        pagetest::Click(selectAll);
        EXPECT_EQ(selectAll->checkState(), Qt::Unchecked) << "no live row to tick";
        EXPECT_FALSE(onekey->isEnabled());
        EXPECT_EQ(view->ItemAt(0)->CheckedState(), Qt::Unchecked);
        if (cpu) {
            CRunningAccelerateMgr::GetInstance(nullptr)->UpataCpuMonitorData({});
        } else {
            CRamAccelerateMgr::GetInstance(nullptr)->UpataRamMonitorData({});
        }
    }
}

// The session's own processes on the real /proc: the real sampling pass
// leaves them out, and even records of them put on the page as if a sample
// had listed them are not stopped by "Select All" and " Free Up ". Only this
// test's children reach the page: a test never signals the machine's other
// processes.
TEST(StopProcesses, SessionProcessesCannotBeFreedUp)
{
    testenv::TempDir tmp;
    const struct {
        const char* file;
        const char* shortName;
    } named[] = {{"gnome-shell", nullptr}, {"Xwayland", nullptr}, {"brevox-renamed", "kwin_wayland"},
                 {"brevox-decoy", nullptr}};
    std::vector<std::unique_ptr<testenv::ChildProcess>> children;
    for (const auto& n : named) {
        children.push_back(testenv::StartChildNamed(tmp.path(), n.file, {"hold", "52"}, n.shortName));
        ASSERT_TRUE(children.back() && children.back()->ready()) << n.file;
    }
    testenv::ChildProcess& decoy = *children.back();
    CpuProcessInfoList cpu, memory;
    CAccelarateManager::GetInstance()->getHighCpuRateApp(&cpu, &memory);
    CpuProcessInfoList mine;
    for (const ST_CpuProcessInfo& record : memory) {
        for (const auto& child : children) {
            if (record.nPid == child->pid()) {
                mine.push_back(record);
            }
        }
    }
    ASSERT_EQ(mine.size(), 1u) << "of this test's children only the decoy is listed";
    EXPECT_EQ(mine[0].nPid, decoy.pid());
    for (size_t i = 0; i + 1 < children.size(); ++i) {
        mine.push_back(Sampled(*children[i], 0, 53248));
    }

    CRamAccelerateMgr* mgr = CRamAccelerateMgr::GetInstance(pagetest::SharedStack());
    CProcessListView* view = ShownPage(mgr);
    mgr->UpataRamMonitorData(mine);
    ASSERT_EQ(view->GetItemNumber(), 4);
    pagetest::Click(Child<ZxStyleCheckBox>(view, "checkBox"));
    pagetest::Click(Child<ZxStyleButton>(view, "btn_OnekeyProhibit"));
    int signal = 0;
    EXPECT_TRUE(decoy.WaitForExit(&signal));
    EXPECT_EQ(signal, SIGINT);
    for (size_t i = 0; i + 1 < children.size(); ++i) {
        EXPECT_TRUE(children[i]->Answers()) << named[i].file;
    }
    for (int i = 0; i < view->GetItemNumber(); ++i) {
        CProcessItem* row = view->ItemAt(i);
        if (row->GetCpuProcessInfo().nPid == decoy.pid()) {
            EXPECT_EQ(row->GetRowState(), CProcessItem::RowState::Stopping);
        } else {
            EXPECT_EQ(row->toolTip(), "This process could not be stopped: it may not be stopped by Ostrel.");
        }
    }
    mgr->UpataRamMonitorData({});
}

// The wrong-target case: a sample removes the row above the one the pointer
// rests on, between the hover and the press, and another comes while the
// button is held down. The press signals exactly the process its row showed.
TEST(StopProcesses, APressSignalsExactlyTheProcessShown)
{
    CRunningAccelerateMgr* mgr = CRunningAccelerateMgr::GetInstance(pagetest::SharedStack());
    CProcessListView* view = ShownPage(mgr);
    auto* list = Child<QListWidget>(view, "listWidget");
    std::vector<std::unique_ptr<testenv::ChildProcess>> children;
    CpuProcessInfoList sample;
    for (int i = 0; i < 3; ++i) {
        children.push_back(std::make_unique<testenv::ChildProcess>(testenv::TestChildProgram(), std::vector<std::string>{"idle"}));
        ASSERT_TRUE(children.back()->ready());
        sample.push_back(Sampled(*children.back(), 30.0 - 10 * i, 0));
    }
    mgr->UpataCpuMonitorData(sample);
    ASSERT_EQ(Pids(*view), (std::vector<int>{children[0]->pid(), children[1]->pid(), children[2]->pid()}));

    // The pointer comes to rest on the second row's button.
    auto* aimed = Child<ZxStyleButton>(view->ItemAt(1), "btn_Prohibit");
    const QPoint spot = aimed->mapTo(list->viewport(), aimed->rect().center());
    uitest::Enter(list);
    // The process of the row above leaves; the list lays its rows out again
    // before the press comes, as between two events of the program.
    mgr->UpataCpuMonitorData({sample[1], sample[2]});
    QCoreApplication::processEvents();
    auto* under = qobject_cast<ZxStyleButton*>(list->viewport()->childAt(spot));
    ASSERT_NE(under, nullptr) << "a button is still under the pointer";
    ASSERT_TRUE(under->isVisible());
    uitest::Press(under, under->rect().center());
    // While the button is down, the process below leaves as well.
    mgr->UpataCpuMonitorData({sample[1]});
    QCoreApplication::processEvents();
    uitest::Release(under, under->rect().center());

    int signal = 0;
    EXPECT_TRUE(children[1]->WaitForExit(&signal));
    EXPECT_EQ(signal, SIGINT);
    EXPECT_TRUE(children[0]->Answers());
    EXPECT_TRUE(children[2]->Answers()) << "the process that moved up under the pointer is never signalled";
    // No row moved, and none ever shows another process than its own.
    ASSERT_EQ(Pids(*view), (std::vector<int>{children[0]->pid(), children[1]->pid(), children[2]->pid()}));
    EXPECT_FALSE(view->ItemAt(1)->SetCpuProcessInfo(sample[2]));
    uitest::Leave(list);
    EXPECT_EQ(Pids(*view), std::vector<int>{children[1]->pid()});
    mgr->UpataCpuMonitorData({});
}

}  // namespace
