#include "EntryIcon.h"

#include <QFileInfo>
#include <QString>

namespace desktopicon {
namespace {

// An icon file larger than this is not read (an entry may name any file).
constexpr qint64 kMaxEntryIconFileBytes = 1024 * 1024;

}  // namespace

QIcon EntryIcon(const std::string& value)
{
    const QString icon = QString::fromStdString(value);
    if (icon.startsWith(QLatin1Char('/'))) {
        const QFileInfo file(icon);
        return file.isFile() && file.size() <= kMaxEntryIconFileBytes ? QIcon(icon) : QIcon();
    }
    if (icon.isEmpty() || icon.contains(QLatin1Char('/'))) {
        return QIcon();
    }
    return QIcon::fromTheme(icon);
}

bool Shows(const QIcon& icon)
{
    return !icon.isNull() && !icon.availableSizes().isEmpty();
}

}  // namespace desktopicon
