#include "platform/ui/StringGrid.h"

#include <QHeaderView>

namespace ui {

class TStringGrid::Model : public QAbstractTableModel {
public:
    Model(QObject *parent, int cols, int rows) : QAbstractTableModel(parent), cols_(cols)
    {
        cells_.resize(rows);
        for (auto &r : cells_)
            r.resize(cols);
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : cells_.size();
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : cols_;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return QVariant();
        return cells_[index.row()][index.column()];
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!index.isValid() || role != Qt::EditRole)
            return false;
        set(index.column(), index.row(), value.toString());
        return true;
    }
    QString get(int col, int row) const
    {
        if (row < 0 || row >= cells_.size() || col < 0 || col >= cols_)
            return QString();
        return cells_[row][col];
    }
    void set(int col, int row, const QString &text)
    {
        if (row < 0 || col < 0)
            return;
        // Writing beyond the grid grows it, as a working table must hold what it is given.
        if (col >= cols_)
            setCols(col + 1);
        if (row >= cells_.size())
            setRows(row + 1);
        cells_[row][col] = text;
        const QModelIndex i = index(row, col);
        emit dataChanged(i, i);
    }
    void setRow(int row, const QStringList &texts)
    {
        if (row < 0 || texts.isEmpty())
            return;
        if (texts.size() > cols_)
            setCols(texts.size());
        if (row >= cells_.size())
            setRows(row + 1);
        QVector<QString> &r = cells_[row];
        for (int c = 0; c < texts.size(); ++c)
            r[c] = texts[c];
        emit dataChanged(index(row, 0), index(row, texts.size() - 1));
    }
    void setRows(int n)
    {
        n = std::max(n, 0);
        if (n == cells_.size())
            return;
        beginResetModel();
        const int old = cells_.size();
        cells_.resize(n);
        for (int r = old; r < n; ++r)
            cells_[r].resize(cols_);
        endResetModel();
    }
    void setCols(int n)
    {
        n = std::max(n, 0);
        if (n == cols_)
            return;
        beginResetModel();
        cols_ = n;
        for (auto &r : cells_)
            r.resize(n);
        endResetModel();
    }
    void clearAll()
    {
        for (auto &r : cells_)
            for (auto &c : r)
                c.clear();
        if (!cells_.isEmpty() && cols_ > 0)
            emit dataChanged(index(0, 0), index(cells_.size() - 1, cols_ - 1));
    }
    void clearRow(int row)
    {
        if (row < 0 || row >= cells_.size())
            return;
        for (auto &c : cells_[row])
            c.clear();
        if (cols_ > 0)
            emit dataChanged(index(row, 0), index(row, cols_ - 1));
    }
    QStringList rowList(int row) const
    {
        if (row < 0 || row >= cells_.size())
            return {};
        return QStringList(cells_[row].begin(), cells_[row].end());
    }
    int cols_;
    QVector<QVector<QString>> cells_;
};

TStringGrid::TStringGrid(QWidget *parent, const QString &name, int colCount, int rowCount)
    : QTableView(parent), model_(new Model(this, colCount, rowCount))
{
    setObjectName(name);
    setModel(model_);
    horizontalHeader()->setVisible(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(24);
    horizontalHeader()->setDefaultSectionSize(64);
}

int TStringGrid::ColCount() const { return model_->cols_; }
int TStringGrid::RowCount() const { return model_->cells_.size(); }
void TStringGrid::SetColCount(int n) { model_->setCols(n); }
void TStringGrid::SetRowCount(int n) { model_->setRows(n); }
QString TStringGrid::Cells(int col, int row) const { return model_->get(col, row); }
void TStringGrid::SetCell(int col, int row, const QString &text) { model_->set(col, row, text); }
QStringList TStringGrid::Row(int row) const { return model_->rowList(row); }
void TStringGrid::SetRow(int row, const QStringList &cells) { model_->setRow(row, cells); }
void TStringGrid::ClearCells() { model_->clearAll(); }
void TStringGrid::ClearRow(int row) { model_->clearRow(row); }

}  // namespace ui
