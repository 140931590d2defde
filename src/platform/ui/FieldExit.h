#pragma once
// The check a field runs when it is left: it runs when the focus moves from
// the field to another control of its window, and a command can run it on
// demand. Tool-bar buttons and menus take no focus, so a command that reads
// the fields first calls RunPendingExit: the field still holding the focus is
// checked as if it had been left, once.
#include <QObject>
#include <QList>
#include <functional>
#include <type_traits>

class QWidget;

namespace ui {

// An exit check returns false when it refused what the field holds (it has
// shown its message and kept or reset the field).
using ExitCheck = std::function<bool()>;

class TFieldExit : public QObject {
    Q_OBJECT
public:
    // The exit checks of a field; null when it has none (created on request).
    static TFieldExit *Of(QWidget *field, bool create = false);

    void Add(ExitCheck check) { checks_ << std::move(check); }
    // The field was entered or typed into since its checks last passed.
    bool Pending() const { return pending_; }
    // Runs the checks in order, up to the first that refuses; true when all passed.
    bool Run();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TFieldExit(QWidget *field);
    QWidget *field_;
    QList<ExitCheck> checks_;
    bool pending_ = false;
    bool running_ = false;
    bool delivering_ = false;
};

// Adds a check to the field; a check that returns nothing always passes.
template <class F>
void OnExit(QWidget *field, F check)
{
    if constexpr (std::is_void_v<std::invoke_result_t<F>>)
        TFieldExit::Of(field, true)->Add([check]() mutable {
            check();
            return true;
        });
    else
        TFieldExit::Of(field, true)->Add(ExitCheck(std::move(check)));
}

// Runs the pending exit check of the field of the window that holds the focus
// (or of the field it lies in, as an edit inside a combo). False when the
// check refused: the command should stop. True when there was nothing to check.
bool RunPendingExit(QWidget *window);

}  // namespace ui
