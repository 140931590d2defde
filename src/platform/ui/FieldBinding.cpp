/*
 * Turns the signals of a data source and of its table into Change bits for one control. Notify
 * hands them to the follow callback at once, unless the binding is muted, held or out of sight.
 * While held or out of sight, the bits gather in pending_ until the last Release or until the
 * view's Show event. Rebind moves the table connections whenever the source or its data set
 * changes. Write mutes the binding, so the control's own edit is not echoed back to it.
 */
#include "platform/ui/FieldBinding.h"

#include <QEvent>

namespace ui {

bool Editing(const db::TTable *table)
{
    // A null table counts as not editing.
    return table && (table->GetState() == db::TTable::State::Edit || table->GetState() == db::TTable::State::Insert);
}

void EditCurrentRecord(db::TTable *table)
{
    if (!table)
        throw db::EDatabaseError(QStringLiteral("No table"));
    if (!table->Active())
        table->Open();
    // Returns before Edit, so a row already in edit or insert keeps its buffer.
    if (Editing(table))
        return;
    // An empty table that is filtered throws instead of appending, while an empty table that is
    // not filtered gets a new row.
    if (table->RecordCount() > 0)
        table->Edit();
    else if (table->Filtered())
        throw ENoRowInView();
    else
        table->Append();
}

TFieldBinding::TFieldBinding(QObject *control, Follow follow, const QString &field)
    : QObject(control), follow_(std::move(follow)), field_(field)
{
    // A control that is not a widget, such as a model, has no view until SetView gives it one.
    if (auto *w = qobject_cast<QWidget *>(control))
        SetView(w);
}

void TFieldBinding::SetView(QWidget *view)
{
    // The old view stops feeding Show events to this binding.
    if (view_)
        view_->removeEventFilter(this);
    view_ = view;
    if (view_)
        view_->installEventFilter(this);
    // A null view, or one already visible, receives any gathered changes at once.
    if (!OutOfSight())
        ShowPending();
}

// A binding with no view always counts as in sight.
bool TFieldBinding::OutOfSight() const { return view_ && !view_->isVisible(); }

bool TFieldBinding::eventFilter(QObject *watched, QEvent *event)
{
    // The show event comes before the first paint, and before the window's
    // own show handler runs.
    if (watched == view_ && event->type() == QEvent::Show) {
        // ShowPending clears pending_ before following, so the bits are saved here and restored if
        // the follow throws.
        const unsigned changes = pending_;
        try {
            ShowPending();
        } catch (const db::EDatabaseError &) {
            // No handler of the program runs here to take a failure path: the
            // window's own handler that reads the table meets the error, and
            // the control tries again when it is next told or shown.
            pending_ |= changes;
        }
    }
    // The Show event still reaches the view.
    return QObject::eventFilter(watched, event);
}

void TFieldBinding::ShowPending()
{
    if (pending_ == 0 || Held() || OutOfSight())
        return;
    const unsigned changes = pending_;
    pending_ = 0;
    Notify(changes);
}

db::TTable *TFieldBinding::Table() const { return source_ ? source_->DataSet() : nullptr; }

void TFieldBinding::SetDataSource(db::TDataSource *source)
{
    // Drops every connection from the old source to this binding.
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &db::TDataSource::enabledChanged, this, [this] { Notify(Active); });
        connect(source_, &db::TDataSource::dataSetChanged, this, &TFieldBinding::Rebind);
    }
    // Runs even for a null source, so the old table's signals are dropped and a Reread is sent.
    Rebind();
}

void TFieldBinding::SetDataField(const QString &field)
{
    field_ = field;
    Notify(Reread);
}

void TFieldBinding::Rebind()
{
    if (table_)
        disconnect(table_, nullptr, this, nullptr);
    table_ = Table();
    if (table_) {
        connect(table_, &db::TTable::activeChanged, this, [this] { Notify(Active); });
        connect(table_, &db::TTable::dataChanged, this, [this] { Notify(Rows); });
        connect(table_, &db::TTable::scrolled, this, [this] { Notify(Scroll); });
        connect(table_, &db::TTable::stateChanged, this, [this] { Notify(State); });
        connect(table_, &db::TTable::fieldChanged, this, [this](int index) {
            // With no field named, a change to any field is reported.
            if (field_.isEmpty() || index == FieldIndex())
                Notify(Field);
        });
    }
    emit rebound();
    Notify(Reread);
}

bool TFieldBinding::Usable() const
{
    const db::TTable *t = Table();
    // source_ is non-null whenever Table() returned a table.
    return t && t->Active() && source_->Enabled() && (field_.isEmpty() || t->FieldIndex(field_) >= 0);
}

int TFieldBinding::FieldIndex() const
{
    const db::TTable *t = Table();
    return t && !field_.isEmpty() ? t->FieldIndex(field_) : -1;
}

QString TFieldBinding::Text() const
{
    if (!Usable() || field_.isEmpty())
        return QString();
    return Table()->Fields(FieldIndex()).AsString();
}

db::TTable::RecordId TFieldBinding::Record() const { return Usable() ? Table()->CurrentRecord() : db::TTable::RecordId(); }

void TFieldBinding::Write(const QString &text)
{
    db::TTable *t = Table();
    if (!t || !source_->Enabled() || FieldIndex() < 0)
        throw db::EDatabaseError(QStringLiteral("%1: no field to write").arg(parent()->objectName()));
    // Mutes for the whole write: the State and Field signals raised by Edit and SetAsString are
    // dropped, not gathered.
    const Mute mute(*this);
    EditCurrentRecord(t);
    db::TField f = t->Fields(FieldIndex());
    if (f.AsString() != text)
        f.SetAsString(text);
}

void TFieldBinding::Release()
{
    // A Release with no Hold does nothing. With two holds, the first Release leaves one and
    // returns, and the second shows what was gathered.
    if (holds_ == 0 || --holds_ > 0)
        return;
    ShowPending();
}

void TFieldBinding::Notify(unsigned changes)
{
    if (Muted())
        return;
    if (Held() || OutOfSight()) {
        // Bits are or'ed together: a Scroll and then a Rows gather as 0x0C.
        pending_ |= changes;
        return;
    }
    // What a failed follow left gathered goes along with this change.
    changes |= pending_;
    pending_ = 0;
    if (follow_)
        follow_(changes);
}

}  // namespace ui
