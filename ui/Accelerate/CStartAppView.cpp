/*
 * The login-items page: one list of CStartAppItem rows under a Select All box and a one-key
 * Disable button, with an empty-state page when the list is empty. Rows are found by desktop file
 * id with a linear scan, and AddItem updates the row of an id it already shows, so each id has at
 * most one row. Every change to the rows ends with the same steps: mark rows with shared names,
 * pick the page, and recount Select All from the rows. Disable requests never remove rows here;
 * they leave as SignalProhibitStarApp, and the controller answers with DeletaItem or
 * SetItemFailed.
 */
#include "CStartAppView.h"

#include "AccelerateLook.h"
#include "CStartAppItem.h"
#include "RowList.h"
#include "ui_CStartAppView.h"

#include <QListWidget>

#include <cerrno>
#include <cstring>
#include <map>

CStartAppView::CStartAppView(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CStartAppView>())
{
    ui->setupUi(this);
    InitView();
    // Only a user click spreads the box's state to the rows. stateChanged also fires when
    // SlotClickItemCheckBox sets the box from the rows, but it only toggles the button, so
    // recounting never feeds back into the rows.
    connect(ui->checkBox, QOverload<>::of(&ZxStyleCheckBox::clicked), this, &CStartAppView::SlotClickViewCheckBox);
    connect(ui->checkBox, &ZxStyleCheckBox::stateChanged, this, &CStartAppView::SlotCheckboxStateChanged);
    connect(ui->listWidget, &QListWidget::itemSelectionChanged, this, &CStartAppView::SlotitemSelectionChanged);
}

CStartAppView::~CStartAppView() = default;

void CStartAppView::InitView()
{
    accelerate::ApplyEmptyPageLook({ui->label_noData_tips, ui->label_picStartApp, ui->label_veryfast, ui->label_nodata});
    accelerate::SetSmallFont({ui->label_tips, ui->btn_OnekeyProhibit, ui->label_name, ui->label_operations});
    accelerate::ApplyListLook(ui->listWidget);
    ui->listWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->listWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->listWidget->setFocusPolicy(Qt::WheelFocus);
    accelerate::ApplyOnekeyButtonLook(ui->btn_OnekeyProhibit);
    ui->stackedWidget->setCurrentWidget(ui->page_noData);
}

CStartAppItem* CStartAppView::ItemAt(int index) const
{
    return accelerate::RowAt<CStartAppItem>(ui->listWidget, index);
}

int CStartAppView::GetItemNumber() const
{
    return ui->listWidget->count();
}

int CStartAppView::IndexOf(const std::string& id) const
{
    for (int i = 0; i < ui->listWidget->count(); ++i) {
        // Relies on every entry having its row widget, which AddItem sets right after creating the
        // entry.
        if (ItemAt(i)->GetId() == id) {
            return i;
        }
    }
    return -1;
}

bool CStartAppView::JudgeIsContained(const std::string& id, const LoginItemInfos& items)
{
    for (const ST_StartAppInfo& item : items) {
        if (item.strId == id) {
            return true;
        }
    }
    return false;
}

void CStartAppView::RemoveRow(int index)
{
    // The list hands the row widget to deferred deletion: the request may
    // come from that row's own button.
    delete ui->listWidget->takeItem(index);
}

void CStartAppView::AddItem(const ST_StartAppInfo& info)
{
    // An id already shown is updated in place, keeping its position and tick; otherwise a new row
    // goes at the end.
    const int index = IndexOf(info.strId);
    if (index >= 0) {
        ItemAt(index)->SetStartAppInfo(info);
    } else {
        auto* entry = new QListWidgetItem(ui->listWidget);
        entry->setSizeHint(QSize(0, accelerate::kListRowHeight));
        auto* row = new CStartAppItem(this);
        row->SetStartAppInfo(info);
        ui->listWidget->setItemWidget(entry, row);
        connect(row, &CStartAppItem::SignalProhibitStarApp, this, &CStartAppView::SlotlProhibitStarApp);
        connect(row, &CStartAppItem::SignalClickCheckBox, this, &CStartAppView::SlotClickItemCheckBox);
    }
    // Any addition resets the empty-page wording, so a list emptied later by UpdataData reads "No
    // items to disable."
    m_bRemovalDone = false;
    MarkSharedNames();
    UpdateViewPage();
    SlotClickItemCheckBox();
}

void CStartAppView::MarkSharedNames()
{
    std::map<std::string, int> rowsByName;
    for (int i = 0; i < ui->listWidget->count(); ++i) {
        ++rowsByName[ItemAt(i)->GetStartAppInfo().strName];
    }
    for (int i = 0; i < ui->listWidget->count(); ++i) {
        // Names are counted over all rows before any row is flagged: with rows named A, A, B, the
        // two A rows show their id in the tip and B does not.
        ItemAt(i)->SetNameShared(rowsByName[ItemAt(i)->GetStartAppInfo().strName] > 1);
    }
}

void CStartAppView::SetItemFailed(const std::string& id, int err)
{
    const int index = IndexOf(id);
    if (index < 0) {
        return;
    }
    QString reason;
    // Permission and read-only errors get a plain explanation; any other errno is shown with the
    // system's text for it.
    if (err == EACCES || err == EPERM || err == EROFS) {
        reason = tr("This login item could not be disabled: your autostart folder may not be written.");
    } else {
        reason = tr("This login item could not be disabled: %1.").arg(QString::fromLocal8Bit(std::strerror(err)));
    }
    ItemAt(index)->SetFailure(reason);
}

void CStartAppView::DeletaItem(const std::string& id)
{
    const int index = IndexOf(id);
    if (index >= 0) {
        RemoveRow(index);
    }
    MarkSharedNames();
    // Set even when the id had no row, so an empty page after a removal run reports the items
    // disabled rather than saying there were none.
    m_bRemovalDone = true;
    UpdateViewPage();
    SlotClickItemCheckBox();
}

void CStartAppView::UpdataData(const LoginItemInfos& items)
{
    for (const ST_StartAppInfo& item : items) {
        AddItem(item);
    }
    // Walks backwards so removing a row does not shift the indices still to be visited; an id
    // present in items is never removed, since the loop above just gave it a row.
    for (int i = ui->listWidget->count() - 1; i >= 0; --i) {
        if (!JudgeIsContained(ItemAt(i)->GetId(), items)) {
            RemoveRow(i);
        }
    }
    // Repeated after the removals, since dropping a row can leave a once-shared name on a single
    // row.
    MarkSharedNames();
    UpdateViewPage();
    SlotClickItemCheckBox();
}

void CStartAppView::UpdateViewPage()
{
    if (ui->listWidget->count() > 0) {
        if (ui->stackedWidget->currentWidget() != ui->page_haseData) {
            ui->stackedWidget->setCurrentWidget(ui->page_haseData);
        }
        return;
    }
    ui->stackedWidget->setCurrentWidget(ui->page_noData);
    ui->label_nodata->setText(m_bRemovalDone ? tr("All selected login items have been disabled.")
                                             : tr("No items to disable."));
}

void CStartAppView::SlotlProhibitStarApp(std::string str)
{
    // A row's own button becomes a one-id list, so single and one-key removals reach the
    // controller through the same signal.
    const LoginItemIds one{str};
    emit SignalProhibitStarApp(one);
}

void CStartAppView::on_btn_OnekeyProhibit_clicked()
{
    LoginItemIds ticked;
    for (int i = 0; i < ui->listWidget->count(); ++i) {
        if (ItemAt(i)->CheckedState() == Qt::Checked) {
            ticked.push_back(ItemAt(i)->GetId());
        }
    }
    // With no ticked rows nothing is emitted, so the controller never starts an empty run.
    if (!ticked.empty()) {
        emit SignalProhibitStarApp(ticked);
    }
}

void CStartAppView::SlotClickItemCheckBox()
{
    // Recomputed from all rows after each change; the stateChanged that follows enables or
    // disables the one-key button.
    ui->checkBox->setCheckState(accelerate::SelectAllStateOf<CStartAppItem>(ui->listWidget));
}

void CStartAppView::SlotClickViewCheckBox()
{
    accelerate::SpreadCheckState<CStartAppItem>(ui->listWidget, ui->checkBox->checkState());
}

void CStartAppView::SlotCheckboxStateChanged(int state)
{
    // Any state but Unchecked, partly checked included, enables the button.
    ui->btn_OnekeyProhibit->setEnabled(state != Qt::Unchecked);
}

void CStartAppView::SlotitemSelectionChanged()
{
    accelerate::ShowSelection<CStartAppItem>(ui->listWidget);
}
