/*
 * Checks the skin helper's lookup tables and text builders against fixed expected values, so any
 * change to a table entry, rounding rule or generated string shows up as a mismatch. Most tests
 * build their own CSkin, which starts from an empty state, while the font-fallback and colour
 * tests read the shared gSkin. Ids with no table entry, negative ids and out-of-range indices are
 * checked beside valid ones, and each is expected to resolve to a fixed default.
 */
#include "CSkin.h"
#include "CommonTools.h"

#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Exactly one of the two sizes is set; the other is -1, which is what QFont reports for the kind
// of size it was not given.
struct FontCase {
    int id;
    int pointSize;  // -1: a pixel-size font
    int pixelSize;  // -1: a point-size font
    int weight;
};

TEST(SkinFonts, TableGivesSizeAndWeightOfEachId)
{
    // Ids are cast to the enum even where no entry exists, e.g. 58 to 60, 62 and -1. All of these
    // must give the default font.
    const FontCase cases[] = {
        {0, 9, -1, 50},   {1, 9, -1, 50},   {2, 11, -1, 62},  {3, 10, -1, 75},  {4, 8, -1, 50},
        {5, 8, -1, 75},   {6, 9, -1, 50},   {7, 9, -1, 75},   {20, 16, -1, 50}, {21, 16, -1, 75},
        {22, 11, -1, 50}, {23, -1, 8, 50},  {24, -1, 9, 50},  {25, -1, 9, 75},  {30, -1, 12, 50},
        {34, -1, 14, 50}, {38, -1, 16, 50}, {42, -1, 18, 50}, {46, -1, 20, 50}, {54, -1, 24, 50},
        {55, -1, 24, 75}, {56, -1, 27, 50}, {57, -1, 28, 50}, {61, -1, 32, 50},
        // No entry: the default font, 11 pt normal.
        {58, 11, -1, 50}, {59, 11, -1, 50}, {60, 11, -1, 50}, {-1, 11, -1, 50}, {62, 11, -1, 50},
    };
    CSkin skin;
    // The family is set explicitly on a fresh skin, so each case checks that the family passes
    // through unchanged regardless of gSkin's font name.
    skin.SetFontName(QStringLiteral("Lucida Grande"));
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.id);
        const QFont font = skin.GetFontStyle(static_cast<CSkin::FontStyle>(c.id));
        EXPECT_EQ(font.family(), QStringLiteral("Lucida Grande"));
        EXPECT_EQ(font.pointSize(), c.pointSize);
        EXPECT_EQ(font.pixelSize(), c.pixelSize);
        EXPECT_EQ(font.weight(), c.weight);
        EXPECT_FALSE(font.italic());
    }
}

// Each of the three requested families must be substituted first by the free family. The font the
// shared skin's 14 px style actually matches must then be that family.
TEST(SkinFonts, MissingFamiliesFallBackToInstalledFreeFonts)
{
    for (const char* family : {"Lucida Grande", "Avenir", "Segoe UI"}) {
        const QStringList subs = QFont::substitutes(QString::fromLatin1(family));
        ASSERT_FALSE(subs.isEmpty()) << family;
        EXPECT_EQ(subs.first().toLower(), QStringLiteral("dejavu sans")) << family;
    }
    // QFontInfo reports the family that was really matched, whereas QFont::family would just
    // return the requested name.
    const QFontInfo info(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14));
    EXPECT_EQ(info.family(), QStringLiteral("DejaVu Sans"));
}

// For each id, GetColor and the "color:rgb(...)" text of GetColorStyle give the same channels. The
// exception is id 1, whose colour is (242, 245, 247) while its style text is white. The unknown id
// -3 gives white in both, and every colour is opaque.
TEST(SkinColors, ColorAndStyleTablesAgreeExceptId1)
{
    const struct {
        int id;
        QColor color;
        const char* style;
    } cases[] = {
        {0, QColor(255, 255, 255), "color:rgb(255, 255, 255);"},
        {1, QColor(242, 245, 247), "color:rgb(255, 255, 255);"},
        {2, QColor(97, 108, 114), "color:rgb(97, 108, 114);"},
        {5, QColor(255, 255, 255), "color:rgb(255, 255, 255);"},
        {6, QColor(21, 160, 245), "color:rgb(21, 160, 245);"},
        {11, QColor(255, 255, 255), "color:rgb(255, 255, 255);"},
        {19, QColor(50, 65, 91), "color:rgb(50, 65, 91);"},
        {22, QColor(0, 136, 255), "color:rgb(0, 136, 255);"},
        {24, QColor(250, 98, 75), "color:rgb(250, 98, 75);"},
        {25, QColor(255, 255, 255), "color:rgb(255, 255, 255);"},
        {-3, QColor(255, 255, 255), "color:rgb(255, 255, 255);"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto id = static_cast<CSkin::ColorStyle>(c.id);
        EXPECT_EQ(gSkin.GetColor(id), c.color);
        EXPECT_EQ(gSkin.GetColor(id).alpha(), 255);
        EXPECT_EQ(gSkin.GetColorStyle(id), QString::fromLatin1(c.style));
    }
}

// Values below 1024 print as bytes and a negative size prints as "0B". The unit switches at 1024,
// 1048576 and 1073741824, and gigabytes get two decimals, e.g. 1610612736 = 1.5 x 1073741824 gives
// "1.50GB".
TEST(SkinTexts, FileSizeStrings)
{
    const struct {
        long long size;
        const char* text;
    } cases[] = {
        {-1, "0B"},          {0, "0B"},           {512, "512B"},          {1023, "1023B"},
        {1024, "2KB"},       {1536, "2KB"},       {1048575, "1024KB"},    {1048576, "1MB"},
        {1073741823, "1023MB"}, {1073741824, "1.00GB"}, {1610612736, "1.50GB"},
    };
    CSkin skin;
    for (const auto& c : cases) {
        EXPECT_EQ(skin.GetFileSizeString(c.size), QString::fromLatin1(c.text)) << c.size;
    }
}

TEST(SkinTexts, DoubleMultipleStepsAndPostfixes)
{
    const struct {
        double value;
        double divisor;
        int steps;
        double result;
    } cases[] = {
        {1024.0, 1024, 0, 1024.0}, {1536.0, 1024, 1, 1.5}, {2097152.0, 1024, 2, 2.0},
        {1025.0, 1000, 1, 1.025},  {0.5, 1024, 0, 0.5},
    };
    CSkin skin;
    for (const auto& c : cases) {
        double result = -1;
        EXPECT_EQ(skin.GetDoubleMultiple(c.value, c.divisor, result), c.steps) << c.value;
        EXPECT_DOUBLE_EQ(result, c.result) << c.value;
    }
    // A divisor that cannot shrink the value, or an infinite value, stops
    // after the bounded number of steps instead of looping for ever.
    for (const double divisor : {1.0, 0.5}) {
        double result = 0;
        EXPECT_EQ(skin.GetDoubleMultiple(5000.0, divisor, result), CSkin::kMaxMultipleSteps) << divisor;
    }
    double result = 0;
    // Dividing infinity leaves it infinite, so only the step bound ends the loop.
    EXPECT_EQ(skin.GetDoubleMultiple(std::numeric_limits<double>::infinity(), 1024, result), CSkin::kMaxMultipleSteps);

    const struct {
        int index;
        const char* text;
    } postfixes[] = {{0, "Byte"}, {1, "KB"}, {2, "MB"}, {3, "GB"}, {-1, "GB"}, {99, "GB"}};
    for (const auto& p : postfixes) {
        EXPECT_EQ(skin.GetTextPostfix(p.index), QString::fromLatin1(p.text)) << p.index;
    }
}

// An empty colour gives a bare anchor; a colour wraps the text in an underlined span of that
// colour. The link target is fixed inside the skin, not passed in.
TEST(SkinTexts, LinkStringWithAndWithoutColour)
{
    CSkin skin;
    EXPECT_EQ(skin.GetLinkStr("Home", ""),
              "<html><head/><body><p><a href=\"https://www.korvane.com/\">Home</a></p></body></html>");
    EXPECT_EQ(skin.GetLinkStr("Home", "#0077c4"),
              "<html><head/><body><p><a href=\"https://www.korvane.com/\"><span style=\" "
              "text-decoration: underline; color:#0077c4;\">Home</span></a></p></body></html>");
}

TEST(SkinTexts, EmailPatternAcceptsValidAddressesOnly)
{
    CSkin skin;
    const QString pattern = skin.GetCheckEmailFormat();
    // The length is pinned, so any edit to the pattern text fails here before the behaviour cases
    // run.
    EXPECT_EQ(pattern.size(), 133);
    const QRegularExpression expression(pattern);
    ASSERT_TRUE(expression.isValid());
    for (const char* good : {"a@b", "first.last+tag@mail.example.com", "x!#$%&'*/=?^_`{|}~-@host-1.org"}) {
        EXPECT_TRUE(expression.match(QString::fromLatin1(good)).hasMatch()) << good;
    }
    // Rejecting a trailing space and the empty string shows the match is anchored at both ends.
    // The others reject a hyphen at either end of a host label, an empty label and a space in the
    // local part.
    for (const char* bad : {"", "@host", "name@", "name@-host", "name@host-", "a b@host", "name@host..org",
                            "name@host.org "}) {
        EXPECT_FALSE(expression.match(QString::fromLatin1(bad)).hasMatch()) << bad;
    }
}

TEST(SkinTexts, PushButtonStyleSheetHasFourRulesInOrder)
{
    QPushButton button;
    CSkin::SetPushButtonStyle(&button, "n.png", "h.png", "p.png", "d.png", "#111111", "#222222", "#333333",
                              "#444444", ":/Ostrel/skin/Button/");
    // The text is compared exactly, so rule order is fixed: hover, pressed, disabled, then the
    // plain rule last with the first colour and image. Each image name is appended to the given
    // folder.
    EXPECT_EQ(button.styleSheet(),
              QStringLiteral(
                  "QPushButton::hover{ color: #222222; border:0px 0px 0px 0px; background-image: "
                  "url(:/Ostrel/skin/Button/h.png);}"
                  "QPushButton::pressed{ color: #333333; border:0px 0px 0px 0px; background-image: "
                  "url(:/Ostrel/skin/Button/p.png);}"
                  "QPushButton::!enabled{ color: #444444; border:0px 0px 0px 0px; background-image: "
                  "url(:/Ostrel/skin/Button/d.png);}"
                  "QPushButton{ color: #111111; border:0px 0px 0px 0px; background-image: "
                  "url(:/Ostrel/skin/Button/n.png);}"));
}

// A fresh skin's image path is empty, and the setters store text with no normalising. Callers that
// concatenate names onto the root need the trailing slash already present in what they set.
TEST(SkinPaths, SettersStoreTextsAsGiven)
{
    CSkin skin;
    EXPECT_TRUE(skin.GetImagePath().isEmpty());
    skin.SetImagePath(QStringLiteral(":/Ostrel/skin"));  // no slash is added
    skin.SetTempFilePath(QStringLiteral("/app/temp/"));
    skin.SetQssPath(QStringLiteral("q"));
    skin.SetBackupPath(QStringLiteral("b"));
    skin.SetCurrentLanguage(QStringLiteral("English"));
    skin.SetTitleExText(QStringLiteral("t"));
    EXPECT_EQ(skin.GetImagePath(), QStringLiteral(":/Ostrel/skin"));
    EXPECT_EQ(skin.GetTempFilePath(), QStringLiteral("/app/temp/"));
    EXPECT_EQ(skin.GetQssPath(), QStringLiteral("q"));
    EXPECT_EQ(skin.GetBackupPath(), QStringLiteral("b"));
    EXPECT_EQ(skin.GetCurrentLanguage(), QStringLiteral("English"));
    EXPECT_EQ(skin.GetTitleExText(), QStringLiteral("t"));
}

TEST(HdScreen, RuleAndOffscreenScreen)
{
    // At ratio 1 the boundary is the width: 2500 is not HD and 2501 is. At ratio 2, 1440 x 1600 is
    // HD and 1250 x 800 is not.
    EXPECT_FALSE(CommonTools::IsHDScreenSize(2500, 1400, 1));
    EXPECT_TRUE(CommonTools::IsHDScreenSize(2501, 1400, 1));
    EXPECT_TRUE(CommonTools::IsHDScreenSize(1440, 1600, 2));
    EXPECT_FALSE(CommonTools::IsHDScreenSize(1250, 800, 2));
    // The offscreen screen is 800 x 600 at ratio 1.
    EXPECT_FALSE(CommonTools::IsHDScreen());
}

}  // namespace
