/*
 * Reads the employee tables into the text grids and lines the chart views use. GatherStaff walks
 * the employed rows of the master table, finds each one's summary, day, band and optional week
 * rows by ID, writes them as grid rows numbered in gathering order and reports each through the
 * steps' callbacks; PeriodMismatches compares the day rows it wrote. ScheduleListLines builds the
 * text of the work-period list, and EmployedStaff with CategoryRows and AgeRows feeds the staff
 * count windows. Each walk opens its tables, switches filters off, walks inside a TQuietWalk and
 * switches filters off again before returning.
 */
#include "charts/StaffGathering.h"

#include <QVector>

#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "platform/ui/StringGrid.h"

namespace charts {

namespace {

constexpr int kSlots = 31;

// A field's index, looked up once per run rather than once per row.
int fieldIndex(db::TTable *t, const QString &name)
{
    // A missing field throws EDatabaseError naming table and field; the walks look their fields up
    // before their row loops, so no row is read then.
    const int i = t->FieldIndex(name);
    if (i < 0)
        throw db::EDatabaseError(QStringLiteral("%1: no field %2").arg(t->TableName(), name));
    return i;
}

// The field indexes of slots 1 .. 31 of a slot table.
QVector<int> slotFields(db::TTable *t, QString (*slotField)(int))
{
    QVector<int> f;
    for (int n = 1; n <= kSlots; ++n)
        f << fieldIndex(t, slotField(n));
    return f;
}

// The day numbers as text, made once: a walk over thousands of rows shares them.
QString dayText(int day)
{
    // Built on the first call; numbers 0 to 99 are shared, any other is formatted afresh.
    static const QVector<QString> texts = [] {
        QVector<QString> t;
        for (int d = 0; d <= 99; ++d)
            t << QString::number(d);
        return t;
    }();
    return day >= 0 && day < texts.size() ? texts[day] : QString::number(day);
}

// The ID followed by the 31 slots of the current row, as text.
QStringList slotRow(db::TTable *t, const QVector<int> &fields, const QString &id, bool numbers)
{
    QStringList row;
    row.reserve(kSlots + 1);
    row << id;
    for (int f : fields)
        row << (numbers ? dayText(t->Fields(f).AsInteger()) : t->Fields(f).AsSharedString());
    return row;
}

QString text(db::TTable *t, const QString &field)
{
    return t->FieldByName(field).AsString();
}

int number(db::TTable *t, const QString &field)
{
    return t->FieldByName(field).AsInteger();
}

void openUnfiltered(const QList<db::TTable *> &tables)
{
    for (db::TTable *t : tables) {
        t->Open();
        t->SetActive(true);
    }
    // Switched off after opening, so a filter left on by an earlier use does not hide rows from
    // this walk.
    core::SwitchFiltersOff(tables);
}

}  // namespace

QList<db::TTable *> TimeBandTables(const core::TEmployeeTables &t) { return {t.master, t.summary, t.days, t.bands}; }

QList<db::TTable *> PeriodTables(const core::TEmployeeTables &t)
{
    return {t.master, t.summary, t.days, t.bands, t.weeks};
}

TGatherResult GatherStaff(const core::TEmployeeTables &tables, const TGathering &steps)
{
    QList<db::TTable *> used = TimeBandTables(tables);
    // The week table is opened and walked only when the steps name a week grid.
    if (steps.weeks)
        used << tables.weeks;
    openUnfiltered(used);
    db::TQuietWalk quiet(used);

    db::TTable *m = tables.master;
    m->SetFilter(field::Status, status::Employed);
    m->SetFiltered(true);
    TGatherResult result;
    // The filtered count sizes the grids before the walk; it can exceed the rows actually
    // gathered, leaving later grid rows empty.
    result.employed = m->RecordCount();

    for (ui::TStringGrid *g : steps.grids) {
        // A grid keeps at least one row.
        g->SetRowCount(qMax(result.employed, 1));
        g->ClearCells();
    }

    const QVector<int> dayFields = slotFields(tables.days, field::Day);
    const QVector<int> bandFields = slotFields(tables.bands, field::Time);
    const QVector<int> weekFields = steps.weeks ? slotFields(tables.weeks, field::Week) : QVector<int>();

    const int fStatus = fieldIndex(m, field::Status);
    const int fId = fieldIndex(m, field::ManageId);
    const int fSurname = fieldIndex(m, field::Surname);
    const int fGiven = fieldIndex(m, field::GivenName);
    const int fKind = fieldIndex(m, field::Kind);
    db::TTable *s = tables.summary;
    const int sStartHour = fieldIndex(s, field::MainStartHour);
    const int sStartMinute = fieldIndex(s, field::MainStartMinute);
    const int sEndHour = fieldIndex(s, field::MainEndHour);
    const int sEndMinute = fieldIndex(s, field::MainEndMinute);

    for (m->First(); !m->Eof(); m->Next()) {
        // The status is checked again per row, so only employed rows are gathered whatever the
        // filter let through.
        if (!m->Fields(fStatus).Is(status::Employed))
            continue;
        TStaffMember e;
        e.id = m->Fields(fId).AsString();
        e.name = m->Fields(fSurname).AsString() + m->Fields(fGiven).AsString();
        e.kind = m->Fields(fKind).AsSharedString();
        if (steps.employed)
            steps.employed(e.id, e.name);
        // An employee without a summary row still reaches steps.employed but takes no grid row, so
        // grid rows follow gathered employees, not master rows.
        if (!core::LocateEmployee(s, e.id))
            continue;
        const int row = result.gathered;
        // Only the first gathered employee's period is kept; PeriodMismatches measures the other
        // day rows against that row 0.
        if (row == 0)
            result.period = {number(s, field::StartYear), number(s, field::StartMonth),
                             number(s, field::EndYear), number(s, field::EndMonth)};
        e.startMinute = s->Fields(sStartMinute).AsInteger();
        e.startHour = s->Fields(sStartHour).AsInteger();
        e.endMinute = s->Fields(sEndMinute).AsInteger();
        e.endHour = s->Fields(sEndHour).AsInteger();
        if (steps.gathered)
            steps.gathered(row, e);

        // An employee missing from the days, bands or weeks table leaves that grid row empty, as
        // ClearCells left it.
        if (core::LocateEmployee(tables.days, e.id))
            steps.days->SetRow(row, slotRow(tables.days, dayFields, e.id, true));
        if (core::LocateEmployee(tables.bands, e.id))
            steps.bands->SetRow(row, slotRow(tables.bands, bandFields, e.id, false));
        if (steps.weeks && core::LocateEmployee(tables.weeks, e.id))
            steps.weeks->SetRow(row, slotRow(tables.weeks, weekFields, e.id, false));

        ++result.gathered;
        // Example: limit 100 stops once the 101st employee is gathered, with overLimit set and
        // that row already written; a limit of 0 or less gathers everyone.
        if (steps.limit > 0 && result.gathered > steps.limit) {
            result.overLimit = true;
            break;
        }
    }
    core::SwitchFiltersOffQuietly(used);
    return result;
}

QStringList PeriodMismatches(const ui::TStringGrid &days)
{
    QStringList ids;
    const int rows = days.RowCount();
    // Column 0 holds the IDs, so the comparison starts at the first day slot.
    for (int c = 1; c < days.ColCount(); ++c) {
        const QString first = days.Cells(c, 0);
        for (int r = 1; r < rows; ++r)
            if (days.Cells(c, r) != first) {
                ids << days.Cells(0, r);
                break;
            }
    }
    return ids;
}

QStringList ScheduleListLines(const core::TEmployeeTables &tables)
{
    const QList<db::TTable *> used = PeriodTables(tables);
    openUnfiltered(used);
    db::TQuietWalk quiet(used);
    const QVector<int> dayFields = slotFields(tables.days, field::Day);
    const QVector<int> bandFields = slotFields(tables.bands, field::Time);
    const QVector<int> weekFields = slotFields(tables.weeks, field::Week);

    db::TTable *m = tables.master;
    const int fId = fieldIndex(m, field::ManageId);
    const int fSurname = fieldIndex(m, field::Surname);
    const int fGiven = fieldIndex(m, field::GivenName);
    const int fStatus = fieldIndex(m, field::Status);
    db::TTable *s = tables.summary;
    const QVector<int> periodFields{fieldIndex(s, field::StartYear), fieldIndex(s, field::StartMonth),
                                    fieldIndex(s, field::StartDay),  fieldIndex(s, field::EndYear),
                                    fieldIndex(s, field::EndMonth),  fieldIndex(s, field::EndDay)};
    const QString year = QStringLiteral("年"), month = QStringLiteral("月"), day = QStringLiteral("日");

    QStringList lines;
    lines.reserve(3 * m->RecordCount());
    for (m->First(); !m->Eof(); m->Next()) {
        // Every status except status::Left is listed here, unlike GatherStaff, which takes only
        // the employed.
        if (m->Fields(fStatus).AsString() == status::Left)
            continue;
        const QString id = m->Fields(fId).AsString();
        if (!core::LocateEmployee(s, id))
            continue;
        QString header = id;
        header += QStringLiteral("　【 ");
        header += m->Fields(fSurname).AsString();
        header += QLatin1Char(' ');
        header += m->Fields(fGiven).AsString();
        header += QStringLiteral(" 】．．．[ 勤務期間 ] ");
        // The six period fields run year, month, day, then the " ～ " separator, then year, month,
        // day again; i % 3 picks the unit word.
        for (int i = 0; i < 6; ++i) {
            if (i == 3)
                header += QStringLiteral(" ～ ");
            header += QString::number(s->Fields(periodFields[i]).AsInteger());
            header += i % 3 == 0 ? year : i % 3 == 1 ? month : day;
        }
        const bool hasDays = core::LocateEmployee(tables.days, id);
        const bool hasBands = core::LocateEmployee(tables.bands, id);
        const bool hasWeeks = core::LocateEmployee(tables.weeks, id);
        QString dayLine = QStringLiteral("　");
        dayLine.reserve(kSlots * 24);
        // Without a days row the day line is only its leading space, whatever the band and week
        // tables hold.
        for (int n = 0; hasDays && n < kSlots; ++n) {
            const int dayNumber = tables.days->Fields(dayFields[n]).AsInteger();
            // A day slot holding 99 is left out, together with that slot's week and band.
            if (dayNumber == 99)
                continue;
            dayLine += QStringLiteral("■");
            dayLine += dayText(dayNumber);
            // Week and band text is added only when the employee has that table's row and the slot
            // is not empty.
            const QString week = hasWeeks ? tables.weeks->Fields(weekFields[n]).AsSharedString() : QString();
            if (!week.isEmpty()) {
                dayLine += QStringLiteral(" [");
                dayLine += week;
                dayLine += QStringLiteral("] ");
            }
            const QString band = hasBands ? tables.bands->Fields(bandFields[n]).AsSharedString() : QString();
            if (!band.isEmpty()) {
                dayLine += QStringLiteral("＜");
                dayLine += band;
                dayLine += QStringLiteral("＞　");
            }
        }
        // Three lines per employee: the header, the day line and an empty separator line.
        lines << header << dayLine << QString();
    }
    core::SwitchFiltersOffQuietly(used);
    return lines;
}

QList<TStaffRecord> EmployedStaff(db::TTable *master)
{
    master->Open();
    master->SetActive(true);
    db::TQuietWalk quiet({master});
    // Filters off before the Employed filter is set, then off again with the cursor back on the
    // first row, so the master is left unfiltered.
    core::SwitchFiltersOff({master});
    master->SetFilter(field::Status, status::Employed);
    master->SetFiltered(true);
    QList<TStaffRecord> staff;
    for (master->First(); !master->Eof(); master->Next())
        staff << TStaffRecord{text(master, field::Kind),
                              text(master, field::Section),
                              text(master, field::Sex),
                              number(master, field::BirthYear),
                              number(master, field::BirthMonth),
                              number(master, field::BirthDay)};
    core::SwitchFiltersOff({master});
    master->First();
    return staff;
}

TCountRows CategoryRows(const QList<TStaffRecord> &staff, QString TStaffRecord::*category)
{
    TCountRows r;
    for (const TStaffRecord &e : staff) {
        // The grid row is category then sex, while AgeRows writes sex then age.
        r.grid << QStringList{e.*category, e.sex};
        r.rows << TStaffRow{e.*category, e.sex};
    }
    return r;
}

TCountRows AgeRows(const QList<TStaffRecord> &staff, const QDate &today)
{
    TCountRows r;
    // q advances only for members whose birth year is given, so they fill the grid from the top
    // and later rows stay empty; an undated member's sex sits in row q until the next member
    // overwrites it.
    r.grid = QList<QStringList>(staff.size(), QStringList{QString(), QString()});
    int q = 0;
    const QStringList groups = AgeGroups();
    for (const TStaffRecord &e : staff) {
        r.grid[q][0] = e.sex;
        // Members without a birth year count in no age group.
        if (!BirthYearGiven(e.birthYear))
            continue;
        const int age = AgeInYears(e.birthYear, e.birthMonth, e.birthDay, today);
        r.grid[q][1] = QString::number(age);
        r.rows << TStaffRow{groups[AgeGroupIndex(age)], e.sex};
        ++q;
    }
    return r;
}

}  // namespace charts
