#include "CStartAgentView.h"

#include "AccelerateLook.h"
#include "CSkin.h"
#include "CStartAgentItem.h"
#include "RowList.h"
#include "ui_StartAgentView.h"

#include <QLayout>
#include <QListWidget>

#include <algorithm>
#include <set>

namespace {

// Records that cannot be switched are left out of "Select All" and the
// one-key requests.
struct SwitchableRow {
    bool operator()(const CStartAgentItem* row) const { return row->IsSwitchable(); }
};

// The same row on this page: same property list, same state.
bool SameRow(const ST_StartAgentInfo& a, const ST_StartAgentInfo& b)
{
    return a.strPlistPath == b.strPlistPath && CStartAgentView::SectionOf(a) == CStartAgentView::SectionOf(b);
}

// Forgets what a layout and every layout inside it measured, so that the
// next measure sees the sizes their widgets have now.
void InvalidateLayouts(QLayout* layout)
{
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout* inner = layout->itemAt(i)->layout()) {
            InvalidateLayouts(inner);
        }
    }
    layout->invalidate();
}

constexpr EN_AgentSection kSections[] = {EN_AgentSection::Enabled, EN_AgentSection::Disabled,
                                         EN_AgentSection::Unknown};

}  // namespace

CStartAgentView::CStartAgentView(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::StartAgentView>())
{
    ui->setupUi(this);
    InitView();
    connect(ui->checkBox_startup, QOverload<>::of(&ZxStyleCheckBox::clicked), this,
            &CStartAgentView::SlotClickStartupViewCheckBox);
    connect(ui->checkBox_prohibit, QOverload<>::of(&ZxStyleCheckBox::clicked), this,
            &CStartAgentView::SlotClickProhibitViewCheckBox);
    connect(ui->checkBox_startup, &ZxStyleCheckBox::stateChanged, this, &CStartAgentView::SlotCheckBoxStartupChanged);
    connect(ui->checkBox_prohibit, &ZxStyleCheckBox::stateChanged, this, &CStartAgentView::SlotCheckBoxProhibitChanged);
    connect(ui->listWidget_prohibit, &QListWidget::itemSelectionChanged, this,
            &CStartAgentView::SlotProhibitItemSelectionChanged);
    connect(ui->listWidget_startup, &QListWidget::itemSelectionChanged, this,
            &CStartAgentView::SlotStartupItemSelectionChanged);
    connect(ui->listWidget_unknown, &QListWidget::itemSelectionChanged, this,
            [this] { accelerate::ShowSelection<CStartAgentItem>(ui->listWidget_unknown); });
}

CStartAgentView::~CStartAgentView() = default;

void CStartAgentView::InitView()
{
    accelerate::ApplyEmptyPageLook({nullptr, ui->label_pic, ui->label_veryfast, ui->label_nodata});
    // Both sections alike: the disabled section's button and column titles
    // in the desktop's default font stood out from the enabled section's.
    accelerate::SetSmallFont({ui->btn_OnekeyProhibit, ui->label_tips, ui->label_name, ui->label_operations,
                              ui->btn_OnekeyStartup, ui->label_name_2, ui->label_operations_2, ui->label_unknown});
    for (QListWidget* list : {ui->listWidget_startup, ui->listWidget_prohibit, ui->listWidget_unknown}) {
        accelerate::ApplyListLook(list);
    }
    accelerate::ApplyOnekeyButtonLook(ui->btn_OnekeyProhibit);
    accelerate::ApplyOnekeyButtonLook(ui->btn_OnekeyStartup);
    ui->label_pic_enable->setScaledContents(true);
    ui->label_pic_enable->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("Common/enabled_items@2x.png")));
    ui->label_pic_disable->setScaledContents(true);
    ui->label_pic_disable->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("Common/disabled_items@2x.png")));
    ui->label_pic_unknown->setScaledContents(true);
    ui->label_pic_unknown->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("Common/disabled_items@2x.png")));
    ui->stackedWidget->setCurrentWidget(ui->page_noData);
    accelerate::SetSmallFont({ui->label_notice});
    ui->label_notice->hide();
    // The sections stand at the top, one under the other, each no taller
    // than its heading and its rows (UpdateWidgetShowOrhide); the sections
    // whose rows do not fit take the room first, and what is left goes under
    // the last one.
    for (QWidget* section : {ui->widget_startup, ui->widget_prohibit, ui->widget_unknown}) {
        ui->verticalLayout_hasData->setStretchFactor(section, 1);
    }
    ui->verticalLayout_hasData->addStretch(0);
}

QString CStartAgentView::UnitStateGapText(EN_UnitStateGap gap)
{
    switch (gap) {
    case EN_UnitStateGap::NoSystemctl:
        return tr("systemctl is not installed, so services are listed without their state and cannot be changed.");
    case EN_UnitStateGap::NoUserManager:
        return tr("No user service manager runs for you, so your own services are listed without their state and "
                  "cannot be changed.");
    case EN_UnitStateGap::NoSystemManager:
        return tr("The system's service manager does not answer, so system services are listed without their state "
                  "and cannot be changed.");
    case EN_UnitStateGap::NoManager:
        return tr("No service manager answers, so services are listed without their state and cannot be changed.");
    case EN_UnitStateGap::None:
        break;
    }
    return QString();
}

void CStartAgentView::SetUnitStateGap(EN_UnitStateGap gap)
{
    const QString text = UnitStateGapText(gap);
    ui->label_notice->setText(text);
    ui->label_notice->setVisible(!text.isEmpty());
}

EN_AgentSection CStartAgentView::SectionOf(const ST_StartAgentInfo& info)
{
    if (!info.bStateKnown) {
        return EN_AgentSection::Unknown;
    }
    return info.bIsEnabled ? EN_AgentSection::Enabled : EN_AgentSection::Disabled;
}

QListWidget* CStartAgentView::ListOf(EN_AgentSection section) const
{
    switch (section) {
    case EN_AgentSection::Enabled:
        return ui->listWidget_startup;
    case EN_AgentSection::Disabled:
        return ui->listWidget_prohibit;
    case EN_AgentSection::Unknown:
        break;
    }
    return ui->listWidget_unknown;
}

ZxStyleCheckBox* CStartAgentView::SelectAllOf(bool isEnabledList) const
{
    return isEnabledList ? ui->checkBox_startup : ui->checkBox_prohibit;
}

CStartAgentItem* CStartAgentView::ItemAt(EN_AgentSection section, int index) const
{
    return accelerate::RowAt<CStartAgentItem>(ListOf(section), index);
}

int CStartAgentView::RowCount(EN_AgentSection section) const
{
    return ListOf(section)->count();
}

int CStartAgentView::GetItemNumber() const
{
    int rows = 0;
    for (EN_AgentSection section : kSections) {
        rows += RowCount(section);
    }
    return rows;
}

int CStartAgentView::IndexOf(EN_AgentSection section, const ST_StartAgentInfo& info) const
{
    for (int i = 0; i < RowCount(section); ++i) {
        if (SameRow(ItemAt(section, i)->GetStartAgentInfo(), info)) {
            return i;
        }
    }
    return -1;
}

int CStartAgentView::IndexOfPlist(EN_AgentSection section, const std::string& plistPath) const
{
    for (int i = 0; i < RowCount(section); ++i) {
        if (ItemAt(section, i)->GetStartAgentInfo().strPlistPath == plistPath) {
            return i;
        }
    }
    return -1;
}

void CStartAgentView::AppendRow(EN_AgentSection section, const ST_StartAgentInfo& info)
{
    QListWidget* list = ListOf(section);
    auto* entry = new QListWidgetItem(list);
    entry->setSizeHint(QSize(0, accelerate::kListRowHeight));
    auto* row = new CStartAgentItem(this);
    row->SetStartAgentInfo(info);
    list->setItemWidget(entry, row);
    connect(row, &CStartAgentItem::SignalSetStarAgentIsEnable, this, &CStartAgentView::slotSetStarAgentItem);
    connect(row, &CStartAgentItem::SignalClickCheckBox, this, &CStartAgentView::SlotClickItemCheckBox);
}

void CStartAgentView::RemoveRow(EN_AgentSection section, int index)
{
    // The list hands the row widget to deferred deletion: the request may
    // come from that row's own button.
    delete ListOf(section)->takeItem(index);
}

void CStartAgentView::RecountSelectAll(EN_AgentSection section)
{
    if (section != EN_AgentSection::Unknown) {
        SlotClickItemCheckBox(section == EN_AgentSection::Enabled);
    }
}

void CStartAgentView::AfterChange(EN_AgentSection section)
{
    UpdateViewPage();
    UpdateWidgetShowOrhide();
    RecountSelectAll(section);
}

void CStartAgentView::AddItem(const ST_StartAgentInfo& info)
{
    const EN_AgentSection section = SectionOf(info);
    if (IndexOf(section, info) < 0) {
        AppendRow(section, info);
    }
    AfterChange(section);
}

void CStartAgentView::DeletaItem(const ST_StartAgentInfo& info)
{
    const EN_AgentSection section = SectionOf(info);
    const int index = IndexOf(section, info);
    if (index >= 0) {
        RemoveRow(section, index);
    }
    AfterChange(section);
}

void CStartAgentView::UpdataData(const StartAgentList& agents)
{
    // The lists whose rows came or went; only their "Select All" boxes are
    // recounted, so an untouched list keeps its box (and button) as it was.
    std::set<EN_AgentSection> changed;
    std::set<std::string> present;
    for (const ST_StartAgentInfo& agent : agents) {
        present.insert(agent.strPlistPath);
        const EN_AgentSection list = SectionOf(agent);
        const int same = IndexOfPlist(list, agent.strPlistPath);
        if (same >= 0) {
            ItemAt(list, same)->SetStartAgentInfo(agent);
            continue;
        }
        for (EN_AgentSection other : kSections) {
            const int index = other == list ? -1 : IndexOfPlist(other, agent.strPlistPath);
            if (index >= 0) {
                RemoveRow(other, index);
                changed.insert(other);
            }
        }
        AppendRow(list, agent);
        changed.insert(list);
    }
    for (EN_AgentSection list : kSections) {
        for (int i = RowCount(list) - 1; i >= 0; --i) {
            if (present.count(ItemAt(list, i)->GetStartAgentInfo().strPlistPath) == 0) {
                RemoveRow(list, i);
                changed.insert(list);
            }
        }
    }
    UpdateViewPage();
    UpdateWidgetShowOrhide();
    for (EN_AgentSection list : {EN_AgentSection::Enabled, EN_AgentSection::Disabled}) {
        if (changed.count(list) != 0) {
            RecountSelectAll(list);
        }
    }
}

void CStartAgentView::UpdateViewPage()
{
    QWidget* page = GetItemNumber() > 0 ? ui->page_hasData : ui->page_noData;
    if (ui->stackedWidget->currentWidget() != page) {
        ui->stackedWidget->setCurrentWidget(page);
    }
}

void CStartAgentView::UpdateWidgetShowOrhide()
{
    for (EN_AgentSection list : kSections) {
        QWidget* section = list == EN_AgentSection::Enabled    ? ui->widget_startup
                           : list == EN_AgentSection::Disabled ? ui->widget_prohibit
                                                               : ui->widget_unknown;
        const bool show = RowCount(list) > 0;
        // A list no taller than its rows: the room its rows do not need goes
        // to the lists whose rows do not fit.
        QListWidget* rows = ListOf(list);
        rows->setMaximumHeight(RowCount(list) * accelerate::kListRowHeight + 2 * rows->frameWidth());
        // The section no taller than its heading and that list (measured
        // with every row in sight): the room above a heading never grows
        // (no heading floats over its rows), and what the sections leave
        // goes under the last one.
        rows->setMinimumHeight(rows->maximumHeight());
        InvalidateLayouts(section->layout());
        section->setMaximumHeight(section->layout()->minimumSize().height());
        rows->setMinimumHeight(0);
        // isHidden: the section's own flag, whichever page is in front.
        if (section->isHidden() == show) {
            section->setVisible(show);
        }
    }
}

void CStartAgentView::OnekeySetup(bool enable)
{
    // Enabling takes the rows of the disabled list, and the other way round.
    const EN_AgentSection source = enable ? EN_AgentSection::Disabled : EN_AgentSection::Enabled;
    StartAgentList ticked;
    const int rows = RowCount(source);
    for (int i = 0; i < rows; ++i) {
        if (ItemAt(source, i)->IsSwitchable() && ItemAt(source, i)->CheckedState() == Qt::Checked) {
            ticked.push_back(ItemAt(source, i)->GetStartAgentInfo());
        }
    }
    if (!ticked.empty()) {
        emit SignalSetStarAgentItem(ticked);
    }
}

void CStartAgentView::slotSetStarAgentItem(ST_StartAgentInfo info)
{
    const StartAgentList one{info};
    emit SignalSetStarAgentItem(one);
}

void CStartAgentView::on_btn_OnekeyProhibit_clicked()
{
    OnekeySetup(false);
}

void CStartAgentView::on_btn_OnekeyStartup_clicked()
{
    OnekeySetup(true);
}

void CStartAgentView::SlotClickItemCheckBox(bool isEnabledList)
{
    const std::vector<CStartAgentItem*> rows = accelerate::RowsOf<CStartAgentItem>(ListOf(isEnabledList));
    const bool anySwitchable = std::any_of(rows.begin(), rows.end(), SwitchableRow());
    // A list of jobs launchctl cannot take offers nothing to select.
    ZxStyleCheckBox* box = SelectAllOf(isEnabledList);
    if (!rows.empty() && !anySwitchable) {
        box->setChecked(false);  // greyed and unchecked: the one-key button goes off
        return;
    }
    if (!box->isEnabled()) {
        box->setChecked(true);
    }
    box->setCheckState(accelerate::SelectAllStateOf(rows, SwitchableRow()));
}

void CStartAgentView::UpdataViewCheckBox(bool isEnabledList)
{
    accelerate::SpreadCheckState<CStartAgentItem>(ListOf(isEnabledList), SelectAllOf(isEnabledList)->checkState(),
                                                  SwitchableRow());
}

void CStartAgentView::SlotClickStartupViewCheckBox()
{
    UpdataViewCheckBox(true);
}

void CStartAgentView::SlotClickProhibitViewCheckBox()
{
    UpdataViewCheckBox(false);
}

void CStartAgentView::SlotCheckBoxStartupChanged(int state)
{
    ui->btn_OnekeyProhibit->setEnabled(state != Qt::Unchecked);
}

void CStartAgentView::SlotCheckBoxProhibitChanged(int state)
{
    ui->btn_OnekeyStartup->setEnabled(state != Qt::Unchecked);
}

void CStartAgentView::UpdataItemSelectionIsStartView(bool isEnabledList)
{
    accelerate::ShowSelection<CStartAgentItem>(ListOf(isEnabledList));
}

void CStartAgentView::SlotStartupItemSelectionChanged()
{
    UpdataItemSelectionIsStartView(true);
}

void CStartAgentView::SlotProhibitItemSelectionChanged()
{
    UpdataItemSelectionIsStartView(false);
}
