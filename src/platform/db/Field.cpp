#include "platform/db/Field.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/db/FieldValues.h"
#include "platform/db/Table.h"

namespace db {

EDatabaseError::EDatabaseError(const QString &message)
    : std::runtime_error(message.toStdString()), message_(message) {}

namespace {

bool unstorable(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E)
        || (c >= 0x2066 && c <= 0x2069);
}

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

int intOrThrow(double v, const QString &text, const QString &fieldName)
{
    if (!(v >= double(std::numeric_limits<int>::min()) && v <= double(std::numeric_limits<int>::max())))
        throw notAnInteger(text, fieldName);
    return static_cast<int>(v);
}

const QString *textIn(const QVariant &v)
{
    return v.typeId() == QMetaType::QString ? static_cast<const QString *>(v.constData()) : nullptr;
}

}  // namespace

bool HasUnstorableCharacter(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return unstorable(c.unicode()); });
}

QString WithCodesShown(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (unstorable(c.unicode()))
            out += QStringLiteral("<U+%1>").arg(uint(c.unicode()), 4, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out;
}

namespace {

// A quoted text is cut between spans: a refused character, shown as its
// code, or a character as the screen shows it.
struct QuotedSpan {
    qsizetype from;
    qsizetype to;
    int width;  // characters shown
};

constexpr int kQuotedWidth = 40;
constexpr int kQuotedBefore = 10;
constexpr int kCodeWidth = 8;  // "<U+0009>"

QList<QuotedSpan> quotedSpans(const QString &text)
{
    QList<QuotedSpan> spans;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    for (qsizetype to = characters.toNextBoundary(); to > from; to = characters.toNextBoundary()) {
        // A line break's CR LF is one character to the screen, two codes here.
        qsizetype rest = from;
        for (qsizetype i = from; i < to; ++i) {
            if (!unstorable(text[i].unicode()))
                continue;
            if (i > rest)
                spans.append({rest, i, 1});
            spans.append({i, i + 1, kCodeWidth});
            rest = i + 1;
        }
        if (rest < to)
            spans.append({rest, to, 1});
        from = to;
    }
    return spans;
}

}  // namespace

QString QuotedText(const QString &text)
{
    const auto refused = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return unstorable(c.unicode()); });
    return QuotedText(text, refused == text.cend() ? -1 : qsizetype(refused - text.cbegin()));
}

QString QuotedText(const QString &text, qsizetype refused)
{
    const QList<QuotedSpan> spans = quotedSpans(text);
    int total = 0;
    for (const QuotedSpan &p : spans)
        total += p.width;
    if (total <= kQuotedWidth)
        return WithCodesShown(text);
    qsizetype start = 0;
    if (refused >= 0)
        while (start + 1 < spans.size() && spans[start].to <= refused)
            ++start;
    for (int back = 0; start > 0 && back + spans[start - 1].width <= kQuotedBefore; --start)
        back += spans[start - 1].width;
    qsizetype end = start;
    for (int width = 0; end < spans.size() && width + spans[end].width <= kQuotedWidth; ++end)
        width += spans[end].width;
    const QChar cut(0x2026);
    return (start > 0 ? QString(cut) : QString())
           + WithCodesShown(text.mid(spans[start].from, spans[end - 1].to - spans[start].from))
           + (end < spans.size() ? QString(cut) : QString());
}

QString UnstorableTextRefusal(const QString &text, const QString &fieldName)
{
    return QStringLiteral("'%1' には使用できない文字が含まれています（項目：%2）").arg(QuotedText(text), fieldName);
}

namespace values {

QVariant fromText(FieldType type, const QString &text, const QString &fieldName)
{
    bool ok = true;
    const QString t = text.trimmed();
    switch (type) {
    case FieldType::Text:
        return text;
    case FieldType::Integer: {
        if (t.isEmpty())
            return QVariant();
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
    if (!v.isValid() || v.isNull())
        return QString();
    switch (type) {
    case FieldType::Text:
        return v.toString();
    case FieldType::Integer:
        return QString::number(v.toInt());
    case FieldType::Float:
    case FieldType::Money:
        return QString::number(v.toDouble(), 'g', 15);
    case FieldType::Date:
        return v.toDate().toString(QStringLiteral("yyyy/MM/dd"));
    }
    return QString();
}

// Code point order, which is the order of the UTF-8 bytes that SQLite sorts
// the file by: UTF-16 units agree with it except that surrogates (characters
// beyond U+FFFF) come after every other unit.
int compareText(QStringView a, QStringView b)
{
    const auto rank = [](char16_t u) -> int { return u >= 0xE000 ? u - 0x800 : (u >= 0xD800 ? u + 0x2000 : u); };
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y)
            return rank(x) < rank(y) ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (b.size() < a.size() ? 1 : 0);
}


// Plain binary order of the key text (every "A..." before every "HA...").
int compareValues(FieldType type, const QVariant &a, const QVariant &b)
{
    const bool an = !a.isValid() || a.isNull();
    const bool bn = !b.isValid() || b.isNull();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    switch (type) {
    case FieldType::Text: {
        const QString *x = textIn(a);
        const QString *y = textIn(b);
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

}  // namespace values

using namespace values;

namespace {

// A typed text as a field of the type stores it; the one check of every text
// set into a field.
QVariant storedValue(FieldType type, const QString &text, const QString &fieldName)
{
    if (type == FieldType::Text && HasUnstorableCharacter(text))
        throw EDatabaseError(UnstorableTextRefusal(text, fieldName));
    return fromText(type, text, fieldName);
}

}  // namespace

QString FieldTypeSql(FieldType t)
{
    switch (t) {
    case FieldType::Text:
    case FieldType::Date:
        return QStringLiteral("TEXT");
    case FieldType::Integer:
        return QStringLiteral("INTEGER");
    case FieldType::Float:
    case FieldType::Money:
        return QStringLiteral("REAL");
    }
    return QStringLiteral("TEXT");
}

QString TField::FieldName() const { return table_->def_.fields[index_].name; }
FieldType TField::DataType() const { return table_->def_.fields[index_].type; }
bool TField::IsNull() const
{
    const QVariant v = table_->GetValue(index_);
    return !v.isValid() || v.isNull();
}
QVariant TField::Value() const { return table_->GetValue(index_); }

QString TField::AsString() const { return table_->GetText(index_); }

QString TField::AsSharedString() const { return table_->GetSharedText(index_); }

bool TField::Is(QStringView text) const { return table_->TextIs(index_, text); }

int TField::AsInteger() const
{
    const QVariant v = table_->GetValue(index_);
    if (!v.isValid() || v.isNull())
        return 0;
    switch (DataType()) {
    case FieldType::Text: {
        bool ok = false;
        const int i = v.toString().trimmed().toInt(&ok);
        if (!ok)
            throw notAnInteger(v.toString(), FieldName());
        return i;
    }
    case FieldType::Float:
    case FieldType::Money:
        return intOrThrow(v.toDouble(), v.toString(), FieldName());
    case FieldType::Date:
        return static_cast<int>(v.toDate().toJulianDay());
    case FieldType::Integer:
        return v.toInt();
    }
    return 0;
}

double TField::AsFloat() const
{
    const QVariant v = table_->GetValue(index_);
    if (!v.isValid() || v.isNull())
        return 0.0;
    if (DataType() == FieldType::Text) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        if (!ok)
            throw notANumber(v.toString(), FieldName());
        return finiteOrThrow(d, v.toString(), FieldName());
    }
    if (DataType() == FieldType::Date)
        return static_cast<double>(v.toDate().toJulianDay());
    return v.toDouble();
}

QDate TField::AsDate() const
{
    const QVariant v = table_->GetValue(index_);
    if (!v.isValid() || v.isNull())
        return QDate();
    if (DataType() == FieldType::Date)
        return v.toDate();
    if (DataType() == FieldType::Text)
        return fromText(FieldType::Date, v.toString(), FieldName()).toDate();
    throw EDatabaseError(QStringLiteral("Field '%1' is not a date").arg(FieldName()));
}

void TField::CheckAsString(const QString &v) const { storedValue(DataType(), v, FieldName()); }

void TField::SetAsString(const QString &v) { table_->SetValue(index_, storedValue(DataType(), v, FieldName())); }

void TField::SetAsInteger(int v)
{
    switch (DataType()) {
    case FieldType::Text:
        table_->SetValue(index_, QString::number(v));
        break;
    case FieldType::Float:
    case FieldType::Money:
        table_->SetValue(index_, static_cast<double>(v));
        break;
    case FieldType::Date:
        throw EDatabaseError(QStringLiteral("Field '%1' is a date").arg(FieldName()));
    case FieldType::Integer:
        table_->SetValue(index_, v);
        break;
    }
}

void TField::SetAsFloat(double v)
{
    switch (DataType()) {
    case FieldType::Text:
        table_->SetValue(index_, QString::number(v, 'g', 15));
        break;
    case FieldType::Integer:
        table_->SetValue(index_, intOrThrow(v, QString::number(v, 'g', 15), FieldName()));
        break;
    case FieldType::Date:
        throw EDatabaseError(QStringLiteral("Field '%1' is a date").arg(FieldName()));
    default:
        table_->SetValue(index_, finiteOrThrow(v, QString::number(v, 'g', 15), FieldName()));
    }
}

void TField::SetAsDate(const QDate &v)
{
    if (DataType() == FieldType::Text)
        table_->SetValue(index_, v.toString(QStringLiteral("yyyy/MM/dd")));
    else if (DataType() == FieldType::Date)
        table_->SetValue(index_, v);
    else
        throw EDatabaseError(QStringLiteral("Field '%1' is not a date").arg(FieldName()));
}

void TField::Clear() { table_->SetValue(index_, QVariant()); }

}  // namespace db
