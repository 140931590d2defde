#include "platform/ui/DBRadioGroup.h"

#include <QGridLayout>
#include <QRadioButton>

#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"

namespace ui {

TDBRadioGroup::TDBRadioGroup(QWidget *parent, const QString &name, const QString &caption,
                             db::TDataSource *source, const QString &field)
    : QGroupBox(caption, parent), field_(field), group_(new QButtonGroup(this)), grid_(new QGridLayout(this))
{
    setObjectName(name);
    grid_->setContentsMargins(8, 4, 8, 4);
    connect(group_, &QButtonGroup::idClicked, this, &TDBRadioGroup::ButtonClicked);
    SetDataSource(source);
}

db::TTable *TDBRadioGroup::Table() const { return source_ ? source_->DataSet() : nullptr; }

bool TDBRadioGroup::Usable() const
{
    const db::TTable *t = Table();
    return t && t->Active() && source_->Enabled() && t->FieldIndex(field_) >= 0;
}

void TDBRadioGroup::SetDataSource(db::TDataSource *source)
{
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &db::TDataSource::enabledChanged, this, &TDBRadioGroup::DataChange);
        connect(source_, &db::TDataSource::dataSetChanged, this, &TDBRadioGroup::Rebind);
    }
    Rebind();
}

void TDBRadioGroup::SetDataField(const QString &field)
{
    field_ = field;
    DataChange();
}

void TDBRadioGroup::Rebind()
{
    if (table_)
        disconnect(table_, nullptr, this, nullptr);
    table_ = Table();
    if (table_) {
        for (auto signal : {&db::TTable::scrolled, &db::TTable::dataChanged, &db::TTable::stateChanged})
            connect(table_, signal, this, &TDBRadioGroup::DataChange);
        connect(table_, &db::TTable::activeChanged, this, &TDBRadioGroup::DataChange);
        connect(table_, &db::TTable::fieldChanged, this, [this](int index) {
            if (table_ && index == table_->FieldIndex(field_))
                DataChange();
        });
    }
    DataChange();
}

void TDBRadioGroup::SetItems(const QStringList &items, const QStringList &values)
{
    for (QAbstractButton *b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    items_ = items;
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
    const QSignalBlocker block(group_);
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
    if (writing_)
        return;
    int index = -1;
    if (Usable()) {
        db::TTable *t = Table();
        index = values_.indexOf(t->Fields(t->FieldIndex(field_)).AsString());
    }
    ShowIndex(index);
}

void TDBRadioGroup::Write(int index)
{
    db::TTable *t = Table();
    if (!t || !source_->Enabled() || t->FieldIndex(field_) < 0)
        throw db::EDatabaseError(QStringLiteral("%1: no field to write").arg(objectName()));
    writing_ = true;
    try {
        EditCurrentRecord(t);
        t->Fields(t->FieldIndex(field_)).SetAsString(values_[index]);
    } catch (...) {
        writing_ = false;
        DataChange();
        throw;
    }
    writing_ = false;
    ShowIndex(index);
}

void TDBRadioGroup::SetItemIndex(int index)
{
    if (index < 0 || index >= items_.size() || index == index_)
        return;
    Write(index);
    emit clicked(index);
}

void TDBRadioGroup::ButtonClicked(int id)
{
    if (id == index_)
        return;
    if (readOnly_ || !Usable()) {
        ShowIndex(index_);
        return;
    }
    try {
        Write(id);
    } catch (const db::EDatabaseError &e) {
        ShowDataError(e);
        return;
    }
    emit clicked(id);
}

}  // namespace ui
