/*
 * A QComboBox whose pop-up is a QListWidget, styled with skin images and fonts, and which ignores
 * the wheel. The list is created lazily by the first AddItems, and the combo then uses the list's
 * own model, so items are stored as list items. The style sheets cover the closed box, its arrow
 * and drop-down area, and the list's item and selected-item looks.
 */
#include "ZxStyleComboBox.h"

#include "CSkin.h"

#include <QListWidget>

ZxStyleComboBox::ZxStyleComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void ZxStyleComboBox::InstallListView()
{
    m_pListWidget = new QListWidget(this);
    // The combo's model is replaced by the list's model, which is why items added through
    // QComboBox before this point no longer appear.
    setModel(m_pListWidget->model());
    setView(m_pListWidget);

    // The arrow image path is built from the skin's image root at the moment the list is
    // installed.
    setStyleSheet(QStringLiteral("QComboBox::down-arrow{image:url(") + gSkin.GetImagePath() +
                  QStringLiteral("/Combox/DropDownSelect.png);}") +
                  QStringLiteral("QComboBox{border:1px solid;border-radius:4px;border-color:#e0e0e0; "
                                 "padding:5px 5px 5px 20px;}QComboBox{background-color: rgb(246, 246, 246);"
                                 "color: rgb(102, 102, 102);}QComboBox QAbstractItemView::item{min-height:40px;"
                                 "background-color:#eaeaea;color:rgb(100,100,100);padding-left:18px;"
                                 "border: 1px solid #e0e0e0;}QComboBox::drop-down{border:0px;"
                                 "padding-right:20px;}"));
    m_pListWidget->setStyleSheet(QStringLiteral(
        "QListWidget::item:selected{background-color:#cccccc;}QListWidget::item:selected{border-width:1px;}"
        "QListWidget::item:selected{color:rgb(100, 100, 100);}"));
    const QFont font = gSkin.GetFontStyle(CSkin::FONT_STYLE_PX12);
    m_pListWidget->setFont(font);
    // The same 12-pixel skin font is set on both the list and the combo, so the closed box and the
    // pop-up rows match.
    setFont(font);
}

void ZxStyleComboBox::AddItems(const QStringList& items)
{
    // The null check makes installation happen only once; later calls only append.
    if (m_pListWidget == nullptr) {
        InstallListView();
    }
    addItems(items);
}

void ZxStyleComboBox::wheelEvent(QWheelEvent* /*event*/)
{
}
