#pragma once
// A data-aware radio group: one button per item, the item whose value the
// field holds is selected. A click of the user, or a selection made by the
// program through SetItemIndex, writes the item's value into the field (the
// row is put into edit first) and sends clicked; showing another record's
// value sends nothing.
#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

#include "platform/ui/FieldBinding.h"

class QAbstractButton;
class QGridLayout;

namespace ui {

class TDBRadioGroup : public QGroupBox, public TFieldControl {
    Q_OBJECT
public:
    TDBRadioGroup(QWidget *parent, const QString &name, const QString &caption = QString(),
                  db::TDataSource *source = nullptr, const QString &field = QString());


    // Items and the values they write (the items themselves when no values are given).
    void SetItems(const QStringList &items, const QStringList &values = {});
    QStringList Items() const { return items_; }
    QStringList Values() const { return values_; }
    void SetColumns(int columns);
    QAbstractButton *Button(int index) const;

    int ItemIndex() const { return index_; }
    // Selects an item as a click does: writes its value and sends clicked.
    // Choosing the selected item again changes nothing; an index outside the
    // items is not a choice. Throws db::EDatabaseError when the field cannot be set.
    void SetItemIndex(int index);

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { readOnly_ = on; }

signals:
    void clicked(int index);

private:
    void DataChange();
    void ShowIndex(int index);
    void ButtonClicked(int id);
    void Write(int index);
    void LayoutButtons();

    QStringList items_;
    QStringList values_;
    QButtonGroup *group_;
    QGridLayout *grid_;
    int columns_ = 1;
    int index_ = -1;
    bool readOnly_ = false;
};

}  // namespace ui
