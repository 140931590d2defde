/*
 * Routes chosen event types of a control to a handler by installing a TEventRoute filter on it.
 * Each route is a child of the object it watches, so it is deleted together with that object. For
 * lists and grids, routeMouse adds a second route on the scroll area's viewport. The passing
 * wrapper turns a handler that takes nothing into one that lets the event go on to the control.
 */
#include "platform/ui/EventRoute.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace ui {

// The route is parented to the watched object, which owns and deletes it.
TEventRoute::TEventRoute(QObject *watched, const QList<QEvent::Type> &types, Handler handler)
    : QObject(watched), watched_(watched), types_(types), handler_(std::move(handler))
{
    watched->installEventFilter(this);
}

bool TEventRoute::eventFilter(QObject *watched, QEvent *event)
{
    // Events of other types go straight on; the handler decides for the listed ones.
    if (watched == watched_ && types_.contains(event->type()))
        return handler_(event);
    return false;
}

namespace {

// Mouse events of a list or a grid arrive at the area that shows its items.
void routeMouse(QWidget *control, const QList<QEvent::Type> &types, const TEventRoute::Handler &handler)
{
    new TEventRoute(control, types, handler);
    // A scroll area's items are painted on its viewport, which receives their mouse events, so the
    // viewport gets its own route with the same handler.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
        new TEventRoute(area->viewport(), types, handler);
}

template <class F>
TEventRoute::Handler passing(F handler)
{
    // The lambda copies the handler, and the route owns that copy.
    return [handler](QEvent *) {
        handler();
        // Returning false lets the control see the event as usual.
        return false;
    };
}

}  // namespace

void OnEvent(QWidget *control, const QList<QEvent::Type> &types, TEventRoute::Handler handler)
{
    new TEventRoute(control, types, std::move(handler));
}

void OnMouseMove(QWidget *control, std::function<void(QMouseEvent *)> handler)
{
    routeMouse(control, {QEvent::MouseMove}, [handler](QEvent *e) {
        handler(static_cast<QMouseEvent *>(e));
        return false;
    });
}

void OnMouseMove(QWidget *control, std::function<void()> handler)
{
    routeMouse(control, {QEvent::MouseMove}, passing(std::move(handler)));
}

void OnPointerOver(QWidget *control, std::function<void()> handler)
{
    // The handler runs on Enter and again on every move.
    routeMouse(control, {QEvent::Enter, QEvent::MouseMove}, passing(std::move(handler)));
}

void OnKey(QWidget *control, std::function<bool(QKeyEvent *)> handler)
{
    // Only here does the handler's result decide whether the key reaches the control.
    new TEventRoute(control, {QEvent::KeyPress},
                    [handler](QEvent *e) { return handler(static_cast<QKeyEvent *>(e)); });
}

void OnFocusIn(QWidget *control, std::function<void()> handler)
{
    new TEventRoute(control, {QEvent::FocusIn}, passing(std::move(handler)));
}

void OnFocusOut(QWidget *control, std::function<void()> handler)
{
    new TEventRoute(control, {QEvent::FocusOut}, passing(std::move(handler)));
}

void OnClick(QWidget *control, std::function<void()> handler)
{
    routeMouse(control, {QEvent::MouseButtonRelease}, passing(std::move(handler)));
}

}  // namespace ui
