#pragma once
// A grid bound to a data source: one line per visible row of the table, one
// column per field; the grid's current line follows the table's cursor.
#include <QAbstractTableModel>
#include <QPointer>
#include <QTableView>

#include "db/Table.h"

namespace ui {

class TDBGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDBGridModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}
    void SetDataSource(db::TDataSource *source);
    db::TTable *Table() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void Refresh();

private:
    QPointer<db::TDataSource> source_;
    QPointer<db::TTable> connectedTable_;
};

class TDBGrid : public QTableView {
    Q_OBJECT
public:
    TDBGrid(QWidget *parent, const QString &name, db::TDataSource *source = nullptr);
    void SetDataSource(db::TDataSource *source);
    db::TDataSource *DataSource() const { return source_; }
    TDBGridModel *GridModel() const { return model_; }

protected:
    void showEvent(QShowEvent *e) override;

private:
    void SyncCursor();
    TDBGridModel *model_;
    QPointer<db::TDataSource> source_;
    bool syncing_ = false;
};

}  // namespace ui
