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

void ZxDrawLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPixmap pixmap;
    if (!m_strImagePath.isEmpty()) {
        pixmap.load(m_strImagePath);
    } else if (!m_strFilePath.isEmpty()) {
        // Requested at twice the label's size so it stays sharp when scaled.
        const QIcon icon = QFileIconProvider().icon(QFileInfo(m_strFilePath));
        pixmap = icon.pixmap(QSize(width() * 2, height() * 2), QIcon::Normal, QIcon::Off);
    }
    if (pixmap.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, width(), height()), pixmap);
}
