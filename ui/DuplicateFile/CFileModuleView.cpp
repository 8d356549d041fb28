/*
 * Holds what the duplicate-file and large-file module pages share. BindParts stores the set of
 * widgets a page hands over, styles them, starts the scanning animation and turns Cancel into
 * signalScanStop. After that, the Show methods switch the page's inner stack between the home,
 * scanning and result sub-pages. The home tip and the scanning path are written into the bound
 * labels, so BindParts must run before any other method.
 */
#include "CFileModuleView.h"

#include "FileModuleLook.h"
#include "Functions.h"
#include "ZxLabel.h"
#include "ZxStyleButton.h"

#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QMovie>
#include <QStackedWidget>

using filemodule::SkinImage;

namespace {

// The width of the home page's tip (the page less a margin), pixels.
constexpr int kTipWidth = 800;

}  // namespace

CFileModuleView::CFileModuleView(QWidget* parent) : QWidget(parent) {}

CFileModuleView::~CFileModuleView() = default;

void CFileModuleView::BindParts(const Parts& parts)
{
    m_parts = parts;
    // The page fills its own background with the skin colour, so the main window's colour does not
    // show through.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, gSkin.GetColor(CSkin::COLOR_STYLE_RGB_242_245_247));
    setPalette(palette);
    setAutoFillBackground(true);

    const QFont px14 = gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14);
    for (QLabel* label : {parts.tipSentence, parts.tipLink}) {
        label->setFont(px14);
        label->setStyleSheet(QStringLiteral("color: #808080"));
    }
    // No settings page or steps to point at on this system: the tip is the
    // sentence alone, shown while a folder cannot be read.
    parts.tipLink->hide();
    parts.tipQuestion->hide();
    parts.tipSentence->hide();

    parts.status->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX24));
    parts.status->setText(tr("Scanning..."));
    // scanningLabels needs at least one entry, because its front is styled here and written by
    // ShowScanningPath.
    parts.scanningLabels.front()->setFont(px14);
    parts.cancel->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
    parts.cancel->setText(tr("Cancel"));
    // A cancel button of any other class keeps its plain look.
    if (auto* cancel = qobject_cast<ZxStyleButton*>(parts.cancel)) {
        cancel->setTextColor(QStringLiteral("#333333"), QStringLiteral("#333333"), QStringLiteral("#ffffff"), QString());
        cancel->setImages(SkinImage(QStringLiteral("Button/button160_white_normal@2x.png")),
                          SkinImage(QStringLiteral("Button/button160_white_hover@2x.png")),
                          SkinImage(QStringLiteral("Button/button160_white_pressing@2x.png")), QString());
    }
    // The movie is a child of the gif label and is deleted with that label.
    m_pMovie = new QMovie(SkinImage(QStringLiteral("gif/scanning_img.gif")), QByteArray(), parts.gif);
    parts.gif->setMovie(m_pMovie);
    m_pMovie->start();

    connect(parts.cancel, &QPushButton::clicked, this, &CFileModuleView::signalScanStop);
}

void CFileModuleView::ShowHomeView()
{
    m_parts.stack->setCurrentWidget(m_parts.homePage);
}

void CFileModuleView::ShowScaningPage()
{
    // Clearing the labels keeps the previous scan's path off the page until the first new record
    // is shown.
    for (QLabel* label : m_parts.scanningLabels) {
        label->clear();
    }
    m_parts.stack->setCurrentWidget(m_parts.scanningPage);
}

void CFileModuleView::ShowScanResult()
{
    m_parts.stack->setCurrentWidget(m_parts.resultPage);
}

QStackedWidget* CFileModuleView::getStackedWidgetScanResult()
{
    return m_parts.resultHost;
}

void CFileModuleView::SetUnreadableFolderTip(const QString& folder)
{
    QLabel* tip = m_parts.tipSentence;
    // On an empty folder the old text stays but is hidden.
    if (!folder.isEmpty()) {
        tip->setText(Functions::UnreadableFolderText(folder, tip->font(), kTipWidth));
    }
    tip->setVisible(!folder.isEmpty());
}

void CFileModuleView::ShowScanningPath(const QString& path)
{
    QLabel* label = m_parts.scanningLabels.front();
    // Unlike the folder label, no margin is taken off here: with a maximum width of 300, a
    // 310-pixel path is elided to 300 pixels.
    const int room = label->maximumWidth();
    const QFontMetrics metrics(label->font());
    label->setText(metrics.horizontalAdvance(path) > room ? metrics.elidedText(path, Qt::ElideMiddle, room) : path);
}
