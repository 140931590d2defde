#pragma once
// A list box of one-line texts. Add places a text in sorted order when Sorted
// is on, while Insert keeps a text where it is put. The texts are kept as one
// list of strings, not an item object a row, so a list of tens of thousands of
// staff is filled and emptied at the cost of copying its strings.
#include <QListView>
#include <QStringList>

namespace ui {

class TListBoxModel;

class TListBox : public QListView {
    Q_OBJECT
public:
    TListBox(QWidget *parent, const QString &name, bool sorted = false);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool on) { sorted_ = on; }

    int Add(const QString &text);  // returns the position
    // Replaces the texts; a sorted list sorts them (once, however many).
    void SetItems(const QStringList &texts);
    void Insert(int index, const QString &text);
    void Delete(int index);
    void Clear();
    int Count() const;
    QString ItemText(int index) const;  // empty beyond the list
    QStringList Items() const;
    // The current row (-1 for none); making a row current selects it alone.
    int currentRow() const { return currentIndex().row(); }
    void setCurrentRow(int row);
    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int index) { setCurrentRow(index); }
    QList<int> SelectedRows() const;  // in ascending order
    QRect RowRect(int row) const;     // the row's place in the viewport

signals:
    void itemClicked(int row);
    void itemSelectionChanged();
    void currentRowChanged(int row);

private:
    TListBoxModel *model_;
    bool sorted_;
};

}  // namespace ui
