#pragma once
// How the schedule prints reach an employee's rows: the look-up of his
// 管理ID in one table, the fields read from the row it finds, and the
// rewinding of the six tables before and after a print.
#include <QList>
#include <QString>
#include <optional>

#include "print/ScheduleTexts.h"

namespace db {
class TTable;
}

namespace schedrows {

// kovsystemdb01, vuvadovudor20, kovsystemdb21, kovsystemdb22, kovsystemdb24
// and kovsystemdb25 of the data module, in the order the prints switch them.
QList<db::TTable *> PrintTables();

// Moves to the first row, filters on 管理ID = id and stands on the first
// match. True when there is one; the filter stays on either way.
bool LookUp(db::TTable *table, const QString &id);

// Switches filtering off on the tables, then moves each to its first row.
void Rewind(const QList<db::TTable *> &tables);

// A whole-number field of the current row; none when it holds no value.
std::optional<int> Int(db::TTable *table, const QString &field);
// A text field of the current row as stored.
QString Text(db::TTable *table, const QString &field);
// The schedule summary in the current row of vuvadovudor20.
schedtext::Summary ReadSummary(db::TTable *summary);

}  // namespace schedrows
