/*
 * Builds a dialog title bar: three flat 12-pixel buttons at the left, an expanding spacer, the
 * title label and a second expanding spacer, all in one horizontal layout. The logo label is
 * created but never added to the layout and is hidden at the end of the constructor. Button images
 * are chosen by whether CommonTools::IsHDScreen reports a high-density screen. The close button's
 * clicked signal goes to the base class's slotClosePWidget, so it acts on whatever widget
 * setEnabledMouseDrag was given.
 */
#include "ZxStyleWidgetTitle.h"

#include "CSkin.h"
#include "CommonTools.h"
#include "ProductInfo.h"
#include "ZxDrawLabel.h"
#include "ZxStyleButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

namespace {

ZxStyleButton* MakeTitleButton(QWidget* parent, const char* objectName)
{
    auto* button = new ZxStyleButton(parent);
    button->setObjectName(QLatin1String(objectName));
    // All three buttons share this fixed size, so their images are drawn into 12 by 12 pixels
    // whichever resolution set is picked.
    button->setFixedSize(12, 12);
    button->setFlat(true);
    return button;
}

}  // namespace

ZxStyleWidgetTitle::ZxStyleWidgetTitle(QWidget* parent)
    : ZxStyleWidget(parent)
{
    m_pBtnClose = MakeTitleButton(this, "pushButton_close");
    m_pBtnMin = MakeTitleButton(this, "pushButton_min");
    m_pBtnMax = MakeTitleButton(this, "pushButton_max");
    m_pLabelTitle = new QLabel(this);
    m_pLabelTitle->setObjectName(QStringLiteral("label_title"));
    m_pLabelTitle->setAttribute(Qt::WA_TranslucentBackground);
    m_pLabelLogo = new ZxDrawLabel(this);
    m_pLabelLogo->setObjectName(QStringLiteral("label_logo"));
    m_pLabelLogo->setScaledContents(true);
    m_pLabelLogo->setAttribute(Qt::WA_TranslucentBackground);

    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(8);
    layout->setContentsMargins(7, 2, 0, 0);
    layout->addWidget(m_pBtnClose);
    layout->addWidget(m_pBtnMin);
    layout->addWidget(m_pBtnMax);
    // Both spacers expand, so the title floats in the space right of the buttons; 160 and 240 are
    // only their preferred widths.
    layout->addItem(new QSpacerItem(160, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_pLabelTitle);
    layout->addItem(new QSpacerItem(240, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // The label starts with the maker product name; setText and text read and replace it through
    // the label alone.
    setText(QString::fromLatin1(ProductInfo::kMakerProductName));
    // Neither image is among the program's resources: a title bar paints no
    // background until its owner sets one.
    setBackgroundImage(gSkin.GetImagePath() + QStringLiteral("Images/tool_bar.png"));
    m_pLabelLogo->setImages(QStringLiteral(":/ZxRSC/logo.png"));
    // Uses the same skin root as the background path above, but joins it with a leading slash.
    ApplyButtonImages();
    m_pLabelTitle->setFont(QFont(QStringLiteral("Avenir"), 14, 50));
    m_pLabelTitle->setStyleSheet(QStringLiteral("color: rgb(51, 51, 51); "));

    // Minimise and maximise get no connection here, so clicking them does nothing.
    connect(m_pBtnClose, &QPushButton::clicked, this, &ZxStyleWidget::slotClosePWidget);
    m_pLabelLogo->hide();
}

void ZxStyleWidgetTitle::ApplyButtonImages()
{
    const QString root = gSkin.GetImagePath();
    // The high-density set gives close and minimise a normal and a hover image, repeating hover as
    // the third and leaving the fourth empty; maximise uses the disabled image throughout.
    if (CommonTools::IsHDScreen()) {
        m_pBtnClose->setImages(root + "/Common/exit_normal@2x.png", root + "/Common/exit_hover@2x.png",
                               root + "/Common/exit_hover@2x.png", QString());
        m_pBtnMin->setImages(root + "/Common/minimize_normal@2x.png", root + "/Common/minimize_hover@2x.png",
                             root + "/Common/minimize_hover@2x.png", QString());
        const QString max = root + "/Common/all_disable@2x.png";
        m_pBtnMax->setImages(max, max, max, QString());
    } else {
        m_pBtnClose->setImages(root + "/Common/exit_normal.png", root + "/Common/exit_hover.png",
                               root + "/Common/exit_hover.png", QString());
        // On a plain screen minimise looks as disabled as maximise.
        const QString disabled = root + "/Common/all_disable.png";
        m_pBtnMin->setImages(disabled, disabled, disabled, QString());
        m_pBtnMax->setImages(disabled, disabled, disabled, QString());
    }
}

QString ZxStyleWidgetTitle::text() const
{
    return m_pLabelTitle->text();
}

void ZxStyleWidgetTitle::setText(const QString& title)
{
    m_pLabelTitle->setText(title);
}

void ZxStyleWidgetTitle::HideCloseButton()
{
    m_pBtnClose->hide();
}
