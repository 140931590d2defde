#include "platform/ui/ListBox.h"

#include <algorithm>
#include <QAbstractListModel>
#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include "platform/ui/Cp932.h"
#include "platform/ui/WidgetStyle.h"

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

// A row is one line of text: it is drawn as the program's style draws a plain
// text item, pixel for pixel, without laying the text out again for each part
// of the item (check box, picture, text) it does not have. Under any other
// style the rows are drawn by that style.
class TListBoxRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // A row is as high as the list's font, whatever its text: a list of
    // Latin IDs and a list of Japanese names that scroll together keep their
    // rows in line. The row has room for a Latin and a Japanese line, in
    // whichever face each of them falls back to.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem sample = option;
        initStyleOption(&sample, index);
        const QWidget *view = option.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        int height = 0;
        for (const QString &text : {QStringLiteral("0"), QStringLiteral("漢")}) {
            sample.text = text;
            height = std::max(height, style->sizeFromContents(QStyle::CT_ItemViewItem, &sample, QSize(), view).height());
        }
        size.setHeight(height);
        return size;
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QWidget *view = option.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        if (!IsProgramStyle(style)) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        const bool enabled = option.state & QStyle::State_Enabled;
        QPalette::ColorGroup group = enabled ? QPalette::Normal : QPalette::Disabled;
        if (enabled && !(option.state & QStyle::State_Active))
            group = QPalette::Inactive;
        const bool selected = option.state & QStyle::State_Selected;

        p->save();
        // A glyph reaching past its row is cut at the row, as the style cuts it.
        p->setClipRect(option.rect);
        if (selected)
            p->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
        QString text = index.data(Qt::DisplayRole).toString();
        text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        if (!text.isEmpty()) {
            QTextOption how;
            how.setWrapMode(QTextOption::ManualWrap);
            how.setTextDirection(option.direction);
            how.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
            // The row's text is shaped once: for its width, its ellipsis
            // only when it does not fit, and its drawing.
            QTextLayout layout(text, option.font);
            layout.setTextOption(how);
            layout.setCacheEnabled(true);
            auto layOut = [&] {
                layout.beginLayout();
                QTextLine line = layout.createLine();
                line.setLineWidth(textRect.width());
                line.setPosition(QPointF(0, 0));
                layout.endLayout();
                return line.naturalTextWidth();
            };
            if (layOut() > textRect.width()) {
                layout.setText(option.fontMetrics.elidedText(text, option.textElideMode, textRect.width()));
                layOut();
            }
            // Placed on the row as the style places it: its height rounded, centred in whole pixels.
            const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, option.displayAlignment,
                                                     layout.boundingRect().size().toSize(), textRect);
            p->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
            layout.draw(p, QPointF(textRect.x(), placed.top()));
        }
        p->restore();

        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            focus.backgroundColor = option.palette.color(enabled ? QPalette::Normal : QPalette::Disabled,
                                                         selected ? QPalette::Highlight : QPalette::Window);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, p, view);
        }
    }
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
    setItemDelegate(new TListBoxRows(this));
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

QStringList TListBox::Items() const { return model_->texts; }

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
