/*
 * Fills one launch-agents row from a record: it keeps a copy, shows the elided name, the icon and
 * a button text chosen by the enabled flag, and turns the record's fault into tool tip text. A
 * faulty record loses its button and its tick, and a record that becomes switchable again gets
 * them back. The button and the check box report through signals that carry the kept record or its
 * enabled flag.
 */
#include "CStartAgentItem.h"

#include "AccelerateLook.h"
#include "Functions.h"
#include "ui_CStartAgentItem.h"

namespace {

// Width in pixels the name may take before it is elided in the middle.
constexpr int kStartAgentNameWidth = 200;

}  // namespace

CStartAgentItem::CStartAgentItem(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CStartAgentItem>())
{
    ui->setupUi(this);
    accelerate::SetSmallFont({ui->text_name});
    accelerate::ApplyOperationButtonLook(ui->btn_Prohibit);
    // A row without its button keeps its name where it was.
    QSizePolicy keep = ui->btn_Prohibit->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    ui->btn_Prohibit->setSizePolicy(keep);
    // QOverload<> picks the clicked signal that takes no argument, to match the slot.
    connect(ui->checkBox, QOverload<>::of(&ZxStyleCheckBox::clicked), this, &CStartAgentItem::SlotlClickCheckBox);
}

CStartAgentItem::~CStartAgentItem() = default;

QString CStartAgentItem::FaultText(EN_AgentFault fault, EN_AgentKind kind)
{
    // Any kind other than a launchd job gets the unit wording.
    const bool unit = kind != EN_AgentKind::LaunchdJob;
    switch (fault) {
    case EN_AgentFault::NoPermission:
        return unit ? tr("Ostrel may not read this unit's file, so it cannot enable or disable the unit.")
                    : tr("Ostrel may not read this job's property list, so it cannot enable or disable the job.");
    case EN_AgentFault::Unreadable:
        return unit ? tr("This unit's file cannot be read, so Ostrel cannot enable or disable the unit.")
                    : tr("This job's property list cannot be read, so Ostrel cannot enable or disable the job.");
    case EN_AgentFault::NoLabel:
        return tr("This job's property list names no label, so Ostrel cannot enable or disable the job.");
    case EN_AgentFault::NoExecStart:
        return tr("This unit names no program to start (ExecStart), so Ostrel cannot enable or disable it.");
    case EN_AgentFault::Masked:
        return tr("Masked: this service cannot be started until it is unmasked.");
    case EN_AgentFault::StartedByOther:
        return tr("This unit is started by another unit, so it cannot be enabled or disabled on its own.");
    case EN_AgentFault::StateUnknown:
        return tr("The service manager did not report this unit's state, so Ostrel cannot enable or disable it.");
    case EN_AgentFault::NeedsAdministrator:
        return tr("Administrator rights are needed to change this item.");
    case EN_AgentFault::None:
        break;
    }
    // None, and any value the switch does not name, gives empty text, which the row reads as
    // switchable.
    return QString();
}

void CStartAgentItem::SetStartAgentInfo(const ST_StartAgentInfo& info)
{
    m_stInfo = info;
    const QString name = QString::fromStdString(info.strAgentName);
    // Cleared first, so the check below sees only the tip this name sets and not the last
    // record's.
    ui->text_name->setToolTip(QString());
    Functions::SetFontMetricsText(ui->text_name, name, kStartAgentNameWidth, Qt::ElideMiddle);
    ui->btn_Prohibit->setText(info.bIsEnabled ? tr("Disable") : tr("Enable"));
    ui->label_pic->setFilePath(QString::fromStdString(info.strAppPath));
    ui->label_pic->update();
    // A record that cannot be switched offers nothing to do: no button, a
    // greyed name, and a check box that neither "Select All" nor a click
    // ticks.
    const QString fault = FaultText(info.enFault, info.enKind);
    // Switchability here follows the fault text: any fault with wording hides the button, and None
    // gives empty text.
    const bool switchable = fault.isEmpty();
    ui->text_name->setStyleSheet(switchable ? QStringLiteral("color:#333333;") : QStringLiteral("color:#999999;"));
    if (!switchable) {
        ui->checkBox->setChecked(false);  // greyed, unchecked, takes no click
        // The name's own tool tip (an elided name) shows over the name.
        const QString nameTip = ui->text_name->toolTip();
        ui->text_name->setToolTip(nameTip.isEmpty() ? fault : nameTip + QLatin1Char('\n') + fault);
    } else if (!ui->checkBox->isEnabled()) {
        // Readable again since the last reading.
        ui->checkBox->setChecked(true);
        // The tick is then cleared, so a row that turns switchable comes back unticked.
        ui->checkBox->setCheckState(Qt::Unchecked);
    }
    // The constructor kept this button's space when hidden, so the name does not shift.
    ui->btn_Prohibit->setVisible(switchable);
    // An empty fault also clears any tip a former record left.
    setToolTip(fault);
}

Qt::CheckState CStartAgentItem::CheckedState() const
{
    return ui->checkBox->checkState();
}

void CStartAgentItem::SetCheckedState(Qt::CheckState state)
{
    ui->checkBox->setCheckState(state);
}

void CStartAgentItem::SetItemSelected(bool selected)
{
    // The highlight and the flag change together, and IsSelected reads the flag.
    accelerate::SetRowHighlight(ui->widget, selected);
    m_bSelected = selected;
}

void CStartAgentItem::on_btn_Prohibit_clicked()
{
    // This is checked again on the kept record, even though the button is hidden when the record
    // cannot switch.
    if (m_stInfo.IsSwitchable()) {
        emit SignalSetStarAgentIsEnable(m_stInfo);
    }
}

void CStartAgentItem::SlotlClickCheckBox()
{
    // The flag tells the view which list's Select All box to recount.
    emit SignalClickCheckBox(m_stInfo.bIsEnabled);
}
