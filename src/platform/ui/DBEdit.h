#pragma once
// A data-aware edit: shows one field of the current row of the table behind a
// data source and follows the table as it moves, changes state or is written.
// Typing puts the row into edit at once; the typed text reaches the field when
// it is committed (Enter, leaving the edit, or a flush before the row is
// posted or left). A read-only edit only shows the field. Line breaks at the
// ends of a paste or a drop (a cell copied from a spreadsheet) are dropped;
// typing, a paste or a drop that still brings a character no stored text may
// hold (a line break inside it, a tab, a line separator, a direction control)
// is taken back whole, as typing past the limit is, and the field's refusal
// shown. Each is one step of the edit's undo, as any paste is, and a redo of
// a refused one is refused again; an undo or a redo back to a text the edit
// held since the field's value was shown is kept as it stands, past the limit
// too. A value shown from the record is never changed.
// The edit's undo and what it remembers go on while the program puts back the
// same record's unchanged value (Enter, leaving the edit, Esc, a post, another
// field's edit); both begin anew when another record is shown, the rows are
// read anew, or the program puts another text in.
#include <QLineEdit>
#include <functional>

#include "platform/ui/FieldBinding.h"
#include "platform/ui/Typing.h"

namespace ui {

class TDBEdit : public QLineEdit, public TFieldControl {
    Q_OBJECT
public:
    TDBEdit(QWidget *parent, const QString &name, db::TDataSource *source = nullptr,
            const QString &field = QString());


    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on);
    // Most characters, or code page 932 bytes, the user may type (0: no
    // limit): an edit that would make the text longer is taken back whole.
    // Values shown from the record are never cut, and can be shortened.
    using Count = TextCount;
    void SetMaxLength(int max, Count count = Count::Characters)
    {
        SetLineLimit(this, {max, count, OverLimit::TakeBack});
    }

    // A check of typed text before it reaches the field: it returns the
    // refusal to show, or nothing when the text may go in.
    using ValueCheck = std::function<QString(const QString &)>;
    void SetValueCheck(ValueCheck check) { check_ = std::move(check); }

    // Typed text that has not reached the field yet.
    bool Modified() const { return modified_; }
    // Moves typed text into the field. False when the field refused it: the
    // message was shown and the edit keeps the text and the focus.
    bool UpdateRecord();
    // Shows the field's value again; typed text is dropped.
    void Reset();

signals:
    // The edit was left (after its text was committed), or its exit check was
    // run on demand (ui::RunPendingExit); not sent when a popup or another
    // window took the focus.
    void exited();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void DataChange(bool force);
    void TextEdited();
    void ApplyReadOnly();

    bool readOnly_ = false;
    bool modified_ = false;
    bool updating_ = false;
    QString lastText_;  // the text as the rule of a stored line kept it
    // The record and field the text shown came from: a put of the same
    // record's unchanged value keeps the edit's undo and what it remembers.
    struct Shown {
        db::TTable::RecordId record;
        int field = -1;
        bool operator==(const Shown &) const = default;
    };
    Shown shown_;
    ValueCheck check_;
};

}  // namespace ui
