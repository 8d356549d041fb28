// An icon theme of the test's own, made in a folder of its fixture and used
// by the process while the object lives: icon lookups and pictures then show
// nothing of the machine's themes. Interface thread.
#pragma once

#include <QColor>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace uitest {

class ScopedIconTheme
{
public:
    // The theme `name` in `folder` (made), with one application icon of
    // `size` pixels per entry of `icons`: the icon's name and its picture.
    ScopedIconTheme(const QString& folder, const QString& name, int size,
                    const std::vector<std::pair<QString, QImage>>& icons)
        : m_searchPaths(QIcon::themeSearchPaths()), m_themeName(QIcon::themeName())
    {
        const QString apps = QStringLiteral("%1x%1/apps").arg(size);
        const QString theme = folder + QLatin1Char('/') + name;
        m_ok = QDir().mkpath(theme + QLatin1Char('/') + apps);
        QFile index(theme + QStringLiteral("/index.theme"));
        m_ok = m_ok && index.open(QIODevice::WriteOnly) &&
               index.write(QStringLiteral("[Icon Theme]\nName=%1\nDirectories=%2\n\n[%2]\nSize=%3\nType=Fixed\n")
                               .arg(name, apps)
                               .arg(size)
                               .toUtf8()) > 0;
        index.close();
        for (const auto& icon : icons) {
            m_ok = m_ok && !icon.second.isNull() &&
                   icon.second.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                       .save(theme + QLatin1Char('/') + apps + QLatin1Char('/') + icon.first + QStringLiteral(".png"));
        }
        QIcon::setThemeSearchPaths({folder});
        QIcon::setThemeName(name);
    }
    ~ScopedIconTheme()
    {
        QIcon::setThemeSearchPaths(m_searchPaths);
        QIcon::setThemeName(m_themeName);
    }
    ScopedIconTheme(const ScopedIconTheme&) = delete;
    ScopedIconTheme& operator=(const ScopedIconTheme&) = delete;

    // Whether every file of the theme was written.
    bool ok() const { return m_ok; }

    // A square of one colour, as an icon's picture.
    static QImage Square(const QColor& colour)
    {
        QImage square(48, 48, QImage::Format_ARGB32);
        square.fill(colour);
        return square;
    }

private:
    const QStringList m_searchPaths;
    const QString m_themeName;
    bool m_ok = false;
};

}  // namespace uitest
