// With the HD flag on (a desktop wider than 2500 pixels: this program runs
// on a 2600 x 1700 X server), the title bars, check boxes and navigation use
// the "@2x" images, and every one of them loads.
#include "ProgramFixture.h"

#include "CSkin.h"
#include "CommonTools.h"
#include "GalleryPicture.h"
#include "LanguageSelectView.h"
#include "ZxStyleCheckBox.h"
#include "ZxStyleWidgetTitle.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Pixels a widget paints that are not transparent.
int Painted(QWidget* widget)
{
    const QImage shot = widget->grab().toImage();
    int painted = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            painted += qAlpha(shot.pixel(x, y)) > 0 ? 1 : 0;
        }
    }
    return painted;
}

TEST(HdImages, TitleBarsCheckBoxesAndNavigationLoadTheirDoubleImages)
{
    ASSERT_TRUE(CommonTools::IsHDScreen()) << "needs a desktop wider than 2500 pixels";
    testenv::FixtureEnv env;
    const QString root = gSkin.GetImagePath();
    // Every "@2x" name these widgets use on an HD screen.
    const char* const names[] = {
        "/Common/exit_normal@2x.png",   "/Common/exit_hover@2x.png",         "/Common/minimize_normal@2x.png",
        "/Common/minimize_hover@2x.png", "/Common/all_disable@2x.png",        "Common/win_title_bg@2x.png",
        "/Combox/checkbox_normal@2x.png", "/Combox/checkbox_half_selected@2x.png",
        "/Combox/checkbox_selected@2x.png", "/Combox/checkbox_disble@2x.png", "Menu/Rectangle@2x.png",
        "Menu/menu_bg_hover@2x.png",     "Menu/clean_junk_selected@2x.png",   "Menu/clean_junk_normal@2x.png",
        "Menu/erase_private_normal@2x.png", "Menu/speed_up_normal@2x.png",    "Menu/manage_apps_normal@2x.png",
        "Menu/large_files_normal@2x.png", "Menu/duplicate_files_normal@2x.png",
    };
    for (const char* name : names) {
        const QPixmap image(root + QLatin1String(name));
        EXPECT_FALSE(image.isNull()) << name;
    }

    programtest::FakeMainWindow fake;
    fake.window.show();
    for (const char* button : {"pushButton_close", "pushButton_min", "pushButton_max"}) {
        EXPECT_GT(Painted(fake.window.findChild<ZxStyleButton*>(QLatin1String(button))), 40) << button;
    }

    // A dialog title bar (the language window's) and the three check states.
    LanguageSelectView language;
    language.show();
    auto* title = language.findChild<ZxStyleWidgetTitle*>(QStringLiteral("widget_2"));
    for (ZxStyleButton* button : title->findChildren<ZxStyleButton*>()) {
        if (button->isVisible()) {
            EXPECT_GT(Painted(button), 40) << button->objectName().toStdString();
        }
    }
    QWidget boxes;
    auto* layout = new QVBoxLayout(&boxes);
    ZxStyleCheckBox* states[3];
    for (int i = 0; i < 3; ++i) {
        states[i] = new ZxStyleCheckBox(&boxes);
        states[i]->setText(QStringLiteral("Check state %1").arg(i));
        states[i]->setCheckState(static_cast<Qt::CheckState>(i));
        layout->addWidget(states[i]);
    }
    auto* greyed = new ZxStyleCheckBox(&boxes);
    greyed->setText(QStringLiteral("Not selectable"));
    greyed->setChecked(false);
    layout->addWidget(greyed);
    boxes.setStyleSheet(QStringLiteral("background: white;"));
    boxes.show();

    // One picture of all of it.
    const QPixmap window = gallery::Grab(&fake.window);
    const QPixmap dialog = gallery::Grab(&language);
    const QPixmap checks = gallery::Grab(&boxes);
    QPixmap sheet(window.width(), window.height() + qMax(dialog.height(), checks.height()) + 10);
    sheet.fill(Qt::lightGray);
    QPainter painter(&sheet);
    painter.drawPixmap(0, 0, window);
    painter.drawPixmap(0, window.height() + 10, dialog);
    painter.drawPixmap(dialog.width() + 20, window.height() + 10, checks);
    painter.end();
    EXPECT_TRUE(sheet.save(gallery::Folder(QStringLiteral("Shell")) + QStringLiteral("/hd_images.png"), "PNG"));
}

}  // namespace
