// The translators' files (ui/translations/<Key>.ts) against the sources:
// lupdate, run over the interface's sources and forms as the update step
// runs it, finds every text in a context it can name, and every file holds
// exactly the texts the interface has now (the update step was run after
// the last change of a text). Translations keep their source's placeholders,
// so no figure or name drops out of a sentence in any language, and every
// text is translated.
#include "TestWait.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

const QString kSourceDir = QStringLiteral(OSTREL_SOURCE_DIR);
const QString kUpdateHint = QStringLiteral("run: cmake --build <build> --target ostrel_update_translations");

// Language key and the locale its file is written for.
const QMap<QString, QString>& Languages()
{
    static const QMap<QString, QString> languages = {
        {"English", "en_US"}, {"Chinese", "zh_CN"}, {"ChineseTW", "zh_TW"}, {"Spanish", "es_ES"},
        {"Italian", "it_IT"}, {"French", "fr_FR"},  {"Japanese", "ja_JP"},  {"Portuguese", "pt_BR"},
        {"Dutch", "nl_NL"},   {"German", "de_DE"},
    };
    return languages;
}

struct Message {
    QString context;
    QString source;
    QString comment;
    QString type;  // "unfinished", "vanished", "obsolete" or empty (finished)
    QStringList translations;  // one per plural form, or the one translation
    bool numerus = false;
};

struct TsFile {
    QString language;
    QString sourceLanguage;
    QList<Message> messages;
};

TsFile ReadTs(const QString& path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                ts.messages << message;
            }
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QStringLiteral("language")).toString();
            ts.sourceLanguage = xml.attributes().value(QStringLiteral("sourcelanguage")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message();
            message.context = context;
            message.numerus = xml.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            if (!message.numerus) {
                message.translations << xml.readElementText();
            }
        } else if (name == QLatin1String("numerusform")) {
            message.translations << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return ts;
}

QString Key(const Message& m)
{
    return m.context + QLatin1String(" | ") + m.source + (m.comment.isEmpty() ? QString() : " | " + m.comment);
}

// The sources the update step reads: every .cpp, .h and .ui under ui/ but
// the skin's image generator.
QStringList TranslatableSources()
{
    QStringList sources;
    QDirIterator it(kSourceDir + QStringLiteral("/ui"), {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.startsWith(kSourceDir + QStringLiteral("/ui/skin/"))) {
            sources << path;
        }
    }
    sources.sort();
    return sources;
}

// The sorted placeholders of a text: %1 ... %99, %n, %L1, and the "xx" the
// Chinese sentences put their number in.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2}|n)|(?<![A-Za-z])xx(?![A-Za-z])"));
    QStringList found;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext()) {
        found << it.next().captured(0);
    }
    found.sort();
    return found;
}

class Translations : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QFile list(dir.filePath(QStringLiteral("sources.lst")));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Text));
        list.write(TranslatableSources().join(QLatin1Char('\n')).toUtf8());
        list.close();
        QProcess lupdate;
        lupdate.start(QStringLiteral(OSTREL_LUPDATE),
                      {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-source-language"),
                       QStringLiteral("en_US"), QLatin1Char('@') + list.fileName(), QStringLiteral("-ts"),
                       dir.filePath(QStringLiteral("found.ts"))});
        ASSERT_TRUE(lupdate.waitForFinished(testwait::kHangMs));
        ASSERT_EQ(lupdate.exitCode(), 0);
        s_lupdateOutput = QString::fromUtf8(lupdate.readAllStandardError() + lupdate.readAllStandardOutput());
        s_found = ReadTs(dir.filePath(QStringLiteral("found.ts"))).messages;
    }

    static QString s_lupdateOutput;
    static QList<Message> s_found;
};

QString Translations::s_lupdateOutput;
QList<Message> Translations::s_found;

// A text in a class without Q_OBJECT, or handed to tr() in a way lupdate
// cannot follow, lands in a context the program never asks for: it would
// never be translated.
TEST_F(Translations, EveryTextIsFoundInAContextTheProgramUses)
{
    ASSERT_GT(s_found.size(), 300);
    const QStringList warnings = {QStringLiteral("lacks Q_OBJECT"), QStringLiteral("Cannot invoke"),
                                  QStringLiteral("tr()"), QStringLiteral("Qualifying with"),
                                  QStringLiteral("unknown namespace")};
    for (const QString& line : s_lupdateOutput.split(QLatin1Char('\n'))) {
        for (const QString& warning : warnings) {
            EXPECT_FALSE(line.contains(warning)) << line.toStdString();
        }
    }
    for (const Message& m : s_found) {
        EXPECT_FALSE(m.context.startsWith(QLatin1String("Ui_"))) << Key(m).toStdString();
        EXPECT_FALSE(m.context.contains(QLatin1String("::"))) << Key(m).toStdString();
    }
}

TEST_F(Translations, EveryLanguageFileHoldsExactlyTheTextsOfTheSources)
{
    QSet<QString> found;
    for (const Message& m : s_found) {
        found.insert(Key(m));
    }
    for (auto it = Languages().constBegin(); it != Languages().constEnd(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const TsFile ts = ReadTs(kSourceDir + QStringLiteral("/ui/translations/") + it.key() + QStringLiteral(".ts"));
        EXPECT_EQ(ts.language, it.value());
        EXPECT_EQ(ts.sourceLanguage, QStringLiteral("en_US"));
        QSet<QString> held;
        for (const Message& m : ts.messages) {
            EXPECT_NE(m.type, QStringLiteral("vanished")) << Key(m).toStdString() << "; " << kUpdateHint.toStdString();
            EXPECT_NE(m.type, QStringLiteral("obsolete")) << Key(m).toStdString() << "; " << kUpdateHint.toStdString();
            held.insert(Key(m));
        }
        for (const QString& key : found) {
            EXPECT_TRUE(held.contains(key)) << "missing: " << key.toStdString() << "; " << kUpdateHint.toStdString();
        }
        for (const QString& key : held) {
            EXPECT_TRUE(found.contains(key)) << "no longer in the sources: " << key.toStdString() << "; "
                                             << kUpdateHint.toStdString();
        }
    }
}

// Every text the interface shows is translated in every language, each
// plural form included, and marked finished: an unfinished or empty
// translation shows the English source in the middle of another language.
TEST_F(Translations, EveryTextIsTranslatedInEveryLanguage)
{
    for (auto it = Languages().constBegin(); it != Languages().constEnd(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const TsFile ts = ReadTs(kSourceDir + QStringLiteral("/ui/translations/") + it.key() + QStringLiteral(".ts"));
        EXPECT_FALSE(ts.messages.isEmpty());
        for (const Message& m : ts.messages) {
            EXPECT_TRUE(m.type.isEmpty()) << m.type.toStdString() << ": " << Key(m).toStdString();
            EXPECT_FALSE(m.translations.isEmpty()) << Key(m).toStdString();
            for (const QString& translation : m.translations) {
                EXPECT_FALSE(translation.trimmed().isEmpty()) << "empty: " << Key(m).toStdString();
            }
        }
    }
}

// A translation keeps every placeholder of its source (%1, %2, %n, xx), so
// the figures and names a sentence is given show in every language.
TEST_F(Translations, TranslationsKeepThePlaceholdersOfTheirSource)
{
    for (auto it = Languages().constBegin(); it != Languages().constEnd(); ++it) {
        const TsFile ts = ReadTs(kSourceDir + QStringLiteral("/ui/translations/") + it.key() + QStringLiteral(".ts"));
        for (const Message& m : ts.messages) {
            for (const QString& translation : m.translations) {
                if (translation.isEmpty()) {
                    continue;  // not translated yet: the source text shows
                }
                EXPECT_EQ(Placeholders(translation).join(' ').toStdString(),
                          Placeholders(m.source).join(' ').toStdString())
                    << it.key().toStdString() << ": " << Key(m).toStdString() << " -> " << translation.toStdString();
            }
        }
    }
}

}  // namespace
