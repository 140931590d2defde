#pragma once
// Routes events of a control to the window's handlers: the pointer moving
// over it, a key pressed in it, the focus coming or going, a click. A window
// says which handler serves which control where it builds the control,
// instead of sorting every event of its controls in one filter of its own.
#include <QEvent>
#include <QList>
#include <QObject>
#include <functional>

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace ui {

// Runs a handler for the events of the given types that reach one object; the
// handler returns true when it has dealt with the event, so that the object
// does not see it.
class TEventRoute : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<bool(QEvent *)>;
    TEventRoute(QObject *watched, const QList<QEvent::Type> &types, Handler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QObject *watched_;
    QList<QEvent::Type> types_;
    Handler handler_;
};

// Events of the given types of the control.
void OnEvent(QWidget *control, const QList<QEvent::Type> &types, TEventRoute::Handler handler);
// The pointer moving over the control, over the items of a list or grid too.
void OnMouseMove(QWidget *control, std::function<void(QMouseEvent *)> handler);
void OnMouseMove(QWidget *control, std::function<void()> handler);
// The same, and the pointer coming onto the control.
void OnPointerOver(QWidget *control, std::function<void()> handler);
// A key pressed in the control; the handler returns true when it took the key.
void OnKey(QWidget *control, std::function<bool(QKeyEvent *)> handler);
void OnFocusIn(QWidget *control, std::function<void()> handler);
// Every loss of the focus, whatever took it (another control, a menu, a popup
// list, another window), the event passed on. It checks nothing and no command
// runs it: a window uses it only for what follows the focus itself (the user
// window's ID edit hands the focus on to its view button). A handler that
// checks or takes in what a field holds is the field's exit check instead
// (ui::OnExit, FieldExit.h): it runs when a field that was entered or typed
// into is left for another control of its window, may refuse and keep the
// field, and a command from a tool-bar button or menu runs it first
// (ui::RunPendingExit).
void OnFocusOut(QWidget *control, std::function<void()> handler);
// A mouse button released over the control (a click into an edit).
void OnClick(QWidget *control, std::function<void()> handler);

}  // namespace ui
