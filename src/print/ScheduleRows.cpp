/*
 * Gives the schedule prints their table access: the six data-module tables in switch order, a
 * filter that puts one table on an employee's rows, a rewind that clears those filters, and
 * readers of the current row. LookUp leaves its filter on, so Rewind must follow before any table
 * is walked whole again.
 */
#include "print/ScheduleRows.h"

#include "core/UnitDataModule.h"
#include "platform/db/Table.h"

namespace schedrows {

QList<db::TTable *> PrintTables()
{
    TDataModule1 *dm = DataModule1;
    return {dm->kovsystemdb01, dm->vuvadovudor20, dm->kovsystemdb21,
            dm->kovsystemdb22, dm->kovsystemdb24, dm->kovsystemdb25};
}

bool LookUp(db::TTable *table, const QString &id)
{
    table->First();
    table->SetFiltered(true);
    // The value is compared as data, so a quote in an ID matches itself.
    table->SetFilter(QStringLiteral("管理ID"), id);
    return table->FindFirst();
}

void Rewind(const QList<db::TTable *> &tables)
{
    for (db::TTable *t : tables)
        t->SetFiltered(false);
    for (db::TTable *t : tables)
        t->First();
}

std::optional<int> Int(db::TTable *table, const QString &field)
{
    const db::TField f = table->FieldByName(field);
    // An empty field gives none instead of 0, so callers can tell no value from zero.
    if (f.IsNull())
        return std::nullopt;
    return f.AsInteger();
}

QString Text(db::TTable *table, const QString &field) { return table->FieldByName(field).AsString(); }

schedtext::Summary ReadSummary(db::TTable *t)
{
    // Every figure is read as an integer except the working hours and the wage total.
    auto i = [t](const char *field) { return t->FieldByName(QString::fromUtf8(field)).AsInteger(); };
    schedtext::Summary s;
    s.startYear = i("開始年");
    s.startMonth = i("開始月");
    s.startDay = i("開始日");
    s.endYear = i("終了年");
    s.endMonth = i("終了月");
    s.endDay = i("終了日");
    s.workDays = i("勤務日数");
    s.holidays = i("公休日数");
    s.daysOff = i("私的休数");
    s.mainStartHour = i("主開始時");
    s.mainStartMinute = i("主開始分");
    s.mainEndHour = i("主終了時");
    s.mainEndMinute = i("主終了分");
    s.workingHours = t->FieldByName(QStringLiteral("実労時間")).AsFloat();
    s.wageTotal = t->FieldByName(QStringLiteral("時間給計")).AsCurrency();
    return s;
}

}  // namespace schedrows
