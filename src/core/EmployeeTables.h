#pragma once
// An employee's tables and the table work every subsystem does on them: the
// set of tables (the master and the six of his schedule row set), finding his
// row by 管理ID, and switching the filters of several tables off.
//
// An edit left open is dropped by the table layer itself when a filter is
// switched or a key looked up; nothing here has to cancel it first.
//
// Filters go off through these helpers: a command's table work (inside
// core::RunTableWork) uses SwitchFiltersOff, or Rewind for off-then-first; a
// window that hides, or a recovery, uses SwitchFiltersOffQuietly (and
// RewindOpen for off-then-first on what is open); db::TFiltersOff is the
// guard of a scope that must end with the filters off however it ends.
#include <QList>
#include <QString>

namespace db {
class TTable;
}
class TDataModule1;

namespace core {

struct TEmployeeTables {
    db::TTable *master = nullptr;   // kovsystemdb01
    db::TTable *summary = nullptr;  // vuvadovudor20
    db::TTable *days = nullptr;     // kovsystemdb21
    db::TTable *bands = nullptr;    // kovsystemdb22
    db::TTable *rests = nullptr;    // kovsystemdb23
    db::TTable *weeks = nullptr;    // kovsystemdb24
    db::TTable *hours = nullptr;    // kovsystemdb25

    static TEmployeeTables Of(const TDataModule1 &dm);
    // The data module's (DataModule1).
    static TEmployeeTables Current();

    // The seven in the data module's order.
    QList<db::TTable *> All() const;
    // All but the rests: what the schedule creation and the schedule lists
    // read (master, summary, days, bands, weeks, hours).
    QList<db::TTable *> WithoutRests() const;
    // All but the default hours (master, summary, days, bands, rests, weeks).
    QList<db::TTable *> WithoutHours() const;
    // The five slot tables a registration writes (days, bands, rests, weeks,
    // hours).
    QList<db::TTable *> SlotTables() const;
};

// Puts the table, with its filter switched off, on the employee's row by its
// key; false when he has none (the cursor then stays where it was). The
// table must be open.
bool LocateEmployee(db::TTable *table, const QString &id);
// Opens the table and puts it on the employee's row; a table without the
// row throws db::EDatabaseError, so that a missing row is refused and never
// stands in for another.
void LocateEmployeeRow(db::TTable *table, const QString &id);

// Switches the tables' filters off (dropping an edit left open on each);
// null entries are passed over. Table errors go on to the caller.
void SwitchFiltersOff(const QList<db::TTable *> &tables);
// The same for a recovery or a window that hides, on tables in any state:
// never throws; a table that fails stays as it is.
void SwitchFiltersOffQuietly(const QList<db::TTable *> &tables) noexcept;
// Switches the filters off, then puts each table on its first row (a closed
// table throws db::EDatabaseError).
void Rewind(const QList<db::TTable *> &tables);
// For a window that hides: the filters switched off quietly, then each open
// table put on its first row; a table a failure path closed stays closed. A
// failure to move throws db::EDatabaseError.
void RewindOpen(const QList<db::TTable *> &tables);

}  // namespace core
