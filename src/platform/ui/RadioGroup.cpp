/*
 * Keeps the radio buttons in one exclusive button group whose ids are item positions, so
 * ItemIndex, SetItemIndex and clicked all use indexes. SetItems rebuilds the buttons and Arrange
 * lays them out column by column.
 */
#include "platform/ui/RadioGroup.h"

#include <QGridLayout>
#include <QRadioButton>

namespace ui {

TRadioGroup::TRadioGroup(QWidget *parent, const QString &name, const QString &caption, const QStringList &items)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this))
{
    setObjectName(name);
    new QGridLayout(this);
    connect(group_, &QButtonGroup::idClicked, this, &TRadioGroup::clicked);
    SetItems(items);
}

void TRadioGroup::SetItems(const QStringList &items)
{
    // Each old button leaves the group and is deleted, so the new buttons hold ids 0 to size-1
    // alone.
    for (QAbstractButton *b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items[i], this);
        group_->addButton(b, i);
    }
    Arrange();
}

void TRadioGroup::SetColumns(int columns)
{
    columns_ = std::max(1, columns);
    Arrange();
}

void TRadioGroup::Arrange()
{
    auto *grid = static_cast<QGridLayout *>(layout());
    const QList<QAbstractButton *> buttons = group_->buttons();
    // Rows per column round up: 7 items in 3 columns give 3 rows, so item 4 goes to row 1, column
    // 1.
    const int perColumn = std::max<int>(1, (buttons.size() + columns_ - 1) / columns_);
    for (QAbstractButton *b : buttons)
        grid->removeWidget(b);
    for (QAbstractButton *b : buttons) {
        const int i = group_->id(b);
        grid->addWidget(b, i % perColumn, i / perColumn);
    }
}

QStringList TRadioGroup::Items() const
{
    QStringList out;
    for (QAbstractButton *b : group_->buttons())
        out << b->text();
    return out;
}

int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TRadioGroup::SetItemIndex(int index)
{
    if (index < 0) {
        // An exclusive group keeps one button on; let go of it to show none.
        group_->setExclusive(false);
        for (QAbstractButton *b : group_->buttons())
            b->setChecked(false);
        group_->setExclusive(true);
        return;
    }
    // An index with no button is ignored and the current choice stays.
    if (QAbstractButton *b = group_->button(index))
        b->setChecked(true);
}

}  // namespace ui
