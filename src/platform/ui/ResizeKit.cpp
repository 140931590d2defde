#include "platform/ui/ResizeKit.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

#include <algorithm>

namespace ui {

TResizeKit::TResizeKit(QWidget *form) : QObject(form), form_(form)
{
    form_->installEventFilter(this);
}

TResizeKit *TResizeKit::Attach(QWidget *form)
{
    if (!form)
        return nullptr;
    // One helper per form: a second one would scale the already scaled controls.
    if (auto *existing = form->findChild<TResizeKit *>(QString(), Qt::FindDirectChildrenOnly)) {
        existing->Capture();
        return existing;
    }
    auto *kit = new TResizeKit(form);
    kit->Capture();
    return kit;
}

void TResizeKit::Capture()
{
    designSize_ = form_->size();
    items_.clear();
    const QList<QWidget *> widgets = form_->findChildren<QWidget *>();
    items_.reserve(widgets.size());
    for (QWidget *w : widgets) {
        // Separate windows (dialogs, popups) owned by the form keep their own size.
        if (w->isWindow())
            continue;
        // A layout already places these; moving them by hand would fight it.
        QWidget *parent = w->parentWidget();
        if (parent && parent->layout())
            continue;
        const QFont font = w->font();
        Item item;
        item.widget = w;
        item.designGeometry = w->geometry();
        item.designFontPixels = font.pixelSize() > 0 ? font.pixelSize() : 0;
        item.designFontPoints = font.pixelSize() > 0 ? 0 : std::max<qreal>(font.pointSizeF(), 0);
        items_.append(item);
    }
}

void TResizeKit::Apply()
{
    if (applying_ || designSize_.width() <= 0 || designSize_.height() <= 0)
        return;
    applying_ = true;
    const qreal sx = qreal(form_->width()) / designSize_.width();
    const qreal sy = qreal(form_->height()) / designSize_.height();
    const qreal fontScale = std::min(sx, sy);
    for (const Item &item : std::as_const(items_)) {
        QWidget *w = item.widget;
        if (!w)
            continue;
        // Always from the design values: scaling the current ones would drift
        // with rounding and never find the way back to the design size.
        // Edges are rounded rather than sizes so neighbouring controls stay flush.
        const QRect &d = item.designGeometry;
        const int left = qRound(d.x() * sx);
        const int top = qRound(d.y() * sy);
        const int right = qRound((d.x() + d.width()) * sx);
        const int bottom = qRound((d.y() + d.height()) * sy);
        const QRect target(left, top, std::max(right - left, 0), std::max(bottom - top, 0));
        if (w->geometry() != target)
            w->setGeometry(target);

        QFont font = w->font();
        if (item.designFontPixels > 0) {
            const int pixels = std::max(1, qRound(item.designFontPixels * fontScale));
            if (font.pixelSize() != pixels) {
                font.setPixelSize(pixels);
                w->setFont(font);
            }
        } else if (item.designFontPoints > 0) {
            const qreal points = std::max<qreal>(1.0, item.designFontPoints * fontScale);
            if (!qFuzzyCompare(font.pointSizeF(), points) || font.pixelSize() > 0) {
                font.setPointSizeF(points);
                w->setFont(font);
            }
        }
    }
    applying_ = false;
}

bool TResizeKit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == form_ && event->type() == QEvent::Resize)
        Apply();
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
