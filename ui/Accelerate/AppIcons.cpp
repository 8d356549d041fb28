#include "AppIcons.h"

#include "CSkin.h"

#include <platform/DesktopApplications.h>

#include <QFileInfo>
#include <QHash>
#include <QString>

namespace accelerate {
namespace {

// An icon file larger than this is not read (an entry may name any file).
constexpr qint64 kMaxIconFileBytes = 1024 * 1024;

// Whether an icon would paint anything.
bool Shows(const QIcon& icon)
{
    return !icon.isNull() && !icon.availableSizes().isEmpty();
}

// The theme's icon of that name, when the theme has one.
QIcon ThemeIcon(const QString& name)
{
    return !name.isEmpty() && QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : QIcon();
}

QIcon GenericProgramIcon()
{
    static const QIcon generic = [] {
        const QIcon themed = ThemeIcon(QStringLiteral("application-x-executable"));
        return Shows(themed) ? themed : QIcon(gSkin.GetImagePath() + QStringLiteral("DataIcon/app_default@2x.png"));
    }();
    return generic;
}

}  // namespace

QIcon EntryIcon(const std::string& value)
{
    const QString icon = QString::fromStdString(value);
    if (icon.startsWith(QLatin1Char('/'))) {
        const QFileInfo file(icon);
        return file.isFile() && file.size() <= kMaxIconFileBytes ? QIcon(icon) : QIcon();
    }
    if (icon.isEmpty() || icon.contains(QLatin1Char('/'))) {
        return QIcon();
    }
    return QIcon::fromTheme(icon);
}

QIcon ProcessIcon(const std::string& executablePath, const std::string& name)
{
    // Many rows show the same programs, and a theme lookup reads folders.
    static QHash<QString, QIcon> known;
    static platform::DesktopApplications applications;
    const QString key = QString::fromStdString(executablePath) + QLatin1Char('\n') + QString::fromStdString(name);
    auto it = known.constFind(key);
    if (it != known.constEnd()) {
        return *it;
    }
    QIcon icon = EntryIcon(applications.IconFor(executablePath));
    if (!Shows(icon)) {
        icon = ThemeIcon(QString::fromStdString(name));
    }
    if (!Shows(icon)) {
        icon = GenericProgramIcon();
    }
    known.insert(key, icon);
    return icon;
}

}  // namespace accelerate
