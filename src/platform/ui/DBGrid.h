#pragma once
// A grid bound to a data source: one line per visible row of the table, one
// column per field in table order; the grid's current line follows the table's
// cursor and moving the line moves the cursor. An editable grid edits the
// current row in place: typing, F2 or a double click puts the row into edit,
// Enter or leaving the row posts it, Esc cancels it.
#include <QAbstractTableModel>
#include <QAbstractItemDelegate>
#include <QPointer>
#include <QTableView>
#include <functional>

#include "platform/ui/FieldBinding.h"

namespace ui {

// The link between the data-aware controls of one data source. A control that
// holds typed text not yet in the record registers a flush; before a row is
// posted or left from any control (the navigator, another grid), every flush
// runs, so that text typed elsewhere is neither lost nor bypassed.
// A flush gets the data source being finished and returns false when it
// refused its text (its message was shown and the row stays in edit).
using RecordFlush = std::function<bool(db::TDataSource *)>;
void RegisterRecordFlush(QObject *control, RecordFlush flush);
// Runs every registered flush for the source; false when one refused.
bool UpdateRecord(db::TDataSource *source);
// Before the row is left: typed text goes into the record, a changed row is
// posted and an untouched edit or insert is dropped. False when the text or
// the post was refused (the message was shown; the row stays in edit).
bool CheckBrowseMode(db::TDataSource *source);
// Moves typed text into the record and posts it; false when refused.
bool PostRecord(db::TDataSource *source);
// How the data-aware controls report a refused value or a failed table operation.
void ShowDataError(const QString &message);
// The same for the table layer's error; a record missing from a filtered view
// is a plain refusal rather than an error.
void ShowDataError(const db::EDatabaseError &e);

class TDBGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDBGridModel(QObject *parent = nullptr);
    void SetDataSource(db::TDataSource *source) { binding_->SetDataSource(source); }
    db::TTable *Table() const { return binding_->Table(); }
    db::TDataSource *DataSource() const { return binding_->DataSource(); }
    TFieldBinding *Binding() const { return binding_; }

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on);

    // The table is open and its source enabled.
    bool Usable() const;
    // Line of the row being inserted (after the last row), -1 when none.
    int InsertLine() const;
    // Line of the table's current row (the insert line while inserting), -1 when none.
    int CurrentLine() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Sets the field of the current row with SetAsString; a value the field
    // refuses is reported and leaves the record as it was.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Rebuilds the whole view (a new table or data source).
    void Refresh();
    // Follows a change of the table without resetting the view, so that an
    // open editor and the current line survive a post or a state change.
    void Sync();

    // Whether the last setData refused its text (cleared by ClearRefused).
    bool Refused() const { return refused_; }
    void ClearRefused() { refused_ = false; }

signals:
    void synced();
    // Another table is about to be shown: an open editor must go first.
    void rebinding();
    // The model has followed a change of the table (TFieldBinding::Change bits).
    void followed(unsigned changes);

private:
    void Follow(unsigned changes);
    void LayOutColumns();
    int TableLines() const;
    TFieldBinding *binding_;
    int rows_ = 0;
    int cols_ = 0;
    bool readOnly_ = true;
    bool refused_ = false;
    bool inSetData_ = false;
};

class TDBGrid : public QTableView {
    Q_OBJECT
public:
    // Read-only until SetReadOnly(false): viewers bind grids without editing.
    TDBGrid(QWidget *parent, const QString &name, db::TDataSource *source = nullptr);
    void SetDataSource(db::TDataSource *source) { model_->SetDataSource(source); }
    db::TDataSource *DataSource() const { return model_->DataSource(); }
    TDBGridModel *GridModel() const { return model_; }
    TFieldBinding *Binding() const { return model_->Binding(); }
    db::TTable *Table() const { return model_->Table(); }

    bool ReadOnly() const { return model_->ReadOnly(); }
    void SetReadOnly(bool on);

    // The open in-place editor, or null.
    QWidget *InplaceEditor() const { return editor_; }
    // Moves the in-place editor's text into the record and closes the editor;
    // false when the field refused it (the editor stays open with the text).
    bool UpdateData();

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void commitData(QWidget *editor) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    friend class TDBGridDelegate;
    bool BeginRowEdit(const QModelIndex &index);
    void Follow(unsigned changes);
    void SyncCursor();
    void StateChanged();
    void SetCurrentLine(int line, int column);
    void DropEditor();

    TDBGridModel *model_;
    QPointer<QWidget> editor_;
    bool syncing_ = false;   // the grid moves its own line to the table's row
    bool handling_ = false;  // a move of the user is being carried to the table
    bool moving_ = false;    // inside the view's own current change
    bool refused_ = false;   // the open editor's text was refused
    bool committing_ = false;
    bool focusOutRefusal_ = false;  // refused as the editor lost the focus
    bool typingRefused_ = false;    // a refused typing's box has the focus: the editor stays
};

}  // namespace ui
