/*
 * Picks and memoises the icon of a running program's row: ProcessIcon tries the icon of the
 * desktop entry found for the executable, then the theme icon of the program's name, then a
 * generic icon built once, and caches the first that shows under path and name.
 */
#include "AppIcons.h"

#include "CSkin.h"
#include "EntryIcon.h"

#include <platform/DesktopApplications.h>

#include <QHash>
#include <QString>

namespace accelerate {
namespace {

// The theme's icon of that name, when the theme has one.
QIcon ThemeIcon(const QString& name)
{
    return !name.isEmpty() && QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : QIcon();
}

QIcon GenericProgramIcon()
{
    // Built once and shared by all later calls: the theme's executable icon if it shows, else the
    // skin's default image.
    static const QIcon generic = [] {
        const QIcon themed = ThemeIcon(QStringLiteral("application-x-executable"));
        return desktopicon::Shows(themed) ? themed
                                          : QIcon(gSkin.GetImagePath() + QStringLiteral("DataIcon/app_default@2x.png"));
    }();
    return generic;
}

}  // namespace

QIcon ProcessIcon(const std::string& executablePath, const std::string& name)
{
    // Many rows show the same programs, and a theme lookup reads folders.
    static QHash<QString, QIcon> known;
    static platform::DesktopApplications applications;
    // The newline keeps pairs such as ("/a", "bc") and ("/ab", "c") apart as keys.
    const QString key = QString::fromStdString(executablePath) + QLatin1Char('\n') + QString::fromStdString(name);
    auto it = known.constFind(key);
    if (it != known.constEnd()) {
        return *it;
    }
    QIcon icon = desktopicon::EntryIcon(applications.IconFor(executablePath));
    if (!desktopicon::Shows(icon)) {
        icon = ThemeIcon(QString::fromStdString(name));
    }
    if (!desktopicon::Shows(icon)) {
        icon = GenericProgramIcon();
    }
    known.insert(key, icon);
    return icon;
}

}  // namespace accelerate
