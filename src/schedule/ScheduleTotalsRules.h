#pragma once
// The totals of a stored schedule without windows: the period's working hours
// from its 31 slot texts and the employee's break, the wage total, the
// summary record and its history record. They are written in the unit of the
// registration or the correction they follow (RegistrationRules,
// TimeCorrectionRules), never in one of their own: the slots and their totals
// reach the tables together or not at all.
#include <QString>
#include <QStringList>
#include <optional>

namespace db {
class TTable;
}

namespace sched {

// The period's working hours: the day hours (span less the break, never below
// 0) of every slot holding a time band, in slot order; "休み", "公休日" and "-"
// add nothing. Nothing when a slot holds anything else (an empty slot among
// filled ones included).
std::optional<double> PeriodWorkingHours(const QStringList &slotTexts, double breakMinutes);

// Hours times the hourly wage as a currency value: four decimal places, a tie
// to the even digit.
double WageTotal(double hours, double hourlyWage);

// The fifteen values of a summary record, in the order the record holds them.
struct TSummary {
    int startYear = 0, startMonth = 0, startDay = 0, endYear = 0, endMonth = 0, endDay = 0;
    double workingHours = 0;
    int workDays = 0, holidays = 0, daysOff = 0;
    int mainStartHour = 0, mainStartMinute = 0, mainEndHour = 0, mainEndMinute = 0;
    double wageTotal = 0;
    bool operator==(const TSummary &) const = default;
};

// Period summary row, layout A (left by the registration): 13 decimal cells.
// Nothing when a cell is no whole number.
std::optional<TSummary> SummaryFromRowA(const QStringList &row);
// Layout B (left by a correction): the stored period and main work time, 10
// cells.
QStringList RowB(const TSummary &summary);

// The totals of a registration: the period, counts and main work time of its
// summary row (layout A), the working hours of its slot texts less the break
// it registers, and the wage total. Nothing, with the reason in problem, when
// a slot holds no time band or a cell is no whole number.
std::optional<TSummary> RegistrationTotals(const QStringList &slotTexts, const QStringList &summaryRowA,
                                           double breakMinutes, double hourlyWage, QString *problem = nullptr);

// The box of schedule work broken off: totals that cannot be worked out or
// stored, or a wage they cannot hold.
QString WorkBrokenOffMessage();

// The employee's break as registered with his default hours (休憩時間 of
// kovsystemdb25). Throws db::EDatabaseError, also when he has no row.
double RegisteredBreak(db::TTable *hours, const QString &id);

// Inside a unit of writes, the summary table on the employee's row: the
// record edited to the totals and posted.
void PutSummary(db::TTable *summary, const TSummary &s);
// Inside a unit of writes, the history table open with its filter off: a
// history record of the employee with the totals, appended and numbered the
// history's record count plus one (the highest number plus one where records
// deleted before left that number taken), or, given the number of one
// appended before (and still there), that record set again. Returns its
// number.
int PutHistory(db::TTable *history, int number, const QString &id, const TSummary &s);

}  // namespace sched
