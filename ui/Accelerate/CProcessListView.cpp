#include "CProcessListView.h"

#include "AccelerateLook.h"
#include "CProcessItem.h"
#include "RowList.h"
#include "ZxStyleButton.h"
#include "ZxStyleCheckBox.h"

#include <QEvent>
#include <QHideEvent>
#include <QListWidget>
#include <QStackedWidget>

#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <utility>

namespace {

// Greyed rows take no part in "Select All" and the one-key request.
struct LiveRow {
    bool operator()(const CProcessItem* row) const { return row->IsLive(); }
};

// A list entry that sorts by the place its row has on the page: the list
// is put in order by one sort (its row widgets, selection and current entry
// go along) rather than by taking entries out, which would destroy their
// widgets.
class RankedEntry : public QListWidgetItem
{
public:
    int rank = 0;

    bool operator<(const QListWidgetItem& other) const override
    {
        // Every entry of the list is one of these.
        return rank < static_cast<const RankedEntry&>(other).rank;
    }
};

// The process of a record, for looking records up.
using ProcessKey = std::pair<int, unsigned long long>;

ProcessKey KeyOf(const ST_CpuProcessInfo& info)
{
    return {info.nPid, info.ullStartTime};
}

}  // namespace

CProcessListView::CProcessListView(QWidget* parent)
    : QWidget(parent)
{
}

void CProcessListView::InitList(const Parts& parts)
{
    m_parts = parts;
    accelerate::ApplyListLook(m_parts.list);
    accelerate::ApplyOnekeyButtonLook(m_parts.onekey);
    m_parts.stack->setCurrentWidget(m_parts.pageNoData);
    // The pointer over the list holds the rows' order; entering a row (a
    // child of the viewport) does not leave the list.
    m_parts.list->installEventFilter(this);
    connect(m_parts.selectAll, QOverload<>::of(&ZxStyleCheckBox::clicked), this,
            &CProcessListView::SlotClickViewCheckBox);
    connect(m_parts.selectAll, &ZxStyleCheckBox::stateChanged, this, &CProcessListView::SlotCheckboxStateChanged);
    connect(m_parts.list, &QListWidget::itemSelectionChanged, this, &CProcessListView::SlotitemSelectionChanged);
}

bool CProcessListView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_parts.list) {
        if (event->type() == QEvent::Enter) {
            m_bPointerOverList = true;
        } else if (event->type() == QEvent::Leave) {
            m_bPointerOverList = false;
            ReleaseHeldRows();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CProcessListView::hideEvent(QHideEvent* event)
{
    // A hidden page has no pointer over it, whatever the last event said.
    m_bPointerOverList = false;
    ReleaseHeldRows();
    QWidget::hideEvent(event);
}

void CProcessListView::ReleaseHeldRows()
{
    bool removed = false;
    for (int i = static_cast<int>(m_rows.size()) - 1; i >= 0; --i) {
        if (m_rows[static_cast<size_t>(i)].widget->GetRowState() == CProcessItem::RowState::Gone) {
            RemoveRow(i);
            removed = true;
        }
    }
    if (removed) {
        MarkSharedNames();
        UpdateViewPage();
        SlotClickItemCheckBox();
    }
}

void CProcessListView::MarkSharedNames()
{
    std::map<std::string, int> rowsOfName;
    for (const Row& row : m_rows) {
        ++rowsOfName[row.widget->Info().strProcessName];
    }
    for (const Row& row : m_rows) {
        row.widget->SetNameShared(rowsOfName[row.widget->Info().strProcessName] > 1);
    }
}

CProcessItem* CProcessListView::ItemAt(int index) const
{
    return index >= 0 && index < static_cast<int>(m_rows.size()) ? m_rows[static_cast<size_t>(index)].widget : nullptr;
}

std::vector<CProcessItem*> CProcessListView::Widgets() const
{
    std::vector<CProcessItem*> widgets;
    widgets.reserve(m_rows.size());
    for (const Row& row : m_rows) {
        widgets.push_back(row.widget);
    }
    return widgets;
}

int CProcessListView::GetItemNumber() const
{
    return static_cast<int>(m_rows.size());
}

int CProcessListView::GetLiveItemNumber() const
{
    int live = 0;
    for (const Row& row : m_rows) {
        live += row.widget->IsLive() ? 1 : 0;
    }
    return live;
}

bool CProcessListView::AnyRowTicked() const
{
    for (const Row& row : m_rows) {
        if (row.widget->IsLive() && row.widget->CheckedState() != Qt::Unchecked) {
            return true;
        }
    }
    return false;
}

bool CProcessListView::IsOrderHeld() const
{
    return m_bPointerOverList || AnyRowTicked();
}

int CProcessListView::IndexOf(const ST_CpuProcessInfo& info) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (CProcessItem::SameProcess(m_rows[i].widget->Info(), info)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CProcessListView::FirstAtMost(const ST_CpuProcessInfo& info, int skip) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (static_cast<int>(i) != skip && AtLeast(info, m_rows[i].widget->Info())) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CProcessListView::MergeSample(const CpuProcessInfoList& sample)
{
    // Neither the pointer nor a tick changes while the sample goes in.
    const bool orderHeld = IsOrderHeld();
    bool due = false;
    for (const ST_CpuProcessInfo& record : sample) {
        due = AddRecord(record, orderHeld) || due;
    }
    CheckItemIsExited(sample);
    if (due) {
        UpdateViewPage();
        SlotClickItemCheckBox();
    }
}

void CProcessListView::AddItem(const ST_CpuProcessInfo& info)
{
    const bool due = AddRecord(info, IsOrderHeld());
    SyncListOrder();
    MarkSharedNames();
    if (due) {
        UpdateViewPage();
        SlotClickItemCheckBox();
    }
}

bool CProcessListView::AddRecord(const ST_CpuProcessInfo& info, bool orderHeld)
{
    const int index = IndexOf(info);
    if (index >= 0) {
        CProcessItem* row = m_rows[static_cast<size_t>(index)].widget;
        row->SetCpuProcessInfo(info);
        if (!row->IsLive()) {
            // Back in the sample: live again where it is. Asked to stop, it
            // did not; the user may press again.
            const bool stopping = row->GetRowState() == CProcessItem::RowState::Stopping;
            row->SetRowState(CProcessItem::RowState::Live);
            if (stopping) {
                // It ignored the polite request (SIGINT, as from nohup): the
                // next press ends it (SIGTERM).
                row->SetDidNotQuit();
                row->SetStopFailure(tr("This process did not quit. Press again to end it."));
            }
            return true;
        }
        if (orderHeld) {
            return false;
        }
        // In order when the first row the record is at least equal to is
        // the one right below it (or there is none).
        const int below = FirstAtMost(info, index);
        if (below < 0 || below == index + 1) {
            return false;
        }
        // Out of order: the row itself moves to where it belongs.
        const Row moving = m_rows[static_cast<size_t>(index)];
        m_rows.erase(m_rows.begin() + index);
        const int position = FirstAtMost(info, -1);
        m_rows.insert(position < 0 ? m_rows.end() : m_rows.begin() + position, moving);
        m_bOrderChanged = true;
        return false;
    }
    const int position = orderHeld ? -1 : FirstAtMost(info, -1);
    InsertItem(position < 0 ? static_cast<int>(m_rows.size()) : position, info);
    return true;
}

CProcessItem* CProcessListView::InsertItem(int position, const ST_CpuProcessInfo& info)
{
    // The entry joins the list at its end; SyncListOrder puts it in place.
    auto* entry = new RankedEntry();
    entry->setSizeHint(QSize(0, accelerate::kListRowHeight));
    m_parts.list->addItem(entry);
    CProcessItem* row = CreateItem();
    row->SetCpuProcessInfo(info);
    m_parts.list->setItemWidget(entry, row);
    connect(row, &CProcessItem::SignalKillProcess, this, &CProcessListView::SlotKillProcess);
    connect(row, &CProcessItem::SignalClickCheckBox, this, &CProcessListView::SlotClickItemCheckBox);
    m_bOrderChanged = m_bOrderChanged || position != static_cast<int>(m_rows.size());
    m_rows.insert(m_rows.begin() + position, Row{entry, row});
    return row;
}

void CProcessListView::SyncListOrder()
{
    if (!m_bOrderChanged) {
        return;
    }
    m_bOrderChanged = false;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        static_cast<RankedEntry*>(m_rows[i].entry)->rank = static_cast<int>(i);
    }
    m_parts.list->sortItems(Qt::AscendingOrder);
}

void CProcessListView::RemoveRow(int index)
{
    // The list hands the row widget to deferred deletion, so a row may ask
    // for its own removal from its button's click.
    QListWidgetItem* entry = m_rows[static_cast<size_t>(index)].entry;
    m_rows.erase(m_rows.begin() + index);
    delete m_parts.list->takeItem(m_parts.list->row(entry));
}

void CProcessListView::DeletaItem(const ST_CpuProcessInfo& info)
{
    const int index = IndexOf(info);
    if (index >= 0) {
        RemoveRow(index);
        MarkSharedNames();
    }
    UpdateViewPage();
    SlotClickItemCheckBox();
}

void CProcessListView::CheckItemIsExited(const CpuProcessInfoList& sample)
{
    std::set<ProcessKey> reported;
    for (const ST_CpuProcessInfo& record : sample) {
        reported.insert(KeyOf(record));
    }
    bool greyed = false;
    int index = 0;
    while (index < static_cast<int>(m_rows.size())) {
        CProcessItem* row = m_rows[static_cast<size_t>(index)].widget;
        if (reported.count(KeyOf(row->Info())) != 0) {
            ++index;
        } else if (!RowsMayMove()) {
            // The rows below stay where the pointer found them.
            greyed = greyed || row->GetRowState() != CProcessItem::RowState::Gone;
            row->SetRowState(CProcessItem::RowState::Gone);
            ++index;
        } else {
            RemoveRow(index);
        }
    }
    SyncListOrder();
    MarkSharedNames();
    UpdateViewPage();
    if (greyed) {
        SlotClickItemCheckBox();
    }
}

void CProcessListView::MarkStopping(const ST_CpuProcessInfo& info)
{
    const int index = IndexOf(info);
    if (index < 0) {
        return;
    }
    ItemAt(index)->SetStopFailure(QString());
    ItemAt(index)->SetRowState(CProcessItem::RowState::Stopping);
    SlotClickItemCheckBox();
}

bool CProcessListView::DidNotQuit(const ST_CpuProcessInfo& info) const
{
    const int index = IndexOf(info);
    return index >= 0 && ItemAt(index)->DidNotQuit();
}

void CProcessListView::SetItemCpuProcessInfo(int index, const ST_CpuProcessInfo& info)
{
    if (CProcessItem* row = ItemAt(index)) {
        row->SetCpuProcessInfo(info);
    }
}

void CProcessListView::SetItemStopFailed(const ST_CpuProcessInfo& info, int err)
{
    const int index = IndexOf(info);
    if (index < 0) {
        return;
    }
    QString reason;
    switch (err) {
    case ESRCH:
        reason = tr("This process could not be stopped: it has already ended.");
        break;
    case EPERM:
    case EACCES:
        reason = tr("This process could not be stopped: it may not be stopped by Ostrel.");
        break;
    default:
        reason = tr("This process could not be stopped: %1.").arg(QString::fromLocal8Bit(std::strerror(err)));
        break;
    }
    ItemAt(index)->SetStopFailure(reason);
}

void CProcessListView::UpdateViewPage()
{
    QWidget* page = m_rows.empty() ? m_parts.pageNoData : m_parts.pageHasData;
    if (m_parts.stack->currentWidget() != page) {
        m_parts.stack->setCurrentWidget(page);
    }
}

void CProcessListView::SlotKillProcess(ST_CpuProcessInfo info)
{
    const CpuProcessInfoList one{info};
    emit SignalKillProcess(one);
}

void CProcessListView::on_btn_OnekeyProhibit_clicked()
{
    CpuProcessInfoList ticked;
    for (const Row& row : m_rows) {
        if (row.widget->IsLive() && row.widget->CheckedState() == Qt::Checked) {
            ticked.push_back(row.widget->Info());
        }
    }
    if (!ticked.empty()) {
        emit SignalKillProcess(ticked);
    }
}

void CProcessListView::SlotClickItemCheckBox()
{
    m_parts.selectAll->setCheckState(accelerate::SelectAllStateOf(Widgets(), LiveRow()));
}

void CProcessListView::SlotClickViewCheckBox()
{
    accelerate::SpreadCheckState(Widgets(), m_parts.selectAll->checkState(), LiveRow());
    // The box follows the live rows: with none, a click ticks nothing and
    // the box (and with it the one-key button) goes back to unchecked.
    SlotClickItemCheckBox();
}

void CProcessListView::SlotCheckboxStateChanged(int state)
{
    m_parts.onekey->setEnabled(state != Qt::Unchecked);
}

void CProcessListView::SlotitemSelectionChanged()
{
    accelerate::ShowSelection<CProcessItem>(m_parts.list);
}
