/*
 * Stores an image path, an icon and a file path, and on each paint picks one picture from them in
 * that order of preference. The picture is stretched over the whole label, after the plain label
 * has drawn itself.
 */
#include "ZxDrawLabel.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>

ZxDrawLabel::ZxDrawLabel(QWidget* parent)
    : QLabel(parent)
{
}

void ZxDrawLabel::setImages(const QString& path)
{
    m_strImagePath = path;
}

void ZxDrawLabel::setFilePath(const QString& path)
{
    m_strFilePath = path;
}

void ZxDrawLabel::setIcon(const QIcon& icon)
{
    m_icon = icon;
}

void ZxDrawLabel::paintEvent(QPaintEvent* event)
{
    // The base label draws first, so the picture lies over its text and pixmap.
    QLabel::paintEvent(event);
    QPixmap pixmap;
    // Icons are requested at twice the label's size so they stay sharp when
    // scaled.
    const QSize iconSize(width() * 2, height() * 2);
    if (!m_strImagePath.isEmpty()) {
        // A set image path wins even when it fails to load: the pixmap stays null, nothing is
        // drawn, and the icon and file path are not tried.
        pixmap.load(m_strImagePath);
    } else {
        if (!m_icon.isNull()) {
            pixmap = m_icon.pixmap(iconSize, QIcon::Normal, QIcon::Off);
        }
        // The file's system icon is used only when the icon is null or gave no pixmap.
        if (pixmap.isNull() && !m_strFilePath.isEmpty()) {
            const QIcon icon = QFileIconProvider().icon(QFileInfo(m_strFilePath));
            pixmap = icon.pixmap(iconSize, QIcon::Normal, QIcon::Off);
        }
    }
    if (pixmap.isNull()) {
        return;
    }
    QPainter painter(this);
    // Stretched to the label's size, so the aspect ratio is not kept.
    painter.drawPixmap(QRect(0, 0, width(), height()), pixmap);
}
