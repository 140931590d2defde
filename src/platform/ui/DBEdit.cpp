#include "platform/ui/DBEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "platform/ui/Cp932.h"
#include "platform/ui/DBGrid.h"

namespace ui {

namespace {

bool editing(const db::TTable *t)
{
    return t && (t->GetState() == db::TTable::State::Edit || t->GetState() == db::TTable::State::Insert);
}

}  // namespace

void EditCurrentRecord(db::TTable *table)
{
    if (!table)
        throw db::EDatabaseError(QStringLiteral("No table"));
    if (!table->Active())
        table->Open();
    if (editing(table))
        return;
    if (table->RecordCount() > 0)
        table->Edit();
    else if (table->Filtered())
        throw ENoRowInView();
    else
        table->Append();
}

TDBEdit::TDBEdit(QWidget *parent, const QString &name, db::TDataSource *source, const QString &field)
    : QLineEdit(parent), field_(field)
{
    setObjectName(name);
    connect(this, &QLineEdit::textEdited, this, &TDBEdit::TextEdited);
    connect(this, &QLineEdit::returnPressed, this, [this] { UpdateRecord(); });
    // Posting or leaving the row from another control takes the typed text first.
    RegisterRecordFlush(this, [this](db::TDataSource *s) { return s != source_ || UpdateRecord(); });
    SetDataSource(source);
}

db::TTable *TDBEdit::Table() const { return source_ ? source_->DataSet() : nullptr; }

bool TDBEdit::Usable() const
{
    const db::TTable *t = Table();
    return t && t->Active() && source_->Enabled() && t->FieldIndex(field_) >= 0;
}

void TDBEdit::SetDataSource(db::TDataSource *source)
{
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &db::TDataSource::enabledChanged, this, [this] { DataChange(true); });
        connect(source_, &db::TDataSource::dataSetChanged, this, &TDBEdit::Rebind);
    }
    Rebind();
}

void TDBEdit::SetDataField(const QString &field)
{
    field_ = field;
    DataChange(true);
}

void TDBEdit::Rebind()
{
    if (table_)
        disconnect(table_, nullptr, this, nullptr);
    table_ = Table();
    if (table_) {
        connect(table_, &db::TTable::scrolled, this, [this] { DataChange(true); });
        connect(table_, &db::TTable::dataChanged, this, [this] { DataChange(true); });
        connect(table_, &db::TTable::activeChanged, this, [this] { DataChange(true); });
        // Entering edit keeps what is being typed; a post or cancel shows the row.
        connect(table_, &db::TTable::stateChanged, this,
                [this] { DataChange(!editing(table_)); });
        connect(table_, &db::TTable::fieldChanged, this, [this](int index) {
            if (table_ && index == table_->FieldIndex(field_))
                DataChange(true);
        });
    }
    DataChange(true);
}

void TDBEdit::SetReadOnly(bool on)
{
    readOnly_ = on;
    ApplyReadOnly();
}

void TDBEdit::ApplyReadOnly()
{
    // Nothing can be typed while there is no record to type into.
    setReadOnly(readOnly_ || !Usable());
}

void TDBEdit::DataChange(bool force)
{
    if (updating_)
        return;
    ApplyReadOnly();
    if (!force && modified_ && editing(Table()))
        return;
    modified_ = false;
    QString text;
    if (Usable()) {
        db::TTable *t = Table();
        text = t->Fields(t->FieldIndex(field_)).AsString();
    }
    if (this->text() != text)
        setText(text);
    lastText_ = text;
}

void TDBEdit::Reset() { DataChange(true); }

void TDBEdit::TextEdited(const QString &text)
{
    if (readOnly_ || !Usable()) {
        Reset();
        return;
    }
    const auto length = [this](const QString &t) {
        return count_ == Count::Cp932Bytes ? Cp932Length(t) : int(t.size());
    };
    // Only typing that makes the text longer is taken back.
    if (maxLength_ > 0 && length(text) > maxLength_ && length(text) > length(lastText_)) {
        const int pos = cursorPosition() - (text.size() - lastText_.size());
        setText(lastText_);
        setCursorPosition(std::max(0, pos));
        return;
    }
    lastText_ = text;
    db::TTable *t = Table();
    // Marked first: entering edit must not put the field's value back.
    modified_ = true;
    if (!editing(t)) {
        try {
            EditCurrentRecord(t);
        } catch (const db::EDatabaseError &e) {
            modified_ = false;
            ShowDataError(e);
            Reset();
        }
    }
}

bool TDBEdit::UpdateRecord()
{
    if (!modified_ || updating_)
        return true;
    db::TTable *t = Table();
    if (!Usable()) {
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
        EditCurrentRecord(t);
        db::TField f = t->Fields(t->FieldIndex(field_));
        if (f.AsString() != text())
            f.SetAsString(text());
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

void TDBEdit::focusOutEvent(QFocusEvent *e)
{
    const Qt::FocusReason reason = e->reason();
    QLineEdit::focusOutEvent(e);
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    if (UpdateRecord())
        emit exited();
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
