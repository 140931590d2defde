/*
 * Builds the plain texts of the schedule lists and of the individual printing window from values
 * already read: day, weekday and mark cells of a slot, the period and main-time texts of a
 * `Summary`, money and hour formats, the page header's target line, and the window's note blocks.
 * Each function only joins strings and numbers; none reads a table or touches a widget. The cell
 * functions depend on one another: `MarkCell` asks `DayCell` first, so the spare rule lives in one
 * place. The note blocks are `QStringList`s with fixed empty lines, because the window lays them
 * out line by line.
 */
#include "print/ScheduleTexts.h"

#include <cmath>

namespace schedtext {

namespace {

// The one text every empty or spare cell shows; `MarkCell` compares against it, so changing it
// changes both cells together.
const QString kSpare = QStringLiteral("-");

// No zero padding: 2024, 3, 1 gives "2024/3/1".
QString Date(int y, int m, int d)
{
    return QStringLiteral("%1/%2/%3").arg(y).arg(m).arg(d);
}

// A dashed separator of `width` characters; the window notes use 69 and 82.
QString Rule(int width) { return QString(width, QLatin1Char('-')); }

}  // namespace

// 99 is the stored value of a spare slot. Any other number prints as is, negatives included, so
// only an empty optional or 99 yields `kSpare`.
QString DayCell(std::optional<int> day)
{
    if (!day || *day == 99)
        return kSpare;
    return QString::number(*day);
}

QString WeekCell(const QString &week) { return week.isEmpty() ? kSpare : week; }

// Example: day 5 with "休み" gives "×"; day 99 with "休み" gives "-", because `DayCell` already turned
// 99 into the spare text.
QString MarkCell(std::optional<int> day, const QString &time)
{
    // The day decides first: a spare slot has no mark whatever its text says.
    if (DayCell(day) == kSpare || time.isEmpty())
        return kSpare;
    if (time == QStringLiteral("公休日"))
        return QStringLiteral("☆");
    if (time == QStringLiteral("休み"))
        return QStringLiteral("×");
    return QStringLiteral("〇");
}

QString MarkLegend() { return QStringLiteral("＜記号＞  [〇 出勤]， [☆ 公休日]， [× 休み]"); }

// The separator stays on the start text, so `WholePeriod` is just start plus end.
QString PeriodStart(const Summary &s)
{
    return Date(s.startYear, s.startMonth, s.startDay) + QStringLiteral(" ～ ");
}

QString PeriodEnd(const Summary &s) { return Date(s.endYear, s.endMonth, s.endDay); }

QString WholePeriod(const Summary &s) { return PeriodStart(s) + PeriodEnd(s); }

QString MainTime(const Summary &s)
{
    return QStringLiteral("%1：%2 ～ %3：%4")
        .arg(s.mainStartHour)
        .arg(s.mainStartMinute)
        .arg(s.mainEndHour)
        .arg(s.mainEndMinute);
}

// Trace: 1050.5 rounds to 1050.5, prints as "1050.5000", loses its three trailing zeros and gives
// "1050.5". 1000 becomes "1000.0000", then "1000.", then "1000". The loop stops at the point, so
// zeros in the whole part stay.
QString PlainCurrency(double amount)
{
    // Money keeps four decimals; only the ones that are not zero print.
    QString text = QString::number(std::round(amount * 10000.0) / 10000.0, 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A tiny negative such as -0.00001 rounds to -0 and would print "-0".
    if (text == QStringLiteral("-0"))
        text = QStringLiteral("0");
    return text;
}

// Trace: 1234567.5 rounds half away from zero to 1234568. The digits "1234568" take a comma at 4
// and then at 1, giving "1,234,568". The sign is taken off before grouping and put back after, so
// no comma can follow it.
QString GroupedWhole(double amount)
{
    const long long whole = std::llround(amount);
    QString digits = QString::number(whole < 0 ? -whole : whole);
    // Counting back from the end keeps the groups right-aligned. For six digits i starts at 3 and
    // stops at 0, so "123456" becomes "123,456" with no leading comma.
    for (int i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return whole < 0 ? QStringLiteral("-") + digits : digits;
}

QString GeneralNumber(double value)
{
    // Catches -0.0 as well, which 'g' would print as "-0".
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

// Types 1 to 5 each add a fixed suffix, or the kind, section, store code or employee code, to the
// combo text. Any other type adds the fixed notice text instead, so the header is never left
// without a target line.
QString TargetDescription(const Target &t)
{
    switch (t.type) {
    case 1:
        return t.combo + QStringLiteral("：就業中全件");
    case 2:
        return t.combo + QStringLiteral("：") + t.kind;
    case 3:
        return t.combo + QStringLiteral("：") + t.section;
    case 4:
        return t.combo + QStringLiteral(" ＜") + t.storeCode + QStringLiteral("＞");
    case 5:
        return t.combo + QStringLiteral(" ＜") + t.employeeCode + QStringLiteral("＞");
    default:
        return t.combo + QStringLiteral("障害発生！開発元にご連絡ください．．．");
    }
}

// Twelve lines: five empty lines push the title toward the middle of the message area, and the
// instruction stands between two 69-wide rules.
QStringList WelcomeLines()
{
    return {QString(),
            QString(),
            QString(),
            QString(),
            QString(),
            QStringLiteral("■□□ 作成済スケジュール個別印刷 ■□■"),
            QString(),
            Rule(69),
            QStringLiteral("左のリストより，印刷対象の従業員を選択してください．"),
            Rule(69),
            QString(),
            QString()};
}

QStringList ProfileLines(const Profile &p)
{
    return {QString(),
            QStringLiteral("-ID-【") + p.id + QStringLiteral("】"),
            QString(),
            QStringLiteral("■Target ⇒ ") + p.surname + QStringLiteral(" ") + p.givenName + QStringLiteral("　（") +
                p.furigana + QStringLiteral("）"),
            QString(),
            Rule(69),
            QStringLiteral("■店舗コード．．．") + p.storeCode + QStringLiteral("　■従業員コード．．") + p.employeeCode,
            QStringLiteral("■所属部門．．．．") + p.section + QStringLiteral("　■従業員種別．．．") + p.kind,
            QStringLiteral("■時間給．．．") + GroupedWhole(p.wage) + QStringLiteral(" 円"),
            Rule(69)};
}

QStringList SummaryLines(const Summary &s)
{
    return {QString(),
            QStringLiteral("★ 勤務期間．．．") + WholePeriod(s),
            QString(),
            QStringLiteral("□ 勤務日数．．．") + QString::number(s.workDays),
            QStringLiteral("□ 公休日数．．．") + QString::number(s.holidays),
            QStringLiteral("□ 休み日数．．．") + QString::number(s.daysOff),
            QString(),
            QStringLiteral("◇ 主な勤務時間．．．") + MainTime(s),
            QStringLiteral("◇ 実労働時間．．．") + GeneralNumber(s.workingHours) + QStringLiteral(" 時間/日 （休憩時間は除外）"),
            QString(),
            QStringLiteral("☆ 時間給合計．．．") + GroupedWhole(s.wageTotal) + QStringLiteral(" 円")};
}

// Always starts with seven empty lines and an 82-wide rule. That gives 12 lines when employees are
// left and 16 when all are printed. In the second case the two counter texts are used as given,
// with no formatting.
QStringList AfterPrintLines(bool employeesLeft, const QString &listed, const QString &printed)
{
    QStringList lines(7, QString());
    lines << Rule(82);
    if (employeesLeft) {
        lines << QStringLiteral("■ 引き続き，印刷対象の従業員を選択して下さい．．．") << Rule(82) << QString()
              << QStringLiteral("【注意】スケジュール情報が無い（未作成）場合,スケジュール作成（構築）処理を完了してください.");
    } else {
        lines << QStringLiteral("▽ 全従業員（勤務中）のスケジュール情報印刷完了！")
              << QStringLiteral("全対象データ数⇒ ") + listed << QStringLiteral("印刷完データ数⇒ ") + printed
              << Rule(82) << QString() << QString()
              << QStringLiteral("勤務スケジュール支援ソフトウェア Dienvo Ver.1.0") << QStringLiteral("- Marlune -");
    }
    return lines;
}

}  // namespace schedtext
