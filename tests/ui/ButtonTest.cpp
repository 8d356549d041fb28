/*
 * Tests ZxStyleButton and ZxStyleButtonWidget by sending mouse events through the uitest helpers
 * and comparing pixels of a screenshot with the skin's state images. Look samples the widget and
 * Expected samples an image, both at the same point, so one colour comparison tells which state
 * image is showing. The StyleButton fixture builds a 100 x 26 button with all four images. The
 * other tests build their own widgets to cover white buttons, buttons with no images and the
 * widget variant.
 */
#include "UiTestUtil.h"
#include "ZxStyleButton.h"
#include "ZxStyleButtonWidget.h"

#include <QSignalSpy>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

const QString kNormal = uitest::kSkinRoot + "Button/button100_normal@2x.png";
const QString kHover = uitest::kSkinRoot + "Button/button100_hover@2x.png";
const QString kPressed = uitest::kSkinRoot + "Button/button100_pressing@2x.png";
const QString kDisabled = uitest::kSkinRoot + "Button/button100_disable@2x.png";

// Which state image the widget shows: the colour above the text.
template <typename Button>
QColor Look(Button& button)
{
    // For the 100 px fixture button this is (50, 3), the same point Expected reads.
    return uitest::Shot(&button).pixelColor(button.width() / 2, 3);
}

QColor Expected(const QString& image)
{
    // The size and point match the fixture button and Look's sample, so the two colours are
    // comparable only for 100 x 26 widgets.
    return uitest::ImageColorAt(image, {100, 26}, {50, 3});
}

class StyleButton : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must stay 100 x 26, the size Expected assumes.
        button.resize(100, 26);
        button.setText(QStringLiteral("Scan"));
        button.setImages(kNormal, kHover, kPressed, kDisabled);
    }
    ZxStyleButton button;
};

TEST_F(StyleButton, StatesFollowTheMouse)
{
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    EXPECT_TRUE(uitest::Near(Look(button), Expected(kNormal)));
    uitest::Enter(&button);
    EXPECT_TRUE(uitest::Near(Look(button), Expected(kHover)));
    uitest::Press(&button, QPoint(50, 13));
    EXPECT_TRUE(uitest::Near(Look(button), Expected(kPressed)));
    EXPECT_TRUE(button.isDown() == false);  // QPushButton never sees the press
    uitest::Release(&button, QPoint(50, 13));
    EXPECT_TRUE(uitest::Near(Look(button), Expected(kHover)));
    ASSERT_EQ(clicked.count(), 1);
    // The clicked argument is the checked state, false here.
    EXPECT_FALSE(clicked.first().first().toBool());
    uitest::Leave(&button);
    EXPECT_TRUE(uitest::Near(Look(button), Expected(kNormal)));
}

TEST_F(StyleButton, ReleaseOutsideAndRightButtonDoNotClick)
{
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    uitest::Press(&button, QPoint(50, 13));
    // x = 150 lies past the 100 px width, so the release is outside and no click follows.
    uitest::Release(&button, QPoint(150, 13));
    EXPECT_EQ(clicked.count(), 0);
    // Clears the hover left by the first press, so the right-button checks start from the normal
    // image.
    uitest::Leave(&button);
    uitest::Press(&button, QPoint(50, 13), Qt::RightButton);
    EXPECT_TRUE(uitest::Near(Look(button), Expected(kNormal)));
    uitest::Release(&button, QPoint(50, 13), Qt::RightButton);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_TRUE(uitest::Near(Look(button), Expected(kNormal)));
}

TEST_F(StyleButton, DisabledLook)
{
    button.setEnabled(false);
    EXPECT_TRUE(uitest::Near(Look(button), Expected(kDisabled)));
    // Without a disabled image a disabled button keeps its current look.
    button.setImages(kNormal, kHover, kPressed, QString());
    // Swapping in an empty disabled path while still disabled brings back the normal image.
    EXPECT_TRUE(uitest::Near(Look(button), Expected(kNormal)));
    uitest::Press(&button, QPoint(50, 13));
    EXPECT_TRUE(uitest::Near(Look(button), Expected(kNormal)));  // no pressed state while disabled
}

TEST_F(StyleButton, TextColourPerState)
{
    // The order is normal, hover, pressed, disabled, as the red pressed colour below shows.
    button.setTextColor(QStringLiteral("#333333"), QStringLiteral("#333333"), QStringLiteral("#ff0000"), QString());
    // The palette is read only after a shot has painted the button.
    uitest::Shot(&button);
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), QColor(0x33, 0x33, 0x33));
    uitest::Press(&button, QPoint(50, 13));
    uitest::Shot(&button);
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    button.setEnabled(false);  // disabled image, and an empty disabled colour as given
    uitest::Shot(&button);
    // The empty disabled colour leaves an invalid colour in the palette.
    EXPECT_FALSE(button.palette().color(QPalette::ButtonText).isValid());
}

// A white button whose disabled colour is left empty: disabled, it shows
// its white image with dark text, not white text on white.
TEST(ZxStyleButtonColours, EmptyDisabledColourOnAWhiteButtonStaysReadable)
{
    const QString white = uitest::kSkinRoot + "Button/button100_white_normal@2x.png";
    ZxStyleButton button;
    button.resize(100, 26);
    button.setText(QStringLiteral("WWWWWWWW"));
    button.setImages(white, white, white, white);
    button.setTextColor(QStringLiteral("#ffffff"), QStringLiteral("#ffffff"), QStringLiteral("#ffffff"), QString());
    button.setEnabled(false);
    const QImage shot = uitest::Shot(&button);
    // The darkest pixel of the text band is the text's colour.
    int darkest = 255;
    // Rows 8 to 17 and columns 20 to 79 cover the middle of the 100 x 26 face, where the centred
    // "WWWWWWWW" is drawn.
    for (int y = 8; y < 18; ++y) {
        for (int x = 20; x < 80; ++x) {
            darkest = std::min(darkest, qGray(shot.pixel(x, y)));
        }
    }
    // A grey level under 100 counts as dark text.
    EXPECT_LT(darkest, 100) << "the text is not readable on the white image";
    // Enabled, the white text it was given is white indeed.
    button.setEnabled(true);
    uitest::Shot(&button);
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), QColor(255, 255, 255));
}

TEST(ZxStyleButtonPlain, WithoutImagesPaintsAsPushButtonAndStillClicks)
{
    ZxStyleButton button;
    button.resize(100, 26);
    // With no images set, the text colour is (66, 66, 66).
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), QColor(66, 66, 66));
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    // A release inside the button emits clicked even with no press before it.
    uitest::Release(&button, QPoint(10, 10));  // a release inside, with no press before
    EXPECT_EQ(clicked.count(), 1);
    uitest::Press(&button, QPoint(10, 10));
    EXPECT_FALSE(button.isDown());
}

TEST(ZxStyleButtonWidget, ClickedPressedAndIconMode)
{
    ZxStyleButtonWidget widget;
    widget.resize(100, 26);
    widget.setImages(kNormal, kHover, kPressed, QString());
    QSignalSpy clicked(&widget, &ZxStyleButtonWidget::clicked);
    QSignalSpy pressed(&widget, &ZxStyleButtonWidget::pressed);
    EXPECT_TRUE(widget.hasMouseTracking());
    uitest::Press(&widget, QPoint(50, 13));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_TRUE(uitest::Near(Look(widget), Expected(kPressed)));
    uitest::Release(&widget, QPoint(50, 13));
    EXPECT_EQ(clicked.count(), 1);
    uitest::Press(&widget, QPoint(50, 13));
    // x = -1 is one pixel left of the widget, so this release gives no second click.
    uitest::Release(&widget, QPoint(-1, 13));
    EXPECT_EQ(clicked.count(), 1);

    // Icon mode: the image at its own size at (1, 1), not stretched.
    const QString icon = uitest::kSkinRoot + "Common/completed_icon@2x.png";
    widget.setIcons(icon, icon, icon);
    const QImage shot = uitest::Shot(&widget);
    // (80, 13) lies beyond the 20 x 20 icon, so it is transparent rather than stretched.
    EXPECT_EQ(qAlpha(shot.pixel(80, 13)), 0);
    // The icon starts at (1, 1), so widget pixel (11, 11) shows icon pixel (10, 10).
    EXPECT_TRUE(uitest::Near(shot.pixelColor(11, 11), uitest::ImageColorAt(icon, {20, 20}, {10, 10})));
}

}  // namespace
