/*
 * Fills and sets up combo boxes. Whole lists go in through a string model, editable choices
 * neither add nor complete typed text, and an edit text is emptied through PutText.
 */
#include "platform/ui/Combo.h"

#include <QLineEdit>
#include <QStringListModel>

#include "platform/ui/Typing.h"

namespace ui {

void SetComboItems(QComboBox *combo, const QStringList &items)
{
    // A QStringListModel already in place is reused; any other model is replaced by one the combo
    // owns.
    auto *model = qobject_cast<QStringListModel *>(combo->model());
    if (!model) {
        model = new QStringListModel(combo);
        combo->setModel(model);
    }
    model->setStringList(items);
    // Nothing is chosen after the list is swapped.
    combo->setCurrentIndex(-1);
}

void SetUpChoice(QComboBox *combo, const QStringList &items, const QString &text, int visibleItems)
{
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setMaxVisibleItems(visibleItems);
    combo->addItems(items);
    // Setting the index to -1 on an editable combo clears its edit text, so the text is put in
    // afterwards.
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}

QComboBox *NewTypableChoice(QWidget *parent, const QString &name, const QStringList &items, const QString &text,
                            int visibleItems)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    SetUpChoice(combo, items, text, visibleItems);
    return combo;
}

void EmptyEditText(QComboBox *combo)
{
    // A combo that is not editable has no line edit and is left as it is.
    if (QLineEdit *edit = combo->lineEdit())
        PutText(edit, QString());
}

}  // namespace ui
