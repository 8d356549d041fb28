/*
 * Builds one login-item row and keeps it in step with its record. SetStartAppInfo stores the item,
 * but redraws the name label and icon only when their source fields change or the row is still
 * blank. UpdateNameTip then rebuilds the tool tip from three things: the stored name, whether the
 * label elided it, and the shared-name flag. Because that flag is set separately through
 * SetNameShared, the tip stays correct whichever of the two calls comes last. The check box click
 * and the Disable button leave the row as signals, the latter carrying the stored id.
 */
#include "CStartAppItem.h"

#include "AccelerateLook.h"
#include "EntryIcon.h"
#include "Functions.h"
#include "ui_CStartAppItem.h"

namespace {

// Width in pixels the name may take before it is elided in the middle.
constexpr int kStartAppNameWidth = 200;

}  // namespace

CStartAppItem::CStartAppItem(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CStartAppItem>())
{
    ui->setupUi(this);
    accelerate::SetRowHighlight(ui->widget, false);
    accelerate::SetSmallFont({ui->text_name});
    accelerate::ApplyOperationButtonLook(ui->btn_Prohibit);
    ui->btn_Prohibit->setText(tr("Disable"));
    connect(ui->checkBox, QOverload<>::of(&ZxStyleCheckBox::clicked), this, &CStartAppItem::SignalClickCheckBox);
}

CStartAppItem::~CStartAppItem() = default;

void CStartAppItem::SetStartAppInfo(const ST_StartAppInfo& info)
{
    // An empty stored id means no item has been shown yet, so the first call always draws the
    // name; later calls redraw the label only for a new name.
    if (info.strName != m_stInfo.strName || m_stInfo.strId.empty()) {
        ui->text_name->setToolTip(QString());
        Functions::SetFontMetricsText(ui->text_name, QString::fromStdString(info.strName), kStartAppNameWidth, Qt::ElideMiddle);
    }
    // Icon and file path are set together whenever either source changes, or on the first call.
    if (info.strIcon != m_stInfo.strIcon || info.strAppPath != m_stInfo.strAppPath || m_stInfo.strId.empty()) {
        ui->label_pic->setIcon(desktopicon::EntryIcon(info.strIcon));
        ui->label_pic->setFilePath(QString::fromStdString(info.strAppPath));
        ui->label_pic->update();
    }
    // Stored only after both comparisons, which read the previous item; UpdateNameTip then reads
    // the new item and the label just drawn.
    m_stInfo = info;
    UpdateNameTip();
}

void CStartAppItem::SetNameShared(bool shared)
{
    m_bNameShared = shared;
    UpdateNameTip();
}

void CStartAppItem::UpdateNameTip()
{
    const QString name = QString::fromStdString(m_stInfo.strName);
    // Eliding is detected by comparing the shown text with the whole name: a name too wide for 200
    // pixels comes back shortened, differs, and so is repeated whole in the tip.
    const bool elided = ui->text_name->text() != name;
    QString tip = elided ? name : QString();
    if (m_bNameShared) {
        // The id follows the full name on a new line, or stands alone when the name was not
        // elided.
        tip += (tip.isEmpty() ? QString() : QStringLiteral("\n")) + QString::fromStdString(m_stInfo.strId);
    }
    ui->text_name->setToolTip(tip);
}

void CStartAppItem::SetFailure(const QString& reason)
{
    accelerate::SetRowFailure(this, ui->btn_Prohibit, reason);
}

Qt::CheckState CStartAppItem::CheckedState() const
{
    return ui->checkBox->checkState();
}

void CStartAppItem::SetCheckedState(Qt::CheckState state)
{
    ui->checkBox->setCheckState(state);
}

void CStartAppItem::SetItemSelected(bool selected)
{
    accelerate::SetRowHighlight(ui->widget, selected);
    m_bSelected = selected;
}

void CStartAppItem::on_btn_Prohibit_clicked()
{
    // Emits the stored id, so the button disables whatever item SetStartAppInfo last gave this
    // row.
    emit SignalProhibitStarApp(m_stInfo.strId);
}
