/*
 * Converts and checks single column values for the table layer. TField reads and writes one column
 * of its table's current row through the table's GetValue, SetValue and text accessors. It
 * converts between the column's FieldType and int, double, QDate or text, and throws
 * EDatabaseError where a value does not fit. Text set as a string goes through storedValue, which
 * refuses control, line or paragraph separator and bidirectional formatting characters before
 * fromText parses it. The quoting helpers build that refusal's message: refused characters are
 * shown as <U+XXXX> codes, and long texts are cut to about 40 shown characters around the first
 * refused one.
 */
#include "platform/db/Field.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>

#include "platform/db/FieldValues.h"
#include "platform/db/Table.h"

namespace db {

// The message is kept twice: as the std::string behind what() and as the QString that message()
// returns.
EDatabaseError::EDatabaseError(const QString &message)
    : std::runtime_error(message.toStdString()), message_(message) {}

namespace {

// This tests single UTF-16 code units: C0 controls (tab, CR and LF included), DEL and the C1
// range, the line and paragraph separators, and the bidirectional embedding and isolate controls.
bool unstorable(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E)
        || (c >= 0x2066 && c <= 0x2069);
}

using values::finiteOrThrow;
using values::notAnInteger;
using values::notANumber;

int intOrThrow(double v, const QString &text, const QString &fieldName)
{
    // The negated test also refuses NaN, which fails both comparisons; the cast truncates toward
    // zero, so 3.9 gives 3.
    if (!(v >= double(std::numeric_limits<int>::min()) && v <= double(std::numeric_limits<int>::max())))
        throw notAnInteger(text, fieldName);
    return static_cast<int>(v);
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
        // For example, a tab becomes "<U+0009>", and ESC becomes "<U+001B>" with the hex digits in
        // upper case.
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
    // This is 1 for a run of code units shown as one character and kCodeWidth for one refused code
    // unit.
    int width;  // characters shown
};

constexpr int kQuotedWidth = 40;
constexpr int kQuotedBefore = 10;
constexpr int kCodeWidth = 8;  // "<U+0009>"

QList<QuotedSpan> quotedSpans(const QString &text)
{
    QList<QuotedSpan> spans;
    // Grapheme boundaries make a surrogate pair or a base character with combining marks count as
    // one shown character.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    // The loop ends when toNextBoundary returns -1 past the end, which fails to > from; empty text
    // yields no spans.
    for (qsizetype to = characters.toNextBoundary(); to > from; to = characters.toNextBoundary()) {
        // A line break's CR LF is one character to the screen, two codes here.
        qsizetype rest = from;
        // A grapheme is split at each refused code unit, so CR LF gives two spans of width 8 each.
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
    // Text up to 40 shown characters wide, codes included, is returned whole.
    if (total <= kQuotedWidth)
        return WithCodesShown(text);
    qsizetype start = 0;
    // Start from the span holding the refused code unit (the first one ending after it), stopping
    // at the last span.
    if (refused >= 0)
        while (start + 1 < spans.size() && spans[start].to <= refused)
            ++start;
    // Then step back over preceding spans while they fit in 10. For example, in 60 characters with
    // a tab at index 30 the cut begins at index 20.
    for (int back = 0; start > 0 && back + spans[start - 1].width <= kQuotedBefore; --start)
        back += spans[start - 1].width;
    qsizetype end = start;
    // Widen while the total stays within 40. In that example this takes 10 characters, the tab's
    // 8, then 22 more, so the kept text ends at index 52.
    for (int width = 0; end < spans.size() && width + spans[end].width <= kQuotedWidth; ++end)
        width += spans[end].width;
    // A horizontal ellipsis marks each side where text was cut.
    const QChar cut(0x2026);
    return (start > 0 ? QString(cut) : QString())
           + WithCodesShown(text.mid(spans[start].from, spans[end - 1].to - spans[start].from))
           + (end < spans.size() ? QString(cut) : QString());
}

QString UnstorableTextRefusal(const QString &text, const QString &fieldName)
{
    return QStringLiteral("'%1' には使用できない文字が含まれています（項目：%2）").arg(QuotedText(text), fieldName);
}


using namespace values;

namespace {

// A typed text as a field of the type stores it; the one check of every text
// set into a field.
QVariant storedValue(FieldType type, const QString &text, const QString &fieldName)
{
    // Only Text fields are checked for refused characters; texts for other types are left to
    // fromText's parsing.
    if (type == FieldType::Text && HasUnstorableCharacter(text))
        throw EDatabaseError(UnstorableTextRefusal(text, fieldName));
    return fromText(type, text, fieldName);
}

}  // namespace

// Dates are stored as TEXT, which bindCell writes as ISO dates, and Money as REAL; the last return
// covers values outside the enum.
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

// Null reads as 0. Text is trimmed and parsed, so " 42 " gives 42 and "4.2" throws; Float and
// Money truncate within int range; a Date gives its Julian day.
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

// Null reads as 0.0; text that parses but is not finite is refused by finiteOrThrow.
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

// Text is parsed as a date by fromText, which may throw; numeric types always throw.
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

// This runs the same checks and conversion as SetAsString, but discards the result.
void TField::CheckAsString(const QString &v) const { storedValue(DataType(), v, FieldName()); }

void TField::SetAsString(const QString &v) { table_->SetValue(index_, storedValue(DataType(), v, FieldName())); }

// Text fields get the decimal digits; Date fields refuse integers.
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

// Text keeps 15 significant digits, so 0.1 stays "0.1"; Integer fields truncate through
// intOrThrow.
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
    // Text fields get the date as year/month/day with slashes and zero-padded month and day.
    if (DataType() == FieldType::Text)
        table_->SetValue(index_, v.toString(QStringLiteral("yyyy/MM/dd")));
    else if (DataType() == FieldType::Date)
        table_->SetValue(index_, v);
    else
        throw EDatabaseError(QStringLiteral("Field '%1' is not a date").arg(FieldName()));
}

// An invalid QVariant, which IsNull reports as null and the numeric getters read as zero.
void TField::Clear() { table_->SetValue(index_, QVariant()); }

}  // namespace db
