#pragma once
// What typing into a plain edit or a typable choice needs: a handler that runs
// for the user's own changes only, a limit counted in code page 932 bytes, and
// the characters no stored text may hold taken back as they come.
#include <QComboBox>
#include <QLineEdit>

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

// Whether the user's edit from before to after brings a character no stored
// text may hold (db::HasUnstorableCharacter): one among the characters it put
// in, where it replaced a selection too. Such a character the text held
// already (a value stored before) is no reason to take the edit back.
bool BringsUnstorableCharacter(const QString &before, const QString &after);
// Takes the user's edit back whole: the text before it, the cursor at the end
// of what the edit replaced.
void TakeBack(QLineEdit *edit, const QString &before, const QString &after);
// An edit whose text is stored: typing, a paste, a drop or an input method
// that brings a character no stored text may hold is taken back whole; a text
// the program sets is not checked. Set it up before connecting a handler of
// the edit's own changes: such a handler then finds a refused edit taken back
// in the edit's text (the signal's argument still holds the refused text).
void RefuseUnstorableTyping(QLineEdit *edit);

}  // namespace ui
