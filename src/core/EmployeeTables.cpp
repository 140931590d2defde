/*
 * Groups the data module's seven employee tables into one struct with fixed sublists of them, plus
 * helpers that switch filters off and move cursors. Locating and rewinding both switch filters off
 * first, so a key lookup or a move to the first row sees every row. The quiet variants swallow
 * errors, so hiding and recovery paths carry on.
 */
#include "core/EmployeeTables.h"

#include "core/UnitDataModule.h"
#include "platform/db/Table.h"

namespace core {

// The braces fill the struct's fields in declaration order: master, summary, days, bands, rests,
// weeks, hours.
TEmployeeTables TEmployeeTables::Of(const TDataModule1 &dm)
{
    return {dm.kovsystemdb01, dm.vuvadovudor20, dm.kovsystemdb21, dm.kovsystemdb22,
            dm.kovsystemdb23, dm.kovsystemdb24, dm.kovsystemdb25};
}

TEmployeeTables TEmployeeTables::Current() { return Of(*DataModule1); }

QList<db::TTable *> TEmployeeTables::All() const { return {master, summary, days, bands, rests, weeks, hours}; }

QList<db::TTable *> TEmployeeTables::WithoutRests() const { return {master, summary, days, bands, weeks, hours}; }

QList<db::TTable *> TEmployeeTables::WithoutHours() const { return {master, summary, days, bands, rests, weeks}; }

QList<db::TTable *> TEmployeeTables::SlotTables() const { return {days, bands, rests, weeks, hours}; }

bool LocateEmployee(db::TTable *table, const QString &id)
{
    // The filter goes off first, so a row it hides can still be found by its key.
    SwitchFiltersOff({table});
    return table->LocateKey(id);
}

void LocateEmployeeRow(db::TTable *table, const QString &id)
{
    table->Open();
    if (!LocateEmployee(table, id))
        throw db::EDatabaseError(QStringLiteral("%1: 管理ID「%2」の行がありません").arg(table->TableName(), id));
}

void SwitchFiltersOff(const QList<db::TTable *> &tables)
{
    for (db::TTable *t : tables)
        if (t)
            t->SetFiltered(false);
}

void SwitchFiltersOffQuietly(const QList<db::TTable *> &tables) noexcept
{
    for (db::TTable *t : tables) {
        if (!t)
            continue;
        try {
            t->SetFiltered(false);
        } catch (...) {
            // The window goes on hiding, or the recovery on closing; the
            // table stays as it is, and the next one is still switched.
        }
    }
}

void Rewind(const QList<db::TTable *> &tables)
{
    SwitchFiltersOff(tables);
    for (db::TTable *t : tables)
        if (t)
            t->First();
}

void RewindOpen(const QList<db::TTable *> &tables)
{
    SwitchFiltersOffQuietly(tables);
    // Closed tables are passed over, since moving them to their first row would throw.
    for (db::TTable *t : tables)
        if (t && t->Active())
            t->First();
}

}  // namespace core
