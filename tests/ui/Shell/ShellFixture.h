// Fixture helpers of the shell tests: a temporary bundle and home
// (testenv::FixtureEnv), the bundle's language files, and a catcher for the
// addresses the program hands to the desktop services.
#pragma once

#include "CommonTools.h"
#include "TestEnv.h"

#include <QDesktopServices>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <string>
#include <vector>

namespace shelltest {

// Records every URL opened through QDesktopServices for the usual schemes
// while alive (nothing reaches a real browser or file manager).
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    UrlCatcher()
    {
        for (const char* scheme : {"http", "https", "file", "mailto", "x-apple.systempreferences"}) {
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
        }
    }
    ~UrlCatcher() override
    {
        for (const char* scheme : {"http", "https", "file", "mailto", "x-apple.systempreferences"}) {
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        }
    }
    QStringList Opened() const { return m_opened; }

public slots:
    void open(const QUrl& url) { m_opened << url.toString(); }

private:
    QStringList m_opened;
};

// One link-file entry: name, show flag, address.
struct LinkEntry {
    QString name;
    QString flag;
    QString url;
};

// A link file of one "menu" per list of entries, tags as the shipped files
// use them.
inline std::string LinkFileXml(const std::vector<std::vector<LinkEntry>>& menus)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<links>\n";
    for (const auto& menu : menus) {
        xml += "  <menu>\n";
        for (const LinkEntry& e : menu) {
            xml += "    <childMenu><name>" + e.name.toStdString() + "</name><isShow>" + e.flag.toStdString() +
                   "</isShow><url>" + e.url.toStdString() + "</url></childMenu>\n";
        }
        xml += "  </menu>\n";
    }
    return xml + "</links>\n";
}

// The fixture bundle's Resources/Language folder.
inline std::string LanguageDir(const testenv::FixtureEnv& env)
{
    return env.bundle() + "/Contents/Resources/Language";
}

// Writes language.ini: group "Language" (key to native name) and
// "AppDefaultURL" (key to link file name).
inline void WriteLanguageIni(const testenv::FixtureEnv& env, const QMap<QString, QString>& names,
                             const QMap<QString, QString>& linkFiles)
{
    std::string ini = "[Language]\n";
    for (auto it = names.begin(); it != names.end(); ++it) {
        ini += it.key().toStdString() + "=" + it.value().toStdString() + "\n";
    }
    ini += "\n[AppDefaultURL]\n";
    for (auto it = linkFiles.begin(); it != linkFiles.end(); ++it) {
        ini += it.key().toStdString() + "=" + it.value().toStdString() + "\n";
    }
    testenv::WriteFile(LanguageDir(env) + "/language.ini", ini);
}

inline void WriteLinkFile(const testenv::FixtureEnv& env, const std::string& name, const std::string& xml)
{
    testenv::WriteFile(LanguageDir(env) + "/" + name, xml);
}

inline QString LinkFilePath(const testenv::FixtureEnv& env, const std::string& name)
{
    return QString::fromStdString(env.exeDir() + "/../Resources/Language/" + name);
}

}  // namespace shelltest
