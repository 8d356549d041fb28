/*
 * Builds a composite check box from a generated form: an image box that owns the check state, plus
 * an icon label and a text label. The composite forwards the box's signals, clicked() unchanged
 * and clicked(bool) through slotClickedId, which can swap it for clickedId carrying a stored
 * index. Its state getters and setters read and write the box directly. Image paths come from the
 * skin root and depend on the screen density, and setChecked switches between the selectable and
 * the greyed-out image sets.
 */
#include "ZxStyleCheckBox.h"

#include "CSkin.h"
#include "CommonTools.h"
#include "ui_ZxStyleCheckBox.h"

namespace {

// Skin path of a check-box image: image root + "/Combox/" + name, in its
// "@2x" form on an HD screen.
QString CheckBoxImage(const char* name)
{
    const QString suffix = CommonTools::IsHDScreen() ? QStringLiteral("@2x.png") : QStringLiteral(".png");
    return gSkin.GetImagePath() + QStringLiteral("/Combox/") + QLatin1String(name) + suffix;
}

}  // namespace

ZxStyleCheckBox::ZxStyleCheckBox(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ZxStyleCheckBox>())
{
    ui->setupUi(this);
    SetCheckBoxButtonSize(QSize(14, 14));
    SetIconSize(QSize(16, 16));
    // Empty icon and text hide both labels, so a new box shows only its image box until a caller
    // sets them.
    SetIcon(QString());
    SetText(QString());
    ui->labelIcon->setAttribute(Qt::WA_TranslucentBackground);
    ui->labelText->setAttribute(Qt::WA_TranslucentBackground);
    ui->labelText->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX12));

    m_bUseIndex = false;
    auto* box = ui->widgetCheckBoxButton;
    connect(box, &ZxStyleCheckBoxSubImageWidget::stateChanged, this, &ZxStyleCheckBox::stateChanged);
    // QOverload picks between the two clicked signals. The plain one is forwarded as it is, while
    // the bool one goes through slotClickedId so that the index mode can replace it.
    connect(box, QOverload<>::of(&ZxStyleCheckBoxSubImageWidget::clicked), this,
            QOverload<>::of(&ZxStyleCheckBox::clicked));
    connect(box, QOverload<bool>::of(&ZxStyleCheckBoxSubImageWidget::clicked), this,
            &ZxStyleCheckBox::slotClickedId);
    // A new box gets the selectable image set and keeps the image box's initial unchecked state.
    ApplyImageSet(true);
}

ZxStyleCheckBox::~ZxStyleCheckBox() = default;

void ZxStyleCheckBox::setText(const QString& text)
{
    ui->labelText->setText(text);
    ui->labelText->setVisible(!text.isEmpty());
    // The box's width follows its text: the layout it sits in measures it
    // again (a box in a page not yet shown would otherwise keep the width
    // it had without a text).
    updateGeometry();
}

void ZxStyleCheckBox::SetText(const QString& text)
{
    setText(text);
}

void ZxStyleCheckBox::SetIcon(const QString& path)
{
    if (path.isEmpty()) {
        ui->labelIcon->hide();
        return;
    }
    ui->labelIcon->setPixmap(QPixmap(path));
    ui->labelIcon->show();
}

void ZxStyleCheckBox::SetCheckBoxButtonSize(const QSize& size)
{
    ui->widgetCheckBoxButton->setFixedSize(size);
}

void ZxStyleCheckBox::SetIconSize(const QSize& size)
{
    ui->labelIcon->setFixedSize(size);
}

void ZxStyleCheckBox::SetFont(const QFont& font)
{
    ui->labelText->setFont(font);
}

void ZxStyleCheckBox::SetPalette(const QPalette& palette)
{
    ui->labelText->setPalette(palette);
}

void ZxStyleCheckBox::SetImages(const QString& normalUnchecked, const QString& normalPartly,
                                const QString& normalChecked, const QString& hoverUnchecked,
                                const QString& hoverPartly, const QString& hoverChecked)
{
    ui->widgetCheckBoxButton->SetImages(normalUnchecked, normalPartly, normalChecked, hoverUnchecked,
                                        hoverPartly, hoverChecked);
}

Qt::CheckState ZxStyleCheckBox::checkState() const
{
    return ui->widgetCheckBoxButton->checkState();
}

void ZxStyleCheckBox::setCheckState(Qt::CheckState state)
{
    ui->widgetCheckBoxButton->setCheckState(state);
}

void ZxStyleCheckBox::ApplyImageSet(bool selectable)
{
    if (selectable) {
        const QString unchecked = CheckBoxImage("checkbox_normal");
        const QString partly = CheckBoxImage("checkbox_half_selected");
        const QString checked = CheckBoxImage("checkbox_selected");
        // The hover images equal the normal ones, so hovering never changes the look of this set.
        SetImages(unchecked, partly, checked, unchecked, partly, checked);
    } else {
        const QString grey = CheckBoxImage("checkbox_disble");
        // One grey image for all six slots makes every state and hover look the same.
        SetImages(grey, grey, grey, grey, grey, grey);
    }
}

void ZxStyleCheckBox::setChecked(const bool& selectable)
{
    // The images are swapped before the state changes, because setCheckState repaints at once and
    // that paint must already use the new set.
    ApplyImageSet(selectable);
    setCheckState(selectable ? Qt::Checked : Qt::Unchecked);
    // Disabling the composite also disables the image box, so a greyed-out box stops taking clicks
    // and isChecked then reports false.
    setEnabled(selectable);
}

bool ZxStyleCheckBox::isChecked()
{
    return ui->widgetCheckBoxButton->isEnabled();
}

void ZxStyleCheckBox::setIndex(int index, bool useIndex)
{
    m_nIndex = index;
    m_bUseIndex = useIndex;
}

void ZxStyleCheckBox::slotClickedId(bool checked)
{
    // In index mode clicked(bool) is not emitted at all; only clickedId carries the new state,
    // e.g. clickedId(true, 3) after setIndex(3, true).
    if (m_bUseIndex) {
        emit clickedId(checked, m_nIndex);
    } else {
        emit clicked(checked);
    }
}
