#pragma once
// The rules of the work-period text view that need no window: one mark per
// period slot, the rulers of day numbers and weekdays, and the view's lines.
#include <QString>
#include <QStringList>

namespace charts {

// The mark of a period slot from its day number text and its band text:
// "－" outside the period (99), "▽" without a day, "○" a day; a day off
// ("休み") makes it "×", a company holiday ("公休日") "☆".
QString SlotMark(const QString &dayText, const QString &bandText);

// Columns of a row of the work-period grid: ID, name, work time, type, then
// the marks of slots 1 .. 31.
constexpr int kPeriodColumns = 35;
constexpr int kFirstSlotMarkColumn = 4;

// The day numbers of slots 1 .. 31 from a day grid row (32 cells): 1 to 9
// after one blank, others as they stand, without separators.
QString DayRuler(const QStringList &dayRow);
// The weekday names of slots 1 .. 31 from a weekday grid row, without separators.
QString WeekRuler(const QStringList &weekRow);
QString DayLineRule();

// An employee line from a row of the work-period grid.
QString PeriodLine(const QStringList &row);

// The whole text: title, legend, rulers and rule, one line per employee, then
// rule and rulers again and two empty lines.
QStringList WorkPeriodText(const QString &dayRuler, const QString &weekRuler, const QStringList &employeeLines);

}  // namespace charts
