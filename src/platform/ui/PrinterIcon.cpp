/*
 * Draws the printer button icons on a transparent pixmap: paper in, body and paper out, then a
 * disc when setup is true, or printed lines and a green arrow otherwise.
 */
#include "platform/ui/PrinterIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ui {

QIcon PrinterIcon(bool setup)
{
    // The pixmap is 48 by 48 pixels and the painter is scaled by 2, so the coordinates below lie
    // on a 24-unit grid drawn at twice its resolution.
    const qreal scale = 2.0;
    QPixmap pm(int(24 * scale), int(24 * scale));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 2, 10, 7));  // paper in
    p.setBrush(QColor(200, 200, 210));
    p.drawRoundedRect(QRectF(2, 8, 20, 9), 2, 2);  // body
    p.setBrush(Qt::white);
    // Drawn after the body, so the outgoing sheet covers the body from y 14 to 17.
    p.drawRect(QRectF(6, 14, 12, 8));  // paper out
    if (setup) {
        p.setBrush(QColor(255, 200, 0));
        p.drawEllipse(QPointF(18.5, 18.5), 4.5, 4.5);
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(QPointF(18.5, 18.5), 1.5, 1.5);
    } else {
        p.setPen(QPen(QColor(30, 30, 30), 0.8));
        for (qreal y : {16.5, 18.5, 20.5})
            p.drawLine(QPointF(8, y), QPointF(16, y));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 160, 0));
        QPainterPath arrow;
        arrow.moveTo(19, 9.5);
        arrow.lineTo(23, 12.5);
        arrow.lineTo(19, 15.5);
        arrow.closeSubpath();
        p.drawPath(arrow);
    }
    return QIcon(pm);
}

}  // namespace ui
