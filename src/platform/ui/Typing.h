#pragma once
// What typing into a plain edit or a typable choice needs: a handler that runs
// for the user's own changes only, and a limit counted in code page 932 bytes.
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

}  // namespace ui
