/*
 * Converts between a field's typed text and its stored value, and orders values. fromText trims
 * and parses a typed text by the field's type, turning empty text into NULL. An unparsable or
 * non-finite number becomes an EDatabaseError whose message quotes the text through QuotedText and
 * names the field. toText writes a value back in forms fromText reads again. compareText and
 * compareValues give the order rows are kept in, which matches the UTF-8 byte order of the file's
 * text.
 */
#include "platform/db/FieldValues.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace db::values {

namespace {

// The QString inside the variant, read in place without a copy; null when the variant holds
// another type, so the caller falls back to toString().
const QString *textIn(const QVariant &v)
{
    return v.typeId() == QMetaType::QString ? static_cast<const QString *>(v.constData()) : nullptr;
}

}  // namespace

EDatabaseError notAnInteger(const QString &text, const QString &fieldName)
{
    return EDatabaseError(QStringLiteral("'%1' は整数値として正しくありません（項目：%2）").arg(QuotedText(text), fieldName));
}

EDatabaseError notANumber(const QString &text, const QString &fieldName)
{
    return EDatabaseError(QStringLiteral("'%1' は数値として正しくありません（項目：%2）").arg(QuotedText(text), fieldName));
}

// A number field holds finite values only: SQLite would store NaN as NULL and
// an infinity as a value no later reader expects.
double finiteOrThrow(double v, const QString &text, const QString &fieldName)
{
    if (!std::isfinite(v))
        throw notANumber(text, fieldName);
    return v;
}

QVariant fromText(FieldType type, const QString &text, const QString &fieldName)
{
    bool ok = true;
    // Only numbers and dates are read from the trimmed copy, so " 12 " reads as 12; a text field
    // returns the text untouched, spaces included.
    const QString t = text.trimmed();
    switch (type) {
    case FieldType::Text:
        return text;
    case FieldType::Integer: {
        if (t.isEmpty())
            return QVariant();
        // toInt sets ok false for a value past the int range as well as for a non-number, so both
        // are refused the same way.
        const int v = t.toInt(&ok);
        if (!ok)
            throw notAnInteger(text, fieldName);
        return v;
    }
    case FieldType::Float:
    case FieldType::Money: {
        if (t.isEmpty())
            return QVariant();
        const double v = t.toDouble(&ok);
        if (!ok)
            throw notANumber(text, fieldName);
        return finiteOrThrow(v, text, fieldName);
    }
    case FieldType::Date: {
        if (t.isEmpty())
            return QVariant();
        // The slash form with one- or two-digit month and day is tried first; only a text failing
        // it gets a second try as an ISO date.
        QDate d = QDate::fromString(t, QStringLiteral("yyyy/M/d"));
        if (!d.isValid())
            d = QDate::fromString(t, Qt::ISODate);
        if (!d.isValid())
            throw EDatabaseError(
                QStringLiteral("'%1' は日付として正しくありません（項目：%2）").arg(QuotedText(text), fieldName));
        return d;
    }
    }
    return QVariant();
}

QString toText(FieldType type, const QVariant &v)
{
    // NULL writes as empty text, which fromText reads back as NULL.
    if (!v.isValid() || v.isNull())
        return QString();
    switch (type) {
    case FieldType::Text:
        return v.toString();
    case FieldType::Integer:
        return QString::number(v.toInt());
    case FieldType::Float:
    case FieldType::Money:
        // Shortest form with up to 15 significant digits, so 0.1 writes as "0.1" rather than its
        // full binary expansion.
        return QString::number(v.toDouble(), 'g', 15);
    case FieldType::Date:
        // Month and day are always two digits, a form the "yyyy/M/d" parse in fromText still
        // accepts.
        return v.toDate().toString(QStringLiteral("yyyy/MM/dd"));
    }
    return QString();
}

// Code point order, which is the order of the UTF-8 bytes that SQLite sorts
// the file by: UTF-16 units agree with it except that surrogates (characters
// beyond U+FFFF) come after every other unit.
int compareText(QStringView a, QStringView b)
{
    // Maps UTF-16 units so they compare in code point order: units E000–FFFF drop by 0x800 to
    // D800–F7FF, and surrogates D800–DFFF rise by 0x2000 to F800–FFFF, above every other unit; so
    // U+E000 ranks D800 while surrogate D800 ranks F800.
    const auto rank = [](char16_t u) -> int { return u >= 0xE000 ? u - 0x800 : (u >= 0xD800 ? u + 0x2000 : u); };
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y)
            return rank(x) < rank(y) ? -1 : 1;
    }
    // On a shared prefix the shorter text comes first.
    return a.size() < b.size() ? -1 : (b.size() < a.size() ? 1 : 0);
}

// Plain binary order of the key text (every "A..." before every "HA...").
int compareValues(FieldType type, const QVariant &a, const QVariant &b)
{
    // An invalid or null variant is NULL: it sorts before every value, and two NULLs are equal.
    const bool an = !a.isValid() || a.isNull();
    const bool bn = !b.isValid() || b.isNull();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    switch (type) {
    case FieldType::Text: {
        const QString *x = textIn(a);
        const QString *y = textIn(b);
        // When both are held as QString they are compared in place, avoiding the copies toString
        // would make.
        if (x && y)
            return compareText(*x, *y);
        return compareText(a.toString(), b.toString());
    }
    case FieldType::Integer:
        return a.toInt() < b.toInt() ? -1 : (b.toInt() < a.toInt() ? 1 : 0);
    case FieldType::Float:
    case FieldType::Money:
        return a.toDouble() < b.toDouble() ? -1 : (b.toDouble() < a.toDouble() ? 1 : 0);
    case FieldType::Date:
        return a.toDate() < b.toDate() ? -1 : (b.toDate() < a.toDate() ? 1 : 0);
    }
    return 0;
}

}  // namespace db::values
