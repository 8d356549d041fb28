/*
 * Memory sub-page: sets up the form, styles the empty page and column titles, hands the form's
 * parts to the shared list and makes memory rows.
 */
#include "CRamAccelerateView.h"

#include "AccelerateLook.h"
#include "CRamAccelerateItem.h"
#include "ui_RamAccelerateView.h"

CRamAccelerateView::CRamAccelerateView(QWidget* parent)
    : CProcessListView(parent)
    , ui(std::make_unique<Ui::RamAccelerateView>())
{
    ui->setupUi(this);
    // The tips label fills the first of the four slots here, while the launch-agents page passes
    // null in that slot.
    accelerate::ApplyEmptyPageLook({ui->label_noData_tips, ui->label_pic_CpuSpeedup, ui->label_veryfast, ui->label_nodata});
    // "Operation" too: in the desktop's default font it stood out from the
    // other column titles.
    accelerate::SetSmallFont({ui->label_Tips, ui->btn_OnekeyProhibit, ui->label_name, ui->label_size, ui->label_operations});
    InitList({ui->stackedWidget, ui->page_noData, ui->page_hasData, ui->listWidget, ui->checkBox, ui->btn_OnekeyProhibit});
}

CRamAccelerateView::~CRamAccelerateView() = default;

CProcessItem* CRamAccelerateView::CreateItem()
{
    return new CRamAccelerateItem(this);
}
