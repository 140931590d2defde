#pragma once
// The fields of a table: their types, a table's definition, the layer's one
// exception, and a field of the current row read and set in the types the
// forms use.
#include <QDate>
#include <QString>
#include <QStringView>
#include <QList>
#include <QVariant>
#include <stdexcept>

namespace db {

enum class FieldType { Text, Integer, Float, Money, Date };

struct FieldDef {
    QString name;
    FieldType type;
};

struct TableDef {
    QString name;      // table and component name, e.g. "kovsystemdb01"
    QString fileName;  // file in the database folder, e.g. "kovsystemdb01.db"
    QList<FieldDef> fields;
    QString keyField;  // empty: rows keep insertion order and have no key
    bool cachedUpdates = true;
};

// The one exception type of the table layer.
class EDatabaseError : public std::runtime_error {
public:
    explicit EDatabaseError(const QString &message);
    QString message() const { return message_; }

private:
    QString message_;
};

class TTable;

class TField {
public:
    TField(TTable *table, int index) : table_(table), index_(index) {}

    QString FieldName() const;
    FieldType DataType() const;
    bool IsNull() const;

    QString AsString() const;
    // AsString(), a text of the stored row held once by the table for every
    // caller (a walk gathering repeated values); for values that repeat, not
    // for names, which would each be kept.
    QString AsSharedString() const;
    // AsString() == text, without making a string of a stored text (a walk
    // that picks rows by a field's text reads thousands of them).
    bool Is(QStringView text) const;
    int AsInteger() const;
    double AsFloat() const;
    double AsCurrency() const { return AsFloat(); }
    QDate AsDate() const;
    QVariant Value() const;

    void SetAsString(const QString &v);
    void SetAsInteger(int v);
    void SetAsFloat(double v);
    void SetAsCurrency(double v) { SetAsFloat(v); }
    void SetAsDate(const QDate &v);
    void Clear();

private:
    TTable *table_;
    int index_;
};

QString FieldTypeSql(FieldType t);

}  // namespace db
