/*
 * A memory list row: the form's widgets go to the shared row setup with a "Free Up" button, and
 * kilobyte figures become size text.
 */
#include "CRamAccelerateItem.h"

#include "CommonTools.h"
#include "ui_RamAccelerateItem.h"

CRamAccelerateItem::CRamAccelerateItem(QWidget* parent)
    : CProcessItem(parent)
    , ui(std::make_unique<Ui::RamAccelerateItem>())
{
    ui->setupUi(this);
    InitRow({ui->widget, ui->checkBox, ui->label_pic, ui->text_name, ui->text_memery, ui->btn_Prohibit}, tr("Free Up"));
}

CRamAccelerateItem::~CRamAccelerateItem() = default;

QString CRamAccelerateItem::MemoryText(int kilobytes)
{
    // Widened before multiplying, because 3,000,000 KB times 1024 would overflow int.
    return CommonTools::TrasnferSizeToQString(static_cast<long long>(kilobytes) * 1024);
}
