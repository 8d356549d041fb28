/*
 * Builds and drives one row of the application list. Ui_CAppItemInfo creates the row's widgets in
 * code, and the constructor then styles them and connects the uninstall button and the warning
 * icon. SetAppInfo stores a record the row does not own, and InitData fills the labels and icon
 * from it. ChangetoUnstallView and UninstallFailed switch the row between its uninstalling and
 * failed looks. ShowFailureTip shows the stored reason beside the warning icon. GetUseFrequency
 * turns a last-use time into one of the time buckets.
 */
#include "CAppItemInfo.h"

#include "CSkin.h"
#include "CommonTools.h"
#include "CleanOutcomeText.h"
#include "CommonZxToolTips.h"
#include "EntryIcon.h"
#include "FormBuild.h"
#include "Functions.h"
#include "ZxDrawLabel.h"
#include "ZxLabel.h"
#include "ZxStyleButton.h"
#include "ZxStyleButtonWidget.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QSpacerItem>

namespace {

// Width the name may take before it is elided (pixels).
constexpr int kAppNameWidth = 150;

// All bucket bounds are in seconds; three days is 3 × 86400.
constexpr qint64 kThreeDays = 259200;
// 7 × 86400 seconds.
constexpr qint64 kOneWeek = 604800;
// The month bucket is 30 days, 30 × 86400 seconds.
constexpr qint64 kOneMonth = 2592000;
constexpr qint64 kThreeMonths = 5184000;  // 60 days: the buckets' own measure
constexpr qint64 kOneYear = 31535999;     // under 365 days

// Returns null when the record, its data or its time data is missing, so callers can fall back to
// 0.
const ST_TimeData* TimesOf(const ST_ItemInfo* info)
{
    return info && info->pData ? info->pData->pTimeData : nullptr;
}

QString Utf8(const std::string& text)
{
    // The length comes from the std::string, so the whole text is converted without relying on a
    // terminating zero.
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// A transparent box of a fixed width holding one grey label.
QWidget* LabelBox(QWidget* parent, const char* boxName, const char* labelName, int width, QLabel** label)
{
    // The label is handed back through the out-parameter; each caller adds its own layout to the
    // returned box.
    auto* box = formbuild::Make<QWidget>(parent, boxName);
    box->setFixedWidth(width);
    box->setStyleSheet(QStringLiteral("background-color: transparent;"));
    *label = formbuild::MakeLabel(box, labelName, "color: #808080;", CSkin::FONT_STYLE_PX12);
    return box;
}

}  // namespace

using formbuild::Image;

// Holds pointers to the row's widgets. Each widget is parented to the form or its inner widget, so
// they are destroyed with the form.
class Ui_CAppItemInfo
{
public:
    QHBoxLayout* horizontalLayout;
    ZxStyleButtonWidget* widget;
    QHBoxLayout* horizontalLayout_widget;
    ZxDrawLabel* label_icon;
    QLabel* label_name;
    QWidget* widget_installdate;
    QLabel* label_installdate;
    QWidget* widget_size;
    QLabel* label_size;
    QWidget* widget_frequency;
    QLabel* label_frequency;
    QWidget* widget_uninstall;
    ZxStyleButton* pushButton_uninstall;
    QLabel* label_uninstall_gif;
    ZxLabel* label_failed_icon;

    // setupUi must run before retranslateUi and InitView, because both dereference the pointers it
    // sets.
    void setupUi(QWidget* form)
    {
        form->setObjectName(QStringLiteral("CAppItemInfo"));
        // Every row is exactly 820 by 60 pixels.
        form->setFixedSize(820, 60);
        form->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
        horizontalLayout = formbuild::MakeBox<QHBoxLayout>(form, 0, 10, 0, 10, 0);
        widget = formbuild::Make<ZxStyleButtonWidget>(form, "widget");
        horizontalLayout->addWidget(widget);

        horizontalLayout_widget = formbuild::MakeBox<QHBoxLayout>(widget, 0, 20, 0, 0, 0);
        label_icon = formbuild::Make<ZxDrawLabel>(widget, "label_icon", 40, 40);
        label_icon->setStyleSheet(QStringLiteral("background-color: transparent;"));
        horizontalLayout_widget->addWidget(label_icon);
        horizontalLayout_widget->addSpacing(10);
        label_name = formbuild::MakeLabel(widget, "label_name", "color: #333333;", CSkin::FONT_STYLE_PX12);
        // The name is elided at 150 pixels (kAppNameWidth) inside a 156-pixel label, which leaves
        // 6 pixels of slack.
        label_name->setFixedWidth(156);
        horizontalLayout_widget->addWidget(label_name);

        widget_installdate = LabelBox(widget, "widget_installdate", "label_installdate", 130, &label_installdate);
        auto* dateLayout = formbuild::MakeBox<QHBoxLayout>(widget_installdate, 0, 10, 0, 0, 0);
        dateLayout->addWidget(label_installdate);
        horizontalLayout_widget->addWidget(widget_installdate);

        widget_size = LabelBox(widget, "widget_size", "label_size", 130, &label_size);
        auto* sizeLayout = formbuild::MakeBox<QHBoxLayout>(widget_size, 0, 0, 0, 0, 0);
        // Stretches on both sides center the size text in its 130-pixel box.
        sizeLayout->addStretch();
        sizeLayout->addWidget(label_size);
        sizeLayout->addStretch();
        horizontalLayout_widget->addWidget(widget_size);

        widget_frequency = LabelBox(widget, "widget_frequency", "label_frequency", 170, &label_frequency);
        label_frequency->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* frequencyLayout = formbuild::MakeBox<QHBoxLayout>(widget_frequency, 0, 0, 0, 0, 0);
        frequencyLayout->addWidget(label_frequency);
        horizontalLayout_widget->addWidget(widget_frequency);

        widget_uninstall = formbuild::Make<QWidget>(widget, "widget_uninstall");
        widget_uninstall->setStyleSheet(QStringLiteral("background-color: transparent;"));
        auto* uninstallLayout = formbuild::MakeBox<QHBoxLayout>(widget_uninstall, 0, 0, 0, 0, 0);
        uninstallLayout->addStretch();
        pushButton_uninstall = formbuild::Make<ZxStyleButton>(widget_uninstall, "pushButton_uninstall", 90, 20);
        pushButton_uninstall->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
        uninstallLayout->addWidget(pushButton_uninstall);
        label_uninstall_gif = formbuild::Make<QLabel>(widget_uninstall, "label_uninstall_gif", 20, 20);
        label_uninstall_gif->setCursor(Qt::PointingHandCursor);
        uninstallLayout->addWidget(label_uninstall_gif);
        label_failed_icon = formbuild::Make<ZxLabel>(widget_uninstall, "label_failed_icon", 20, 20);
        uninstallLayout->addWidget(label_failed_icon);
        uninstallLayout->addStretch();
        // Stretch factor 1 gives the uninstall box whatever width the fixed columns leave; its own
        // stretches center the button, the animation and the icon.
        horizontalLayout_widget->addWidget(widget_uninstall, 1);

        retranslateUi(form);
    }

    // The texts are cleared here; InitView sets the button's real text afterwards, so it must run
    // after setupUi.
    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QCoreApplication::translate("CAppItemInfo", "Form"));
        label_name->setText(QString());
        label_installdate->setText(QString());
        label_size->setText(QString());
        label_frequency->setText(QString());
        pushButton_uninstall->setText(QString());
    }
};

CAppItemInfo::CAppItemInfo(QWidget* parent) : QWidget(parent), ui(new Ui_CAppItemInfo)
{
    ui->setupUi(this);
    InitView();
    connect(ui->pushButton_uninstall, &QPushButton::clicked, this, &CAppItemInfo::slotClickUninstall);
    connect(ui->label_failed_icon, &ZxLabel::Signal_LabelPressed, this, &CAppItemInfo::ShowFailureTip);
}

// Delegates to the plain constructor. The new row points at the same record, which is not copied.
CAppItemInfo::CAppItemInfo(CAppItemInfo* other, QWidget* parent) : CAppItemInfo(parent)
{
    if (other == nullptr) {
        return;
    }
    SetAppInfo(other->GetAppInfo());
    // Only a failed state carries over; a successful or pending status is not copied.
    if (!other->GetUninstallStatus()) {
        UninstallFailed(other->m_strFailureReason);
    }
}

CAppItemInfo::~CAppItemInfo()
{
    delete ui;
}

void CAppItemInfo::InitView()
{
    ui->widget->setAttribute(Qt::WA_StyledBackground, true);
    ui->pushButton_uninstall->setText(tr("Uninstall"));
    ui->pushButton_uninstall->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX12));
    ui->pushButton_uninstall->setImages(Image("/Button/button90_normal@2x.png"), Image("/Button/button90_hover@2x.png"),
                                        Image("/Button/button90_pressing@2x.png"), QString());
    ui->label_failed_icon->setPixmap(QPixmap(Image("/Common/warning_icon@2x.png")));
    ui->label_failed_icon->setScaledContents(true);
    // The movie is parented to the animation label and freed with it, not by this class's
    // destructor.
    m_pMovie = new QMovie(Image("/gif/mini_loading@2x.gif"), QByteArray(), ui->label_uninstall_gif);
    // The @2x frames carry a pixel ratio of 2: unscaled they fill the label.
    ui->label_uninstall_gif->setMovie(m_pMovie);
    // The movie is started once here; hiding and showing the label later needs no restart.
    m_pMovie->start();
    ui->label_uninstall_gif->hide();
    ui->label_failed_icon->hide();
    // Sets both the unselected style and m_bIsSelected.
    SetItemSelected(false);
}

void CAppItemInfo::SetAppInfo(ST_ItemInfo* info)
{
    m_pAppInfo = info;
    InitData();
}

void CAppItemInfo::InitData()
{
    // Without data the labels keep whatever they showed before.
    if (m_pAppInfo == nullptr || m_pAppInfo->pData == nullptr) {
        return;
    }
    const ST_BaseData& data = *m_pAppInfo->pData;
    // With no time data the install date is 0.
    ui->label_installdate->setText(CommonTools::FormateDate(GetInstallDate(), QStringLiteral("yyyy-MM-dd")));
    ui->label_frequency->setText(GetUseFrequency(GetFrequency()));
    ShowSize();
    const QString path = Utf8(data.strPath);
    ui->label_icon->setFilePath(path);
    // A bundle is a plain folder here: its own picture when it has one the
    // toolkit can read, else the skin's application picture (never a folder
    // icon). An AppImage's picture is named by its desktop entry, an icon of
    // the desktop's theme (hicolor, where AppImage integrations put theirs).
    const QString icon = Utf8(data.strIconPath);
    // An absolute icon path skips the theme lookup; only a bare name is looked up as a
    // desktop-entry icon.
    const QIcon themed = icon.startsWith(QLatin1Char('/')) ? QIcon() : desktopicon::EntryIcon(data.strIconPath);
    if (desktopicon::Shows(themed)) {
        ui->label_icon->setImages(QString());
        ui->label_icon->setIcon(themed);
    } else {
        ui->label_icon->setIcon(QIcon());
        // QImageReader checks that the file exists in a readable format; an empty or unreadable
        // path gets the skin's default picture.
        ui->label_icon->setImages(!icon.isEmpty() && QImageReader(icon).canRead() ? icon
                                                                                   : Image("/DataIcon/app_default@2x.png"));
    }
    ui->label_icon->update();
    // The name is set last; ChangetoUnstallView overwrites the same label and UninstallFailed
    // restores it through SetElidedName.
    SetElidedName();
}

void CAppItemInfo::ShowSize()
{
    ui->label_size->setText(CommonTools::TrasnferSizeToQString(GetSzie()));
}

void CAppItemInfo::SetElidedName()
{
    // Middle elision keeps both the start and the end of a long name.
    Functions::SetFontMetricsText(ui->label_name, GetAppName(), kAppNameWidth, Qt::ElideMiddle);
}

QString CAppItemInfo::GetAppDataUUID() const
{
    return m_pAppInfo && m_pAppInfo->pData ? Utf8(m_pAppInfo->pData->strId) : QString();
}

QString CAppItemInfo::GetAppName() const
{
    return m_pAppInfo && m_pAppInfo->pData ? Utf8(m_pAppInfo->pData->strName) : QString();
}

qint64 CAppItemInfo::GetInstallDate() const
{
    const ST_TimeData* times = TimesOf(m_pAppInfo);
    return times ? times->llBirthTime : 0;
}

qint64 CAppItemInfo::GetSzie() const
{
    return m_pAppInfo && m_pAppInfo->pData ? m_pAppInfo->pData->llSize : 0;
}

qint64 CAppItemInfo::GetFrequency() const
{
    const ST_TimeData* times = TimesOf(m_pAppInfo);
    return times ? times->llLastUseTime : 0;
}

QString CAppItemInfo::GetUseFrequency(qint64 lastUse, qint64 now)
{
    // Zero means the record has no last-use time.
    if (lastUse == 0) {
        return tr("Never Used");
    }
    // Whole 64-bit seconds: a clock set back, or a time written by another
    // machine, may put the last use after now; that is a use today.
    const qint64 since = lastUse > now ? 0 : now - lastUse;
    // Example: lastUse = now − 300000 gives since = 300000, which is not below 259200 but is below
    // 604800, so the result is "Within 1 Week".
    if (since < kThreeDays) {
        return tr("Within 3 Days");
    }
    if (since < kOneWeek) {
        return tr("Within 1 Week");
    }
    if (since < kOneMonth) {
        return tr("Within 1 Month");
    }
    if (since < kThreeMonths) {
        return tr("Within 3 Months");
    }
    // The year bound is inclusive; anything older falls through to "Never Used", the same text as
    // a zero time.
    if (since <= kOneYear) {
        return tr("Within 1 Year");
    }
    return tr("Never Used");
}

QString CAppItemInfo::GetUseFrequency(qint64 lastUse)
{
    return GetUseFrequency(lastUse, QDateTime::currentSecsSinceEpoch());
}

void CAppItemInfo::SetItemSelected(bool selected)
{
    // The selected look adds a light fill and rounded corners to the inner widget, not the form.
    ui->widget->setStyleSheet(selected ? QStringLiteral("background-color:#e8f1f8;border-radius:8px;")
                                       : QStringLiteral("background-color: rgb(255,255,255)"));
    m_bIsSelected = selected;
}

void CAppItemInfo::ChangetoUnstallView()
{
    // The name label is reused for the status text.
    ui->label_name->setText(tr("Uninstalling..."));
    ui->label_installdate->hide();
    ui->label_size->hide();
    ui->label_frequency->hide();
    // The button is hidden here and stays hidden after a failure, so a failed row offers no new
    // uninstall from this button.
    ui->pushButton_uninstall->hide();
    ui->label_failed_icon->hide();
    ui->label_uninstall_gif->show();
}

void CAppItemInfo::UninstallFailed(const QString& reason)
{
    // The reason is kept for the tip and for the copying constructor.
    m_strFailureReason = reason;
    SetElidedName();
    ui->label_installdate->show();
    ui->label_size->show();
    ui->label_frequency->show();
    ui->label_failed_icon->show();
    ui->label_uninstall_gif->hide();
    ui->pushButton_uninstall->hide();
    // Nothing in this class sets the status back to true.
    m_bUninstallStatus = false;
}

void CAppItemInfo::slotClickUninstall()
{
    // Emits the record pointer; the receiver decides whether the record is still listed.
    emit signalClickDelete(m_pAppInfo);
}

void CAppItemInfo::ShowFailureTip()
{
    // Beside the row's mark, on the list that holds the row.
    const QWidget* mark = ui->label_failed_icon;
    // Without a scroll-area ancestor, the tip's area is the row's direct parent.
    QWidget* area = parentWidget();
    for (QWidget* up = parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* scroll = qobject_cast<QAbstractScrollArea*>(up)) {
            area = scroll->viewport();
            break;
        }
    }
    // An empty reason is replaced by CleanOutcomeText's text, so the tip is never blank.
    const QString reason = m_strFailureReason.isEmpty() ? CleanOutcomeText::Text(CLEAN_OUTCOME_DONE, 0, QString())
                                                        : m_strFailureReason;
    // The icon's rectangle is mapped to global coordinates so the tip can be placed beside it.
    CommonZxToolTips::GetInstance()->ShowBeside(reason,
                                                QRect(mark->mapToGlobal(QPoint(0, 0)), mark->size()), area);
}

void CAppItemInfo::enterEvent(QEvent* event)
{
    // The signal is emitted before the base class handles the event.
    emit signalItemEnter();
    QWidget::enterEvent(event);
}

void CAppItemInfo::leaveEvent(QEvent* event)
{
    emit signalItemLeave();
    QWidget::leaveEvent(event);
}
