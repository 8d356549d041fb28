/*
 * Heavy-consumer sub-page: sets up the form, styles the empty page and column titles, hands the
 * form's parts to the shared list and makes CPU rows.
 */
#include "CRunningAccelerateView.h"

#include "AccelerateLook.h"
#include "CRunningAccelerateItem.h"
#include "ui_CRunningAccelerateView.h"

CRunningAccelerateView::CRunningAccelerateView(QWidget* parent)
    : CProcessListView(parent)
    , ui(std::make_unique<Ui::CRunningAccelerateView>())
{
    ui->setupUi(this);
    // This uses the same four slots as the memory page, and the launch-agents page leaves the
    // first one null.
    accelerate::ApplyEmptyPageLook({ui->label_noData_tips, ui->label_pic_CpuSpeedup, ui->label_veryfast, ui->label_nodata});
    // "Operation" too: in the desktop's default font it stood out from the
    // other column titles.
    accelerate::SetSmallFont({ui->label_Tips, ui->btn_OnekeyProhibit, ui->label_name, ui->label_cpu, ui->label_operations});
    InitList({ui->stackedWidget, ui->page_noData, ui->page_hasData, ui->listWidget, ui->checkBox, ui->btn_OnekeyProhibit});
}

CRunningAccelerateView::~CRunningAccelerateView() = default;

CProcessItem* CRunningAccelerateView::CreateItem()
{
    // Each row is parented to this view.
    return new CRunningAccelerateItem(this);
}
