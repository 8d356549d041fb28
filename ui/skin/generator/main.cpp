// Draws the skin's images and writes the resource file that compiles them
// into the program under ":/Ostrel/skin/", and the product's icon for the
// desktop's icon theme. Run by the build:
//   ostrel-skin-gen OUTPUT_DIR [ICON_DIR ICON_NAME]
// writes OUTPUT_DIR/<relative image path> for every image and
// OUTPUT_DIR/skin.qrc listing them; with ICON_DIR, the icon as
// ICON_DIR/<N>x<N>/apps/ICON_NAME.png in every size of the hicolor theme.
#include "GifWriter.h"
#include "SkinCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

namespace {

// Where the animations sit: the page background.
constexpr QRgb kAnimationMatte = 0xFFF2F5F7;

QImage BlankImage(QSize logical, qreal scale)
{
    QImage image(logical * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

bool EnsureFolder(const QString& file)
{
    return QDir().mkpath(QFileInfo(file).absolutePath());
}

bool WriteImage(const QString& root, const SkinImage& fields)
{
    QImage image = BlankImage(fields.size, fields.scale);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(fields.scale, fields.scale);
        fields.paint(painter, QRectF(QPointF(0, 0), QSizeF(fields.size)));
    }
    const QString path = root + QLatin1Char('/') + fields.file;
    return EnsureFolder(path) && image.save(path, "PNG");
}

bool WriteAnimation(const QString& root, const SkinAnimation& fields)
{
    QVector<QImage> frames;
    for (int i = 0; i < fields.frames; ++i) {
        QImage frame = BlankImage(fields.size, fields.scale);
        {
            QPainter painter(&frame);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(fields.scale, fields.scale);
            fields.paint(painter, QRectF(QPointF(0, 0), QSizeF(fields.size)), static_cast<qreal>(i) / fields.frames);
        }
        frames.push_back(frame);
    }
    const QString path = root + QLatin1Char('/') + fields.file;
    return EnsureFolder(path) && GifWriter::Write(path, frames, fields.delayCs, kAnimationMatte);
}

QString XmlEscaped(const QString& text)
{
    return text.toHtmlEscaped();
}

bool WriteQrc(const QString& root, const QStringList& files)
{
    QFile qrc(root + QStringLiteral("/skin.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        return false;
    }
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/Ostrel/skin\">\n";
    for (const QString& file : files) {
        out << "  <file>" << XmlEscaped(file) << "</file>\n";
    }
    out << "</qresource>\n</RCC>\n";
    return out.status() == QTextStream::Ok;
}

}  // namespace

int main(int argc, char** argv)
{
    // Fonts for the few glyphs drawn from characters need a GUI application;
    // no window is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [ICON_DIR ICON_NAME]\n", argv[0]);
        return 2;
    }
    const QString root = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QStringList files;
    for (const SkinImage& fields : SkinImages()) {
        if (!WriteImage(root, fields)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(fields.file));
            return 1;
        }
        files << fields.file;
    }
    for (const SkinAnimation& fields : SkinAnimations()) {
        if (!WriteAnimation(root, fields)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(fields.file));
            return 1;
        }
        files << fields.file;
    }
    if (files.removeDuplicates() != 0) {
        std::fprintf(stderr, "an image is listed twice\n");
        return 1;
    }
    if (!WriteQrc(root, files)) {
        std::fprintf(stderr, "cannot write skin.qrc\n");
        return 1;
    }
    if (argc == 4) {
        const QString iconRoot = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
        for (const SkinImage& fields : ProductIcons(QString::fromLocal8Bit(argv[3]))) {
            if (!WriteImage(iconRoot, fields)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(fields.file));
                return 1;
            }
        }
    }
    return 0;
}
