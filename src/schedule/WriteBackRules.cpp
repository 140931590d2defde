/*
 * Stores a schedule's write-back. The slot texts become period working hours, using the break
 * registered for the employee, and the wage total is rounded from those hours. The summary values
 * come from the registration's summary row in mode 0, or from the correction tally plus the stored
 * record in mode 1. The summary record is then rewritten and a numbered history record is
 * appended. Every refusal is decided before any table is edited, and both records receive their
 * fifteen fields from the same TSummary through setSummaryFields.
 */
#include "schedule/WriteBackRules.h"

#include <algorithm>
#include <cmath>

#include "core/EmployeeTables.h"
#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "schedule/RegistrationRules.h"
#include "schedule/WorkSpanRules.h"

namespace sched {

namespace {

bool passedOver(const QString &slot)
{
    // Only these three markers are skipped by PeriodWorkingHours; any other slot text must parse
    // as a band.
    return slot == u"休み" || slot == u"公休日" || slot == u"-";
}

// Writes hours as a float, the wage total as currency and everything else as integers. The same
// call fills the summary and the history, so both records carry identical values.
void setSummaryFields(db::TTable *t, const TSummary &s)
{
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

double registeredBreak(db::TTable *hours, const QString &id)
{
    db::TQuietWalk quiet({hours});
    db::TFiltersOff filterOff({hours});
    core::LocateEmployeeRow(hours, id);
    return hours->FieldByName(field::BreakMinutes).AsInteger();
}

// Mode 1 keeps the stored period and main work time.
void takeStoredPeriod(db::TTable *summary, TSummary &s)
{
    // Reads the table's current row, so the caller must locate the employee row first;
    // RunWriteBack does this before calling.
    auto get = [summary](const QString &name) { return summary->FieldByName(name).AsInteger(); };
    s.startYear = get(field::StartYear);
    s.startMonth = get(field::StartMonth);
    s.startDay = get(field::StartDay);
    s.endYear = get(field::EndYear);
    s.endMonth = get(field::EndMonth);
    s.endDay = get(field::EndDay);
    s.mainStartHour = get(field::MainStartHour);
    s.mainStartMinute = get(field::MainStartMinute);
    s.mainEndHour = get(field::MainEndHour);
    s.mainEndMinute = get(field::MainEndMinute);
}

}  // namespace

std::optional<double> PeriodWorkingHours(const QStringList &slotTexts, double breakMinutes)
{
    // For the slots "09:00 - 18:00", "休み" and "09:00 - 18:00" with a 60-minute break, the total is
    // 8 + 0 + 8 = 16 hours. An empty slot is neither a marker nor a band, so it refuses the whole
    // period.
    double hours = 0;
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
    // The pointers map row cells 0 to 12 in order: start date, end date, the three day counts,
    // then the main work time. Working hours and wage total are not in layout A; the caller fills
    // them. A missing cell reads as an empty text, which WholeNumber rejects, so a row shorter
    // than 13 cells gives nothing.
    int *const cells[13] = {&s.startYear,  &s.startMonth,    &s.startDay,    &s.endYear,      &s.endMonth,
                            &s.endDay,     &s.workDays,      &s.holidays,    &s.daysOff,      &s.mainStartHour,
                            &s.mainStartMinute, &s.mainEndHour, &s.mainEndMinute};
    for (int c = 0; c < 13; ++c) {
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
    // Numbers are written without padding, period first and then main work time, matching the
    // fields takeStoredPeriod reads.
    for (int v : {s.startYear, s.startMonth, s.startDay, s.endYear, s.endMonth, s.endDay, s.mainStartHour,
                  s.mainStartMinute, s.mainEndHour, s.mainEndMinute})
        row << QString::number(v);
    return row;
}

TWriteBackResult RunWriteBack(TDataModule1 *dm, const TWriteBackInput &in)
{
    TWriteBackResult result;
    // With every slot empty, the default result (NothingToWrite, break 0) is returned before any
    // table is touched.
    if (std::all_of(in.slotTexts.cbegin(), in.slotTexts.cend(), [](const QString &s) { return s.isEmpty(); }))
        return result;
    // Returns a copy of the result marked Refused, which the caller returns as it stands.
    auto refuse = [&result](const QString &why) {
        result.kind = TWriteBackResult::Refused;
        result.problem = why;
        return result;
    };

    // Everything that can be refused is read before a record is edited.
    result.breakMinutes = registeredBreak(dm->kovsystemdb25, in.id);
    const std::optional<double> hours = PeriodWorkingHours(in.slotTexts, result.breakMinutes);
    if (!hours)
        return refuse(QStringLiteral("a slot holds no time band"));
    TSummary &s = result.summary;
    // Any mode other than 1 reads layout A from the row. Mode 1 takes only the three counts from
    // the tally here and takes the period and main time from the stored record later.
    if (in.writeMode != 1) {
        const std::optional<TSummary> a = SummaryFromRowA(in.summaryRow);
        if (!a)
            return refuse(QStringLiteral("the period summary row holds a cell that is no whole number"));
        s = *a;
    } else {
        s.workDays = in.tally.workDays;
        s.holidays = in.tally.holidays;
        s.daysOff = in.tally.daysOff;
    }
    // In both modes, the hours and the wage total come from the slots, never from the row or the
    // stored record.
    s.workingHours = *hours;
    s.wageTotal = WageTotal(*hours, in.hourlyWage);

    db::TTable *summary = dm->vuvadovudor20;
    {
        db::TQuietWalk quiet({summary});
        db::TFiltersOff filterOff({summary});
        core::LocateEmployeeRow(summary, in.id);
        // In mode 1 the stored period is read before the edit, so the record is written back with
        // the same period and main time. rowB reports those values to the caller.
        if (in.writeMode == 1) {
            takeStoredPeriod(summary, s);
            result.rowB = RowB(s);
        }
        // The braces around this block end the summary's guards before the history table is
        // opened.
        dm->Database1->WriteTogether({summary}, [&] {
            summary->Edit();
            setSummaryFields(summary, s);
            summary->Post();
        });
    }

    // The history record follows the stored summary; its number is counted
    // in the unit that appends it.
    db::TTable *history = dm->vuvadovudor20b;
    db::TQuietWalk quiet({history});
    history->Open();
    core::SwitchFiltersOff({history});
    dm->Database1->WriteTogether({history}, [&] {
        // The count is taken inside the same unit as the append, after the filters are switched
        // off. With 41 records stored, the new one is numbered 42.
        const int number = history->UnfilteredRecordCount() + 1;
        history->Append();
        history->FieldByName(field::HistoryNumber).SetAsInteger(number);
        history->FieldByName(field::ManageId).SetAsString(in.id);
        setSummaryFields(history, s);
        history->Post();
    });
    result.kind = TWriteBackResult::Written;
    return result;
}

}  // namespace sched
