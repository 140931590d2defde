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
// - what an edit remembers of the user's edits (TEditMemory), which begins
//   anew with Qt's undo history whenever the program puts a text in (PutText).
#include <QComboBox>
#include <QLineEdit>
#include <QSet>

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

// What an edit remembers of the user's edits of its text since the program
// last put its text in, begun anew exactly when Qt's undo history is.
// - Where the user's next edit begins: the start of its selection, or its
//   cursor, followed while the edit's text is the one kept before that edit.
//   The edit tells where it stands after the change of text for typing and a
//   paste, but before it for an input method's commit, an undo and a redo:
//   then the place is not known.
// - The texts it has held that the rule would not keep again as they stand:
//   the program's text and each text kept after a user's edit, where it holds
//   a character the rule refuses or is longer than the limit (a value stored
//   before, and typing at it). An edit that leaves one of them again (an
//   undo, a redo) brings nothing new in and is kept as it stands. They are
//   held as hashes, so that what is remembered grows no faster than Qt's own
//   history.
// - The text the last refused edit left, while the edit can still redo it:
//   an edit that leaves exactly that text again is refused again, wherever
//   it began.
class TEditMemory {
public:
    explicit TEditMemory(TTextLimit limit = {}) : limit_(limit) {}
    // The limit of the line; set before its text is first put.
    void SetLimit(TTextLimit limit) { limit_ = limit; }
    TTextLimit Limit() const { return limit_; }

    // The program put its text in, and Qt's undo history began anew: what
    // was remembered before is forgotten.
    void Put(const QLineEdit *edit);
    // The user's edit has been handled: the edit's text is the kept one. A
    // refused edit is forgotten once nothing is left to redo.
    void Kept(const QLineEdit *edit);
    // At each change of the edit's selection or cursor.
    void Follow(const QLineEdit *edit, const QString &kept);
    // Where the user's edit being handled began, -1 when not known.
    int Start() const { return at_; }
    bool Holds(const QString &text) const;
    // The user's edit that left after was refused.
    void RememberRefusal(const QString &after) { refused_ = after; }
    // Whether text is what the last refused edit left.
    bool WasRefused(const QString &text) const { return refused_ && *refused_ == text; }

private:
    void hold(const QString &text);
    static int placeOf(const QLineEdit *edit);

    TTextLimit limit_;
    int at_ = -1;
    QSet<size_t> held_;
    std::optional<QString> refused_;
};

// The rule of a stored line on the user's edit that changed before into the
// edit's text (StorableTyping, the edit begun where memory says), within the
// memory's limit: the text kept, in place of the edit's text when line breaks
// were dropped or what it put in was cut to the limit (one step of the
// edit's undo, as the user's edit was), or nothing when the edit was taken
// back whole (refused, or over the limit) as one step of the edit's undo (a
// redo brings it back as a new edit of the user's), the text before it and
// the selection it replaced restored. A refusal is shown once the edit's
// handlers have returned, given the edit's text as the user's edit left it.
// A text the edit held is kept as it stands; the text of the last refused
// edit is refused again. The caller tells memory once the edit has been
// handled (TEditMemory::Kept).
std::optional<QString> KeepStorableTyping(QLineEdit *edit, const QString &before, TEditMemory &memory,
                                          const TypingRefusal &refusal);
// The rule of a line looked for, not stored (a search field, a code, a
// year): every line break the edit brings is dropped wherever it stands (a
// one-line field of a browser does the same), and the rest kept as typed,
// within the memory's limit. Answers as KeepStorableTyping, never refusing.
std::optional<QString> KeepSearchTyping(QLineEdit *edit, const QString &before, TEditMemory &memory);
// Shows the refusal of a user's edit once the handlers of that edit have
// returned (a box shown from inside them would take the focus mid-paste),
// unless the window that held the edit is hidden by then (closed at once);
// the focus goes back to the edit after it, when it is still there.
void ShowTypingRefusal(QLineEdit *edit, std::function<void()> show);

// Sets the edit's text as the program's, which begins Qt's undo history
// anew. An edit whose text does not change keeps its cursor and selection
// (its direction too), and one without any history is left alone (a text set
// again would drop an input method's composition).
void SetTextAnew(QLineEdit *edit, const QString &text);

// An edit whose text is stored: typing, a paste, a drop or an input method
// that brings a character no stored text may hold is taken back whole and
// the refusal shown (after the edit's handlers), line breaks at the ends of
// what it brings are dropped and the rest goes in, within the limit; a text
// the program sets is not checked. Set it up before connecting a handler of
// the edit's own changes: such a handler then finds the edit's text as kept
// (the signal's argument still holds the text as typed).
void RefuseUnstorableTyping(QLineEdit *edit, TypingRefusal refusal, TTextLimit limit = {});
// A one-line field whose text is looked for, not stored (KeepSearchTyping):
// no line break stays in it, whatever the edit brings; a paste the stored
// edits would refuse for another character goes in as pasted, without a
// word.
void DropLineBreaks(QLineEdit *edit, TTextLimit limit = {});
// The limit an edit was set up with by either (none for another edit).
TTextLimit LineLimit(const QLineEdit *edit);
// The program's text for an edit set up by either, or any line edit: Qt's
// undo history and what the edit remembers begin anew together, also when
// the text is the one shown.
void PutText(QLineEdit *edit, const QString &text);

}  // namespace ui
