/*
 * Writes the chart grids and builds the text lines of the time-band and work-period views,
 * covering gathering rows, period slot marks and the redraw of one picked day for the chart and
 * the text. Rows are matched across the day, band, week and chart grids by the ID in column 0. The
 * match uses either the same row index or the first row holding that ID. Hour marks for a band
 * come through a process-wide cache keyed on its start and end.
 */
#include "charts/ViewPasses.h"

#include <QHash>

#include "charts/WorkPeriodTextRules.h"
#include "platform/ui/StringGrid.h"

namespace charts {

namespace {

// The row with its cells from `from` on replaced by `cells`.
QStringList withCells(QStringList row, int size, int from, const QStringList &cells)
{
    // Short rows are padded to size. Cells that would fall past the row are dropped, and a longer
    // row keeps its extra cells. With no cells, the call only pads.
    while (row.size() < size)
        row << QString();
    for (int i = 0; i < cells.size() && from + i < row.size(); ++i)
        row[from + i] = cells[i];
    return row;
}

// The first row of each ID in column 0.
QHash<QString, int> rowsById(const ui::TStringGrid &grid)
{
    QHash<QString, int> rows;
    // Walking from the last row up lets earlier rows overwrite later ones: with one ID on rows 2
    // and 5, row 2 is kept.
    for (int r = grid.RowCount() - 1; r >= 0; --r)
        rows.insert(grid.Cells(0, r), r);
    return rows;
}

// The marks of a band with their text, kept for the bands met before: an
// office's staff share a few main work times, and a gathering of thousands
// asks for them again and again.
struct TCachedMarks {
    THourMarks marks;
    QString text;
};

TCachedMarks cachedHourMarks(int sh, int sm, int eh, int em)
{
    auto make = [&] {
        const THourMarks h = HourMarks(sh, sm, eh, em);
        return TCachedMarks{h, MarksText(h.marks)};
    };
    // Each value takes 16 bits of the key, so any value outside 0 to 0xFFFF is computed without
    // the cache.
    for (int v : {sh, sm, eh, em})
        if (v < 0 || v > 0xFFFF)
            return make();
    static QHash<quint64, TCachedMarks> cache;
    // For 9:00 to 18:30 the key is 9<<48 | 0<<32 | 18<<16 | 30, giving one key per start and end.
    const quint64 key = (quint64(sh) << 48) | (quint64(sm) << 32) | (quint64(eh) << 16) | quint64(em);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    // At 1024 entries the whole cache is dropped and refilled from the bands met afterwards.
    if (cache.size() >= 1024)
        cache.clear();
    return *cache.insert(key, make());
}

}  // namespace

QString WriteTimeBandRow(ui::TStringGrid &graph, int row, const TStaffMember &m)
{
    const TCachedMarks h = cachedHourMarks(m.startHour, m.startMinute, m.endHour, m.endMinute);
    // An empty mark list writes nothing into the grid and yields a line holding only the marks
    // text.
    if (h.marks.marks.isEmpty())
        return EmployeeLine(h.text, {}, {}, {}, {});
    if (!h.marks.WritesText()) {
        // In Qt 6, QStringList(n) holds n empty strings, so the leading columns stay blank and
        // only the marks are written.
        graph.SetRow(row, QStringList(kFirstMarkColumn) + h.marks.marks);
        return EmployeeLine(h.text, {}, {}, {}, {});
    }
    const QString time = MainTimeText(m.startHour, m.startMinute, m.endHour, m.endMinute);
    graph.SetRow(row, QStringList{m.id, m.name, time, m.kind} + h.marks.marks);
    return EmployeeLine(h.text, time, m.kind, m.id, m.name);
}

void WritePeriodRow(ui::TStringGrid &graph2, int row, const TStaffMember &m)
{
    graph2.SetRow(row, {m.id, m.name, MainTimeText(m.startHour, m.startMinute, m.endHour, m.endMinute), m.kind});
}

void MarkPeriodSlots(ui::TStringGrid &graph2, const ui::TStringGrid &days, const ui::TStringGrid &bands,
                     const ui::TStringGrid &weeks)
{
    // The first slot row of each ID whose three grids agree on it.
    QHash<QString, int> slotRow;
    const int rows = days.RowCount();
    for (int j = 0; j < rows; ++j) {
        const QString id = days.Cells(0, j);
        // The first row wins for each ID, and a row counts only when the band and week grids hold
        // the same ID at that index.
        if (!slotRow.contains(id) && bands.Cells(0, j) == id && weeks.Cells(0, j) == id)
            slotRow.insert(id, j);
    }
    for (int r = 0; r < graph2.RowCount(); ++r) {
        const auto j = slotRow.constFind(graph2.Cells(0, r));
        // Chart rows without such a slot row keep their cells unchanged.
        if (j == slotRow.constEnd())
            continue;
        const QStringList dayRow = days.Row(*j);
        const QStringList bandRow = bands.Row(*j);
        QStringList marks;
        marks.reserve(31);
        for (int n = 1; n <= 31; ++n)
            marks << SlotMark(dayRow.value(n), bandRow.value(n));
        graph2.SetRow(r, withCells(graph2.Row(r), kPeriodColumns, kFirstSlotMarkColumn, marks));
    }
}

QStringList WorkPeriodLines(const ui::TStringGrid &graph2, const ui::TStringGrid &days,
                            const ui::TStringGrid &weeks, int count)
{
    QStringList lines;
    for (int r = 0; r < count; ++r)
        lines << PeriodLine(graph2.Row(r));
    // Row 0 of the day and week grids feeds the two rulers.
    return WorkPeriodText(DayRuler(days.Row(0)), WeekRuler(weeks.Row(0)), lines);
}

void DayChartEntries(const ui::TStringGrid &days, const ui::TStringGrid &bands, const ui::TStringGrid &graph,
                     int day, bool startMonthPick, QList<TChartEntry> &entries)
{
    const QHash<QString, int> graphRows = rowsById(graph);
    for (int r = 0; r < days.RowCount(); ++r) {
        const int c = DaySlot(days.Row(r), day, startMonthPick);
        if (c < 0)
            continue;
        const QString id = days.Cells(0, r);
        // The name stands in the employee's own row of the chart grid, which
        // also holds those gathered without a summary.
        const QString name = graph.Cells(1, graphRows.value(id, r));
        const QString text = bands.Cells(c, r);
        switch (SlotWordOf(text)) {
        case SlotWord::Error:
            // Error, day-off and holiday slots become entries from 0 to 0 labelled with the name,
            // before the ID checks below.
            entries << TChartEntry{0, 0, QStringLiteral("ｴﾗｰ ") + name};
            continue;
        case SlotWord::DayOff:
            entries << TChartEntry{0, 0, QStringLiteral("【休】") + name};
            continue;
        case SlotWord::Holiday:
            entries << TChartEntry{0, 0, QStringLiteral("【公】") + name};
            continue;
        case SlotWord::Band:
            break;
        }
        // A band is plotted only when the band grid holds the same ID on this row and the chart
        // grid has a row for that ID.
        if (bands.Cells(0, r) != id || !graphRows.contains(id))
            continue;
        const TBand b = ReadBand(SplitBand(text));
        const double start = Hours(b.startHour, b.startMinute);
        const double end = Hours(b.endHour, b.endMinute);
        entries << TChartEntry{start, end, EntryLabel(start, end, name)};
    }
}

QStringList RedrawDayText(ui::TStringGrid &graph, const ui::TStringGrid &days, const ui::TStringGrid &bands,
                          int day, bool startMonthPick)
{
    QStringList lines;
    for (int r = 0; r < days.RowCount(); ++r) {
        const int c = DaySlot(days.Row(r), day, startMonthPick);
        if (c < 0)
            continue;
        const QString text = bands.Cells(c, r);
        // Chart row r is taken at the same index as the day row and padded to kGraphColumns, and
        // then its mark columns are emptied.
        QStringList row = withCells(graph.Row(r), kGraphColumns, 0, {});
        for (int m = kFirstMarkColumn; m < kGraphColumns; ++m)
            row[m].clear();
        const SlotWord word = SlotWordOf(text);
        if (word != SlotWord::Band) {
            // A non-band slot puts "Error" or the slot's own word in column 2 and fills every mark
            // column with □.
            row[2] = word == SlotWord::Error ? QStringLiteral("Error") : text;
            for (int m = kFirstMarkColumn; m < kGraphColumns; ++m)
                row[m] = QStringLiteral("□");
        } else {
            const TBandPieces pieces = SplitBand(text);
            const TBand b = ReadBand(pieces);
            const THourMarks h = HourMarks(b.startHour, b.startMinute, b.endHour, b.endMinute);
            row[2] = DayBandText(pieces);
            for (int i = 0; i < h.marks.size(); ++i)
                row[kFirstMarkColumn + i] = h.marks[i];
        }
        // Each row is stored before the next one is read, so rows done before a failing band stay
        // rewritten.
        graph.SetRow(r, row);
        lines << EmployeeLine(row);
    }
    return lines;
}

}  // namespace charts
