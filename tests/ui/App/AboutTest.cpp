// The about box: the version from the bundle's Info.plist and the two links.
#include "ProgramFixture.h"

#include "CommonTools.h"
#include "OstrelVersion.h"
#include "UiTestUtil.h"
#include "ZxAbout.h"
#include "ZxLabel.h"

#include <gtest/gtest.h>

namespace {

// Info.plist of the fixture bundle with the given short version (none when
// null).
void WriteInfoPlist(const testenv::FixtureEnv& env, const char* version)
{
    // The same path that ZxAbout::InfoPlistPath() is expected to return, as checked below, is
    // built from the fixture's bundle.
    CPlistSettings info(QString::fromStdString(env.bundle() + "/Contents/Info.plist"));
    info.SetString(QStringLiteral("CFBundleName"), QStringLiteral("Ostrel"));
    // A null version still writes the file, with only CFBundleName in it. That is the "key
    // missing" case, as opposed to "-", which writes no file.
    if (version != nullptr) {
        info.SetString(QStringLiteral("CFBundleShortVersionString"), QLatin1String(version));
    }
    // ASSERT_TRUE in a void helper ends only this helper on failure. The calling test goes on, and
    // its own checks then fail.
    ASSERT_TRUE(info.Save());
}

QString Cut(const QString& version)
{
    const int dot = version.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? version : version.left(dot);
}

TEST(ZxAbout, ShowsTheBundlesVersionWithoutItsLastPart)
{
    // The compiled-in version, cut the same way, is what is shown when the property list gives no
    // usable version: an empty value, a missing key or no file.
    const QString fallback = Cut(QStringLiteral(OSTREL_VERSION));
    const struct {
        const char* inPlist;  // null: key missing; "-": no file
        QString shown;
    } cases[] = {{"3.1.5.7", "3.1.5"}, {"2.0", "2"}, {"7", "7"}, {"", fallback}, {nullptr, fallback}, {"-", fallback}};
    for (const auto& c : cases) {
        testenv::FixtureEnv env;
        // The null test comes first, so std::string is never built from a null pointer.
        if (c.inPlist == nullptr || std::string(c.inPlist) != "-") {
            WriteInfoPlist(env, c.inPlist);
        }
        EXPECT_EQ(ZxAbout::InfoPlistPath(), QString::fromStdString(env.bundle() + "/Contents/Info.plist"));
        EXPECT_EQ(ZxAbout::ShownVersion(ZxAbout::InfoPlistPath()), c.shown) << (c.inPlist ? c.inPlist : "(none)");
        // The label is checked right after construction, without showing the dialog, so the
        // version is already set by then.
        ZxAbout about;
        EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("label_version"))->text(),
                  QStringLiteral("Version: ") + c.shown);
    }
}

TEST(ZxAbout, LinesOpenTheSupportAndHomePages)
{
    testenv::FixtureEnv env;
    // The support address holds quotes. They must appear as &quot; in the label's markup and as
    // %22 once the address is opened.
    programtest::WriteLanguageFiles(env, {{"Home", "1", "https://links.test/home"},
                                          {"AboutSupport", "1", "https://links.test/help?q=\"two\""}});
    // The language is loaded after the files are written, so the links come from them.
    CommonTools::InitLanguageWith(QStringLiteral("English"));
    shelltest::UrlCatcher urls;
    ZxAbout about;
    about.show();
    EXPECT_EQ(about.size(), QSize(566, 386));
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("label_title"))->text(), QStringLiteral("Korvane Ostrel"));

    auto* support = about.findChild<ZxLabel*>(QStringLiteral("label_support"));
    auto* home = about.findChild<ZxLabel*>(QStringLiteral("label_home"));
    // The address is shown as its own link text, escaped in the markup.
    EXPECT_TRUE(support->text().startsWith(QStringLiteral("Support: <style>")));
    EXPECT_TRUE(support->text().contains(QStringLiteral("href=\"https://links.test/help?q=&quot;two&quot;\"")))
        << support->text().toStdString();
    EXPECT_TRUE(home->text().endsWith(QStringLiteral("<a href=\"https://links.test/home\">https://links.test/home")));

    // Anywhere on the line, not only on the link text.
    uitest::Click(support, QPoint(support->width() - 2, support->height() / 2));
    uitest::Click(home, QPoint(1, 1));
    // The addresses are recorded in click order, support first.
    EXPECT_EQ(urls.Opened(), (QStringList{"https://links.test/help?q=%22two%22", "https://links.test/home"}));
}

TEST(ZxAbout, WithoutALinkFileTheDefaultsAreShown)
{
    testenv::FixtureEnv env;
    shelltest::UrlCatcher urls;
    ZxAbout about;
    auto* home = about.findChild<ZxLabel*>(QStringLiteral("label_home"));
    // With no link file, the home label shows the default link, HTML-escaped as in the markup.
    EXPECT_TRUE(home->text().contains(CommonTools::GetHomeLink().toHtmlEscaped()));
    EXPECT_TRUE(CommonTools::GetHomeLink().startsWith(QStringLiteral("https://")));
    about.slotClickedHomeLink();
    EXPECT_EQ(urls.Opened(), QStringList{CommonTools::GetHomeLink()});
}

TEST(ZxAbout, PaintsAWhiteBodyInsideAFadingShadow)
{
    testenv::FixtureEnv env;
    ZxAbout about;
    about.show();
    const QImage shot = about.grab().toImage();
    // The corner outside the rounded outlines stays transparent; the shadow
    // is faint at the outer edge and the body opaque.
    EXPECT_EQ(qAlpha(shot.pixel(0, 0)), 0);
    // Middle height, left edge: inside the fading shadow, so its alpha is above 0 but below 60.
    const int middle = shot.height() / 2;
    EXPECT_GT(qAlpha(shot.pixel(0, middle)), 0);
    EXPECT_LT(qAlpha(shot.pixel(0, middle)), 60);
    // The centre pixel is in the body, so it is fully opaque.
    EXPECT_EQ(qAlpha(shot.pixel(shot.width() / 2, middle)), 255);
}

}  // namespace
