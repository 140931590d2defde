/*
 * Implements the packed row store and its text pool. TTextPool appends each distinct UTF-8 text
 * once to one byte vector, finds it again through an open-addressed table of numbers, and compares
 * texts bytewise. TRowStore lays out each row as NULL bits followed by fixed-width cells at
 * offsets computed by Define, keeping text cells as pool numbers alongside each row's id and dirty
 * flag. It also counts rows moved by reallocation. Define must come before any other row call, and
 * it clears the rows and the pool.
 */
#include "platform/db/RowStore.h"

#include <QDate>

#include <algorithm>

namespace db {

// ---------------------------------------------------------------------------
// TTextPool

TTextPool::TTextPool() : offsets_{0, 0}, slots_(16, 0) {}

quint64 TTextPool::Hash(const char *s, qsizetype n)
{
    // FNV-1a, then a final mix so that the low bits pick the slot well.
    quint64 h = 1469598103934665603ull;
    for (qsizetype i = 0; i < n; ++i) {
        h ^= static_cast<unsigned char>(s[i]);
        h *= 1099511628211ull;
    }
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 32;
    return h;
}

quint32 TTextPool::Find(const char *utf8, qsizetype size) const
{
    // slots_ starts at 16 and only doubles, so its size is a power of two and the mask wraps the
    // probe; since the table is kept at most half full, an empty slot ends every probe.
    const size_t mask = slots_.size() - 1;
    for (size_t i = size_t(Hash(utf8, size)) & mask;; i = (i + 1) & mask) {
        const quint32 id = slots_[i];
        if (id == 0)
            return kAbsent;
        const QByteArrayView b = Bytes(id);
        // Sizes are compared first; two empty texts match on size alone, skipping memcmp.
        if (b.size() == size && (size == 0 || std::memcmp(b.data(), utf8, size_t(size)) == 0))
            return id;
    }
}

quint32 TTextPool::Find(const QString &text) const
{
    const QByteArray u = text.toUtf8();
    return Find(u.constData(), u.size());
}

quint32 TTextPool::Intern(const char *utf8, qsizetype size)
{
    const size_t mask = slots_.size() - 1;
    size_t i = size_t(Hash(utf8, size)) & mask;
    for (;; i = (i + 1) & mask) {
        const quint32 id = slots_[i];
        if (id == 0)
            break;
        const QByteArrayView b = Bytes(id);
        if (b.size() == size && (size == 0 || std::memcmp(b.data(), utf8, size_t(size)) == 0))
            return id;
    }
    // offsets_ starts as {0, 0}, so number 0 (kNull) is an empty entry never handed out. The first
    // interned text gets 1, its bytes running from offsets_[1] to the offset pushed next. An
    // interned empty text still gets its own number, distinct from NULL.
    const quint32 id = quint32(offsets_.size() - 1);
    bytes_.insert(bytes_.end(), utf8, utf8 + size);
    offsets_.push_back(quint32(bytes_.size()));
    // i is the empty slot where the probe stopped; the number is placed there before any growth
    // rehashes it.
    slots_[i] = id;
    // At most half full, so that a probe ends soon.
    if (size_t(Count()) * 2 > slots_.size())
        Grow();
    return id;
}

quint32 TTextPool::Intern(const QString &text)
{
    const QByteArray u = text.toUtf8();
    return Intern(u.constData(), u.size());
}

void TTextPool::Grow()
{
    std::vector<quint32> grown(slots_.size() * 2, 0);
    const size_t mask = grown.size() - 1;
    // Rehashes numbers 1 to Count(); 0 is never placed, since 0 marks an empty slot.
    for (quint32 id = 1; id < quint32(offsets_.size() - 1); ++id) {
        const QByteArrayView b = Bytes(id);
        size_t i = size_t(Hash(b.data(), b.size())) & mask;
        while (grown[i] != 0)
            i = (i + 1) & mask;
        grown[i] = id;
    }
    slots_.swap(grown);
}

int TTextPool::Compare(quint32 a, quint32 b) const
{
    // The pool holds each text once, so equal numbers mean equal text and no bytes are read; two
    // NULLs land here too.
    if (a == b)
        return 0;
    if (a == kNull || b == kNull)
        return a == kNull ? -1 : 1;
    return Compare(a, Bytes(b));
}

int TTextPool::Compare(quint32 a, QByteArrayView b) const
{
    const QByteArrayView x = Bytes(a);
    const size_t n = size_t(std::min(x.size(), b.size()));
    // memcmp orders bytes as unsigned, and unsigned UTF-8 byte order is code point order; n is
    // zero when either text is empty.
    const int c = n ? std::memcmp(x.data(), b.data(), n) : 0;
    if (c != 0)
        return c < 0 ? -1 : 1;
    return x.size() < b.size() ? -1 : (b.size() < x.size() ? 1 : 0);
}

QString TTextPool::SharedText(quint32 id) const
{
    if (id == kNull)
        return QString();
    // shared_ grows on demand to cover the number; a still-null entry is filled on the first ask,
    // and later callers get a copy sharing that string's data.
    if (shared_.size() <= id)
        shared_.resize(size_t(id) + 1);
    QString &s = shared_[id];
    if (s.isNull())
        s = Text(id);
    return s;
}

void TTextPool::KeepRoom()
{
    // Bytes keep an eighth of their size plus 64 for later texts, offsets RoomAfter of their
    // count; slots_ is left as Grow sized it.
    db::KeepRoom(bytes_, bytes_.size() / 8 + 64);
    db::KeepRoom(offsets_, size_t(RoomAfter(int(offsets_.size()))));
}

size_t TTextPool::MemoryBytes() const
{
    return bytes_.capacity() + offsets_.capacity() * sizeof(quint32) + slots_.capacity() * sizeof(quint32);
}

// ---------------------------------------------------------------------------
// TRowStore

void TRowStore::Define(const std::vector<CellKind> &kinds)
{
    kinds_ = kinds;
    // One NULL bit per field, rounded up to whole bytes: 9 fields need 2.
    nullBytes_ = int((kinds_.size() + 7) / 8);
    offsets_.clear();
    int at = nullBytes_;
    for (CellKind k : kinds_) {
        offsets_.push_back(quint16(at));
        // Real and Day take 8 bytes, Text (a pool number) and Integer 4, unaligned, which is why
        // Get and Put copy with memcpy; kinds Text, Real, Integer give offsets 1, 5, 13 and a
        // stride of 17.
        at += (k == CellKind::Real || k == CellKind::Day) ? 8 : 4;
    }
    // With no fields every row still takes one byte, so row addresses stay distinct.
    stride_ = std::max(at, 1);
    // Redefining drops every row and every pooled text.
    Clear();
}

int RoomAfter(int rows) { return rows / 8 + 16; }

void TRowStore::Reserve(int count)
{
    // Reserve(1000) makes room for 1000 + RoomAfter(1000) = 1000 + 141 = 1141 rows.
    const size_t rows = size_t(count) + size_t(RoomAfter(count));
    data_.reserve(rows * size_t(stride_));
    rowid_.reserve(rows);
    dirty_.reserve(rows);
}

int TRowStore::Add()
{
    const int s = Slots();
    // When the new row does not fit, resize reallocates data_ and every existing row moves; moved_
    // counts them for RowsMoved.
    if (data_.size() + size_t(stride_) > data_.capacity())
        moved_ += s;
    data_.resize(data_.size() + size_t(stride_), 0);
    unsigned char *r = Row(s);
    for (int f = 0; f < FieldCount(); ++f)
        r[f >> 3] |= static_cast<unsigned char>(1u << (f & 7));
    rowid_.push_back(0);
    dirty_.push_back(0);
    return s;
}

void TRowStore::Clear()
{
    data_.clear();
    rowid_.clear();
    dirty_.clear();
    moved_ = 0;
    // A fresh pool drops every text and returns to 16 slots, so text numbers from before no longer
    // apply.
    texts_ = TTextPool();
}

void TRowStore::KeepRoom()
{
    const size_t room = size_t(RoomAfter(Slots()));
    // KeepRoom may reallocate data_; a changed address means every row moved.
    const unsigned char *before = data_.data();
    db::KeepRoom(data_, room * size_t(stride_));
    if (data_.data() != before)
        moved_ += Slots();
    db::KeepRoom(rowid_, room);
    db::KeepRoom(dirty_, room);
    texts_.KeepRoom();
}

void TRowStore::SetNull(int s, int f)
{
    unsigned char *r = Row(s);
    // The cell's bytes are zeroed as well, so a NULL cell always holds zeros.
    std::memset(r + offsets_[size_t(f)], 0, (kinds_[size_t(f)] == CellKind::Real || kinds_[size_t(f)] == CellKind::Day) ? 8 : 4);
    r[f >> 3] |= static_cast<unsigned char>(1u << (f & 7));
}

void TRowStore::SetTextId(int s, int f, quint32 id)
{
    // Number 0 is the NULL text, so it sets the NULL bit instead of storing a number.
    if (id == TTextPool::kNull)
        SetNull(s, f);
    else
        Put(s, f, id);
}

QVariant TRowStore::Value(int s, int f) const
{
    if (IsNull(s, f))
        return QVariant();
    switch (kinds_[size_t(f)]) {
    case CellKind::Text:
        // Builds a new QString from the pool's bytes on every call; SharedText avoids that.
        return texts_.Text(TextId(s, f));
    case CellKind::Integer:
        return Int(s, f);
    case CellKind::Real:
        return Real(s, f);
    case CellKind::Day:
        // A date cell holds its Julian day number.
        return QDate::fromJulianDay(Day(s, f));
    }
    return QVariant();
}

void TRowStore::SetValue(int s, int f, const QVariant &v)
{
    if (!v.isValid() || v.isNull()) {
        SetNull(s, f);
        return;
    }
    switch (kinds_[size_t(f)]) {
    case CellKind::Text:
        // The pool has no removal, so a cell changed to another text leaves the old text held.
        SetTextId(s, f, texts_.Intern(v.toString()));
        break;
    case CellKind::Integer:
        SetInt(s, f, v.toInt());
        break;
    case CellKind::Real:
        SetReal(s, f, v.toDouble());
        break;
    case CellKind::Day:
        SetDay(s, f, v.toDate().toJulianDay());
        break;
    }
}

int TRowStore::Compare(int a, int b, int f) const
{
    const bool an = IsNull(a, f);
    const bool bn = IsNull(b, f);
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    switch (kinds_[size_t(f)]) {
    case CellKind::Text:
        // Both fields are non-NULL here, so equal numbers compare equal without reading bytes.
        return texts_.Compare(TextId(a, f), TextId(b, f));
    case CellKind::Integer: {
        const qint32 x = Int(a, f), y = Int(b, f);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case CellKind::Real: {
        const double x = Real(a, f), y = Real(b, f);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case CellKind::Day: {
        const qint64 x = Day(a, f), y = Day(b, f);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    }
    return 0;
}

size_t TRowStore::MemoryBytes() const
{
    // Capacities, not sizes: memory reserved for rows and texts not yet added counts too.
    return data_.capacity() + rowid_.capacity() * sizeof(qint64) + dirty_.capacity() + texts_.MemoryBytes();
}

}  // namespace db
