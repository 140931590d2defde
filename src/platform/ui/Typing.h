#pragma once
// What typing into a plain edit or a typable choice needs: a handler that runs
// for the user's own changes only, a limit counted in code page 932 bytes, and
// the characters no stored text may hold taken back as they come.
#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <optional>

namespace ui {

// Runs the handler when the user picks an item or types into the combo, never
// when the program sets its items, index or text.
template <typename T>
void OnUserChange(QComboBox *combo, T *receiver, void (T::*handler)())
{
    QObject::connect(combo, &QComboBox::activated, receiver, handler);
    if (combo->lineEdit())
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, receiver, handler);
}

// Typing that would make the text longer than the bytes it may take in code
// page 932 (a full-width character counts 2) is refused; a text the program
// sets is not checked.
void LimitCp932Bytes(QLineEdit *edit, int bytes);

// What the user's edit from before to after may leave in a stored text: the
// text after it with the line breaks (CR, LF) at the start and the end of
// what the edit put in dropped (a cell copied from a spreadsheet brings one at
// its end), or nothing when what it put in still brings a character no stored
// text may hold (db::HasUnstorableCharacter: a line break inside it, a tab, a
// direction control). Such a character the text held already (a value stored
// before) is no reason to refuse the edit. What the edit put in lies between
// start, where the edit began (the start of the selection it replaced, or the
// cursor before it), and cursor, the cursor after it. Either may be -1, not
// known: the two texts tell then, which cannot when the text round the edit
// repeats what it put in.
std::optional<QString> StorableTyping(const QString &before, const QString &after, int cursor = -1,
                                      int start = -1);

// How a control shows that a typing was refused, given the edit's text with
// what was typed (the table layer's refusal names the field, a window may
// have its own words).
using TypingRefusal = std::function<void(const QString &typed)>;

// Where the user's next edit of an edit's text begins: the start of its
// selection, or its cursor, followed while the edit's text is the one kept
// before that edit. The edit tells where it stands after the change of text
// for typing and a paste, but before it for an input method's commit, an undo
// and a redo: then the place is not known.
class TEditStart {
public:
    // At each change of the edit's selection or cursor.
    void Follow(const QLineEdit *edit, const QString &kept)
    {
        at_ = edit->text() == kept ? placeOf(edit) : -1;
    }
    // Once the user's edit has been handled, or the program set the text:
    // the edit's text is the kept one.
    void SetFrom(const QLineEdit *edit) { at_ = placeOf(edit); }
    // The program set the text: an edit refused before cannot come back.
    void Forget()
    {
        refusedText_.clear();
        refusedAt_ = -1;
    }
    // Where the user's edit that left after began, -1 when not known. An edit
    // that leaves exactly the text of the last refused edit (a redo of it)
    // began where that one did.
    int For(const QString &after) const
    {
        if (at_ >= 0)
            return at_;
        return refusedAt_ >= 0 && after == refusedText_ ? refusedAt_ : -1;
    }
    // The user's edit that left after, begun at start, was refused.
    void Refused(const QString &after, int start)
    {
        refusedText_ = after;
        refusedAt_ = start;
    }

private:
    static int placeOf(const QLineEdit *edit)
    {
        return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    }
    int at_ = -1;
    QString refusedText_;
    int refusedAt_ = -1;
};

// Takes the user's edit back whole as one step of the edit's undo (a redo
// brings it back as a new edit of the user's), the text before it and the
// selection it replaced restored; a password edit, whose undo only empties
// the line, gets the text before it and the cursor at the end of what the
// edit replaced. The edit's signals stay silent meanwhile: a handler of the
// user's edit finds the text taken back.
void TakeBack(QLineEdit *edit, const QString &before, const QString &after);
// The one-line rule on the user's edit of a stored text that changed before
// into the edit's text (StorableTyping, the edit begun where start says): the
// text kept, in place of the edit's text when line breaks were dropped (one
// step of the edit's undo, as the user's edit was), or nothing when the edit
// was taken back and refusal is shown once the edit's handlers have returned,
// given the edit's text as the user's edit left it.
std::optional<QString> KeepStorableTyping(QLineEdit *edit, const QString &before, TEditStart &start,
                                          const TypingRefusal &refusal);
// Shows the refusal of a user's edit once the handlers of that edit have
// returned (a box shown from inside them would take the focus mid-paste),
// unless the window that held the edit is hidden by then (closed at once);
// the focus goes back to the edit after it, when it is still there.
void ShowTypingRefusal(QLineEdit *edit, std::function<void()> show);

// An edit whose text is stored: typing, a paste, a drop or an input method
// that brings a character no stored text may hold is taken back whole and
// the refusal shown (after the edit's handlers), line breaks at the ends of
// what it brings are dropped and the rest goes in; a text the program sets is
// not checked. Set it up before connecting a handler of the edit's own
// changes: such a handler then finds the edit's text as kept (the signal's
// argument still holds the text as typed), and the text before the user's
// edit in TextBeforeTyping.
void RefuseUnstorableTyping(QLineEdit *edit, TypingRefusal refusal);
// For an edit set up by RefuseUnstorableTyping: its text before the user's
// edit being handled (a handler of that edit may take it back to this), else
// its text.
QString TextBeforeTyping(const QLineEdit *edit);

}  // namespace ui
