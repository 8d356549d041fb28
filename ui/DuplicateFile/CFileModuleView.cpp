#include "CFileModuleView.h"

#include "FileModuleLook.h"
#include "ZxLabel.h"
#include "ZxStyleButton.h"
#include "ZxToolTips.h"

#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QMovie>
#include <QStackedWidget>

using filemodule::SkinImage;

CFileModuleView::CFileModuleView(QWidget* parent) : QWidget(parent) {}

CFileModuleView::~CFileModuleView() = default;

void CFileModuleView::BindParts(const Parts& parts)
{
    m_parts = parts;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, gSkin.GetColor(CSkin::COLOR_STYLE_RGB_242_245_247));
    setPalette(palette);
    setAutoFillBackground(true);

    const QFont px14 = gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14);
    for (QLabel* label : {parts.tipSentence, parts.tipLink}) {
        label->setFont(px14);
        label->setStyleSheet(QStringLiteral("color: #808080"));
    }
    parts.tipSentence->setText(tr("Please enable Full Disk Access for Ostrel to scan more junk files."));
    parts.tipLink->setText(QStringLiteral("<html><head/><body><p> <a href=\"dowork\"><font color=\"#0077c4\">%1</font>"
                                          "</a></p></body></html>")
                               .arg(tr("Click here to set now.")));
    parts.tipQuestion->setPixmap(QPixmap(SkinImage(QStringLiteral("Button/question@2x.png"))));

    parts.status->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX24));
    parts.status->setText(tr("Scanning..."));
    parts.scanningLabels.front()->setFont(px14);
    parts.cancel->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
    parts.cancel->setText(tr("Cancel"));
    if (auto* cancel = qobject_cast<ZxStyleButton*>(parts.cancel)) {
        cancel->setTextColor(QStringLiteral("#333333"), QStringLiteral("#333333"), QStringLiteral("#ffffff"), QString());
        cancel->setImages(SkinImage(QStringLiteral("Button/button160_white_normal@2x.png")),
                          SkinImage(QStringLiteral("Button/button160_white_hover@2x.png")),
                          SkinImage(QStringLiteral("Button/button160_white_pressing@2x.png")), QString());
    }
    m_pMovie = new QMovie(SkinImage(QStringLiteral("gif/scanning_img.gif")), QByteArray(), parts.gif);
    parts.gif->setMovie(m_pMovie);
    m_pMovie->start();

    connect(parts.cancel, &QPushButton::clicked, this, &CFileModuleView::signalScanStop);
    connect(parts.tipLink, &QLabel::linkActivated, this, &CFileModuleView::signalShowDiskSetting);
    connect(parts.tipQuestion, &ZxLabel::signal_labelMouseEnter, this, &CFileModuleView::slotShowLabelTips);
    connect(parts.tipQuestion, &ZxLabel::signal_labelMouseLeave, this, &CFileModuleView::slotHideLabelTips);
}

void CFileModuleView::ShowHomeView()
{
    m_parts.stack->setCurrentWidget(m_parts.homePage);
}

void CFileModuleView::ShowScaningPage()
{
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

void CFileModuleView::SetFullDiskTipStatus(bool show)
{
    m_parts.tipSentence->setVisible(show);
    m_parts.tipLink->setVisible(show);
    m_parts.tipQuestion->setVisible(show);
}

void CFileModuleView::ShowScanningPath(const QString& path)
{
    QLabel* label = m_parts.scanningLabels.front();
    const int room = label->maximumWidth();
    const QFontMetrics metrics(label->font());
    label->setText(metrics.horizontalAdvance(path) > room ? metrics.elidedText(path, Qt::ElideMiddle, room) : path);
}

void CFileModuleView::slotShowLabelTips()
{
    if (!m_pToolTips) {
        m_pToolTips = new ZxToolTips(this);
        m_pToolTips->setFixedSize(430, 90);
        m_pToolTips->setContentsMargins(5, 16, 15, 16);
        m_pToolTips->SetLabelWidth(410);
        m_pToolTips->SetToolTipsText(tr("1. Unlock Security & Privacy preferences with administrator password.") + '\n'
                                         + tr("2. Add Ostrel in Full Disk Access list.") + '\n'
                                         + tr("3. Manually restart the program after setting it up."),
                                     32);
        m_pToolTips->update();
    }
    const QPoint pointer = QCursor::pos();
    m_pToolTips->move(pointer.x() - 210, pointer.y() - m_pToolTips->height() - 20);
    m_pToolTips->ShowToolTips();
}

void CFileModuleView::slotHideLabelTips()
{
    if (m_pToolTips) {
        m_pToolTips->hide();
    }
}
