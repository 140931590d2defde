#include "platform/ui/DBGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

#include "platform/ui/Dialogs.h"
#include "platform/ui/Typing.h"

namespace ui {

// ---------------------------------------------------------------------------
// The link between the controls of one data source

namespace {

struct FlushEntry {
    QPointer<QObject> control;
    RecordFlush flush;
};

QList<FlushEntry> &flushes()
{
    static QList<FlushEntry> list;
    return list;
}

}  // namespace

void RegisterRecordFlush(QObject *control, RecordFlush flush)
{
    flushes().append({control, std::move(flush)});
}

bool UpdateRecord(db::TDataSource *source)
{
    auto &list = flushes();
    list.erase(std::remove_if(list.begin(), list.end(), [](const FlushEntry &e) { return !e.control; }), list.end());
    // A flush may show a message; work on a copy in case controls come or go.
    const QList<FlushEntry> copy = list;
    for (const FlushEntry &e : copy)
        if (e.control && !e.flush(source))
            return false;
    return true;
}

namespace {

// Takes the controls' pending text into the record and posts it. With
// onlyWhenChanged, a record not in edit is left alone and an untouched one is
// dropped instead of posted.
bool flushAndPost(db::TDataSource *source, bool onlyWhenChanged)
{
    db::TTable *t = source ? source->DataSet() : nullptr;
    if (!t || !t->Active())
        return true;
    if (!UpdateRecord(source))
        return false;
    if (onlyWhenChanged) {
        if (!Editing(t))
            return true;
        if (!t->Modified()) {
            t->Cancel();
            return true;
        }
    }
    try {
        t->Post();
    } catch (const db::EDatabaseError &e) {
        ShowDataError(e.message());
        return false;
    }
    return true;
}

}  // namespace

bool CheckBrowseMode(db::TDataSource *source) { return flushAndPost(source, true); }

bool PostRecord(db::TDataSource *source) { return flushAndPost(source, false); }

void ShowDataError(const QString &message)
{
    MessageDlg(message, MsgType::Error, mbOK);
}

void ShowDataError(const db::EDatabaseError &e)
{
    if (dynamic_cast<const ENoRowInView *>(&e))
        ShowMessage(e.message());
    else
        ShowDataError(e.message());
}

// ---------------------------------------------------------------------------
// TDBGridModel

TDBGridModel::TDBGridModel(QObject *parent) : QAbstractTableModel(parent)
{
    binding_ = new TFieldBinding(this, [this](unsigned changes) { Follow(changes); });
    connect(binding_, &TFieldBinding::rebound, this, &TDBGridModel::LayOutColumns);
}

void TDBGridModel::LayOutColumns()
{
    // In sight, the reread that follows rebuilds everything now. Out of
    // sight, the columns (the table's fields, no row read) are laid out at
    // once, so that widths a window sets before its first show are kept
    // when the rows come; no line is shown until then.
    if (!binding_->OutOfSight())
        return;
    const int cols = Table() ? Table()->FieldCount() : 0;
    if (cols == cols_)
        return;
    emit rebinding();
    beginResetModel();
    rows_ = 0;
    cols_ = cols;
    endResetModel();
}

void TDBGridModel::Follow(unsigned changes)
{
    if (changes & TFieldBinding::Reread) {
        emit rebinding();
        Refresh();
    } else if (changes & (TFieldBinding::Active | TFieldBinding::Rows | TFieldBinding::State)) {
        Sync();
    }
    emit followed(changes);
}

void TDBGridModel::SetReadOnly(bool on)
{
    readOnly_ = on;
    if (rows_ > 0 && cols_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
}

bool TDBGridModel::Usable() const { return binding_->Usable(); }

int TDBGridModel::TableLines() const
{
    if (!Usable())
        return 0;
    return Table()->RecordCount() + (Table()->GetState() == db::TTable::State::Insert ? 1 : 0);
}

int TDBGridModel::InsertLine() const
{
    if (!Usable() || Table()->GetState() != db::TTable::State::Insert)
        return -1;
    return Table()->RecordCount();
}

int TDBGridModel::CurrentLine() const
{
    const int insert = InsertLine();
    if (insert >= 0)
        return insert;
    return Usable() ? Table()->RecNo() : -1;
}

void TDBGridModel::Refresh()
{
    // Read before the reset begins: a table that fails to load leaves the
    // model as it was, not half reset.
    const int rows = TableLines();
    beginResetModel();
    rows_ = rows;
    cols_ = Table() ? Table()->FieldCount() : 0;
    endResetModel();
    emit synced();
}

void TDBGridModel::Sync()
{
    const int cols = Table() ? Table()->FieldCount() : 0;
    if (cols != cols_) {
        Refresh();
        return;
    }
    // Rows come and go at the end: the data of every line is read again below,
    // so a row deleted in the middle shows correctly too.
    const int rows = TableLines();
    if (rows > rows_) {
        beginInsertRows(QModelIndex(), rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows(QModelIndex(), rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    if (rows_ > 0 && cols_ > 0) {
        emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
        emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
    }
    emit synced();
}

int TDBGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int TDBGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : cols_;
}

QVariant TDBGridModel::data(const QModelIndex &index, int role) const
{
    db::TTable *t = Table();
    if (!t || !index.isValid() || !Usable() || index.column() >= t->FieldCount())
        return QVariant();
    if (role == Qt::TextAlignmentRole) {
        // Numbers line up on the right, as the old grids showed them.
        const db::FieldType type = t->Definition().fields[index.column()].type;
        const bool number = type == db::FieldType::Integer || type == db::FieldType::Float || type == db::FieldType::Money;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    if (index.row() == InsertLine())
        return t->Fields(index.column()).AsString();
    return t->CellText(index.row(), index.column());
}

QVariant TDBGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    db::TTable *t = Table();
    if (role != Qt::DisplayRole || !t)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return section < t->FieldCount() ? QVariant(t->Definition().fields[section].name) : QVariant();
    // The row indicator: browse, edit or insert on the current line.
    if (section != CurrentLine())
        return QString();
    switch (t->GetState()) {
    case db::TTable::State::Edit:
        return QStringLiteral("I");
    case db::TTable::State::Insert:
        return QStringLiteral("*");
    default:
        return QStringLiteral("▶");
    }
}

Qt::ItemFlags TDBGridModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && !readOnly_)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TDBGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    db::TTable *t = Table();
    if (role != Qt::EditRole || !index.isValid() || readOnly_ || !Usable())
        return false;
    // A message box takes the focus from the editor, whose delegate then
    // commits once more: the text was already refused.
    if (inSetData_) {
        refused_ = true;
        return false;
    }
    const int line = index.row();
    if (line != CurrentLine())
        return false;
    const QString text = value.toString();
    if (text == data(index, Qt::EditRole).toString())
        return true;  // nothing typed: the row is not touched
    inSetData_ = true;
    try {
        if (t->GetState() == db::TTable::State::Browse)
            t->Edit();
        t->Fields(index.column()).SetAsString(text);
    } catch (const db::EDatabaseError &e) {
        refused_ = true;
        ShowDataError(e.message());
        inSetData_ = false;
        return false;
    }
    inSetData_ = false;
    emit dataChanged(index, index);
    return true;
}

// ---------------------------------------------------------------------------
// The in-place editor

class TDBGridDelegate : public QStyledItemDelegate {
public:
    explicit TDBGridDelegate(TDBGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Opening the editor puts the row into edit; a row that cannot be
        // edited gets no editor.
        if (!grid_->BeginRowEdit(index))
            return nullptr;
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // What is typed goes into a field: a character no stored text may
        // hold is taken back as it comes, with the refusal the field would
        // give. The box takes the focus from the editor, which stays open on
        // its cell meanwhile, neither committed nor closed.
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            line->setFrame(false);
            db::TTable *t = grid_->Table();
            const QString field =
                t && index.column() < t->FieldCount() ? t->Fields(index.column()).FieldName() : QString();
            RefuseUnstorableTyping(line, [grid = QPointer<TDBGrid>(grid_), field](const QString &typed) {
                if (grid)
                    grid->typingRefused_ = true;
                ShowDataError(db::UnstorableTextRefusal(typed, field));
                if (grid)
                    grid->typingRefused_ = false;
            });
        }
        grid_->editor_ = editor;
        grid_->refused_ = false;
        return editor;
    }

    // The whole row of the current record is highlighted; the current field
    // is framed within it, so that a move to another column shows.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (index != grid_->currentIndex())
            return;
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->setPen(QPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Highlight), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }

private:
    TDBGrid *grid_;
};

// ---------------------------------------------------------------------------
// TDBGrid

TDBGrid::TDBGrid(QWidget *parent, const QString &name, db::TDataSource *source)
    : QTableView(parent), model_(new TDBGridModel(this))
{
    setObjectName(name);
    setModel(model_);
    setItemDelegate(new TDBGridDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setDefaultSectionSize(22);
    verticalHeader()->setMinimumWidth(16);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    connect(model_, &TDBGridModel::synced, this, &TDBGrid::SyncCursor);
    connect(model_, &TDBGridModel::rebinding, this, &TDBGrid::DropEditor);
    connect(model_, &TDBGridModel::followed, this, &TDBGrid::Follow);
    RegisterRecordFlush(this, [this](db::TDataSource *s) { return s != DataSource() || UpdateData(); });
    // The model follows the table while the grid is on screen.
    model_->Binding()->SetView(this);
    SetDataSource(source);
}

void TDBGrid::Follow(unsigned changes)
{
    if (changes & TFieldBinding::Scroll)
        SyncCursor();
    // After the model has followed the change.
    if (changes & TFieldBinding::State)
        StateChanged();
    // The row being edited is read as the grid paints: a field set by code shows at once.
    if (changes & TFieldBinding::Field)
        viewport()->update();
}

void TDBGrid::SetReadOnly(bool on)
{
    if (on)
        DropEditor();
    model_->SetReadOnly(on);
    setEditTriggers(on ? QAbstractItemView::NoEditTriggers
                       : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
}

bool TDBGrid::BeginRowEdit(const QModelIndex &index)
{
    db::TTable *t = model_->Table();
    if (model_->ReadOnly() || !model_->Usable() || !index.isValid() || index.row() != model_->CurrentLine())
        return false;
    if (t->GetState() != db::TTable::State::Browse)
        return true;
    try {
        t->Edit();
    } catch (const db::EDatabaseError &e) {
        ShowDataError(e.message());
        return false;
    }
    return true;
}

bool TDBGrid::UpdateData()
{
    if (!editor_)
        return true;
    commitData(editor_);
    if (refused_) {
        editor_->setFocus();
        return false;
    }
    DropEditor();
    return true;
}

void TDBGrid::DropEditor()
{
    QWidget *e = editor_;
    editor_ = nullptr;
    refused_ = false;
    if (e)
        QTableView::closeEditor(e, QAbstractItemDelegate::NoHint);
}

void TDBGrid::commitData(QWidget *editor)
{
    // The refusal's message box takes the focus from the editor, and the
    // delegate commits again: the first commit decides.
    if (committing_ || (typingRefused_ && editor == editor_))
        return;
    committing_ = true;
    focusOutRefusal_ = false;
    model_->ClearRefused();
    QTableView::commitData(editor);
    if (editor == editor_)
        refused_ = model_->Refused();
    committing_ = false;
}

void TDBGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool revert = hint == QAbstractItemDelegate::RevertModelCache;
    if ((committing_ || typingRefused_) && editor == editor_)
        return;  // the commit in progress, or the box of a refused typing, decides
    // A refused text stays in its editor until it is mended or Esc drops it.
    if (editor == editor_ && refused_ && !revert) {
        // Without a hint the editor lost the focus (to a click, say): that
        // click has had its message.
        focusOutRefusal_ = hint == QAbstractItemDelegate::NoHint;
        editor->setFocus();
        return;
    }
    if (editor == editor_) {
        editor_ = nullptr;
        refused_ = false;
    }
    QTableView::closeEditor(editor, hint);
    if (moving_)
        return;  // leaving the row: currentChanged finishes it
    if (revert) {
        if (db::TTable *t = model_->Table(); Editing(t))
            t->Cancel();
    } else if (hint == QAbstractItemDelegate::SubmitModelCache) {
        CheckBrowseMode(DataSource());  // Enter
    }
}

void TDBGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    moving_ = true;
    QTableView::currentChanged(current, previous);  // commits and closes the editor
    moving_ = false;
    if (syncing_ || handling_ || !current.isValid() || !model_->Usable())
        return;
    db::TTable *t = model_->Table();
    const int from = model_->CurrentLine();
    const int to = current.row();
    if (to == from)
        return;
    handling_ = true;
    // The row is left only when what was typed into it could be stored.
    const bool left = !refused_ && CheckBrowseMode(DataSource());
    if (left && to < t->RecordCount()) {
        try {
            t->MoveTo(to);
        } catch (const db::EDatabaseError &e) {
            ShowDataError(e.message());
        }
    }
    handling_ = false;
    SetCurrentLine(model_->CurrentLine(), current.column());
    if (editor_)
        editor_->setFocus();
}

void TDBGrid::SetCurrentLine(int line, int column)
{
    if (line < 0 || line >= model_->rowCount())
        return;
    const QModelIndex i = model_->index(line, std::clamp(column, 0, std::max(0, model_->columnCount() - 1)));
    if (!i.isValid())
        return;
    const bool wasSyncing = syncing_;
    syncing_ = true;
    if (currentIndex() != i)
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else if (!selectionModel()->isRowSelected(line, QModelIndex()))
        selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    syncing_ = wasSyncing;
}

void TDBGrid::SyncCursor()
{
    // A hidden grid catches up when it is shown; walks stay cheap meanwhile.
    if (syncing_ || handling_ || moving_ || !isVisible() || !model_->Usable())
        return;
    const int line = model_->CurrentLine();
    if (line < 0)
        return;
    SetCurrentLine(line, currentIndex().column());
    scrollTo(currentIndex());
}

void TDBGrid::StateChanged()
{
    db::TTable *t = model_->Table();
    if (!t)
        return;
    // A cancel or post made elsewhere ends the editing here too.
    if (!Editing(t) && editor_ && !moving_)
        DropEditor();
    if (t->GetState() == db::TTable::State::Insert) {
        SyncCursor();
        // A new row is typed in at once, from its first field.
        if (!model_->ReadOnly() && isVisible() && !editor_ && !handling_) {
            const QModelIndex i = model_->index(model_->InsertLine(), 0);
            SetCurrentLine(i.row(), 0);
            setFocus();
            edit(i);
        }
    }
}

void TDBGrid::keyPressEvent(QKeyEvent *e)
{
    db::TTable *t = model_->Table();
    if (!model_->ReadOnly() && Editing(t) && !editor_) {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            CheckBrowseMode(DataSource());
            e->accept();
            return;
        }
        if (e->key() == Qt::Key_Escape) {
            t->Cancel();
            e->accept();
            return;
        }
    }
    QTableView::keyPressEvent(e);
}

void TDBGrid::mousePressEvent(QMouseEvent *e)
{
    // While the editor's text is refused, a click stays on the row being
    // edited, with one message per click.
    if (editor_ && refused_) {
        // A refusal from before this click is checked once more, so that the
        // click gets its answer.
        if (!focusOutRefusal_)
            commitData(editor_);
        focusOutRefusal_ = false;
        if (refused_) {
            editor_->setFocus();
            e->accept();
            return;
        }
    }
    QTableView::mousePressEvent(e);
    // A click that could not leave the row must not leave the clicked row selected.
    SyncCursor();
}

void TDBGrid::showEvent(QShowEvent *e)
{
    QTableView::showEvent(e);
    SyncCursor();
}

}  // namespace ui
