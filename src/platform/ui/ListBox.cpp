#include "platform/ui/ListBox.h"

#include <QAbstractListModel>

#include "platform/ui/Cp932.h"

namespace ui {

// The texts, read-only to the view: rows change only through the list box.
class TListBoxModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(texts.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= texts.size())
            return {};
        return texts.at(index.row());
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
    }

    void Reset(QStringList list)
    {
        beginResetModel();
        texts = std::move(list);
        endResetModel();
    }
    void InsertAt(int row, const QString &text)
    {
        beginInsertRows({}, row, row);
        texts.insert(row, text);
        endInsertRows();
    }
    void RemoveAt(int row)
    {
        beginRemoveRows({}, row, row);
        texts.removeAt(row);
        endRemoveRows();
    }

    QStringList texts;
};

TListBox::TListBox(QWidget *parent, const QString &name, bool sorted)
    : QListView(parent), model_(new TListBoxModel(this)), sorted_(sorted)
{
    setObjectName(name);
    setModel(model_);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    // One line of text a row: the rows need not be measured one by one,
    // so removing a row from a list of thousands does not lay them all out.
    setUniformItemSizes(true);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) { emit itemClicked(index.row()); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TListBox::itemSelectionChanged);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { emit currentRowChanged(current.row()); });
}

int TListBox::Add(const QString &text)
{
    const QStringList &texts = model_->texts;
    qsizetype pos = texts.size();
    if (sorted_) {
        // Equal texts keep the order they came in.
        pos = 0;
        while (pos < texts.size() && !Cp932Less(text, texts.at(pos)))
            ++pos;
    }
    model_->InsertAt(int(pos), text);
    return int(pos);
}

void TListBox::SetItems(const QStringList &texts)
{
    QStringList items = texts;
    if (sorted_)
        SortCp932(items);
    model_->Reset(std::move(items));
}

void TListBox::Insert(int index, const QString &text) { model_->InsertAt(std::clamp(index, 0, Count()), text); }

void TListBox::Delete(int index)
{
    if (index >= 0 && index < Count())
        model_->RemoveAt(index);
}

void TListBox::Clear() { model_->Reset({}); }

int TListBox::Count() const { return int(model_->texts.size()); }

QString TListBox::ItemText(int index) const { return model_->texts.value(index); }

const QStringList &TListBox::Items() const { return model_->texts; }

void TListBox::setCurrentRow(int row)
{
    const QModelIndex index = model_->index(row, 0);
    switch (selectionMode()) {
    case SingleSelection:
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        break;
    case NoSelection:
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        break;
    default:
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::SelectCurrent);
        break;
    }
}

QList<int> TListBox::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &i : selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

QRect TListBox::RowRect(int row) const { return visualRect(model_->index(row, 0)); }

}  // namespace ui
