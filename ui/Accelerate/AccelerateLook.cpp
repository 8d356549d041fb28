/*
 * Shared styling for the speed-up pages: style sheets for lists and their scroll bars, skin images
 * and fonts for the one-key buttons, row buttons and empty-state labels, a row highlight, a
 * failure mark placed before a row's button, and the tri-state "Select All" rule. Image paths are
 * the skin's image folder with a relative name appended. The functions keep no state of their own;
 * SetRowFailure finds its mark again on later calls by object name.
 */
#include "AccelerateLook.h"

#include "CSkin.h"
#include "ZxStyleButton.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QScrollBar>

namespace accelerate {

namespace {

// Selected items keep the normal white and black look, so selection shows only through
// SetRowHighlight on the row widget. The 48px height matches kListRowHeight.
const char kListStyle[] =
    "QListWidget::item{height: 48px;background: white;color: black;}"
    "QListWidget::item:selected {background: white;color: black;}"
    "QListWidget{border:0px transparent; border:transparent;}";

// A 6px bar whose arrow buttons have zero height, so only the grey rounded handle is visible.
const char kScrollBarStyle[] =
    "QScrollBar{background: transparent; width: 6px; border: 0px;}"
    "QScrollBar::handle{background:#c6c6c6; border:0px; border-radius:3px;}"
    "QScrollBar::handle:hover{background: #7f7f7f;}"
    "QScrollBar::sub-line{background: transparent; height: 0px;}"
    "QScrollBar::add-line{background: transparent; height: 0px;}"
    "QScrollBar::sub-page{background: transparent;}"
    "QScrollBar::add-page{background: transparent;}";

QString Image(const char* name)
{
    // The name is appended with no separator added.
    return gSkin.GetImagePath() + QLatin1String(name);
}

// The box layout under `layout` that holds `widget`, and its index there.
QBoxLayout* BoxHolding(QLayout* layout, QWidget* widget, int* index)
{
    if (layout == nullptr) {
        return nullptr;
    }
    if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
        const int at = box->indexOf(widget);
        if (at >= 0) {
            *index = at;
            return box;
        }
    }
    // The search is depth-first. A widget item is searched through its own layout, so a button
    // inside a nested container of the row is still found. *index is written only on a match.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        QLayout* inner = item->layout();
        if (inner == nullptr && item->widget() != nullptr) {
            inner = item->widget()->layout();
        }
        if (QBoxLayout* found = BoxHolding(inner, widget, index)) {
            return found;
        }
    }
    return nullptr;
}

// Side of the failure mark (pixels).
constexpr int kFailureMarkSize = 16;

}  // namespace

void SetRowFailure(QWidget* row, ZxStyleButton* button, const QString& reason)
{
    // The lookup covers all descendants by object name, so a mark made on an earlier call is
    // reused instead of duplicated.
    auto* mark = row->findChild<QLabel*>(QStringLiteral("label_failed"));
    // A mark is created only for a non-empty reason; an empty reason with no mark just clears the
    // tool tips.
    if (mark == nullptr && !reason.isEmpty()) {
        int index = -1;
        QBoxLayout* box = BoxHolding(row->layout(), button, &index);
        // When the button sits in a box layout, the mark is inserted at the button's index, which
        // pushes the button one place on so the mark comes before it. Otherwise the mark is
        // parented to the row and placed in no layout.
        mark = new QLabel(box != nullptr ? button->parentWidget() : row);
        mark->setObjectName(QStringLiteral("label_failed"));
        mark->setFixedSize(kFailureMarkSize, kFailureMarkSize);
        mark->setScaledContents(true);
        mark->setPixmap(QPixmap(Image("Common/warning_icon@2x.png")));
        if (box != nullptr) {
            box->insertWidget(index, mark);
        }
    }
    row->setToolTip(reason);
    button->setToolTip(reason);
    if (mark != nullptr) {
        mark->setToolTip(reason);
        // The mark is hidden rather than deleted, so the next failure shows the same label again.
        mark->setVisible(!reason.isEmpty());
    }
}

void ApplyListLook(QListWidget* list)
{
    list->setFrameShape(QFrame::NoFrame);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setAttribute(Qt::WA_MacShowFocusRect, false);
    list->setStyleSheet(QLatin1String(kListStyle));
    list->verticalScrollBar()->setStyleSheet(QLatin1String(kScrollBarStyle));
}

void ApplyOnekeyButtonLook(ZxStyleButton* button)
{
    const QString white = QStringLiteral("rgb(255, 255, 255)");
    // The same white text and zero border apply to the hover, pressed and normal states.
    button->setStyleSheet(QStringLiteral("QPushButton::hover{ color: %1; border:0px 0px 0px 0px;}").arg(white) +
                          QStringLiteral("QPushButton::pressed{ color: %1; border:0px 0px 0px 0px;}").arg(white) +
                          QStringLiteral("QPushButton{ color: %1; border:0px 0px 0px 0px;}").arg(white));
    button->setImages(Image("Button/button90_normal@2x.png"), Image("Button/button90_pressing@2x.png"),
                      Image("Button/button90_hover@2x.png"), Image("Button/button90_disable@2x.png"));
    // The button starts disabled; callers must enable it themselves.
    button->setEnabled(false);
}

void ApplyOperationButtonLook(ZxStyleButton* button)
{
    // No disabled image is given (empty QString), and the fourth text colour is left empty as
    // well.
    button->setImages(Image("Button/operation_button_normal@2x.png"), Image("Button/operation_button_pressing@2x.png"),
                      Image("Button/operation_button_hover@2x.png"), QString());
    const QString blue = QStringLiteral("#0077c4");
    button->setTextColor(blue, blue, blue, QString());
    button->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX12));
}

void ApplyEmptyPageLook(const EmptyPage& page)
{
    // Only tips is checked for null; picture, veryFast and noData are used unchecked.
    if (page.tips != nullptr) {
        page.tips->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX12));
    }
    page.picture->setScaledContents(true);
    page.picture->setPixmap(QPixmap(Image("Common/running_fast_img@2x.png")));
    page.veryFast->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
    page.noData->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14));
}

void SetSmallFont(std::initializer_list<QWidget*> widgets)
{
    const QFont font = gSkin.GetFontStyle(CSkin::FONT_STYLE_PX12);
    for (QWidget* widget : widgets) {
        widget->setFont(font);
    }
}

void SetRowHighlight(QWidget* background, bool selected)
{
    background->setStyleSheet(selected ? QStringLiteral("background-color:#e8f1f8;border-radius:8px;")
                                       : QStringLiteral("background-color: rgb(255,255,255)"));
}

Qt::CheckState SelectAllState(int rows, int partlyChecked, int checked)
{
    // Examples: rows=5, checked=5 gives Checked; checked=3 gives PartiallyChecked; partlyChecked=1
    // gives PartiallyChecked whatever checked is. Because the zero test comes before checked ==
    // rows, rows=0 and checked=0 give Unchecked, not Checked.
    if (partlyChecked > 0) {
        return Qt::PartiallyChecked;
    }
    if (checked == 0) {
        return Qt::Unchecked;
    }
    return checked == rows ? Qt::Checked : Qt::PartiallyChecked;
}

}  // namespace accelerate
