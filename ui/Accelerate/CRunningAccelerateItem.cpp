/*
 * A heavy-consumer row: the form's widgets go to the shared row setup with a "Deactivate" button,
 * and CPU figures become percent text.
 */
#include "CRunningAccelerateItem.h"

#include "ui_CRunningAccelerateItem.h"

CRunningAccelerateItem::CRunningAccelerateItem(QWidget* parent)
    : CProcessItem(parent)
    , ui(std::make_unique<Ui::CRunningAccelerateItem>())
{
    ui->setupUi(this);
    InitRow({ui->widget, ui->checkBox, ui->label_pic, ui->text_name, ui->text_cpu, ui->btn_Prohibit}, tr("Deactivate"));
}

CRunningAccelerateItem::~CRunningAccelerateItem() = default;

QString CRunningAccelerateItem::CpuText(double rate)
{
    // 'g' drops trailing zeros, so 12.50 gives "12.5%".
    return QString::number(rate, 'g', 6) + QLatin1Char('%');
}
