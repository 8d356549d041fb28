#include "CProcessItem.h"

#include "AccelerateLook.h"
#include "AppIcons.h"
#include "CSkin.h"
#include "Functions.h"
#include "ZxDrawLabel.h"
#include "ZxStyleButton.h"
#include "ZxStyleCheckBox.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QTextDocument>

namespace {

// Width in pixels the name may take before it is elided in the middle.
constexpr int kProcessNameWidth = 100;

// How much of a greyed row shows through (a row whose process quit or was
// asked to).
constexpr qreal kGreyedOpacity = 0.4;

// Characters of a first argument a tool tip shows; a longer one is cut in
// its middle (a script's path keeps its start and its file name).
constexpr int kArgumentChars = 160;

QString ShownArgument(const std::string& argument)
{
    const QString text = QString::fromStdString(argument);
    if (text.size() <= kArgumentChars) {
        return text;
    }
    const int head = kArgumentChars / 2;
    return text.left(head) + QChar(0x2026) + text.right(kArgumentChars - head - 1);
}

}  // namespace

CProcessItem::CProcessItem(QWidget* parent)
    : QWidget(parent)
{
}

void CProcessItem::InitRow(const Parts& parts, const QString& buttonText)
{
    m_parts = parts;
    accelerate::SetRowHighlight(m_parts.background, false);
    const QFont font = gSkin.GetFontStyle(CSkin::FONT_STYLE_PX12);
    m_parts.name->setFont(font);
    m_parts.figure->setFont(font);
    // The figure changes at every sample: a label of fixed size takes its
    // new text without asking the row's layouts to measure again (the
    // column is as wide as the form makes it; any figure fits).
    m_parts.figure->setFixedSize(m_parts.figure->minimumWidth(), QFontMetrics(font).height() + 4);
    accelerate::ApplyOperationButtonLook(m_parts.button);
    m_parts.button->setText(buttonText);
    // A row without its button keeps its figure where it was.
    QSizePolicy keep = m_parts.button->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_parts.button->setSizePolicy(keep);
    connect(m_parts.checkBox, QOverload<>::of(&ZxStyleCheckBox::clicked), this, &CProcessItem::SignalClickCheckBox);
}

bool CProcessItem::SetCpuProcessInfo(const ST_CpuProcessInfo& info)
{
    if (m_bHasProcess && !SameProcess(info, m_stInfo)) {
        return false;
    }
    const bool nameChanged = info.strProcessName != m_stInfo.strProcessName;
    if (nameChanged) {
        Functions::SetFontMetricsText(m_parts.name, QString::fromStdString(info.strProcessName), kProcessNameWidth,
                                      Qt::ElideMiddle);
    }
    if (m_bFigureNotShown || FigureDiffers(info, m_stInfo)) {
        m_bFigureNotShown = false;
        m_parts.figure->setText(FigureText(info));
    }
    if (info.strAppPath != m_stInfo.strAppPath || !m_bHasProcess) {
        m_parts.icon->setIcon(accelerate::ProcessIcon(info.strAppPath, info.strProcessName));
        m_parts.icon->update();
    }
    const bool argumentChanged = info.strFirstArgument != m_stInfo.strFirstArgument;
    m_stInfo = info;
    m_bHasProcess = true;
    if (nameChanged || argumentChanged) {
        UpdateNameToolTip();
    }
    return true;
}

void CProcessItem::SetNameShared(bool shared)
{
    if (shared != m_bNameShared) {
        m_bNameShared = shared;
        UpdateNameToolTip();
    }
}

void CProcessItem::UpdateNameToolTip()
{
    const QString name = QString::fromStdString(m_stInfo.strProcessName);
    QString tip = m_parts.name->text() != name ? name : QString();
    if (m_bNameShared && !m_stInfo.strFirstArgument.empty()) {
        tip = name + QLatin1Char(' ') + ShownArgument(m_stInfo.strFirstArgument);
    }
    // A name or an argument may hold "<": shown as written, never as markup.
    m_parts.name->setToolTip(Qt::mightBeRichText(tip) ? Qt::convertFromPlainText(tip) : tip);
}

Qt::CheckState CProcessItem::CheckedState() const
{
    return m_parts.checkBox->checkState();
}

void CProcessItem::SetCheckedState(Qt::CheckState state)
{
    m_parts.checkBox->setCheckState(state);
}

void CProcessItem::SetItemSelected(bool selected)
{
    accelerate::SetRowHighlight(m_parts.background, selected);
    m_bSelected = selected;
}

void CProcessItem::SetStopFailure(const QString& reason)
{
    accelerate::SetRowFailure(this, m_parts.button, reason);
}

void CProcessItem::SetRowState(RowState state)
{
    if (state == m_enState) {
        return;
    }
    m_enState = state;
    const bool live = state == RowState::Live;
    if (!live) {
        m_parts.checkBox->setCheckState(Qt::Unchecked);
        // A button hidden while held down never clicks.
        m_bPressed = false;
        auto* grey = new QGraphicsOpacityEffect(m_parts.background);
        grey->setOpacity(kGreyedOpacity);
        m_parts.background->setGraphicsEffect(grey);
    } else {
        m_parts.background->setGraphicsEffect(nullptr);
    }
    m_parts.checkBox->setEnabled(live);
    m_parts.button->setVisible(live);
}

void CProcessItem::on_btn_Prohibit_pressed()
{
    m_stPressed = m_stInfo;
    m_bPressed = true;
}

void CProcessItem::on_btn_Prohibit_clicked()
{
    // The process the user aimed at: the one shown when the button went
    // down, whatever the row shows by the time it comes up.
    const ST_CpuProcessInfo aimed = m_bPressed ? m_stPressed : m_stInfo;
    m_bPressed = false;
    if (m_enState == RowState::Live) {
        emit SignalKillProcess(aimed);
    }
}
