/*
 * Builds the ID template combo and handles its changes. The combo is filled from a fixed template
 * list. A change either reports that typed text is no template, or copies the chosen template into
 * the ID edit and empties the combo so it is ready for the next choice.
 */
#include "search/IdTemplateCombo.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/ui/Builder.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Typing.h"

namespace search {

QStringList IdTemplates()
{
    // The order of this list is the combo's item order, so an item index is an index into this
    // list.
    return {QStringLiteral("A000000"),  QStringLiteral("KA000000"), QStringLiteral("SA000000"),
            QStringLiteral("TA000000"), QStringLiteral("NA000000"), QStringLiteral("HA000000"),
            QStringLiteral("MA000000"), QStringLiteral("YA000000"), QStringLiteral("RA000000"),
            QStringLiteral("WA000000"), QStringLiteral("NN000000")};
}

QString IdTemplateTypedMessage() { return QStringLiteral("コード未設定"); }

QComboBox *NewIdTemplateCombo(QWidget *parent)
{
    QComboBox *combo = ui::NewTypableChoice(parent, QStringLiteral("CmbBoxIdHead"), IdTemplates(),
                                            QStringLiteral("ID Auto"));
    // Plain black text, whatever its group box's caption uses.
    ui::style::Apply(combo, ui::TLook().Color(Qt::black));
    QFont font = combo->font();
    // Bold is turned off after the style is applied, so the style does not override it.
    font.setBold(false);
    combo->setFont(font);
    return combo;
}

void IdTemplateChange(QComboBox *combo, QLineEdit *edit)
{
    // Typing leaves the combo without a selection; only a choice selects.
    const int index = combo->currentIndex();
    if (index < 0) {
        ui::ShowMessage(IdTemplateTypedMessage());
        return;
    }
    ui::PutText(edit, combo->itemText(index));
    // Going back to index -1 means that choosing the same template again is still a change of
    // index.
    combo->setCurrentIndex(-1);
    ui::EmptyEditText(combo);
    if (edit->isEnabled())
        edit->setFocus();
}

}  // namespace search
