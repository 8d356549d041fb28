// The language decision at start-up and what it leaves behind: the current
// language, its link file, the stored choice and the installed translation.
#include "ShellFixture.h"

#include <platform/PropertyList.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// A language list in the shape language.ini holds: key to native name. Chinese and ChineseTW share
// a native name, and the duplicate-names case below relies on that.
const QMap<QString, QString> kList = {
    {"Chinese", "\xe4\xb8\xad\xe6\x96\x87"},  // 中文
    {"ChineseTW", "\xe4\xb8\xad\xe6\x96\x87"},
    {"English", "English"},
    {"German", "Deutsch"},
    {"Japanese", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"},
};

// DecideLanguage(list, stored, native) gives the language to use and whether that choice should be
// written back.
TEST(LanguageDecision, Table)
{
    struct Case {
        const char* what;
        QMap<QString, QString> list;
        const char* stored;
        const char* native;
        const char* language;
        bool store;
    };
    const QMap<QString, QString> noEnglish = {{"German", "Deutsch"}};
    // Traced cases: a stored key wins even when absent from the list, and it is not stored again.
    // Without one, the native name must equal a list value exactly, case included. The first key
    // in map order wins, so "Chinese" beats "ChineseTW", and a match is stored. With no match,
    // English is used if listed, otherwise empty, and nothing is stored. A stored choice holding a
    // path or a blank is ignored, so the locale decides, as with "../../etc/x" plus "Deutsch"
    // giving German.
    const Case cases[] = {
        {"stored choice wins", kList, "German", "English", "German", false},
        {"stored key not in the list", kList, "Portuguese", "English", "Portuguese", false},
        {"by locale, written back", kList, "", "Deutsch", "German", true},
        {"duplicate names: first key", kList, "", "\xe4\xb8\xad\xe6\x96\x87", "Chinese", true},
        {"no match: English, not written", kList, "", "Nederlands", "English", false},
        {"case counts", kList, "", "deutsch", "English", false},
        {"no match and no English", noEnglish, "", "Nederlands", "", false},
        {"empty list keeps a stored choice", {}, "Japanese", "", "Japanese", false},
        {"path in a stored choice", kList, "../../etc/x", "Deutsch", "German", true},
        {"blank in a stored choice", kList, "Eng lish", "Nederlands", "English", false},
    };
    for (const Case& c : cases) {
        const auto d = CommonTools::DecideLanguage(c.list, QString::fromUtf8(c.stored), QString::fromUtf8(c.native));
        EXPECT_EQ(d.language, QString::fromUtf8(c.language)) << c.what;
        EXPECT_EQ(d.store, c.store) << c.what;
    }
}

class LanguageStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // language.ini gets kList and an empty link-file map, inside a fresh fixture home.
        shelltest::WriteLanguageIni(m_env, kList, {});
    }
    // Reads CurrentLanguage back from the stored file. "<no file>" and "<no key>" tell a missing
    // file apart from a file without the key.
    std::string StoredLanguage() const
    {
        platform::PlistDocument doc;
        if (doc.Load(CommonTools::GetLanguagePlistPath().toStdString()) != platform::PlistError::None) {
            return "<no file>";
        }
        return doc.GetString({"CurrentLanguage"}).value_or("<no key>");
    }
    void Store(const std::string& language)
    {
        platform::PlistDocument doc = platform::PlistDocument::NewDictionary();
        doc.SetString({"CurrentLanguage"}, language);
        // The config folder is created first because SaveAtomic is handed the file path inside it.
        testenv::MakeDirs(m_env.home() + "/.config/Ostrel");
        ASSERT_EQ(doc.SaveAtomic(CommonTools::GetLanguagePlistPath().toStdString(), true), platform::PlistError::None);
    }
    testenv::FixtureEnv m_env;
};

// With no stored choice, the native name "Deutsch" selects German. It also points the current link
// file at German_URL.xml and writes German to the language file in the fixture home.
TEST_F(LanguageStart, LocaleMatchIsStoredAsAPropertyList)
{
    EXPECT_EQ(CommonTools::GetLanguagePlistPath(),
              QString::fromStdString(m_env.home() + "/.config/Ostrel/language.plist"));
    CommonTools::InitLanguageWith(QStringLiteral("Deutsch"));
    EXPECT_EQ(CommonTools::GetCurLanguage(), QStringLiteral("German"));
    EXPECT_EQ(CommonTools::GetXmlFileName(), shelltest::LinkFilePath(m_env, "German_URL.xml"));
    EXPECT_EQ(StoredLanguage(), "German");
}

TEST_F(LanguageStart, StoredChoiceIsReadFromABinaryPropertyList)
{
    // The stored Japanese must beat the locale's "Deutsch".
    Store("Japanese");
    CommonTools::InitLanguageWith(QStringLiteral("Deutsch"));
    EXPECT_EQ(CommonTools::GetCurLanguage(), QStringLiteral("Japanese"));
    EXPECT_EQ(CommonTools::GetCurLanguageBlankSpace(), QString());  // Japanese writes no blank between words
}

// "Nederlands" matches nothing, so English is used and no language file is created.
TEST_F(LanguageStart, FallbackToEnglishWritesNothing)
{
    CommonTools::InitLanguageWith(QStringLiteral("Nederlands"));
    EXPECT_EQ(CommonTools::GetCurLanguage(), QStringLiteral("English"));
    EXPECT_EQ(StoredLanguage(), "<no file>");
}

// A stored choice holding a path is dropped. The locale name then decides (Chinese), and because a
// match is stored, the bad value is overwritten.
TEST_F(LanguageStart, UnsafeStoredChoiceIsReplaced)
{
    Store("../../../tmp/evil");
    CommonTools::InitLanguageWith(QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87"));
    EXPECT_EQ(CommonTools::GetCurLanguage(), QStringLiteral("Chinese"));
    EXPECT_EQ(CommonTools::GetCurLanguageBlankSpace(), QString());
    EXPECT_EQ(StoredLanguage(), "Chinese");
}

// With the Language folder gone, the list is empty and nothing is stored. The language stays
// empty, the link-file name shrinks to "_URL.xml", and no link counts as open.
TEST_F(LanguageStart, NoListAndNoChoiceLeavesTheLanguageEmpty)
{
    testenv::RemoveTree(shelltest::LanguageDir(m_env));
    CommonTools::InitLanguageWith(QStringLiteral("English"));
    EXPECT_EQ(CommonTools::GetCurLanguage(), QString());
    EXPECT_EQ(CommonTools::GetXmlFileName(), shelltest::LinkFilePath(m_env, "_URL.xml"));
    EXPECT_FALSE(CommonTools::IsLinkOpen(QStringLiteral("Guide")));
}

// A test translation is copied in as German.qm. Before the language is chosen, translate returns
// the source text; after choosing German, it returns the German text.
TEST_F(LanguageStart, TheLanguagesTranslationIsInstalled)
{
    const std::string qm = testenv::ReadFile(OSTREL_TEST_QM);
    ASSERT_FALSE(qm.empty()) << OSTREL_TEST_QM;
    testenv::WriteFile(shelltest::LanguageDir(m_env) + "/German.qm", qm);
    EXPECT_EQ(QCoreApplication::translate("ShellTest", "Scan"), QStringLiteral("Scan"));
    CommonTools::InitLanguageWith(QStringLiteral("Deutsch"));
    EXPECT_EQ(QCoreApplication::translate("ShellTest", "Scan"), QStringLiteral("Durchsuchen"));
}

}  // namespace
