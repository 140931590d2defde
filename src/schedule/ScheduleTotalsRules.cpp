/*
 * Works out the totals of a schedule from its 31 slot texts. It adds the hours of every time band
 * less the break, and rounds the wage to a currency value. It reads or rebuilds the period summary
 * rows, and puts the summary and history records. RegistrationTotals combines the hours, summary
 * row A and the wage. PutSummary and PutHistory write through setSummaryFields, so both records
 * receive the same fifteen values.
 */
#include "schedule/ScheduleTotalsRules.h"

#include <cmath>

#include "core/EmployeeTables.h"
#include "core/Tables.h"
#include "platform/db/Table.h"
#include "schedule/WorkSpanRules.h"

namespace sched {

namespace {

bool passedOver(const QString &slot)
{
    // These are the rest words and the "-" that the registration and the correction store for
    // slots without a band.
    return slot == u"休み" || slot == u"公休日" || slot == u"-";
}

void setSummaryFields(db::TTable *t, const TSummary &s)
{
    // The same fifteen fields are used for the summary and history records, so a history record
    // copies its summary exactly.
    t->FieldByName(field::StartYear).SetAsInteger(s.startYear);
    t->FieldByName(field::StartMonth).SetAsInteger(s.startMonth);
    t->FieldByName(field::StartDay).SetAsInteger(s.startDay);
    t->FieldByName(field::EndYear).SetAsInteger(s.endYear);
    t->FieldByName(field::EndMonth).SetAsInteger(s.endMonth);
    t->FieldByName(field::EndDay).SetAsInteger(s.endDay);
    t->FieldByName(field::WorkingHours).SetAsFloat(s.workingHours);
    t->FieldByName(field::WorkDays).SetAsInteger(s.workDays);
    t->FieldByName(field::Holidays).SetAsInteger(s.holidays);
    t->FieldByName(field::DaysOff).SetAsInteger(s.daysOff);
    t->FieldByName(field::MainStartHour).SetAsInteger(s.mainStartHour);
    t->FieldByName(field::MainStartMinute).SetAsInteger(s.mainStartMinute);
    t->FieldByName(field::MainEndHour).SetAsInteger(s.mainEndHour);
    t->FieldByName(field::MainEndMinute).SetAsInteger(s.mainEndMinute);
    t->FieldByName(field::WageTotal).SetAsCurrency(s.wageTotal);
}

}  // namespace

std::optional<double> PeriodWorkingHours(const QStringList &slotTexts, double breakMinutes)
{
    double hours = 0;
    // An empty list gives 0 hours. The first slot that is neither a skipped word nor a band ends
    // the sum with nothing, an empty slot included.
    for (const QString &slot : slotTexts) {
        if (passedOver(slot))
            continue;
        const std::optional<TBand> band = ParseBand(slot);
        if (!band)
            return std::nullopt;
        hours += DayHours(SpanHours(*band), breakMinutes);
    }
    return hours;
}

double WageTotal(double hours, double hourlyWage)
{
    // nearbyint rounds a tie to the even neighbour under the default rounding mode.
    return std::nearbyint(hours * hourlyWage * 10000.0) / 10000.0;
}

std::optional<TSummary> SummaryFromRowA(const QStringList &row)
{
    TSummary s;
    // This is the cell order of SummaryRowA. Working hours and the wage total stay 0 here and are
    // filled in by RegistrationTotals.
    int *const cells[13] = {&s.startYear,  &s.startMonth,    &s.startDay,    &s.endYear,      &s.endMonth,
                            &s.endDay,     &s.workDays,      &s.holidays,    &s.daysOff,      &s.mainStartHour,
                            &s.mainStartMinute, &s.mainEndHour, &s.mainEndMinute};
    for (int c = 0; c < 13; ++c) {
        // value() returns an empty string past the row's end, so a short row is checked like any
        // other cell.
        const std::optional<int> v = WholeNumber(row.value(c));
        if (!v)
            return std::nullopt;
        *cells[c] = *v;
    }
    return s;
}

QStringList RowB(const TSummary &s)
{
    QStringList row;
    // Ten cells: the six period values and then the four main-time values. The counts are left
    // out.
    for (int v : {s.startYear, s.startMonth, s.startDay, s.endYear, s.endMonth, s.endDay, s.mainStartHour,
                  s.mainStartMinute, s.mainEndHour, s.mainEndMinute})
        row << QString::number(v);
    return row;
}

std::optional<TSummary> RegistrationTotals(const QStringList &slotTexts, const QStringList &summaryRowA,
                                           double breakMinutes, double hourlyWage, QString *problem)
{
    auto refuse = [problem](const QString &why) -> std::optional<TSummary> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    // Hours are checked first, so a row holding both faults reports only the slot.
    const std::optional<double> hours = PeriodWorkingHours(slotTexts, breakMinutes);
    if (!hours)
        return refuse(QStringLiteral("a slot holds no time band"));
    std::optional<TSummary> s = SummaryFromRowA(summaryRowA);
    if (!s)
        return refuse(QStringLiteral("the period summary row holds a cell that is no whole number"));
    s->workingHours = *hours;
    s->wageTotal = WageTotal(*hours, hourlyWage);
    return s;
}

QString WorkBrokenOffMessage() { return QStringLiteral("▽ スケジュール関連エラー．．．当該処理を中断します．．．"); }

double RegisteredBreak(db::TTable *hours, const QString &id)
{
    db::TQuietWalk quiet({hours});
    db::TFiltersOff filterOff({hours});
    // The break is read as an integer from the located row and returned as a double.
    core::LocateEmployeeRow(hours, id);
    return hours->FieldByName(field::BreakMinutes).AsInteger();
}

void PutSummary(db::TTable *summary, const TSummary &s)
{
    // Edits whatever row is current, so the caller must have located the employee's row first.
    summary->Edit();
    setSummaryFields(summary, s);
    summary->Post();
}

int PutHistory(db::TTable *history, int number, const QString &id, const TSummary &s)
{
    // A number found in the history is set again in place, with no new record.
    if (number > 0 && history->LocateKey(QString::number(number))) {
        history->Edit();
    } else {
        // Numbered in the unit that appends it: the record count plus one.
        // Records deleted by the maintenance can leave that number taken; the
        // key would then refuse the whole registration, every time, so the
        // record takes the number after the highest instead.
        number = history->UnfilteredRecordCount() + 1;
        if (history->LocateKey(QString::number(number))) {
            history->Last();
            // Example: 12 records with number 13 taken. The last record's number plus one is used,
            // for example 15.
            number = history->FieldByName(field::HistoryNumber).AsInteger() + 1;
        }
        history->Append();
        history->FieldByName(field::HistoryNumber).SetAsInteger(number);
    }
    // The employee key and totals are set on both paths, the edited record and the appended one.
    history->FieldByName(field::ManageId).SetAsString(id);
    setSummaryFields(history, s);
    history->Post();
    // The caller can pass this number back to set the same record again.
    return number;
}

}  // namespace sched
