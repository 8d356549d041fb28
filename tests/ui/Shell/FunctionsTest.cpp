// Text operations of the views.
#include "Functions.h"

#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(Functions, NameOfAPath)
{
    // The cases cover a trailing slash, an empty path, the root and a name with a space. An empty
    // path, or one ending in "/", gives an empty name, and a bare name comes back unchanged.
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"/a/b/c.txt", "c.txt"}, {"c.txt", "c.txt"}, {"/a/b/", ""}, {"", ""}, {"/", ""}, {"/Users/x/My File", "My File"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Functions::getNameFormPath(QString::fromLatin1(c.path)), QString::fromLatin1(c.name)) << c.path;
    }
}

TEST(Functions, LabelTextIsElidedOnlyWhenTooWide)
{
    QLabel label;
    label.setToolTip(QStringLiteral("earlier tip"));
    const QString shortText = QStringLiteral("Cache");
    // Ten pixels more than the text's own advance, so the text fits. It must be set unchanged, and
    // the tooltip set earlier must stay as it was.
    const int wide = QFontMetrics(label.font()).horizontalAdvance(shortText) + 10;
    Functions::SetFontMetricsText(&label, shortText, wide, Qt::ElideMiddle);
    EXPECT_EQ(label.text(), shortText);
    EXPECT_EQ(label.toolTip(), QStringLiteral("earlier tip"));

    const QString longText = QStringLiteral("/Users/tester/Library/Caches/com.example.application/very/deep/file.db");
    // 80 pixels is far narrower than this path, so the call elides it and puts the full text in
    // the tooltip instead.
    Functions::SetFontMetricsText(&label, longText, 80, Qt::ElideMiddle);
    EXPECT_EQ(label.toolTip(), longText);
    EXPECT_NE(label.text(), longText);
    // U+2026 is the ellipsis character Qt inserts where it dropped characters.
    EXPECT_TRUE(label.text().contains(QChar(0x2026))) << label.text().toStdString();
    EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.text()), 80);
    EXPECT_TRUE(label.text().endsWith(QStringLiteral("db"))) << "the middle goes, the end stays";

    Functions::SetFontMetricsText(nullptr, longText, 80, Qt::ElideRight);  // no label: nothing happens
}

}  // namespace
