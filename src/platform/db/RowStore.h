#pragma once
// The rows of one table in memory, packed: every row is one fixed-size run of
// bytes in one block (a bit per field for NULL, then 4 bytes per integer or
// text field, 8 per number or date), so a table of thousands of rows costs a
// few allocations, not one per row or per cell. Text is held once per table
// as UTF-8 and rows refer to it by number: the markers, slot values and names
// that repeat down a column share one copy, equal text has one number, and the
// byte order of UTF-8 is the code point order the key walks follow.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <cstring>
#include <vector>

namespace db {

enum class CellKind : quint8 { Text, Integer, Real, Day };

// The room kept past the rows of a reading for the rows appended after it, an
// eighth more: the first appends (a session's new records) move none of the
// rows read, and a store that grows by appends moves its rows seldom. Room
// reserved and not used yet is address space the process never touches.
int RoomAfter(int rows);
// Leaves the vector room for `room` more elements past its size, and not much
// more: a vector reserved with that room stays where it is; one grown by
// doubling, or reserved for more than came, is moved once into that size.
template <class T>
void KeepRoom(std::vector<T> &v, size_t room)
{
    const size_t want = v.size() + room;
    if (v.capacity() >= want && v.capacity() <= want + room)
        return;
    std::vector<T> kept;
    kept.reserve(want);
    kept.assign(v.begin(), v.end());
    v.swap(kept);
}

// Every text of a table, each held once.
class TTextPool {
public:
    static constexpr quint32 kNull = 0;             // the number of a NULL text
    static constexpr quint32 kAbsent = 0xFFFFFFFFu;  // Find: no such text held

    TTextPool();

    quint32 Intern(const char *utf8, qsizetype size);
    quint32 Intern(const QString &text);
    // The number of the text, kAbsent when it is not held.
    quint32 Find(const char *utf8, qsizetype size) const;
    quint32 Find(const QString &text) const;

    QByteArrayView Bytes(quint32 id) const
    {
        return QByteArrayView(bytes_.data() + offsets_[id], qsizetype(offsets_[id + 1] - offsets_[id]));
    }
    QString Text(quint32 id) const
    {
        if (id == kNull)
            return QString();
        const QByteArrayView b = Bytes(id);
        return QString::fromUtf8(b.data(), b.size());
    }
    // The same, made once per text and shared by every caller: a walk over
    // thousands of rows of repeated values (slot texts) makes no copy of them.
    QString SharedText(quint32 id) const;
    // NULL first, then code point order.
    int Compare(quint32 a, quint32 b) const;
    int Compare(quint32 a, QByteArrayView b) const;

    int Count() const { return int(offsets_.size()) - 2; }
    // At a reading's end: room for an eighth more text, no more.
    void KeepRoom();
    size_t MemoryBytes() const;

private:
    static quint64 Hash(const char *s, qsizetype n);
    void Grow();

    std::vector<char> bytes_;
    std::vector<quint32> offsets_;  // text i is bytes_[offsets_[i], offsets_[i + 1])
    std::vector<quint32> slots_;    // open addressing over the numbers; 0 is empty
    mutable std::vector<QString> shared_;  // SharedText's strings, by number; made when first asked
};

// Rows in physical slots. A slot keeps its number for the life of the store,
// whatever the walk order does, so a row is found again without searching.
class TRowStore {
public:
    void Define(const std::vector<CellKind> &kinds);
    int FieldCount() const { return int(kinds_.size()); }
    CellKind Kind(int f) const { return kinds_[size_t(f)]; }

    int Slots() const { return int(rowid_.size()); }
    // Room for a reading's rows and the room kept after them (RoomAfter).
    void Reserve(int count);
    // A new slot with every field NULL.
    int Add();
    void Clear();
    // At a reading's end: the room after the rows read as RoomAfter has it,
    // nothing moved when the reading reserved for the rows it read.
    void KeepRoom();

    qint64 Rowid(int s) const { return rowid_[size_t(s)]; }
    void SetRowid(int s, qint64 rowid) { rowid_[size_t(s)] = rowid; }
    bool Dirty(int s) const { return dirty_[size_t(s)] != 0; }
    void SetDirty(int s, bool on) { dirty_[size_t(s)] = on ? 1 : 0; }

    bool IsNull(int s, int f) const { return (Row(s)[f >> 3] >> (f & 7)) & 1; }
    void SetNull(int s, int f);
    quint32 TextId(int s, int f) const { return Get<quint32>(s, f); }
    qint32 Int(int s, int f) const { return Get<qint32>(s, f); }
    double Real(int s, int f) const { return Get<double>(s, f); }
    qint64 Day(int s, int f) const { return Get<qint64>(s, f); }
    void SetTextId(int s, int f, quint32 id);
    void SetInt(int s, int f, qint32 v) { Put(s, f, v); }
    void SetReal(int s, int f, double v) { Put(s, f, v); }
    void SetDay(int s, int f, qint64 v) { Put(s, f, v); }

    // The field as the table layer's values: invalid for NULL, else QString,
    // int, double or QDate by its kind.
    QVariant Value(int s, int f) const;
    // Stores such a value (invalid or null: NULL).
    void SetValue(int s, int f, const QVariant &v);
    QString Text(int s, int f) const { return IsNull(s, f) ? QString() : texts_.Text(TextId(s, f)); }
    QString SharedText(int s, int f) const { return IsNull(s, f) ? QString() : texts_.SharedText(TextId(s, f)); }

    // NULL first; text in code point order.
    int Compare(int a, int b, int f) const;

    TTextPool &Texts() { return texts_; }
    const TTextPool &Texts() const { return texts_; }
    size_t MemoryBytes() const;
    // Test seam: how many rows were moved to other memory as the store grew,
    // since it was defined or cleared (or, kept past a reading, trimmed).
    qint64 RowsMoved() const { return moved_; }

private:
    unsigned char *Row(int s) { return data_.data() + size_t(s) * size_t(stride_); }
    const unsigned char *Row(int s) const { return data_.data() + size_t(s) * size_t(stride_); }
    template <class T>
    T Get(int s, int f) const
    {
        T v;
        std::memcpy(&v, Row(s) + offsets_[size_t(f)], sizeof v);
        return v;
    }
    template <class T>
    void Put(int s, int f, T v)
    {
        unsigned char *r = Row(s);
        std::memcpy(r + offsets_[size_t(f)], &v, sizeof v);
        r[f >> 3] &= static_cast<unsigned char>(~(1u << (f & 7)));
    }

    std::vector<CellKind> kinds_;
    std::vector<quint16> offsets_;
    int nullBytes_ = 0;
    int stride_ = 0;
    std::vector<unsigned char> data_;
    std::vector<qint64> rowid_;  // row id in the file, 0 while only in memory
    std::vector<quint8> dirty_;  // changed since the file was read or written
    qint64 moved_ = 0;
    TTextPool texts_;
};

}  // namespace db
