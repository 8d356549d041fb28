// The bundle data the build generates: Info.plist with the build's version,
// language.ini with the names this Qt reports, a link file and a translation
// for each of the ten languages.
#include "CAppleSystemFunction.h"
#include "OstrelVersion.h"
#include "ShellFixture.h"
#include "TestEnv.h"

#include <platform/PropertyList.h>
#include <platform/Settings.h>

#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// The ten language keys the bundle must ship. Each key also names its link file (key + "_URL.xml")
// and its translation (key + ".qm") in the bundle's Language folder.
const QStringList kLanguages = {"English", "Chinese", "ChineseTW", "Spanish", "Italian",
                                "French", "Japanese", "Portuguese", "Dutch", "German"};

// Each test reads the bundle the build produced. The FixtureEnv member is constructed before SetUp
// runs, so the fixture home is already in place when the bundle folder is set.
class BundleData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_bundle = testenv::BuildBundle();
        // Read the build's bundle; anything written goes to the fixture home.
        platform::SetBundleDir(m_bundle);
    }
    // Full path of a file in the bundle's Contents/Resources/Language folder. For example,
    // "German.qm" gives <bundle>/Contents/Resources/Language/German.qm.
    QString LanguageFile(const QString& name) const
    {
        return QString::fromStdString(m_bundle + "/Contents/Resources/Language/") + name;
    }
    testenv::FixtureEnv m_env;
    std::string m_bundle;
};

// The short version and the build number must both equal OSTREL_VERSION. value_or("") turns a
// missing key into a plain mismatch instead of an empty optional.
TEST_F(BundleData, InfoPlistCarriesTheBuildsVersion)
{
    platform::PlistDocument info;
    ASSERT_EQ(info.Load(m_bundle + "/Contents/Info.plist"), platform::PlistError::None);
    EXPECT_EQ(info.GetString({"CFBundleShortVersionString"}).value_or(""), OSTREL_VERSION);
    EXPECT_EQ(info.GetString({"CFBundleVersion"}).value_or(""), OSTREL_VERSION);
    EXPECT_EQ(info.GetString({"CFBundleExecutable"}).value_or(""), "Ostrel");
}

TEST_F(BundleData, EveryLanguageIsChosenByTheNameItsLocaleReports)
{
    const QMap<QString, QString> list = CommonTools::ReadLanguageList();
    // The size check catches extra entries in language.ini; the loop over kLanguages below catches
    // missing ones.
    EXPECT_EQ(QStringList(list.keys()).size(), kLanguages.size());
    // Each locale's nativeLanguageName, as this Qt reports it, must match one list value exactly.
    // The match must pick that key, and because no choice is stored, it must ask to be stored.
    const struct {
        const char* key;
        QLocale locale;
    } locales[] = {
        {"German", QLocale(QLocale::German, QLocale::Germany)},
        {"French", QLocale(QLocale::French, QLocale::France)},
        {"Japanese", QLocale(QLocale::Japanese, QLocale::Japan)},
        {"ChineseTW", QLocale(QLocale::Chinese, QLocale::Taiwan)},
        {"Chinese", QLocale(QLocale::Chinese, QLocale::China)},
        {"Dutch", QLocale(QLocale::Dutch, QLocale::Netherlands)},
    };
    for (const auto& l : locales) {
        const auto decision = CommonTools::DecideLanguage(list, QString(), l.locale.nativeLanguageName());
        EXPECT_EQ(decision.language, QLatin1String(l.key)) << l.key;
        EXPECT_TRUE(decision.store) << l.key;
    }
    for (const QString& key : kLanguages) {
        EXPECT_TRUE(list.contains(key)) << key.toStdString();
        EXPECT_FALSE(list.value(key).isEmpty()) << key.toStdString();
        // GetLanguageDefaultURL takes the language by reference and may rewrite it. Here every
        // link file exists, so the key must come back unchanged, along with the key's own link
        // file.
        QString language = key;
        EXPECT_EQ(CommonTools::GetLanguageDefaultURL(language), CommonTools::GetLanguageFilePath(key + "_URL.xml"));
        EXPECT_EQ(language, key);
    }
}

TEST_F(BundleData, EveryLinkFileAnswersEveryEntry)
{
    for (const QString& key : kLanguages) {
        const QString file = LanguageFile(key + "_URL.xml");
        for (const char* entry : {"Guide", "FAQ", "Review", "Support", "Facebook", "Twitter", "Home", "AboutSupport",
                                  "IsFirstRunning", "CheckNewVersion"}) {
            // The -1 and "unset" presets show whether ReadXMLGetUrl answered the entry at all.
            int flag = -1;
            QString url = QStringLiteral("unset");
            CommonTools::ReadXMLGetUrl(QLatin1String(entry), flag, url, file);
            EXPECT_NE(flag, -1) << key.toStdString() << " " << entry;
            EXPECT_TRUE(url.isEmpty() || url.startsWith(QLatin1String("https://"))) << url.toStdString();
        }
        // Support is read again on its own and must give the general support page. Entries are
        // matched by containment, so an AboutSupport entry listed first would answer Support
        // instead; the message names that case.
        int flag = 0;
        QString url;
        CommonTools::ReadXMLGetUrl(QStringLiteral("Support"), flag, url, file);
        EXPECT_EQ(url, QStringLiteral("https://www.korvane.com/support/")) << "Support is not answered by AboutSupport";
    }
}

TEST_F(BundleData, EveryLanguageHasATranslationThatLoads)
{
    for (const QString& key : kLanguages) {
        // A fresh translator for each language, so one successful load cannot hide a failed one.
        QTranslator translator;
        EXPECT_TRUE(translator.load(LanguageFile(key + ".qm"))) << key.toStdString();
    }
}

}  // namespace
