/*
 * Keeps the folder the next duplicate-file scan searches and shows it on the home sub-page, elided
 * in the middle when it is wider than its label. The Documents folder is the start, and Browse
 * replaces it, after which the unreadable-folder tip is recomputed for the new folder. Scan emits
 * the folder and then switches to the scanning sub-page, whose parts are handed to the base class
 * so that the scanning path, Cancel and the result host work as in the other file module. Scan
 * paths arrive as UTF-8 and are shown through the base class.
 */
#include "CDuplicateFileView.h"

#include "CAppleSystemFunction.h"
#include "FileModuleLook.h"
#include "ui_DuplicateFileView.h"

#include <QFileDialog>
#include <QFontMetrics>

using filemodule::SkinImage;

CDuplicateFileView::CDuplicateFileView(QWidget* parent)
    : CFileModuleView(parent), ui(std::make_unique<Ui::DuplicateFileView>())
{
    // The widgets must exist before InitModel, because ShowScanFolder writes into label_filepath.
    ui->setupUi(this);
    // The label does not have its font yet at this point, so InitHomeView measures and shows the
    // folder again once the font is set.
    InitModel();
    InitHomeView();
    InitScaningView();
    InitConnect();
}

CDuplicateFileView::~CDuplicateFileView() = default;

void CDuplicateFileView::InitModel()
{
    m_strScanPath = QString::fromUtf8(CAppleSystemFunction::GetInstance()->ObjcGetDocumentDirectory());
    // Shortened like a chosen folder: a long Documents path would otherwise
    // be cut off at the label's edge.
    ShowScanFolder();
}

void CDuplicateFileView::ChooseFolder(const QString& folder)
{
    m_strScanPath = folder;
    ShowScanFolder();
}

void CDuplicateFileView::ShowScanFolder()
{
    QLabel* label = ui->label_filepath;
    // The 5-pixel margin keeps text that nearly fits from touching the label's edge: with a
    // maximum width of 400, a path measuring 396 pixels is already elided down to 395.
    const int room = label->maximumWidth() - 5;
    const QFontMetrics metrics(label->font());
    if (metrics.horizontalAdvance(m_strScanPath) > room) {
        // The middle is cut, so both the root and the last folder name stay visible, and the tool
        // tip carries the whole path.
        label->setText(metrics.elidedText(m_strScanPath, Qt::ElideMiddle, room));
        label->setToolTip(m_strScanPath);
    } else {
        // A folder that fits needs no tool tip (an earlier, longer one's
        // would name the wrong folder).
        label->setText(m_strScanPath);
        label->setToolTip(QString());
    }
}

void CDuplicateFileView::InitHomeView()
{
    ui->label_title->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX24));
    ui->label_title->setStyleSheet(QStringLiteral("color: #333333"));
    ui->label_title->setText(tr("Delete Duplicate Files on Your Computer"));
    ui->label_directip->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14));
    ui->label_directip->setStyleSheet(QStringLiteral("color: #808080"));
    ui->label_directip->setText(tr("Please select a file directory to scan duplicate files on your computer."));
    ui->label_gif_select->setPixmap(QPixmap(SkinImage(QStringLiteral("Common/duplicate_files_img@2x.png"))));

    ui->pushButton_selectfile->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
    ui->pushButton_selectfile->setTextColor(QStringLiteral("#333333"), QStringLiteral("#333333"),
                                            QStringLiteral("#ffffff"), QString());
    ui->pushButton_selectfile->setText(tr("Browse"));
    ui->pushButton_selectfile->setImages(SkinImage(QStringLiteral("Button/browse_button_normal@2x.png")),
                                         SkinImage(QStringLiteral("Button/browse_button_hover@2x.png")),
                                         SkinImage(QStringLiteral("Button/browse_button_pressing@2x.png")),
                                         QString());
    ui->label_selectfile->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
    ui->label_selectfile->setStyleSheet(QStringLiteral("color: #333333"));
    ui->label_selectfile->setText(tr("Select A File Directory:"));
    ui->label_filepath->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14));
    ShowScanFolder();  // measured in the label's font

    ui->pushButton_scan->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
    ui->pushButton_scan->setStyleSheet(QStringLiteral("color: #ffffff"));
    ui->pushButton_scan->setText(tr("Scan"));
    ui->pushButton_scan->setImages(SkinImage(QStringLiteral("Button/button160_normal@2x.png")),
                                   SkinImage(QStringLiteral("Button/button160_hover@2x.png")),
                                   SkinImage(QStringLiteral("Button/button160_pressing@2x.png")), QString());
}

void CDuplicateFileView::InitScaningView()
{
    // The braces fill the Parts fields in their declared order. The single braced label_path forms
    // the scanning-label list, which ShowScaningPage clears and ShowScanningPath writes into
    // through its front.
    BindParts({ui->stackedWidget, ui->page_main, ui->page_scanning, ui->page_scanResult, ui->stackedWidget_scanResult,
               ui->label_disk_setting, ui->label_disk_setting2, ui->label_tips, ui->pushButton_cancel, ui->label_gif,
               ui->label_status, {ui->label_path}});
}

void CDuplicateFileView::InitConnect()
{
    connect(ui->pushButton_selectfile, &QPushButton::clicked, this, &CDuplicateFileView::slotSelectFile);
    connect(ui->pushButton_scan, &QPushButton::clicked, this, &CDuplicateFileView::slotScan);
}

void CDuplicateFileView::UpdateScanningData(const std::string& path)
{
    // The size is passed explicitly, so the bytes of the std::string are decoded as UTF-8 exactly
    // up to its length.
    ShowScanningPath(QString::fromUtf8(path.data(), static_cast<int>(path.size())));
}

void CDuplicateFileView::slotScan()
{
    // This is emitted before the page switch. A start that fails posts its return home to the
    // event loop, so that return comes after the scanning page shown here and replaces it.
    emit signalScanStart(m_strScanPath);
    ShowScaningPage();
}

void CDuplicateFileView::slotSelectFile()
{
    // The button is painted at once, before the modal dialog blocks the event loop.
    ui->pushButton_selectfile->repaint();
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Open Directory"), m_strScanPath, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // Focus is set back on the view after the dialog closes.
    setFocus(Qt::OtherFocusReason);
    if (folder.isEmpty()) {
        return;  // cancelled: the folder and its label stay
    }
    ChooseFolder(folder);
    // The tip is about the folder to scan: the new one's.
    SetUnreadableFolderTip(QString::fromStdString(CAppleSystemFunction::UnreadableFolder({folder.toStdString()})));
}
