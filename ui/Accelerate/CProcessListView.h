#pragma once

// The list page of the heavy-consumer and memory sub-pages: an empty-state
// page, and a page with the tip, the one-key stop button, "Select All",
// column titles and the list of processes, largest figure first. The two
// pages derive from it with their own forms, rows and figure.
//
// Monitor samples are merged into the list as they come (AddItem for each
// record, then CheckItemIsExited). Rows never jump under the user: while the
// pointer is over the list, or while any row is ticked, rows keep their
// order (a new process joins at the end) and only their figures change, so
// a ticked row is never made anew. Otherwise a row whose figure moved it out
// of order is made anew at its sorted place.
//
// A row is identified by its process (pid and start time): a later process
// that was given the same pid is another row.
//
// Interface thread only.

#include "CAccelarateManager.h"
#include "CpuMonitorTread.h"

#include <QWidget>

class CProcessItem;
class QListWidget;
class QStackedWidget;
class ZxStyleButton;
class ZxStyleCheckBox;

class CProcessListView : public QWidget
{
    Q_OBJECT

public:
    // Updates the row of the record's process in place, or inserts a row
    // at its sorted place (at the end while the order is held).
    void AddItem(const ST_CpuProcessInfo& info);
    // Removes the row of the record's process; then the page rule and the
    // "Select All" recount.
    void DeletaItem(const ST_CpuProcessInfo& info);
    // Removes the rows of processes the sample no longer holds; then the
    // page rule (no recount).
    void CheckItemIsExited(const CpuProcessInfoList& sample);
    void SetItemCpuProcessInfo(int index, const ST_CpuProcessInfo& info);
    // Leaves the row of a process that could not be stopped in place and
    // tells why in its tool tip; err is the errno of the refusal.
    void SetItemStopFailed(const ST_CpuProcessInfo& info, int err);
    int GetItemNumber() const;
    // The list page while there are rows, else the empty-state page.
    void UpdateViewPage();

    // Whether rows keep their order now (pointer over the list, or a row
    // ticked).
    bool IsOrderHeld() const;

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

private:
    int IndexOf(const ST_CpuProcessInfo& info) const;
    // The first row from the top (skipping `skip`) whose figure the record's
    // is at least; -1 when there is none.
    int FirstAtMost(const ST_CpuProcessInfo& info, int skip) const;
    void InsertItem(int position, const ST_CpuProcessInfo& info);
    void RemoveRow(int index);
    bool AnyRowTicked() const;

    Parts m_parts;
    bool m_bPointerOverList = false;
};
