/*
 * Draws the skin's pictograms with QPainter: each drawing routine describes its shape in
 * coordinates from 0 to 1, and a Canvas value turns those into positions, lengths and pens inside
 * the caller's box. DrawGlyph is the single entry point. It saves the painter, turns on
 * antialiasing, builds a Canvas over the box and colours, and dispatches on the glyph to one
 * routine. It then restores the painter, so no pen, brush or transform set by a routine reaches
 * the caller. The routines share the painter's current pen and brush through Canvas::stroke and
 * Canvas::fill, so each one sets the mode it needs before it draws.
 */
#include "Glyphs.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Unit-square drawing helpers over one glyph box.
struct Canvas {
    // The painter every helper draws on; its pen and brush are the shared state that stroke and
    // fill switch between.
    QPainter& p;
    QRectF box;
    QColor color;
    // Colour under the glyph; in this file only Documents uses it, as a brush that hides lines
    // beneath its front page.
    QColor back;

    // Maps a unit point into the box, scaling x and y by width and height separately: in a 40 x 40
    // box at (10, 10), the point (0.5, 0.5) lands at (30, 30).
    QPointF at(qreal x, qreal y) const { return {box.left() + x * box.width(), box.top() + y * box.height()}; }
    // Scales a length by the box width alone, so widths, radii and rectangle sizes stay in
    // proportion only while the box is square; a non-square box stretches positions but not sizes.
    qreal s(qreal v) const { return v * box.width(); }
    // Rectangle whose corner is mapped by at and whose size is scaled by s.
    QRectF r(qreal x, qreal y, qreal w, qreal h) const { return {at(x, y), QSizeF(s(w), s(h))}; }
    // Square bounding a circle of the given unit radius around (cx, cy), as drawEllipse and the
    // arc calls expect.
    QRectF circle(qreal cx, qreal cy, qreal radius) const
    {
        return r(cx - radius, cy - radius, 2 * radius, 2 * radius);
    }

    // Switches to outline mode: a round-capped, round-joined pen s(width) wide and no brush. The
    // default 0.08 is 3.2 px in a 40-wide box, and an invalid (default) colour means the glyph
    // colour.
    void stroke(qreal width = 0.08, QColor c = QColor())
    {
        p.setPen(QPen(c.isValid() ? c : color, s(width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
    }
    // Switches to solid mode: no pen and a brush in the given or glyph colour. Lines drawn after
    // this are invisible until stroke is called again.
    void fill(QColor c = QColor())
    {
        p.setPen(Qt::NoPen);
        p.setBrush(c.isValid() ? c : color);
    }
    void line(qreal x1, qreal y1, qreal x2, qreal y2) { p.drawLine(at(x1, y1), at(x2, y2)); }
    // The first point starts the path and each later one adds a straight segment; closed joins the
    // last point back to the first. Whether the path is outlined or filled depends on whichever of
    // stroke or fill ran last.
    void poly(std::initializer_list<QPointF> points, bool closed)
    {
        QPainterPath path;
        bool first = true;
        for (const QPointF& pt : points) {
            if (first) {
                path.moveTo(at(pt.x(), pt.y()));
                first = false;
            } else {
                path.lineTo(at(pt.x(), pt.y()));
            }
        }
        if (closed) {
            path.closeSubpath();
        }
        p.drawPath(path);
    }
    // Calls fill itself, so a routine that draws lines after a dot must call stroke again, as
    // Picture and Smiley do.
    void dot(qreal cx, qreal cy, qreal radius)
    {
        fill();
        p.drawEllipse(circle(cx, cy, radius));
    }
    // A bold character centred at (cx, cy), height about size.
    void text(const QString& t, qreal cx, qreal cy, qreal size)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        // Pixel size is the scaled height, rounded but at least 1: size 0.62 in a 20-wide box
        // gives 12 px.
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(s(size)))));
        QPainterPath path;
        // The text is laid out at the origin and then moved so that the centre of its ink bounding
        // box, not its baseline, sits on (cx, cy).
        path.addText(0, 0, font, t);
        const QRectF bounds = path.boundingRect();
        path.translate(at(cx, cy) - bounds.center());
        fill();
        p.drawPath(path);
    }
};

void Trash(Canvas& c)
{
    c.stroke();
    c.line(0.2, 0.26, 0.8, 0.26);
    c.poly({{0.4, 0.26}, {0.42, 0.15}, {0.58, 0.15}, {0.6, 0.26}}, false);
    c.poly({{0.27, 0.26}, {0.32, 0.86}, {0.68, 0.86}, {0.73, 0.26}}, false);
    // Thinner pen for the two ribs inside the can.
    c.stroke(0.06);
    c.line(0.43, 0.4, 0.44, 0.72);
    c.line(0.57, 0.4, 0.56, 0.72);
}

void Gear(Canvas& c)
{
    // The teeth are eight flat-capped spokes 45 degrees apart, running from radius 0.24 to 0.4.
    // The flat caps keep their outer ends square, and the ring drawn next at radius 0.25 with
    // width 0.12 covers their inner ends.
    c.p.setPen(QPen(c.color, c.s(0.13), Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        c.line(0.5 + 0.24 * std::cos(a), 0.5 + 0.24 * std::sin(a), 0.5 + 0.4 * std::cos(a), 0.5 + 0.4 * std::sin(a));
    }
    c.stroke(0.12);
    c.p.drawEllipse(c.circle(0.5, 0.5, 0.25));
    c.stroke(0.07);
    // The hub hole is a thinner ring of radius 0.09.
    c.p.drawEllipse(c.circle(0.5, 0.5, 0.09));
}

void AppGrid(Canvas& c)
{
    c.fill();
    // Two columns by two rows of 0.3 squares at 0.16 and 0.54, leaving 0.16 margins and a 0.08 gap
    // between them.
    for (qreal x : {0.16, 0.54}) {
        for (qreal y : {0.16, 0.54}) {
            c.p.drawRoundedRect(c.r(x, y, 0.3, 0.3), c.s(0.08), c.s(0.08));
        }
    }
}

void Note(Canvas& c)
{
    // The note heads are filled first; the stems, and the thicker beam that joins their tops, are
    // then stroked.
    c.fill();
    c.p.drawEllipse(c.r(0.18, 0.64, 0.22, 0.17));
    c.p.drawEllipse(c.r(0.56, 0.56, 0.22, 0.17));
    c.stroke(0.08);
    c.line(0.38, 0.72, 0.38, 0.24);
    c.line(0.76, 0.64, 0.76, 0.16);
    c.stroke(0.12);
    c.line(0.38, 0.24, 0.76, 0.16);
}

void Phone(Canvas& c)
{
    c.stroke();
    c.p.drawRoundedRect(c.r(0.3, 0.12, 0.4, 0.76), c.s(0.08), c.s(0.08));
    c.line(0.45, 0.76, 0.55, 0.76);
}

void ArrowDown(Canvas& c)
{
    c.stroke(0.09);
    c.line(0.5, 0.14, 0.5, 0.64);
    c.poly({{0.3, 0.46}, {0.5, 0.66}, {0.7, 0.46}}, false);
    c.line(0.22, 0.84, 0.78, 0.84);
}

void Drive(Canvas& c)
{
    c.stroke();
    c.p.drawRoundedRect(c.r(0.14, 0.3, 0.72, 0.4), c.s(0.1), c.s(0.1));
    c.line(0.26, 0.5, 0.5, 0.5);
    c.dot(0.72, 0.5, 0.05);
}

void Bubble(Canvas& c)
{
    c.stroke();
    QPainterPath path;
    path.addRoundedRect(c.r(0.14, 0.18, 0.72, 0.5), c.s(0.16), c.s(0.16));
    c.p.drawPath(path);
    // The tail is an open stroke that starts and ends on the bubble's lower edge at y 0.68.
    c.poly({{0.32, 0.68}, {0.28, 0.86}, {0.5, 0.68}}, false);
    for (qreal x : {0.34, 0.5, 0.66}) {
        c.dot(x, 0.43, 0.045);
    }
}

void Paperclip(Canvas& c)
{
    // One continuous path of straight legs and three half-circle arcs forms the nested loops. Qt
    // arc angles are in degrees counterclockwise from three o'clock, and a negative sweep runs
    // clockwise.
    c.stroke(0.07);
    QPainterPath path;
    path.moveTo(c.at(0.66, 0.3));
    path.lineTo(c.at(0.66, 0.7));
    path.arcTo(c.r(0.34, 0.54, 0.32, 0.32), 0, -180);
    path.lineTo(c.at(0.34, 0.22));
    path.arcTo(c.r(0.34, 0.1, 0.24, 0.24), 180, -180);
    path.lineTo(c.at(0.58, 0.66));
    path.arcTo(c.r(0.42, 0.58, 0.16, 0.16), 0, -180);
    path.lineTo(c.at(0.42, 0.3));
    c.p.drawPath(path);
}

void Picture(Canvas& c)
{
    c.stroke();
    c.p.drawRoundedRect(c.r(0.12, 0.2, 0.76, 0.6), c.s(0.08), c.s(0.08));
    c.dot(0.36, 0.4, 0.07);
    c.stroke(0.07);
    c.poly({{0.18, 0.74}, {0.42, 0.52}, {0.56, 0.64}, {0.66, 0.54}, {0.84, 0.72}}, false);
}

void Globe(Canvas& c)
{
    c.stroke(0.07);
    c.p.drawEllipse(c.circle(0.5, 0.5, 0.36));
    // A narrow ellipse gives the meridian, and three straight lines give the equator and two
    // parallels.
    c.p.drawEllipse(c.r(0.34, 0.14, 0.32, 0.72));
    c.line(0.14, 0.5, 0.86, 0.5);
    c.line(0.2, 0.32, 0.8, 0.32);
    c.line(0.2, 0.68, 0.8, 0.68);
}

void Clock(Canvas& c)
{
    c.stroke();
    c.p.drawEllipse(c.circle(0.5, 0.5, 0.36));
    c.line(0.5, 0.5, 0.5, 0.28);
    c.line(0.5, 0.5, 0.66, 0.6);
}

void History(Canvas& c)
{
    c.stroke();
    QPainterPath path;
    // arcMoveTo places the start at 160 degrees without drawing. The -300 degree sweep then runs
    // clockwise and leaves a 60 degree gap at the left, where the open arrowhead sits.
    path.arcMoveTo(c.circle(0.52, 0.5, 0.34), 160);
    path.arcTo(c.circle(0.52, 0.5, 0.34), 160, -300);
    c.p.drawPath(path);
    c.poly({{0.08, 0.34}, {0.19, 0.45}, {0.3, 0.34}}, false);
    c.line(0.52, 0.5, 0.52, 0.3);
    c.line(0.52, 0.5, 0.66, 0.6);
}

void Puzzle(Canvas& c)
{
    // A filled body with two filled knobs overlapping its top and right edges.
    c.fill();
    c.p.drawRoundedRect(c.r(0.18, 0.32, 0.48, 0.5), c.s(0.06), c.s(0.06));
    c.p.drawEllipse(c.circle(0.42, 0.26, 0.1));
    c.p.drawEllipse(c.circle(0.72, 0.57, 0.1));
}

// Builds a page with a folded top-right corner as two subpaths: the closed page and the open fold
// mark. Each unit point is scaled by scale about the box's top-left corner and then shifted by
// (dx, dy), so (0.26, 0.12) with dx 0.12, dy -0.06 and scale 0.86 becomes (0.344, 0.043).
QPainterPath PagePath(const Canvas& c, qreal dx, qreal dy, qreal scale)
{
    QPainterPath path;
    const auto pt = [&](qreal x, qreal y) { return c.at(dx + x * scale, dy + y * scale); };
    path.moveTo(pt(0.26, 0.12));
    path.lineTo(pt(0.58, 0.12));
    path.lineTo(pt(0.76, 0.3));
    path.lineTo(pt(0.76, 0.88));
    path.lineTo(pt(0.26, 0.88));
    path.closeSubpath();
    path.moveTo(pt(0.58, 0.12));
    path.lineTo(pt(0.58, 0.3));
    path.lineTo(pt(0.76, 0.3));
    return path;
}

void Document(Canvas& c)
{
    c.stroke(0.07);
    c.p.drawPath(PagePath(c, 0, 0, 1));
    for (qreal y : {0.5, 0.62, 0.74}) {
        c.line(0.36, y, 0.66, y);
    }
}

void Documents(Canvas& c)
{
    c.stroke(0.06);
    c.p.drawPath(PagePath(c, 0.12, -0.06, 0.86));
    // The back page, up and to the right, was outlined with no brush. The front page is then drawn
    // with the back colour as brush, hiding the back page's lines where the two overlap; in the
    // reverse order the back page would show through.
    c.p.setBrush(c.back);
    c.p.drawPath(PagePath(c, -0.08, 0.08, 0.86));
    for (qreal y : {0.56, 0.68}) {
        c.line(0.24, y, 0.5, y);
    }
}

void BigFile(Canvas& c)
{
    c.stroke(0.07);
    c.p.drawPath(PagePath(c, 0, 0, 1));
    // Switches to fill for three bars on a common base at 0.78, each 0.1 taller than the one to
    // its left.
    c.fill();
    c.p.drawRect(c.r(0.34, 0.62, 0.08, 0.16));
    c.p.drawRect(c.r(0.47, 0.52, 0.08, 0.26));
    c.p.drawRect(c.r(0.6, 0.42, 0.08, 0.36));
}

void Cookie(Canvas& c)
{
    c.stroke();
    c.p.drawEllipse(c.circle(0.5, 0.5, 0.36));
    c.dot(0.38, 0.38, 0.06);
    c.dot(0.6, 0.34, 0.05);
    c.dot(0.62, 0.6, 0.06);
    c.dot(0.4, 0.64, 0.05);
}

void Wifi(Canvas& c)
{
    c.stroke(0.08);
    // Three concentric arcs around (0.5, 0.8), each from 45 to 135 degrees, so they open upward;
    // the largest reaches y 0.24 and spans x from about 0.1 to 0.9.
    for (qreal radius : {0.2, 0.38, 0.56}) {
        QPainterPath path;
        path.arcMoveTo(c.circle(0.5, 0.8, radius), 45);
        path.arcTo(c.circle(0.5, 0.8, radius), 45, 90);
        c.p.drawPath(path);
    }
    c.dot(0.5, 0.8, 0.07);
}

void Lock(Canvas& c)
{
    c.stroke(0.09);
    QPainterPath shackle;
    shackle.moveTo(c.at(0.33, 0.46));
    shackle.lineTo(c.at(0.33, 0.34));
    // arcTo from 180 degrees with a -180 sweep runs clockwise over the top and joins the two
    // shackle legs; the filled body drawn afterwards covers their lower ends.
    shackle.arcTo(c.r(0.33, 0.16, 0.34, 0.36), 180, -180);
    shackle.lineTo(c.at(0.67, 0.46));
    c.p.drawPath(shackle);
    c.fill();
    c.p.drawRoundedRect(c.r(0.24, 0.44, 0.52, 0.42), c.s(0.08), c.s(0.08));
}

void Book(Canvas& c)
{
    c.stroke(0.07);
    // Seven points, with the spine top both first and last, trace the two open pages as one
    // outline.
    c.poly({{0.5, 0.26}, {0.14, 0.2}, {0.14, 0.78}, {0.5, 0.84}, {0.86, 0.78}, {0.86, 0.2}, {0.5, 0.26}}, true);
    c.line(0.5, 0.26, 0.5, 0.84);
}

void Eye(Canvas& c)
{
    c.stroke(0.07);
    QPainterPath path;
    path.moveTo(c.at(0.1, 0.5));
    // Two quadratic curves with control points above and below form the almond outline; the pupil
    // is a filled dot.
    path.quadTo(c.at(0.5, 0.1), c.at(0.9, 0.5));
    path.quadTo(c.at(0.5, 0.9), c.at(0.1, 0.5));
    c.p.drawPath(path);
    c.dot(0.5, 0.5, 0.13);
}

void Magnifier(Canvas& c)
{
    c.stroke(0.09);
    c.p.drawEllipse(c.circle(0.43, 0.43, 0.25));
    c.stroke(0.13);
    c.line(0.62, 0.62, 0.82, 0.82);
}

void Compass(Canvas& c)
{
    c.stroke(0.07);
    c.p.drawEllipse(c.circle(0.5, 0.5, 0.36));
    c.fill();
    // A filled diamond needle pointing from lower left to upper right.
    c.poly({{0.66, 0.34}, {0.55, 0.55}, {0.34, 0.66}, {0.45, 0.45}}, true);
}

void Wheel(Canvas& c)
{
    c.stroke(0.07);
    c.p.drawEllipse(c.circle(0.5, 0.5, 0.36));
    c.p.drawEllipse(c.circle(0.5, 0.5, 0.13));
    for (int i = 0; i < 3; ++i) {
        // Spoke i lies at a = 90, 210 or 330 degrees. It starts on the hub at a plus 90 degrees
        // and ends on the rim 0.5 radian beyond a, which gives the three swept spokes. The y terms
        // are subtracted because screen y grows downward.
        const qreal a = (90 + 120 * i) * M_PI / 180;
        const qreal t = a + M_PI / 2;
        c.line(0.5 + 0.13 * std::cos(t), 0.5 - 0.13 * std::sin(t), 0.5 + 0.36 * std::cos(a + 0.5),
               0.5 - 0.36 * std::sin(a + 0.5));
    }
}

void Html5(Canvas& c)
{
    c.stroke(0.06);
    c.poly({{0.2, 0.12}, {0.8, 0.12}, {0.74, 0.78}, {0.5, 0.88}, {0.26, 0.78}}, true);
    // The digit is centred in the upper part of the shield, 0.42 of the box width high.
    c.text(QStringLiteral("5"), 0.5, 0.48, 0.42);
}

void Smiley(Canvas& c)
{
    c.stroke(0.07);
    c.p.drawEllipse(c.circle(0.5, 0.5, 0.36));
    c.dot(0.38, 0.42, 0.05);
    c.dot(0.62, 0.42, 0.05);
    // Stroke mode again because dot left the painter filling. The smile runs counterclockwise from
    // 200 to 340 degrees, the lower part of a 0.2 circle.
    c.stroke(0.07);
    QPainterPath smile;
    smile.arcMoveTo(c.circle(0.5, 0.5, 0.2), 200);
    smile.arcTo(c.circle(0.5, 0.5, 0.2), 200, 140);
    c.p.drawPath(smile);
}

void Hammer(Canvas& c)
{
    c.stroke(0.1);
    c.line(0.28, 0.82, 0.58, 0.42);
    // The head is drawn centred on the origin after translating to (0.6, 0.34) and rotating 37
    // degrees. save and restore keep that transform, and the fill mode set inside, from reaching
    // later drawing.
    c.p.save();
    c.p.translate(c.at(0.6, 0.34));
    c.p.rotate(37);
    c.fill();
    c.p.drawRoundedRect(QRectF(c.s(-0.24), c.s(-0.1), c.s(0.48), c.s(0.2)), c.s(0.04), c.s(0.04));
    c.p.restore();
}

void Layers(Canvas& c)
{
    c.stroke(0.07);
    // A closed diamond for the top sheet and two open chevrons below it for the sheets underneath.
    c.poly({{0.5, 0.16}, {0.86, 0.34}, {0.5, 0.52}, {0.14, 0.34}}, true);
    c.poly({{0.14, 0.52}, {0.5, 0.7}, {0.86, 0.52}}, false);
    c.poly({{0.14, 0.68}, {0.5, 0.86}, {0.86, 0.68}}, false);
}

void Envelope(Canvas& c)
{
    c.stroke(0.07);
    c.p.drawRoundedRect(c.r(0.12, 0.24, 0.76, 0.52), c.s(0.06), c.s(0.06));
    c.poly({{0.14, 0.28}, {0.5, 0.54}, {0.86, 0.28}}, false);
}

void Server(Canvas& c)
{
    c.stroke(0.07);
    c.p.drawRoundedRect(c.r(0.16, 0.18, 0.68, 0.28), c.s(0.06), c.s(0.06));
    c.p.drawRoundedRect(c.r(0.16, 0.54, 0.68, 0.28), c.s(0.06), c.s(0.06));
    c.dot(0.7, 0.32, 0.045);
    c.dot(0.7, 0.68, 0.045);
}

void Form(Canvas& c)
{
    c.stroke(0.07);
    c.line(0.16, 0.28, 0.6, 0.28);
    c.line(0.16, 0.44, 0.5, 0.44);
    c.line(0.16, 0.6, 0.36, 0.6);
    // A thick stroke forms the pencil shaft, and the filled triangle below its lower end forms the
    // tip.
    c.stroke(0.11);
    c.line(0.5, 0.78, 0.8, 0.48);
    c.fill();
    c.poly({{0.44, 0.86}, {0.46, 0.74}, {0.56, 0.84}}, true);
}

void Refresh(Canvas& c)
{
    c.stroke(0.08);
    // Two 140 degree arcs starting at 30 and 210 degrees leave 40 degree gaps at the left and
    // right, where the filled arrowheads sit.
    for (qreal start : {30.0, 210.0}) {
        QPainterPath arc;
        arc.arcMoveTo(c.circle(0.5, 0.5, 0.3), start);
        arc.arcTo(c.circle(0.5, 0.5, 0.3), start, 140);
        c.p.drawPath(arc);
    }
    c.fill();
    c.poly({{0.14, 0.36}, {0.24, 0.58}, {0.36, 0.4}}, true);
    c.poly({{0.86, 0.64}, {0.76, 0.42}, {0.64, 0.6}}, true);
}

void Person(Canvas& c)
{
    c.stroke(0.08);
    c.p.drawEllipse(c.circle(0.5, 0.34, 0.15));
    QPainterPath body;
    body.moveTo(c.at(0.2, 0.86));
    // The shoulders are the top half of a circle centred at (0.5, 0.86): the path starts at its
    // left point and arcs clockwise over the top.
    body.arcTo(c.r(0.2, 0.56, 0.6, 0.6), 180, -180);
    c.p.drawPath(body);
}

void Rocket(Canvas& c)
{
    c.stroke(0.07);
    QPainterPath body;
    // The hull is two quadratic curves meeting at the nose (0.5, 0.1) with a flat base at y 0.64;
    // a round window, two open fins and an exhaust line follow.
    body.moveTo(c.at(0.5, 0.1));
    body.quadTo(c.at(0.74, 0.32), c.at(0.63, 0.64));
    body.lineTo(c.at(0.37, 0.64));
    body.quadTo(c.at(0.26, 0.32), c.at(0.5, 0.1));
    c.p.drawPath(body);
    c.p.drawEllipse(c.circle(0.5, 0.36, 0.07));
    c.poly({{0.37, 0.5}, {0.22, 0.7}, {0.38, 0.68}}, false);
    c.poly({{0.63, 0.5}, {0.78, 0.7}, {0.62, 0.68}}, false);
    c.line(0.5, 0.74, 0.5, 0.88);
}

void Gauge(Canvas& c)
{
    c.stroke(0.08);
    QPainterPath arc;
    arc.arcMoveTo(c.circle(0.5, 0.6, 0.36), 200);
    // Sweeping -220 degrees clockwise from 200 ends at -20, leaving a 140 degree opening at the
    // bottom; the needle points up and to the right from the hub.
    arc.arcTo(c.circle(0.5, 0.6, 0.36), 200, -220);
    c.p.drawPath(arc);
    c.line(0.5, 0.6, 0.7, 0.38);
    c.dot(0.5, 0.6, 0.07);
}

void Chip(Canvas& c)
{
    c.stroke(0.07);
    c.p.drawRoundedRect(c.r(0.27, 0.27, 0.46, 0.46), c.s(0.06), c.s(0.06));
    // Three pins on each side at 0.38, 0.5 and 0.62, each running from 0.12 or 0.88 to the body's
    // edge.
    for (qreal t : {0.38, 0.5, 0.62}) {
        c.line(t, 0.12, t, 0.26);
        c.line(t, 0.74, t, 0.88);
        c.line(0.12, t, 0.26, t);
        c.line(0.74, t, 0.88, t);
    }
    c.fill();
    c.p.drawRect(c.r(0.4, 0.4, 0.2, 0.2));
}

// An eight-point star whose tips lie size away from the centre along the axes, with inner corners
// at a quarter of size on the diagonals; cx, cy and size are unit values.
void Sparkle(Canvas& c, qreal cx, qreal cy, qreal size)
{
    c.fill();
    c.poly({{cx, cy - size}, {cx + size * 0.25, cy - size * 0.25}, {cx + size, cy}, {cx + size * 0.25, cy + size * 0.25},
            {cx, cy + size}, {cx - size * 0.25, cy + size * 0.25}, {cx - size, cy}, {cx - size * 0.25, cy - size * 0.25}},
           true);
}

void Broom(Canvas& c)
{
    c.stroke(0.08);
    c.line(0.78, 0.1, 0.52, 0.5);
    c.fill();
    // The filled head sits under the lower end of the stroked handle, and a small sparkle sits to
    // its right.
    c.poly({{0.38, 0.46}, {0.64, 0.56}, {0.54, 0.9}, {0.14, 0.76}}, true);
    Sparkle(c, 0.8, 0.72, 0.12);
}

void Shield(Canvas& c)
{
    c.stroke(0.07);
    QPainterPath path;
    path.moveTo(c.at(0.5, 0.1));
    path.lineTo(c.at(0.82, 0.22));
    path.lineTo(c.at(0.8, 0.5));
    path.quadTo(c.at(0.74, 0.78), c.at(0.5, 0.9));
    path.quadTo(c.at(0.26, 0.78), c.at(0.2, 0.5));
    path.lineTo(c.at(0.18, 0.22));
    path.closeSubpath();
    c.p.drawPath(path);
    c.poly({{0.36, 0.5}, {0.47, 0.61}, {0.66, 0.4}}, false);
}

void Check(Canvas& c)
{
    c.stroke(0.11);
    c.poly({{0.24, 0.52}, {0.42, 0.7}, {0.76, 0.32}}, false);
}

void Exclamation(Canvas& c)
{
    c.stroke(0.13);
    c.line(0.5, 0.22, 0.5, 0.56);
    c.dot(0.5, 0.76, 0.075);
}

void Calendar(Canvas& c)
{
    c.stroke(0.08);
    c.p.drawRoundedRect(c.r(0.14, 0.22, 0.72, 0.64), c.s(0.08), c.s(0.08));
    c.line(0.14, 0.42, 0.86, 0.42);
    c.line(0.34, 0.12, 0.34, 0.28);
    c.line(0.66, 0.12, 0.66, 0.28);
}

void Pie(Canvas& c, qreal share)
{
    c.stroke(0.09);
    c.p.drawEllipse(c.circle(0.5, 0.5, 0.38));
    c.fill();
    // drawPie takes angles in sixteenths of a degree. The start 90 * 16 is twelve o'clock and a
    // negative span runs clockwise, so share 0.3 gives -1728, a 108 degree wedge.
    c.p.drawPie(c.circle(0.5, 0.5, 0.38), 90 * 16, static_cast<int>(-360 * 16 * share));
}

void Bars(Canvas& c)
{
    c.fill();
    c.p.drawRoundedRect(c.r(0.16, 0.5, 0.16, 0.34), c.s(0.03), c.s(0.03));
    c.p.drawRoundedRect(c.r(0.42, 0.32, 0.16, 0.52), c.s(0.03), c.s(0.03));
    c.p.drawRoundedRect(c.r(0.68, 0.16, 0.16, 0.68), c.s(0.03), c.s(0.03));
}

}  // namespace

void DrawGlyph(QPainter& painter, Glyph glyph, const QRectF& box, const QColor& color, const QColor& back)
{
    // Saving here and restoring at the end undoes the pen, brush, render hint and any transform
    // the routines set.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Canvas holds a reference to painter and lives only for this call.
    Canvas c{painter, box, color, back};
    switch (glyph) {
    // None draws nothing and leaves the painter as it was.
    case Glyph::None: break;
    case Glyph::AppGrid: AppGrid(c); break;
    case Glyph::ArrowDown: ArrowDown(c); break;
    case Glyph::Bars: Bars(c); break;
    case Glyph::BigFile: BigFile(c); break;
    case Glyph::Book: Book(c); break;
    case Glyph::Broom: Broom(c); break;
    case Glyph::Bubble: Bubble(c); break;
    case Glyph::Calendar: Calendar(c); break;
    case Glyph::Check: Check(c); break;
    case Glyph::Chip: Chip(c); break;
    case Glyph::ChevronDown: c.stroke(0.12); c.poly({{0.24, 0.38}, {0.5, 0.64}, {0.76, 0.38}}, false); break;
    case Glyph::ChevronLeft: c.stroke(0.1); c.poly({{0.6, 0.26}, {0.36, 0.5}, {0.6, 0.74}}, false); break;
    case Glyph::ChevronRight: c.stroke(0.12); c.poly({{0.38, 0.24}, {0.64, 0.5}, {0.38, 0.76}}, false); break;
    case Glyph::Clock: Clock(c); break;
    case Glyph::Compass: Compass(c); break;
    case Glyph::Cookie: Cookie(c); break;
    case Glyph::Cross: c.stroke(0.12); c.line(0.3, 0.3, 0.7, 0.7); c.line(0.7, 0.3, 0.3, 0.7); break;
    case Glyph::Document: Document(c); break;
    case Glyph::Documents: Documents(c); break;
    case Glyph::Drive: Drive(c); break;
    case Glyph::Envelope: Envelope(c); break;
    case Glyph::Exclamation: Exclamation(c); break;
    case Glyph::Eye: Eye(c); break;
    case Glyph::Form: Form(c); break;
    case Glyph::Gauge: Gauge(c); break;
    case Glyph::Gear: Gear(c); break;
    case Glyph::Globe: Globe(c); break;
    case Glyph::Hammer: Hammer(c); break;
    case Glyph::History: History(c); break;
    case Glyph::Html5: Html5(c); break;
    case Glyph::Layers: Layers(c); break;
    case Glyph::Lock: Lock(c); break;
    case Glyph::Magnifier: Magnifier(c); break;
    case Glyph::Minus: c.stroke(0.12); c.line(0.28, 0.5, 0.72, 0.5); break;
    case Glyph::Note: Note(c); break;
    case Glyph::Paperclip: Paperclip(c); break;
    case Glyph::Person: Person(c); break;
    case Glyph::Phone: Phone(c); break;
    case Glyph::Picture: Picture(c); break;
    case Glyph::PieFree: Pie(c, 0.3); break;
    case Glyph::PieUsed: Pie(c, 0.7); break;
    case Glyph::Puzzle: Puzzle(c); break;
    case Glyph::Question: c.text(QStringLiteral("?"), 0.5, 0.5, 0.62); break;
    case Glyph::Refresh: Refresh(c); break;
    // A thick circle slightly below centre, with a sparkle at its upper right.
    case Glyph::Ring: c.stroke(0.14); c.p.drawEllipse(c.circle(0.5, 0.52, 0.26)); Sparkle(c, 0.76, 0.24, 0.14); break;
    case Glyph::Rocket: Rocket(c); break;
    case Glyph::Server: Server(c); break;
    case Glyph::Shield: Shield(c); break;
    case Glyph::Smiley: Smiley(c); break;
    case Glyph::Sparkle: Sparkle(c, 0.5, 0.5, 0.4); break;
    case Glyph::Trash: Trash(c); break;
    case Glyph::Wheel: Wheel(c); break;
    case Glyph::Wifi: Wifi(c); break;
    }
    painter.restore();
}
