#pragma once

#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>

// Every image the interface names under the skin's image root, with the
// logical size the pages show it at. Plain files are drawn at that size;
// "@2x" files at twice it (Qt then reads them with a device pixel ratio of 2).
struct SkinImage {
    QString file;  // relative path under the root, e.g. "Common/exit_normal@2x.png"
    QSize size;    // logical size, pixels
    qreal scale;   // 1 for plain files, 2 for "@2x" files; a product icon's any
    std::function<void(QPainter&, const QRectF&)> paint;
};

// An animated GIF: `frames` pictures of one turn, phase 0 to 1.
struct SkinAnimation {
    QString file;
    QSize size;
    int scale;
    int frames;
    int delayCs;  // per frame, hundredths of a second
    std::function<void(QPainter&, const QRectF&, qreal phase)> paint;
};

QVector<SkinImage> SkinImages();
// The product's icon for the desktop's icon theme: one square picture per
// size of the hicolor theme, as "<N>x<N>/apps/<name>.png", drawn from the
// window icon's design (AppManager/icon48).
QVector<SkinImage> ProductIcons(const QString& name);
QVector<SkinAnimation> SkinAnimations();
