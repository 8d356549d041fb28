#pragma once

// The list page of the heavy-consumer and memory sub-pages: an empty-state
// page, and a page with the tip, the one-key stop button, "Select All",
// column titles and the list of processes, largest figure first. The two
// pages derive from it with their own forms, rows and figure.
//
// Monitor samples are merged into the list as they come (MergeSample: AddItem
// for each record, then CheckItemIsExited). A row is made once for its
// process and updated in place from then on, its figure and its place in
// the order alike: a row out of order moves (the same widget, with its
// highlight and tool tip), so a sample costs the interface thread little
// more than the figures that changed. Rows never move under a resting pointer:
// while the pointer is over the list no row is removed, reordered or
// inserted above another. A process that left keeps its row, greyed and
// without its button (RowState::Gone), until the pointer leaves the list;
// figures change in place and new processes join at the end. While a row
// is ticked the order is held too, but rows of processes that left go.
// Otherwise a row whose figure took it out of order moves to its sorted
// place.
//
// Whoever changes rows goes through MergeSample, AddItem, CheckItemIsExited
// and MarkStopping (RowsMayMove says whether rows may move now), so an
// update of the rows in place keeps this rule.
//
// A row is identified by its process (pid and start time): a later process
// that was given the same pid is another row, and a row shows one process
// for its whole life. A stopped process's row stays, greyed, until the next
// sample: gone from it, the row goes; still there, the row is live again
// and says "did not quit", and the user may press again, which then ends
// the process (SIGTERM) rather than asks it to quit (SIGINT).
//
// Interface thread only.

#include "CAccelarateManager.h"
#include "CpuMonitorTread.h"

#include <QWidget>

#include <vector>

class CProcessItem;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;
class ZxStyleButton;
class ZxStyleCheckBox;

class CProcessListView : public QWidget
{
    Q_OBJECT

public:
    // One monitor sample: AddItem for each record in order, then
    // CheckItemIsExited; the list is reordered once at the end.
    void MergeSample(const CpuProcessInfoList& sample);
    // Updates the row of the record's process in place (and moves it to its
    // sorted place unless the order is held), or inserts a row at its
    // sorted place (at the end while the order is held).
    void AddItem(const ST_CpuProcessInfo& info);
    // Removes the row of the record's process; then the page rule and the
    // "Select All" recount.
    void DeletaItem(const ST_CpuProcessInfo& info);
    // Removes the rows of processes the sample no longer holds (greys them
    // while the pointer rests over the list); then the page rule. The
    // "Select All" box is recounted only when a row was greyed.
    void CheckItemIsExited(const CpuProcessInfoList& sample);
    // The process was signalled: its row stays, greyed and without its
    // button, until the next sample.
    void MarkStopping(const ST_CpuProcessInfo& info);
    // Whether the process's row came back from a stop request that it
    // ignored: the next request ends it rather than asks it.
    bool DidNotQuit(const ST_CpuProcessInfo& info) const;
    void SetItemCpuProcessInfo(int index, const ST_CpuProcessInfo& info);
    // Leaves the row of a process that could not be stopped in place and
    // tells why in its tool tip; err is the errno of the refusal.
    void SetItemStopFailed(const ST_CpuProcessInfo& info, int err);
    // Rows in the list, greyed ones included.
    int GetItemNumber() const;
    // Rows of processes the user may act on (not greyed): the page's count.
    int GetLiveItemNumber() const;
    // The list page while there are rows, else the empty-state page.
    void UpdateViewPage();

    // Whether rows keep their order now (pointer over the list, or a row
    // ticked).
    bool IsOrderHeld() const;
    // Whether rows may move at all now: not while the pointer rests over
    // the list.
    bool RowsMayMove() const { return !m_bPointerOverList; }

    // The row at an index; null when there is none.
    CProcessItem* ItemAt(int index) const;

signals:
    // The processes to stop, top to bottom; the list lives only during the
    // emission.
    void SignalKillProcess(const CpuProcessInfoList& vec);

public slots:
    // A row's own button: ask to stop that one process.
    void SlotKillProcess(ST_CpuProcessInfo info);
    // The one-key button: ask to stop every ticked process.
    void on_btn_OnekeyProhibit_clicked();
    void SlotClickItemCheckBox();
    void SlotClickViewCheckBox();
    void SlotCheckboxStateChanged(int state);
    void SlotitemSelectionChanged();

protected:
    // The form's widgets that this class drives (owned by the form).
    struct Parts {
        QStackedWidget* stack = nullptr;
        QWidget* pageNoData = nullptr;
        QWidget* pageHasData = nullptr;
        QListWidget* list = nullptr;
        ZxStyleCheckBox* selectAll = nullptr;
        ZxStyleButton* onekey = nullptr;
    };

    explicit CProcessListView(QWidget* parent);

    // Called by the derived constructor once its form is built: list and
    // button looks, the empty page in front, the connections.
    void InitList(const Parts& parts);

    // A new row of the page's kind (parent: this view).
    virtual CProcessItem* CreateItem() = 0;
    // Whether a record's figure is at least a row's (the record goes above
    // rows it is at least equal to).
    virtual bool AtLeast(const ST_CpuProcessInfo& record, const ST_CpuProcessInfo& row) const = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // A row: its list entry and the widget shown in it.
    struct Row {
        QListWidgetItem* entry;
        CProcessItem* widget;
    };

    int IndexOf(const ST_CpuProcessInfo& info) const;
    // The first row from the top (skipping `skip`) whose figure the record's
    // is at least; -1 when there is none.
    int FirstAtMost(const ST_CpuProcessInfo& info, int skip) const;
    // AddItem without the list's reordering, the page rule and the recount;
    // true when those are due (a row was inserted or is live again).
    bool AddRecord(const ST_CpuProcessInfo& info, bool orderHeld);
    CProcessItem* InsertItem(int position, const ST_CpuProcessInfo& info);
    void RemoveRow(int index);
    // Puts the list's entries in the order of m_rows, when it changed.
    void SyncListOrder();
    bool AnyRowTicked() const;
    std::vector<CProcessItem*> Widgets() const;
    // The pointer left the list (or the page went): the rows of processes
    // that left go now.
    void ReleaseHeldRows();
    // Tells each row whether another row shows its name (its tool tip then
    // gives the first argument); after every change of the rows.
    void MarkSharedNames();

    Parts m_parts;
    // The rows top to bottom: what the list shows once SyncListOrder ran
    // (AddRecord moves and inserts rows here first).
    std::vector<Row> m_rows;
    bool m_bOrderChanged = false;
    bool m_bPointerOverList = false;
};
