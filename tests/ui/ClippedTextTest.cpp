#include "ClippedText.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Where the case puts the button, by the sentence's drawn width.
enum class At { OverTheText, PastTheText, BesideTheLabel };

// A header row laid out by hand: a sentence label much wider than its text
// at the left, a 140 px button placed by the case.
struct CoverCase {
    const char* name;
    QString text;
    Qt::TextFormat format;
    At at;
    bool buttonVisible;
    bool reported;      // the sentence is reported covered
};

class CoveredText : public ::testing::TestWithParam<CoverCase>
{
};

TEST_P(CoveredText, ReportsASentenceUnderASiblingButton)
{
    const CoverCase& c = GetParam();
    QWidget row;
    QLabel sentence(&row);
    sentence.setObjectName(QStringLiteral("label_sentence"));
    sentence.setTextFormat(c.format);
    sentence.setText(c.text);
    // Both forms draw the same words: the plain width stands for both.
    const int drawn = sentence.fontMetrics().horizontalAdvance(QStringLiteral("6.80MB have been cleaned successfully."));
    const int labelWidth = drawn + 200;
    row.resize(labelWidth + 200, 80);
    sentence.setGeometry(10, 20, labelWidth, 40);
    QPushButton button(QStringLiteral("Deep Clean"), &row);
    button.setObjectName(QStringLiteral("pushButton_return"));
    const int x = c.at == At::OverTheText ? 10 + drawn / 2 : c.at == At::PastTheText ? 10 + drawn + 20 : 20 + labelWidth;
    button.setGeometry(x, 25, 140, 30);
    button.setVisible(c.buttonVisible);

    const std::vector<uitest::ClippedText> found = uitest::FindClippedTexts(&row);
    if (c.reported) {
        ASSERT_EQ(found.size(), 1u) << uitest::Describe(found).toStdString();
        EXPECT_TRUE(found[0].where.contains(QStringLiteral("label_sentence"))) << found[0].where.toStdString();
        EXPECT_TRUE(found[0].where.contains(QStringLiteral("under pushButton_return"))) << found[0].where.toStdString();
        EXPECT_LT(found[0].room, found[0].needed);
    } else {
        EXPECT_TRUE(found.empty()) << uitest::Describe(found).toStdString();
    }
}

const QString kPlain = QStringLiteral("6.80MB have been cleaned successfully.");
const QString kRich = QStringLiteral("<font style='color: #F07B0C;'>6.80MB</font> have been cleaned successfully.");

INSTANTIATE_TEST_SUITE_P(
    Rows, CoveredText,
    ::testing::Values(
        // The button over the sentence's last words.
        CoverCase{"PlainUnderButton", kPlain, Qt::PlainText, At::OverTheText, true, true},
        CoverCase{"RichUnderButton", kRich, Qt::RichText, At::OverTheText, true, true},
        // Over the label but right of where its text ends: nothing hidden.
        CoverCase{"PlainButtonPastTheText", kPlain, Qt::PlainText, At::PastTheText, true, false},
        CoverCase{"RichButtonPastTheText", kRich, Qt::RichText, At::PastTheText, true, false},
        // Clear of the label, or hidden.
        CoverCase{"ButtonBeside", kPlain, Qt::PlainText, At::BesideTheLabel, true, false},
        CoverCase{"HiddenButton", kRich, Qt::RichText, At::OverTheText, false, false}),
    [](const ::testing::TestParamInfo<CoverCase>& info) { return std::string(info.param.name); });

// A word-wrapped sentence takes its label's width: a button over the
// label's right part covers it even where the first line is short of it.
TEST(CoveredText, AWrappedSentenceReachesItsLabelsWidth)
{
    QWidget row;
    row.resize(700, 80);
    QLabel sentence(&row);
    sentence.setObjectName(QStringLiteral("label_sentence"));
    sentence.setWordWrap(true);
    sentence.setText(QStringLiteral("6.80MB have been cleaned successfully. 176.00KB could not be cleaned."));
    // Two lines: the label is a little wider than half the text.
    const int width = sentence.fontMetrics().horizontalAdvance(sentence.text()) * 6 / 10;
    row.resize(width + 200, 120);
    sentence.setGeometry(10, 10, width, sentence.heightForWidth(width));
    QPushButton button(QStringLiteral("Deep Clean"), &row);
    button.setObjectName(QStringLiteral("pushButton_return"));
    button.setGeometry(width - 20, 15, 140, 30);
    const std::vector<uitest::ClippedText> found = uitest::FindClippedTexts(&row);
    ASSERT_EQ(found.size(), 1u) << uitest::Describe(found).toStdString();
    button.move(width + 20, 15);
    EXPECT_TRUE(uitest::FindClippedTexts(&row).empty());
}

}  // namespace
