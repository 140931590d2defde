#pragma once
// The rows a registration leaves: the master row's markers (written into the
// fields left empty; Edit Rec and the clear command write the same ones) and
// the six rows of the employee's schedule row set with their initial values.
// Stated once here for the master form, the data module and the test seeder.
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {
class TTable;
}

namespace tables {

// A row's values by field name: a string, an int, a double (float or money)
// or a date; a null value leaves the field empty.
using FieldValues = QList<QPair<QString, QVariant>>;

// The master fields that carry a marker, in the order the form writes them:
// every field of kovsystemdb01 but 管理ID and 就業状態.
QStringList MarkedMasterFields();
// The marker of one of those fields; the entry date's is today.
QVariant MasterMarker(const QString &field, const QDate &today);
// The markers of a registration: every marked field but the two names,
// which a registration requires, in the form's order.
FieldValues RegistrationMarkers(const QDate &today);

// One row of the schedule row set as a registration appends it, without its 管理ID.
struct TInitialRow {
    QString table;
    FieldValues values;
};
// The six rows in the order they are written: vuvadovudor20, kovsystemdb21,
// kovsystemdb22, kovsystemdb23, kovsystemdb24, kovsystemdb25.
QList<TInitialRow> ScheduleRowSet();

// Sets the values on the table's row being edited or appended.
void SetValues(db::TTable *table, const FieldValues &values);

}  // namespace tables
