#include "AutoUpdate.h"

#include "CSkin.h"
#include "HttpGet.h"
#include "ProductInfo.h"
#include "ZxStyleDialog.h"
#include "libAutoUpdate.h"
#include "log/LogHandler.h"
#include "ui_AutoUpdate.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

constexpr int kStateAwaitingVersion = 0;
constexpr int kStateAwaitingText = 1;
constexpr int kStateAwaitingLink = 4;

// The download link is opened in the browser only over HTTPS.
bool IsDownloadLink(const QUrl& url)
{
    return url.isValid() && url.scheme().toLower() == QLatin1String("https") && !url.host().isEmpty();
}

// Characters outside Latin-1 become "?", and the text ends at a NUL.
QUrl LatinUrl(const QString& text)
{
    QString latin = QString::fromLatin1(text.toLatin1());
    const int nul = latin.indexOf(QChar(0));
    if (nul >= 0) {
        latin.truncate(nul);
    }
    return QUrl(latin, QUrl::TolerantMode);
}

}  // namespace

AutoUpdate::AutoUpdate(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::AutoUpdate)
{
    ui->setupUi(this);
    ZxMakeFrameless(this);
    ZxFitShadowMargin(this);
    const QString root = gSkin.GetImagePath();

    ui->widget->setEnabledMouseDrag(this, true);
    ui->widget->setText(QString::fromLatin1(ProductInfo::kProductName));
    // Task bars and window lists name the dialog as its title bar does.
    setWindowTitle(QString::fromLatin1(ProductInfo::kProductName));
    ui->widget->setBackgroundImage(root + QStringLiteral("Common/win_title_bg@2x.png"));
    ui->label_icon->setImages(root + QStringLiteral("AppManager/icon48.png"));
    // The form's placeholder text would show through the icon's round corners.
    ui->label_icon->setText(QString());
    ui->label_product_name->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX18));
    const QFont px14 = gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14);
    ui->label_ad->setFont(px14);
    ui->label_what_new_text->setFont(px14);
    // The update text comes from the network: never markup.
    ui->label_what_new_text->setTextFormat(Qt::PlainText);
    // A line wider than the dialog (a failure's reason in a long language,
    // a long line of the update text) goes on to the next: the text scrolls
    // only down.
    ui->label_what_new_text->setWordWrap(true);

    const QString dark = QStringLiteral("#333333");
    const QString white = QStringLiteral("#ffffff");
    for (ZxStyleButton* button : {ui->pushButton_update, ui->pushButton_skip}) {
        button->setFont(px14);
        button->setImages(root + QStringLiteral("Button/button100_white_normal@2x.png"),
                          root + QStringLiteral("Button/button100_white_hover@2x.png"),
                          root + QStringLiteral("Button/button100_pressing@2x.png"),
                          root + QStringLiteral("Button/button100_disable@2x.png"));
        button->setTextColor(dark, dark, white, white);
    }
    ui->pushButton_update->setEnabled(false);

    connect(ui->pushButton_update, &QPushButton::clicked, this, &AutoUpdate::slotUpdateLink);
    connect(ui->pushButton_skip, &QPushButton::clicked, this, &QWidget::close);
    initData();
}

AutoUpdate::~AutoUpdate()
{
    delete ui;
}

void AutoUpdate::initData()
{
    if (m_pAutoUpdate == nullptr) {
        m_pAutoUpdate = new libAutoUpdate(this);
        connect(m_pAutoUpdate, &libAutoUpdate::signalGetInfo, this, &AutoUpdate::slotCheckUpdate);
        connect(m_pAutoUpdate, &libAutoUpdate::signalGetInfoFailed, this, &AutoUpdate::slotCheckFailed);
    }
    m_nCheckState = kStateAwaitingVersion;
    m_pAutoUpdate->getInfo(QString::fromLatin1(kUpdateProductId), UPDATE_INFO_VER);
}

void AutoUpdate::ShowText(const QString& text)
{
    ui->label_what_new_text->setText(text);
    update();
}

void AutoUpdate::ShowFailure(const QString& reason)
{
    ShowText(tr("Unable to check for updates.") + QLatin1Char('\n') + reason);
}

void AutoUpdate::slotCheckUpdate(int type, QString info)
{
    switch (type) {
    case UPDATE_INFO_VER:
        if (m_nCheckState != kStateAwaitingVersion) {
            return;
        }
        if (!libAutoUpdate::IsVersionText(info)) {
            // An empty reply, an error page: the service gave no version.
            ShowFailure(tr("The update service's answer held no version number."));
        } else if (libAutoUpdate::IsNewerVersion(info)) {
            m_nCheckState = kStateAwaitingText;
            m_pAutoUpdate->getInfo(QString::fromLatin1(kUpdateProductId), UPDATE_INFO_INFO);
        } else {
            ShowText(tr("No update is available."));
        }
        break;
    case UPDATE_INFO_INFO:
    case UPDATE_INFO_EXINFO:
        if (m_nCheckState != kStateAwaitingText) {
            return;
        }
        // The reply is the address of the text; HttpGet fetches only HTTPS.
        if (info.trimmed().isEmpty()) {
            ShowFailure(tr("The update service named no text of the update."));
        } else {
            m_pAutoUpdate->getInfo(info.trimmed());
        }
        break;
    case UPDATE_INFO_LINK:
        m_nCheckState = kStateAwaitingText;
        m_pAutoUpdate->getInfo(QString::fromLatin1(kUpdateProductId), UPDATE_INFO_EXINFO);
        break;
    case UPDATE_INFO_PLINK: {
        const QUrl link = LatinUrl(info.trimmed());
        if (m_nCheckState != kStateAwaitingLink || !IsDownloadLink(link)) {
            OSTREL_LOG_WARN("download link not taken: %s", qUtf8Printable(info.left(200)));
            return;
        }
        m_strDownloadLink = info.trimmed();
        ui->pushButton_update->setEnabled(true);
        break;
    }
    case UPDATE_INFO_PLAIN_URL:
        if (m_nCheckState != kStateAwaitingText) {
            return;
        }
        ShowText(info);
        m_nCheckState = kStateAwaitingLink;
        m_pAutoUpdate->getInfo(QString::fromLatin1(kUpdateProductId), UPDATE_INFO_PLINK);
        break;
    default:
        break;
    }
}

void AutoUpdate::slotCheckFailed(int type, QString error, int failure)
{
    OSTREL_LOG_WARN("update check: type %d failed: %s", type, qUtf8Printable(error));
    // Before the update text is shown the check has told the user nothing
    // yet; afterwards the text stays and Update stays disabled.
    if (m_nCheckState == kStateAwaitingLink) {
        return;
    }
    switch (failure) {
    case HttpGet::kStatus:
        // The server's own words ("HTTP status 503 Service Unavailable").
        ShowFailure(tr("The update service answered: %1.").arg(error));
        break;
    case HttpGet::kDeadline:
        ShowFailure(tr("The update service did not answer in time."));
        break;
    case HttpGet::kTooLong:
        ShowFailure(tr("The update service's answer was too long."));
        break;
    case HttpGet::kRefused:
        ShowFailure(tr("The update service pointed to an address the program does not open."));
        break;
    default:
        // No network, no such host, a refused connection: the system's
        // words, as the network library gives them.
        ShowFailure(tr("The update service could not be reached: %1.").arg(error));
        break;
    }
}

void AutoUpdate::slotUpdateLink()
{
    if (m_strDownloadLink.isEmpty()) {
        close();
        return;
    }
    const QUrl link = LatinUrl(m_strDownloadLink);
    if (IsDownloadLink(link)) {
        QDesktopServices::openUrl(link);
    }
}

void AutoUpdate::paintEvent(QPaintEvent* event)
{
    m_shadow.Paint(this);
    QDialog::paintEvent(event);
}
