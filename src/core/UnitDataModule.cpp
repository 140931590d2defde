/*
 * Builds the data module: one database object, eleven tables made from the shared table
 * definitions, and a named data source over each table. Fixed lists set the order in which tables
 * are opened, read and enabled. The new-employee path posts the master row and then appends one
 * initial row to each of six schedule tables inside one grouped write on the database, so that a
 * failing write stores none of the seven rows.
 */
#include "core/UnitDataModule.h"

#include <QDir>
#include <stdexcept>

#include "core/RegistrationRows.h"
#include "core/Tables.h"

using db::FieldDef;
using db::FieldType;
using db::TableDef;

TDataModule1 *DataModule1 = nullptr;

TDataModule1::TDataModule1(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule1"));
    Database1 = new db::TDatabase(this);
    Database1->setObjectName(QStringLiteral("Database1"));

    const QList<TableDef> defs = tables::Definitions();
    // Each definition is picked by its position, so every member below depends on the order
    // tables::Definitions returns; a change to that list must be matched here.
    auto make = [&](int i) { return new db::TTable(Database1, defs[i], this); };
    kovsystemdb01 = make(0);
    kovsystemini1 = make(1);
    kovsystemini2 = make(2);
    kovsystemini3 = make(3);
    vuvadovudor20 = make(4);
    kovsystemdb21 = make(5);
    kovsystemdb22 = make(6);
    kovsystemdb23 = make(7);
    vuvadovudor20b = make(8);
    kovsystemdb24 = make(9);
    kovsystemdb25 = make(10);

    auto source = [&](db::TTable *t, const char *name) {
        auto *s = new db::TDataSource(t, this);
        s->setObjectName(QString::fromLatin1(name));
        return s;
    };
    DataSource1 = source(kovsystemdb01, "DataSource1");
    DataSourceini1 = source(kovsystemini1, "DataSourceini1");
    DataSourceini2 = source(kovsystemini2, "DataSourceini2");
    DataSourceini3 = source(kovsystemini3, "DataSourceini3");
    DataSource20 = source(vuvadovudor20, "DataSource20");
    DataSource20b = source(vuvadovudor20b, "DataSource20b");
    DataSource21 = source(kovsystemdb21, "DataSource21");
    DataSource22 = source(kovsystemdb22, "DataSource22");
    DataSource23 = source(kovsystemdb23, "DataSource23");
    DataSource24 = source(kovsystemdb24, "DataSource24");
    DataSource25 = source(kovsystemdb25, "DataSource25");
}

QList<db::TTable *> TDataModule1::OpenOrder() const
{
    return {vuvadovudor20, vuvadovudor20b, kovsystemdb21, kovsystemdb22, kovsystemdb23, kovsystemdb24,
            kovsystemdb25, kovsystemdb01, kovsystemini1, kovsystemini2, kovsystemini3};
}

QList<db::TTable *> TDataModule1::ReadingOrder() const
{
    return {kovsystemdb01, vuvadovudor20, kovsystemdb21, kovsystemdb22, kovsystemdb23, kovsystemdb24,
            kovsystemdb25, kovsystemini1, kovsystemini2, kovsystemini3, vuvadovudor20b};
}

void TDataModule1::OpenNewFolder(const QString &dir)
{
    // Every definition's file is created in dir before the directory is switched and the tables
    // are opened, so each Open finds its file in place.
    for (const db::TableDef &def : tables::Definitions())
        db::TDatabase::CreateTableFile(QDir(dir).filePath(def.fileName), def);
    Database1->SetDirectory(dir);
    for (db::TTable *t : OpenOrder())
        t->Open();
}

QList<db::TDataSource *> TDataModule1::DataSourceOrder() const
{
    return {DataSource1, DataSourceini1, DataSourceini2, DataSourceini3, DataSource20, DataSource20b,
            DataSource21, DataSource22, DataSource23, DataSource24, DataSource25};
}

QList<db::TTable *> TDataModule1::ScheduleRowSetTables() const
{
    return {vuvadovudor20, kovsystemdb21, kovsystemdb22, kovsystemdb23, kovsystemdb24, kovsystemdb25};
}

void TDataModule1::AppendScheduleRowSet(const QString &id)
{
    const QList<db::TTable *> set = ScheduleRowSetTables();
    for (const tables::TInitialRow &row : tables::ScheduleRowSet()) {
        db::TTable *t = nullptr;
        // The target table is found by name among the six, so a row naming any other table stops
        // the whole append with a logic_error.
        for (db::TTable *candidate : set)
            if (candidate->TableName() == row.table)
                t = candidate;
        if (!t)
            throw std::logic_error("no table " + row.table.toStdString() + " in the schedule row set");
        t->Open();
        t->Append();
        // Each new row is tied to the employee through the management id field before the row's
        // initial values are set.
        t->FieldByName(field::ManageId).SetAsString(id);
        tables::SetValues(t, row.values);
    }
    // Posting waits until every listed row has been appended, so a row naming an unknown table
    // throws before any of the six tables is posted.
    for (db::TTable *t : set)
        t->Post();
}

void TDataModule1::CommitNewEmployee(const QString &id)
{
    QList<db::TTable *> tables{kovsystemdb01};
    tables << ScheduleRowSetTables();
    // The master table joins the six so that the grouped write covers all seven; inside it the
    // master row is posted first and the schedule rows are appended after it.
    Database1->WriteTogether(tables, [&] {
        kovsystemdb01->Post();
        AppendScheduleRowSet(id);
    });
}
