#include "platform/ui/SelectCombo.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/ui/Combo.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldExit.h"

namespace ui {

QString TSelectCombo::RefusalText() { return QStringLiteral("▼ キー入力禁止！選択入力厳守！"); }

TSelectCombo::TSelectCombo(QWidget *parent, const QString &name, const QStringList &items, const QString &prompt)
    : QComboBox(parent), prompt_(prompt)
{
    setObjectName(name);
    // Editable so that it can show its prompt and a blanked text; the key
    // guard keeps anything from being typed, pasted or dropped into it.
    SetUpChoice(this, items, prompt);
    lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    lineEdit()->setAcceptDrops(false);
    // Written by the combo only; it shows nothing of the row.
    binding_ = new TFieldBinding(this, nullptr);
    connect(this, &QComboBox::activated, this, &TSelectCombo::Pick);
    OnExit(this, [this] {
        if (blankOnExit_)
            setEditText(QString());
    });
}

void TSelectCombo::SetItems(const QStringList &items)
{
    SetComboItems(this, items);
    ShowPrompt();
}

QStringList TSelectCombo::Items() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << itemText(i);
    return out;
}

void TSelectCombo::ShowPrompt()
{
    setCurrentIndex(-1);
    setEditText(prompt_);
}

void TSelectCombo::Refuse()
{
    if (!keepTextOnRefusal_)
        setEditText(QString());
    ShowMessage(RefusalText());
    emit refused();
}

void TSelectCombo::keyPressEvent(QKeyEvent *e)
{
    const int key = e->key();
    const bool types = (!e->text().isEmpty() && key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Escape)
                       || key == Qt::Key_Delete;
    if (types) {
        e->accept();
        Refuse();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void TSelectCombo::inputMethodEvent(QInputMethodEvent *e)
{
    if (!e->commitString().isEmpty()) {
        e->accept();
        Refuse();
        return;
    }
    QComboBox::inputMethodEvent(e);
}

void TSelectCombo::Pick(int index)
{
    if (index < 0 || index >= count())
        return;
    if (check_ && !check_(index))
        return;
    bool written = true;
    if (binding_->DataSource() && !binding_->DataField().isEmpty()) {
        try {
            binding_->Write(index < values_.size() ? values_[index] : itemText(index));
        } catch (const db::EDatabaseError &e) {
            ShowDataError(e);
            written = false;
        }
    }
    if (written)
        emit picked(index);
    if (clearAfterPick_)
        setCurrentIndex(-1);
    if (next_)
        next_->setFocus();
}

}  // namespace ui
