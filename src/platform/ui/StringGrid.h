#pragma once
// A string grid: text cells addressed by column and row, growable, shown as a table.
#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <QVector>

namespace ui {

class TStringGrid : public QTableView {
    Q_OBJECT
public:
    TStringGrid(QWidget *parent, const QString &name, int colCount, int rowCount);

    int ColCount() const;
    int RowCount() const;
    void SetColCount(int n);
    void SetRowCount(int n);

    QString Cells(int col, int row) const;
    void SetCell(int col, int row, const QString &text);
    QStringList Row(int row) const;
    // Writes the row's cells from column 0 on in one step (one repaint of the
    // row, as a walk done by code must not repaint cell by cell); cells after
    // the given ones keep their text.
    void SetRow(int row, const QStringList &cells);
    // Empties every cell (the size stays).
    void ClearCells();
    void ClearRow(int row);

private:
    class Model;
    Model *model_;
};

}  // namespace ui
