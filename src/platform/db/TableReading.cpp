#include "platform/db/TableReading.h"

#include <QAbstractEventDispatcher>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>

namespace db {

using namespace files;

namespace {

// "yyyy-MM-dd" as the layer writes dates, read without building a QString;
// other text goes through QDate's own reading.
qint64 dayFromIso(const char *s, int n)
{
    const auto digits = [s](int from, int count) {
        int v = 0;
        for (int i = from; i < from + count; ++i) {
            if (s[i] < '0' || s[i] > '9')
                return -1;
            v = v * 10 + (s[i] - '0');
        }
        return v;
    };
    if (n == 10 && s[4] == '-' && s[7] == '-') {
        const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
        if (y >= 0 && m >= 0 && d >= 0) {
            const QDate date(y, m, d);
            if (date.isValid())
                return date.toJulianDay();
        }
    }
    return QDate::fromString(QString::fromUtf8(s, n), Qt::ISODate).toJulianDay();
}

// The first eight bytes of a text, as a number that orders as the bytes do.
quint64 textPrefix(QByteArrayView b)
{
    quint64 p = 0;
    for (qsizetype i = 0; i < 8; ++i)
        p = (p << 8) | (i < b.size() ? static_cast<unsigned char>(b[i]) : 0u);
    return p;
}

}  // namespace

// ---------------------------------------------------------------------------
// A table's rows, read at once or slice by slice

TTable::~TTable() = default;

namespace {

std::function<void(const TTable &)> &fileReadHook()
{
    static std::function<void(const TTable &)> hook;
    return hook;
}

}  // namespace

void TTable::SetFileReadHook(std::function<void(const TTable &)> hook) { fileReadHook() = std::move(hook); }

void TTable::EnsureLoaded() const
{
    if (loaded_ || state_ == State::Inactive)
        return;
    if (fileReadHook())
        fileReadHook()(*this);
    auto *self = const_cast<TTable *>(this);
    // A reading under way (in the background) goes on where it stopped.
    self->LoadFromFile();
    self->loaded_ = true;
    // As opening would have left it: the cursor on the first visible row.
    viewStale_ = true;
}

int TTable::FileRowCount() const
{
    if (fileReadHook())
        fileReadHook()(*this);
    const QString path = database_->FilePath(def_.fileName);
    FileState now;
    const FileFacts *known = knownFacts(path, &now);
    const bool checked = known && known->table == shapeOf(def_);
    if (checked && known->rows >= 0)
        return known->rows;
    // A file replaced since the table was opened is checked as opening
    // checks it: an empty file of other columns is no empty table.
    auto file = openTableFile(path, def_, !checked);
    const int count = countRows(*file, def_);
    if (!now.header.isEmpty())
        learn(path, now, shapeOf(def_), count);
    return count;
}

void TTable::StartReading()
{
    auto r = std::make_unique<Reading>();
    r->path = database_->FilePath(def_.fileName);
    r->before = CurrentStamp();
    const FileFacts *known = knownFacts(r->path, &r->state);
    const bool checked = known && known->table == shapeOf(def_);
    const int knownRows = known ? known->rows : -1;
    r->file = openTableFile(r->path, def_, !checked);
    QStringList cols;
    for (const FieldDef &f : def_.fields)
        cols << quoteIdent(f.name);
    // In the file's own order, which is the cheapest to read; the key order
    // is made in memory when the reading ends.
    r->statement = std::make_unique<sqlite::Statement>(
        *r->file, QStringLiteral("SELECT rowid, %1 FROM %2").arg(cols.join(QLatin1Char(',')), quoteIdent(def_.name)),
        QStringLiteral("Cannot read %1").arg(def_.name));
    r->rows = NoRows();
    // Room for every row at once, and for the rows appended after the
    // reading: the count walks the smallest of the file's trees, far less
    // than reading the rows.
    const int expected = knownRows >= 0 ? knownRows : countRows(*r->file, def_);
    r->rows.store.Reserve(expected);
    r->rows.order.reserve(size_t(expected) + size_t(RoomAfter(expected)));
    r->kinds = kindsOf(def_);
    r->last.assign(size_t(def_.fields.size()), TTextPool::kAbsent);
    reading_ = std::move(r);
}

bool TTable::ReadSome(int maxRows, const QDeadlineTimer &deadline)
{
    Reading &r = *reading_;
    sqlite3_stmt *stmt = r.statement->Handle();
    const int n = def_.fields.size();
    TRowStore &store = r.rows.store;
    TTextPool &texts = store.Texts();
    for (int done = 0;; ++done) {
        if (maxRows > 0 ? done >= maxRows : (done & 63) == 63 && deadline.hasExpired())
            return false;
        if (!r.statement->Step())
            return true;
        const int slot = store.Add();
        store.SetRowid(slot, sqlite3_column_int64(stmt, 0));
        for (int i = 0; i < n; ++i) {
            const int col = i + 1;
            if (sqlite3_column_type(stmt, col) == SQLITE_NULL)
                continue;  // a new slot is all NULL
            switch (r.kinds[size_t(i)]) {
            case CellKind::Integer:
                store.SetInt(slot, i, sqlite3_column_int(stmt, col));
                break;
            case CellKind::Real:
                store.SetReal(slot, i, sqlite3_column_double(stmt, col));
                break;
            case CellKind::Text: {
                const char *txt = reinterpret_cast<const char *>(sqlite3_column_text(stmt, col));
                const int len = sqlite3_column_bytes(stmt, col);
                quint32 id = r.last[size_t(i)];
                if (id == TTextPool::kAbsent || texts.Bytes(id) != QByteArrayView(txt, len))
                    id = r.last[size_t(i)] = texts.Intern(txt, len);
                store.SetTextId(slot, i, id);
                break;
            }
            case CellKind::Day: {
                const char *txt = reinterpret_cast<const char *>(sqlite3_column_text(stmt, col));
                store.SetDay(slot, i, dayFromIso(txt, sqlite3_column_bytes(stmt, col)));
                break;
            }
            }
        }
        r.rows.order.push_back(slot);
    }
}

void TTable::FinishReading()
{
    const std::unique_ptr<Reading> r = std::move(reading_);
    r->statement.reset();  // the file's read lock goes
    Rows rows = std::move(r->rows);
    if (keyIndex_ >= 0)
        SortByKey(rows);
    const int read = int(rows.order.size());
    rows.store.KeepRoom();
    KeepRoom(rows.order, size_t(RoomAfter(read)));
    rows_ = std::move(rows);
    NewReading();
    deletedRowids_.clear();
    const FileStamp after = CurrentStamp();
    stamp_ = r->before.valid && after == r->before ? after : FileStamp();
    if (!r->state.header.isEmpty())
        learn(r->path, r->state, shapeOf(def_), read);
}

void TTable::DropReading() { reading_.reset(); }

void TTable::LoadFromFile()
{
    // The rows held stay as they were until the last row is read: a failed
    // reading leaves them.
    try {
        if (!reading_)
            StartReading();
        ReadSome(0, QDeadlineTimer(QDeadlineTimer::Forever));
        FinishReading();
    } catch (...) {
        DropReading();
        throw;
    }
    readingFailed_ = false;
}

void TTable::SortByKey(Rows &rows) const
{
    // Key order, rows of an equal key in file order (their slots are in file order).
    const TRowStore &store = rows.store;
    const int k = keyIndex_;
    auto less = [&](int a, int b) {
        const int c = store.Compare(a, b, k);
        return c != 0 ? c < 0 : a < b;
    };
    std::vector<int> &order = rows.order;
    if (std::is_sorted(order.begin(), order.end(), less))
        return;
    if (store.Kind(k) != CellKind::Text) {
        std::sort(order.begin(), order.end(), less);
        return;
    }
    // Text keys: most are told apart by their first eight bytes.
    struct Item {
        quint64 prefix;
        int slot;
    };
    std::vector<Item> items;
    items.reserve(order.size());
    for (int s : order)
        items.push_back({store.IsNull(s, k) ? 0 : textPrefix(store.Texts().Bytes(store.TextId(s, k))), s});
    std::sort(items.begin(), items.end(), [&](const Item &a, const Item &b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        return less(a.slot, b.slot);
    });
    for (size_t i = 0; i < items.size(); ++i)
        order[i] = items[i].slot;
}

// ---------------------------------------------------------------------------
// Reading while nobody waits

namespace {

bool idleReading = false;

// A slice's length: the main window answers a key or the mouse within it.
constexpr int kSliceMs = 8;

}  // namespace

void TDatabase::SetIdleReading(bool on) { idleReading = on; }
bool TDatabase::IdleReading() { return idleReading; }

void TDatabase::ReadWhileIdle(const QList<TTable *> &order)
{
    readingOrder_.clear();
    for (TTable *t : order)
        readingOrder_ << t;
    WatchIdleMoments(idleReading && NextToRead());
}

void TDatabase::StopReading()
{
    for (const QPointer<TTable> &t : std::as_const(readingOrder_))
        if (t)
            t->DropReading();
    readingOrder_.clear();
    WatchIdleMoments(false);
}

TTable *TDatabase::NextToRead() const
{
    for (const QPointer<TTable> &t : readingOrder_)
        if (t && t->Active() && !t->loaded_ && !t->readingFailed_)
            return t;
    return nullptr;
}

bool TDatabase::ReadingLeft() const { return NextToRead() != nullptr; }

bool TDatabase::ReadSlice(int maxRows)
{
    if (TTable *t = NextToRead()) {
        try {
            if (!t->reading_)
                t->StartReading();
            const QDeadlineTimer deadline =
                maxRows > 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(kSliceMs, Qt::PreciseTimer);
            if (t->ReadSome(maxRows, deadline)) {
                t->FinishReading();
                t->loaded_ = true;
                // The cursor as opening left it: on the first visible row once asked.
                t->viewStale_ = true;
            }
        } catch (const EDatabaseError &) {
            // Said by the first handler that needs the rows, in its own trap.
            t->DropReading();
            t->readingFailed_ = true;
        }
    }
    if (NextToRead())
        return true;
    WatchIdleMoments(false);
    if (!readingOrder_.isEmpty()) {
        readingOrder_.clear();
        emit readingDone();
    }
    return false;
}

void TDatabase::WatchIdleMoments(bool on)
{
    if (!on) {
        if (idle_)
            disconnect(idle_);
        idle_ = {};
        return;
    }
    if (idle_)
        return;
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread()))
        idle_ = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TDatabase::IdleMoment);
}

void TDatabase::IdleMoment()
{
    // The program's own loop about to wait: not a dialog's or a menu's loop,
    // and never inside a handler.
    if (QThread::currentThread()->loopLevel() != 1)
        return;
    // More to read: the loop comes round again (taking what the user did
    // meanwhile) instead of waiting.
    if (ReadSlice())
        if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread()))
            dispatcher->wakeUp();
}

}  // namespace db
