#include "CDuplicateFileScanResult.h"

#include "CDuplicateFileDelegate.h"
#include "ClickLock.h"
#include "CleanFailureNote.h"
#include "CleanStopQuestion.h"
#include "CleanOutcomeText.h"
#include "CommonTools.h"
#include "CommonZxToolTips.h"
#include "DeleteQuestion.h"
#include "FileModuleLook.h"
#include "FinishedMark.h"
#include "LeaveResultsQuestion.h"
#include "ZxMessageBox.h"
#include "log/LogHandler.h"
#include "ui_DuplicateFileScanResult.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>
#include <QItemSelectionModel>
#include <QMovie>
#include <QScrollBar>

using filemodule::SkinImage;

namespace {

// A column of the header that takes no room while everything in it is
// hidden: a layout's stretch would otherwise give it the row's room.
class ColumnOfShownWidgets : public QVBoxLayout
{
public:
    QSize maximumSize() const override { return isEmpty() ? QSize(0, 0) : QVBoxLayout::maximumSize(); }
};

// Column widths of the list, in pixels; column 7 (clean status) is hidden.
constexpr int kColumnWidths[] = {66, 46, 320, 100, 120, 110, 42, 0};
constexpr int kColumnCount = 8;
// The type column, where a failed row shows its mark instead of its type.
constexpr int kTypeColumn = 5;

QString TreeStyleSheet()
{
    const QString open = SkinImage(QStringLiteral("Combox/dropdown_open.png"));
    const QString closed = SkinImage(QStringLiteral("Combox/dropdown_collapse.png"));
    return QStringLiteral(
               "QTreeView{border:none;background:transparent;}"
               "QTreeView::item{height:60px;background:transparent;color:#333333;border:none;}"
               "QTreeView::item:selected{background:#e8f1f8;color:#333333;}"
               "QTreeView::branch:selected{background:#e8f1f8;}"
               "QTreeView::branch:has-children:!has-siblings:closed,"
               "QTreeView::branch:closed:has-children:has-siblings{border-image:none;image:url(%1);}"
               "QTreeView::branch:open:has-children:!has-siblings,"
               "QTreeView::branch:open:has-children:has-siblings{border-image:none;image:url(%2);}"
               "QScrollBar:vertical{width:6px;background:transparent;margin:0px;border:none;}"
               "QScrollBar::handle:vertical{background:#c6c6c6;border-radius:3px;min-height:6px;}"
               "QScrollBar::handle:vertical:hover{background:#7f7f7f;}"
               "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;border:none;}"
               "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:transparent;}")
        .arg(closed, open);
}

QString ProgressStyleSheet()
{
    return QStringLiteral(
               "QProgressBar{background-color:#ffffff;border:none;}"
               "QProgressBar::chunk{background-color:qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,"
               "stop:0 %1,stop:1 %2);}")
        .arg(QStringLiteral("#0077c4"), QStringLiteral("#04c5ff"));
}

}  // namespace

CDuplicateFileScanResult::CDuplicateFileScanResult(QWidget* parent, ENFirstLevelScanType type)
    : QWidget(parent), ui(std::make_unique<Ui::DuplicateFileScanResult>()), m_enScanType(type)
{
    ui->setupUi(this);  // also binds the four arrows by name

    connect(ui->pushButton_back, &QPushButton::clicked, this, &CDuplicateFileScanResult::slotClickedBackHome);
    connect(ui->pushButton_clean, &QPushButton::clicked, this, &CDuplicateFileScanResult::slotClickedClean);
    connect(ui->pushButton_clean_cancel, &QPushButton::clicked, this,
            &CDuplicateFileScanResult::slotClickedStopClean);
    connect(ui->checkBox_checkAll, QOverload<>::of(&ZxStyleCheckBox::clicked), this,
            &CDuplicateFileScanResult::slotCheckBoxAllClicked);
    connect(ui->checkBox_checkAll, &ZxStyleCheckBox::stateChanged, this,
            &CDuplicateFileScanResult::slotCheckAllStateChanged);

    ui->pushButton_clean->setText(tr("Delete"));
    ui->label_cleaningTips->setText(tr("Please wait, processing..."));
    InitLook();
    InitTree();
}

CDuplicateFileScanResult::~CDuplicateFileScanResult() = default;

bool CDuplicateFileScanResult::IsChineseLanguage() const
{
    return filemodule::IsChinese();
}

void CDuplicateFileScanResult::InitLook()
{
    const QFont px16 = gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16);
    const QFont px12 = gSkin.GetFontStyle(CSkin::FONT_STYLE_PX12);
    for (QWidget* label : std::initializer_list<QWidget*>{ui->label_clean_result_describe, ui->label_total_cn,
                           ui->label_total_size, ui->label_total, ui->label_check_cn, ui->label_check_size,
                           ui->label_check, ui->label_cleaningTips, ui->label_clean_remark}) {
        label->setFont(px16);
    }
    for (QWidget* label : std::initializer_list<QWidget*>{ui->label_name, ui->label_items, ui->label_size, ui->label_type}) {
        label->setFont(px12);
    }

    ui->pushButton_back->setImages(SkinImage(QStringLiteral("Button/back_button_normal@2x.png")),
                                   SkinImage(QStringLiteral("Button/back_button_hover@2x.png")),
                                   SkinImage(QStringLiteral("Button/back_button_pressing@2x.png")), QString());
    ui->pushButton_clean->setFont(px16);
    ui->pushButton_clean->setImages(SkinImage(QStringLiteral("Button/button140_normal@2x.png")),
                                    SkinImage(QStringLiteral("Button/button140_hover@2x.png")),
                                    SkinImage(QStringLiteral("Button/button140_pressing@2x.png")),
                                    SkinImage(QStringLiteral("Button/button140_disable@2x.png")));
    ui->pushButton_clean->setTextColor(QStringLiteral("#ffffff"), QStringLiteral("#ffffff"),
                                       QStringLiteral("#ffffff"), QStringLiteral("#ffffff"));
    ui->pushButton_clean_cancel->setFont(px16);
    ui->pushButton_clean_cancel->setImages(SkinImage(QStringLiteral("Button/button90_white_hover@2x.png")),
                                           SkinImage(QStringLiteral("Button/button90_white_hover@2x.png")),
                                           SkinImage(QStringLiteral("Button/button90_white_pressing@2x.png")),
                                           QString());
    ui->pushButton_clean_cancel->setTextColor(QStringLiteral("#333333"), QStringLiteral("#333333"),
                                              QStringLiteral("#ffffff"), QString());

    ui->checkBox_checkAll->setText(tr("Select All"));
    ui->checkBox_checkAll->SetFont(px12);
    const QString sortNormal = SkinImage(QStringLiteral("Combox/sort_normal@2x.png"));
    for (ZxStyleButton* arrow : {ui->pushButton_orderByName, ui->pushButton_orderBytems, ui->pushButton_orderByType}) {
        arrow->setImages(sortNormal, sortNormal, sortNormal, QString());
    }
    const QString sortDesc = SkinImage(QStringLiteral("Combox/sort_desc@2x.png"));
    ui->pushButton_orderBySize->setImages(sortDesc, sortDesc, sortDesc, QString());

    ui->progressBar_Cleaning->setStyleSheet(ProgressStyleSheet());
    ui->progressBar_Cleaning->setTextVisible(false);
    ui->progressBar_Cleaning->setRange(0, 100);
    ui->widget_checkSize->hide();
    ui->pushButton_clean->setEnabled(false);

    if (m_enScanType == FIRST_SCAN_LARGE_FILES) {
        ui->label_items->setText(tr("Last Used"));
    } else if (m_enScanType == FIRST_SCAN_DUPLICATES) {
        // Every copy starts ticked: "Select All" stands for them (and enables
        // "Delete" through its state change).
        ui->checkBox_checkAll->setCheckState(Qt::PartiallyChecked);
        ui->pushButton_clean->setEnabled(true);
        m_bCheckAll = true;
    }

    ui->label_clean_logo->setPixmap(QPixmap(SkinImage(finishedmark::PageImage(false))));
    // After a deletion, a mark before the sentence: whether anything failed.
    m_pCleanMark = new QLabel(ui->page_title_scanResult);
    m_pCleanMark->setObjectName(QStringLiteral("label_clean_mark"));
    m_pCleanMark->setFixedSize(20, 20);
    m_pCleanMark->setScaledContents(true);
    m_pCleanMark->hide();
    ui->horizontalLayout_title->insertWidget(ui->horizontalLayout_title->indexOf(ui->label_clean_result_describe),
                                             m_pCleanMark);
    // The sentence takes the room left of "Delete" and wraps to a second
    // line where one is not enough: it never runs under the button. Under
    // it, why a deletion kept files (CleanFailureNote).
    ui->label_clean_result_describe->setWordWrap(true);
    ui->label_clean_result_describe->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* reason = new QLabel(ui->page_title_scanResult);
    reason->setObjectName(QStringLiteral("label_clean_reason"));
    reason->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX12));
    reason->setStyleSheet(QStringLiteral("color:#808080;"));
    reason->setWordWrap(true);
    reason->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    const int at = ui->horizontalLayout_title->indexOf(ui->label_clean_result_describe);
    // Centred in the header as one block; with both hidden (the sizes'
    // sentence shows instead) it takes no room.
    auto* describe = new ColumnOfShownWidgets;
    describe->setSpacing(2);
    describe->addWidget(ui->label_clean_result_describe);  // moved out of the title's row
    describe->addWidget(reason);
    ui->horizontalLayout_title->insertLayout(at, describe, 1);
    ui->horizontalLayout_title->setAlignment(describe, Qt::AlignVCenter);
    m_pFailureNote = new CleanFailureNote(m_pCleanMark, reason, ui->treeView_result->viewport());
    m_pMovie = new QMovie(SkinImage(QStringLiteral("gif/cancelling.gif")), QByteArray(), ui->label_gif_cancleing);
    ui->label_gif_cancleing->setMovie(m_pMovie);
    m_pStopQuestion = new CCleanStopQuestion(
        {ui->pushButton_clean_cancel, ui->label_cleaningTips, ui->label_gif_cancleing, m_pMovie, ui->progressBar_Cleaning},
        this);
    connect(m_pStopQuestion, &CCleanStopQuestion::signalHold, this, &CDuplicateFileScanResult::signalCleanHold);
    connect(m_pStopQuestion, &CCleanStopQuestion::signalStop, this, &CDuplicateFileScanResult::signalCleanStop);
    ui->label_gif_cancleing->hide();

    if (IsChineseLanguage()) {
        ui->label_check->hide();
        ui->label_total->hide();
    } else {
        ui->label_check_cn->hide();
        ui->label_total_cn->hide();
    }
}

void CDuplicateFileScanResult::InitTree()
{
    QTreeView* view = ui->treeView_result;
    if (!m_pDelegate) {
        m_pDelegate = new CDuplicateFileDelegate(this);
        view->setItemDelegate(m_pDelegate);
        connect(m_pDelegate, &CDuplicateFileDelegate::SignalCheckBoxClicked, this,
                &CDuplicateFileScanResult::SlotTreeViewCheckBoxClicked);
        connect(m_pDelegate, &CDuplicateFileDelegate::SignalItemClicked, this,
                &CDuplicateFileScanResult::SlotItemClicked);
        connect(m_pDelegate, &CDuplicateFileDelegate::SignalClickWarningIcon, this,
                &CDuplicateFileScanResult::SlotClickWarningIcon);
    }
    if (!m_pTreeModel) {
        m_pTreeModel = new CTreeModel(m_enScanType, this);
        connect(m_pTreeModel, &QAbstractItemModel::modelReset, this, [this] { m_openGroups.clear(); });
    }
    view->setModel(m_pTreeModel);
    connect(view, &QTreeView::expanded, this, [this](const QModelIndex& index) {
        if (!m_openGroups.contains(index)) {
            m_openGroups.append(QPersistentModelIndex(index));
        }
    });
    connect(view, &QTreeView::collapsed, this,
            [this](const QModelIndex& index) { m_openGroups.removeAll(QPersistentModelIndex(index)); });

    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setFocusPolicy(Qt::WheelFocus);
    view->setAttribute(Qt::WA_MacShowFocusRect, false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->hide();
    // Every row is 60 pixels high: the view measures one row instead of
    // asking for each of many thousands.
    view->setUniformRowHeights(true);
    // A file's name or path too long for its column loses its middle: the
    // end, the file's own name, tells copies apart (the whole text is the
    // name cell's tool tip).
    view->setTextElideMode(Qt::ElideMiddle);
    view->setStyleSheet(TreeStyleSheet());
    UpdataModelColumnSet();
}

void CDuplicateFileScanResult::UpdataModelColumnSet()
{
    QTreeView* view = ui->treeView_result;
    view->header()->setStretchLastSection(false);
    for (int column = 0; column < kColumnCount; ++column) {
        view->setColumnWidth(column, kColumnWidths[column]);
    }
    view->setColumnHidden(7, true);
    view->horizontalScrollBar()->setEnabled(false);
    view->horizontalScrollBar()->hide();
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX12));
}

// --- driven by the controller ----------------------------------------------------------

bool CDuplicateFileScanResult::SetScanResultData(CItemData* root)
{
    if (!root) {
        CommonTools::PrintLogInfo(QStringLiteral("data is null, show scanResult view failed."));
        return false;
    }
    m_pRootItem = root;
    connect(root, &CItemData::signalCleanFinish, this, &CDuplicateFileScanResult::slotUpdataProgressBar);
    // The tree is deleted by its factory; a page released later must not
    // reach it in between.
    connect(root, &CItemData::signalAboutToBeDeleted, this, [this](CItemData* node) {
        if (node == m_pRootItem) {
            m_pRootItem = nullptr;
        }
    });
    m_pTreeModel->SetTreeData(root);
    UpdataModelColumnSet();
    return true;
}

void CDuplicateFileScanResult::UpdataTotalDataSize(long long size)
{
    QString text = CommonTools::TrasnferSizeToQString(size);
    if (IsChineseLanguage()) {
        text += QChar(0xFF0C);
    }
    ui->label_total_size->setText(text);
}

void CDuplicateFileScanResult::SetLabelCleanResult(const QString& text)
{
    ui->label_clean_result_describe->setText(text);
    m_pCleanMark->hide();  // a new sentence: a deletion's mark is set again with it
    m_pFailureNote->Show(QString());
    if (!isHidden()) {
        ui->widget_checkSize->hide();
        ui->label_clean_result_describe->show();
    }
}

void CDuplicateFileScanResult::ShowScanResultView()
{
    ui->stackedWidget_result->setCurrentWidget(ui->page_result);
}

void CDuplicateFileScanResult::ShowClosingView(const QString& text)
{
    ui->stackedWidget_result->setCurrentWidget(ui->page_clean_success);
    ui->label_clean_remark->setText(text);
    for (QWidget* widget : std::initializer_list<QWidget*>{ui->checkBox_checkAll, ui->pushButton_orderByName,
                            ui->pushButton_orderBytems, ui->pushButton_orderBySize, ui->pushButton_orderByType,
                            ui->pushButton_clean}) {
        widget->hide();
    }
}

void CDuplicateFileScanResult::ShowNoDataView()
{
    ShowClosingView(m_enScanType == FIRST_SCAN_LARGE_FILES ? tr("No large files found.")
                                                           : tr("No duplicate files found."));
}

void CDuplicateFileScanResult::SetFinishedMark(bool anyFailed)
{
    m_pCleanMark->setPixmap(QPixmap(SkinImage(finishedmark::HeaderImage(anyFailed))));
    m_pCleanMark->setVisible(!ui->label_clean_result_describe->isHidden());
    m_pFailureNote->Show(anyFailed && !ui->label_clean_result_describe->isHidden()
                             ? CleanOutcomeText::ForNodes({m_pRootItem})
                             : QString());
}

void CDuplicateFileScanResult::ShowCleanSuccessView(int deletedFiles)
{
    // What was deleted, not "all files": the kept copies of a duplicate
    // group are still there.
    ShowClosingView(deletedFiles == 1 ? tr("1 file has been deleted.")
                                      : tr("%1 files have been deleted.").arg(deletedFiles));
}

void CDuplicateFileScanResult::SetHeaderPage(EPageHeaderPage page)
{
    if (page >= 0 && page < ui->stackedWidget_title->count() && ui->stackedWidget_title->currentIndex() != page) {
        ui->stackedWidget_title->setCurrentIndex(page);
    }
    if (page == HEADER_PAGE_CLEANING) {
        ui->pushButton_clean_cancel->show();
    }
    // The worker deletes what was ticked when the deletion began: while it
    // runs, neither a file's box nor "Select All" may change what is shown.
    const bool readOnly = page == HEADER_PAGE_CLEANING;
    if (m_pDelegate) {
        m_pDelegate->SetReadOnly(readOnly);
    }
    ClickLock::Apply(ui->checkBox_checkAll, readOnly);
}

void CDuplicateFileScanResult::UpdateCleanEnd()
{
    emit signalCloseMessageBox();
    UpdataCheckboxAllCheckedState();
}

// --- sorting --------------------------------------------------------------------------------

void CDuplicateFileScanResult::on_pushButton_orderByName_clicked()
{
    SortDataShow(m_enSortType == TREE_SORT_NAME_ASC ? TREE_SORT_NAME_DESC : TREE_SORT_NAME_ASC);
}

void CDuplicateFileScanResult::on_pushButton_orderBytems_clicked()
{
    SortDataShow(m_enSortType == TREE_SORT_ITEMS_DESC ? TREE_SORT_ITEMS_ASC : TREE_SORT_ITEMS_DESC);
}

void CDuplicateFileScanResult::on_pushButton_orderBySize_clicked()
{
    SortDataShow(m_enSortType == TREE_SORT_SIZE_DESC ? TREE_SORT_SIZE_ASC : TREE_SORT_SIZE_DESC);
}

void CDuplicateFileScanResult::on_pushButton_orderByType_clicked()
{
    SortDataShow(m_enSortType == TREE_SORT_TYPE_ASC ? TREE_SORT_TYPE_DESC : TREE_SORT_TYPE_ASC);
}

void CDuplicateFileScanResult::updateButtonOrderIcon(ENTreeViewSortType order)
{
    auto arrowOf = [this](int sort) -> ZxStyleButton* {
        switch (sort) {
        case TREE_SORT_NAME_DESC:
        case TREE_SORT_NAME_ASC: return ui->pushButton_orderByName;
        case TREE_SORT_SIZE_DESC:
        case TREE_SORT_SIZE_ASC: return ui->pushButton_orderBySize;
        case TREE_SORT_ITEMS_DESC:
        case TREE_SORT_ITEMS_ASC: return ui->pushButton_orderBytems;
        case TREE_SORT_TYPE_DESC:
        case TREE_SORT_TYPE_ASC: return ui->pushButton_orderByType;
        default: return nullptr;
        }
    };
    if (ZxStyleButton* previous = arrowOf(m_enSortType)) {
        const QString normal = SkinImage(QStringLiteral("Combox/sort_normal@2x.png"));
        previous->setImages(normal, normal, normal, QString());
    }
    if (ZxStyleButton* current = arrowOf(order)) {
        const bool descending = order == TREE_SORT_NAME_DESC || order == TREE_SORT_SIZE_DESC
            || order == TREE_SORT_ITEMS_DESC || order == TREE_SORT_TYPE_DESC;
        const QString image = SkinImage(descending ? QStringLiteral("Combox/sort_desc@2x.png")
                                                   : QStringLiteral("Combox/sort_asc@2x.png"));
        current->setImages(image, image, image, QString());
    }
    for (ZxStyleButton* arrow : {ui->pushButton_orderByName, ui->pushButton_orderBytems, ui->pushButton_orderBySize,
                                 ui->pushButton_orderByType}) {
        arrow->update();
    }
}

void CDuplicateFileScanResult::SortDataShow(ENTreeViewSortType order)
{
    updateButtonOrderIcon(order);
    m_pTreeModel->SortModel(order);
    // Attached anew, the view shows the new order with every group closed.
    QTreeView* view = ui->treeView_result;
    QItemSelectionModel* oldSelection = view->selectionModel();
    view->setModel(nullptr);
    delete oldSelection;
    oldSelection = view->selectionModel();
    view->setModel(m_pTreeModel);
    delete oldSelection;
    m_openGroups.clear();
    UpdataModelColumnSet();
    m_enSortType = order;
}

// --- deleting -----------------------------------------------------------------------------

void CDuplicateFileScanResult::updataProgressBarTotal()
{
    m_nCleanTotal = GetSelectedDataNum();
    m_nCleanDone = 0;
    m_nFailedAtPassStart = m_pRootItem ? m_pRootItem->GetFailedCount() : 0;
    ui->progressBar_Cleaning->setValue(0);
    ui->label_gif_cancleing->hide();
    ui->progressBar_Cleaning->show();
    ui->label_cleaningTips->setText(tr("Please wait, processing..."));
}

void CDuplicateFileScanResult::slotClickedClean()
{
    // The files go for good (nothing goes to the Trash): one question first,
    // which also says when every copy of some content is ticked. Only Yes
    // deletes; No is what Enter answers.
    const QString question = DeleteQuestion::Text(GetSelectedDataNum(), GetSelectedDatasize());
    const QString lost = GetWholeGroupsSelected() > 0 ? tr("No copy of these files will be left on this computer.")
                                                      : QString();
    if (!Confirm(question, lost)) {
        return;
    }
    // The answer reaches the engine through the groups (see
    // CItemData::SetGroupAnswer): the clean worker copies the records
    // of this pass right after signalClean, within this click.
    MarkWholeGroupsConfirmed();
    updataProgressBarTotal();
    emit signalClean();
}

void CDuplicateFileScanResult::slotUpdataProgressBar(CItemData* item)
{
    // The root signals with null after every file whose deletion ended (and
    // after an original that leaves with its last copy), with itself when
    // its own status is set. Progress is the files of this pass that were
    // deleted or failed: the worker sets the root's cleaned count to 0 when
    // the pass starts, and the failed count grows from its value then.
    if (item != nullptr) {
        return;
    }
    m_nCleanDone = m_pRootItem ? m_pRootItem->GetCleanedCount() + m_pRootItem->GetFailedCount() - m_nFailedAtPassStart
                               : m_nCleanDone + 1;
    int value = 100;
    if (m_nCleanTotal != 0) {
        value = std::min(99, static_cast<int>(static_cast<long long>(m_nCleanDone) * 100 / m_nCleanTotal));
    }
    if (ui->progressBar_Cleaning->value() != value) {
        ui->progressBar_Cleaning->setValue(value);
    }
}

void CDuplicateFileScanResult::slotClickedStopClean()
{
    // The end of the deletion closes the question unanswered.
    m_pStopQuestion->Ask(
        [this] {
            return Confirm(tr("Are you sure you want to stop the process?"),
                           tr("The remaining files will not be deleted after you stop."), true);
        },
        tr("Cancelling..."));
}

bool CDuplicateFileScanResult::Confirm(const QString& text, QString details, bool closedByCleanEnd)
{
    // No is the default of a box that shows it.
    ZxMessageBox box(text, QString(), ZxMessageBox::MSGBOX_YES | ZxMessageBox::MSGBOX_NO, this, true);
    if (!details.isEmpty()) {
        box.setDetailsText(details);
    }
    if (closedByCleanEnd) {
        connect(this, &CDuplicateFileScanResult::signalCloseMessageBox, &box, &ZxMessageBox::slotCloseView);
    }
    box.exec();
    return box.GetClickedBtn() == ZxMessageBox::MSGBOX_YES;
}

// --- leaving ------------------------------------------------------------------------------

bool CDuplicateFileScanResult::GetDuplicateFileReturnDirect()
{
    if (m_enScanType != FIRST_SCAN_DUPLICATES || !m_pRootItem) {
        return m_pRootItem == nullptr;
    }
    for (int i = 0; i < m_pRootItem->DataCount(); ++i) {
        const CItemData* group = m_pRootItem->At(i);
        if (group->GetItems() - group->GetFailedCount() >= 2) {
            return false;
        }
    }
    return true;
}

void CDuplicateFileScanResult::slotClickedBackHome()
{
    const bool ask = m_pRootItem && m_pRootItem->DataCount() > 0
        && m_pRootItem->GetItems() != m_pRootItem->GetFailedCount() && !GetDuplicateFileReturnDirect();
    if (!ask) {
        emit signalReturnHome();
        return;
    }
    if (Confirm(LeaveResultsQuestion::Text(), LeaveResultsQuestion::Details())) {
        emit signalReturnHome();
    }
}

// --- rows -------------------------------------------------------------------------------------

QString CDuplicateFileScanResult::GetWarningToolTipsText(const CItemData* node)
{
    return CleanOutcomeText::ForNode(node);
}

void CDuplicateFileScanResult::SlotClickWarningIcon(ENItemCleanStatus, int Ypos)
{
    // The delegate's mark of the type column: 53 to 71 pixels into the cell,
    // 25 to 40 below its top (Ypos is the top less 45); the tip stays on the
    // list, under the header sentence.
    QWidget* list = ui->treeView_result->viewport();
    const int left = ui->treeView_result->header()->sectionViewportPosition(kTypeColumn);
    const QPoint inMark(left + 53, Ypos + 45 + 25);
    const QRect mark(list->mapToGlobal(inMark), QSize(18, 15));
    // The row of the mark (a failed row has its object: the clean worker
    // made it).
    const QModelIndex index = ui->treeView_result->indexAt(inMark);
    const CItemData* node = index.isValid() && m_pTreeModel ? m_pTreeModel->itemFromIndex(index) : nullptr;
    CommonZxToolTips::GetInstance()->ShowBeside(GetWarningToolTipsText(node), mark, list);
}

void CDuplicateFileScanResult::SlotItemClicked(const QModelIndex& index)
{
    if (!index.isValid() || index.model() != m_pTreeModel) {
        return;
    }
    const QModelIndex parent = index.parent();
    m_pTreeModel->valueChanged(m_pTreeModel->index(index.row(), 0, parent));
    m_pTreeModel->valueChanged(m_pTreeModel->index(index.row(), 1, parent));
}

void CDuplicateFileScanResult::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

void CDuplicateFileScanResult::hideEvent(QHideEvent* event)
{
    m_pMovie->stop();
    ui->label_gif_cancleing->hide();
    ui->progressBar_Cleaning->show();
    QWidget::hideEvent(event);
}
