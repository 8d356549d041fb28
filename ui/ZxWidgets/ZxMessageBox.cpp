#include "ZxMessageBox.h"

#include "CSkin.h"
#include "ProductInfo.h"
#include "ui_ZxMessageBox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

namespace {

const char* const kBlueImages[] = {"Button/button100_normal@2x.png", "Button/button100_hover@2x.png",
                                   "Button/button100_pressing@2x.png"};
const char* const kWhiteImages[] = {"Button/button100_white_normal@2x.png",
                                    "Button/button100_white_hover@2x.png",
                                    "Button/button100_white_pressing@2x.png"};

// Normal, hover and pressed images from the skin; no disabled image.
void SetSkinImages(ZxStyleButton* button, const char* const (&names)[3])
{
    const QString root = gSkin.GetImagePath();
    button->setImages(root + QLatin1String(names[0]), root + QLatin1String(names[1]),
                      root + QLatin1String(names[2]), QString());
}

}  // namespace

ZxMessageBox::ZxMessageBox(const QString& text, const QString& title, int buttons, QWidget* parent,
                           bool openExternalLinks)
    : ZxStyleDialog(parent)
    , m_strTitle(title)
    , m_strText(text)
    , m_nBtnStyle(buttons)
    , ui(std::make_unique<Ui::ZxMessageBox>())
{
    ui->setupUi(this);
    ZxMakeFrameless(this);
    ZxFitShadowMargin(this);
    ApplyImages();

    if (m_strTitle.isEmpty()) {
        m_strTitle = QString::fromLatin1(ProductInfo::kProductName);
    }
    ui->widget->setText(m_strTitle);
    // Task bars and window lists name the box as its own title bar does.
    setWindowTitle(m_strTitle);
    ui->widget->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));

    ui->label->setOpenExternalLinks(openExternalLinks);
    ui->label->setText(m_strText);
    ui->label->setStyleSheet(QStringLiteral("color:#303030;"));
    ui->widget_details->hide();

    const QFont font = gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14);
    for (QWidget* widget : {static_cast<QWidget*>(ui->label), static_cast<QWidget*>(ui->label_details),
                            static_cast<QWidget*>(ui->pushButton_yes), static_cast<QWidget*>(ui->pushButton_no),
                            static_cast<QWidget*>(ui->pushButton_ok),
                            static_cast<QWidget*>(ui->pushButton_cancel)}) {
        widget->setFont(font);
    }

    connect(ui->pushButton_yes, &QPushButton::clicked, this, &ZxMessageBox::slotClose_yes);
    connect(ui->pushButton_no, &QPushButton::clicked, this, &ZxMessageBox::slotClose_no);
    connect(ui->pushButton_ok, &QPushButton::clicked, this, &ZxMessageBox::slotClose_ok);
    connect(ui->pushButton_cancel, &QPushButton::clicked, this, &ZxMessageBox::slotClose_cancel);
    connect(ui->label, &ZxLabel::Signal_LabelClicked, this, &ZxMessageBox::signalContentClicked);
    connect(ui->label, &QLabel::linkActivated, this, &ZxMessageBox::signallinkActivated);

    ApplyButtonVisibility();
    for (int bit : {MSGBOX_NO, MSGBOX_CANCEL, MSGBOX_OK, MSGBOX_YES}) {
        if ((m_nBtnStyle & bit) != 0) {
            SetDefaultButton(bit);
            break;
        }
    }
    ui->label_pic->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("Common/tips_mark@2x.png")));
}

ZxMessageBox::~ZxMessageBox() = default;

void ZxMessageBox::showEvent(QShowEvent* event)
{
    FitTexts();
    ZxStyleDialog::showEvent(event);
}

void ZxMessageBox::FitTexts()
{
    constexpr int kTextGap = 18;  // pixels between the lowest text and the buttons
    // A taller box gives the texts above more room too, which moves the
    // lowest one: measured again until it stands clear (a few rounds).
    for (int round = 0; round < 4; ++round) {
        layout()->activate();
        // The lowest text as it needs to be drawn: its top where the layout
        // put it, its height what its lines take at its width.
        QWidget* lowest = ui->label;
        int lowestHeight = ui->label->hasHeightForWidth() ? ui->label->heightForWidth(ui->label->width())
                                                          : ui->label->sizeHint().height();
        if (!ui->widget_details->isHidden()) {
            lowest = ui->widget_details;
            QLayout* details = ui->widget_details->layout();
            lowestHeight = details->hasHeightForWidth() ? details->totalHeightForWidth(ui->widget_details->width())
                                                        : ui->widget_details->sizeHint().height();
        }
        const int textBottom = lowest->mapTo(this, QPoint(0, 0)).y() + lowestHeight;
        int buttonsTop = height();
        for (int bit : {MSGBOX_YES, MSGBOX_NO, MSGBOX_OK, MSGBOX_CANCEL}) {
            ZxStyleButton* button = ButtonOf(bit);
            if (!button->isHidden()) {
                buttonsTop = qMin(buttonsTop, button->mapTo(this, QPoint(0, 0)).y());
            }
        }
        const int missing = textBottom + kTextGap - buttonsTop;
        if (missing <= 0) {
            return;
        }
        setFixedHeight(height() + missing);
    }
    layout()->activate();
}

void ZxMessageBox::ApplyImages()
{
    ui->widget->setEnabledMouseDrag(this, true);
    ui->widget->setBackgroundImage(gSkin.GetImagePath() + QStringLiteral("Common/win_title_bg@2x.png"));
    ApplyDefaultButton();
}

void ZxMessageBox::SetDefaultButton(int which)
{
    if (ButtonOf(which) == nullptr || (m_nBtnStyle & which) == 0) {
        return;
    }
    m_nDefaultBtn = which;
    ApplyDefaultButton();
}

void ZxMessageBox::ApplyDefaultButton()
{
    const QString dark = QStringLiteral("#333333");
    const QString white = QStringLiteral("#ffffff");
    for (int bit : {MSGBOX_YES, MSGBOX_NO, MSGBOX_OK, MSGBOX_CANCEL}) {
        ZxStyleButton* button = ButtonOf(bit);
        const bool isDefault = bit == m_nDefaultBtn;
        // Enter presses the default whichever button has the focus (a
        // button that took the focus never becomes the default), so what
        // is drawn is what Enter does.
        button->setAutoDefault(false);
        button->setDefault(isDefault);
        if (isDefault) {
            SetSkinImages(button, kBlueImages);
            button->setTextColor(white, white, white, white);
            button->setFocus(Qt::OtherFocusReason);
        } else {
            // White, with dark text except while pressed (blue image).
            SetSkinImages(button, kWhiteImages);
            button->setTextColor(dark, dark, white, QString());
        }
        button->update();
    }
}

void ZxMessageBox::ApplyButtonVisibility()
{
    // The row keeps the order Cancel, No, Ok, Yes, pushed to the right.
    for (int bit : {MSGBOX_YES, MSGBOX_NO, MSGBOX_OK, MSGBOX_CANCEL}) {
        ButtonOf(bit)->setVisible((m_nBtnStyle & bit) != 0);
    }
    // The box is made for two buttons; a row that needs more room than the
    // box gives it (three or four buttons of fixed width) widens the box,
    // so that no button lies on another or on the edge.
    // The row has what the box's margins and the icon's column leave.
    const QMargins outer = layout()->contentsMargins();
    const QMargins column = ui->verticalLayout_6->contentsMargins();
    const int rowHas = width() - outer.left() - outer.right() - ui->verticalLayout_4->minimumSize().width() -
                       column.left() - column.right();
    const int missing = ui->horizontalLayout_4->minimumSize().width() - rowHas;
    if (missing > 0) {
        setFixedWidth(width() + missing);
    }
}

ZxStyleButton* ZxMessageBox::ButtonOf(int which) const
{
    switch (which) {
    case MSGBOX_YES: return ui->pushButton_yes;
    case MSGBOX_NO: return ui->pushButton_no;
    case MSGBOX_OK: return ui->pushButton_ok;
    case MSGBOX_CANCEL: return ui->pushButton_cancel;
    default: return nullptr;
    }
}

int ZxMessageBox::GetClickedBtn()
{
    const int clicked = m_nClickedBtn;
    m_nClickedBtn = MSGBOX_NONE;
    return clicked;
}

void ZxMessageBox::setDetailsText(QString& text)
{
    ui->label_details->setText(text);
    ui->label_details->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui->widget_details->show();
    ui->label_vertical->hide();
    if (isVisible()) {
        FitTexts();
    }
}

void ZxMessageBox::SetDetailsList(const QString& text)
{
    // A list of paths: the box grows wider, as far as its longest line
    // needs and at most kMaxListWidth pixels for the list (so it stays
    // within the main window), so that every usual path (an AppImage's icon
    // deep in the icon theme's folders among them) is read whole; a longer
    // one scrolls sideways.
    constexpr int kMinListWidth = 540;
    constexpr int kMaxListWidth = 960;
    constexpr int kBarThickness = 6;
    QString shown = text;
    setDetailsText(shown);
    QLabel* label = ui->label_details;
    const int lineHeight = QFontMetrics(label->font()).lineSpacing();
    // A path may hold "<" or "&": never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setMinimumWidth(0);
    label->setMaximumWidth(QWIDGETSIZE_MAX);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The list's width: its longest line whole, with its margins.
    const int listWidth = qBound(kMinListWidth, label->sizeHint().width(), kMaxListWidth);
    const int listExtraWidth = listWidth - 340;
    ui->label->setMinimumWidth(listWidth);
    ui->label->setMaximumWidth(listWidth);
    ui->widget_details->setMinimumWidth(listWidth);
    ui->widget_details->setMaximumWidth(listWidth);
    auto* area = new QScrollArea(ui->widget_details);
    area->setObjectName(QStringLiteral("scrollArea_details"));
    area->setFrameShape(QFrame::NoFrame);
    // Thin grey handles as the program's lists have, no arrows.
    area->setStyleSheet(QStringLiteral("QScrollArea{background: transparent;}"
                                       "QAbstractScrollArea::corner{background: transparent; border: 0px;}"));
    const QString bar = QStringLiteral(
        "QScrollBar{background: transparent; border: 0px; width: 6px; height: 6px;}"
        "QScrollBar::handle{background-color: #c6c6c6; border-radius: 3px; min-width: 20px; min-height: 20px;}"
        "QScrollBar::add-line, QScrollBar::sub-line{width: 0px; height: 0px; border: 0px;}"
        "QScrollBar::add-page, QScrollBar::sub-page{background: transparent;}");
    area->verticalScrollBar()->setStyleSheet(bar);
    area->horizontalScrollBar()->setStyleSheet(bar);
    delete ui->widget_details->layout()->replaceWidget(label, area);
    area->setWidget(label);
    label->adjustSize();
    // Height of the list's area (pixels): the label's own height up to
    // kMaxShownLines lines (an uninstall's usual bundle and leftovers all in
    // sight), and room for the sideways scroll bar under them when a line is
    // wider than the list, so the bar never covers the last line.
    constexpr int kMaxShownLines = 12;
    const int lines = qMax(1, static_cast<int>(text.count(QLatin1Char('\n'))) + 1);
    const bool scrolls = lines > kMaxShownLines;
    const int shownHeight = scrolls ? label->height() * kMaxShownLines / lines : label->height();
    const bool sideways = label->width() > listWidth;
    const int areaHeight = shownHeight + (sideways ? kBarThickness + 2 : 0) + (scrolls ? 0 : 1);
    area->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // No sideways bar over a list whose lines fit (it would take the room
    // of the last line's lower part).
    area->setHorizontalScrollBarPolicy(sideways ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    area->setFixedSize(listWidth, areaHeight);
    area->viewport()->setAutoFillBackground(false);
    label->setAutoFillBackground(false);
    setFixedSize(width() + listExtraWidth, height() + areaHeight - lineHeight);
}

void ZxMessageBox::SetDialogInfomationContent(const QString& text)
{
    m_strText = text;
    ui->label->setText(text);
}

void ZxMessageBox::SetBtnText(const ZxMessageBox_Style& which, const QString& text)
{
    if (ZxStyleButton* button = ButtonOf(which)) {
        button->setText(text);
    }
}

void ZxMessageBox::setButtonText(QString yes, QString no, QString ok, QString cancel)
{
    ui->pushButton_yes->setText(yes);
    ui->pushButton_no->setText(no);
    ui->pushButton_ok->setText(ok);
    ui->pushButton_cancel->setText(cancel);
}

void ZxMessageBox::setOkBtnImage()
{
    ui->pushButton_ok->setFixedSize(105, 21);
    SetSkinImages(ui->pushButton_ok, kBlueImages);
}

void ZxMessageBox::setIcon(QString /*icon*/)
{
}

void ZxMessageBox::ShowAsWarning()
{
    ui->label_pic->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("Common/warning_mark@2x.png")));
}

void ZxMessageBox::CloseWith(int code)
{
    m_nClickedBtn = code;
    close();
}

void ZxMessageBox::slotClose_yes() { CloseWith(MSGBOX_YES); }
void ZxMessageBox::slotClose_no() { CloseWith(MSGBOX_NO); }
void ZxMessageBox::slotClose_ok() { CloseWith(MSGBOX_OK); }
void ZxMessageBox::slotClose_cancel() { CloseWith(MSGBOX_CANCEL); }

void ZxMessageBox::slotCloseView()
{
    close();
}

void ZxMessageBox::slot_peekPassword()
{
}
