#include "platform/ui/DBEdit.h"

#include <QKeyEvent>
#include <QPointer>

#include "platform/db/Field.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/FieldExit.h"

namespace ui {

TDBEdit::TDBEdit(QWidget *parent, const QString &name, db::TDataSource *source, const QString &field)
    : QLineEdit(parent)
{
    setObjectName(name);
    // A character no stored text may hold is refused as the field would
    // refuse it, once the paste is over; line breaks round a paste (a cell
    // copied from a spreadsheet) are dropped before the length is counted.
    RefuseUnstorableTyping(
        this,
        [edit = QPointer<TDBEdit>(this)](const QString &typed) {
            if (edit)
                ShowDataError(db::UnstorableTextRefusal(typed, edit->DataField()));
        },
        {0, TextCount::Characters, OverLimit::TakeBack});
    // Entering edit keeps what is being typed; anything else shows the row.
    binding_ = new TFieldBinding(
        this, [this](unsigned changes) { DataChange(changes != TFieldBinding::State || !Editing(Table())); },
        field);
    connect(this, &QLineEdit::textEdited, this, &TDBEdit::TextEdited);
    connect(this, &QLineEdit::returnPressed, this, [this] { UpdateRecord(); });
    // Posting or leaving the row from another control takes the typed text first.
    RegisterRecordFlush(this, [this](db::TDataSource *s) { return s != DataSource() || UpdateRecord(); });
    OnExit(this, [this] {
        if (!UpdateRecord())
            return false;
        emit exited();
        return true;
    });
    SetDataSource(source);
}

void TDBEdit::SetReadOnly(bool on)
{
    readOnly_ = on;
    ApplyReadOnly();
}

void TDBEdit::ApplyReadOnly()
{
    // Nothing can be typed while there is no record to type into.
    setReadOnly(readOnly_ || !binding_->Usable());
}

void TDBEdit::DataChange(bool force)
{
    if (updating_)
        return;
    ApplyReadOnly();
    if (!force && modified_ && Editing(Table()))
        return;
    modified_ = false;
    const QString text = binding_->Text();
    // Decided by the record itself: a post and a cancel look alike to the
    // binding, a post may leave the row out of the filter without a move,
    // and the edit's own write comes with no change at all.
    const Shown shown{binding_->Record(), binding_->FieldIndex()};
    if (shown.record.reading == 0 || shown != shown_ || text != this->text())
        PutText(this, text);
    lastText_ = text;
    shown_ = shown;
}

void TDBEdit::Reset() { DataChange(true); }

void TDBEdit::TextEdited()
{
    if (readOnly_ || !binding_->Usable()) {
        Reset();
        return;
    }
    // The rule took the edit back whole.
    if (text() == lastText_)
        return;
    lastText_ = text();
    db::TTable *t = Table();
    // Marked first: entering edit must not put the field's value back.
    modified_ = true;
    if (Editing(t))
        return;
    try {
        EditCurrentRecord(t);
    } catch (const db::EDatabaseError &e) {
        modified_ = false;
        ShowDataError(e);
        Reset();
    }
}

bool TDBEdit::UpdateRecord()
{
    if (!modified_ || updating_)
        return true;
    if (!binding_->Usable()) {
        modified_ = false;
        return true;
    }
    if (check_) {
        const QString refusal = check_(text());
        if (!refusal.isEmpty()) {
            ShowDataError(refusal);
            setFocus();
            selectAll();
            return false;
        }
    }
    updating_ = true;
    try {
        binding_->Write(text());
    } catch (const db::EDatabaseError &e) {
        ShowDataError(e);
        updating_ = false;
        setFocus();
        selectAll();
        return false;
    }
    updating_ = false;
    modified_ = false;
    DataChange(true);  // shows the value as the field holds it
    return true;
}

void TDBEdit::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && modified_) {
        Reset();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

}  // namespace ui
