// Writes the bundle's language.ini: group "Language" maps each interface
// language key to that language's native name exactly as the Qt in use
// reports it (the start-up compares it with the system locale's), and group
// "AppDefaultURL" maps each key to its link file.
//
//   ostrel-language-list OUTPUT.ini
#include <QFile>
#include <QLocale>
#include <QSettings>

#include <cstdio>

namespace {

struct Language {
    const char* key;
    QLocale::Language language;
    QLocale::Country country;
};

// The interface's ten languages and the locale whose name stands for each.
const Language kLanguages[] = {
    {"English", QLocale::English, QLocale::UnitedStates},
    {"Chinese", QLocale::Chinese, QLocale::China},
    {"ChineseTW", QLocale::Chinese, QLocale::Taiwan},
    {"Spanish", QLocale::Spanish, QLocale::Spain},
    {"Italian", QLocale::Italian, QLocale::Italy},
    {"French", QLocale::French, QLocale::France},
    {"Japanese", QLocale::Japanese, QLocale::Japan},
    {"Portuguese", QLocale::Portuguese, QLocale::Brazil},
    {"Dutch", QLocale::Dutch, QLocale::Netherlands},
    {"German", QLocale::German, QLocale::Germany},
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.ini\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    // QSettings would merge with an existing file.
    QFile::remove(output);
    QSettings ini(output, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    for (const Language& l : kLanguages) {
        const QString key = QLatin1String(l.key);
        ini.setValue(QStringLiteral("Language/") + key, QLocale(l.language, l.country).nativeLanguageName());
        ini.setValue(QStringLiteral("AppDefaultURL/") + key, key + QStringLiteral("_URL.xml"));
    }
    ini.sync();
    if (ini.status() != QSettings::NoError) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
