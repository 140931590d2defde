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

// Whether the text holds a character no stored text may hold: a text field
// or a settings file keeps one line, shown as it was typed, so a control
// character (C0, DEL, C1), a line or paragraph separator (U+2028, U+2029) or
// a direction embedding, override or isolate (U+202A-U+202E, U+2066-U+2069)
// would break a report's line or turn a name round in a list. The table
// layer refuses such a text, and every control that edits one takes back
// the typing that brings such a character.
bool HasUnstorableCharacter(QStringView text);
// The text as a message quotes it: each such character written as its code
// ("<U+000A>"), since shown as it is it would break the message's line or
// turn the rest of it round.
QString WithCodesShown(const QString &text);
// The text as a message box quotes it, short enough for the box to fit the
// screen: as WithCodesShown shows it, at most 40 characters (a code counts
// its 8) starting up to 10 characters before the first refused character,
// or at the start when there is none, with "…" for each end cut off. A code
// and a character as the screen shows it (a pair beyond the basic plane, a
// letter with its marks) stay whole: a cut falls before them. A text within
// the 40 is quoted whole.
QString QuotedText(const QString &text);
// The same with the character at index `refused` of the text taken as the
// first refused one (a settings file refuses a comma too); -1: none.
QString QuotedText(const QString &text, qsizetype refused);
// The table layer's refusal of a text that holds such a character, naming the
// field: "'…' には使用できない文字が含まれています（項目：…）", the text as
// QuotedText quotes it.
QString UnstorableTextRefusal(const QString &text, const QString &fieldName);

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

    // Text into the field's type. A number or date field refuses a text that
    // is no such value, a text field one with a character no stored text
    // may hold (HasUnstorableCharacter): EDatabaseError naming the field.
    void SetAsString(const QString &v);
    // Throws what SetAsString(v) would throw, and sets nothing: a command that
    // sets several fields checks every value first, so that a refusal leaves
    // none of them set.
    void CheckAsString(const QString &v) const;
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
