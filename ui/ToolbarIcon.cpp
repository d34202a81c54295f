/*
 * Paints the toolbar images in code and packs them into a QIcon. For each size and state, render
 * sets up a scaled painter, wraps it with the palette in a Pen, and draw picks the function for
 * the kind. The drawing functions paint back to front, so later shapes cover earlier ones. Colours
 * end up fixed in the pixels, so a changed palette needs a new call to make.
 */
#include "ui/ToolbarIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPolygonF>

#include <initializer_list>

namespace {

const QColor blue(0x3a, 0x7b, 0xd5);
const QColor yellow(0xe8, 0xb0, 0x2a);
const QColor green(0x2f, 0xa5, 0x4a);
const QColor red(0xdc, 0x3b, 0x30);
const QColor brown(0xb0, 0x7a, 0x45);

// Lines are drawn on half units so that a one-unit pen covers whole pixels at 16 pixels.
class Pen {
public:
    // Keeps references only: the painter and the palette must outlive it, as they do in render.
    Pen(QPainter& painter, const QPalette& palette) : m_painter(painter), m_palette(palette) {}

    QColor ink() const { return m_palette.color(QPalette::WindowText); }
    QColor paper() const { return m_palette.color(QPalette::Base); }

    // Sets pen and brush anew and leaves them set; the mitred joins keep the corners sharp.
    void shape(const QPainterPath& path, const QColor& fill)
    {
        m_painter.setPen(QPen(ink(), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        m_painter.setBrush(fill);
        m_painter.drawPath(path);
    }
    // The size includes the outline, so the path lies half a unit inside on each side: rect(4, 1,
    // 8, 6) runs from 4.5 to 11.5 across, and its pen covers 4 to 12.
    void rect(qreal x, qreal y, qreal w, qreal h, const QColor& fill)
    {
        QPainterPath path;
        path.addRect(x + 0.5, y + 0.5, w - 1, h - 1);
        shape(path, fill);
    }
    void line(qreal x1, qreal y1, qreal x2, qreal y2, const QColor& color, qreal width = 1.0)
    {
        m_painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
        m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    QPainter& painter() { return m_painter; }

private:
    QPainter& m_painter;
    const QPalette& m_palette;
};

QPainterPath polygon(std::initializer_list<QPointF> corners)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(corners)));
    // Without this the side from the last corner back to the first would have no outline.
    path.closeSubpath();
    return path;
}

QPainterPath page(qreal x, qreal y, qreal w, qreal h, qreal fold)
{
    return polygon({{x + 0.5, y + 0.5},
                    {x + w - fold - 0.5, y + 0.5},
                    {x + w - 0.5, y + fold + 0.5},
                    {x + w - 0.5, y + h - 0.5},
                    {x + 0.5, y + h - 0.5}});
}

void drawPage(Pen& pen, qreal x, qreal y, qreal w, qreal h)
{
    pen.shape(page(x, y, w, h, 4), pen.paper());
    // The path from page only cuts the corner off; these two strokes add the flap and must meet
    // the ends of the cut, hence 4.5: the fold of 4 plus the half unit.
    pen.line(x + w - 4.5, y + 0.5, x + w - 4.5, y + 4.5, pen.ink());
    pen.line(x + w - 4.5, y + 4.5, x + w - 0.5, y + 4.5, pen.ink());
}

void drawTextLines(Pen& pen, qreal x, qreal y, qreal w, int count)
{
    for (int i = 0; i < count; ++i)
        pen.line(x, y + 2 * i, x + w, y + 2 * i, blue);
}

void drawNew(Pen& pen)
{
    drawPage(pen, 2, 0, 12, 16);
    drawTextLines(pen, 4.5, 7.5, 7, 3);
}

void drawOpen(Pen& pen)
{
    pen.shape(polygon({{0.5, 3.5}, {5.5, 3.5}, {6.5, 5.5}, {13.5, 5.5}, {13.5, 13.5}, {0.5, 13.5}}),
              yellow.darker(115));
    pen.shape(polygon({{0.5, 13.5}, {3.5, 7.5}, {15.5, 7.5}, {12.5, 13.5}}), yellow);
}

void drawSave(Pen& pen)
{
    pen.shape(polygon({{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}}), blue);
    pen.rect(4, 1, 8, 6, pen.paper());
    pen.rect(9, 2, 2, 4, pen.ink());
    pen.rect(4, 9, 8, 6, pen.paper());
}

void drawCut(Pen& pen)
{
    pen.line(5.5, 10, 11, 1.5, pen.ink(), 1.4);
    pen.line(10.5, 10, 5, 1.5, pen.ink(), 1.4);
    QPainter& painter = pen.painter();
    // Drawn on the painter directly, since shape would outline the rings in ink.
    painter.setPen(QPen(red, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(4.5, 12.5), 2.5, 2.5);
    painter.drawEllipse(QPointF(11.5, 12.5), 2.5, 2.5);
}

void drawCopy(Pen& pen)
{
    drawPage(pen, 0, 0, 10, 12);
    drawPage(pen, 6, 4, 10, 12);
    drawTextLines(pen, 8, 10.5, 5.5, 3);
}

void drawPaste(Pen& pen)
{
    pen.rect(1, 2, 12, 14, brown);
    pen.rect(4, 0, 6, 4, pen.paper());
    drawPage(pen, 7, 6, 9, 10);
    drawTextLines(pen, 9, 11.5, 4.5, 2);
}

void drawStart(Pen& pen)
{
    pen.shape(polygon({{3.5, 1.5}, {14.5, 8}, {3.5, 14.5}}), green);
}

void drawCancel(Pen& pen)
{
    pen.shape(
        polygon(
            {{5.5, 1.5}, {10.5, 1.5}, {14.5, 5.5}, {14.5, 10.5}, {10.5, 14.5}, {5.5, 14.5}, {1.5, 10.5}, {1.5, 5.5}}),
        red);
    pen.rect(5, 7, 6, 2, Qt::white);
}

void drawTmConditions(Pen& pen)
{
    QPainterPath tube;
    tube.addRoundedRect(QRectF(4.5, 0.5, 4, 11), 2, 2);
    pen.shape(tube, pen.paper());
    QPainterPath bulb;
    bulb.addEllipse(QPointF(6.5, 12.5), 3, 3);
    pen.shape(bulb, red);
    // Painted after the bulb, so that the red column crosses the bulb's outline and joins its
    // filling.
    pen.line(6.5, 4.5, 6.5, 11, red, 2);
    // The ticks sit at 2.5, 4.5, 6.5 and 8.5, by turns long (to 14) and short (to 12.5).
    for (int tick = 0; tick < 4; ++tick)
        pen.line(10.5, 2.5 + 2 * tick, tick % 2 ? 12.5 : 14, 2.5 + 2 * tick, pen.ink());
}

void drawExit(Pen& pen)
{
    pen.rect(1, 1, 9, 15, pen.paper());
    pen.shape(polygon({{1.5, 1.5}, {6.5, 3.5}, {6.5, 15.5}, {1.5, 15.5}}), brown);
    pen.line(8.5, 8.5, 15, 8.5, green, 2);
    pen.line(12.5, 5.5, 15, 8.5, green, 2);
    pen.line(12.5, 11.5, 15, 8.5, green, 2);
}

void drawPrint(Pen& pen)
{
    drawPage(pen, 3, 0, 10, 7);
    // Overlaps the page by one unit, from 6 to 7, so that the page seems to stand in it.
    pen.rect(0, 6, 16, 7, QColor(0x9a, 0xa3, 0xad));
    pen.rect(3, 10, 10, 6, pen.paper());
    drawTextLines(pen, 5, 12.5, 6, 2);
    pen.line(13, 8.5, 14, 8.5, green, 1.5);
}

void drawAbout(Pen& pen)
{
    QPainterPath circle;
    circle.addEllipse(QPointF(8, 8), 7.5, 7.5);
    pen.shape(circle, blue);
    pen.line(8, 7, 8, 12, Qt::white, 2);
    // So short a line shows as a dot, formed by its round caps.
    pen.line(8, 4, 8, 4.2, Qt::white, 2.2);
}

void draw(ToolbarIcon::Kind kind, Pen& pen)
{
    using DrawFunction = void (*)(Pen&);
    // Indexed by Kind without a range check: the entries must keep the order of the enum, and a
    // new kind needs its function at the same place.
    static constexpr DrawFunction functions[] = {drawNew,          drawOpen,  drawSave,  drawCut,
                                                 drawCopy,         drawPaste, drawStart, drawCancel,
                                                 drawTmConditions, drawExit,  drawPrint, drawAbout};
    functions[kind](pen);
}

QPixmap render(ToolbarIcon::Kind kind, const QPalette& palette, int scale, qreal opacity)
{
    QPixmap pixmap(16 * scale, 16 * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Opacity applies to each drawing step, not to the finished image, so in a faded icon covered
    // shapes show through a little.
    painter.setOpacity(opacity);
    painter.scale(scale, scale);
    Pen pen(painter, palette);
    draw(kind, pen);
    return pixmap;
}

// Disabled images keep their shapes and fade into the background.
constexpr qreal disabledOpacity = 0.38;

} // namespace

QIcon ToolbarIcon::make(Kind kind, const QPalette& palette)
{
    QIcon icon;
    for (int scale : {1, 2}) {
        icon.addPixmap(render(kind, palette, scale, 1.0), QIcon::Normal);
        icon.addPixmap(render(kind, palette, scale, disabledOpacity), QIcon::Disabled);
    }
    return icon;
}
