#pragma once
// The registration of one employee's schedule without windows: the entry
// form's day rows collected into the period slots, the weekday names read from
// the day panels' marks, the values of the five slot tables (every one
// converted and checked before anything is written), the rows left in the
// working grids, and the writing of the slots with their totals as one unit.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "schedule/ScheduleTotalsRules.h"
#include "schedule/WeekendRules.h"
#include "schedule/WorkPeriodRules.h"

class TDataModule1;
namespace db {
class TTable;
}

namespace sched {

// One row of the period slot grid (StringGridMT), slot r + 1 at index r: the
// slot's day of month ("space" for a spare slot), the day's text, its rest
// word (empty on a working day) and its weekday name.
struct TSlotRow {
    QString day, text, rest, week;
    bool operator==(const TSlotRow &) const = default;
};
using TSlotGrid = std::array<TSlotRow, 31>;
inline const QString SpareSlot = QStringLiteral("space");

// One day row of the entry form as the finish step reads it.
struct TDayRow {
    bool comboVisible = false;  // the day's choice shows (the day is in the period)
    bool tickVisible = false;   // its rest tick shows
    QString text;               // the choice's displayed text
    bool ticked = false;        // the rest tick is set
    TDayMark mark = TDayMark::Plain;  // from the day panel's colour
};
using TMonthRows = std::array<TDayRow, 31>;

// The period kind from the two month panels: true for a period over two
// months; nothing when a panel holds no whole number.
std::optional<bool> TwoMonthFromPanels(const QString &month, const QString &month2);

// Columns 1 and 2: a one-month period gives day d row d - 1; a two-month one
// gives the days in the period (choice and tick both showing) one row each,
// the start month first, at most 31.
void CollectDayInputs(bool twoMonth, const TMonthRows &start, const TMonthRows &end, TSlotGrid &grid);
// Column 3 from the Saturday and Sunday marks of the days whose choice shows.
void AssignWeekdayNames(bool twoMonth, const TMonthRows &start, const TMonthRows &end, TSlotGrid &grid);
// A two-month period: the rows above a "土" among rows 0 to 5 are named back
// from Friday.
void CompleteFirstWeek(TSlotGrid &grid);
// Names that fell on spare slots are emptied.
void ClearSpareWeekdays(TSlotGrid &grid);

// The counters of one registration.
struct TSlotCounts {
    int used = 0;      // slots holding a day
    int rests = 0;     // used slots with a rest word
    int holidays = 0;  // rest words "公休日"
    int daysOff = 0;   // rest words "休み"
    int WorkDays() const { return used - rests; }
};

// The main work time and break as the creation form's panels hold them.
struct THourTexts {
    QString sh, sm, eh, em, rest;
};

// Everything the five tables receive for one employee.
struct TSlotRecord {
    std::array<int, 31> day{};                     // kovsystemdb21, 99 for a spare slot
    std::array<QString, 31> time, rest, week;      // kovsystemdb22, 23, 24
    int mainStartHour = 0, mainStartMinute = 0;    // kovsystemdb25
    int mainEndHour = 0, mainEndMinute = 0, breakMinutes = 0;
    TSlotCounts counts;
};

// The record from the grid and the hour panels, every value converted before
// anything is written. Nothing, with the reason in problem, when a day or a
// panel holds no whole number.
std::optional<TSlotRecord> SlotRecord(const TSlotGrid &grid, const THourTexts &hours, QString *problem = nullptr);

// Row 0 of StringGridTime: the employee's key, then the 31 slot texts.
QStringList TimeRow(const QString &id, const TSlotRecord &record);
// Row 0 of StringGridWeek in layout A: the period, the three counts, the main
// work time, as the panels hold them.
QStringList SummaryRowA(const TPeriodTexts &period, const TSlotCounts &counts, const THourTexts &hours);

// Writes the employee's registration as one unit: his rows of kovsystemdb21
// to kovsystemdb25, his summary record (vuvadovudor20) set to the totals, and
// a history record (vuvadovudor20b) appended with them. All seven files are
// stored in one transaction or none is, whatever ends the program meanwhile.
// A table without the employee's row refuses the whole write before anything
// is changed. Throws db::EDatabaseError.
void WriteRegistration(TDataModule1 *dm, const QString &id, const TSlotRecord &record, const TSummary &totals);

}  // namespace sched
