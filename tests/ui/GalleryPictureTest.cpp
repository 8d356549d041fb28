// A gallery picture shows the page, not where the window system's pointer
// happens to rest nor how far an animation has got (GalleryPicture.h).
#include "GalleryPicture.h"
#include "QtTestWait.h"
#include "UiTestUtil.h"
#include "ZxStyleButton.h"

#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A button whose hover picture differs from its normal one, so a hover shows in the window's
// picture; it uses the normal picture when pressed and has none for disabled.
const QString kPictureButtonNormal = uitest::kSkinRoot + "Button/button100_normal@2x.png";
const QString kPictureButtonHover = uitest::kSkinRoot + "Button/button100_hover@2x.png";

ZxStyleButton* PictureButton(QWidget* window, QRect where)
{
    auto* button = new ZxStyleButton(window);
    button->setGeometry(where);
    button->setText(QStringLiteral("Scan"));
    button->setImages(kPictureButtonNormal, kPictureButtonHover, kPictureButtonNormal, QString());
    return button;
}

// The part of a window's picture a widget covers.
QImage PartOf(const QPixmap& picture, const QWidget* widget)
{
    // Both parts are brought to one format before they are compared, so two grabs compare pixel by
    // pixel and not by the format each grab happened to give.
    return picture.toImage().copy(widget->geometry()).convertToFormat(QImage::Format_ARGB32);
}

TEST(PictureMoment, TakesBackThePointersHoverAndKeepsTheOneATestGave)
{
    QWidget window;
    window.resize(300, 60);
    ZxStyleButton* underPointer = PictureButton(&window, QRect(10, 17, 100, 26));
    ZxStyleButton* enteredByTest = PictureButton(&window, QRect(150, 17, 100, 26));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The look with no hover anywhere, taken before the pointer moves, is what the first button
    // must look like again in the gallery picture.
    const QPixmap untouched = window.grab();

    // The window system's pointer comes to rest on the first button (a
    // shared X server's pointer, moved there by whatever else runs on it).
    QCursor::setPos(window.mapToGlobal(QPoint(30, 30)));
    // The hover reaches the button through the event loop, so the test waits for it before it
    // compares.
    ASSERT_TRUE(testwait::WaitUntil([underPointer] { return underPointer->underMouse(); }));
    ASSERT_NE(PartOf(window.grab(), underPointer), PartOf(untouched, underPointer)) << "the hover look shows";
    // Entered by the test, this button is marked so that StillMoment leaves its hover in place.
    uitest::Enter(enteredByTest);
    const QPixmap hovered = window.grab();
    ASSERT_NE(PartOf(hovered, enteredByTest), PartOf(untouched, enteredByTest));

    // The one grab must take back the first button's hover and keep the second's.
    const QPixmap picture = gallery::Grab(&window);
    EXPECT_EQ(PartOf(picture, underPointer), PartOf(untouched, underPointer));
    EXPECT_EQ(PartOf(picture, enteredByTest), PartOf(hovered, enteredByTest));
    uitest::Leave(enteredByTest);
}

TEST(PictureMoment, HoldsEveryRunningAnimationOnOneFrameAndLetsItRunOn)
{
    QLabel label;
    auto* movie = new QMovie(uitest::kSkinRoot + "gif/scanning_img.gif", QByteArray(), &label);
    ASSERT_TRUE(movie->isValid());
    // With more than four frames, the frame a quarter into the loop (frame count / 4) lies past
    // the first one.
    ASSERT_GT(movie->frameCount(), 4);
    label.setMovie(movie);
    // The movie shows a frame before the window appears, so the label can take a frame's size;
    // StillMoment skips a movie that never showed one.
    movie->jumpToFrame(0);
    label.resize(movie->currentPixmap().size());
    label.show();
    movie->start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));

    const QImage first = gallery::Grab(&label).toImage();
    EXPECT_EQ(label.movie(), movie) << "the label shows its animation again after the picture";
    EXPECT_EQ(movie->state(), QMovie::Running) << "and it goes on";
    const int held = movie->currentFrameNumber();
    // The second picture is taken only once the movie stands on another frame than at the first
    // picture.
    ASSERT_TRUE(testwait::WaitUntil([movie, held] { return movie->currentFrameNumber() != held; }));
    EXPECT_EQ(gallery::Grab(&label).toImage(), first) << "taken on another frame, the picture is the same";
}

}  // namespace
