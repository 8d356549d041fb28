/*
 * Builds the row's form by hand in Ui_SecondItem, then InitView loads the status images and the
 * loading movie, InitConnect wires the body's click and the warning mark's press, and SetItemData
 * copies icon, name, size and check state from the category node. After that the page drives the
 * row through its slots: check-state pushes write both the box and the node's column 0, and
 * clean-status changes switch the status group between animation, warning mark, size and success
 * tick. Selection is shared among rows by signal: a clicked row emits signalItemClicked(this), and
 * every other row receiving it in slotItemClicked drops its selected background. The node is held
 * through a QPointer, so every method that reads it checks for null first.
 */
#include "SecondItem.h"

#include "CItemData.h"
#include "CSkin.h"
#include "ClickLock.h"
#include "FormBuild.h"
#include "ZxLabel.h"
#include "ZxStyleButtonWidget.h"
#include "ZxStyleCheckBox.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QMovie>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// Style sheets shared by the row's pieces; kGreyName is the dimmed text of a locked, empty or
// unreadable category.
const char* const kTransparent = "background-color: transparent;";
const char* const kTextStyle = "color:#333333;background-color: transparent;";
const char* const kGreyName = "color:#8d9295;background-color: transparent;";

// A square transparent label that shows an image scaled to it.
template <class L>
L* StatusImage(QWidget* parent, const char* name, int side)
{
    L* label = formbuild::Make<L>(parent, name, side, side);
    // Scaled contents lets each @2x image fill its 20 or 40 px square whatever its own size.
    label->setScaledContents(true);
    label->setStyleSheet(QLatin1String(kTransparent));
    return label;
}

}  // namespace

using formbuild::Image;

// The row's form: 340 x 80, a 60 px clickable body with the box, the icon,
// the name and the status group.
class Ui_SecondItem
{
public:
    // Pointers into the form's widget tree; the widgets belong to their Qt parents, so deleting
    // this struct frees none of them.
    QVBoxLayout* verticalLayout;
    ZxStyleButtonWidget* widget_seconde_item;
    QHBoxLayout* horizontalLayout;
    QWidget* widget_checkbox;
    QHBoxLayout* layout_checkbox;
    ZxStyleCheckBox* checkBox_seconde_item;
    QWidget* widget_icon;
    QHBoxLayout* layout_icon;
    QLabel* label_second_icon;
    QLabel* label_second_name;
    QWidget* widget_status;
    QHBoxLayout* layout_status;
    QLabel* label_pic_cleanSuccessed;
    ZxLabel* label_pic_cleanFailed;
    QLabel* label_gif_cleaning;
    QLabel* label_second_size;

    void setupUi(QWidget* form)
    {
        using namespace formbuild;
        form->setObjectName(QStringLiteral("SecondItem"));
        form->setFixedSize(340, 80);
        // 10 px above and below the 60 px body make up the form's fixed 80 px height.
        verticalLayout = MakeBox<QVBoxLayout>(form, 0, 0, 10, 0, 10);
        widget_seconde_item = Make<ZxStyleButtonWidget>(form, "widget_seconde_item");
        widget_seconde_item->setFixedHeight(60);
        verticalLayout->addWidget(widget_seconde_item);
        horizontalLayout = MakeBox<QHBoxLayout>(widget_seconde_item, 10, 10, 0, 12, 0);

        widget_checkbox = Make<QWidget>(widget_seconde_item, "widget_checkbox");
        // The 19 px column keeps the box aligned from row to row whatever its style draws.
        widget_checkbox->setFixedWidth(19);
        widget_checkbox->setStyleSheet(QLatin1String(kTransparent));
        layout_checkbox = MakeBox<QHBoxLayout>(widget_checkbox, 0, 0, 0, 0, 0);
        checkBox_seconde_item = Make<ZxStyleCheckBox>(widget_checkbox, "checkBox_seconde_item");
        layout_checkbox->addWidget(checkBox_seconde_item);
        horizontalLayout->addWidget(widget_checkbox);

        widget_icon = Make<QWidget>(widget_seconde_item, "widget_icon");
        widget_icon->setStyleSheet(QLatin1String(kTransparent));
        layout_icon = MakeBox<QHBoxLayout>(widget_icon, 0, 16, 0, 0, 0);
        label_second_icon = StatusImage<QLabel>(widget_icon, "label_second_icon", 40);
        layout_icon->addWidget(label_second_icon);
        horizontalLayout->addWidget(widget_icon);

        label_second_name = Make<QLabel>(widget_seconde_item, "label_second_name");
        label_second_name->setStyleSheet(QLatin1String(kTextStyle));
        label_second_name->setLineWidth(0);
        // The name takes the room the size leaves, and a name too long for
        // one line (a long category name beside a size in gigabytes, or a
        // longer translation) goes on to a second.
        label_second_name->setWordWrap(true);
        label_second_name->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        horizontalLayout->addWidget(label_second_name, 1);

        widget_status = Make<QWidget>(widget_seconde_item, "widget_status");
        widget_status->setStyleSheet(QLatin1String(kTransparent));
        // Hidden labels take no room in a layout, and the name takes all spare width, so whichever
        // mark or size is shown sits at the body's right edge, 8 px in.
        layout_status = MakeBox<QHBoxLayout>(widget_status, 6, 0, 0, 8, 0);
        label_pic_cleanSuccessed = StatusImage<QLabel>(widget_status, "label_pic_cleanSuccessed", 20);
        label_pic_cleanFailed = StatusImage<ZxLabel>(widget_status, "label_pic_cleanFailed", 20);
        // Pressing this mark emits signalChickedWarningIcon (see InitConnect), hence the hand
        // cursor.
        label_pic_cleanFailed->setCursor(Qt::PointingHandCursor);
        label_gif_cleaning = StatusImage<QLabel>(widget_status, "label_gif_cleaning", 20);
        label_second_size = Make<QLabel>(widget_status, "label_second_size");
        label_second_size->setStyleSheet(QLatin1String(kTextStyle));
        label_second_size->setLineWidth(0);
        // Left to right in this order; at most one of the three marks is shown at a time by the
        // status methods.
        for (QLabel* label : {label_pic_cleanSuccessed, static_cast<QLabel*>(label_pic_cleanFailed), label_gif_cleaning,
                              label_second_size}) {
            layout_status->addWidget(label);
        }
        horizontalLayout->addWidget(widget_status);

        retranslateUi(form);
        // Connects on_checkBox_seconde_item_clicked to the box's clicked signal by its object
        // name; renaming "checkBox_seconde_item" or the slot silently drops that connection.
        QMetaObject::connectSlotsByName(form);
    }

    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QCoreApplication::translate("SecondItem", "Form"));
        label_second_name->setText(QStringLiteral("<html><head/><body><p>name</p></body></html>"));
        label_second_size->setText(QStringLiteral("size"));
    }
};

// setupUi must come first because InitView and SetItemData use the labels; SetItemData comes last
// so an empty category's look overrides the defaults InitView sets.
SecondItem::SecondItem(CItemData* item, QWidget* parent) : QWidget(parent), ui(new Ui_SecondItem), m_pItemData(item)
{
    ui->setupUi(this);
    InitView();
    InitConnect();
    SetItemData();
}

SecondItem::~SecondItem()
{
    // Frees only the pointer struct; the widgets and the movie go with this widget's children.
    delete ui;
}

void SecondItem::InitView()
{
    // The guard lets InitView run again without making a second movie; the label owns the movie.
    if (m_pMovie == nullptr) {
        m_pMovie = new QMovie(Image("gif/mini_loading@2x.gif"), QByteArray(), ui->label_gif_cleaning);
        ui->label_gif_cleaning->setMovie(m_pMovie);
    }
    // At rest only the size is shown in the status group; the clean status methods switch the
    // marks later.
    ui->label_gif_cleaning->hide();
    ui->label_pic_cleanFailed->hide();
    ui->label_pic_cleanSuccessed->hide();
    ui->label_pic_cleanSuccessed->setPixmap(QPixmap(Image("Common/completed_icon@2x.png")));
    ui->label_pic_cleanFailed->setPixmap(QPixmap(Image("Common/warning_icon@2x.png")));
    // The skin's 14 px: the longest category name and its size fit the row.
    ui->label_second_name->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14));
    ui->label_second_size->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14));
    SetBodyLook(false);
}

void SecondItem::InitConnect()
{
    // The receiver context is the row's own body, a child of this row, so the lambda cannot
    // outlive the row it captures.
    connect(ui->widget_seconde_item, &ZxStyleButtonWidget::clicked, ui->widget_seconde_item,
            [this] { SetItemClicked(); }, Qt::DirectConnection);
    // The page learns which category's warning was pressed by its identify; an empty string when
    // the node is gone.
    connect(ui->label_pic_cleanFailed, &ZxLabel::Signal_LabelPressed, ui->label_pic_cleanFailed,
            [this] { emit signalChickedWarningIcon(GetItemIdentify()); }, Qt::DirectConnection);
}

void SecondItem::SetItemData()
{
    // With no node the row keeps the form's default texts and looks.
    if (m_pItemData == nullptr) {
        return;
    }
    ui->label_second_icon->setPixmap(QPixmap(m_pItemData->GetIcon()));
    ui->label_second_name->setText(m_pItemData->GetDisplayName());
    ui->label_second_size->setText(m_pItemData->GetDisplaySize());
    ui->checkBox_seconde_item->setCheckState(static_cast<Qt::CheckState>(m_pItemData->m_nCheckState));
    if (m_pItemData->m_nCheckState == CHECK_STATE_DISABLED) {
        // Every row locked from the scan: listed with their bytes, greyed,
        // neither ticked nor counted; the rows stay in sight.
        ui->checkBox_seconde_item->setChecked(false);
        ui->label_second_name->setStyleSheet(QLatin1String(kGreyName));
        ui->label_second_size->setStyleSheet(QLatin1String(kGreyName));
    }
    // Runs last so a category with no children ends disabled and grey whatever its check state
    // said.
    UpdateItemStatus();
}

void SecondItem::SetBodyLook(bool selected)
{
    const QString bg = Image("Button/selected341_bg@2x.png");
    ui->widget_seconde_item->setImages(selected ? bg : QString(), bg, bg, QString());
}

void SecondItem::SetNoBackground()
{
    ui->widget_seconde_item->setImages(QString(), QString(), QString(), QString());
}

void SecondItem::UpdateItemStatus()
{
    // Only a category with zero children is changed: its body is disabled, which also makes
    // SetItemClicked and slotItemClicked ignore it from then on.
    if (m_pItemData == nullptr || m_pItemData->DataCount() != 0) {
        return;
    }
    ui->label_second_size->hide();
    ui->widget_seconde_item->setEnabled(false);
    ui->checkBox_seconde_item->setChecked(false);
    ui->label_second_name->setStyleSheet(QLatin1String(kGreyName));
    SetNoBackground();
    ui->widget_seconde_item->update();
}

QString SecondItem::GetItemIdentify()
{
    return m_pItemData ? m_pItemData->GetIdentify() : QString();
}

void SecondItem::SetItemClicked()
{
    // A disabled body (empty, no access, or disabled through ShowItemWarning) neither selects nor
    // tells the other rows.
    if (!ui->widget_seconde_item->isEnabled()) {
        return;
    }
    // Emitted before painting: the other rows reset themselves in slotItemClicked, this row skips
    // itself there, then takes the selected background.
    emit signalItemClicked(this);
    SetBodyLook(true);
}

void SecondItem::slotItemClicked(SecondItem* pItem)
{
    // A disabled row keeps its bare look rather than taking the unselected background back.
    if (pItem == this || !ui->widget_seconde_item->isEnabled()) {
        return;
    }
    SetBodyLook(false);
    ui->widget_seconde_item->update();
}

bool SecondItem::HasSelectableItems() const
{
    // All four must hold; for example a category whose remaining items all failed has children but
    // no items left, so this is false.
    return m_pItemData != nullptr && m_pItemData->DataCount() > 0 &&
           m_pItemData->m_nCheckState != CHECK_STATE_DISABLED && m_pItemData->HasItemsLeft();
}

void SecondItem::SetReadOnly(bool readOnly)
{
    ClickLock::Apply(ui->checkBox_seconde_item, readOnly);
}

void SecondItem::ApplyCheckState(Qt::CheckState state)
{
    ui->checkBox_seconde_item->setCheckState(state);
    if (m_pItemData != nullptr) {
        // Column 0 of a node holds its check state, the same column ZxTreeView writes.
        m_pItemData->setData(0, static_cast<int>(state));
    }
}

void SecondItem::on_checkBox_seconde_item_clicked()
{
    // Read after the click has toggled the box, so this is the new state.
    const Qt::CheckState state = ui->checkBox_seconde_item->checkState();
    if (m_pItemData != nullptr) {
        m_pItemData->setData(0, static_cast<int>(state));
    }
    emit signalCheckBoxClick(state);
}

void SecondItem::slotCheckBoxState(Qt::CheckState state)
{
    // The page's Select All passes over a category that has nothing left to
    // select (every remaining item failed): ticking it would start a pass
    // with nothing to clean.
    if (!HasSelectableItems()) {
        return;
    }
    ApplyCheckState(state);
}

void SecondItem::slotCheckBoxChanged(Qt::CheckState state)
{
    // Unlike slotCheckBoxState there is no HasSelectableItems guard, and the state is passed on
    // through signalCheckBoxChanged.
    ApplyCheckState(state);
    emit signalCheckBoxChanged(state);
}

void SecondItem::slotChangeCleanStatus(CItemData*)
{
    if (m_pItemData == nullptr) {
        return;
    }
    // The clean status is a bit set: the cleaning bit shows the animation and emits
    // signalItemClicked as a click would (other rows drop their selected look), without setting
    // this row's own background.
    if (m_pItemData->m_eCleanStatus & CLEAN_STATUS_CLEANING) {
        SetCleaningStatus();
        emit signalItemClicked(this);
        return;
    }
    if (m_pMovie != nullptr) {
        m_pMovie->stop();
    }
    // The clean may have changed the node's check state, so the box is read back from it.
    ui->checkBox_seconde_item->setCheckState(static_cast<Qt::CheckState>(m_pItemData->m_nCheckState));
    ui->label_gif_cleaning->hide();
    // Failures win: a category with 2 failed items shows the warning mark even if items remain;
    // otherwise remaining items or rows show the new size, and only when nothing remains does the
    // tick appear with the box cleared.
    if (m_pItemData->GetFailedCount() > 0) {
        SetFailStatus();
    } else if (m_pItemData->GetItems() != 0 || m_pItemData->GetRowsWithoutEntries() != 0) {
        ui->label_second_size->setText(m_pItemData->GetDisplaySize());
        ui->label_second_size->show();
        ui->label_pic_cleanFailed->hide();
        ui->label_pic_cleanSuccessed->hide();
    } else {
        ui->label_pic_cleanFailed->hide();
        ui->label_pic_cleanSuccessed->show();
        ui->checkBox_seconde_item->setChecked(false);
    }
}

void SecondItem::SetCleaningStatus()
{
    ui->label_second_size->hide();
    ui->label_pic_cleanSuccessed->hide();
    ui->label_pic_cleanFailed->hide();
    ui->label_gif_cleaning->show();
    if (m_pMovie != nullptr) {
        m_pMovie->start();
    }
}

void SecondItem::SetFailStatus()
{
    ui->label_second_size->hide();
    if (m_pMovie != nullptr) {
        m_pMovie->stop();
    }
    ui->label_pic_cleanFailed->show();
    ui->label_pic_cleanSuccessed->hide();
    // The box is cleared only when nothing is left; failed items that remain keep it ticked for
    // another try.
    if (m_pItemData != nullptr && !m_pItemData->HasItemsLeft()) {
        ui->checkBox_seconde_item->setChecked(false);
    }
    ui->widget_seconde_item->update();
}

void SecondItem::SetItemStatus(ESecondItemStatus status)
{
    switch (status) {
    case eSecondItemNormal:
        SetBodyLook(false);
        break;
    case eSecondItemSelected:
        SetBodyLook(true);
        break;
    // The same look UpdateItemStatus gives, without checking that the category is empty.
    case eSecondItemEmpty:
        ui->label_second_size->hide();
        ui->widget_seconde_item->setEnabled(false);
        ui->checkBox_seconde_item->setChecked(false);
        ui->label_second_name->setStyleSheet(QLatin1String(kGreyName));
        SetNoBackground();
        break;
    case eSecondItemUnchecked:
        ui->checkBox_seconde_item->setChecked(false);
        break;
    case eSecondItemNoAccess:
        ui->widget_seconde_item->setEnabled(false);
        ui->label_second_size->hide();
        ui->label_gif_cleaning->hide();
        ui->label_pic_cleanSuccessed->hide();
        ui->label_second_name->setStyleSheet(QLatin1String(kGreyName));
        // The pixmap is set again here and the tool tip gives the reason shown on hover.
        ui->label_pic_cleanFailed->setPixmap(QPixmap(Image("Common/warning_icon@2x.png")));
        ui->label_pic_cleanFailed->setToolTip(tr("This data could not be read for lack of permission."));
        ui->label_pic_cleanFailed->show();
        SetNoBackground();
        break;
    }
    // Repaints after every case, since the background or enabled state may have changed.
    ui->widget_seconde_item->update();
}

void SecondItem::ShowItemWarning(const QString& text, const bool& enabled)
{
    // Unlike eSecondItemNoAccess the caller chooses whether the body stays clickable, and the name
    // keeps its colour.
    ui->widget_seconde_item->setEnabled(enabled);
    ui->label_second_size->hide();
    ui->label_gif_cleaning->hide();
    ui->label_pic_cleanSuccessed->hide();
    ui->label_pic_cleanFailed->setPixmap(QPixmap(Image("Common/warning_icon@2x.png")));
    ui->label_pic_cleanFailed->setToolTip(text);
    ui->label_pic_cleanFailed->show();
}
