#pragma once
// What typing into a plain edit or a typable choice needs: a handler that runs
// for the user's own changes only, a limit counted in code page 932 bytes, and
// the characters no stored text may hold taken back as they come.
#include <QComboBox>
#include <QLineEdit>
#include <QSet>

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

// What an edit remembers of the user's edits of its text since the program
// last put its text in.
// - Where the user's next edit begins: the start of its selection, or its
//   cursor, followed while the edit's text is the one kept before that edit.
//   The edit tells where it stands after the change of text for typing and a
//   paste, but before it for an input method's commit, an undo and a redo:
//   then the place is not known.
// - The texts it has held: the program's text and each text kept after a
//   user's edit. An edit that leaves one of them again (an undo, a redo,
//   typing put back) brings nothing new in and is kept as it stands.
// - The text the last refused edit left, while the edit can still redo it:
//   an edit that leaves exactly that text again is refused again, wherever
//   it began.
class TEditMemory {
public:
    // The program put its text in: what was held before is forgotten.
    void Put(const QLineEdit *edit)
    {
        held_.clear();
        held_.insert(edit->text());
        refused_.reset();
        at_ = placeOf(edit);
    }
    // The user's edit has been handled: the edit's text is the kept one. A
    // refused edit is forgotten once nothing is left to redo.
    void Kept(const QLineEdit *edit)
    {
        held_.insert(edit->text());
        if (!edit->isRedoAvailable())
            refused_.reset();
        at_ = placeOf(edit);
    }
    // At each change of the edit's selection or cursor.
    void Follow(const QLineEdit *edit, const QString &kept)
    {
        at_ = edit->text() == kept ? placeOf(edit) : -1;
    }
    // Where the user's edit being handled began, -1 when not known.
    int Start() const { return at_; }
    bool Holds(const QString &text) const { return held_.contains(text); }
    bool Refuses(const QString &text) const { return refused_ && *refused_ == text; }
    // The user's edit that left after was refused.
    void Refused(const QString &after) { refused_ = after; }

private:
    static int placeOf(const QLineEdit *edit)
    {
        return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    }
    int at_ = -1;
    QSet<QString> held_;
    std::optional<QString> refused_;
};

// How long a text is, for a limit on it.
enum class TextCount { Characters, Cp932Bytes };
int TextLength(const QString &text, TextCount count);
// A limit on what the user may type or paste into an edit (max 0: none).
// What an edit puts in is cut to fit, by whole characters, once the line
// breaks round a paste are dropped; the rest of the text stays whole, and
// typing that does not fit is taken back.
struct TTextLimit {
    int max = 0;
    TextCount count = TextCount::Characters;
};

// Takes the user's edit back whole as one step of the edit's undo (a redo
// brings it back as a new edit of the user's), the text before it and the
// selection it replaced restored; a password edit, whose undo only empties
// the line, gets the text before it and the cursor at the end of what the
// edit replaced. The edit's signals stay silent meanwhile: a handler of the
// user's edit finds the text taken back.
void TakeBack(QLineEdit *edit, const QString &before, const QString &after);
// The one-line rule on the user's edit of a stored text that changed before
// into the edit's text (StorableTyping, the edit begun where memory says): the
// text kept, in place of the edit's text when line breaks were dropped or
// what it put in was cut to the limit (one step of the edit's undo, as the
// user's edit was), or nothing when the edit was taken back and refusal is
// shown once the edit's handlers have returned, given the edit's text as the
// user's edit left it. A text the edit held is kept as it stands; the text of
// the last refused edit is refused again. With no refusal, what the rule
// would refuse is kept as typed (a search field). The caller tells memory
// once the edit has been handled (TEditMemory::Kept).
std::optional<QString> KeepStorableTyping(QLineEdit *edit, const QString &before, TEditMemory &memory,
                                          const TypingRefusal &refusal, TTextLimit limit = {});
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
// the edit's own changes: such a handler then finds the edit's text as kept
// (the signal's argument still holds the text as typed), and the text before
// the user's edit in TextBeforeTyping.
void RefuseUnstorableTyping(QLineEdit *edit, TypingRefusal refusal, TTextLimit limit = {});
// A one-line field whose text is looked for, not stored: line breaks at the
// ends of a paste (an ID copied from a spreadsheet cell) are dropped before
// the limit is counted; a paste the stored edits would refuse goes in as
// pasted, without a word.
void DropPastedLineBreaks(QLineEdit *edit, TTextLimit limit = {});
// For an edit set up by either: its text before the user's edit being
// handled (a handler of that edit may take it back to this), else its text.
QString TextBeforeTyping(const QLineEdit *edit);
// For an edit set up by either: whether it has held text since the program
// last put its text in (a handler's limit lets such a text stand).
bool HeldText(const QLineEdit *edit, const QString &text);

// Qt's line edit can be left by a redo with its cursor past the end of its
// text, or a selection that starts before it: the next character typed or
// pasted would then go in after a blank nobody typed, or replace one nobody
// selected. Puts such an edit right (the cursor at the end, the selection
// dropped); an edit in order is left as it is.
void RepairLineEdit(QLineEdit *edit);
// Repairs every line edit, an editable choice's among them, before a key, an
// input method's commit, a drop or a context menu reaches it. Installed on
// the application once, where it is set up.
void InstallLineEditRepair();

}  // namespace ui
