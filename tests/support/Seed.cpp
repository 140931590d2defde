/*
 * Writes test employees through the table layer. Write opens the given tables unfiltered and, for
 * each employee, appends a master row of registration markers, names and extra fields. It then
 * appends each row of the schedule set not marked lost, built from that table's initial row plus
 * the schedule's figures, and then any history records. All changed tables are committed in one
 * CommitTogether and left on their first rows. FolderTables opens a folder's table files, one by
 * one as asked, on a database of its own.
 */
#include "Seed.h"

#include <stdexcept>

#include "TestHelpers.h"
#include "core/RegistrationRows.h"
#include "core/Tables.h"
#include "platform/db/Table.h"

namespace seed {

namespace {

const QString kPublicHoliday = QStringLiteral("公休日");
const QString kDayOff = QStringLiteral("休み");

// A row of the schedule row set as the registration appends it.
Values initialRow(db::TTable *t)
{
    // The table is looked up by name in the registration's row set; a table with no row there
    // throws invalid_argument.
    for (const tables::TInitialRow &row : tables::ScheduleRowSet())
        if (row.table == t->TableName())
            return row.values;
    throw std::invalid_argument("no row of the schedule row set in " + t->TableName().toStdString());
}

// The summary as the employee's rows hold it: its initial values, the built
// schedule's period and day counts, then the values given.
Values summaryOf(db::TTable *summary, const Employee &e)
{
    Values v = initialRow(summary);
    const Schedule &s = e.schedule;
    // Days are sorted by band: with days 3 and bands 09:00 - 18:00, 公休日 and 休み, work, holidays and
    // off come to 1 each. An invalid from or zero days adds nothing beyond the initial values and
    // e.summary.
    if (s.from.isValid() && s.days > 0) {
        int work = 0, holidays = 0, off = 0;
        for (int i = 0; i < s.days; ++i) {
            const QString band = s.BandOf(s.from.addDays(i));
            if (band == kPublicHoliday)
                ++holidays;
            else if (band == kDayOff)
                ++off;
            else
                ++work;
        }
        const QDate to = s.To();
        v << qMakePair(field::StartYear, QVariant(s.from.year())) << qMakePair(field::StartMonth, QVariant(s.from.month()))
          << qMakePair(field::StartDay, QVariant(s.from.day())) << qMakePair(field::EndYear, QVariant(to.year()))
          << qMakePair(field::EndMonth, QVariant(to.month())) << qMakePair(field::EndDay, QVariant(to.day()))
          << qMakePair(field::WorkDays, QVariant(work)) << qMakePair(field::Holidays, QVariant(holidays))
          << qMakePair(field::DaysOff, QVariant(off));
    }
    return v + e.summary;
}

// A slot row: its initial values, the built schedule's used slots.
Values slotsOf(db::TTable *t, QString (*slot)(int), const Schedule &s, const std::function<QVariant(const QDate &)> &used)
{
    Values v = initialRow(t);
    if (s.from.isValid())
        for (int i = 0; i < s.days && i < 31; ++i)
            v << qMakePair(slot(i + 1), used(s.from.addDays(i)));
    return v;
}

void appendRow(db::TTable *t, const QString &id, const Values &values)
{
    // The posted row stays pending until Write commits the tables together.
    t->Append();
    t->FieldByName(field::ManageId).SetAsString(id);
    SetValues(t, values);
    t->Post();
}

}  // namespace

// Qt's dayOfWeek runs from 1 for Monday to 7 for Sunday, so Monday takes the string's first
// character and Sunday its seventh.
QString WeekName(const QDate &d) { return QString(QStringLiteral("月火水木金土日")[d.dayOfWeek() - 1]); }

void Put(Values &values, const QString &field, const QVariant &value)
{
    // The first entry for the field is replaced where it stands; a field not yet listed is
    // appended.
    for (auto &v : values)
        if (v.first == field) {
            v.second = value;
            return;
        }
    values << qMakePair(field, value);
}

Employee &Employee::With(const QString &field, const QVariant &value)
{
    Put(master, field, value);
    return *this;
}

// Zero-padded to six digits, so 7 gives A000007, while 1234567 keeps all seven of its digits.
QString NumberedId(int n) { return QStringLiteral("A%1").arg(n, 6, 10, QLatin1Char('0')); }

QList<Employee> Numbered(int count, const Employee &model, int from)
{
    QList<Employee> staff;
    for (int i = from; i < from + count; ++i) {
        Employee e = model;
        e.id = NumberedId(i);
        // The model's given name 太郎 with i of 2 becomes 太郎2.
        e.given = model.given + QString::number(i);
        staff << e;
    }
    return staff;
}

void Write(const Tables &t, const QList<Employee> &staff)
{
    QList<db::TTable *> tables;
    for (db::TTable *table : t.All())
        if (table) {
            table->Open();
            table->SetFiltered(false);
            tables << table;
        }
    int nextNumber = 1;
    // Numbering continues from the last record in the history's order, so a last Number of 12
    // makes the next 13; an empty or absent history starts at 1.
    if (t.history && t.history->RecordCount() > 0) {
        t.history->Last();
        nextNumber = t.history->FieldByName(field::HistoryNumber).AsInteger() + 1;
    }
    // The entry date is today as the program's clock reads it under test.
    const Values markers = tables::RegistrationMarkers(TestDay());
    for (const Employee &e : staff) {
        Values master = markers;
        master << qMakePair(field::Surname, QVariant(e.surname)) << qMakePair(field::GivenName, QVariant(e.given))
               << qMakePair(field::Status, QVariant(e.status));
        appendRow(t.master, e.id, master + e.master);

        const Schedule &s = e.schedule;
        const Values summary = summaryOf(t.summary, e);
        const QString dash = QStringLiteral("-");
        // The lambdas capture by reference, which holds because each one runs within this
        // iteration; the list's order is the order the set's rows are appended in.
        const QList<std::pair<Row, std::function<void()>>> rows{
            {Row::Summary, [&] { appendRow(t.summary, e.id, summary); }},
            {Row::Days,
             [&] {
                 appendRow(t.days, e.id,
                           slotsOf(t.days, field::Day, s, [](const QDate &d) { return QVariant(d.day()); }) + e.days);
             }},
            {Row::Bands,
             [&] {
                 appendRow(t.bands, e.id,
                           slotsOf(t.bands, field::Time, s, [&](const QDate &d) { return QVariant(s.BandOf(d)); }) + e.bands);
             }},
            {Row::Rests,
             [&] {
                 const QString rest = s.rest.isEmpty() ? dash : s.rest;
                 appendRow(t.rests, e.id, slotsOf(t.rests, field::Rest, s, [&](const QDate &) { return QVariant(rest); }) + e.rests);
             }},
            {Row::Weeks,
             [&] {
                 appendRow(t.weeks, e.id,
                           slotsOf(t.weeks, field::Week, s, [](const QDate &d) { return QVariant(WeekName(d)); }) + e.weeks);
             }},
            {Row::Hours, [&] { appendRow(t.hours, e.id, initialRow(t.hours) + e.hours); }},
        };
        for (const auto &[row, write] : rows)
            if (!e.lost.contains(row))
                write();

        for (const Values &h : e.history) {
            if (!t.history)
                throw std::logic_error("history rows without a history table");
            // A record's own Number is used when given, and the running number then moves past it.
            // With the running number at 3, a given 10 makes the next 11, while a given 1 leaves
            // it at 3.
            int number = nextNumber;
            for (const auto &[name, v] : h)
                if (name == field::HistoryNumber)
                    number = v.toInt();
            nextNumber = qMax(nextNumber, number + 1);
            t.history->Append();
            t.history->FieldByName(field::HistoryNumber).SetAsInteger(number);
            t.history->FieldByName(field::ManageId).SetAsString(e.id);
            // The summary's values are set first, the record's own after them.
            SetValues(t.history, summary);
            SetValues(t.history, h);
            t.history->Post();
        }
    }
    QList<db::TTable *> written;
    // Only tables with pending rows are committed, all in one CommitTogether on the master's
    // database.
    for (db::TTable *table : tables)
        if (table->UpdatesPending())
            written << table;
    t.master->Database()->CommitTogether(written);
    for (db::TTable *table : tables)
        table->First();
}

void AppendRows(db::TTable *table, const QList<QStringList> &rows)
{
    table->Open();
    for (const QStringList &row : rows) {
        table->Append();
        for (int f = 0; f < row.size(); ++f) {
            // A null string clears the field, while an empty but non-null string is set as empty
            // text. Fields past the row's length keep what Append gave them.
            if (row[f].isNull())
                table->Fields(f).Clear();
            else
                table->Fields(f).SetAsString(row[f]);
        }
        table->Post();
    }
    if (table->UpdatesPending())
        table->CommitUpdates();
    table->First();
}

FolderTables::FolderTables(const QString &dir) : database_(std::make_unique<db::TDatabase>())
{
    database_->SetDirectory(dir);
}

// Defined here, where TTable and TDatabase are complete. tables_ is declared after database_, so
// its tables are destroyed before the database they were made on.
FolderTables::~FolderTables() = default;

db::TTable *FolderTables::Table(const QString &name)
{
    // Each table is made and opened once, then served from tables_; an unknown name throws
    // invalid_argument.
    auto found = tables_.find(name);
    if (found != tables_.end())
        return found->second.get();
    for (const db::TableDef &def : tables::Definitions())
        if (def.name == name) {
            auto *t = new db::TTable(database_.get(), def);
            tables_[name].reset(t);
            t->Open();
            return t;
        }
    throw std::invalid_argument("no table " + name.toStdString());
}

Tables FolderTables::Staff()
{
    return {Table(QStringLiteral("kovsystemdb01")), Table(QStringLiteral("vuvadovudor20")),
            Table(QStringLiteral("kovsystemdb21")), Table(QStringLiteral("kovsystemdb22")),
            Table(QStringLiteral("kovsystemdb23")), Table(QStringLiteral("kovsystemdb24")),
            Table(QStringLiteral("kovsystemdb25")), Table(QStringLiteral("vuvadovudor20b"))};
}

}  // namespace seed
