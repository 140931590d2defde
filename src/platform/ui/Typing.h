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
// before) is no reason to refuse the edit. The cursor after the edit, at the
// end of what it put in, tells where that lies when the text round it repeats
// what was put in; -1 when it is not known.
std::optional<QString> StorableTyping(const QString &before, const QString &after, int cursor = -1);
// Takes the user's edit back whole: the text before it, the cursor at the end
// of what the edit replaced.
void TakeBack(QLineEdit *edit, const QString &before, const QString &after);
// Puts what StorableTyping kept of the user's edit in place of the text it
// left, the cursor still after what the edit put in.
void KeepTyping(QLineEdit *edit, const QString &after, const QString &kept);
// Shows the refusal of a user's edit once the handlers of that edit have
// returned (a box shown from inside them would take the focus mid-paste),
// unless the edit is gone by then; the focus goes back to the edit after it.
void ShowTypingRefusal(QLineEdit *edit, std::function<void()> show);

// How a control shows that a typing was refused, given the edit's text with
// what was typed (the table layer's refusal names the field, a window may
// have its own words).
using TypingRefusal = std::function<void(const QString &typed)>;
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
