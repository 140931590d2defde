#pragma once
// The passes of the chart and text views over the working grids that the
// gathering filled: the rows and lines of the time-band text view, the marks
// and lines of the work-period view, and the redraws for one picked day. None
// of them reads a table.
#include <QList>
#include <QString>
#include <QStringList>

#include "charts/StaffGathering.h"
#include "charts/TimeBandRules.h"

namespace ui {
class TStringGrid;
}

namespace charts {

// The time-band text view's per-employee step: row `row` of the time-band
// grid gets ID, name, work time and type (where the hour-mark rule writes
// them) and the 25 hour marks. Returns the employee line of that row.
QString WriteTimeBandRow(ui::TStringGrid &graph, int row, const TStaffMember &member);

// The work-period view's per-employee step: ID, name, work time and type.
void WritePeriodRow(ui::TStringGrid &graph2, int row, const TStaffMember &member);
// Marks every row of the work-period grid from the slot rows of the same
// employee (the first rows of the day, band and weekday grids whose IDs all
// equal his); a row without them keeps no marks.
void MarkPeriodSlots(ui::TStringGrid &graph2, const ui::TStringGrid &days, const ui::TStringGrid &bands,
                     const ui::TStringGrid &weeks);
// The view's whole text: rulers from row 0, lines of rows 0 .. count - 1.
QStringList WorkPeriodLines(const ui::TStringGrid &graph2, const ui::TStringGrid &days,
                            const ui::TStringGrid &weeks, int count);

// One chart entry: the same values and label go to all eight series.
struct TChartEntry {
    double start = 0;
    double end = 0;
    QString label;
};

// The entries for one picked day, one per employee whose period holds it:
// his band of that day, or a zero entry labelled "【休】", "【公】" or "ｴﾗｰ "
// before the name. A band that is no band text throws EBandText with the
// entries made so far in `entries`.
void DayChartEntries(const ui::TStringGrid &days, const ui::TStringGrid &bands, const ui::TStringGrid &graph,
                     int day, bool startMonthPick, QList<TChartEntry> &entries);

// Rewrites the work time and the hour marks of every employee whose period
// holds the picked day with that day's band (or day word) and returns their
// employee lines. A band that is no band text throws EBandText; the rows
// rewritten before it stay.
QStringList RedrawDayText(ui::TStringGrid &graph, const ui::TStringGrid &days, const ui::TStringGrid &bands,
                          int day, bool startMonthPick);

}  // namespace charts
