/*
 * Keeps a QButtonGroup of radio buttons laid out in a grid, the button ids equal to the item
 * indexes, and shows the field by checking the button whose entry in values_ equals the binding's
 * text. Every binding change calls DataChange. A user click goes through ButtonClicked and a
 * choice by the program goes through SetItemIndex. Both write through Write, which shows the
 * record's value again and rethrows when the field refuses.
 */
#include "platform/ui/DBRadioGroup.h"

#include <QGridLayout>
#include <QRadioButton>

#include "platform/ui/DBGrid.h"

namespace ui {

TDBRadioGroup::TDBRadioGroup(QWidget *parent, const QString &name, const QString &caption,
                             db::TDataSource *source, const QString &field)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), grid_(new QGridLayout(this))
{
    setObjectName(name);
    binding_ = new TFieldBinding(this, [this](unsigned) { DataChange(); }, field);
    grid_->setContentsMargins(8, 4, 8, 4);
    connect(group_, &QButtonGroup::idClicked, this, &TDBRadioGroup::ButtonClicked);
    SetDataSource(source);
}

void TDBRadioGroup::SetItems(const QStringList &items, const QStringList &values)
{
    for (QAbstractButton *b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    items_ = items;
    // Values of another length are ignored: with 3 items and 2 values the items themselves are
    // written.
    values_ = values.size() == items.size() ? values : items;
    for (int i = 0; i < items_.size(); ++i) {
        auto *b = new QRadioButton(items_[i], this);
        b->setObjectName(QStringLiteral("%1Item%2").arg(objectName()).arg(i));
        group_->addButton(b, i);
    }
    LayoutButtons();
    DataChange();
}

void TDBRadioGroup::SetColumns(int columns)
{
    columns_ = std::max(1, columns);
    LayoutButtons();
}

void TDBRadioGroup::LayoutButtons()
{
    // Items fill the columns from top to bottom, as many rows as the widest column needs.
    const int n = items_.size();
    // Example: 5 items in 2 columns give 3 rows; item 3 lands in row 0, column 1.
    const int rows = std::max(1, (n + columns_ - 1) / columns_);
    for (int i = 0; i < n; ++i) {
        QAbstractButton *b = group_->button(i);
        grid_->removeWidget(b);
        grid_->addWidget(b, i % rows, i / rows);
    }
}

QAbstractButton *TDBRadioGroup::Button(int index) const { return group_->button(index); }

void TDBRadioGroup::ShowIndex(int index)
{
    index_ = index;
    // Changing checked states here sends no group signal.
    const QSignalBlocker block(group_);
    // A value missing from values_ (indexOf gives -1) or an index without a button shows no
    // selection and sets index_ to -1.
    if (index < 0 || !group_->button(index)) {
        // An exclusive group keeps one button on; let go of it to show none.
        group_->setExclusive(false);
        for (QAbstractButton *b : group_->buttons())
            b->setChecked(false);
        group_->setExclusive(true);
        index_ = -1;
        return;
    }
    group_->button(index)->setChecked(true);
}

void TDBRadioGroup::DataChange()
{
    ShowIndex(binding_->Usable() ? values_.indexOf(binding_->Text()) : -1);
}

void TDBRadioGroup::Write(int index)
{
    try {
        binding_->Write(values_[index]);
    } catch (...) {
        // The display goes back to the value the record holds before the error goes on to the
        // caller.
        DataChange();
        throw;
    }
    ShowIndex(index);
}

void TDBRadioGroup::SetItemIndex(int index)
{
    // An index outside the items or the one already selected writes nothing and sends no clicked.
    if (index < 0 || index >= items_.size() || index == index_)
        return;
    Write(index);
    emit clicked(index);
}

void TDBRadioGroup::ButtonClicked(int id)
{
    if (id == index_)
        return;
    // The click is undone on screen by checking the previous button again (or none).
    if (readOnly_ || !binding_->Usable()) {
        ShowIndex(index_);
        return;
    }
    try {
        Write(id);
    } catch (const db::EDatabaseError &e) {
        // The refusal is shown and clicked is not sent.
        ShowDataError(e);
        return;
    }
    emit clicked(id);
}

}  // namespace ui
