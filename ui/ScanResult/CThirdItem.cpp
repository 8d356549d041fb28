/*
 * The detail pane of one category: a description, a header with Select All and name and size sort
 * buttons over a tree of the category's items, and a success page stacked behind that list. The
 * constructor builds the form through Ui_CThirdItem and connects the pane's box and the tree's
 * signals. SetRightModel then binds a category item: it sets the description, the tree's data and
 * the box state. Selection flows both ways: a click on the box goes out to the page and into the
 * tree, the tree's root state comes back into the box, and the page's Select All arrives through
 * slotCheckBoxChanged. After a clean, slotCheckBoxAllChanged refreshes the box and may switch to
 * the success page, using m_bHadItems recorded at binding.
 */
#include "CThirdItem.h"

#include "CItemData.h"
#include "CSkin.h"
#include "ClickLock.h"
#include "FormBuild.h"
#include "ZxLabel.h"
#include "ZxStyleButton.h"
#include "ZxStyleButtonWidget.h"
#include "ZxStyleCheckBox.h"
#include "ZxTreeView.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPixmap>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

using formbuild::Image;

// A one-pixel grey rule.
QLabel* Separator(QWidget* parent, const char* name)
{
    // The rule is an empty label whose one-pixel height and background colour draw the line.
    auto* line = formbuild::Make<QLabel>(parent, name);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background-color: #e6e5e6"));
    return line;
}

// The same image goes into the first three slots of setImages and none into the fourth, so the
// sort arrow does not change between the states those slots cover.
void SetSortImage(ZxStyleButton* button, const char* name)
{
    const QString image = Image(name);
    button->setImages(image, image, image, QString());
}

}  // namespace

// The pane's form: description, separator, and a stack of the item list and
// the success page.
class Ui_CThirdItem
{
public:
    QVBoxLayout* verticalLayout;
    QWidget* widget_3;
    QHBoxLayout* layout_describe;
    ZxLabel* label_describe;
    QLabel* label;
    // The stack holds the item list at index 0 and the success page at index 1, in the order they
    // are added below; setupUi opens it on index 0.
    QStackedWidget* stackedWidget_result;
    QWidget* page_result;
    QVBoxLayout* layout_result;
    QWidget* widget_4;
    QHBoxLayout* layout_header;
    ZxStyleCheckBox* checkBox_third_all;
    ZxStyleButtonWidget* widget_name;
    QHBoxLayout* layout_name;
    QLabel* label_third_name;
    ZxStyleButton* pushButton_order_byname;
    ZxStyleButtonWidget* widget_size;
    QHBoxLayout* layout_size;
    QLabel* label_third_size;
    ZxStyleButton* pushButton_order_bysize;
    QLabel* label_2;
    QVBoxLayout* layout_tree;
    ZxTreeView* treeView_result;
    QWidget* page_clean_success;
    QVBoxLayout* layout_success;
    QHBoxLayout* layout_logo;
    QLabel* label_clean_logo;
    QLabel* label_clean_remark;

    // `page`: the first-level type of the result page the pane is on.
    void setupUi(QWidget* form, ENFirstLevelScanType page)
    {
        using namespace formbuild;
        form->setObjectName(QStringLiteral("CThirdItem"));
        form->setFixedSize(459, 590);
        form->setStyleSheet(QStringLiteral("background-color: transparent;\nborder-bottom-right-radius:8px 8px;"));
        verticalLayout = MakeBox<QVBoxLayout>(form, 0, 0, 0, 0, 0);

        widget_3 = Make<QWidget>(form, "widget_3", 458, 80);
        layout_describe = MakeBox<QHBoxLayout>(widget_3, 0, 20, 0, 0, 0);
        label_describe = Make<ZxLabel>(widget_3, "label_describe", 400, 80);
        label_describe->setWordWrap(true);
        label_describe->setStyleSheet(QStringLiteral("color:#333333;"));
        layout_describe->addWidget(label_describe);
        layout_describe->addStretch();
        verticalLayout->addWidget(widget_3);
        label = Separator(form, "label");
        verticalLayout->addWidget(label);

        stackedWidget_result = Make<QStackedWidget>(form, "stackedWidget_result", 459, 510);
        // Both pages become children of the stack when they are added to it further down.
        page_result = Make<QWidget>(nullptr, "page_result");
        page_result->setMinimumSize(459, 510);
        page_result->setMaximumWidth(590);
        layout_result = MakeBox<QVBoxLayout>(page_result, 0, 0, 0, 0, 0);

        widget_4 = Make<QWidget>(page_result, "widget_4");
        widget_4->setFixedHeight(40);
        layout_header = MakeBox<QHBoxLayout>(widget_4, 0, 26, 0, 58, 0);
        checkBox_third_all = Make<ZxStyleCheckBox>(widget_4, "checkBox_third_all");
        layout_header->addWidget(checkBox_third_all);
        layout_header->addStretch();
        widget_name = Make<ZxStyleButtonWidget>(widget_4, "widget_name");
        widget_name->setFixedHeight(40);
        layout_name = MakeBox<QHBoxLayout>(widget_name, 5, 27, 0, 30, 0);
        label_third_name = Make<QLabel>(widget_name, "label_third_name");
        label_third_name->setStyleSheet(QStringLiteral("color:#333333;"));
        layout_name->addWidget(label_third_name);
        pushButton_order_byname = Make<ZxStyleButton>(widget_name, "pushButton_order_byname", 11, 15);
        layout_name->addWidget(pushButton_order_byname);
        layout_header->addWidget(widget_name);
        layout_header->addStretch();
        widget_size = Make<ZxStyleButtonWidget>(widget_4, "widget_size");
        layout_size = MakeBox<QHBoxLayout>(widget_size, 5, 0, 0, 0, 0);
        label_third_size = Make<QLabel>(widget_size, "label_third_size");
        label_third_size->setStyleSheet(QStringLiteral("color:#333333;"));
        layout_size->addWidget(label_third_size);
        pushButton_order_bysize = Make<ZxStyleButton>(widget_size, "pushButton_order_bysize", 11, 15);
        layout_size->addWidget(pushButton_order_bysize);
        layout_header->addWidget(widget_size);
        layout_result->addWidget(widget_4);
        label_2 = Separator(page_result, "label_2");
        layout_result->addWidget(label_2);

        layout_tree = MakeBox<QVBoxLayout>(nullptr, 0, 0, 10, 0, 0);
        // The tree is given the first-level type of the page that holds the pane, passed on from
        // the constructor.
        treeView_result = new ZxTreeView(page, page_result);
        treeView_result->setObjectName(QStringLiteral("treeView_result"));
        treeView_result->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        layout_tree->addWidget(treeView_result);
        layout_result->addLayout(layout_tree);
        stackedWidget_result->addWidget(page_result);

        page_clean_success = Make<QWidget>(nullptr, "page_clean_success", 459, 590);
        layout_success = MakeBox<QVBoxLayout>(page_clean_success, 0, 0, 0, 0, 100);
        layout_logo = MakeBox<QHBoxLayout>(nullptr, 0, 0, 140, 0, 30);
        label_clean_logo = Make<QLabel>(page_clean_success, "label_clean_logo", 90, 90);
        label_clean_logo->setScaledContents(true);
        layout_logo->addWidget(label_clean_logo);
        layout_success->addLayout(layout_logo);
        label_clean_remark = Make<QLabel>(page_clean_success, "label_clean_remark");
        label_clean_remark->setStyleSheet(QStringLiteral("color:#333333;"));
        label_clean_remark->setAlignment(Qt::AlignCenter);
        layout_success->addWidget(label_clean_remark);
        layout_success->addStretch();
        stackedWidget_result->addWidget(page_clean_success);
        verticalLayout->addWidget(stackedWidget_result);

        // connectSlotsByName hooks on_pushButton_order_byname_clicked and
        // on_pushButton_order_bysize_clicked to the buttons by object name, so renaming a button
        // or its slot quietly stops sorting.
        retranslateUi(form);
        stackedWidget_result->setCurrentIndex(0);
        QMetaObject::connectSlotsByName(form);
    }

    void retranslateUi(QWidget* form)
    {
        // The texts are translated under the "CThirdItem" context, and retranslateUi runs only
        // from setupUi, so later setters such as SetTitleSize are not overwritten.
        form->setWindowTitle(QCoreApplication::translate("CThirdItem", "Form"));
        checkBox_third_all->setText(QCoreApplication::translate("CThirdItem", "Select All"));
        label_third_name->setText(QCoreApplication::translate("CThirdItem", "Name"));
        label_third_size->setText(QCoreApplication::translate("CThirdItem", "Size"));
        label_clean_remark->setText(QCoreApplication::translate("CThirdItem", "Cleanup Complete!"));
    }
};

// The three connections made here are repeated in InitConnect with Qt::UniqueConnection.
CThirdItem::CThirdItem(ENFirstLevelScanType page, QWidget* parent) : QWidget(parent), ui(new Ui_CThirdItem)
{
    ui->setupUi(this, page);
    InitView();
    connect(ui->checkBox_third_all, qOverload<>(&ZxStyleCheckBox::clicked), this, &CThirdItem::slotCheckBoxAllClicked);
    connect(ui->treeView_result, &ZxTreeView::SignalRootNodeCheckStateChanged, this,
            &CThirdItem::slotTreeNodeCheckBoxChanged);
    // The tree's size signal is forwarded unchanged as the pane's own signal, for the page to
    // total the selection.
    connect(ui->treeView_result, &ZxTreeView::SignalCheckedDataSizeChanged, this,
            &CThirdItem::SignalCheckedDataSizeChanged);
}

CThirdItem::~CThirdItem()
{
    delete ui;
}

// Qt::UniqueConnection finds the identical connections the constructor made, so calling this adds
// no second connection and each signal still reaches its slot once.
void CThirdItem::InitConnect()
{
    connect(ui->checkBox_third_all, qOverload<>(&ZxStyleCheckBox::clicked), this, &CThirdItem::slotCheckBoxAllClicked,
            Qt::UniqueConnection);
    connect(ui->treeView_result, &ZxTreeView::SignalRootNodeCheckStateChanged, this,
            &CThirdItem::slotTreeNodeCheckBoxChanged, Qt::UniqueConnection);
    connect(ui->treeView_result, &ZxTreeView::SignalCheckedDataSizeChanged, this,
            &CThirdItem::SignalCheckedDataSizeChanged, Qt::UniqueConnection);
}

void CThirdItem::InitView()
{
    // The pane always opens on the list; nothing else in this file switches back from the success
    // page.
    ui->stackedWidget_result->setCurrentWidget(ui->page_result);
    const QFont small = gSkin.GetFontStyle(CSkin::FONT_STYLE_PX12);
    ui->label_describe->setFont(small);
    ui->label_third_size->setFont(small);
    ui->label_third_name->setFont(small);
    ui->label_clean_remark->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
    ui->label_clean_logo->setPixmap(QPixmap(Image("Common/complete_icon@2x.png")));
    SetSortImage(ui->pushButton_order_byname, "Combox/sort_normal@2x.png");
    SetSortImage(ui->pushButton_order_bysize, "Combox/sort_desc@2x.png");
    ui->pushButton_order_byname->setCursor(Qt::PointingHandCursor);
    ui->pushButton_order_bysize->setCursor(Qt::PointingHandCursor);
}

ZxTreeView* CThirdItem::GetTreeView() const
{
    return ui->treeView_result;
}

// The category is read back from the tree's model root rather than kept in a field of the pane, so
// it follows whatever the tree was last given.
CItemData* CThirdItem::Category() const
{
    return ui->treeView_result->GetModel()->GetRootItem();
}

bool CThirdItem::SetRightModel(CItemData* item)
{
    const int type = item ? item->GetIdentify().toInt() : 0;  // an unreadable text reads as 0
    // A type that matches no case gets an empty description, which leaves the description label
    // blank.
    ui->label_describe->setText(GetDescribeBySecondType(type));
    ui->treeView_result->SetTreeData(item);
    if (item != nullptr) {
        // m_bHadItems tells a category that a clean emptied (true here) from one that was empty
        // from the start, which keeps its empty list instead of the success page.
        m_bHadItems = item->DataCount() > 0;
        // The item's stored state is cast directly, so its values are used as Qt's check states.
        ui->checkBox_third_all->setCheckState(static_cast<Qt::CheckState>(item->m_nCheckState));
        // With no items and no rows without entries, the box is unticked whatever the stored state
        // was: a stored Checked with 0 items and 0 such rows shows unticked.
        if (item->GetItems() == 0 && item->GetRowsWithoutEntries() == 0) {
            ui->checkBox_third_all->setChecked(false);
        }
    }
    return true;
}

// Each known second-level type maps to one translated sentence; the chat-data case alone builds
// rich text, a grey sentence followed by an orange note, each translated on its own.
QString CThirdItem::GetDescribeBySecondType(const int& type)
{
    switch (type) {
    case SECOND_SCAN_SYSTEM_JUNK:
        return tr("Clean up the system's old logs, the software packages it downloaded and login items whose "
                  "program is gone.");
    case SECOND_SCAN_TRASH_BIN:
        return tr("Empty the Trash of your desktop.");
    case SECOND_SCAN_APP_JUNK:
        return tr("Erase the caches and crash reports of your applications that take up disk space.");
    case SECOND_SCAN_ITUNES_JUNK:
        return tr("Clear iTunes cache and broken downloads.");
    case SECOND_SCAN_IOS_JUNK:
        return tr("Clean up outdated iOS device backups, apps and software updates.");
    case SECOND_SCAN_DOWNLOADS:
        return tr("Clean up the files of the Downloads folder to release more disk space. You are asked before they "
                  "are deleted for good.");
    case SECOND_SCAN_UNUSED_DISK_IMAGES:
        return tr("Clean up the disk images you no longer use to release more space.");
    case SECOND_SCAN_CHAT_DATA:
        return QStringLiteral("<font color='#333333'>%1 </b>")
                   .arg(tr("Clean up chat sessions to release more space.")) +
               QStringLiteral("<font color='#F07B0C'>%1 </b>")
                   .arg(tr("Note: The cleanup results will be refreshed after restarting your computer."));
    case SECOND_SCAN_MAIL_ATTACHMENTS:
        return tr("Clean up local copies of mail attachments. The deleted items can be acquired in the email again.");
    case SECOND_SCAN_PHOTO_JUNK:
        return tr("Clear your photo library cache without affecting your actual photos.");
    case SECOND_SCAN_ONLINE_TRACES:
        return tr("Clean up all local storage items from browser and the Wi-Fi networks list this computer keeps, "
                  "especially unsecured Wi-Fi networks.");
    case SECOND_SCAN_USAGE_TRACES:
        return tr("Clean up the applications, documents and servers you used recently, as the desktop's list of "
                  "recent files keeps them.");
    case SECOND_SCAN_LOGIN_ITEMS:
        return tr("Disable items that automatically open whenever you log in.");
    case SECOND_SCAN_HEAVY_CONSUMERS:
        return tr("Ostrel can help you easily deactivate the heavy consumers which occupy the CPU by over 20% or "
                  "the size over 500MB here.");
    case SECOND_SCAN_INTERNET_EXTENSIONS:
        return tr("Remove the shared plugins of the browsers and other networking applications.");
    case SECOND_SCAN_QUICKLOOK_EXTENSIONS:
        return tr("QuickLook plugins make quick previews of files. You can remove those that may slow down your "
                  "computer.");
    case SECOND_SCAN_SPOTLIGHT_EXTENSIONS:
        return tr("Spotlight plugins let the system's search read more kinds of files. You can remove those you do "
                  "not need with Ostrel.");
    case SECOND_SCAN_SAFARI_EXTENSIONS:
        return tr("Remove the Safari plugins to speed up your computer.");
    case SECOND_SCAN_DICTIONARY_EXTENSIONS:
        return tr("You can easily remove the dictionary extensions you do not need.");
    default:
        return QString();
    }
}

// This replaces the size column's heading, which retranslateUi sets to "Size".
void CThirdItem::SetTitleSize(const QString& text)
{
    ui->label_third_size->setText(text);
}

// This replaces the success page's default "Cleanup Complete!" line.
void CThirdItem::SetCleanFinishRemark(const QString& text)
{
    ui->label_clean_remark->setText(text);
}

// Both the pane's box and the tree are locked, so neither Select All nor a row can change the
// selection; the sort buttons are not touched and keep working.
void CThirdItem::SetReadOnly(bool readOnly)
{
    ClickLock::Apply(ui->checkBox_third_all, readOnly);
    ui->treeView_result->SetReadOnly(readOnly);
}

// The column being sorted shows its direction and the other shows the neutral arrow; for example
// TREE_SORT_SIZE_ASC gives name normal and size ascending. An unknown sort type returns before any
// image changes.
void CThirdItem::updateButtonOrderIcon(ENTreeViewSortType type)
{
    const char* name = nullptr;
    const char* size = nullptr;
    switch (type) {
    case TREE_SORT_NAME_DESC:
        name = "Combox/sort_desc@2x.png";
        size = "Combox/sort_normal@2x.png";
        break;
    case TREE_SORT_NAME_ASC:
        name = "Combox/sort_asc@2x.png";
        size = "Combox/sort_normal@2x.png";
        break;
    case TREE_SORT_SIZE_DESC:
        name = "Combox/sort_normal@2x.png";
        size = "Combox/sort_desc@2x.png";
        break;
    case TREE_SORT_SIZE_ASC:
        name = "Combox/sort_normal@2x.png";
        size = "Combox/sort_asc@2x.png";
        break;
    default:
        return;
    }
    SetSortImage(ui->pushButton_order_byname, name);
    SetSortImage(ui->pushButton_order_bysize, size);
    // Each button is asked to repaint so the new arrow shows at once.
    ui->pushButton_order_byname->update();
    ui->pushButton_order_bysize->update();
}

// Each column has its own direction flag, read first and then flipped, so clicks on one column
// alternate between ascending and descending; sorting by size does not reset the name flag.
void CThirdItem::on_pushButton_order_byname_clicked()
{
    // With the flag false the click sorts descending and sets the flag, so the next click sorts
    // ascending.
    const ENTreeViewSortType order = m_bNameAscending ? TREE_SORT_NAME_ASC : TREE_SORT_NAME_DESC;
    m_bNameAscending = !m_bNameAscending;
    ui->treeView_result->SortDataShow(order);
    updateButtonOrderIcon(order);
}

void CThirdItem::on_pushButton_order_bysize_clicked()
{
    const ENTreeViewSortType order = m_bSizeAscending ? TREE_SORT_SIZE_ASC : TREE_SORT_SIZE_DESC;
    m_bSizeAscending = !m_bSizeAscending;
    ui->treeView_result->SortDataShow(order);
    updateButtonOrderIcon(order);
}

// The state is read after the click has changed the box; the page hears of it before the tree is
// updated.
void CThirdItem::slotCheckBoxAllClicked()
{
    const Qt::CheckState state = ui->checkBox_third_all->checkState();
    emit signalCheckBoxAllChanged(state);
    ui->treeView_result->SetRootNodeCheckState(state);
}

void CThirdItem::slotCheckBoxChanged(Qt::CheckState state)
{
    // A category with nothing left to select (every remaining item failed)
    // keeps its disabled box whatever the page's Select All says.
    CItemData* category = Category();
    // A null category skips this guard, so the state is still applied to the box and the tree.
    if (category != nullptr &&
        (category->DataCount() == 0 || category->m_nCheckState == CHECK_STATE_DISABLED ||
         !category->HasItemsLeft())) {
        return;
    }
    // A category with five entries and items left takes the page's state into both its box and its
    // tree.
    ui->checkBox_third_all->setCheckState(state);
    ui->treeView_result->SetRootNodeCheckState(state);
}

// The second-level type is ignored; only the root's new state counts.
void CThirdItem::slotTreeNodeCheckBoxChanged(ENSecondLevelScanType, int state)
{
    // A disabled root unticks the box and is not passed on to the page, so the page's Select All
    // does not take the disabled state.
    if (state == CHECK_STATE_DISABLED) {
        ui->checkBox_third_all->setChecked(false);
        return;
    }
    // Any other state is sent to the page and mirrored into the pane's box, cast directly to a Qt
    // check state.
    emit signalCheckBoxAllChanged(static_cast<Qt::CheckState>(state));
    ui->checkBox_third_all->setCheckState(static_cast<Qt::CheckState>(state));
}

// A null category is ignored, and the box and page stay as they are.
void CThirdItem::slotCheckBoxAllChanged(CItemData* category)
{
    if (category == nullptr) {
        return;
    }
    ui->checkBox_third_all->setCheckState(static_cast<Qt::CheckState>(category->m_nCheckState));
    // With nothing left the box is unticked, even when the stored state says checked.
    if (!category->HasItemsLeft()) {
        ui->checkBox_third_all->setChecked(false);
    }
    // A category that a clean left empty, without a failure or a row cleaned
    // in part that stays with its note, shows the success page instead of an
    // empty list.
    if (!(category->m_eCleanStatus & CLEAN_STATUS_CLEANING) && m_bHadItems && category->GetItems() == 0 &&
        category->GetRowsWithoutEntries() == 0 && category->GetFailedCount() == 0 &&
        category->GetPartlyCleanedCount() == 0) {
        // Nothing in this file switches back to the list, so the success page stays for this pane
        // once shown.
        ui->stackedWidget_result->setCurrentWidget(ui->page_clean_success);
    }
}
