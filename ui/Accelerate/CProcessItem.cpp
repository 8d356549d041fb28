#include "CProcessItem.h"

#include "AccelerateLook.h"
#include "CSkin.h"
#include "Functions.h"
#include "ZxDrawLabel.h"
#include "ZxStyleButton.h"
#include "ZxStyleCheckBox.h"

#include <QLabel>

namespace {

// Width in pixels the name may take before it is elided in the middle.
constexpr int kNameWidth = 100;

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
    accelerate::ApplyOperationButtonLook(m_parts.button);
    m_parts.button->setText(buttonText);
    connect(m_parts.checkBox, QOverload<>::of(&ZxStyleCheckBox::clicked), this, &CProcessItem::SignalClickCheckBox);
}

void CProcessItem::SetCpuProcessInfo(const ST_CpuProcessInfo& info)
{
    if (info.strProcessName != m_stInfo.strProcessName) {
        Functions::SetFontMetricsText(m_parts.name, QString::fromStdString(info.strProcessName), kNameWidth,
                                      Qt::ElideMiddle);
    }
    if (m_bFigureNotShown || FigureDiffers(info, m_stInfo)) {
        m_bFigureNotShown = false;
        m_parts.figure->setText(FigureText(info));
    }
    if (info.strAppPath != m_stInfo.strAppPath) {
        m_parts.icon->setFilePath(QString::fromStdString(info.strAppPath));
        m_parts.icon->update();
    }
    m_stInfo = info;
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
    setToolTip(reason);
    m_parts.button->setToolTip(reason);
}

void CProcessItem::on_btn_Prohibit_clicked()
{
    emit SignalKillProcess(m_stInfo);
}
