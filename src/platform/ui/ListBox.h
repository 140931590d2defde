#pragma once
// A list box whose Add places an item in sorted order when Sorted is on, while
// Insert keeps an item where it is put.
#include <QListWidget>
#include <QStringList>

namespace ui {

class TListBox : public QListWidget {
    Q_OBJECT
public:
    TListBox(QWidget *parent, const QString &name, bool sorted = false);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool on) { sorted_ = on; }

    int Add(const QString &text);  // returns the position
    // Replaces the items; a sorted list sorts them (once, however many).
    void SetItems(const QStringList &texts);
    void Insert(int index, const QString &text);
    void Delete(int index);
    void Clear() { clear(); }
    int Count() const { return count(); }
    QString ItemText(int index) const;
    QStringList Items() const;
    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int index) { setCurrentRow(index); }

private:
    bool sorted_;
};

}  // namespace ui
