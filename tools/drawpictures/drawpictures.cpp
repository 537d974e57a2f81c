// Draws the pictures of the page selector, the actions, the package arrows
// and the custom markup dialog's help button as 32-bit PNG files with
// transparent backgrounds; given an icon theme folder as well, also the
// program's icon for the desktop's menus, as a 48 x 48 PNG file and as an
// SVG file drawn from the same shapes.
// Usage: drawpictures OUTPUT_DIRECTORY [ICON_THEME_DIRECTORY]

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// One colour set for all pictures, so they look like a family.
const QColor outline(0x2e, 0x34, 0x36);
// Every picture and the program's icon take their colours from this set.
const QColor darkGrey(0x55, 0x57, 0x53);
const QColor midGrey(0x88, 0x8a, 0x85);
const QColor lightGrey(0xba, 0xbd, 0xb6);
const QColor paleGrey(0xd3, 0xd7, 0xcf);
const QColor paper(0xff, 0xff, 0xff);
const QColor darkBlue(0x20, 0x4a, 0x87);
const QColor blue(0x34, 0x65, 0xa4);
const QColor lightBlue(0x72, 0x9f, 0xcf);
const QColor paleBlue(0xc6, 0xdc, 0xf2);

// Round caps and joins soften stroke ends and corners at these small sizes; the width defaults to
// one pixel.
QPen pen(const QColor &colour, qreal width = 1.0)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet of paper with its top right corner folded over.
void drawSheet(QPainter &p, const QRectF &r, qreal fold, const QColor &edge)
{
    // The outline runs clockwise from the top left and cuts the top right corner diagonally by
    // fold pixels; with fold 0 the two corner points coincide and the sheet is a plain rectangle.
    QPainterPath sheet;
    sheet.moveTo(r.left(), r.top());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.right(), r.bottom());
    sheet.lineTo(r.left(), r.bottom());
    sheet.closeSubpath();
    p.setPen(pen(edge));
    p.setBrush(paper);
    p.drawPath(sheet);

    // The folded-over triangle keeps the edge pen set above, and is skipped for fold 0, where it
    // would have no area.
    if (fold > 0) {
        QPainterPath corner;
        corner.moveTo(r.right() - fold, r.top());
        corner.lineTo(r.right() - fold, r.top() + fold);
        corner.lineTo(r.right(), r.top() + fold);
        corner.closeSubpath();
        p.setBrush(paleGrey);
        p.drawPath(corner);
    }
}

// Lines of text on a sheet, from x0 to x1, one every `step` pixels.
void drawTextLines(QPainter &p, qreal x0, qreal x1, qreal y0, qreal y1, qreal step,
                   const QColor &colour)
{
    // Flat caps end each line exactly at x0 or x1 instead of half a pen width beyond.
    p.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::FlatCap));
    int n = 0;
    // The 0.01 of slack keeps y1 itself in range despite rounding in the repeated additions; n
    // counts lines from 0 for the paragraph rule.
    for (qreal y = y0; y <= y1 + 0.01; y += step, ++n) {
        // Every fourth line ends a paragraph a little early.
        const qreal end = (n % 4 == 3) ? x0 + (x1 - x0) * 0.6 : x1;
        p.drawLine(QPointF(x0, y), QPointF(end, y));
    }
}

void drawEdit(QPainter &p)
{
    // Half-pixel coordinates put one-pixel strokes on pixel centres, so they stay sharp. The lines
    // below, from y 10.5 to 25.5 every 3 pixels, number six, and the fourth, at 19.5, ends at 7 +
    // 12.5 * 0.6 = 14.5.
    drawSheet(p, QRectF(3.5, 1.5, 20, 28), 6, midGrey);
    drawTextLines(p, 7, 19.5, 10.5, 25.5, 3, lightGrey);

    // The pencil, drawn along the x axis from its tip and then turned.
    p.save();
    // Moving the origin to the tip at the sheet's lower left and turning by -45 degrees points the
    // x axis up and to the right, since y grows downward; save and restore keep this transform
    // from reaching later drawing.
    p.translate(7.5, 28.5);
    p.rotate(-45);
    // Along the axis the wood runs from 0 to 7, the body from 7 to 24, the ferrule from 24 to 27
    // and the eraser from 27 to 31, each 2 * half wide.
    const qreal half = 3.0;
    QPainterPath wood;
    wood.moveTo(0, 0);
    wood.lineTo(7, -half);
    wood.lineTo(7, half);
    wood.closeSubpath();
    p.setPen(pen(outline, 0.9));
    p.setBrush(QColor(0xe9, 0xb9, 0x6e));
    p.drawPath(wood);
    QPainterPath lead;
    lead.moveTo(0, 0);
    lead.lineTo(2.6, -1.1);
    lead.lineTo(2.6, 1.1);
    lead.closeSubpath();
    // The lead goes over the wood's tip without a pen, so the tip's outline stays thin.
    p.setPen(Qt::NoPen);
    p.setBrush(outline);
    p.drawPath(lead);

    QLinearGradient body(0, -half, 0, half);
    body.setColorAt(0, QColor(0xfc, 0xe9, 0x4f));
    body.setColorAt(0.5, QColor(0xed, 0xd4, 0x00));
    body.setColorAt(1, QColor(0xc4, 0xa0, 0x00));
    p.setPen(pen(outline, 0.9));
    p.setBrush(body);
    p.drawRect(QRectF(7, -half, 17, 2 * half));
    p.setPen(QPen(QColor(0xc4, 0xa0, 0x00), 0.8));
    p.drawLine(QPointF(7.5, 1.0), QPointF(23.5, 1.0));
    p.setPen(pen(outline, 0.9));
    p.setBrush(lightGrey);
    p.drawRect(QRectF(24, -half, 3, 2 * half));
    p.setBrush(QColor(0xef, 0x8a, 0x8a));
    p.drawRoundedRect(QRectF(27, -half, 4, 2 * half), 1.2, 1.2);
    p.restore();
}

void drawIdentity(QPainter &p)
{
    // The card with a blue band along its top.
    const QRectF card(1.5, 7.5, 35, 27);
    // The rounded card path is used three times: filled, then as a clip so the oversized band
    // takes the card's rounded top corners, and stroked last so the band does not cover the
    // outline.
    QPainterPath cardPath;
    cardPath.addRoundedRect(card, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf7, 0xf7, 0xf5));
    p.drawPath(cardPath);
    p.save();
    p.setClipPath(cardPath);
    p.setBrush(blue);
    p.drawRect(QRectF(0, 0, 38, 14));
    p.restore();
    p.setPen(pen(darkBlue));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cardPath);

    // The clip that holds the card.
    p.setPen(pen(darkGrey));
    QLinearGradient metal(15, 0, 23, 0);
    metal.setColorAt(0, lightGrey);
    metal.setColorAt(0.5, QColor(0xee, 0xee, 0xec));
    metal.setColorAt(1, midGrey);
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(14.5, 1.5, 9, 9), 1.5, 1.5);
    p.setBrush(darkGrey);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(16.5, 4.5, 5, 2), 1, 1);

    // The photo with the person.
    const QRectF photo(4.5, 16.5, 12, 15);
    p.setPen(pen(midGrey));
    p.setBrush(paleBlue);
    p.drawRect(photo);
    p.save();
    // The clip lies half a pixel inside the frame's path, so the head and shoulders, which reach
    // past the photo at x 4 and 17, stop at the inner side of the one-pixel border.
    p.setClipRect(photo.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(darkGrey);
    p.drawEllipse(QPointF(10.5, 22), 3.2, 3.4);
    QPainterPath shoulders;
    shoulders.moveTo(4, 32);
    shoulders.cubicTo(4, 26.5, 17, 26.5, 17, 32);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.restore();

    // Name and details.
    p.setPen(QPen(outline, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(19.5, 19), QPointF(32.5, 19));
    p.setPen(QPen(midGrey, 1, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(19.5, 23.5), QPointF(32.5, 23.5));
    p.drawLine(QPointF(19.5, 26.5), QPointF(30.5, 26.5));
    p.drawLine(QPointF(19.5, 29.5), QPointF(27.5, 29.5));
}

void drawFilefind(QPainter &p)
{
    drawSheet(p, QRectF(2.5, 1.5, 20, 27), 6, midGrey);
    drawTextLines(p, 6, 18.5, 9.5, 24.5, 3, lightGrey);

    // The lens fill, the ring and the highlight all use this centre and radius.
    const QPointF centre(19, 18);
    const qreal radius = 7;
    // The handle first, so the ring covers its inner end.
    p.setPen(QPen(outline, 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24.5, 23.5), QPointF(29, 28));
    // A narrower grey stroke over the wide outline stroke gives the handle a border.
    p.setPen(QPen(darkGrey, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24.8, 23.8), QPointF(28.8, 27.8));

    // The gradient's centre sits up and left of the lens, and its partly transparent colours let
    // the sheet's lines show through.
    QRadialGradient glass(centre - QPointF(2.5, 2.5), radius * 1.6);
    glass.setColorAt(0, QColor(255, 255, 255, 200));
    glass.setColorAt(1, QColor(0x72, 0x9f, 0xcf, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawEllipse(centre, radius, radius);
    // The line under the lens, enlarged.
    p.setPen(QPen(midGrey, 1.6, Qt::SolidLine, Qt::FlatCap));
    // Drawn over the glass and thicker than the sheet's own lines, this one reads as magnified.
    p.drawLine(QPointF(14.5, 18.5), QPointF(23.5, 18.5));
    p.setPen(QPen(darkGrey, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 220), 1.2, Qt::SolidLine, Qt::RoundCap));
    // Arc angles are in sixteenths of a degree, counted counterclockwise from three o'clock: 100
    // to 170 degrees puts the highlight on the lens's upper left.
    p.drawArc(QRectF(centre.x() - 4.5, centre.y() - 4.5, 9, 9), 100 * 16, 70 * 16);
}

void drawContentsToc(QPainter &p)
{
    // Fold 0 gives a plain rectangle with no folded corner.
    drawSheet(p, QRectF(3.5, 1.5, 25, 29), 0, midGrey);

    // Chapters in blue, sections indented, page numbers on the right with
    // dotted leaders.
    struct Entry {
        qreal y;
        bool chapter;
        qreal textEnd;
    };
    // Each entry gives the row's y, whether it is a chapter, and where its text line ends.
    const Entry entries[] = {
        {6.5, true, 17}, {10.5, false, 19}, {13.5, false, 17},
        {17.5, true, 19}, {21.5, false, 18}, {24.5, false, 20},
    };
    for (const Entry &e : entries) {
        if (e.chapter) {
            // The two-pixel chapter line is centred half a pixel higher, so for y 6.5 it covers
            // rows 5 and 6 exactly.
            p.setPen(QPen(blue, 2, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(7, e.y - 0.5), QPointF(e.textEnd, e.y - 0.5));
        } else {
            p.setPen(QPen(darkGrey, 1, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(10, e.y), QPointF(e.textEnd, e.y));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(lightGrey);
        // Leader dots are one-pixel squares every two pixels, from two past the text up to 22.5,
        // leaving a gap before the page number at 23. Text ending at 17 gets dots at 19 and 21;
        // text ending at 20 gets one dot, at 22.
        for (qreal x = e.textEnd + 2; x < 22.5; x += 2)
            p.drawRect(QRectF(x, e.y - 0.5, 1, 1));
        p.setBrush(e.chapter ? blue : darkGrey);
        // A chapter's page number is two pixels tall, over the same rows as its line; a section's
        // is one pixel on its own row.
        p.drawRect(QRectF(23, e.chapter ? e.y - 1.5 : e.y - 0.5, 3, e.chapter ? 2 : 1));
    }
}

// addText puts the glyph's baseline at y 0, so the outline's own bounding box, not the font
// metrics, is moved onto the centre of box, and the visible ink is what ends up centred.
QPainterPath letterPath(const QString &letter, const QFont &font, const QRectF &box)
{
    QPainterPath path;
    path.addText(0, 0, font, letter);
    const QRectF bounds = path.boundingRect();
    path.translate(box.center() - bounds.center());
    return path;
}

void drawFonts(QPainter &p)
{
    // Pixel sizes fix the glyph heights in image pixels, whatever the screen's resolution.
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setBold(true);
    serif.setPixelSize(32);
    const QPainterPath big = letterPath(QStringLiteral("A"), serif, QRectF(0, 1, 23, 26));
    serif.setPixelSize(23);
    const QPainterPath small = letterPath(QStringLiteral("a"), serif, QRectF(17, 15, 15, 16));

    // A thin gap, cut out of the large letter, keeps the two apart on any
    // background.
    QPainterPathStroker stroker;
    stroker.setWidth(2.5);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The stroke spreads 1.25 pixels to each side of the small letter's outline; united with the
    // letter and subtracted from the large one, it clears a 1.25-pixel margin around the small
    // letter.
    const QPainterPath gap = stroker.createStroke(small).united(small);
    p.setPen(Qt::NoPen);
    p.setBrush(outline);
    p.drawPath(big.subtracted(gap));
    p.setBrush(QColor(0xcc, 0x00, 0x00));
    p.drawPath(small);
}

void drawContents(QPainter &p)
{
    // The block of pages, showing at the right and the bottom.
    p.setPen(pen(midGrey));
    p.setBrush(QColor(0xf6, 0xf1, 0xe0));
    QPainterPath pages;
    pages.moveTo(8, 3.5);
    pages.lineTo(27.5, 3.5);
    pages.lineTo(27.5, 30.5);
    pages.lineTo(8, 30.5);
    pages.closeSubpath();
    p.drawPath(pages);
    p.setPen(QPen(lightGrey, 1));
    p.drawLine(QPointF(26, 5), QPointF(26, 29));
    p.drawLine(QPointF(9, 29), QPointF(26, 29));

    // The cover.
    QLinearGradient cover(4, 0, 24, 0);
    cover.setColorAt(0, QColor(0xa4, 0x00, 0x00));
    cover.setColorAt(1, QColor(0xcc, 0x22, 0x22));
    p.setPen(pen(QColor(0x6b, 0x00, 0x00)));
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(4.5, 1.5, 20, 26), 1.5, 1.5);
    // The spine.
    p.setPen(Qt::NoPen);
    // The spine covers the cover's left strip, with a lighter line along its inner edge.
    p.setBrush(QColor(0x7a, 0x00, 0x00));
    p.drawRect(QRectF(5, 2, 3, 25));
    p.setPen(QPen(QColor(0xef, 0x55, 0x55), 1));
    p.drawLine(QPointF(8.5, 2.5), QPointF(8.5, 26.5));
    // The title label.
    p.setPen(pen(QColor(0x8f, 0x59, 0x02)));
    p.setBrush(QColor(0xfc, 0xe9, 0x94));
    p.drawRect(QRectF(11.5, 6.5, 10, 6));
    p.setPen(QPen(QColor(0x8f, 0x59, 0x02), 1, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(13.5, 9.5), QPointF(19.5, 9.5));
    // A bookmark ribbon hanging out at the bottom.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x34, 0x65, 0xa4));
    // Drawn last, the ribbon lies over the page block below the cover; its fourth point cuts a
    // notch into its end.
    QPainterPath ribbon;
    ribbon.moveTo(18, 27.5);
    ribbon.lineTo(21, 27.5);
    ribbon.lineTo(21, 31.5);
    ribbon.lineTo(19.5, 30);
    ribbon.lineTo(18, 31.5);
    ribbon.closeSubpath();
    p.drawPath(ribbon);
}

void drawPackage(QPainter &p)
{
    // The top face is the diamond top, right, front, left, and each lower point lies 14.5 pixels
    // under the one above it.
    const QPointF top(16, 2.5), right(29.5, 9), front(16, 15.5), left(2.5, 9);
    const QPointF rightDown(29.5, 23.5), frontDown(16, 30), leftDown(2.5, 23.5);
    const QColor edge(0x5c, 0x3b, 0x0a);

    // Each face is a closed polygon outlined in the box's edge colour and filled with its own
    // shade; faces share edges, so later faces redraw the shared lines.
    auto face = [&](std::initializer_list<QPointF> points, const QBrush &brush) {
        QPolygonF polygon;
        for (const QPointF &pt : points)
            polygon << pt;
        p.setPen(pen(edge));
        p.setBrush(brush);
        p.drawPolygon(polygon);
    };
    face({top, right, front, left}, QColor(0xe9, 0xb9, 0x6e));
    face({left, front, frontDown, leftDown}, QColor(0xc1, 0x7d, 0x11));
    face({front, right, rightDown, frontDown}, QColor(0x9f, 0x65, 0x0a));

    // Tape along the seam of the flaps and down the right side.
    const QColor tape(0xfc, 0xf3, 0xd9, 230);
    // The seam runs between the midpoints of the top face's upper-left and lower-right edges. w is
    // half the tape's width, and each side is offset by (w, -0.48 w), 0.48 being about the 6.5 /
    // 13.5 slope of those edges, so each end of the tape lies along the edge it starts on.
    const qreal w = 1.6;
    QPolygonF onTop;
    onTop << QPointF(9.25 - w, 5.75 + w * 0.48) << QPointF(9.25 + w, 5.75 - w * 0.48)
          << QPointF(22.75 + w, 12.25 - w * 0.48) << QPointF(22.75 - w, 12.25 + w * 0.48);
    QPolygonF down;
    // The second strip continues from the same midpoint straight down the right face to the
    // midpoint of its bottom edge, its ends following the same slope.
    down << QPointF(22.75 - w, 12.25 + w * 0.48) << QPointF(22.75 + w, 12.25 - w * 0.48)
         << QPointF(22.75 + w, 26.75 - w * 0.48) << QPointF(22.75 - w, 26.75 + w * 0.48);
    p.setPen(QPen(QColor(0xc4, 0xa0, 0x6e), 0.6));
    // The tape colour's alpha of 230 lets a little of the box show through.
    p.setBrush(tape);
    p.drawPolygon(onTop);
    p.drawPolygon(down);

    // An address label on the left side.
    QPolygonF label;
    // The label's corners rise and fall half a pixel per pixel, close to the left face's slope, so
    // it lies flat on that face.
    label << QPointF(5, 15.5) << QPointF(12, 19) << QPointF(12, 24) << QPointF(5, 20.5);
    p.setPen(pen(QColor(0x8f, 0x59, 0x02), 0.8));
    p.setBrush(paper);
    p.drawPolygon(label);
    p.setPen(QPen(midGrey, 0.9));
    p.drawLine(QPointF(6.5, 18), QPointF(10.5, 20));
    p.drawLine(QPointF(6.5, 20), QPointF(9.5, 21.5));
}

void drawArrowRight(QPainter &p)
{
    QPolygonF triangle;
    // The two arrows are mirror images within their 24-pixel width, each x here and in
    // drawArrowLeft summing to 24; the right one is filled pale, the left one dark.
    triangle << QPointF(6.5, 2.5) << QPointF(20.5, 12) << QPointF(6.5, 21.5);
    QLinearGradient fill(0, 3, 0, 21);
    fill.setColorAt(0, QColor(0xd8, 0xe8, 0xf8));
    fill.setColorAt(1, QColor(0x9d, 0xc4, 0xec));
    p.setPen(pen(QColor(0x1f, 0x5f, 0xb0), 1.5));
    p.setBrush(fill);
    p.drawPolygon(triangle);
}

void drawArrowLeft(QPainter &p)
{
    QPolygonF triangle;
    triangle << QPointF(17.5, 2.5) << QPointF(3.5, 12) << QPointF(17.5, 21.5);
    QLinearGradient fill(0, 3, 0, 21);
    fill.setColorAt(0, QColor(0x4a, 0x80, 0xc8));
    fill.setColorAt(1, QColor(0x20, 0x4a, 0x87));
    p.setPen(pen(QColor(0x16, 0x38, 0x6c), 1.5));
    p.setBrush(fill);
    p.drawPolygon(triangle);
}

void drawPreview(QPainter &p)
{
    // A back page and a front page drawn over it, offset five pixels right and four down. With a
    // 2-pixel step the back page gets lines at 3.5, 5.5, 7.5 and 9.5, the last ending at 3.5 + 6 *
    // 0.6 = 7.1.
    p.setPen(pen(midGrey));
    p.setBrush(QColor(0xf4, 0xf4, 0xf2));
    p.drawRect(QRectF(1.5, 0.5, 10, 13));
    drawTextLines(p, 3.5, 9.5, 3.5, 9.5, 2, lightGrey);
    p.setPen(pen(darkGrey));
    p.setBrush(paper);
    p.drawRect(QRectF(6.5, 4.5, 10, 13));
    drawTextLines(p, 8.5, 14.5, 7.5, 15.5, 2, midGrey);
}

void drawSave(QPainter &p)
{
    // The body's top right corner is cut by two pixels.
    QPainterPath body;
    body.moveTo(1.5, 1.5);
    body.lineTo(14.5, 1.5);
    body.lineTo(16.5, 3.5);
    body.lineTo(16.5, 16.5);
    body.lineTo(1.5, 16.5);
    body.closeSubpath();
    QLinearGradient fill(0, 1, 0, 17);
    fill.setColorAt(0, QColor(0x4a, 0x80, 0xc8));
    fill.setColorAt(1, darkBlue);
    p.setPen(pen(QColor(0x16, 0x38, 0x6c)));
    p.setBrush(fill);
    p.drawPath(body);

    // The metal shutter with its window.
    p.setPen(pen(darkGrey));
    p.setBrush(paleGrey);
    p.drawRect(QRectF(4.5, 1.5, 9, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(darkGrey);
    p.drawRect(QRectF(10, 2.5, 2, 3));

    // The label.
    p.setPen(pen(midGrey));
    p.setBrush(paper);
    p.drawRect(QRectF(3.5, 9.5, 11, 7));
    p.setPen(QPen(lightBlue, 1, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(5, 11.5), QPointF(13, 11.5));
    p.drawLine(QPointF(5, 13.5), QPointF(11, 13.5));
}

void drawExit(QPainter &p)
{
    const QPointF centre(8, 8);
    QLinearGradient face(0, 1, 0, 15);
    face.setColorAt(0, QColor(0xee, 0xee, 0xec));
    face.setColorAt(1, QColor(0xa8, 0xaa, 0xa5));
    p.setPen(pen(midGrey));
    p.setBrush(face);
    p.drawEllipse(centre, 7, 7);

    // The ring, open at the top, and the bar through the opening.
    p.setPen(QPen(Qt::black, 1.7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The arc's box is centred at (8, 8.5) with radius 4; starting at 125 degrees and running 290
    // leaves a 70-degree gap from 55 to 125, centred on the top, where the bar goes.
    p.drawArc(QRectF(centre.x() - 4, centre.y() - 3.5, 8, 8), 125 * 16, 290 * 16);
    p.drawLine(QPointF(8, 2.8), QPointF(8, 7.5));
}

void drawWhatsThis(QPainter &p)
{
    QPolygonF arrow;
    arrow << QPointF(1.5, 1.5) << QPointF(1.5, 13.5) << QPointF(4.3, 10.9)
          << QPointF(6.4, 15.2) << QPointF(8.4, 14.3) << QPointF(6.4, 10.1)
          << QPointF(10.0, 10.1);
    // A white one-pixel outline keeps the black pointer visible on dark backgrounds, and the miter
    // join keeps its corners sharp.
    p.setPen(QPen(Qt::white, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::black);
    p.drawPolygon(arrow);

    QFont sans(QStringLiteral("DejaVu Sans"));
    sans.setBold(true);
    sans.setPixelSize(13);
    // The question mark is centred in the 7 x 10 box to the pointer's right.
    const QPainterPath mark = letterPath(QStringLiteral("?"), sans, QRectF(9, 0, 7, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(mark);
}

// The custom markup dialog's help button: an arrow pointer with a question
// mark, set point by point, in opaque black only.
void drawMarkupWhatsThis(QPainter &p)
{
    static const char *const rows[16] = {
        "................",
        "................",
        "..X.............",
        "..XX......XXXX..",
        "..XXX....XX..XX.",
        "..XXXX.......XX.",
        "..XXXXX......XX.",
        "..XXXXXX....XX..",
        "..XXXXXXX..XX...",
        "..XXXX.....XX...",
        "..X..X..........",
        "......X....XX...",
        "......X.........",
        "................",
        "................",
        "................",
    };
    // With antialiasing off each 'X' fills exactly its one pixel at full opacity; rows are indexed
    // [y][x], and any other character leaves the pixel transparent.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (rows[y][x] == 'X')
                p.fillRect(QRect(x, y, 1, 1), Qt::black);
        }
    }
}

// The program's icon is made of plain shapes, so that it can be written as
// an SVG file as well as painted into a PNG file.
struct Shape {
    // svgOf carries over the path, solid colour and linear gradient brushes, and the pen's colour,
    // width and cap; drawShapes uses the whole pen and brush.
    QPainterPath path;
    QBrush brush;
    QPen pen;
};

// A page of the document being written: the preamble's lines in blue, the
// body's in grey, and the backslash that begins every LaTeX command.
std::vector<Shape> appIconShapes()
{
    std::vector<Shape> shapes;
    // Shapes keep the order they are added in, which is the order they are painted and written to
    // the SVG file, later ones on top.
    auto add = [&shapes](const QPainterPath &path, const QBrush &brush, const QPen &stroke) {
        shapes.push_back({path, brush, stroke});
    };

    // The same outline as drawSheet draws, but kept as two shapes, the page and then its folded
    // corner, so the SVG writer can use them.
    const QRectF sheet(7.5, 2.5, 28, 41);
    const qreal fold = 9;
    QPainterPath page;
    page.moveTo(sheet.left(), sheet.top());
    page.lineTo(sheet.right() - fold, sheet.top());
    page.lineTo(sheet.right(), sheet.top() + fold);
    page.lineTo(sheet.right(), sheet.bottom());
    page.lineTo(sheet.left(), sheet.bottom());
    page.closeSubpath();
    add(page, paper, pen(midGrey));

    QPainterPath corner;
    corner.moveTo(sheet.right() - fold, sheet.top());
    corner.lineTo(sheet.right() - fold, sheet.top() + fold);
    corner.lineTo(sheet.right(), sheet.top() + fold);
    corner.closeSubpath();
    add(corner, paleGrey, pen(midGrey));

    struct TextLine {
        qreal y;
        qreal start;
        qreal end;
        bool preamble;
    };
    // Two pixels wide, on whole pixels, so that they stay sharp at 48 x 48.
    const TextLine lines[] = {
        {10, 12, 23, true}, {15, 12, 29, true}, {20, 12, 26, true},
        {26, 12, 31, false}, {31, 12, 21, false}, {36, 12, 19, false},
    };
    // Each text line is its own open path with no brush, so the SVG gets fill none and only a
    // stroke.
    for (const TextLine &l : lines) {
        QPainterPath stroke;
        stroke.moveTo(l.start, l.y);
        stroke.lineTo(l.end, l.y);
        add(stroke, Qt::NoBrush,
            QPen(l.preamble ? blue : lightGrey, 2.0, Qt::SolidLine, Qt::RoundCap));
    }

    // The badge overlaps the page's lower right and, added after it, is drawn on top; its gradient
    // runs from the badge's top to its bottom in the icon's own coordinates, as svgOf writes them.
    const QRectF badge(24.5, 24.5, 21, 21);
    QPainterPath square;
    square.addRoundedRect(badge, 4.5, 4.5);
    QLinearGradient fill(0, badge.top(), 0, badge.bottom());
    fill.setColorAt(0, lightBlue);
    fill.setColorAt(1, darkBlue);
    add(square, fill, pen(darkBlue));

    // The backslash runs from the badge's upper left to its lower right, in the page colour with
    // round caps.
    QPainterPath backslash;
    backslash.moveTo(30.5, 29.5);
    backslash.lineTo(39.5, 40.5);
    add(backslash, Qt::NoBrush, QPen(paper, 3.4, Qt::SolidLine, Qt::RoundCap));
    return shapes;
}

void drawShapes(QPainter &p, const std::vector<Shape> &shapes)
{
    for (const Shape &shape : shapes) {
        p.setPen(shape.pen);
        p.setBrush(shape.brush);
        p.drawPath(shape.path);
    }
}

// Six significant digits in 'g' form drop trailing zeros: 7.5 is written as 7.5 and 10 as 10.
QString svgNumber(qreal value)
{
    return QString::number(value, 'g', 6);
}

QString svgColour(const QColor &colour)
{
    // HexRgb gives #rrggbb and drops alpha; every colour appIconShapes uses is opaque.
    return colour.name(QColor::HexRgb);
}

// QPainterPath stores a closed subpath as a final line back to its start, which is written as Z;
// the icon's page becomes M 7.5 2.5 L 26.5 2.5 L 35.5 11.5 L 35.5 43.5 L 7.5 43.5 Z.
QString svgPathData(const QPainterPath &path)
{
    QString d;
    QPointF subpathStart;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString point = svgNumber(e.x) + QLatin1Char(' ') + svgNumber(e.y);
        if (e.isMoveTo()) {
            d += QLatin1String("M ") + point + QLatin1Char(' ');
            subpathStart = e;
        } else if (e.isLineTo()) {
            // A line back to where the subpath began closes it.
            const bool closes = QPointF(e) == subpathStart
                && (i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo());
            // A line back to the start that is not the subpath's last element stays an L.
            d += closes ? QStringLiteral("Z ") : QLatin1String("L ") + point + QLatin1Char(' ');
        } else if (e.isCurveTo()) {
            // A curve element holds the first control point and is followed by two data elements,
            // the second control point and the end; i += 2 skips past them.
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            d += QLatin1String("C ") + point + QLatin1Char(' ') + svgNumber(c2.x) + QLatin1Char(' ')
                + svgNumber(c2.y) + QLatin1Char(' ') + svgNumber(end.x) + QLatin1Char(' ')
                + svgNumber(end.y) + QLatin1Char(' ');
            i += 2;
        }
    }
    // trimmed drops the space after the last command.
    return d.trimmed();
}

// Each linear gradient becomes a numbered defs entry, gradient1, gradient2 and so on, referred to
// as url(#id); any brush style other than these and a solid colour is written as fill none.
QString svgOf(const std::vector<Shape> &shapes, int size)
{
    QString defs;
    QString body;
    int gradients = 0;
    for (const Shape &shape : shapes) {
        QString fill = QStringLiteral("none");
        if (shape.brush.style() == Qt::SolidPattern) {
            fill = svgColour(shape.brush.color());
        } else if (shape.brush.style() == Qt::LinearGradientPattern) {
            const auto *g = static_cast<const QLinearGradient *>(shape.brush.gradient());
            const QString id = QStringLiteral("gradient%1").arg(++gradients);
            defs += QStringLiteral("    <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                                   "x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">\n")
                        .arg(id, svgNumber(g->start().x()), svgNumber(g->start().y()),
                             svgNumber(g->finalStop().x()), svgNumber(g->finalStop().y()));
            for (const QGradientStop &stop : g->stops())
                defs += QStringLiteral("      <stop offset=\"%1\" stop-color=\"%2\"/>\n")
                            .arg(svgNumber(stop.first), svgColour(stop.second));
            defs += QStringLiteral("    </linearGradient>\n");
            fill = QStringLiteral("url(#%1)").arg(id);
        }
        QString stroke;
        // Joins are always written round; a round cap stays round and any other cap is written as
        // butt.
        if (shape.pen.style() != Qt::NoPen) {
            stroke = QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"%3\" "
                                    "stroke-linejoin=\"round\"")
                         .arg(svgColour(shape.pen.color()), svgNumber(shape.pen.widthF()),
                              shape.pen.capStyle() == Qt::RoundCap ? QStringLiteral("round")
                                                                   : QStringLiteral("butt"));
        }
        body += QStringLiteral("  <path d=\"%1\" fill=\"%2\"%3/>\n")
                    .arg(svgPathData(shape.path), fill, stroke);
    }
    // size fills every %1, so width, height and viewBox match and one SVG unit is one PNG pixel;
    // defs and body then fill %2 and %3.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                          "viewBox=\"0 0 %1 %1\">\n"
                          "  <defs>\n%2  </defs>\n%3</svg>\n")
        .arg(size)
        .arg(defs, body);
}

// Writes the icon into the theme folder as 48x48/apps/pagora.png and
// scalable/apps/pagora.svg; returns whether both were written.
bool writeAppIcon(const QDir &theme)
{
    // The PNG and the SVG come from the same shapes, so they match.
    const std::vector<Shape> shapes = appIconShapes();
    const int size = 48;
    bool ok = true;

    const QString pngFolder = QStringLiteral("%1x%1/apps").arg(size);
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block so that its painting has ended before the image is
        // saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        drawShapes(painter, shapes);
    }
    const QString png = theme.filePath(pngFolder + QLatin1String("/pagora.png"));
    // mkpath also succeeds when the folders already exist; a failure here is reported and clears
    // ok, but the SVG is still tried.
    if (!theme.mkpath(pngFolder) || !image.save(png, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
        ok = false;
    }

    const QString svg = theme.filePath(QStringLiteral("scalable/apps/pagora.svg"));
    QFile file(svg);
    // The checks short-circuit, so the file is opened only once its folder exists; write returns
    // -1 on error, and QFile closes the file when it goes out of scope.
    if (!theme.mkpath(QStringLiteral("scalable/apps")) || !file.open(QIODevice::WriteOnly)
        || file.write(svgOf(shapes, size).toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg));
        ok = false;
    }
    return ok;
}

// name is the file's base name, with .png added; width and height size the transparent image that
// draw paints on, and each draw function's coordinates assume that size.
struct Picture {
    const char *name;
    int width;
    int height;
    std::function<void(QPainter &)> draw;
};

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform, unless the caller chose one, lets the tool run without a display;
    // the QGuiApplication has to exist before fonts are used for the letter outlines.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Exit code 2 means a usage error, 1 that some file could not be written, 0 success.
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: drawpictures OUTPUT_DIRECTORY [ICON_THEME_DIRECTORY]\n");
        return 2;
    }
    // The output folder is not created here; if it is missing, every save fails and is counted.
    const QDir out(QString::fromLocal8Bit(argv[1]));

    const Picture pictures[] = {
        {"edit", 32, 32, drawEdit},
        {"identity", 38, 37, drawIdentity},
        {"filefind", 32, 32, drawFilefind},
        {"contents_toc", 32, 32, drawContentsToc},
        {"fonts", 32, 32, drawFonts},
        {"contents", 32, 32, drawContents},
        {"package", 32, 32, drawPackage},
        {"image0", 24, 24, drawArrowRight},
        {"image1", 24, 24, drawArrowLeft},
        {"image3", 18, 18, drawPreview},
        {"image4", 18, 18, drawSave},
        {"image5", 16, 16, drawExit},
        {"image6", 16, 16, drawWhatsThis},
        {"markupwhatsthis", 16, 16, drawMarkupWhatsThis},
    };

    int failures = 0;
    // A failed save is reported and counted, and the loop goes on to the next picture.
    for (const Picture &picture : pictures) {
        QImage image(picture.width, picture.height, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            picture.draw(painter);
        }
        const QString file = out.filePath(QLatin1String(picture.name) + QLatin1String(".png"));
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ++failures;
        }
    }
    // The icon is written only when a theme folder is given, and counts as one failure however
    // many of its files failed.
    if (argc == 3 && !writeAppIcon(QDir(QString::fromLocal8Bit(argv[2]))))
        ++failures;
    return failures ? 1 : 0;
}
