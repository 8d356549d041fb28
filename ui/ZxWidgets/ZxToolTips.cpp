#include "ZxToolTips.h"

#include "CSkin.h"
#include "ProductInfo.h"
#include "ui_ZxToolTips.h"

namespace {

constexpr int kHideDelayMs = 600;
constexpr int kLineHeight = 20;  // pixels a wrapped line adds to the height
// Pixels the tip's lines are broken short of the label's width: the label
// breaks them by the sum of each word's rounded width, the text is drawn at
// the exact ones, and a line a pixel too long would be broken again where
// the tip has no room for another line.
constexpr int kWrapInset = 6;

}  // namespace

ZxToolTips::ZxToolTips(QWidget* parent)
    : ZxStyleDialog(parent)
    , ui(std::make_unique<Ui::ZxToolTips>())
{
    ui->setupUi(this);
    // Not the form's name: window lists show what the program is.
    setWindowTitle(QString::fromLatin1(ProductInfo::kProductName));
    ui->label->SetPaddingWidth(kWrapInset);
    ui->label->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14));
    connect(&m_timerHideDelay, &QTimer::timeout, this, &ZxToolTips::timerHideDelayTimerOut);
    m_timerHideDelay.setSingleShot(true);
}

ZxToolTips::~ZxToolTips() = default;

void ZxToolTips::SetLabelWidth(int width)
{
    ui->label->setFixedWidth(width);
    ui->label->SetPaddingWidth(0);
    ui->label->setStyleSheet(QStringLiteral("color:#333333;"));
    ui->label->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX12));
    ui->label->repaint();
}

void ZxToolTips::SetToolTipsText(QString text, int extraHeight)
{
    const int lines = ui->label->SetContent(text);
    setFixedHeight(lines * kLineHeight + extraHeight);
}

void ZxToolTips::ShowToolTips()
{
    show();
}

void ZxToolTips::focusInEvent(QFocusEvent* /*event*/)
{
    setFocus(Qt::OtherFocusReason);
}

void ZxToolTips::focusOutEvent(QFocusEvent* /*event*/)
{
    // A click elsewhere hides the tip; the timer then tells the shared
    // tool tip whether it was shown again meanwhile.
    m_timerHideDelay.start(kHideDelayMs);
    hide();
}

void ZxToolTips::timerHideDelayTimerOut()
{
    emit signalViewIsShow(!isHidden());
}

void ZxToolTips::paintEvent(QPaintEvent* /*event*/)
{
    PaintRoundedBody(this);
}
