#pragma once
// The link of one data-aware control to a data source and, for controls that
// show one value, a field of its table. Every data-aware control (grid,
// navigator, edit, radio group, selection combo, text label) holds one: the
// binding follows the data source and its table and tells the control what
// changed, so that each control only says how it shows the row.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/db/Table.h"

namespace ui {

// The row is being edited or inserted.
bool Editing(const db::TTable *table);

// Thrown where a filter hides every row: there is no record to edit, and a
// new one would be a row nobody asked for.
class ENoRowInView : public db::EDatabaseError {
public:
    ENoRowInView() : db::EDatabaseError(Text()) {}
    static QString Text() { return QStringLiteral("▼ 表示中のレコードがありません．．．当該機能実行拒否！"); }
};

// Puts the current row of the table into edit: opens the table when needed, a
// row already being edited or inserted stays so, and an unfiltered table
// without a row starts a new one. Throws db::EDatabaseError (ENoRowInView
// when a filter hides every row).
void EditCurrentRecord(db::TTable *table);

class TFieldBinding : public QObject {
    Q_OBJECT
public:
    // What changed since the control last showed the row (bits, or'ed when
    // several changes were held back).
    enum Change : unsigned {
        Reread = 0x01,  // another table or data source, or a refresh asked for: show everything anew
        Active = 0x02,  // the table opened or closed, or the data source was switched on or off
        Rows = 0x04,    // rows or the filter changed
        Scroll = 0x08,  // the current row moved
        State = 0x10,   // edit, insert or browse began
        Field = 0x20,   // the bound field (every field when none is bound) was set in the edit buffer
    };
    using Follow = std::function<void(unsigned changes)>;

    // The binding lives as long as the control (its parent).
    TFieldBinding(QObject *control, Follow follow, const QString &field = QString());

    void SetDataSource(db::TDataSource *source);
    db::TDataSource *DataSource() const { return source_; }
    void SetDataField(const QString &field);
    QString DataField() const { return field_; }
    db::TTable *Table() const;

    // The table is open, the data source switched on and the bound field (if
    // one is named) exists.
    bool Usable() const;
    bool Editing() const { return ui::Editing(Table()); }
    // Index of the bound field, -1 when there is none.
    int FieldIndex() const;
    // The bound field's value as text; empty while not usable.
    QString Text() const;
    // The record shown (TTable::CurrentRecord); none while not usable.
    db::TTable::RecordId Record() const;
    // Puts the row into edit and sets the bound field unless it holds the text
    // already. The control's own write is not echoed back to it. Throws
    // db::EDatabaseError, also when there is no field to write.
    void Write(const QString &text);

    // Shows the row anew now (unless refreshing is held, or the control is
    // out of sight).
    void Refresh() { Notify(Reread); }

    // The widget whose showing decides whether the control follows now: the
    // control itself when it is a widget, or the view a model serves. While
    // it is not on screen (its window or a panel round it hidden) changes are
    // gathered as when held, and shown once as it comes into sight, so a walk
    // or a choice in one window does not redraw the controls of the hidden
    // ones.
    void SetView(QWidget *view);
    bool OutOfSight() const;

    // Holding: changes are gathered and shown once, when the last hold is
    // released. A walk done by code holds its controls so that they do not
    // repaint row by row.
    void Hold() { ++holds_; }
    void Release();
    // The one place that decides whether the control follows now.
    bool Held() const { return holds_ > 0; }

    // While a control writes its own field it does not follow the echo of
    // that write; it shows the row itself afterwards.
    class Mute {
    public:
        explicit Mute(TFieldBinding &b) : b_(b) { ++b_.mutes_; }
        ~Mute() { --b_.mutes_; }
        Mute(const Mute &) = delete;
        Mute &operator=(const Mute &) = delete;

    private:
        TFieldBinding &b_;
    };
    bool Muted() const { return mutes_ > 0; }

signals:
    // Another table is behind the binding now (another data source or data
    // set). Sent at once, in sight or not: what a control lays out from the
    // table's fields alone (a grid's columns, whose widths a window sets
    // before it is first shown) does not wait for the rows.
    void rebound();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Rebind();
    void Notify(unsigned changes);
    void ShowPending();

    Follow follow_;
    QPointer<db::TDataSource> source_;
    QPointer<db::TTable> table_;
    QPointer<QWidget> view_;
    QString field_;
    int holds_ = 0;
    int mutes_ = 0;
    unsigned pending_ = 0;
};

// What every control bound to one field offers: the binding's source and
// field, set and read through the control as the windows expect.
class TFieldControl {
public:
    void SetDataSource(db::TDataSource *source) { binding_->SetDataSource(source); }
    db::TDataSource *DataSource() const { return binding_->DataSource(); }
    void SetDataField(const QString &field) { binding_->SetDataField(field); }
    QString DataField() const { return binding_->DataField(); }
    db::TTable *Table() const { return binding_->Table(); }
    TFieldBinding *Binding() const { return binding_; }

protected:
    TFieldBinding *binding_ = nullptr;
};

}  // namespace ui
