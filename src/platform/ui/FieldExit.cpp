#include "platform/ui/FieldExit.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QWidget>

namespace ui {

TFieldExit::TFieldExit(QWidget *field) : QObject(field), field_(field)
{
    field->installEventFilter(this);
    pending_ = field->hasFocus();
}

TFieldExit *TFieldExit::Of(QWidget *field, bool create)
{
    if (!field)
        return nullptr;
    if (auto *x = field->findChild<TFieldExit *>(QString(), Qt::FindDirectChildrenOnly))
        return x;
    return create ? new TFieldExit(field) : nullptr;
}

bool TFieldExit::Run()
{
    if (running_)
        return true;
    running_ = true;
    // Cleared first: a check that hands the focus back to the field arms it again.
    pending_ = false;
    bool passed = true;
    for (const ExitCheck &check : QList<ExitCheck>(checks_))
        if (!check()) {
            passed = false;
            break;
        }
    running_ = false;
    if (!passed)
        pending_ = true;
    return passed;
}

bool TFieldExit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != field_ || delivering_)
        return false;
    switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::KeyPress:
            pending_ = true;
            break;
        case QEvent::InputMethod:
            if (!static_cast<QInputMethodEvent *>(event)->commitString().isEmpty())
                pending_ = true;
            break;
        case QEvent::FocusOut: {
            // A menu, a popup list or another window taking the focus is no leaving
            // of the field, and neither is the window going away.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason || !field_->isVisible()
                || running_)
                return false;
            // The field finishes its own leaving first (caret off, text committed),
            // so that a check that gives the focus back finds it in order.
            delivering_ = true;
            QCoreApplication::sendEvent(field_, event);
            delivering_ = false;
            if (pending_)
                Run();
            return true;
        }
        default:
            break;
    }
    return false;
}

bool RunPendingExit(QWidget *window)
{
    if (!window)
        return true;
    for (QWidget *w = window->focusWidget(); w; w = w->parentWidget()) {
        if (TFieldExit *x = TFieldExit::Of(w))
            return !x->Pending() || x->Run();
        if (w == window)
            break;
    }
    return true;
}

}  // namespace ui
