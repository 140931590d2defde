#pragma once
#include <QComboBox>
#include <QStringList>

namespace ui {
// Replaces a combo's items with the list (in its order) in one step; long
// look-up lists fill far faster this way than item by item.
void SetComboItems(QComboBox *combo, const QStringList &items);
// Makes the combo a choice that shows text while no item is chosen: editable,
// a typed text never becomes an item, nothing is completed; it holds the
// items, none chosen, and shows the text.
void SetUpChoice(QComboBox *combo, const QStringList &items, const QString &text, int visibleItems = 16);
// A choice that also takes typing: it shows text while no item is chosen,
// and a typed text never becomes an item.
QComboBox *NewTypableChoice(QWidget *parent, const QString &name, const QStringList &items, const QString &text,
                            int visibleItems = 16);
// Empties an editable combo's text as the program's (ui::PutText): the undo
// history of its edit ends with it, also when the text was empty already, so
// that nothing typed before comes back. Its items and chosen item stay.
void EmptyEditText(QComboBox *combo);
}  // namespace ui
