#pragma once
// The table work of the chart and statistics views, without their windows:
// the gathering of the employed staff's main work times and period slots into
// the working grids, the check that every gathered period has the first one's
// days, the schedule list's lines, and the staff rows that the counts read.
//
// Table failures reach the caller as db::EDatabaseError; the caller's
// recovery closes the tables. Every run leaves the filters it set switched off
// when it ends normally.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "charts/StaffCounts.h"
#include "core/EmployeeTables.h"

namespace db {
class TTable;
}
namespace ui {
class TStringGrid;
}

namespace charts {

// The tables of the time-band views, in the order they are opened.
QList<db::TTable *> TimeBandTables(const core::TEmployeeTables &tables);
// The tables of the work-period view and of the schedule list.
QList<db::TTable *> PeriodTables(const core::TEmployeeTables &tables);

// A gathered employee as the views' own steps receive him.
struct TStaffMember {
    QString id;
    QString name;  // 苗字 followed by 名前
    QString kind;  // 従業員種別
    int startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
};

// The first gathered employee's period (all 0 before his first schedule).
struct TPeriod {
    int startYear = 0, startMonth = 0, endYear = 0, endMonth = 0;
};

struct TGathering {
    // Sized to the employed staff and emptied, in this order, before the walk.
    QList<ui::TStringGrid *> grids;
    ui::TStringGrid *days = nullptr;   // kovsystemdb21 slot days
    ui::TStringGrid *bands = nullptr;  // kovsystemdb22 slot texts
    ui::TStringGrid *weeks = nullptr;  // kovsystemdb24 weekday names; none: not read
    int limit = 0;                     // the walk stops once more are gathered; 0: none
    // Every employed employee, before his summary is looked up.
    std::function<void(const QString &id, const QString &name)> employed;
    // Every employee with a summary row: his row number among the gathered.
    std::function<void(int row, const TStaffMember &member)> gathered;
};

struct TGatherResult {
    int employed = 0;  // rows of the grids
    int gathered = 0;
    bool overLimit = false;
    TPeriod period;
};

// Opens the tables, walks the employed staff in 管理ID order and fills the
// grids: row r of the slot grids holds the r-th gathered employee's ID and
// slots, or stays empty when his slot row is missing. An employee without a
// summary row is not gathered.
TGatherResult GatherStaff(const core::TEmployeeTables &tables, const TGathering &steps);

// The period-mismatch check: for each slot column in which some row's day
// differs from row 0's, the ID of the first such row (empty rows take part).
QStringList PeriodMismatches(const ui::TStringGrid &days);

// The schedule list of everyone who has not left: a header line, a day line
// and an empty line each. An employee without a summary row is left out.
QStringList ScheduleListLines(const core::TEmployeeTables &tables);

// One employed employee as the counts read him.
struct TStaffRecord {
    QString kind;
    QString section;
    QString sex;
    int birthYear = 0, birthMonth = 0, birthDay = 0;
};
// The employed staff in the master's order (filters left off).
QList<TStaffRecord> EmployedStaff(db::TTable *master);

// What a count command writes into its working grid (two columns per row)
// and the rows it counts.
struct TCountRows {
    QList<QStringList> grid;  // one row per employed employee, columns 0 and 1
    QList<TStaffRow> rows;
};
// By a category word of the record (&TStaffRecord::kind, &TStaffRecord::section).
TCountRows CategoryRows(const QList<TStaffRecord> &staff, QString TStaffRecord::*category);
// Ages on `today`: an employee without a birth year is left out and the next
// one takes his grid row; the rows after the last one hold no age.
TCountRows AgeRows(const QList<TStaffRecord> &staff, const QDate &today);

}  // namespace charts
