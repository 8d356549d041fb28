// Language start-up: the language list, the per-user choice and the
// translation. Interface thread, once at start-up.
#include "CommonTools.h"

#include "PlistSettings.h"
#include "log/LogHandler.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

namespace {

const QString kCurrentLanguageKey = QStringLiteral("CurrentLanguage");
const QString kEnglish = QStringLiteral("English");

bool IsLettersOnly(const QString& text)
{
    if (text.isEmpty()) {
        return false;
    }
    for (const QChar c : text) {
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))) {
            return false;
        }
    }
    return true;
}

}  // namespace

QMap<QString, QString> CommonTools::ReadLanguageList()
{
    const QString path = GetLanguageFilePath(QStringLiteral("language.ini"));
    if (path.isEmpty()) {
        return {};  // no bundle of ours: English, built in
    }
    QSettings ini(path, QSettings::IniFormat);
    ini.setIniCodec("UTF8");
    ini.beginGroup(QStringLiteral("Language"));
    QMap<QString, QString> list;
    for (const QString& key : ini.childKeys()) {
        list.insert(key, ini.value(key).toString());
    }
    ini.endGroup();
    return list;
}

CommonTools::LanguageDecision CommonTools::DecideLanguage(const QMap<QString, QString>& list, const QString& stored,
                                                          const QString& systemNativeName)
{
    // The key becomes part of the link and translation file names, so only a
    // known key or a plain word is taken.
    if (!stored.isEmpty() && (list.contains(stored) || IsLettersOnly(stored))) {
        return {stored, false};
    }
    // QMap walks its keys in order: the first of two keys with the same
    // native name wins.
    for (auto it = list.constBegin(); it != list.constEnd(); ++it) {
        if (it.value() == systemNativeName) {
            return {it.key(), true};
        }
    }
    if (list.contains(kEnglish)) {
        return {kEnglish, false};
    }
    return {QString(), false};
}

void CommonTools::InitLanguage()
{
    InitLanguageWith(QLocale::system().nativeLanguageName());
}

void CommonTools::InitLanguageWith(const QString& systemNativeName)
{
    const QMap<QString, QString> list = ReadLanguageList();
    CPlistSettings settings(GetLanguagePlistPath());
    const QString stored = settings.String(kCurrentLanguageKey);
    const LanguageDecision decision = DecideLanguage(list, stored, systemNativeName);
    if (!stored.isEmpty() && decision.language != stored) {
        const QByteArray text = stored.toUtf8();
        OSTREL_LOG_WARN("stored language \"%s\" ignored", text.constData());
    }
    if (decision.store) {
        settings.SetString(kCurrentLanguageKey, decision.language);
        settings.Save();
    }

    m_strCurLanguage = decision.language;
    m_strXmlFileName = GetLanguageFilePath(m_strCurLanguage + QStringLiteral("_URL.xml"));
    const QByteArray language = m_strCurLanguage.toUtf8();
    const QByteArray linkFile = m_strXmlFileName.toUtf8();
    OSTREL_LOG_INFO("language %s, link file %s", language.constData(), linkFile.constData());

    InstallTranslations(m_strCurLanguage);
}

void CommonTools::InstallTranslations(const QString& language)
{
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    // The program's own texts (one translation for every language, English
    // included), and Qt's for the widgets and dialogs Qt draws itself (the
    // folder chooser's "Look in", "Choose" and "Cancel", the standard
    // buttons): Debian's qttranslations5-l10n, in Qt's translations folder.
    // Owned by the application, so they live as long as the interface; a
    // later choice replaces them. A file that does not load leaves the texts
    // as they are.
    static QPointer<QTranslator> program;
    static QPointer<QTranslator> toolkit;
    for (QPointer<QTranslator>* installed : {&program, &toolkit}) {
        if (!installed->isNull()) {
            QCoreApplication::removeTranslator(installed->data());
            delete installed->data();
        }
    }
    program = new QTranslator(QCoreApplication::instance());
    const QString qm = GetLanguageFilePath(language + QStringLiteral(".qm"));
    if (!program->load(qm)) {
        const QByteArray path = qm.toUtf8();
        OSTREL_LOG_WARN("translation %s not loaded", path.constData());
    }
    QCoreApplication::installTranslator(program);

    toolkit = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    const QLocale locale(LocaleNameFor(language));
    if (!toolkit->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        const QByteArray name = locale.name().toUtf8();
        const QByteArray where = folder.toUtf8();
        OSTREL_LOG_WARN("Qt's translation qtbase_%s not loaded from %s (Debian's qttranslations5-l10n)",
                        name.constData(), where.constData());
    }
    QCoreApplication::installTranslator(toolkit);
}
