#pragma once
// The one way tests put employees into the tables. An employee is written as
// the master registration leaves him: the master row, its empty fields with
// the markers New Rec writes, and the six rows of his schedule row set with
// their initial values. On request he has a built schedule, further figures
// in his rows, history records, or rows of his set lost as damage leaves them.
// A test of the registration itself registers through the window instead.
//
// Written through the table layer, either into the tables of a running
// program (TestApp::Seed) or, before the program starts or for a data module
// of the test's own, into a folder's table files (FolderTables).
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>

#include "core/RegistrationRows.h"

namespace db {
class TDatabase;
class TTable;
}  // namespace db

namespace seed {

// Field values by field name; a null value leaves the field empty.
using Values = tables::FieldValues;

// Sets the values in the row being edited or appended.
using tables::SetValues;
// Sets or replaces one value in the list.
void Put(Values &values, const QString &field, const QVariant &value);

// Rows of an employee's set that a test may leave out, as lost rows.
enum class Row { Summary, Days, Bands, Rests, Weeks, Hours };

// A built schedule: one period slot a day from the first day on.
struct Schedule {
    QDate from;    // invalid: never built, the rows as the registration left them
    int days = 0;  // slots used, at most 31
    // The band of each day; every day the same band unless bandOf is given.
    QString band = QStringLiteral("09:00 - 18:00");
    std::function<QString(const QDate &)> bandOf;
    QString rest;  // each used slot's break; empty leaves "-"

    QString BandOf(const QDate &d) const { return bandOf ? bandOf(d) : band; }
    QDate To() const { return from.addDays(days - 1); }
};

// The week-day name a schedule slot holds.
QString WeekName(const QDate &d);

struct Employee {
    QString id;
    QString surname = QStringLiteral("山田");
    QString given = QStringLiteral("太郎");
    QString status = QStringLiteral("就業中");
    // Further master fields; the fields named nowhere get the markers.
    Values master;
    // The schedule writes the slots and the summary's period and day counts
    // (work days, company holidays "公休日", days off "休み").
    Schedule schedule;
    // Values written over the rows after the schedule: the summary, the slot
    // rows (field::Day(n) ...), the default hours.
    Values summary, days, bands, rests, weeks, hours;
    // History records: each starts as a copy of the summary row; its Number
    // counts on from the history's last unless given.
    QList<Values> history;
    // Rows of the schedule row set that are lost.
    QList<Row> lost;

    // A master field, set or replaced: e.With(field::Kind, "パート").
    Employee &With(const QString &field, const QVariant &value);
};

// Employees A000001, A000002, ... made from the model, each given name
// followed by the employee's number.
QList<Employee> Numbered(int count, const Employee &model = Employee(), int from = 1);
QString NumberedId(int n);

// The tables an employee's rows go to.
struct Tables {
    db::TTable *master = nullptr;
    db::TTable *summary = nullptr;
    db::TTable *days = nullptr;
    db::TTable *bands = nullptr;
    db::TTable *rests = nullptr;
    db::TTable *weeks = nullptr;
    db::TTable *hours = nullptr;
    db::TTable *history = nullptr;
    QList<db::TTable *> All() const { return {master, summary, days, bands, rests, weeks, hours, history}; }
};
// The tables of a data module (any object with the program's table members).
template <class DataModule>
Tables TablesOf(DataModule &dm)
{
    return {dm.kovsystemdb01, dm.vuvadovudor20, dm.kovsystemdb21, dm.kovsystemdb22, dm.kovsystemdb23,
            dm.kovsystemdb24, dm.kovsystemdb25, dm.vuvadovudor20b};
}

// Writes the employees' rows and commits them together; the tables are left
// unfiltered on their first rows.
void Write(const Tables &tables, const QList<Employee> &staff);

// Rows of a table given as texts in field order (a null string leaves the
// field empty), stored: the look-up tables (postal codes, municipalities,
// time patterns) and bulk rows.
void AppendRows(db::TTable *table, const QList<QStringList> &rows);

// A folder's table files (they must exist), opened through a connection of
// their own, for writing before the program starts.
class FolderTables {
public:
    explicit FolderTables(const QString &dir);
    ~FolderTables();
    db::TTable *Table(const QString &name);
    Tables Staff();
    void Add(const QList<Employee> &staff) { Write(Staff(), staff); }
    void AddRows(const QString &table, const QList<QStringList> &rows) { AppendRows(Table(table), rows); }

private:
    std::unique_ptr<db::TDatabase> database_;
    std::map<QString, std::unique_ptr<db::TTable>> tables_;
};

}  // namespace seed
