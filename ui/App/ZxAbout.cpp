/*
 * Builds and paints the about box. The constructor sets up the designer form, then initView fills
 * every label once: the title, the tagline, the version read from the bundle's property list, the
 * maker's paragraph and the two link lines. Clicks on the link lines go to the support and home
 * slots, which open those pages through CommonTools. paintEvent draws a white panel inset by five
 * pixels with five fading outlines around it when the window is translucent, and only a one-pixel
 * frame when it is not.
 */
#include "ZxAbout.h"

#include "CSkin.h"
#include "CommonTools.h"
#include "PlistSettings.h"
#include "ProductInfo.h"
#include "OstrelVersion.h"
#include "ZxStyleDialog.h"
#include "ui_ZxAbout.h"

#include <QDir>
#include <QPainter>

#include <cmath>

namespace {

// The link text after "Support:" and "Home:"; %1 is the address, %2 the
// text shown (the address too). The address comes from the link file, so
// it is escaped before it goes into the label's markup.
QString LinkMarkup(const QString& address)
{
    // Escaped once, then used both as the link target and as its shown text.
    const QString escaped = address.toHtmlEscaped();
    return QStringLiteral(" <style> a {text-decoration: none ; color: #0077C4;} </style><a href=\"%1\">%2")
        .arg(escaped, escaped);
}

}  // namespace

ZxAbout::ZxAbout(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ZxAbout>())
{
    ui->setupUi(this);
    initView();
}

ZxAbout::~ZxAbout() = default;

QString ZxAbout::InfoPlistPath()
{
    const QString dir = CommonTools::GetAppDirPath();
    if (dir.isEmpty()) {
        return QString();  // no bundle of ours: the built-in version
    }
    // QDir::absolutePath resolves the "..": a program folder "/opt/a/bin" gives
    // "/opt/a/Info.plist".
    return QDir(dir + QStringLiteral("/..")).absolutePath() + QStringLiteral("/Info.plist");
}

QString ZxAbout::ShownVersion(const QString& infoPlistPath)
{
    QString version = CPlistSettings(infoPlistPath).String(QStringLiteral("CFBundleShortVersionString"));
    // An empty or missing key falls back to the version built into the program.
    if (version.isEmpty()) {
        version = QString::fromLatin1(OSTREL_VERSION);
    }
    // Everything from the last dot on is dropped: "10.2" is shown as "10".
    const int lastDot = version.lastIndexOf(QLatin1Char('.'));
    return lastDot < 0 ? version : version.left(lastDot);
}

void ZxAbout::initView()
{
    ZxMakeFrameless(this);
    ZxFitShadowMargin(this);
    const QString root = gSkin.GetImagePath();
    // Task bars and window lists name the box as its title bar does.
    setWindowTitle(ui->widget_title->text());

    ui->widget_title->setEnabledMouseDrag(this, true);
    ui->widget_title->setBackgroundImage(root + QStringLiteral("Common/win_title_bg@2x.png"));
    ui->label_logo->setPixmap(QPixmap(root + QStringLiteral("AppManager/icon48.png")));

    const QFont px12 = gSkin.GetFontStyle(CSkin::FONT_STYLE_PX12);
    const QFont px14 = gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14);
    const QString dark = QStringLiteral("color: #333333;");
    const QString grey = QStringLiteral("color: #808080;");

    ui->label_title->setText(QString::fromLatin1(ProductInfo::kMakerProductName));
    ui->label_title->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX18));
    ui->label_title->setStyleSheet(dark);

    ui->label_explain->setText(tr("Keep your computer clean, private and fast."));
    ui->label_explain->setFont(px14);
    ui->label_explain->setStyleSheet(grey);

    ui->label_version->setText(tr("Version: ") + ShownVersion(InfoPlistPath()));
    ui->label_version->setFont(px14);
    ui->label_version->setStyleSheet(dark);

    ui->label_con->setText(QStringLiteral("<p style='line-height:24px'>") +
                           tr("Korvane builds small, careful tools that keep your computer clean and fast. "
                              "They only ever touch what you choose.") +
                           QStringLiteral("</p>"));
    ui->label_con->setFont(px14);
    ui->label_con->setStyleSheet(grey);

    ui->label_support->setText(tr("Support:") + LinkMarkup(CommonTools::GetSupportLink()));
    ui->label_home->setText(tr("Home:") + LinkMarkup(CommonTools::GetHomeLink()));
    // Both link lines get the same font, colour and interaction settings.
    for (ZxLabel* label : {ui->label_support, ui->label_home}) {
        label->setFont(px14);
        label->setStyleSheet(grey);
        // The whole line opens the page (on release), never the label's own
        // link handling.
        label->setOpenExternalLinks(false);
        // With no text interaction the label cannot activate its link itself; a click arrives only
        // as Signal_LabelClicked.
        label->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    connect(ui->label_support, &ZxLabel::Signal_LabelClicked, this, &ZxAbout::slotClickedSupportLink);
    connect(ui->label_home, &ZxLabel::Signal_LabelClicked, this, &ZxAbout::slotClickedHomeLink);

    ui->label_down->setFont(px12);
    ui->label_down->setStyleSheet(grey);
}

void ZxAbout::slotClickedSupportLink()
{
    CommonTools::LinkWebSupport();
}

void ZxAbout::slotClickedHomeLink()
{
    CommonTools::LinkWebHome();
}

void ZxAbout::paintEvent(QPaintEvent* event)
{
    // No shadow where the screen does not composite: the one-pixel frame.
    if (!testAttribute(Qt::WA_TranslucentBackground)) {
        ZxStyleShadow::PaintFrame(this);
        QDialog::paintEvent(event);
        return;
    }
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The panel leaves a five-pixel margin on each side for the outlines: in a 400 by 300 box it
    // is 390 by 290 at (5,5).
    painter.fillRect(QRect(5, 5, w - 10, h - 10), Qt::white);
    painter.setBrush(Qt::NoBrush);
    // Five outlines fading outwards: alpha 111, 61, 41, 25, 11.
    for (int i = 0; i < 5; ++i) {
        // Square-root spacing makes the fade steepest next to the panel.
        const int alpha = static_cast<int>((std::sqrt(5.0) - std::sqrt(static_cast<double>(i))) * 50);
        painter.setPen(QColor(0, 0, 0, alpha));
        // Outline i grows by i pixels on each side, so in that box outline 4 is at (1,1), 398 by
        // 298, still inside the widget.
        painter.drawRoundedRect(QRect(5 - i, 5 - i, w - 10 + 2 * i, h - 10 + 2 * i), 3, 3);
    }
    // The painter ends before the base class paints, so two painters are never active on this
    // widget at once.
    painter.end();
    QDialog::paintEvent(event);
}
