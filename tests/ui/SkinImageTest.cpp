// Every image name the interface's pages refer to under the skin's image
// root must be compiled in, load, and show at the size the pages give it.
#include "CSkin.h"

#include <QFile>
#include <QImageReader>
#include <QMovie>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// One name the pages use, with its path under the skin's image root and the size it takes on
// screen. For an "@2x" file that size is half the stored size, because the tests divide by the
// device pixel ratio before comparing.
struct Named {
    const char* file;
    int width;   // logical pixels
    int height;
};

// The names as the pages write them (three with a blank), grouped by folder.
const Named kImages[] = {
    // Title-bar window buttons and backgrounds.
    {"Common/exit_normal.png", 12, 12}, {"Common/exit_normal@2x.png", 12, 12},
    {"Common/exit_hover.png", 12, 12}, {"Common/exit_hover@2x.png", 12, 12},
    {"Common/minimize_normal.png", 12, 12}, {"Common/minimize_normal@2x.png", 12, 12},
    {"Common/minimize_hover.png", 12, 12}, {"Common/minimize_hover@2x.png", 12, 12},
    {"Common/all_disable.png", 12, 12}, {"Common/all_disable@2x.png", 12, 12},
    {"Common/win_title_bg@2x.png", 470, 26}, {"Common/white_bg@2x.png", 280, 340},
    // Marks and status icons.
    {"Common/tips_mark@2x.png", 40, 40}, {"Common/warning_mark@2x.png", 40, 40}, {"Common/warning_icon@2x.png", 20, 20},
    {"Common/completed_icon@2x.png", 20, 20}, {"Common/complete_icon@2x.png", 90, 90},
    {"Common/incomplete_icon@2x.png", 90, 90},
    {"Common/not_found_icon@2x.png", 90, 90}, {"Common/enabled_items@2x.png", 10, 10},
    {"Common/disabled_items@2x.png", 10, 10}, {"Common/last_use_icon@2x.png", 16, 16},
    {"Common/last_cleaned_icon@2x.png", 16, 16}, {"Common/available_space_icon@2x.png", 16, 16},
    {"Common/occupied_space_icon@2x.png", 16, 16},
    // Page pictures.
    {"Common/quick_clean_img@2x.png", 80, 80}, {"Common/deep_clean_img@2x.png", 80, 80},
    {"Common/erase_private_img@2x.png", 240, 240}, {"Common/duplicate_files_img@2x.png", 200, 160},
    {"Common/large_files_img@2x.png", 260, 220}, {"Common/speed_up_img@2x.png", 240, 240},
    {"Common/running_fast_img@2x.png", 120, 120}, {"Common/free_up_ram@2x.png", 40, 40},
    // Buttons.
    {"Button/button100_normal@2x.png", 100, 26}, {"Button/button100_hover@2x.png", 100, 26},
    {"Button/button100_pressing@2x.png", 100, 26}, {"Button/button100_disable@2x.png", 100, 26},
    {"Button/button100_white_normal@2x.png", 100, 26}, {"Button/button100_white_hover@2x.png", 100, 26},
    {"Button/button100_white_pressing@2x.png", 100, 26},
    {"Button/button120_normal@2x.png", 120, 26}, {"Button/button120_hover@2x.png", 120, 26},
    {"Button/button120_pressing@2x.png", 120, 26},
    {"Button/button140_normal@2x.png", 140, 30}, {"Button/button140_hover@2x.png", 140, 30},
    {"Button/button140_pressing@2x.png", 140, 30}, {"Button/button140_disable@2x.png", 140, 30},
    {"Button/button160_normal@2x.png", 160, 40}, {"Button/button160_hover@2x.png", 160, 40},
    {"Button/button160_pressing@2x.png", 160, 40},
    {"Button/button160_white_normal@2x.png", 160, 40}, {"Button/button160_white_hover@2x.png", 160, 40},
    {"Button/button160_white_pressing@2x.png", 160, 40},
    {"Button/button80_white_normal@2x.png", 80, 26}, {"Button/button80_white_hover@2x.png", 80, 26},
    {"Button/button80_white_pressing@2x.png", 80, 26},
    {"Button/button90_normal@2x.png", 90, 20}, {"Button/button90_hover@2x.png", 90, 20},
    {"Button/button90_pressing@2x.png", 90, 20}, {"Button/button90_disable@2x.png", 90, 20},
    {"Button/button90_white_hover@2x.png", 90, 26}, {"Button/button90_white_pressing@2x.png", 90, 26},
    {"Button/back_button_normal@2x.png", 30, 30}, {"Button/back_button_hover@2x.png", 30, 30},
    {"Button/back_button_pressing@2x.png", 30, 30},
    {"Button/view_details_normal@2x.png", 120, 26}, {"Button/view_details_hover@2x.png", 120, 26},
    {"Button/view_details_pressing@2x.png", 120, 26},
    {"Button/operation_button_normal@2x.png", 90, 20}, {"Button/operation_button_hover@2x.png", 90, 20},
    {"Button/operation_button_pressing@2x.png", 90, 20},
    {"Button/browse_button_normal@2x.png", 100, 40}, {"Button/browse_button_hover@2x.png", 100, 40},
    {"Button/browse_button_pressing@2x.png", 100, 40},
    {"Button/find_file_normal@2x.png", 24, 24}, {"Button/question@2x.png", 13, 13},
    {"Button/selected341_bg@2x.png", 341, 60},
    {"MessageBox/ButtonNormal_100x28.png", 100, 28}, {"MessageBox/ButtonHover_100x28.png", 100, 28},
    // Check boxes, combo arrows, tree branches, sort arrows.
    {"Combox/checkbox_normal.png", 14, 14}, {"Combox/checkbox_normal@2x.png", 14, 14},
    {"Combox/checkbox_half_selected.png", 14, 14}, {"Combox/checkbox_half_selected@2x.png", 14, 14},
    {"Combox/checkbox_selected.png", 14, 14}, {"Combox/checkbox_selected@2x.png", 14, 14},
    {"Combox/checkbox_disble.png", 14, 14}, {"Combox/checkbox_disble@2x.png", 14, 14},
    {"Combox/DropDownSelect.png", 12, 8}, {"Combox/dropdown_open.png", 12, 12},
    {"Combox/dropdown_collapse.png", 12, 12},
    {"Combox/sort_normal@2x.png", 11, 15}, {"Combox/sort_asc@2x.png", 11, 15}, {"Combox/sort_desc@2x.png", 11, 15},
    {"AppManager/sort_normal@2x.png", 11, 15}, {"AppManager/sort_asc@2x.png", 11, 15},
    {"AppManager/sort_desc@2x.png", 11, 15},
    // Application pages and the product icon.
    {"AppManager/icon48.png", 48, 48}, {"AppManager/manage_apps_icon@2x.png", 128, 128},
    {"AppManager/uninstall_app_img@2x.png", 80, 80}, {"AppManager/remove_extensions_img@2x.png", 80, 80},
    // Navigation.
    {"Menu/Rectangle@2x.png", 260, 70}, {"Menu/menu_bg_hover@2x.png", 260, 70},
    {"Menu/selected341_bg@2x.png", 341, 60},
    {"Menu/clean_junk_normal@2x.png", 24, 24}, {"Menu/clean_junk_selected@2x.png", 24, 24},
    {"Menu/erase_private_normal@2x.png", 24, 24}, {"Menu/erase_private_selected@2x.png", 24, 24},
    {"Menu/speed_up_normal@2x.png", 24, 24}, {"Menu/speed_up_selected@2x.png", 24, 24},
    {"Menu/manage_apps_normal@2x.png", 24, 24}, {"Menu/manage_apps_selected@2x.png", 24, 24},
    {"Menu/large_files_normal@2x.png", 24, 24}, {"Menu/large_files_selected@2x.png", 24, 24},
    {"Menu/duplicate_files_normal@2x.png", 24, 24}, {"Menu/duplicate_files_selected@2x.png", 24, 24},
    // Category and item icons.
    {"DataIcon/system_junk_icon@2x.png", 40, 40}, {"DataIcon/trash_bin_icon@2x.png", 40, 40},
    {"DataIcon/app_junk @2x.png", 40, 40}, {"DataIcon/itunes_junk_icon@2x.png", 40, 40},
    {"DataIcon/ios_junk_icon @2x.png", 40, 40}, {"DataIcon/downloads_icon@2x.png", 40, 40},
    {"DataIcon/unused_disk_icon@2x.png", 40, 40}, {"DataIcon/chat_data_icon@2x.png", 40, 40},
    {"DataIcon/mail_attachment_icon@2x.png", 40, 40}, {"DataIcon/photo_junk_icon@2x.png", 40, 40},
    {"DataIcon/online_traces_icon@2x.png", 40, 40}, {"DataIcon/usage_traces_icon@2x.png", 40, 40},
    {"DataIcon/internet_extensions@2x.png", 40, 40}, {"DataIcon/safari _extensions@2x.png", 40, 40},
    {"DataIcon/dictionary_extensions@2x.png", 40, 40}, {"DataIcon/quicklook_extensions@2x.png", 40, 40},
    {"DataIcon/spotlight_extensions@2x.png", 40, 40}, {"DataIcon/app_cache@2x.png", 40, 40},
    {"DataIcon/app_default@2x.png", 40, 40}, {"DataIcon/app_log_files@2x.png", 40, 40},
    {"DataIcon/autofill_value_icon@2x.png", 40, 40}, {"DataIcon/broken_downloads@2x.png", 40, 40},
    {"DataIcon/browsing_history_icon@2x.png", 40, 40}, {"DataIcon/chrome@2x.png", 40, 40},
    {"DataIcon/cookies_icon@2x.png", 40, 40}, {"DataIcon/corrupted_preferences@2x.png", 40, 40},
    {"DataIcon/damaged_login@2x.png", 40, 40}, {"DataIcon/document_default@2x.png", 40, 40},
    {"DataIcon/documents@2x.png", 40, 40}, {"DataIcon/download_history_icon@2x.png", 40, 40},
    {"DataIcon/downloaded_email_icon@2x.png", 40, 40}, {"DataIcon/face_cache@2x.png", 40, 40},
    {"DataIcon/html5_icon@2x.png", 40, 40}, {"DataIcon/ios_apps_icon@2x.png", 40, 40},
    {"DataIcon/ios_backups@2x.png", 40, 40}, {"DataIcon/ios_updates_icon@2x.png", 40, 40},
    {"DataIcon/itunes_cache@2x.png", 40, 40}, {"DataIcon/last_session_icon@2x.png", 40, 40},
    {"DataIcon/open_networks_icon@2x.png", 40, 40}, {"DataIcon/outdated_updates@2x.png", 40, 40},
    {"DataIcon/photo_cashe_icon@2x.png", 40, 40}, {"DataIcon/recently_document_icon@2x.png", 40, 40},
    {"DataIcon/recently_server_icon@2x.png", 40, 40}, {"DataIcon/safari@2x.png", 40, 40},
    {"DataIcon/secure_wifi_icon@2x.png", 40, 40}, {"DataIcon/system_cache@2x.png", 40, 40},
    {"DataIcon/system_log_files@2x.png", 40, 40}, {"DataIcon/xcode_junk@2x.png", 40, 40},
    {"DataIcon/heavy_consumers_icon@2x.png", 40, 40}, {"DataIcon/launch_agents_icon@2x.png", 40, 40},
    {"DataIcon/login_items_icon@2x.png", 40, 40},
};

const Named kAnimations[] = {
    {"gif/scanning_img.gif", 180, 180},
    {"gif/mini_loading@2x.gif", 20, 20},
    {"gif/loading@2x.gif", 80, 80},
    {"gif/cancelling.gif", 560, 3},
};

// Every path in this file is built by plain concatenation onto the root held by the global skin.
// Names only resolve if that root already ends in a slash, and the first test pins it to exactly
// that text.
QString Root()
{
    return gSkin.GetImagePath();
}

// For each listed name the pixmap must load and carry ratio 2 only when the name ends in "@2x.png"
// (1 otherwise). Divided by that ratio, it must measure its listed size, and it must have at least
// one pixel that is not fully transparent.
TEST(SkinImages, EveryNamedImageLoadsAtItsLogicalSize)
{
    // EXPECT rather than ASSERT, so a wrong root is reported but the images are still tried. Their
    // own failures then show which lookups the root broke.
    EXPECT_EQ(Root(), QStringLiteral(":/Ostrel/skin/"));
    for (const Named& image : kImages) {
        SCOPED_TRACE(image.file);
        // The ratio is not set here; it is read back from the loaded pixmap. A 24 x 24 menu icon
        // stored at 48 x 48 therefore passes only if loading gives it ratio 2, since 48 / 2 = 24.
        const QPixmap pixmap(Root() + QString::fromUtf8(image.file));
        // An ASSERT inside the loop returns from the whole test, so the first image that fails to
        // load ends the run and no later names are checked.
        ASSERT_FALSE(pixmap.isNull());
        // Names without the suffix, such as the plain title-bar buttons, must load at ratio 1.
        // Their stored size then equals their logical 12 x 12.
        const bool hiDpi = QString::fromUtf8(image.file).endsWith(QStringLiteral("@2x.png"));
        EXPECT_EQ(pixmap.devicePixelRatio(), hiDpi ? 2.0 : 1.0);
        // devicePixelRatio is a qreal, so the division is in floating point. An odd stored width
        // such as 25 at ratio 2 gives 12.5 and fails instead of rounding down to 12.
        EXPECT_EQ(pixmap.width() / pixmap.devicePixelRatio(), image.width);
        EXPECT_EQ(pixmap.height() / pixmap.devicePixelRatio(), image.height);
        // Not an empty canvas: something is drawn.
        const QImage pixels = pixmap.toImage();
        // Becomes true at the first pixel with nonzero alpha. A correctly sized but fully
        // transparent image scans every pixel and still fails.
        bool drawn = false;
        // The !drawn condition in both loops ends the scan at the first drawn pixel, so an opaque
        // image costs one read.
        for (int y = 0; y < pixels.height() && !drawn; ++y) {
            for (int x = 0; x < pixels.width() && !drawn; ++x) {
                drawn = qAlpha(pixels.pixel(x, y)) > 0;
            }
        }
        EXPECT_TRUE(drawn);
    }
}

// A name written with a slash after the root (a double slash, since the root ends in one) must
// resolve to the same resource bytes as the plain name. One file each from the plain, "@2x" and
// animation groups is tried.
TEST(SkinImages, NamesWithALeadingSlashLoadTheSameImage)
{
    for (const char* name : {"Combox/checkbox_normal.png", "Common/exit_normal@2x.png", "gif/mini_loading@2x.gif"}) {
        SCOPED_TRACE(name);
        const QString plain = Root() + QString::fromLatin1(name);
        const QString slashed = Root() + QStringLiteral("/") + QString::fromLatin1(name);
        // The plain path is asserted first, so a missing file is not misreported as a slash
        // problem.
        ASSERT_TRUE(QFile::exists(plain));
        EXPECT_TRUE(QFile::exists(slashed));
        QFile a(plain);
        QFile b(slashed);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        // The full contents are compared, not just existence, so a slashed name that resolved to
        // some other resource still fails.
        EXPECT_EQ(a.readAll(), b.readAll());
    }
}

// Each animation must be a valid movie with more than one frame, and every frame must decode at
// its stored size.
TEST(SkinImages, AnimationsPlayAtTheirSize)
{
    for (const Named& animation : kAnimations) {
        SCOPED_TRACE(animation.file);
        const QString path = Root() + QString::fromUtf8(animation.file);
        QMovie movie(path);
        ASSERT_TRUE(movie.isValid());
        const int frames = movie.frameCount();
        // A single-frame file passes isValid but fails here, since the name should refer to
        // something that moves.
        EXPECT_GT(frames, 1);
        // Every frame decodes, at the logical size (twice it for "@2x").
        const int scale = QString::fromUtf8(animation.file).contains(QStringLiteral("@2x")) ? 2 : 1;
        // Frames are read through a separate reader on the same path, so each read() returns the
        // next frame in order. Sizes are compared in stored pixels, which is why the listed size
        // is multiplied by scale.
        QImageReader reader(path);
        for (int i = 0; i < frames; ++i) {
            const QImage frame = reader.read();
            // Streaming the index names the frame that failed to decode.
            ASSERT_FALSE(frame.isNull()) << i;
            EXPECT_EQ(frame.width(), animation.width * scale);
            EXPECT_EQ(frame.height(), animation.height * scale);
        }
    }
}

// Names that the pages refer to but the test name says do not exist. Each must be absent, so
// adding a file under any of them makes this fail. Two sit outside the skin root and three follow
// it with an extra slash.
TEST(SkinImages, NamesThePagesSayDoNotExistAreAbsent)
{
    for (const QString& path : {Root() + QStringLiteral("Images/tool_bar.png"), QStringLiteral(":/ZxRSC/logo.png"),
                                Root() + QStringLiteral("/ProgressBar_1.png"), Root() + QStringLiteral("/ProgressBar_2.png"),
                                Root() + QStringLiteral("/fix_ProgressBar.png"), QStringLiteral(":/test4.jpg")}) {
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    }
}

}  // namespace
