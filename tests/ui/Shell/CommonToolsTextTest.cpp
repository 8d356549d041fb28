// Texts the pages show and sort by: sizes, dates, names, versions and paths.
#include "CommonTools.h"

#include <cstdlib>
#include <ctime>
#include <thread>

#include <gtest/gtest.h>

namespace {

TEST(CommonToolsText, SizeToText)
{
    // Rounded at the second decimal of the unit shown, never cut to whole
    // kilobytes; steps of 1000.
    const struct {
        long long bytes;
        const char* text;
    } cases[] = {
        {0, "0.00KB"},
        {999, "1.00KB"},
        {1500, "1.50KB"},
        {151500, "151.50KB"},
        {999994, "999.99KB"},
        {999999, "1.00MB"},  // 1000.00KB is shown in the next unit
        {1000000, "1.00MB"},
        {1999999, "2.00MB"},
        {1234000000LL, "1.23GB"},
        {5000000000000LL, "5000.00GB"},  // no unit above the gigabyte
        {1024, "1.02KB"},                 // steps of 1000, never 1024
    };
    for (const auto& c : cases) {
        // SizeTextFor in English and TrasnferSizeToQString must give the same text. For example,
        // 999994 is 999.994 KB, shown as "999.99KB". But 999999 rounds to 1000.00 KB, so it moves
        // up to "1.00MB", and 1999999 rounds to "2.00MB".
        EXPECT_EQ(CommonTools::SizeTextFor(c.bytes, QStringLiteral("English")), QString::fromLatin1(c.text)) << c.bytes;
        EXPECT_EQ(CommonTools::TrasnferSizeToQString(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
    }
}

TEST(CommonToolsText, SizeUnitsOfEachLanguage)
{
    // French writes octets; every other language keeps the byte units.
    const struct {
        const char* language;
        const char* kilo;
        const char* mega;
        const char* giga;
    } cases[] = {
        {"French", "151.50Ko", "2.50Mo", "7.30Go"},     {"English", "151.50KB", "2.50MB", "7.30GB"},
        {"German", "151.50KB", "2.50MB", "7.30GB"},     {"Chinese", "151.50KB", "2.50MB", "7.30GB"},
        {"ChineseTW", "151.50KB", "2.50MB", "7.30GB"},  {"Spanish", "151.50KB", "2.50MB", "7.30GB"},
        {"Italian", "151.50KB", "2.50MB", "7.30GB"},    {"Japanese", "151.50KB", "2.50MB", "7.30GB"},
        {"Portuguese", "151.50KB", "2.50MB", "7.30GB"}, {"Dutch", "151.50KB", "2.50MB", "7.30GB"},
    };
    for (const auto& c : cases) {
        const QString language = QString::fromLatin1(c.language);
        // Only the unit letters change with the language; the number, 151500 / 1000 = 151.50,
        // stays the same.
        EXPECT_EQ(CommonTools::SizeTextFor(151500, language), QString::fromLatin1(c.kilo)) << c.language;
        EXPECT_EQ(CommonTools::SizeTextFor(2500000, language), QString::fromLatin1(c.mega)) << c.language;
        EXPECT_EQ(CommonTools::SizeTextFor(7300000000LL, language), QString::fromLatin1(c.giga)) << c.language;
    }
}

TEST(CommonToolsText, TextToSize)
{
    const struct {
        const char* text;
        long long bytes;
    } cases[] = {
        {"2.50MB", 2500000},
        {"1.00KB", 1000},
        {"999.00KB", 999000},
        {"123", 123},
        {"12B", 1},  // factor 1 applied to what stands before the last two characters
        {"KB", 0},
        {"B", 0},
        {"", 0},
        {"abcMB", 0},
        {"many", 0},
        {"1e30GB", std::numeric_limits<long long>::max()},  // beyond a count: clamped, not undefined
        {"2.50Mo", 2500000},  // the French units read back too
        {"151.50Ko", 151500},
        {"1.00Go", 1000000000},
    };
    for (const auto& c : cases) {
        // The unit is read from the last two characters, and the number before them is multiplied
        // by it: "2.50MB" gives 2.50 × 1000000 = 2500000. Text with no known unit is read as
        // bytes. Text that does not parse gives 0.
        EXPECT_EQ(CommonTools::TrasnferSizeFromQString(QString::fromLatin1(c.text)), c.bytes) << c.text;
    }
}

TEST(CommonToolsText, SizeTextsSortLikeTheirSizes)
{
    // The tree model orders rows by reading size texts back.
    const long long sizes[] = {0, 999, 1500, 151500, 999999, 1000000, 25000000, 999000000, 1000000000, 7300000000LL};
    for (const char* language : {"English", "French"}) {
        // Starting at -1 lets the first size, 0, pass the check.
        long long previous = -1;
        for (long long size : sizes) {
            const long long back = CommonTools::TrasnferSizeFromQString(
                CommonTools::SizeTextFor(size, QString::fromLatin1(language)));
            // The check is "greater or equal", not "greater", because rounding can make
            // neighbouring sizes equal: 999999 and 1000000 both read back as 1000000.
            EXPECT_GE(back, previous) << size << " " << language;
            previous = back;
        }
    }
}

TEST(CommonToolsText, DateIsLocalTimeOfAnUnsigned32BitCount)
{
    // With TZ set to UTC and reloaded by tzset, local time equals UTC, so the expected texts do
    // not depend on the machine's zone; the setting lasts for the rest of the process.
    setenv("TZ", "UTC", 1);
    tzset();
    // 86400 seconds is exactly one day after the epoch.
    EXPECT_EQ(CommonTools::FormateDate(86400, QStringLiteral("yyyy-MM-dd")), QStringLiteral("1970-01-02"));
    EXPECT_EQ(CommonTools::FormateDate(1700000000, QStringLiteral("yyyy-MM-dd hh:mm")),
              QStringLiteral("2023-11-14 22:13"));
    // -1 is taken as 4294967295 seconds.
    EXPECT_EQ(CommonTools::FormateDate(-1, QStringLiteral("yyyy-MM-dd hh:mm:ss")),
              QStringLiteral("2106-02-07 06:28:15"));
}

TEST(CommonToolsText, AppName)
{
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"/Applications/Safari.app", "Safari"},
        {"/Applications/Safari.app/Contents/MacOS/Safari", "Safari"},  // no ".app" after the last "/"
        {"/a/b/", ""},
        {"Notes.app", "Notes"},
        {"/Applications/My.app.backup", "My"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // Judging by the cases, the name is the text after the last "/", cut at its first ".app".
        // A path ending in "/" gives an empty name.
        EXPECT_EQ(CommonTools::GetAppName(QString::fromLatin1(c.path)), QString::fromLatin1(c.name)) << c.path;
    }
}

TEST(CommonToolsText, CompareVersion)
{
    const struct {
        const char* a;
        const char* b;
        int result;
    } cases[] = {
        {"3.1.2.1", "3.1.10", -1},  // numbers, not text order
        {"2.0", "2.0.0.5", 0},
        {"10", "9.9", 1},
        {"1.2", "1.2.3", 0},
        {"1.x", "1.0", 0},  // a part that is no number counts 0
        {"1..2", "1.0.1", 1},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        // Parts are compared as numbers, and only as many parts as the shorter version has are
        // compared. So "1..2" against "1.0.1" compares 1=1, then the empty part as 0 against 0,
        // then 2 > 1, giving 1.
        EXPECT_EQ(CommonTools::CompareVersion(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.result)
            << c.a << " vs " << c.b;
    }
}

TEST(CommonToolsText, PathCombine)
{
    const struct {
        const char* first;
        const char* second;
        const char* joined;
    } cases[] = {
        {"/a/", "/b", "/a/b"},
        {"/a/", "b", "/a/b"},
        {"/a", "/b", "/a/b"},
        {"/a", "b", "/a/b"},
        {"", "b", "/b"},
        {"", "/b", "/b"},
        {"/a", "", "/a/"},
        {"/a/", "", "/a/"},
        {"/app/MacOS", "../Resources/Language/language.ini", "/app/MacOS/../Resources/Language/language.ini"},
        {"/a//", "//b", "/a///b"},  // only one separator at the seam is dropped
    };
    for (const auto& c : cases) {
        // One separator is added when neither side has one at the seam, and one is dropped when
        // both do. An empty side still leaves a "/" at the seam, and ".." is kept as written.
        EXPECT_EQ(CommonTools::PathCombine(QString::fromLatin1(c.first), QString::fromLatin1(c.second)),
                  QString::fromLatin1(c.joined))
            << c.first << " + " << c.second;
    }
}

TEST(CommonToolsText, BlankSpaceByLanguage)
{
    // This expects that no earlier test in this process has initialised a language.
    EXPECT_EQ(CommonTools::GetCurLanguage(), QStringLiteral("English"));  // before InitLanguage
    EXPECT_EQ(CommonTools::GetCurLanguageBlankSpace(), QStringLiteral(" "));
    const struct {
        const char* language;
        const char* blank;
    } cases[] = {{"Chinese", ""}, {"ChineseTW", ""}, {"Japanese", ""}, {"French", " "}, {"", " "}, {"chinese", " "}};
    for (const auto& c : cases) {
        EXPECT_EQ(CommonTools::BlankSpaceFor(QString::fromLatin1(c.language)), QString::fromLatin1(c.blank))
            << c.language;
    }
}

TEST(CommonToolsText, LocaleOfEachLanguage)
{
    EXPECT_EQ(CommonTools::GetCurLocaleName(), QStringLiteral("en_US"));  // before InitLanguage
    const struct {
        const char* language;
        const char* locale;
    } cases[] = {{"English", "en_US"}, {"Chinese", "zh_CN"}, {"ChineseTW", "zh_TW"}, {"Spanish", "es_ES"},
                 {"Italian", "it_IT"}, {"French", "fr_FR"},  {"Japanese", "ja_JP"},  {"Portuguese", "pt_BR"},
                 {"Dutch", "nl_NL"},   {"German", "de_DE"},  {"Klingon", "en_US"},   {"", "en_US"}};
    // Unknown and empty language names fall back to en_US.
    for (const auto& c : cases) {
        EXPECT_EQ(CommonTools::LocaleNameFor(QString::fromLatin1(c.language)), QString::fromLatin1(c.locale))
            << c.language;
    }
}

TEST(CommonToolsText, HdRule)
{
    // At scale 1, a larger side of 2500 is not HD and 2501 is.
    EXPECT_FALSE(CommonTools::IsHDScreenSize(2500, 1400, 1));
    EXPECT_TRUE(CommonTools::IsHDScreenSize(2501, 1400, 1));
    EXPECT_TRUE(CommonTools::IsHDScreenSize(1280, 800, 2));
    EXPECT_TRUE(CommonTools::IsHDScreenSize(800, 2560, 1));  // the larger side counts
    EXPECT_FALSE(CommonTools::IsHDScreen());  // before UpdataIsHDScreenSet
}

TEST(CommonToolsWorkModel, StartsAtJunkAndIsSeenByOtherThreads)
{
    EXPECT_EQ(CommonTools::GetCurWorkModel(), FIRST_SCAN_JUNK);
    CommonTools::SetCurWorkModel(FIRST_SCAN_SPEEDUP);
    ENFirstLevelScanType seen = FIRST_SCAN_JUNK;
    // join makes the thread's read finish before seen is checked.
    std::thread monitor([&seen] { seen = CommonTools::GetCurWorkModel(); });
    monitor.join();
    EXPECT_EQ(seen, FIRST_SCAN_SPEEDUP);
    CommonTools::SetCurWorkModel(FIRST_SCAN_LARGE_FILES);
    EXPECT_EQ(CommonTools::GetCurWorkModel(), FIRST_SCAN_LARGE_FILES);
    CommonTools::SetCurWorkModel(FIRST_SCAN_JUNK);  // the process's, as it started
}

}  // namespace
