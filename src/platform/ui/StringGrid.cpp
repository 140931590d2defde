#include "platform/ui/StringGrid.h"

#include <QHeaderView>

#include <cstdint>
#include <sys/mman.h>

namespace ui {

namespace {

// A working table sized to the whole staff takes tens of megabytes, touched
// once as it is filled: where the system offers huge pages for what asks for
// them, it costs a fraction of touching it page by page.
void preferHugePages(void *start, size_t bytes)
{
#ifdef MADV_HUGEPAGE
    constexpr uintptr_t huge = uintptr_t(2) << 20;
    const uintptr_t from = (reinterpret_cast<uintptr_t>(start) + huge - 1) & ~(huge - 1);
    const uintptr_t to = (reinterpret_cast<uintptr_t>(start) + bytes) & ~(huge - 1);
    if (to > from)
        ::madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
#else
    Q_UNUSED(start);
    Q_UNUSED(bytes);
#endif
}

// Grows the cells to the count, the new block asked for in huge pages.
void growCells(QVector<QString> &cells, qsizetype count)
{
    if (count > cells.capacity()) {
        cells.reserve(count);
        preferHugePages(cells.data(), size_t(count) * sizeof(QString));
    }
    cells.resize(count);
}

}  // namespace

// The cells in one block, row after row: a grid sized to the whole staff
// costs one allocation, not one per row.
class TStringGrid::Model : public QAbstractTableModel {
public:
    Model(QObject *parent, int cols, int rows) : QAbstractTableModel(parent), cols_(cols), rows_(rows)
    {
        cells_.resize(qsizetype(rows) * cols);
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : cols_;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return QVariant();
        return at(index.column(), index.row());
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!index.isValid() || role != Qt::EditRole)
            return false;
        set(index.column(), index.row(), value.toString());
        return true;
    }
    const QString &at(int col, int row) const { return cells_[qsizetype(row) * cols_ + col]; }
    QString &at(int col, int row) { return cells_[qsizetype(row) * cols_ + col]; }
    QString get(int col, int row) const
    {
        if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
            return QString();
        return at(col, row);
    }
    void set(int col, int row, const QString &text)
    {
        if (row < 0 || col < 0)
            return;
        // Writing beyond the grid grows it, as a working table must hold what it is given.
        if (col >= cols_)
            setCols(col + 1);
        if (row >= rows_)
            setRows(row + 1);
        at(col, row) = text;
        const QModelIndex i = index(row, col);
        emit dataChanged(i, i);
    }
    void setRow(int row, const QStringList &texts)
    {
        if (row < 0 || texts.isEmpty())
            return;
        if (texts.size() > cols_)
            setCols(texts.size());
        if (row >= rows_)
            setRows(row + 1);
        for (int c = 0; c < texts.size(); ++c)
            at(c, row) = texts[c];
        emit dataChanged(index(row, 0), index(row, texts.size() - 1));
    }
    void setRows(int n)
    {
        n = std::max(n, 0);
        if (n == rows_)
            return;
        beginResetModel();
        const int old = rows_;
        growCells(cells_, qsizetype(n) * cols_);
        rows_ = n;
        // Rows dropped give their memory back: a working table sized to the
        // whole staff for one view is small again once the view is left.
        if (n < old)
            cells_.squeeze();
        endResetModel();
    }
    void setCols(int n)
    {
        n = std::max(n, 0);
        if (n == cols_)
            return;
        beginResetModel();
        QVector<QString> cells;
        growCells(cells, qsizetype(rows_) * n);
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < std::min(n, cols_); ++c)
                cells[qsizetype(r) * n + c] = std::move(at(c, r));
        cells_ = std::move(cells);
        cols_ = n;
        endResetModel();
    }
    void clearAll()
    {
        for (QString &c : cells_)
            c.clear();
        if (rows_ > 0 && cols_ > 0)
            emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
    }
    void clearRow(int row)
    {
        if (row < 0 || row >= rows_)
            return;
        for (int c = 0; c < cols_; ++c)
            at(c, row).clear();
        if (cols_ > 0)
            emit dataChanged(index(row, 0), index(row, cols_ - 1));
    }
    QStringList rowList(int row) const
    {
        if (row < 0 || row >= rows_ || cols_ == 0)
            return {};
        const QString *first = &at(0, row);
        return QStringList(first, first + cols_);
    }
    int cols_;
    int rows_;
    QVector<QString> cells_;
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
int TStringGrid::RowCount() const { return model_->rows_; }
void TStringGrid::SetColCount(int n) { model_->setCols(n); }
void TStringGrid::SetRowCount(int n) { model_->setRows(n); }
QString TStringGrid::Cells(int col, int row) const { return model_->get(col, row); }
void TStringGrid::SetCell(int col, int row, const QString &text) { model_->set(col, row, text); }
QStringList TStringGrid::Row(int row) const { return model_->rowList(row); }
void TStringGrid::SetRow(int row, const QStringList &cells) { model_->setRow(row, cells); }
void TStringGrid::ClearCells() { model_->clearAll(); }
void TStringGrid::ClearRow(int row) { model_->clearRow(row); }

}  // namespace ui
