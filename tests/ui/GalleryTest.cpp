// Writes screenshots of the kit's windows and controls to a folder, so a
// reviewer can look at them: OSTREL_GALLERY_DIR, else the build's gallery
// folder. Each picture is taken with QWidget::grab, so transparent margins
// stay transparent.
#include "CSkin.h"
#include "ClippedText.h"
#include "CommonZxToolTips.h"
#include "GalleryPicture.h"
#include "ShotCheck.h"
#include "UiTestUtil.h"
#include "ZxLabel.h"
#include "ZxMessageBox.h"
#include "ZxStyleButton.h"
#include "ZxStyleCheckBox.h"
#include "ZxStyleComboBox.h"
#include "ZxStyleDialog.h"
#include "ZxStyleWidgetTitle.h"
#include "ZxCompositing.h"
#include "ZxToolTips.h"
#include "QtTestWait.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QGridLayout>
#include <QPainter>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Shows the widget, checks that its texts are drawn whole, grabs it at a still moment and writes
// it as a PNG into the gallery folder itself (empty module). It hides the widget again, so the
// same widget can be saved twice in a row, as the message box test does.
void Save(QWidget* widget, const char* name)
{
    widget->show();
    EXPECT_TRUE(shotcheck::TextsWhole(widget)) << name;
    const QPixmap shot = gallery::Grab(widget);
    // A failed ASSERT here returns from Save only; the calling test goes on.
    ASSERT_FALSE(shot.isNull());
    const QString path = gallery::Folder(QString()) + QLatin1Char('/') + QLatin1String(name);
    EXPECT_TRUE(shot.save(path, "PNG")) << path.toStdString();
    // The picture's name labels any clipped text this reports.
    uitest::ExpectNoClippedText(widget, QLatin1String(name));
    widget->hide();
}

// The ':' prefix reads the skin from the program's compiled-in Qt resources, not from the disk.
const QString kRoot = QStringLiteral(":/Ostrel/skin/");

// A plain page of the given background with a vertical layout.
QVBoxLayout* MakePage(QWidget& page, const char* background)
{
    // A style sheet without a selector reaches every child of the page too, so each control stands
    // on the same background.
    page.setStyleSheet(QStringLiteral("background: %1;").arg(QLatin1String(background)));
    return new QVBoxLayout(&page);
}

TEST(Gallery, MessageBox)
{
    ZxMessageBox box(QStringLiteral("Are you sure you want to quit the application?"), QString(),
                     ZxMessageBox::MSGBOX_YES | ZxMessageBox::MSGBOX_NO, nullptr, true);
    QString details = QStringLiteral("Quitting the application will interrupt the process and result in "
                                     "incomplete cleanup.");
    box.setDetailsText(details);
    box.show();
    EXPECT_TRUE(shotcheck::ShowsPart(&box, QStringLiteral("Are you sure you want to quit the application?")));
    EXPECT_TRUE(shotcheck::ShowsPart(&box, details));
    EXPECT_TRUE(shotcheck::Shown(&box, "pushButton_yes"));
    EXPECT_TRUE(shotcheck::Shown(&box, "pushButton_no"));
    Save(&box, "message_box.png");
    // The flags are given here as one number; the count below expects four text buttons from them.
    ZxMessageBox all(QStringLiteral("Every button of the box."), QStringLiteral("Korvane Ostrel"), 15);
    all.show();
    EXPECT_TRUE(shotcheck::ShowsPart(&all, QStringLiteral("Every button of the box.")));
    int buttons = 0;
    for (const QAbstractButton* button : all.findChildren<QAbstractButton*>()) {
        // Only buttons that are drawn inside the box and carry text are counted.
        buttons += (shotcheck::ShownInside(button, &all) && !button->text().isEmpty()) ? 1 : 0;
    }
    EXPECT_EQ(buttons, 4);  // one for each of the four flags
    Save(&all, "message_box_all_buttons.png");
}

TEST(Gallery, StyledDialog)
{
    ZxStyleDialog dialog;
    // A fixed size keeps the picture the same size from run to run.
    dialog.setFixedSize(420, 220);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(5, 5, 5, 5);
    // No spacing, so the title bar sits straight on the body.
    layout->setSpacing(0);
    auto* title = new ZxStyleWidgetTitle(&dialog);
    title->setFixedHeight(26);
    title->setBackgroundImage(kRoot + "Common/win_title_bg@2x.png");
    title->setEnabledMouseDrag(&dialog, true);
    title->setText(QStringLiteral("Language"));
    layout->addWidget(title);
    auto* body = new QLabel(QStringLiteral("A frameless dialog with its shadow, title bar and buttons."), &dialog);
    body->setWordWrap(true);
    body->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14));
    body->setStyleSheet(QStringLiteral("color:#333333; padding: 20px;"));
    // Stretch 1 lets the body take all the height that the title bar and the button row leave.
    layout->addWidget(body, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    // The stretch added before pushes Cancel and then OK to the right edge, in that order.
    for (const char* text : {"Cancel", "OK"}) {
        auto* button = new ZxStyleButton(&dialog);
        button->setFixedSize(100, 28);
        button->setText(QLatin1String(text));
        button->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14));
        button->setImages(kRoot + "MessageBox/ButtonNormal_100x28.png", kRoot + "MessageBox/ButtonHover_100x28.png",
                          kRoot + "MessageBox/ButtonNormal_100x28.png", QString());
        // The same blue in three states and no colour for the fourth.
        button->setTextColor(QStringLiteral("#4080ff"), QStringLiteral("#4080ff"), QStringLiteral("#4080ff"), QString());
        row->addWidget(button);
    }
    // Right and bottom margins keep the buttons off the dialog's edge.
    row->setContentsMargins(0, 0, 20, 20);
    layout->addLayout(row);
    dialog.show();
    EXPECT_TRUE(shotcheck::ShowsText(body, &dialog, body->text()));
    EXPECT_TRUE(shotcheck::ShowsPart(&dialog, QStringLiteral("Cancel")));
    EXPECT_TRUE(shotcheck::ShowsPart(&dialog, QStringLiteral("OK")));
    EXPECT_TRUE(shotcheck::ShownInside(title, &dialog));
    Save(&dialog, "styled_dialog.png");
}

TEST(Gallery, ToolTip)
{
    ZxToolTips tip;
    tip.SetLabelWidth(320);
    tip.SetToolTipsText(QStringLiteral("Grant Full Disk Access so that Ostrel can scan Mail attachments, "
                                       "Messages and Safari data. 完全磁盘访问权限"),
                        20);
    tip.SetBackgroundCircularEnable(true);
    QWidget frame;
    frame.setStyleSheet(QStringLiteral("background: rgb(242, 245, 247);"));
    // The frame is never shown; it only gives the canvas its size, 20 pixels wider than the tip on
    // each side.
    frame.resize(tip.width() + 40, tip.height() + 40);
    // The whole text, wrapped inside the tip.
    EXPECT_TRUE(shotcheck::ShowsPart(&tip, QStringLiteral("Grant Full Disk Access")));
    EXPECT_TRUE(shotcheck::TextsWhole(&tip));
    // The tip is drawn by hand on an opaque canvas of the page colour, 20 pixels in, so any
    // translucent part of it shows over that colour and not over transparency.
    QImage canvas(frame.size(), QImage::Format_ARGB32);
    canvas.fill(QColor(242, 245, 247));
    QPainter painter(&canvas);
    painter.drawPixmap(20, 20, tip.grab());
    // The painter is ended before the canvas is saved, so the image holds everything painted on
    // it.
    painter.end();
    const QString path = gallery::Folder(QString()) + QStringLiteral("/tool_tip.png");
    EXPECT_TRUE(canvas.save(path, "PNG"));
}

TEST(Gallery, QtToolTipWithoutCompositor)
{
    // Qt's own tool tip as a tree row shows it (a name and a reason under
    // it), as the screen shows it: without a compositing manager (as under
    // Xvfb) a translucent window is black there, so the start-up makes Qt's
    // tool tips opaque.
    if (ZxScreenComposites()) {
        GTEST_SKIP() << "the screen composites: Qt's tool tips keep their own look";
    }
    ZxUseOpaqueToolTipsWithoutCompositor();
    QWidget anchor;
    anchor.setGeometry(40, 40, 400, 200);
    anchor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&anchor));
    // Rich text with pre white-space keeps each <br> line whole, as a tree row's tip shows it.
    const QString text = QStringLiteral(
        "<style>p{text-align:center;white-space:pre;font-size:14px;}</style>"
        "<p>Report.pdf<br>/home/ann/Work/Report.pdf<br>This process did not quit.</p>");
    // The pointer rests where the tool tip is asked for, so nothing hides it.
    QCursor::setPos(100, 100);
    // The long timeout keeps the tip up while the test waits for it and reads the screen; the
    // empty rect lets it stay wherever the pointer moves.
    QToolTip::showText(QPoint(100, 100), text, &anchor, QRect(), 60000);
    QPointer<QWidget> tip;
    // Qt's tool tip is a top-level widget of class QTipLabel; the last visible one found is taken.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible()) {
            tip = top;
        }
    }
    ASSERT_FALSE(tip.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tip.data()));
    // The screen's pixels, as the X server shows them.
    QImage shot;
    // Window id 0 grabs from the whole screen, so the shot holds what the X server shows at the
    // tip's place and not what the widget would paint itself.
    const auto take = [&] {
        if (tip.isNull()) {
            return false;
        }
        shot = QGuiApplication::primaryScreen()
                   ->grabWindow(0, tip->x(), tip->y(), tip->width(), tip->height())
                   .toImage();
        // The body inside the frame is white once painted.
        return !shot.isNull() && shot.pixelColor(shot.width() / 2, 2) == QColor(Qt::white);
    };
    // WaitUntil repeats the grab until the body is white; shot keeps the last grab either way.
    EXPECT_TRUE(testwait::WaitUntil(take)) << "the tool tip's body is not white";
    // Its text is drawn dark on it.
    int dark = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            // A pixel counts as dark when its grey value is below 100 out of 255.
            dark += qGray(shot.pixel(x, y)) < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 20);
    // Enough dark pixels for text, but at most a third of the tip, which a black box would exceed.
    EXPECT_LT(dark, shot.width() * shot.height() / 3);  // not a black box
    QImage canvas(shot.width() + 40, shot.height() + 40, QImage::Format_ARGB32);
    canvas.fill(QColor(242, 245, 247));
    QPainter painter(&canvas);
    painter.drawImage(20, 20, shot);
    painter.end();
    EXPECT_TRUE(canvas.save(gallery::Folder(QString()) + QStringLiteral("/qt_tool_tip.png"), "PNG"));
    // Hiding the tip keeps it from lying over the windows of later tests.
    QToolTip::hideText();
}

TEST(Gallery, CheckBoxesInEveryState)
{
    QWidget page;
    QVBoxLayout* layout = MakePage(page, "white");
    const struct {
        const char* text;
        Qt::CheckState state;
        bool selectable;
    } boxes[] = {{"Unchecked", Qt::Unchecked, true},
                 {"Partly checked", Qt::PartiallyChecked, true},
                 {"Checked", Qt::Checked, true},
                 {"Not selectable", Qt::Unchecked, false}};
    for (const auto& b : boxes) {
        auto* box = new ZxStyleCheckBox(&page);
        box->setText(QLatin1String(b.text));
        // The test expects this call to leave a box enabled only when it is selectable, as nothing
        // else here disables one; an unselectable box stays unchecked.
        box->setChecked(b.selectable);
        if (b.selectable) {
            // The state is set after setChecked, so it overrides what that call left.
            box->setCheckState(b.state);
        }
        layout->addWidget(box);
    }
    page.resize(220, 130);
    page.show();
    // Each box in its state, its text beside it.
    const QList<ZxStyleCheckBox*> shown = page.findChildren<ZxStyleCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(shown.size(), 4);
    for (int i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(shotcheck::ShownInside(shown[i], &page)) << boxes[i].text;
        EXPECT_EQ(shown[i]->checkState(), boxes[i].selectable ? boxes[i].state : Qt::Unchecked) << boxes[i].text;
        EXPECT_EQ(shown[i]->isEnabled(), boxes[i].selectable) << boxes[i].text;
        EXPECT_TRUE(shotcheck::ShowsPart(shown[i], QLatin1String(boxes[i].text))) << boxes[i].text;
    }
    Save(&page, "check_boxes.png");
}

TEST(Gallery, ButtonsInEveryState)
{
    QWidget page;
    page.setStyleSheet(QStringLiteral("background: rgb(242, 245, 247);"));
    auto* grid = new QGridLayout(&page);
    grid->setSpacing(12);
    const struct {
        const char* base;
        const char* text;
        bool white;
    } kinds[] = {{"Button/button160", "Scan", false}, {"Button/button160_white", "Cancel", true}};
    const char* states[] = {"normal", "hover", "pressed", "disabled"};
    // Two rows, one per kind of button, and four columns, one per state in states[].
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            auto* button = new ZxStyleButton(&page);
            button->setFixedSize(160, 40);
            button->setText(QLatin1String(kinds[row].text));
            button->setFont(gSkin.GetFontStyle(CSkin::FONT_STYLE_PX16));
            const QString base = kRoot + QLatin1String(kinds[row].base);
            button->setImages(base + "_normal@2x.png", base + "_hover@2x.png", base + "_pressing@2x.png",
                              kinds[row].white ? base + "_normal@2x.png" : kRoot + "Button/button140_disable@2x.png");
            if (kinds[row].white) {
                // Text colours in the order normal, hover, pressed, disabled.
                button->setTextColor("#333333", "#333333", "#ffffff", "#777777");
            }
            grid->addWidget(button, row, column);
            if (column == 1) {
                // Entered by the test, the hover stays in the gallery picture; a pressed button is
                // pressed at its centre (80, 20 of 160 by 40).
                uitest::Enter(button);
            } else if (column == 2) {
                uitest::Press(button, QPoint(80, 20));
            } else if (column == 3) {
                button->setEnabled(false);
            }
            // Captions are made once, for the first row, and sit in grid row 2 under both kinds of
            // button.
            if (row == 0) {
                auto* caption = new QLabel(QLatin1String(states[column]), &page);
                caption->setAlignment(Qt::AlignCenter);
                grid->addWidget(caption, 2, column);
            }
        }
    }
    page.resize(720, 150);
    page.show();
    const QList<ZxStyleButton*> buttons = page.findChildren<ZxStyleButton*>();
    // Two kinds times four states; the captions are labels and not counted.
    ASSERT_EQ(buttons.size(), 8);
    for (const ZxStyleButton* button : buttons) {
        EXPECT_TRUE(shotcheck::ShownInside(button, &page));
        // The disabled column alone is disabled.
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        // A button's grid column is looked up through its index in the layout; indexOf takes a
        // non-const widget, hence the cast.
        grid->getItemPosition(grid->indexOf(const_cast<ZxStyleButton*>(button)), &row, &column, &rows, &columns);
        EXPECT_EQ(button->isEnabled(), column != 3) << row << "," << column;
    }
    Save(&page, "buttons.png");
}

TEST(Gallery, ComboBox)
{
    QWidget page;
    QVBoxLayout* layout = MakePage(page, "white");
    auto* combo = new ZxStyleComboBox(&page);
    // The CJK names check that the combo box can hold non-Latin items.
    combo->AddItems({QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("简体中文"),
                     QStringLiteral("日本語")});
    combo->setFixedSize(240, 36);
    layout->addWidget(combo);
    page.resize(280, 70);
    page.show();
    EXPECT_EQ(combo->count(), 4);
    // The first item added is the one the closed combo box shows.
    EXPECT_TRUE(shotcheck::ShowsText(combo, &page, QStringLiteral("English")));
    Save(&page, "combo_box.png");
}

}  // namespace
