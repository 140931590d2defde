#pragma once
// The oblique depth look of the charts: a shape's back face is its front face
// moved by a depth offset (to the right and up), and the faces in between are
// filled in a darker shade. Every chart in depth is drawn with these calls; the
// chart itself draws the front faces over them.
#include <QColor>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

class QPainter;

namespace plot::depth {

// The shade of a face turned away from the light.
QColor Side(const QColor &c);
QColor Top(const QColor &c);

// The open box behind a plot area: back wall, left wall and floor, with grid
// lines at the given heights (on the back and left walls) and positions (on
// the back wall and the floor).
void Walls(QPainter &p, const QRectF &front, QPointF offset, const QColor &wall,
           const QList<qreal> &ys, const QList<qreal> &xs, const QPen &grid);

// The top and right faces of a box whose front face is `front`.
void Box(QPainter &p, const QRectF &front, QPointF offset, const QColor &fill, const QColor &edge);

// The body of a round marker whose front disc fills `front`.
void Cylinder(QPainter &p, const QRectF &front, QPointF offset, const QColor &fill, const QColor &edge);

// The band that a line sweeps when it is moved back by the offset.
void Ribbon(QPainter &p, const QPolygonF &line, QPointF offset, const QColor &color);

// A pie seen from above at a slant: `top` is the ellipse of its upper face,
// `thickness` the height of its rim. Slices run clockwise from `start` degrees
// (clockwise from twelve o'clock).
struct TSlice {
    qreal degrees = 0;
    QColor color;
};
void Pie(QPainter &p, const QRectF &top, qreal thickness, qreal start, const QList<TSlice> &slices);

// The point of the upper face's rim at `degrees` clockwise from twelve o'clock.
QPointF PieRim(const QRectF &top, qreal degrees);

}  // namespace plot::depth
