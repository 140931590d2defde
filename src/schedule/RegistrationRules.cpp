/*
 * Turns the entry form's day rows into the 31-slot grid. It copies texts and rest words, then
 * weekday names from the Saturday and Sunday marks. It then converts the grid and the hour panels
 * into a TSlotRecord, and writes that record with the totals as one unit. The grid functions are
 * meant to run in order on the same TSlotGrid: CollectDayInputs, AssignWeekdayNames, then
 * CompleteFirstWeek and ClearSpareWeekdays. SlotRecord must succeed before WriteRegistration is
 * called.
 */
#include "schedule/RegistrationRules.h"

#include "core/EmployeeTables.h"
#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "schedule/WorkSpanRules.h"

namespace sched {

namespace {

const QString kHoliday = QStringLiteral("公休日");
const QString kDayOff = QStringLiteral("休み");
// The value written for a spare slot's time and for a missing weekday name.
const QString kNoValue = QStringLiteral("-");
// Sunday to Saturday.
const QString kWeekday[7] = {QStringLiteral("日"), QStringLiteral("月"), QStringLiteral("火"), QStringLiteral("水"),
                             QStringLiteral("木"), QStringLiteral("金"), QStringLiteral("土")};

// Names outside the 31 rows are no part of the result.
void name(TSlotGrid &grid, int row, const QString &weekday)
{
    // Example: a Saturday on row 2 names only rows 0 ("木") and 1 ("金"). The three earlier names
    // fall before row 0 and are dropped.
    if (row >= 0 && row < 31)
        grid[row].week = weekday;
}

// "月" to "金" on the up to five rows above a Saturday's row.
void nameDaysBeforeSaturday(TSlotGrid &grid, int row)
{
    for (int back = 5; back >= 1; --back)
        name(grid, row - back, kWeekday[6 - back]);
}

// "日" on a Sunday's row, "月" to "金" on the five rows after it.
void nameSundayWeek(TSlotGrid &grid, int row)
{
    // i=0 puts "日" on the Sunday row and i=5 puts "金" five rows below it. The Saturday after it is
    // left for its own mark.
    for (int i = 0; i <= 5; ++i)
        name(grid, row + i, kWeekday[i]);
}

}  // namespace

// The months are compared as numbers, so "04" and "4" count as the same month.
std::optional<bool> TwoMonthFromPanels(const QString &month, const QString &month2)
{
    const auto m1 = WholeNumber(month);
    const auto m2 = WholeNumber(month2);
    if (!m1 || !m2)
        return std::nullopt;
    return *m1 != *m2;
}

void CollectDayInputs(bool twoMonth, const TMonthRows &start, const TMonthRows &end, TSlotGrid &grid)
{
    // The text is always copied. The rest word is set only when the tick is set, so an unticked
    // day keeps whatever rest the grid row already held.
    auto take = [](const TDayRow &d, TSlotRow &row) {
        row.text = d.text;
        if (d.ticked)
            row.rest = d.text;
    };
    if (!twoMonth) {
        // Row r takes start-month day r+1 only when both its choice and its tick show. Other rows
        // are left untouched.
        for (int r = 0; r < 31; ++r)
            if (start[r].comboVisible && start[r].tickVisible)
                take(start[r], grid[r]);
        return;
    }
    // Example: start days 25 to 30 fill slots 0 to 5 and end days 1 onward fill from slot 6.
    // Collection stops once slot 30 is filled.
    int slot = 0;
    for (const TMonthRows *month : {&start, &end}) {
        for (const TDayRow &d : *month) {
            if (!d.comboVisible || !d.tickVisible)
                continue;
            take(d, grid[slot]);
            if (++slot == 31)
                return;
        }
    }
}

void AssignWeekdayNames(bool twoMonth, const TMonthRows &start, const TMonthRows &end, TSlotGrid &grid)
{
    if (!twoMonth) {
        for (int r = 0; r < 31; ++r) {
            const TDayRow &d = start[r];
            if (!d.comboVisible)
                continue;
            // Within one month a Saturday names itself and up to five rows above it, and a Sunday
            // names its own row and the five below it.
            if (d.mark == TDayMark::Saturday) {
                nameDaysBeforeSaturday(grid, r);
                name(grid, r, kWeekday[6]);
            } else if (d.mark == TDayMark::Sunday) {
                nameSundayWeek(grid, r);
            }
        }
        return;
    }
    // Here a slot advances on every day whose choice shows. A Saturday names only its own slot,
    // and CompleteFirstWeek fills the rows above one near the top.
    int slot = 0;
    for (const TMonthRows *month : {&start, &end}) {
        for (const TDayRow &d : *month) {
            if (!d.comboVisible)
                continue;
            if (d.mark == TDayMark::Saturday)
                name(grid, slot, kWeekday[6]);
            else if (d.mark == TDayMark::Sunday)
                nameSundayWeek(grid, slot);
            if (++slot == 31)
                return;
        }
    }
}

void CompleteFirstWeek(TSlotGrid &grid)
{
    // Only rows 0 to 5 are checked, the Saturday rows that can have days above them left unnamed
    // in the two-month pass.
    for (int r = 0; r <= 5; ++r)
        if (grid[r].week == kWeekday[6])
            nameDaysBeforeSaturday(grid, r);
}

void ClearSpareWeekdays(TSlotGrid &grid)
{
    for (TSlotRow &row : grid)
        if (row.day == SpareSlot)
            row.week.clear();
}

std::optional<TSlotRecord> SlotRecord(const TSlotGrid &grid, const THourTexts &hours, QString *problem)
{
    auto fail = [problem](const QString &why) -> std::optional<TSlotRecord> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    TSlotRecord r;
    for (int n = 0; n < 31; ++n) {
        const TSlotRow &row = grid[n];
        // A spare slot stores day 99, time "-" and the rest text "space". It adds to no count.
        if (row.day == SpareSlot) {
            r.day[n] = 99;
            r.time[n] = kNoValue;
            r.rest[n] = row.day;
        } else {
            const auto day = WholeNumber(row.day);
            // The first bad day stops the conversion, and the message numbers the slot from 1.
            if (!day)
                return fail(QStringLiteral("slot %1: day '%2' is no whole number").arg(n + 1).arg(row.day));
            r.day[n] = *day;
            ++r.counts.used;
            r.time[n] = row.text;
            if (row.rest.isEmpty()) {
                // A working day stores its day number as its rest text, for example "5".
                r.rest[n] = row.day;
            } else {
                r.rest[n] = row.rest;
                ++r.counts.rests;
                // Holidays and days off are a subset of rests, so WorkDays = used − rests counts
                // slots without a rest word.
                if (row.rest == kHoliday)
                    ++r.counts.holidays;
                else if (row.rest == kDayOff)
                    ++r.counts.daysOff;
            }
        }
        r.week[n] = row.week.isEmpty() ? kNoValue : row.week;
    }
    // The five panels are converted in the order sh, sm, eh, em, rest. The first one that fails
    // returns nothing, so no partial record is ever returned.
    const std::pair<const QString *, int *> panels[] = {
        {&hours.sh, &r.mainStartHour}, {&hours.sm, &r.mainStartMinute}, {&hours.eh, &r.mainEndHour},
        {&hours.em, &r.mainEndMinute}, {&hours.rest, &r.breakMinutes}};
    for (const auto &[text, value] : panels) {
        const auto v = WholeNumber(*text);
        if (!v)
            return fail(QStringLiteral("hours: '%1' is no whole number").arg(*text));
        *value = *v;
    }
    return r;
}

QStringList TimeRow(const QString &id, const TSlotRecord &record)
{
    // 32 entries: the key followed by 31 slot texts.
    QStringList row{id};
    for (const QString &t : record.time)
        row << t;
    return row;
}

QStringList SummaryRowA(const TPeriodTexts &period, const TSlotCounts &counts, const THourTexts &hours)
{
    // Thirteen cells in the order SummaryFromRowA reads them back: six period texts, then work
    // days, holidays, days off, then the four hour texts.
    return {period.year,
            period.month,
            period.day,
            period.year2,
            period.month2,
            period.day2,
            QString::number(counts.WorkDays()),
            QString::number(counts.holidays),
            QString::number(counts.daysOff),
            hours.sh,
            hours.sm,
            hours.eh,
            hours.em};
}

void WriteRegistration(TDataModule1 *dm, const QString &id, const TSlotRecord &record, const TSummary &totals)
{
    const QList<db::TTable *> slotTables = core::TEmployeeTables::Of(*dm).SlotTables();
    // The history table is not located: PutHistory appends to it or finds its record by number.
    db::TTable *summary = dm->vuvadovudor20, *history = dm->vuvadovudor20b;
    // Seven files in one transaction, the other six attached to the first:
    // SQLite attaches at most 10 unless compiled with another
    // SQLITE_MAX_ATTACHED, and CommitTogether refuses a unit over that at its
    // ATTACH with EDatabaseError, before anything is written.
    const QList<db::TTable *> unit = slotTables + QList<db::TTable *>{summary, history};
    // Both guards are constructed over the whole unit and live until the function returns,
    // covering the locates as well as the write.
    db::TQuietWalk quiet(unit);
    db::TFiltersOff filtersOff(unit);
    // Every row is found before a field is set: a row that is missing refuses
    // the registration whole instead of editing whatever row is current.
    for (db::TTable *t : slotTables + QList<db::TTable *>{summary})
        core::LocateEmployeeRow(t, id);
    // PutHistory expects the history open with its filter off before the unit starts.
    history->Open();
    core::SwitchFiltersOff({history});
    // Slot tables are put in edit, the 31 day, time, rest and week fields set, and the five hour
    // fields set. The slot tables are posted before the summary and history records are put.
    dm->Database1->WriteTogether(unit, [&] {
        db::TTable *days = dm->kovsystemdb21, *times = dm->kovsystemdb22, *rests = dm->kovsystemdb23,
                   *weeks = dm->kovsystemdb24, *hours = dm->kovsystemdb25;
        for (db::TTable *t : slotTables)
            t->Edit();
        for (int n = 1; n <= 31; ++n) {
            // Field names count from 1 while the record's arrays count from 0.
            days->FieldByName(field::Day(n)).SetAsInteger(record.day[n - 1]);
            times->FieldByName(field::Time(n)).SetAsString(record.time[n - 1]);
            rests->FieldByName(field::Rest(n)).SetAsString(record.rest[n - 1]);
            weeks->FieldByName(field::Week(n)).SetAsString(record.week[n - 1]);
        }
        hours->FieldByName(field::MainStartHour).SetAsInteger(record.mainStartHour);
        hours->FieldByName(field::MainStartMinute).SetAsInteger(record.mainStartMinute);
        hours->FieldByName(field::MainEndHour).SetAsInteger(record.mainEndHour);
        hours->FieldByName(field::MainEndMinute).SetAsInteger(record.mainEndMinute);
        hours->FieldByName(field::BreakMinutes).SetAsInteger(record.breakMinutes);
        for (db::TTable *t : slotTables)
            t->Post();
        PutSummary(summary, totals);
        // Number 0 always appends a new history record.
        PutHistory(history, 0, id, totals);
    });
}

}  // namespace sched
