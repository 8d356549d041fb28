#pragma once

#include <QIcon>
#include <QLabel>
#include <QString>

// A label that paints one image file, or while no image is set an icon
// given to it, or while that gives no picture the system icon of a file,
// stretched over its whole area (on top of the plain label). Interface
// thread only.
class ZxDrawLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ZxDrawLabel(QWidget* parent = nullptr);

    void setImages(const QString& path);
    // Stored only; no repaint is requested.
    void setFilePath(const QString& path);
    // Stored only; no repaint is requested. A null icon clears it.
    void setIcon(const QIcon& icon);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strImagePath;
    QString m_strFilePath;
    QIcon m_icon;
};
