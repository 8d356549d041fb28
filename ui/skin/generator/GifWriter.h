#pragma once

#include <QImage>
#include <QString>
#include <QVector>

// Writes an animated GIF89a (looping, one global palette of up to 255
// colours plus a transparent index). Qt reads GIFs but cannot write them.
namespace GifWriter {

// frames: equal-sized images of any format; delayCs: time per frame in
// hundredths of a second. GIF transparency is one bit: a pixel less than a
// quarter opaque becomes transparent, every other pixel is blended over matte
// (the colour of the page the animation sits on) so its edges stay smooth.
bool Write(const QString& path, const QVector<QImage>& frames, int delayCs, QRgb matte);

}  // namespace GifWriter
