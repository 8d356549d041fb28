// The per-language link file: what each menu item opens, the default link
// file of a language, and the first-run welcome step.
#include "ShellFixture.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using shelltest::LinkEntry;
using shelltest::LinkFileXml;

// Site prefix the link functions fall back to when the link file gives no usable address.
const QString kSite = QStringLiteral("https://www.korvane.com");

// English-only fixture. Opened addresses go to m_urls, and the process killer is replaced by a
// recorder, so tests can check that nothing was ended.
class LinkFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        shelltest::WriteLanguageIni(m_env, {{"English", "English"}}, {{"English", "English_URL.xml"}});
        // The link file is written before the language is chosen, so the current link file exists
        // from the start.
        UseLinks({});
        CommonTools::InitLanguageWith(QStringLiteral("English"));
        CommonTools::SetProcessKiller([this](const QString& name) { m_killed << name; });
    }
    // Clears the recorder so later tests use the real process killer.
    void TearDown() override { CommonTools::SetProcessKiller(nullptr); }

    // Each inner vector becomes one <menu>. Each LinkEntry holds a name, an isShow flag and a url.
    void UseLinks(const std::vector<std::vector<LinkEntry>>& menus)
    {
        shelltest::WriteLinkFile(m_env, "English_URL.xml", LinkFileXml(menus));
    }
    void UseRawLinks(const std::string& xml) { shelltest::WriteLinkFile(m_env, "English_URL.xml", xml); }
    // Raw text of the current link file, used to check exactly what a write left behind.
    std::string LinkText() const { return testenv::ReadFile(shelltest::LanguageDir(m_env) + "/English_URL.xml"); }

    testenv::FixtureEnv m_env;
    shelltest::UrlCatcher m_urls;
    QStringList m_killed;
};

TEST_F(LinkFile, CurrentFileFollowsTheLanguage)
{
    EXPECT_EQ(CommonTools::GetXmlFileName(), shelltest::LinkFilePath(m_env, "English_URL.xml"));
}

// Names are matched by containment. The AboutSupport entry, listed first, answers a request for
// Support, and LinkWebContactUs opens its address.
TEST_F(LinkFile, AnEntryAnswersEveryNameItContains)
{
    UseLinks({{{"AboutSupport", "1", "https://about.example/"}, {"Support", "1", "https://support.example/"}}});
    int flag = -5;
    QString url = QStringLiteral("preset");
    CommonTools::ReadXMLGetUrl(QStringLiteral("Support"), flag, url);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(url, QStringLiteral("https://about.example/"));
    CommonTools::LinkWebContactUs();
    EXPECT_EQ(m_urls.Opened(), QStringList{QStringLiteral("https://about.example/")});
}

// With Home in two menus, reading takes the last menu's entry while writing changes the first. So
// after the write, the read value is unchanged and only the first address is replaced in the file.
TEST_F(LinkFile, LastMenuIsReadFirstEntryIsWritten)
{
    UseLinks({{{"Home", "1", "https://first.example/"}}, {{"Home", "1", "https://second.example/"}}});
    EXPECT_EQ(CommonTools::GetHomeLink(), QStringLiteral("https://second.example/"));

    ASSERT_TRUE(CommonTools::WriteXMLByName(QStringLiteral("Home"), QStringLiteral("0"),
                                            QStringLiteral("https://changed.example/")));
    EXPECT_EQ(CommonTools::GetHomeLink(), QStringLiteral("https://second.example/"));
    const std::string text = LinkText();
    EXPECT_NE(text.find("https://changed.example/"), std::string::npos) << text;
    EXPECT_EQ(text.find("https://first.example/"), std::string::npos) << text;
    EXPECT_NE(text.find("https://second.example/"), std::string::npos) << text;
}

// IsLinkOpen is true for any nonzero flag, but Home's own address is used only with flag "1" and a
// non-empty url. Otherwise the default kSite + "/" opens. A flag that is not a number, like "yes",
// counts as 0.
TEST_F(LinkFile, OnlyFlagOneSelectsTheFilesAddress)
{
    struct Case {
        const char* flag;
        const char* url;
        bool shown;
        bool fileAddressUsed;
    };
    const Case cases[] = {
        {"1", "https://home.example/", true, true},
        {"2", "https://home.example/", true, false},  // shown, but the default address opens
        {"0", "https://home.example/", false, false},
        {"1", "", true, false},  // flag 1 and no address: as if missing
        {"yes", "https://home.example/", false, false},  // no number counts 0
    };
    for (const Case& c : cases) {
        // Both entries get the same flag and url. Review shows the visibility rule and Home shows
        // the address rule.
        UseLinks({{{"Home", c.flag, c.url}, {"Review", c.flag, c.url}}});
        EXPECT_EQ(CommonTools::IsLinkOpen(QStringLiteral("Review")), c.shown) << c.flag << " " << c.url;
        const QString expectedHome = c.fileAddressUsed ? QString::fromLatin1(c.url) : kSite + QStringLiteral("/");
        EXPECT_EQ(CommonTools::GetHomeLink(), expectedHome) << c.flag << " " << c.url;
    }
    // Flag 2 makes Review shown, yet LinkWebWriteProductReview opens the default reviews page, not
    // the file's address.
    UseLinks({{{"Review", "2", "https://review.example/"}}});
    CommonTools::LinkWebWriteProductReview();
    EXPECT_EQ(m_urls.Opened().value(0), kSite + QStringLiteral("/ostrel/reviews/"));
}

// Each entry here breaks the expected shape: a <childMenu> with exactly name, isShow and url
// inside a lowercase <menu>. Guide has an extra comment node, FAQ has no url, Twitter uses <item>,
// and Facebook sits in <Menu>. So none counts as open, and each link function opens its default
// address.
TEST_F(LinkFile, EntriesOfOtherShapesAreNeverRead)
{
    UseRawLinks("<links>\n"
                "  <menu>\n"
                "    <childMenu><name>Guide</name><isShow>1</isShow><url>https://g.example/</url><!-- note --></childMenu>\n"
                "    <childMenu><name>FAQ</name><isShow>1</isShow></childMenu>\n"
                "    <item><name>Twitter</name><isShow>1</isShow><url>https://t.example/</url></item>\n"
                "  </menu>\n"
                "  <Menu><childMenu><name>Facebook</name><isShow>1</isShow><url>https://f.example/</url></childMenu></Menu>\n"
                "  <menu/>\n"
                "</links>\n");
    for (const char* name : {"Guide", "FAQ", "Twitter", "Facebook"}) {
        EXPECT_FALSE(CommonTools::IsLinkOpen(QLatin1String(name))) << name;
    }
    CommonTools::LinkWebTutorial();
    CommonTools::LinkWebFrequentlyAskedQuestions();
    CommonTools::LinkWebFollowUsTwitter();
    CommonTools::LinkWebViewFacebookFanPage();
    EXPECT_EQ(m_urls.Opened(),
              (QStringList{kSite + QStringLiteral("/ostrel/guide/"), kSite + QStringLiteral("/support/korvane-ostrel/"),
                           QStringLiteral("https://twitter.com/korvane"), QStringLiteral("https://www.facebook.com/korvane")}));
}

TEST_F(LinkFile, MissingOrBrokenFileAnswersNothingAndIsLeftAlone)
{
    // Three bad files: none at all, a truncated document and text that is not XML. In each, the
    // read presets must survive, links count as closed, and Support falls back to its default. The
    // write must fail and leave the file text as it was.
    for (const std::string& content : {std::string(), std::string("<links><menu>"), std::string("not xml")}) {
        if (content.empty()) {
            QFile::remove(CommonTools::GetXmlFileName());
        } else {
            UseRawLinks(content);
        }
        int flag = 7;
        QString url = QStringLiteral("kept");
        CommonTools::ReadXMLGetUrl(QStringLiteral("Home"), flag, url);
        EXPECT_EQ(flag, 7);
        EXPECT_EQ(url, QStringLiteral("kept"));
        EXPECT_FALSE(CommonTools::IsLinkOpen(QStringLiteral("CheckNewVersion")));
        EXPECT_EQ(CommonTools::GetSupportLink(), kSite + QStringLiteral("/support/"));
        EXPECT_FALSE(CommonTools::WriteXMLByName(QStringLiteral("Home"), QStringLiteral("0"), QString()));
        EXPECT_EQ(LinkText(), content);
    }
}

TEST_F(LinkFile, WritingRewritesTheWholeFileEvenWithoutAMatch)
{
    UseRawLinks("<links><menu><childMenu><name>Home</name><isShow>1</isShow><url>https://h.example/</url>"
                "</childMenu></menu></links>");
    // A write with an empty name or an empty flag fails.
    EXPECT_FALSE(CommonTools::WriteXMLByName(QStringLiteral("Home"), QString(), QString()));
    EXPECT_FALSE(CommonTools::WriteXMLByName(QString(), QStringLiteral("0"), QString()));
    // Even with no entry named Nobody, the write succeeds and rewrites the whole file: an XML
    // declaration is added and the nesting is indented by four spaces.
    ASSERT_TRUE(CommonTools::WriteXMLByName(QStringLiteral("Nobody"), QStringLiteral("0"), QString()));
    EXPECT_EQ(LinkText(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<links>\n"
                          "    <menu>\n"
                          "        <childMenu>\n"
                          "            <name>Home</name>\n"
                          "            <isShow>1</isShow>\n"
                          "            <url>https://h.example/</url>\n"
                          "        </childMenu>\n"
                          "    </menu>\n"
                          "</links>\n");
    // A flag alone changes only the flag; an empty child keeps its empty value.
    UseRawLinks("<links><menu><childMenu><name>Home</name><isShow/><url>https://h.example/</url>"
                "</childMenu></menu></links>");
    // Writing flag 1 onto an empty <isShow/> leaves it empty, so the read below gives flag 0 while
    // the url is kept.
    ASSERT_TRUE(CommonTools::WriteXMLByName(QStringLiteral("Home"), QStringLiteral("1"), QString()));
    int flag = 9;
    QString url;
    CommonTools::ReadXMLGetUrl(QStringLiteral("Home"), flag, url);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(url, QStringLiteral("https://h.example/"));
}

TEST_F(LinkFile, AddressIsReducedToLatin1)
{
    // The address is narrowed to Latin-1 before opening. ü survives, and €, which Latin-1 lacks,
    // becomes '?'.
    UseLinks({{{"Guide", "1", "https://g.example/\xc3\xbc\xe2\x82\xac"}}});  // ü is Latin-1, € is not
    CommonTools::LinkWebTutorial();
    ASSERT_EQ(m_urls.Opened().size(), 1);
    EXPECT_EQ(m_urls.Opened().at(0), QStringLiteral("https://g.example/\u00fc?"));
}

class DefaultLinkFile : public ::testing::Test
{
protected:
    testenv::FixtureEnv m_env;
};

TEST_F(DefaultLinkFile, FallsBackToEnglishThenTheFirstExistingFile)
{
    // Only the link-file map is written, and the language list stays empty. In key order the map
    // holds Dutch, English, French, German.
    shelltest::WriteLanguageIni(m_env, {},
                                {{"Dutch", "Dutch_URL.xml"},
                                 {"English", "English_URL.xml"},
                                 {"French", "French_URL.xml"},
                                 {"German", "German_URL.xml"}});
    struct Case {
        std::vector<std::string> existing;
        const char* asked;
        const char* language;  // the language afterwards
        const char* file;      // "" for no file
    };
    // An asked language whose file exists is kept. An empty, unknown or file-less language becomes
    // English when English's file exists. Without it, the first existing file in key order
    // decides, and the language becomes that key. With no files at all, the language becomes the
    // map's last key and the path is empty.
    const Case cases[] = {
        {{"English_URL.xml", "French_URL.xml"}, "French", "French", "French_URL.xml"},
        {{"English_URL.xml", "French_URL.xml"}, "", "English", "English_URL.xml"},
        {{"English_URL.xml", "French_URL.xml"}, "German", "English", "English_URL.xml"},  // its file is missing
        {{"English_URL.xml", "French_URL.xml"}, "Klingon", "English", "English_URL.xml"},
        {{"French_URL.xml", "German_URL.xml"}, "Dutch", "French", "French_URL.xml"},  // first existing in key order
        {{}, "French", "German", ""},  // the map's last key
    };
    for (const Case& c : cases) {
        testenv::RemoveTree(shelltest::LanguageDir(m_env) + "/x");
        // All four link files are deleted, so each case starts with exactly c.existing.
        for (const char* name : {"Dutch_URL.xml", "English_URL.xml", "French_URL.xml", "German_URL.xml"}) {
            QFile::remove(QString::fromStdString(shelltest::LanguageDir(m_env) + "/" + name));
        }
        for (const std::string& name : c.existing) {
            shelltest::WriteLinkFile(m_env, name, "<links/>");
        }
        // language is both input and output of GetLanguageDefaultURL.
        QString language = QLatin1String(c.asked);
        const QString path = CommonTools::GetLanguageDefaultURL(language);
        EXPECT_EQ(language, QLatin1String(c.language)) << c.asked;
        EXPECT_EQ(path, *c.file ? shelltest::LinkFilePath(m_env, c.file) : QString()) << c.asked;
    }
}

// Replaces LinkFile's SetUp, so its English-only list and empty link file are never written; the
// recorder is therefore installed again here. TearDown is inherited and clears it.
class Welcome : public LinkFile
{
protected:
    void SetUp() override
    {
        shelltest::WriteLanguageIni(m_env, {{"English", "English"}, {"French", "fran\xc3\xa7" "ais"}, {"German", "Deutsch"}},
                                    {{"English", "English_URL.xml"}, {"French", "French_URL.xml"}, {"German", "German_URL.xml"}});
        CommonTools::InitLanguageWith(QStringLiteral("English"));
        CommonTools::SetProcessKiller([this](const QString& name) { m_killed << name; });
    }
    void WriteAll(const char* flag, const char* url)
    {
        // All three languages get the same link file: a Home entry plus IsFirstRunning with the
        // given flag and url.
        for (const char* name : {"English_URL.xml", "French_URL.xml", "German_URL.xml"}) {
            shelltest::WriteLinkFile(m_env, name, LinkFileXml({{{"Home", "1", "https://h.example/"},
                                                                {"IsFirstRunning", flag, url}}}));
        }
    }
    // Reads the IsFirstRunning flag straight from a named link file rather than the current one.
    // It gives -1 when the entry does not answer.
    int FlagIn(const char* name)
    {
        int flag = -1;
        QString url;
        CommonTools::ReadXMLGetUrl(QStringLiteral("IsFirstRunning"), flag, url, shelltest::LinkFilePath(m_env, name));
        return flag;
    }
};

// Each user's first start opens the page once; the installation's link
// files are never rewritten and no task server is ended (one may serve
// another user).
TEST_F(Welcome, EachUsersFirstStartOpensThePageOnceAndEndsNoServer)
{
    // After the first call opens the page, later calls open nothing, even after switching to
    // French. The link files keep flag 1 and their exact text, so the first-run mark must be kept
    // outside them.
    WriteAll("1", "https://welcome.example/");
    const std::string linksBefore = testenv::ReadFile(shelltest::LanguageDir(m_env) + "/French_URL.xml");
    CommonTools::LinkWebWelcome();
    EXPECT_EQ(m_urls.Opened(), QStringList{QStringLiteral("https://welcome.example/")});
    // The restart after a language change, and every later start.
    CommonTools::InitLanguageWith(QStringLiteral("fran\xc3\xa7" "ais"));
    CommonTools::LinkWebWelcome();
    CommonTools::LinkWebWelcome();
    EXPECT_EQ(m_urls.Opened().size(), 1);
    EXPECT_EQ(testenv::ReadFile(shelltest::LanguageDir(m_env) + "/French_URL.xml"), linksBefore);
    for (const char* name : {"English_URL.xml", "French_URL.xml", "German_URL.xml"}) {
        EXPECT_EQ(FlagIn(name), 1) << name;
    }
    // Another user of the same installation: its own settings folder.
    const std::string otherUser = m_env.root() + "/home/other-user";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(otherUser + "/.config")));
    // Pointing XDG_CONFIG_HOME at another user's folder makes the welcome page open once more. It
    // is unset right after, so later steps use the fixture home again.
    setenv("XDG_CONFIG_HOME", (otherUser + "/.config").c_str(), 1);
    CommonTools::LinkWebWelcome();
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(m_urls.Opened().size(), 2);
    EXPECT_TRUE(m_killed.isEmpty());
}

TEST_F(Welcome, EmptyAddressOrNoFirstRunFlagOpensNothing)
{
    // The two runs are flag 1 with an empty url, and flag 0 with a url; neither may open anything.
    for (const char* flag : {"1", "0"}) {
        const char* url = *flag == '1' ? "" : "https://welcome.example/";
        // Renew gives a fresh fixture home, and calling SetUp again rewrites the list and
        // re-chooses the language. This way the first run's welcome mark cannot affect the second.
        m_env.Renew();
        SetUp();
        WriteAll(flag, url);
        CommonTools::LinkWebWelcome();
        EXPECT_TRUE(m_urls.Opened().isEmpty()) << flag;
        // *flag - '0' turns "1" or "0" into 1 or 0, so the flag in the file must stay as written.
        EXPECT_EQ(FlagIn("French_URL.xml"), *flag - '0');
    }
    EXPECT_TRUE(m_killed.isEmpty());
}

}  // namespace
