#pragma once
// The rules on what the user types or pastes into a line, in one place:
// - a handler that runs for the user's own changes only;
// - a limit on a line's length (ui::TTextLimit), counted once the line breaks
//   round a paste are dropped;
// - a stored line (RefuseUnstorableTyping): line breaks at the ends of what an
//   edit brings dropped, and an edit that still brings a character no stored
//   text may hold taken back whole, with the refusal shown;
// - a line looked for, not stored (DropLineBreaks): every line break an edit
//   brings dropped, the rest kept as typed;
// - what an edit remembers of the user's edits, which begins anew with Qt's
//   undo history whenever the program puts a text in (PutText).
#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <optional>

#include "platform/ui/TextLimit.h"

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

// Shows the refusal of a user's edit once the handlers of that edit have
// returned (a box shown from inside them would take the focus mid-paste),
// unless the window that held the edit is hidden by then (closed at once);
// the focus goes back to the edit after it, when it is still there.
void ShowTypingRefusal(QLineEdit *edit, std::function<void()> show);

// An edit whose text is stored: typing, a paste, a drop or an input method
// that brings a character no stored text may hold is taken back whole and
// the refusal shown (after the edit's handlers), line breaks at the ends of
// what it brings are dropped and the rest goes in, within the limit; a text
// the program sets is not checked. Set it up before connecting a handler of
// the edit's own changes: such a handler then finds the edit's text as kept,
// the text before it when the rule took the edit back (the signal's argument
// still holds the text as typed).
void RefuseUnstorableTyping(QLineEdit *edit, TypingRefusal refusal, TTextLimit limit = {});
// A one-line field whose text is looked for, not stored: every line break
// an edit brings (CR, LF, VT, FF, NEL, the line and paragraph separators) is
// dropped wherever it stands and the rest kept as typed, a tab too, within
// the limit; a paste the stored edits would refuse for another character
// goes in as pasted, without a word.
void DropLineBreaks(QLineEdit *edit, TTextLimit limit = {});
// The limit of an edit set up by either (none for another edit), and a new
// one, which begins the edit's undo anew as the program's put of its text.
TTextLimit LineLimit(const QLineEdit *edit);
void SetLineLimit(QLineEdit *edit, TTextLimit limit);

// The program's text for a line edit, whatever empties or fills it: Qt's
// undo history and what an edit set up by the rules remembers of the user's
// edits begin anew together, also when the text is the one shown (a clear()
// of an empty edit, or a setText of the same text, would leave one of them
// going on). An edit whose text stays keeps its cursor and selection, its
// direction too.
void PutText(QLineEdit *edit, const QString &text);

}  // namespace ui
