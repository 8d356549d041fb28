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

namespace {

// Height of a list entry; its width follows the list.
constexpr int kRowHeight = 48;

// Greyed rows take no part in "Select All" and the one-key request.
struct LiveRow {
    bool operator()(const CProcessItem* row) const { return row->IsLive(); }
};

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
    for (int i = m_parts.list->count() - 1; i >= 0; --i) {
        if (ItemAt(i)->GetRowState() == CProcessItem::RowState::Gone) {
            RemoveRow(i);
            removed = true;
        }
    }
    if (removed) {
        UpdateViewPage();
        SlotClickItemCheckBox();
    }
}

CProcessItem* CProcessListView::ItemAt(int index) const
{
    return accelerate::RowAt<CProcessItem>(m_parts.list, index);
}

int CProcessListView::GetItemNumber() const
{
    return m_parts.list->count();
}

int CProcessListView::GetLiveItemNumber() const
{
    int live = 0;
    for (int i = 0; i < m_parts.list->count(); ++i) {
        live += ItemAt(i)->IsLive() ? 1 : 0;
    }
    return live;
}

bool CProcessListView::AnyRowTicked() const
{
    for (int i = 0; i < m_parts.list->count(); ++i) {
        if (ItemAt(i)->IsLive() && ItemAt(i)->CheckedState() != Qt::Unchecked) {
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
    for (int i = 0; i < m_parts.list->count(); ++i) {
        if (CProcessItem::SameProcess(ItemAt(i)->GetCpuProcessInfo(), info)) {
            return i;
        }
    }
    return -1;
}

int CProcessListView::FirstAtMost(const ST_CpuProcessInfo& info, int skip) const
{
    for (int i = 0; i < m_parts.list->count(); ++i) {
        if (i != skip && AtLeast(info, ItemAt(i)->GetCpuProcessInfo())) {
            return i;
        }
    }
    return -1;
}

void CProcessListView::AddItem(const ST_CpuProcessInfo& info)
{
    const int index = IndexOf(info);
    QString toolTip;
    if (index >= 0) {
        CProcessItem* row = ItemAt(index);
        SetItemCpuProcessInfo(index, info);
        if (!row->IsLive()) {
            // Back in the sample: live again where it is. Asked to stop, it
            // did not; the user may press again.
            const bool stopping = row->GetRowState() == CProcessItem::RowState::Stopping;
            row->SetRowState(CProcessItem::RowState::Live);
            if (stopping) {
                row->SetStopFailure(tr("This process did not quit."));
            }
            SlotClickItemCheckBox();
            return;
        }
        if (IsOrderHeld()) {
            return;
        }
        // In order when the first row the record is at least equal to is
        // the one right below it (or there is none).
        const int below = FirstAtMost(info, index);
        if (below < 0 || below == index + 1) {
            return;
        }
        // Made anew where it belongs; why it could not be stopped goes along.
        toolTip = row->toolTip();
        DeletaItem(info);
    }
    const int position = IsOrderHeld() ? -1 : FirstAtMost(info, -1);
    CProcessItem* row = InsertItem(position < 0 ? m_parts.list->count() : position, info);
    if (!toolTip.isEmpty()) {
        row->SetStopFailure(toolTip);
    }
    UpdateViewPage();
    SlotClickItemCheckBox();
}

CProcessItem* CProcessListView::InsertItem(int position, const ST_CpuProcessInfo& info)
{
    auto* entry = new QListWidgetItem();
    entry->setSizeHint(QSize(0, kRowHeight));
    m_parts.list->insertItem(position, entry);
    CProcessItem* row = CreateItem();
    row->SetCpuProcessInfo(info);
    m_parts.list->setItemWidget(entry, row);
    connect(row, &CProcessItem::SignalKillProcess, this, &CProcessListView::SlotKillProcess);
    connect(row, &CProcessItem::SignalClickCheckBox, this, &CProcessListView::SlotClickItemCheckBox);
    return row;
}

void CProcessListView::RemoveRow(int index)
{
    // The list hands the row widget to deferred deletion, so a row may ask
    // for its own removal from its button's click.
    delete m_parts.list->takeItem(index);
}

void CProcessListView::DeletaItem(const ST_CpuProcessInfo& info)
{
    const int index = IndexOf(info);
    if (index >= 0) {
        RemoveRow(index);
    }
    UpdateViewPage();
    SlotClickItemCheckBox();
}

void CProcessListView::CheckItemIsExited(const CpuProcessInfoList& sample)
{
    bool greyed = false;
    int index = 0;
    while (index < m_parts.list->count()) {
        CProcessItem* row = ItemAt(index);
        const ST_CpuProcessInfo shown = row->GetCpuProcessInfo();
        bool reported = false;
        for (const ST_CpuProcessInfo& record : sample) {
            if (CProcessItem::SameProcess(record, shown)) {
                reported = true;
                break;
            }
        }
        if (reported) {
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
    QWidget* page = m_parts.list->count() > 0 ? m_parts.pageHasData : m_parts.pageNoData;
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
    for (int i = 0; i < m_parts.list->count(); ++i) {
        if (ItemAt(i)->IsLive() && ItemAt(i)->CheckedState() == Qt::Checked) {
            ticked.push_back(ItemAt(i)->GetCpuProcessInfo());
        }
    }
    if (!ticked.empty()) {
        emit SignalKillProcess(ticked);
    }
}

void CProcessListView::SlotClickItemCheckBox()
{
    m_parts.selectAll->setCheckState(accelerate::SelectAllStateOf<CProcessItem>(m_parts.list, LiveRow()));
}

void CProcessListView::SlotClickViewCheckBox()
{
    accelerate::SpreadCheckState<CProcessItem>(m_parts.list, m_parts.selectAll->checkState(), LiveRow());
}

void CProcessListView::SlotCheckboxStateChanged(int state)
{
    m_parts.onekey->setEnabled(state != Qt::Unchecked);
}

void CProcessListView::SlotitemSelectionChanged()
{
    accelerate::ShowSelection<CProcessItem>(m_parts.list);
}
