#include "UiTestUtil.h"
#include "ZxDrawLabel.h"
#include "ZxLabel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(ZxLabelWords, SplitsAtCjkBlanksAndLineFeeds)
{
    const struct {
        QString text;
        QStringList words;
    } cases[] = {
        {QStringLiteral("ab 你好\nc"), {"ab", " ", QStringLiteral("你"), QStringLiteral("好"), "\n", "c"}},
        {QStringLiteral("a\tb  c"), {"a\tb", " ", " ", "c"}},
        {QStringLiteral("Hello"), {"Hello"}},
        {QString(), {}},
        {QStringLiteral("x\n"), {"x", "\n"}},
    };
    ZxLabel label;
    for (const auto& c : cases) {
        QVector<QString> words;
        label.GetWords(words, c.text);
        EXPECT_EQ(QStringList(words.toList()), c.words) << c.text.toStdString();
    }
    EXPECT_TRUE(label.IsChinese(0x4E00));
    EXPECT_TRUE(label.IsChinese(0x9FA5));
    EXPECT_FALSE(label.IsChinese(0x9FA6));
    EXPECT_FALSE(label.IsChinese(0x4DFF));
}

// A label whose wrap width is `width` pixels.
class WrapLabel : public ::testing::Test
{
protected:
    void SetWidth(int width)
    {
        label.setFixedWidth(width);
        label.SetPaddingWidth(0);
        ASSERT_EQ(label.WrapWidth(), width);
    }
    int W(const QString& text) { return label.GetStrWidth(text); }

    ZxLabel label;
};

TEST_F(WrapLabel, LinesFollowRunTimeFontMetrics)
{
    const QString word = QStringLiteral("abcdef");
    const QString cjk = QStringLiteral("你好世界");
    const struct {
        QString text;
        int width;  // wrap width in pixels
        QString laidOut;
        int lines;
    } cases[] = {
        {QString(), 100, QString(), 1},
        // Word, blank, word: the blank stays on the first line.
        {word + " " + word, W(word) + W(" ") + W(word) / 2, word + " \n" + word, 2},
        {word + " " + word, W(word + " " + word), word + " " + word, 1},
        // A blank that does not fit goes to the start of the next line.
        {word + " " + word, W(word), word + "\n \n" + word, 3},
        // CJK wraps between any two characters; Latin only at blanks.
        {cjk, W(QStringLiteral("你好")) + 1, QStringLiteral("你好\n世界"), 2},
        {QStringLiteral("hello world"), W(QStringLiteral("hello w")), QStringLiteral("hello \nworld"), 2},
        // A line feed always counts a line, also at the end.
        {QStringLiteral("a\n"), 100, QStringLiteral("a\n"), 2},
        {QStringLiteral("a\nb"), 100, QStringLiteral("a\nb"), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        SetWidth(c.width);
        EXPECT_EQ(label.SetContent(c.text), c.lines);
        EXPECT_EQ(label.text(), c.laidOut);
    }
}

TEST_F(WrapLabel, WordWiderThanALineIsCutByCharacters)
{
    const QString longWord = QStringLiteral("mmmmmmmmmm");
    SetWidth(4 * W(QStringLiteral("m")) + 1);  // characters are measured one by one
    // At the start of a line: no empty first line.
    EXPECT_EQ(label.SetContent(longWord), 3);
    EXPECT_EQ(label.text(), QStringLiteral("mmmm\nmmmm\nmm"));
    // After another word: the line breaks first.
    EXPECT_EQ(label.SetContent(QStringLiteral("x ") + longWord), 4);
    EXPECT_EQ(label.text(), QStringLiteral("x \nmmmm\nmmmm\nmm"));
}

TEST_F(WrapLabel, ZeroWidthLabelStillEnds)
{
    SetWidth(0);
    EXPECT_EQ(label.SetContent(QStringLiteral("abc")), 4);  // each character on its own line
    EXPECT_EQ(label.text(), QStringLiteral("\na\nb\nc"));
}

TEST_F(WrapLabel, ContentWithLeftAlignsOnlyWiderTexts)
{
    const QString text = QStringLiteral("Exactly");
    label.setFixedWidth(W(text));
    label.SetContentWithLeft(text);
    EXPECT_EQ(label.alignment(), Qt::AlignCenter);
    label.setFixedWidth(W(text) - 1);
    label.SetContentWithLeft(text);
    EXPECT_EQ(label.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

TEST(ZxLabelSignals, EveryMouseActionIsASignal)
{
    ZxLabel label;
    label.resize(80, 20);
    QSignalSpy pressed(&label, &ZxLabel::Signal_LabelPressed);
    QSignalSpy clicked(&label, &ZxLabel::Signal_LabelClicked);
    QSignalSpy entered(&label, &ZxLabel::signal_labelMouseEnter);
    QSignalSpy left(&label, &ZxLabel::signal_labelMouseLeave);
    EXPECT_FALSE(label.openExternalLinks());
    uitest::Press(&label, QPoint(5, 5), Qt::RightButton);
    uitest::Release(&label, QPoint(500, 500), Qt::RightButton);  // any button, anywhere
    uitest::Enter(&label);
    uitest::Leave(&label);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 1);
}

TEST(ZxLabelSignals, IconAfterTextIsClickable)
{
    ZxLabel label;
    label.resize(200, 40);
    QSignalSpy tip(&label, &ZxLabel::SignalTipclicked);
    label.SetIconVisible(false);  // nothing before the first icon
    label.SetIconAfterText(QStringLiteral("Tip"), QStringLiteral(":/Ostrel/skin/Button/question@2x.png"), 13, 13);
    auto* icon = label.findChild<ZxLabel*>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->size(), QSize(13, 13));
    EXPECT_EQ(icon->pos(), QPoint(label.GetStrWidth(QStringLiteral("Tip")) + 35, 21));
    uitest::Click(icon, QPoint(3, 3));
    EXPECT_EQ(tip.count(), 1);
    label.SetIconVisible(false);
    EXPECT_TRUE(icon->isHidden());
    // A label of zero width takes the whole text width instead of dividing by 0.
    label.resize(0, 40);
    label.SetIconAfterText(QStringLiteral("Tip"), QString(), 13, 13);
    EXPECT_EQ(icon->pos(), QPoint(label.GetStrWidth(QStringLiteral("Tip")) + 35, 21));
}

TEST(ZxDrawLabel, PaintsImageOverTheWholeLabel)
{
    ZxDrawLabel label;
    label.resize(40, 40);
    label.setStyleSheet(QStringLiteral("background: white;"));
    EXPECT_EQ(uitest::Shot(&label).pixelColor(20, 20), QColor(Qt::white));  // both paths empty
    const QString image = QStringLiteral(":/Ostrel/skin/DataIcon/trash_bin_icon@2x.png");
    label.setImages(image);
    EXPECT_TRUE(uitest::Near(uitest::Shot(&label).pixelColor(4, 20), uitest::ImageColorAt(image, {40, 40}, {4, 20})));
}

}  // namespace
