#include "DBGrid.h"

#include <QHeaderView>

namespace ui {

void TDBGridModel::SetDataSource(db::TDataSource *source)
{
    if (connectedTable_)
        disconnect(connectedTable_, nullptr, this, nullptr);
    source_ = source;
    connectedTable_ = Table();
    if (connectedTable_) {
        connect(connectedTable_, &db::TTable::dataChanged, this, &TDBGridModel::Refresh);
        connect(connectedTable_, &db::TTable::activeChanged, this, &TDBGridModel::Refresh);
        connect(connectedTable_, &db::TTable::stateChanged, this, &TDBGridModel::Refresh);
    }
    if (source_)
        connect(source_, &db::TDataSource::enabledChanged, this, &TDBGridModel::Refresh, Qt::UniqueConnection);
    Refresh();
}

db::TTable *TDBGridModel::Table() const { return source_ ? source_->DataSet() : nullptr; }

void TDBGridModel::Refresh()
{
    beginResetModel();
    endResetModel();
}

int TDBGridModel::rowCount(const QModelIndex &parent) const
{
    db::TTable *t = Table();
    if (parent.isValid() || !t || !t->Active() || !source_->Enabled())
        return 0;
    return t->RecordCount();
}

int TDBGridModel::columnCount(const QModelIndex &parent) const
{
    db::TTable *t = Table();
    return (parent.isValid() || !t) ? 0 : t->FieldCount();
}

QVariant TDBGridModel::data(const QModelIndex &index, int role) const
{
    db::TTable *t = Table();
    if (!t || !index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return t->CellText(index.row(), index.column());
}

QVariant TDBGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    db::TTable *t = Table();
    if (role != Qt::DisplayRole || !t)
        return QVariant();
    if (orientation == Qt::Horizontal && section < t->FieldCount())
        return t->Definition().fields[section].name;
    return QVariant();
}

TDBGrid::TDBGrid(QWidget *parent, const QString &name, db::TDataSource *source)
    : QTableView(parent), model_(new TDBGridModel(this))
{
    setObjectName(name);
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setDefaultSectionSize(22);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &cur) {
        db::TTable *t = model_->Table();
        if (syncing_ || !t || !t->Active() || !cur.isValid() || cur.row() == t->RecNo())
            return;
        syncing_ = true;
        t->MoveTo(cur.row());
        syncing_ = false;
    });
    SetDataSource(source);
}

void TDBGrid::SetDataSource(db::TDataSource *source)
{
    if (model_->Table())
        disconnect(model_->Table(), &db::TTable::scrolled, this, nullptr);
    source_ = source;
    model_->SetDataSource(source);
    if (model_->Table())
        connect(model_->Table(), &db::TTable::scrolled, this, &TDBGrid::SyncCursor);
    connect(model_, &QAbstractItemModel::modelReset, this, &TDBGrid::SyncCursor, Qt::UniqueConnection);
}

void TDBGrid::SyncCursor()
{
    db::TTable *t = model_->Table();
    // A hidden grid catches up when it is shown; walks stay cheap meanwhile.
    if (syncing_ || !isVisible() || !t || !t->Active() || t->RecNo() < 0)
        return;
    syncing_ = true;
    const QModelIndex i = model_->index(t->RecNo(), std::max(0, currentIndex().column()));
    if (i.isValid())
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    syncing_ = false;
}

void TDBGrid::showEvent(QShowEvent *e)
{
    QTableView::showEvent(e);
    SyncCursor();
}

}  // namespace ui
