#include "platform/ui/ListBox.h"

#include "platform/ui/Cp932.h"

namespace ui {

TListBox::TListBox(QWidget *parent, const QString &name, bool sorted) : QListWidget(parent), sorted_(sorted)
{
    setObjectName(name);
    // One line of text an item: the rows need not be measured one by one,
    // so removing a row from a list of thousands does not lay them all out.
    setUniformItemSizes(true);
}

int TListBox::Add(const QString &text)
{
    int pos = count();
    if (sorted_) {
        // Equal texts keep the order they came in.
        pos = 0;
        while (pos < count() && !Cp932Less(text, item(pos)->text()))
            ++pos;
    }
    insertItem(pos, text);
    return pos;
}

void TListBox::SetItems(const QStringList &texts)
{
    QStringList items = texts;
    if (sorted_)
        SortCp932(items);
    clear();
    addItems(items);
}

void TListBox::Insert(int index, const QString &text)
{
    insertItem(std::clamp(index, 0, count()), text);
}

void TListBox::Delete(int index)
{
    delete takeItem(index);
}

QString TListBox::ItemText(int index) const
{
    const QListWidgetItem *i = item(index);
    return i ? i->text() : QString();
}

QStringList TListBox::Items() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << item(i)->text();
    return out;
}

}  // namespace ui
