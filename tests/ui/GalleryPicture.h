// What every picture of the gallery shares, so that a picture shows the
// program on its fixture data and nothing of the machine that made it:
// where it goes, the home, the disk and the last clean the pages show, and
// the moment it is taken (no hover of the window system's pointer, every
// animation on one frame). Made twice, on another temporary folder, home and disk, the
// pictures are the same to the byte (tests/ui/repeatable-pictures.sh).
//
// A program that uses it defines OSTREL_GALLERY_DEFAULT_DIR (the build's
// ui-gallery folder). Interface thread only.
#pragma once

#include "CommonTools.h"
#include "UiTestUtil.h"

#include <platform/VolumeSpace.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QHoverEvent>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QList>
#include <QMovie>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <string>

namespace gallery {

// The home folder of the pictures: the paths a page is handed for a
// picture (scripted records, the folder to scan, the path being scanned,
// the folder it cannot read) lie below it, never in the test's temporary
// folder, whose name changes from run to run.
inline const char* const kHome = "/home/alex";

inline QString ShownPath(const char* belowHome)
{
    return QLatin1String(kHome) + QLatin1Char('/') + QLatin1String(belowHome);
}

// Where the pictures of a module go: OSTREL_GALLERY_DIR/<module>, else
// <build>/ui-gallery/<module> (made when missing). An empty module is the
// folder itself (the widget kit's pictures).
inline QString Folder(const QString& module)
{
    const QString base = qEnvironmentVariableIsSet("OSTREL_GALLERY_DIR") ? qEnvironmentVariable("OSTREL_GALLERY_DIR")
                                                                         : QStringLiteral(OSTREL_GALLERY_DEFAULT_DIR);
    const QString dir = module.isEmpty() ? base : base + QLatin1Char('/') + module;
    QDir().mkpath(dir);
    return dir;
}

// The disk the pages show from now on ("Available Space", "Occupied
// Space"), for whatever folder they ask about: 256 GB in 4 KiB blocks,
// 168 GB of them free, of which 12.8 GB are kept for root, as a fresh
// ext4 keeps 5 %.
inline constexpr unsigned long long kDiskBlockBytes = 4096;
inline constexpr unsigned long long kDiskAvailableBlocks = 37'875'000;
inline constexpr long long kDiskAvailableBytes = static_cast<long long>(kDiskAvailableBlocks * kDiskBlockBytes);
inline void UseFixtureDisk()
{
    platform::SetVolumeSpaceSource([](const std::string&, struct statvfs* out) {
        *out = {};
        out->f_bsize = kDiskBlockBytes;
        out->f_frsize = kDiskBlockBytes;
        out->f_blocks = 62'500'000;
        out->f_bfree = 41'000'000;
        out->f_bavail = kDiskAvailableBlocks;
        out->f_files = 15'625'000;
        out->f_ffree = 14'900'000;
        out->f_favail = 14'900'000;
        out->f_namemax = 255;
        return true;
    });
}

// The last clean the junk page's home shows ("Last Used", "Last Cleaned
// Size"), kept in the settings of the current home: the pictures' user
// cleaned up 1.27 GB at the start of the month.
inline const char* const kLastCleanDate = "2026-12-01";
inline constexpr long long kLastCleanBytes = 1'270'000'000;
inline void WriteLastClean()
{
    CommonTools::SetLastCleanDateAndSize(QLatin1String(kLastCleanDate), kLastCleanBytes);
}

// The machine's disk again (a test that put the fixture's in place).
inline void UseMachineDisk()
{
    platform::SetVolumeSpaceSource(nullptr);
}

// For the life of the object, the window of `widget` looks as it does with
// the pointer away from it and its animations held: the hover looks that
// the window system's pointer gave (wherever the pointer of a shared X
// server rests, or another program on it moved it) are taken back, and
// every animation a label shows stands on the same frame, a quarter into
// its loop, read afresh from its file (a running movie's own frame
// depends on how long it ran, and GIF movies cannot be wound back). A
// hover a test gave on purpose (uitest::Enter) stays. At the end the
// labels show their movies again and those that ran run on.
class StillMoment
{
public:
    explicit StillMoment(QWidget* widget)
    {
        QWidget* window = widget->window();
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* hovered : widgets) {
            if (hovered->testAttribute(Qt::WA_UnderMouse) && !hovered->property(uitest::kEnteredByTest).toBool()) {
                hovered->setAttribute(Qt::WA_UnderMouse, false);
                QEvent leave(QEvent::Leave);
                QCoreApplication::sendEvent(hovered, &leave);
                if (hovered->testAttribute(Qt::WA_Hover)) {
                    QHoverEvent away(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1));
                    QCoreApplication::sendEvent(hovered, &away);
                }
                hovered->update();
            }
        }
        for (QWidget* shown : widgets) {
            auto* label = qobject_cast<QLabel*>(shown);
            QMovie* movie = label != nullptr ? label->movie() : nullptr;
            if (movie == nullptr || movie->currentFrameNumber() < 0) {
                continue;  // no animation, or one that never showed a frame
            }
            const QPixmap frame = HeldFrame(movie->fileName());
            if (frame.isNull()) {
                continue;
            }
            const bool running = movie->state() == QMovie::Running;
            if (running) {
                movie->setPaused(true);
            }
            label->setPixmap(frame);  // the label lets go of the movie meanwhile
            m_held.append({label, movie, running});
        }
    }
    ~StillMoment()
    {
        for (const Held& held : m_held) {
            if (held.label && held.movie) {
                held.label->setMovie(held.movie);
                if (held.running) {
                    held.movie->setPaused(false);
                }
            }
        }
    }
    StillMoment(const StillMoment&) = delete;
    StillMoment& operator=(const StillMoment&) = delete;

private:
    struct Held {
        QPointer<QLabel> label;
        QPointer<QMovie> movie;
        bool running;
    };

    // The frame a quarter into the animation in `file`, read from its start.
    static QPixmap HeldFrame(const QString& file)
    {
        QImageReader reader(file);
        const int target = qMax(0, reader.imageCount() / 4);
        QImage frame;
        for (int read = 0; read <= target; ++read) {
            if (!reader.read(&frame)) {
                break;
            }
        }
        return QPixmap::fromImage(frame);
    }

    QList<Held> m_held;
};

// What `widget` shows, at a still moment.
inline QPixmap Grab(QWidget* widget)
{
    const StillMoment still(widget);
    return widget->grab();
}

// A picture of a window with a box it opened over it (a question), the box
// where it stands on the screen.
inline QPixmap GrabWithBox(QWidget* window, QWidget* box)
{
    QPixmap shot = Grab(window);
    const QPixmap over = Grab(box);
    QPainter painter(&shot);
    painter.drawPixmap(box->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0)), over);
    return shot;
}

}  // namespace gallery
