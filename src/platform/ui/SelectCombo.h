#pragma once
// A selection-only combo: its entries are picked with the mouse, the arrow
// keys or the wheel, never typed. Every other way text could reach it (a key
// that types or edits, a paste by key or by the middle mouse button, an input
// method) is refused with "▼ キー入力禁止！選択入力厳守！" and changes nothing,
// and nothing can be dropped on it; keys that type nothing (arrows, shift,
// function keys) pass. The combo may show a prompt while
// nothing is picked, blank its text when it is left, and write the picked
// entry's value into a field of a data source.
#include <QComboBox>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "platform/ui/FieldBinding.h"

namespace ui {

class TSelectCombo : public QComboBox, public TFieldControl {
    Q_OBJECT
public:
    TSelectCombo(QWidget *parent, const QString &name, const QStringList &items = {},
                 const QString &prompt = QString());

    static QString RefusalText();

    // Replaces the entries in one step; nothing is picked afterwards and the prompt shows.
    void SetItems(const QStringList &items);
    QStringList Items() const;

    // The text shown while nothing is picked (the design text).
    QString Prompt() const { return prompt_; }
    void SetPrompt(const QString &prompt) { prompt_ = prompt; }
    // Drops the pick and shows the prompt; runs no handler.
    void ShowPrompt();

    // A refused key leaves the text as it stands (else the text is blanked).
    void SetKeepTextOnRefusal(bool on) { keepTextOnRefusal_ = on; }

    // Leaving the combo blanks its text; the picked entry stays selected.
    void SetBlankOnExit(bool on) { blankOnExit_ = on; }
    bool BlankOnExit() const { return blankOnExit_; }

    // Bound to a field (SetDataSource, SetDataField), a pick writes the
    // entry's value into it (the entry's text unless values are given), the
    // row being put into edit first.
    void SetValues(const QStringList &values) { values_ = values; }

    // Asked before a pick is taken: false refuses it (the check shows its own
    // message); nothing is written and picked is not sent.
    void SetPickCheck(std::function<bool(int index)> check) { check_ = std::move(check); }
    // After a pick: the selection is dropped, and the focus moves on.
    void SetClearAfterPick(bool on) { clearAfterPick_ = on; }
    void SetNextFocus(QWidget *next) { next_ = next; }

signals:
    // The user picked entry index (after the field was written).
    void picked(int index);
    // A key was refused (after its message).
    void refused();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    // The edit inside: pastes by the middle mouse button, input methods.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Pick(int index);
    void Refuse();

    QString prompt_;
    QStringList values_;
    std::function<bool(int)> check_;
    QPointer<QWidget> next_;
    bool blankOnExit_ = false;
    bool keepTextOnRefusal_ = false;
    bool clearAfterPick_ = false;
};

}  // namespace ui
