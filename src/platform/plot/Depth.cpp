/*
 * Draws the hidden faces of the oblique depth charts with a QPainter: a shape's back is its front
 * moved by the offset, and the faces joining them are filled with the darker shades from Side and
 * Top. Walls paints the box behind a plot area, Box, Cylinder and Ribbon paint the bodies behind
 * bars, round markers and lines, and Pie paints a tilted pie with its rim. Each call saves and
 * restores the painter.
 */
#include "platform/plot/Depth.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>

namespace plot::depth {

QColor Side(const QColor &c) { return c.darker(145); }
QColor Top(const QColor &c) { return c.darker(115); }

static QPolygonF Quad(QPointF a, QPointF b, QPointF c, QPointF d)
{
    return QPolygonF({a, b, c, d});
}

void Walls(QPainter &p, const QRectF &front, QPointF offset, const QColor &wall,
           const QList<qreal> &ys, const QList<qreal> &xs, const QPen &grid)
{
    const QRectF back = front.translated(offset);
    const QPen edge(wall.darker(160), 0);
    p.save();
    p.setPen(edge);
    p.setBrush(Side(wall).lighter(125));
    p.drawPolygon(Quad(front.topLeft(), back.topLeft(), back.bottomLeft(), front.bottomLeft()));
    p.drawPolygon(Quad(front.bottomLeft(), front.bottomRight(), back.bottomRight(), back.bottomLeft()));
    p.setBrush(wall);
    p.drawRect(back);
    // Grid lines go over all three walls: each height runs across the back wall and along the left
    // wall, and each position runs up the back wall and along the floor.
    p.setPen(grid);
    for (qreal y : ys) {
        p.drawLine(QPointF(back.left(), y + offset.y()), QPointF(back.right(), y + offset.y()));
        p.drawLine(QPointF(front.left(), y), QPointF(back.left(), y + offset.y()));
    }
    for (qreal x : xs) {
        p.drawLine(QPointF(x + offset.x(), back.top()), QPointF(x + offset.x(), back.bottom()));
        p.drawLine(QPointF(x, front.bottom()), QPointF(x + offset.x(), back.bottom()));
    }
    p.restore();
}

void Box(QPainter &p, const QRectF &front, QPointF offset, const QColor &fill, const QColor &edge)
{
    p.save();
    p.setPen(QPen(edge, 0));
    p.setBrush(Top(fill));
    p.drawPolygon(Quad(front.topLeft(), front.topLeft() + offset, front.topRight() + offset, front.topRight()));
    p.setBrush(Side(fill));
    p.drawPolygon(Quad(front.topRight(), front.topRight() + offset, front.bottomRight() + offset, front.bottomRight()));
    p.restore();
}

void Cylinder(QPainter &p, const QRectF &front, QPointF offset, const QColor &fill, const QColor &edge)
{
    const qreal len = std::hypot(offset.x(), offset.y());
    // With no offset there is no direction to build the body along, so nothing is drawn.
    if (len <= 0)
        return;
    // n is the unit normal of the offset: for an offset of (3, -4), len is 5 and n is (0.8, 0.6),
    // so c ± r·n are the ends of the disc's diameter across the depth.
    const QPointF n(-offset.y() / len, offset.x() / len);
    const QPointF c = front.center();
    const qreal r = front.width() / 2;
    p.save();
    p.setPen(QPen(edge, 0));
    p.setBrush(Side(fill));
    p.drawEllipse(front.translated(offset));
    p.setPen(Qt::NoPen);
    p.drawPolygon(Quad(c + r * n, c + r * n + offset, c - r * n + offset, c - r * n));
    p.restore();
}

void Ribbon(QPainter &p, const QPolygonF &line, QPointF offset, const QColor &color)
{
    p.save();
    p.setPen(QPen(Side(color), 0));
    p.setBrush(Top(color));
    // One quad per segment; a line of fewer than two points draws nothing.
    for (int i = 0; i + 1 < line.size(); ++i)
        p.drawPolygon(Quad(line[i], line[i + 1], line[i + 1] + offset, line[i] + offset));
    p.restore();
}

QPointF PieRim(const QRectF &top, qreal degrees)
{
    const qreal t = qDegreesToRadians(degrees);
    // Screen y grows downward, so angles run clockwise: 90 degrees gives the right end of the
    // ellipse.
    return top.center() + QPointF(top.width() / 2 * std::sin(t), -top.height() / 2 * std::cos(t));
}

void Pie(QPainter &p, const QRectF &top, qreal thickness, qreal start, const QList<TSlice> &slices)
{
    const QRectF bottom = top.translated(0, thickness);
    p.save();
    // The rim shows only along the near half, from three to nine o'clock
    // (90 to 270 degrees, or 450 to 630 once a slice has passed twelve).
    qreal from = start;
    for (const TSlice &s : slices) {
        for (qreal near : {90.0, 450.0}) {
            if (thickness <= 0)
                break;
            // Clips the slice to the near half: a slice from 60 over 90 degrees gives a = 90 and b
            // = 150.
            const qreal a = std::max(from, near), b = std::min(from + s.degrees, near + 180);
            if (b <= a)
                continue;
            QPainterPath rim;
            // Qt counts arc angles anticlockwise from three o'clock, hence 90 minus the angle; the
            // path runs along the top arc, down, back along the lower arc and up.
            rim.arcMoveTo(top, 90 - a);
            rim.arcTo(top, 90 - a, -(b - a));
            rim.lineTo(PieRim(bottom, b));
            rim.arcTo(bottom, 90 - b, b - a);
            rim.closeSubpath();
            p.setPen(QPen(Side(s.color).darker(130), 0));
            p.setBrush(Side(s.color));
            p.drawPath(rim);
        }
        from += s.degrees;
    }
    // The faces come after every rim, so each face lies over the rims' upper edges.
    from = start;
    for (const TSlice &s : slices) {
        QPainterPath face;
        face.moveTo(top.center());
        face.arcTo(top, 90 - from, -s.degrees);
        face.closeSubpath();
        p.setPen(QPen(s.color.darker(150), 0));
        p.setBrush(s.color);
        p.drawPath(face);
        from += s.degrees;
    }
    p.restore();
}

}  // namespace plot::depth
