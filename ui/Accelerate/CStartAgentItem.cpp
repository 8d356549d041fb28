#include "CStartAgentItem.h"

#include "AccelerateLook.h"
#include "Functions.h"
#include "ui_CStartAgentItem.h"

namespace {

// Width in pixels the name may take before it is elided in the middle.
constexpr int kNameWidth = 200;

}  // namespace

CStartAgentItem::CStartAgentItem(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CStartAgentItem>())
{
    ui->setupUi(this);
    accelerate::SetSmallFont({ui->text_name});
    accelerate::ApplyOperationButtonLook(ui->btn_Prohibit);
    connect(ui->checkBox, QOverload<>::of(&ZxStyleCheckBox::clicked), this, &CStartAgentItem::SlotlClickCheckBox);
}

CStartAgentItem::~CStartAgentItem() = default;

void CStartAgentItem::SetStartAgentInfo(const ST_StartAgentInfo& info)
{
    m_stInfo = info;
    Functions::SetFontMetricsText(ui->text_name, QString::fromStdString(info.strAgentName), kNameWidth, Qt::ElideMiddle);
    ui->btn_Prohibit->setText(info.bIsEnabled ? tr("Disable") : tr("Enable"));
    ui->label_pic->setFilePath(QString::fromStdString(info.strAppPath));
    ui->label_pic->update();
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
    accelerate::SetRowHighlight(ui->widget, selected);
    m_bSelected = selected;
}

void CStartAgentItem::on_btn_Prohibit_clicked()
{
    emit SignalSetStarAgentIsEnable(m_stInfo);
}

void CStartAgentItem::SlotlClickCheckBox()
{
    emit SignalClickCheckBox(m_stInfo.bIsEnabled);
}
