/*
 * Lists every picture the skin needs as records of a file name, a logical size, a scale and a
 * painting callback, without drawing anything itself. Factories such as RoundedFill, Dot, Tile and
 * Illustration return lambdas that capture their colours by value and paint into whatever
 * rectangle they are handed, mostly through DrawGlyph. Add turns one painter into a plain entry, a
 * @2x entry or both. SkinImages appends the groups in a fixed order, and ProductIcons repeats the
 * 48 x 48 product design at eight icon-theme sizes. SkinAnimations lists spinners and a progress
 * bar whose painters also take a phase.
 */
#include "SkinCatalogue.h"

#include "Glyphs.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>

namespace {

// The flat style's colours, taken from the skin's colour table (and the
// link blue and warning orange the pages use in their texts).
const QColor kAccent(0, 136, 255);          // table 22
const QColor kAccentHover(57, 172, 253);    // table 18
const QColor kAccentPressed(0, 119, 196);   // the pages' link colour #0077c4
const QColor kSky(21, 160, 245);            // table 6
const QColor kGreen(85, 179, 104);          // table 8
const QColor kRed(250, 98, 75);             // table 24
const QColor kNavy(50, 65, 91);             // table 19
const QColor kSlate(97, 108, 114);          // table 2
const QColor kOrange(240, 123, 12);         // warnings in the page texts
const QColor kAmber(245, 180, 50);
const QColor kDisabled(198, 198, 198);      // table 12
const QColor kBorder(208, 208, 208);
const QColor kLine(224, 224, 224);          // table 20
const QColor kIconGrey(102, 102, 102);      // table 21
const QColor kPage(242, 245, 247);          // table 1
const QColor kSelection(232, 241, 248);     // selected rows of the result views
const QColor kSelectionPressed(214, 231, 245);
const QColor kLinkBorder(150, 196, 232);

using Paint = std::function<void(QPainter&, const QRectF&)>;

// Bit flags choosing which files Add produces; Both is Plain | HiDpi.
enum Forms { Plain = 1, HiDpi = 2, Both = 3 };

void Add(QVector<SkinImage>& out, const QString& base, QSize size, int forms, const Paint& paint)
{
    if (forms & Plain) {
        out.push_back({base + QStringLiteral(".png"), size, 1, paint});
    }
    if (forms & HiDpi) {
        out.push_back({base + QStringLiteral("@2x.png"), size, 2, paint});
    }
}

// Shrinks every side by d; a negative d would grow the rectangle instead.
QRectF Inset(const QRectF& r, qreal d) { return r.adjusted(d, d, -d, -d); }

// Square of the given side centred on r; it sticks out of r when side exceeds r's shorter edge.
QRectF CentredSquare(const QRectF& r, qreal side)
{
    return {r.center().x() - side / 2, r.center().y() - side / 2, side, side};
}

// An invalid border colour means no outline.
Paint RoundedFill(QColor fill, QColor border = QColor(), qreal radius = 6)
{
    return [=](QPainter& p, const QRectF& r) {
        // The radius is capped at half the height less half a pixel so that short shapes keep
        // round ends: a height of 10 gives min(6, 4.5) = 4.5.
        const qreal rad = std::min(radius, r.height() / 2 - 0.5);
        p.setPen(border.isValid() ? QPen(border, 1) : Qt::NoPen);
        p.setBrush(fill);
        // Insetting by half a pixel keeps the whole 1-pixel pen, which straddles the path, inside
        // r.
        p.drawRoundedRect(Inset(r, 0.5), rad, rad);
    };
}

// Filled (blue) buttons: normal, hover, pressing, disable.
void AddBlueButton(QVector<SkinImage>& out, const QString& base, QSize size, bool withDisabled)
{
    // Button states are made in @2x only.
    Add(out, base + "_normal", size, HiDpi, RoundedFill(kAccent));
    Add(out, base + "_hover", size, HiDpi, RoundedFill(kAccentHover));
    Add(out, base + "_pressing", size, HiDpi, RoundedFill(kAccentPressed));
    if (withDisabled) {
        Add(out, base + "_disable", size, HiDpi, RoundedFill(kDisabled));
    }
}

// White buttons keep dark text except while pressed, when they turn blue.
void AddWhiteButton(QVector<SkinImage>& out, const QString& base, QSize size, bool withNormal)
{
    if (withNormal) {
        Add(out, base + "_normal", size, HiDpi, RoundedFill(Qt::white, kBorder));
    }
    Add(out, base + "_hover", size, HiDpi, RoundedFill(QColor(246, 250, 255), kAccentHover));
    Add(out, base + "_pressing", size, HiDpi, RoundedFill(kAccent));
}

// Link-coloured buttons (text #0077c4 in every state): an outline that fills
// lightly under the pointer.
void AddOutlineButton(QVector<SkinImage>& out, const QString& base, QSize size)
{
    Add(out, base + "_normal", size, HiDpi, RoundedFill(Qt::white, kLinkBorder));
    Add(out, base + "_hover", size, HiDpi, RoundedFill(kSelection, kLinkBorder));
    Add(out, base + "_pressing", size, HiDpi, RoundedFill(kSelectionPressed, kAccentPressed));
}

// Glyph None gives a plain coloured disc. Otherwise the glyph sits in a box inset by 8% of the
// width, with the fill passed as the colour under it; an invalid border means no outline.
Paint Dot(QColor fill, Glyph glyph = Glyph::None, QColor glyphColor = Qt::white, QColor border = QColor())
{
    return [=](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(border.isValid() ? QPen(border, 1) : Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(Inset(r, 0.5));
        DrawGlyph(p, glyph, Inset(r, r.width() * 0.08), glyphColor, fill);
    };
}

// back defaults to white and must match the surface the icon is shown on, because glyphs such as
// Documents paint part of themselves in it.
Paint GlyphOnly(Glyph glyph, QColor color, QColor back = Qt::white)
{
    return [=](QPainter& p, const QRectF& r) { DrawGlyph(p, glyph, r, color, back); };
}

// Category icons: a rounded tile in the category's colour with a white
// pictogram, and an optional badge in a white disc at the lower right.
Paint Tile(QColor color, Glyph glyph, Glyph badge = Glyph::None)
{
    return [=](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        // The corner radius is 24% of the width (9.6 for a 40-wide tile), and the pictogram fills
        // the middle 60%.
        p.drawRoundedRect(Inset(r, 1), r.width() * 0.24, r.width() * 0.24);
        DrawGlyph(p, glyph, Inset(r, r.width() * 0.2), Qt::white, color);
        if (badge != Glyph::None) {
            // The badge disc starts at 56% of the width and height and is 42% across, reaching
            // 98%: for a 40-wide tile it starts at 22.4 and is 16.8 wide. Its outline is drawn in
            // the tile colour.
            const QRectF disc(r.width() * 0.56, r.height() * 0.56, r.width() * 0.42, r.height() * 0.42);
            p.setPen(QPen(color, r.width() * 0.03));
            p.setBrush(Qt::white);
            p.drawEllipse(disc);
            DrawGlyph(p, badge, Inset(disc, disc.width() * 0.16), color, Qt::white);
        }
    };
}

// Page illustrations: a pale disc with a large pictogram in the accent.
Paint Illustration(Glyph glyph, QColor color = kAccent, Glyph badge = Glyph::None, QColor badgeColor = kAccent,
                   QColor disc = kSelection)
{
    return [=](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing);
        // The disc takes 94% of the shorter side and is centred, so a 200 x 160 picture gets a
        // 150.4 disc and an 84.2 pictogram (56% of that).
        const qreal side = std::min(r.width(), r.height()) * 0.94;
        const QRectF circle = CentredSquare(r, side);
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        p.drawEllipse(circle);
        DrawGlyph(p, glyph, CentredSquare(r, side * 0.56), color, disc);
        if (badge != Glyph::None) {
            // The badge is 30% of the disc's side and starts 60% in, so it ends at 90% of the
            // disc's bounding square, at the lower right.
            const QRectF b(circle.left() + side * 0.6, circle.top() + side * 0.6, side * 0.3, side * 0.3);
            p.setBrush(badgeColor);
            p.drawEllipse(b);
            DrawGlyph(p, badge, Inset(b, b.width() * 0.14), Qt::white, badgeColor);
        }
        if (r.width() >= 120) {  // a touch of sparkle on the large pictures
            // Both sparkles use the lighter accent: one near the disc's upper left at 12% of its
            // side, and a smaller one at 8% near the upper right.
            DrawGlyph(p, Glyph::Sparkle, QRectF(circle.left() + side * 0.1, circle.top() + side * 0.14, side * 0.12,
                                                side * 0.12), kAccentHover);
            DrawGlyph(p, Glyph::Sparkle, QRectF(circle.right() - side * 0.2, circle.top() + side * 0.08,
                                                side * 0.08, side * 0.08), kAccentHover);
        }
    };
}

Paint CheckBox(QColor fill, QColor border, Glyph mark)
{
    return [=](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(border.isValid() ? QPen(border, 1) : Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(Inset(r, 0.5), 3, 3);
        // The mark fills all but one pixel of the box, and the fill is passed as the colour under
        // it.
        DrawGlyph(p, mark, Inset(r, 1), Qt::white, fill);
    };
}

Paint SortArrows(QColor up, QColor down)
{
    // Points come from r's width and height only. The up triangle spans 12% to 44% of the height
    // and the down one 56% to 88%, leaving a gap across the middle.
    return [=](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const qreal w = r.width();
        const qreal h = r.height();
        p.setBrush(up);
        p.drawPolygon(QPolygonF({QPointF(w * 0.5, h * 0.12), QPointF(w * 0.88, h * 0.44), QPointF(w * 0.12, h * 0.44)}));
        p.setBrush(down);
        p.drawPolygon(QPolygonF({QPointF(w * 0.12, h * 0.56), QPointF(w * 0.88, h * 0.56), QPointF(w * 0.5, h * 0.88)}));
    };
}

void AddCommon(QVector<SkinImage>& out)
{
    // Window buttons, at the left of every title bar.
    Add(out, "Common/exit_normal", {12, 12}, Both, Dot(kRed));
    // On hover the dot gains its glyph in a dark shade of the dot colour.
    Add(out, "Common/exit_hover", {12, 12}, Both, Dot(kRed, Glyph::Cross, QColor(120, 28, 16)));
    Add(out, "Common/minimize_normal", {12, 12}, Both, Dot(kAmber));
    Add(out, "Common/minimize_hover", {12, 12}, Both, Dot(kAmber, Glyph::Minus, QColor(130, 84, 0)));
    Add(out, "Common/all_disable", {12, 12}, Both, Dot(QColor(222, 222, 222), Glyph::None, Qt::white, kDisabled));
    Add(out, "Common/win_title_bg", {470, 26}, HiDpi, [](QPainter& p, const QRectF& r) {
        // A vertical gradient from white to a pale grey, finished by a 1-pixel line along the
        // bottom edge.
        QLinearGradient gradient(0, 0, 0, r.height());
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, QColor(245, 247, 249));
        p.fillRect(r, gradient);
        p.fillRect(QRectF(0, r.height() - 1, r.width(), 1), kLine);
    });
    Add(out, "Common/white_bg", {280, 340}, HiDpi, RoundedFill(Qt::white, QColor(230, 230, 230), 10));

    // Status marks.
    Add(out, "Common/tips_mark", {40, 40}, HiDpi, Dot(kAccent, Glyph::Question));
    Add(out, "Common/warning_mark", {40, 40}, HiDpi, Dot(kOrange, Glyph::Exclamation));
    Add(out, "Common/warning_icon", {20, 20}, HiDpi, Dot(kOrange, Glyph::Exclamation));
    Add(out, "Common/completed_icon", {20, 20}, HiDpi, Dot(kGreen, Glyph::Check));
    Add(out, "Common/complete_icon", {90, 90}, HiDpi, [](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(225, 242, 229));
        p.drawEllipse(Inset(r, 1));
        // Calls a Dot painter at once on a rectangle inset by 14% of the width (12.6 for 90) to
        // lay the green check disc on the pale halo.
        Dot(kGreen, Glyph::Check)(p, Inset(r, r.width() * 0.14));
    });
    // The finished pages' mark when something could not be cleaned.
    Add(out, "Common/incomplete_icon", {90, 90}, HiDpi, [](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(253, 238, 222));
        p.drawEllipse(Inset(r, 1));
        Dot(kOrange, Glyph::Exclamation)(p, Inset(r, r.width() * 0.14));
    });
    Add(out, "Common/not_found_icon", {90, 90}, HiDpi,
        Illustration(Glyph::Magnifier, QColor(187, 187, 187), Glyph::None, kAccent, QColor(238, 240, 242)));
    Add(out, "Common/enabled_items", {10, 10}, HiDpi, Dot(kGreen));
    Add(out, "Common/disabled_items", {10, 10}, HiDpi, Dot(kDisabled));

    // Home-page facts.
    Add(out, "Common/last_use_icon", {16, 16}, HiDpi, GlyphOnly(Glyph::Calendar, kAccent));
    Add(out, "Common/last_cleaned_icon", {16, 16}, HiDpi, GlyphOnly(Glyph::Broom, kAccent));
    Add(out, "Common/available_space_icon", {16, 16}, HiDpi, GlyphOnly(Glyph::PieFree, kGreen));
    Add(out, "Common/occupied_space_icon", {16, 16}, HiDpi, GlyphOnly(Glyph::PieUsed, kAccent));

    // Page illustrations.
    Add(out, "Common/quick_clean_img", {80, 80}, HiDpi, Illustration(Glyph::Broom));
    // The deep-clean picture carries a magnifier badge in the accent.
    Add(out, "Common/deep_clean_img", {80, 80}, HiDpi, Illustration(Glyph::Layers, kAccent, Glyph::Magnifier));
    Add(out, "Common/erase_private_img", {240, 240}, HiDpi, Illustration(Glyph::Shield));
    Add(out, "Common/duplicate_files_img", {200, 160}, HiDpi, Illustration(Glyph::Documents));
    Add(out, "Common/large_files_img", {260, 220}, HiDpi, Illustration(Glyph::BigFile));
    Add(out, "Common/speed_up_img", {240, 240}, HiDpi, Illustration(Glyph::Rocket));
    Add(out, "Common/running_fast_img", {120, 120}, HiDpi, Illustration(Glyph::Gauge, kGreen));
    Add(out, "Common/free_up_ram", {40, 40}, HiDpi, Tile(kAccent, Glyph::Chip));
}

void AddButtons(QVector<SkinImage>& out)
{
    // The last argument adds the _disable state for blue buttons and the _normal state for white
    // ones.
    AddBlueButton(out, "Button/button100", {100, 26}, true);
    AddWhiteButton(out, "Button/button100_white", {100, 26}, true);
    AddBlueButton(out, "Button/button120", {120, 26}, false);
    AddBlueButton(out, "Button/button140", {140, 30}, true);
    AddBlueButton(out, "Button/button160", {160, 40}, false);
    AddWhiteButton(out, "Button/button160_white", {160, 40}, true);
    AddWhiteButton(out, "Button/button80_white", {80, 26}, true);
    AddBlueButton(out, "Button/button90", {90, 20}, true);
    // Only the hover and pressing pictures of the 90-wide white button are
    // named anywhere.
    AddWhiteButton(out, "Button/button90_white", {90, 26}, false);
    AddWhiteButton(out, "Button/browse_button", {100, 40}, true);
    AddOutlineButton(out, "Button/view_details", {120, 26});
    AddOutlineButton(out, "Button/operation_button", {90, 20});

    // Back button: a grey chevron on white with a light rim, then an accent chevron and rim on
    // hover, then a white chevron on a filled accent disc while pressed.
    Add(out, "Button/back_button_normal", {30, 30}, HiDpi, Dot(Qt::white, Glyph::ChevronLeft, kIconGrey, kLine));
    Add(out, "Button/back_button_hover", {30, 30}, HiDpi, Dot(Qt::white, Glyph::ChevronLeft, kAccent, kAccentHover));
    Add(out, "Button/back_button_pressing", {30, 30}, HiDpi, Dot(kAccent, Glyph::ChevronLeft, Qt::white));
    Add(out, "Button/find_file_normal", {24, 24}, HiDpi, GlyphOnly(Glyph::Magnifier, kAccent));
    Add(out, "Button/question", {13, 13}, HiDpi, Dot(QColor(169, 169, 169), Glyph::Question));
    // The same picture is listed again under Menu/.
    Add(out, "Button/selected341_bg", {341, 60}, HiDpi, RoundedFill(kSelection, QColor(), 8));
}

void AddCombox(QVector<SkinImage>& out)
{
    // Checkboxes come as plain and @2x files; the half-selected state shows a minus.
    Add(out, "Combox/checkbox_normal", {14, 14}, Both, CheckBox(Qt::white, QColor(187, 187, 187), Glyph::None));
    Add(out, "Combox/checkbox_half_selected", {14, 14}, Both, CheckBox(kAccent, QColor(), Glyph::Minus));
    Add(out, "Combox/checkbox_selected", {14, 14}, Both, CheckBox(kAccent, QColor(), Glyph::Check));
    Add(out, "Combox/checkbox_disble", {14, 14}, Both, CheckBox(QColor(236, 236, 236), kDisabled, Glyph::None));
    Add(out, "Combox/DropDownSelect", {12, 8}, Plain, [](QPainter& p, const QRectF& r) {
        // The image is 12 x 8, but the chevron is drawn in a 12 x 12 box moved up by 2. Its y
        // range of 0.38 to 0.64 of 12, that is 4.56 to 7.68, becomes 2.56 to 5.68, roughly centred
        // in the 8 rows.
        DrawGlyph(p, Glyph::ChevronDown, QRectF(0, -2, r.width(), r.width()), kIconGrey);
    });
    Add(out, "Combox/dropdown_open", {12, 12}, Plain, GlyphOnly(Glyph::ChevronDown, kIconGrey));
    Add(out, "Combox/dropdown_collapse", {12, 12}, Plain, GlyphOnly(Glyph::ChevronRight, kIconGrey));
    const QColor idle(200, 200, 200);
    const QColor faint(226, 226, 226);
    // The same three sort pictures are made in both folders; the arrow for the active order is
    // accent and the other is faint.
    for (const char* folder : {"Combox/", "AppManager/"}) {
        const QString base = QLatin1String(folder);
        Add(out, base + "sort_normal", {11, 15}, HiDpi, SortArrows(idle, idle));
        Add(out, base + "sort_asc", {11, 15}, HiDpi, SortArrows(kAccent, faint));
        Add(out, base + "sort_desc", {11, 15}, HiDpi, SortArrows(faint, kAccent));
    }
}

void AddNavigation(QVector<SkinImage>& out)
{
    Add(out, "Menu/Rectangle", {260, 70}, HiDpi, [](QPainter& p, const QRectF& r) { p.fillRect(r, kAccent); });
    Add(out, "Menu/menu_bg_hover", {260, 70}, HiDpi, [](QPainter& p, const QRectF& r) { p.fillRect(r, kPage); });
    Add(out, "Menu/selected341_bg", {341, 60}, HiDpi, RoundedFill(kSelection, QColor(), 8));
    const struct {
        const char* base;
        Glyph glyph;
    } pages[] = {{"clean_junk", Glyph::Broom},        {"erase_private", Glyph::Shield},
                 {"speed_up", Glyph::Rocket},         {"manage_apps", Glyph::AppGrid},
                 {"large_files", Glyph::BigFile},     {"duplicate_files", Glyph::Documents}};
    for (const auto& page : pages) {
        const QString base = QStringLiteral("Menu/") + QLatin1String(page.base);
        // Normal entries draw grey on white and selected ones white on the accent; back must
        // follow the background because Documents hides its back page with it.
        Add(out, base + "_normal", {24, 24}, HiDpi, GlyphOnly(page.glyph, kIconGrey, Qt::white));
        Add(out, base + "_selected", {24, 24}, HiDpi, GlyphOnly(page.glyph, Qt::white, kAccent));
    }
}

// The product's icon, designed at 48 x 48: a blue rounded square with a
// white ring.
const QSize kProductIconDesign(48, 48);
// The radius of 11 and the inset of 9 are pixels of the 48 x 48 design; both users of this painter
// give 48 x 48 as the logical size.
void PaintProductIcon(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, r.height());
    gradient.setColorAt(0, kAccentHover);
    gradient.setColorAt(1, kAccent);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawRoundedRect(Inset(r, 1), 11, 11);
    // The ring glyph fills the tile less 9 pixels on each side, 30 of 48.
    DrawGlyph(p, Glyph::Ring, Inset(r, 9), Qt::white, kAccent);
}

void AddAppManager(QVector<SkinImage>& out)
{
    // Plain only: a single 48 x 48 file at scale 1.
    Add(out, "AppManager/icon48", kProductIconDesign, Plain, PaintProductIcon);
    Add(out, "AppManager/manage_apps_icon", {128, 128}, HiDpi, Illustration(Glyph::AppGrid));
    // Red minus badges mark the removal pictures.
    Add(out, "AppManager/uninstall_app_img", {80, 80}, HiDpi, Illustration(Glyph::AppGrid, kAccent, Glyph::Minus, kRed));
    Add(out, "AppManager/remove_extensions_img", {80, 80}, HiDpi,
        Illustration(Glyph::Puzzle, kAccent, Glyph::Minus, kRed));
    Add(out, "MessageBox/ButtonNormal_100x28", {100, 28}, Plain, RoundedFill(Qt::white, QColor(64, 128, 255)));
    Add(out, "MessageBox/ButtonHover_100x28", {100, 28}, Plain, RoundedFill(QColor(235, 242, 255), QColor(64, 128, 255)));
}

void AddDataIcons(QVector<SkinImage>& out)
{
    const struct {
        const char* base;  // as the pages name it; three carry a blank
        QColor color;
        Glyph glyph;
        Glyph badge;
    } icons[] = {
        {"system_junk_icon", kAccent, Glyph::Gear, Glyph::None},
        {"system_cache", kAccent, Glyph::Layers, Glyph::None},
        {"system_log_files", kAccent, Glyph::Document, Glyph::None},
        {"corrupted_preferences", kAccent, Glyph::Gear, Glyph::Cross},
        {"damaged_login", kAccent, Glyph::Person, Glyph::Cross},
        {"outdated_updates", kAccent, Glyph::Refresh, Glyph::None},
        {"trash_bin_icon", kRed, Glyph::Trash, Glyph::None},
        {"app_junk ", kSky, Glyph::AppGrid, Glyph::None},
        {"app_cache", kSky, Glyph::Layers, Glyph::None},
        {"app_log_files", kSky, Glyph::Document, Glyph::None},
        {"app_default", kSky, Glyph::AppGrid, Glyph::None},
        {"xcode_junk", kSky, Glyph::Hammer, Glyph::None},
        {"itunes_junk_icon", kNavy, Glyph::Note, Glyph::None},
        {"itunes_cache", kNavy, Glyph::Note, Glyph::Layers},
        {"ios_junk_icon ", kNavy, Glyph::Phone, Glyph::None},
        {"ios_apps_icon", kNavy, Glyph::Phone, Glyph::AppGrid},
        {"ios_backups", kNavy, Glyph::Phone, Glyph::Refresh},
        {"ios_updates_icon", kNavy, Glyph::Phone, Glyph::ArrowDown},
        {"downloads_icon", kGreen, Glyph::ArrowDown, Glyph::None},
        {"broken_downloads", kGreen, Glyph::ArrowDown, Glyph::Cross},
        {"download_history_icon", kGreen, Glyph::ArrowDown, Glyph::Clock},
        {"unused_disk_icon", kSlate, Glyph::Drive, Glyph::None},
        {"chat_data_icon", kGreen, Glyph::Bubble, Glyph::None},
        {"mail_attachment_icon", kSky, Glyph::Paperclip, Glyph::None},
        {"downloaded_email_icon", kSky, Glyph::Envelope, Glyph::None},
        {"photo_junk_icon", kOrange, Glyph::Picture, Glyph::None},
        {"photo_cashe_icon", kOrange, Glyph::Picture, Glyph::Layers},
        {"face_cache", kOrange, Glyph::Smiley, Glyph::None},
        {"online_traces_icon", kAccent, Glyph::Globe, Glyph::None},
        {"usage_traces_icon", kSlate, Glyph::Clock, Glyph::None},
        {"browsing_history_icon", kAccent, Glyph::History, Glyph::None},
        {"cookies_icon", kOrange, Glyph::Cookie, Glyph::None},
        {"autofill_value_icon", kSky, Glyph::Form, Glyph::None},
        {"last_session_icon", kAccent, Glyph::Globe, Glyph::Clock},
        {"html5_icon", kOrange, Glyph::Html5, Glyph::None},
        {"safari", kSky, Glyph::Compass, Glyph::None},
        {"chrome", kGreen, Glyph::Wheel, Glyph::None},
        {"open_networks_icon", kSky, Glyph::Wifi, Glyph::None},
        {"secure_wifi_icon", kGreen, Glyph::Wifi, Glyph::Lock},
        {"recently_document_icon", kSlate, Glyph::Document, Glyph::Clock},
        {"recently_server_icon", kSlate, Glyph::Server, Glyph::None},
        {"document_default", kSlate, Glyph::Document, Glyph::None},
        {"documents", kSlate, Glyph::Documents, Glyph::None},
        {"internet_extensions", kAccent, Glyph::Puzzle, Glyph::None},
        {"safari _extensions", kSky, Glyph::Compass, Glyph::Puzzle},
        {"dictionary_extensions", kNavy, Glyph::Book, Glyph::None},
        {"quicklook_extensions", kSlate, Glyph::Eye, Glyph::None},
        {"spotlight_extensions", kSlate, Glyph::Magnifier, Glyph::None},
        {"heavy_consumers_icon", kRed, Glyph::Gauge, Glyph::None},
        {"launch_agents_icon", kSky, Glyph::Rocket, Glyph::None},
        {"login_items_icon", kGreen, Glyph::Person, Glyph::None},
    };
    // Every data icon is a 40 x 40 tile in @2x only. Base names are joined as they stand, blanks
    // included, so the file names keep them.
    for (const auto& icon : icons) {
        Add(out, QStringLiteral("DataIcon/") + QLatin1String(icon.base), {40, 40}, HiDpi,
            Tile(icon.color, icon.glyph, icon.badge));
    }
}

// A spinner: a pale track and an accent arc a quarter of a turn long.
void PaintSpinner(QPainter& p, const QRectF& ring, qreal width, qreal phase)
{
    // The track is a full circle in the pale pressed-selection colour; the arc on top is accent
    // with a round cap.
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kSelectionPressed, width));
    p.drawEllipse(ring);
    p.setPen(QPen(kAccent, width, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree. The arc starts at 90 - 360 * phase degrees and runs
    // 100 degrees clockwise, so phase 0 starts at twelve o'clock and phase 0.25 at three o'clock;
    // a rising phase turns it clockwise.
    p.drawArc(ring, static_cast<int>((90 - phase * 360) * 16), -100 * 16);
}

}  // namespace

QVector<SkinImage> SkinImages()
{
    // Builds a fresh list on each call, with the groups in this order.
    QVector<SkinImage> out;
    AddCommon(out);
    AddButtons(out);
    AddCombox(out);
    AddNavigation(out);
    AddAppManager(out);
    AddDataIcons(out);
    return out;
}

QVector<SkinImage> ProductIcons(const QString& name)
{
    QVector<SkinImage> out;
    // Eight theme sizes. Each entry keeps the 48 x 48 design size and sets the scale to side / 48:
    // 0.333 for 16 and 5.333 for 256.
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // Both %1 take the side and %2 takes the name, so side 32 gives 32x32/apps/<name>.png.
        const QString file = QStringLiteral("%1x%1/apps/%2.png").arg(side).arg(name);
        out.push_back({file, kProductIconDesign, static_cast<qreal>(side) / kProductIconDesign.width(), PaintProductIcon});
    }
    return out;
}

QVector<SkinAnimation> SkinAnimations()
{
    QVector<SkinAnimation> out;
    out.push_back({"gif/scanning_img.gif", {180, 180}, 1, 24, 5, [](QPainter& p, const QRectF& r, qreal phase) {
                       // Drawn in layers: a pale disc inset by 6, the spinner inset by 26 with a
                       // 9-wide pen, and a 64-pixel magnifier in the middle whose back colour
                       // matches the disc.
                       p.setRenderHint(QPainter::Antialiasing);
                       p.setPen(Qt::NoPen);
                       p.setBrush(kSelection);
                       p.drawEllipse(Inset(r, 6));
                       PaintSpinner(p, Inset(r, 26), 9, phase);
                       DrawGlyph(p, Glyph::Magnifier, CentredSquare(r, 64), kAccent, kSelection);
                   }});
    out.push_back({"gif/mini_loading@2x.gif", {20, 20}, 2, 12, 8, [](QPainter& p, const QRectF& r, qreal phase) {
                       // The inset equals the pen width, 2.5, so the stroke, which straddles the
                       // path, stays clear of the 20 x 20 edges.
                       PaintSpinner(p, Inset(r, 2.5), 2.5, phase);
                   }});
    out.push_back({"gif/loading@2x.gif", {80, 80}, 2, 24, 5, [](QPainter& p, const QRectF& r, qreal phase) {
                       PaintSpinner(p, Inset(r, 8), 6, phase);
                   }});
    out.push_back({"gif/cancelling.gif", {560, 3}, 1, 20, 6, [](QPainter& p, const QRectF& r, qreal phase) {
                       p.fillRect(r, kLine);
                       const qreal segment = 140;
                       // The 140-wide segment moves from fully off the left edge at phase 0 (x =
                       // -140) to fully off the right edge at phase 1 (x = width); on the 560-wide
                       // bar, phase 0.5 puts it at x = 210.
                       const qreal x = -segment + phase * (r.width() + segment);
                       p.fillRect(QRectF(x, 0, segment, r.height()), kAccent);
                   }});
    return out;
}
