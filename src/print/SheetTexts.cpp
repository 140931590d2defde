/*
 * Makes the texts of the individual schedule sheet and its printing window from an employee's
 * master values and the stored summary. `ReadSummary` copies the current row of a table into a
 * `Summary`. `Period`, `MainTime`, `SummaryLines` and `ProfileLines` turn that summary and a
 * `Profile` into display text. Period and time formats come from `schedlist`, and whole-yen
 * grouping comes from `printtext`, so the sheet shares those formats with the lists. The note
 * blocks are fixed-shape `QStringList`s the window writes line by line.
 */
#include "print/SheetTexts.h"

#include <cmath>

#include "core/PrintTexts.h"
#include "core/Tables.h"
#include "platform/db/Table.h"
#include "print/ScheduleListRules.h"

namespace sheettext {

namespace {

// A dashed separator; 69 for the profile and welcome blocks, 82 for the after-print notes.
QString Rule(int width) { return QString(width, QLatin1Char('-')); }

}  // namespace

// Delegates to the list rules, so the sheet and the lists print one period format.
QString Period(const Summary &s)
{
    return schedlist::PeriodText(s.startYear, s.startMonth, s.startDay, s.endYear, s.endMonth, s.endDay);
}

QString MainTime(const Summary &s)
{
    return schedlist::MainTimeText(s.mainStartHour, s.mainStartMinute, s.mainEndHour, s.mainEndMinute);
}

// Trace: 1000 gives "1000.0000", then "1000.", then "1000". 1050.5 gives "1050.5". A result of
// "-0", from a tiny negative amount, becomes "0".
QString PlainCurrency(double amount)
{
    // Money keeps four decimals; only the ones that are not zero print.
    QString text = QString::number(std::round(amount * 10000.0) / 10000.0, 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text == QStringLiteral("-0"))
        text = QStringLiteral("0");
    return text;
}

QString GeneralNumber(double value)
{
    // Also catches -0.0, which 'g' would print as "-0".
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

QStringList WelcomeLines()
{
    // Twelve lines with the title and the instruction between two 69-wide rules.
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
            QStringLiteral("■時間給．．．") + printtext::GroupedWhole(p.wage) + QStringLiteral(" 円"),
            Rule(69)};
}

// Eleven lines meant to follow `ProfileLines`. The day counts print as plain integers, and the
// hours print through `GeneralNumber`, so 7.5 stays "7.5" and 8.0 prints "8".
QStringList SummaryLines(const Summary &s)
{
    return {QString(),
            QStringLiteral("★ 勤務期間．．．") + Period(s),
            QString(),
            QStringLiteral("□ 勤務日数．．．") + QString::number(s.workDays),
            QStringLiteral("□ 公休日数．．．") + QString::number(s.holidays),
            QStringLiteral("□ 休み日数．．．") + QString::number(s.daysOff),
            QString(),
            QStringLiteral("◇ 主な勤務時間．．．") + MainTime(s),
            QStringLiteral("◇ 実労働時間．．．") + GeneralNumber(s.workingHours) + QStringLiteral(" 時間/日 （休憩時間は除外）"),
            QString(),
            QStringLiteral("☆ 時間給合計．．．") + printtext::GroupedWhole(s.wageTotal) + QStringLiteral(" 円")};
}

// Seven empty lines and an 82-wide rule always come first. After them come four lines when more
// employees remain, or eight lines with the two counters otherwise.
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

// Reads only the row the table currently stands on and never moves the cursor, so the caller must
// position it first. Thirteen fields are read as integers, the working hours as a float and the
// wage total as currency.
Summary ReadSummary(db::TTable *t)
{
    // A short reader for the integer fields, so each line names only its field.
    auto i = [t](const QString &field) { return t->FieldByName(field).AsInteger(); };
    Summary s;
    s.startYear = i(field::StartYear);
    s.startMonth = i(field::StartMonth);
    s.startDay = i(field::StartDay);
    s.endYear = i(field::EndYear);
    s.endMonth = i(field::EndMonth);
    s.endDay = i(field::EndDay);
    s.workDays = i(field::WorkDays);
    s.holidays = i(field::Holidays);
    s.daysOff = i(field::DaysOff);
    s.mainStartHour = i(field::MainStartHour);
    s.mainStartMinute = i(field::MainStartMinute);
    s.mainEndHour = i(field::MainEndHour);
    s.mainEndMinute = i(field::MainEndMinute);
    s.workingHours = t->FieldByName(field::WorkingHours).AsFloat();
    s.wageTotal = t->FieldByName(field::WageTotal).AsCurrency();
    return s;
}

}  // namespace sheettext
