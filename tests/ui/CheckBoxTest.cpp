/*
 * Tests ZxStyleCheckBox through its 14 x 14 image child, which it finds by object name. The
 * fixture logs stateChanged and both clicked overloads as strings in events, so each test can
 * check which signals fired and in what order. Shows compares the centre pixel of a shot of the
 * image box with the same pixel of a check-box picture.
 */
#include "UiTestUtil.h"
#include "ZxStyleCheckBox.h"
#include "ZxStyleCheckBoxSubImageWidget.h"

#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {


class CheckBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        box.resize(200, 23);
        // ASSERT_NE here ends the test before any use of a missing image box.
        imageBox = box.findChild<ZxStyleCheckBoxSubImageWidget*>(QStringLiteral("widgetCheckBoxButton"));
        ASSERT_NE(imageBox, nullptr);
        QObject::connect(&box, &ZxStyleCheckBox::stateChanged, [this](int state) { events << QString("state %1").arg(state); });
        QObject::connect(&box, QOverload<>::of(&ZxStyleCheckBox::clicked), [this] { events << "clicked"; });
        QObject::connect(&box, QOverload<bool>::of(&ZxStyleCheckBox::clicked),
                         [this](bool on) { events << QString("clicked %1").arg(on); });
    }
    // (7, 7) is the centre of the 14 x 14 box.
    void ClickBox() { uitest::Click(imageBox, QPoint(7, 7)); }
    // The image the box shows, compared with a check-box picture (plain on
    // this screen).
    bool Shows(const char* image)
    {
        return uitest::Near(uitest::Shot(imageBox).pixelColor(7, 7),
                            QImage(uitest::kSkinRoot + "/Combox/" + image + ".png").pixelColor(7, 7));
    }

    ZxStyleCheckBox box;
    ZxStyleCheckBoxSubImageWidget* imageBox = nullptr;
    QStringList events;
};

TEST_F(CheckBox, ClickCycleAndSignalOrder)
{
    EXPECT_EQ(imageBox->size(), QSize(14, 14));
    EXPECT_EQ(box.checkState(), Qt::Unchecked);
    // Starting half checked shows that a click moves to Checked and not on to a third state.
    box.setCheckState(Qt::PartiallyChecked);
    EXPECT_TRUE(Shows("checkbox_half_selected"));
    events.clear();
    ClickBox();
    EXPECT_EQ(box.checkState(), Qt::Checked);
    // stateChanged fires before both clicked overloads.
    EXPECT_EQ(events, QStringList({"state 2", "clicked", "clicked 1"}));
    EXPECT_TRUE(Shows("checkbox_selected"));
    events.clear();
    ClickBox();
    EXPECT_EQ(box.checkState(), Qt::Unchecked);
    EXPECT_EQ(events, QStringList({"state 0", "clicked", "clicked 0"}));
    EXPECT_TRUE(Shows("checkbox_normal"));
    // From Unchecked a click gives Checked again: clicks cycle between the two states only.
    ClickBox();
    EXPECT_EQ(box.checkState(), Qt::Checked);
}

TEST_F(CheckBox, SetCheckStateAlwaysEmitsAndNeverClicks)
{
    box.setCheckState(Qt::Checked);
    box.setCheckState(Qt::Checked);
    // Out-of-range state 3 is stored and emitted unchanged.
    box.setCheckState(static_cast<Qt::CheckState>(3));
    // Setting the same state twice emits twice.
    EXPECT_EQ(events, QStringList({"state 2", "state 2", "state 3"}));
    EXPECT_EQ(box.checkState(), 3);
    EXPECT_EQ(qAlpha(uitest::Shot(imageBox).pixel(7, 7)), 0);  // no image for state 3
}

TEST_F(CheckBox, PressInsideReleaseOutsideChangesNothing)
{
    uitest::Press(imageBox, QPoint(7, 7));
    uitest::Release(imageBox, QPoint(30, 7));
    uitest::Release(imageBox, QPoint(7, 7));  // a release without its press
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(box.checkState(), Qt::Unchecked);
    // Only the image box toggles: the text does not.
    box.setText(QStringLiteral("Select All"));
    // A click on the text label changes nothing.
    uitest::Click(box.findChild<QLabel*>(QStringLiteral("labelText")), QPoint(3, 3));
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(CheckBox, GreyedOutBoxIgnoresClicks)
{
    // setChecked(false) greys the box as well as unchecking it, and setChecked(true) below
    // restores the normal images.
    box.setChecked(false);
    EXPECT_EQ(events, QStringList({"state 0"}));
    EXPECT_FALSE(box.isChecked());
    EXPECT_TRUE(Shows("checkbox_disble"));
    box.setCheckState(Qt::Checked);
    EXPECT_TRUE(Shows("checkbox_disble"));  // grey in every state
    events.clear();
    ClickBox();  // Qt delivers no mouse events to a disabled widget
    EXPECT_TRUE(events.isEmpty());
    box.setChecked(true);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(box.checkState(), Qt::Checked);
    EXPECT_TRUE(Shows("checkbox_selected"));
}

TEST_F(CheckBox, TextAndIconLabels)
{
    auto* text = box.findChild<QLabel*>(QStringLiteral("labelText"));
    auto* icon = box.findChild<QLabel*>(QStringLiteral("labelIcon"));
    EXPECT_TRUE(text->isHidden());
    EXPECT_TRUE(icon->isHidden());
    EXPECT_EQ(text->font().pixelSize(), 12);
    box.setText(QStringLiteral("Select All"));
    EXPECT_FALSE(text->isHidden());
    // SetText with an empty string hides the label again, and the next SetText shows it.
    box.SetText(QString());
    EXPECT_TRUE(text->isHidden());
    box.SetText(QStringLiteral("Again"));
    EXPECT_FALSE(text->isHidden());
    box.SetIcon(uitest::kSkinRoot + "DataIcon/safari@2x.png");
    EXPECT_FALSE(icon->isHidden());
    EXPECT_EQ(icon->size(), QSize(16, 16));
}

TEST_F(CheckBox, IndexedClicks)
{
    QSignalSpy byId(&box, &ZxStyleCheckBox::clickedId);
    // With an index set, a click also emits clickedId(checked, 7), but the test expects no
    // "clicked 1" entry.
    box.setIndex(7, true);
    ClickBox();
    ASSERT_EQ(byId.count(), 1);
    EXPECT_EQ(byId.first().at(0).toBool(), true);
    EXPECT_EQ(byId.first().at(1).toInt(), 7);
    EXPECT_FALSE(events.contains("clicked 1"));
}

TEST_F(CheckBox, HoverImagesWhileTheMouseIsOver)
{
    const QString normal = uitest::kSkinRoot + "Combox/checkbox_normal.png";
    const QString hover = uitest::kSkinRoot + "Combox/checkbox_selected.png";
    // In this test the first three paths are the normal images and the last three are the hover
    // images.
    box.SetImages(normal, normal, normal, hover, hover, hover);
    uitest::Enter(imageBox);
    EXPECT_TRUE(Shows("checkbox_selected"));
    uitest::Leave(imageBox);
    EXPECT_TRUE(Shows("checkbox_normal"));
    // With pass handling off, entering keeps the normal image; SetMousePass(true) switches to
    // hover with no mouse event.
    imageBox->SetMousePassHandle(false);
    uitest::Enter(imageBox);
    EXPECT_TRUE(Shows("checkbox_normal"));
    imageBox->SetMousePass(true);
    EXPECT_TRUE(Shows("checkbox_selected"));
}

}  // namespace
