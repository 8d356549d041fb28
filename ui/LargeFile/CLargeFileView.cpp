/*
 * Builds the large-file page from its designer form: fills the home sub-page's texts and images,
 * hands the form's widgets to the shared base view, and turns a click on Scan into
 * signalScanStart. The constructor's order matters, since BindParts inside InitScaningView needs
 * the widgets setupUi made. The controller feeds progress through UpdateScanningData.
 */
#include "CLargeFileView.h"

#include "CommonTools.h"
#include "FileModuleLook.h"
#include "ui_LargeFileView.h"

#include <BrevoxCore/ScanTypes.h>

using filemodule::SkinImage;

CLargeFileView::CLargeFileView(QWidget* parent) : CFileModuleView(parent), ui(std::make_unique<Ui::LargeFileView>())
{
    ui->setupUi(this);
    InitHomeView();
    InitScaningView();
    InitConnect();
}

CLargeFileView::~CLargeFileView() = default;

void CLargeFileView::InitHomeView()
{
    ui->label_title->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX24));
    ui->label_title->setText(tr("Find and Delete All the Large Files"));
    ui->label_remark->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14));
    // The scan's own limit, in the units every size of the program is shown in.
    ui->label_remark->setText(tr("Locate all the files that take %1 or more on your computer. You can delete them as "
                                 "needed to get more free space.")
                                  .arg(CommonTools::TrasnferSizeToQString(kLargeFileMinBytes)));
    ui->pushButton_scan->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
    ui->pushButton_scan->setText(tr("Scan"));
    ui->pushButton_scan->setImages(SkinImage(QStringLiteral("Button/button160_normal@2x.png")),
                                   SkinImage(QStringLiteral("Button/button160_hover@2x.png")),
                                   SkinImage(QStringLiteral("Button/button160_pressing@2x.png")), QString());
    ui->label_largefile_pic->setPixmap(QPixmap(SkinImage(QStringLiteral("Common/large_files_img@2x.png"))));
}

void CLargeFileView::InitScaningView()
{
    // The values follow the field order of Parts; label_path comes first among the scanning labels
    // because the base shows the path in the first one.
    BindParts({ui->stackedWidget, ui->page_main, ui->page_scanning, ui->page_scanResult, ui->stackedWidget_scanResult,
               ui->label_disk_setting, ui->label_disk_setting2, ui->label_tips, ui->pushButton_cancel, ui->label_gif,
               ui->label_status, {ui->label_path, ui->label_size}});
    ui->label_size->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX18));
}

void CLargeFileView::InitConnect()
{
    connect(ui->pushButton_scan, &QPushButton::clicked, this, &CLargeFileView::slotScan);
}

void CLargeFileView::UpdateScanningData(const QString& path, long long size)
{
    // The path is shortened in the middle when it is wider than its label.
    ShowScanningPath(path);
    ui->label_size->setText(CommonTools::TrasnferSizeToQString(size));
}

void CLargeFileView::slotScan()
{
    // The controller's slot, connected on the interface thread, runs before this returns and
    // already shows the scanning sub-page; the next call shows it again.
    emit signalScanStart();
    ShowScaningPage();
}
