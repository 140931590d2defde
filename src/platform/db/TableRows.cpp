// A table's rows: opening and closing (the rows kept over a close while the
// file stays as it was), the key order, and the rows visible under the
// filter. Reading the file itself is in TableReading.cpp.
#include "platform/db/Table.h"

#include <algorithm>

#include "platform/db/TableFiles.h"
#include "platform/db/TableReading.h"

namespace db {

using namespace files;

// ---- opening and reading

TTable::FileStamp TTable::CurrentStamp() const
{
    FileStamp s;
    s.path = database_->FilePath(def_.fileName);
    s.generation = database_->generation_;
    FileState state;
    if (!readFileState(s.path, &state))
        return s;
    s.inode = state.inode;
    s.size = state.size;
    s.mtimeNs = state.mtimeNs;
    s.header = state.header;
    s.valid = true;
    return s;
}

TTable::Rows TTable::NoRows() const
{
    Rows r;
    r.store.Define(kindsOf(def_));
    return r;
}

void TTable::Open()
{
    if (Active())
        return;
    if (!database_)
        throw EDatabaseError(QStringLiteral("%1: no database").arg(def_.name));
    if (!database_->Connected())
        database_->Open();
    if (closedStamp_.valid && CurrentStamp() == closedStamp_) {
        rows_ = std::move(closedRows_);
        stamp_ = closedStamp_;
        loaded_ = true;
    } else {
        CheckFile();
        rows_ = NoRows();
        stamp_ = FileStamp();
        loaded_ = false;
    }
    closedRows_ = NoRows();
    closedStamp_ = FileStamp();
    NewReading();
    state_ = State::Browse;
    deletedRowids_.clear();
    view_.clear();
    viewAll_ = true;
    if (loaded_) {
        RebuildView(-1);
        First();
    } else {
        // The first reading puts the cursor on the first row.
        MarkViewStale();
        cursor_ = -1;
        eof_ = bof_ = true;
        NotifyScrolled();
    }
    NotifyActive();
    NotifyData();
}

void TTable::CheckFile() const
{
    const QString path = database_->FilePath(def_.fileName);
    FileState now;
    const FileFacts *known = knownFacts(path, &now);
    if (known && known->table == shapeOf(def_))
        return;
    auto file = openTableFile(path, def_, true);
    if (!now.header.isEmpty())
        learn(path, now, shapeOf(def_), countRows(*file, def_));
}

void TTable::Close()
{
    if (!Active())
        return;
    // A reading under way stops: the next opening reads the file as it is then.
    DropReading();
    readingFailed_ = false;
    // Closing drops any change not yet committed. Rows that mirror the file
    // are kept for the next opening, which takes them while the file is as
    // it was.
    if (loaded_ && stamp_.valid && !UpdatesPending()) {
        closedRows_ = std::move(rows_);
        closedStamp_ = stamp_;
    } else {
        closedRows_ = NoRows();
        closedStamp_ = FileStamp();
    }
    rows_ = NoRows();
    loaded_ = false;
    stamp_ = FileStamp();
    view_.clear();
    viewAll_ = true;
    viewStale_ = false;
    deletedRowids_.clear();
    buffer_.clear();
    editSlot_ = -1;
    modified_ = false;
    cursor_ = -1;
    eof_ = bof_ = true;
    state_ = State::Inactive;
    NotifyActive();
    NotifyData();
}

void TTable::SetActive(bool on)
{
    if (on)
        Open();
    else
        Close();
}

// ---- key order and the visible rows

TTable::Probe TTable::MakeProbe(int field, const QVariant &v) const
{
    Probe p;
    if (!v.isValid() || v.isNull())
        return p;
    p.null = false;
    switch (kindsOf(def_.fields[field].type)) {
    case CellKind::Text:
        p.text = v.toString().toUtf8();
        break;
    case CellKind::Integer:
        p.i = v.toInt();
        break;
    case CellKind::Real:
        p.r = v.toDouble();
        break;
    case CellKind::Day:
        p.day = v.toDate().toJulianDay();
        break;
    }
    return p;
}

int TTable::CompareCell(int slot, int field, const Probe &p) const
{
    const TRowStore &store = rows_.store;
    const bool sn = store.IsNull(slot, field);
    if (sn || p.null)
        return sn == p.null ? 0 : (sn ? -1 : 1);
    switch (store.Kind(field)) {
    case CellKind::Text:
        return store.Texts().Compare(store.TextId(slot, field), QByteArrayView(p.text));
    case CellKind::Integer:
        return store.Int(slot, field) < p.i ? -1 : (p.i < store.Int(slot, field) ? 1 : 0);
    case CellKind::Real:
        return store.Real(slot, field) < p.r ? -1 : (p.r < store.Real(slot, field) ? 1 : 0);
    case CellKind::Day:
        return store.Day(slot, field) < p.day ? -1 : (p.day < store.Day(slot, field) ? 1 : 0);
    }
    return 0;
}

int TTable::KeyLowerBound(const Probe &key) const
{
    const auto &order = rows_.order;
    int lo = 0, hi = int(order.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (CompareCell(order[size_t(mid)], keyIndex_, key) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int TTable::SortedPosition(const Probe &key) const
{
    const auto &order = rows_.order;
    if (keyIndex_ < 0)
        return int(order.size());
    // After the rows of an equal key, as the file's order (key, then rowid) has it.
    int lo = 0, hi = int(order.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (CompareCell(order[size_t(mid)], keyIndex_, key) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int TTable::PositionOfSlot(int slot) const
{
    const auto &order = rows_.order;
    if (slot < 0 || slot >= rows_.store.Slots())
        return -1;
    if (keyIndex_ < 0) {
        // Rows without a key are walked in slot order.
        const auto it = std::lower_bound(order.begin(), order.end(), slot);
        return it != order.end() && *it == slot ? int(it - order.begin()) : -1;
    }
    const TRowStore &store = rows_.store;
    int lo = 0, hi = int(order.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (store.Compare(order[size_t(mid)], slot, keyIndex_) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    for (int i = lo; i < int(order.size()) && store.Compare(order[size_t(i)], slot, keyIndex_) == 0; ++i)
        if (order[size_t(i)] == slot)
            return i;
    return -1;
}

bool TTable::Matches(int slot) const
{
    const TRowStore &store = rows_.store;
    for (const Condition &c : conditions_) {
        if (c.impossible)
            return false;
        if (store.Kind(c.field) == CellKind::Text) {
            // A NULL text reads as empty text.
            if (store.IsNull(slot, c.field)) {
                if (!c.text.isEmpty())
                    return false;
            } else if (store.TextId(slot, c.field) != c.textId) {
                return false;
            }
        } else if (CompareCell(slot, c.field, c.probe) != 0) {
            return false;
        }
    }
    return true;
}

void TTable::BuildView() const
{
    viewStale_ = false;
    view_.clear();
    viewAll_ = !filtered_;
    if (viewAll_)
        return;
    for (const Condition &c : conditions_)
        if (c.impossible)
            return;
    ResolveConditionTexts();
    const auto &order = rows_.order;
    // A condition on the key: its rows sit together in the key order.
    for (const Condition &c : conditions_) {
        if (c.field != keyIndex_ || c.probe.null || (rows_.store.Kind(c.field) == CellKind::Text && c.text.isEmpty()))
            continue;
        for (int i = KeyLowerBound(c.probe); i < int(order.size()); ++i) {
            if (CompareCell(order[size_t(i)], keyIndex_, c.probe) != 0)
                break;
            if (Matches(order[size_t(i)]))
                view_.push_back(i);
        }
        return;
    }
    view_.reserve(int(order.size()));
    for (int i = 0; i < int(order.size()); ++i)
        if (Matches(order[size_t(i)]))
            view_.push_back(i);
}

void TTable::ResolveConditionTexts() const
{
    // Texts are compared by their numbers among the table's texts, which
    // grow with its edits: a value no row held when the filter was set may
    // be held now.
    for (const Condition &c : conditions_)
        if (!c.impossible && rows_.store.Kind(c.field) == CellKind::Text)
            c.textId = rows_.store.Texts().Find(c.probe.text.constData(), c.probe.text.size());
}

void TTable::SyncView() const
{
    EnsureLoaded();
    if (!viewStale_)
        return;
    BuildView();
    cursor_ = ViewSize() == 0 ? -1 : 0;
    bof_ = true;
    eof_ = ViewSize() == 0;
}

void TTable::RebuildView(int keepSlot)
{
    SyncView();  // the cursor as a pending filter change leaves it
    BuildView();
    if (keepSlot < 0)
        return;
    int keep = -1;
    const int pos = PositionOfSlot(keepSlot);
    if (pos >= 0) {
        if (viewAll_) {
            keep = pos;
        } else {
            const auto it = std::lower_bound(view_.cbegin(), view_.cend(), pos);
            if (it != view_.cend() && *it == pos)
                keep = int(it - view_.cbegin());
        }
    }
    if (keep >= 0)
        cursor_ = keep;
    else if (ViewSize() == 0)
        cursor_ = -1;
    else
        cursor_ = std::clamp(cursor_, 0, ViewSize() - 1);
    eof_ = bof_ = ViewSize() == 0;
}

void TTable::PlaceAfterPost(int slot, int pos, bool moved)
{
    // As RebuildView(slot) would place it, without scanning the rows where
    // the view can follow the change by itself.
    if (viewStale_ || (!viewAll_ && moved)) {
        RebuildView(slot);
        return;
    }
    if (viewAll_) {
        cursor_ = pos;
    } else {
        // The row stayed at its position; only its matching may have changed.
        ResolveConditionTexts();
        const auto it = std::lower_bound(view_.begin(), view_.end(), pos);
        const int at = int(it - view_.begin());
        const bool shown = it != view_.end() && *it == pos;
        const bool matches = Matches(slot);
        if (shown && matches) {
            cursor_ = at;
        } else {
            if (shown)
                view_.remove(at);
            else if (matches)
                view_.insert(at, pos);
            if (matches)
                cursor_ = at;
            else
                cursor_ = ViewSize() == 0 ? -1 : std::clamp(cursor_, 0, ViewSize() - 1);
        }
    }
    eof_ = bof_ = ViewSize() == 0;
}

}  // namespace db
