/*
 * Implements the master form's rules as plain functions that read only their arguments and keep no
 * state: the ID serial and the choice lists, the birth-year check, the log line, the wage bounds
 * and its refusal text, the edit-mode decision and the blank-name test. Only the wage refusal
 * calls out, to quote the typed text through the database field helper.
 */
#include "master/MmastaRules.h"

#include "platform/db/Field.h"
#include "platform/ui/Cp932.h"

namespace mmasta {

QString IdSerial(int recordCount)
{
    // The count is raised by one and zero-padded to six digits: a count of 41 gives "000042",
    // while a count of 999999 gives "1000000" unpadded.
    const QString digits = QString::number(recordCount + 1);
    // Six digits at least; a longer serial is used as it is.
    return digits.size() >= 6 ? digits : QString(6 - digits.size(), QLatin1Char('0')) + digits;
}

QStringList IdPrefixes()
{
    return {QStringLiteral("A"),  QStringLiteral("KA"), QStringLiteral("SA"), QStringLiteral("TA"),
            QStringLiteral("NA"), QStringLiteral("HA"), QStringLiteral("MA"), QStringLiteral("YA"),
            QStringLiteral("RA"), QStringLiteral("WA"), QStringLiteral("NN")};
}

QStringList Prefectures()
{
    static const char *const names[] = {
        "愛知県", "青森県", "秋田県", "石川県", "茨城県", "岩手県", "愛媛県", "大分県", "大阪府", "岡山県",
        "沖縄県", "香川県", "鹿児島県", "神奈川県", "岐阜県", "京都府", "熊本県", "群馬県", "高知県", "埼玉県",
        "佐賀県", "滋賀県", "静岡県", "島根県", "千葉県", "東京都", "徳島県", "栃木県", "鳥取県", "富山県",
        "長崎県", "長野県", "奈良県", "新潟県", "兵庫県", "広島県", "福井県", "福岡県", "福島県", "北海道",
        "三重県", "宮城県", "宮崎県", "山形県", "山口県", "山梨県", "和歌山県"};
    QStringList out;
    // Every name gets two trailing blanks here; the line after strips them from the last item
    // only.
    for (const char *n : names)
        out << QString::fromUtf8(n) + QStringLiteral("  ");
    // The last item has no trailing blanks.
    out.last() = out.last().trimmed();
    return out;
}

BirthYear CheckBirthYear(const QString &text, int *year)
{
    if (text.isEmpty())
        return BirthYear::Empty;
    // The length is tested before the parse, so "12345" reports WrongLength while a four-character
    // text that is no number reports NotNumber.
    if (ui::Cp932Length(text) != 4)
        return BirthYear::WrongLength;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return BirthYear::NotNumber;
    // There is only a lower bound: 1900 passes and 1899 is TooEarly. *year is written only on
    // Valid, and a null pointer just skips the write.
    if (value < 1900)
        return BirthYear::TooEarly;
    if (year)
        *year = value;
    return BirthYear::Valid;
}

QString LogLine(const QString &title, const QString &id, const QString &surname, const QString &given)
{
    return title + id + QStringLiteral("：") + surname + QLatin1Char(' ') + given;
}

bool WageFits(double wage)
{
    // NaN fails both comparisons.
    return wage >= -kWageLimit && wage <= kWageLimit;
}

QString WageRefusal(const QString &text)
{
    // The trimmed text decides emptiness and is what gets parsed, while the refusal message quotes
    // the text as it was typed, blanks included.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString();
    bool ok = false;
    const double wage = trimmed.toDouble(&ok);
    // "nan" and "inf" read as numbers, but no wage is one.
    if (ok && WageFits(wage))
        return QString();
    return QStringLiteral("'%1' は数値として正しくありません（項目：基本給）").arg(db::QuotedText(text));
}

bool InEditMode(EditModeTest test, const TRecordChanges &changes)
{
    // A value outside the three cases falls through the switch to false.
    switch (test) {
    case EditModeTest::AnyChange:
        return changes.unpostedFields || changes.statusTouched;
    case EditModeTest::UnlessJustRegistered:
        return (changes.unpostedFields || changes.statusTouched) && !changes.justRegistered;
    case EditModeTest::UnpostedFields:
        return changes.unpostedFields;
    }
    return false;
}

bool NameMissing(const QString &name)
{
    // QChar::isSpace counts the full-width blank (U+3000) as well.
    return name.trimmed().isEmpty();
}

}  // namespace mmasta
