// A table's cursor: moving, counts, filters, fields of the current row,
// editing with its cached updates, and the signals the controls follow.
#include "platform/db/Table.h"

#include <algorithm>

#include "platform/db/Database.h"
#include "platform/db/FieldValues.h"
#include "platform/db/TableReading.h"

namespace db {

using namespace values;

TTable::TTable(TDatabase *database, const TableDef &def, QObject *parent)
    : QObject(parent), database_(database), def_(def)
{
    setObjectName(def.name);
    for (int i = 0; i < def_.fields.size(); ++i)
        fieldIndex_.insert(def_.fields[i].name, i);
    keyIndex_ = def_.keyField.isEmpty() ? -1 : fieldIndex_.value(def_.keyField, -1);
    rows_ = NoRows();
    closedRows_ = NoRows();
}

int TTable::FieldIndex(const QString &name) const { return fieldIndex_.value(name, -1); }

int TTable::FieldIndexOrThrow(const QString &name) const
{
    const int i = FieldIndex(name);
    if (i < 0)
        throw EDatabaseError(QStringLiteral("%1: Field '%2' not found").arg(def_.name, name));
    return i;
}

void TTable::RequireActive(const char *op) const
{
    if (state_ == State::Inactive)
        throw EDatabaseError(QStringLiteral("%1: Cannot perform this operation on a closed dataset (%2)")
                                 .arg(def_.name, QString::fromLatin1(op)));
}

void TTable::RequireBrowse(const char *op) const
{
    RequireActive(op);
    if (state_ != State::Browse)
        throw EDatabaseError(QStringLiteral("%1: Dataset is in edit or insert mode (%2)").arg(def_.name, QString::fromLatin1(op)));
}

// ---- signals, held back while the controls are disabled

void TTable::NotifyActive()
{
    if (disabled_ > 0)
        held_ |= HeldActive;
    else
        emit activeChanged(Active());
}

void TTable::NotifyData()
{
    if (disabled_ > 0)
        held_ |= HeldData;
    else
        emit dataChanged();
}

void TTable::NotifyScrolled()
{
    if (disabled_ > 0)
        held_ |= HeldData;
    else
        emit scrolled();
}

void TTable::NotifyState()
{
    if (disabled_ > 0)
        held_ |= HeldState;
    else
        emit stateChanged();
}

void TTable::NotifyField(int index)
{
    if (disabled_ > 0)
        held_ |= HeldData;
    else
        emit fieldChanged(index);
}

void TTable::DisableControls() { ++disabled_; }

void TTable::EnableControls()
{
    if (disabled_ == 0 || --disabled_ > 0)
        return;
    const int held = held_;
    held_ = 0;
    if (held & HeldActive)
        emit activeChanged(Active());
    if (held & HeldState)
        emit stateChanged();
    if (held) {
        emit dataChanged();
        emit scrolled();
    }
}

TQuietWalk::TQuietWalk(const QList<TTable *> &tables) : tables_(tables)
{
    for (TTable *t : tables_)
        t->DisableControls();
}

TQuietWalk::~TQuietWalk()
{
    for (TTable *t : tables_) {
        try {
            t->EnableControls();
        } catch (...) {
            // A control failing to show the table must not end the program
            // while an error of the walk itself is on its way out.
        }
    }
}

TFiltersOff::~TFiltersOff()
{
    for (TTable *t : tables_) {
        try {
            // An edit still open here is dropped by the switch.
            t->SetFiltered(false);
        } catch (...) {
            // Nothing may leave a destructor; the table stays as it is.
        }
    }
}

// ---- moving

bool TTable::Eof() const
{
    SyncView();
    return eof_;
}

bool TTable::Bof() const
{
    SyncView();
    return bof_;
}

int TTable::RecNo() const
{
    // Grids ask as they are shown and painted, outside any handler's trap:
    // rows that cannot be read show no current row, and the next table
    // operation of a handler reports the failure.
    try {
        SyncView();
    } catch (const EDatabaseError &) {
        return -1;
    }
    return cursor_;
}

void TTable::First()
{
    RequireActive("First");
    if (state_ != State::Browse)
        Post();
    // Rows not read yet: their reading leaves the cursor on the first visible
    // row, which is where this asks for it. Leaving a window reads nothing.
    if (!loaded_) {
        MarkViewStale();
        return;
    }
    SyncView();
    cursor_ = ViewSize() == 0 ? -1 : 0;
    bof_ = true;
    eof_ = ViewSize() == 0;
    NotifyScrolled();
}

void TTable::Last()
{
    RequireActive("Last");
    if (state_ != State::Browse)
        Post();
    SyncView();
    cursor_ = ViewSize() == 0 ? -1 : ViewSize() - 1;
    eof_ = true;
    bof_ = ViewSize() == 0;
    NotifyScrolled();
}

void TTable::Next()
{
    RequireActive("Next");
    if (state_ != State::Browse)
        Post();
    SyncView();
    bof_ = false;
    if (cursor_ + 1 < ViewSize()) {
        ++cursor_;
        eof_ = false;
    } else {
        eof_ = true;
    }
    NotifyScrolled();
}

void TTable::Prior()
{
    RequireActive("Prior");
    if (state_ != State::Browse)
        Post();
    SyncView();
    eof_ = false;
    if (cursor_ > 0) {
        --cursor_;
        bof_ = false;
    } else {
        bof_ = true;
    }
    NotifyScrolled();
}

void TTable::MoveTo(int recNo)
{
    RequireActive("MoveTo");
    if (state_ != State::Browse)
        Post();
    SyncView();
    if (ViewSize() == 0) {
        cursor_ = -1;
        eof_ = bof_ = true;
    } else {
        cursor_ = std::clamp(recNo, 0, ViewSize() - 1);
        eof_ = bof_ = false;
    }
    NotifyScrolled();
}

int TTable::RecordCount() const
{
    RequireActive("RecordCount");
    // A count of every row does not need the rows: a grid that only shows
    // how many there are leaves them unread.
    if (!loaded_ && !filtered_)
        return FileRowCount();
    SyncView();
    return ViewSize();
}

int TTable::UnfilteredRecordCount() const
{
    RequireActive("RecordCount");
    if (!loaded_)
        return FileRowCount();
    return int(rows_.order.size());
}

bool TTable::RowChanged() const
{
    // A row being inserted counts once a field of it was set.
    if (state_ == State::Insert)
        return Modified();
    if (state_ != State::Edit)
        return false;
    if (PositionOfSlot(editSlot_) < 0)
        return true;
    for (int i = 0; i < buffer_.size(); ++i)
        if (compareValues(def_.fields[i].type, buffer_[i], rows_.store.Value(editSlot_, i)) != 0)
            return true;
    return false;
}

// ---- filters

void TTable::SetFilter(const QString &field, const QString &value)
{
    SetFilter(QList<QPair<QString, QString>>{{field, value}});
}

void TTable::SetFilter(const QList<QPair<QString, QString>> &conditions)
{
    QList<Condition> compiled;
    for (const auto &c : conditions) {
        Condition cond;
        cond.field = FieldIndexOrThrow(c.first);
        cond.text = c.second;
        try {
            cond.value = fromText(def_.fields[cond.field].type, c.second, c.first);
            cond.probe = MakeProbe(cond.field, cond.value);
        } catch (const EDatabaseError &) {
            cond.impossible = true;
        }
        compiled << cond;
    }
    filter_ = conditions;
    conditions_ = compiled;
    if (filtered_ && Active()) {
        DropOpenEdit();
        MarkViewStale();
        NotifyScrolled();
        NotifyData();
    }
}

void TTable::SetFiltered(bool on)
{
    // Dropped also when the switch changes nothing: whoever switches counts
    // on no edit being left open behind it.
    if (Active())
        DropOpenEdit();
    if (filtered_ == on)
        return;
    filtered_ = on;
    if (Active()) {
        MarkViewStale();
        NotifyScrolled();
        NotifyData();
    }
}

bool TTable::LocateKey(const QString &value)
{
    RequireActive("LocateKey");
    if (keyIndex_ < 0)
        throw EDatabaseError(QStringLiteral("%1: no key to locate by").arg(def_.name));
    DropOpenEdit();
    SyncView();
    // The key condition compiled as a filter compiles it.
    Condition c;
    c.field = keyIndex_;
    c.text = value;
    try {
        c.value = fromText(def_.fields[keyIndex_].type, value, def_.fields[keyIndex_].name);
    } catch (const EDatabaseError &) {
        return false;
    }
    c.probe = MakeProbe(keyIndex_, c.value);
    const bool text = rows_.store.Kind(keyIndex_) == CellKind::Text;
    if (text)
        c.textId = rows_.store.Texts().Find(c.probe.text.constData(), c.probe.text.size());
    const TRowStore &store = rows_.store;
    auto matches = [&](int slot) {
        if (!text)
            return CompareCell(slot, keyIndex_, c.probe) == 0;
        if (store.IsNull(slot, keyIndex_))
            return c.text.isEmpty();
        return store.TextId(slot, keyIndex_) == c.textId;
    };
    const auto &order = rows_.order;
    int found = -1;
    if (viewAll_ && !(text && c.text.isEmpty())) {
        const int i = KeyLowerBound(c.probe);
        if (i < int(order.size()) && matches(order[size_t(i)]))
            found = i;
    } else {
        for (int p = 0; p < ViewSize(); ++p)
            if (matches(order[size_t(ViewRow(p))])) {
                found = p;
                break;
            }
    }
    if (found < 0)
        return false;
    cursor_ = found;
    eof_ = bof_ = false;
    NotifyScrolled();
    return true;
}

bool TTable::FindFirst()
{
    RequireActive("FindFirst");
    First();
    // Rows not read yet are read now: the answer needs them.
    SyncView();
    return ViewSize() > 0;
}

// ---- fields

int TTable::CurrentSlot() const
{
    SyncView();
    if (cursor_ < 0 || cursor_ >= ViewSize())
        return -1;
    return rows_.order[size_t(ViewRow(cursor_))];
}

QVariant TTable::GetValue(int index) const
{
    RequireActive("GetField");
    if (state_ == State::Edit || state_ == State::Insert)
        return buffer_[index];
    const int slot = CurrentSlot();
    return slot < 0 ? QVariant() : rows_.store.Value(slot, index);
}

int TTable::StoredTextSlot(int index) const
{
    if (def_.fields[index].type != FieldType::Text || state_ == State::Edit || state_ == State::Insert)
        return -1;
    RequireActive("GetField");
    const int slot = CurrentSlot();
    return slot >= 0 && rows_.store.Kind(index) == CellKind::Text ? slot : -1;
}

QString TTable::GetText(int index) const
{
    const int slot = StoredTextSlot(index);
    if (slot >= 0)
        return rows_.store.Text(slot, index);
    return toText(def_.fields[index].type, GetValue(index));
}

QString TTable::GetSharedText(int index) const
{
    const int slot = StoredTextSlot(index);
    return slot >= 0 ? rows_.store.SharedText(slot, index) : GetText(index);
}

bool TTable::TextIs(int index, QStringView text) const
{
    const int slot = StoredTextSlot(index);
    if (slot < 0)
        return GetText(index) == text;
    if (rows_.store.IsNull(slot, index))
        return text.isEmpty();
    const QByteArrayView stored = rows_.store.Texts().Bytes(rows_.store.TextId(slot, index));
    return QAnyStringView::equal(QUtf8StringView(stored.data(), stored.size()), text);
}

void TTable::SetValue(int index, const QVariant &v)
{
    RequireActive("SetField");
    if (state_ != State::Edit && state_ != State::Insert)
        throw EDatabaseError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(def_.name));
    buffer_[index] = v;
    modified_ = true;
    NotifyField(index);
}

TField TTable::FieldByName(const QString &name) { return TField(this, FieldIndexOrThrow(name)); }

TField TTable::Fields(int index)
{
    if (index < 0 || index >= def_.fields.size())
        throw EDatabaseError(QStringLiteral("%1: Field index out of range").arg(def_.name));
    return TField(this, index);
}

QVariant TTable::CellValue(int recNo, int fieldIndex) const
{
    if (!Active() || fieldIndex < 0 || fieldIndex >= def_.fields.size())
        return QVariant();
    try {
        SyncView();
    } catch (const EDatabaseError &) {
        // A grid painting rows that can no longer be read shows none; the
        // next table operation of a handler reports the failure.
        return QVariant();
    }
    if (recNo < 0 || recNo >= ViewSize())
        return QVariant();
    if ((state_ == State::Edit) && recNo == cursor_)
        return buffer_[fieldIndex];
    return rows_.store.Value(rows_.order[size_t(ViewRow(recNo))], fieldIndex);
}

QString TTable::CellText(int recNo, int fieldIndex) const
{
    if (fieldIndex < 0 || fieldIndex >= def_.fields.size())
        return QString();
    return toText(def_.fields[fieldIndex].type, CellValue(recNo, fieldIndex));
}

// ---- which record

void TTable::NewReading()
{
    static quint64 readings = 0;
    readingNumber_ = ++readings;
    insertedRows_.clear();
}

TTable::RecordId TTable::CurrentRecord() const
{
    if (!Active())
        return {};
    if (state_ == State::Insert)
        return {readingNumber_, -insertNumber_};
    int slot = editSlot_;
    if (state_ != State::Edit) {
        try {
            slot = CurrentSlot();
        } catch (const EDatabaseError &) {
            return {};
        }
    }
    if (slot < 0)
        return {};
    return {readingNumber_, insertedRows_.value(slot, slot + 1)};
}

// ---- editing

void TTable::Edit()
{
    RequireActive("Edit");
    if (state_ == State::Edit || state_ == State::Insert)
        return;
    SyncView();
    if (cursor_ < 0 || cursor_ >= ViewSize())
        throw EDatabaseError(QStringLiteral("%1: Cannot edit: no current record").arg(def_.name));
    const int slot = rows_.order[size_t(ViewRow(cursor_))];
    buffer_.resize(def_.fields.size());
    for (int f = 0; f < def_.fields.size(); ++f)
        buffer_[f] = rows_.store.Value(slot, f);
    editSlot_ = slot;
    modified_ = false;
    state_ = State::Edit;
    NotifyState();
}

void TTable::Append()
{
    RequireActive("Append");
    if (state_ != State::Browse)
        Post();
    buffer_ = QVector<QVariant>(def_.fields.size());
    editSlot_ = -1;
    modified_ = false;
    ++insertNumber_;
    state_ = State::Insert;
    NotifyState();
}

void TTable::CheckKey(const QVector<QVariant> &values, int exceptSlot) const
{
    if (keyIndex_ < 0)
        return;
    const QVariant &key = values[keyIndex_];
    const FieldType type = def_.fields[keyIndex_].type;
    if (!key.isValid() || key.isNull() || (type == FieldType::Text && key.toString().isEmpty()))
        throw EDatabaseError(QStringLiteral("%1: Field '%2' must have a value").arg(def_.name, def_.keyField));
    // Rows are kept in key order: only the neighbours of the key's place can be equal.
    const Probe p = MakeProbe(keyIndex_, key);
    const auto &order = rows_.order;
    for (int i = KeyLowerBound(p); i < int(order.size()) && CompareCell(order[size_t(i)], keyIndex_, p) == 0; ++i)
        if (order[size_t(i)] != exceptSlot)
            throw EDatabaseError(QStringLiteral("%1: Key violation (%2 = %3)").arg(def_.name, def_.keyField, toText(type, key)));
}

void TTable::StoreBuffer(int slot)
{
    TRowStore &store = rows_.store;
    for (int f = 0; f < def_.fields.size(); ++f)
        store.SetValue(slot, f, buffer_[f]);
    if (!store.Dirty(slot)) {
        store.SetDirty(slot, true);
        rows_.changed.push_back(slot);
    }
}

void TTable::Post()
{
    RequireActive("Post");
    if (state_ == State::Browse)
        return;
    EnsureLoaded();  // an insert into rows not read yet
    auto &order = rows_.order;
    int slot = -1;
    int pos = -1;
    bool moved = true;
    if (state_ == State::Insert) {
        CheckKey(buffer_, -1);
        slot = rows_.store.Add();
        insertedRows_.insert(slot, -insertNumber_);
        StoreBuffer(slot);
        pos = keyIndex_ < 0 ? int(order.size()) : SortedPosition(MakeProbe(keyIndex_, buffer_[keyIndex_]));
        order.insert(order.begin() + pos, slot);
    } else {
        SyncView();
        slot = editSlot_;
        pos = PositionOfSlot(slot);
        if (pos < 0)
            throw EDatabaseError(QStringLiteral("%1: Record was deleted").arg(def_.name));
        CheckKey(buffer_, slot);
        // The row is rewritten in its slot; it moves in the walk order only
        // when its key changed.
        moved = keyIndex_ >= 0
                && compareValues(def_.fields[keyIndex_].type, buffer_[keyIndex_], rows_.store.Value(slot, keyIndex_)) != 0;
        StoreBuffer(slot);
        if (moved) {
            order.erase(order.begin() + pos);
            pos = SortedPosition(MakeProbe(keyIndex_, buffer_[keyIndex_]));
            order.insert(order.begin() + pos, slot);
        }
    }
    buffer_.clear();
    editSlot_ = -1;
    modified_ = false;
    state_ = State::Browse;
    PlaceAfterPost(slot, pos, moved);
    NotifyState();
    NotifyData();
    if (!def_.cachedUpdates)
        WriteNow();
}

void TTable::DropOpenEdit()
{
    // An edit still open when the view changes under it was interrupted
    // (the window left, the work failed half way): storing half of it would
    // be worse than losing it. Never an error, so that a window that hides
    // goes on hiding.
    Cancel();
}

void TTable::Cancel()
{
    if (state_ != State::Edit && state_ != State::Insert)
        return;
    buffer_.clear();
    editSlot_ = -1;
    modified_ = false;
    state_ = State::Browse;
    NotifyState();
    NotifyData();
}

void TTable::Delete()
{
    RequireActive("Delete");
    if (state_ == State::Insert) {
        Cancel();
        return;
    }
    if (state_ == State::Edit)
        Cancel();
    SyncView();
    if (cursor_ < 0 || cursor_ >= ViewSize())
        throw EDatabaseError(QStringLiteral("%1: Cannot delete: no current record").arg(def_.name));
    const int pos = ViewRow(cursor_);
    TRowStore &store = rows_.store;
    const int slot = rows_.order[size_t(pos)];
    if (store.Rowid(slot) != 0)
        deletedRowids_.push_back(store.Rowid(slot));
    if (store.Dirty(slot)) {
        // A changed row deleted has nothing left to write. Most often it is
        // the row appended last: looked for from the end.
        store.SetDirty(slot, false);
        std::vector<int> &changed = rows_.changed;
        const auto it = std::find(changed.rbegin(), changed.rend(), slot);
        if (it != changed.rend()) {
            *it = changed.back();
            changed.pop_back();
        }
    }
    rows_.order.erase(rows_.order.begin() + pos);
    // The view holds row positions in ascending order: only the entries after
    // the deleted one move, so emptying a table from its end stays linear.
    const int keep = cursor_;
    if (!viewAll_) {
        view_.remove(cursor_);
        for (int k = cursor_; k < view_.size(); ++k)
            --view_[k];
    }
    if (ViewSize() == 0) {
        cursor_ = -1;
        eof_ = bof_ = true;
    } else {
        cursor_ = std::min(keep, ViewSize() - 1);
        eof_ = bof_ = false;
    }
    NotifyData();
    NotifyScrolled();
    if (!def_.cachedUpdates)
        WriteNow();
}

void TTable::Refresh()
{
    RequireActive("Refresh");
    if (state_ != State::Browse)
        Post();
    if (UpdatesPending())
        throw EDatabaseError(QStringLiteral("%1: Cannot refresh: cached changes are pending").arg(def_.name));
    if (!loaded_) {
        // Nothing read yet: the next reading reads the file as it is then.
        DropReading();
        readingFailed_ = false;
        NewReading();
        NotifyData();
        NotifyScrolled();
        return;
    }
    SyncView();
    const int current = CurrentSlot();
    const qint64 keepRowid = current >= 0 ? rows_.store.Rowid(current) : 0;
    const int keepPos = cursor_;
    LoadFromFile();  // a failed read leaves the rows as they were
    RebuildView(-1);
    cursor_ = -1;
    for (int i = 0; i < ViewSize(); ++i)
        if (keepRowid != 0 && rows_.store.Rowid(rows_.order[size_t(ViewRow(i))]) == keepRowid) {
            cursor_ = i;
            break;
        }
    if (cursor_ < 0 && ViewSize() > 0)
        cursor_ = std::clamp(keepPos, 0, ViewSize() - 1);
    eof_ = bof_ = ViewSize() == 0;
    NotifyData();
    NotifyScrolled();
}

bool TTable::UpdatesPending() const { return !deletedRowids_.isEmpty() || !rows_.changed.empty(); }

void TTable::CancelUpdates()
{
    RequireActive("CancelUpdates");
    buffer_.clear();
    editSlot_ = -1;
    state_ = State::Browse;
    if (loaded_) {
        LoadFromFile();
        RebuildView(-1);
        First();
    } else {
        // Nothing was read, so nothing changed: the rows are read when needed.
        deletedRowids_.clear();
        NewReading();
        MarkViewStale();
        NotifyScrolled();
    }
    NotifyState();
    NotifyData();
}

void TTable::CommitUpdates()
{
    RequireActive("CommitUpdates");
    database_->CommitTogether({this});
}

void TTable::WriteNow()
{
    try {
        database_->CommitTogether({this});
    } catch (...) {
        // A direct write that failed leaves the table as the file holds it.
        try {
            CancelUpdates();
        } catch (...) {
        }
        throw;
    }
}

std::vector<int> TTable::ChangedInWalkOrder() const
{
    std::vector<int> rows = rows_.changed;
    if (keyIndex_ < 0) {
        // Rows without a key are walked in slot order.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // The walk's key order: no two changed rows share a key (a post refuses
    // a key another row holds), and the slot breaks ties as the walk does.
    const TRowStore &store = rows_.store;
    std::sort(rows.begin(), rows.end(), [&](int a, int b) {
        const int c = store.Compare(a, b, keyIndex_);
        return c != 0 ? c < 0 : a < b;
    });
    return rows;
}

void TTable::AcceptCommitted(const QHash<int, qint64> &newRowids, bool mirrored)
{
    // The rows mirror the file after the commit only when they did before it.
    stamp_ = mirrored ? CurrentStamp() : FileStamp();
    TRowStore &store = rows_.store;
    for (int slot : rows_.changed) {
        if (store.Rowid(slot) == 0)
            store.SetRowid(slot, newRowids.value(slot));
        store.SetDirty(slot, false);
    }
    rows_.changed.clear();
    deletedRowids_.clear();
}

}  // namespace db
